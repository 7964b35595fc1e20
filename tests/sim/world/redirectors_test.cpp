/*
 * Walks a villager over map cells that carry a redirector id and checks how its action queue
 * changes. A test paints the cells and plans a walk across them, and repeated Update calls let the
 * redirector put its own legs in front of the interrupted goal. Dispatch is also called directly,
 * to show which ids are refused.
 */
#include <gtest/gtest.h>

#include <vector>

#include "sim/world/redirectors.h"
#include "tests/sim/villagers/village_fixture.h"

namespace {

using village_test::VillageFixture;

class RedirectorsTest : public VillageFixture {};

std::vector<ruaPoint> QueuedGoals(const CVillager& v) {
    std::vector<ruaPoint> goals;
    // Slot 0 is the head and the first type 0 ends the list, so slots behind it are not read. Type
    // 3 entries keep their goal in p[1] and p[2].
    for (int i = 0; i < CActionQueue::kSlots && v.GetActions().Get(i).type != 0; ++i)
        if (v.GetActions().Get(i).type == 3) goals.push_back(ruaPoint(v.GetActions().Get(i).p[1], v.GetActions().Get(i).p[2]));
    return goals;
}

TEST_F(RedirectorsTest, OnlyTheDivingRockHasAHandler) {
    CVillager* v = Adult(0, 500, 500);
    CRedirectors& r = CRedirectors::GetInstance();
    EXPECT_FALSE(r.Dispatch(*v, eRedirector_None));
    EXPECT_FALSE(r.Dispatch(*v, 2));
    EXPECT_FALSE(r.Dispatch(*v, -1));
    EXPECT_TRUE(v->GetActions().IsEmpty());
    EXPECT_STREQ(CRedirectors::GetName(1), "DivingRock");
}

TEST_F(RedirectorsTest, AWalkOntoTheDivingRockWalksTheFourLegsThenResumes) {
    // A strip of redirector cells across the way from (500, 700) to (500, 800).
    Paint(400, 740, 600, 748, 0, eMaterial_Rock, eRedirector_DivingRock);
    CVillager* v = Adult(0, 500, 700);
    v->PlanToGo(500, 800, 100, ePriority_Normal);
    v->PlanToWait(5, eBodyPosition_Sitting);
    v->StartNewBehavior();
    // The planned goal has x 500, so the loop ends once another goal is at the head; 60 updates
    // bound it if no reroute comes.
    for (int i = 0; i < 60 && v->GetActions().Head().p[1] == 500; ++i) v->Update();
    std::vector<ruaPoint> expected = {{1510, 354}, {1384, 323}, {1190, 466}, {1157, 647}, {500, 800}};
    EXPECT_EQ(QueuedGoals(*v), expected);
    // The villager stepped back off the redirector's cell.
    ruaPoint f = v->GetFeetPoint();
    EXPECT_EQ(CContentMap::GetInstance().GetRedirector(f.x, f.y), 0);
    EXPECT_EQ(v->GetActions().Head().type, 3);
}

TEST_F(RedirectorsTest, TheRerouteDoesNotRetriggerOnItsOwnLegs) {
    // Every leg but the last one's end runs over redirector ground.
    Paint(1100, 300, 1600, 640, 0, eMaterial_Grass, eRedirector_DivingRock);
    CVillager* v = Adult(0, 1480, 360);
    v->PlanToGo(1157, 800, 100, ePriority_Normal);
    v->StartNewBehavior();
    for (int i = 0; i < 3000 && !v->GetActions().IsEmpty(); ++i) {
        v->Update();
        // Four legs plus the resumed walk make 5; a second reroute on the painted ground would
        // push the count higher.
        ASSERT_LE(v->GetActions().Count(), 5) << i;
    }
    EXPECT_TRUE(v->GetActions().IsEmpty());
    EXPECT_EQ(v->GetFeetPoint(), ruaPoint(1157, 800));
}

}  // namespace

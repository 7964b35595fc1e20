// The founders of a new game on the real generated island: they walk to
// places across it round rock and water, one swims, and the saved game keeps
// them byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "sim/world/waypoints.h"
#include "tests/sim/villagers/village_fixture.h"
#include "tests/support/test_game.h"

namespace {

using village_test::VillageFixture;


class IslandWalkTest : public VillageFixture {
protected:
    void SetUp() override {
        VillageFixture::SetUp();
        if (!village_test::LoadGeneratedIsland(exeDir)) GTEST_SKIP() << "no generated island in this build";
    }
    void TearDown() override {
        CWaypoints::GetInstance().Reset();
        VillageFixture::TearDown();
    }
};

TEST_F(IslandWalkTest, FoundersWalkAcrossTheIslandAndSwim) {
    plat::SeedRand(1700000000u);
    Village().SpawnFounders();
    ASSERT_EQ(Village().CountInUse(), 7);
    const CContentMap& map = CContentMap::GetInstance();
    CWaypoints& wp = CWaypoints::GetInstance();

    // Every founder walks to two places; the last of the grown ones then
    // wades into the lake in the north-east and swims.
    const ruaPoint lake(1600, 270);
    std::vector<ruaPoint> goals(7);
    for (int i = 0; i < 7; ++i) {
        CVillager* v = Village().GetVillager(i);
        v->ClearActions();
        ruaPoint a = wp.GetPoint(i % 5), b = wp.GetPoint((i + 2) % 5);
        v->PlanToGo(a, 100, ePriority_Normal);
        v->PlanToGo(b, 100, ePriority_Normal);
        goals[i] = b;
        v->StartNewBehavior();
    }
    CVillager* swimmer = Village().GetVillager(6);
    ASSERT_FALSE(swimmer->GetIdentity().IsChild());
    swimmer->ClearActions();
    swimmer->PlanToGo(wp.GetPoint(eWaypoint_Test3), 100, ePriority_Normal);
    swimmer->PlanToGo(lake, 100, ePriority_Normal);
    CAction swim;
    swim.type = 5;
    swim.p[0] = 1;
    swim.endTime = 10;
    swimmer->GetActions().Add(swim, false);
    swimmer->StartNewBehavior();

    bool swam = false;
    int paths = 0;
    std::vector<bool> inDeep(7, false);
    for (int frame = 0; frame < 30 * 240; ++frame) {
        if (frame % 30 == 29) Advance(1);
        for (int i = 0; i < 7; ++i) {
            CVillager* v = Village().GetVillager(i);
            // Only walking and swimming here: nothing ends early.
            if (v->GetActions().IsEmpty()) continue;
            v->Update();
            ruaPoint f = v->GetFeetPoint();
            ASSERT_FALSE(map.IsBlocked(f.x, f.y)) << "villager " << i << " at " << f.x << "," << f.y;
            bool deep = map.GetMaterial(f.x, f.y) == eMaterial_DeepWater;
            if (v->GetIdentity().IsChild()) {
                ASSERT_FALSE(deep) << "child " << i << " in deep water";
            }
            paths += v->GetActions().Head().type == 4;
            inDeep[i] = inDeep[i] || deep;
            if (v == swimmer && v->GetActions().Head().type == 5) swam = true;
        }
    }
    for (int i = 0; i < 6; ++i) {
        CVillager* v = Village().GetVillager(i);
        EXPECT_TRUE(v->GetActions().IsEmpty()) << i;
        EXPECT_EQ(v->GetFeetPoint(), goals[i]) << i;
    }
    EXPECT_GT(paths, 0);  // somebody had to go round
    EXPECT_TRUE(swam);
    EXPECT_TRUE(swimmer->GetActions().IsEmpty());
    ruaPoint f = swimmer->GetFeetPoint();
    EXPECT_EQ(map.GetMaterial(f.x, f.y), eMaterial_DeepWater);
    int layer, depth;
    Village().GetDrawKey(*swimmer, &layer, &depth);
    EXPECT_EQ(layer, 2);

    // The saved game keeps the village byte for byte.
    CVillagerRegion owner;
    Game()->SetRegionOwner(CGame::eOwner_Villagers, &owner);
    ASSERT_TRUE(Game()->Save(1));
    std::vector<uint8_t> first = Payload(1);
    ASSERT_TRUE(Game()->Load(1));
    EXPECT_EQ(Village().CountInUse(), 7);
    ASSERT_TRUE(Game()->Save(1));
    EXPECT_EQ(Payload(1), first);
    Game()->SetRegionOwner(CGame::eOwner_Villagers, nullptr);
}

}  // namespace

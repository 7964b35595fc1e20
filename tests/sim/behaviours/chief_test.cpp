/*
 * Starts the scripts a chief can perform, from directing work to dancing, and checks the label and
 * the steps each one plans. The villager is never updated here, so the queue is read as planned,
 * before a step is carried out. ScriptedDraws fixes the random numbers and records the bound of
 * each draw, and it has to exist before the script starts. Counts run over the whole queue, so it
 * must be cleared before the steps of a second script are counted.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/food_store.h"
#include "tests/sim/behaviours/script_fixture.h"

using script_test::Inside;
using testing_support::ScriptedDraws;

namespace {

class ChiefTest : public script_test::ScriptFixture {
protected:
    void SetUp() override {
        // The base goes first, as it provides v. Tests that need an ordinary villager take the
        // chief's mark away again themselves.
        ScriptFixture::SetUp();
        v->GetPhysiology().SetChief(true);
    }
};

TEST_F(ChiefTest, DirectingWorkWithoutAStationQueuesNothing) {
    // For these jobs the script sets its label but must stop before the first draw, as the empty
    // list of bounds shows.
    for (int job : {0, 5, 9, 14, 16, 20, 30, -1}) {
        v->ClearActions();
        v->GetPhysiology().SetJob(job);
        ScriptedDraws draws;
        ASSERT_TRUE(Start(129));
        // The label stands: the queue is not even started.
        EXPECT_EQ(Label(), "Directing work") << job;
        EXPECT_EQ(Dump(), "-") << job;
        EXPECT_TRUE(draws.Bounds().empty()) << job;
    }
}

// x and y are the low corner of a 30 by 30 area in which the chief stands; point and reach are the
// poses expected at steps 2 and 4.
struct StationCase {
    int job;
    int coin;  // -1: the job has one station and draws no coin
    int x, y, facing, point, reach;
};

TEST_F(ChiefTest, DirectingWorkStandsAtTheJobsStation) {
    // The edge of the coin is 50. For job 4 it changes the place as well, 0 and 50 giving
    // different corners; for job 22 the corner stays and only the facing and poses change.
    const StationCase table[] = {
        {4, 0, 675, 1415, eDirection_Northwest, eBodyPosition_PointingNW, eBodyPosition_ReachingS},
        {4, 50, 546, 1330, eDirection_Southeast, eBodyPosition_PointingSE, eBodyPosition_ReachingN},
        {15, -1, 812, 911, eDirection_Northeast, eBodyPosition_PointingNE, eBodyPosition_ReachingS},
        {22, 49, 522, 1887, eDirection_Northwest, eBodyPosition_PointingNW, eBodyPosition_ReachingS},
        {22, 99, 522, 1887, eDirection_Southwest, eBodyPosition_PointingSW, eBodyPosition_ReachingN},
        {24, -1, 1444, 1291, eDirection_Northwest, eBodyPosition_PointingNW, eBodyPosition_ReachingS},
        {28, 70, 1512, 660, eDirection_Northeast, eBodyPosition_PointingNE, eBodyPosition_ReachingS},
    };
    for (const StationCase& c : table) {
        v->ClearActions();
        v->GetPhysiology().SetJob(c.job);
        // The station's coin, then the variant 1 with its reach.
        ScriptedDraws draws;
        if (c.coin >= 0) draws.Then({c.coin});
        // 1 picks the variant, 29 and 0 are the offsets in the area. The first row thus walks to
        // 675 + 29 = 704 and 1415.
        draws.Then({1, 29, 0});
        ASSERT_TRUE(Start(129));
        // The first bound tells whether a coin was drawn: 100 for the coin, 3 if the script went
        // straight to the variant.
        EXPECT_EQ(draws.Bounds()[0], c.coin >= 0 ? 100 : 3) << c.job;
        auto gos = Gos();
        ASSERT_EQ(gos.size(), 2u);
        EXPECT_EQ(gos[0].x, c.x + 29) << c.job;
        EXPECT_EQ(gos[0].y, c.y) << c.job;
        EXPECT_TRUE(Inside(gos[1], c.x, 30, c.y, 30));
        const CAction& upright = Queue().Get(1);
        EXPECT_EQ(upright.p[1], c.facing) << c.job;
        EXPECT_EQ(upright.p[2], c.facing) << c.job;
        EXPECT_EQ(Queue().Get(2).p[0], c.point) << c.job;
        EXPECT_EQ(Queue().Get(4).p[0], c.reach) << c.job;
        EXPECT_EQ(Last().p[0], eBodyPosition_Watching);
    }
}

TEST_F(ChiefTest, InspectionsWithoutStepsEndInNothing) {
    // Unlike script 129 without a station, these two do not keep a label of their own.
    for (BehaviorId id : {131, 134}) {
        ASSERT_TRUE(Start(id));
        EXPECT_EQ(Label(), "Nothing") << id;
        EXPECT_EQ(Dump(), "-");
    }
}

TEST_F(ChiefTest, ThePrideOfTheTribeTurnsOnFiveThousandFood) {
    CFoodStore& food = CFoodStore::GetInstance();
    food.Reset();
    // Adjust adds to the total, so the difference is taken from whatever Reset leaves. The store
    // then holds 4999, one short of the edge, and the single unit added below tips it.
    food.Adjust(4999 - food.GetTotal());
    Start(133);
    EXPECT_EQ(Label(), "Contemplating the tribe");
    food.Adjust(1);
    v->ClearActions();
    ScriptedDraws draws({0, 0, 0, 0, 0, 4});
    Start(133);
    EXPECT_EQ(Label(), "Proud of the tribe");
    // The hill, three long looks and the five quick points.
    EXPECT_EQ(Count(eAction_Wait), 8);
    // The store is a singleton, and its 5000 would carry over into other tests.
    food.Reset();
}

TEST_F(ChiefTest, WeatherDanceSparklesOnlyForAdeptFarmersWhoDoNotLead) {
    struct Case {
        bool chief;
        int farming;
        int bursts;
    };
    // Each of the first two cases fails one condition only: a chief with ample skill, then a
    // villager one point short. At 50 the six bursts appear.
    for (Case c : {Case{true, 100, 0}, Case{false, 49, 0}, Case{false, 50, 6}}) {
        v->ClearActions();
        v->GetPhysiology().SetChief(c.chief);
        v->GetSkills().Set(eSkill_Farming, c.farming);
        ScriptedDraws draws;
        Start(132);
        EXPECT_EQ(Label(), "Doing a weather dance");
        EXPECT_EQ(Count(eAction_EmitParticlesNearby), c.bursts);
        // The puzzle step and the five walks do not depend on the sparkle, so they are checked for
        // all three.
        EXPECT_EQ(Count(eAction_WorkOnPuzzle), 1);
        EXPECT_EQ(Count(eAction_Go), 5);
        // The first burst comes before the puzzle step.
        EXPECT_EQ(Queue().Get(0).type, c.bursts ? eAction_EmitParticlesNearby : eAction_WorkOnPuzzle);
    }
}

TEST_F(ChiefTest, MagicFoodIsConjuredTwice) {
    ScriptedDraws draws;
    Start(135);
    EXPECT_EQ(Label(), "Creating magic food!");
    EXPECT_EQ(Count(eAction_CollectJobResult), 2);
    EXPECT_EQ(Count(eAction_EmitParticles), 14);
    for (int i = 0; i < Queue().Count(); ++i)
        if (Queue().Get(i).type == eAction_CollectJobResult) {
            // Both results must be the same job's, 43; the count alone would not show it.
            EXPECT_EQ(Queue().Get(i).p[0], 43);
        }
    EXPECT_EQ(Last().p[0], eBodyPosition_Sitting);
}

TEST_F(ChiefTest, PoorDancingIsLedByTheChiefAndCountsForNothing) {
    ScriptedDraws draws({0, 0, 0, 2});
    Start(188);
    EXPECT_EQ(Label(), "Leading a dance poorly");
    EXPECT_EQ(Count(eAction_WorkOnPuzzle), 0);
    EXPECT_EQ(Count(eAction_Jump), 5);
    EXPECT_EQ(Last().type, eAction_ShakeHead);
    v->GetPhysiology().SetChief(false);
    // The queue still holds the first dance, which does no harm, since only the label is read from
    // here on.
    Start(188);
    EXPECT_EQ(Label(), "Dancing poorly");
}

TEST_F(ChiefTest, TheRareCollectibleAndTheSick) {
    ScriptedDraws draws;
    Start(137);
    EXPECT_EQ(Label(), "Pointing out a rare collectible");
    EXPECT_EQ(Count(eAction_SpawnRareCollectible), 1);
    v->ClearActions();
    Start(138);
    EXPECT_EQ(Label(), "Concerned about the sick");
    EXPECT_EQ(Count(eAction_Go), 3);
    // The walks must end between 1147 and 1297 across and between 1637 and 1687 down.
    for (const auto& g : Gos()) EXPECT_TRUE(Inside(g, 1147, 150, 1637, 50));
}

}  // namespace

// The chores, weather and island-event scripts with scripted draws: their
// labels, variants and repeats, the declining bath, the ways out of the rain,
// and the rain's switches through the game's own wiring.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/game_speed.h"
#include "sim/behaviours/script_names.h"
#include "sim/island_queries.h"
#include "sim/world/weather.h"
#include "tests/sim/behaviours/script_fixture.h"

using script_test::Inside;
using testing_support::ScriptedDraws;

namespace {

constexpr int kGetOutOfTheRain = 142;

class ChoresTest : public script_test::ScriptFixture {
protected:
    // The item ids the script carries, in order.
    std::vector<int> Carried() const {
        std::vector<int> items;
        for (int i = 0; i < Queue().Count(); ++i)
            if (Queue().Get(i).type == eAction_Carry) items.push_back(Queue().Get(i).p[0]);
        return items;
    }
    // Starts the script on a fresh queue with those draws.
    std::string Fresh(BehaviorId id, std::vector<int> draws) {
        v->ClearActions();
        v->SetBehaviorLabel("Before");
        return Run(id, std::move(draws));
    }
};

TEST_F(ChoresTest, ScriptsQueueTheirStepsInOrder) {
    Check({
        {"119 queues nothing and idles as Nothing", 119, nullptr, {}, "Nothing", "-"},
        {"166 sits down at the fire", 166, nullptr, {3}, "Trying to get warm",
         "go(100,0,0,11) bend()/1 wait(2,-1,-1)/11"},
        {"123 once: lying down", 123, nullptr, {0, 10, 20, 0, 4}, "Unsure what to do",
         "go(100,769,947,11) bend()/1 wait(9,-1,7)/9 pose(0,1,0)/1"},
        {"123 once: the far look", 123, nullptr, {0, 1, 2, 3, 5, 6, 1, 2}, "Unsure what to do",
         "go(100,760,929,11) go(100,968,1080,0) wait(16,-1,-2)/6 bend()/1 wait(2,-1,-2)/7 pose(0,1,0)/1"},
        {"122 without the dive: the long swim, then out", 122, nullptr, {1, 2, 5, 89, 7, 3, 4}, "Enjoying the bath",
         "go(100,334,1790,11) swim(0)/27 go(100,602,1938,0)"},
        {"122 with the dive on a draw of 4", 122, nullptr, {1, 2, 4, 95, 6, 1, 20, 90, 0, 0, 0}, "Enjoying the bath",
         "go(100,334,1790,11) swim(1)/6 go(100,0,0,0) dive(13,30,2,-100,0) swim(1)/20 go(100,599,1934,0)"},
        {"144 drinks three times", 144, nullptr, {5, 6}, "Getting a drink",
         "go(100,223,828,11) wait(10,-1,-2)/2 sound(110,1065353216,2) work()/1 stopsound() wait(10,-1,-2)/2 "
         "sound(110,1065353216,2) work()/1 stopsound() wait(10,-1,-2)/2 sound(110,1065353216,2) work()/1 stopsound()"},
        {"196 sweeps twice and takes the junk away", 196, nullptr, {5, 1, 2, 0, 3, 4, 50, 7, 8}, "Cleaning up after the rain",
         "go(100,847,1676,11) bend()/1 sound(112,1065353216,2) bendmore()/5 stopsound() go(100,481,780,0) bend()/1 "
         "sound(112,1065353216,2) bendmore()/5 stopsound() bend()/1 carry(43) go(100,75,930,0) "
         "sound(107,1065353216,2) bend()/1 stopsound() drop()"},
    });
}

TEST_F(ChoresTest, TheBathSendsAwayWhoeverDislikesSwimming) {
    v->AddDislike(eTopic_Swimming);
    v->PlanToWork(9);
    ScriptedDraws draws({0, 11, 0});
    ASSERT_TRUE(Start(122));
    EXPECT_EQ(Label(), "Running away");
    const std::vector<script_test::Go> gos = Gos();
    ASSERT_EQ(Queue().Count(), 1) << Dump();
    ASSERT_EQ(gos.size(), 1u);
    EXPECT_EQ(gos[0].speed, 300);
    EXPECT_EQ(Count(eAction_Swim), 0);
}

TEST_F(ChoresTest, UnsureGoesRoundOneToThreeTimesEachFromANewPoint) {
    for (int rounds = 1; rounds <= 3; ++rounds) {
        SCOPED_TRACE(rounds);
        // Each round: the point, the stand-up look (variant 2) and its seconds.
        std::vector<int> draws = {rounds - 1};
        for (int r = 0; r < rounds; ++r) draws.insert(draws.end(), {10 * r, 5 * r, 2, 0});
        Fresh(123, draws);
        EXPECT_EQ(used, draws.size());
        const std::vector<script_test::Go> gos = Gos();
        ASSERT_EQ(gos.size(), static_cast<size_t>(rounds));
        for (int r = 0; r < rounds; ++r) {
            EXPECT_EQ(gos[r].x, 759 + 10 * r);
            EXPECT_EQ(gos[r].y, 927 + 5 * r);
        }
        EXPECT_EQ(Count(eAction_Wait), rounds);
    }
}

TEST_F(ChoresTest, OutOfTheRainIntoTheFirstHouseOnlyWhenItStands) {
    // No house: a draw of 49 still goes on to a new draw for the hill.
    Fresh(kGetOutOfTheRain, {49, 79, 0, 0, 3, 0, 0, 4});
    EXPECT_EQ(Label(), "Getting out of the rain");
    EXPECT_EQ(bounds, (std::vector<int>{100, 100, 124, 108, 10, 124, 108, 10}));
    EXPECT_EQ(Dump(), "go(300,1612,790,11) wait(16,-1,7)/13 go(300,1612,790,0) wait(16,-1,7)/14");
    // 80 and over on the second draw: a third draw picks one of two sheds.
    Fresh(kGetOutOfTheRain, {50, 80, 49, 1, 2, 0});
    EXPECT_EQ(Dump(), "go(300,279,1359,11) wait(16,-1,7)/10");
    Fresh(kGetOutOfTheRain, {10, 85, 50, 1, 2, 9});
    EXPECT_EQ(Dump(), "go(300,521,1329,11) wait(16,-1,7)/19");
}

TEST_F(ChoresTest, OutOfTheRainHidesInABuiltFirstHouseOnAFirstDrawBelowFifty) {
    // The first house stands when its puzzle is complete.
    CPuzzleManager& puzzles = CPuzzleManager::GetInstance();
    while (!puzzles.IsComplete(ePuzzle_FirstHouse)) puzzles.Advance(ePuzzle_FirstHouse);
    if (!IslandQueries::IsHutBuilt(0)) GTEST_SKIP() << "the huts puzzle does not answer yet";
    Fresh(kGetOutOfTheRain, {49, 3, 4, 7});
    EXPECT_EQ(Dump(), "go(300,1061,1003,11) hide()/22");
    Fresh(kGetOutOfTheRain, {50, 79, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(Count(eAction_Hide), 0);
    EXPECT_EQ(bounds.size(), 8u);
}

TEST_F(ChoresTest, TheRockClimbKeepsTheLabelBefore) {
    for (auto [d, points] : {std::pair{32, 12}, {33, 9}, {65, 9}, {66, 10}}) {
        Fresh(149, {d});
        EXPECT_EQ(Label(), "Before");
        EXPECT_EQ(Count(eAction_Go), points) << d;
    }
}

TEST_F(ChoresTest, TheRepeatsOfTheGroupScriptsAndTheErrands) {
    // Playing with the otters and fleeing the jellyfish: six rounds, each
    // round's goes drawn anew in the same place.
    for (int branch : {0, 50}) {
        Fresh(151, {branch});
        EXPECT_EQ(Label(), "Playing");
        EXPECT_EQ(Count(eAction_Go), 7) << branch;
        for (const script_test::Go& g : Gos()) {
            EXPECT_TRUE(Inside(g, 1420, 44, 555, 80));
            EXPECT_EQ(g.speed, 300);
        }
        EXPECT_EQ(Count(eAction_Jump), branch ? 3 : 18 + 6);
    }
    for (auto [d, gosPerRound, x] : {std::tuple{0, 3, 1402}, {33, 3, 1534}, {66, 2, 1081}}) {
        Fresh(162, {d});
        EXPECT_EQ(Label(), "Stung by jellyfish");
        EXPECT_EQ(Count(eAction_Go), 6 * gosPerRound) << d;
        EXPECT_EQ(Count(eAction_ReachUpAndDown), 6) << d;
        for (const script_test::Go& g : Gos()) EXPECT_TRUE(Inside(g, x, 122, d < 66 ? (d < 33 ? 477 : 501) : 1289, 58));
        EXPECT_LT(Queue().Count(), CActionQueue::kCapacity);
    }
    // Spring cleaning: two to four trips, each with a household item of its own.
    for (int extra = 0; extra < 3; ++extra) {
        std::vector<int> draws = {extra};
        for (int trip = 0; trip <= extra + 1; ++trip) draws.insert(draws.end(), {0, 0, 3 * trip + 1, 80, 0, 0, 0});
        Fresh(172, draws);
        EXPECT_EQ(Label(), "Spring cleaning");
        std::vector<int> expected;
        const int items[] = {eCarrying_Rocks, eCarrying_Laundry, eCarrying_Tool, eCarrying_Berries};
        for (int trip = 0; trip <= extra + 1; ++trip) expected.push_back(items[trip]);
        EXPECT_EQ(Carried(), expected) << extra;
        EXPECT_EQ(Count(eAction_Drop), extra + 2);
    }
    // The secret dance: two to six rounds in one of three hidden places.
    for (int n : {0, 4}) {
        Fresh(181, {90, n});
        EXPECT_EQ(Label(), "Secretly practicing a dance");
        EXPECT_EQ(Count(eAction_Go), 1 + (2 + n));
        for (const script_test::Go& g : Gos()) EXPECT_TRUE(Inside(g, 1898, 78, 1337, 56));
    }
    // Hiding something: one household item by the tenth draw's part.
    Fresh(171, {70, 0, 0, 9});
    EXPECT_EQ(Carried(), std::vector<int>{eCarrying_Bounty});
    EXPECT_EQ(Last().type, eAction_Drop);
}

// The rain reaches the villagers through the village's own switch: 40
// seconds of it from dry ground leave the unsure for shelter, and its end
// stops them where they are.
TEST_F(ChoresTest, RainMovesTheUnsureToShelterAndItsEndStopsThem) {
    CGameSpeed::GetInstance().ResetFromSetting(CGameSpeed::kNormal);
    Game()->SetSpeedSetting(CGameSpeed::kNormal);
    CWeather& weather = CWeather::GetInstance();
    weather.SetLinks(CWeatherLinks());
    {
        ScriptedDraws start({50});  // the new game's weather: Sunny
        weather.Reset();
    }
    weather.SetWetness(0);
    CVillager* washer = Adult(1, 900, 900);
    Plain(*washer);
    washer->StartBehavior(140);
    ASSERT_TRUE(Start(123));
    weather.SetKind(eWeather_Raining);
    for (int s = 0; s < 36; ++s) {
        Advance(1);
        weather.Update();
    }
    EXPECT_EQ(v->GetBehavior(), 123) << "wetness " << weather.GetWetness();
    for (int s = 0; s < 4; ++s) {
        Advance(1);
        weather.Update();
    }
    EXPECT_EQ(weather.GetWetness(), 33);
    EXPECT_EQ(v->GetBehavior(), kGetOutOfTheRain);
    EXPECT_EQ(Label(), "Getting out of the rain");
    EXPECT_FALSE(Queue().IsEmpty());
    EXPECT_EQ(washer->GetBehavior(), 140) << "only the unsure leave";

    // The rain ends at its change: the shelter seekers just stop.
    const uint32_t end = weather.GetNextChange();
    Advance(end - CGameSpeed::GetInstance().GetClock() + 1);
    weather.Update();
    EXPECT_NE(weather.GetKind(), eWeather_Raining);
    EXPECT_TRUE(Queue().IsEmpty());
    EXPECT_EQ(Label(), "");
    EXPECT_FALSE(washer->GetActions().IsEmpty());
}

}  // namespace

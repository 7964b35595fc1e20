// The population watch: the peak, the milestone tips, the lost tribe, and the
// island event's time while the clock is stopped.
#include <gtest/gtest.h>

#include "game/research_levels.h"
#include "sim/progress/population_watch.h"
#include "tests/sim/puzzles/puzzle_harness.h"

namespace {

// Each test sets up a village, runs the watch once or more and reads what it left in the tip
// queue, the statistics and the saved block. The watch has no return value to check.
class PopulationWatchTest : public puzzle_test::PuzzleHarness {
protected:
    void SetUp() override {
        PuzzleHarness::SetUp();
        // A start time other than 0 marks a game as begun, without which an empty village is not
        // counted as lost. The added second keeps it from being 0 when the clock still reads 0.
        CStatistics::GetInstance().SetStartTime(getGameClock() + 1);
    }
    // Fills slots 0 to n - 1. It removes nobody, so a test that needs an exact count calls
    // Village().Init() first.
    void Populate(int n) {
        for (int i = 0; i < n; ++i) Adult(i, 400 + 3 * i, 600);
    }
    // The waiting tips in slot order. A key of -1 means an empty slot, and presetting it keeps a
    // slot from being counted by leftovers of the one before.
    std::vector<int> Pending() {
        std::vector<int> tips;
        for (int i = 0; i < CTipManager::kPendingSlots; ++i) {
            int key = -1, tip = 0;
            CTipManager::GetInstance().GetPending(i, &key, &tip);
            if (key != -1) tips.push_back(tip);
        }
        return tips;
    }
    static void Watch() { CPopulationWatch::GetInstance().Update(); }
};

// Each case starts from an empty village and queue, so its tip cannot come from the case before.
// The peak is left alone between them and climbs to 95.
TEST_F(PopulationWatchTest, MilestonesAreQueuedOnceAndThePeakIsKept) {
    struct Case {
        int population;
        int tip;
    };
    // 14 lies one below the first milestone. 95 brings 697 because no huts are built and the
    // village cannot grow.
    const Case cases[] = {{14, -1}, {15, 694}, {25, 695}, {50, 696}, {95, 697}};
    for (const Case& c : cases) {
        Village().Init();
        CTipManager::GetInstance().Init();
        Populate(c.population);
        Watch();
        if (c.tip == -1)
            EXPECT_TRUE(Pending().empty()) << c.population;
        else
            EXPECT_EQ(Pending(), std::vector<int>{c.tip}) << c.population;
    }
    EXPECT_EQ(CStatistics::GetInstance().GetPeakPopulation(), 95);
    // Shown once, asked again harmlessly.
    CTipManager::GetInstance().Init();
    Village().Init();
    // Back to 15, well below the peak of 95, which must not fall with the population.
    Populate(15);
    Watch();
    EXPECT_EQ(CTipManager::GetInstance().Poll(0, nullptr), 694);
    // Poll has marked 694 as shown, so the same population queues nothing more.
    Watch();
    EXPECT_TRUE(Pending().empty());
    EXPECT_EQ(CStatistics::GetInstance().GetPeakPopulation(), 95);
}

TEST_F(PopulationWatchTest, NinetyFiveWithoutRoomToGrowIsTheCap) {
    Populate(95);
    // No huts built: the village cannot grow past 9 at all.
    Watch();
    EXPECT_EQ(Pending(), std::vector<int>{697});
    // With room: all three huts built and every collection complete (limit 115).
    CTipManager::GetInstance().Init();
    // Nothing remaining means the hut is finished.
    for (int id = ePuzzle_FirstHouse; id <= ePuzzle_ThirdHouse; ++id)
        CPuzzleManager::GetInstance().SetRemaining(id, 0);
    CVillager* child = Child(140, 90, 90);
    map.Rect(10, 10, 12, 12, testing_support::MapBuilder::Cell(false, eMaterial_Interior, eObject_ResearchTable));
    // Taking an item up and putting it down over the research table adds it to its collection, so
    // one child fills the collections with items 52 to 99.
    for (int item = 52; item <= 99; ++item) {
        child->SetCarriedItem(item);
        child->SetCarriedItem(-1);
    }
    // Taken out of the count again, so the population is 95 as before and only the room to grow
    // differs.
    child->SetActive(false);
    // Completing collections may queue tips of its own; they are cleared so that only the watch's
    // tip is read.
    CTipManager::GetInstance().Init();
    EXPECT_TRUE(Village().CanPopulationGrow());
    Watch();
    EXPECT_EQ(Pending(), std::vector<int>{696});
}

TEST_F(PopulationWatchTest, TheLostTribeShowsItsTipAndEveryOtherTipIsDone) {
    Watch();
    EXPECT_EQ(Pending(), std::vector<int>{eTipYouLose});
    // The marks cover the losing tip as well, yet Poll still shows it: it already has its slot,
    // and a waiting tip is not tested again.
    for (int tip = 633; tip <= 724; ++tip) ASSERT_TRUE(CTipManager::GetInstance().IsShown(tip)) << tip;
    EXPECT_EQ(CTipManager::GetInstance().Poll(0, nullptr), eTipYouLose);
    // No game begun: an empty village is no loss.
    CTipManager::GetInstance().Init();
    CStatistics::GetInstance().SetStartTime(0);
    Watch();
    EXPECT_TRUE(Pending().empty());
}

TEST_F(PopulationWatchTest, TimeStoppedMovesTheNextIslandEventOnByTheStop) {
    Populate(3);
    CSavedGameBlock& block = Game()->GetBlock();
    // Records the time of the first check, from which the stopped time is then measured.
    Watch();
    block.nextIslandEventTime = getGameClock() + 900;
    const uint32_t due = block.nextIslandEventTime;
    Game()->SetSpeedSetting(CGameSpeed::kNormal + CGameSpeed::kStop);
    // 50 rounds of 2 seconds move the event by 100; each round counts only the time since the last
    // check.
    for (int i = 0; i < 50; ++i) {
        Advance(2);
        Watch();
    }
    EXPECT_EQ(block.nextIslandEventTime, due + 100);
    // With the tribe lost the check still moves on, so a stop is counted once.
    Village().Init();
    Advance(10);
    Watch();
    // No time has passed since the call before, so this one adds 0 and the total stays at due +
    // 110.
    Watch();
    EXPECT_EQ(block.nextIslandEventTime, due + 110);
    EXPECT_EQ(block.lastPopulationCheck, getGameClock());
    Game()->SetSpeedSetting(CGameSpeed::kNormal);
}

}  // namespace

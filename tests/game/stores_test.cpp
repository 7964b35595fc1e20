/*
 * Checks the rules of the food, tech point and research level stores: where totals stop, when tips
 * and awards are given, which saved values are refused and how listeners hear of level changes.
 * The stores are shared objects, reset before each test. They report to the installed events
 * object, which records tips and awards, and gains also go into the statistics, so a test compares
 * all three.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/byte_io.h"
#include "game/food_store.h"
#include "game/progress_events.h"
#include "game/research_levels.h"
#include "game/statistics.h"
#include "game/tech_points.h"

namespace {

class RecordingEvents : public CProgressEvents {
public:
    // Installed for as long as the object lives, so the stores are not left with a pointer to a
    // destroyed recorder.
    RecordingEvents() { Install(this); }
    ~RecordingEvents() override { Install(nullptr); }
    void QueueTip(int tip, int key, bool force) override {
        tips.push_back(tip);
        EXPECT_EQ(key, 0);
        EXPECT_FALSE(force);
    }
    void GiveAward(int award) override { awards.push_back(award); }
    std::vector<int> tips, awards;
};

class StoresTest : public ::testing::Test {
protected:
    void SetUp() override {
        food.Reset();
        tech.Reset();
        stats.Reset();
        levels.Reset();
    }
    // Sets the total through Load, which, unlike Adjust, adds nothing to the statistics and queues
    // no tip. A negative total would be refused and fail the test.
    void SetFood(int32_t total) {
        uint8_t r[4];
        ByteWriter(r, 4).I32(0, total);
        ASSERT_TRUE(food.Load(r, 4));
    }
    RecordingEvents events;
    CFoodStore& food = CFoodStore::GetInstance();
    CTechPoints& tech = CTechPoints::GetInstance();
    CStatistics& stats = CStatistics::GetInstance();
    CResearchLevels& levels = CResearchLevels::GetInstance();
};

TEST_F(StoresTest, FoodAdjustRules) {
    // A gain that leaves more than 2000 queues tip 689: 1998 + 5 does, 1995 + 5 = 2000 does not.
    // Award 0 comes from exactly 20000 upwards. Taking 1000 from 300 stops at 0 and gathers
    // nothing, and the last row stops at the largest int while the full 1000 still counts as
    // gathered.
    struct Case {
        int32_t before;
        int delta;
        int32_t after;
        int gathered;
        std::vector<int> tips, awards;
    } cases[] = {
        {300, -1000, 0, 0, {}, {}},
        {1998, 5, 2003, 5, {689}, {}},
        {1995, 5, 2000, 5, {}, {}},
        {19000, 1000, 20000, 1000, {689}, {0}},
        {5000, 0, 5000, 0, {}, {}},
        {2147483000, 1000, 2147483647, 1000, {689}, {0}},
    };
    for (const Case& c : cases) {
        stats.Reset();
        events.tips.clear();
        events.awards.clear();
        SetFood(c.before);
        food.Adjust(c.delta);
        EXPECT_EQ(food.GetTotal(), c.after) << c.before << " " << c.delta;
        EXPECT_EQ(stats.GetField(CStatistics::eFoodGathered), c.gathered) << c.before;
        EXPECT_EQ(events.tips, c.tips) << c.before;
        EXPECT_EQ(events.awards, c.awards) << c.before;
    }
    SetFood(250);
    EXPECT_TRUE(food.IsLow());
    SetFood(8000);
    EXPECT_TRUE(food.HasPlenty());
}

TEST_F(StoresTest, SpendingNeverCountsAsEarnedAndTheAwardFollowsTheEarnedCount) {
    EXPECT_EQ(tech.GetTotal(), 99);
    // Takes more than there is: the total stops at 0 and the earned count keeps its 99.
    tech.Adjust(-500);
    EXPECT_EQ(tech.GetTotal(), 0);
    EXPECT_EQ(stats.GetTechPointsEarned(), 99);
    tech.Adjust(999000);
    tech.Adjust(-999000);
    EXPECT_TRUE(events.awards.empty());
    // The earned count is 99 + 999000 = 999099 by now, although the total is back at 0. Another
    // 901 makes it exactly 1000000, which brings the award while the total is only 901.
    tech.Adjust(901);
    EXPECT_EQ(stats.GetTechPointsEarned(), 1000000);
    EXPECT_EQ(tech.GetTotal(), 901);
    EXPECT_EQ(events.awards, std::vector<int>{8});
}

TEST_F(StoresTest, NegativeTotalsAreRefused) {
    uint8_t r[4];
    ByteWriter(r, 4).I32(0, -1);
    EXPECT_FALSE(food.Load(r, 4));
    EXPECT_FALSE(tech.Load(r, 4));
    // A refused load leaves the values from the reset in place.
    EXPECT_EQ(food.GetTotal(), 60);
    EXPECT_EQ(tech.GetTotal(), 99);
    ByteWriter(r, 4).I32(0, 0);
    EXPECT_TRUE(tech.Load(r, 4));
    EXPECT_EQ(tech.GetTotal(), 0);
}

class RecordingListener : public CResearchListener {
public:
    // The log is shared and not owned, so it must outlive the listener.
    explicit RecordingListener(std::vector<std::pair<int, int>>* log, int id) : log_(log), id_(id) {}
    // Packs listener and area into one number: listener 2 and area 6 give 206. One shared log thus
    // shows the order across listeners.
    void OnResearchLevelChanged(int area, int level) override { log_->push_back({id_ * 100 + area, level}); }

private:
    std::vector<std::pair<int, int>>* log_;
    int id_;
};

// Builds a save region of seven 4-byte levels, one for each area. Takes at most seven values;
// those not given stay 0.
std::vector<uint8_t> Levels(std::initializer_list<int32_t> v) {
    std::vector<uint8_t> r(28);
    ByteWriter w(r.data(), r.size());
    size_t i = 0;
    for (int32_t x : v) w.I32(4 * i++, x);
    return r;
}

TEST_F(StoresTest, LoadingLevelsTellsTheListenersEveryStepInOrder) {
    std::vector<std::pair<int, int>> log;
    RecordingListener first(&log, 1), second(&log, 2);
    levels.AddListener(&first);
    levels.AddListener(&second);
    auto region = Levels({3, 2, 1, 1, 1, 0, 2});
    ASSERT_TRUE(levels.Load(region.data(), region.size()));
    // Levels start at 1 for areas 0-4 and 0 for areas 5 and 6. Area 0 goes from 1 to 3 in two
    // steps, and both listeners hear of level 2 before either hears of level 3. Unchanged areas
    // are not reported.
    std::vector<std::pair<int, int>> expected = {{100, 2}, {200, 2}, {100, 3}, {200, 3}, {101, 2},
                                                 {201, 2}, {106, 1}, {206, 1}, {106, 2}, {206, 2}};
    EXPECT_EQ(log, expected);
    std::vector<uint8_t> out(28);
    ASSERT_TRUE(levels.Save(out.data(), out.size()));
    EXPECT_EQ(out, region);

    // A raise at the top still tells the listeners.
    log.clear();
    levels.RaiseLevel(0);
    EXPECT_EQ(levels.GetLevel(0), 3);
    EXPECT_EQ(log.size(), 2u);
    // The listeners are local to the test but the store is not, so they have to be removed before
    // they go out of scope.
    levels.RemoveListener(&first);
    levels.RemoveListener(&second);
}

TEST_F(StoresTest, ImpossibleLevelsAreRefusedAndChangeNothing) {
    std::vector<std::pair<int, int>> log;
    RecordingListener listener(&log, 1);
    levels.AddListener(&listener);
    // Refused are areas 5 and 6 raised together, a level of 4 or 0 in area 0, and negative levels
    // in the last two areas.
    for (auto bad : {Levels({1, 1, 1, 1, 1, 1, 1}), Levels({4, 1, 1, 1, 1, 0, 0}), Levels({0, 1, 1, 1, 1, 0, 0}),
                     Levels({1, 1, 1, 1, 1, -1, 0}), Levels({3, 3, 3, 3, 3, 0, -2})}) {
        EXPECT_FALSE(levels.Load(bad.data(), bad.size()));
        // The whole region has to be checked before anything is applied: in the last case the
        // first five levels are valid and would otherwise already have been raised.
        for (int a = 0; a < 7; ++a) EXPECT_EQ(levels.GetLevel(a), a < 5 ? 1 : 0);
    }
    EXPECT_TRUE(log.empty());
    levels.RemoveListener(&listener);
}

TEST_F(StoresTest, NextLevelCostFollowsTheTable) {
    EXPECT_EQ(levels.GetNextLevelCost(CResearchLevels::eScience), 11000);
    EXPECT_EQ(levels.GetNextLevelCost(CResearchLevels::eNature), 4500);
    levels.RaiseLevel(CResearchLevels::eNature);
    EXPECT_EQ(levels.GetNextLevelCost(CResearchLevels::eNature), 50000);
    levels.RaiseLevel(CResearchLevels::eLeadership);
    EXPECT_EQ(levels.GetNextLevelCost(CResearchLevels::eLeadership), 125000);
    levels.RaiseLevel(CResearchLevels::eLeadership);
    // A cost of 0 means there is no next level; an area out of range gives the same answer.
    EXPECT_EQ(levels.GetNextLevelCost(CResearchLevels::eLeadership), 0);
    EXPECT_EQ(levels.GetNextLevelCost(7), 0);
    levels.RaiseLevel(-1);  // ignored
}

// A listener that takes itself out while the others are being told.
class LeavingListener : public CResearchListener {
public:
    void OnResearchLevelChanged(int, int) override {
        ++calls;
        // Changes the listener list in the middle of the notification, which must neither break
        // the loop nor skip the listener that follows.
        CResearchLevels::GetInstance().RemoveListener(this);
    }
    int calls = 0;
};

TEST_F(StoresTest, ListenerMayLeaveWhileBeingTold) {
    std::vector<std::pair<int, int>> log;
    LeavingListener leaving;
    RecordingListener after(&log, 1);
    levels.AddListener(&leaving);
    levels.AddListener(&after);
    levels.RaiseLevel(1);
    levels.RaiseLevel(2);
    // The second raise no longer reaches the listener that left, while the other one hears both.
    EXPECT_EQ(leaving.calls, 1);
    EXPECT_EQ(log.size(), 2u);
    levels.RemoveListener(&after);
}

}  // namespace

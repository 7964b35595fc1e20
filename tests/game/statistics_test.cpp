/*
 * Checks the statistics counters: their values after a reset, the adders, and the save region of
 * four bytes for each field. The counters live in one shared object, so the tests reset it before
 * relying on its values. A second block of counters lies beside the first; a reset clears it, but
 * loading and saving leave it out.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/byte_io.h"
#include "game/statistics.h"

TEST(StatisticsTest, ResetLeavesOnlyTheStartingTechPoints) {
    CStatistics& s = CStatistics::GetInstance();
    s.AddBabies(3);
    s.SetStartTime(77);
    s.GetSecondBlock()[5] = 4;
    s.Reset();
    for (int f = 0; f < CStatistics::kFieldCount; ++f) {
        EXPECT_EQ(s.GetField(f), f == CStatistics::eTechPointsEarned ? 99 : 0) << f;
        EXPECT_EQ(s.GetSecondBlock()[f], 0) << f;
    }
}

TEST(StatisticsTest, AddersCountTheirFieldAndSaturate) {
    CStatistics& s = CStatistics::GetInstance();
    s.Reset();
    s.AddFoodGathered(5);
    s.AddBabies(1);
    s.AddCured(2);
    s.AddCrabsFound(3);
    s.AddTwins(4);
    s.AddTriplets(6);
    s.AddIslandEvents(7);
    s.AddTechPointsEarned(1);
    // In field order, not call order: index 1 is the starting 99 tech points plus 1, index 3 the 5
    // food.
    std::vector<int> expected = {0, 100, 1, 5, 2, 3, 0, 0, 0, 7, 4, 6};
    for (int f = 0; f < 12; ++f) EXPECT_EQ(s.GetField(f), expected[f]) << f;
    s.SetCrabsFound(2147483647);
    // The counter is already at the largest int, so it has to stay there instead of wrapping to a
    // negative number.
    s.AddCrabsFound(1);
    EXPECT_EQ(s.GetCrabsFound(), 2147483647);
}

TEST(StatisticsTest, LoadRestoresTheFirstBlockExactlyAndLeavesTheSecond) {
    CStatistics& s = CStatistics::GetInstance();
    s.Reset();
    s.GetSecondBlock()[0] = 12;
    s.GetSecondBlock()[12] = 3;
    std::vector<uint8_t> region(CStatistics::kRegionSize);
    ByteWriter w(region.data(), region.size());
    // Gives -7, 993, 1993 and so on, so a misplaced field shows up and a negative count is seen to
    // load.
    for (int f = 0; f < CStatistics::kFieldCount; ++f) w.I32(4 * f, f * 1000 - 7);
    ASSERT_TRUE(s.Load(region.data(), region.size()));
    for (int f = 0; f < CStatistics::kFieldCount; ++f) EXPECT_EQ(s.GetField(f), f * 1000 - 7);
    std::vector<uint8_t> out(CStatistics::kRegionSize);
    ASSERT_TRUE(s.Save(out.data(), out.size()));
    EXPECT_EQ(out, region);
    EXPECT_EQ(s.GetSecondBlock()[0], 12);
    EXPECT_EQ(s.GetSecondBlock()[12], 3);
}

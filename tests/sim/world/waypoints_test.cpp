/*
 * Checks a fixed set of five map points that can be loaded from a file, saved to it and searched
 * by position. A test writes raw bytes or sets points, then calls Load, Save or a search on the
 * shared CWaypoints object. Since that object outlives each test, the fixture resets it before and
 * after, and it points the assets folder at a temporary directory.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/byte_io.h"
#include "sim/world/waypoints.h"
#include "tests/game/game_fixture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_game.h"

namespace {

std::vector<uint8_t> WaypointBytes(std::initializer_list<ruaPoint> points) {
    // Eight bytes a point, x then y as 32-bit integers, so point i starts at byte i * 8.
    std::vector<uint8_t> bytes(points.size() * 8);
    ByteWriter w(bytes.data(), bytes.size());
    size_t i = 0;
    for (ruaPoint p : points) {
        w.I32(i * 8, p.x);
        w.I32(i * 8 + 4, p.y);
        ++i;
    }
    return bytes;
}

class WaypointsTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.assetsFolder = home.Path();
        wp.Reset();
    }
    void TearDown() override { wp.Reset(); }
    std::string File() const { return home.Path() + "wpts.dat"; }

    testing_support::UserDataDir home;
    testing_support::TestGame game;
    CWaypoints& wp = CWaypoints::GetInstance();
};

TEST_F(WaypointsTest, MissingFileKeepsTheCentreAndAFullFileSetsAllFive) {
    wp.Load();
    for (int i = 0; i < CWaypoints::kCount; ++i) EXPECT_EQ(wp.GetPoint(i), ruaPoint(1024, 1024));

    game_test::WriteBytes(File(), WaypointBytes({{700, 800}, {-5, 6}, {100, 200}, {2047, 0}, {1500, 400}}));
    wp.Load();
    EXPECT_EQ(wp.GetPoint(eWaypoint_VillageCenter), ruaPoint(700, 800));
    EXPECT_EQ(wp.GetPoint(eWaypoint_Test1), ruaPoint(-5, 6));
    EXPECT_EQ(wp.GetPoint(eWaypoint_RainLift), ruaPoint(1500, 400));
    // An index outside the five answers with the centre, the same as a point that was not loaded.
    EXPECT_EQ(wp.GetPoint(7), ruaPoint(1024, 1024));
    EXPECT_STREQ(CWaypoints::GetName(eWaypoint_RainLift), "Rain Lift");
}

TEST_F(WaypointsTest, ShortFileChangesOnlyTheWholePointsItHolds) {
    std::vector<uint8_t> bytes = WaypointBytes({{10, 20}, {30, 40}});
    bytes.resize(12);  // the second point's x and nothing of its y
    game_test::WriteBytes(File(), bytes);
    wp.Load();
    EXPECT_EQ(wp.GetPoint(0), ruaPoint(10, 20));
    EXPECT_EQ(wp.GetPoint(1), ruaPoint(1024, 1024));
}

TEST_F(WaypointsTest, SaveWritesFortyLittleEndianBytesThatLoadBack) {
    wp.SetPoint(eWaypoint_Test3, ruaPoint(0x01020304, -2));
    ASSERT_TRUE(wp.Save());
    std::vector<uint8_t> bytes = game_test::ReadBytes(File());
    ASSERT_EQ(bytes.size(), 40u);
    // Point 3 starts at byte 3 * 8 = 24, low byte first; its y of -2 follows at 28 as FE FF FF FF.
    EXPECT_EQ(bytes[24], 0x04);
    EXPECT_EQ(bytes[27], 0x01);
    EXPECT_EQ(bytes[28], 0xFE);
    EXPECT_EQ(bytes[31], 0xFF);
    // Without the reset, the check below would pass on the values still in memory.
    wp.Reset();
    wp.Load();
    EXPECT_EQ(wp.GetPoint(eWaypoint_Test3), ruaPoint(0x01020304, -2));

    game.assetsFolder = home.Path() + "no/such/folder/";
    EXPECT_FALSE(wp.Save());
}

TEST_F(WaypointsTest, HitTestAndNearest) {
    wp.SetPoint(0, ruaPoint(500, 500));
    wp.SetPoint(1, ruaPoint(100, 100));
    // The hit area reaches 39 pixels sideways and 19 up or down from the point; 40 and 20 are
    // already outside.
    EXPECT_EQ(wp.HitTest(539, 519), 0);
    EXPECT_EQ(wp.HitTest(461, 481), 0);
    EXPECT_EQ(wp.HitTest(540, 500), -1);
    EXPECT_EQ(wp.HitTest(500, 520), -1);
    // The points 2-4 are still on the centre: the first of them wins a tie.
    EXPECT_EQ(wp.HitTest(1024, 1024), 2);
    EXPECT_EQ(wp.FindNearest(1000, 1000), 2);
    EXPECT_EQ(wp.FindNearest(90, 120), 1);
    EXPECT_EQ(wp.FindNearest(300, 300), 0);  // 0 and 1 are equally far: the first wins
    EXPECT_EQ(wp.FindNearest(200000, 0), -1);
    // Points from a file may lie anywhere; far ones are never near.
    wp.SetPoint(0, ruaPoint(INT32_MIN, INT32_MAX));
    // Each axis differs by 4294967295, too much for 32 bits, and the sum of the squares is too
    // much for 64.
    EXPECT_EQ(wp.FindNearest(INT32_MAX, INT32_MIN), -1);
    EXPECT_EQ(wp.HitTest(INT32_MAX, INT32_MIN), -1);
}

}  // namespace

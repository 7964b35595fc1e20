// The developer tools through the headless driver on a copy of the game
// folder: the player's program takes no notice of F1-F5; the editors program
// paints cells and a Tab rectangle into cmap.dat, moves a waypoint into
// wpts.dat, and keeps the island it started from as ".bak".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/e2e/e2e_support.h"
#include "tests/support/temp_dir.h"

namespace {

std::string BuiltGame() {
    const char* build = std::getenv("HL_BUILD_DIR");
    return std::string(build ? build : "build") + "/game/";
}

std::vector<uint8_t> Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24;
}

// A game folder of its own: the island files copied (the editors write
// them), the pictures and sounds linked from the build.
std::string CopyGameFolder(const testing_support::TempDir& dir) {
    namespace fs = std::filesystem;
    const std::string game = dir.Path() + "game/", built = fs::absolute(BuiltGame()).string();
    fs::create_directories(game + "assets");
    fs::create_directory_symlink(built + "images", game + "images");
    fs::create_directory_symlink(built + "sounds", game + "sounds");
    for (const char* file : {"cmap.dat", "wpts.dat"}) fs::copy_file(built + "assets/" + file, game + "assets/" + file);
    fs::create_symlink(built + "assets/rua_flash.ogv", game + "assets/rua_flash.ogv");
    return game;
}

// The title comes at about frame 500; "enter 0" goes straight to the game screen.
std::string RunDriver(const testing_support::TempDir& dir, const std::string& extra, const std::vector<std::string>& watch,
                int* status) {
    std::filesystem::create_directories(dir.Path() + "user");
    std::string command = std::string(HL_DRIVER_PATH) + " --game --frames 900 --user '" + dir.Path() + "user' --shots '" +
                          dir.Path() + "' " + extra + " --watch 'scene 1 enter 0'";
    for (const std::string& w : watch) command += " --watch '" + w + "'";
    return e2e::Shell(command + " 2>/dev/null", status);
}

// The camera of each state dump, in order.
std::vector<std::pair<int, int>> Cameras(const std::string& out) {
    std::vector<std::pair<int, int>> cameras;
    const std::regex line(R"(view speed \d+ camera (-?\d+),(-?\d+) )");
    for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator(); ++it)
        cameras.emplace_back(std::stoi((*it)[1]), std::stoi((*it)[2]));
    return cameras;
}

std::string WithoutFolders(std::string out) {
    return std::regex_replace(out, std::regex(R"((user_folder|shot) [^\n]*\n)"), "");
}

TEST(EditorsE2e, ThePlayersProgramTakesNoNoticeOfTheToolKeys) {
    testing_support::TempDir plain, pressed;
    const std::vector<std::string> end = {"frame 620 shot screen", "frame 620 dump", "frame 630 close"};
    std::vector<std::string> keys = {"frame 610 key 112", "frame 611 key 113", "frame 612 key 114",
                                     "frame 613 key 115", "frame 614 key 116", "frame 615 key 38"};
    keys.insert(keys.end(), end.begin(), end.end());
    int status = -1;
    const std::string a = RunDriver(plain, "", end, &status);
    ASSERT_EQ(status, 0) << a;
    const std::string b = RunDriver(pressed, "", keys, &status);
    ASSERT_EQ(status, 0) << b;
    ASSERT_NE(a.find("[state]"), std::string::npos);
    EXPECT_EQ(WithoutFolders(a), WithoutFolders(b));
    const std::vector<uint8_t> shotA = Bytes(plain.Path() + "screen.png"), shotB = Bytes(pressed.Path() + "screen.png");
    EXPECT_FALSE(shotA.empty());
    EXPECT_TRUE(shotA == shotB) << "the screenshots differ";
}

TEST(EditorsE2e, ANewDeveloperPaintsTheMapMovesAWaypointAndSavesBoth) {
    testing_support::TempDir dir;
    const std::string game = CopyGameFolder(dir);
    const std::vector<uint8_t> oldMap = Bytes(game + "assets/cmap.dat"), oldPoints = Bytes(game + "assets/wpts.dat");
    ASSERT_EQ(oldMap.size(), 262144u);
    ASSERT_EQ(oldPoints.size(), 40u);
    int status = -1;
    const std::string out = RunDriver(dir, "--editors --game-dir '" + game + "'",
                                {
                                    "frame 600 dump",
                                    // F1, Edit mode, a blocking sand selection, a painting drag.
                                    "frame 610 key 112", "frame 612 key 45", "frame 614 key 66 98",
                                    "frame 616 key 77 109", "frame 617 key 77 109", "frame 618 key 77 109",
                                    "frame 620 drag 300 150 420 250",
                                    // Tab held over a second drag: a rectangle.
                                    "frame 640 keydown 9", "frame 642 drag 500 300 600 380", "frame 660 keyup 9",
                                    "frame 662 dump", "frame 665 key 115",
                                    // F2, 'w' to the village centre, and once the view is there a drag.
                                    "frame 680 key 113", "frame 682 key 87 119", "frame 795 dump",
                                    "frame 800 drag 500 242 560 300", "frame 815 dump", "frame 820 key 115",
                                    "frame 830 close",
                                },
                                &status);
    ASSERT_EQ(status, 0) << out;
    const std::vector<std::pair<int, int>> cameras = Cameras(out);
    ASSERT_EQ(cameras.size(), 4u) << out;
    ASSERT_EQ(cameras[0], cameras[1]) << "the view stood still while the map was painted";
    ASSERT_EQ(cameras[2], cameras[3]) << "and while the waypoint was dragged";

    // The cells: one under each of the drag's ten moves, and every cell of the
    // rectangle from the press (500, 300) rounded to (496, 296) to (600, 380).
    const int cx = cameras[0].first, cy = cameras[0].second;
    std::set<int> painted;
    auto cellOf = [](int x, int y) { return (y / 8) * 256 + x / 8; };
    for (int i = 1; i <= 10; ++i) painted.insert(cellOf(((300 + 12 * i) & ~7) + cx, ((150 + 10 * i) & ~7) + cy));
    for (int row = (296 + cy) / 8; row <= (380 + cy) / 8; ++row)
        for (int column = (496 + cx) / 8; column <= (600 + cx) / 8; ++column) painted.insert(row * 256 + column);
    const uint32_t word = 1u | 3u << 1;  // blocking sand, nothing on it
    const std::vector<uint8_t> map = Bytes(game + "assets/cmap.dat");
    ASSERT_EQ(map.size(), 262144u);
    std::set<int> changed;
    for (int cell = 0; cell < 65536; ++cell)
        if (U32(map, cell * 4u) != U32(oldMap, cell * 4u)) changed.insert(cell);
    std::set<int> expected;
    for (int cell : painted) {
        EXPECT_EQ(U32(map, cell * 4u), word) << cell;
        if (U32(oldMap, cell * 4u) != word) expected.insert(cell);
    }
    EXPECT_GT(expected.size(), 100u);
    EXPECT_EQ(changed, expected);
    EXPECT_TRUE(Bytes(game + "assets/cmap.dat.bak") == oldMap);

    // The village centre went where the drag let go; the others stayed.
    const std::vector<uint8_t> points = Bytes(game + "assets/wpts.dat");
    ASSERT_EQ(points.size(), 40u);
    EXPECT_EQ(int32_t(U32(points, 0)), 560 + cameras[2].first);
    EXPECT_EQ(int32_t(U32(points, 4)), 300 + cameras[2].second);
    EXPECT_EQ(std::vector<uint8_t>(points.begin() + 8, points.end()),
              std::vector<uint8_t>(oldPoints.begin() + 8, oldPoints.end()));
    EXPECT_TRUE(Bytes(game + "assets/wpts.dat.bak") == oldPoints);
    // The view had glided to put the old centre in the middle of the view.
    EXPECT_NEAR(cameras[2].first, int32_t(U32(oldPoints, 0)) - 500, 10);
    EXPECT_NEAR(cameras[2].second, int32_t(U32(oldPoints, 4)) - 242, 10);
}

}  // namespace

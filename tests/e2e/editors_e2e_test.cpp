// The developer tools through the headless driver on a copy of the game
// folder: the player's program takes no notice of F1-F5; the editors program
// paints cells and a Tab rectangle into cmap.dat, moves a waypoint into
// wpts.dat, and keeps the island it started from as ".bak"; its behaviour
// editor lays out a tree on the map and writes it as "Behavior_Test.cpp" into
// the working folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "sim/world/content_map.h"
#include "sim/world/waypoints.h"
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
// The driver runs in the working folder when one is given.
std::string RunDriver(const testing_support::TempDir& dir, const std::string& extra, const std::vector<std::string>& watch,
                int* status, const std::string& workingFolder = "") {
    std::filesystem::create_directories(dir.Path() + "user");
    std::string command = (workingFolder.empty() ? std::string() : "cd '" + workingFolder + "' && ") +
                          std::string(HL_DRIVER_PATH) + " --game --frames 900 --user '" + dir.Path() + "user' --shots '" +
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

// Where a new developer would click on the island as the view shows it: an
// object's cell, and two open cells clear of the waypoints, of that object
// and of each other, above the editor's texts.
struct Clicks {
    ruaPoint object, open1, open2;  // screen points
    int objectId = 0;
};

// The island's own files, read here without the game's singletons.
struct Island {
    std::vector<uint8_t> cells;
    ruaPoint waypoints[CWaypoints::kCount];

    explicit Island(const std::string& game) : cells(Bytes(game + "assets/cmap.dat")) {
        const std::vector<uint8_t> points = Bytes(game + "assets/wpts.dat");
        for (int i = 0; i < CWaypoints::kCount; ++i)
            waypoints[i] = ruaPoint(int32_t(U32(points, i * 8u)), int32_t(U32(points, i * 8u + 4)));
    }
    CContentCell At(ruaPoint w) const {
        int row = 0, column = 0;
        CContentMap::WorldToCell(w.x, w.y, &row, &column);
        return CContentMap::UnpackCell(U32(cells, size_t(row * CContentMap::kCells + column) * 4));
    }
};

std::optional<Clicks> PickClicks(const Island& island, ruaPoint camera) {
    auto apart = [](ruaPoint a, ruaPoint b, int dx, int dy) { return std::abs(a.x - b.x) >= dx || std::abs(a.y - b.y) >= dy; };
    auto clearOfWaypoints = [&](ruaPoint w) {
        for (ruaPoint p : island.waypoints)
            if (!apart(w, p, 60, 40)) return false;
        return true;
    };
    Clicks c;
    for (int y = 150; y < 300 && !c.objectId; y += 8) {
        for (int x = 240; x < 760 && !c.objectId; x += 8) {
            const ruaPoint w = ruaPoint(x, y) + camera;
            const CContentCell cell = island.At(w);
            if (cell.blocking || cell.object == 0 || !clearOfWaypoints(w)) continue;
            c.object = {x, y};
            c.objectId = cell.object;
        }
    }
    if (!c.objectId) return std::nullopt;
    // The object point stands on a random cell of its object at every look.
    std::vector<ruaPoint> objectCells;
    for (int row = 0; row < CContentMap::kCells; ++row)
        for (int column = 0; column < CContentMap::kCells; ++column)
            if (island.At({column * 8, row * 8}).object == c.objectId) objectCells.push_back({column * 8, row * 8});
    std::vector<ruaPoint> open;
    for (int y = 150; y < 300 && open.size() < 2; y += 8) {
        for (int x = 240; x < 760 && open.size() < 2; x += 8) {
            const ruaPoint w = ruaPoint(x, y) + camera;
            const CContentCell cell = island.At(w);
            if (cell.blocking || cell.object != 0 || !clearOfWaypoints(w)) continue;
            bool clear = open.empty() || apart(w, open[0] + camera, 80, 80);
            for (ruaPoint at : objectCells) clear = clear && apart(w, at, 40, 40);
            if (clear) open.push_back({x, y});
        }
    }
    if (open.size() < 2) return std::nullopt;
    c.open1 = open[0];
    c.open2 = open[1];
    return c;
}

std::string Click(int frame, ruaPoint p) {
    return "frame " + std::to_string(frame) + " click " + std::to_string(p.x) + " " + std::to_string(p.y);
}

TEST(EditorsE2e, ANewDeveloperLaysOutABehaviourAndF4WritesItIntoTheWorkingFolder) {
    testing_support::TempDir dir, probe;
    const std::string game = CopyGameFolder(dir), work = dir.Path() + "work/";
    std::filesystem::create_directories(work);
    const std::string editors = "--editors --game-dir '" + game + "'";
    // F2 and 'w' bring the village centre into the middle of the view, F3
    // opens the behaviour editor there.
    const std::vector<std::string> toTheCentre = {"frame 600 key 113", "frame 602 key 87 119", "frame 720 key 114",
                                                  "frame 722 dump"};
    int status = -1;
    std::vector<std::string> watch = toTheCentre;
    watch.push_back("frame 724 close");
    const std::string first = RunDriver(probe, editors, watch, &status);
    ASSERT_EQ(status, 0) << first;
    const std::vector<std::pair<int, int>> seen = Cameras(first);
    ASSERT_EQ(seen.size(), 1u) << first;
    const ruaPoint camera(seen[0].first, seen[0].second);
    const Island island(game);
    const std::optional<Clicks> clicks = PickClicks(island, camera);
    ASSERT_TRUE(clicks) << "no object and open cells in the view at " << camera.x << "," << camera.y;
    const ruaPoint centre = island.waypoints[eWaypoint_VillageCenter] - camera;

    watch = toTheCentre;
    // Tab held: the current waypoint (the village centre), an object, two
    // open cells, each new point under the one before.
    for (const std::string& w : {std::string("frame 725 keydown 9"), Click(727, centre), Click(730, clicks->object),
                                 Click(733, clicks->open1), Click(736, clicks->open2), std::string("frame 740 keyup 9")})
        watch.push_back(w);
    // 'p' from Go to Wait, then a plan of it, Bent, 4 seconds; F4.
    for (int i = 0; i < 11; ++i) watch.push_back("frame " + std::to_string(742 + i) + " key 80 112");
    for (const char* w : {"frame 754 key 73 105", "frame 756 key 66 98", "frame 758 key 84 116", "frame 762 shot tree",
                          "frame 764 key 115", "frame 766 dump", "frame 770 close"})
        watch.push_back(w);
    const std::string out = RunDriver(dir, editors, watch, &status, work);
    ASSERT_EQ(status, 0) << out;
    const std::vector<std::pair<int, int>> cameras = Cameras(out);
    ASSERT_EQ(cameras.size(), 2u) << out;
    ASSERT_EQ(cameras[0], seen[0]) << "the same run up to the clicks";
    ASSERT_EQ(cameras[1], seen[0]) << "the view stood still";

    auto fuzzy = [&](ruaPoint screen) {
        const ruaPoint w = screen + camera;
        return "ruaPoint(" + std::to_string(w.x - 6) + " + randN(12), " + std::to_string(w.y - 6) + " + randN(12))";
    };
    const std::string stars(78, '*');
    const std::string expected = "/" + stars + "\\\r\n** DESCRIPTION: Test\r\n\\" + stars + "/\r\n" +
                                 "void CBehavior::Test(CVillager &Villager)\r\n{\r\n" +
                                 "\tVillager.SetBehaviorLabel(\"Test\");\r\n\t\r\n" +
                                 "\tVillager.PlanToGo(eWaypoint_VillageCenter);\r\n" +
                                 "\tVillager.PlanToGo(" + GetObjectEnumName(clicks->objectId) + ");\r\n" +
                                 "\tVillager.PlanToGo(" + fuzzy(clicks->open1) + ");\r\n" +
                                 "\tVillager.PlanToGo(" + fuzzy(clicks->open2) + ");\r\n" +
                                 "\tVillager.PlanToWait(4, eBodyPosition_Bent);\r\n" +
                                 "\t\r\n\tVillager.StartNewBehavior();\r\n}\r\n";
    EXPECT_EQ(testing_support::ReadText(work + "Behavior_Test.cpp"), expected);
    EXPECT_FALSE(std::filesystem::exists(work + "Behavior_Test.cpp.tmp"));
    // The island files are not the behaviour editor's.
    EXPECT_FALSE(std::filesystem::exists(game + "assets/cmap.dat.bak"));
    EXPECT_FALSE(std::filesystem::exists(game + "assets/wpts.dat.bak"));
    EXPECT_TRUE(std::filesystem::exists(dir.Path() + "tree.png"));
}

}  // namespace

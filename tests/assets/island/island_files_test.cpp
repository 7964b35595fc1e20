// The island's files as a whole: exact sizes, clean cell words, the new-game
// state, the waypoints and the picture sizes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <jpeglib.h>

#include "sim/world/content_map.h"
#include "sim/world/path_finder.h"
#include "tests/assets/island/cmap_reader.h"
#include "tests/assets/island/island_checks.h"
#include "tests/support/temp_dir.h"

namespace island_checks {
namespace {

std::vector<uint8_t> Bytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

island::Description Description() {
    island::Description d;
    std::string error;
    EXPECT_TRUE(island::LoadDescription(SourceDir() + "/assets/island/island.txt", d, error)) << error;
    return d;
}

// F1: the size, every word's unused bits zero and ids in range, and the
// loader reading back exactly the cells the description paints.
TEST(IslandFiles, ContentMapWordsAreCleanAndReadBackUnchanged) {
    std::vector<uint8_t> bytes = Bytes(GameDir() + "/assets/cmap.dat");
    ASSERT_EQ(bytes.size(), 262144u);
    int bad = 0;
    for (size_t i = 0; i < bytes.size(); i += 4) {
        uint32_t w = uint32_t(bytes[i]) | uint32_t(bytes[i + 1]) << 8 | uint32_t(bytes[i + 2]) << 16 |
                     uint32_t(bytes[i + 3]) << 24;
        bool ok = (w & 0x7f0u) == 0 && (w >> 11 & 127u) <= 51 && (w >> 18 & 127u) <= 40 && (w >> 25) <= 1;
        if (!ok && bad++ < 5) ADD_FAILURE() << "cell " << i / 4 << " word " << std::hex << w;
    }
    EXPECT_EQ(bad, 0);

    std::vector<Cell> read;
    ASSERT_TRUE(ReadContentMap(GameDir() + "/assets/cmap.dat", read));
    island::CellGrid painted = island::PaintContentMap(Description());
    ASSERT_EQ(read.size(), painted.size());
    int differ = 0;
    for (size_t i = 0; i < read.size(); ++i) {
        const Cell &a = read[i], &b = painted[i];
        if ((a.blk != b.blk || a.mat != b.mat || a.obj != b.obj || a.hs != b.hs || a.rd != b.rd) && differ++ < 5)
            ADD_FAILURE() << "cell (" << i / 256 << ", " << i % 256 << ") differs from the description";
    }
    EXPECT_EQ(differ, 0);
    // Row-major: the cell of the nudge point (row 187, column 99) is at byte (187 * 256 + 99) * 4.
    size_t off = (187 * 256 + 99) * 4;
    EXPECT_EQ(bytes[off], uint8_t(island::PackCell(painted[187 * 256 + 99])));
}

// The generator's cell packing and the game's content map agree on every
// value of every field, both ways, through the file's bytes.
TEST(IslandFiles, GeneratorPackingAndContentMapAgreeOnEveryField) {
    std::vector<Cell> cells;
    for (int v = 0; v < 128; ++v) {
        cells.push_back({v & 1, v & 7, 0, 0, 0});
        cells.push_back({0, 0, v, 0, 0});
        cells.push_back({0, 0, 0, v, 0});
        cells.push_back({0, 0, 0, 0, v});
        cells.push_back({v & 1, (v * 3) & 7, v, 127 - v, (v * 5) & 127});
    }
    cells.resize(size_t(island::kCellCount));
    testing_support::TempDir dir;
    const std::string path = dir.Path() + "cmap.dat";
    ASSERT_TRUE(island::WriteFileBytes(path, island::EncodeContentMap(cells)));
    auto map = std::make_unique<CContentMap>();
    map->LoadFile(path);
    for (size_t i = 0; i < 640; ++i) {
        CContentCell c;
        map->GetCell(int(i / 256), int(i % 256), &c);
        const Cell& e = cells[i];
        ASSERT_TRUE(c.blocking == (e.blk != 0) && c.material == e.mat && c.object == e.obj && c.hotspot == e.hs &&
                    c.redirector == e.rd)
            << "cell " << i;
        EXPECT_EQ(map->GetCellWord(int(i / 256), int(i % 256)), island::PackCell(e)) << "cell " << i;
        Cell back = island::UnpackCell(CContentMap::PackCell(c.blocking, c.material, c.object, c.hotspot, c.redirector));
        EXPECT_TRUE(back.blk == e.blk && back.mat == e.mat && back.obj == e.obj && back.hs == e.hs && back.rd == e.rd)
            << "cell " << i;
    }
    ASSERT_TRUE(map->SaveFile(path));
    EXPECT_EQ(Bytes(path), island::EncodeContentMap(cells));
}

// On the island as it ships, a villager can walk (without swimming) from
// the first waypoint to every other one, to the nudge point and to the
// village centre, and the path finder brings it from each of them back to
// within one cell of the first waypoint.
TEST(IslandFiles, WaypointsTheNudgePointAndTheVillageAreReachableOnFoot) {
    std::array<std::array<int, 2>, island::kWaypointCount> wp{};
    ASSERT_TRUE(ReadWaypoints(GameDir() + "/assets/wpts.dat", wp));
    CContentMap& map = CContentMap::GetInstance();
    map.LoadFile(GameDir() + "/assets/cmap.dat");
    ruaPoint centre;
    map.FindRandomCellOfObject(&centre, eObject_VillageCenter);
    ASSERT_NE(centre, ruaPoint(0, 0));
    std::vector<ruaPoint> places = {{CContentMap::kNudgeX, CContentMap::kNudgeY}, {centre.x + 4, centre.y + 4}};
    for (const auto& p : wp) places.push_back({p[0], p[1]});

    CPathGrid& grid = CPathGrid::GetInstance();
    // A start off the map is never met, so the flood covers all it can reach.
    ASSERT_TRUE(CPathFinder::Flood(grid, wp[0][0], wp[0][1], -100000, -100000, false));
    for (const ruaPoint& p : places) {
        EXPECT_LT(grid.cells[(p.y / 8) * 256 + p.x / 8], CPathGrid::kBlocked) << p.x << ", " << p.y;
    }
    for (const ruaPoint& p : places) {
        CPathFinder path;
        int hops = 0;
        ruaPoint at = p;
        // Paths stop after 500 points; a long way takes a few searches.
        while (std::abs(at.x / 8 - wp[0][0] / 8) + std::abs(at.y / 8 - wp[0][1] / 8) > 0 && hops++ < 4) {
            ASSERT_TRUE(path.FindPath(at.x, at.y, wp[0][0], wp[0][1], false)) << p.x << ", " << p.y;
            at = path.GetPoint(path.GetCount() - 1);
        }
        EXPECT_EQ(at.x / 8, wp[0][0] / 8) << p.x << ", " << p.y;
        EXPECT_EQ(at.y / 8, wp[0][1] / 8) << p.x << ", " << p.y;
    }
    map.Clear();
}

// F2: the run-time fields hold the new-game state.
TEST(IslandFiles, ContentMapHoldsTheNewGameState) {
    std::vector<Check> checks;
    std::string error;
    ASSERT_TRUE(ParseChecks(testing_support::ReadText(SourceDir() + "/tests/assets/island/checks.txt"), checks, error))
        << error;
    std::vector<Cell> cells;
    std::array<std::array<int, 2>, island::kWaypointCount> wp{};
    ASSERT_TRUE(ReadContentMap(GameDir() + "/assets/cmap.dat", cells));
    ASSERT_TRUE(ReadWaypoints(GameDir() + "/assets/wpts.dat", wp));
    Evaluator ev(cells, wp);
    const std::set<std::string> newGame = {"Q00", "Q41", "Q42", "Q43", "Q44", "Q45", "Q46", "Q47", "M07",
                                           "E01", "T02", "W37", "W38", "E16", "E17", "E18"};
    size_t seen = 0;
    for (const Check& c : checks)
        if (newGame.count(c.id)) {
            ++seen;
            EXPECT_TRUE(ev.Passes(c)) << c.line;
        }
    EXPECT_EQ(seen, newGame.size());
    // Object 5 (the bath) dry and object 33 (the lid) blocking, checked cell by cell too.
    for (const Cell& c : cells) {
        if (c.obj == 5) {
            EXPECT_EQ(c.mat, island::kRock);
        }
        if (c.obj == 33) {
            EXPECT_EQ(c.blk, 1);
        }
    }
}

// F3: five waypoints, in id order, as the description gives them.
TEST(IslandFiles, WaypointFileHoldsTheFiveWaypoints) {
    EXPECT_EQ(Bytes(GameDir() + "/assets/wpts.dat").size(), 40u);
    std::array<std::array<int, 2>, island::kWaypointCount> wp{};
    ASSERT_TRUE(ReadWaypoints(GameDir() + "/assets/wpts.dat", wp));
    const int expected[5][2] = {{936, 760}, {1150, 1400}, {640, 1560}, {1400, 600}, {1512, 920}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(wp[size_t(i)][0], expected[i][0]) << "waypoint " << i;
        EXPECT_EQ(wp[size_t(i)][1], expected[i][1]) << "waypoint " << i;
    }
}

bool JpegSize(const std::string& path, int& w, int& h) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, f);
    bool ok = jpeg_read_header(&cinfo, TRUE) == JPEG_HEADER_OK;
    w = int(cinfo.image_width);
    h = int(cinfo.image_height);
    jpeg_destroy_decompress(&cinfo);
    std::fclose(f);
    return ok;
}

// F4: the sixteen tiles under their exact names, 512 x 512, and the overview 800 x 600.
TEST(IslandFiles, TilesAndOverviewHaveTheirSizes) {
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) {
            std::string name = "MapX" + std::to_string(x) + "Y" + std::to_string(y) + ".jpg";
            int w = 0, h = 0;
            ASSERT_TRUE(JpegSize(GameDir() + "/images/" + name, w, h)) << name;
            EXPECT_EQ(w, 512) << name;
            EXPECT_EQ(h, 512) << name;
        }
    int w = 0, h = 0;
    ASSERT_TRUE(JpegSize(GameDir() + "/images/overview_bg.jpg", w, h));
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
}

// A malformed description is refused with its line number, never half-read.
TEST(IslandFiles, DescriptionErrorsNameTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"R 0 0 2048 2048 mat=9\n", "line 1"},
        {"W 0 1 1\nR 3 0 8 8 mat=1\n", "line 2"},
        {"R 0 0 8 8 colour=1\n", "unknown field"},
        {"P 10 5 5\n", "two or more points"},
        {"W 0 1 1\nW 1 1 1\n", "waypoint 2 missing"},
    };
    for (const Case& c : cases) {
        island::Description d;
        std::string error;
        EXPECT_FALSE(island::ParseDescription(c.text, d, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace island_checks

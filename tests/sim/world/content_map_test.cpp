/*
 * Tests the content map, a shared grid of 256 by 256 cells, 8 world pixels to a side, whose cells
 * hold a blocking flag, a material, an object, a hotspot and a redirector. The tests set cells up
 * through MapBuilder or the map's own editing calls, then read them back by cell, by world point
 * or as packed words. The file tests point the game's assets folder at a temporary folder, so
 * saving and loading work on a private cmap.dat. Other tests swap global state, such as the random
 * source, the camera or the display's back buffer, and put it back before they end, because later
 * tests in the same process share it.
 */
#include "sim/world/content_map.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/byte_io.h"
#include "engine/display.h"
#include "engine/display_impl.h"
#include "game/camera.h"
#include "game/game.h"
#include "platform/gfx/surface.h"
#include "platform/os/random.h"
#include "sim/world/world_new_game.h"
#include "tests/sim/world/map_fixture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_game.h"

using testing_support::MapBuilder;

namespace {

// Stream buffer iterators copy the raw bytes, white space included. A file that cannot be opened
// gives an empty vector, so callers check the size before indexing.
std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncating matters when a test writes the same path twice, as no tail of the earlier file may
// remain. The stream closes on return, so the bytes are on file before the caller loads them.
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Cells lie row after row at four bytes each, so (3, 7) is word 3 * 256 + 7 = 775, at byte 3100.
// Neither index is clamped here, unlike in the map's own accessors.
uint32_t WordAt(const std::vector<uint8_t>& bytes, int row, int column) {
    ByteReader in(bytes.data(), bytes.size());
    return in.U32(size_t(row * 256 + column) * 4);
}

// Row and column go to GetCell unchecked on purpose: the edge tests pass values outside the grid
// and expect the nearest edge cell.
CContentCell At(int row, int column) {
    CContentCell c;
    CContentMap::GetInstance().GetCell(row, column, &c);
    return c;
}

// Compares the five unpacked fields, not the packed words, so bits that belong to no field cannot
// make two cells differ.
bool Same(const CContentCell& a, const CContentCell& b) {
    return a.blocking == b.blocking && a.material == b.material && a.object == b.object && a.hotspot == b.hotspot &&
           a.redirector == b.redirector;
}

// A game object whose assets folder is a fresh folder of the test.
class ContentMapFileTest : public ::testing::Test {
protected:
    // The file name is appended with no separator, so the folder path has to end in one already.
    // The same holds for any assetsFolder a test sets.
    void SetUp() override {
        game.assetsFolder = dir.Path();
        path = dir.Path() + "cmap.dat";
    }
    // Declared before the game so that it is destroyed after it: members go in reverse order, and
    // the folder outlives the object that names it.
    testing_support::TempDir dir;
    testing_support::TestGame game;
    std::string path;
    MapBuilder map;
};

// Pins the file format: blocking in bit 0, material in bits 1 to 3, object from bit 11, hotspot
// from bit 18 and redirector from bit 25, the last three seven bits wide. Changing any shift would
// make existing map files unreadable.
TEST_F(ContentMapFileTest, SavesTheCellWordsLittleEndianInRowMajorOrder) {
    map.Set(3, 7, MapBuilder::Cell(true, 5, 48, 34, 1));
    map.Set(0, 1, MapBuilder::Cell(false, 9, 130, 0, 0));  // masked: material 1, object 2
    map.Set(255, 255, MapBuilder::Cell(false, 2, 51, 40, 0));
    ASSERT_TRUE(map.Map().Save());

    std::vector<uint8_t> bytes = ReadBytes(path);
    ASSERT_EQ(bytes.size(), 262144u);
    // 1 for blocking, 5 << 1 = 0xA, 48 << 11 = 0x18000, 34 << 18 = 0x880000 and 1 << 25 =
    // 0x2000000 add up to this word.
    EXPECT_EQ(WordAt(bytes, 3, 7), 0x0289800Bu);
    // The lowest byte comes first in the file, whatever the byte order of the machine.
    EXPECT_EQ(bytes[(3 * 256 + 7) * 4], 0x0B);
    // Material 9 & 7 = 1 gives 2, and object 130 & 127 = 2 gives 2 << 11 = 0x1000. Without the
    // masks the excess bits would spill into neighbouring bits of the word.
    EXPECT_EQ(WordAt(bytes, 0, 1), 0x1002u);
    EXPECT_EQ(WordAt(bytes, 255, 255), (2u << 1) | (51u << 11) | (40u << 18));
    EXPECT_EQ(WordAt(bytes, 0, 0), 0u);
    // A finished save must leave no temporary file beside the map.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    CContentCell masked = At(0, 1);
    EXPECT_EQ(masked.material, 1);
    EXPECT_EQ(masked.object, 2);

    // Emptying the map first proves that the cells compared below came from the file and are not
    // left over from the setup.
    map.Map().Clear();
    map.Map().Load();
    EXPECT_TRUE(Same(At(3, 7), MapBuilder::Cell(true, 5, 48, 34, 1)));
    EXPECT_TRUE(Same(At(255, 255), MapBuilder::Cell(false, 2, 51, 40, 0)));
}

// A word with all bits set loads as the largest value of every field. SetCell packs those fields
// again, and bits 4 to 10 (mask 0x7F0) have no field to carry them, so 0xFFFFFFFF becomes
// 0xFFFFF80F.
TEST_F(ContentMapFileTest, BitsFourToTenOfAFileWordAreDroppedOnTheNextWrite) {
    std::vector<uint8_t> bytes(262144, 0);
    ByteWriter(bytes.data(), bytes.size()).U32(0, 0xFFFFFFFFu);
    WriteBytes(path, bytes);
    map.Map().Load();
    CContentCell c = At(0, 0);
    EXPECT_TRUE(Same(c, MapBuilder::Cell(true, 7, 127, 127, 127)));
    map.Map().SetCell(0, 0, c.blocking, c.material, c.object, c.hotspot, c.redirector);
    EXPECT_EQ(map.Map().GetCellWord(0, 0), 0xFFFFF80Fu);
}

TEST_F(ContentMapFileTest, AMissingFileLeavesTheCellsAndAShortOneReplacesOnlyItsWholeCells) {
    map.Ground(eMaterial_Grass);
    map.Map().Load();  // no file yet
    EXPECT_EQ(At(100, 100).material, eMaterial_Grass);

    // Two whole cells and three bytes of a third.
    std::vector<uint8_t> bytes(11, 0);
    // Eleven bytes are 2 * 4 + 3. The three 0xFF bytes would visibly change cell (0, 2) if a
    // partial word were taken, yet that cell must stay grass.
    ByteWriter out(bytes.data(), bytes.size());
    out.U32(0, CContentMap::PackCell(true, eMaterial_Rock, 0, 0, 0));
    out.U32(4, CContentMap::PackCell(false, eMaterial_Sand, eObject_Clam, 0, 0));
    bytes[8] = bytes[9] = bytes[10] = 0xFF;
    WriteBytes(path, bytes);
    map.Map().Load();
    EXPECT_TRUE(Same(At(0, 0), MapBuilder::Cell(true, eMaterial_Rock)));
    EXPECT_TRUE(Same(At(0, 1), MapBuilder::Cell(false, eMaterial_Sand, eObject_Clam)));
    EXPECT_TRUE(Same(At(0, 2), MapBuilder::Cell(false, eMaterial_Grass)));
    EXPECT_EQ(At(255, 255).material, eMaterial_Grass);

    // A longer file: only the first 65536 cells count.
    std::vector<uint8_t> big(262144 + 64, 0);
    // Offset 262140 is 65535 * 4, the last cell of the grid. The word after it is all ones, so
    // reading past the grid's size would not go unnoticed.
    ByteWriter(big.data(), big.size()).U32(262140, CContentMap::PackCell(false, eMaterial_Soil, 0, 0, 0));
    ByteWriter(big.data(), big.size()).U32(262144, 0xFFFFFFFFu);
    WriteBytes(path, big);
    map.Map().Load();
    EXPECT_EQ(At(255, 255).material, eMaterial_Soil);
    // The zeros of the long file replace the rock that the short file had put here.
    EXPECT_EQ(At(0, 0).material, eMaterial_None);
}

// The two edits come after the save, so they exist in memory alone and the file still holds the
// blocking interior cell that the reload has to bring back.
TEST_F(ContentMapFileTest, ANewGameReadsTheFileAgainUndoingTheGamesEdits) {
    map.Set(4, 4, MapBuilder::Cell(true, eMaterial_Interior, eObject_Ruins));
    ASSERT_TRUE(map.Map().Save());
    map.Map().SetObjectBlocking(eObject_Ruins, false);
    map.Map().SetObjectMaterial(eObject_Ruins, eMaterial_Grass);
    CWorldNewGame::GetInstance().ReloadContentMap();
    EXPECT_TRUE(Same(At(4, 4), MapBuilder::Cell(true, eMaterial_Interior, eObject_Ruins)));
}

// The subfolder is never created: Save must report failure and not make the folder itself.
TEST_F(ContentMapFileTest, SaveFailsWhenTheFolderCannotBeWritten) {
    game.assetsFolder = dir.Path() + "missing/";
    EXPECT_FALSE(map.Map().Save());
}

// x picks the column and y the row: (-100, 50) gives row 50 / 8 = 6 and column 0. Both are clamped
// to 0..255, so -8, which divides to -1, still lands on cell 0.
TEST(ContentMapTest, WorldPointsTruncateTowardZeroAndClampToTheMap) {
    struct Case {
        int x, y, row, column;
    } cases[] = {
        {0, 0, 0, 0},       {7, 7, 0, 0},       {8, 15, 1, 1},         {-1, -7, 0, 0},     {-8, -8, 0, 0},
        {-100, 50, 6, 0},   {2047, 2047, 255, 255}, {2048, 2048, 255, 255}, {99999, -99999, 0, 255},
    };
    for (const Case& c : cases) {
        // -9 is no possible result, so an output that was left unwritten shows up as a failure.
        int row = -9, column = -9;
        CContentMap::WorldToCell(c.x, c.y, &row, &column);
        EXPECT_EQ(row, c.row) << c.x << "," << c.y;
        EXPECT_EQ(column, c.column) << c.x << "," << c.y;
    }
    ruaPoint p;
    // The result is the cell's top-left corner: column 5 * 8 = 40 and row 3 * 8 = 24.
    CContentMap::CellToWorld(3, 5, &p);
    EXPECT_EQ(p, ruaPoint(40, 24));
}

TEST(ContentMapTest, CellsOutsideTheGridReadTheNearestEdgeCell) {
    MapBuilder map;
    map.Set(0, 4, MapBuilder::Cell(true, eMaterial_Rock));
    map.Set(255, 0, MapBuilder::Cell(false, eMaterial_Sand, eObject_Ocean));
    EXPECT_TRUE(Same(At(-3, 4), MapBuilder::Cell(true, eMaterial_Rock)));
    EXPECT_TRUE(Same(At(300, -1), MapBuilder::Cell(false, eMaterial_Sand, eObject_Ocean)));
    // x 35 is column 4 and y -500 clamps to row 0, the rock cell set above. In the next check,
    // (-5, 5000) clamps to row 255, column 0, the ocean cell.
    EXPECT_TRUE(map.Map().IsBlocked(35, -500));
    EXPECT_EQ(map.Map().GetObject(-5, 5000), eObject_Ocean);
    // A write outside the grid lands on the edge cell too, never past the array.
    map.Map().SetCell(-1, 256, false, eMaterial_Grass, 0, 0, 0);
    EXPECT_EQ(map.Map().GetCellMaterial(0, 255), eMaterial_Grass);
}

TEST(ContentMapTest, QueriesByPointReadEachLayer) {
    MapBuilder map;
    map.Set(10, 20, MapBuilder::Cell(true, eMaterial_Interior, eObject_Hut, 5, 1));
    const ruaPoint p = MapBuilder::Centre(10, 20);
    const CContentMap& m = map.Map();
    EXPECT_TRUE(m.IsBlocked(p.x, p.y));
    EXPECT_EQ(m.GetMaterial(p.x, p.y), eMaterial_Interior);
    EXPECT_EQ(m.GetObject(p.x, p.y), eObject_Hut);
    EXPECT_EQ(m.GetHotspot(p.x, p.y), 5);
    EXPECT_EQ(m.GetRedirector(p.x, p.y), 1);
    EXPECT_TRUE(m.IsCellBlocked(10, 20));
    EXPECT_EQ(m.GetCellObject(10, 20), eObject_Hut);
    EXPECT_EQ(m.GetCellHotspot(10, 20), 5);
    EXPECT_EQ(m.GetCellRedirector(10, 20), 1);
    // Eight pixels further right is column 21, which was not set.
    EXPECT_FALSE(m.IsBlocked(p.x + 8, p.y));
}

TEST(ContentMapTest, WalkableGroundIsOpenEmptyAndNotDeepWater) {
    MapBuilder map;
    // The clam cell is open sand, so the object alone is what makes it unwalkable.
    map.Define('c', MapBuilder::Cell(false, eMaterial_Sand, eObject_Clam));
    map.Paint(1, 0, {".,so~#xic"});
    const bool expected[] = {true, true, true, true, false, false, false, true, false};
    for (int column = 0; column < 9; ++column) {
        ruaPoint p = MapBuilder::Centre(1, column);
        EXPECT_EQ(map.Map().IsWalkable(p.x, p.y), expected[column]) << "column " << column;
    }
}

// With clams just in row 0, column 0 and one blocked cell there is no candidate, and the point is
// set to (0, 0) rather than left at (9, 9). Callers can therefore not rely on their old value
// surviving.
TEST(ContentMapTest, RandomCellOfAnObjectSkipsRowZeroColumnZeroAndBlockedCells) {
    MapBuilder map;
    map.Rect(0, 0, 0, 10, MapBuilder::Cell(false, 0, eObject_Clam));
    map.Rect(0, 0, 10, 0, MapBuilder::Cell(false, 0, eObject_Clam));
    map.Set(5, 5, MapBuilder::Cell(true, 0, eObject_Clam));
    ruaPoint p(9, 9);
    map.Map().FindRandomCellOfObject(&p, eObject_Clam);
    EXPECT_EQ(p, ruaPoint(0, 0));

    map.Set(7, 3, MapBuilder::Cell(false, 0, eObject_Clam));
    map.Map().FindRandomCellOfObject(&p, eObject_Clam);
    EXPECT_EQ(p, MapBuilder::Corner(7, 3));
}

TEST(ContentMapTest, RandomCellTakesOnlyTheFirst1024CandidatesFromTheBottomRight) {
    MapBuilder map;
    map.Rect(1, 1, 200, 200, MapBuilder::Cell(false, 0, eObject_Herb6));
    // 32767 picks the last candidate of the capped list and 0 the first one scanned, which is the
    // bottom-right cell (200, 200).
    std::vector<int> draws = {32767, 0};
    size_t next = 0;
    plat::SetRandSource([&] { return draws[next++ % draws.size()]; });
    ruaPoint p;
    // Rows 200 down: 200 candidates per row, so candidate 1023 is the 24th
    // from the right of the sixth row scanned.
    map.Map().FindRandomCellOfObject(&p, eObject_Herb6);
    EXPECT_EQ(p, MapBuilder::Corner(195, 177));
    map.Map().FindRandomCellOfObject(&p, eObject_Herb6);
    EXPECT_EQ(p, MapBuilder::Corner(200, 200));
    // The source captures locals by reference, so it must be removed before they go out of scope.
    plat::SetRandSource({});
}

TEST(ContentMapTest, RandomCellDuringABulkStepLiesInAnOddColumnOfTheLastTwoFound) {
    testing_support::UserDataDir home;
    CGame::Create();
    CGame::GetInstance()->SetBulkStepFlag(1);
    MapBuilder map;
    map.Rect(1, 1, 50, 50, MapBuilder::Cell(false, 0, eObject_LeafPile));
    // In the bottom row, column 50 is skipped as even, which leaves 49 and 47 as the first two
    // finds. Even draws take 49 and odd ones 47, so draws 2 and 3 repeat the results of 0 and 1.
    for (int draw : {0, 1, 2, 3}) {
        plat::SetRandSource([draw] { return draw; });
        ruaPoint p;
        map.Map().FindRandomCellOfObject(&p, eObject_LeafPile);
        EXPECT_EQ(p, MapBuilder::Corner(50, draw % 2 ? 47 : 49)) << draw;
        EXPECT_EQ((p.x / 8) % 2, 1);
    }
    plat::SetRandSource({});
    CGame::Destroy();
}

// Directions 4, 5, 6 and 7 go up, right, down and left. From 410 in steps of 2, the first free
// value is 398 on the low side, as 400 is still rock, and 424 on the high side. Directions -1 and
// 0 move both axes toward a fixed nudge point, which lies down and right of the first block but up
// and left of the second.
TEST(ContentMapTest, FreeSpotStepsTwoPixelsInTheGivenDirection) {
    MapBuilder map;
    map.Rect(50, 50, 52, 52, MapBuilder::Cell(true, eMaterial_Rock));  // x, y 400..423
    struct Case {
        int direction;
        ruaPoint expected;
    } cases[] = {
        {4, {410, 398}}, {5, {424, 410}}, {6, {410, 424}}, {7, {398, 410}}, {-1, {424, 424}},
    };
    for (const Case& c : cases) {
        ruaPoint p;
        EXPECT_TRUE(map.Map().FindFreeSpot(&p, 410, 410, c.direction, false));
        EXPECT_EQ(p, c.expected) << "direction " << c.direction;
    }
    // Toward the nudge point from the other side of it.
    map.Rect(200, 110, 202, 112, MapBuilder::Cell(true, eMaterial_Rock));  // x 880..903, y 1600..1623
    ruaPoint p;
    EXPECT_TRUE(map.Map().FindFreeSpot(&p, 890, 1610, 0, false));
    EXPECT_EQ(p, ruaPoint(878, 1598));
}

TEST(ContentMapTest, FreeSpotKeepsAnAcceptablePointAndSkipsDeepWaterUnlessAllowed) {
    MapBuilder map;
    // The three deep water cells cover x 80 to 103 in row 10. Going right from 81 in steps of 2
    // stays on odd values, so the first point past the water is 105, not 104.
    map.Paint(10, 10, {"~~~."});
    ruaPoint p;
    EXPECT_TRUE(map.Map().FindFreeSpot(&p, 5, 5, 5, false));
    EXPECT_EQ(p, ruaPoint(5, 5));
    EXPECT_TRUE(map.Map().FindFreeSpot(&p, 81, 84, 5, true));
    EXPECT_EQ(p, ruaPoint(81, 84));
    EXPECT_TRUE(map.Map().FindFreeSpot(&p, 81, 84, 5, false));
    EXPECT_EQ(p, ruaPoint(105, 84));
}

// On failure the output is the starting point, not the last point tried, so a caller that ignores
// the result still has the position it passed in.
TEST(ContentMapTest, FreeSpotGivesUpOnAClosedMapAndWhenTheNudgeCellBlocks) {
    MapBuilder map;
    map.Ground(eMaterial_Rock, true);
    ruaPoint p;
    for (int direction : {4, 5, 6, 7, -1}) {
        EXPECT_FALSE(map.Map().FindFreeSpot(&p, 1000, 1000, direction, false)) << direction;
        EXPECT_EQ(p, ruaPoint(1000, 1000));
    }
    // A start off the map reads an edge cell and is never walked from.
    EXPECT_FALSE(map.Map().FindFreeSpot(&p, 2147483647, -2147483647 - 1, -1, false));
    EXPECT_EQ(p, ruaPoint(2147483647, -2147483647 - 1));
    // Open everywhere but around the nudge point: the nudge ends up circling it.
    map.Ground(eMaterial_Grass);
    // The block covers x 784 to 807 and y 1488 to 1519, with the start inside it.
    map.Rect(186, 98, 189, 100, MapBuilder::Cell(true, eMaterial_Rock));
    EXPECT_FALSE(map.Map().FindFreeSpot(&p, 790, 1495, -1, false));
    EXPECT_EQ(p, ruaPoint(790, 1495));
    // Deep water all the way to the edge.
    map.Rect(0, 0, 255, 255, MapBuilder::Cell(false, eMaterial_DeepWater));
    // Walking left from x 10 runs off the map without meeting dry ground, which has to end the
    // search.
    EXPECT_FALSE(map.Map().FindFreeSpot(&p, 10, 10, 7, false));
    EXPECT_EQ(p, ruaPoint(10, 10));
}

// Herb7 carries the same field values as Herb6, so an edit that matched on anything but the object
// id would change it as well.
TEST(ContentMapTest, WholeObjectEditsChangeOnlyTheirFieldOfThatObject) {
    MapBuilder map;
    map.Rect(5, 5, 6, 6, MapBuilder::Cell(true, eMaterial_Grass, eObject_Herb6, 3, 1));
    map.Set(7, 7, MapBuilder::Cell(true, eMaterial_Grass, eObject_Herb7, 3, 1));

    map.Map().SetObjectHotspot(eObject_Herb6, 30);
    EXPECT_TRUE(Same(At(6, 6), MapBuilder::Cell(true, eMaterial_Grass, eObject_Herb6, 30, 1)));
    EXPECT_EQ(At(7, 7).hotspot, 3);

    map.Map().SetObjectBlocking(eObject_Herb6, false);
    map.Map().SetObjectMaterial(eObject_Herb6, eMaterial_ShallowWater);
    EXPECT_TRUE(Same(At(5, 5), MapBuilder::Cell(false, eMaterial_ShallowWater, eObject_Herb6, 30, 1)));
    EXPECT_TRUE(Same(At(7, 7), MapBuilder::Cell(true, eMaterial_Grass, eObject_Herb7, 3, 1)));

    // The object field never changes, whatever the values say.
    map.Map().SetObjectFields(eObject_Herb6, MapBuilder::Cell(true, eMaterial_Rock, eObject_Hut, 9, 0), true, false,
                              false, true);
    EXPECT_TRUE(Same(At(5, 6), MapBuilder::Cell(true, eMaterial_ShallowWater, eObject_Herb6, 30, 0)));
    map.Map().SetObjectFields(eObject_Herb6, MapBuilder::Cell(false, eMaterial_Rock, eObject_Hut, 9, 1), false, true,
                              true, false);
    EXPECT_TRUE(Same(At(6, 5), MapBuilder::Cell(true, eMaterial_Rock, eObject_Herb6, 9, 0)));
    EXPECT_EQ(At(0, 0).hotspot, 0);
}

TEST(ContentMapTest, EditorRectanglesRunFromTheFirstCornerToTheSecondInclusive) {
    MapBuilder map;
    // The corners are world points: x 16 to 31 is columns 2 and 3, y 8 to 23 is rows 1 and 2. The
    // loop also checks a ring of cells around them that must stay untouched.
    map.Map().FillRect(16, 8, 31, 23, true, eMaterial_Rock, eObject_Ruins, 4, 1);
    for (int row = 0; row < 4; ++row) {
        for (int column = 1; column < 5; ++column) {
            bool inside = row >= 1 && row <= 2 && column >= 2 && column <= 3;
            EXPECT_EQ(At(row, column).object, inside ? eObject_Ruins : 0) << row << "," << column;
        }
    }
    // A second corner left of or above the first selects nothing.
    map.Map().FillRect(100, 100, 50, 200, false, eMaterial_Sand, 0, 0, 0);
    map.Map().FillRect(100, 100, 200, 50, false, eMaterial_Sand, 0, 0, 0);
    EXPECT_EQ(At(12, 12).material, eMaterial_None);

    // Both corners fall in cell (1, 2). The flags are blocking, material, object, hotspot and
    // redirector, so sand and clam are written while blocking, hotspot 4 and redirector 1 remain.
    // Unlike SetObjectFields, this call can change the object.
    map.Map().SetRectFields(16, 8, 16, 8, MapBuilder::Cell(false, eMaterial_Sand, eObject_Clam, 7, 0), false, true,
                            true, false, false);
    EXPECT_TRUE(Same(At(1, 2), MapBuilder::Cell(true, eMaterial_Sand, eObject_Clam, 4, 1)));
    EXPECT_TRUE(Same(At(2, 3), MapBuilder::Cell(true, eMaterial_Rock, eObject_Ruins, 4, 1)));
}

TEST(ContentMapTest, DebugViewTintsTheInsideOfEachCellThatShowsALayer) {
    testing_support::TestGame game;
    // An earlier test may have created the display already, so it is reused when there is one.
    ruaDisplay* display = ruaDisplay::Get() ? ruaDisplay::Get() : ruaDisplay::Create(800, 600, "map", true, 16);
    ruaDisplayImpl* impl = display->GetImpl();
    plat::Surface16 buffer;
    buffer.Resize(64, 48);
    plat::Surface16* saved = impl->backBuffer;
    const int savedW = impl->width, savedH = impl->height;
    // Drawing goes to a small local surface whose pixels can be read directly. The width and
    // height have to change with it, so that they match the surface being drawn to.
    impl->backBuffer = &buffer;
    impl->width = 64;
    impl->height = 48;
    auto pixel = [&](int x, int y) { return buffer.Pixels()[y * 64 + x]; };
    auto clear = [&] {
        for (int i = 0; i < 64 * 48; ++i) buffer.Pixels()[i] = 0;
    };

    MapBuilder map;
    map.Set(1, 2, MapBuilder::Cell(true, eMaterial_None));
    map.Set(1, 3, MapBuilder::Cell(false, eMaterial_ShallowWater, eObject_Clam));
    CCamera::GetInstance().Reset();
    CCamera::GetInstance().ScrollBy(4, 2);  // the cell of (16, 8) shows at (12, 6)

    clear();
    map.Map().DrawDebug(true, false, false, false, false, 1.0f);
    // The same colour is drawn into an empty corner and read back, so the comparison does not
    // depend on how the 16-bit surface rounds colours.
    display->FillRect(ruaRect(0, 40, 8, 48), 0.5f, 0.0f, 0.0f, 1.0f);
    const uint16_t red = pixel(2, 44);
    EXPECT_NE(red, 0);
    // The cell covers (12, 6) to (19, 13) on screen. With a gap of one pixel the tint runs from
    // (13, 7) to (18, 12), and these two checks hit its opposite corners.
    EXPECT_EQ(pixel(13, 7), red);
    EXPECT_EQ(pixel(18, 12), red);
    EXPECT_EQ(pixel(12, 6), 0);   // the one-pixel gap around each cell
    EXPECT_EQ(pixel(19, 13), 0);
    EXPECT_EQ(pixel(22, 10), 0);  // not blocking: nothing shown

    clear();
    map.Map().DrawDebug(false, true, true, false, false, 1.0f);
    // The expected colour for a cell showing both its material and its object. Its blue part is
    // above 1, so the reference goes through the same FillRect handling as the tint.
    display->FillRect(ruaRect(0, 40, 8, 48), 0.6f, 0.6f, 1.35f, 1.0f);
    EXPECT_EQ(pixel(22, 10), pixel(2, 44));
    EXPECT_EQ(pixel(15, 10), 0);  // no material, no object
    CCamera::GetInstance().Reset();

    // The surface is a local, so the display would be left with a dangling pointer if this were
    // skipped. The checks above are EXPECTs, which do not return early, so a failed one still
    // reaches this point.
    impl->backBuffer = saved;
    impl->width = savedW;
    impl->height = savedH;
}

// Material ids run from 0 to 7 and object ids from 0 to 51; an id outside the table gives a null
// pointer, which callers must check before printing. Display names are compared to the letter and
// can differ from the identifier, as Firewood does.
TEST(ContentMapTest, NameTablesCoverEveryIdAndNothingElse) {
    EXPECT_STREQ(GetMaterialName(eMaterial_ShallowWater), "Shallow Water");
    EXPECT_STREQ(GetMaterialName(7), "Interior");
    EXPECT_EQ(GetMaterialName(8), nullptr);
    EXPECT_STREQ(GetObjectName(eObject_ResearchTable), "ResearchTable");
    EXPECT_STREQ(GetObjectName(eObject_AtFireSE), "At FIre SE");
    EXPECT_STREQ(GetObjectName(eObject_Firewood), "Fire Wood");
    EXPECT_STREQ(GetObjectEnumName(eObject_Clam), "eObject_Clam");
    EXPECT_STREQ(GetObjectEnumName(0), "eObject_None");
    EXPECT_EQ(GetObjectName(-1), nullptr);
    EXPECT_EQ(GetObjectEnumName(52), nullptr);
    for (int i = 0; i < eObject_Count; ++i) {
        ASSERT_NE(GetObjectName(i), nullptr);
        EXPECT_EQ(std::strncmp(GetObjectEnumName(i), "eObject_", 8), 0);
    }
}

}  // namespace

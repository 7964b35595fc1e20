#include "sim/world/path_finder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "sim/world/content_map.h"
#include "tests/sim/villagers/village_fixture.h"
#include "tests/support/maze_map.h"
#include "tests/sim/world/map_fixture.h"

using testing_support::MapBuilder;

namespace {

std::vector<ruaPoint> Drain(CPathFinder& path) {
    std::vector<ruaPoint> out;
    for (int i = 0; i < CPathFinder::kMaxPoints + 1; ++i) {
        ruaPoint p;
        path.NextPoint(&p);
        if (p.x == -1 && path.IsFinished()) break;
        out.push_back(p);
    }
    return out;
}

// Way points must be centres of cells, each one cell (or one diagonal) on
// from the previous, never on ground the search may not use.
void ExpectConnected(const ruaPoint& start, const std::vector<ruaPoint>& points, bool allowDeepWater) {
    ruaPoint at((start.x / 8) * 8 + 4, (start.y / 8) * 8 + 4);
    for (const ruaPoint& p : points) {
        EXPECT_EQ(p.x % 8, 4);
        EXPECT_EQ(p.y % 8, 4);
        EXPECT_LE(std::abs(p.x - at.x), 8) << p.x << "," << p.y;
        EXPECT_LE(std::abs(p.y - at.y), 8) << p.x << "," << p.y;
        EXPECT_NE(p, at);
        EXPECT_FALSE(CPathFinder::IsCellBlocked(p.x / 8, p.y / 8, allowDeepWater)) << p.x << "," << p.y;
        at = p;
    }
}

class PathFinderTest : public ::testing::Test {
protected:
    MapBuilder map;
    std::unique_ptr<CPathFinder> path = std::make_unique<CPathFinder>();
};

TEST_F(PathFinderTest, OpenGroundGivesOneCellCentrePerStepEndingOnTheGoalCell) {
    ASSERT_TRUE(path->FindPath(100, 100, 140, 100, false));
    EXPECT_FALSE(path->IsFinished());
    std::vector<ruaPoint> expected = {{108, 100}, {116, 100}, {124, 100}, {132, 100}, {140, 100}};
    EXPECT_EQ(Drain(*path), expected);
    EXPECT_TRUE(path->IsFinished());
    ruaPoint p;
    path->NextPoint(&p);
    EXPECT_EQ(p, ruaPoint(-1, -1));
    EXPECT_TRUE(path->IsFinished());

    // Diagonally: a diagonal step is taken whenever it is lower, and the
    // last point is the centre of the goal's cell, not the goal itself.
    ASSERT_TRUE(path->FindPath(100, 100, 123, 131, false));
    expected = {{108, 108}, {116, 116}, {124, 124}, {124, 132}};
    EXPECT_EQ(Drain(*path), expected);
}

TEST_F(PathFinderTest, AFreshPathIsNotFinishedAndHasNothingToHandOut) {
    EXPECT_FALSE(path->IsFinished());
    ruaPoint p(5, 5);
    path->NextPoint(&p);
    EXPECT_EQ(p, ruaPoint(-1, -1));
    EXPECT_FALSE(path->IsFinished());
}

TEST_F(PathFinderTest, RefusedSearchesKeepTheOldPath) {
    map.Paint(20, 20, {"#~"});
    ASSERT_TRUE(path->FindPath(100, 100, 140, 100, false));
    ruaPoint first;
    path->NextPoint(&first);
    struct Case {
        int startX, startY, goalX, goalY;
        bool deep;
        bool refusedByFlood;
    } cases[] = {
        {100, 100, 164, 164, false, true},   // blocking goal
        {100, 100, 172, 164, false, true},   // deep water not allowed
        {100, 100, 164, 164, true, true},    // blocking even when swimming
        {100, 100, 2048, 100, false, true},  // off the map
        {100, 100, 100, -9, false, true},    // row -1
        {100, 100, 103, 97, false, false},   // same cell: floods, stores nothing
        {-9, 100, 140, 100, false, false},   // a start left of the map never wraps into the row above
    };
    for (const Case& c : cases) {
        CPathFinder fresh;
        EXPECT_FALSE(fresh.FindPath(c.startX, c.startY, c.goalX, c.goalY, c.deep)) << c.goalX << "," << c.goalY;
        EXPECT_EQ(fresh.GetCount(), 0);
        EXPECT_EQ(CPathGrid::GetInstance().goalX == -1, c.refusedByFlood) << c.goalX << "," << c.goalY;
        if (c.refusedByFlood) {
            EXPECT_FALSE(path->FindPath(c.startX, c.startY, c.goalX, c.goalY, c.deep));
            EXPECT_EQ(path->GetCount(), 5);
            ruaPoint p;
            path->NextPoint(&p);
            EXPECT_EQ(p, ruaPoint(116, 100));
            path->FindPath(100, 100, 140, 100, false);
            path->NextPoint(&p);
        }
    }
    // Swimming may end in deep water.
    EXPECT_TRUE(path->FindPath(100, 100, 172, 164, true));
    EXPECT_EQ(path->GetPoint(path->GetCount() - 1), ruaPoint(172, 164));
}

TEST_F(PathFinderTest, DiagonalsComeFirstAndNorthWestBeatsNorthEast) {
    // A rock right above the start: both upper diagonals lie equally close.
    map.Set(19, 20, MapBuilder::Cell(true, eMaterial_Rock));
    ASSERT_TRUE(path->FindPath(164, 164, 164, 84, false));
    EXPECT_EQ(path->GetPoint(0), MapBuilder::Centre(19, 19));
    // Diagonal steps pass between two blocked cells that touch at a corner.
    map.Set(19, 19, MapBuilder::Cell(true, eMaterial_Rock));
    map.Set(20, 21, MapBuilder::Cell(true, eMaterial_Rock));
    ASSERT_TRUE(path->FindPath(164, 164, 164, 84, false));
    EXPECT_EQ(path->GetPoint(0), MapBuilder::Centre(19, 21));
}

TEST_F(PathFinderTest, WalksAroundWallsAndThroughDeepWaterOnlyWhenSwimming) {
    map.Ground(eMaterial_Grass);
    // A wall with one gap at its south end, and a deep channel beside it.
    map.Rect(1, 30, 60, 30, MapBuilder::Cell(true, eMaterial_Rock));
    map.Rect(1, 40, 70, 41, MapBuilder::Cell(false, eMaterial_DeepWater));
    const ruaPoint start = MapBuilder::Centre(20, 25);
    const ruaPoint goal = MapBuilder::Centre(20, 35);
    ASSERT_TRUE(path->FindPath(start.x, start.y, goal.x, goal.y, false));
    std::vector<ruaPoint> points = Drain(*path);
    ExpectConnected(start, points, false);
    ASSERT_FALSE(points.empty());
    EXPECT_EQ(points.back(), goal);
    bool passedGap = false;
    for (const ruaPoint& p : points) passedGap = passedGap || p.y / 8 > 60;
    EXPECT_TRUE(passedGap);

    const ruaPoint across = MapBuilder::Centre(20, 45);
    ASSERT_TRUE(path->FindPath(goal.x, goal.y, across.x, across.y, false));
    const int walking = path->GetCount();
    ASSERT_TRUE(path->FindPath(goal.x, goal.y, across.x, across.y, true));
    EXPECT_EQ(path->GetCount(), 10);
    EXPECT_GT(walking, 50);
    points = Drain(*path);
    ExpectConnected(goal, points, true);
}

TEST_F(PathFinderTest, AStartOnBlockedGroundWalksOutToAReachedNeighbour) {
    // Its blocked marker is higher than any reached label, so the first
    // neighbour in order (north-west) takes it out, whatever the goal's side.
    map.Set(11, 11, MapBuilder::Cell(true, eMaterial_Rock));
    const ruaPoint start = MapBuilder::Centre(11, 11);
    ASSERT_TRUE(path->FindPath(start.x, start.y, MapBuilder::Centre(11, 25).x, MapBuilder::Centre(11, 25).y, false));
    EXPECT_EQ(path->GetPoint(0), MapBuilder::Centre(10, 10));
    std::vector<ruaPoint> points = Drain(*path);
    ExpectConnected(start, points, false);
    EXPECT_EQ(points.back(), MapBuilder::Centre(11, 25));
}

TEST_F(PathFinderTest, AnUnreachedStartStepsOnlyToAReachedDiagonal) {
    // Walled in on four sides but open at the corners: the flood never gets
    // in, yet the first lower neighbour is the reached north-west cell.
    map.Paint(19, 19, {
        ".#.",
        "#.#",
        ".#.",
    });
    const ruaPoint start = MapBuilder::Centre(20, 20);
    const ruaPoint goal = MapBuilder::Centre(20, 30);
    ASSERT_TRUE(path->FindPath(start.x, start.y, goal.x, goal.y, false));
    EXPECT_EQ(path->GetPoint(0), MapBuilder::Centre(19, 19));
    EXPECT_EQ(path->GetPoint(path->GetCount() - 1), goal);

    // Walled in on all eight sides: one re-flood, then nothing.
    map.Set(19, 19, MapBuilder::Cell(true, eMaterial_Rock));
    map.Set(19, 21, MapBuilder::Cell(true, eMaterial_Rock));
    map.Set(21, 19, MapBuilder::Cell(true, eMaterial_Rock));
    map.Set(21, 21, MapBuilder::Cell(true, eMaterial_Rock));
    CPathFinder pocket;
    EXPECT_FALSE(pocket.FindPath(start.x, start.y, goal.x, goal.y, false));
    EXPECT_EQ(pocket.GetCount(), 0);
}

TEST_F(PathFinderTest, CorridorsGiveOnePointPerCellAndLongPathsStopAt500) {
    map.Ground(eMaterial_Rock, true);
    map.Rect(100, 100, 100, 230, MapBuilder::Cell(false, eMaterial_Grass));  // a long corridor
    ASSERT_TRUE(path->FindPath(MapBuilder::Centre(100, 100).x, MapBuilder::Centre(100, 100).y,
                               MapBuilder::Centre(100, 230).x, MapBuilder::Centre(100, 230).y, false));
    EXPECT_EQ(path->GetCount(), 130);

    // A serpentine longer than 500 cells.
    map.Ground(eMaterial_Rock, true);
    for (int r = 10; r <= 30; r += 2) map.Rect(r, 10, r, 100, MapBuilder::Cell(false, eMaterial_Grass));
    for (int r = 11; r < 30; r += 2) {
        const int column = (r / 2) % 2 ? 100 : 10;
        map.Set(r, column, MapBuilder::Cell(false, eMaterial_Grass));
    }
    const ruaPoint start = MapBuilder::Centre(10, 10);
    const ruaPoint goal = MapBuilder::Centre(30, 10);
    ASSERT_TRUE(path->FindPath(start.x, start.y, goal.x, goal.y, false));
    EXPECT_EQ(path->GetCount(), CPathFinder::kMaxPoints);
    std::vector<ruaPoint> points = Drain(*path);
    ExpectConnected(start, points, false);
    EXPECT_NE(points.back(), goal);
}

TEST_F(PathFinderTest, APointWhoseCellTurnedBlockedIsHandedOutAsNone) {
    map.Set(12, 15, MapBuilder::Cell(false, eMaterial_Sand, eObject_Bath));
    ASSERT_TRUE(path->FindPath(100, 100, 140, 100, false));
    map.Map().SetObjectBlocking(eObject_Bath, true);
    ruaPoint p;
    path->NextPoint(&p);
    EXPECT_EQ(p, ruaPoint(108, 100));
    path->NextPoint(&p);
    EXPECT_EQ(p, ruaPoint(116, 100));
    path->NextPoint(&p);
    EXPECT_EQ(p, ruaPoint(-1, -1));  // (124, 100) used up
    path->NextPoint(&p);
    EXPECT_EQ(p, ruaPoint(132, 100));

    // Deep water counts only for a path that may not swim.
    for (bool swim : {false, true}) {
        ASSERT_TRUE(path->FindPath(100, 100, 100, 140, swim));
        map.Set(13, 12, MapBuilder::Cell(false, eMaterial_DeepWater));
        path->NextPoint(&p);
        EXPECT_EQ(p, swim ? ruaPoint(100, 108) : ruaPoint(-1, -1));
        map.Set(13, 12, MapBuilder::Cell(false, eMaterial_None));
    }
}

}  // namespace

namespace {

using testing_support::CutMaze;

uint32_t NextDraw(uint32_t& s) { return testing_support::MazeDraw(s); }

// The search the way the grid does it: the whole-map flood, then the walk
// down from the start one Step at a time (re-flooding as Step does). The
// finder's own deep-water flag must be the search's (a FindPath with it sets it).
bool WholeGridSearch(CPathFinder& walker, const ruaPoint& start, const ruaPoint& goal, bool deep,
                     std::vector<ruaPoint>* out) {
    out->clear();
    CPathGrid& grid = CPathGrid::GetInstance();
    if (!CPathFinder::Flood(grid, goal.x, goal.y, start.x, start.y, deep)) return false;
    ruaPoint at = start;
    for (;;) {
        ruaPoint p;
        walker.Step(&p, grid, at.x, at.y, false);
        out->push_back(p);
        if (p.x == -1 || CPathFinder::IsGoalCell(grid, p.x, p.y) || out->size() == CPathFinder::kMaxPoints) break;
        at = p;
    }
    if (out->back().x == -1) out->pop_back();
    return !out->empty();
}

// Open grass with scattered rock, a deep lake, a walled-off pocket and an
// open ring of cells along the map's edge.
void ScatterRocks(uint32_t seed) {
    CContentMap& map = CContentMap::GetInstance();
    for (int r = 0; r < 256; ++r)
        for (int c = 0; c < 256; ++c) {
            const bool rock = NextDraw(seed) % 6 == 0;
            const bool lake = (r - 90) * (r - 90) + (c - 150) * (c - 150) < 900;
            map.SetCell(r, c, rock, rock ? eMaterial_Rock : lake ? eMaterial_DeepWater : eMaterial_Grass, 0, 0, 0);
        }
    for (int i = 0; i < 20; ++i) map.SetCell(200, 20 + i, true, eMaterial_Rock, 0, 0, 0);
    for (int i = 0; i < 20; ++i) map.SetCell(220, 20 + i, true, eMaterial_Rock, 0, 0, 0);
    for (int i = 0; i < 21; ++i) map.SetCell(200 + i, 20, true, eMaterial_Rock, 0, 0, 0);
    for (int i = 0; i < 21; ++i) map.SetCell(200 + i, 40, true, eMaterial_Rock, 0, 0, 0);
}

// Many searches in a mixed order, a few goals shared by many starts (near
// and far, blocked, swimming, off the map, on the map's edge), with the map
// edited now and then: FindPath must hand out exactly the whole-grid
// search's points every time.
void ExpectTheWholeGridSearchesPaths(uint32_t seed, int searches) {
    CContentMap& map = CContentMap::GetInstance();
    std::vector<ruaPoint> goals;
    for (int i = 0; i < 7; ++i)
        goals.push_back({int(NextDraw(seed) % 2048), int(NextDraw(seed) % 2048)});
    goals.push_back({4, 1000});      // on the edge ring
    goals.push_back({1000, 2044});
    CPathFinder finder, walker;
    std::vector<ruaPoint> want;
    for (int i = 0; i < searches; ++i) {
        const ruaPoint goal = goals[NextDraw(seed) % goals.size()];
        ruaPoint start{int(NextDraw(seed) % 2048), int(NextDraw(seed) % 2048)};
        if (i % 17 == 0) start = {-9, start.y};
        if (i % 13 == 0) start = {start.x % 8 + 4, start.y};  // the edge column
        const bool deep = NextDraw(seed) % 3 == 0;
        if (i % 50 == 49) {
            // An edit the search must see.
            const int r = int(NextDraw(seed) % 256), c = int(NextDraw(seed) % 256);
            map.SetCell(r, c, !map.IsCellBlocked(r, c), eMaterial_Grass, 0, 0, 0);
        }
        const bool found = finder.FindPath(start.x, start.y, goal.x, goal.y, deep);
        walker.FindPath(start.x, start.y, goal.x, goal.y, deep);
        const bool wanted = WholeGridSearch(walker, start, goal, deep, &want);
        ASSERT_EQ(found, wanted) << "search " << i;
        if (!found && CPathGrid::GetInstance().goalX == -1) continue;  // refused: the old path stays
        ASSERT_EQ(finder.GetCount(), int(want.size())) << "search " << i;
        for (int k = 0; k < finder.GetCount(); ++k)
            ASSERT_EQ(finder.GetPoint(k), want[k]) << "search " << i << " point " << k;
    }
}

}  // namespace

TEST_F(PathFinderTest, PathsAreTheWholeGridFloodsOnMazesOpenGroundAndTheIsland) {
    CutMaze(11, 0);
    ExpectTheWholeGridSearchesPaths(1, 150);
    CutMaze(12, 3000);
    ExpectTheWholeGridSearchesPaths(2, 150);
    ScatterRocks(13);
    ExpectTheWholeGridSearchesPaths(3, 150);
    const std::string assets = village_test::GeneratedFolder("assets", "cmap.dat");
    if (assets.empty()) return;  // this build made no island (the sanitizer build)
    CContentMap::GetInstance().LoadFile(assets + "cmap.dat");
    ExpectTheWholeGridSearchesPaths(4, 150);
}

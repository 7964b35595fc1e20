// Path finding around obstacles on a full 256 x 256 content map: the game's
// CPathFinder against a plain textbook breadth-first search (a queue, a
// parent per cell, the path read back from the goal) on the same map, the
// same start and goal, in the same run. Each iteration is one search; the
// median of the repetitions is the figure to read. FindPath keeps the floods
// of recent goals while the map stays as it is (the game's case: villagers
// walking to the same places); FindPathAfterEdit edits the map before every
// search, so each one floods afresh.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <queue>
#include <vector>

#include "sim/world/content_map.h"
#include "sim/world/path_finder.h"
#include "tests/support/maze_map.h"

namespace {

struct Trip {
    ruaPoint start, goal;
};

uint32_t Next(uint32_t& s) { return testing_support::MazeDraw(s); }

ruaPoint Centre(int row, int column) { return {column * 8 + 4, row * 8 + 4}; }

// A round island of grass in deep water with one rock in ten cells.
std::vector<Trip> OpenIsland() {
    CContentMap& map = CContentMap::GetInstance();
    uint32_t seed = 7;
    for (int r = 0; r < 256; ++r) {
        for (int c = 0; c < 256; ++c) {
            const int dr = r - 128, dc = c - 128;
            const bool land = dr * dr + dc * dc < 115 * 115;
            const bool rock = land && Next(seed) % 10 == 0;
            map.SetCell(r, c, rock, land ? (rock ? eMaterial_Rock : eMaterial_Grass) : eMaterial_DeepWater, 0, 0, 0);
        }
    }
    std::vector<Trip> trips;
    const int ends[][4] = {{40, 128, 216, 128}, {128, 30, 128, 226}, {60, 60, 196, 196}, {200, 70, 70, 190}};
    for (const auto& e : ends) {
        for (int r : {e[0], e[2]})
            for (int c : {e[1], e[3]}) map.SetCell(r, c, false, eMaterial_Grass, 0, 0, 0);
        trips.push_back({Centre(e[0], e[1]), Centre(e[2], e[3])});
    }
    return trips;
}

// The maze of the path finder's tests, without knockouts: one way only.
std::vector<Trip> Maze() {
    testing_support::CutMaze(11);
    return {{Centre(1, 1), Centre(253, 253)}, {Centre(127, 127), Centre(1, 253)}, {Centre(253, 1), Centre(129, 131)}};
}

bool Blocked(const CContentMap& map, int row, int column) {
    return map.IsCellBlocked(row, column) || map.GetCellMaterial(row, column) == eMaterial_DeepWater;
}

// The textbook search: from the start's cell to the goal's, four neighbours,
// the way read back through the parents.
std::vector<ruaPoint> TextbookSearch(const ruaPoint& start, const ruaPoint& goal) {
    const CContentMap& map = CContentMap::GetInstance();
    const int from = (start.y / 8) * 256 + start.x / 8;
    const int to = (goal.y / 8) * 256 + goal.x / 8;
    std::vector<int> parent(65536, -1);
    std::queue<int> open;
    parent[from] = from;
    open.push(from);
    while (!open.empty()) {
        const int at = open.front();
        open.pop();
        if (at == to) break;
        const int r = at / 256, c = at % 256;
        const int next[4][2] = {{r, c - 1}, {r, c + 1}, {r - 1, c}, {r + 1, c}};
        for (const auto& n : next) {
            if (n[0] < 0 || n[0] > 255 || n[1] < 0 || n[1] > 255) continue;
            const int i = n[0] * 256 + n[1];
            if (parent[i] != -1 || Blocked(map, n[0], n[1])) continue;
            parent[i] = at;
            open.push(i);
        }
    }
    std::vector<ruaPoint> path;
    if (parent[to] == -1) return path;
    for (int at = to; at != from; at = parent[at]) path.push_back(Centre(at / 256, at % 256));
    return {path.rbegin(), path.rend()};
}

template <std::vector<Trip> (*Layout)()>
void BM_FindPath(benchmark::State& state) {
    const std::vector<Trip> trips = Layout();
    CPathFinder finder;
    size_t i = 0;
    int points = 0;
    for (auto _ : state) {
        const Trip& t = trips[i++ % trips.size()];
        benchmark::DoNotOptimize(finder.FindPath(t.start.x, t.start.y, t.goal.x, t.goal.y, false));
        points += finder.GetCount();
    }
    state.counters["points"] = benchmark::Counter(points, benchmark::Counter::kAvgIterations);
    CContentMap::GetInstance().Clear();
}

template <std::vector<Trip> (*Layout)()>
void BM_FindPathAfterEdit(benchmark::State& state) {
    const std::vector<Trip> trips = Layout();
    CContentMap& map = CContentMap::GetInstance();
    CPathFinder finder;
    size_t i = 0;
    int points = 0;
    for (auto _ : state) {
        const Trip& t = trips[i++ % trips.size()];
        // Writing a cell as it is still counts as an edit.
        CContentCell corner;
        map.GetCell(0, 0, &corner);
        map.SetCell(0, 0, corner.blocking, corner.material, corner.object, corner.hotspot, corner.redirector);
        benchmark::DoNotOptimize(finder.FindPath(t.start.x, t.start.y, t.goal.x, t.goal.y, false));
        points += finder.GetCount();
    }
    state.counters["points"] = benchmark::Counter(points, benchmark::Counter::kAvgIterations);
    map.Clear();
}

template <std::vector<Trip> (*Layout)()>
void BM_TextbookSearch(benchmark::State& state) {
    const std::vector<Trip> trips = Layout();
    size_t i = 0;
    int points = 0;
    for (auto _ : state) {
        const Trip& t = trips[i++ % trips.size()];
        std::vector<ruaPoint> path = TextbookSearch(t.start, t.goal);
        benchmark::DoNotOptimize(path.data());
        points += int(path.size());
    }
    state.counters["points"] = benchmark::Counter(points, benchmark::Counter::kAvgIterations);
    CContentMap::GetInstance().Clear();
}

BENCHMARK_TEMPLATE(BM_FindPath, OpenIsland)->Name("Path/OpenIsland/FindPath")->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_TEMPLATE(BM_FindPathAfterEdit, OpenIsland)
    ->Name("Path/OpenIsland/FindPathAfterEdit")
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK_TEMPLATE(BM_TextbookSearch, OpenIsland)
    ->Name("Path/OpenIsland/Textbook")
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK_TEMPLATE(BM_FindPath, Maze)->Name("Path/Maze/FindPath")->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_TEMPLATE(BM_FindPathAfterEdit, Maze)
    ->Name("Path/Maze/FindPathAfterEdit")
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK_TEMPLATE(BM_TextbookSearch, Maze)->Name("Path/Maze/Textbook")->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

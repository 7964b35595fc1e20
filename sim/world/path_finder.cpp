#include "sim/world/path_finder.h"

#include "sim/world/content_map.h"

namespace {

constexpr int kSide = CPathGrid::kSide;
constexpr int kCellSize = CContentMap::kCellSize;

// The cell of a world point, dividing toward zero; false when the row or
// column lies outside the grid (a negative x never reaches into the row above).
bool CellOf(int x, int y, int* row, int* column) {
    *row = y / kCellSize;
    *column = x / kCellSize;
    return *row >= 0 && *row < kSide && *column >= 0 && *column < kSide;
}

bool WordBlocks(uint32_t w, bool allowDeepWater) {
    if (w & CContentMap::kBlockingBit) return true;
    return !allowDeepWater && (w >> CContentMap::kMaterialShift & CContentMap::kMaterialMask) == eMaterial_DeepWater;
}

}  // namespace

CPathGrid& CPathGrid::GetInstance() {
    static CPathGrid grid;
    return grid;
}

CPathFinder::CPathFinder() = default;

bool CPathFinder::IsCellBlocked(int column, int row, bool allowDeepWater) {
    return WordBlocks(CContentMap::GetInstance().GetCellWord(row, column), allowDeepWater);
}

bool CPathFinder::Flood(CPathGrid& grid, int goalX, int goalY, int startX, int startY, bool allowDeepWater) {
    int goalRow, goalColumn;
    if (!CellOf(goalX, goalY, &goalRow, &goalColumn) || IsCellBlocked(goalColumn, goalRow, allowDeepWater)) {
        grid.goalX = -1;
        return false;
    }
    grid.goalX = goalX;
    grid.goalY = goalY;

    // Blocked when the map blocks, or is deep water not allowed. Written
    // without branches so the pass over all cells stays cheap.
    const uint32_t* words = CContentMap::GetInstance().Words();
    const uint32_t deepMask = allowDeepWater ? 0u : 1u;
    for (int i = 0; i < CPathGrid::kCellCount; ++i) {
        const uint32_t w = words[i];
        const uint32_t deep = uint32_t((w >> CContentMap::kMaterialShift & CContentMap::kMaterialMask) ==
                                       uint32_t(eMaterial_DeepWater)) & deepMask;
        grid.cells[i] = uint16_t(CPathGrid::kFree - ((w & CContentMap::kBlockingBit) | deep));
    }
    // The outer ring blocks, so stepping one cell sideways from an inner cell
    // never runs from the end of one row into the next.
    for (int c = 0; c < kSide; ++c) {
        grid.cells[c] = CPathGrid::kBlocked;
        grid.cells[(kSide - 1) * kSide + c] = CPathGrid::kBlocked;
    }
    for (int r = 1; r < kSide - 1; ++r) {
        grid.cells[r * kSide] = CPathGrid::kBlocked;
        grid.cells[r * kSide + kSide - 1] = CPathGrid::kBlocked;
    }

    const int goal = goalRow * kSide + goalColumn;
    int startRow, startColumn;
    const int target = CellOf(startX, startY, &startRow, &startColumn) ? startRow * kSide + startColumn : -1;
    grid.cells[goal] = CPathGrid::kGoal;
    uint16_t* current = grid.frontA;
    uint16_t* next = grid.frontB;
    int currentCount = 1;
    current[0] = uint16_t(goal);
    static constexpr int kNeighbours[4] = {-1, 1, -kSide, kSide};
    // Labels stop short of the two marker values; a start farther away than
    // that counts as unreachable.
    for (int wave = CPathGrid::kGoal + 1; currentCount > 0 && wave < CPathGrid::kBlocked; ++wave) {
        int nextCount = 0;
        for (int e = 0; e < currentCount; ++e) {
            const int index = current[e];
            if (index == target) return true;
            for (int d : kNeighbours) {
                const int n = index + d;
                // Only a goal on the ring itself has neighbours off the grid.
                if (unsigned(n) >= unsigned(CPathGrid::kCellCount)) continue;
                if (grid.cells[n] == CPathGrid::kFree) {
                    grid.cells[n] = uint16_t(wave);
                    next[nextCount++] = uint16_t(n);
                }
            }
        }
        uint16_t* swap = current;
        current = next;
        next = swap;
        currentCount = nextCount;
    }
    // The last wave may hold the start when the marker guard stopped the flood.
    for (int e = 0; e < currentCount; ++e) {
        if (current[e] == target) return true;
    }
    // Unreached start: the walk finds no way down from it.
    return true;
}

void CPathFinder::Step(ruaPoint* out, CPathGrid& grid, int x, int y, bool alreadyReflooded) {
    *out = {-1, -1};
    int row, column;
    if (!CellOf(x, y, &row, &column)) return;
    const uint16_t v = grid.cells[row * kSide + column];
    // Diagonals first, then south, north, west, east; the first lower label wins.
    static constexpr int kSteps[8][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}, {1, 0}, {-1, 0}, {0, -1}, {0, 1}};
    for (const auto& s : kSteps) {
        const int r = row + s[0];
        const int c = column + s[1];
        if (r < 0 || r >= kSide || c < 0 || c >= kSide) continue;
        if (grid.cells[r * kSide + c] >= v) continue;
        if (!IsCellBlocked(c, r, allowDeepWater_)) {
            *out = {c * kCellSize + kCellSize / 2, r * kCellSize + kCellSize / 2};
            return;
        }
        // Only an unreached cell (above the blocked marker) steps onto a
        // blocked one; a fresh flood toward it is the last try.
        if (!alreadyReflooded && Flood(grid, grid.goalX, grid.goalY, x, y, allowDeepWater_)) {
            Step(out, grid, x, y, true);
        }
        return;
    }
}

bool CPathFinder::IsGoalCell(const CPathGrid& grid, int x, int y) {
    int row, column;
    return CellOf(x, y, &row, &column) && grid.cells[row * kSide + column] == CPathGrid::kGoal;
}

bool CPathFinder::FindPath(int startX, int startY, int goalX, int goalY, bool allowDeepWater) {
    CPathGrid& grid = CPathGrid::GetInstance();
    if (!Flood(grid, goalX, goalY, startX, startY, allowDeepWater)) return false;
    count_ = 0;
    readIndex_ = 0;
    allowDeepWater_ = allowDeepWater;
    ruaPoint at(startX, startY);
    for (;;) {
        ruaPoint p;
        Step(&p, grid, at.x, at.y, false);
        points_[count_++] = p;
        if (p.x == -1 || IsGoalCell(grid, p.x, p.y) || count_ == kMaxPoints) break;
        at = p;
    }
    if (points_[count_ - 1].x == -1) --count_;
    return count_ > 0;
}

void CPathFinder::NextPoint(ruaPoint* out) {
    if (readIndex_ < 0 || readIndex_ >= count_) {
        if (out) *out = {-1, -1};
        return;
    }
    const ruaPoint p = points_[readIndex_++];
    const CContentMap& map = CContentMap::GetInstance();
    const bool blocked = map.IsBlocked(p.x, p.y) || (!allowDeepWater_ && map.GetMaterial(p.x, p.y) == eMaterial_DeepWater);
    if (out) *out = blocked ? ruaPoint(-1, -1) : p;
}

#include "sim/world/path_finder.h"

#include <cstring>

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

// The grid's labels before a flood: kBlocked where the map blocks, on deep
// water unless allowed and on the map's outer ring, else kFree. The ring
// keeps a step sideways from an inner cell from running from the end of one
// row into the next. Written without branches so the pass over all cells
// stays cheap (kBlocked is kFree - 1).
void LabelUnflooded(uint16_t* cells, bool allowDeepWater) {
    const uint32_t* words = CContentMap::GetInstance().Words();
    const uint32_t deepMask = allowDeepWater ? 0u : 1u;
    for (int i = 0; i < CPathGrid::kCellCount; ++i) {
        const uint32_t w = words[i];
        const uint32_t deep = uint32_t((w >> CContentMap::kMaterialShift & CContentMap::kMaterialMask) ==
                                       uint32_t(eMaterial_DeepWater)) & deepMask;
        cells[i] = uint16_t(CPathGrid::kFree - ((w & CContentMap::kBlockingBit) | deep));
    }
    for (int c = 0; c < kSide; ++c) {
        cells[c] = CPathGrid::kBlocked;
        cells[(kSide - 1) * kSide + c] = CPathGrid::kBlocked;
    }
    for (int r = 1; r < kSide - 1; ++r) {
        cells[r * kSide] = CPathGrid::kBlocked;
        cells[r * kSide + kSide - 1] = CPathGrid::kBlocked;
    }
}

// The flood's first step: the goal's cell, or false (grid goal x -1) when
// the goal is off the map or blocked for this search; the grid's header
// keeps the goal either way.
bool TakeGoal(CPathGrid& grid, int goalX, int goalY, bool allowDeepWater, int* row, int* column) {
    if (!CellOf(goalX, goalY, row, column) || CPathFinder::IsCellBlocked(*column, *row, allowDeepWater)) {
        grid.goalX = -1;
        return false;
    }
    grid.goalX = goalX;
    grid.goalY = goalY;
    return true;
}

// A flood spreads to these cells, in this order.
constexpr int kNeighbours[4] = {-1, 1, -kSide, kSide};

// A walk's step tries the neighbours in this order: diagonals first, then
// south, north, west, east; the first lower label wins.
constexpr int kSteps[8][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}, {1, 0}, {-1, 0}, {0, -1}, {0, 1}};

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
    if (!TakeGoal(grid, goalX, goalY, allowDeepWater, &goalRow, &goalColumn)) return false;
    LabelUnflooded(grid.cells, allowDeepWater);

    const int goal = goalRow * kSide + goalColumn;
    int startRow, startColumn;
    const int target = CellOf(startX, startY, &startRow, &startColumn) ? startRow * kSide + startColumn : -1;
    grid.cells[goal] = CPathGrid::kGoal;
    uint16_t* current = grid.frontA;
    uint16_t* next = grid.frontB;
    int currentCount = 1;
    current[0] = uint16_t(goal);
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

namespace {

constexpr int kCellCount = CPathGrid::kCellCount;

// What FindPath keeps between searches: the floods of the last few goals,
// each good while the content map stays at the version it was made on. A
// flood labels cells as the grid's flood does (the goal 1, then 1 + its
// steps from the goal; kBlocked and kFree elsewhere) but stops as soon as
// the start has its label, and goes on from there when a later search
// starts farther out. When the start is labelled, so is every cell nearer
// the goal; the walk down from the start only ever asks whether a neighbour
// is lower than where it stands, so it takes exactly the steps it takes on
// the grid's whole-map flood.
class GoalFloods {
public:
    struct Flood {
        uint32_t version = 0;
        bool used = false;
        bool deep = false;
        bool exhausted = false;  // nothing more can be labelled
        int goal = -1;
        uint64_t lastUse = 0;
        int head = 0, tail = 0;      // queue[head, tail) waits to be spread from
        uint16_t label[kCellCount];  // as the grid's cells
        uint16_t queue[kCellCount];  // every cell joins at most once
    };

    static GoalFloods& Get() {
        static GoalFloods floods;
        return floods;
    }

    // The flood from goal labelled as far as target (a cell index), or as
    // far as it goes when target is never reached.
    const Flood& Reach(int goal, bool deep, int target) {
        const uint32_t version = CContentMap::GetInstance().GetVersion();
        Flood* flood = nullptr;
        for (Flood& f : floods_)
            if (f.used && f.version == version && f.goal == goal && f.deep == deep) flood = &f;
        if (!flood) {
            flood = &floods_[0];
            for (Flood& f : floods_)
                if (f.lastUse < flood->lastUse) flood = &f;
            Start(flood, goal, deep, version);
        }
        flood->lastUse = ++uses_;
        Spread(flood, target);
        return *flood;
    }

private:
    static constexpr int kKept = 4;

    // The grid's labels before a flood, for one map version.
    struct Unflooded {
        bool made = false;
        uint32_t version = 0;
        uint16_t label[kCellCount];
    };

    const Unflooded& Unlabelled(bool deep, uint32_t version) {
        Unflooded& u = unflooded_[deep ? 1 : 0];
        if (!u.made || u.version != version) {
            LabelUnflooded(u.label, deep);
            u.made = true;
            u.version = version;
        }
        return u;
    }

    void Start(Flood* f, int goal, bool deep, uint32_t version) {
        if (f->used && f->version == version && f->deep == deep && f->tail < kCellCount / 8) {
            // Every labelled cell is in the queue, and all but the goal were
            // free before: undoing a small flood is less work than starting
            // from the whole map again. The goal may lie on the blocked ring.
            for (int i = 1; i < f->tail; ++i) f->label[f->queue[i]] = CPathGrid::kFree;
            f->label[f->goal] = Unlabelled(deep, version).label[f->goal];
        } else {
            std::memcpy(f->label, Unlabelled(deep, version).label, sizeof(f->label));
        }
        f->used = true;
        f->version = version;
        f->goal = goal;
        f->deep = deep;
        f->exhausted = false;
        f->label[goal] = CPathGrid::kGoal;
        f->queue[0] = static_cast<uint16_t>(goal);
        f->head = 0;
        f->tail = 1;
    }

    static void Spread(Flood* f, int target) {
        if (f->exhausted || (target >= 0 && f->label[target] < CPathGrid::kBlocked)) return;
        uint16_t* label = f->label;
        uint16_t* queue = f->queue;
        int head = f->head, tail = f->tail;
            bool reached = false;
        while (head < tail && !reached) {
            const int index = queue[head];
            const uint16_t next = static_cast<uint16_t>(label[index] + 1);
            // Labels stop short of the two marker values, as on the grid.
            if (next >= CPathGrid::kBlocked) break;
            ++head;
            for (int d : kNeighbours) {
                const int n = index + d;
                // Only a goal on the ring itself has neighbours off the grid.
                if (unsigned(n) >= unsigned(kCellCount) || label[n] != CPathGrid::kFree) continue;
                label[n] = next;
                queue[tail++] = static_cast<uint16_t>(n);
                reached = reached || n == target;
            }
        }
        f->head = head;
        f->tail = tail;
        f->exhausted = !reached;
    }

    Flood floods_[kKept];
    uint64_t uses_ = 0;
    Unflooded unflooded_[2];
};

}  // namespace

bool CPathFinder::FindPath(int startX, int startY, int goalX, int goalY, bool allowDeepWater) {
    int goalRow, goalColumn;
    if (!TakeGoal(CPathGrid::GetInstance(), goalX, goalY, allowDeepWater, &goalRow, &goalColumn)) return false;
    count_ = 0;
    readIndex_ = 0;
    allowDeepWater_ = allowDeepWater;
    int row, column;
    // A start off the map has no cell to walk from.
    if (!CellOf(startX, startY, &row, &column)) return false;

    const uint16_t* value =
        GoalFloods::Get().Reach(goalRow * kSide + goalColumn, allowDeepWater, row * kSide + column).label;
    for (;;) {
        const uint16_t v = value[row * kSide + column];
        ruaPoint p(-1, -1);
        for (const auto& s : kSteps) {
            const int r = row + s[0], c = column + s[1];
            if (r < 0 || r >= kSide || c < 0 || c >= kSide || value[r * kSide + c] >= v) continue;
            // A blocked cell is lower only than an unreached start; the grid's
            // walk floods once more then, to the same labels, and gives up.
            if (!IsCellBlocked(c, r, allowDeepWater)) {
                p = {c * kCellSize + kCellSize / 2, r * kCellSize + kCellSize / 2};
                row = r;
                column = c;
            }
            break;
        }
        if (p.x == -1) break;
        points_[count_++] = p;
        if (value[row * kSide + column] == CPathGrid::kGoal || count_ == kMaxPoints) break;
    }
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

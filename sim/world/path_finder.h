#pragma once
// Finding a way around obstacles. A villager walks straight until it is
// blocked, then asks its own CPathFinder for way points to the target.
// A breadth-first flood from the goal labels every reachable cell of the
// content map with its distance in 4-neighbour steps (in the one shared
// CPathGrid), and a walk from the start down the falling labels stores one
// way point per cell, each the centre of its cell.
#include <cstdint>

#include "engine/types.h"

// The shared flood buffer. Every search rewrites it whole; only the goal of
// the last flood survives until the next one (a walk may flood again from it).
class CPathGrid {
public:
    static constexpr int kSide = 256;
    static constexpr int kCellCount = kSide * kSide;
    static constexpr uint16_t kFree = 0x7FFF;     // open, not reached (yet)
    static constexpr uint16_t kBlocked = 0x7FFE;
    static constexpr uint16_t kGoal = 1;          // reached cells: 1 + steps from the goal

    static CPathGrid& GetInstance();

    int32_t goalX = -1;  // -1 after a refused flood
    int32_t goalY = 0;
    uint16_t cells[kCellCount];
    // The two alternating wave fronts. Each cell joins a front at most once
    // per flood, so neither can ever overflow.
    uint16_t frontA[kCellCount];
    uint16_t frontB[kCellCount];
};

class CPathFinder {
public:
    static constexpr int kMaxPoints = 500;

    CPathFinder();

    // Floods from the goal, walks from the start and stores the way points
    // (the start's own cell is never one; the last is the goal cell's centre).
    // False, with the old path kept, when the goal is off the map or blocked
    // for this search; otherwise true when at least one point was stored.
    // The points are those of Flood and Step on the grid, but the floods of
    // the last few goals are kept while the content map does not change,
    // each only as far out as a search has needed, so most searches flood
    // little or nothing.
    bool FindPath(int startX, int startY, int goalX, int goalY, bool allowDeepWater);
    // The next way point; (-1, -1) at the end, or when the point's cell has
    // since turned blocking (or deep water the path may not swim), which
    // still uses the point up.
    void NextPoint(ruaPoint* out);
    bool IsFinished() const { return readIndex_ == count_; }

    int GetCount() const { return count_; }
    // Stored point i; (-1, -1) outside 0..count - 1.
    ruaPoint GetPoint(int i) const { return i >= 0 && i < count_ ? points_[i] : ruaPoint(-1, -1); }

    // Blocking, or deep water unless allowed; outside the map reads the edge cell.
    static bool IsCellBlocked(int column, int row, bool allowDeepWater);
    // Labels the grid from the goal until the start's cell is reached or no
    // cell is left. False (grid goal x -1) when the goal is off the map or
    // blocked; true otherwise, even when the start was never reached.
    static bool Flood(CPathGrid& grid, int goalX, int goalY, int startX, int startY, bool allowDeepWater);
    // One step downhill from (x, y): the centre of the first neighbour (in a
    // fixed order, diagonals first) whose label is smaller, or (-1, -1).
    void Step(ruaPoint* out, CPathGrid& grid, int x, int y, bool alreadyReflooded);
    // Whether the point lies in the cell labelled as the goal.
    static bool IsGoalCell(const CPathGrid& grid, int x, int y);

private:
    ruaPoint points_[kMaxPoints];
    int32_t count_ = 0;
    int32_t readIndex_ = 1;
    bool allowDeepWater_ = false;
};

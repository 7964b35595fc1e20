#pragma once
// The island's validation table (checks.txt) and its evaluator over a content
// map and its waypoints.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "assets/island/island_description.h"

namespace island_checks {

using island::Cell;
using island::kCells;

struct Predicate {
    enum Kind { kFree, kBlk, kDeep, kNoDeep, kWater, kNoWalk, kWalkable, kReach, kReachA, kOdd, kInner,
                kField, kXLess, kXAtLeast, kYLess, kYAtLeast } kind;
    int field = 0;           // for kField: 1 mat, 2 obj, 3 hs, 4 rd
    bool equal = true;       // = or !=
    std::vector<int> values; // for kField; values[0] is N for the x/y bounds
};

struct Check {
    std::string id;          // "I01"
    bool soft = false;
    std::string kind;
    std::vector<double> args;
    std::vector<Predicate> preds;
    std::vector<std::string> states;   // "door", "lift", "bath", "file"
    std::string line;        // as written, for reports
};

// Parses the table; false with the line and reason on the first line it cannot read.
bool ParseChecks(const std::string& text, std::vector<Check>& out, std::string& error);

// The content map in one of the run-time states the checks name, with the
// two reach components of the path finder (children; grown villagers).
struct State {
    std::vector<Cell> cells;
    std::vector<char> reachChild, reachAdult;
    const Cell& At(int r, int c) const { return cells[size_t(r * kCells + c)]; }
};

class Evaluator {
public:
    Evaluator(std::vector<Cell> cells, std::array<std::array<int, 2>, island::kWaypointCount> waypoints);
    bool Passes(const Check& check);

private:
    const State& StateFor(const std::vector<std::string>& flags);

    std::vector<Cell> file_;
    std::array<std::array<int, 2>, island::kWaypointCount> waypoints_;
    std::map<std::string, State> states_;
};

}  // namespace island_checks

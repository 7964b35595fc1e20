/*
 * Parses a text list of map checks and decides each one against the island's cells. ParseChecks
 * turns a line into a kind, its numbers, state flags and predicates; Passes then picks the cells
 * by kind and judges them. The flags select a variant of the map, which StateFor builds once from
 * the untouched file cells, together with its reach maps. Positions in the text are pixels, x
 * first, while cells are 8 pixels wide and addressed row first.
 */
#include "tests/assets/island/island_checks.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <set>
#include <sstream>
#include <utility>

namespace island_checks {
namespace {

using RC = std::pair<int, int>;   // row, column

// An empty item or trailing letters fail the whole list, and so does an empty string, since no
// number is then added.
bool ParseInts(const std::string& s, std::vector<int>& out) {
    std::stringstream in(s);
    std::string part;
    while (std::getline(in, part, ',')) {
        char* end = nullptr;
        long v = std::strtol(part.c_str(), &end, 10);
        if (part.empty() || *end != 0) return false;
        out.push_back(int(v));
    }
    return !out.empty();
}

// Whole words are tried first, then a field name with = or !=, then a pixel bound. "obj!=9,33"
// becomes field 2 with equal false and the values 9 and 33.
bool ParsePredicate(const std::string& t, Predicate& p) {
    static const std::map<std::string, Predicate::Kind> simple = {
        {"free", Predicate::kFree},     {"blk", Predicate::kBlk},     {"deep", Predicate::kDeep},
        {"nodeep", Predicate::kNoDeep}, {"water", Predicate::kWater}, {"nowalk", Predicate::kNoWalk},
        {"walkable", Predicate::kWalkable}, {"reach", Predicate::kReach}, {"reachA", Predicate::kReachA},
        {"odd", Predicate::kOdd},       {"inner", Predicate::kInner}};
    auto it = simple.find(t);
    if (it != simple.end()) {
        p.kind = it->second;
        return true;
    }
    static const char* const fields[] = {"mat", "obj", "hs", "rd"};
    for (int f = 0; f < 4; ++f) {
        std::string name = fields[f];
        if (t.rfind(name, 0) != 0) continue;
        std::string rest = t.substr(name.size());
        p.kind = Predicate::kField;
        p.field = f + 1;
        if (rest.rfind("!=", 0) == 0) {
            p.equal = false;
            return ParseInts(rest.substr(2), p.values);
        }
        if (rest.rfind("=", 0) == 0) return ParseInts(rest.substr(1), p.values);
        return false;
    }
    const std::pair<const char*, Predicate::Kind> bounds[] = {
        {"x<", Predicate::kXLess}, {"x>=", Predicate::kXAtLeast}, {"y<", Predicate::kYLess}, {"y>=", Predicate::kYAtLeast}};
    for (auto& [prefix, kind] : bounds) {
        std::string pre = prefix;
        if (t.rfind(pre, 0) == 0 && t.size() > pre.size() && std::isdigit(static_cast<unsigned char>(t[pre.size()])) &&
            (pre.back() != '<' || t[pre.size()] != '=')) {
            p.kind = kind;
            return ParseInts(t.substr(pre.size()), p.values) && p.values.size() == 1;
        }
    }
    return false;
}

// An unknown kind gives the largest size_t, which no argument list can match, so ParseChecks needs
// no separate test for it.
size_t ArgCount(const std::string& kind) {
    static const std::map<std::string, size_t> counts = {
        {"pt", 2}, {"rect", 4}, {"fz", 4}, {"some", 4}, {"frac", 5}, {"seg", 4}, {"objall", 1}, {"objsome", 1},
        {"hsall", 1}, {"hssome", 1}, {"exit", 1}, {"dive", 1}, {"statue", 0}, {"rdniche", 0}, {"deadgrid", 0}};
    auto it = counts.find(kind);
    return it == counts.end() ? size_t(-1) : it->second;
}

// The far edges are included: x 7 to 8 touches columns 0 and 1. A rectangle wholly past the right
// or bottom edge gives an empty list, which "all" accepts and "any" refuses.
std::vector<RC> RectCells(int x0, int y0, int x1, int y1) {
    x0 = std::max(0, x0), y0 = std::max(0, y0), x1 = std::min(2047, x1), y1 = std::min(2047, y1);
    std::vector<RC> out;
    for (int r = y0 / 8; r <= y1 / 8; ++r)
        for (int c = x0 / 8; c <= x1 / 8; ++c) out.push_back({r, c});
    return out;
}

// A straight walk between two points, sampled at half-pixel steps.
std::vector<RC> SegCells(double x0, double y0, double x1, double y1) {
    // The longer axis sets the count: 10 pixels give n = 21, so 22 samples including both ends.
    // The set then drops repeats within one cell.
    int n = int(std::max(std::abs(x1 - x0), std::abs(y1 - y0)) * 2) + 1;
    std::set<RC> out;
    for (int i = 0; i <= n; ++i) {
        int y = int(y0 + (y1 - y0) * i / n), x = int(x0 + (x1 - x0) * i / n);
        out.insert({y / 8, x / 8});
    }
    return {out.begin(), out.end()};
}

// The push spots round the statue's top-left, and the path it slides along.
const int kSpots[20][2] = {{0, 140},  {25, 165}, {55, 95},  {85, 145},  {110, 65}, {145, 145}, {145, 60},
                           {190, 120}, {180, 30}, {230, 100}, {10, 140}, {25, 155}, {45, 95},  {85, 135},
                           {120, 65}, {145, 155}, {145, 70}, {180, 120}, {180, 40}, {230, 120}};
const int kStatuePath[4][2] = {{700, 460}, {860, 460}, {860, 120}, {772, 64}};

std::vector<RC> StatueCells() {
    std::set<RC> out;
    for (int k = 0; k <= 864000; k += 2000) {
        // f runs from 0 to 3, one unit for each leg of the path: k = 432000 gives 1.5, half way
        // along the second leg at (860, 290).
        double f = k * 0.75 / 864000 * 4;
        // At the last k, f is 3 and an uncapped index would read past the fourth path point.
        // Capped at 2, with t = 1, it lands on that point.
        int i = std::min(int(f), 2);
        double t = f - i;
        double ax = kStatuePath[i][0], ay = kStatuePath[i][1], bx = kStatuePath[i + 1][0], by = kStatuePath[i + 1][1];
        int px = int(ax + (bx - ax) * t), py = int(ay + (by - ay) * t);
        for (auto& s : kSpots) out.insert({(py + s[1]) / 8, (px + s[0]) / 8});
    }
    return {out.begin(), out.end()};
}

// Exit directions of the hotspots whose exit is not toward the nudge point.
bool ExitStep(int hs, int& dr, int& dc) {
    switch (hs) {
    case 2: case 8: case 9: case 10: case 11: case 12: case 17: case 27: case 30: case 31:
    case 34: case 35: case 36: case 38: case 39:
        dr = 1, dc = 0;
        return true;
    case 28:
        dr = 0, dc = 1;
        return true;
    case 37:
        dr = -1, dc = 0;
        return true;
    default:
        return false;
    }
}

bool Blocked(const Cell& c) { return c.blk != 0; }
bool Deep(const Cell& c) { return c.mat == island::kDeep; }

}  // namespace

// Reads lines such as "K a1 pt 8 16: free @door | note", where S in place of K marks a soft check.
// The first bad line stops the parse, and the checks read before it stay in out.
bool ParseChecks(const std::string& text, std::vector<Check>& out, std::string& error) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    std::set<std::string> ids;
    while (std::getline(in, line)) {
        ++number;
        if (line.rfind("K ", 0) != 0 && line.rfind("S ", 0) != 0) continue;
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(number) + ": " + why + ": " + line;
            return false;
        };
        Check ch;
        ch.line = line;
        ch.soft = line[0] == 'S';
        size_t colon = line.find(':'), bar = line.find('|');
        if (colon == std::string::npos || bar == std::string::npos || bar < colon) return fail("no ':' ... '|'");
        std::istringstream head(line.substr(2, colon - 2));
        head >> ch.id >> ch.kind;
        if (ch.id.empty() || !ids.insert(ch.id).second) return fail("missing or repeated id");
        double a;
        while (head >> a) ch.args.push_back(a);
        if (ch.args.size() != ArgCount(ch.kind)) return fail("bad kind or argument count");
        std::istringstream preds(line.substr(colon + 1, bar - colon - 1));
        std::string t;
        while (preds >> t) {
            if (t[0] == '@') {
                std::string s = t.substr(1);
                if (s != "door" && s != "lift" && s != "bath" && s != "file") return fail("unknown state " + t);
                ch.states.push_back(s);
                continue;
            }
            Predicate p{};
            if (!ParsePredicate(t, p)) return fail("unknown predicate " + t);
            ch.preds.push_back(p);
        }
        out.push_back(std::move(ch));
    }
    return true;
}

Evaluator::Evaluator(std::vector<Cell> cells, std::array<std::array<int, 2>, island::kWaypointCount> waypoints)
    : file_(std::move(cells)), waypoints_(waypoints) {}

// The set sorts the flags and drops repeats, so lift with door and door with lift share the key
// "door,lift," and one built state.
const State& Evaluator::StateFor(const std::vector<std::string>& flagList) {
    std::set<std::string> flags(flagList.begin(), flagList.end());
    std::string key;
    for (const auto& f : flags) key += f + ",";
    auto it = states_.find(key);
    if (it != states_.end()) return it->second;
    State s;
    s.cells = file_;
    auto setObject = [&](int obj, auto&& edit) {
        for (Cell& c : s.cells)
            if (c.obj == obj) edit(c);
    };
    // Unless "file" asks for the blocking as stored, these objects are all made blocking first.
    // The door and lift edits must follow, as objects 33 and 9 are in this list and would be
    // closed again.
    if (!flags.count("file"))
        for (int o : {19, 20, 21, 40, 15, 9, 33}) setObject(o, [](Cell& c) { c.blk = 1; });
    if (flags.count("door")) setObject(33, [](Cell& c) { c.blk = 0; });
    if (flags.count("lift")) setObject(9, [](Cell& c) { c.blk = 0; });
    if (flags.count("bath")) setObject(5, [](Cell& c) { c.mat = island::kDeep; });
    // The path finder's reach from waypoint 0: four neighbours, the outer
    // ring excluded, blocking cells never entered, deep water for adults only.
    for (bool adult : {false, true}) {
        std::vector<char> seen(size_t(island::kCellCount), 0);
        int r0 = std::clamp(waypoints_[0][1] / 8, 0, kCells - 1), c0 = std::clamp(waypoints_[0][0] / 8, 0, kCells - 1);
        std::deque<RC> q{{r0, c0}};
        // The start is marked without a look at its own cell, so it counts as reached even if it
        // is blocked. Marking cells as they are queued keeps any from entering the queue twice.
        seen[size_t(r0 * kCells + c0)] = 1;
        while (!q.empty()) {
            auto [r, c] = q.front();
            q.pop_front();
            const int step[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (auto& d : step) {
                int rr = r + d[0], cc = c + d[1];
                if (rr < 1 || rr > 254 || cc < 1 || cc > 254) continue;
                size_t i = size_t(rr * kCells + cc);
                if (seen[i] || Blocked(s.cells[i]) || (!adult && Deep(s.cells[i]))) continue;
                seen[i] = 1;
                q.push_back({rr, cc});
            }
        }
        (adult ? s.reachAdult : s.reachChild) = std::move(seen);
    }
    return states_.emplace(key, std::move(s)).first->second;
}

bool Evaluator::Passes(const Check& ch) {
    const State& s = StateFor(ch.states);
    auto test = [&](const Predicate& p, int r, int c) {
        const Cell& k = s.At(r, c);
        size_t i = size_t(r * kCells + c);
        switch (p.kind) {
        case Predicate::kFree: return k.blk == 0;
        case Predicate::kBlk: return k.blk == 1;
        case Predicate::kDeep: return k.mat == island::kDeep;
        case Predicate::kNoDeep: return k.mat != island::kDeep;
        case Predicate::kWater: return k.mat == island::kShallow || k.mat == island::kDeep;
        case Predicate::kNoWalk: return k.blk == 1 || k.mat == island::kDeep;
        case Predicate::kWalkable: return k.blk == 0 && k.mat != island::kDeep && k.obj == 0;
        case Predicate::kReach: return s.reachChild[i] != 0;
        case Predicate::kReachA: return s.reachAdult[i] != 0;
        case Predicate::kOdd: return c % 2 == 1;
        case Predicate::kInner: return r != 0 && c != 0;
        case Predicate::kField: {
            int v = p.field == 1 ? k.mat : p.field == 2 ? k.obj : p.field == 3 ? k.hs : k.rd;
            bool in = std::find(p.values.begin(), p.values.end(), v) != p.values.end();
            // With != the list names what is refused: for "obj!=9,33" an object 5 is not listed,
            // in and equal are both false, and the cell passes.
            return in == p.equal;
        }
        // On the cell's pixel extent: x<N means 8c + 7 < N, x>=N means 8c >= N.
        case Predicate::kXLess: return c * 8 + 7 < p.values[0];
        // x<12 drops column 1, which ends at 15, and x>=12 drops it too, as it starts at 8: a cell
        // cut by the bound fits neither side.
        case Predicate::kXAtLeast: return c * 8 >= p.values[0];
        case Predicate::kYLess: return r * 8 + 7 < p.values[0];
        case Predicate::kYAtLeast: return r * 8 >= p.values[0];
        }
        return false;
    };
    auto ok = [&](const RC& rc) {
        for (const Predicate& p : ch.preds)
            if (!test(p, rc.first, rc.second)) return false;
        return true;
    };
    auto all = [&](const std::vector<RC>& cs) { return std::all_of(cs.begin(), cs.end(), ok); };
    auto any = [&](const std::vector<RC>& cs) { return std::any_of(cs.begin(), cs.end(), ok); };
    auto cellsOf = [&](int field, int v) {
        std::vector<RC> out;
        for (int r = 0; r < kCells; ++r)
            for (int c = 0; c < kCells; ++c)
                if ((field == 2 ? s.At(r, c).obj : s.At(r, c).hs) == v) out.push_back({r, c});
        return out;
    };
    // Positions are cut to whole numbers here; frac and seg read ch.args directly, because a share
    // such as 0.9 would become 0.
    std::vector<int> a;
    for (double v : ch.args) a.push_back(int(v));
    const std::string& k = ch.kind;
    if (k == "pt") return ok({a[1] / 8, a[0] / 8});
    if (k == "rect") return all(RectCells(a[0], a[1], a[2], a[3]));
    // The last two numbers are a width and height, so 1 is taken off to get the last pixel: x 16
    // with width 8 ends at 23, still in column 2.
    if (k == "fz") return all(RectCells(a[0], a[1], a[0] + a[2] - 1, a[1] + a[3] - 1));
    if (k == "some") return any(RectCells(a[0], a[1], a[2], a[3]));
    if (k == "frac") {
        auto cs = RectCells(a[1], a[2], a[3], a[4]);
        size_t n = size_t(std::count_if(cs.begin(), cs.end(), ok));
        return double(n) >= ch.args[0] * double(cs.size());
    }
    if (k == "seg") return all(SegCells(ch.args[0], ch.args[1], ch.args[2], ch.args[3]));
    if (k == "objall" || k == "objsome" || k == "hsall" || k == "hssome") {
        auto cs = cellsOf(k[0] == 'o' ? 2 : 3, a[0]);
        // A number found nowhere on the map fails even the "all" kinds, which an empty list would
        // otherwise satisfy.
        return !cs.empty() && (k.find("all") != std::string::npos ? all(cs) : any(cs));
    }
    // From each cell of the hotspot, walks in its exit direction over blocking and deep cells, and
    // must stop on a cell in the children's reach. At most 15 steps are allowed, since a count of
    // 16 fails. The check's predicates are not consulted here.
    if (k == "exit") {
        int dr = 0, dc = 0;
        if (!ExitStep(a[0], dr, dc)) return false;
        auto cs = cellsOf(3, a[0]);
        bool res = !cs.empty();
        for (auto [r, c] : cs) {
            int steps = 0;
            auto inMap = [&] { return r >= 0 && r < kCells && c >= 0 && c < kCells; };
            while (inMap() && (Blocked(s.At(r, c)) || Deep(s.At(r, c))) && steps < 16) r += dr, c += dc, ++steps;
            if (!inMap() || steps >= 16 || !s.reachChild[size_t(r * kCells + c)]) res = false;
        }
        return res;
    }
    if (k == "dive") {
        // For each unblocked cell of the object, tests a strip four columns to the left and 10 to
        // 17 rows below: row 10, column 10 gives column 6, rows 20 to 27. With no unblocked cell
        // the check passes.
        for (auto [r, c] : cellsOf(2, a[0])) {
            if (Blocked(s.At(r, c))) continue;
            if (!all(RectCells(8 * c - 32, 8 * r + 80, 8 * c - 26, 8 * r + 139))) return false;
        }
        return true;
    }
    if (k == "statue") return all(StatueCells());
    if (k == "rdniche") {
        std::vector<RC> cs;
        for (int r = 0; r < kCells; ++r)
            for (int c = 0; c < kCells; ++c)
                if (s.At(r, c).rd == 1) cs.push_back({r, c});
        if (cs.empty()) return false;
        for (auto [r, c] : cs) {
            // The edge test comes first so that the neighbours read below lie within the map.
            if (r < 1 || r > kCells - 2 || c < 1 || c > kCells - 2 || !ok({r, c})) return false;
            // Above, right and left must each be blocking or carry a redirector themselves, so the
            // niche opens only downwards.
            const int sides[3][2] = {{-1, 0}, {0, 1}, {0, -1}};
            for (auto& d : sides) {
                const Cell& n = s.At(r + d[0], c + d[1]);
                if (!n.blk && !n.rd) return false;
            }
            const Cell& south = s.At(r + 1, c);
            if (!(south.rd || (!south.blk && !Deep(south)))) return false;
        }
        return true;
    }
    if (k == "deadgrid") {
        // Tests 64 points 30 pixels apart, x 668 to 878 and y 599 to 809; the first falls in row
        // 74, column 83.
        for (int i = 0; i < 8; ++i)
            for (int j = 0; j < 8; ++j)
                if (!ok({(603 + 30 * j + 65) / 8, (579 + 30 * i + 20) / 8})) return false;
        return true;
    }
    return false;
}

}  // namespace island_checks

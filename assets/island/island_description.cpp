/*
 * Turns a line-based text into a Description, rasterises that into a grid of cells, and encodes
 * cells and waypoints as bytes for writing to disk. LoadDescription reads a file and hands it to
 * ParseDescription, which checks each line through ParseLine and then insists on a full set of
 * waypoints. PaintContentMap relies on those checks for aligned rectangles and nonzero cove radii.
 * It lays down rectangles, coves, beach and paths in that order, and each later stage looks at the
 * materials left by the earlier ones.
 */
#include "assets/island/island_description.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/byte_io.h"

namespace island {

// Bit 0 holds blk, bits 1-3 mat, bits 11-17 obj, bits 18-24 hs and bits 25-31 rd; bits 4-10 stay
// zero. The masks keep an oversized value from spilling into its neighbour. For example blk 1, mat
// 2, obj 3 gives 1 + 4 + 6144 = 6149.
uint32_t PackCell(const Cell& c) {
    return (c.blk ? 1u : 0u) | (uint32_t(c.mat) & 7u) << 1 | (uint32_t(c.obj) & 127u) << 11 |
           (uint32_t(c.hs) & 127u) << 18 | (uint32_t(c.rd) & 127u) << 25;
}

// Must mirror the shifts in PackCell. Bits 4-10 are dropped, so a word that has them set does not
// survive a round trip.
Cell UnpackCell(uint32_t w) {
    Cell c;
    c.blk = int(w & 1u);
    c.mat = int(w >> 1 & 7u);
    c.obj = int(w >> 11 & 127u);
    c.hs = int(w >> 18 & 127u);
    c.rd = int(w >> 25 & 127u);
    return c;
}

namespace {

// The position in this list is the field index used by kFieldMax, by set and value in PaintRect,
// and by the pointer array in PaintContentMap. Keep all of them in the same order. Each maximum
// must also fit the width that PackCell gives the field.
const char* const kFieldNames[5] = {"blk", "mat", "obj", "hs", "rd"};
const int kFieldMax[5] = {1, 7, 51, 40, 1};

bool ReadInts(std::istringstream& in, int* out, int n) {
    for (int i = 0; i < n; ++i)
        if (!(in >> out[i])) return false;
    return true;
}

// The far edge counts as inside because a rectangle's x1 and y1 are exclusive, so one that reaches
// the map's end has kMapSize there.
bool InMap(int v) { return v >= 0 && v <= kMapSize; }

// Handles one line whose comment is already cut off; the first word selects the kind. The failing
// returns use the comma operator to set why and yield false together. Shapes are appended only
// after their checks pass, and a repeated B or waypoint id replaces the earlier value.
bool ParseLine(const std::string& line, Description& d, std::string& why) {
    std::istringstream in(line);
    std::string tag;
    in >> tag;
    if (tag == "R") {
        PaintRect p;
        int v[4];
        if (!ReadInts(in, v, 4)) return why = "R needs x0 y0 x1 y1", false;
        for (int k : v)
            if (!InMap(k) || k % kCellSize != 0) return why = "R corners must be multiples of 8 on the map", false;
        if (v[2] <= v[0] || v[3] <= v[1]) return why = "R is empty", false;
        p.r = {v[0], v[1], v[2], v[3]};
        std::string kv;
        while (in >> kv) {
            size_t eq = kv.find('=');
            if (eq == std::string::npos) return why = "field without '=': " + kv, false;
            std::string name = kv.substr(0, eq);
            int f = -1;
            for (int i = 0; i < 5; ++i)
                if (name == kFieldNames[i]) f = i;
            if (f < 0) return why = "unknown field " + name, false;
            char* end = nullptr;
            long value = std::strtol(kv.c_str() + eq + 1, &end, 10);
            // An unmoved end pointer means no digits, as in "mat=", and a leftover character means
            // trailing text, as in "mat=3x". With the range check, "obj=51" passes and "obj=52"
            // fails.
            if (end == kv.c_str() + eq + 1 || *end != 0 || value < 0 || value > kFieldMax[f])
                return why = "bad value in " + kv, false;
            p.set[f] = true;
            p.value[f] = int(value);
        }
        d.rects.push_back(p);
    } else if (tag == "O") {
        int v[4];
        // Radii must be positive because PaintContentMap divides by them.
        if (!ReadInts(in, v, 4) || v[2] <= 0 || v[3] <= 0) return why = "O needs cx cy rx ry", false;
        d.coves.push_back({v[0], v[1], v[2], v[3]});
    } else if (tag == "B") {
        if (!(in >> d.beachWidth) || d.beachWidth < 0 || d.beachWidth > 256) return why = "B needs a width", false;
    } else if (tag == "P") {
        Path p;
        if (!(in >> p.width) || p.width <= 0) return why = "P needs a width", false;
        int x, y;
        while (in >> x >> y) p.points.push_back({x, y});
        // The loop above ends at the first failed read; reaching the end of the line tells a
        // finished list from one stopped by a stray word.
        if (p.points.size() < 2 || !in.eof()) return why = "P needs two or more points", false;
        d.paths.push_back(p);
    } else if (tag == "W") {
        int v[3];
        if (!ReadInts(in, v, 3)) return why = "W needs id x y", false;
        if (v[0] < 0 || v[0] >= kWaypointCount) return why = "waypoint id out of range", false;
        if (!InMap(v[1]) || !InMap(v[2])) return why = "waypoint off the map", false;
        d.waypoints[size_t(v[0])] = {v[1], v[2]};
        d.haveWaypoint[size_t(v[0])] = true;
    } else if (tag == "F") {
        Feature f;
        int v[4];
        if (!(in >> f.kind) || !ReadInts(in, v, 4)) return why = "F needs kind x0 y0 x1 y1", false;
        f.r = {v[0], v[1], v[2], v[3]};
        d.features.push_back(f);
    } else if (tag == "T") {
        Plant p;
        if (!(in >> p.kind >> p.x >> p.y >> p.size)) return why = "T needs kind x y size", false;
        d.plants.push_back(p);
    } else {
        return why = "unknown line kind " + tag, false;
    }
    return true;
}

// Projects the point onto the segment and clamps to its ends, so distances beyond an end are
// measured to that end point. From (14, 3) to the segment (0, 0)-(10, 0), t = 1.4 becomes 1 and
// the result is 5. A zero-length segment is treated as a point.
double SegmentDistance(double px, double py, double ax, double ay, double bx, double by) {
    double dx = bx - ax, dy = by - ay;
    double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    double qx = ax + t * dx - px, qy = ay + t * dy - py;
    return std::sqrt(qx * qx + qy * qy);
}

bool Plain(const Cell& c) { return c.obj == 0 && c.hs == 0 && c.blk == 0 && c.rd == 0; }

}  // namespace

bool ParseDescription(const std::string& text, Description& out, std::string& error) {
    // Clears what an earlier parse left behind. After a failure, out holds whatever was read
    // before the bad line.
    out = Description{};
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before blank and comment lines are skipped, so the reported number matches the
        // text as seen in an editor.
        ++number;
        size_t hash = line.find('#');
        if (hash != std::string::npos) line.resize(hash);
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::string why;
        if (!ParseLine(line, out, why)) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        }
    }
    for (int i = 0; i < kWaypointCount; ++i)
        if (!out.haveWaypoint[size_t(i)]) {
            error = "waypoint " + std::to_string(i) + " missing";
            return false;
        }
    return true;
}

bool LoadDescription(const std::string& path, Description& out, std::string& error) {
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        error = "cannot open " + path;
        return false;
    }
    std::stringstream ss;
    ss << f.rdbuf();
    return ParseDescription(ss.str(), out, error);
}

// Rectangles apply in file order, and a field that one does not set keeps its earlier value. Coves
// come before the beach so that their water gets sand too. Paths come last and replace grass only,
// so they stop at sand and water. Without paths the grid is the same except that this soil stays
// grass.
CellGrid PaintContentMap(const Description& d, bool withPaths) {
    CellGrid g(kCellCount);
    for (const PaintRect& p : d.rects) {
        for (int r = p.r.y0 / kCellSize; r < p.r.y1 / kCellSize; ++r)
            for (int c = p.r.x0 / kCellSize; c < p.r.x1 / kCellSize; ++c) {
                Cell& cell = g[size_t(r * kCells + c)];
                int* fields[5] = {&cell.blk, &cell.mat, &cell.obj, &cell.hs, &cell.rd};
                for (int f = 0; f < 5; ++f)
                    if (p.set[f]) *fields[f] = p.value[f];
            }
    }
    auto centre = [](int i) { return i * kCellSize + kCellSize / 2; };
    for (const Cove& o : d.coves) {
        for (int r = 0; r < kCells; ++r)
            for (int c = 0; c < kCells; ++c) {
                double u = double(centre(c) - o.cx) / o.rx, v = double(centre(r) - o.cy) / o.ry;
                Cell& cell = g[size_t(r * kCells + c)];
                // A cell belongs to the cove if its centre lies in the ellipse; cells with an
                // object, height, block or road value keep their material.
                if (u * u + v * v <= 1.0 && Plain(cell) && (cell.mat == kGrass || cell.mat == kSand))
                    cell.mat = kShallow;
            }
    }
    if (d.beachWidth > 0) {
        // Rounded up to whole cells, this bounds a square search that the squared distance below
        // trims to a disc. With width 20 and 8-unit cells, reach is 3; an offset of (2, 1) gives
        // 320 <= 400 and counts, while (2, 2) gives 512 and does not.
        int reach = (d.beachWidth + kCellSize - 1) / kCellSize;
        CellGrid before = g;
        for (int r = 0; r < kCells; ++r)
            for (int c = 0; c < kCells; ++c) {
                Cell& cell = g[size_t(r * kCells + c)];
                if (cell.mat != kGrass || !Plain(cell)) continue;
                bool nearWater = false;
                for (int dr = -reach; dr <= reach && !nearWater; ++dr)
                    for (int dc = -reach; dc <= reach && !nearWater; ++dc) {
                        int rr = r + dr, cc = c + dc;
                        if (rr < 0 || cc < 0 || rr >= kCells || cc >= kCells) continue;
                        int m = before[size_t(rr * kCells + cc)].mat;
                        if ((m == kShallow || m == kDeep) &&
                            (dr * dr + dc * dc) * kCellSize * kCellSize <= d.beachWidth * d.beachWidth)
                            nearWater = true;
                    }
                if (nearWater) cell.mat = kSand;
            }
    }
    for (const Path& p : d.paths) {
        if (!withPaths) break;
        double half = p.width / 2.0;
        for (size_t i = 0; i + 1 < p.points.size(); ++i) {
            auto [ax, ay] = p.points[i];
            auto [bx, by] = p.points[i + 1];
            // The box grows by the full width although only half is needed, which leaves room for
            // the rounding to cells; clamping keeps the indices on the grid.
            int r0 = std::max(0, (std::min(ay, by) - p.width) / kCellSize);
            int r1 = std::min(kCells - 1, (std::max(ay, by) + p.width) / kCellSize);
            int c0 = std::max(0, (std::min(ax, bx) - p.width) / kCellSize);
            int c1 = std::min(kCells - 1, (std::max(ax, bx) + p.width) / kCellSize);
            for (int r = r0; r <= r1; ++r)
                for (int c = c0; c <= c1; ++c) {
                    Cell& cell = g[size_t(r * kCells + c)];
                    // Measuring to the nearest point of the segment gives round ends and closed
                    // bends. A level path of width 24 at y = 100 takes the rows centred on 92, 100
                    // and 108.
                    if (cell.mat == kGrass && SegmentDistance(centre(c), centre(r), ax, ay, bx, by) <= half)
                        cell.mat = kSoil;
                }
        }
    }
    return g;
}

std::vector<uint8_t> EncodeContentMap(const CellGrid& cells) {
    std::vector<uint8_t> bytes(kContentMapBytes);
    ByteWriter w(bytes.data(), bytes.size());
    // One word per cell, row by row. A short grid leaves zero words at the end and surplus cells
    // are ignored.
    for (size_t i = 0; i < cells.size() && i < size_t(kCellCount); ++i) w.U32(i * 4, PackCell(cells[i]));
    return bytes;
}

std::vector<uint8_t> EncodeWaypoints(const Description& d) {
    std::vector<uint8_t> bytes(kWaypointBytes);
    ByteWriter w(bytes.data(), bytes.size());
    for (size_t i = 0; i < size_t(kWaypointCount); ++i) {
        // Each waypoint takes eight bytes, x then y, so id 3 starts at byte 24.
        w.I32(i * 8, d.waypoints[i][0]);
        w.I32(i * 8 + 4, d.waypoints[i][1]);
    }
    return bytes;
}

bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    // Written beside the target and renamed over it, so an interrupted build
    // never leaves half a file that a later build would take as current.
    std::string tmp = path + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Closing comes first in the test so that the file is closed even after a short write. Its
    // result counts because buffered data may fail to reach the disk only then.
    ok = std::fclose(f) == 0 && ok;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

}  // namespace island

#pragma once
// The island's one declarative description (island.txt) and the content map
// painted from it. The generator, the review tool and the island's tests all
// read the island through this, so they can never disagree about a cell.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace island {

constexpr int kMapSize = 2048;   // world pixels per side
constexpr int kCellSize = 8;     // world pixels per cell side
constexpr int kCells = 256;      // cells per side
constexpr int kCellCount = kCells * kCells;
constexpr int kWaypointCount = 5;
constexpr size_t kContentMapBytes = size_t(kCellCount) * 4;
constexpr size_t kWaypointBytes = size_t(kWaypointCount) * 8;
static_assert(kCells * kCellSize == kMapSize);
static_assert(kContentMapBytes == 262144);
static_assert(kWaypointBytes == 40);

enum Material : int {
    kNone = 0, kSoil = 1, kGrass = 2, kSand = 3, kShallow = 4, kDeep = 5, kRock = 6, kInterior = 7
};

// One cell, unpacked.
struct Cell {
    int blk = 0;
    int mat = 0;
    int obj = 0;
    int hs = 0;
    int rd = 0;
};

// The cell word: bit 0 blocking, bits 1-3 material, bits 4-10 zero,
// bits 11-17 object, 18-24 hotspot, 25-31 redirector.
uint32_t PackCell(const Cell& c);
Cell UnpackCell(uint32_t word);

struct Rect {   // world pixels, x1 and y1 exclusive
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// A content map rectangle: which fields it sets, and to what.
struct PaintRect {
    Rect r;
    bool set[5] = {false, false, false, false, false};   // blk mat obj hs rd
    int value[5] = {0, 0, 0, 0, 0};
};

struct Cove {
    int cx, cy, rx, ry;
};

struct Path {
    int width = 0;
    std::vector<std::array<int, 2>> points;
};

struct Feature {   // drawn in a box
    std::string kind;
    Rect r;
};

struct Plant {   // drawn at a point
    std::string kind;
    int x = 0, y = 0, size = 0;
};

struct Description {
    std::vector<PaintRect> rects;
    std::vector<Cove> coves;
    int beachWidth = 0;
    std::vector<Path> paths;
    std::array<std::array<int, 2>, kWaypointCount> waypoints{};
    std::array<bool, kWaypointCount> haveWaypoint{};
    std::vector<Feature> features;
    std::vector<Plant> plants;
};

// Parses the description text. On a malformed line returns false with the
// line number and the reason in error.
bool ParseDescription(const std::string& text, Description& out, std::string& error);
bool LoadDescription(const std::string& path, Description& out, std::string& error);

// The content map as the game reads it: row-major, cell (r, c) at r * 256 + c.
using CellGrid = std::vector<Cell>;
// withPaths false leaves the path lines out (the pictures draw paths as
// smooth strokes over the ground the other lines make).
CellGrid PaintContentMap(const Description& d, bool withPaths = true);

// The file bytes of "cmap.dat" and "wpts.dat".
std::vector<uint8_t> EncodeContentMap(const CellGrid& cells);
std::vector<uint8_t> EncodeWaypoints(const Description& d);

bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace island

// Path searches on fuzzed maps. The input is a start and a goal (four
// little-endian i16), a flags byte (bit 0: swimming allowed; bits 1-2: which
// second search runs) and then two bits per 2 x 2 block of cells, row by row
// over the 64 x 64 blocks of the map's top-left quarter (128 x 128 cells):
// 0 open grass, 1 rock, 2 deep water, 3 shallow water; the rest of the map,
// and what the input does not cover, is rock, so no search floods more than
// that quarter. Every path found must be a chain of neighbouring cell centres
// over ground the search may use, at most 500 long. The map is kept between
// inputs and only the blocks that changed are written again; each input
// runs two searches.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "sim/world/content_map.h"
#include "sim/world/path_finder.h"

namespace {

int16_t I16(const uint8_t* data, size_t size, size_t at) {
    const uint16_t lo = at < size ? data[at] : 0;
    const uint16_t hi = at + 1 < size ? data[at + 1] : 0;
    return int16_t(lo | hi << 8);
}

void CheckPath(CPathFinder& path, int startX, int startY, bool swim) {
    if (path.GetCount() < 0 || path.GetCount() > CPathFinder::kMaxPoints) __builtin_trap();
    ruaPoint at((startX / 8) * 8 + 4, (startY / 8) * 8 + 4);
    for (int i = 0; i < path.GetCount(); ++i) {
        const ruaPoint p = path.GetPoint(i);
        if (p.x % 8 != 4 || p.y % 8 != 4 || p.x < 0 || p.y < 0 || p.x > 2047 || p.y > 2047) __builtin_trap();
        // A start off its own cell's grid (a blocked start may be anywhere) is
        // left out of the neighbour rule.
        if (i > 0 && (std::abs(p.x - at.x) > 8 || std::abs(p.y - at.y) > 8)) __builtin_trap();
        if (CPathFinder::IsCellBlocked(p.x / 8, p.y / 8, swim)) __builtin_trap();
        at = p;
    }
    ruaPoint p;
    for (int i = 0; i <= CPathFinder::kMaxPoints && !path.IsFinished(); ++i) path.NextPoint(&p);
    if (!path.IsFinished()) __builtin_trap();
    path.NextPoint(&p);
    if (p != ruaPoint(-1, -1)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CContentMap& map = CContentMap::GetInstance();
    // The blocks' kinds as the map holds them now; -1 before the first input.
    static int8_t held[128 * 128];
    static bool cleared = [&map] {
        map.Clear();
        for (int8_t& k : held) k = -1;
        return true;
    }();
    (void)cleared;
    const int startX = I16(data, size, 0), startY = I16(data, size, 2);
    const int goalX = I16(data, size, 4), goalY = I16(data, size, 6);
    const int flags = size > 8 ? data[8] : 0;
    const bool swim = flags & 1;
    static constexpr int kMaterials[4] = {eMaterial_Grass, eMaterial_Rock, eMaterial_DeepWater, eMaterial_ShallowWater};
    for (int block = 0; block < 128 * 128; ++block) {
        const int row = block / 128, column = block % 128;
        const size_t at = 9 + size_t(row * 64 + column) / 4;
        const int kind = row < 64 && column < 64 && at < size ? (data[at] >> ((column % 4) * 2)) & 3 : 1;
        if (held[block] == kind) continue;
        held[block] = int8_t(kind);
        const int r = (block / 128) * 2, c = (block % 128) * 2;
        for (int dr = 0; dr < 2; ++dr)
            for (int dc = 0; dc < 2; ++dc) map.SetCell(r + dr, c + dc, kind == 1, kMaterials[kind], 0, 0, 0);
    }

    static CPathFinder path;
    if (path.FindPath(startX, startY, goalX, goalY, swim)) CheckPath(path, startX, startY, swim);
    switch ((flags >> 1) & 3) {
        case 0:
            // The same walk from the far side, with the other swimming rule.
            if (path.FindPath(goalX, goalY, startX, startY, !swim)) CheckPath(path, goalX, goalY, !swim);
            break;
        case 1:
            // A corner of the map as the goal.
            if (path.FindPath(startX, startY, 4, 4, swim)) CheckPath(path, startX, startY, swim);
            break;
        case 2:
            // The far corner as the start.
            if (path.FindPath(2047, 2047, goalX, goalY, swim)) CheckPath(path, 2047, 2047, swim);
            break;
        default:
            // The same search again on the grid the first one left.
            if (path.FindPath(startX, startY, goalX, goalY, swim)) CheckPath(path, startX, startY, swim);
            break;
    }
    return 0;
}

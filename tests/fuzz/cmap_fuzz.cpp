// Feeds arbitrary bytes to the content map as a "cmap.dat" would reach it
// (whole, short or overlong), then asks the point queries of the map it made,
// with points on and off the map, and one group of the searches and edits
// (chosen by the input's length, so that no input scans the whole map more
// than about once): the free-spot walks, the random object cells, or the
// field edits.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "sim/world/content_map.h"

namespace {

int32_t I32(const uint8_t* data, size_t size, size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v |= uint32_t(at + i < size ? data[at + i] : 0) << (8 * i);
    return int32_t(v);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CContentMap& map = CContentMap::GetInstance();
    map.Clear();
    map.LoadBytes(data, size);
    // The whole file again, byte for byte, when it is at least a full map.
    std::vector<uint8_t> copy(data, data + size);
    if (size >= CContentMap::kFileBytes) map.LoadBytes(copy.data(), copy.size());

    uint64_t sum = 0;
    const int32_t points[][2] = {{0, 0},         {2047, 2047},   {-1, -8},       {2048, 5},
                                 {INT32_MIN, 7}, {7, INT32_MAX}, {I32(data, size, 0), I32(data, size, 4)},
                                 {795, 1500}};
    for (const auto& p : points) {
        CContentCell c;
        map.GetCellAt(p[0], p[1], &c);
        sum += uint64_t(c.blocking) + uint64_t(c.material) + uint64_t(c.object) + uint64_t(c.hotspot) +
               uint64_t(c.redirector) + uint64_t(map.IsWalkable(p[0], p[1]));
        if (c.material < 0 || c.material > 7 || c.object < 0 || c.object > 127 || c.hotspot < 0 ||
            c.hotspot > 127 || c.redirector < 0 || c.redirector > 127)
            __builtin_trap();
    }
    switch (size % 3) {
        case 0:
            for (const auto& p : points)
                for (int direction : {-1, 4, 5, 6, 7, 99}) {
                    ruaPoint out;
                    const bool found = map.FindFreeSpot(&out, p[0], p[1], direction, direction == 5);
                    if (found && map.IsBlocked(out.x, out.y)) __builtin_trap();
                    sum += uint64_t(out.x);
                }
            break;
        case 1: {
            // The object of a cell the input holds, and one it may not hold.
            const int held = int(size / 8);
            for (int object : {map.GetObject(held % 256 * 8, held / 256 % 256 * 8), int(size / 3 % 128)}) {
                ruaPoint out(-1, -1);
                map.FindRandomCellOfObject(&out, object);
                if (out.x < 0 || out.y < 0 || out.x > 2040 || out.y > 2040) __builtin_trap();
                if (out != ruaPoint(0, 0) && (map.GetObject(out.x, out.y) != object || map.IsBlocked(out.x, out.y)))
                    __builtin_trap();
            }
            break;
        }
        default:
            map.SetObjectFields(int(size % 52), CContentCell{true, 9, 200, -1, 3}, true, true, true, true);
            map.SetRectFields(I32(data, size, 8), I32(data, size, 12), I32(data, size, 16), I32(data, size, 20),
                              CContentCell{false, 3, 4, 5, 1}, true, true, true, true, true);
            map.FillRect(-50, -50, 30, 30, true, 77, 300, 300, 300);
            if (map.GetCellWord(0, 0) & 0x7f0u) __builtin_trap();
            break;
    }
    return sum == 1 ? 1 : 0;
}

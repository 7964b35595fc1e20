// Feeds arbitrary bytes to the waypoints as a "wpts.dat" would reach them
// (whole, short or overlong), then asks the editor's picking and nearest
// searches at points on, off and far beyond the map.
#include <climits>
#include <cstddef>
#include <cstdint>

#include "sim/world/waypoints.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CWaypoints& wp = CWaypoints::GetInstance();
    wp.Reset();
    wp.ReadFrom(data, static_cast<int>(size > INT_MAX ? INT_MAX : size));
    // A point cut off by the end of the data keeps the map's centre.
    for (int i = static_cast<int>(size / 8); i < CWaypoints::kCount; ++i)
        if (wp.GetPoint(i) != ruaPoint(1024, 1024)) __builtin_trap();
    int sum = 0;
    const int points[][2] = {{0, 0}, {1024, 1024}, {INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {-40, 20}};
    for (const auto& p : points) {
        int hit = wp.HitTest(p[0], p[1]);
        int nearest = wp.FindNearest(p[0], p[1]);
        if (hit < -1 || hit >= CWaypoints::kCount || nearest < -1 || nearest >= CWaypoints::kCount) __builtin_trap();
        for (int i = 0; i < CWaypoints::kCount; ++i) sum += wp.GetPoint(i).x & 1;
        sum += hit + nearest;
    }
    wp.Reset();
    return sum == INT_MIN ? 1 : 0;
}

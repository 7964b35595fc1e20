#pragma once
// Addition of 32-bit totals that saturates instead of overflowing: totals
// read from a saved game can be anything.
#include <cstdint>
#include <limits>

inline int32_t addSaturated(int32_t a, int64_t b) {
    int64_t sum = static_cast<int64_t>(a) + b;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

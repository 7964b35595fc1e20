#pragma once
// Arithmetic on 32-bit values that saturates instead of overflowing: totals
// and fields read from a saved game can be anything.
#include <cstdint>
#include <limits>

// The nearest 32-bit value.
inline int32_t saturateToInt32(int64_t v) {
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

inline int32_t addSaturated(int32_t a, int64_t b) { return saturateToInt32(static_cast<int64_t>(a) + b); }

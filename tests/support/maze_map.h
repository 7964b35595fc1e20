#pragma once
// A maze on the whole content map, for the path finder's test and benchmark:
// one-cell corridors between one-cell walls, cut by a depth-first walk over
// the odd cells, so every corridor cell is reached one way only. Knockouts
// then open random cells (a quarter of them as deep water), so that many
// ways are equally short and some corridors are wet.
#include <cstdint>
#include <vector>

#include "sim/world/content_map.h"

namespace testing_support {

// The C runtime's kind of draw, 0..32767, on a seed of its own.
inline uint32_t MazeDraw(uint32_t& seed) {
    seed = seed * 1103515245u + 12345u;
    return seed >> 16 & 0x7fff;
}

inline void CutMaze(uint32_t seed, int knockouts = 0) {
    CContentMap& map = CContentMap::GetInstance();
    for (int r = 0; r < 256; ++r)
        for (int c = 0; c < 256; ++c) map.SetCell(r, c, true, eMaterial_Rock, 0, 0, 0);
    std::vector<int> stack = {1 * 256 + 1};
    map.SetCell(1, 1, false, eMaterial_Soil, 0, 0, 0);
    while (!stack.empty()) {
        const int r = stack.back() / 256, c = stack.back() % 256;
        int options[4], n = 0;
        const int dirs[4][2] = {{-2, 0}, {2, 0}, {0, -2}, {0, 2}};
        for (int d = 0; d < 4; ++d) {
            const int nr = r + dirs[d][0], nc = c + dirs[d][1];
            if (nr >= 1 && nr <= 253 && nc >= 1 && nc <= 253 && map.IsCellBlocked(nr, nc)) options[n++] = d;
        }
        if (n == 0) {
            stack.pop_back();
            continue;
        }
        const int d = options[MazeDraw(seed) % uint32_t(n)];
        map.SetCell(r + dirs[d][0] / 2, c + dirs[d][1] / 2, false, eMaterial_Soil, 0, 0, 0);
        map.SetCell(r + dirs[d][0], c + dirs[d][1], false, eMaterial_Soil, 0, 0, 0);
        stack.push_back((r + dirs[d][0]) * 256 + c + dirs[d][1]);
    }
    for (int i = 0; i < knockouts; ++i) {
        const int r = 1 + int(MazeDraw(seed) % 253), c = 1 + int(MazeDraw(seed) % 253);
        const bool pool = MazeDraw(seed) % 4 == 0;
        map.SetCell(r, c, false, pool ? eMaterial_DeepWater : eMaterial_Soil, 0, 0, 0);
    }
}

}  // namespace testing_support

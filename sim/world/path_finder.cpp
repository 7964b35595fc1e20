#include "sim/world/path_finder.h"

#include <cstddef>
#include <vector>

#include "sim/world/content_map.h"

namespace {
bool Open(int c, int r, bool deep) {
    const CContentMap& map = CContentMap::GetInstance();
    int x = c * 8 + 4, y = r * 8 + 4;
    return !map.IsBlocked(x, y) && (deep || map.GetMaterial(x, y) != eMaterial_DeepWater);
}
}  // namespace

bool CPathFinder::FindPath(int sx, int sy, int gx, int gy, bool deep) {
    count_ = next_ = 0;
    deep_ = deep;
    auto inside = [](int v) { return v >= 0 && v < 256; };
    int sc = sx / 8, sr = sy / 8, gc = gx / 8, gr = gy / 8;
    if (!inside(sc) || !inside(sr) || !inside(gc) || !inside(gr) || !Open(gc, gr, deep)) return false;
    std::vector<int> from(256 * 256, -1);
    std::vector<int> frontier{gr * 256 + gc};
    from[gr * 256 + gc] = gr * 256 + gc;
    static const int kDc[8] = {1, -1, 0, 0, 1, 1, -1, -1}, kDr[8] = {0, 0, 1, -1, 1, -1, 1, -1};
    for (size_t i = 0; i < frontier.size() && from[sr * 256 + sc] < 0; ++i) {
        int c = frontier[i] % 256, r = frontier[i] / 256;
        for (int d = 0; d < 8; ++d) {
            int nc = c + kDc[d], nr = r + kDr[d];
            if (!inside(nc) || !inside(nr) || from[nr * 256 + nc] >= 0) continue;
            bool isStart = nc == sc && nr == sr;
            if (!isStart && !Open(nc, nr, deep)) continue;
            if (d >= 4 && (!Open(c + kDc[d], r, deep) || !Open(c, r + kDr[d], deep))) continue;
            from[nr * 256 + nc] = frontier[i];
            frontier.push_back(nr * 256 + nc);
        }
    }
    if (from[sr * 256 + sc] < 0) return false;
    for (int cell = from[sr * 256 + sc]; count_ < kMaxPoints; cell = from[cell]) {
        points_[count_++] = ruaPoint(cell % 256 * 8 + 4, cell / 256 * 8 + 4);
        if (cell == gr * 256 + gc) break;
    }
    if (count_ > 0) points_[count_ - 1] = ruaPoint(gx, gy);
    return count_ > 0;
}

void CPathFinder::NextPoint(ruaPoint* out) {
    if (next_ >= count_) {
        *out = ruaPoint(-1, -1);
        return;
    }
    ruaPoint p = points_[next_++];
    const CContentMap& map = CContentMap::GetInstance();
    if (map.IsBlocked(p.x, p.y) || (!deep_ && map.GetMaterial(p.x, p.y) == eMaterial_DeepWater)) p = ruaPoint(-1, -1);
    *out = p;
}

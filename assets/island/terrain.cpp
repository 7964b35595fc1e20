// The ground of the island, pixel by pixel: sea, surf, beaches, grass, soil,
// flat rock, raised rock and cliffs, and paved interiors. Every surface is a
// soft field made from the content map's cells, so the coast and every
// material edge follow the cells the villagers walk on to within a few pixels.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "assets/island/island_art.h"

namespace island {

uint32_t Hash(int x, int y, uint32_t seed) {
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

namespace {

double Smooth(double t) { return t * t * (3 - 2 * t); }
double Clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
double SmoothStep(double a, double b, double v) { return Smooth(Clamp01((v - a) / (b - a))); }

struct Rgb {
    double r, g, b;
};
Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb Scale(Rgb a, double k) { return {a.r * k, a.g * k, a.b * k}; }

// A soft field at half the world's resolution, sampled bilinearly.
constexpr int kStep = 2;
constexpr int kN = kMapSize / kStep;

struct Field {
    std::vector<float> v = std::vector<float>(size_t(kN) * kN, 0.0f);
    float& At(int x, int y) { return v[size_t(y) * kN + size_t(x)]; }
    float Get(int x, int y) const {
        x = std::clamp(x, 0, kN - 1);
        y = std::clamp(y, 0, kN - 1);
        return v[size_t(y) * kN + size_t(x)];
    }
    double Sample(double wx, double wy) const {
        double fx = wx / kStep - 0.5, fy = wy / kStep - 0.5;
        int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
        double tx = fx - x0, ty = fy - y0;
        double a = Get(x0, y0) + (Get(x0 + 1, y0) - Get(x0, y0)) * tx;
        double b = Get(x0, y0 + 1) + (Get(x0 + 1, y0 + 1) - Get(x0, y0 + 1)) * tx;
        return a + (b - a) * ty;
    }
};

Field FromCells(const CellGrid& g, const std::function<bool(const Cell&)>& pred) {
    Field f;
    constexpr int per = kCellSize / kStep;
    for (int r = 0; r < kCells; ++r)
        for (int c = 0; c < kCells; ++c)
            if (pred(g[size_t(r * kCells + c)]))
                for (int j = 0; j < per; ++j)
                    for (int i = 0; i < per; ++i) f.At(c * per + i, r * per + j) = 1.0f;
    return f;
}

// Three box passes each way: close to a Gaussian of sigma 2 * sqrt(r (r + 1)) world pixels.
void Blur(Field& f, int radius) {
    std::vector<float> line(kN), out(kN);
    for (int pass = 0; pass < 6; ++pass) {
        bool horizontal = pass % 2 == 0;
        for (int k = 0; k < kN; ++k) {
            for (int i = 0; i < kN; ++i) line[size_t(i)] = horizontal ? f.At(i, k) : f.At(k, i);
            double sum = 0;
            for (int i = -radius; i <= radius; ++i) sum += line[size_t(std::clamp(i, 0, kN - 1))];
            for (int i = 0; i < kN; ++i) {
                out[size_t(i)] = float(sum / (2 * radius + 1));
                sum += line[size_t(std::clamp(i + radius + 1, 0, kN - 1))];
                sum -= line[size_t(std::clamp(i - radius, 0, kN - 1))];
            }
            for (int i = 0; i < kN; ++i) (horizontal ? f.At(i, k) : f.At(k, i)) = out[size_t(i)];
        }
    }
}

// Chamfer distance, in world pixels, from every sample inside the mask (value
// above one half) to the nearest sample outside it; zero outside.
Field DistanceInside(const Field& mask, bool invert = false) {
    Field d;
    const float big = 1e9f, s1 = float(kStep), s2 = float(kStep * 1.41421356);
    for (size_t i = 0; i < d.v.size(); ++i) d.v[i] = ((mask.v[i] > 0.5f) != invert) ? big : 0.0f;
    auto relax = [&](int x, int y, int dx, int dy, float w) {
        int nx = x + dx, ny = y + dy;
        float n = (nx < 0 || ny < 0 || nx >= kN || ny >= kN) ? big : d.At(nx, ny);
        float& v = d.At(x, y);
        if (n + w < v) v = n + w;
    };
    for (int y = 0; y < kN; ++y)
        for (int x = 0; x < kN; ++x) {
            if (d.At(x, y) == 0) continue;
            relax(x, y, -1, 0, s1); relax(x, y, 0, -1, s1); relax(x, y, -1, -1, s2); relax(x, y, 1, -1, s2);
        }
    for (int y = kN - 1; y >= 0; --y)
        for (int x = kN - 1; x >= 0; --x) {
            if (d.At(x, y) == 0) continue;
            relax(x, y, 1, 0, s1); relax(x, y, 0, 1, s1); relax(x, y, 1, 1, s2); relax(x, y, -1, 1, s2);
        }
    for (float& v : d.v) v = std::min(v, 4096.0f);
    return d;
}

// Signed distance in world pixels: positive inside the mask, negative outside.
Field SignedDistance(const Field& mask) {
    Field in = DistanceInside(mask), out = DistanceInside(mask, true);
    for (size_t i = 0; i < in.v.size(); ++i) in.v[i] -= out.v[i];
    return in;
}

// The mask with every convex corner rounded to the given radius (an opening:
// shrink by the radius, then grow back), as a signed distance.
Field RoundedDistance(const Field& mask, double radius) {
    Field in = DistanceInside(mask);
    Field eroded;
    for (size_t i = 0; i < in.v.size(); ++i) eroded.v[i] = in.v[i] >= radius ? 1.0f : 0.0f;
    Field grow = DistanceInside(eroded, true);
    Field opened;
    for (size_t i = 0; i < grow.v.size(); ++i) opened.v[i] = grow.v[i] <= radius ? 1.0f : 0.0f;
    return SignedDistance(opened);
}

// The nearest and second nearest points of a jittered grid (one point per
// unit square) and the nearest one's hash: stones, slabs and flagstones.
struct Voronoi {
    double d1 = 9, d2 = 9;
    uint32_t id = 0;
};
Voronoi NearestPoints(double gx, double gy, uint32_t seed) {
    Voronoi v;
    int cx0 = int(std::floor(gx)), cy0 = int(std::floor(gy));
    for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i) {
            uint32_t h = Hash(cx0 + i, cy0 + j, seed);
            double sx = cx0 + i + 0.15 + 0.7 * ((h & 255) / 255.0);
            double sy = cy0 + j + 0.15 + 0.7 * (((h >> 8) & 255) / 255.0);
            double dd = std::hypot(gx - sx, gy - sy);
            if (dd < v.d1) { v.d2 = v.d1; v.d1 = dd; v.id = h; }
            else if (dd < v.d2) v.d2 = dd;
        }
    return v;
}

bool IsWater(const Cell& c) { return c.mat == kShallow || c.mat == kDeep; }
// Blocking rock that no feature covers: the mountain, the cliffs, boulders and
// walls. The hidden room inside the mountain is painted as mountain too: from
// above nobody can tell it is there.
bool IsRaised(const Cell& c) {
    return (c.blk && c.mat == kRock && c.obj == 0) || (c.mat == kInterior && c.obj == 33);
}
bool IsInterior(const Cell& c) { return c.mat == kInterior && c.obj != 33; }

const Rgb kOutline{52, 38, 30};

Field FromFlags(const std::vector<uint8_t>& flags) {
    Field f;
    constexpr int per = kCellSize / kStep;
    for (int r = 0; r < kCells; ++r)
        for (int c = 0; c < kCells; ++c)
            if (flags[size_t(r * kCells + c)])
                for (int j = 0; j < per; ++j)
                    for (int i = 0; i < per; ++i) f.At(c * per + i, r * per + j) = 1.0f;
    return f;
}

}  // namespace

std::vector<uint8_t> WallCells(const CellGrid& g) {
    // A wall is a small patch of blocking rock touching a paved floor: flood
    // the rock from every cell beside a floor and keep only the small pieces
    // (a mountain or massif next to a floor stays a mountain).
    constexpr size_t kMaxWallCells = 2000;
    std::vector<uint8_t> wall(size_t(kCellCount), 0), seen(size_t(kCellCount), 0);
    auto rock = [&](int r, int c) {
        if (r < 0 || c < 0 || r >= kCells || c >= kCells) return false;
        const Cell& k = g[size_t(r * kCells + c)];
        return k.blk && k.mat == kRock && k.obj == 0;
    };
    auto floor = [&](int r, int c) {
        if (r < 0 || c < 0 || r >= kCells || c >= kCells) return false;
        return IsInterior(g[size_t(r * kCells + c)]);
    };
    const int dr[4] = {1, -1, 0, 0}, dc[4] = {0, 0, 1, -1};
    for (int r = 0; r < kCells; ++r)
        for (int c = 0; c < kCells; ++c) {
            size_t i = size_t(r * kCells + c);
            if (seen[i] || !rock(r, c)) continue;
            bool touches = false;
            for (int k = 0; k < 4; ++k) touches = touches || floor(r + dr[k], c + dc[k]);
            if (!touches) continue;
            std::vector<size_t> piece{i}, todo{i};
            seen[i] = 1;
            while (!todo.empty() && piece.size() <= kMaxWallCells) {
                size_t at = todo.back();
                todo.pop_back();
                int ar = int(at) / kCells, ac = int(at) % kCells;
                for (int k = 0; k < 4; ++k) {
                    int nr = ar + dr[k], nc = ac + dc[k];
                    if (!rock(nr, nc) || seen[size_t(nr * kCells + nc)]) continue;
                    seen[size_t(nr * kCells + nc)] = 1;
                    piece.push_back(size_t(nr * kCells + nc));
                    todo.push_back(size_t(nr * kCells + nc));
                }
            }
            if (piece.size() <= kMaxWallCells)
                for (size_t at : piece) wall[at] = 1;
        }
    return wall;
}

double Noise(double x, double y, uint32_t seed) {
    int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    double tx = Smooth(x - x0), ty = Smooth(y - y0);
    auto h = [&](int i, int j) { return (Hash(x0 + i, y0 + j, seed) & 0xffffff) / double(0x1000000); };
    double a = h(0, 0) + (h(1, 0) - h(0, 0)) * tx;
    double b = h(0, 1) + (h(1, 1) - h(0, 1)) * tx;
    return a + (b - a) * ty;
}

double Fbm(double x, double y, uint32_t seed, int octaves) {
    double sum = 0, amp = 0.5, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += Noise(x, y, seed + uint32_t(o) * 101u) * amp;
        norm += amp;
        x = x * 2.03 + 17.1;
        y = y * 2.03 + 5.3;
        amp *= 0.5;
    }
    return sum / norm;
}

namespace {

// Masonry seen from above: a top of coursed capstones, lit from the upper
// left, and where the wall ends to the south its face of smaller blocks.
template <class WallAt>
Rgb WallColour(int x, int y, const WallAt& wallAt) {
    constexpr int kFace = 20;
    double fx = x + 0.5, fy = y + 0.5;
    bool face = !wallAt(x, y + kFace);
    Rgb c;
    if (face) {
        int bottom = (y / kCellSize + 1) * kCellSize;
        while (wallAt(x, bottom)) bottom += kCellSize;
        double t = (bottom - fy) / kFace;   // 0 at the foot, 1 at the top edge
        int course = int((bottom - fy) / 7.0);
        double v = (bottom - fy) - course * 7.0;
        double off = (course % 2) * 9 + (Hash(course, 0, 181) % 5);
        int block = int(std::floor((fx + off) / 18.0));
        double u = fx + off - block * 18.0;
        double tone = 0.86 + 0.2 * ((Hash(block, course, 183) & 255) / 255.0);
        c = Scale(Mix(Rgb{112, 102, 90}, Rgb{150, 138, 120}, Noise(fx / 5.0, fy / 5.0, 185)), tone);
        if (u < 1.2 || v < 1.2) c = Rgb{66, 58, 50};
        else if (v > 5.4) c = Scale(c, 1.1);   // the top of each block catches light
        c = Scale(c, 0.72 + 0.3 * t);
        if (t > 0.92) c = Mix(c, Rgb{214, 204, 184}, 0.5);   // the lit arris
        if (t < 0.12) c = Mix(c, kOutline, 0.6);
    } else {
        int row = int(fy / 12.0);
        double v = fy - row * 12.0;
        double off = Hash(row, 1, 187) % 26;
        int stone = int(std::floor((fx + off) / 26.0));
        double u = fx + off - stone * 26.0;
        double tone = 0.88 + 0.18 * ((Hash(stone, row, 189) & 255) / 255.0);
        c = Scale(Mix(Rgb{166, 156, 138}, Rgb{198, 188, 166}, Noise(fx / 6.0, fy / 6.0, 191)), tone);
        if (u < 1.4 || v < 1.4) c = Rgb{88, 80, 70};
        else if (u < 3.0 || v < 3.0) c = Scale(c, 1.1);
        else if (u > 23.5 || v > 9.8) c = Scale(c, 0.84);
        if (Noise(fx / 3.0, fy / 3.0, 193) > 0.82) c = Scale(c, 0.9);
        double moss = SmoothStep(0.66, 0.74, Fbm(fx / 14.0, fy / 14.0, 195, 2));
        c = Mix(c, Rgb{104, 136, 66}, moss * 0.5);
        // The whole top is lit on its west and north sides, darker to the east.
        if (!wallAt(x - 2, y) || !wallAt(x, y - 2)) c = Scale(c, 1.12);
        if (!wallAt(x + 2, y)) c = Scale(c, 0.78);
    }
    bool edge = !wallAt(x - 1, y) || !wallAt(x + 1, y) || !wallAt(x, y - 1) || !wallAt(x, y + 1);
    if (edge) c = Mix(c, kOutline, 0.85);
    return c;
}

}  // namespace

void PaintTerrain(const Description& d, const CellGrid& g, uint32_t* pixels, int stride) {
    Field land = FromCells(g, [](const Cell& c) { return !IsWater(c); });
    Field landFar = land;
    Field landMid = land;
    Blur(land, 3);
    Blur(landMid, 9);
    Blur(landFar, 14);
    Field deepCells = FromCells(g, [](const Cell& c) { return c.mat == kDeep; });
    Field deep = RoundedDistance(deepCells, 40);
    Field deepExact = SignedDistance(deepCells);   // the open sea's narrow ring keeps its width
    for (size_t i = 0; i < deep.v.size(); ++i) deep.v[i] = std::max(deep.v[i], deepExact.v[i] - 10.0f);
    std::vector<uint8_t> walls = WallCells(g);
    auto wallAt = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= kMapSize || y >= kMapSize) return false;
        return walls[size_t((y / kCellSize) * kCells + x / kCellSize)] != 0;
    };
    Field wallShadow = FromFlags(walls);
    Blur(wallShadow, 1);
    Field raisedCells = FromCells(g, IsRaised);
    for (int r = 0; r < kCells; ++r)
        for (int c = 0; c < kCells; ++c)
            if (walls[size_t(r * kCells + c)])
                for (int j = 0; j < kCellSize / kStep; ++j)
                    for (int i = 0; i < kCellSize / kStep; ++i)
                        raisedCells.At(c * kCellSize / kStep + i, r * kCellSize / kStep + j) = 0.0f;
    Field raisedWide = raisedCells, raisedHuge = raisedCells, shadow = raisedCells;
    Blur(raisedWide, 9);
    Blur(raisedHuge, 24);
    Blur(shadow, 4);
    // Outlines as signed distances in world pixels, their convex corners
    // rounded off, so the noise added below bends them by a known amount and
    // the blocks of the cells read as outcrops, worn ground and bays of sand.
    // Thin walls and beach strips keep their cells' shape.
    Field raised = RoundedDistance(raisedCells, 36);
    Field raisedExact = SignedDistance(raisedCells);
    for (size_t i = 0; i < raised.v.size(); ++i) raised.v[i] = std::max(raised.v[i], raisedExact.v[i] - 5.0f);
    Field soilCells = FromCells(g, [](const Cell& c) { return c.mat == kSoil; });
    Field soil = RoundedDistance(soilCells, 90);
    Field sandCells = FromCells(g, [](const Cell& c) { return c.mat == kSand; });
    Field sand = RoundedDistance(sandCells, 64);
    Field sandExact = SignedDistance(sandCells);
    Field toWater = DistanceInside(FromCells(g, [](const Cell& c) { return !IsWater(c); }));
    for (size_t i = 0; i < sand.v.size(); ++i)
        sand.v[i] = std::max(sand.v[i], sandExact.v[i] - std::max(0.0f, toWater.v[i] - 20.0f));
    // Flat rock: rounded and bent like the soil, so shelves end in lobes,
    // not in a straight cut; the small pieces under features keep their shape.
    Field rockCells = FromCells(g, [](const Cell& c) { return c.mat == kRock && !IsRaised(c); });
    Field rock = RoundedDistance(rockCells, 24);
    Field rockExact = SignedDistance(rockCells);
    for (size_t i = 0; i < rock.v.size(); ++i) rock.v[i] = std::max(rock.v[i], rockExact.v[i] - 4.0f);
    Field rockWide = rockCells;
    Blur(rockWide, 7);
    Field inner = FromCells(g, IsInterior);
    Field innerWide = inner;
    Rect furrows;
    for (const Feature& f : d.features)
        if (f.kind == "furrows") furrows = f.r;
    Blur(inner, 1);
    Blur(innerWide, 3);

    const double lx = -0.55, ly = -0.62, lz = 0.56;   // light from the upper left, high sun
    for (int y = 0; y < kMapSize; ++y) {
        uint32_t* row = pixels + size_t(y) * size_t(stride);
        for (int x = 0; x < kMapSize; ++x) {
            double px = x + 0.5, py = y + 0.5;
            // Warp the fields a little so straight cell edges become natural shores and borders.
            double warpX = (Fbm(px / 90.0, py / 90.0, 201, 3) - 0.5) * 48;
            double warpY = (Fbm(px / 90.0, py / 90.0, 203, 3) - 0.5) * 48;
            double wx = px + warpX, wy = py + warpY;
            double n1 = Fbm(wx / 46.0, wy / 46.0, 11, 3) - 0.5;
            double coast = 0.5 * (land.Sample(wx, wy) + landMid.Sample(wx, wy)) + n1 * 0.42 +
                           (Fbm(px / 130.0, py / 130.0, 9, 2) - 0.5) * 0.3;
            Rgb col;
            if (coast < 0.5) {
                // Water: turquoise over the shallows, blue over the deep, darker far out.
                double d = SmoothStep(-22, 22, deep.Sample(wx, wy) + (Fbm(px / 60.0, py / 60.0, 27, 3) - 0.5) * 60);
                double far = landFar.Sample(wx, wy);
                Rgb shallowCol{86, 214, 204}, deepCol{30, 118, 178}, abyss{18, 72, 138};
                col = Mix(shallowCol, deepCol, SmoothStep(0.15, 0.85, d));
                col = Mix(col, abyss, Clamp01((0.22 - far) * 4.0) * d);
                // Sandy bottom shows through close to the beach.
                col = Mix(col, Rgb{150, 226, 206}, SmoothStep(0.3, 0.5, coast) * 0.5 * (1 - d));
                // Reef patches in wide shallows.
                double reef = Fbm(wx / 22.0, wy / 22.0, 23, 3);
                if (d < 0.2 && far > 0.1 && coast < 0.3)
                    col = Mix(col, Rgb{58, 170, 164}, SmoothStep(0.58, 0.66, reef) * 0.55 * (1 - d * 5));
                // Gentle swell: light and dark bands that wobble.
                double wave = std::sin(wy / 9.0 + wx / 31.0 + Fbm(wx / 60.0, wy / 60.0, 31, 2) * 9.0);
                col = Scale(col, 1.0 + 0.035 * wave);
                double crest = SmoothStep(0.965, 1.0, wave) * SmoothStep(0.45, 0.7, Noise(wx / 14, wy / 5, 37));
                col = Mix(col, Rgb{200, 240, 244}, crest * 0.45);
                // Surf: a foam band at the shore and a broken line of breakers further out.
                double foam = SmoothStep(0.36, 0.47, coast) * (0.55 + 0.45 * Noise(wx / 7.0, wy / 7.0, 41));
                double breaker = (1 - SmoothStep(0.0, 0.035, std::fabs(coast - 0.27))) *
                                 SmoothStep(0.45, 0.6, Noise(wx / 18.0, wy / 18.0, 43));
                col = Mix(col, Rgb{246, 252, 250}, Clamp01(foam * 0.85 + breaker * 0.6));
                // Ripples: thin bright lines running along the shore in the shallows.
                double rip = std::sin(far * 70.0 + Noise(wx / 30.0, wy / 30.0, 45) * 5.0);
                double ripW = SmoothStep(0.12, 0.3, coast) * SmoothStep(0.46, 0.36, coast) *
                              SmoothStep(0.8, 0.98, rip) * (1 - d) * (0.6 + 0.4 * Noise(wx / 9.0, wy / 9.0, 47));
                col = Mix(col, Rgb{214, 248, 242}, ripW * 0.5);
                if (coast > 0.485) col = Mix(col, Rgb{120, 150, 140}, 0.5);
            } else {
                double n2 = Fbm(wx / 18.0, wy / 18.0, 13, 3) - 0.5;
                double n3 = Fbm(wx / 7.0, wy / 7.0, 17, 2);
                double coarse = Fbm(px / 70.0, py / 70.0, 131, 3) - 0.5;   // big lobes on every border
                double fine = Noise(px / 3.5, py / 3.5, 137) - 0.5;          // ragged, tufty edges
                // Grass, with soft patches of darker and sunnier green, short
                // blade streaks, darker clumps and a few sunlit speckles.
                double tone = Fbm(wx / 90.0, wy / 90.0, 19, 3);
                col = Mix(Rgb{96, 160, 52}, Rgb{150, 196, 76}, SmoothStep(0.3, 0.7, tone));
                double blade = Noise(px / 1.7, py / 5.5, 139) - 0.5;
                col = Scale(col, 0.91 + 0.14 * n3 + 0.10 * blade);
                double clump = Fbm(px / 13.0, py / 13.0, 141, 2);
                col = Mix(col, Rgb{66, 122, 42}, SmoothStep(0.64, 0.8, clump) * 0.45);
                if (Hash(x / 2, y / 2, 143) % 89 == 0) col = Mix(col, Rgb{200, 228, 126}, 0.55);
                // Open ground (soil and big beaches): the border is the cells'
                // edge bent by noise, and grass creeps in from the edges and
                // corners of the wide areas, so no straight line or right angle
                // is left. Thin beach strips keep their whole width.
                double soilEdge = soil.Sample(wx, wy) + coarse * 60 + fine * 7;
                double patch = Fbm(px / 30.0, py / 30.0, 149, 3) + fine * 0.14;
                bool rows = wx > furrows.x0 && wx < furrows.x1 && wy > furrows.y0 && wy < furrows.y1;
                double creep = rows ? 0.0 : SmoothStep(0.7, 0.75, patch + SmoothStep(60, 0, soilEdge) * 0.16);
                double soilW = SmoothStep(-3, 3, soilEdge) * (1 - creep);
                double sandEdge = sand.Sample(wx, wy) + coarse * 36 + fine * 5;
                double sandW = SmoothStep(-3, 3, sandEdge);
                double rockEdgeD = rock.Sample(wx, wy) + coarse * 30 + fine * 5 + n2 * 8;
                double rockW = SmoothStep(-2.5, 2.5, rockEdgeD);
                double innerF = inner.Sample(px, py);
                double innerW = SmoothStep(0.42, 0.58, innerF + coarse * 0.25 + fine * 0.3);
                // Grass lying over the border throws a faint shadow onto the bare ground.
                double grassLip = SmoothStep(0.2, 0.55, soilW) * (1 - SmoothStep(0.55, 0.95, soilW));
                Rgb soilCol = Mix(Rgb{198, 156, 104}, Rgb{222, 186, 132}, n3);
                soilCol = Mix(soilCol, Rgb{170, 126, 80}, SmoothStep(0.55, 0.75, tone) * 0.6);
                if (Noise(wx / 3.0, wy / 3.0, 29) > 0.82) soilCol = Scale(soilCol, 0.86);
                // Trodden ground: lighter, smoother swirls where feet pass often.
                double worn = Fbm(px / 55.0, py / 22.0, 151, 3);
                soilCol = Mix(soilCol, Rgb{226, 196, 146}, SmoothStep(0.6, 0.72, worn) * 0.5);
                // Ploughed rows in the orchard with soft, uneven ends.
                if (furrows.x1 > furrows.x0) {
                    double row = std::floor((wy - furrows.y0) / 14.0);
                    double endL = furrows.x0 + 14 + Noise(row, 0.5, 157) * 26, endR = furrows.x1 - 14 - Noise(row, 3.5, 157) * 26;
                    double inRows = SmoothStep(endL - 10, endL + 10, wx) * SmoothStep(endR + 10, endR - 10, wx) *
                                    SmoothStep(furrows.y0 + 2, furrows.y0 + 16, wy) * SmoothStep(furrows.y1 - 2, furrows.y1 - 16, wy);
                    double ph = std::sin((wy - furrows.y0) / 14.0 * 2 * M_PI + Noise(wx / 60.0, row, 159) * 0.35);
                    Rgb ridge = Scale(soilCol, 1.10), trough = Mix(Scale(soilCol, 0.72), Rgb{120, 84, 52}, 0.3);
                    soilCol = Mix(soilCol, ph > 0 ? ridge : trough, std::fabs(ph) * inRows * 0.8);
                }
                col = Mix(col, Scale(col, 0.75), grassLip * 0.5);
                col = Mix(col, soilCol, soilW);
                // Sand: dry and pale inland, darker and wet down at the water's edge.
                Rgb sandCol = Mix(Rgb{236, 210, 150}, Rgb{250, 230, 176}, n3);
                if (Noise(px / 2.5, py / 2.5, 161) > 0.86) sandCol = Scale(sandCol, 0.9);
                double wet = SmoothStep(0.62, 0.5, coast);
                sandCol = Mix(sandCol, Rgb{196, 170, 118}, wet * 0.85);
                sandCol = Mix(sandCol, Rgb{176, 152, 104}, SmoothStep(0.53, 0.5, coast) * 0.6);
                double beachW = std::max(sandW, SmoothStep(0.58, 0.5, coast) * (1 - rockW) * 0.75);
                col = Mix(col, sandCol, beachW);
                if (rockW > 0) {
                    // Bare rock shelves: weathered slabs, each its own shade and
                    // a little domed, split by dark joints, with lichen
                    // blotches, pits, and wet dark rock and weed at the sea.
                    double jx = (Fbm(px / 12.0, py / 12.0, 171, 2) - 0.5) * 16;
                    double jy = (Fbm(px / 12.0, py / 12.0, 172, 2) - 0.5) * 16;
                    Voronoi rs = NearestPoints((wx + jx) / 30.0, (wy + jy) / 21.0, 173);
                    double bed = Fbm(wx / 50.0, wy / 14.0, 175, 3);
                    Rgb rc = Mix(Rgb{132, 124, 114}, Rgb{186, 176, 158}, bed);
                    rc = Mix(rc, Rgb{174, 150, 118}, (((rs.id >> 16) & 255) / 255.0) * 0.35);
                    rc = Scale(rc, (0.86 + 0.2 * (((rs.id >> 8) & 255) / 255.0)) * (1.0 + 0.16 * (0.4 - rs.d1)));
                    rc = Scale(rc, 0.95 + 0.1 * n3);
                    // A low shelf: lit along its north-west side, in shade to the south-east.
                    double slope = (rockWide.Sample(wx - 6, wy - 6) - rockWide.Sample(wx + 6, wy + 6));
                    rc = Scale(rc, 1.0 - 0.9 * slope);
                    double joint = rs.d2 - rs.d1;
                    double jointShow = SmoothStep(0.3, 0.5, Noise(px / 40.0, py / 40.0, 174));
                    if (joint < 0.045) rc = Mix(rc, Rgb{70, 64, 58}, (0.45 + 0.35 * jointShow) * (1 - joint / 0.06));
                    else if (joint < 0.1) rc = Scale(rc, 1.06);
                    if (Noise(wx / 3.0, wy / 3.0, 176) > 0.8) rc = Scale(rc, 0.86);
                    double lichen = SmoothStep(0.68, 0.76, Fbm(wx / 11.0, wy / 11.0, 177, 3));
                    rc = Mix(rc, Rgb{190, 182, 112}, lichen * 0.5);
                    if (Hash(x / 2, y / 2, 179) % 211 == 0) rc = Rgb{206, 138, 64};
                    double wetRock = SmoothStep(0.64, 0.52, coast);
                    rc = Mix(rc, Rgb{92, 96, 90}, wetRock * 0.6);
                    rc = Mix(rc, Rgb{74, 98, 56}, SmoothStep(0.56, 0.51, coast) * SmoothStep(0.4, 0.6, n3) * 0.7);
                    col = Mix(col, rc, rockW);
                }
                if (innerW > 0) {
                    // Irregular flagstones, each its own shade.
                    Voronoi fv = NearestPoints(wx / 24.0, wy / 20.0, 61);
                    uint32_t stone = fv.id;
                    double d1 = fv.d1, d2 = fv.d2;
                    double shade = 0.88 + 0.16 * (((stone >> 16) & 255) / 255.0);
                    Rgb flag = Scale(Mix(Rgb{184, 164, 134}, Rgb{206, 188, 156}, n3), shade);
                    double gap = d2 - d1;
                    if (gap < 0.07) flag = Mix(Rgb{118, 110, 80}, Rgb{92, 120, 60}, SmoothStep(0.5, 0.7, clump));
                    else if (gap < 0.14) flag = Scale(flag, 1.07);
                    double wallShade = 0.74 + 0.26 * SmoothStep(0.45, 1.0, innerWide.Sample(px, py));
                    col = Mix(col, Scale(flag, wallShade), innerW);
                }
                // Outline the edges between flat rock and the rest.
                double rockEdge = 1 - SmoothStep(0.0, 1.8, std::fabs(rockEdgeD));
                col = Mix(col, Scale(col, 0.6), rockEdge * 0.7);
                // Dark line along the coast.
                col = Mix(col, kOutline, (1 - SmoothStep(0.5, 0.53, coast)) * 0.75);
            }
            // Raised rock: a plateau lit from the upper left, with cliff faces and an outline.
            double rx_ = px + warpX * 0.4, ry_ = py + warpY * 0.4;
            // The rock's outline: the cells' blocks, rounded and bent by noise
            // at two scales into lumpy outcrops.
            auto height = [&](double ax, double ay) {
                return raised.Sample(ax, ay) + (Fbm(ax / 110.0, ay / 110.0, 69, 2) - 0.5) * 64 +
                       (Fbm(ax / 34.0, ay / 34.0, 71, 3) - 0.5) * 26 + (Noise(ax / 8.0, ay / 8.0, 72) - 0.5) * 3;
            };
            double rz = height(rx_, ry_);
            if (rz > 0) {
                // Relief for the light: a dome over each mass, ridges and lumps.
                auto relief = [&](double ax, double ay) {
                    return raisedHuge.Sample(ax, ay) * 60 + raisedWide.Sample(ax, ay) * 14 +
                           Fbm(ax / 60.0, ay / 60.0, 74, 3) * 30 + Fbm(ax / 13.0, ay / 13.0, 75, 2) * 2.5;
                };
                // Broken into slabs, each tilted its own way, with dark cracks between.
                double jx = (Fbm(px / 14.0, py / 14.0, 91, 2) - 0.5) * 22, jy = (Fbm(px / 14.0, py / 14.0, 93, 2) - 0.5) * 22;
                Voronoi slab = NearestPoints((px + jx) / 58.0, (py + jy) / 44.0, 76);
                double tiltX = ((slab.id >> 16) & 255) / 255.0 - 0.5, tiltY = ((slab.id >> 24) & 255) / 255.0 - 0.5;
                double h0 = relief(px, py);
                double nx = -(relief(px + 2, py) - h0) / 2 + tiltX * 0.45, ny = -(relief(px, py + 2) - h0) / 2 + tiltY * 0.45, nz = 1;
                double len = std::sqrt(nx * nx + ny * ny + nz * nz);
                double lambert = (nx * lx + ny * ly + nz * lz) / len;
                double bump = Fbm(px / 16.0, py / 16.0, 75, 3);
                double strata = Fbm(wx / 40.0, wy / 12.0, 73, 3);
                Rgb rockTop = Mix(Rgb{150, 132, 116}, Rgb{196, 178, 152}, strata);
                rockTop = Scale(rockTop, 0.92 + 0.14 * (((slab.id >> 4) & 255) / 255.0));
                if (Noise(wx / 4.0, wy / 4.0, 79) > 0.8) rockTop = Scale(rockTop, 0.9);
                double gap = slab.d2 - slab.d1;
                col = Scale(rockTop, 0.42 + 0.95 * Clamp01(lambert));
                double crackShow = SmoothStep(0.35, 0.55, Noise(px / 30.0, py / 30.0, 95));
                if (gap < 0.035) col = Scale(col, 1 - crackShow * (0.4 - 0.25 * gap / 0.035));
                else if (gap < 0.07) col = Scale(col, 1 + 0.05 * crackShow);   // a lit edge along each crack
                // Moss on the tops and in the hollows.
                double moss = SmoothStep(0.6, 0.7, Fbm(wx / 26.0, wy / 26.0, 83, 3)) *
                              SmoothStep(0.8, 0.97, raisedWide.Sample(wx, wy));
                moss = std::max(moss, SmoothStep(0.05, 0.0, gap) * SmoothStep(0.5, 0.62, bump) * 0.8);
                col = Mix(col, Mix(Rgb{92, 134, 58}, Rgb{120, 156, 70}, n1 + 0.5), moss * 0.7);
                // The southern faces drop away as cliffs seen from above: a
                // darker, streaked band where the rock ends a little further south.
                double below = height(rx_, ry_ + 18);
                if (below < 0) {
                    double streak = Noise(px / 3.0, py / 40.0, 87);
                    double depth = Clamp01(-below / 8);
                    Rgb face = Mix(Rgb{104, 88, 76}, Rgb{140, 120, 100}, streak);
                    face = Scale(face, 0.8 + 0.25 * SmoothStep(0, 10, rz));
                    col = Mix(col, face, 0.6 + 0.3 * depth);
                    double lip = 1 - SmoothStep(0.0, 1.8, std::fabs(below));
                    col = Mix(col, kOutline, lip * 0.5);
                }
                double rim = 1 - SmoothStep(0.0, 2.2, rz);
                col = Mix(col, kOutline, rim * 0.85);
            } else {
                // Cast shadow to the lower right of raised rock, and a mossy,
                // darker fringe of grass round its foot.
                double s = shadow.Sample(rx_ - 12, ry_ - 16);
                col = Scale(col, 1.0 - 0.38 * SmoothStep(0.15, 0.6, s));
                if (coast >= 0.5) {
                    double foot = SmoothStep(-16, -1, rz) * SmoothStep(0.45, 0.6, Noise(px / 6.0, py / 6.0, 89));
                    col = Mix(col, Rgb{78, 108, 52}, foot * 0.45);
                }
            }
            if (wallAt(x, y)) {
                col = WallColour(x, y, wallAt);
            } else {
                // The walls throw a short shadow to the lower right.
                double ws = wallShadow.Sample(px - 7, py - 9);
                col = Scale(col, 1.0 - 0.42 * SmoothStep(0.15, 0.65, ws));
            }
            auto c8 = [](double v) { return uint32_t(std::clamp(int(std::lround(v)), 0, 255)); };
            row[x] = 0xff000000u | c8(col.r) << 16 | c8(col.g) << 8 | c8(col.b);
        }
    }
}

}  // namespace island

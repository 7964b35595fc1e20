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

bool IsWater(const Cell& c) { return c.mat == kShallow || c.mat == kDeep; }
// Blocking rock that no feature covers: the mountain, the cliffs, boulders and walls.
bool IsRaised(const Cell& c) { return c.blk && c.mat == kRock && c.obj == 0; }

const Rgb kOutline{52, 38, 30};

}  // namespace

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

void PaintTerrain(const Description&, const CellGrid& g, uint32_t* pixels, int stride) {
    Field land = FromCells(g, [](const Cell& c) { return !IsWater(c); });
    Field landFar = land;
    Blur(land, 3);
    Blur(landFar, 14);
    Field deep = FromCells(g, [](const Cell& c) { return c.mat == kDeep; });
    Blur(deep, 3);
    Field raised = FromCells(g, IsRaised);
    Field raisedWide = raised;
    Field shadow = raised;
    Blur(raised, 1);
    Blur(raisedWide, 9);
    Blur(shadow, 4);
    Field sand = FromCells(g, [](const Cell& c) { return c.mat == kSand; });
    Field soil = FromCells(g, [](const Cell& c) { return c.mat == kSoil; });
    Field rock = FromCells(g, [](const Cell& c) { return c.mat == kRock && !IsRaised(c); });
    Field inner = FromCells(g, [](const Cell& c) { return c.mat == kInterior; });
    Field innerWide = inner;
    Blur(sand, 4);
    Blur(soil, 4);
    Blur(rock, 1);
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
            double coast = land.Sample(wx, wy) + n1 * 0.42;
            Rgb col;
            if (coast < 0.5) {
                // Water: turquoise over the shallows, blue over the deep, darker far out.
                double d = deep.Sample(wx, wy);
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
                if (coast > 0.485) col = Mix(col, Rgb{120, 150, 140}, 0.5);
            } else {
                double n2 = Fbm(wx / 18.0, wy / 18.0, 13, 3) - 0.5;
                double n3 = Fbm(wx / 7.0, wy / 7.0, 17, 2);
                // Grass, with soft patches of darker and sunnier green.
                double tone = Fbm(wx / 90.0, wy / 90.0, 19, 3);
                col = Mix(Rgb{96, 160, 52}, Rgb{150, 196, 76}, SmoothStep(0.3, 0.7, tone));
                col = Scale(col, 0.92 + 0.16 * n3);
                double sandW = SmoothStep(0.42, 0.58, sand.Sample(wx, wy) + n1 * 0.5);
                double soilW = SmoothStep(0.45, 0.55, soil.Sample(wx, wy) + n1 * 0.55);
                double rockW = SmoothStep(0.45, 0.55, rock.Sample(wx, wy) + n2 * 0.2);
                double innerW = SmoothStep(0.47, 0.53, inner.Sample(px, py));
                Rgb soilCol = Mix(Rgb{198, 156, 104}, Rgb{222, 186, 132}, n3);
                soilCol = Mix(soilCol, Rgb{170, 126, 80}, SmoothStep(0.55, 0.75, tone) * 0.6);
                if (Noise(wx / 3.0, wy / 3.0, 29) > 0.82) soilCol = Scale(soilCol, 0.86);
                col = Mix(col, soilCol, soilW);
                Rgb sandCol = Mix(Rgb{236, 210, 150}, Rgb{250, 230, 176}, n3);
                sandCol = Mix(sandCol, Rgb{206, 180, 124}, SmoothStep(0.62, 0.5, coast) * 0.8);
                col = Mix(col, sandCol, std::max(sandW, SmoothStep(0.56, 0.5, coast) * (1 - rockW) * 0.6));
                Rgb rockCol = Mix(Rgb{150, 140, 128}, Rgb{186, 176, 160}, n3);
                if (Noise(wx / 11.0, wy / 4.0, 53) > 0.78) rockCol = Scale(rockCol, 0.82);
                col = Mix(col, rockCol, rockW);
                if (innerW > 0) {
                    // Flagstones in staggered courses, each stone its own shade.
                    int course = int(std::floor(wy / 22.0));
                    double sx = wx + (course % 2) * 15.0;
                    int stone = int(std::floor(sx / 30.0));
                    double gx = std::fmod(sx, 30.0), gy = std::fmod(wy, 22.0);
                    double shade = 0.9 + 0.14 * ((Hash(stone, course, 61) & 255) / 255.0);
                    Rgb flag = Scale(Mix(Rgb{184, 164, 134}, Rgb{206, 188, 156}, n3), shade);
                    if (gx < 1.6 || gy < 1.6) flag = Rgb{120, 104, 86};
                    else if (gx < 3.2 || gy < 3.2) flag = Scale(flag, 1.08);
                    double wallShade = 0.72 + 0.28 * SmoothStep(0.45, 1.0, innerWide.Sample(px, py));
                    col = Mix(col, Scale(flag, wallShade), innerW);
                    double edge = 1 - SmoothStep(0.0, 0.05, std::fabs(inner.Sample(px, py) - 0.5));
                    col = Mix(col, kOutline, edge * 0.8);
                }
                // Outline the edges between flat rock and the rest.
                double rockEdge = 1 - SmoothStep(0.0, 0.04, std::fabs(rock.Sample(wx, wy) + n2 * 0.2 - 0.5));
                col = Mix(col, Scale(col, 0.6), rockEdge * 0.7);
                // Dark line along the coast.
                col = Mix(col, kOutline, (1 - SmoothStep(0.5, 0.53, coast)) * 0.75);
            }
            // Raised rock: a plateau lit from the upper left, with cliff faces and an outline.
            double rx_ = px + warpX * 0.4, ry_ = py + warpY * 0.4;
            double rz = raised.Sample(rx_, ry_) + (Fbm(wx / 30.0, wy / 30.0, 71, 3) - 0.5) * 0.34;
            if (rz > 0.5) {
                double hx = raisedWide.Sample(rx_ + 2, ry_) - raisedWide.Sample(rx_ - 2, ry_);
                double hy = raisedWide.Sample(rx_, ry_ + 2) - raisedWide.Sample(rx_, ry_ - 2);
                double nx = -hx * 14, ny = -hy * 14, nz = 1;
                double len = std::sqrt(nx * nx + ny * ny + nz * nz);
                double lambert = (nx * lx + ny * ly + nz * lz) / len;
                double strata = Fbm(wx / 40.0, wy / 12.0, 73, 3);
                Rgb rockTop = Mix(Rgb{150, 132, 116}, Rgb{196, 178, 152}, strata);
                if (Noise(wx / 6.0, wy / 6.0, 79) > 0.8) rockTop = Scale(rockTop, 0.88);
                col = Scale(rockTop, 0.45 + 0.85 * Clamp01(lambert));
                // Moss on the tops.
                double moss = SmoothStep(0.62, 0.7, Fbm(wx / 26.0, wy / 26.0, 83, 3)) *
                              SmoothStep(0.85, 0.97, raisedWide.Sample(wx, wy));
                col = Mix(col, Rgb{104, 142, 66}, moss * 0.7);
                // The southern faces drop away as cliffs seen from above: a
                // darker, streaked band where the rock ends a little further south.
                double below = raised.Sample(rx_, ry_ + 16) + (Fbm(px / 30.0, (py + 16) / 30.0, 71, 3) - 0.5) * 0.34;
                if (below < 0.5) {
                    double streak = Noise(px / 3.0, py / 40.0, 87);
                    Rgb face = Mix(Rgb{112, 94, 80}, Rgb{138, 118, 98}, streak);
                    col = Mix(col, face, 0.9);
                    double lip = 1 - SmoothStep(0.0, 0.05, std::fabs(raised.Sample(rx_, ry_ + 16) - 0.5));
                    col = Mix(col, kOutline, lip * 0.6);
                }
                double rim = 1 - SmoothStep(0.0, 0.06, rz - 0.5);
                col = Mix(col, kOutline, rim * 0.9);
            } else {
                // Cast shadow to the lower right of raised rock.
                double s = shadow.Sample(rx_ - 12, ry_ - 16);
                col = Scale(col, 1.0 - 0.38 * SmoothStep(0.15, 0.6, s));
            }
            auto c8 = [](double v) { return uint32_t(std::clamp(int(std::lround(v)), 0, 255)); };
            row[x] = 0xff000000u | c8(col.r) << 16 | c8(col.g) << 8 | c8(col.b);
        }
    }
}

}  // namespace island

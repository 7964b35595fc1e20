#pragma once
// Drawing kit shared by every picture of the default asset set: the one
// palette, light from the upper left, dark outlines and a seeded random
// source, so that all pictures read as one art direction and every build
// writes the same bytes.
#include <cairo.h>

#include <cstdint>

namespace art {

struct Rgb {
    double r, g, b;
};

constexpr Rgb Hex(uint32_t v) {
    return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0};
}

// The shared palette: a warm, sunlit tropical island.
namespace pal {
inline constexpr Rgb kOutline = Hex(0x2b1a10);
inline constexpr Rgb kSkyTop = Hex(0x4fb3e8);
inline constexpr Rgb kSkyLow = Hex(0xbfe8f5);
inline constexpr Rgb kSun = Hex(0xffe27a);
inline constexpr Rgb kSunset = Hex(0xffa44f);
inline constexpr Rgb kSeaShallow = Hex(0x3fd1c9);
inline constexpr Rgb kSea = Hex(0x1c9cc4);
inline constexpr Rgb kSeaDeep = Hex(0x145c8e);
inline constexpr Rgb kFoam = Hex(0xf4fbff);
inline constexpr Rgb kSand = Hex(0xf2d59a);
inline constexpr Rgb kSandDark = Hex(0xd4a862);
inline constexpr Rgb kLeaf = Hex(0x5cb83a);
inline constexpr Rgb kLeafLight = Hex(0x9ede57);
inline constexpr Rgb kLeafDark = Hex(0x2f7a2b);
inline constexpr Rgb kJungle = Hex(0x1f5a2e);
inline constexpr Rgb kBark = Hex(0x8a5a33);
inline constexpr Rgb kBarkDark = Hex(0x5c3820);
inline constexpr Rgb kWood = Hex(0xc08a4e);
inline constexpr Rgb kWoodLight = Hex(0xe3b377);
inline constexpr Rgb kBamboo = Hex(0xd9c25e);
inline constexpr Rgb kBambooDark = Hex(0x9c8a32);
inline constexpr Rgb kThatch = Hex(0xd8b25a);
inline constexpr Rgb kStone = Hex(0xa59d8f);
inline constexpr Rgb kStoneLight = Hex(0xd4cdbf);
inline constexpr Rgb kStoneDark = Hex(0x6d665c);
inline constexpr Rgb kParchment = Hex(0xf5e3b5);
inline constexpr Rgb kParchmentDark = Hex(0xd8bb80);
inline constexpr Rgb kOrange = Hex(0xf28a2e);
inline constexpr Rgb kOrangeDark = Hex(0xb8561c);
inline constexpr Rgb kGreenPanel = Hex(0x4f9a47);
inline constexpr Rgb kGreenPanelDark = Hex(0x2d6430);
inline constexpr Rgb kGold = Hex(0xf6c543);
inline constexpr Rgb kGoldDark = Hex(0xb3821e);
inline constexpr Rgb kRed = Hex(0xd9452b);
inline constexpr Rgb kRedDark = Hex(0x8e2216);
inline constexpr Rgb kCoral = Hex(0xff7a6b);
inline constexpr Rgb kPink = Hex(0xf59ac0);
inline constexpr Rgb kPurple = Hex(0x8a5ac8);
inline constexpr Rgb kMagic = Hex(0xb47cff);
inline constexpr Rgb kBlue = Hex(0x3a78d8);
inline constexpr Rgb kWhite = Hex(0xffffff);
inline constexpr Rgb kCream = Hex(0xfff4d8);
inline constexpr Rgb kFire = Hex(0xffb02e);
inline constexpr Rgb kFireCore = Hex(0xfff2a0);
inline constexpr Rgb kFireDeep = Hex(0xe4471c);
inline constexpr Rgb kBanana = Hex(0xf7d93c);
inline constexpr Rgb kMango = Hex(0xf59a2a);
inline constexpr Rgb kPapaya = Hex(0xe96a2a);
inline constexpr Rgb kTextBrown = Hex(0x452200);
}  // namespace pal

Rgb Mix(Rgb a, Rgb b, double t);
Rgb Lighter(Rgb c, double t = 0.35);
Rgb Darker(Rgb c, double t = 0.35);

void SetColor(cairo_t* cr, Rgb c, double alpha = 1.0);

// A gradient lit from the upper left across the box: light colour at the
// top-left, the base in the middle, shadow at the bottom-right.
void SetLitGradient(cairo_t* cr, double x, double y, double w, double h, Rgb base,
                    double alpha = 1.0);
void SetVerticalGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom,
                         double alpha = 1.0);
// A radial glow: the colour at the centre fading to transparent at r.
void SetGlow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha = 1.0);

// Fills the current path lit from the upper left over its extents, then
// strokes it with the outline colour; the path is consumed.
void FillLitOutlined(cairo_t* cr, Rgb base, double outline = 1.5, double alpha = 1.0);
// Fills the current path with the given source set up by the caller, then
// outlines it; the path is consumed.
void FillOutlined(cairo_t* cr, double outline = 1.5);
// A soft white highlight in the upper left of an ellipse-ish shape.
void Highlight(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.45);

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void Polygon(cairo_t* cr, const double* xy, int points);
// A five-pointed star (or any point count) around a centre.
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double rotation = 0.0);
// A leaf shape from (x0, y0) to (x1, y1) with the given half width.
void Leaf(cairo_t* cr, double x0, double y0, double x1, double y1, double width);
// A contact shadow on the ground.
void GroundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.3);

// Text centred on a point with a dark outline, in the game's display face.
void OutlinedText(cairo_t* cr, const char* text, double cx, double cy, double size, Rgb fill,
                  double outline = 3.0, bool serif = true);

// Deterministic random numbers for scatter (grass tufts, stars, ripples).
class Rand {
public:
    explicit Rand(uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // 0 .. 1
    double Unit() { return (Next() & 0xffffff) / double(0x1000000); }
    double Range(double a, double b) { return a + (b - a) * Unit(); }
    int Int(int n) { return n <= 0 ? 0 : int(Next() % uint32_t(n)); }

private:
    uint32_t state_;
};

}  // namespace art

#pragma once
// The engine's small value types: point, rectangle and colour, and the
// engine's colour constants.
#include <cstdint>

struct ruaPoint {
    int32_t x = 0;
    int32_t y = 0;

    constexpr ruaPoint() = default;
    constexpr ruaPoint(int32_t px, int32_t py) : x(px), y(py) {}

    constexpr ruaPoint operator+(const ruaPoint& o) const { return {x + o.x, y + o.y}; }
    constexpr ruaPoint operator-(const ruaPoint& o) const { return {x - o.x, y - o.y}; }
    constexpr ruaPoint& operator+=(const ruaPoint& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr ruaPoint& operator-=(const ruaPoint& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // Integer division of both coordinates (truncating toward zero).
    constexpr ruaPoint operator/(int d) const { return {x / d, y / d}; }
    constexpr bool operator==(const ruaPoint& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const ruaPoint& o) const { return !(*this == o); }

    // Each coordinate times the factor, truncated toward zero.
    ruaPoint Scaled(float factor) const {
        return {static_cast<int32_t>(static_cast<float>(x) * factor),
                static_cast<int32_t>(static_cast<float>(y) * factor)};
    }
};

// Never normalised: an inverted rectangle keeps its negative size. Contains()
// counts all four edges as inside; clipping treats right and bottom as the
// first column and row outside.
struct ruaRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    constexpr ruaRect() = default;
    constexpr ruaRect(int32_t l, int32_t t, int32_t r, int32_t b) : left(l), top(t), right(r), bottom(b) {}

    constexpr int32_t GetWidth() const { return right - left; }
    constexpr int32_t GetHeight() const { return bottom - top; }
    constexpr bool Contains(int32_t x, int32_t y) const {
        return left <= x && x <= right && top <= y && y <= bottom;
    }
    constexpr ruaRect& Offset(int32_t dx, int32_t dy) {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
        return *this;
    }
    constexpr ruaRect& Deflate(int32_t d) {
        left += d;
        top += d;
        right -= d;
        bottom -= d;
        return *this;
    }
    constexpr bool operator==(const ruaRect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

struct ruaColor {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    constexpr ruaColor() = default;
    constexpr ruaColor(uint8_t pr, uint8_t pg, uint8_t pb, uint8_t pa) : r(pr), g(pg), b(pb), a(pa) {}

    // The component over 255, computed in double and stored as float, so that
    // truncating 255 x value gives the byte back for every byte value.
    float GetRedF() const { return static_cast<float>(r / 255.0); }
    float GetGreenF() const { return static_cast<float>(g / 255.0); }
    float GetBlueF() const { return static_cast<float>(b / 255.0); }
    float GetAlphaF() const { return static_cast<float>(a / 255.0); }

    // r in the lowest byte, a in the highest.
    constexpr uint32_t Packed() const {
        return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16 |
               static_cast<uint32_t>(a) << 24;
    }
    constexpr bool operator==(const ruaColor& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const ruaColor& o) const { return !(*this == o); }
};

inline constexpr ruaColor ruaColorTransparent{0, 0, 0, 0};
inline constexpr ruaColor ruaColorBlack{0, 0, 0, 255};
inline constexpr ruaColor ruaColorWhite{255, 255, 255, 255};
inline constexpr ruaColor ruaColorLightGrey{220, 220, 220, 255};
inline constexpr ruaColor ruaColorRed{255, 0, 0, 255};
inline constexpr ruaColor ruaColorGreen{0, 255, 0, 255};
inline constexpr ruaColor ruaColorBlue{0, 0, 255, 255};

#pragma once
// Our own blitters for the graphics kit's surfaces: copies, opacity and
// per-pixel alpha blends, nearest-neighbour stretches, fills, lines and colour
// conversion. Every operation clips once against both surfaces before its
// inner loop, so no argument can make it touch memory outside them.
//
// Blending: an opacity or alpha byte a becomes the weight w = a + (a >> 7)
// (0..256, so 255 is exact), and each RGB565 channel becomes
// d + (((s - d) x w + 128) >> 8). Alpha 255 at opacity 255 copies the source
// exactly; alpha 0 leaves the destination as it was. With an overall opacity
// the per-pixel alpha is alpha x opacity / 255, rounded.
#include <cstdint>

#include "platform/gfx/surface.h"

namespace plat {

// Right and bottom are the first column and row outside.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr bool operator==(const Rect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

// 8-bit channels to RGB565 by truncation.
constexpr uint16_t Rgb565(uint8_t r, uint8_t g, uint8_t b) {
    return static_cast<uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
}
// The kit's colour word 0x00BBGGRR to RGB565.
constexpr uint16_t KitColorTo565(uint32_t bgr) {
    return Rgb565(static_cast<uint8_t>(bgr), static_cast<uint8_t>(bgr >> 8), static_cast<uint8_t>(bgr >> 16));
}
// RGB565 widened to 0x00BBGGRR, repeating each field's top bits so that full
// fields give 255.
constexpr uint32_t PixelToKitColor(uint16_t p) {
    uint32_t r = (p >> 11) & 0x1F, g = (p >> 5) & 0x3F, b = p & 0x1F;
    return (r << 3 | r >> 2) | (g << 2 | g >> 4) << 8 | (b << 3 | b >> 2) << 16;
}

// a x b / 255, rounded to nearest.
constexpr uint8_t MulAlpha(uint8_t a, uint8_t b) {
    uint32_t t = static_cast<uint32_t>(a) * b + 128;
    return static_cast<uint8_t>((t + (t >> 8)) >> 8);
}
constexpr uint32_t BlendWeight(uint8_t a) { return a + (a >> 7u); }

// One pixel of every blend: s over d with weight w (0..256).
constexpr uint16_t BlendPixel(uint16_t d, uint16_t s, uint32_t w) {
    auto mix = [w](int dc, int sc) { return dc + (((sc - dc) * static_cast<int>(w) + 128) >> 8); };
    int r = mix(d >> 11, s >> 11);
    int g = mix((d >> 5) & 0x3F, (s >> 5) & 0x3F);
    int b = mix(d & 0x1F, s & 0x1F);
    return static_cast<uint16_t>(r << 11 | g << 5 | b);
}

// Where a copy of srcRect placed at (x, y) lands once both surfaces have
// clipped it: destination (dx, dy), source (sx, sy), size w x h.
struct BlitSpan {
    int dx, dy, sx, sy, w, h;
};
// False when nothing of it lies inside both surfaces.
bool ClipBlitSpan(int dstW, int dstH, int srcW, int srcH, int x, int y, Rect srcRect, BlitSpan* out);

// Row kernels (SSE2 where available, identical results to BlendPixel).
void BlendRow(uint16_t* dst, const uint16_t* src, int n, uint8_t opacity);
void BlendRowAlpha(uint16_t* dst, const uint32_t* src, int n, uint8_t opacity);
void FillRow(uint16_t* dst, int n, uint16_t colour, uint8_t opacity);

// Copies srcRect of src to (x, y) of dst, blended by opacity below 255.
void Blit(Surface16& dst, int x, int y, const Surface16& src, Rect srcRect, uint8_t opacity = 255);
// Blends srcRect of src to (x, y) by each pixel's alpha (times opacity).
void BlitAlpha(Surface16& dst, int x, int y, const SurfaceRGBA& src, Rect srcRect, uint8_t opacity = 255);
// Nearest-neighbour stretch of srcRect onto dstRect, sampling at pixel centres.
// Parts of either rectangle outside its surface are left out; the mapping
// between the two rectangles stays the one the whole rectangles define.
void StretchBlit(Surface16& dst, Rect dstRect, const Surface16& src, Rect srcRect, uint8_t opacity = 255);
void StretchBlitAlpha(Surface16& dst, Rect dstRect, const SurfaceRGBA& src, Rect srcRect, uint8_t opacity = 255);
// Fills the part of rect inside dst.
void FillRect(Surface16& dst, Rect rect, uint16_t colour, uint8_t opacity = 255);
// A one-pixel line including both ends; pixels outside dst are left out.
void DrawLine(Surface16& dst, int x1, int y1, int x2, int y2, uint16_t colour, uint8_t opacity = 255);
// Single pixels; outside the surface, SetPixel does nothing and GetPixel gives 0.
void SetPixel(Surface16& dst, int x, int y, uint16_t colour);
uint16_t GetPixel(const Surface16& src, int x, int y);

}  // namespace plat

// The display's drawing: pictures (whole, parts, frames; with opacity, scaled,
// tinted), fills, outlines, lines, a fading line, single pixels, a raw 16-bit
// copy and screenshots. Everything writes into the back buffer and does
// nothing while there is none.
#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/display_impl.h"
#include "engine/image.h"
#include "platform/gfx/blit.h"
#include "platform/gfx/png_writer.h"
#include "platform/gfx/surface.h"

namespace {

// A float truncated toward zero, saturated to the int range (NaN gives 0).
int64_t Trunc(double v) {
    // NaN is the one value that differs from itself. It and the values out of range are caught
    // before the cast, which is undefined for numbers the target type cannot hold.
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return static_cast<int64_t>(v);
}

// Opacities outside 0.0-1.0 end at the nearest limit: 1.5 gives 382 and so 255, and a negative one
// gives 0.
uint8_t ClampByte(int64_t v) { return static_cast<uint8_t>(std::clamp<int64_t>(v, 0, 255)); }
// Pictures and the fading line's ends round; fills and lines truncate.
uint8_t ImageOpacityByte(float v) { return ClampByte(Trunc(255.0f * v + 0.5f)); }
// The two rules differ by one step at times: 0.5 is 127 here and 128 for a picture.
uint8_t FillOpacityByte(float v) { return ClampByte(Trunc(255.0f * v)); }

// Far outside any surface, yet safe to add surface sizes to.
int SaturateCoord(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, -(int64_t{1} << 30), int64_t{1} << 30)); }

using SrcRect = ruaDisplayImpl::ClipSource;

// Clipping is done in 64 bits; this is where the edges are brought back to int.
plat::Rect ToPlat(const SrcRect& r) {
    return {SaturateCoord(r.left), SaturateCoord(r.top), SaturateCoord(r.right), SaturateCoord(r.bottom)};
}

// The surfaces a picture draws from; an image has alpha exactly when it has an
// RGBA surface. Neither for a missing picture or one that failed to load.
struct Pic {
    const plat::Surface16* plain = nullptr;
    const plat::SurfaceRGBA* rgba = nullptr;
    bool Drawable() const { return plain || rgba; }
};

Pic PicOf(const ruaImage* image) {
    Pic p;
    if (!image || !image->GetSurface()) return p;
    const ruaSurface* s = image->GetSurface();
    // An RGBA surface wins when both are there, and an empty surface counts as none, so at most
    // one of the two pointers is set.
    if (s->GetRgbaSurface() && !s->GetRgbaSurface()->Empty())
        p.rgba = s->GetRgbaSurface();
    else if (s->GetPlainSurface() && !s->GetPlainSurface()->Empty())
        p.plain = s->GetPlainSurface();
    return p;
}

void BlitAt(plat::Surface16& bb, const Pic& pic, int64_t x, int64_t y, const SrcRect& src, uint8_t opacity) {
    if (pic.rgba)
        plat::BlitAlpha(bb, SaturateCoord(x), SaturateCoord(y), *pic.rgba, ToPlat(src), opacity);
    else if (pic.plain)
        plat::Blit(bb, SaturateCoord(x), SaturateCoord(y), *pic.plain, ToPlat(src), opacity);
}

// A null image gives an empty rect; the drawing functions find out through PicOf that there is
// nothing to draw.
SrcRect WholeOf(const ruaImage* image) {
    return {0, 0, image ? image->GetWidth() : 0, image ? image->GetHeight() : 0};
}
SrcRect FromRect(const ruaRect& r) { return {r.left, r.top, r.right, r.bottom}; }

// Unscaled drawing and drawing with an overall opacity.
void DrawClipped(ruaDisplayImpl* d, const ruaImage* image, int x, int y, SrcRect src, uint8_t opacity) {
    if (!d->backBuffer) return;
    Pic pic = PicOf(image);
    if (!pic.Drawable()) return;
    // The position is widened to 64 bits so that adding the picture's size in ClipBlit cannot
    // overflow. src came by value, so the clipping changes only this copy.
    int64_t px = x, py = y;
    if (!ruaDisplayImpl::ClipBlit(d->clip, src, px, py)) return;
    BlitAt(*d->backBuffer, pic, px, py, src, opacity);
}

// The general blit: at scale exactly 1 as above; otherwise the scaled rect is
// placed, clipped to the display (not the clip rectangle) and stretched.
void BlitEx(ruaDisplayImpl* d, const ruaImage* image, int x, int y, SrcRect src, uint8_t opacity, float scale,
            bool centred) {
    // Comparing with == works because ScaleOf gives exactly 1.0 for 100 percent.
    if (scale == 1.0f) {
        DrawClipped(d, image, x, y, src, opacity);
        return;
    }
    if (!d->backBuffer) return;
    Pic pic = PicOf(image);
    if (!pic.Drawable()) return;
    int64_t sw = src.right - src.left, sh = src.bottom - src.top;
    // The added half makes the later truncation round: 33 pixels at 50 percent are 16.5 + 0.5 =
    // 17.
    float dw = static_cast<float>(sw) * scale + 0.5f;
    float dh = static_cast<float>(sh) * scale + 0.5f;
    // Nothing to draw at a scale of 0 (or below), and no division by it.
    if (!(dw >= 1.0f && dh >= 1.0f && scale > 0.0f)) return;
    int64_t left = x, top = y;
    if (centred) {
        // Half the growth goes to each side. A picture 40 wide at x = 100 and 200 percent has dw =
        // 80.5, so left is 100 - 20.25 + 0.5, cut to 80; it then spans 80 to 160, and its centre
        // is still 120.
        left = Trunc(static_cast<float>(x) - (dw - static_cast<float>(sw)) / 2.0f + 0.5f);
        top = Trunc(static_cast<float>(y) - (dh - static_cast<float>(sh)) / 2.0f + 0.5f);
    }
    int64_t right = Trunc(dw) + left, bottom = Trunc(dh) + top;
    int64_t width = d->width, height = d->height;
    // What is cut off the destination is also cut off the source, divided by the scale, so the
    // visible part keeps its size. At scale 2, left = -30 skips 15 source columns.
    if (left < 0) {
        src.left += Trunc(static_cast<float>(-left) / scale + 0.5f);
        left = 0;
    }
    if (top < 0) {
        src.top += Trunc(static_cast<float>(-top) / scale + 0.5f);
        top = 0;
    }
    // The far edges are cut in the same way: at scale 2, a right edge of 660 on a display 640 wide
    // drops 10 source columns.
    if (right > width) {
        src.right -= Trunc(static_cast<float>(right - width) / scale + 0.5f);
        right = width;
    }
    if (bottom > height) {
        src.bottom -= Trunc(static_cast<float>(bottom - height) / scale + 0.5f);
        bottom = height;
    }
    plat::Rect dst{SaturateCoord(left), SaturateCoord(top), SaturateCoord(right), SaturateCoord(bottom)};
    // Drawable held above, so a picture without an RGBA surface has a plain one.
    if (pic.rgba)
        plat::StretchBlitAlpha(*d->backBuffer, dst, *pic.rgba, ToPlat(src), opacity);
    else
        plat::StretchBlit(*d->backBuffer, dst, *pic.plain, ToPlat(src), opacity);
}

// Divided in double, so 100 becomes exactly 1.0 and BlitEx takes its unscaled path, which follows
// the clip rectangle; 99 and 101 do not.
float ScaleOf(int percent) { return static_cast<float>(percent / 100.0); }

// Packs red into the lowest byte, then green, then blue. The components have to lie in 0.0-1.0,
// because the mask wraps instead of clamping: 1.5 gives 382, of which 126 is left.
uint16_t Colour565(float r, float g, float b) {
    uint32_t kit = static_cast<uint32_t>(Trunc(255.0f * r) & 0xFF) | static_cast<uint32_t>(Trunc(255.0f * g) & 0xFF)
                                                                           << 8 |
                   static_cast<uint32_t>(Trunc(255.0f * b) & 0xFF) << 16;
    return plat::KitColorTo565(kit);
}

// The fading line's and the tint's blend of a colour c over d with 5-bit
// weights for red and blue and a 6-bit one for green.
inline uint16_t Blend5x6(uint16_t d, uint16_t c, uint32_t w5, uint32_t w6) {
    // Red and blue are blended in one multiplication; the gap that green leaves between them takes
    // up the product's extra bits. The weights add up to 31 but the shift divides by 32, so a full
    // channel comes out as 31 * 31 >> 5 = 30 whatever the weight.
    uint32_t rb = (((d & 0xF81Fu) * (31 - w5) + (c & 0xF81Fu) * w5) >> 5) & 0xF81Fu;
    // Green works alike with weights that add up to 63 and a division by 64.
    uint32_t g = (((d & 0x07E0u) * (63 - w6) + (c & 0x07E0u) * w6) >> 6) & 0x07E0u;
    return static_cast<uint16_t>(rb | g);
}

}  // namespace

// Clipping to the clip rectangle: moves the destination and shrinks the
// source rect. An image that just touches the left or top edge passes with
// nothing left to draw.
bool ruaDisplayImpl::ClipBlit(const ruaRect& c, ClipSource& src, int64_t& x, int64_t& y) {
    int64_t w = src.right - src.left, h = src.bottom - src.top;
    // The clip's right and bottom edges are exclusive: a picture that starts on one of them is
    // rejected.
    if (!(x < c.right && y < c.bottom)) return false;
    if (!(x + w >= c.left && y + h >= c.top)) return false;
    // The far edges are measured from the unmoved position. With a clip of 0 to 100, x = -10 and
    // width 150, the left loses 10 and the right loses 140 - 100 = 40, which leaves 100. Measured
    // from the moved x, the right would lose 50.
    int64_t x0 = x, y0 = y;
    if (x < c.left) {
        src.left += c.left - x;
        x = c.left;
    }
    if (x0 + w > c.right) src.right -= (x0 + w) - c.right;
    if (y < c.top) {
        src.top += c.top - y;
        y = c.top;
    }
    if (y0 + h > c.bottom) src.bottom -= (y0 + h) - c.bottom;
    return true;
}

void ruaDisplay::DrawImage(ruaImage* image) { DrawImage(image, 0, 0); }

void ruaDisplay::DrawImage(ruaImage* image, int x, int y) { DrawClipped(impl_, image, x, y, WholeOf(image), 255); }

void ruaDisplay::DrawImageAlpha(ruaImage* image, int x, int y, float opacity) {
    DrawClipped(impl_, image, x, y, WholeOf(image), ImageOpacityByte(opacity));
}

void ruaDisplay::DrawImagePart(ruaImage* image, int x, int y, ruaRect rect) {
    DrawClipped(impl_, image, x, y, FromRect(rect), 255);
}

void ruaDisplay::DrawImagePartAlpha(ruaImage* image, int x, int y, ruaRect rect, float opacity) {
    DrawClipped(impl_, image, x, y, FromRect(rect), ImageOpacityByte(opacity));
}

void ruaDisplay::DrawStripFrame(ruaImageStrip* strip, int x, int y, int frame) {
    if (!strip) return;
    ruaRect r;
    // The frame rect is a part of the strip's picture, so a frame is drawn like any other image
    // part.
    DrawClipped(impl_, strip, x, y, FromRect(strip->GetFrameRect(frame, r)), 255);
}

void ruaDisplay::DrawGridCell(ruaImageGrid* grid, int x, int y, int row, int column) {
    if (!grid) return;
    ruaRect r;
    // GetFrameRect takes the column first, the reverse of this method's own order; swapping them
    // would pick the wrong cell.
    DrawClipped(impl_, grid, x, y, FromRect(grid->GetFrameRect(column, row, r)), 255);
}

void ruaDisplay::DrawGridFrame(ruaImageGrid* grid, int x, int y, int index) {
    if (!grid) return;
    ruaRect r;
    DrawClipped(impl_, grid, x, y, FromRect(grid->GetFrameRect(index, r)), 255);
}

void ruaDisplay::DrawGridFrameAlpha(ruaImageGrid* grid, int x, int y, int index, float opacity) {
    if (!grid) return;
    ruaRect r;
    DrawClipped(impl_, grid, x, y, FromRect(grid->GetFrameRect(index, r)), ImageOpacityByte(opacity));
}

void ruaDisplay::DrawImageScaled(ruaImage* image, int x, int y, int percent, bool centred) {
    BlitEx(impl_, image, x, y, WholeOf(image), 255, ScaleOf(percent), centred);
}

void ruaDisplay::DrawImageAlphaScaled(ruaImage* image, int x, int y, float opacity, int percent, bool centred) {
    BlitEx(impl_, image, x, y, WholeOf(image), ImageOpacityByte(opacity), ScaleOf(percent), centred);
}

void ruaDisplay::DrawImagePartScaled(ruaImage* image, int x, int y, ruaRect rect, int percent, bool centred) {
    // Centring goes by the size of rect, not of the whole image, so the part grows or shrinks
    // around its own centre.
    BlitEx(impl_, image, x, y, FromRect(rect), 255, ScaleOf(percent), centred);
}

void ruaDisplay::DrawImagePartAlphaScaled(ruaImage* image, int x, int y, ruaRect rect, float opacity, int percent,
                                          bool centred) {
    BlitEx(impl_, image, x, y, FromRect(rect), ImageOpacityByte(opacity), ScaleOf(percent), centred);
}

void ruaDisplay::DrawGridCellScaled(ruaImageGrid* grid, int x, int y, int row, int column, int percent,
                                    bool centred) {
    if (!grid) return;
    ruaRect r;
    BlitEx(impl_, grid, x, y, FromRect(grid->GetFrameRect(column, row, r)), 255, ScaleOf(percent), centred);
}

void ruaDisplay::DrawGridFrameScaled(ruaImageGrid* grid, int x, int y, int index, int percent, bool centred) {
    if (!grid) return;
    ruaRect r;
    BlitEx(impl_, grid, x, y, FromRect(grid->GetFrameRect(index, r)), 255, ScaleOf(percent), centred);
}

void ruaDisplay::DrawGridFrameAlphaScaled(ruaImageGrid* grid, int x, int y, int index, float opacity, int percent,
                                          bool centred) {
    if (!grid) return;
    ruaRect r;
    BlitEx(impl_, grid, x, y, FromRect(grid->GetFrameRect(index, r)), ImageOpacityByte(opacity), ScaleOf(percent),
           centred);
}

namespace {

// A frame tinted toward t by t's alpha: pictures with alpha are tinted pixel
// by pixel; plain ones are drawn and then covered by a translucent fill.
void DrawTinted(ruaDisplay* display, ruaDisplayImpl* d, const ruaImage* image, int x, int y, SrcRect src,
                const ruaColor& t) {
    if (!d->backBuffer) return;
    int64_t px = x, py = y;
    // Clipped here for both branches, since neither the fill nor the pixel loop looks at the clip
    // rectangle.
    if (!ruaDisplayImpl::ClipBlit(d->clip, src, px, py)) return;
    Pic pic = PicOf(image);
    plat::Surface16& bb = *d->backBuffer;
    // Without per-pixel alpha the tint can simply cover the rectangle; with a tint of alpha 0 only
    // the picture is drawn.
    if (!pic.rgba || t.a == 0) {
        // Under an opaque tint the fill would hide the picture, so it is not drawn at all.
        if (t.a != 255 && pic.Drawable()) BlitAt(bb, pic, px, py, src, 255);
        if (t.a != 0) {
            // Built from the clipped position and source size, so the fill stays inside the clip
            // rectangle that FillRect ignores.
            ruaRect dest(SaturateCoord(px), SaturateCoord(py), SaturateCoord(px + (src.right - src.left)),
                         SaturateCoord(py + (src.bottom - src.top)));
            display->FillRect(dest, t);
        }
        return;
    }
    // The clip rectangle may reach past the back buffer and src past the picture. The loop below
    // addresses rows directly without a check, so the span has to fit both surfaces first.
    plat::BlitSpan span;
    if (!plat::ClipBlitSpan(bb.Width(), bb.Height(), pic.rgba->Width(), pic.rgba->Height(), SaturateCoord(px),
                            SaturateCoord(py), ToPlat(src), &span))
        return;
    uint16_t tc = plat::Rgb565(t.r, t.g, t.b);
    // The tint's alpha becomes one 5-bit and one 6-bit weight for the whole frame: 128 gives 16
    // and 32.
    uint32_t w5 = t.a >> 3, w6 = t.a >> 2;
    // A row buffer kept between calls and grown to the widest picture so far, which spares an
    // allocation per frame drawn. The calls share it, so this must run on one thread at a time.
    static std::vector<uint32_t> whole;
    if (whole.size() < static_cast<size_t>(pic.rgba->Width())) whole.resize(pic.rgba->Width());
    for (int r = 0; r < span.h; ++r) {
        uint16_t* dst = bb.Row(span.dy + r) + span.dx;
        // The returned pointer counts from the start of the row, hence the second + span.sx; the
        // buffer has room for a whole row.
        const uint32_t* s = pic.rgba->RowSpan(span.sy + r, span.sx, span.sx + span.w, whole.data()) + span.sx;
        for (int i = 0; i < span.w; ++i) {
            uint32_t pa = plat::SurfaceRGBA::AlphaOf(s[i]);
            // Needed for more than speed: with weight 0, Blend5x6 would still darken the pixel
            // slightly, because its weights do not add up to its divisor.
            if (pa == 0) continue;
            // The picture's colour is tinted first and only then laid over the background by the
            // pixel's own alpha, so soft edges keep their shape and the background is not tinted.
            uint16_t tinted = Blend5x6(plat::SurfaceRGBA::ColourOf(s[i]), tc, w5, w6);
            dst[i] = Blend5x6(dst[i], tinted, pa >> 3, pa >> 2);
        }
    }
}

}  // namespace

void ruaDisplay::DrawStripFrameTinted(ruaImageStrip* strip, int x, int y, int frame, const ruaColor& tint) {
    if (!strip) return;
    ruaRect r;
    DrawTinted(this, impl_, strip, x, y, FromRect(strip->GetFrameRect(frame, r)), tint);
}

void ruaDisplay::DrawGridFrameTinted(ruaImageGrid* grid, int x, int y, int index, const ruaColor& tint) {
    if (!grid) return;
    ruaRect r;
    DrawTinted(this, impl_, grid, x, y, FromRect(grid->GetFrameRect(index, r)), tint);
}

void ruaDisplay::FillRect(const ruaRect& rect, const ruaColor& colour) {
    FillRect(rect, colour.GetRedF(), colour.GetGreenF(), colour.GetBlueF(), colour.GetAlphaF());
}

void ruaDisplay::FillRect(const ruaRect& rect, float r, float g, float b, float a) {
    if (!impl_->backBuffer) return;
    // Exactly 1.0 is opaque; other values are truncated and clamped, so 0.25 gives 63.
    uint8_t opacity = a == 1.0f ? 255 : FillOpacityByte(a);
    plat::FillRect(*impl_->backBuffer, {rect.left, rect.top, rect.right, rect.bottom}, Colour565(r, g, b), opacity);
}

void ruaDisplay::DrawRectOutline(const ruaRect& rect, const ruaColor& colour) {
    DrawRectOutline(rect, colour.GetRedF(), colour.GetGreenF(), colour.GetBlueF(), colour.GetAlphaF());
}

void ruaDisplay::DrawRectOutline(const ruaRect& rect, float r, float g, float b, float a) {
    // The sides run along right and bottom themselves, not one pixel short of them, and each line
    // starts where the one before ended.
    DrawLine(rect.left, rect.top, rect.right, rect.top, r, g, b, a);
    DrawLine(rect.right, rect.top, rect.right, rect.bottom, r, g, b, a);
    DrawLine(rect.right, rect.bottom, rect.left, rect.bottom, r, g, b, a);
    DrawLine(rect.left, rect.bottom, rect.left, rect.top, r, g, b, a);
}

void ruaDisplay::DrawLine(int x1, int y1, int x2, int y2, const ruaColor& colour) {
    DrawLine(x1, y1, x2, y2, colour.GetRedF(), colour.GetGreenF(), colour.GetBlueF(), colour.GetAlphaF());
}

void ruaDisplay::DrawLine(int x1, int y1, int x2, int y2, float r, float g, float b, float a) {
    if (!impl_->backBuffer) return;
    uint8_t opacity = a == 1.0f ? 255 : FillOpacityByte(a);
    plat::DrawLine(*impl_->backBuffer, x1, y1, x2, y2, Colour565(r, g, b), opacity);
}

void ruaDisplay::DrawFadingLine(int x1, int y1, int x2, int y2, const ruaColor& colour, float startOpacity,
                                float endOpacity) {
    plat::Surface16* bb = impl_->backBuffer;
    if (!bb) return;
    const ruaRect& c = impl_->clip;
    // The clip's right and bottom count as inside here, unlike in ClipBlit. The back buffer's do
    // not, because blend writes straight into its rows.
    auto inside = [&](int x, int y) {
        return c.left <= x && x <= c.right && c.top <= y && y <= c.bottom && x >= 0 && y >= 0 && x < bb->Width() &&
               y < bb->Height();
    };
    // A line is drawn whole or not at all. With both ends inside, the pixels between them are
    // inside too, so the loop needs no bounds check.
    if (!inside(x1, y1) || !inside(x2, y2)) return;
    int a0 = ImageOpacityByte(startOpacity), a1 = ImageOpacityByte(endOpacity);
    // Both ends lie in the back buffer, so these differences are small.
    int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    int n = std::max(dx, dy);
    uint16_t col = plat::Rgb565(colour.r, colour.g, colour.b);
    auto blend = [&](int x, int y, uint32_t w5, uint32_t w6) {
        uint16_t& p = bb->Row(y)[x];
        p = Blend5x6(p, col, w5, w6);
    };
    // The first pixel is drawn on its own; the loop then moves before it draws and adds the other
    // n.
    blend(x1, y1, static_cast<uint32_t>(a0) >> 3, static_cast<uint32_t>(a0) >> 2);
    // A line of one point is finished, and the division by n below would fail.
    if (n == 0) return;
    // The opacity moves in fixed point with 8 fraction bits. From 255 to 0 over 100 pixels the
    // step is 65280 / 100 = 652, and 80 is left at the end, which is opacity 0. The division
    // rounds down, so the value cannot pass its target or go below 0.
    int step = (std::abs(a1 - a0) << 8) / n;
    if (startOpacity > endOpacity) step = -step;
    int acc = a0 << 8;
    // An exact diagonal counts as steep; both axes then move on each step.
    bool yMajor = dx <= dy;
    int major = yMajor ? dy : dx, minor = yMajor ? dx : dy;
    int sx = x2 < x1 ? -1 : 1, sy = y2 < y1 ? -1 : 1;
    // Bresenham's line method in whole numbers: the error is kept doubled to avoid halves. From
    // (0, 0) to (4, 2) err starts at 2 * 2 - 4 = 0, and the pixels are (1, 0), (2, 1), (3, 1) and
    // (4, 2).
    int err = 2 * minor - major;
    int x = x1, y = y1;
    for (int i = 0; i < major; ++i) {
        // The minor axis moves only once the error is above 0, and the subtraction pays for that
        // step.
        if (err > 0) {
            if (yMajor)
                x += sx;
            else
                y += sy;
            err -= 2 * major;
        }
        err += 2 * minor;
        if (yMajor)
            y += sy;
        else
            x += sx;
        acc += step;
        // Drops the 8 fraction bits plus 3 or 2 more, which gives the same 5-bit and 6-bit weights
        // as for the first pixel.
        blend(x, y, static_cast<uint32_t>(acc >> 11), static_cast<uint32_t>(acc >> 10));
    }
}

ruaColor& ruaDisplay::GetPixel(ruaColor& out, int x, int y) {
    // Without a back buffer the value is 0, which reads as black. Red is in the lowest byte, as in
    // Colour565.
    uint32_t kit = impl_->backBuffer ? plat::PixelToKitColor(plat::GetPixel(*impl_->backBuffer, x, y)) : 0;
    out = ruaColor(static_cast<uint8_t>(kit), static_cast<uint8_t>(kit >> 8), static_cast<uint8_t>(kit >> 16), 255);
    return out;
}

void ruaDisplay::SetPixel(int x, int y, const ruaColor& colour) {
    if (!impl_->backBuffer) return;
    // The pixel is replaced, not blended: the colour's alpha is not used, and neither is the clip
    // rectangle.
    plat::SetPixel(*impl_->backBuffer, x, y, plat::Rgb565(colour.r, colour.g, colour.b));
}

void ruaDisplay::DrawPixels565(int x, int y, int width, int height, int format, const uint16_t* pixels, int) {
    plat::Surface16* bb = impl_->backBuffer;
    if (!bb || !pixels || format != plat::Surface16::kFormatRGB565 || width <= 0 || height <= 0) return;
    const ruaRect& c = impl_->clip;
    // Takes 64-bit values so that x + width - 1 cannot overflow before it is compared.
    auto inside = [&](int64_t px, int64_t py) {
        return c.left <= px && px <= c.right && c.top <= py && py <= c.bottom && px >= 0 && py >= 0 &&
               px < bb->Width() && py < bb->Height();
    };
    // Testing two opposite corners covers the whole block. A block that sticks out is dropped, not
    // trimmed, so the copy below can write full rows.
    if (!inside(x, y) || !inside(int64_t{x} + width - 1, int64_t{y} + height - 1)) return;
    // Source rows follow each other without padding, so row r starts at r * width; that product is
    // taken in size_t so that it does not overflow int.
    for (int r = 0; r < height; ++r)
        std::memcpy(bb->Row(y + r) + x, pixels + static_cast<size_t>(r) * width,
                    static_cast<size_t>(width) * sizeof(uint16_t));
}

bool ruaDisplay::SaveScreenshot(const char* name) {
    if (!impl_->backBuffer || !name) return false;
    // WritePng reports success as 0.
    return plat::WritePng(*impl_->backBuffer, std::string(name) + ".png") == 0;
}

bool ruaDisplay::SaveScreenshotRect(const char* name, ruaRect& rect) {
    // The caller's rect is clamped before the checks, so it is changed even when the method
    // returns false.
    if (rect.left < 0) rect.left = 0;
    if (rect.top < 0) rect.top = 0;
    if (rect.right > impl_->width) rect.right = impl_->width;
    if (rect.bottom > impl_->height) rect.bottom = impl_->height;
    // Tested after the clamping, which leaves a rect off the display with no positive size: 700 to
    // 800 on a width of 640 becomes 700 to 640, and no file is written.
    if (!impl_->backBuffer || !name || rect.GetWidth() <= 0 || rect.GetHeight() <= 0) return false;
    // The part is copied to a surface of its own size, because WritePng is given a surface and no
    // rectangle.
    plat::Surface16 part(rect.GetWidth(), rect.GetHeight());
    plat::Blit(part, 0, 0, *impl_->backBuffer, {rect.left, rect.top, rect.right, rect.bottom});
    return plat::WritePng(part, std::string(name) + ".png") == 0;
}

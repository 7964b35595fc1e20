/*
 * Compares the blitter with slow reference loops that work out every destination pixel on its own.
 * Helpers build surfaces of numbered, flat or random pixels; a test draws into one copy of a
 * background with the code under test and into another with BlendPixel or AlphaOver, then compares
 * the two whole, so a stray write inside the surface fails as surely as a wrong colour. Plain,
 * alpha and stretched blits, fills and lines come first, then alpha pictures in whole and
 * compacted form. The last part calls the row kernels of each instruction set directly and holds
 * them to the same one-pixel blend.
 */
#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "platform/gfx/blit.h"
#include "platform/gfx/blit_kernels.h"

using plat::BlendPixel;
using plat::BlendWeight;
using plat::Rect;
using plat::Surface16;
using plat::SurfaceRGBA;

namespace {

// The value tells where a pixel came from: with base 1000, column 3 of row 2 holds 1000 + 128 + 3
// = 1131. Values stay distinct while the width is at most 64 and the sum fits 16 bits.
Surface16 Numbered16(int w, int h, uint16_t base) {
    Surface16 s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.Row(y)[x] = static_cast<uint16_t>(base + y * 64 + x);
    return s;
}

Surface16 Filled(int w, int h, uint16_t v) {
    Surface16 s(w, h);
    for (int i = 0; i < w * h; ++i) s.Pixels()[i] = v;
    return s;
}

// The sizes are compared first, so std::equal runs only over blocks of equal length. Rows are
// taken to follow one another without padding.
bool SameSurface(const Surface16& a, const Surface16& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           std::equal(a.Pixels(), a.Pixels() + a.Width() * a.Height(), b.Pixels());
}

}  // namespace

// The expected values agree with rounding to the nearest step: a five-bit channel gives 31 * 127 /
// 255 = 15.4, so 15, and 31 * 128 / 255 = 15.6, so 16; the six-bit one gives 31.4 and 31.6, so 31
// and 32.
TEST(GfxBlit, BlendEndsAndRounding) {
    EXPECT_EQ(BlendPixel(0x1234, 0xBEEF, BlendWeight(255)), 0xBEEF);
    EXPECT_EQ(BlendPixel(0x1234, 0xBEEF, BlendWeight(0)), 0x1234);
    // White over black: 127 and 128 are told apart.
    EXPECT_EQ(BlendPixel(0, 0xFFFF, BlendWeight(127)), plat::Rgb565(120, 124, 120));   // 15, 31, 15
    EXPECT_EQ(BlendPixel(0, 0xFFFF, BlendWeight(128)), plat::Rgb565(128, 128, 128));   // 16, 32, 16
    EXPECT_EQ(plat::MulAlpha(255, 200), 200);
    EXPECT_EQ(plat::MulAlpha(128, 128), 64);
    EXPECT_EQ(plat::PixelToKitColor(0xFFFF), 0x00FFFFFFu);
    EXPECT_EQ(plat::KitColorTo565(0x00FF0000u), 0x001F);  // blue in the high byte
}

// Copies clip against both surfaces exactly as a pixel-by-pixel copy would,
// whatever the position and source rectangle.
TEST(GfxBlit, CopiesClipToBothSurfaces) {
    const Surface16 src = Numbered16(5, 4, 1000);
    struct Case {
        int x, y;
        Rect r;
    } cases[] = {
        {2, 1, {0, 0, 5, 4}},   {-3, -2, {0, 0, 5, 4}},  {6, 4, {0, 0, 5, 4}},   {7, 5, {0, 0, 5, 4}},
        {8, 0, {0, 0, 5, 4}},   {0, 6, {0, 0, 5, 4}},    {-5, 0, {0, 0, 5, 4}},  {1, 1, {-2, -1, 7, 9}},
        {1, 1, {3, 2, 1, 1}},   {0, 0, {4, 3, 5, 4}},    {INT_MIN, INT_MIN, {0, 0, 5, 4}},
        {INT_MAX, INT_MAX, {0, 0, 5, 4}}, {0, 0, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}},
        {INT_MAX, 0, {INT_MIN, 0, INT_MAX, 4}}, {-1, -1, {1, 1, 3, 3}},
    };
    for (const Case& c : cases)
        for (int opacity : {255, 128}) {
            // The background 7 does not occur among the source values, which run from 1000 to
            // 1196, so an untouched pixel cannot pass for a copied one.
            Surface16 got = Filled(8, 6, 7), want = Filled(8, 6, 7);
            plat::Blit(got, c.x, c.y, src, c.r, static_cast<uint8_t>(opacity));
            for (int64_t sy = std::max(c.r.top, 0); sy < std::min(c.r.bottom, 4); ++sy)
                for (int64_t sx = std::max(c.r.left, 0); sx < std::min(c.r.right, 5); ++sx) {
                    // The left and top of the source rectangle land on (x, y) even when they lie
                    // outside the source: for (1, 1) with a rectangle starting at (-2, -1), source
                    // pixel (0, 0) goes to (3, 2). The sums are done in 64 bits because x =
                    // INT_MAX with left = INT_MIN gives 4294967295, which would overflow an int
                    // and might wrap back into the surface.
                    int64_t dx = c.x + (sx - c.r.left), dy = c.y + (sy - c.r.top);
                    if (dx < 0 || dy < 0 || dx >= 8 || dy >= 6) continue;
                    uint16_t& p = want.Row(static_cast<int>(dy))[dx];
                    // At opacity 255 the blend returns the source pixel exactly, so this one
                    // expression stands for both the plain copy and the blended one.
                    p = BlendPixel(p, src.Row(static_cast<int>(sy))[sx], BlendWeight(static_cast<uint8_t>(opacity)));
                }
            EXPECT_TRUE(SameSurface(got, want)) << c.x << "," << c.y << " op " << opacity;

            // The alpha blit clips the same way.
            SurfaceRGBA srcA(5, 4);
            // With every alpha at 255 only the opacity weighs in, so the surface expected of the
            // plain blit serves here too.
            for (int i = 0; i < 20; ++i) srcA.Pixels()[i] = SurfaceRGBA::Pack(src.Pixels()[i], 255);
            Surface16 gotA = Filled(8, 6, 7);
            plat::BlitAlpha(gotA, c.x, c.y, srcA, c.r, static_cast<uint8_t>(opacity));
            EXPECT_TRUE(SameSurface(gotA, want)) << "alpha " << c.x << "," << c.y << " op " << opacity;
        }
}

TEST(GfxBlit, StretchSamplesPixelCentresAndClipsKeepingTheMapping) {
    Surface16 src = Numbered16(2, 2, 0);
    Surface16 dst(4, 4);
    plat::StretchBlit(dst, {0, 0, 4, 4}, src, {0, 0, 2, 2});
    // Destination column x samples source column (2x + 1) * 2 / 8, which gives 0, 0, 1, 1 for x =
    // 0 to 3. Rows go the same way, and source row 1 starts at 64.
    uint16_t want[4][4] = {{0, 0, 1, 1}, {0, 0, 1, 1}, {64, 64, 65, 65}, {64, 64, 65, 65}};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(dst.Row(y)[x], want[y][x]);

    // Against the mapping of the whole rectangles, pixel by pixel.
    const Surface16 big = Numbered16(7, 5, 0);
    // The cases hang over the destination, over the source, or span huge ranges. In the last one
    // the source is 4294967295 wide for 8 columns: columns 3 and 4 sample about 268 million to
    // either side of 0, so nothing may be drawn.
    struct Case {
        Rect d, s;
    } cases[] = {
        {{-3, -2, 11, 9}, {0, 0, 7, 5}}, {{2, 1, 5, 3}, {0, 0, 7, 5}},     {{1, 1, 9, 8}, {-2, -3, 9, 8}},
        {{0, 0, 8, 6}, {5, 4, 2, 1}},   {{INT_MIN / 2, 0, INT_MAX / 2, 6}, {0, 0, 7, 5}},
        {{0, 0, 8, 6}, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}},
    };
    for (const Case& c : cases)
        for (int opacity : {255, 100}) {
            Surface16 got = Filled(8, 6, 3), ref = Filled(8, 6, 3);
            SurfaceRGBA bigA(7, 5);
            for (int i = 0; i < 35; ++i) bigA.Pixels()[i] = SurfaceRGBA::Pack(big.Pixels()[i], 255);
            Surface16 gotA = Filled(8, 6, 3);
            plat::StretchBlit(got, c.d, big, c.s, static_cast<uint8_t>(opacity));
            plat::StretchBlitAlpha(gotA, c.d, bigA, c.s, static_cast<uint8_t>(opacity));
            // The edges are widened before subtracting, since INT_MAX - INT_MIN does not fit an
            // int. The 128-bit type then leaves room for the doubled products below.
            __int128 dw = int64_t{c.d.right} - c.d.left, dh = int64_t{c.d.bottom} - c.d.top;
            __int128 sw = int64_t{c.s.right} - c.s.left, sh = int64_t{c.s.bottom} - c.s.top;
            for (int y = 0; y < 6; ++y)
                for (int x = 0; x < 8; ++x) {
                    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) continue;
                    if (x < c.d.left || x >= c.d.right || y < c.d.top || y >= c.d.bottom) continue;
                    // This takes the source pixel under the centre of the destination pixel. For a
                    // destination from -3 to 11 and a source 7 wide, column 0 gives (2 * 3 + 1) *
                    // 7 / 28 = 1. The test above has ruled out x left of the rectangle, so the
                    // numerator is positive and the division rounds down.
                    int64_t sx = c.s.left + static_cast<int64_t>((2 * (x - __int128{c.d.left}) + 1) * sw / (2 * dw));
                    int64_t sy = c.s.top + static_cast<int64_t>((2 * (y - __int128{c.d.top}) + 1) * sh / (2 * dh));
                    // The source is clipped after the mapping, so a rectangle that sticks out of
                    // it leaves destination pixels alone and does not change the scale of the
                    // others.
                    if (sx < 0 || sy < 0 || sx >= 7 || sy >= 5) continue;
                    uint16_t& p = ref.Row(y)[x];
                    p = BlendPixel(p, big.Row(static_cast<int>(sy))[sx], BlendWeight(static_cast<uint8_t>(opacity)));
                }
            EXPECT_TRUE(SameSurface(got, ref)) << c.d.left << " " << c.s.left << " op " << opacity;
            EXPECT_TRUE(SameSurface(gotA, ref)) << "alpha " << c.d.left << " " << c.s.left << " op " << opacity;
        }
}

TEST(GfxBlit, FillsAndLinesStayInsideTheSurface) {
    Surface16 s = Filled(6, 4, 0);
    // Right and bottom are exclusive and may lie far outside; only rows 2 and 3 are left after
    // clipping.
    plat::FillRect(s, {-100, 2, 100, 100}, 0xFFFF);
    plat::FillRect(s, {4, 0, 2, 4}, 0x1234);  // inverted: nothing
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(s.Row(y)[x], y >= 2 ? 0xFFFF : 0) << x << "," << y;

    // Ends far outside: the walk covers just the surface's part of the line.
    Surface16 l = Filled(6, 4, 0);
    plat::DrawLine(l, INT_MIN, 1, INT_MAX, 1, 0xF800);
    plat::DrawLine(l, 3, INT_MAX, 3, INT_MIN, 0x07E0);
    plat::DrawLine(l, INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0x001F);  // the diagonal through (0, 0)
    // Where lines cross, the later one wins: on row 1 the vertical line covers column 3 and the
    // diagonal covers column 1, both over the horizontal line. At (3, 3) the diagonal covers the
    // vertical line in turn.
    for (int x = 0; x < 6; ++x) EXPECT_EQ(l.Row(1)[x], x == 3 ? 0x07E0 : (x == 1 ? 0x001F : 0xF800)) << x;
    for (int y = 0; y < 4; ++y) EXPECT_EQ(l.Row(y)[3], y == 3 ? 0x001F : 0x07E0) << y;
    EXPECT_EQ(l.Row(0)[0], 0x001F);
    EXPECT_EQ(l.Row(2)[2], 0x001F);

    plat::SetPixel(l, -1, 0, 1);
    plat::SetPixel(l, 6, 0, 1);
    EXPECT_EQ(plat::GetPixel(l, 99, 99), 0);

    // A shallow line: Bresenham's pixels, halves rounding down.
    Surface16 b = Filled(6, 4, 0);
    // The exact height at x = 0 to 4 is 0, 0.25, 0.5, 0.75 and 1. The half at x = 2 goes to row 0,
    // so the step down comes at x = 3.
    plat::DrawLine(b, 0, 0, 4, 1, 1);
    std::vector<int> rows;
    // Only row 0 is read: a column that is blank there is counted as lying on row 1.
    for (int x = 0; x <= 4; ++x) rows.push_back(b.Row(0)[x] ? 0 : 1);
    EXPECT_EQ(rows, (std::vector<int>{0, 0, 0, 1, 1}));
}

// Nothing here may write or read outside the surfaces; the sanitizer build
// turns any stray access into a failure.
TEST(GfxBlit, EmptySurfacesAndRectanglesDrawNothing) {
    Surface16 empty;
    SurfaceRGBA emptyA;
    Surface16 s = Filled(4, 4, 9);
    plat::Blit(s, 0, 0, empty, {0, 0, 4, 4});
    plat::BlitAlpha(s, 0, 0, emptyA, {0, 0, 4, 4});
    plat::StretchBlit(s, {0, 0, 4, 4}, empty, {0, 0, 4, 4});
    plat::StretchBlit(empty, {0, 0, 4, 4}, s, {0, 0, 4, 4});
    // The destination has no width as well, and the mapping divides by that width, so the call has
    // to give up before it gets there.
    plat::StretchBlitAlpha(s, {0, 0, 0, 4}, emptyA, {0, 0, 4, 4});
    plat::FillRect(empty, {0, 0, 4, 4}, 1);
    plat::DrawLine(empty, 0, 0, 3, 3, 1);
    EXPECT_TRUE(SameSurface(s, Filled(4, 4, 9)));
}

namespace {

// Rows of every kind the run builder meets: clear gaps and opaque and
// partial stretches of lengths round the thresholds it folds at, a clear
// row, an opaque row and a row of partial alpha.
// With long, opaque stretches come too (runs that keep a plain copy).
SurfaceRGBA RunPatterns(int w, int h, uint32_t seed, bool longOpaque = false) {
    // Rows 0, 1 and 2 are wholly clear, opaque and partial; later rows string together random
    // kinds with lengths from one of the tables. The fixed seed gives the same picture in every
    // run, so a failure can be repeated.
    SurfaceRGBA s(w, h);
    std::mt19937 rng(seed);
    const int shortLengths[] = {1, 2, 3, 5, 7, 8, 9, 15, 16, 17, 31, 32, 33};
    const int longLengths[] = {1, 3, 7, 15, 16, 17, 63, 64, 127, 128, 129, 200, 300};
    const int* lengths = longOpaque ? longLengths : shortLengths;
    for (int y = 0; y < h; ++y) {
        uint32_t* row = s.Row(y);
        for (int x = 0; x < w;) {
            const int kind = y == 0 ? 0 : y == 1 ? 1 : y == 2 ? 2 : static_cast<int>(rng() % 3);
            // Both tables hold 13 lengths, and the remainder must follow if either changes.
            const int n = y < 3 ? w : lengths[rng() % 13];
            for (int i = 0; i < n && x < w; ++i, ++x) {
                // Partial alpha stays within 1 to 254, so it never turns into a clear or an opaque
                // pixel by chance.
                const uint8_t a = kind == 0 ? 0 : kind == 1 ? 255 : static_cast<uint8_t>(1 + rng() % 254);
                // Clear pixels get a random colour too, so a blit that fails to skip them shows
                // up.
                row[x] = SurfaceRGBA::Pack(static_cast<uint16_t>(rng()), a);
            }
        }
    }
    return s;
}

Surface16 Noise16(int w, int h, uint32_t seed) {
    Surface16 s(w, h);
    std::mt19937 rng(seed);
    for (int i = 0; i < w * h; ++i) s.Pixels()[i] = static_cast<uint16_t>(rng());
    return s;
}

// The one-pixel model for all alpha blits: the pixel's alpha is scaled by the opacity first, so
// 128 at opacity 128 weighs 64, and a result of 0 leaves the destination as it was.
uint16_t AlphaOver(uint16_t d, uint32_t p, uint8_t opacity) {
    uint8_t a = plat::MulAlpha(SurfaceRGBA::AlphaOf(p), opacity);
    return a == 0 ? d : BlendPixel(d, SurfaceRGBA::ColourOf(p), BlendWeight(a));
}

}  // namespace

// The alpha blit goes by each row's runs (skipping clear, copying opaque);
// pixel for pixel it must give what the plain per-pixel loop gives, wherever
// the source rectangle cuts the runs or the bands of frame columns, and
// wherever the destination clips.
TEST(GfxBlit, AlphaBlitsByRunsMatchThePixelLoop) {
    struct Cut {
        int band, opacity;
    };
    const Cut cuts[] = {{0, 255}, {0, 200}, {0, 1}, {40, 255}, {40, 200}, {17, 255}, {17, 1}, {150, 255}};
    for (bool longOpaque : {false, true})
        for (bool compact : {false, true}) {
            const int w = longOpaque ? 400 : 120;
            const SurfaceRGBA pixels = RunPatterns(w, 9, 3, longOpaque);
            // The destination is 20 columns narrower than the source. The blits start at row 2 and
            // are 9 rows high, so rows 0, 1 and 11 must keep the background.
            const Surface16 base = Noise16(w - 20, 12, 4);
            for (Cut c : cuts) {
                // A compacted picture keeps only its runs' pixels (the long
                // opaque ones as plain colours): the blits read those.
                SurfaceRGBA src = pixels;
                // The width is set before compacting, so that the packed pixels are laid out by
                // the bands this case asks for.
                src.SetRunBandWidth(c.band);
                if (compact) src.Compact();
                const uint8_t opacity = static_cast<uint8_t>(c.opacity);
                // A step of 7 shares no factor with the bands of 40 and 17, so the left edge falls
                // at varying places within a band.
                for (int left = 0; left < w; left += 7)
                    for (int width : {1, 5, 8, 13, 40, 120, 400})
                        for (int x : {-30, 0, 9, 70}) {
                            Surface16 got = base, want = base;
                            plat::BlitAlpha(got, x, 2, src, {left, 0, left + width, 9}, opacity);
                            for (int sy = 0; sy < 9; ++sy)
                                for (int sx = left; sx < std::min(left + width, w); ++sx) {
                                    const int dx = x + sx - left, dy = 2 + sy;
                                    if (dx < 0 || dx >= base.Width() || dy >= 12) continue;
                                    uint16_t& p = want.Row(dy)[dx];
                                    // The expected pixel comes from the untouched original and not
                                    // from src, because reading a row of a compacted picture
                                    // brings its rows back and would undo the state being tested.
                                    p = AlphaOver(p, pixels.Row(sy)[sx], opacity);
                                }
                            ASSERT_TRUE(SameSurface(got, want))
                                << "w " << w << " compact " << compact << " band " << c.band << " op " << c.opacity
                                << " left " << left << " w " << width << " x " << x;
                        }
                // Blitting must read the packed form as it is, without unpacking the picture on
                // the way.
                EXPECT_EQ(src.IsCompact(), compact);
            }
        }
}

// Scaled, the runs are mapped onto the destination columns: shrinking
// squeezes gaps and opaque stretches together, enlarging repeats rows.
TEST(GfxBlit, ScaledAlphaBlitsByRunsMatchThePixelLoop) {
    const SurfaceRGBA pixels = RunPatterns(120, 9, 5);
    const Surface16 base = Noise16(160, 30, 6);
    // With 15 columns for 120 source pixels, column 0 samples pixel 4 and column 1 samples pixel
    // 12, so a run of up to 7 pixels between them can vanish. Other widths shrink less, halve,
    // double or hang over an edge.
    const Rect dests[] = {{0, 0, 37, 5},    {0, 0, 15, 9},     {3, 0, 27, 9},  {0, 0, 52, 9},
                          {-20, 2, 140, 20}, {10, 0, 250, 29}, {5, 1, 65, 10}, {150, 0, 170, 9}};
    const Rect sources[] = {{0, 0, 120, 9}, {13, 2, 77, 8}};
    for (int band : {0, 40})
        for (bool compact : {false, true}) {
            SurfaceRGBA src = pixels;
            src.SetRunBandWidth(band);
            if (compact) src.Compact();
            for (int opacity : {255, 130})
                for (const Rect& d : dests)
                    for (const Rect& sr : sources) {
                        Surface16 got = base, want = base;
                        plat::StretchBlitAlpha(got, d, src, sr, static_cast<uint8_t>(opacity));
                        const int64_t dw = d.Width(), dh = d.Height(), sw = sr.Width(), sh = sr.Height();
                        for (int y = std::max(d.top, 0); y < std::min(d.bottom, 30); ++y)
                            for (int x = std::max(d.left, 0); x < std::min(d.right, 160); ++x) {
                                // No bounds check is needed, because both source rectangles lie
                                // inside the picture and a pixel's centre always maps to within
                                // the rectangle.
                                const int64_t sx = sr.left + (2 * (x - d.left) + 1) * sw / (2 * dw);
                                const int64_t sy = sr.top + (2 * (y - d.top) + 1) * sh / (2 * dh);
                                uint16_t& p = want.Row(y)[x];
                                p = AlphaOver(p, pixels.Row(static_cast<int>(sy))[sx], static_cast<uint8_t>(opacity));
                            }
                        ASSERT_TRUE(SameSurface(got, want)) << "band " << band << " compact " << compact << " op "
                                                            << opacity << " dest " << d.left << "," << d.right
                                                            << " src " << sr.left;
                    }
            EXPECT_EQ(src.IsCompact(), compact);
        }
}

// Stretching to exactly twice the width takes each source pixel twice in
// one step; clipped anywhere (even between a pixel's two copies) it must
// still sample as the mapping says.
TEST(GfxBlit, StretchToTwiceTheWidthSamplesAsTheMapping) {
    const Surface16 src = Noise16(50, 4, 11);
    const Surface16 base = Noise16(120, 10, 12);
    // Every rectangle is 100 wide, twice the source's 50. With left at -7 the first visible column
    // is the second copy of source pixel 3; with left at 31 the last one is the first copy of
    // pixel 44.
    const Rect dests[] = {{0, 0, 100, 8}, {-7, 1, 93, 9}, {31, 0, 131, 4}, {-1, -3, 99, 5}, {3, 2, 103, 10}};
    for (const Rect& d : dests)
        for (int opacity : {255, 140}) {
            Surface16 got = base, want = base;
            plat::StretchBlit(got, d, src, {0, 0, 50, 4}, static_cast<uint8_t>(opacity));
            for (int y = std::max(d.top, 0); y < std::min(d.bottom, 10); ++y)
                for (int x = std::max(d.left, 0); x < std::min(d.right, 120); ++x) {
                    // At exactly twice the width the general formula, (2k + 1) * 50 / 200 for the
                    // k-th column, comes down to k / 2. The height is not always doubled, so rows
                    // keep the full form.
                    const int sx = (x - d.left) / 2, sy = (2 * (y - d.top) + 1) * 4 / (2 * d.Height());
                    uint16_t& p = want.Row(y)[x];
                    p = BlendPixel(p, src.Row(sy)[sx], BlendWeight(static_cast<uint8_t>(opacity)));
                }
            EXPECT_TRUE(SameSurface(got, want)) << d.left << " op " << opacity;
        }
}

// A compacted picture answers for every pixel as the whole one did, and
// brings its rows back when they are asked for.
TEST(GfxBlit, ACompactedPictureKeepsEveryPixelItHad) {
    const SurfaceRGBA pixels = RunPatterns(300, 9, 7, true);
    SurfaceRGBA src = pixels;
    src.SetRunBandWidth(70);
    src.Compact();
    ASSERT_TRUE(src.IsCompact());
    std::vector<uint32_t> scratch(300, 0xDEADBEEF);
    for (int y = 0; y < 9; ++y) {
        // The returned pointer is indexed by picture column, not from 13, so the scratch buffer is
        // a whole row long. Only columns 13 to 289 were asked for, and only those are compared.
        const uint32_t* row = src.RowSpan(y, 13, 290, scratch.data());
        for (int x = 0; x < 300; ++x) {
            // Only where the alpha is 0 may the colour be dropped.
            const uint32_t want = pixels.Row(y)[x], got = src.At(x, y);
            ASSERT_EQ(SurfaceRGBA::AlphaOf(got), SurfaceRGBA::AlphaOf(want)) << x << "," << y;
            if (SurfaceRGBA::AlphaOf(want)) ASSERT_EQ(got, want) << x << "," << y;
            if (x >= 13 && x < 290) ASSERT_EQ(row[x], got) << x << "," << y;
        }
    }
    // Reading through At and RowSpan must leave the picture compacted; asking for Row, as below,
    // is what brings the whole pixels back, even through a const reference.
    ASSERT_TRUE(src.IsCompact());
    const SurfaceRGBA& whole = src;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 300; ++x) {
            const uint32_t want = pixels.Row(y)[x], got = whole.Row(y)[x];
            ASSERT_EQ(SurfaceRGBA::AlphaOf(got), SurfaceRGBA::AlphaOf(want)) << x << "," << y;
            if (SurfaceRGBA::AlphaOf(want)) ASSERT_EQ(got, want) << x << "," << y;
        }
    EXPECT_FALSE(src.IsCompact());
}

// Runs are built from the pixels when first needed; writing the pixels
// afterwards is seen by the next blit.
TEST(GfxBlit, AlphaBlitsSeePixelsWrittenAfterTheFirstBlit) {
    SurfaceRGBA src(16, 1);
    Surface16 dst = Filled(16, 1, 0);
    plat::BlitAlpha(dst, 0, 0, src, {0, 0, 16, 1});  // all clear
    EXPECT_TRUE(SameSurface(dst, Filled(16, 1, 0)));
    // The first blit has already built runs that call the whole row clear. If this write did not
    // make them stale, the second blit would skip all 16 pixels.
    for (int x = 0; x < 16; ++x) src.Row(0)[x] = SurfaceRGBA::Pack(0x1234, 255);
    plat::BlitAlpha(dst, 0, 0, src, {0, 0, 16, 1});
    EXPECT_TRUE(SameSurface(dst, Filled(16, 1, 0x1234)));
}

namespace {

// Every kernel of a table against the one-pixel blend, over lengths that
// take the short-row padding, the vector body and the overlapping last step;
// then the run kernels over rows of every kind of run, cut anywhere.
void ExpectKernelsMatchThePixelBlend(const plat::BlitKernels& k) {
    std::mt19937 rng(7);
    // Lengths start at 0, so the kernels must also accept an empty row. Going up to 69 gives
    // lengths on and off the multiples of 8 and 16.
    for (int n = 0; n < 70; ++n)
        for (int op : {0, 1, 77, 128, 254, 255}) {
            std::vector<uint16_t> d(n), s(n), want(n);
            std::vector<uint32_t> sa(n), so(n);
            for (int i = 0; i < n; ++i) {
                d[i] = static_cast<uint16_t>(rng());
                s[i] = static_cast<uint16_t>(rng());
                // Runs of clear and opaque pixels take the shortcuts.
                uint8_t a = i % 16 < 8 ? (n % 3 == 0 ? 0 : 255) : static_cast<uint8_t>(rng());
                sa[i] = SurfaceRGBA::Pack(s[i], a);
                so[i] = SurfaceRGBA::Pack(s[i], 255);
            }
            const uint8_t o = static_cast<uint8_t>(op);
            // The kernels write in place, so each one starts from a fresh copy of d, and the
            // expected row is worked out from d itself.
            std::vector<uint16_t> got = d;
            k.blendRow(got.data(), s.data(), n, o);
            for (int i = 0; i < n; ++i) want[i] = BlendPixel(d[i], s[i], BlendWeight(o));
            EXPECT_EQ(got, want) << k.name << " row " << n << " " << op;

            got = d;
            k.blendRowAlpha(got.data(), sa.data(), n, o);
            for (int i = 0; i < n; ++i) want[i] = AlphaOver(d[i], sa[i], o);
            EXPECT_EQ(got, want) << k.name << " alpha " << n << " " << op;

            got = d;
            k.blendRowOpaque(got.data(), so.data(), n, o);
            for (int i = 0; i < n; ++i) want[i] = AlphaOver(d[i], so[i], o);
            EXPECT_EQ(got, want) << k.name << " opaque " << n << " " << op;

            got = d;
            k.copyRowOpaque(got.data(), so.data(), n);
            EXPECT_EQ(got, s) << k.name << " copy " << n;

            std::vector<uint16_t> twice(2 * n, 0), wantTwice(2 * n);
            k.doubleRow(twice.data(), s.data(), n);
            for (int i = 0; i < 2 * n; ++i) wantTwice[i] = s[i / 2];
            EXPECT_EQ(twice, wantTwice) << k.name << " double " << n;

            got = d;
            k.fillRow(got.data(), n, 0x7BEF, o);
            for (int i = 0; i < n; ++i) want[i] = BlendPixel(d[i], 0x7BEF, BlendWeight(o));
            EXPECT_EQ(got, want) << k.name << " fill " << n << " " << op;
        }

    SurfaceRGBA src = RunPatterns(90, 12, 9);
    const Surface16 base = Noise16(90, 12, 10);
    for (int band : {0, 30})
        for (int op : {255, 90}) {
            src.SetRunBandWidth(band);
            const plat::AlphaRuns& runs = static_cast<const SurfaceRGBA&>(src).Runs();
            // The reported width is used and not the one set, because band may be 0 and the loops
            // below divide by it.
            const int bandWidth = runs.BandWidth();
            for (int lo = 0; lo < 90; lo += 3)
                for (int hi = lo + 1; hi <= std::min(90, (lo / bandWidth + 1) * bandWidth); hi += 4) {
                    const int b = lo / bandWidth;
                    Surface16 got = base, want = base;
                    // The destination pointer is already moved to column lo, while the source
                    // pointer stays at column 0, since lo and hi are given as columns of the
                    // picture.
                    k.blendRunRows(got.Row(0) + lo, got.Pitch(), src.Row(0), src.Pitch(), runs.Data(),
                                   runs.Starts(b, 0), 12, lo, hi, static_cast<uint8_t>(op));
                    for (int y = 0; y < 12; ++y)
                        for (int x = lo; x < hi; ++x)
                            want.Row(y)[x] = AlphaOver(want.Row(y)[x], src.Row(y)[x], static_cast<uint8_t>(op));
                    ASSERT_TRUE(SameSurface(got, want))
                        << k.name << " band " << band << " op " << op << " lo " << lo << " hi " << hi;
                }
        }

    // The same rows compacted: pixels run after run, long opaque runs plain.
    const SurfaceRGBA pixels = RunPatterns(300, 12, 13, true);
    // A picture 300 wide leaves room for the long opaque stretches, which the 90-column one above
    // could not hold whole.
    const Surface16 wide = Noise16(300, 12, 14);
    for (int band : {0, 70})
        for (int op : {255, 90}) {
            SurfaceRGBA packed = pixels;
            packed.SetRunBandWidth(band);
            packed.Compact();
            const int bandWidth = static_cast<const SurfaceRGBA&>(packed).Runs().BandWidth();
            for (int lo = 0; lo < 300; lo += 11)
                for (int hi = lo + 1; hi <= std::min(300, (lo / bandWidth + 1) * bandWidth); hi += 6) {
                    Surface16 got = wide, want = wide;
                    // The packed pixels come from the band's start at row 0 and carry no pitch.
                    // Clipping to lo and hi is left to the kernel, which has to find its place
                    // inside the runs.
                    k.blendPackedRows(got.Row(0) + lo, got.Pitch(), packed.Packed(lo / bandWidth, 0), 12, lo, hi,
                                      static_cast<uint8_t>(op));
                    for (int y = 0; y < 12; ++y)
                        for (int x = lo; x < hi; ++x)
                            want.Row(y)[x] = AlphaOver(want.Row(y)[x], pixels.Row(y)[x], static_cast<uint8_t>(op));
                    ASSERT_TRUE(SameSurface(got, want))
                        << k.name << " packed band " << band << " op " << op << " lo " << lo << " hi " << hi;
                }
        }
}

}  // namespace

// The plain table needs no check for null, as ScalarKernels hands back a table and not a pointer.
TEST(GfxBlitKernels, PlainKernelsMatchThePixelBlend) { ExpectKernelsMatchThePixelBlend(plat::ScalarKernels()); }

TEST(GfxBlitKernels, Sse2KernelsMatchThePixelBlend) {
    // GTEST_SKIP returns from the test, so the pointer is dereferenced only when there is a table.
    if (!plat::Sse2Kernels()) GTEST_SKIP() << "this build has no SSE2 kernels";
    ExpectKernelsMatchThePixelBlend(*plat::Sse2Kernels());
}

TEST(GfxBlitKernels, Avx2KernelsMatchThePixelBlend) {
    if (!plat::Avx2Kernels()) GTEST_SKIP() << "this CPU has no AVX2: its kernels are not tried";
    ExpectKernelsMatchThePixelBlend(*plat::Avx2Kernels());
}

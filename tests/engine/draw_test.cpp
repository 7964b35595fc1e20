/*
 * Checks the display's 16-bit drawing pixel by pixel: pictures, scaling, tints, fills, lines, raw
 * copies, strips, grids and screenshots. The fixture points the display at a small buffer of its
 * own; tests draw into it and compare the pixels with values worked out in the test, or with a
 * second way of drawing the same thing. Edge rules differ by call: pictures stop before the clip
 * rectangle's right and bottom, fading lines and raw copies count those edges as inside, and fills
 * and plain lines ignore the clip.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/display.h"
#include "engine/display_impl.h"
#include "engine/image.h"
#include "platform/gfx/blit.h"
#include "platform/gfx/decode.h"
#include "platform/gfx/surface.h"
#include "tests/engine/image_fixture.h"

using gfx_fixtures::Rgba;
using plat::BlendPixel;
using plat::BlendWeight;
using plat::Rgb565;
using plat::Surface16;

namespace {

constexpr uint16_t kBg = 0x0841;  // (1, 2, 1): not black, so untouched pixels show
constexpr uint16_t kWhite = 0xFFFF;

// Packs fields that are already in range, 0 to 31 for red and blue and 0 to 63 for green; a larger
// value would spill into the field above it.
uint16_t Px(int r5, int g6, int b5) { return static_cast<uint16_t>(r5 << 11 | g6 << 5 | b5); }

// Distinct opaque colours per pixel.
Rgba Numbered(int x, int y) { return {static_cast<uint8_t>(x * 24 + 8), static_cast<uint8_t>(y * 28 + 4), 200, 255}; }
Rgba White(int, int) { return {255, 255, 255, 255}; }

// Drawing into a small off-screen back buffer of the display.
class DrawTest : public image_fixture::PictureTest {
protected:
    void SetUp() override {
        PictureTest::SetUp();
        // Uses the display an earlier test left if there is one, so the state saved below has to
        // be put back for the next test.
        display = ruaDisplay::Get() ? ruaDisplay::Get() : ruaDisplay::Create(800, 600, "draw", true, 16);
        impl = display->GetImpl();
        savedBuffer = impl->backBuffer;
        savedWidth = impl->width;
        savedHeight = impl->height;
        savedClip = impl->clip;
        UseBuffer(12, 10);
    }
    // The display outlives the fixture while buffer is a member of it, so the saved pointer must
    // go back before the fixture dies, or the display would keep the address of a destroyed
    // surface.
    void TearDown() override {
        impl->backBuffer = savedBuffer;
        impl->width = savedWidth;
        impl->height = savedHeight;
        impl->clip = savedClip;
        PictureTest::TearDown();
    }
    // Makes the display draw into buffer at the given size, filled with kBg. The order matters:
    // Fill covers the size Resize has set, and ResetClipRect comes after the new width and height
    // so the clip spans them. A clip rectangle set earlier is lost.
    void UseBuffer(int w, int h) {
        buffer.Resize(w, h);
        Fill(kBg);
        impl->backBuffer = &buffer;
        impl->width = w;
        impl->height = h;
        display->ResetClipRect();
    }
    void Fill(uint16_t v) {
        for (int i = 0; i < buffer.Width() * buffer.Height(); ++i) buffer.Pixels()[i] = v;
    }
    uint16_t At(int x, int y) const { return buffer.Row(y)[x]; }
    std::vector<uint16_t> Pixels() const {
        return {buffer.Pixels(), buffer.Pixels() + buffer.Width() * buffer.Height()};
    }

    ruaDisplay* display = nullptr;
    ruaDisplayImpl* impl = nullptr;
    plat::Surface16* savedBuffer = nullptr;
    int savedWidth = 0, savedHeight = 0;
    ruaRect savedClip;
    Surface16 buffer;
};

}  // namespace

// Pictures are clipped to the clip rectangle at every edge; positions off the
// left and top move into the picture.
TEST_F(DrawTest, PicturesClipToTheClipRectangle) {
    Bmp("pic.bmp", 4, 3, Numbered);
    ruaImage pic("pic.bmp");
    struct Case {
        ruaRect clip;
        int x, y;
    } cases[] = {
        {{2, 1, 9, 7}, 3, 2},   {{2, 1, 9, 7}, 0, 0},     {{2, 1, 9, 7}, -3, -2}, {{2, 1, 9, 7}, 7, 5},
        {{2, 1, 9, 7}, 9, 1},   {{2, 1, 9, 7}, -2, 1},    {{2, 1, 9, 7}, 8, 6},   {{2, 1, 9, 7}, 100, -100},
        {{-5, -5, 50, 50}, 10, 8}, {{-5, -5, 50, 50}, -2, -1}, {{2, 1, 9, 7}, INT_MIN, INT_MAX},
    };
    // The four ways must agree, since opacity 1, 100 percent and a part covering the whole picture
    // change nothing. Worked case: the picture at (0, 0) with clip (2, 1, 9, 7) shows columns 2
    // and 3 of rows 1 and 2, read from those same places in the picture.
    for (const Case& c : cases)
        for (int way = 0; way < 4; ++way) {
            Fill(kBg);
            display->SetClipRect(c.clip.left, c.clip.top, c.clip.right, c.clip.bottom);
            if (way == 0) display->DrawImage(&pic, c.x, c.y);
            if (way == 1) display->DrawImageAlpha(&pic, c.x, c.y, 1.0f);
            if (way == 2) display->DrawImageScaled(&pic, c.x, c.y, 100, true);
            if (way == 3) display->DrawImagePart(&pic, c.x, c.y, ruaRect(0, 0, 4, 3));
            for (int y = 0; y < 10; ++y)
                for (int x = 0; x < 12; ++x) {
                    // Needs 64 bits: with c.x at INT_MIN, even 0 - c.x is one more than an int
                    // holds.
                    int64_t sx = int64_t{x} - c.x, sy = int64_t{y} - c.y;
                    bool drawn = sx >= 0 && sx < 4 && sy >= 0 && sy < 3 && x >= c.clip.left && x < c.clip.right &&
                                 y >= c.clip.top && y < c.clip.bottom;
                    Rgba p = drawn ? Numbered(static_cast<int>(sx), static_cast<int>(sy)) : Rgba{};
                    EXPECT_EQ(At(x, y), drawn ? Rgb565(p.r, p.g, p.b) : kBg)
                        << "way " << way << " at " << c.x << "," << c.y << " pixel " << x << "," << y;
                }
        }
}

TEST_F(DrawTest, AlphaAndOpacityRounding) {
    Fill(0);
    const uint8_t alphas[4] = {255, 0, 128, 255};
    Png("a.png", 4, 1, [&](int x, int) { return Rgba{255, 255, 255, alphas[x]}; });
    ruaImage a("a.png");
    display->DrawImage(&a, 0, 0);
    EXPECT_EQ(At(0, 0), kWhite);  // alpha 255 copies exactly
    EXPECT_EQ(At(1, 0), 0);       // alpha 0 leaves the pixel
    EXPECT_EQ(At(2, 0), BlendPixel(0, kWhite, BlendWeight(128)));

    // Pictures round the opacity (0.5 -> 128), fills truncate it (0.5 -> 127).
    display->DrawImageAlpha(&a, 0, 1, 0.5f);
    // 0.5 * 255 is 127.5, which becomes 128 here and 127 in the fill below, hence 16 against 15 in
    // red and blue.
    EXPECT_EQ(At(0, 1), Px(16, 32, 16));
    EXPECT_EQ(At(1, 1), 0);
    // The pixel's own alpha of 128 times an opacity of 128 / 255 is about 64.
    EXPECT_EQ(At(2, 1), BlendPixel(0, kWhite, BlendWeight(64)));  // the product of the two
    display->FillRect(ruaRect(0, 2, 4, 3), 1.0f, 1.0f, 1.0f, 0.5f);
    EXPECT_EQ(At(0, 2), Px(15, 31, 15));
    display->FillRect(ruaRect(0, 3, 4, 4), ruaColor(255, 255, 255, 255));
    EXPECT_EQ(At(3, 3), kWhite);
    // A plain picture is blended by the opacity alone.
    Bmp("w.bmp", 2, 1, White);
    ruaImage w("w.bmp");
    display->DrawImageAlpha(&w, 0, 4, 0.5f);
    EXPECT_EQ(At(1, 4), Px(16, 32, 16));
    display->DrawImageAlpha(&w, 0, 5, 0.0f);
    EXPECT_EQ(At(0, 5), 0);
}

TEST_F(DrawTest, FillsAndLinesIgnoreTheClipButStayInTheBuffer) {
    display->SetClipRect(5, 5, 6, 6);
    display->FillRect(ruaRect(-50, -50, 50, 3), ruaColorWhite);
    display->DrawLine(-100, 5, 100, 5, ruaColorRed);
    for (int x = 0; x < 12; ++x) {
        EXPECT_EQ(At(x, 0), kWhite);
        EXPECT_EQ(At(x, 2), kWhite);
        EXPECT_EQ(At(x, 5), 0xF800);
    }
    // The bottom of a fill is exclusive: row 2 is the last one painted for a bottom of 3.
    EXPECT_EQ(At(0, 3), kBg);

    // An outline is four lines that include their ends; translucent corners are blended twice.
    Fill(0);
    display->DrawRectOutline(ruaRect(1, 6, 5, 9), 1.0f, 1.0f, 1.0f, 0.5f);
    uint16_t once = BlendPixel(0, kWhite, BlendWeight(127));
    EXPECT_EQ(At(3, 6), once);
    EXPECT_EQ(At(5, 7), once);
    // Corner (1, 6) belongs to both the top and the left line and (5, 9) to the right and the
    // bottom, so their second blend starts from once rather than from black.
    EXPECT_EQ(At(1, 6), BlendPixel(once, kWhite, BlendWeight(127)));
    EXPECT_EQ(At(5, 9), BlendPixel(once, kWhite, BlendWeight(127)));
    EXPECT_EQ(At(3, 7), 0);
}

TEST_F(DrawTest, ScaledPicturesAreClippedToTheDisplay) {
    UseBuffer(800, 600);
    Fill(0);
    Bmp("big.bmp", 100, 60, White);
    ruaImage big("big.bmp");
    display->DrawImageScaled(&big, 200, 100, 50, true);
    int count = 0, minX = 800, minY = 600, maxX = -1, maxY = -1;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            if (At(x, y)) {
                ++count;
                minX = std::min(minX, x), minY = std::min(minY, y), maxX = std::max(maxX, x), maxY = std::max(maxY, y);
            }
    EXPECT_EQ(count, 50 * 30);
    // Half of 100 by 60 is 50 by 30, centred in the full-size area: (100 - 50) / 2 = 25 and (60 -
    // 30) / 2 = 15 are added to (200, 100).
    EXPECT_EQ(ruaRect(minX, minY, maxX + 1, maxY + 1), ruaRect(225, 115, 275, 145));

    // Past the display's right edge with a smaller clip rectangle: cut at the
    // display edge, and the clip rectangle is not applied.
    UseBuffer(40, 20);
    Bmp("cols.bmp", 20, 10, Numbered);
    ruaImage cols("cols.bmp");
    display->SetClipRect(0, 0, 10, 10);
    display->DrawImageScaled(&cols, 30, 0, 200, false);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) {
            // At 200 percent a picture pixel covers 2 by 2 buffer pixels, so columns 30 to 39 show
            // picture columns 0 to 4. Left of 30 the value of p is not used.
            Rgba p = Numbered((x - 30) / 2, y / 2);
            EXPECT_EQ(At(x, y), x >= 30 ? Rgb565(p.r, p.g, p.b) : kBg) << x << "," << y;
        }

    // Wholly right of the clip rectangle at 100 percent; a scale of 0 or below.
    Fill(kBg);
    // At 100 percent the clip is obeyed: its right edge 10 is exclusive, so a picture starting
    // there is wholly outside.
    display->DrawImageScaled(&cols, 10, 0, 100, false);
    display->DrawImageScaled(&cols, 0, 0, 0, true);
    display->DrawImageAlphaScaled(&cols, 0, 0, 1.0f, -50, false);
    // 1 percent of 20 by 10 is less than one pixel in both directions, which leaves nothing to
    // draw.
    display->DrawImageScaled(&cols, 0, 0, 1, false);
    EXPECT_EQ(Pixels(), std::vector<uint16_t>(40 * 20, kBg));
}

TEST_F(DrawTest, TintArithmetic) {
    // Colour (31, 0, 0) at alpha 200 over (0, 0, 31), tinted with (100, 100, 100, 128):
    // tint (12, 25, 12) at w5 16, w6 32 gives (20, 12, 6); blended at p5 25, p6 50: (15, 9, 10).
    Png("t.png", 2, 1, [](int x, int) { return Rgba{248, 0, 0, static_cast<uint8_t>(x == 0 ? 200 : 0)}; });
    ruaImageGrid t("t.png", 1, 1);
    Fill(Px(0, 0, 31));
    display->DrawGridFrameTinted(&t, 0, 0, 0, ruaColor(100, 100, 100, 128));
    EXPECT_EQ(At(0, 0), Px(15, 9, 10));
    EXPECT_EQ(At(1, 0), Px(0, 0, 31));

    // A full tint does not quite reach the colour: white over black at alpha 255 gives (29, 61, 29).
    Png("k.png", 1, 1, [](int, int) { return Rgba{0, 0, 0, 255}; });
    ruaImageStrip k("k.png", 1);
    Fill(0);
    display->SetClipRect(0, 0, 12, 10);
    ruaRect fr;
    ASSERT_EQ(k.GetFrameRect(0, fr), ruaRect(0, 0, 0, 1));  // a strip frame is one pixel short
    // A strip would have nothing to draw from this one-pixel picture, so the tint is checked
    // through a grid.
    ruaImageGrid kg("k.png", 1, 1);
    display->DrawGridFrameTinted(&kg, 0, 0, 0, ruaColor(255, 255, 255, 255));
    // The expected values follow from two truncating steps: the tint gives 31 * 31 >> 5 = 30 and
    // 63 * 63 >> 6 = 62, and the blend at alpha 255 then gives 30 * 31 >> 5 = 29 and 62 * 63 >> 6
    // = 61.
    EXPECT_EQ(At(0, 0), Px(29, 61, 29));

    // Tint alpha 0 draws the frame as it is.
    Fill(kBg);
    display->DrawGridFrameTinted(&t, 3, 3, 0, ruaColor(9, 9, 9, 0));
    std::vector<uint16_t> tinted = Pixels();
    Fill(kBg);
    display->DrawGridFrame(&t, 3, 3, 0);
    EXPECT_EQ(tinted, Pixels());

    // A plain picture: the frame, then a fill of the tint colour at the tint's alpha over the clipped frame.
    Bmp("p.bmp", 6, 4, Numbered);
    ruaImageStrip p("p.bmp", 2);  // frames of 3 x 4, drawn 2 x 4
    display->SetClipRect(0, 0, 12, 3);
    Fill(kBg);
    display->DrawStripFrameTinted(&p, 4, 1, 1, ruaColor(100, 100, 100, 128));
    tinted = Pixels();
    Fill(kBg);
    display->DrawImagePart(&p, 4, 1, ruaRect(3, 0, 5, 4));
    // FillRect ignores the clip, so its rectangle is cut by hand: the frame would reach row 4, but
    // the clip ends before row 3.
    display->FillRect(ruaRect(4, 1, 6, 3), ruaColor(100, 100, 100, 128));
    EXPECT_EQ(tinted, Pixels());
    EXPECT_NE(At(4, 1), kBg);
    EXPECT_EQ(At(4, 3), kBg);  // below the clip rectangle
    // At alpha 255 only the fill shows.
    display->DrawStripFrameTinted(&p, 0, 0, 0, ruaColor(255, 0, 0, 255));
    EXPECT_EQ(At(0, 0), 0xF800);
    EXPECT_EQ(At(1, 2), 0xF800);
    EXPECT_EQ(At(2, 0), kBg);
}

TEST_F(DrawTest, FadingLineArithmeticAndClipping) {
    // Wide enough for a line of 256 pixels, along which the opacity falls by exactly 1 per pixel,
    // so the value at k is 255 - k.
    UseBuffer(300, 3);
    Fill(0);
    display->DrawFadingLine(0, 1, 255, 1, ruaColorWhite, 1.0f, 0.0f);
    for (int k = 0; k <= 255; ++k) {
        int w5 = (255 - k) >> 3, w6 = (255 - k) >> 2;
        // At k = 0 this gives 30 and 62, so even full opacity falls short of white.
        EXPECT_EQ(At(k, 1), Px((31 * w5) >> 5, (63 * w6) >> 6, (31 * w5) >> 5)) << k;
    }
    EXPECT_EQ(At(256, 1), 0);

    // Rising, steep and backwards: from 0 toward 1 over 2 pixels.
    Fill(0);
    display->DrawFadingLine(10, 2, 10, 0, ruaColorWhite, 0.0f, 1.0f);
    EXPECT_EQ(At(10, 2), 0);
    EXPECT_EQ(At(10, 1), Px((31 * (127 >> 3)) >> 5, (63 * (127 >> 2)) >> 6, (31 * (127 >> 3)) >> 5));
    EXPECT_EQ(At(10, 0), Px(30, 62, 30));

    // One point: that pixel at the start opacity.
    Fill(0);
    display->DrawFadingLine(5, 1, 5, 1, ruaColorWhite, 0.5f, 1.0f);
    // An opacity of 0.5 counts as 128 here: 31 * 16 >> 5 = 15 and 63 * 32 >> 6 = 31, while 127
    // would give 14 and 30.
    EXPECT_EQ(At(5, 1), Px(15, 31, 15));

    // Ends on the clip rectangle's edges count as inside; beyond them nothing is drawn.
    display->SetClipRect(20, 0, 40, 2);
    Fill(0);
    display->DrawFadingLine(20, 0, 40, 2, ruaColorWhite, 1.0f, 1.0f);
    EXPECT_NE(At(40, 2), 0);
    Fill(0);
    // A line with an end outside the clip is dropped whole instead of being cut, so even its inner
    // pixels stay black and the buffer remains as Fill left it.
    display->DrawFadingLine(20, 0, 41, 2, ruaColorWhite, 1.0f, 1.0f);
    display->DrawFadingLine(19, 0, 30, 1, ruaColorWhite, 1.0f, 1.0f);
    display->SetClipRect(0, 0, 300, 3);  // edge included, but row 3 is outside the buffer
    display->DrawFadingLine(0, 0, 10, 3, ruaColorWhite, 1.0f, 1.0f);
    EXPECT_EQ(Pixels(), std::vector<uint16_t>(300 * 3, 0));
}

// The kit's line and the fading line walk the same pixels.
TEST_F(DrawTest, LinesFollowBresenham) {
    UseBuffer(20, 20);
    const int lines[][4] = {{2, 3, 17, 9}, {17, 9, 2, 3}, {5, 1, 8, 18}, {8, 18, 5, 1},
                            {0, 0, 19, 19}, {3, 10, 15, 10}, {4, 4, 6, 5}, {19, 0, 0, 7}};
    for (const auto& l : lines) {
        Fill(0);
        display->DrawLine(l[0], l[1], l[2], l[3], ruaColorWhite);
        std::vector<uint16_t> kit = Pixels();
        Fill(0);
        display->DrawFadingLine(l[0], l[1], l[2], l[3], ruaColorWhite, 1.0f, 1.0f);
        std::vector<uint16_t> fading = Pixels();
        // Compares lit against unlit rather than colours, because the fading line's full white is
        // a little darker than DrawLine's.
        for (size_t i = 0; i < kit.size(); ++i)
            EXPECT_EQ(kit[i] != 0, fading[i] != 0) << l[0] << "," << l[1] << "-" << l[2] << "," << l[3] << " at " << i;
        // Both ends must be lit, which also rules out two lines that agree by drawing nothing.
        EXPECT_NE(kit[l[1] * 20 + l[0]], 0);
        EXPECT_NE(kit[l[3] * 20 + l[2]], 0);
    }
}

TEST_F(DrawTest, PixelsAndRawCopies) {
    display->SetPixel(2, 2, ruaColor(255, 128, 8, 0));
    ruaColor c;
    // The colour's alpha 0 is ignored on writing and comes back as 255. Green 128 is kept in 6
    // bits as 32 and read back as 32 * 4 + 2 = 130, its top bits repeated at the bottom; 255 and 8
    // survive 5 bits unchanged.
    EXPECT_EQ(display->GetPixel(c, 2, 2), ruaColor(255, 130, 8, 255));
    display->SetPixel(-1, 2, ruaColorWhite);
    display->SetPixel(12, 2, ruaColorWhite);
    EXPECT_EQ(display->GetPixel(c, 12, 0), ruaColor(0, 0, 0, 255));

    const uint16_t block[6] = {1, 2, 3, 4, 5, 6};
    display->SetClipRect(2, 2, 4, 3);
    // Columns 2 to 4 and rows 2 to 3 are accepted although the clip ends at 4 and 3; a picture
    // would lose its last column and row here.
    display->DrawPixels565(2, 2, 3, 2, 4, block, 0);  // bottom-right (4, 3) on the clip's edges
    EXPECT_EQ(At(2, 2), 1);
    EXPECT_EQ(At(4, 2), 3);
    EXPECT_EQ(At(2, 3), 4);
    EXPECT_EQ(At(4, 3), 6);
    Fill(kBg);
    // Column 5 is outside, and the copy is refused as a whole, so not even the columns that fit
    // appear.
    display->DrawPixels565(3, 2, 3, 2, 4, block, 0);  // reaches past the clip
    display->DrawPixels565(2, 2, 3, 2, 2, block, 0);  // not format 4
    display->ResetClipRect();
    display->DrawPixels565(10, 8, 3, 2, 4, block, 0);  // past the buffer
    display->DrawPixels565(0, 0, 3, 2, 4, nullptr, 0);
    display->DrawPixels565(0, 0, INT_MAX, 2, 4, block, 0);
    EXPECT_EQ(Pixels(), std::vector<uint16_t>(12 * 10, kBg));
}

TEST_F(DrawTest, GridCellsFramesAndTiles) {
    // 5 x 2 frames of 2 x 2, each one colour.
    auto frameColour = [](int col, int row) { return Rgba{static_cast<uint8_t>(col * 50), static_cast<uint8_t>(row * 200), 80, 255}; };
    Png("g.png", 10, 4, [&](int x, int y) { return frameColour(x / 2, y / 2); });
    ruaImageGrid grid("g.png", 5, 2);
    Rgba want = frameColour(2, 1);
    // The cell is given as row 1, column 2, which is frame 1 * 5 + 2 = 7 in the frame calls below,
    // so the five calls must paint the same colour side by side.
    display->DrawGridCell(&grid, 0, 0, 1, 2);
    display->DrawGridFrame(&grid, 2, 0, 7);
    display->DrawGridFrameAlpha(&grid, 4, 0, 7, 1.0f);
    display->DrawGridFrameScaled(&grid, 6, 0, 7, 100, false);
    display->DrawGridCellScaled(&grid, 8, 0, 1, 2, 100, false);
    for (int x = 0; x < 10; ++x) EXPECT_EQ(At(x, 1), Rgb565(want.r, want.g, want.b)) << x;
    EXPECT_EQ(At(10, 0), kBg);

    // A tiled grid draws each frame from its own tile.
    Png("t00.png", 2, 2, [](int, int) { return Rgba{255, 0, 0, 255}; });
    Png("t10.png", 2, 2, [](int, int) { return Rgba{0, 0, 255, 255}; });
    // The first digit in a tile's name is the column: frame 1 of this grid, 2 wide, comes from
    // t10, the blue one.
    ruaImageGrid tiled("t", ".png", 2, 1, 2, 1);
    display->DrawGridFrame(&tiled, 0, 4, 1);
    display->DrawGridFrame(&tiled, 2, 4, 0);
    EXPECT_EQ(At(0, 4), 0x001F);
    EXPECT_EQ(At(2, 4), 0xF800);
}

TEST_F(DrawTest, NothingToDrawDrawsNothing) {
    ruaImage missing("missing.png");
    ruaImageStrip noFrames("missing.bmp", 0);
    ruaImageGrid noGrid("missing.png", 0, 0);
    Bmp("w.bmp", 4, 4, White);
    // These two hold a loaded picture but no frames, so they stay out of the first loop, where
    // DrawImage would show the picture.
    ruaImageStrip zeroStrip("w.bmp", 0);
    ruaImageGrid zeroGrid("w.bmp", 0, 0);
    ruaImage none;
    for (ruaImage* image : {&missing, static_cast<ruaImage*>(&noFrames), static_cast<ruaImage*>(&noGrid), &none,
                            static_cast<ruaImage*>(nullptr)}) {
        display->DrawImage(image);
        display->DrawImageAlpha(image, 1, 1, 0.5f);
        display->DrawImagePart(image, 0, 0, ruaRect(0, 0, 5, 5));
        display->DrawImageScaled(image, 0, 0, 200, true);
        display->DrawImagePartAlphaScaled(image, 0, 0, ruaRect(0, 0, 5, 5), 0.5f, 50, false);
    }
    for (ruaImageStrip* s : {&noFrames, &zeroStrip}) {
        display->DrawStripFrame(s, 0, 0, 1);
        display->DrawStripFrameTinted(s, 0, 0, 1, ruaColor(1, 2, 3, 128));
    }
    for (ruaImageGrid* g : {&noGrid, &zeroGrid}) {
        display->DrawGridFrame(g, 0, 0, 3);
        display->DrawGridFrameAlphaScaled(g, 0, 0, 3, 0.5f, 150, true);
        display->DrawGridFrameTinted(g, 0, 0, 3, ruaColor(1, 2, 3, 128));
    }
    display->DrawStripFrame(nullptr, 0, 0, 0);
    display->DrawGridCell(nullptr, 0, 0, 0, 0);
    EXPECT_EQ(Pixels(), std::vector<uint16_t>(12 * 10, kBg));
}

TEST_F(DrawTest, WithoutABackBufferEverythingIsSkipped) {
    Bmp("w.bmp", 4, 4, White);
    ruaImageStrip w("w.bmp", 2);
    ruaImageGrid g("w.bmp", 2, 2);
    // The images are loaded by now, so what stops the calls is the missing buffer. TearDown puts
    // the saved pointer back.
    impl->backBuffer = nullptr;
    display->DrawImage(&w, 0, 0);
    display->DrawImageScaled(&w, 0, 0, 50, true);
    display->DrawStripFrameTinted(&w, 0, 0, 0, ruaColor(1, 2, 3, 100));
    display->DrawGridFrameTinted(&g, 0, 0, 0, ruaColor(1, 2, 3, 255));
    display->FillRect(ruaRect(0, 0, 5, 5), ruaColorWhite);
    display->DrawRectOutline(ruaRect(0, 0, 5, 5), ruaColorWhite);
    display->DrawFadingLine(0, 0, 3, 3, ruaColorWhite, 1.0f, 0.0f);
    display->SetPixel(1, 1, ruaColorWhite);
    const uint16_t px[1] = {1};
    display->DrawPixels565(0, 0, 1, 1, 4, px, 0);
    ruaColor c(9, 9, 9, 9);
    EXPECT_EQ(display->GetPixel(c, 1, 1), ruaColor(0, 0, 0, 255));
    ruaRect r(0, 0, 5, 5);
    EXPECT_FALSE(display->SaveScreenshot((home.Path() + "shot").c_str()));
    EXPECT_FALSE(display->SaveScreenshotRect((home.Path() + "shot").c_str(), r));
    EXPECT_EQ(Pixels(), std::vector<uint16_t>(12 * 10, kBg));
}

TEST_F(DrawTest, ScreenshotsClampTheirRectangle) {
    UseBuffer(800, 600);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) buffer.Row(y)[x] = static_cast<uint16_t>(x * 81 + y * 7);
    std::string name = home.Path() + "shot";
    ruaRect r(-10, -10, 900, 700);
    ASSERT_TRUE(display->SaveScreenshotRect(name.c_str(), r));
    // The rectangle is clamped in the caller's variable, not in a copy.
    EXPECT_EQ(r, ruaRect(0, 0, 800, 600));
    Surface16 back;
    ASSERT_EQ(plat::LoadPicture(name + ".png", &back), plat::kGfxOk);
    EXPECT_EQ(back.Width(), 800);
    EXPECT_EQ(back.Height(), 600);
    EXPECT_TRUE(std::equal(back.Pixels(), back.Pixels() + 800 * 600, buffer.Pixels()));

    ruaRect part(10, 20, 30, 25);
    ASSERT_TRUE(display->SaveScreenshotRect((name + "2").c_str(), part));
    ASSERT_EQ(plat::LoadPicture(name + "2.png", &back), plat::kGfxOk);
    EXPECT_EQ(back.Width(), 20);
    EXPECT_EQ(back.Height(), 5);
    EXPECT_EQ(back.Row(4)[19], buffer.Row(24)[29]);

    ruaRect empty(5, 5, 5, 50);
    EXPECT_FALSE(display->SaveScreenshotRect(name.c_str(), empty));
    ruaRect outside(900, 0, 1000, 10);
    EXPECT_FALSE(display->SaveScreenshotRect(name.c_str(), outside));
    EXPECT_TRUE(display->SaveScreenshot((name + "3").c_str()));
    EXPECT_FALSE(display->SaveScreenshot((home.Path() + "no/such/folder/shot").c_str()));
}

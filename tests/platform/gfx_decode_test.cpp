/*
 * Checks the picture decoders by building small PNG, JPEG and BMP files in memory and comparing
 * the decoded pixels with the colours that went in. The fixture writers ask a function such as
 * Pattern for each pixel, so the same function later gives the expected value, while palette and
 * bitfield bitmaps are laid out by hand on top of BmpHeader. The tests enter at several levels:
 * into 565 or RGBA surfaces, into 8-bit RGBA, straight into the BMP reader, and from a path on
 * disk. Damaged input must give an error code and leave the surfaces empty.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/gfx/blit.h"
#include "platform/gfx/decode.h"
#include "tests/platform/gfx_fixtures.h"
#include "tests/support/temp_dir.h"

using namespace gfx_fixtures;
using plat::Rgb565;
using plat::SurfaceRGBA;

namespace {

// Each channel depends on the position, so swapped rows, columns or channels show up as wrong
// values. The casts wrap modulo 256: at x = 4, y = 2 the alpha is 4 * 60 + 2 * 20 = 280, stored as
// 24.
Rgba Pattern(int x, int y) {
    return {static_cast<uint8_t>(x * 40 + 7), static_cast<uint8_t>(y * 50 + 3), static_cast<uint8_t>(200 - x * 9),
            static_cast<uint8_t>(x * 60 + y * 20)};
}

// A bitmap header for hand-built files: 14 + headerSize bytes, then extra.
std::vector<uint8_t> BmpHeader(uint32_t headerSize, int32_t w, int32_t h, uint16_t bpp, uint32_t compression,
                               uint32_t pixelOffset, size_t total) {
    // Whatever is not set below stays zero, including the file size at offset 2 and the palette
    // count at 46, which a test fills in itself when it needs one. total must cover at least the
    // 34 bytes written here.
    std::vector<uint8_t> v(total, 0);
    v[0] = 'B', v[1] = 'M';
    Put32(v, 10, pixelOffset);
    Put32(v, 14, headerSize);
    Put32(v, 18, static_cast<uint32_t>(w));
    // A negative height marks rows stored top-down. The cast keeps the bits, so -2 is written as
    // 0xFFFFFFFE.
    Put32(v, 22, static_cast<uint32_t>(h));
    Put16(v, 26, 1);
    Put16(v, 28, bpp);
    Put32(v, 30, compression);
    return v;
}

}  // namespace

TEST(GfxDecode, PngKeepsAlphaAndTruncatesColoursTo565) {
    std::vector<uint8_t> png = PngBytes(5, 3, Pattern);
    SurfaceRGBA rgba;
    ASSERT_EQ(plat::DecodePicture(png.data(), png.size(), &rgba), plat::kGfxOk);
    ASSERT_EQ(rgba.Width(), 5);
    ASSERT_EQ(rgba.Height(), 3);
    plat::Surface16 plain;
    ASSERT_EQ(plat::DecodePicture(png.data(), png.size(), &plain), plat::kGfxOk);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            Rgba p = Pattern(x, y);
            // Pack is given a colour already cut to 565, so colours lose the same bits as in the
            // plain surface while alpha must survive exactly. Pixel (0, 0) has alpha 0 and must
            // still keep its colour.
            EXPECT_EQ(rgba.Row(y)[x], SurfaceRGBA::Pack(Rgb565(p.r, p.g, p.b), p.a)) << x << "," << y;
            EXPECT_EQ(plain.Row(y)[x], Rgb565(p.r, p.g, p.b));
        }
}

TEST(GfxDecode, JpegDecodesCloseToItsColours) {
    auto halves = [](int x, int) { return x < 8 ? Rgba{250, 30, 30, 255} : Rgba{20, 40, 230, 255}; };
    std::vector<uint8_t> jpg = JpegBytes(16, 8, halves);
    plat::Rgba8Picture pic;
    ASSERT_EQ(plat::DecodeRgba8(jpg.data(), jpg.size(), &pic), plat::kGfxOk);
    ASSERT_EQ(pic.width, 16);
    ASSERT_EQ(pic.height, 8);
    // One column well inside each half is sampled. libjpeg stores colour at reduced resolution by
    // default, so pixels beside the edge at x = 8 may blend both halves.
    for (int x : {1, 14}) {
        Rgba want = halves(x, 0);
        // Rows are packed without padding, four bytes per pixel: row 4 and x = 14 give (4 * 16 +
        // 14) * 4 = 312.
        const uint8_t* p = &pic.pixels[(4 * 16 + x) * 4];
        EXPECT_NEAR(p[0], want.r, 12);
        EXPECT_NEAR(p[1], want.g, 12);
        EXPECT_NEAR(p[2], want.b, 12);
        EXPECT_EQ(p[3], 255);
    }
    // Into an RGBA surface a JPEG is opaque.
    SurfaceRGBA rgba;
    ASSERT_EQ(plat::DecodePicture(jpg.data(), jpg.size(), &rgba), plat::kGfxOk);
    EXPECT_EQ(SurfaceRGBA::AlphaOf(rgba.Row(3)[3]), 255);
}

TEST(GfxDecode, Bmp24BottomUpWithRowPadding) {
    // Three pixels take 9 bytes, padded to 12, and the bottom row is stored first. A decoder that
    // ignored either would return wrong colours.
    std::vector<uint8_t> bmp = Bmp24Bytes(3, 2, Pattern);
    plat::Surface16 s;
    ASSERT_EQ(plat::DecodePicture(bmp.data(), bmp.size(), &s), plat::kGfxOk);
    ASSERT_EQ(s.Width(), 3);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            Rgba p = Pattern(x, y);
            EXPECT_EQ(s.Row(y)[x], Rgb565(p.r, p.g, p.b));
        }
}

TEST(GfxDecode, BmpPaletteDepthsAndBitfields) {
    // 8-bit, 2 x 2, top-down, a palette of 3 colours.
    {
        // The pixels start after 54 header bytes and three 4-byte palette entries, at 66. Each row
        // of two indices is padded to four bytes, which makes the file 74 bytes long.
        std::vector<uint8_t> v = BmpHeader(40, 2, -2, 8, 0, 54 + 12, 54 + 12 + 8);
        // Offset 46 holds the number of palette entries in use. Left at zero, an 8-bit bitmap
        // would count as having 256.
        Put32(v, 46, 3);
        uint8_t pal[12] = {0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0};  // red, green, blue (BGR0)
        std::memcpy(&v[54], pal, 12);
        uint8_t px[8] = {0, 1, 0, 0, 2, 0, 0, 0};
        std::memcpy(&v[66], px, 8);
        plat::Rgba8Picture pic;
        ASSERT_EQ(plat::DecodeBmp(v.data(), v.size(), &pic), plat::kGfxOk);
        auto at = [&](int x, int y) { return std::vector<uint8_t>(&pic.pixels[(y * 2 + x) * 4], &pic.pixels[(y * 2 + x) * 4 + 4]); };
        EXPECT_EQ(at(0, 0), (std::vector<uint8_t>{255, 0, 0, 255}));
        EXPECT_EQ(at(1, 0), (std::vector<uint8_t>{0, 255, 0, 255}));
        EXPECT_EQ(at(0, 1), (std::vector<uint8_t>{0, 0, 255, 255}));
        // An index past the palette is refused, not read from beyond it.
        v[66] = 7;
        EXPECT_EQ(plat::DecodeBmp(v.data(), v.size(), &pic), plat::kGfxInvalidBitmap);
    }
    // 1-bit and 4-bit rows: pixels from the high bits first.
    for (uint16_t bpp : {uint16_t{1}, uint16_t{4}}) {
        // The palette count at offset 46 stays zero here, which in a bitmap means the full table:
        // 2 entries for 1-bit, 16 for 4-bit.
        uint32_t colours = 1u << bpp;
        size_t palette = colours * 4;
        std::vector<uint8_t> v = BmpHeader(40, 3, 1, bpp, 0, static_cast<uint32_t>(54 + palette), 54 + palette + 4);
        for (uint32_t i = 0; i < colours; ++i) v[54 + i * 4 + 1] = static_cast<uint8_t>(i * 16);  // green = index x 16
        v[54 + palette] = bpp == 1 ? 0xA0 : 0x12;  // 1-bit: 1,0,1   4-bit: 1,2,then 0x3_
        v[54 + palette + 1] = 0x30;
        plat::Rgba8Picture pic;
        ASSERT_EQ(plat::DecodeBmp(v.data(), v.size(), &pic), plat::kGfxOk) << bpp;
        // Green is the index times 16: bits 1, 0, 1 give 16, 0, 16, and nibbles 1, 2, 3 give 16,
        // 32, 48, the last one from the second byte's high half.
        std::vector<int> want = bpp == 1 ? std::vector<int>{16, 0, 16} : std::vector<int>{16, 32, 48};
        for (int x = 0; x < 3; ++x) EXPECT_EQ(pic.pixels[x * 4 + 1], want[x]) << bpp << " " << x;
    }
    // 32-bit with a 108-byte header and an alpha mask; 16-bit 565 bitfields.
    {
        // With a 108-byte header the four masks at 54 to 69 lie inside the header, so the pixel
        // follows directly at 14 + 108 = 122.
        std::vector<uint8_t> v = BmpHeader(108, 1, 1, 32, 3, 14 + 108, 14 + 108 + 4);
        Put32(v, 54, 0x0000FF00);  // red
        Put32(v, 58, 0x00FF0000);  // green
        Put32(v, 62, 0xFF000000);  // blue
        Put32(v, 66, 0x000000FF);  // alpha
        // Each mask picks one byte of this value: red 0x33, green 0x22, blue 0x11, alpha 0x80. The
        // order is not the usual BGRA, so a decoder that ignored the masks would fail.
        Put32(v, 122, 0x11223380);
        plat::Rgba8Picture pic;
        ASSERT_EQ(plat::DecodeBmp(v.data(), v.size(), &pic), plat::kGfxOk);
        EXPECT_EQ(std::vector<uint8_t>(pic.pixels.begin(), pic.pixels.end()), (std::vector<uint8_t>{0x33, 0x22, 0x11, 0x80}));
    }
    {
        // A 40-byte header has no room for masks, so three of them follow it and push the pixel to
        // 66. Without an alpha mask the result must be opaque.
        std::vector<uint8_t> v = BmpHeader(40, 1, 1, 16, 3, 54 + 12, 54 + 12 + 4);
        Put32(v, 54, 0xF800);
        Put32(v, 58, 0x07E0);
        Put32(v, 62, 0x001F);
        Put16(v, 66, 0xFFE0);  // red 31, green 63, blue 0
        plat::Rgba8Picture pic;
        ASSERT_EQ(plat::DecodeBmp(v.data(), v.size(), &pic), plat::kGfxOk);
        // The largest 5-bit and 6-bit values must widen to a full 255, not to 31 << 3 = 248 or 63
        // << 2 = 252.
        EXPECT_EQ(std::vector<uint8_t>(pic.pixels.begin(), pic.pixels.end()), (std::vector<uint8_t>{255, 255, 0, 255}));
    }
}

TEST(GfxDecode, BrokenFilesAreNotValidPictures) {
    std::vector<uint8_t> bmp = Bmp24Bytes(4, 4, Pattern);
    std::vector<uint8_t> png = PngBytes(4, 4, Pattern);
    std::vector<uint8_t> jpg = JpegBytes(8, 8, Pattern);
    // cut and patched take the vector by value, so each case damages its own copy and the good
    // files stay usable for the next one.
    auto cut = [](std::vector<uint8_t> v, size_t n) {
        v.resize(n);
        return v;
    };
    auto patched = [](std::vector<uint8_t> v, size_t at, uint32_t value) {
        Put32(v, at, value);
        return v;
    };
    // Patched bitmap offsets: 10 is the pixel offset, 14 the header size, 18 the width, 22 the
    // height. A height of 0x80000000 has no positive counterpart in 32 bits, so it cannot simply
    // be negated. In the PNG, offset 29 is the header chunk's checksum, after 8 signature, 4
    // length, 4 type and 13 data bytes.
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"unknown format", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}},
        {"bitmap cut in its pixels", cut(bmp, bmp.size() - 5)},
        {"bitmap cut in its header", cut(bmp, 20)},
        {"bitmap pixel offset past the end", patched(bmp, 10, 0xFFFFFFF0u)},
        {"bitmap header size past the end", patched(bmp, 14, 0x7FFFFFFFu)},
        {"bitmap huge width", patched(bmp, 18, 100000)},
        {"bitmap width times height overflowing", patched(patched(bmp, 18, 16000), 22, 16000)},
        {"bitmap zero height", patched(bmp, 22, 0)},
        {"bitmap most negative height", patched(bmp, 22, 0x80000000u)},
        {"bitmap run-length compressed", patched(bmp, 30, 1)},
        {"bitmap odd depth", patched(bmp, 28, 0x00010007)},
        {"png cut", cut(png, png.size() / 2)},
        {"png bad checksum", patched(png, 29, 0xDEADBEEF)},
        {"jpeg cut to its header", cut(jpg, 20)},
    };
    for (const Case& c : cases) {
        plat::Surface16 s16;
        SurfaceRGBA s32;
        EXPECT_EQ(plat::DecodePicture(c.bytes.data(), c.bytes.size(), &s16), plat::kGfxInvalidBitmap) << c.what;
        EXPECT_EQ(plat::DecodePicture(c.bytes.data(), c.bytes.size(), &s32), plat::kGfxInvalidBitmap) << c.what;
        EXPECT_TRUE(s16.Empty() && s32.Empty()) << c.what;
    }
}

TEST(GfxDecode, FilesFoundAndMissing) {
    testing_support::TempDir dir;
    WriteBytes(dir.Path() + "a.bmp", Bmp24Bytes(2, 2, Pattern));
    WriteBytes(dir.Path() + "junk.png", {1, 2, 3});
    plat::Surface16 s;
    EXPECT_EQ(plat::LoadPicture(dir.Path() + "a.bmp", &s), plat::kGfxOk);
    EXPECT_EQ(s.Width(), 2);
    // The surface still holds a.bmp from the load above, and a failed load must clear it.
    EXPECT_EQ(plat::LoadPicture(dir.Path() + "none.bmp", &s), plat::kGfxBitmapNotFound);
    EXPECT_TRUE(s.Empty());
    SurfaceRGBA r;
    // The file exists but holds no picture, so the code differs from the one for a missing file.
    EXPECT_EQ(plat::LoadPicture(dir.Path() + "junk.png", &r), plat::kGfxInvalidBitmap);
    EXPECT_EQ(plat::LoadPicture(dir.Path(), &r), plat::kGfxBitmapNotFound);  // a folder
}

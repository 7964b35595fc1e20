/*
 * Tests how pictures are loaded, hit-tested and cut into frames. Each test writes small generated
 * files, loads them through the image classes and checks sizes, frame rectangles or the exact log
 * text. Sizes are chosen so that frame arithmetic leaves remainders or short last tiles, and so
 * that a picture's width tells which source it came from. The archive test depends on its order of
 * calls, since the archive and its password stay set from one load to the next.
 */
#include <gtest/gtest.h>
#include <zip.h>
#include <zlib.h>

#include "engine/image.h"
#include "platform/gfx/blit.h"
#include "platform/gfx/surface.h"
#include "tests/engine/image_fixture.h"

using gfx_fixtures::Rgba;
using image_fixture::PictureTest;

namespace {

// Alpha is 255 everywhere. The colours wrap once x or y passes 31, which does no harm because
// tests using this pattern look at sizes and alpha, not at colours.
Rgba Opaque(int x, int y) { return {static_cast<uint8_t>(x * 8), static_cast<uint8_t>(y * 8), 100, 255}; }
// Transparent left half, half-transparent right half.
Rgba HalfClear(int x, int) { return {255, 255, 255, static_cast<uint8_t>(x < 2 ? 0 : 1)}; }

// Adds one deflated entry, encrypted when a password is given. The asserts return from this helper
// only, so after a failure the calling test is marked failed but keeps running.
void AddToZip(zipFile zip, const std::string& name, const std::vector<uint8_t>& bytes, const char* password) {
    zip_fileinfo info{};
    // The checksum covers the uncompressed bytes and is needed up front, because minizip uses it
    // when it writes the header of an encrypted entry.
    uLong crc = crc32(0, bytes.data(), static_cast<uInt>(bytes.size()));
    ASSERT_EQ(zipOpenNewFileInZip3(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6, 0,
                                   -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, password, crc),
              ZIP_OK);
    ASSERT_EQ(zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size())), ZIP_OK);
    ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
}

}  // namespace

TEST_F(PictureTest, LoadLogsAndAlphaFollowsTheNamesLastThreeLetters) {
    // The name without a dot shows that only the last three letters count, and the mixed case
    // shows that case does not.
    for (const char* name : {"a.png", "b.PNG", "c.pNg", "dxpng"}) Png(name, 4, 2, Opaque);
    Bmp("e.jpg", 4, 2, Opaque);  // any format: only the name decides alpha
    struct Case {
        const char* name;
        bool alpha;
    } cases[] = {{"a.png", true}, {"b.PNG", true}, {"c.pNg", true}, {"dxpng", true}, {"e.jpg", false}};
    for (const Case& c : cases) {
        ruaImage image(c.name);
        EXPECT_EQ(image.HasAlpha(), c.alpha) << c.name;
        EXPECT_EQ(image.GetWidth(), 4) << c.name;
        EXPECT_EQ(image.GetHeight(), 2) << c.name;
        ASSERT_NE(image.GetSurface(), nullptr);
        // The RGBA surface exists exactly when the picture has alpha, so callers must be ready for
        // null on the others.
        EXPECT_EQ(image.GetSurface()->GetRgbaSurface() != nullptr, c.alpha) << c.name;
    }
    EXPECT_EQ(Log(), " Loading Graphic -> a.png\n - Success!\n\n"
                     " Loading Graphic -> b.PNG\n - Success!\n\n"
                     " Loading Graphic -> c.pNg\n - Success!\n\n"
                     " Loading Graphic -> dxpng\n - Success!\n\n"
                     " Loading Graphic -> e.jpg\n - Success!\n\n");
}

TEST_F(PictureTest, FailedLoadsAreLoggedAndLeaveAnEmptyPicture) {
    // Starts with the BMP signature but is far too short to parse, which leads to a different
    // error from that of a missing file.
    gfx_fixtures::WriteBytes(images + "broken.bmp", {'B', 'M', 1, 2, 3});
    ruaImage missing("missing.png");
    ruaImage broken("broken.bmp");
    // An empty name and a default-built picture attempt no load, so the log expected below has
    // entries for the other two only.
    ruaImage none("");
    ruaImage bare;
    for (ruaImage* image : {&missing, &broken, &none, &bare}) {
        EXPECT_EQ(image->GetWidth(), 0);
        EXPECT_EQ(image->GetHeight(), 0);
        EXPECT_FALSE(image->IsOpaqueAt(0, 0));
    }
    EXPECT_EQ(Log(), " Loading Graphic -> missing.png\n"
                     "  - Error: BITMAPNOTFOUND: The specified bitmap could not be found\n \n"
                     " Loading Graphic -> broken.bmp\n"
                     "  - Error: INVALIDBITMAP: The bitmap file could not be parsed.\n \n");
}

// Both pictures are 4 x 2, so valid positions are x 0 to 3 and y 0 to 1. Positions just outside
// count as not opaque, whatever the format.
TEST_F(PictureTest, HitTestUsesAlphaOnlyForPngPictures) {
    Png("half.png", 4, 2, HalfClear);
    Bmp("plain.bmp", 4, 2, Opaque);
    ruaImage half("half.png");
    ruaImage plain("plain.bmp");
    // Column 1 lies in the half with alpha 0.
    EXPECT_FALSE(half.IsOpaqueAt(1, 1));
    EXPECT_TRUE(half.IsOpaqueAt(2, 0));  // alpha 1 is not fully transparent
    EXPECT_FALSE(half.IsOpaqueAt(4, 0));
    EXPECT_FALSE(half.IsOpaqueAt(-1, 0));
    // Without alpha, a position inside the picture counts as opaque.
    EXPECT_TRUE(plain.IsOpaqueAt(0, 0));
    EXPECT_FALSE(plain.IsOpaqueAt(0, 2));
}

TEST_F(PictureTest, StripAndGridFrames) {
    Png("strip.png", 301, 20, Opaque);
    ruaImageStrip strip("strip.png", 3);
    ruaRect r;
    // 301 / 3 gives 100, and the pixel left over belongs to no frame.
    EXPECT_EQ(strip.GetFrameWidth(), 100);
    // A strip frame's right edge is its last pixel column: frame 2 starts at 2 * 100 = 200 and
    // ends at 200 + 100 - 1 = 299. The bottom edge is the full height, and grid frames below end
    // where the next one starts.
    EXPECT_EQ(strip.GetFrameRect(2, r), ruaRect(200, 0, 299, 20));
    EXPECT_EQ(strip.GetFrameRect(0, r), ruaRect(0, 0, 99, 20));

    Png("grid.png", 50, 30, Opaque);
    ruaImageGrid grid("grid.png", 5, 3);
    // Frames are 50 / 5 = 10 wide and 30 / 3 = 10 high. Index 7 splits into column 7 % 5 = 2 and
    // row 7 / 5 = 1.
    EXPECT_EQ(grid.GetFrameRect(7, r), ruaRect(20, 10, 30, 20));      // column 2, row 1
    EXPECT_EQ(grid.GetFrameRect(2, 1, r), ruaRect(20, 10, 30, 20));
    EXPECT_EQ(grid.GetFrameRect(9, 9, r), ruaRect(40, 20, 50, 30));   // clamped to the last column and row
    EXPECT_EQ(grid.GetFrameRect(17, r), ruaRect(20, 20, 30, 30));     // past the end: last row, column 17 % 5

    // No frames: nothing to divide by.
    ruaImageStrip noFrames("strip.png", 0);
    EXPECT_EQ(noFrames.GetFrameWidth(), 0);
    // The strip's right edge of start + width - 1 gives -1 when the frame width is 0; a grid
    // without columns gives 0.
    EXPECT_EQ(noFrames.GetFrameRect(1, r).GetWidth(), -1);
    ruaImageGrid noColumns("grid.png", 0, 0);
    EXPECT_EQ(noColumns.GetFrameRect(3, r).GetWidth(), 0);
}

TEST_F(PictureTest, TiledGridAssemblesItsSheetFromTileFiles) {
    // 2 x 2 tiles named base + column + row; the right column is narrower and
    // the bottom row shorter, as the last tiles of a sheet often are.
    auto colour = [](int c, int r) {
        // Captures by value, because the returned function is used after c and r have gone out of
        // scope.
        return [c, r](int, int) { return Rgba{static_cast<uint8_t>(c * 100), static_cast<uint8_t>(r * 100), 0, 255}; };
    };
    Png("sheet00.png", 40, 30, colour(0, 0));
    Png("sheet10.png", 20, 30, colour(1, 0));
    Png("sheet01.png", 40, 15, colour(0, 1));
    Png("sheet11.png", 20, 15, colour(1, 1));
    // The tiles add up to a sheet of 60 x 45, and 6 columns by 3 rows of frames give 60 / 6 = 10
    // and 45 / 3 = 15. A full 40 x 30 tile therefore holds 4 x 2 frames.
    ruaImageGrid grid("sheet", ".png", 2, 2, 6, 3);  // frames of 10 x 15
    // Decoded side by side, logged in order.
    EXPECT_EQ(Log(), " Loading Graphic -> sheet00.png\n - Success!\n\n"
                     " Loading Graphic -> sheet10.png\n - Success!\n\n"
                     " Loading Graphic -> sheet01.png\n - Success!\n\n"
                     " Loading Graphic -> sheet11.png\n - Success!\n\n");
    EXPECT_TRUE(grid.IsTiled());
    EXPECT_EQ(grid.GetFrameWidth(), 10);
    EXPECT_EQ(grid.GetFrameHeight(), 15);
    EXPECT_EQ(grid.GetWidth(), 0);  // no tile chosen yet
    EXPECT_EQ(grid.GetHeight(), 0);

    ruaRect r;
    // Column 5, row 2: tile (1, 1), frame (1, 0) inside it.
    EXPECT_EQ(grid.GetFrameRect(5, 2, r), ruaRect(10, 0, 20, 15));
    EXPECT_EQ(grid.GetWidth(), 20);
    EXPECT_EQ(grid.GetHeight(), 15);
    // Tile (1, 1) was filled with red 100 and green 100, so its colour proves that the right
    // surface was selected.
    EXPECT_EQ(plat::SurfaceRGBA::ColourOf(grid.GetSurface()->GetRgbaSurface()->Row(0)[0]), plat::Rgb565(100, 100, 0));
    // Column 1, row 1: tile (0, 0), frame (1, 1).
    EXPECT_EQ(grid.GetFrameRect(7, r), ruaRect(10, 15, 20, 30));
    EXPECT_EQ(grid.GetWidth(), 40);
    // Row 4 is past the last tile row: the first tile.
    grid.GetFrameRect(0, 4, r);
    EXPECT_EQ(grid.GetSurface()->GetWidth(), 40);
    EXPECT_EQ(grid.GetSurface()->GetHeight(), 30);

    // Missing tiles: a grid of nothing that never divides by zero.
    ruaImageGrid missing("nothere", ".png", 2, 1, 4, 4);
    EXPECT_EQ(missing.GetFrameRect(3, 3, r), ruaRect(0, 0, 0, 0));
    // The tile files exist here, but with no tiles asked for the grid does not count as tiled.
    ruaImageGrid noTiles("sheet", ".png", 0, 0, 4, 4);
    EXPECT_FALSE(noTiles.IsTiled());
    EXPECT_EQ(noTiles.GetFrameRect(1, 1, r).GetWidth(), 0);
}

TEST_F(PictureTest, ArchiveSuppliesPicturesMissingFromTheFolder) {
    EXPECT_FALSE(imageFileExists("zipped.png"));
    std::string archive = home.Path() + "data.zip";
    zipFile zip = zipOpen(archive.c_str(), 0);
    ASSERT_NE(zip, nullptr);
    AddToZip(zip, "readme.txt", {'h', 'i'}, nullptr);
    // Stored under a folder, yet found below by its bare name. Each picture has its own width, so
    // GetWidth tells which one was loaded.
    AddToZip(zip, "gfx/zipped.png", gfx_fixtures::PngBytes(3, 2, Opaque), nullptr);
    AddToZip(zip, "gfx/both.png", gfx_fixtures::PngBytes(9, 9, Opaque), nullptr);
    AddToZip(zip, "locked.png", gfx_fixtures::PngBytes(5, 1, Opaque), "sesame");
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
    Png("both.png", 2, 2, Opaque);

    // An archive that cannot be opened is refused.
    EXPECT_FALSE(setDataArchive((home.Path() + "absent.zip").c_str(), nullptr));
    EXPECT_FALSE(setDataArchive(std::string(256, 'x').c_str(), nullptr));
    ASSERT_TRUE(setDataArchive(archive.c_str(), nullptr));

    EXPECT_TRUE(imageFileExists("zipped.png"));
    EXPECT_TRUE(imageFileExists("ZIPPED.PNG"));
    EXPECT_FALSE(imageFileExists("ipped.png"));     // a bare suffix is another picture
    ruaImage zipped("zipped.png");
    EXPECT_EQ(zipped.GetWidth(), 3);
    ruaImage both("both.png");
    EXPECT_EQ(both.GetWidth(), 2);  // the folder wins over the archive
    ruaImage locked("locked.png");
    EXPECT_EQ(locked.GetWidth(), 0);  // no password set: not extracted

    // The call still succeeds for the archive itself; only the password is left as it was.
    EXPECT_TRUE(setDataArchive(archive.c_str(), std::string(255, 'p').c_str()));  // too long: unchanged
    ruaImage stillLocked("locked.png");
    EXPECT_EQ(stillLocked.GetWidth(), 0);
    // A stored password leaves the plain entries readable. (Whether an
    // encrypted one opens depends on the system's minizip build.)
    EXPECT_TRUE(setDataArchive(archive.c_str(), "sesame"));
    ruaImage stillZipped("zipped.png");
    EXPECT_EQ(stillZipped.GetWidth(), 3);
    EXPECT_NE(Log().find(" Loading Graphic -> zipped.png\n - Success!\n"), std::string::npos);
}

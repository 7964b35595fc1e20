// The generated picture set: every file the game loads exists under its
// exact name, decodes, and has the frame geometry the game cuts it into.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "assets/images/picture_writer.h"
#include "assets/images/pictures.h"
#include "decoded_picture.h"
#include "game/image_table.h"

namespace {

std::string ImagesDir() {
    const char* build = std::getenv("HL_BUILD_DIR");
    return std::string(build ? build : ".") + "/game/images/";
}

// Decoded once per file for the whole program.
const DecodedPicture& Load(const std::string& file) {
    static std::map<std::string, DecodedPicture> cache;
    auto it = cache.find(file);
    if (it == cache.end()) {
        DecodedPicture pic;
        if (!DecodePicture(ImagesDir() + file, &pic)) pic = DecodedPicture{};
        it = cache.emplace(file, std::move(pic)).first;
    }
    return it->second;
}

// The sheet size of a record, assembled from its tiles the way the engine
// does: widths of the last tile row, heights of each row's last tile.
void SheetSize(const art::PictureSpec& spec, int* w, int* h) {
    if (spec.tilesAcross == 0) {
        *w = Load(spec.file).width;
        *h = Load(spec.file).height;
        return;
    }
    const auto files = spec.Files();
    *w = 0;
    *h = 0;
    for (int c = 0; c < spec.tilesAcross; ++c)
        *w += Load(files[size_t((spec.tilesDown - 1) * spec.tilesAcross + c)]).width;
    for (int r = 0; r < spec.tilesDown; ++r)
        *h += Load(files[size_t(r * spec.tilesAcross + spec.tilesAcross - 1)]).height;
}

TEST(ImageTable, RecordsAreIndexedByIdAndShapedAsListed) {
    for (int i = 0; i < eImage_Count; ++i) EXPECT_EQ(kImageTable[i].id, i);
    EXPECT_EQ(FindImageRecord(117), &kImageTable[117]);
    EXPECT_EQ(FindImageRecord(181), nullptr);
    EXPECT_EQ(FindImageRecord(-1), nullptr);
    struct Case {
        ImageId id;
        ImageShape shape;
        int frames;
    };
    const Case cases[] = {{eImage_NoGraphic, ImageShape::Single, 1}, {eImage_MainWideButton2, ImageShape::Strip, 3},
                          {eImage_CheckboxStrip, ImageShape::Strip, 2}, {eImage_OrangeDlgTileGrid, ImageShape::Grid, 9},
                          {eImage_SmallLogo, ImageShape::Grid, 1},    {eImage_Nature, ImageShape::Grid, 3},
                          {eImage_Carrying, ImageShape::Grid, 52},    {eImage_CollectablesSmall, ImageShape::Grid, 54},
                          {eImage_FemaleBodies, ImageShape::Grid, 960}, {eImage_MaleActions, ImageShape::Grid, 510},
                          {eImage_Awards, ImageShape::Grid, 10},      {eImage_Sunbeam, ImageShape::Single, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(kImageTable[c.id].Shape(), c.shape) << c.id;
        EXPECT_EQ(kImageTable[c.id].FrameCount(), c.frames) << c.id;
    }
    EXPECT_STREQ(kImageTable[eImage_Firestrip].file, kImageTable[eImage_FirestripB].file);
    EXPECT_EQ(ImageTileFileName(kImageTable[eImage_FemaleBodies], 1, 0), "female_bodies10.png");
    EXPECT_TRUE(kImageTable[eImage_MaleActions].IsTiled());
}

TEST(GeneratedImages, EveryTableFileExistsDecodesAndFitsItsFrames) {
    for (const ImageRecord& rec : kImageTable) {
        if (!rec.NamesFile() || art::IsWrittenElsewhere(rec.id)) continue;
        SCOPED_TRACE(rec.file);
        const art::PictureSpec* spec = art::FindPictureById(rec.id);
        ASSERT_NE(spec, nullptr);
        EXPECT_EQ(spec->file, rec.file);
        for (const std::string& f : spec->Files()) {
            const DecodedPicture& pic = Load(f);
            ASSERT_GT(pic.width, 0) << f << " missing or unreadable";
            EXPECT_EQ(pic.hasAlpha, !spec->jpeg) << f;
        }
        int w = 0, h = 0;
        SheetSize(*spec, &w, &h);
        // Frame size as the engine cuts it: strips by columns, grids by
        // columns and rows, single pictures whole.
        const int cols = rec.Shape() == ImageShape::Single ? 1 : rec.columns;
        const int rows = rec.Shape() == ImageShape::Grid ? rec.rows : 1;
        EXPECT_EQ(w, cols * spec->frameWidth);
        EXPECT_EQ(h, rows * spec->frameHeight);
        if (rec.IsTiled()) {
            // Every tile holds whole frames, so no frame straddles two files.
            const DecodedPicture& first = Load(spec->Files()[0]);
            EXPECT_EQ(first.width % spec->frameWidth, 0);
            EXPECT_EQ(first.height % spec->frameHeight, 0);
        }
    }
}

TEST(GeneratedImages, PicturesLoadedByNameExist) {
    struct Named {
        const char* file;
        int frames;
    };
    const Named named[] = {{kClamStatesFile, 2}, {kDoorKeysFile, 3}, {kRuinsRubbleFile, 3}, {kSplashFiles[0], 1},
                           {kSplashFiles[1], 1}, {kSplashFiles[2], 1}, {kSplashFiles[3], 1}, {art::kWindowIconFile, 1}};
    for (const Named& n : named) {
        SCOPED_TRACE(n.file);
        const art::PictureSpec* spec = art::FindPicture(n.file);
        ASSERT_NE(spec, nullptr);
        const DecodedPicture& pic = Load(n.file);
        ASSERT_GT(pic.width, 0);
        EXPECT_EQ(spec->columns * spec->rows, n.frames);
        EXPECT_EQ(pic.width % n.frames, 0);
    }
    EXPECT_EQ(Load(kSplashFiles[0]).width, 800);
    EXPECT_EQ(Load(kSplashFiles[0]).height, 600);
}

TEST(GeneratedImages, ScreenPicturesFitTheirPlaces) {
    for (ImageId id : {eImage_Hm2Boxshot, eImage_Loading, eImage_MainBG, eImage_PuzzlesBg, eImage_TechBg,
                       eImage_CollectionBg, eImage_VDBG2, eImage_AwardsBg}) {
        const DecodedPicture& pic = Load(kImageTable[id].file);
        EXPECT_EQ(pic.width, 800) << id;
        EXPECT_EQ(pic.height, 600) << id;
    }
    // The game screen's frame is clear over the world view.
    const DecodedPicture& frame = Load("main_BG.png");
    EXPECT_EQ(frame.AlphaAt(205, 5), 0);
    EXPECT_EQ(frame.AlphaAt(794, 479), 0);
    EXPECT_EQ(frame.AlphaAt(100, 300), 255);
    // The puzzles page is clear inside each cell so the solved pictures
    // drawn underneath show through.
    const DecodedPicture& puzzles = Load("puzzles_bg.png");
    for (int i = 0; i < 16; ++i) EXPECT_EQ(puzzles.AlphaAt(78 + (i % 4) * 160 + 80, 47 + (i / 4) * 118 + 59), 0) << i;
    // Puzzle grid cells are 160 x 118.
    EXPECT_EQ(Load("puzzle_solved.jpg").width, 640);
    EXPECT_EQ(Load("puzzle_covers.jpg").height, 472);
}

// The relative luminance and contrast ratio of the web's accessibility rules.
double Luminance(double r, double g, double b) {
    auto lin = [](double c) {
        c /= 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}
double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// The lowest contrast of the text colour against any opaque pixel of the
// picture in the box where the text is written.
double WorstContrast(const DecodedPicture& pic, int x0, int y0, int x1, int y1, double textLuminance) {
    double worst = 100;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint8_t* p = &pic.rgba[(size_t(y) * pic.width + x) * 4];
            worst = std::min(worst, Contrast(Luminance(p[0], p[1], p[2]), textLuminance));
        }
    return worst;
}

TEST(GeneratedImages, TheGameScreensValuesAndTheTitlesTribeNameReadWell) {
    // The panel's values in white, up to eight digits centred at x 100 below
    // y 86, 161 and 237.
    const DecodedPicture& frame = Load("main_BG.png");
    ASSERT_EQ(frame.width, 800);
    for (int y : {86, 161, 237}) EXPECT_GE(WorstContrast(frame, 64, y + 2, 137, y + 20, 1.0), 4.5) << y;
    // The tribe's name in dark olive (51, 51, 0), a long name of twenty
    // letters centred at x 402 below y 257.
    const DecodedPicture& title = Load("hm2_boxshot.jpg");
    ASSERT_EQ(title.width, 800);
    EXPECT_GE(WorstContrast(title, 289, 259, 515, 285, Luminance(51, 51, 0)), 4.5);
}

// Buttons answer the alpha hit test: their corners are clear, their middle
// is solid, in all three frames.
TEST(GeneratedImages, ButtonStripsHaveTransparentSurroundings) {
    for (const ImageRecord& rec : kImageTable) {
        // The replay-tutorial strip is a translucent label backing that
        // takes no alpha hit test.
        if (rec.Shape() != ImageShape::Strip || rec.columns != 3 || rec.id == eImage_Empty1) continue;
        const art::PictureSpec* spec = art::FindPictureById(rec.id);
        const DecodedPicture& pic = Load(rec.file);
        ASSERT_GT(pic.width, 0) << rec.file;
        for (int f = 0; f < 3; ++f) {
            const int x0 = f * spec->frameWidth;
            EXPECT_EQ(pic.AlphaAt(x0, 0), 0) << rec.file << " frame " << f;
            EXPECT_EQ(pic.AlphaAt(x0 + spec->frameWidth - 1, pic.height - 1), 0) << rec.file;
            EXPECT_GT(pic.AlphaAt(x0 + spec->frameWidth / 2, pic.height / 2), 200) << rec.file;
        }
    }
}

TEST(GeneratedImages, DialogFrameTilesJoinSeamlessly) {
    // Edge tiles repeat: the repeated top edge (frame 1) meets itself, and
    // the corner (frame 8) meets the edge, with matching pixels across the
    // seam. Rows are compared along the shared border.
    for (const char* file : {"OrangeDlgTileGrid.png", "GreenDlgTileGrid.png"}) {
        const DecodedPicture& pic = Load(file);
        ASSERT_EQ(pic.width, 9 * 32) << file;
        auto px = [&](int frame, int x, int y) {
            const size_t i = (size_t(y) * pic.width + frame * 32 + x) * 4;
            return pic.rgba[i] | pic.rgba[i + 1] << 8 | pic.rgba[i + 2] << 16;
        };
        int mismatches = 0;
        for (int y = 0; y < 32; ++y) {
            mismatches += px(1, 31, y) != px(1, 0, y);   // top edge repeated
            mismatches += px(8, 31, y) != px(1, 0, y);   // top-left corner to top edge
            mismatches += px(1, 31, y) != px(0, 0, y);   // top edge to top-right corner
            mismatches += px(7, 31, y) != px(7, 0, y);   // centre repeated
        }
        for (int x = 0; x < 32; ++x) {
            mismatches += px(3, x, 31) != px(3, x, 0);   // left edge repeated
            mismatches += px(4, x, 0) != px(7, x, 31) && x > 11 && x < 20;  // centre to bottom edge
        }
        EXPECT_LE(mismatches, 6) << file;
    }
}

TEST(GeneratedImages, VillagerSheetsHaveFeetNecksAndHeadAnchors) {
    namespace v = art::villager;
    auto cellOpaque = [](const DecodedPicture& pic, int x, int y) { return pic.AlphaAt(x, y) > 128; };
    for (ImageId id : {eImage_FemaleBodies, eImage_MaleBodies, eImage_FemaleActions, eImage_MaleActions}) {
        const art::PictureSpec* spec = art::FindPictureById(id);
        ASSERT_EQ(spec->frameWidth, v::kCellWidth);
        ASSERT_EQ(spec->frameHeight, v::kCellHeight);
        const bool walking = id == eImage_FemaleBodies || id == eImage_MaleBodies;
        const auto files = spec->Files();
        const int tileCols = spec->TileWidth() / v::kCellWidth, tileRows = spec->TileHeight() / v::kCellHeight;
        for (int row = 0; row < v::kClothesRows; row += 7) {
            for (int col = 0; col < spec->columns; ++col) {
                SCOPED_TRACE(std::string(spec->file) + " row " + std::to_string(row) + " col " + std::to_string(col));
                const DecodedPicture& tile = Load(files[size_t((row / tileRows) * spec->tilesAcross + col / tileCols)]);
                const int ox = (col % tileCols) * v::kCellWidth, oy = (row % tileRows) * v::kCellHeight;
                const art::Point a = walking ? v::kWalkHeadAnchor[col / 8] : v::kActionHeadAnchor[col];
                EXPECT_TRUE(cellOpaque(tile, ox + a.x, oy + a.y)) << "head anchor uncovered";
                // The lowest opaque row is the ground line: the feet at y 55,
                // or 20 higher for the sitting and lying cells, which the
                // game draws 20 pixels lower.
                const int ground = v::kFeet.y - ((!walking && (col == 8 || col == 9)) ? v::kLowFrameDrop : 0);
                int lowest = -1, sumX = 0, count = 0;
                for (int y = 0; y < v::kCellHeight; ++y)
                    for (int x = 0; x < v::kCellWidth; ++x)
                        if (cellOpaque(tile, ox + x, oy + y)) {
                            lowest = y;
                        }
                // Both feet together: the bottom rows, where a lifted foot
                // still shows.
                for (int y = std::max(0, lowest - 4); lowest >= 0 && y <= lowest; ++y)
                    for (int x = 0; x < v::kCellWidth; ++x)
                        if (cellOpaque(tile, ox + x, oy + y)) {
                            sumX += x;
                            ++count;
                        }
                EXPECT_GE(lowest, ground - 1);
                EXPECT_LE(lowest, ground + 3);
                if (walking && count > 0) {
                    EXPECT_NEAR(double(sumX) / count, v::kFeet.x, 5.0);
                }
            }
        }
    }
    for (ImageId id : {eImage_FemaleHeads, eImage_FemaleHeadsOld, eImage_MaleHeads, eImage_MaleHeadsOld}) {
        const DecodedPicture& pic = Load(kImageTable[id].file);
        ASSERT_EQ(pic.width, 8 * v::kHeadCellWidth);
        ASSERT_EQ(pic.height, 30 * v::kHeadCellHeight);
        for (int row = 0; row < 30; ++row)
            for (int col = 0; col < 8; ++col) {
                const int ox = col * v::kHeadCellWidth, oy = row * v::kHeadCellHeight;
                EXPECT_TRUE(cellOpaque(pic, ox + v::kNeck.x, oy + v::kNeck.y)) << id << " " << row << " " << col;
                EXPECT_FALSE(cellOpaque(pic, ox + v::kNeck.x, oy + v::kNeck.y + 3)) << "neck runs past its point";
            }
    }
}

TEST(GeneratedImages, GravesAreSolidInsideClearOutside) {
    const DecodedPicture& pic = Load("graves.png");
    ASSERT_EQ(pic.width, 4 * 44);
    ASSERT_EQ(pic.height, 55);
    for (int f = 0; f < 4; ++f) {
        EXPECT_EQ(pic.AlphaAt(f * 44, 0), 0);
        EXPECT_EQ(pic.AlphaAt(f * 44 + 43, 0), 0);
        EXPECT_GT(pic.AlphaAt(f * 44 + 22, 40), 200);
    }
}

TEST(GeneratedImages, PaintingIsDeterministic) {
    // Two paintings of the same picture give the same bytes.
    for (const char* file : {"female_heads.png", "hm2_boxshot.jpg", "firestrip.png"}) {
        const art::PictureSpec* spec = art::FindPicture(file);
        ASSERT_NE(spec, nullptr);
        cairo_surface_t* a = art::PaintSheet(*spec);
        cairo_surface_t* b = art::PaintSheet(*spec);
        const size_t bytes = size_t(cairo_image_surface_get_stride(a)) * cairo_image_surface_get_height(a);
        EXPECT_EQ(0, std::memcmp(cairo_image_surface_get_data(a), cairo_image_surface_get_data(b), bytes)) << file;
        cairo_surface_destroy(a);
        cairo_surface_destroy(b);
    }
}

}  // namespace

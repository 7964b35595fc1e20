/*
 * Runs the island map against JPEG tiles written on the fly and reads back the pixels it draws.
 * Each tile gets a flat colour that encodes its index, so one pixel tells which tile landed where.
 * The fixture swaps the display's back buffer for its own zeroed surface, which makes an untouched
 * pixel recognisable, and puts the old one back afterwards. Coordinate checks and the order of
 * random draws need no pictures.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/display.h"
#include "engine/display_impl.h"
#include "engine/game.h"
#include "platform/gfx/surface.h"
#include "platform/os/random.h"
#include "sim/world/island_map.h"
#include "tests/engine/image_fixture.h"

namespace {

// A colour of its own for every tile, exact enough to survive JPEG.
gfx_fixtures::Rgba TileColour(int index) {
    return {static_cast<uint8_t>(index * 16), static_cast<uint8_t>(255 - index * 16), 128, 255};
}

class IslandMapTest : public image_fixture::PictureTest {
protected:
    void SetUp() override {
        PictureTest::SetUp();
        display = ruaDisplay::Get() ? ruaDisplay::Get() : ruaDisplay::Create(800, 600, "map", true, 16);
        impl = display->GetImpl();
        saved = impl->backBuffer;
        buffer.Resize(800, 600);
        for (int i = 0; i < 800 * 600; ++i) buffer.Pixels()[i] = 0;
        impl->backBuffer = &buffer;
        display->ResetClipRect();
    }
    void TearDown() override {
        CIslandMap::GetInstance().Free();
        impl->backBuffer = saved;
        display->ResetClipRect();
        PictureTest::TearDown();
    }
    // Undoes TileColour: the top five bits hold red, and adding 8 before dividing by 16 rounds to
    // the nearest index. Red 64 gives (64 + 8) / 16 = 4, and a JPEG error down to 56 still does.
    // Tile 0 has no red but full green, so its pixel differs from the untouched 0.
    int TileAt(int x, int y) {
        uint16_t p = buffer.Pixels()[y * 800 + x];
        if (p == 0) return -1;
        int red = (p >> 11) << 3;
        return (red + 8) / 16;
    }

    ruaDisplay* display = nullptr;
    ruaDisplayImpl* impl = nullptr;
    plat::Surface16* saved = nullptr;
    plat::Surface16 buffer;
};

TEST_F(IslandMapTest, DrawsOnlyTheTilesThatReachTheView) {
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) {
            char name[32];
            CIslandMap::TileName(x, y, name, sizeof name);
            gfx_fixtures::Rgba c = TileColour(x * 4 + y);
            gfx_fixtures::WriteBytes(images + name, gfx_fixtures::JpegBytes(512, 512, [c](int, int) { return c; }));
        }
    CIslandMap& map = CIslandMap::GetInstance();
    map.Load();
    // Tiles are numbered column first: index 9 is column 2, row 1.
    EXPECT_EQ(map.GetTileOrigin(4 * 2 + 1), ruaPoint(1024, 512));

    map.Draw(-205, -5, 205, 5, 795, 480);
    EXPECT_EQ(TileAt(300, 100), 0);   // column 0, row 0 at (205, 5)
    EXPECT_EQ(TileAt(750, 100), 4);   // column 1, row 0 at (717, 5)
    EXPECT_EQ(TileAt(300, 550), -1);  // row 1 would start at y 517: skipped
    EXPECT_EQ(TileAt(100, 100), -1);
}

TEST_F(IslandMapTest, MissingTilesDrawNothingAndTheRestStillDraws) {
    gfx_fixtures::Rgba c = TileColour(5);
    gfx_fixtures::WriteBytes(images + "MapX1Y1.jpg", gfx_fixtures::JpegBytes(512, 512, [c](int, int) { return c; }));
    CIslandMap& map = CIslandMap::GetInstance();
    map.Load();
    map.Draw(300, 300, 0, 0, 799, 599);
    EXPECT_EQ(TileAt(10, 10), -1);
    EXPECT_EQ(TileAt(300, 300), 5);
}

TEST(IslandMapPoints, ContainsAndRandomPoint) {
    EXPECT_TRUE(CIslandMap::Contains(2047, 0));
    EXPECT_TRUE(CIslandMap::Contains(0, 2047));
    EXPECT_FALSE(CIslandMap::Contains(2048, 0));
    EXPECT_FALSE(CIslandMap::Contains(-1, 5));
    EXPECT_FALSE(CIslandMap::Contains(5, 2048));

    int draws[] = {100, 200};
    int n = 0;
    // The lambda holds references to draws and n, so the source is reset before they go out of
    // scope.
    plat::SetRandSource([&] { return draws[n++ % 2]; });
    ruaPoint p;
    CIslandMap::RandomPoint(&p);
    plat::SetRandSource({});
    // The y value is drawn first.
    EXPECT_EQ(p, ruaPoint(200 % 2048, 100 % 2048));
}

}  // namespace

// The loading screen: its count and hand-over, its tip and its drawing order.
#include <set>

#include "game/scene_ids.h"
#include "game/statistics.h"
#include "screens/loading_scene.h"
#include "screens/logos.h"
#include "screens/meter_painter.h"
#include "tests/screens/screens_fixture.h"

namespace {

using gfx_fixtures::Rgba;

// The bar painter, the logos and the start time are shared by the whole process, not owned by a
// scene, so each test has to hand them back as it found them.
class LoadingSceneTest : public screens_test::ScreensTest {
protected:
    // Runs before the base fixture's own TearDown. A start time of 1234 left behind would send a
    // later loading screen to the game instead of the title.
    void TearDown() override {
        CProgressBarPainter::Destroy();
        CLogos::Release();
        CStatistics::GetInstance().SetStartTime(0);
        ScreensTest::TearDown();
    }
};

TEST_F(LoadingSceneTest, CountsOnFromTheProgressAndGoesToTitleOrGame) {
    // The start time alone picks the destination: 0 means no game has begun, so the title follows,
    // and 1234 leads into the game.
    for (uint32_t startTime : {0u, 1234u}) {
        CStatistics::GetInstance().SetStartTime(startTime);
        game->SetSceneState(eScene_Loading);
        CLoadingScene loading;
        loading.SetActive(true);
        for (int i = 0; i < 98; ++i) loading.Update();
        EXPECT_EQ(game->GetSceneState(), eScene_Loading) << "99 frames without a stage";
        // Progress jumps to 80 and each update adds one: 80 + 18 = 98 is still loading, and the
        // nineteenth update hands over.
        loading.SetProgress(80);
        for (int i = 0; i < 18; ++i) loading.Update();
        EXPECT_EQ(loading.GetProgress(), 98);
        EXPECT_EQ(game->GetSceneState(), eScene_Loading);
        loading.Update();
        EXPECT_FALSE(loading.IsActive());
        EXPECT_EQ(game->GetSceneState(), startTime ? eScene_Game : eScene_Title);
    }
}

TEST_F(LoadingSceneTest, ShowsOneOfTheFirstThirtyTips) {
    std::set<int> seen;
    // The tip is drawn anew for each scene. Ids 1050 to 1079 are thirty values, and sixty draws
    // must give more than five different ones, so a fixed tip fails.
    for (int i = 0; i < 60; ++i) {
        CLoadingScene loading;
        EXPECT_GE(loading.GetTipId(), 1050);
        EXPECT_LE(loading.GetTipId(), 1079);
        seen.insert(loading.GetTipId());
    }
    EXPECT_GT(seen.size(), 5u);
}

// Each layer overlaps the one before it, so the pixel where they meet tells
// which was drawn later.
TEST_F(LoadingSceneTest, DrawsThePalePictureTheBarTheLogosThenTheTexts) {
    // The colour is captured by value because the returned painter outlives the parameter it was
    // made from.
    auto flat = [](Rgba c) { return [c](int, int) { return c; }; };
    gfx_fixtures::WriteBytes(images + "loading.jpg", gfx_fixtures::JpegBytes(800, 600, flat({200, 0, 0, 255})));
    Png("LoadColor.png", 8, 12, flat({250, 130, 0, 255}));
    Png("BambooMeterFrame1.png", 330, 12, [](int, int y) {
        return y == 0 ? Rgba{120, 80, 30, 255} : Rgba{0, 0, 0, 0};
    });
    Png("logo1.png", 100, 500, flat({0, 0, 200, 255}));   // (229, 10) down over the bar
    Png("ruaLogo.png", 200, 120, flat({0, 200, 0, 255}));  // (47, 400) over logo1's corner
    Png("loading_logo.png", 40, 40, flat({200, 0, 200, 255}));  // (242, 226) over logo1
    CLoadingScene loading;
    loading.SetActive(true);
    // Half of the bar is 20 segments of 8 pixels, from x 240 up to 400. Logo1 spans x 229 to 328,
    // so it hides the bar at 300 but leaves it bare at 380.
    loading.SetProgress(50);
    Clear();
    loading.Render();
    // White at 60 percent over the picture: 200 * 0.4 + 153 = 233 and 0 + 153 = 153. The wide
    // tolerance allows for JPEG loss.
    EXPECT_TRUE(Near(Pixel(700, 100), 233, 153, 153, 12)) << "the picture under a pale white layer";
    EXPECT_TRUE(Near(Pixel(380, 506), 250, 130, 0)) << "the bar over the pale layer";
    EXPECT_TRUE(Near(Pixel(380, 500), 120, 80, 30)) << "its frame over the segments";
    EXPECT_TRUE(Near(Pixel(300, 506), 0, 0, 200)) << "logo1 over the bar";
    EXPECT_TRUE(Near(Pixel(240, 450), 0, 200, 0)) << "the studio logo over logo1";
    EXPECT_TRUE(Near(Pixel(250, 230), 200, 0, 200)) << "the loading logo last";
    // "Loading..." in its dark grey, centred on (400, 550).
    int dark = 0;
    // Glyph edges are blended and their places depend on the font, so dark pixels are counted over
    // the text's area instead of probing one point.
    for (int x = 340; x < 460; ++x)
        for (int y = 550; y < 580; ++y) dark += Near(Pixel(x, y), 34, 34, 34, 12);
    EXPECT_GT(dark, 30);
}

}  // namespace

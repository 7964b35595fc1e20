// The sparkles the hummingbirds leave over the title picture: particles of
// the screen's top layer, drawn over the picture with the birds.
#include "game/scene_ids.h"
#include "screens/title_scene.h"
#include "sim/world/hummingbirds.h"
#include "sim/world/particles.h"
#include "tests/screens/screens_fixture.h"

namespace {

class TitleSparklesTest : public screens_test::ScreensTest {};

TEST_F(TitleSparklesTest, TheBirdsSparklesShowOverTheTitle) {
    Png("sharp_sparkle.png", 320, 32, [](int, int) { return gfx_fixtures::Rgba{255, 255, 0, 255}; });
    game->SetSceneState(eScene_Title);
    CHummingbirds::Get()->LoadImage();
    CTitleScene title;
    title.SetActive(true);
    CParticles& particles = CParticles::GetInstance();
    particles.LoadImages();
    ASSERT_GE(particles.Add(16, 300, 300, 1, false, eMotion_None, CParticles::kTopLayer, false), 0);
    Clear();
    title.DrawOverlay();
    EXPECT_TRUE(Near(Pixel(310, 310), 255, 255, 0));
    EXPECT_TRUE(Near(Pixel(290, 290), 0, 0, 0));
    title.SetActive(false);
    particles.Clear();
}

}  // namespace

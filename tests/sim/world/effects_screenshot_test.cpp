// Screenshots of the island's effects drawn with the generated pictures of the
// ready game folder, written to the build folder (screenshots/) for looking
// at. Skipped when the asset set was not generated.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/display.h"
#include "engine/log.h"
#include "game/image_manager.h"
#include "platform/gfx/png_writer.h"
#include "platform/os/clock.h"
#include "platform/os/random.h"
#include "sim/world/hummingbirds.h"
#include "sim/world/particles.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_game.h"

namespace {

class EffectsShot : public ::testing::Test {
protected:
    void SetUp() override {
        const char* build = std::getenv("HL_BUILD_DIR");
        if (!build) GTEST_SKIP() << "HL_BUILD_DIR not set";
        buildDir = build;
        if (!std::filesystem::exists(buildDir + "/game/images/hm2_boxshot.jpg")) GTEST_SKIP() << "no asset set";
        std::filesystem::create_directories(buildDir + "/screenshots");
        ruaLog::Create((home.Path() + "ruaLog.txt").c_str(), false);
        game.imagesFolder = buildDir + "/game/images/";
        display = ruaDisplay::Create(800, 600, "shot", true, 16);
        plat::SeedRand(20);
        plat::SetRandSource({});
    }
    void TearDown() override {
        CImageManager::Destroy();
        ruaDisplay::Destroy();
        ruaLog::Destroy();
    }
    void Shoot(const char* name) {
        std::string path = buildDir + "/screenshots/" + name;
        EXPECT_EQ(plat::WritePng(*display->GetBackBuffer(), path), 0) << path;
    }

    std::string buildDir;
    testing_support::TempDir home;
    plat::ScopedVirtualClock clock;
    testing_support::TestGame game;
    ruaDisplay* display = nullptr;
};

// The title picture with the birds as the title screen draws them: picture,
// top-layer sparkles, birds.
class TitleShot : public EffectsShot {
protected:
    void Frame(int cursorX, int cursorY) {
        CParticles& particles = CParticles::GetInstance();
        birds->Update(cursorX, cursorY);
        for (int i = 0; i < 3; ++i) particles.Update();
        CImageManager::GetInstance()->DrawImage(eImage_Hm2Boxshot, 0, 0, 1.0f, 100);
        particles.DrawTopLayer();
        birds->Draw();
    }
    CHummingbirds* birds = nullptr;
};

TEST_F(TitleShot, HummingbirdsAtTheirFlowersAndFlyingToAClick) {
    birds = CHummingbirds::Get();
    birds->LoadImage();
    CParticles::GetInstance().Clear();
    CParticles::GetInstance().LoadImages();
    birds->Reset();
    // Both birds in: the second one is called in at once to a flower.
    birds->GetBird(1).countdown = 1;
    const CHummingbirds::Bird& b0 = birds->GetBird(0);
    int frames = 0;
    while (frames < 900 && !(b0.hovering && b0.state == CHummingbirds::eState_VisitingFlowers && frames > 200)) {
        Frame(790, 590);
        ++frames;
    }
    EXPECT_TRUE(b0.hovering);
    Shoot("title_hummingbirds_hovering.png");

    // A click in the glade at the top left, where the birds sparkle: the
    // first near bird flies there.
    const CHummingbirds::Bird& called = birds->GetBird(b0.scale == 100 ? 0 : 1);
    birds->AttractTo(160, 150);
    for (int i = 0; i < 12; ++i) Frame(160, 150);
    Shoot("title_hummingbirds_to_click.png");
    int arrive = 0;
    while (arrive < 300 && !(called.hovering && called.flower <= 1)) Frame(160, 150), ++arrive;
    for (int i = 0; i < 20; ++i) Frame(160, 150);
    EXPECT_LT(arrive, 300);
    Shoot("title_hummingbirds_at_click.png");
}

}  // namespace

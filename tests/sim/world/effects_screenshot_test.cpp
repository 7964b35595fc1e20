// Screenshots of the island's effects drawn with the generated pictures of the
// ready game folder, written to the build folder (screenshots/) for looking
// at. Skipped when the asset set was not generated.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/display.h"
#include "engine/image.h"
#include "engine/log.h"
#include "game/camera.h"
#include "game/draw_queue.h"
#include "game/game_speed.h"
#include "game/image_manager.h"
#include "platform/gfx/png_writer.h"
#include "platform/os/clock.h"
#include "platform/os/random.h"
#include "sim/world/hummingbirds.h"
#include "sim/world/content_map.h"
#include "sim/world/particles.h"
#include "sim/world/sound_sources.h"
#include "sim/world/weather.h"
#include "sim/world/weather_effects.h"
#include "tests/sim/world/effects_fixture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_game.h"

namespace {

using effects_test::EffectsShot;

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

TEST_F(TitleShot, EveryFlowerOfTheBirdsTablesIsPaintedOnThePicture) {
    CImageManager::GetInstance()->DrawImage(eImage_Hm2Boxshot, 0, 0, 1.0f, 100);
    const plat::Surface16& screen = *display->GetBackBuffer();
    // A petal within four pixels: red, coral or pink, which neither the
    // sunset, the sea nor the leaves are.
    auto petalNear = [&](int cx, int cy) {
        for (int y = cy - 4; y <= cy + 4; ++y)
            for (int x = cx - 4; x <= cx + 4; ++x) {
                const uint16_t p = screen.Row(y)[x];
                const int r = (p >> 11) << 3, g = ((p >> 5) & 63) << 2, b = (p & 31) << 3;
                if ((r >= 200 && g <= 130) || (r >= 220 && b >= 160 && g <= 180)) return true;
            }
        return false;
    };
    birds = CHummingbirds::Get();
    birds->Reset();
    // The near table's first two entries are the player's clicks.
    for (int i = 2; i < CHummingbirds::kNearFlowers; ++i) {
        const CHummingbirds::Flower& f = birds->GetNearFlower(i);
        EXPECT_TRUE(petalNear(f.x, f.y)) << "near " << i << " at " << f.x << ", " << f.y;
    }
    for (const CHummingbirds::Flower& f : CHummingbirds::kFarTable)
        EXPECT_TRUE(petalNear(f.x, f.y)) << "far at " << f.x << ", " << f.y;
}

TEST_F(TitleShot, HummingbirdsAtTheirFlowersAndFlyingToAClick) {
    birds = CHummingbirds::Get();
    birds->LoadImage();
    CParticles::GetInstance().Clear();
    CParticles::GetInstance().LoadImages();
    birds->Reset();
    // Both birds in: the second one leaves its waiting place at once. Frames
    // until both hover at flowers of the picture.
    birds->GetBird(1).countdown = 1;
    const CHummingbirds::Bird& b0 = birds->GetBird(0);
    const CHummingbirds::Bird& b1 = birds->GetBird(1);
    auto atFlower = [](const CHummingbirds::Bird& b) {
        return b.hovering && b.state == CHummingbirds::eState_VisitingFlowers && b.position.x > 0 && b.position.x < 800;
    };
    int frames = 0;
    while (frames < 6000 && !(atFlower(b0) && atFlower(b1) && frames > 200)) {
        Frame(790, 590);
        ++frames;
    }
    EXPECT_TRUE(atFlower(b0) && atFlower(b1)) << frames;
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

// The island under its weather: the generated map tiles drawn into the world
// view (the tile class is not part of this library yet), the particles through
// the draw queue, then the weather, as the game screen lays them.
class IslandShot : public EffectsShot {
protected:
    void SetUp() override {
        EffectsShot::SetUp();
        if (IsSkipped()) return;
        CContentMap::GetInstance().LoadFile(buildDir + "/game/assets/cmap.dat");
        for (int tx = 0; tx < 4; ++tx)
            for (int ty = 0; ty < 4; ++ty) {
                std::string name = "MapX" + std::to_string(tx) + "Y" + std::to_string(ty) + ".jpg";
                tiles[tx * 4 + ty] = std::make_unique<ruaImage>(name.c_str());
            }
        ruaGame::SetStartTime(static_cast<uint32_t>(clock.WallSeconds()) - 1000);
        CGameSpeed::GetInstance().ResetFromSetting(CGameSpeed::kNormal);
        CParticles::GetInstance().Clear();
        CParticles::GetInstance().LoadImages();
        CSunbeams::GetInstance().LoadImage();
        CFog::GetInstance().LoadImage();
        CSoundSources::GetInstance().Clear();
        // The sandy bay of the north-east with its pool, the reef and the open sea.
        CCamera::GetInstance().JumpTo(1100, 0);
        CWeather::GetInstance().Reset();
    }
    void TearDown() override {
        for (auto& t : tiles) t.reset();
        EffectsShot::TearDown();
    }
    // Frames of the game screen's update, 1/30 s each.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            clock.AdvanceMicros(33333);
            CParticles::GetInstance().Update();
            CWeather::GetInstance().Update();
        }
    }
    void DrawWorld() {
        const ruaPoint camera = CCamera::GetInstance().GetPosition();
        display->FillRect(ruaRect(0, 0, 800, 600), ruaColor(40, 30, 20, 255));
        display->SetClipRect(205, 5, 795, 480);
        for (int tx = 0; tx < 4; ++tx)
            for (int ty = 0; ty < 4; ++ty) display->DrawImage(tiles[tx * 4 + ty].get(), 512 * tx - camera.x, 512 * ty - camera.y);
        CDrawQueue& queue = CDrawQueue::GetInstance();
        queue.Begin(-camera.x, -camera.y, 1.0f);
        CParticles::GetInstance().QueueDraw();
        queue.Flush();
        CWeather::GetInstance().Draw();
        display->ResetClipRect();
    }

    std::unique_ptr<ruaImage> tiles[16];
};

TEST_F(IslandShot, TheIslandUnderEachWeather) {
    CWeather& weather = CWeather::GetInstance();
    // The beams hang from anchors above the view's top, so the sunny shot
    // looks at the middle of the island, with most of the map above it.
    const struct {
        int kind;
        ruaPoint camera;
        const char* file;
    } shots[] = {
        {eWeather_Cloudy, ruaPoint(700, 900), "island_cloudy_sunbeams.png"},
        {eWeather_Raining, ruaPoint(1100, 0), "island_rain_splashes.png"},
        {eWeather_Foggy, ruaPoint(1100, 0), "island_fog.png"},
    };
    for (const auto& shot : shots) {
        CCamera::GetInstance().JumpTo(shot.camera.x, shot.camera.y);
        weather.SetKind(shot.kind);
        Run(45 * 30);
        EXPECT_FLOAT_EQ(weather.GetIntensity(), 1.0f) << shot.file;
        // The last second drawn frame by frame, as the game screen does.
        for (int i = 0; i < 30; ++i) Run(1), DrawWorld();
        Shoot(shot.file);
        if (shot.kind == eWeather_Raining) {
            EXPECT_GT(CParticles::GetInstance().CountKind(0) + CParticles::GetInstance().CountKind(20), 0);
        }
    }

    // A storm: frames until the lightning flashes, then that frame.
    weather.SetKind(eWeather_Stormy);
    Run(31 * 30);
    int frames = 0;
    while (!CLightning::GetInstance().IsFlashOn() && frames < 60 * 30) Run(1), DrawWorld(), ++frames;
    ASSERT_TRUE(CLightning::GetInstance().IsFlashOn());
    DrawWorld();
    Shoot("island_storm_flash.png");
    Run(1);
    DrawWorld();
    Shoot("island_storm.png");
}

}  // namespace

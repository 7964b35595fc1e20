/*
 * Exercises sunbeams, fog, rain and lightning, along with the fading sprite that beams and fog
 * puffs are made of. An effect is started or reset, the shared weather object supplies the
 * intensity, and Update or Draw then changes state that the test reads back from the effect, the
 * screen, the particles or the sound sources. Where random draws are scripted, they must be pushed
 * in the order the code takes them.
 */
#include "sim/world/weather_effects.h"

#include <gtest/gtest.h>

#include "engine/timing.h"
#include "game/camera.h"
#include "game/game_speed.h"
#include "sim/world/content_map.h"
#include "sim/world/particles.h"
#include "sim/world/sound_sources.h"
#include "sim/world/weather.h"
#include "tests/sim/world/effects_fixture.h"

namespace {

class WeatherEffectsTest : public effects_test::EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        StartIsland();
        // Reset takes a draw, so the 50 has to be queued before it.
        rand.Push({50});
        weather.Reset();  // Sunny, no effect of its own
    }
    void SetGround(int material) { CContentMap::GetInstance().FillRect(0, 0, 2047, 2047, false, material, 0, 0, 0); }
    void SetIntensity(float intensity) {
        // A fade of length 0 followed by one Update brings the intensity in at once.
        weather.StartFade(intensity, 0);
        weather.Update();
    }

    CWeather& weather = CWeather::GetInstance();
};

TEST_F(WeatherEffectsTest, FadeAndHold) {
    CFadingSprite s;
    s.alpha = 0.99f;
    s.fadingIn = true;
    rand.Push({99});  // 0.995 does not reach 1.0025
    s.Update(100);
    EXPECT_EQ(s.holdTime, 0u);
    rand.Push({98, 98});  // capped at 1.0 now: only a 99 reaches past 1.0025
    s.Update(100);
    s.Update(100);
    EXPECT_EQ(s.holdTime, 0u);
    EXPECT_FLOAT_EQ(s.alpha, 1.0f);
    // The 99 reaches the top and the 2 sets the hold: 100 + 2 + 1 = 103. At 102 the sprite still
    // holds; at 103 it turns to fading out.
    rand.Push({99, 2});  // hold for 3 seconds
    s.Update(100);
    EXPECT_EQ(s.holdTime, 103u);
    rand.Push({99});
    s.Update(102);
    EXPECT_TRUE(s.fadingIn);
    rand.Push({99});
    s.Update(103);
    EXPECT_FALSE(s.fadingIn);

    // Fading out to nothing, it moves every frame until a 99 turns it round.
    s.alpha = 0.004f;
    // Alpha stops at 0 instead of going negative. A new place draws y first, less 300, then x: 700
    // gives 400, and further down 10 gives -290.
    rand.Push({0, 700, 900});  // y 700, x 900
    s.Update(200);
    EXPECT_FLOAT_EQ(s.alpha, 0.0f);
    EXPECT_FLOAT_EQ(s.x, 900.0f);
    EXPECT_FLOAT_EQ(s.y, 400.0f);
    EXPECT_FALSE(s.fadingIn);
    rand.Push({99, 10, 20});
    s.Update(201);
    EXPECT_TRUE(s.fadingIn);
    EXPECT_EQ(s.holdTime, 0u);
    EXPECT_FLOAT_EQ(s.y, -290.0f);
}

TEST_F(WeatherEffectsTest, SunbeamsHangFromAnchorsAboveTheView) {
    WritePicture(eImage_Sunbeam, 20, 200, [](int) { return 0xFFFF; });
    CImageManager::Destroy();
    CSunbeams& beams = CSunbeams::GetInstance();
    beams.LoadImage();
    beams.Start();
    for (int i = 0; i < CSunbeams::kBeams; ++i) beams.GetBeam(i).alpha = 0.0f;
    CCamera::GetInstance().JumpTo(100, 100);
    SetIntensity(1.0f);
    auto place = [&](int i, int sx, int sy) {
        CFadingSprite& b = beams.GetBeam(i);
        b.x = static_cast<float>(100 + sx);
        b.y = static_cast<float>(100 + sy);
        b.alpha = 1.0f;
    };
    place(0, 300, -60);   // half way to the top: half strength
    place(1, 400, 1);     // anchored on screen: not drawn
    place(2, 500, -200);  // far above: full strength
    ClearScreen();
    beams.Draw();
    // Strength grows with the anchor's height above the view: 60 of 120 pixels gives about 128 of
    // 255. The shift takes the pixel's 5-bit red, whose steps of about 8 call for the tolerance.
    EXPECT_NEAR((PixelAt(305, 0) >> 11) * 255 / 31, 128, 12);
    EXPECT_EQ(PixelAt(405, 10), 0);
    EXPECT_EQ(PixelAt(505, 0), 0);  // its 200 pixels end above the screen
    place(2, 500, -20);             // near the top: faint
    ClearScreen();
    beams.Draw();
    EXPECT_NEAR((PixelAt(505, 0) >> 11) * 255 / 31, 255 * 20 / 120, 12);
}

TEST_F(WeatherEffectsTest, FogLayersSlideAgainstTheScroll) {
    CFog& fog = CFog::GetInstance();
    // Random sounds are allowed first, so the suppression seen below comes from Start.
    CSoundSources::GetInstance().AllowRandom();
    fog.Start();
    EXPECT_TRUE(CSoundSources::GetInstance().IsRandomSuppressed());
    CFadingSprite& near0 = fog.GetPuff(0, 0);
    CFadingSprite& far3 = fog.GetPuff(3, 0);
    near0.x = far3.x = 1000.0f;
    CCamera::GetInstance().JumpTo(10, 0);
    fog.Draw();
    // Scrolling 10 pixels slides layer 0 by 0.75 and layer 3 by 3, four times as far; the wind
    // below moves them 0.2 and 0.8.
    EXPECT_FLOAT_EQ(near0.x, 999.25f);
    EXPECT_FLOAT_EQ(far3.x, 997.0f);
    // The camera seen is remembered: no scroll, no slide.
    fog.Draw();
    EXPECT_FLOAT_EQ(near0.x, 999.25f);
    // Drifting left with the wind, layer by layer.
    near0.alpha = far3.alpha = 0.5f;
    near0.fadingIn = far3.fadingIn = true;
    fog.Update();
    EXPECT_NEAR(near0.x, 999.05f, 1e-3);
    EXPECT_NEAR(far3.x, 996.2f, 1e-3);
    fog.Stop();
    EXPECT_FALSE(CSoundSources::GetInstance().IsRandomSuppressed());
}

TEST_F(WeatherEffectsTest, HalfARainDrawsHalfTheDropsAndHalfTheSplashes) {
    // With no scripted source, draws come from the generator seeded with 5, which keeps the run
    // repeatable.
    plat::SetRandSource({});
    plat::SeedRand(5);
    CRain& rain = CRain::GetInstance();
    CCamera::GetInstance().JumpTo(500, 500);
    rain.Start(false);
    SetIntensity(0.5f);
    // Drawing moves the drawn drops with the scroll (or places them anew);
    // the others keep still.
    ruaPoint before[CRain::kDrops];
    for (int i = 0; i < CRain::kDrops; ++i) before[i] = rain.GetDrop(i).position;
    CCamera::GetInstance().JumpTo(502, 500);
    rain.Draw();
    int moved = 0, still = 0;
    for (int i = 0; i < 256; ++i) moved += rain.GetDrop(i).position != before[i];
    for (int i = 256; i < CRain::kDrops; ++i) still += rain.GetDrop(i).position == before[i];
    EXPECT_EQ(moved, 256);
    EXPECT_EQ(still, 256);

    CParticles& particles = CParticles::GetInstance();
    for (int i = 0; i < 200; ++i) rain.Update();
    EXPECT_EQ(particles.CountKind(20), 64);
    // Splashes on water are of kind 0; none appear because the limit of 64 at half intensity
    // counts both kinds together.
    SetGround(eMaterial_ShallowWater);
    for (int i = 0; i < 10; ++i) rain.Update();
    EXPECT_EQ(particles.CountKind(0), 0);  // the splashes are full already
}

TEST_F(WeatherEffectsTest, SplashesByGround) {
    CRain& rain = CRain::GetInstance();
    CParticles& particles = CParticles::GetInstance();
    CCamera::GetInstance().JumpTo(300, 400);
    rain.Start(false);
    SetIntensity(1.0f);
    struct Case {
        int material, kind, layer;
    } cases[] = {{0, 20, 3}, {1, 20, 3}, {3, 20, 3}, {6, 20, 3}, {4, 0, 1}, {5, 0, 1}, {7, -1, 0}};
    for (const Case& c : cases) {
        // Clearing first makes slot 0 the new splash, or leaves it at kind -1 where the ground
        // gives none, as for material 7.
        particles.Clear();
        SetGround(c.material);
        rand.Push({100, 200});  // view point y 105, x 405
        rain.Update();
        const CParticle* p = particles.GetParticle(0);
        EXPECT_EQ(p->kind, c.kind) << c.material;
        if (c.kind < 0) continue;
        EXPECT_EQ(p->layer, c.layer);
        EXPECT_EQ(p->position, ruaPoint(705, 505));
        EXPECT_TRUE(p->centred);
        EXPECT_EQ(p->motion, eMotion_None);
    }
}

TEST_F(WeatherEffectsTest, DropsFallAndComeBackToTheTop) {
    CRain& rain = CRain::GetInstance();
    // Drop 0 at (10, 470), step (11, 25).
    rand.Push({10, 470, 5, 1});
    rain.Start(false);
    rain.Update();
    EXPECT_EQ(rain.GetDrop(0).position, ruaPoint(21, 495));
    EXPECT_EQ(rain.GetDrop(0).previous, ruaPoint(10, 470));
    // At y 495 the drop is past the bottom, so it goes up by 535 to -40 before its step to -15.
    // Moving the previous point as well keeps the two one step apart.
    rain.Update();
    EXPECT_EQ(rain.GetDrop(0).previous, ruaPoint(21, 495 - 535));
    EXPECT_EQ(rain.GetDrop(0).position, ruaPoint(32, 495 - 535 + 25));
}

TEST_F(WeatherEffectsTest, ALightningFlashLastsOneFrameAndNeedsAFullStorm) {
    CLightning& lightning = CLightning::GetInstance();
    lightning.Reset(false);
    // A minute on, a flash is already due, so the intensity of 0.99 is what holds it back.
    clock.AdvanceMs(60000);
    SetIntensity(0.99f);
    lightning.Update();
    EXPECT_FALSE(lightning.IsFlashOn());

    SetIntensity(1.0f);
    lightning.Update();
    EXPECT_TRUE(lightning.IsFlashOn());
    ClearScreen();
    lightning.Draw();
    EXPECT_NE(PixelAt(400, 200), 0);
    EXPECT_EQ(PixelAt(100, 200), 0);
    // Off the next frame; no flicker (draw 30), the next flash 15 to 40 s on.
    rand.Push({30, 1000});
    lightning.Update();
    EXPECT_FALSE(lightning.IsFlashOn());
    EXPECT_FALSE(lightning.IsFlickering());
    EXPECT_EQ(lightning.GetNextTime(), getTimeMs() + 16000);
    ClearScreen();
    lightning.Draw();
    EXPECT_EQ(PixelAt(400, 200), 0);
    // The set time must be passed, not just reached: nothing at 16000 ms, a flash at 16001.
    clock.AdvanceMs(16000);
    lightning.Update();
    EXPECT_FALSE(lightning.IsFlashOn());
    clock.AdvanceMs(1);
    lightning.Update();
    EXPECT_TRUE(lightning.IsFlashOn());

    // More than 20 s after the last chance, a flicker: flashes 50 ms apart
    // for 150 ms, then a long pause.
    clock.AdvanceMs(5000);
    // 29 is low enough for a flicker where 30 was not. The last chance was 16001 + 5000 = 21001 ms
    // ago, so a new one is open.
    rand.Push({29});
    lightning.Update();
    EXPECT_TRUE(lightning.IsFlickering());
    EXPECT_EQ(lightning.GetNextTime(), getTimeMs() + 50);
    int flashes = 0;
    // Steps of 10 ms are shorter than the 50 ms gaps, so each one-frame flash is counted once;
    // running on to 400 ms shows that none follows the third.
    for (int ms = 0; ms < 400; ms += 10) {
        clock.AdvanceMs(10);
        lightning.Update();
        flashes += lightning.IsFlashOn();
    }
    EXPECT_EQ(flashes, 3);
    EXPECT_FALSE(lightning.IsFlickering());
}

}  // namespace

/*
 * Drives the weather with a stepped clock and scripted random draws, so that spells, fades and
 * wetness can be checked to the second. The fixture starts an island, ties the weather's two links
 * to file-level variables and resets it to a known Sunny; a test then sets or queues a kind, lets
 * time run and reads the result back. A change that is due shows on the first update after its
 * second has passed, so a spell of 180 seconds takes a run of 181.
 */
#include "sim/world/weather.h"

#include <gtest/gtest.h>

#include <ctime>
#include <utility>
#include <vector>

#include "game/camera.h"
#include "game/game_speed.h"
#include "sim/world/particles.h"
#include "sim/world/sound_sources.h"
#include "sim/world/weather_effects.h"
#include "tests/sim/world/effects_fixture.h"

namespace {

// The links' lambdas write and read these two. Being globals, they need no capture, so the weather
// singleton holds no pointer to a fixture that is gone.
std::vector<std::pair<int, int>> g_switches;
bool g_orchardWantsRain = false;

class WeatherTest : public effects_test::EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        StartIsland();
        g_switches.clear();
        g_orchardWantsRain = false;
        CWeatherLinks links;
        links.switchBehavior = [](int from, int to) { g_switches.push_back({from, to}); };
        links.orchardWantsRain = [] { return g_orchardWantsRain; };
        weather.SetLinks(links);
        // The 80 % start: Sunny set up properly, the draws all 0.
        rand.Push({50});
        weather.Reset();
        // Switches reported during Reset are dropped here, so the counts in a test start from
        // nothing.
        g_switches.clear();
    }
    uint32_t Now() { return CGameSpeed::GetInstance().GetClock(); }
    // Moves the clock on second by second, updating the weather each second.
    void Run(int seconds) {
        // One update per second makes Run(n) also n updates, which the counts of switches rely on.
        for (int i = 0; i < seconds; ++i) {
            clock.AdvanceMs(1000);
            weather.Update();
        }
    }

    CWeather& weather = CWeather::GetInstance();
};

TEST_F(WeatherTest, ResetEightyPercentStartsSunnyPartWayIn) {
    // Not the 20 % (draw 20), intensity 0.437, Sunny for 900 + 5 s, then Sunny
    // queued 30 seconds on.
    rand.Push({20, 437, 5});
    weather.Reset();
    EXPECT_EQ(weather.GetKind(), eWeather_Sunny);
    EXPECT_FLOAT_EQ(weather.GetIntensity(), 0.437f);
    EXPECT_FLOAT_EQ(weather.GetDarkness(), 0.0f);
    EXPECT_EQ(weather.GetQueuedKind(), eWeather_Sunny);
    EXPECT_EQ(weather.GetNextChange(), Now() + 30);
    EXPECT_EQ(rand.Left(), 0u);
}

TEST_F(WeatherTest, ResetTwentyPercentQueuesAKindThatFadesInFromZero) {
    rand.Push({19});
    weather.Reset();
    // The wall clock has not moved since Reset, so asking again gives the kind that Reset queued.
    const int queued = CWeather::KindFromClock(eWeather_Sunny);
    EXPECT_EQ(weather.GetQueuedKind(), queued);
    EXPECT_FLOAT_EQ(weather.GetIntensity(), 0.0f);
    Run(30);
    EXPECT_EQ(weather.GetKind(), eWeather_Sunny);
    Run(1);
    EXPECT_EQ(weather.GetKind(), queued);
    EXPECT_EQ(weather.GetQueuedKind(), -1);
    EXPECT_FLOAT_EQ(weather.GetIntensity(), 0.0f);
    // A fade in lasts 30 seconds: 15 of them give 0.5, and 35 stop at 1.
    Run(15);
    EXPECT_NEAR(weather.GetIntensity(), 0.5f, 1e-4);
    Run(20);
    EXPECT_FLOAT_EQ(weather.GetIntensity(), 1.0f);
}

TEST_F(WeatherTest, QueuedRainAfterTheSunFadesOut) {
    rand.Push({20, 0, 0});
    weather.Reset();
    // Long enough for the queued Sunny to arrive and its fade to reach 1, so the fade out below
    // starts from full.
    Run(200);
    weather.QueueKind(eWeather_Raining);
    EXPECT_EQ(weather.GetNextChange(), Now() + 30);
    Run(1);
    EXPECT_FLOAT_EQ(weather.GetTargetIntensity(), 0.0f);
    EXPECT_FLOAT_EQ(weather.GetIntensity(), 1.0f);
    // The fade out began one second after the queueing, with 29 seconds left until the change.
    // After 14 of them 15/29 remains, and it reaches 0 just before the kind changes.
    Run(14);
    EXPECT_NEAR(weather.GetIntensity(), 15.0f / 29.0f, 1e-4);
    Run(15);
    EXPECT_FLOAT_EQ(weather.GetIntensity(), 0.0f);
    EXPECT_EQ(weather.GetKind(), eWeather_Sunny);
    Run(1);
    EXPECT_EQ(weather.GetKind(), eWeather_Raining);
    EXPECT_FLOAT_EQ(weather.GetTargetIntensity(), 1.0f);
    Run(15);
    EXPECT_NEAR(weather.GetIntensity(), 0.5f, 1e-4);
    // Rain's darkness is 0.3 times the intensity, so half faded in gives 0.15.
    EXPECT_NEAR(weather.GetDarkness(), 0.15f, 1e-4);
    Run(15);
    EXPECT_FLOAT_EQ(weather.GetIntensity(), 1.0f);
    EXPECT_FLOAT_EQ(weather.GetDarkness(), 0.3f);
}

TEST_F(WeatherTest, RainWetsTheIslandAndSendsVillagersIn) {
    weather.SetKind(eWeather_Raining);
    // Wetness reads as a whole number. The figures here fit a gain of 100 in two minutes: 37
    // seconds give 30.8, read as 30, and 40 give 33.3, read as 33.
    Run(37);
    EXPECT_EQ(weather.GetWetness(), 30);
    EXPECT_TRUE(g_switches.empty());
    // Above 30: every frame, those three behaviours give way to getting out of the rain.
    Run(1);
    const std::vector<std::pair<int, int>> once = {{123, 142}, {45, 142}, {0, 142}};
    EXPECT_EQ(g_switches, once);
    Run(2);
    EXPECT_EQ(weather.GetWetness(), 33);
    // Three updates above 30, with three switches in each.
    EXPECT_EQ(g_switches.size(), 9u);

    // The rain ends: the rain's own behaviours stop.
    g_switches.clear();
    weather.SetWetness(100);
    weather.QueueKind(eWeather_Cloudy);
    Run(31);
    EXPECT_EQ(weather.GetKind(), eWeather_Cloudy);
    const std::vector<std::pair<int, int>> ended = {{60, 0}, {142, 0}, {180, 0}};
    ASSERT_GE(g_switches.size(), 3u);
    // While the rain fades out the island is still wet and goes on logging switches, so just the
    // last three pairs are compared. The size check above keeps end() - 3 inside the vector.
    const std::vector<std::pair<int, int>> last(g_switches.end() - 3, g_switches.end());
    EXPECT_EQ(last, ended);
}

TEST_F(WeatherTest, TheIslandDriesInFourMinutesAndNoFurther) {
    weather.SetKind(eWeather_Sunny);
    weather.SetWetness(100);
    // Drying takes 100 points in 240 seconds, so half that time leaves 50.
    Run(120);
    EXPECT_EQ(weather.GetWetness(), 50);
    Run(120);
    EXPECT_EQ(weather.GetWetness(), 0);
    Run(60);
    EXPECT_EQ(weather.GetWetness(), 0);
    weather.SetWetness(250);
    EXPECT_EQ(weather.GetWetness(), 100);
}

TEST_F(WeatherTest, TheOrchardWaitingForRainGetsItOnTime) {
    Run(31);  // the queued Sunny of the start has come
    // A kind still queued from the start could upset the timings below, so the test stops here if
    // one is left.
    ASSERT_EQ(weather.GetQueuedKind(), -1);
    g_orchardWantsRain = true;
    weather.SetKind(eWeather_Sunny);
    EXPECT_EQ(weather.GetNextChange(), Now() + 900);
    rand.Push({1});  // a cloudy draw, replaced by rain
    Run(901);
    EXPECT_EQ(weather.GetKind(), eWeather_Raining);
    EXPECT_EQ(weather.GetNextChange(), Now() + 180);
    Run(181);
    EXPECT_EQ(weather.GetKind(), eWeather_Sunny);
    EXPECT_EQ(weather.GetNextChange(), Now() + 900);

    // Without the orchard: a random other kind, drawn again while Sunny.
    g_orchardWantsRain = false;
    rand.Push({0, 5, 4});
    Run(901);
    EXPECT_EQ(weather.GetKind(), eWeather_Foggy);
    // Fog holds back the random sounds, and SetKind itself must release them, as no update runs
    // before the second check.
    EXPECT_TRUE(CSoundSources::GetInstance().IsRandomSuppressed());
    weather.SetKind(eWeather_Sunny);
    EXPECT_FALSE(CSoundSources::GetInstance().IsRandomSuppressed());
}

TEST_F(WeatherTest, SetKindCanBackDateTheSpell) {
    Run(100);
    weather.SetKind(eWeather_Cloudy, 20);
    // The spell counts as begun 20 seconds ago, so 160 of Cloudy's 180 seconds remain and the fade
    // in already stands at 20/30.
    EXPECT_EQ(weather.GetNextChange(), Now() - 20 + 180);
    weather.Update();
    EXPECT_NEAR(weather.GetIntensity(), 20.0f / 30.0f, 1e-4);
    // Unknown kinds change nothing.
    weather.SetKind(7);
    weather.QueueKind(-2);
    EXPECT_EQ(weather.GetKind(), eWeather_Cloudy);
    EXPECT_EQ(weather.GetQueuedKind(), -1);
}

TEST_F(WeatherTest, AFadeOfNoTimeEndsAtOnce) {
    // With a length of 0 there is no elapsed share to work out; the next update lands on the
    // target, which is held to at most 1.
    weather.StartFade(0.25f, 0);
    weather.Update();
    EXPECT_FLOAT_EQ(weather.GetIntensity(), 0.25f);
    weather.StartFade(7.0f, 0);
    weather.Update();
    EXPECT_FLOAT_EQ(weather.GetIntensity(), 1.0f);
}

// The local minute of the clock service's wall clock decides.
TEST_F(WeatherTest, KindFromTheClock) {
    // Steps forward by whole minutes until the local minute matches, within an hour. It asks
    // localtime_r because some time zones are offset by a part of an hour.
    auto atMinute = [&](int minute) {
        int64_t t = clock.WallSeconds();
        for (;; t += 60) {
            time_t wall = static_cast<time_t>(t);
            tm local{};
            localtime_r(&wall, &local);
            if (local.tm_min == minute) break;
        }
        clock.SetWallSeconds(t);
    };
    atMinute(35);
    EXPECT_EQ(CWeather::KindFromClock(eWeather_Sunny), eWeather_Cloudy);
    EXPECT_EQ(CWeather::KindFromClock(eWeather_Foggy), eWeather_Sunny);
    atMinute(37);
    EXPECT_EQ(CWeather::KindFromClock(eWeather_Sunny), eWeather_Raining);
    atMinute(39);
    EXPECT_EQ(CWeather::KindFromClock(eWeather_Foggy), eWeather_Sunny);
}

TEST_F(WeatherTest, DrawGreysTheWorldViewByTheDarkness) {
    weather.SetKind(eWeather_Foggy);
    Run(30);
    ASSERT_FLOAT_EQ(weather.GetDarkness(), 0.2f);
    plat::Surface16* bb = display->GetBackBuffer();
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) bb->Row(y)[x] = 0xFFFF;
    weather.Draw();
    // White mixed 20 % toward (0.3, 0.3, 0.3) grey inside the view only.
    int red = PixelAt(400, 200) >> 11;
    EXPECT_NEAR(red, 31 * (0.8 + 0.2 * 0.3), 1.0);
    EXPECT_EQ(PixelAt(100, 200), 0xFFFF);
    EXPECT_EQ(PixelAt(400, 490), 0xFFFF);
}

}  // namespace

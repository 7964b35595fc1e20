// One game-screen frame of the island's effects at their heaviest: all 512
// particles alive (the 101 ambient slots full of rain splashes, the rest
// looping sparkles, dust, bubbles, foam and reef fish spread over the world
// view, with a few 120-pixel smoke puffs and flames) and a full-strength rain,
// updated and drawn over the world view with the generated pictures of the
// ready game folder. Goal: update and draw under 1 ms a frame. The /1 runs
// take a quarter of the particles as smoke and flames, a load the game never
// makes, to show where the time goes: blending big sprites.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/display.h"
#include "engine/game.h"
#include "game/camera.h"
#include "game/draw_queue.h"
#include "game/game_speed.h"
#include "game/image_manager.h"
#include "platform/os/clock.h"
#include "platform/os/random.h"
#include "sim/world/particles.h"
#include "sim/world/weather.h"
#include "sim/world/weather_effects.h"
#include "tests/support/test_game.h"

namespace {

struct EffectsScene {
    plat::ScopedVirtualClock clock;
    testing_support::TestGame game;

    explicit EffectsScene(bool heavy) {
        game.imagesFolder = getExeFolder() + "../game/images/";
        ruaDisplay::Create(800, 600, "bench", true, 16);
        plat::SeedRand(3);
        ruaGame::SetStartTime(static_cast<uint32_t>(clock.WallSeconds()) - 1000);
        CGameSpeed::GetInstance().ResetFromSetting(CGameSpeed::kNormal);
        CCamera::GetInstance().JumpTo(1100, 0);
        CParticles& particles = CParticles::GetInstance();
        particles.Clear();
        particles.LoadImages();
        CWeather& weather = CWeather::GetInstance();
        weather.Reset();
        weather.SetKind(eWeather_Raining);
        weather.StartFade(1.0f, 0);
        weather.Update();
        const ruaPoint camera = CCamera::GetInstance().GetPosition();
        const int small[] = {3, 16, 17, 4, 7, 13, 22, 26};
        for (int i = 0; i < CParticles::kMaxParticles; ++i) {
            const bool big = heavy ? i % 4 == 0 : i % 64 == 0;
            int kind = i < CParticles::kAmbientSlots ? 20 : big ? (i % 8 == 0 ? 21 : 9) : small[i % 8];
            int x = camera.x + 205 + randN(590), y = camera.y + 5 + randN(475);
            particles.Add(kind, x, y, 1, true, i % 3 == 0 ? eMotion_Rise : eMotion_None, 7, i % 2 == 0);
        }
    }
    ~EffectsScene() {
        CImageManager::Destroy();
        ruaDisplay::Destroy();
    }
    void Update() {
        clock.AdvanceMicros(33333);
        CParticles::GetInstance().Update();
        CParticleEmitters::GetInstance().Update();
        CWeather::GetInstance().Update();
    }
    void Draw() {
        const ruaPoint camera = CCamera::GetInstance().GetPosition();
        ruaDisplay* display = ruaDisplay::Get();
        display->SetClipRect(205, 5, 795, 480);
        CDrawQueue& queue = CDrawQueue::GetInstance();
        queue.Begin(-camera.x, -camera.y, 1.0f);
        CParticles::GetInstance().QueueDraw();
        queue.Flush();
        CWeather::GetInstance().Draw();
        display->ResetClipRect();
    }
};

void BM_EffectsFrameUpdate(benchmark::State& state) {
    EffectsScene scene(state.range(0) != 0);
    for (auto _ : state) scene.Update();
}
BENCHMARK(BM_EffectsFrameUpdate)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_EffectsFrameDraw(benchmark::State& state) {
    EffectsScene scene(state.range(0) != 0);
    for (auto _ : state) scene.Draw();
}
BENCHMARK(BM_EffectsFrameDraw)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_EffectsFrameUpdateAndDraw(benchmark::State& state) {
    EffectsScene scene(state.range(0) != 0);
    int live = 0;
    for (auto _ : state) {
        scene.Update();
        scene.Draw();
    }
    for (int i = 0; i < CParticles::kMaxParticles; ++i) live += CParticles::GetInstance().GetParticle(i)->kind != -1;
    state.counters["live"] = live;
}
BENCHMARK(BM_EffectsFrameUpdateAndDraw)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

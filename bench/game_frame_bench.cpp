// One whole frame of the game screen, headless: its tick (150 villagers
// walking, 512 particles, rain) and its drawing (map tiles, the draw queue,
// the weather, the frame and its texts) on the generated assets; then the
// tick alone and the drawing alone (argument 0, 1, 2).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/display.h"
#include "game/camera.h"
#include "game/game.h"
#include "game/game_fonts.h"
#include "game/game_speed.h"
#include "game/text_manager.h"
#include "platform/os/clock.h"
#include "platform/os/paths.h"
#include "platform/os/random.h"
#include "platform/window/window_backend.h"
#include "screens/game_scene.h"
#include "sim/progress/tip_manager.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/content_map.h"
#include "sim/world/island_map.h"
#include "sim/world/particles.h"
#include "sim/world/weather.h"

namespace {

void BM_GameScreenFrame(benchmark::State& state) {
    plat::ScopedVirtualClock clock;
    plat::SelectWindowBackend(plat::WindowBackendKind::Headless);
    plat::SetExePathOverride(HL_GAME_DIR "/hamletta");
    CGame* game = CGame::GetInstance();
    ruaDisplay* display = ruaDisplay::Create(800, 600, "bench", true, 16);
    CTextManager::GetInstance()->CreateDefaultFont();
    CBurweed27Font font;
    display->SetFont(&font);
    ruaGame::SetStartTime(static_cast<uint32_t>(clock.WallSeconds()) - 1000);
    game->SetSpeedSetting(6);
    CGameSpeed::GetInstance().SetSpeed(6);
    game->GetBlock().nextIslandEventTime = 0xffffffffu;
    // Every tip counts as shown: no bubble waits for a click.
    CTipManager::GetInstance().Reset(true);

    CContentMap::GetInstance().Load();
    CIslandMap::GetInstance().Load();
    CParticles& particles = CParticles::GetInstance();
    particles.LoadImages();
    CVillagerManager& village = CVillagerManager::GetInstance();
    village.Init();
    village.LoadImages();
    plat::SeedRand(7);

    CGameScene* scene = CGameScene::Create();
    scene->SetActive(true);
    CCamera::GetInstance().JumpTo(900, 500);
    // The village on the meadows round the view, everyone walking.
    for (int i = 0; i < CVillagerManager::kSlots; ++i) {
        int slot = village.Spawn(-1, -1, 0, i % 2, 400);
        CVillager* v = village.GetVillager(slot);
        v->ClearActions();
        v->SetFeetPoint(1150 + (i % 15) * 30, 650 + (i / 15) * 30);
    }
    // The pool full of looping particles over the view.
    for (int i = 0; i < 512; ++i) particles.Add(i % 8, 1110 + (i % 32) * 18, 520 + (i / 32) * 25, 1, true, 0, 6, false);
    CWeather::GetInstance().SetKind(2);

    int drawnVillagers = 0;
    for (auto _ : state) {
        for (int i = 0; i < CVillagerManager::kSlots; ++i) {
            CVillager* v = village.GetVillager(i);
            if (!v->IsActive() || !v->GetActions().IsEmpty()) continue;
            ruaPoint f = v->GetFeetPoint();
            v->PlanToGo(f.x < 1400 ? 1600 : 1150, f.y, 100, ePriority_Normal);
            v->StartNewBehavior();
        }
        // 0 the whole frame, 1 its tick alone, 2 its drawing alone.
        if (state.range(0) != 2) scene->Update();
        if (state.range(0) != 1) scene->Render();
        clock.AdvanceMs(33);
        drawnVillagers = village.CountInUse();
    }
    state.counters["villagers"] = drawnVillagers;
    state.counters["rain"] = CWeather::GetInstance().GetKind() == 2;

    scene->SetActive(false);
    CGameScene::Destroy();
    village.Init();
    particles.Clear();
    particles.FreeImages();
    CIslandMap::GetInstance().Free();
    display->SetFont(nullptr);
    ruaDisplay::Destroy();
    plat::SetExePathOverride("");
}
BENCHMARK(BM_GameScreenFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

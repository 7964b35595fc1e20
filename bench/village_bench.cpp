// One frame of a full village of 150 villagers: their update while they walk
// across an island with scattered rock (so some go round by path), and their
// drawing through the draw queue onto the world view with the generated
// sprite sheets.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/display.h"
#include "engine/game.h"
#include "game/camera.h"
#include "game/draw_queue.h"
#include "platform/os/clock.h"
#include "platform/os/random.h"
#include "platform/window/window_backend.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/content_map.h"

namespace {

// Reads the generated pictures of the ready game folder.
class BenchGame : public ruaGame {
public:
    // A null name gives the bare images folder, since a std::string must not be built from a null
    // pointer.
    std::string GetImagePath(const char* f) override { return std::string(HL_GAME_DIR "/images/") + (f ? f : ""); }
    const char* GetWindowTitle() override { return "Hamletta - The Undervale"; }
    const char* GetSaveName() override { return "Hamletta - The Undervale"; }
    int GetWidth() override { return 800; }
    int GetHeight() override { return 600; }
    int GetDepth() override { return 32; }
    int GetSceneState() override { return 0; }
    bool IsWindowed() override { return true; }
    bool Load(int) override { return false; }
    bool Save(int) override { return false; }
};

// Land with a rock every 40 pixels each way and a lake in the middle.
void BuildIsland() {
    CContentMap& map = CContentMap::GetInstance();
    map.Clear();
    for (int r = 0; r < 256; ++r)
        for (int c = 0; c < 256; ++c) {
            // Rocks stand at rows and columns 2, 7, 12 and so on up to 252, five 8-pixel cells
            // apart.
            bool rock = r % 5 == 2 && c % 5 == 2;
            bool lake = r > 110 && r < 140 && c > 110 && c < 140;
            // Rock is tested before lake, so cell (112, 112) stays a rock although it lies within
            // the lake's rows and columns 111 to 139.
            map.SetCell(r, c, rock, rock ? eMaterial_Rock : lake ? eMaterial_DeepWater : eMaterial_Grass, 0, 0, 0);
        }
}

// Grown villagers spread over the map, each sent somewhere far off.
void FillVillage(int count) {
    CVillagerManager& village = CVillagerManager::GetInstance();
    village.Init();
    // The fixed seed makes draws from this generator repeat from run to run, so results can be
    // compared.
    plat::SeedRand(7);
    for (int i = 0; i < count; ++i) {
        int slot = village.Spawn(-1, -1, 0, i % 2, 400);
        CVillager* v = village.GetVillager(slot);
        v->ClearActions();
        // Fifteen to a row: villager 0 stands at (204, 204) and villager 149, in column 14 of row
        // 9, at (1744, 1554).
        v->SetFeetPoint(200 + (i % 15) * 110 + 4, 200 + (i / 15) * 150 + 4);
    }
}

// Gives a new trip only to villagers whose action list is empty, so trips under way are left
// alone. Called before every update, it keeps the village from coming to rest during a long run.
void KeepWalking() {
    CVillagerManager& village = CVillagerManager::GetInstance();
    for (int i = 0; i < CVillagerManager::kSlots; ++i) {
        if (!village.IsSlotInUse(i)) continue;
        CVillager* v = village.GetVillager(i);
        if (!v->GetActions().IsEmpty()) continue;
        ruaPoint f = v->GetFeetPoint();
        // The target lies across x = 1000 with y mirrored about 1000, so each arrival sets up a
        // trip back. Slot 0 at (204, 204) is sent to (1704, 1796); the slot number modulo 7
        // spreads the targets over 120 pixels.
        v->PlanToGo(f.x < 1000 ? 1700 + (i % 7) * 20 + 4 : 300 + (i % 7) * 20 + 4, 2000 - f.y, 100, ePriority_Normal);
        v->StartNewBehavior();
    }
}

void BM_VillageUpdate(benchmark::State& state) {
    plat::ScopedVirtualClock clock;
    BenchGame game;
    BuildIsland();
    FillVillage(150);
    CVillagerManager& village = CVillagerManager::GetInstance();
    for (auto _ : state) {
        KeepWalking();
        village.UpdateAll();
        // A fixed step of simulated time per iteration keeps the villagers' pace apart from the
        // speed of the machine.
        clock.AdvanceMs(33);
    }
    int walking = 0, onPath = 0;
    for (int i = 0; i < CVillagerManager::kSlots; ++i) {
        if (!village.IsSlotInUse(i)) continue;
        int type = village.GetVillager(i)->GetActions().Get(0).type;
        walking += type == 3 || type == 4;
        // Type 4 adds to both counters, so on_path is a part of walking and not a separate group.
        onPath += type == 4;
    }
    state.counters["villagers"] = village.CountInUse();
    state.counters["walking"] = walking;
    state.counters["on_path"] = onPath;
}
BENCHMARK(BM_VillageUpdate)->Unit(benchmark::kMicrosecond);

void BM_VillageDraw(benchmark::State& state) {
    plat::ScopedVirtualClock clock;
    plat::SelectWindowBackend(plat::WindowBackendKind::Headless);
    BenchGame game;
    ruaDisplay* display = ruaDisplay::Create(800, 600, "bench", true, 16);
    BuildIsland();
    FillVillage(150);
    CVillagerManager& village = CVillagerManager::GetInstance();
    village.LoadImages();
    // Everyone inside the view, walking.
    for (int i = 0; i < 150; ++i) {
        // The loop index serves as the slot number, which relies on Spawn having filled slots 0 to
        // 149 after Init.
        CVillager* v = village.GetVillager(i);
        v->SetFeetPoint(300 + (i % 15) * 38, 80 + (i / 15) * 45);
        v->PlanToGo(1900, v->GetFeetPoint().y, 100, ePriority_Normal);
        v->StartNewBehavior();
    }
    // One update before the timed loop sets the walks going; the loop itself neither updates nor
    // advances the clock, so the figure holds drawing alone.
    village.UpdateAll();
    CCamera::GetInstance().JumpTo(0, 0);
    CDrawQueue& queue = CDrawQueue::GetInstance();
    int drawn = 0;
    for (auto _ : state) {
        queue.Begin(0, 0, 1.0f);
        village.QueueDraw();
        // Read before Flush, so the count is what QueueDraw put in, whatever Flush does to the
        // queue.
        drawn = queue.GetCount();
        queue.Flush();
    }
    state.counters["queued"] = drawn;
    (void)display;
}
BENCHMARK(BM_VillageDraw)->Unit(benchmark::kMicrosecond);

}  // namespace

// One whole frame of the game screen, headless: its tick (150 villagers
// walking, 512 particles, rain) and its drawing (map tiles, the draw queue,
// the weather, the frame and its texts) on the generated assets; then the
// tick alone and the drawing alone (argument 0, 1, 2). The same frame again
// with the island's dressing on it (map stamps, scenery, 9 birds and 3 sharks
// in view), and the dressing's own share of a frame alone. Beside them the
// same island on the overview map, with birds and sharks: the village, birds,
// sharks, particles and emitters ticking, and the whole island drawn shrunk
// under its clouds. And the frame with every puzzle object in the game and
// in play, with the puzzles' own share alone: their updates, and their
// sprites queued and drawn.
#include <benchmark/benchmark.h>

#include "game/camera.h"
#include "game/draw_queue.h"
#include "sim/puzzles/princess_statue_puzzle.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/puzzles/puzzle_objects.h"
#include "sim/puzzles/sun_disk_puzzle.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/birds.h"
#include "sim/world/island_scenery.h"
#include "sim/world/map_overlays.h"
#include "sim/world/particles.h"
#include "sim/world/sharks.h"
#include "sim/world/weather.h"
#include "tests/support/busy_village.h"

namespace {

void BM_GameScreenFrame(benchmark::State& state) {
    testing_support::BusyVillage busy(HL_GAME_DIR);
    for (auto _ : state) busy.Frame(state.range(0) != 2, state.range(0) != 1);
    state.counters["villagers"] = CVillagerManager::GetInstance().CountInUse();
    state.counters["rain"] = CWeather::GetInstance().GetKind() == 2;
}
BENCHMARK(BM_GameScreenFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The island's dressing over the busy village: its pictures, the stamps of
// the village's state, and the birds and sharks where the view looks. The
// villagers scare the birds away; whoever has gone is put back each frame.
class Dressing {
public:
    Dressing() {
        CMapOverlays::GetInstance().LoadImages();
        CIslandScenery::GetInstance().LoadImages();
        CBirds::GetInstance().LoadImages();
        CSharks::GetInstance().LoadImage();
        CMapOverlays::GetInstance().Rebuild();
        CSharks& sharks = CSharks::GetInstance();
        sharks.Clear();
        for (int i = 0; i < 3; ++i) sharks.Add(1200 + 200 * i, 560);
        CBirds& birds = CBirds::GetInstance();
        for (int i = 0; i < CBirds::kBirds; ++i) birds.GetBird(i).active = 0;
        Refill();
    }
    ~Dressing() {
        CMapOverlays::GetInstance().FreeImages();
        CIslandScenery::GetInstance().FreeImages();
        CBirds::GetInstance().FreeImages();
        CSharks::GetInstance().FreeImage();
        CSharks::GetInstance().Clear();
        for (int i = 0; i < CBirds::kBirds; ++i) CBirds::GetInstance().GetBird(i).active = 0;
    }
    Dressing(const Dressing&) = delete;
    Dressing& operator=(const Dressing&) = delete;

    static void Refill() {
        CBirds& birds = CBirds::GetInstance();
        for (int i = 0; i < CBirds::kBirds; ++i)
            if (!birds.GetBird(i).active) birds.AddBird(1150 + 60 * i, 540 + 15 * (i % 3), true);
    }
};

void BM_GameScreenFrameDressed(benchmark::State& state) {
    testing_support::BusyVillage busy(HL_GAME_DIR);
    Dressing dressing;
    for (auto _ : state) {
        Dressing::Refill();
        busy.Frame(state.range(0) != 2, state.range(0) != 1);
    }
    state.counters["birds"] = CBirds::GetInstance().CountActive();
    state.counters["sharks"] = CSharks::GetInstance().CountActive();
    state.counters["stamps"] = CMapOverlays::GetInstance().GetStampCount();
}
BENCHMARK(BM_GameScreenFrameDressed)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// What the dressing itself costs a frame: the birds', sharks' and ambience's
// updates, the stamps, and its sprites queued and drawn on their own.
void BM_DressingShare(benchmark::State& state) {
    testing_support::BusyVillage busy(HL_GAME_DIR);
    Dressing dressing;
    CBirds& birds = CBirds::GetInstance();
    CSharks& sharks = CSharks::GetInstance();
    CIslandScenery& scenery = CIslandScenery::GetInstance();
    CMapOverlays& overlays = CMapOverlays::GetInstance();
    CDrawQueue& queue = CDrawQueue::GetInstance();
    ruaDisplay* display = busy.Display();
    for (auto _ : state) {
        Dressing::Refill();
        birds.Update();
        sharks.Update();
        scenery.UpdateAmbience();
        const ruaPoint camera = CCamera::GetInstance().GetPosition();
        display->SetClipRect(205, 5, 795, 480);
        overlays.Draw();
        queue.Begin(-camera.x, -camera.y, 1.0f);
        birds.QueueDraw();
        scenery.QueueDraw();
        sharks.QueueDraw();
        queue.Flush();
        overlays.DrawMarker();
        display->ResetClipRect();
    }
    state.counters["queued"] = queue.GetCount();
}
BENCHMARK(BM_DressingShare)->Unit(benchmark::kMicrosecond);

void BM_OverviewFrame(benchmark::State& state) {
    testing_support::BusyVillage busy(HL_GAME_DIR);
    busy.ShowOverview();
    for (auto _ : state) busy.Frame(state.range(0) != 2, state.range(0) != 1);
    state.counters["villagers"] = CVillagerManager::GetInstance().CountInUse();
    state.counters["birds"] = CBirds::GetInstance().CountActive();
    state.counters["sharks"] = CSharks::GetInstance().CountActive();
    int particles = 0;
    for (int i = 0; i < CParticles::kMaxParticles; ++i) particles += CParticles::GetInstance().GetParticle(i)->kind != -1;
    state.counters["particles"] = particles;
}
BENCHMARK(BM_OverviewFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Every puzzle object in its place and busy: a new game's puzzles with the
// door open (the sunbeam's cycle running, the ghost shown), the lift
// repaired in the rain, the statue being pushed, the plans found, the fire
// burning. Put back to record keepers afterwards.
class PuzzlesInPlay {
public:
    PuzzlesInPlay() {
        PlacePuzzleObjects();
        CPuzzleManager& puzzles = CPuzzleManager::GetInstance();
        puzzles.ResetAll();
        puzzles.LoadResourcesAll();
        for (int id : {ePuzzle_Door, ePuzzle_Lift, ePuzzle_Fire})
            while (!puzzles.IsComplete(id)) puzzles.Advance(id);
        CPrincessStatuePuzzle::GetInstance().OnVillagerAction(nullptr, -1);
        for (int slot = 0; slot < 20; ++slot) CPrincessStatuePuzzle::GetInstance().GetPushSpot(slot, 90);
        puzzles.OnVillagerAction(ePuzzle_BuildingPlans, nullptr, -1);
        CSunDiskPuzzle::GetInstance().Trigger();
        puzzles.ApplyAllToWorld();
    }
    ~PuzzlesInPlay() {
        CPuzzleManager& puzzles = CPuzzleManager::GetInstance();
        puzzles.ReleaseResourcesAll();
        puzzles.ResetAll();
        for (int i = 0; i < CPuzzleManager::kObjects; ++i) puzzles.SetObject(i, nullptr);
    }
    PuzzlesInPlay(const PuzzlesInPlay&) = delete;
    PuzzlesInPlay& operator=(const PuzzlesInPlay&) = delete;
};

void BM_GameScreenFrameWithPuzzles(benchmark::State& state) {
    testing_support::BusyVillage busy(HL_GAME_DIR);
    PuzzlesInPlay puzzles;
    for (auto _ : state) busy.Frame(state.range(0) != 2, state.range(0) != 1);
    state.counters["statue_pushers"] = CPrincessStatuePuzzle::GetInstance().GetPusherCount();
}
BENCHMARK(BM_GameScreenFrameWithPuzzles)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The puzzles' own share of that frame: UpdateAll (argument 0), and
// QueueDrawAll with the queue's drawing of their sprites (argument 1).
void BM_PuzzlesShare(benchmark::State& state) {
    testing_support::BusyVillage busy(HL_GAME_DIR);
    PuzzlesInPlay puzzles;
    CPuzzleManager& manager = CPuzzleManager::GetInstance();
    CDrawQueue& queue = CDrawQueue::GetInstance();
    ruaDisplay* display = busy.Display();
    const ruaPoint camera = CCamera::GetInstance().GetPosition();
    for (auto _ : state) {
        if (state.range(0) == 0) {
            manager.UpdateAll();
            continue;
        }
        display->SetClipRect(205, 5, 795, 480);
        queue.Begin(-camera.x, -camera.y, 1.0f);
        manager.QueueDrawAll();
        queue.Flush();
        display->ResetClipRect();
    }
    state.counters["queued"] = queue.GetCount();
}
BENCHMARK(BM_PuzzlesShare)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

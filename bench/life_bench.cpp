// The villagers' own life with a full village of 150 on the generated
// island: catching up one day away (a saved village loaded, the clock a day
// on, the aging and the upkeep with four rounds of missed work a unit), and
// one normal frame of every villager's action tick and choice. Some of the
// village works at the puzzles: the huts, the calmed hive, the grown orchard;
// and the puzzles' own update of a frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/byte_io.h"
#include "engine/game.h"
#include "game/food_store.h"
#include "game/game.h"
#include "game/tech_points.h"
#include "platform/os/clock.h"
#include "platform/os/random.h"
#include "sim/puzzles/beehive_puzzle.h"
#include "sim/puzzles/chief_puzzle.h"
#include "sim/puzzles/fire_puzzle.h"
#include "sim/puzzles/huts_puzzle.h"
#include "sim/puzzles/orchard_puzzle.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/puzzles/weather_dance_puzzle.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/content_map.h"

namespace {

constexpr int64_t kWall = 1'700'000'000;

// The founders and villagers of every age, skill and work place around the
// village, on free ground of the generated island.
void BuildVillage() {
    CContentMap& map = CContentMap::GetInstance();
    map.LoadFile(HL_GAME_DIR "/assets/cmap.dat");
    CVillagerManager& village = CVillagerManager::GetInstance();
    village.Init();
    plat::SeedRand(11);
    village.SpawnFounders();
    static constexpr int kWorkPlaces[] = {0, 4, 9, 11, 12, 21, 23, 24, 26, 28, 29};
    while (village.CountInUse() < CVillagerManager::kSlots) {
        int slot = village.Spawn(-1, randN(5), randN(70), randN(2), 300 + randN(600));
        if (slot < 0) break;
        CVillager* v = village.GetVillager(slot);
        ruaPoint spot(0, 0);
        map.FindFreeSpot(&spot, 900 + randN(500), 650 + randN(400), -1, false);
        v->SetFeetPoint(spot.x, spot.y);
        v->GetSkills().Set(randN(5), randN(100));
        v->GetPhysiology().SetJob(kWorkPlaces[randN(11)]);
    }
}

// The puzzle objects in their places, the hive calmed and full, the three
// orchard trees grown and full of fruit.
void SetUpPuzzles() {
    CPuzzleManager& puzzles = CPuzzleManager::GetInstance();
    puzzles.SetObject(CPuzzleManager::eObject_Chief, &CChiefPuzzle::GetInstance());
    puzzles.SetObject(CPuzzleManager::eObject_Beehive, &CBeehivePuzzle::GetInstance());
    puzzles.SetObject(CPuzzleManager::eObject_WeatherDance, &CWeatherDancePuzzle::GetInstance());
    puzzles.SetObject(CPuzzleManager::eObject_Orchard, &COrchardPuzzle::GetInstance());
    puzzles.SetObject(CPuzzleManager::eObject_Fire, &CFirePuzzle::GetInstance());
    puzzles.SetObject(CPuzzleManager::eObject_Huts, &CHutsPuzzle::GetInstance());
    puzzles.ResetAll();
    puzzles.Advance(ePuzzle_Beehive);
    uint8_t hive[CBeehivePuzzle::kRecordSize] = {};
    ByteWriter(hive, sizeof hive).I32(8, CBeehivePuzzle::kMaxHoney);
    hive[12] = 1;
    CBeehivePuzzle::GetInstance().Load(hive, sizeof hive);
    uint8_t orchard[COrchardPuzzle::kRecordSize] = {};
    ByteWriter trees(orchard, sizeof orchard);
    for (int t = 0; t < COrchardPuzzle::kTrees; ++t) {
        ruaPoint place;
        CContentMap::GetInstance().FindRandomCellOfObject(&place, COrchardPuzzle::GetTreeObject(t));
        trees.I32(20 + 24 * t, place.x);
        trees.I32(24 + 24 * t, place.y);
        trees.U32(28 + 24 * t, 1);
        trees.U32(32 + 24 * t, 1);
        trees.I32(36 + 24 * t, t);
        trees.I32(40 + 24 * t, COrchardPuzzle::kMaxFruit);
    }
    trees.I32(92, COrchardPuzzle::kTrees);
    COrchardPuzzle::GetInstance().Load(orchard, sizeof orchard);
}

void SetFood(int total) {
    CFoodStore& food = CFoodStore::GetInstance();
    food.Adjust(-food.GetTotal());
    food.Adjust(total);
}

// A game at normal speed whose clock began 100 seconds ago, and its village.
void StartGame(plat::VirtualClock& clock) {
    CGame::GetInstance()->SetSpeedSetting(6);
    ruaGame::SetStartTime(static_cast<uint32_t>(kWall));
    clock.SetWallSeconds(kWall + 100);
    BuildVillage();
    SetUpPuzzles();
}

void BM_CatchUpOneDayAway(benchmark::State& state) {
    plat::ScopedVirtualClock clock(kWall);
    StartGame(clock);
    // The saved game the catch-up starts from.
    std::vector<uint8_t> saved(CVillagerManager::kRegionSize);
    CVillagerManager& village = CVillagerManager::GetInstance();
    village.SaveTo(saved.data(), saved.size());
    int units = 0;
    for (auto _ : state) {
        state.PauseTiming();
        village.LoadFrom(saved.data(), saved.size());
        // Enough for every unit of the day: nobody starves before it is over.
        SetFood(200000);
        clock.SetWallSeconds(kWall + 100 + 90000);
        int before = 0;
        for (int i = 0; i < CVillagerManager::kSlots; ++i)
            if (village.IsSlotInUse(i)) before += village.GetVillager(i)->GetPhysiology().GetProcessedAge();
        state.ResumeTiming();
        village.AllVillagersRealtimeAging();
        village.AllVillagersRealtimePhysiologyAndProductivityUpkeep();
        state.PauseTiming();
        units = -before;
        for (int i = 0; i < CVillagerManager::kSlots; ++i)
            if (village.IsSlotInUse(i)) units += village.GetVillager(i)->GetPhysiology().GetProcessedAge();
        clock.SetWallSeconds(kWall + 100);
        state.ResumeTiming();
    }
    state.counters["villagers"] = village.CountInUse();
    state.counters["units"] = units;
    village.Init();
    CGame::Destroy();
}
BENCHMARK(BM_CatchUpOneDayAway)->Unit(benchmark::kMillisecond);

void BM_VillageLifeFrame(benchmark::State& state) {
    plat::ScopedVirtualClock clock(kWall);
    StartGame(clock);
    SetFood(5000);
    CVillagerManager& village = CVillagerManager::GetInstance();
    int frame = 0;
    for (auto _ : state) {
        village.UpdateAll();
        // 30 frames a second.
        if (++frame % 30 == 0) clock.AdvanceMs(1000);
    }
    int busy = 0;
    for (int i = 0; i < CVillagerManager::kSlots; ++i)
        busy += village.IsSlotInUse(i) && !village.GetVillager(i)->GetActions().IsEmpty();
    state.counters["villagers"] = village.CountInUse();
    state.counters["with_actions"] = busy;
    village.Init();
    CGame::Destroy();
}
BENCHMARK(BM_VillageLifeFrame)->Unit(benchmark::kMicrosecond);

// The puzzles' share of a frame: every object's update with a full village
// (the dance counts its dancers), the fire burning, the built huts smoking.
void BM_PuzzlesUpdateAll(benchmark::State& state) {
    plat::ScopedVirtualClock clock(kWall);
    StartGame(clock);
    CPuzzleManager& puzzles = CPuzzleManager::GetInstance();
    CFirePuzzle::GetInstance().OnComplete();
    for (int id = ePuzzle_FirstHouse; id <= ePuzzle_SecondHouse; ++id)
        while (!puzzles.IsComplete(id)) puzzles.Advance(id);
    int frame = 0;
    for (auto _ : state) {
        puzzles.UpdateAll();
        if (++frame % 30 == 0) clock.AdvanceMs(1000);
    }
    state.counters["burning"] = CFirePuzzle::GetInstance().IsBurning();
    CVillagerManager::GetInstance().Init();
    CGame::Destroy();
}
BENCHMARK(BM_PuzzlesUpdateAll)->Unit(benchmark::kMicrosecond);

}  // namespace

// The villagers' own life with a full village of 150 on the generated
// island: catching up one day away (a saved village loaded, the clock a day
// on, the aging and the upkeep with four rounds of missed work a unit), and
// one normal frame of every villager's action tick and choice.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/game.h"
#include "game/food_store.h"
#include "game/game.h"
#include "game/tech_points.h"
#include "platform/os/clock.h"
#include "platform/os/random.h"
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
    static constexpr int kWorkPlaces[] = {0, 0, 0, 4, 9, 11, 21, 26, 28, 29};
    while (village.CountInUse() < CVillagerManager::kSlots) {
        int slot = village.Spawn(-1, randN(5), randN(70), randN(2), 300 + randN(600));
        if (slot < 0) break;
        CVillager* v = village.GetVillager(slot);
        ruaPoint spot(0, 0);
        map.FindFreeSpot(&spot, 900 + randN(500), 650 + randN(400), -1, false);
        v->SetFeetPoint(spot.x, spot.y);
        v->GetSkills().Set(randN(5), randN(100));
        v->GetPhysiology().SetJob(kWorkPlaces[randN(10)]);
    }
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

}  // namespace

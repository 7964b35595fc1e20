// One whole frame of the game screen, headless: its tick (150 villagers
// walking, 512 particles, rain) and its drawing (map tiles, the draw queue,
// the weather, the frame and its texts) on the generated assets; then the
// tick alone and the drawing alone (argument 0, 1, 2). Beside it the same
// island on the overview map, with birds and sharks: the village, birds,
// sharks, particles and emitters ticking, and the whole island drawn shrunk
// under its clouds.
#include <benchmark/benchmark.h>

#include "sim/villagers/villager_manager.h"
#include "sim/world/birds.h"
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

}  // namespace

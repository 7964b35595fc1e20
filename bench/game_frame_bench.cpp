// One whole frame of the game screen, headless: its tick (150 villagers
// walking, 512 particles, rain) and its drawing (map tiles, the draw queue,
// the weather, the frame and its texts) on the generated assets; then the
// tick alone and the drawing alone (argument 0, 1, 2).
#include <benchmark/benchmark.h>

#include "sim/villagers/villager_manager.h"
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

}  // namespace

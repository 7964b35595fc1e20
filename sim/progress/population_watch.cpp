/*
 * Runs one pass of village upkeep: the clock bookkeeping first, then the villagers' ageing and
 * upkeep, then the peak and the tip for the population that results.
 */
#include "sim/progress/population_watch.h"

#include "game/game.h"
#include "game/game_speed.h"
#include "game/statistics.h"
#include "sim/progress/tip_manager.h"
#include "sim/villagers/villager_manager.h"

CPopulationWatch& CPopulationWatch::GetInstance() {
    static CPopulationWatch watch;
    return watch;
}

void CPopulationWatch::Update() {
    CSavedGameBlock& block = CGame::GetInstance()->GetBlock();
    const uint32_t now = getGameClock();
    if (CGame::GetInstance()->GetSpeedSetting() >= CGameSpeed::kStop && now > block.lastPopulationCheck)
        block.nextIslandEventTime += now - block.lastPopulationCheck;
    // Checked from here on, even when the tribe turns out to be lost: a
    // stopped clock must not count the same seconds again at the next call.
    block.lastPopulationCheck = now;

    CVillagerManager& village = CVillagerManager::GetInstance();
    village.AllVillagersRealtimeAging();
    village.AllVillagersRealtimePhysiologyAndProductivityUpkeep();

    CStatistics& stats = CStatistics::GetInstance();
    const int population = village.GetPopulation();
    if (population > stats.GetPeakPopulation()) stats.SetPeakPopulation(population);

    CTipManager& tips = CTipManager::GetInstance();
    if (population == 0 && stats.GetStartTime() != 0) {
        // The tip goes in first: Reset marks all tips shown, after which Queue would refuse it,
        // while its pending entry outlives the reset.
        tips.Queue(eTipYouLose, 0, false);
        tips.Reset(true);
        return;
    }
    // The highest threshold wins, so a jump from 14 to 26 queues only the middle milestone. Queue
    // drops tips already shown, which lets this run on every call.
    int tip = -1;
    if (population >= 90 && !village.CanPopulationGrow())
        tip = eTipAbsPopCap;
    else if (population >= 50)
        tip = eTipPopMilestoneLarge;
    else if (population >= 25)
        tip = eTipPopMilestoneMed;
    else if (population >= 15)
        tip = eTipPopMilestoneSmall;
    if (tip != -1) tips.Queue(tip, 0, false);
}

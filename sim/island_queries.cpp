#include "sim/island_queries.h"

#include "sim/progress/tip_manager.h"
#include "sim/progress/villager_effects.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/villagers/villager.h"
#include "sim/villagers/villager_manager.h"

namespace IslandQueries {

bool IsPuzzleComplete(int puzzle) { return CPuzzleManager::GetInstance().IsComplete(puzzle); }
int GetPuzzlePercent(int puzzle) { return CPuzzleManager::GetInstance().GetPercent(puzzle); }
bool IsFireBurning() { return false; }
bool IsOrchardTreePlanted(int) { return false; }
bool IsOrchardTreeGrown(int) { return false; }
int GetOrchardFruit(int) { return 0; }
bool IsRainLiftRepaired() { return false; }
bool IsHutBuilt(int) { return false; }
int GetHutProgressPercent(int) { return 0; }
bool HasHoney() { return false; }
bool StatueHasRoomForPusher() { return false; }

int CountGraves() { return 0; }

bool IsTipShown(int tip) { return CTipManager::GetInstance().IsShown(tip); }
void QueueTip(int tip) { CTipManager::GetInstance().Queue(tip, 0, false); }
void MarkTipShown(int tip) { CTipManager::GetInstance().MarkShown(tip); }

bool HasPotionEffect(const CVillager& villager, int effect) {
    return villager.HasTimedEffect(&CVillagerEffects::GetInstance(), effect);
}

// Nobody falls newly sick; a sick villager stays sick until healed.
bool RollSickness(CVillager& villager) { return villager.GetPhysiology().IsSick(); }

void BecomePregnant(CVillager&, int, int, int, const char*, int, int) {}

bool ChiefHelpsAt(int) { return false; }

int GetPopulation() { return CVillagerManager::GetInstance().GetPopulation(); }

int ChooseBabySex() { return -1; }

}  // namespace IslandQueries

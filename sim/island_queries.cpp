#include "sim/island_queries.h"

#include "game/progress_events.h"
#include "sim/villagers/villager.h"
#include "sim/villagers/villager_manager.h"

namespace IslandQueries {

bool IsPuzzleComplete(int) { return false; }
int GetPuzzlePercent(int) { return 0; }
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

bool IsTipShown(int) { return false; }
void QueueTip(int tip) { CProgressEvents::Get().QueueTip(tip, 0, false); }
void MarkTipShown(int) {}

bool HasPotionEffect(const CVillager&, int) { return false; }

// Nobody falls newly sick; a sick villager stays sick until healed.
bool RollSickness(CVillager& villager) { return villager.GetPhysiology().IsSick(); }

void BecomePregnant(CVillager&, int, int, int, const char*, int, int) {}

bool ChiefHelpsAt(int) { return false; }

int GetPopulation() {
    CVillagerManager& village = CVillagerManager::GetInstance();
    int n = 0;
    for (int i = 0; i < CVillagerManager::kSlots; ++i) {
        if (!village.IsSlotInUse(i)) continue;
        const CVillagerPhysiology& body = village.GetVillager(i)->GetPhysiology();
        if (body.IsLiving()) n += 1 + (body.IsPregnant() ? body.GetBabyCount() : 0);
    }
    return n;
}

int ChooseBabySex() { return -1; }

}  // namespace IslandQueries

#include "sim/behaviours/script_services.h"

#include "sim/villagers/villager_manager.h"

namespace ScriptServices {

bool IsPuzzleComplete(int) { return false; }
int GetPuzzlePercent(int) { return 0; }

int GetHutSiteObject(int hut) {
    static constexpr int kSites[4] = {16, 17, 18, 38};
    return (hut >= 0 && hut < 4) ? kSites[hut] : -1;
}

int GetHutPuzzleId(int hut) { return (hut >= 0 && hut < 4) ? 21 + hut : -1; }

bool IsOrchardTreePlanted(int) { return false; }

CVillager* PickRandomVillager(int, int, bool, int* count) {
    if (count) *count = 0;
    return nullptr;
}

int GetPopulation() { return CVillagerManager::GetInstance().CountInUse(); }
bool CanPopulationGrow() { return true; }

}  // namespace ScriptServices

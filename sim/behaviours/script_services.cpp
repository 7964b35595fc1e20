#include "sim/behaviours/script_services.h"

#include "game/sound_table.h"
#include "sim/island_queries.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/villagers/villager_manager.h"

namespace ScriptServices {

namespace {
bool (*g_treePlanted)(int) = nullptr;
}  // namespace

bool IsPuzzleComplete(int puzzle) { return CPuzzleManager::GetInstance().IsComplete(puzzle); }
int GetPuzzlePercent(int puzzle) { return CPuzzleManager::GetInstance().GetPercent(puzzle); }

int GetHutSiteObject(int hut) {
    static constexpr int kSites[4] = {16, 17, 18, 38};
    return (hut >= 0 && hut < 4) ? kSites[hut] : -1;
}

int GetHutPuzzleId(int hut) { return (hut >= 0 && hut < 4) ? 21 + hut : -1; }

void SetStandInOrchard(bool (*treePlanted)(int)) { g_treePlanted = treePlanted; }

bool IsOrchardTreePlanted(int tree) {
    return g_treePlanted ? g_treePlanted(tree) : IslandQueries::IsOrchardTreePlanted(tree);
}

CVillager* PickRandomVillager(int groupFlags, int sex, bool excludeChief, int* count) {
    return CVillagerManager::GetInstance().PickRandomVillager(groupFlags, sex, excludeChief, count);
}

int GetPopulation() { return CVillagerManager::GetInstance().GetPopulation(); }
bool CanPopulationGrow() { return CVillagerManager::GetInstance().CanPopulationGrow(); }

int GetNoVoiceSound(const CVillager& villager) {
    const CVillagerIdentity& id = villager.GetIdentity();
    // A name index is never negative in a checked record; the remainder is
    // kept in range all the same.
    const int first = id.GetFirstNameIndex() < 0 ? 0 : id.GetFirstNameIndex();
    if (id.IsFemale()) return eSound_Femaleno_First + first % 11;
    return eSound_Maleno_First + first % 10;
}

}  // namespace ScriptServices

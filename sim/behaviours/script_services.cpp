#include "sim/behaviours/script_services.h"

#include "game/sound_table.h"
#include "sim/villagers/villager_manager.h"

namespace ScriptServices {

namespace {
bool (*g_puzzleComplete)(int) = nullptr;
bool (*g_treePlanted)(int) = nullptr;
}  // namespace

void SetStandInProgress(bool (*puzzleComplete)(int), bool (*treePlanted)(int)) {
    g_puzzleComplete = puzzleComplete;
    g_treePlanted = treePlanted;
}

bool IsPuzzleComplete(int puzzle) { return g_puzzleComplete && g_puzzleComplete(puzzle); }
int GetPuzzlePercent(int) { return 0; }

int GetHutSiteObject(int hut) {
    static constexpr int kSites[4] = {16, 17, 18, 38};
    return (hut >= 0 && hut < 4) ? kSites[hut] : -1;
}

int GetHutPuzzleId(int hut) { return (hut >= 0 && hut < 4) ? 21 + hut : -1; }

bool IsOrchardTreePlanted(int tree) { return g_treePlanted && g_treePlanted(tree); }

CVillager* PickRandomVillager(int, int, bool, int* count) {
    if (count) *count = 0;
    return nullptr;
}

int GetPopulation() { return CVillagerManager::GetInstance().CountInUse(); }
bool CanPopulationGrow() { return true; }

int GetNoVoiceSound(const CVillager& villager) {
    const CVillagerIdentity& id = villager.GetIdentity();
    // A name index is never negative in a checked record; the remainder is
    // kept in range all the same.
    const int first = id.GetFirstNameIndex() < 0 ? 0 : id.GetFirstNameIndex();
    if (id.IsFemale()) return eSound_Femaleno_First + first % 11;
    return eSound_Maleno_First + first % 10;
}

}  // namespace ScriptServices

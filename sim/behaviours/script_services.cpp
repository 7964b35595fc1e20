/*
 * Gives the behaviour scripts a narrow set of calls into the puzzles, the orchard and the villager
 * manager. Apart from an orchard range check and the choice of a voice sound, the functions pass
 * their arguments straight to the owner and return its answer, with nothing cached.
 */
#include "sim/behaviours/script_services.h"

#include "game/sound_table.h"
#include "sim/puzzles/huts_puzzle.h"
#include "sim/puzzles/orchard_puzzle.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/villagers/villager_manager.h"

namespace ScriptServices {

bool IsPuzzleComplete(int puzzle) { return CPuzzleManager::GetInstance().IsComplete(puzzle); }
int GetPuzzlePercent(int puzzle) { return CPuzzleManager::GetInstance().GetPercent(puzzle); }

int GetHutSiteObject(int hut) { return CHutsPuzzle::GetSiteObject(hut); }
int GetHutPuzzleId(int hut) { return CHutsPuzzle::GetPuzzleId(hut); }

bool IsOrchardTreePlanted(int tree) { return COrchardPuzzle::GetInstance().IsTreePlanted(tree); }
// The range is tested here, before the lookup, so a tree outside 0 to kTrees - 1 gives -1 without
// reaching GetTreeObject.
int GetOrchardTreeObject(int tree) { return tree >= 0 && tree < COrchardPuzzle::kTrees ? COrchardPuzzle::GetTreeObject(tree) : -1; }

CVillager* PickRandomVillager(int groupFlags, int sex, bool excludeChief, int* count) {
    return CVillagerManager::GetInstance().PickRandomVillager(groupFlags, sex, excludeChief, count);
}

int GetPopulation() { return CVillagerManager::GetInstance().GetPopulation(); }
bool CanPopulationGrow() { return CVillagerManager::GetInstance().CanPopulationGrow(); }

// The same villager gets the same sound on each call, since it follows from the first name index
// and not from a draw.
int GetNoVoiceSound(const CVillager& villager) {
    const CVillagerIdentity& id = villager.GetIdentity();
    // A name index is never negative in a checked record; the remainder is
    // kept in range all the same.
    const int first = id.GetFirstNameIndex() < 0 ? 0 : id.GetFirstNameIndex();
    // The remainder folds any name index onto the sounds: index 25 gives the fourth female sound
    // (25 % 11 = 3) or the sixth male one (25 % 10 = 5).
    if (id.IsFemale()) return eSound_Femaleno_First + first % 11;
    return eSound_Maleno_First + first % 10;
}

}  // namespace ScriptServices

#pragma once
// What the behaviour scripts ask of other parts of the island, in one place:
// the puzzles' progress and their own tables of places, the orchard, and the
// village's random pick of a partner and its population limits.
//
// Each function is named after the operation its owner offers, and calls it.
class CVillager;

namespace ScriptServices {

// CPuzzleManager::IsComplete and CPuzzleManager::GetPercent, by PuzzleId.
bool IsPuzzleComplete(int puzzle);
int GetPuzzlePercent(int puzzle);

// CHutsPuzzle::GetSiteObject: the content-map object of hut h's building
// site (16, 17, 18 for the three houses, 38 for the clothing hut); -1 for a
// hut outside 0-3.
int GetHutSiteObject(int hut);
// CHutsPuzzle::GetPuzzleId: puzzles 21-24 for huts 0-3; -1 outside.
int GetHutPuzzleId(int hut);

// COrchardPuzzle::IsTreePlanted, trees 0-2.
bool IsOrchardTreePlanted(int tree);
// COrchardPuzzle::GetTreeObject: objects 22-24 for trees 0-2; -1 outside.
int GetOrchardTreeObject(int tree);

// CVillagerManager::PickRandomVillager: a random living villager of the
// groups (bits 1 children, 2 adults but not the pregnant, 4 elders) and sex
// (-1 either), without the chief when asked; null when there is none.
CVillager* PickRandomVillager(int groupFlags, int sex, bool excludeChief, int* count);

// CVillagerManager::GetPopulation and CVillagerManager::CanPopulationGrow.
int GetPopulation();
bool CanPopulationGrow();

// The "no" of a villager's own voice: a woman's by her first name (one of
// the eleven), a man's (one of the ten).
int GetNoVoiceSound(const CVillager& villager);

}  // namespace ScriptServices

/*
 * Forwards questions and a few changes from villager code to the singletons that own the state, or
 * to the villager concerned. No result is stored here, so an answer reflects the owner at the
 * moment of the call and may differ on the next one. Puzzle, tree, hut, tip and effect numbers are
 * passed on unchecked, which leaves ids out of range to the owner.
 */
#include "sim/island_queries.h"

#include "sim/progress/tip_manager.h"
#include "sim/progress/villager_effects.h"
#include "sim/puzzles/beehive_puzzle.h"
#include "sim/puzzles/door_keys_puzzle.h"
#include "sim/puzzles/fire_puzzle.h"
#include "sim/puzzles/huts_puzzle.h"
#include "sim/puzzles/orchard_puzzle.h"
#include "sim/puzzles/princess_statue_puzzle.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/puzzles/rain_lift_puzzle.h"
#include "sim/puzzles/sharks_puzzle.h"
#include "sim/villagers/roster_of_the_dead.h"
#include "sim/villagers/villager.h"
#include "sim/villagers/villager_manager.h"

namespace IslandQueries {

bool IsPuzzleComplete(int puzzle) { return CPuzzleManager::GetInstance().IsComplete(puzzle); }
int GetPuzzlePercent(int puzzle) { return CPuzzleManager::GetInstance().GetPercent(puzzle); }
bool IsFireBurning() { return CFirePuzzle::GetInstance().IsBurning(); }
bool IsOrchardTreePlanted(int tree) { return COrchardPuzzle::GetInstance().IsTreePlanted(tree); }
bool IsOrchardTreeGrown(int tree) { return COrchardPuzzle::GetInstance().IsTreeGrown(tree); }
int GetOrchardFruit(int tree) { return COrchardPuzzle::GetInstance().GetFruit(tree); }
bool IsRainLiftRepaired() { return CRainLiftPuzzle::GetInstance().IsRepaired(); }
bool IsHutBuilt(int hut) { return CHutsPuzzle::GetInstance().IsBuilt(hut); }
int GetHutProgressPercent(int hut) { return CHutsPuzzle::GetInstance().GetProgressPercent(hut); }
bool HasHoney() { return CBeehivePuzzle::GetInstance().HasHoney(); }
// One of the calls here that change the island rather than ask about it; HasHoney then reads from
// the same puzzle object.
void SetHoney(int honey) { CBeehivePuzzle::GetInstance().SetHoney(honey); }
bool StatueHasRoomForPusher() { return CPrincessStatuePuzzle::GetInstance().HasRoomForPusher(); }
bool AreSharksGone() { return CSharksPuzzle::GetInstance().AreSharksGone(); }
int CountDoorKeysFound() { return CDoorKeysPuzzle::GetInstance().CountKeysFound(); }

int CountGraves() { return CRosterOfTheDead::GetInstance().CountGraves(); }

bool IsTipShown(int tip) { return CTipManager::GetInstance().IsShown(tip); }
// Tips from here use the fixed arguments 0 and false; a caller that needs others must go to
// CTipManager itself.
void QueueTip(int tip) { CTipManager::GetInstance().Queue(tip, 0, false); }
void MarkTipShown(int tip) { CTipManager::GetInstance().MarkShown(tip); }

// The villager makes the test itself, and the shared effects object is handed to it by pointer.
bool HasPotionEffect(const CVillager& villager, int effect) {
    return villager.HasTimedEffect(&CVillagerEffects::GetInstance(), effect);
}

// Takes a villager that may be changed, and keeps no result: a second call asks for a new roll
// instead of repeating the first answer, so callers should hold on to what they got.
bool RollSickness(CVillager& villager) { return villager.RollSickness(); }

void BecomePregnant(CVillager& mother, int fatherFamily, int skill, int value, const char* fatherName,
                    int fatherLook, int fatherClothes) {
    mother.BecomePregnant(fatherFamily, skill, value, fatherName, fatherLook, fatherClothes);
}

// The answer comes from the villager manager, not from a particular villager, so the caller need
// not find the chief first.
bool ChiefHelpsAt(int workObject) { return CVillagerManager::GetInstance().ChiefHelpsAt(workObject); }

int GetPopulation() { return CVillagerManager::GetInstance().GetPopulation(); }

int ChooseBabySex() { return CVillagerManager::GetInstance().ChooseBabySex(); }

}  // namespace IslandQueries

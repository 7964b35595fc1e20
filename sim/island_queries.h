#pragma once
// What the villagers' choices, jobs and upkeep ask of the rest of the island:
// the puzzles, the fire, the orchard, the tips, potions, the graveyard, and
// the village's population and family matters.
//
// Each function here answers for its owner. Until an owner exists in the
// game, its functions give the answer of an island where that thing is not
// there: nothing built, nothing burning, nothing complete or grown, no honey,
// no tip shown, no potion taken, nobody newly sick, no pregnancy. When an
// owner arrives, its functions here call it (or give way to it), so the
// callers never change.
class CVillager;

namespace IslandQueries {

// Puzzles, by PuzzleId.
bool IsPuzzleComplete(int puzzle);
int GetPuzzlePercent(int puzzle);
// The village fire.
bool IsFireBurning();
// The orchard's trees 0-2.
bool IsOrchardTreePlanted(int tree);
bool IsOrchardTreeGrown(int tree);
int GetOrchardFruit(int tree);
// The rain lift, the huts 0-3, the bee hive and the statue path.
bool IsRainLiftRepaired();
bool IsHutBuilt(int hut);
int GetHutProgressPercent(int hut);
bool HasHoney();
void SetHoney(int honey);
bool StatueHasRoomForPusher();
// The sharks puzzle has sent the sharks away for good.
bool AreSharksGone();
// The door keys found, 0-3 (CDoorKeysPuzzle::CountKeysFound).
int CountDoorKeysFound();

// The graves of the roster of the dead.
int CountGraves();

// Tips: shown once; queuing one already shown does nothing.
bool IsTipShown(int tip);
void QueueTip(int tip);
void MarkTipShown(int tip);

// A potion's effect (EffectId) on the villager.
bool HasPotionEffect(const CVillager& villager, int effect);

// The village's family matters.
// Whether the villager falls (or stays) sick this age unit.
bool RollSickness(CVillager& villager);
// The mother carries a baby of that father, with the skill it will start with.
void BecomePregnant(CVillager& mother, int fatherFamily, int skill, int value, const char* fatherName,
                    int fatherLook, int fatherClothes);
// The chief supervises that work place this time (its share of the results).
bool ChiefHelpsAt(int workObject);
// Living villagers plus the unborn babies.
int GetPopulation();
// A sex the village needs (0 or 1), or -1 for none.
int ChooseBabySex();

}  // namespace IslandQueries

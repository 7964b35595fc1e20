// Potions and alchemy: the scripts of this group and their entries in the table.
//
// Herbs are gathered onto the alchemy table, carried into the pot by the
// alchemist and brewed; villagers drink the potion or empty the pot. The
// rest are what a potion's effect makes its drinker do.
#include "game/sound_table.h"
#include "sim/behaviours/behavior.h"
#include "sim/behaviours/script_form.h"
#include "sim/behaviours/script_names.h"
#include "sim/puzzles/alchemy_table.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/villagers/villager.h"
#include "sim/world/content_map.h"

using ScriptForm::Fuzzy;

namespace {
constexpr auto R = &ScriptForm::Variant;
constexpr int kPoseBending = 0;

// Drinking at the pot; 113 then takes the potion, 193 only smells it.
void DrinkAtPot(CVillager& v) {
    v.PlanToGo(eObject_AlchemyPot);
    v.PlanToPlaySound(eSound_Drinking, 0.5f);
    v.PlanToWork(2 + R(2));
    v.PlanToStopSound();
    v.PlanToWait(1, eBodyPosition_Upright);
}
}  // namespace

void CBehavior::Behavior111(CVillager& v) {
    ScriptForm::Begin(v, eSayDoAlchemy);
    const CAlchemyTable& table = CAlchemyTable::GetInstance();
    for (int slot = 0; slot < CAlchemyTable::kPlaces; ++slot) {
        v.PlanToGo(eObject_AlchemyTable, 150);
        // An empty place carries nothing.
        v.PlanToCarry(table.GetSlotItem(slot));
        v.PlanToGo(eObject_AlchemyPot, 150);
        v.PlanToPlaySound(eSound_Cooking);
        v.PlanToWork(2);
        v.PlanToDrop();
        v.PlanToPlaySound(eSound_Cooking);
        v.PlanToWork(2);
        v.PlanToStopSound();
        v.PlanToWork(2);
    }
    v.PlanToWork(3);
    ScriptForm::Start(v);
}

void CBehavior::Behavior112(CVillager& v) {
    ScriptForm::Begin(v, eSayEmptyPot);
    v.PlanToGo(eObject_AlchemyPot);
    v.PlanToBend(3);
    v.PlanToCarry(eCarrying_Water);
    v.PlanToResetPuzzle(ePuzzle_PotionBrewing);
    v.PlanToGo(Fuzzy(244, 1359, 12, 12));
    v.PlanToPlaySound(eSound_Splash1);
    v.PlanToDrop();
    v.PlanToWork(3);
    v.PlanToStopSound();
    v.PlanToBend(3);
    ScriptForm::Start(v);
}

void CBehavior::Behavior113(CVillager& v) {
    ScriptForm::Begin(v, eSayUsePotion);
    DrinkAtPot(v);
    v.PlanToWorkOnPuzzle(ePuzzle_PotionBrewing);
    ScriptForm::Start(v);
}

void CBehavior::Behavior115(CVillager& v, const CBehaviorArgs& params) {
    ScriptForm::Begin(v, eSayGatherHerbs);
    v.PlanToPlaySound(eSound_TearingBranches);
    v.PlanToWork(3 + R(2));
    v.PlanToStopSound();
    v.PlanToCarry(params.GetInt(0));
    ScriptForm::Start(v);
}

void CBehavior::Behavior163(CVillager& v) {
    // The vial is in hand from the start; the registry may refuse it.
    v.SetCarriedItem(eCarrying_SharkCharmerVial);
    ScriptForm::Begin(v, eSayCarryVialToOcean);
    v.PlanToGo(eObject_Ocean);
    v.PlanToBend(1);
    v.PlanToDrop();
    v.PlanToPlayPose(1, kPoseBending, true);
    ScriptForm::Start(v);
}

void CBehavior::RegisterPotions() {
    Register(111, &Behavior111);
    Register(112, &Behavior112);
    Register(113, &Behavior113);
    RegisterWithParams(115, &Behavior115);
    Register(163, &Behavior163);
}

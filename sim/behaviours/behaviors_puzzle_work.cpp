// Puzzle and job work: the scripts of this group and their entries in the table.
#include "game/sound_table.h"
#include "sim/behaviours/behavior.h"
#include "sim/behaviours/script_form.h"
#include "sim/behaviours/script_names.h"
#include "sim/puzzles/aromatherapy_puzzle.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/villagers/villager.h"
#include "sim/world/content_map.h"

using ScriptForm::Fuzzy;

namespace {
constexpr auto R = &ScriptForm::Variant;

// A work step at each burner of the list, as the list stands when the
// script runs.
void TendBurners(CVillager& v, const int* burners, int count, int seconds, bool whoosh) {
    for (int i = 0; i < count; ++i) {
        v.PlanToGo(CAromatherapyPuzzle::GetBurnerPosition(burners[i]));
        v.PlanToWork(seconds);
        v.PlanToWorkOnPuzzle(ePuzzle_Aromatherapy, burners[i]);
        if (whoosh) v.PlanToPlaySound(eSound_FireWhoosh);
    }
}

// One of the two herb beds beside the hospital.
ruaPoint HerbBed() { return R(100) < 50 ? Fuzzy(1244, 1547, 44, 26) : Fuzzy(1277, 1571, 38, 16); }
}  // namespace

void CBehavior::Behavior174(CVillager& v) {
    ScriptForm::Begin(v, eSayAromatherapy);
    v.PlanToGo(eObject_AromatherapyHerb);
    v.PlanToPlaySound(eSound_TearingBranches);
    v.PlanToWork(3 + R(2));
    v.PlanToStopSound();
    v.PlanToCarry(eCarrying_Herb3);
    int burners[CAromatherapyPuzzle::kBurners];
    const int n = CAromatherapyPuzzle::GetInstance().ListBurnersWithoutHerbs(burners);
    TendBurners(v, burners, n, 2, false);
    v.PlanToDrop();
    ScriptForm::Start(v);
}

void CBehavior::Behavior175(CVillager& v) {
    ScriptForm::Begin(v, eSayLightBurners);
    v.PlanToGo(eObject_Fireplace);
    v.PlanToBend(4);
    v.PlanToCarry(eCarrying_SmokingStick);
    int burners[CAromatherapyPuzzle::kBurners];
    const int n = CAromatherapyPuzzle::GetInstance().ListUnlitBurners(burners);
    TendBurners(v, burners, n, 1, true);
    v.PlanToDrop();
    ScriptForm::Start(v);
}

void CBehavior::Behavior189(CVillager& v) {
    ScriptForm::Begin(v, eStudyingMedicine);
    for (int round = 0; round < 3; ++round) {
        v.PlanToGo(HerbBed());
        if (R(100) < 25) {
            v.PlanToBend(1);
            v.PlanToCarry(eCarrying_Herb1 + R(5));
            v.PlanToGo(HerbBed());
        }
        v.PlanToWork(3 + R(8));
        if (R(100) < 25) v.PlanToWait(2 + R(4), eBodyPosition_Watching);
        if (R(100) < 15) v.PlanToBend(2);
        // An empty hand drops nothing.
        v.PlanToDrop();
    }
    v.PlanToLearn(eSkill_Healing);
    ScriptForm::Start(v);
}

void CBehavior::RegisterPuzzleWork() {
    Register(174, &Behavior174);
    Register(175, &Behavior175);
    Register(189, &Behavior189);
}

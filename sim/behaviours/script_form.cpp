/*
 * Small building blocks for behaviour scripts, plus a table describing the steps such scripts are
 * made of. A script draws its variant, calls Begin, appends actions through the villager's PlanTo
 * methods or the helpers here, and ends with Start. The helpers keep no state of their own: what
 * they queue goes into the villager passed in, and their chances come from the shared randN
 * sequence, so the order of calls decides the results.
 */
#include "sim/behaviours/script_form.h"

#include "engine/game.h"
#include "game/game.h"
#include "sim/behaviours/behavior.h"
#include "sim/villagers/villager.h"

namespace ScriptForm {

int Variant(int n) { return randN(n); }

int Percent() { return randN(100); }

// The two draws stand in separate statements because C++ leaves the evaluation order of function
// arguments open; drawn inside the ruaPoint call, x and y could swap their random numbers between
// compilers.
ruaPoint Fuzzy(int x, int y, int w, int h) {
    int px = x + randN(w);
    int py = y + randN(h);
    return ruaPoint(px, py);
}

void GoTo(CVillager& villager, int x, int w, int y, int h, int speed) {
    villager.PlanToGo(Fuzzy(x, y, w, h), speed);
}

void SpinEitherWay(CVillager& villager, bool clockwiseOnHigh) {
    const bool high = Percent() >= 50;
    const int seconds = 1 + Variant(2);
    // Equality covers both settings: a coin of 72 with clockwiseOnHigh true, or of 30 with it
    // false, turns clockwise.
    if (high == clockwiseOnHigh)
        villager.PlanToSpinClockwise(seconds);
    else
        villager.PlanToSpinCounterClockwise(seconds);
}

void Begin(CVillager& villager, int labelId, bool clears) {
    if (clears) villager.ClearActions();
    villager.SetBehaviorLabelId(labelId);
}

void Start(CVillager& villager) { villager.StartNewBehavior(); }

bool RunScript(CVillager& villager, int id, const CBehaviorArgs& args) {
    return CBehavior::GetInstance().Execute(villager, id, args);
}

// Without a game object the answer is false, so scripts keep their walks.
bool IsCatchingUp() {
    CGame* game = CGame::GetInstance();
    return game && game->GetBulkStepFlag() != 0;
}

namespace {
constexpr uint8_t kBodyDuration = eField_Body | eField_Duration;
// A row's position is its step kind, so rows must not be reordered. A missing row would still
// compile and leave null pointers at the end, while one too many is an error. Where a line takes
// both duration and body, %d precedes %s to match the argument order.
constexpr StepForm kSteps[kStepKindCount] = {
    {"None", nullptr, 0, nullptr},
    {"Bend", "PlanToBend", eField_Duration, "Villager.PlanToBend(%d);"},
    {"Carry", "PlanToCarry", eField_Item, "Villager.PlanToCarry(%s);"},
    {"Climb", "PlanToClimb", 0, "Villager.PlanToClimb();"},
    {"Dance", "PlanToDance", eField_Duration, "Villager.PlanToDance(%d);"},
    {"Dive", "PlanToDive", 0, "Villager.PlanToDive();"},
    {"Drop", "PlanToDrop", 0, "Villager.PlanToDrop();"},
    {"Embrace", "PlanToEmbrace", 0, "Villager.PlanToEmbrace();"},
    {"Face Direction", "PlanToFaceDirection", eField_Direction, "Villager.PlanToFaceDirection(%s, %s);"},
    {"Go", "PlanToGo", 0, nullptr},
    {"Heal", "PlanToHeal", 0, "Villager.PlanToHeal(ePriority_Normal);"},
    {"Hide", "PlanToHide", eField_Duration, "Villager.PlanToHide(%d);"},
    {"Jump", "PlanToJump", 0, "Villager.PlanToJump();"},
    {"Learn", "PlanToLearn", eField_Skill, "Villager.PlanToLearn(%s);"},
    {"Play Sound", "PlanToPlaySound", eField_Sound, "Villager.PlanToPlaySound(%s);"},
    {"Say", "PlanToSay", 0, "Villager.PlanToSay(STRING ID);"},
    {"Shake Head", "PlanToShakeHead", kBodyDuration, "Villager.PlanToShakeHead(%d, %s);"},
    {"Stop Sound", "PlanToStopSound", 0, "Villager.PlanToStopSound();"},
    {"Swim", "PlanToSwim", eField_Duration, "Villager.PlanToSwim(%d);"},
    {"Wander", "PlanToWander", eField_Duration, "Villager.PlanToWander(%d, eSpeed_Walk);"},
    {"Wait", "PlanToWait", kBodyDuration, "Villager.PlanToWait(%d, %s);"},
    {"Work", "PlanToWork", eField_Duration, "Villager.PlanToWork(%d);"},
};
}  // namespace

const StepForm& GetStepForm(int kind) { return (kind >= 0 && kind < kStepKindCount) ? kSteps[kind] : kSteps[0]; }

}  // namespace ScriptForm

#pragma once
// The common form of a behaviour script, and the shape of its steps.
//
// A script runs once, when its behaviour starts, and to its end at once:
//   1. it draws its random variant, if it has one (Variant or Percent);
//   2. it clears the queue, if it clears (before the label: clearing also
//      empties the label);
//   3. it sets its label;
//   4. it appends its steps with the villager's PlanTo methods, drawing every
//      fuzzy point (Fuzzy) as it meets it;
//   5. it starts the queue (CVillager::StartNewBehavior), unless it is one of
//      the few that leave their actions waiting.
// Every draw happens while the script runs, none when an action starts.
//
// The step table below is the one description of the steps a script is made
// of, shared by the behaviour editor (names and the fields each step edits)
// and the code generator (the source line each step becomes).
#include <cstdint>

#include "engine/types.h"
#include "sim/behaviours/behavior_args.h"

class CVillager;

namespace ScriptForm {

// One draw over n cases (0 .. n-1).
int Variant(int n);
// One draw 0-99, compared by the script with thresholds in increasing order.
int Percent();
// A uniform point of the w x h rectangle at (x, y): x + randN(w) is drawn
// first, then y + randN(h).
ruaPoint Fuzzy(int x, int y, int w, int h);
// A go to the fuzzy point of the w x h rectangle at (x, y), its arguments in
// the order the point reads (x + randN(w), y + randN(h)).
void GoTo(CVillager& villager, int x, int w, int y, int h, int speed = 100);
// A spin of 1-2 seconds whose way a coin picks; the coin comes first. With
// clockwiseOnHigh the spin is clockwise on a coin of 50 or more, else on one
// below 50.
void SpinEitherWay(CVillager& villager, bool clockwiseOnHigh);
// Steps 2 and 3: clears the queue when asked, then sets the label by text id.
void Begin(CVillager& villager, int labelId, bool clears = false);
// Step 5.
void Start(CVillager& villager);
// Runs another behaviour's script in place, without changing the villager's
// current behaviour: its label replaces the caller's, its steps follow those
// queued so far and its own start starts the queue. False when the table has
// no script for id.
bool RunScript(CVillager& villager, int id, const CBehaviorArgs& args = CBehaviorArgs());
// While the village catches up the time spent away, work is done where the
// villager stands: the scripts leave out the walks marked as such.
bool IsCatchingUp();

// The fields a step carries beyond its kind.
enum StepField : uint8_t {
    eField_Body = 1 << 0,
    eField_Item = 1 << 1,
    eField_Direction = 1 << 2,  // direction and head direction
    eField_Skill = 1 << 3,
    eField_Sound = 1 << 4,
    eField_Duration = 1 << 5,
};

struct StepForm {
    const char* name;    // as the editor lists it
    const char* method;  // the villager's PlanTo method, null for none
    uint8_t fields;      // StepField bits the step edits
    // The generated source line: printf-style, its arguments in the order
    // duration, then the names of body position, item, direction, head,
    // skill or sound as the step uses them; null writes no line.
    const char* line;
};

constexpr int kStepKindCount = 22;
// Step kind 0-21 (0 "None"); an unknown kind gives kind 0.
const StepForm& GetStepForm(int kind);

}  // namespace ScriptForm

// The chief's acts: the scripts of this group and their entries in the table.
#include "sim/behaviours/behavior.h"
#include "sim/behaviours/script_form.h"
#include "sim/villagers/villager.h"

void CBehavior::RegisterChief() {}

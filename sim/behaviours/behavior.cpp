/*
 * Builds the script table and runs entries from it. The constructor lets each group enter its
 * scripts and then adds five empty ones; a later entry for an id replaces the earlier one. Execute
 * asks HasScript first and then calls the pointer that the slot's takesParams selects, so an empty
 * slot or an out-of-range id comes back as false instead of ending in a null call.
 */
#include "sim/behaviours/behavior.h"

CBehavior& CBehavior::GetInstance() {
    static CBehavior table;
    return table;
}

CBehavior::CBehavior() {
    RegisterLeisure();
    RegisterCuriosity();
    RegisterWork();
    RegisterCare();
    RegisterReactions();
    RegisterChief();
    RegisterPuzzleWork();
    RegisterPotions();
    RegisterChores();
    RegisterChildren();
    // Registered scripts that do nothing at all: the villager's queue stays
    // as it was and, when empty, it chooses again after its idle second.
    Register(14, &Behavior14);
    Register(83, &Behavior83);
    Register(88, &Behavior88);
    Register(91, &Behavior91);
    Register(100, &Behavior100);
}

void CBehavior::Behavior14(CVillager&) {}
void CBehavior::Behavior83(CVillager&) {}
void CBehavior::Behavior88(CVillager&) {}
void CBehavior::Behavior91(CVillager&) {}
void CBehavior::Behavior100(CVillager&) {}

void CBehavior::Register(BehaviorId id, PlainScript script) {
    if (id < 0 || id >= kCount) return;
    slots_[id] = Slot{script, nullptr, 0};
}

void CBehavior::RegisterWithParams(BehaviorId id, ParamScript script) {
    if (id < 0 || id >= kCount) return;
    slots_[id] = Slot{nullptr, script, 1};
}

bool CBehavior::HasScript(BehaviorId id) const {
    if (id < 0 || id >= kCount) return false;
    return slots_[id].takesParams ? slots_[id].withParams != nullptr : slots_[id].plain != nullptr;
}

bool CBehavior::TakesParams(BehaviorId id) const { return HasScript(id) && slots_[id].takesParams; }

bool CBehavior::Execute(CVillager& villager, BehaviorId id, const CBehaviorArgs& params) const {
    if (!HasScript(id)) return false;
    // The slot is copied before the call, so a script that registered a new entry for its own id
    // would not disturb the call under way.
    const Slot slot = slots_[id];
    if (slot.takesParams)
        slot.withParams(villager, params);
    else
        slot.plain(villager);
    return true;
}

#include "sim/behaviours/behavior.h"

namespace {
int g_target = -1;
}

CBehavior& CBehavior::GetInstance() {
    static CBehavior instance;
    return instance;
}

bool CBehavior::Execute(CVillager& villager, int id, const void* args) {
    if (id < 0 || id >= kCount || !scripts_[id]) return false;
    return scripts_[id](villager, args);
}

void CBehavior::SetEntry(int id, Script script) {
    if (id >= 0 && id < kCount) scripts_[id] = script;
}

int CBehavior::GetTargetVillager() { return g_target; }
void CBehavior::SetTargetVillager(int slot) { g_target = slot; }

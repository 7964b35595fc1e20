/*
 * Sends a villager on a fixed detour chosen by redirector id: Dispatch runs the id's handler,
 * which plans walking legs carrying a mark that IsRerouteLeg later recognises.
 */
#include "sim/world/redirectors.h"

#include "engine/types.h"
#include "sim/villagers/villager.h"

namespace {
// Inserted at the front in this order, so they are walked in the reverse one.
constexpr ruaPoint kDivingRockLegs[] = {{1157, 647}, {1190, 466}, {1384, 323}, {1510, 354}};
constexpr int kWalk = 100;
const char* const kNames[CRedirectors::kCount] = {"None", "DivingRock"};
}  // namespace

CRedirectors& CRedirectors::GetInstance() {
    static CRedirectors instance;
    return instance;
}

CRedirectors::CRedirectors() { SetEntry(eRedirector_DivingRock, &CRedirectors::OnDivingRock); }

void CRedirectors::SetEntry(int id, Handler handler) {
    if (id >= 0 && id < kCount) handlers_[id] = handler;
}

bool CRedirectors::Dispatch(CVillager& villager, int id) {
    // An id in range but without a handler is refused too, leaving the villager's plans untouched.
    if (id < 0 || id >= kCount || !handlers_[id]) return false;
    handlers_[id](villager);
    return true;
}

void CRedirectors::OnDivingRock(CVillager& villager) {
    for (ruaPoint leg : kDivingRockLegs) {
        villager.PlanToGo(leg, kWalk, ePriority_High);
        // Head() is the leg just planned, so the mark must be set inside the loop; set afterwards,
        // it would reach only (1510, 354).
        villager.GetActions().Head().p[4] = kRerouteMark;
    }
    // Comes after all four legs are in, so the walk begins at (1510, 354) and ends at (1157, 647).
    villager.StartNewBehavior();
}

bool CRedirectors::IsRerouteLeg(const int* params) { return params && params[4] == kRerouteMark; }

const char* CRedirectors::GetName(int id) { return id >= 0 && id < kCount ? kNames[id] : ""; }

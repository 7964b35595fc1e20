/*
 * Scales food and tech amounts by village size, and lets a choice event pick its villagers on
 * first request.
 */
#include "sim/world/events/island_event.h"

#include "sim/villagers/villager_manager.h"

namespace {
constexpr int kAnyVillager = 7;
constexpr int kVillagersPerStep = 20;
}  // namespace

int CIslandEvent::ScaleByVillagers(int n) {
    int candidates = 0;
    CVillagerManager::GetInstance().PickRandomVillager(kAnyVillager, -1, true, &candidates);
    // 39 candidates give 2 x n; none still give n.
    return (candidates / kVillagersPerStep + 1) * n;
}

CVillager* CIslandChoiceEvent::GetVillager() {
    if (!villager_) CanHappen();
    return villager_;
}

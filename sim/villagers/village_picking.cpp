// The player's hand on the village: picking the villager under the mouse,
// finding the one under a dropped villager's feet, and the few village-wide
// questions the game screen asks.
#include "engine/game.h"
#include "game/camera.h"
#include "sim/villagers/villager_manager.h"

namespace {

// A child's head reaches higher over its small sprite than an adult's.
constexpr int kChildPickRise = 18;
constexpr int kAdultPickRise = 14;
constexpr int kFindMargin = 10;

}  // namespace

int CVillagerManager::PickVillagerAt(int x, int y) {
    DeselectAll();
    ruaPoint camera = CCamera::GetInstance().GetPosition();
    int best = -1;
    int bestFeetY = 0;
    for (int i = kSlots - 1; i >= 0; --i) {
        CVillager& v = slots_[i];
        if (!v.IsActive()) continue;
        ruaPoint size = v.GetScaledSize();
        int left = v.GetX() - camera.x;
        int top = v.GetY() - camera.y - (v.GetIdentity().IsChild() ? kChildPickRise : kAdultPickRise);
        int right = v.GetX() - camera.x + size.x;
        int bottom = v.GetY() - camera.y + size.y;
        if (x < left || x > right || y < top || y > bottom) continue;
        // Slots are walked downward, so on equal feet the higher slot stays.
        int feetY = v.GetFeetPoint().y;
        if (best == -1 || feetY > bestFeetY) {
            best = i;
            bestFeetY = feetY;
        }
    }
    if (best != -1) slots_[best].SetSelected(true);
    return best;
}

CVillager* CVillagerManager::FindVillagerAt(int x, int y, int excludeSlot, bool includeDead) {
    for (int i = 0; i < kSlots; ++i) {
        CVillager& v = slots_[i];
        if (!v.IsActive() || i == excludeSlot || v.GetPhysiology().IsBodyKept()) continue;
        if (!includeDead && !v.GetPhysiology().IsLiving()) continue;
        ruaPoint size = v.GetScaledSize();
        if (x >= v.GetX() - kFindMargin && x <= v.GetX() + size.x + kFindMargin && y >= v.GetY() - kFindMargin &&
            y <= v.GetY() + size.y + kFindMargin)
            return &v;
    }
    return nullptr;
}

int CVillagerManager::PickRandomVillagerIndex(bool grownOnly) {
    int candidates[kSlots];
    int n = 0;
    for (int i = 0; i < kSlots; ++i) {
        const CVillager& v = slots_[i];
        if (!v.IsActive() || !v.GetPhysiology().IsLiving()) continue;
        if (grownOnly && v.GetIdentity().IsChild()) continue;
        candidates[n++] = i;
    }
    return n == 0 ? -1 : candidates[randN(n)];
}

// The player's hand on the village and the village's random choices: the
// villager under the mouse, the one under a dropped villager's feet, the
// chief, and the random picks the island events, the scheduler and the new
// game ask for.
#include "engine/game.h"
#include "game/camera.h"
#include "game/research_levels.h"
#include "sim/villagers/life_ids.h"
#include "sim/villagers/village_filters.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/birds.h"

using namespace VillageFilters;

namespace {

// A child's head reaches higher over its small sprite than an adult's.
constexpr int kChildPickRise = 18;
constexpr int kAdultPickRise = 14;
constexpr int kFindMargin = 10;
// How near a villager comes before a ground bird takes off.
constexpr int kBirdScareRadius = 150;
constexpr int kChiefRobe = 29;
constexpr int kMatingAge = 360;

}  // namespace

// Takes screen coordinates and drops the old selection before the search, so a click on empty
// ground leaves nobody selected and returns -1.
int CVillagerManager::PickVillagerAt(int x, int y) {
    DeselectAll();
    const ruaPoint camera = CCamera::GetInstance().GetPosition();
    int best = -1;
    int bestFeetY = 0;
    for (int i = kSlots - 1; i >= 0; --i) {
        CVillager& v = slots_[i];
        if (!v.IsActive()) continue;
        const ruaPoint size = v.GetScaledSize();
        const int left = v.GetX() - camera.x;
        // Only the top edge is raised, and by a fixed number of pixels that does not shrink with
        // the sprite; the other three edges follow the scaled size.
        const int top = v.GetY() - camera.y - (v.GetIdentity().IsChild() ? kChildPickRise : kAdultPickRise);
        const int right = left + size.x;
        const int bottom = v.GetY() - camera.y + size.y;
        if (x < left || x > right || y < top || y > bottom) continue;
        // Slots are walked downward, so on equal feet the higher slot stays.
        const int feetY = v.GetFeetPoint().y;
        // Where villagers overlap, the one whose feet stand lowest on the map wins. With feet at
        // 700 and 720, the second is picked whichever slot it has.
        if (best == -1 || feetY > bestFeetY) {
            best = i;
            bestFeetY = feetY;
        }
    }
    if (best != -1) slots_[best].SetSelected(true);
    return best;
}

// Works in map coordinates, unlike PickVillagerAt, and returns the lowest matching slot without
// comparing feet. A kept body is skipped even when includeDead is set. The pointer leads into
// slots_; null means nobody was there.
CVillager* CVillagerManager::FindVillagerAt(int x, int y, int excludeSlot, bool includeDead) {
    for (int i = 0; i < kSlots; ++i) {
        CVillager& v = slots_[i];
        if (!v.IsActive() || i == excludeSlot || v.GetPhysiology().IsBodyKept()) continue;
        if (!includeDead && !v.GetPhysiology().IsLiving()) continue;
        const ruaPoint size = v.GetScaledSize();
        // The margin widens all four sides and the edges count as hits. A full-size villager of 40
        // x 65 at (500, 600) is found for x from 490 to 550 and y from 590 to 675.
        if (x >= v.GetX() - kFindMargin && x <= v.GetX() + size.x + kFindMargin && y >= v.GetY() - kFindMargin &&
            y <= v.GetY() + size.y + kFindMargin)
            return &v;
    }
    return nullptr;
}

bool CVillagerManager::ScareBirdsNearVillagers() {
    // The first villager that startles a bird is enough for the screen's
    // sound; the rest are not looked at.
    CBirds& birds = CBirds::GetInstance();
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!IsSlotInUse(slot)) continue;
        const CVillager& v = slots_[slot];
        // The distance is taken from the sprite's top left corner, not from the feet.
        if (birds.ScareNear(v.GetX(), v.GetY(), kBirdScareRadius) > 0) return true;
    }
    return false;
}

// Touches only the given villager. No other chief's flag is cleared here, so a caller replacing a
// living chief must deal with the old one itself.
void CVillagerManager::MakeChief(CVillager& v) {
    CVillagerPhysiology& body = v.GetPhysiology();
    body.SetChief(true);
    body.SetChiefCandidate(false);
    v.GetIdentity().SetClothes(kChiefRobe);
    v.RemoveDislikeTopic(LifeIds::kTopicDancing);
}

int CVillagerManager::GetChiefWorkObject() {
    for (const CVillager& v : slots_)
        if (IsLivingInUse(v) && v.GetPhysiology().IsChief()) return v.GetPhysiology().GetJob();
    // 0 stands both for no living chief and for a chief without a job, such as one just dropped by
    // the player, since OnDropped sets the job to 0.
    return 0;
}

bool CVillagerManager::ChiefHelpsAt(int workObject) {
    const CVillager* chief = GetChief();
    if (!chief || !chief->GetPhysiology().IsLiving() || chief->GetPhysiology().IsSick()) return false;
    if (chief->GetPhysiology().GetJob() != workObject) return false;
    // Each leadership level adds 25 percentage points: level 0 never helps, level 2 helps on draws
    // 0-49, half the time, and level 4 would always pass.
    return randN(100) < CResearchLevels::GetInstance().GetLevel(CResearchLevels::eLeadership) * 25;
}

// Shared by the random picks below: gathers the living slots that pass the filter, then draws one
// with equal chance. The filter runs only during this call, so the callers' lambdas may capture
// their arguments by reference.
template <class Filter>
int CVillagerManager::PickRandomSlot(Filter filter, int* count) {
    int candidates[kSlots];
    int n = 0;
    for (int i = 0; i < kSlots; ++i)
        if (IsLivingInUse(slots_[i]) && filter(slots_[i])) candidates[n++] = i;
    // Written before the empty case returns, so a caller that asks for the count gets 0 along with
    // the -1.
    if (count) *count = n;
    return n == 0 ? -1 : candidates[randN(n)];
}

int CVillagerManager::PickRandomVillagerIndex(bool adultsOnly) {
    return PickRandomSlot([&](const CVillager& v) { return !adultsOnly || v.GetIdentity().IsAdult(); }, nullptr);
}

int CVillagerManager::PickRandomVillagerOfSex(bool matingAgeOnly, int sex) {
    return PickRandomSlot(
        [&](const CVillager& v) {
            // Sex is compared exactly here, with no value meaning either one. The age limit is
            // inclusive, so 360 itself qualifies.
            return v.GetIdentity().GetSex() == sex && (!matingAgeOnly || v.GetIdentity().GetAge() >= kMatingAge);
        },
        nullptr);
}

int CVillagerManager::PickRandomVillagerOfSexAndAge(int minAge, int sex) {
    return PickRandomSlot(
        [&](const CVillager& v) { return v.GetIdentity().GetSex() == sex && v.GetIdentity().GetAge() >= minAge; },
        nullptr);
}

int CVillagerManager::PickRandomChild() {
    return PickRandomSlot([](const CVillager& v) { return v.GetIdentity().IsChild(); }, nullptr);
}

CVillager* CVillagerManager::PickRandomVillager(int groupFlags, int sex, bool excludeChief, int* count) {
    const int slot = PickRandomSlot(
        [&](const CVillager& v) {
            // Pregnancy is handled by the option passed to InGroups, which the skill pick below
            // does not pass; the same group flags can therefore give the two picks different
            // candidates.
            return InGroups(v, groupFlags, {.adultsWithoutPregnant = true}) && OfSex(v, sex) && !(excludeChief && v.GetPhysiology().IsChief());
        },
        count);
    // The slot must be tested before it is used as an index, because -1 is the answer for no
    // candidates.
    return slot < 0 ? nullptr : &slots_[slot];
}

CVillager* CVillagerManager::PickRandomVillagerWithSkill(int skill, int minValue, int groupFlags, int sex,
                                                         int* count) {
    const int slot = PickRandomSlot(
        [&](const CVillager& v) {
            return v.GetSkills().Get(skill) >= minValue && InGroups(v, groupFlags) && OfSex(v, sex);
        },
        count);
    return slot < 0 ? nullptr : &slots_[slot];
}

// Exists for callers that pass an extra integer before the count; the value has no effect on the
// pick.
CVillager* CVillagerManager::PickRandomVillagerWithSkill(int skill, int minValue, int groupFlags, int sex,
                                                         int ignored, int* count) {
    (void)ignored;
    return PickRandomVillagerWithSkill(skill, minValue, groupFlags, sex, count);
}

CVillager* CVillagerManager::FindVillagerInBehaviorEx(int behavior, bool random, int* count) {
    if (!random) {
        CVillager* v = FindVillagerInBehavior(behavior);
        // Without the random draw the count only tells found from not found. It stays 1 even if
        // several villagers share the behaviour.
        if (count) *count = v ? 1 : 0;
        return v;
    }
    // Does not go through PickRandomSlot, because that one demands a living villager while this
    // search asks only for an active slot.
    int candidates[kSlots];
    int n = 0;
    for (int i = 0; i < kSlots; ++i)
        if (slots_[i].IsActive() && slots_[i].GetBehavior() == behavior) candidates[n++] = i;
    if (count) *count = n;
    return n == 0 ? nullptr : &slots_[candidates[randN(n)]];
}

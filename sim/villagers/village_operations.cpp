// The village-wide operations the progress parts need: the population and its
// limit, who carries what, a behaviour for a whole group and the
// celebrations.
#include "game/research_levels.h"
#include "sim/progress/collections.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/villagers/villager_manager.h"

namespace {
constexpr int kTopicCrowds = 1;
constexpr BehaviorId kCelebrating = 82;
constexpr int kBasePopulationLimit = 90;

bool InGroups(const CVillager& v, int groupFlags) {
    const CVillagerIdentity& id = v.GetIdentity();
    if (id.IsChild()) return (groupFlags & 1) != 0 && v.GetCarriedItem() == -1;
    if (id.IsElderly()) return (groupFlags & 4) != 0;
    return (groupFlags & 2) != 0;
}
}  // namespace

int CVillagerManager::GetPopulation() const {
    int n = 0;
    for (const CVillager& v : slots_) {
        if (!v.IsActive()) continue;
        const CVillagerPhysiology& body = v.GetPhysiology();
        if (body.IsLiving()) n += 1 + (body.IsPregnant() ? body.GetBabyCount() : 0);
    }
    return n;
}

bool CVillagerManager::CanPopulationGrow() const {
    const CCollections& collections = CCollections::GetInstance();
    int complete = 0;
    for (int c = 0; c < CCollections::kCollectionCount; ++c)
        complete += collections.IsCollectionComplete(CCollections::BaseOf(c)) ? 1 : 0;
    int bonus = complete == CCollections::kCollectionCount ? 25 : 5 * complete;
    if (CResearchLevels::GetInstance().GetLevel(CResearchLevels::eMagic) == 3) bonus += 10;
    // The three village huts; the clothing hut does not house anyone.
    const CPuzzleManager& puzzles = CPuzzleManager::GetInstance();
    int huts = 0;
    for (int id = ePuzzle_FirstHouse; id <= ePuzzle_ThirdHouse; ++id) huts += puzzles.IsComplete(id) ? 1 : 0;
    const int p = GetPopulation();
    if (p >= kBasePopulationLimit + bonus) return false;
    if (p < 10) return true;
    if (p <= 16) return huts >= 1;
    if (p <= 34) return huts >= 2;
    return huts >= 3;
}

bool CVillagerManager::IsItemCarried(int item) const {
    for (const CVillager& v : slots_)
        if (v.IsActive() && v.GetCarriedItem() == item) return true;
    return false;
}

void CVillagerManager::StartBehaviorForGroupNoCount(BehaviorId behavior, int groupFlags, int sex) {
    for (CVillager& v : slots_) {
        if (!v.IsActive() || v.IsDead() || v.IsBusy() || !InGroups(v, groupFlags)) continue;
        if (sex != -1 && v.GetIdentity().GetSex() != sex) continue;
        v.ClearActions();
        v.StartBehavior(behavior);
        v.StartNewBehavior();
    }
}

void CVillagerManager::StartCelebration(int kind) {
    // The puddle and map stamps are refreshed here once the island scenery
    // has them.
    for (CVillager& v : slots_) {
        if (!v.IsActive() || v.IsDead() || v.GetPhysiology().IsSick() || v.Dislikes(kTopicCrowds) || v.IsBusy())
            continue;
        if (v.GetIdentity().IsChild() && v.GetCarriedItem() != -1) continue;
        if (kind == 4 && v.GetPhysiology().IsChief()) continue;
        v.ClearActions();
        v.StartBehavior(kCelebrating, MakeCelebrationArgs(static_cast<uint32_t>(kind), v.GetIndex() % 4 == 3 ? 1 : 0));
    }
}

// The village-wide operations: the population and its limit, who carries
// what, behaviours for whole groups and the celebrations, the effects of the
// island events on random villagers, and re-placing everyone after a load.
#include "engine/game.h"
#include "game/game.h"
#include "game/research_levels.h"
#include "sim/progress/collections.h"
#include "sim/puzzles/huts_puzzle.h"
#include "sim/villagers/village_filters.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/content_map.h"
#include "sim/world/island_scenery.h"

using namespace VillageFilters;

namespace {
constexpr BehaviorId kCelebrating = 82;
constexpr BehaviorId kRunningAway = 7;
constexpr BehaviorId kListeningToStory = 96;
constexpr int kStringRunningAway = 305;
// The limit before bonuses; finished collections add up to 25 and top magic research 10, so the
// highest limit is 125.
constexpr int kBasePopulationLimit = 90;
// Counted in age units, like GetAge, not in years.
constexpr int kMatingAge = 360;
constexpr int kLastClothesRow = 29;
constexpr int kCauseDisease = 0;
constexpr int kCauseUnknown = -1;

// Used when a behaviour is started for a whole group: a child with something in its hands is
// passed over. Moves and random picks use the default rules and take such a child too.
constexpr GroupRules kEmptyHandedChildren{.adultsWithoutPregnant = false, .childrenEmptyHanded = true};

// Sickness is not tested here; callers that want healthy villagers check it themselves.
bool IsAbleHelper(const CVillager& v) { return IsLivingInUse(v) && !v.IsBusy(); }

// The skill a random raise or loss works on: parenting, farming, healing,
// construction, research by fifths.
int RandomSkill() {
    // The draw runs from 0 to 99, so 45 fails the first two tests and gives skill 2.
    const int r = randN(100);
    if (r < 20) return 1;
    if (r < 40) return 0;
    if (r < 60) return 2;
    if (r < 80) return 4;
    return 3;
}

// The old actions go first, so that the new behaviour does not wait behind them. Clearing after
// the start would throw the new behaviour away.
void Restart(CVillager& v, BehaviorId behavior) {
    v.ClearActions();
    v.StartBehavior(behavior);
    v.StartNewBehavior();
}

}  // namespace

int CVillagerManager::GetPopulation() const {
    int n = 0;
    for (const CVillager& v : slots_) {
        if (!IsLivingInUse(v)) continue;
        const CVillagerPhysiology& body = v.GetPhysiology();
        // Unborn babies take up places from conception on: a mother expecting twins counts as 3.
        n += 1 + (body.IsPregnant() ? body.GetBabyCountClamped() : 0);
    }
    return n;
}

bool CVillagerManager::CanPopulationGrow() const {
    const CCollections& collections = CCollections::GetInstance();
    int complete = 0;
    for (int c = 0; c < CCollections::kCollectionCount; ++c)
        complete += collections.IsCollectionComplete(CCollections::BaseOf(c)) ? 1 : 0;
    // The full set gives a flat 25 in place of the 5 for each collection, not on top of it.
    int bonus = complete == CCollections::kCollectionCount ? 25 : 5 * complete;
    if (CResearchLevels::GetInstance().GetLevel(CResearchLevels::eMagic) == 3) bonus += 10;
    // The three village huts; the clothing hut does not house anyone.
    int huts = 0;
    for (int hut = 0; hut < CHutsPuzzle::kClothingHut; ++hut) huts += CHutsPuzzle::GetInstance().IsBuilt(hut) ? 1 : 0;
    const int p = GetPopulation();
    // The limit comes before the hut steps, so huts cannot lift the village past it. At exactly
    // the limit growth already stops.
    if (p >= kBasePopulationLimit + bonus) return false;
    // Huts needed by the present count: none up to 9, one from 10, two from 17, three from 35. A
    // village of 20 with one hut stands still until a second is built.
    if (p < 10) return true;
    if (p <= 16) return huts >= 1;
    if (p <= 34) return huts >= 2;
    return huts >= 3;
}

// Either pointer may be null. Unborn babies are left out, so the sum can be lower than
// GetPopulation.
int CVillagerManager::CountBySex(int* males, int* females) const {
    int m = 0, f = 0;
    for (const CVillager& v : slots_) {
        if (!IsLivingInUse(v)) continue;
        (v.GetIdentity().IsFemale() ? f : m) += 1;
    }
    if (males) *males = m;
    if (females) *females = f;
    return m + f;
}

int CVillagerManager::ChooseBabySex() const {
    int m = 0, f = 0;
    CountBySex(&m, &f);
    // The scarcer sex while one of them is down to two, so the tribe cannot
    // die out for want of either; equal small counts take a boy.
    if (f > m && m <= 2) return 0;
    // With 4 males and 2 females this returns 1, a girl.
    if (m > f && f <= 2) return 1;
    if (m == f && m <= 2) return 0;
    // No preference, as with 3 and 3 or 5 and 4; -1 is also what GiveBirth passes on when it does
    // not ask for a sex.
    return -1;
}

int CVillagerManager::CountPregnantGrown() const {
    int n = 0;
    for (const CVillager& v : slots_)
        if (IsLivingInUse(v) && v.GetIdentity().GetAge() >= kMatingAge && v.GetPhysiology().IsPregnant()) ++n;
    return n;
}

// Asks for a slot in use but not for a living villager, because this counts bodies.
int CVillagerManager::CountKeptBodies() const {
    int n = 0;
    for (const CVillager& v : slots_)
        if (v.IsActive() && v.GetPhysiology().IsBodyKept()) ++n;
    return n;
}

// The dead are searched too while their slot is in use, so an item held by a body still counts as
// carried. Asking for -1 would find anyone with empty hands.
bool CVillagerManager::IsItemCarried(int item) const {
    for (const CVillager& v : slots_)
        if (v.IsActive() && v.GetCarriedItem() == item) return true;
    return false;
}

// --- group behaviours and moves ---------------------------------------------

void CVillagerManager::StartBehaviorForGroup(BehaviorId behavior, int groupFlags, int sex, int* count) {
    // Counted locally and written once at the end, so callers without interest in the number can
    // pass null.
    int n = 0;
    for (CVillager& v : slots_) {
        if (!IsAbleHelper(v) || !InGroups(v, groupFlags, kEmptyHandedChildren) || !OfSex(v, sex)) continue;
        Restart(v, behavior);
        ++n;
    }
    if (count) *count = n;
}

void CVillagerManager::StartBehaviorForGroup(BehaviorId behavior, int groupFlags, int sex, int ignored, int* count) {
    (void)ignored;
    StartBehaviorForGroup(behavior, groupFlags, sex, count);
}

void CVillagerManager::StartBehaviorForGroupNoCount(BehaviorId behavior, int groupFlags, int sex) {
    StartBehaviorForGroup(behavior, groupFlags, sex, nullptr);
}

void CVillagerManager::StartBehaviorForGroupNoCount(BehaviorId behavior, int groupFlags, int sex, int flag) {
    (void)flag;
    StartBehaviorForGroup(behavior, groupFlags, sex, nullptr);
}

// Each villager is drawn separately, so percent is a chance and not a share: the number picked
// varies and can be 0. Busy villagers can be picked as well, unlike in StartBehaviorForGroup.
void CVillagerManager::StartBehaviorForRandomVillagers(BehaviorId behavior, int percent, int groupFlags, int sex) {
    int chosen[kSlots];
    int n = 0;
    for (int i = 0; i < kSlots; ++i) {
        const CVillager& v = slots_[i];
        if (!IsLivingInUse(v) || !InGroups(v, groupFlags) || !OfSex(v, sex)) continue;
        if (randN(100) < percent) chosen[n++] = i;
    }
    // Restarting waits until the picking is over, so a restart cannot change who passes the
    // filters. A slot is entered at most once, which keeps the list within kSlots.
    for (int k = 0; k < n; ++k) Restart(slots_[chosen[k]], behavior);
}

void CVillagerManager::StartBehaviorForRandomVillagers(BehaviorId behavior, int percent, int groupFlags, int sex,
                                                       int ignored) {
    (void)ignored;
    StartBehaviorForRandomVillagers(behavior, percent, groupFlags, sex);
}

void CVillagerManager::StartBehaviorForAgeClass(BehaviorId behavior, int ageClass, int sex, int* count) {
    int n = 0;
    for (CVillager& v : slots_) {
        if (!IsAbleHelper(v) || v.GetPhysiology().IsSick() || !OfSex(v, sex)) continue;
        const CVillagerIdentity& id = v.GetIdentity();
        bool fits;
        // ageClass is an age in units, sorted into three bands. The lowest band takes adults along
        // with the empty-handed children and leaves out just the elderly; the other two take their
        // own group alone.
        if (ageClass < VillagerAge::kGrown)
            fits = id.IsChild() ? v.GetCarriedItem() == -1 : !id.IsElderly();
        else if (ageClass < VillagerAge::kElderly)
            fits = id.IsAdult() && !id.IsElderly();
        else
            fits = id.IsElderly();
        if (!fits) continue;
        Restart(v, behavior);
        ++n;
    }
    if (count) *count = n;
}

void CVillagerManager::StartBehaviorForAgeClassNoCount(BehaviorId behavior, int ageClass, int sex) {
    StartBehaviorForAgeClass(behavior, ageClass, sex, nullptr);
}

// Each healthy child with free hands has a one in four chance, so a story may also draw nobody. A
// busy child is interrupted.
void CVillagerManager::GatherChildrenForStory() {
    for (CVillager& v : slots_) {
        if (!IsLivingInUse(v) || !v.GetIdentity().IsChild() || v.GetPhysiology().IsSick() ||
            v.GetCarriedItem() != -1)
            continue;
        if (randN(100) < 25) Restart(v, kListeningToStory);
    }
}

void CVillagerManager::SwitchBehavior(BehaviorId from, BehaviorId to) {
    for (CVillager& v : slots_) {
        if (!IsLivingInUse(v) || v.GetBehavior() != from) continue;
        // Cleared whatever the target is, so a switch to 0 simply ends the old behaviour and
        // starts nothing in its place.
        v.ClearActions();
        // Running away is started with a string number as its argument; the other behaviours start
        // without one.
        if (to == kRunningAway)
            v.StartBehavior(kRunningAway, CBehaviorArgs(kStringRunningAway));
        else if (to != 0)
            v.StartBehavior(to);
    }
}

void CVillagerManager::StartCelebration(int kind) {
    CIslandScenery::GetInstance().UpdatePuddle();
    for (CVillager& v : slots_) {
        if (!IsAbleHelper(v) || v.GetPhysiology().IsSick() || v.Dislikes(kTopicCrowds)) continue;
        if (v.GetIdentity().IsChild() && v.GetCarriedItem() != -1) continue;
        // Kind 4 goes on without the chief, who keeps his present actions.
        if (kind == 4 && v.GetPhysiology().IsChief()) continue;
        v.ClearActions();
        // The second argument is 1 for indexes 3, 7, 11 and so on, which sets one villager in four
        // apart from the rest.
        v.StartBehavior(kCelebrating, MakeCelebrationArgs(static_cast<uint32_t>(kind), v.GetIndex() % 4 == 3 ? 1 : 0));
    }
}

void CVillagerManager::MoveGroupTo(int x, int y, int groupFlags, int sex, int* count) {
    ScatterGroup(x, 0, y, 0, groupFlags, sex, count);
}

void CVillagerManager::MoveGroupTo(int x, int y, int groupFlags, int sex, int ignored, int* count) {
    (void)ignored;
    ScatterGroup(x, 0, y, 0, groupFlags, sex, count);
}

void CVillagerManager::MoveGroupToNoCount(int x, int y, int groupFlags, int sex) {
    ScatterGroup(x, 0, y, 0, groupFlags, sex, nullptr);
}

// The upper ends are left out: xMin 100 with xRange 50 gives 100 to 149. Busy and sick villagers
// are moved as well.
void CVillagerManager::ScatterGroup(int xMin, int xRange, int yMin, int yRange, int groupFlags, int sex,
                                    int* count) {
    int n = 0;
    for (CVillager& v : slots_) {
        if (!IsLivingInUse(v) || !InGroups(v, groupFlags) || !OfSex(v, sex)) continue;
        // Dropped before the move, so that no action planned for the old place goes on from the
        // new one.
        v.ClearActions();
        // A range of 0 is the one point (randN(0) is 0).
        const int x = xMin + randN(xRange);
        v.SetX(x);
        v.SetY(yMin + randN(yRange));
        ++n;
    }
    if (count) *count = n;
}

void CVillagerManager::ScatterGroup(int xMin, int xRange, int yMin, int yRange, int groupFlags, int sex, int ignored,
                                    int* count) {
    (void)ignored;
    ScatterGroup(xMin, xRange, yMin, yRange, groupFlags, sex, count);
}

// --- island-event effects ---------------------------------------------------

void CVillagerManager::RandomVillagerSickness(int percent, bool damage, int amount) {
    for (CVillager& v : slots_) {
        if (!IsLivingInUse(v) || randN(100) >= percent) continue;
        // A villager who is already sick can be drawn again and then loses the health once more.
        v.GetPhysiology().SetSick(true);
        if (damage) v.GetPhysiology().AddHealth(-amount, kCauseDisease);
    }
}

// Ends the sickness but gives back no health lost to it.
void CVillagerManager::CureAllVillagers() {
    for (CVillager& v : slots_)
        if (IsLivingInUse(v)) v.GetPhysiology().SetSick(false);
}

void CVillagerManager::ClearWorkAssignments(bool clearQueues) {
    for (CVillager& v : slots_) {
        if (!IsLivingInUse(v)) continue;
        v.GetPhysiology().SetJob(0);
        // Without clearQueues the job is gone but the actions already queued are left to run.
        if (clearQueues) v.ClearActions();
    }
}

void CVillagerManager::RandomVillagerInjury(int percent, int min, int range) {
    for (CVillager& v : slots_) {
        if (!IsLivingInUse(v) || randN(100) >= percent) continue;
        // With min 5 and range 10 the loss is 5 to 14. It is entered under the same cause as
        // sickness.
        v.GetPhysiology().AddHealth(-(min + randN(range)), kCauseDisease);
    }
}

void CVillagerManager::RandomVillagerKill(int percent, int sex) {
    for (CVillager& v : slots_) {
        if (!IsLivingInUse(v) || !OfSex(v, sex) || randN(100) >= percent) continue;
        // The slot stays in use, so a body remains. The aging pass frees it 240 age units after
        // the last stamp, which at speed 6 is 240 x 360 seconds, one day.
        v.GetPhysiology().SetHealth(0, kCauseUnknown);
    }
}

void CVillagerManager::RandomVillagerVanish(int percent, int sex) {
    CGame* game = CGame::GetInstance();
    for (CVillager& v : slots_) {
        if (!IsLivingInUse(v) || !OfSex(v, sex) || randN(100) >= percent) continue;
        // The selection is dropped while the slot is still in use, so the game does not go on
        // pointing at an empty one. Unlike a kill, vanishing leaves no body.
        if (game && game->GetSelectedVillager() == v.GetIndex()) DeselectAll();
        v.ClearActions();
        v.SetSelected(false);
        v.SetActive(false);
    }
}

void CVillagerManager::RandomVillagersLike(int percent, int topic) {
    for (CVillager& v : slots_)
        if (IsLivingInUse(v) && randN(100) < percent) v.AddLike(topic);
}

void CVillagerManager::RandomVillagersDislike(int percent, int topic) {
    for (CVillager& v : slots_)
        if (IsLivingInUse(v) && randN(100) < percent) v.AddDislike(topic);
}

void CVillagerManager::RaiseSkillOfRandomVillagers(int percent, int skill, int min, int range, bool childrenOnly) {
    // A skill out of range ends the call before anything is drawn or changed.
    if (skill < 0 || skill >= kSkillCount) return;
    for (CVillager& v : slots_) {
        if (!IsLivingInUse(v) || (childrenOnly && !v.GetIdentity().IsChild())) continue;
        if (randN(100) < percent) v.GetSkills().Add(skill, min + randN(range));
    }
}

void CVillagerManager::RaiseRandomSkill(CVillager& v, int min, int range) {
    const int skill = RandomSkill();
    v.GetSkills().Add(skill, min + randN(range));
}

void CVillagerManager::LowerRandomSkill(CVillager& v, int min, int range) {
    const int skill = RandomSkill();
    // The same draw as in RaiseRandomSkill, negated: min 2 and range 3 take away 2 to 4.
    v.GetSkills().Add(skill, -(min + randN(range)));
}

void CVillagerManager::ChangeClothesOfRandomVillagers(int percent, bool childrenOnly) {
    // The draws give rows 1-30; the sheets end at row 29, the chief's robe.
    int male = 1 + randN(30);
    // Drawn once per call for each sex, not per villager, so the men who change all get the same
    // row, and so do the women.
    int female = 1 + randN(30);
    // Draws of 29 and 30 both end as row 29, which therefore has 2 chances in 30.
    male = male > kLastClothesRow ? kLastClothesRow : male;
    female = female > kLastClothesRow ? kLastClothesRow : female;
    for (CVillager& v : slots_) {
        if (!IsLivingInUse(v) || (childrenOnly && !v.GetIdentity().IsChild())) continue;
        if (randN(100) < percent) v.GetIdentity().SetClothes(v.GetIdentity().IsFemale() ? female : male);
    }
}

// --- re-placing -------------------------------------------------------------

void CVillagerManager::ReplanAllVillagers() {
    for (CVillager& v : slots_)
        if (v.IsActive() && !v.GetPhysiology().IsBodyKept()) v.GetActions().ReplanAndPlace(v);
}

// Puts a villager where it could plausibly be in the middle of its day: a fresh plan is made, its
// first actions are carried out at once, and the place reached is moved to a free spot. The plan
// itself is then dropped.
void CActionQueue::ReplanAndPlace(CVillager& v) {
    Clear(v);
    // A choice may leave the queue empty, so it is repeated, but no more than 10 times so that
    // loading cannot hang. If nothing comes of it, the villager stays near its old place.
    for (int tries = 0; tries < 10 && IsEmpty(); ++tries) ChooseNextBehavior(v);
    v.StopMoving();
    const int n = randN(4);
    // Runs n + 2 times, so 2 to 5 actions are used up, fewer if the plan is shorter. The random
    // number keeps villagers with like plans from all stopping at the same step.
    for (int taken = 0; !IsEmpty() && taken <= n + 1; ++taken) {
        // The result has to be applied while the action is still at the head; after the pop it
        // would be that of the next one.
        ApplyHeadResult(v);
        PopHead(v, true);
    }
    // Started before the feet are read, so that any change of place it makes is counted in the
    // search below.
    if (!IsEmpty()) StartHead(v);
    // Deep water is a free place for adults to stand, not for children.
    const ruaPoint feet = v.GetFeetPoint();
    ruaPoint spot;
    CContentMap::GetInstance().FindFreeSpot(&spot, feet.x, feet.y, -1, !v.GetIdentity().IsChild());
    v.SetFeetPoint(spot.x, spot.y);
    // The plan served just to find a place. Emptying the queue keeps the action begun above from
    // carrying on after the move.
    Clear(v);
}

// Work pays off at one moment: when a behaviour reaches its job-result
// action, the step's food, tech points, health, skill or new clothes are
// booked. The fast-forward carries a whole queue out at once for the work
// done while the game was closed: no walking, no waiting, only the results.
//
// While the game object's bulk-step flag is set (the catch-up of time away),
// results are not scaled by the game speed and no particles are made.
#include "engine/game.h"
#include "engine/log.h"
#include "game/food_store.h"
#include "game/game.h"
#include "game/research_levels.h"
#include "game/statistics.h"
#include "game/status_line.h"
#include "game/tech_points.h"
#include "sim/island_queries.h"
#include "sim/villagers/action_queue.h"
#include "sim/villagers/life_ids.h"
#include "sim/villagers/villager.h"
#include "sim/villagers/villager_clock.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/particles.h"

using namespace LifeIds;

namespace {

constexpr int kJobFish = 24;
constexpr int kJobCrab = 25;
constexpr int kJobResearch = 26;
constexpr int kJobEating = 38;
constexpr int kJobNewClothes = 41;
constexpr int kJobLecture = 42;
constexpr int kJobMagicFood = 43;

constexpr int kSayFoundCrab = 59;
constexpr int kSayEatingHealed = 8;
constexpr int kSayCannotBuyClothes = 162;
constexpr int kClothesPrice = 5000;
constexpr int kResearchEffect = 4;

bool InBulkStep() {
    CGame* game = CGame::GetInstance();
    return game && game->GetBulkStepFlag() != 0;
}

// The speed setting where results are divided by it: a setting of 0 or less
// is no speed and counts as normal.
int DividingSpeed() {
    int speed = SpeedSetting();
    return speed > 0 ? speed : 6;
}

void AddFood(int n) { CFoodStore::GetInstance().Adjust(n); }
void AddTech(int n) { CTechPoints::GetInstance().Adjust(n); }
int Level(int area) { return CResearchLevels::GetInstance().GetLevel(area); }

void ResearchStep(CVillager& v) {
    const bool bulk = InBulkStep();
    if (!bulk && randN(100) < 10) {
        // A sparkle over the work.
        const int x = v.GetX(), y = v.GetY();
        switch (randN(3)) {
            case 0: {
                int px = x + randN(10);
                int py = y + randN(10);
                CParticles::GetInstance().Add(2, px, py, 1, false, 2, 7, false);
                break;
            }
            case 1: CParticles::GetInstance().Add(21, x - 40, y - 40, 1, false, 0, 7, false); break;
            default: {
                int px = x + randN(10);
                int py = y + randN(10);
                CParticles::GetInstance().Add(7, px, py, 1, false, 0, 7, false);
                break;
            }
        }
    }
    if (randN(100) < 2) v.GetPhysiology().AddHealth(-randN(10), eCause_WorkAccident);

    static constexpr int kDivisor[4] = {11, 11, 9, 7};
    static constexpr int kBulkDivisor[4] = {7, 7, 7, 5};
    int science = Level(kAreaScience);
    science = science < 1 ? 1 : science > 3 ? 3 : science;
    int points = v.GetSkills().Get(eSkill_Research) / (bulk ? kBulkDivisor : kDivisor)[science];
    // Divided by the speed factor (speed / 6).
    if (!bulk) points = points * 6 / DividingSpeed();
    AddTech(points);
    if (IslandQueries::ChiefHelpsAt(4)) AddTech(points / 4);
    if (Level(kAreaMagic) >= 1) AddTech(1);
    if (IslandQueries::HasPotionEffect(v, kResearchEffect)) AddTech(1);
    if (IslandQueries::IsFireBurning() && randN(100) < 10) AddTech(1);
}

// An embrace done in passing: a partner at random and one roll of parenting.
void ConceptionRoll(CVillager& v) {
    CVillagerManager& village = CVillagerManager::GetInstance();
    int mate = village.PickMate(v);
    if (mate < 0) return;
    CVillager& partner = *village.GetVillager(mate);
    const int medicine = Level(kAreaMedicine);
    if (randN(300) - (medicine - 1) * 50 > v.GetSkills().Get(eSkill_Breeding)) return;
    const int partnerBest = partner.GetSkills().GetBest(nullptr);
    const int ownBest = v.GetSkills().GetBest(nullptr);
    const int skill = randN(50) == 0 ? ownBest : partnerBest;
    const int value = randN(3) + 5;
    // The draw of the head start's other rule is made, and its value unused,
    // so a game's sequence of draws stays the same.
    if (ownBest == partnerBest) randN(3);
    CVillager& mother = v.GetIdentity().IsFemale() ? v : partner;
    const CVillager& father = &mother == &v ? partner : v;
    const CVillagerIdentity& dad = father.GetIdentity();
    IslandQueries::BecomePregnant(mother, dad.GetFamilyIndex(), skill, value, dad.GetName(), dad.GetLook(),
                                  dad.GetClothes());
}

void Cure(CActionQueue& queue, CVillager& healer) {
    CVillagerManager& village = CVillagerManager::GetInstance();
    int sick = village.PickSickVillager(healer);
    if (sick < 0) {
        ruaLog::Get()->Printf("%s could not find someone to heal.", healer.GetIdentity().GetName());
        return;
    }
    CVillager* patient = village.GetVillager(sick);
    if (queue.TrainSkill(healer, eSkill_Healing)) patient->GetPhysiology().SetSick(false);
    CStatistics::GetInstance().AddCured(1);
}

}  // namespace

void CActionQueue::CollectJobResult(CVillager& v, int job) {
    switch (job) {
        case kJobFish: {
            int speed = SpeedSetting();
            int fish = InBulkStep() ? 8 : speed == 3 ? 11 : speed == 10 ? 5 : 8;
            if (IslandQueries::ChiefHelpsAt(28)) fish += fish / 3;
            AddFood(fish);
            break;
        }
        case kJobCrab:
            AddFood(55);
            if (v.IsSelected()) CStatusLine::GetInstance().ShowNumber(kSayFoundCrab, -1);
            break;
        case kJobResearch:
            ResearchStep(v);
            break;
        case kJobEating: {
            CFoodStore& food = CFoodStore::GetInstance();
            if (v.GetPhysiology().GetHealth() >= 100 || food.GetTotal() <= 0) break;
            if (randN(100) < 50) {
                v.GetPhysiology().AddHealth(1, eCause_Alive);
                CStatusLine::GetInstance().ShowNumber(kSayEatingHealed, -1);
            }
            food.Adjust(-1);
            break;
        }
        case kJobNewClothes: {
            CTechPoints& tech = CTechPoints::GetInstance();
            if (tech.GetTotal() < kClothesPrice) {
                v.ClearActions();
                v.StartBehavior(kBehaviorRemark, CBehaviorArgs(kSayCannotBuyClothes));
                break;
            }
            tech.Adjust(-kClothesPrice);
            CGame::GetInstance()->SetClothesChooserRequest(v.GetIndex());
            break;
        }
        case kJobLecture: {
            static constexpr int kTaught[5] = {eSkill_Farming, eSkill_Research, eSkill_Construction, eSkill_Breeding,
                                               eSkill_Healing};
            int skill = kTaught[randN(5)];
            v.GetSkills().Add(skill, randN(3) + 7);
            break;
        }
        case kJobMagicFood: {
            int level = Level(kAreaLeadership);
            AddFood(level * 30 + randN(20) * level * 3);
            break;
        }
        default:
            break;
    }
}

void CActionQueue::FastForwardQueue(CVillager& v) {
    for (int taken = 0; !IsEmpty() && taken < kFastForwardLimit; ++taken) {
        switch (slots_[0].type) {
            case eAction_Go: {
                // A target where nobody may stand (rock, a building) leaves
                // the villager where it was.
                const ruaPoint target(slots_[0].p[1], slots_[0].p[2]);
                if ((target.x != 0 || target.y != 0) && !v.CannotStand(target)) v.SetFeetPoint(target.x, target.y);
                break;
            }
            case eAction_Learn:
            case eAction_Carry:
            case eAction_Drop:
            case eAction_CollectJobResult:
            case eAction_WorkOnPuzzle:
                UpdateHead(v);
                break;
            case eAction_Embrace: ConceptionRoll(v); break;
            case eAction_Heal: Cure(*this, v); break;
            default: break;
        }
        if (!IsEmpty()) PopHead(v, true);
    }
    Clear(v);
}

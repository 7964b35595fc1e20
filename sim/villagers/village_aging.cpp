// Villagers live on the real clock. Every two seconds the seconds that have
// passed since each villager was last seen become age units (60 x speed
// seconds each), and every unit aged but not yet lived through gets one step
// of upkeep: eating, starving, falling ill, healing, dying of old age, giving
// birth and, for a villager far behind, the work it would have done
// meanwhile. Time spent with the game closed arrives as one large gap, cut to
// at most a day.
#include <cstdint>

#include "engine/game.h"
#include "game/food_store.h"
#include "game/game.h"
#include "game/research_levels.h"
#include "game/statistics.h"
#include "sim/island_queries.h"
#include "sim/villagers/life_ids.h"
#include "sim/villagers/villager_clock.h"
#include "sim/villagers/villager_manager.h"

using namespace LifeIds;

namespace {

constexpr uint32_t kDay = 86400;
constexpr int kBodyLiesUnits = 240;
constexpr int kPregnancyUnits = 40;
constexpr int kNewbornAge = 40;
constexpr int kTipFirstDeath = 677;
constexpr int kTipSick = 662;
constexpr int kTipFirstMaster = 692;
// The most age units one catch-up lives through: a day away at the fastest
// speed. Only a damaged or edited record lags further behind; it lives
// through the last of them.
constexpr int kMaxCatchUpUnits = 86400 / (60 * 3);

// Age units between two loaded ages, without overflow.
int64_t Lag(int age, int processed) { return int64_t{age} - processed; }

// The speed setting where it divides: 0 or less is no speed and counts as normal.
int AgingSpeed() {
    int speed = SpeedSetting();
    return speed > 0 ? speed : 6;
}

// Seconds since a stamp; a stamp after now (the clock set back) is no time.
uint32_t Since(uint32_t stamp, uint32_t now) { return stamp < now ? now - stamp : 0; }

// A stamp is never 0, which means "never seen".
uint32_t Stamp(uint32_t now) { return now != 0 ? now : 1; }

}  // namespace

uint32_t CVillagerManager::LimitUnspentSeconds(uint64_t seconds, int speed) {
    // Stopped time is lost, however long the stop.
    if (speed >= CGameSpeed::kStop) return 0;
    if (seconds > kDay) return kDay;
    uint32_t cap = speed == 3 ? 38200 : speed == 10 ? 23800 : 31000;
    return seconds > cap ? cap : static_cast<uint32_t>(seconds);
}

void CVillagerManager::AllVillagersRealtimeAging() {
    const uint32_t now = GameClock();
    const int speed = AgingSpeed();
    const uint32_t unit = 60u * static_cast<uint32_t>(speed);
    for (int i = 0; i < kSlots; ++i) {
        CVillager& v = slots_[i];
        if (!v.IsActive()) continue;
        CVillagerPhysiology& body = v.GetPhysiology();
        if (body.IsBodyKept()) continue;
        if (body.GetHealth() == 0) {
            if (Since(body.GetLastStamp(), now) / unit >= kBodyLiesUnits) {
                if (v.IsSelected()) {
                    v.SetSelected(false);
                    CGame::GetInstance()->SetSelectedVillager(-1);
                }
                v.SetActive(false);
                continue;
            }
            if (body.GetLastStamp() != 0) IslandQueries::QueueTip(kTipFirstDeath);
            continue;
        }
        if (body.GetHealth() < 0) continue;
        if (body.GetLastStamp() == 0) {
            // Never seen (a record of an older game): it starts being counted now.
            body.SetLastStamp(Stamp(now));
            continue;
        }
        if (body.GetLastStamp() > now) body.SetLastStamp(now);
        body.SetUnspentSeconds(
            LimitUnspentSeconds(uint64_t{body.GetUnspentSeconds()} + Since(body.GetLastStamp(), now), speed));
        body.SetLastStamp(Stamp(now));
        const uint32_t units = body.GetUnspentSeconds() / unit;
        CVillagerIdentity& id = v.GetIdentity();
        // A child grows about its feet, so it never grows into the rock
        // beside it.
        const ruaPoint feet = v.GetFeetPoint();
        id.AddAge(static_cast<int>(units));
        if (units != 0) v.SetFeetPoint(feet.x, feet.y);
        CStatistics& stats = CStatistics::GetInstance();
        if (int64_t{id.GetAge()} > int64_t{VillagerAge::kUnitsPerYear} * stats.GetOldestVillager())
            stats.SetOldestVillager(id.GetAge() / VillagerAge::kUnitsPerYear);
        body.SetUnspentSeconds(body.GetUnspentSeconds() - units * unit);
    }
}

bool CVillagerManager::IsBehind(const CVillager& v) const {
    return v.IsActive() && v.GetPhysiology().GetHealth() > 0 &&
           v.GetPhysiology().GetProcessedAge() < v.GetIdentity().GetAge();
}

void CVillagerManager::AllVillagersRealtimePhysiologyAndProductivityUpkeep() {
    for (CVillager& v : slots_) {
        if (!IsBehind(v)) continue;
        CVillagerPhysiology& body = v.GetPhysiology();
        const int age = v.GetIdentity().GetAge();
        if (Lag(age, body.GetProcessedAge()) > kMaxCatchUpUnits) body.SetProcessedAge(age - kMaxCatchUpUnits);
    }
    bool behind = true;
    while (behind) {
        behind = false;
        for (CVillager& v : slots_)
            if (IsBehind(v)) {
                behind = true;
                UpkeepUnit(v);
            }
    }
}

void CVillagerManager::UpkeepUnit(CVillager& v) {
    CFoodStore& food = CFoodStore::GetInstance();
    CGame* game = CGame::GetInstance();
    const int difficulty = game->GetDifficulty();
    const int medicine = CResearchLevels::GetInstance().GetLevel(kAreaMedicine);
    CVillagerPhysiology& body = v.GetPhysiology();
    CVillagerIdentity& id = v.GetIdentity();
    const int p = body.GetProcessedAge();

    // Food.
    if (food.GetTotal() > 500) {
        food.Adjust(-2);
    } else if (randN(100) < 50) {
        food.Adjust(-2);
    } else if (randN(100) < 30) {
        body.AddHealth(-1, eCause_Starvation);
    }
    // Extra appetite.
    if ((food.HasPlenty() || difficulty == 2) && difficulty != 0 && randN(100) <= 75) food.Adjust(-2);
    // Starvation.
    if (food.GetTotal() <= 0) {
        const bool escapes = randN(100) > 75 && difficulty != 2 && id.GetFirstNameIndex() % 6 != 0;
        if (!escapes) {
            body.AddHealth(-1, eCause_Starvation);
            if (body.GetHealth() <= 20 && id.GetFirstNameIndex() % 2 != 0 && randN(100) <= 30)
                body.AddHealth(1, eCause_Starvation);
        }
    }
    // Sickness.
    if (body.IsSick()) {
        IslandQueries::QueueTip(kTipSick);
        if (randN(100) <= 60 && (body.GetHealth() > 20 || randN(100) <= 30)) body.AddHealth(-1, eCause_Disease);
    }
    // Healing.
    if (food.GetTotal() > 0 && !body.IsSick()) {
        bool heals = randN(100) < 50 || difficulty == 0 || (randN(100) < 50 && IslandQueries::IsFireBurning()) ||
                     medicine == 3;
        if (heals && (id.IsNotElder() || randN(100) < 20)) body.AddHealth(1, eCause_Alive);
    }
    // Falling ill.
    if (!(difficulty == 0 && randN(100) < 50)) {
        if (body.SetSick(IslandQueries::RollSickness(v))) {
            v.ClearActions();
            v.StartBehavior(kBehaviorNotFeelingWell);
        }
    }
    // Old age: from the threshold on, 10 % more on every birthday.
    const int threshold = 1100 + (medicine - 1) * 160;
    if (p % VillagerAge::kUnitsPerYear == 0 && p > threshold &&
        randN(100) < (p / VillagerAge::kUnitsPerYear - threshold / VillagerAge::kUnitsPerYear) * 10)
        body.SetHealth(0, eCause_OldAge);
    // Birth.
    if (body.IsPregnant() && int64_t{body.GetConceptionAge()} + kPregnancyUnits < p) GiveBirth(v, p);
    // Missed work.
    if (Lag(id.GetAge(), p) > 2 && !body.IsSick() && !body.IsPregnant() && id.GetAge() >= VillagerAge::kGrown &&
        !body.IsBodyKept()) {
        game->SetBulkStepFlag(1);
        if (!body.IsChief())
            for (int round = 0; round < 4; ++round) v.GetActions().DoOfflineWork(v);
        game->SetBulkStepFlag(0);
    }
    if (v.GetSkills().HasMastered()) IslandQueries::QueueTip(kTipFirstMaster);
    body.SetProcessedAge(p + 1);
}

void CVillagerManager::GiveBirth(CVillager& mother, int p) {
    CVillagerIdentity& id = mother.GetIdentity();
    CVillagerPhysiology& body = mother.GetPhysiology();
    int sex = -1;
    if (IslandQueries::GetPopulation() <= 6) sex = IslandQueries::ChooseBabySex();
    int slot = SpawnVillager(id.GetBabyFatherFamily(), id.GetInheritedSkill(), id.GetInheritedSkillValue(), sex,
                             kNewbornAge, id.GetBabyFatherName(), id.GetName(), id.GetBabyFatherClothes(),
                             id.GetBabyFatherLook(), id.GetClothes(), id.GetLook(), 0, 0, false);
    if (slot >= 0) {
        // The newborn ages with the lag its mother still has to catch up.
        const uint32_t now = GameClock();
        const int64_t back = Lag(id.GetAge(), p) * AgingSpeed() * 60;
        int64_t stamp = int64_t{now} - back;
        stamp = stamp > int64_t{now} ? int64_t{now} : stamp;
        const uint32_t newbornStamp = static_cast<uint32_t>(stamp < 1 ? 1 : stamp);
        slots_[slot].GetPhysiology().SetLastStamp(newbornStamp);
        const int babies = body.GetBabyCountClamped();
        int twin = -1;
        if (babies == 2 || babies == 3) {
            twin = SpawnTwin(slots_[slot]);
            if (twin >= 0) slots_[twin].GetPhysiology().SetLastStamp(newbornStamp);
        }
        if (babies == 3 && twin >= 0) {
            int third = SpawnTwin(slots_[twin]);
            if (third >= 0) slots_[third].GetPhysiology().SetLastStamp(newbornStamp);
        }
    }
    body.SetConceptionAge(0);
    body.SetBabyCount(0);
    mother.SetCarriedItem(-1);
}

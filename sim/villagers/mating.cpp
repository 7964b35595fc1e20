// Mating, pregnancy, healing and sickness: the embrace and heal actions with a
// second villager, conception with twins and triplets, and the roll that
// makes a villager fall ill.
#include "engine/game.h"
#include "game/food_store.h"
#include "game/game.h"
#include "game/research_levels.h"
#include "game/sound_bank.h"
#include "game/statistics.h"
#include "game/status_line.h"
#include "sim/behaviours/behavior.h"
#include "sim/island_queries.h"
#include "sim/progress/awards.h"
#include "sim/villagers/action_queue.h"
#include "sim/villagers/life_ids.h"
#include "sim/villagers/pose_table.h"
#include "sim/villagers/villager.h"
#include "sim/villagers/villager_manager.h"

using namespace LifeIds;

namespace {

// An age of exactly 360 is old enough.
constexpr int kMatingAge = 360;
constexpr int kSoundKiss = 27;
constexpr BehaviorId kBehaviorMated = 6;
constexpr BehaviorId kBehaviorSitting = 52;
constexpr int kHealedSitSeconds = 15;
constexpr int kSkillFarming = 0;
constexpr int kSkillParenting = 1;
constexpr int kSkillHealing = 2;

// Tips of mating and healing.
constexpr int kTipMatingWentWell = 657;
constexpr int kTipMatingRefused = 674;
constexpr int kTipCured = 663;
constexpr int kTipCureFailed = 676;

// Reasons a mating is refused.
constexpr int kSayIsDead = 58;
constexpr int kSaySameGender = 38;
constexpr int kSaySick = 35;
constexpr int kSayTooYoung = 44;
constexpr int kSayPregnant = 37;
constexpr int kSayHungry = 34;
constexpr int kSayNoClick = 39;

// Potions that make a conception likelier.
constexpr int kFertilityEffect = 17;
// Replaces the weaker potion's bonus when both work, so the two do not add up.
constexpr int kStrongFertilityEffect = 30;

constexpr int kAwardTriplets = 7;
constexpr int kAwardDoctor = 9;
constexpr int kCuresForDoctorAward = 30;

// The embrace's body position once it has gone on for half a second.
constexpr int kBodyWorking = 3;

int MedicineLevel() { return CResearchLevels::GetInstance().GetLevel(CResearchLevels::eMedicine); }

// The reason the pair may not mate, or 0 when nothing stands in the way. The
// parenting roll is made (and trains the skill) whenever the earlier tests
// pass.
int RefusalReason(CVillager& v, CVillager& partner) {
    // The first test that fails names the reason, so the order decides what the player is told.
    // The skill roll stays last because it trains the skill, which a pair ruled out by an earlier
    // test must not gain from.
    const CVillagerPhysiology& mine = v.GetPhysiology();
    const CVillagerPhysiology& theirs = partner.GetPhysiology();
    if (theirs.GetHealth() <= 0) return kSayIsDead;
    if (v.GetIdentity().GetSex() == partner.GetIdentity().GetSex()) return kSaySameGender;
    if (mine.IsSick() || theirs.IsSick()) return kSaySick;
    if (v.GetIdentity().GetAge() < kMatingAge || partner.GetIdentity().GetAge() < kMatingAge) return kSayTooYoung;
    if (theirs.IsPregnant() || mine.IsPregnant()) return kSayPregnant;
    // Rolls of 66 to 99 pass, so low food refuses about a third of the tries, and only once the
    // tip of a successful mating has been shown.
    if (randN(100) > 65 && CFoodStore::GetInstance().IsLow() && IslandQueries::IsTipShown(kTipMatingWentWell))
        return kSayHungry;
    if (!v.GetActions().TrainSkill(v, kSkillParenting)) return kSayNoClick;
    return 0;
}

bool IsElderlyFemale(const CVillager& v) { return v.GetIdentity().IsFemale() && v.GetIdentity().IsElderly(); }

}  // namespace

// Settles the whole outcome when the action starts; UpdateEmbrace only plays out the time. Without
// a waiting partner the queue moves on. A refusal sends the partner running, and success puts both
// villagers into the mated behaviour before conception is rolled.
void CVillager::StartEmbrace(CAction& a) {
    (void)a;
    vx_ = vy_ = 0;
    pose_.Start(CPoseTable::ePose_Embrace, false, 0.0f);
    frameCounter_ = 0;
    CVillager* partner = CVillagerManager::GetInstance().FindWaitingVillagerAt(x_, y_, this);
    if (!partner) {
        NextAction();
        return;
    }
    const int reason = RefusalReason(*this, *partner);
    if (reason != 0) {
        IslandQueries::QueueTip(kTipMatingRefused);
        if (IsSelected()) CStatusLine::GetInstance().ShowNumber(reason, -1);
        partner->ClearActions();
        partner->StartBehavior(kBehaviorRunningAway, CBehaviorArgs(kStringRunningAway));
        // The villager's own queue is left as it is, so the embrace is still counted out by
        // UpdateEmbrace.
        return;
    }
    if (CSoundBank* sounds = CSoundBank::GetInstance()) sounds->Play(kSoundKiss);
    partner->ClearActions();
    partner->StartBehavior(kBehaviorMated);
    // The script may refill this queue; the action record is not touched again.
    StartBehavior(kBehaviorMated);
    // Before the tip has been shown the roll is skipped, so the first fitting pair is sure to
    // reach Conceive. Later, with medicine 2, the weaker potion and a skill of 40, randN(300) - 50
    // - 50 must not exceed 40: rolls 0 to 140 conceive, 141 of 300.
    if (IslandQueries::IsTipShown(kTipMatingWentWell)) {
        int bonus = 0;
        if (IslandQueries::HasPotionEffect(*this, kFertilityEffect)) bonus = 50;
        if (IslandQueries::HasPotionEffect(*this, kStrongFertilityEffect)) bonus = 100;
        if (randN(300) - (MedicineLevel() - 1) * 50 - bonus > skills_.Get(kSkillParenting)) return;
    }
    // Tested before the tip is queued, so such a pair does not use up the sure first conception.
    if (IsElderlyFemale(*this) || IsElderlyFemale(*partner)) return;
    IslandQueries::QueueTip(kTipMatingWentWell);
    Conceive(*this, *partner);
}

// Relies on StartEmbrace having zeroed the counter. The body changes on the 16th update and the
// action ends on the 31st.
void CVillager::UpdateEmbrace(CAction& a) {
    (void)a;
    ++frameCounter_;
    if (frameCounter_ > 15) bodyPosition_ = kBodyWorking;
    if (frameCounter_ >= 31) {
        frameCounter_ = 0;
        NextAction();
    }
}

// Decides the cure at once for the patient waiting near the healer's feet. A missing or healthy
// patient ends the healer's whole queue, not just this action.
void CVillager::StartHeal(CAction& a) {
    (void)a;
    CVillager* patient = CVillagerManager::GetInstance().FindWaitingVillagerNear(this, GetFeetPoint().x,
                                                                                 GetFeetPoint().y);
    if (!patient) {
        ClearActions();
        return;
    }
    CVillagerPhysiology& body = patient->GetPhysiology();
    if (!body.IsSick()) {
        patient->ClearActions();
        ClearActions();
        return;
    }
    // The skill is trained before dislike is weighed, so a reluctant healer still learns. The
    // second roll is drawn only for a healer with the dislike whose training roll succeeded.
    const bool trained = actions_.TrainSkill(*this, kSkillHealing);
    if (trained && (!Dislikes(kTopicMedicine) || randN(100) >= 50)) {
        patient->ClearActions();
        // Held by the shared behaviour object and not passed to StartBehavior, so it is set just
        // before the sitting starts.
        CBehavior::GetInstance().SetSitDuration(kHealedSitSeconds);
        patient->StartBehavior(kBehaviorSitting);
        body.SetSick(false);
        IslandQueries::QueueTip(kTipCured);
        patient->PlanToJump(-1);
        CStatistics& stats = CStatistics::GetInstance();
        stats.AddCured(1);
        // The fast-forward also adds cures but does not test for the award, so the count may
        // already be past 30 here; an equality test could miss it.
        if (stats.GetPeopleCured() >= kCuresForDoctorAward) CAwards::GetInstance().Award(kAwardDoctor);
        NextAction();
        return;
    }
    // The patient is not touched on a failure: it stays sick and keeps its actions.
    ClearActions();
    StartBehavior(kBehaviorShakingHead);
    IslandQueries::QueueTip(kTipCureFailed);
}

// Takes the pair in either order but expects one female among them, which RefusalReason ensures
// for an embrace; with two males, b would be treated as the mother.
void CVillager::Conceive(CVillager& a, CVillager& b) {
    CVillager& mother = a.GetIdentity().IsFemale() ? a : b;
    CVillager& father = &mother == &a ? b : a;
    const int m = mother.GetSkills().GetBest(nullptr);
    const int f = father.GetSkills().GetBest(nullptr);
    // The mother's best skill is passed on in 49 of 50 cases. The head start is 5 to 7, or 4 to 6
    // when both parents share a best skill.
    const int skill = randN(50) != 0 ? m : f;
    // Parents best at the same skill pass on a little less of it.
    const int value = m == f && m != -1 ? randN(3) + 4 : randN(3) + 5;
    const CVillagerIdentity& dad = father.GetIdentity();
    mother.BecomePregnant(dad.GetFamilyIndex(), skill, value, dad.GetName(), dad.GetLook(), dad.GetClothes());
}

void CVillager::Conceive(CVillager& partner, int flag) {
    (void)flag;
    Conceive(*this, partner);
}

// Runs on the mother. If the population cannot grow it returns before anything is changed, so
// neither skill nor statistics move.
void CVillager::BecomePregnant(int fatherFamily, int skill, int value, const char* fatherName, int fatherLook,
                               int fatherClothes) {
    if (!CVillagerManager::GetInstance().CanPopulationGrow()) return;
    const int parenting = skills_.Get(kSkillParenting);
    // Beginners gain more: a skill of 20 gains 8, while 70 would gain 3 and is raised to the
    // minimum of 5.
    const int gain = (100 - parenting) / 10;
    skills_.Add(kSkillParenting, gain > 5 ? gain : 5);
    // Parenting is learnt, never inherited.
    if (skill == kSkillParenting) {
        skill = kSkillFarming;
        value = 0;
    }
    physiology_.SetConceptionAge(physiology_.GetProcessedAge());
    identity_.SetBabyFatherFamily(fatherFamily);
    identity_.SetInheritedSkill(skill);
    identity_.SetInheritedSkillValue(value);
    identity_.SetBabyFatherClothes(fatherClothes);
    identity_.SetBabyFatherLook(fatherLook);
    identity_.SetBabyFatherName(fatherName);
    int babies = 1;
    CStatistics& stats = CStatistics::GetInstance();
    // Only medicine level 3 draws these rolls. Of 100 pregnancies about 7 are multiple, and a
    // quarter of those are triplets.
    if (MedicineLevel() == 3 && randN(100) < 7) {
        if (randN(100) < 25) {
            babies = 3;
            stats.AddTriplets(1);
            CAwards::GetInstance().Award(kAwardTriplets);
        } else {
            babies = 2;
            stats.AddTwins(1);
        }
    }
    physiology_.SetBabyCount(babies);
    // Babies are counted at conception, not at birth.
    stats.AddBabies(babies);
}

// Tells whether the villager is ill after this roll, and leaves setting the state to the caller.
// The odds come from w and the medicine level: with w at 2, level 1 gives 7 in 1440 (rolls 0 to 6)
// and level 3 gives 5 in 5400.
bool CVillager::RollSickness() {
    CGame* game = CGame::GetInstance();
    const int difficulty = game ? game->GetDifficulty() : 1;
    // Comes before the IsSick test, so on difficulty 0 a false result does not prove the villager
    // is well.
    if (difficulty == 0 && randN(100) < 50) return false;
    const bool fire = IslandQueries::IsFireBurning();
    const bool aromas = IslandQueries::IsPuzzleComplete(11);
    // Either protection lowers w from 2 to 1. Difficulty 2 adds 1 unless both are present, so w
    // stays within 1 to 3.
    int w = !fire && !aromas ? 2 : 1;
    if (difficulty == 2 && !(fire && aromas)) ++w;
    if (physiology_.IsSick()) return true;
    switch (MedicineLevel()) {
        case 1: if (randN(1440) <= 3 * w) return true; break;
        case 2: if (randN(2460) <= 3 * w) return true; break;
        case 3: if (randN(5400) <= 2 * w) return true; break;
        default: break;
    }
    // A further 1.5 percent for elders, whatever the medicine level, drawn only when the roll
    // above has missed.
    return identity_.IsElder() && randN(1000) < 15;
}

// Villagers get better at their five skills by practising them, and the
// tribe lives from the work they do: the learning roll that every piece of
// practice ends in, the jobs at the work place the player assigned, the
// chief's supervision, the jobs a villager picks for a skill by itself, and
// the work done while the game was closed.
#include "engine/game.h"
#include "game/food_store.h"
#include "game/research_levels.h"
#include "game/status_line.h"
#include "sim/island_queries.h"
#include "sim/villagers/action_queue.h"
#include "sim/villagers/life_ids.h"
#include "sim/villagers/villager.h"
#include "sim/villagers/villager_manager.h"

using namespace LifeIds;

namespace {

// A skill is worked at a place from this value on.
constexpr int kWorkSkill = 6;
constexpr int kLearningEffect = 3;

// Tips of the first success and of the first failure of a skill.
constexpr int kTipFarmingSuccess = 651;
constexpr int kTipResearchSuccess = 653;
constexpr int kTipParentingSuccess = 655;
constexpr int kTipFarmingFailure = 671;
constexpr int kTipResearchFailure = 673;
constexpr int kTipParentingFailure = 674;

// Status texts.
constexpr int kSayFailedSkill = 16;
constexpr int kSayFailedResearch = 14;
constexpr int kSayAlreadyMaster = 18;
constexpr int kSayBetter[kSkillCount] = {3, 17, 22, 12, 19};
// The gain's divisor by skill.
constexpr int kGainDivisor[kSkillCount] = {18, 10, 12, 18, 18};

bool Shown(int tip) { return IslandQueries::IsTipShown(tip); }

// Only the selected villager reports, so the others can practise without filling the status line.
void Say(const CVillager& v, int text) {
    if (v.IsSelected()) CStatusLine::GetInstance().ShowNumber(text, -1);
}

void SelectVillager(CVillager& v) { CVillagerManager::GetInstance().Select(&v); }

bool OnGameScreen() {
    ruaGame* game = ruaGame::Get();
    return game && game->GetSceneState() == 0;
}

int Level(int area) { return CResearchLevels::GetInstance().GetLevel(area); }

// A villager that will not do the job runs off and loses its work place.
bool RunAway(CVillager& v) {
    // Returns true so that callers count the refusal as something done and look for no other work.
    v.StartBehavior(kBehaviorRunningAway, CBehaviorArgs(kStringRunningAway));
    v.GetPhysiology().SetJob(0);
    return true;
}

// Always true, which lets the job functions start a behaviour and report success in one return.
bool Start(CVillager& v, BehaviorId id, const CBehaviorArgs& args = CBehaviorArgs()) {
    v.StartBehavior(id, args);
    return true;
}

// A tree needs at least 10 fruit to count as harvestable; AnyTreeGrown leaves the fruit out.
bool TreeBears(int tree) {
    return IslandQueries::IsOrchardTreePlanted(tree) && IslandQueries::IsOrchardTreeGrown(tree) &&
           IslandQueries::GetOrchardFruit(tree) >= 10;
}

// The trees that can be harvested now, in order; their count.
int HarvestableTrees(int (&trees)[3]) {
    // Fills trees from the front; only the first n entries are set, so callers must check for 0
    // before picking one at random.
    int n = 0;
    for (int t = 0; t < 3; ++t)
        if (TreeBears(t)) trees[n++] = t;
    return n;
}

bool AnyTreeGrown() {
    for (int t = 0; t < 3; ++t)
        if (IslandQueries::IsOrchardTreePlanted(t) && IslandQueries::IsOrchardTreeGrown(t)) return true;
    return false;
}

// Progress of 1 percent or less counts as not begun, so villagers do not open a site by
// themselves.
bool SiteBegun(int puzzle) {
    return IslandQueries::GetPuzzlePercent(puzzle) > 1 && !IslandQueries::IsPuzzleComplete(puzzle);
}

bool HutBegun(int hut) { return IslandQueries::GetHutProgressPercent(hut) > 1 && !IslandQueries::IsHutBuilt(hut); }

}  // namespace

// Rolls one try at a skill. On failure the villager drops its plan, shakes its head and the result
// is false; on success the skill may grow and the result is true. The bonus widens the chance of
// success: 66 with a liking for learning or the potion effect, 16 with a dislike, otherwise 33.
// The potion changes only this chance, not the gain.
bool CActionQueue::TrainSkill(CVillager& v, int skill) {
    int bonus = 33;
    if (v.Likes(kTopicLearning) || IslandQueries::HasPotionEffect(v, kLearningEffect))
        bonus = 66;
    else if (v.Dislikes(kTopicLearning))
        bonus = 16;
    // Must come before the skill is used as an index into the tables of divisors and texts.
    if (skill < 0 || skill >= kSkillCount) return false;

    CVillagerSkills& skills = v.GetSkills();
    const int value = skills.Get(skill);
    const int r = randN(100);
    // Once a failure tip has been shown, the tries succeed until the tip of
    // the first success has been shown too.
    bool mayFail = true;
    if (skill == eSkill_Farming)
        mayFail = Shown(kTipFarmingSuccess) || !Shown(kTipFarmingFailure);
    else if (skill == eSkill_Breeding)
        mayFail = Shown(kTipParentingSuccess) || !Shown(kTipParentingFailure);
    else if (skill == eSkill_Research)
        mayFail = Shown(kTipResearchSuccess) || !Shown(kTipResearchFailure);

    // With value 20 and bonus 33 the try fails for rolls 54 to 99, that is 46 times in 100. From
    // value 66 on, the same bonus rules out failure, as the roll stays below 100.
    if (r > value + bonus && mayFail) {
        Say(v, skill == eSkill_Research ? kSayFailedResearch : kSayFailedSkill);
        // Each tip is tested before it is queued, so one already shown is not queued again and the
        // selection does not jump to the villager.
        if (skill == eSkill_Research && !Shown(kTipResearchFailure)) {
            IslandQueries::QueueTip(kTipResearchFailure);
            SelectVillager(v);
        }
        // A little is learnt from a failure: a first try at most skills, or
        // any try at parenting but the first.
        if ((skill == eSkill_Breeding) == (value != 0)) skills.Add(skill, 4);
        // The old plan is cleared before the head shake is started; in the other order the head
        // shake would be cleared with it.
        v.ClearActions();
        v.StartBehavior(kBehaviorShakingHead);
        if (skill == eSkill_Farming && !Shown(kTipFarmingFailure)) {
            IslandQueries::QueueTip(kTipFarmingFailure);
            SelectVillager(v);
        } else if (skill == eSkill_Breeding && !Shown(kTipParentingFailure)) {
            IslandQueries::QueueTip(kTipParentingFailure);
        }
        return false;
    }

    if (skill == eSkill_Farming && !Shown(kTipFarmingSuccess)) {
        IslandQueries::QueueTip(kTipFarmingSuccess);
        SelectVillager(v);
    }
    // A master learns nothing more but the try still counts as a success. The message also asks
    // for scene state 0, unlike those sent through Say.
    if (value >= CVillagerSkills::kMax) {
        if (v.IsSelected() && OnGameScreen()) CStatusLine::GetInstance().ShowNumber(kSayAlreadyMaster, -1);
        return true;
    }
    if (skill == eSkill_Research && !Shown(kTipResearchSuccess)) {
        IslandQueries::QueueTip(kTipResearchSuccess);
        // Marks the failure tip as shown as well, so a later failed try no longer brings it up.
        IslandQueries::MarkTipShown(kTipResearchFailure);
    }
    // The gain shrinks as the skill grows and turns to 0 or less near the top. With divisor 18,
    // value 10 gives 60 / 18 = 3, and value 90 gives -20 / 18 = -1.
    int gain = (100 - (value + 30)) / kGainDivisor[skill];
    // The floor applies only to the very first gain and before the liking is counted, so a
    // beginner gets 7, or 14 with a liking for learning and 3 with a dislike.
    if (value == 0 && gain < 7) gain = 7;
    if (v.Dislikes(kTopicLearning))
        gain /= 2;
    else if (v.Likes(kTopicLearning))
        gain *= 2;
    // Where the formula gives nothing, a single point is still possible, ever more rarely: at
    // value 90 the two rolls succeed 51 and 10 times in 100, together about one try in twenty.
    if (gain < 1) gain = randN(100) <= 50 && randN(100) >= value ? 1 : 0;
    skills.Add(skill, gain);
    Say(v, kSayBetter[skill]);
    return true;
}

// Starts the behaviour that belongs to the villager's job number. False means nothing was started;
// the job is then either kept for a later try or, through leave, set to 0.
bool CActionQueue::WorkAtAssignedObject(CVillager& v) {
    // A villager that likes work skips both rolls. Others refuse 20 times in 100, and 40 in 100 of
    // the rest refuse when food is plentiful or they dislike work, which makes 52 in 100
    // altogether. A refusal keeps the job.
    if (!v.Likes(kTopicWork)) {
        if (randN(100) < 20) return false;
        if (randN(100) < 40 && (CFoodStore::GetInstance().HasPlenty() || v.Dislikes(kTopicWork))) return false;
    }
    CVillagerPhysiology& body = v.GetPhysiology();
    const CVillagerSkills& skills = v.GetSkills();
    const int work = body.GetJob();
    // The work place is given up: the villager lacks the skill, or the work is over.
    auto leave = [&body] {
        // Clears the job and gives false in one step, so a case can return it directly.
        body.SetJob(0);
        return false;
    };
    auto lacks = [&skills](int skill) { return skills.Get(skill) < kWorkSkill; };

    switch (work) {
        case 4:
            if (lacks(eSkill_Research)) return leave();
            return Start(v, kBehaviorResearching);
        case 5:
            // Nothing is started here for this job: a villager with enough skill keeps it and the
            // caller gets false. Jobs 10, 14 and 17 work the same way.
            return lacks(eSkill_Farming) ? leave() : false;
        case 9:
            if (lacks(eSkill_Healing) || Level(kAreaMedicine) < 2) return leave();
            return Start(v, kBehaviorStudyingMedicine);
        case 10:
            return lacks(eSkill_Breeding) ? leave() : false;
        case 11:
        case 12:
        case 13:
        case 15: {
            if (lacks(eSkill_Construction)) return leave();
            // Jobs 11, 12 and 13 are huts 0, 1 and 2, and job 15 is hut 3. ChiefDirectWork uses
            // the same mapping, so the two must change together.
            int hut = work == 15 ? 3 : work - 11;
            if (IslandQueries::IsHutBuilt(hut)) return leave();
            return Start(v, kBehaviorBuildingHut, CBehaviorArgs(hut));
        }
        case 14:
        case 17:
            return lacks(eSkill_Construction) ? leave() : false;
        case 21:
            if (lacks(eSkill_Farming)) return leave();
            if (!IslandQueries::IsPuzzleComplete(kPuzzleBees) || !IslandQueries::HasHoney()) {
                body.SetJob(0);
                return true;
            }
            return Start(v, kBehaviorHarvestingHoney);
        case 22:
            if (lacks(eSkill_Construction) || IslandQueries::IsPuzzleComplete(kPuzzleBath)) return leave();
            return Start(v, kBehaviorRepairingBath);
        case 23:
        case 24:
        case 25: {
            if (lacks(eSkill_Farming)) return leave();
            int trees[3];
            // The job number does not choose the tree: 23, 24 and 25 all draw at random from those
            // that can be harvested now.
            int n = HarvestableTrees(trees);
            if (n == 0) return leave();
            return Start(v, kBehaviorHarvestingFruit, CBehaviorArgs(trees[randN(n)]));
        }
        case 26: {
            // With a chief, only its builders push, and only while it directs
            // the work there; without one, anybody lends a hand.
            CVillager* chief = CVillagerManager::GetInstance().GetChief();
            if (chief && (chief->GetPhysiology().GetJob() != 26 || lacks(eSkill_Construction))) return leave();
            if (IslandQueries::IsPuzzleComplete(kPuzzleStatue)) return leave();
            // A full statue is only a passing obstacle, so the job is kept, while a finished
            // statue ends it.
            if (!IslandQueries::StatueHasRoomForPusher()) return false;
            return Start(v, kBehaviorPushingStatue);
        }
        case 27:
            if (lacks(eSkill_Construction) || IslandQueries::IsPuzzleComplete(kPuzzleRuins)) return leave();
            return Start(v, kBehaviorClearingRubble);
        case 28:
            if (lacks(eSkill_Farming)) return leave();
            return Start(v, kBehaviorFishing);
        case 29:
            if (lacks(eSkill_Construction) || IslandQueries::IsPuzzleComplete(kPuzzlePlaque)) return leave();
            return Start(v, kBehaviorClearingLeaves);
        default:
            return false;
    }
}

// Lets the chief supervise its job for as long as there is work left, without the skill test that
// WorkAtAssignedObject makes. Once the work is over the job is cleared and the result is false.
bool CActionQueue::ChiefDirectWork(CVillager& v) {
    CVillagerPhysiology& body = v.GetPhysiology();
    const int work = body.GetJob();
    bool over = false;
    switch (work) {
        case 9:
        // Jobs 9 and 10 are given up at once: there is no directing for them.
        case 10: over = true; break;
        case 11:
        case 12:
        case 13: over = IslandQueries::IsHutBuilt(work - 11); break;
        case 15: over = IslandQueries::IsHutBuilt(3); break;
        case 21: over = !IslandQueries::IsPuzzleComplete(kPuzzleBees); break;
        case 22: over = IslandQueries::IsPuzzleComplete(kPuzzleBath); break;
        case 23:
        case 24:
        // Asks only for a grown tree, not for fruit, so the chief keeps the orchard job while the
        // trees are bare.
        case 25: over = !AnyTreeGrown(); break;
        case 26: over = IslandQueries::IsPuzzleComplete(kPuzzleStatue); break;
        case 27: over = IslandQueries::IsPuzzleComplete(kPuzzleRuins); break;
        case 29: over = IslandQueries::IsPuzzleComplete(kPuzzlePlaque); break;
        // A job number not listed here never counts as over.
        default: break;
    }
    if (over) {
        body.SetJob(0);
        return false;
    }
    return Start(v, kBehaviorDirectingWork);
}

// Collects what can be done for the skill at this moment, picks one at random with equal chances
// and starts it. False means there was nothing to do. The villager's job number is not read, but a
// refusal through RunAway clears it.
bool CActionQueue::PractiseSkill(CVillager& v, int skill) {
    CVillagerManager& village = CVillagerManager::GetInstance();
    switch (skill) {
        case eSkill_Farming: {
            enum { kHoney, kFruit, kFish };
            int options[3];
            int n = 0;
            if (IslandQueries::IsPuzzleComplete(kPuzzleBees) && IslandQueries::HasHoney()) options[n++] = kHoney;
            int trees[3];
            int treeCount = HarvestableTrees(trees);
            int tree = -1;
            if (treeCount > 0) {
                // The tree is drawn before the kind of work, so fruit is one option however many
                // trees bear; three ripe trees do not make it likelier than honey.
                tree = trees[randN(treeCount)];
                options[n++] = kFruit;
            }
            if (IslandQueries::IsPuzzleComplete(kPuzzleSharks)) options[n++] = kFish;
            if (n == 0) return false;
            switch (options[randN(n)]) {
                case kHoney:
                    // Dislikes count only after the option is picked, and a villager that runs off
                    // does not try another one. One dislike or several give the same 60 in 100.
                    if ((v.Dislikes(kTopicBees) || v.Dislikes(kTopicHoney)) && randN(100) < 60) return RunAway(v);
                    return Start(v, kBehaviorHarvestingHoney);
                case kFruit:
                    if (v.Dislikes(kTopicFruit) && randN(100) < 60) return RunAway(v);
                    return Start(v, kBehaviorHarvestingFruit, CBehaviorArgs(tree));
                default:
                    if ((v.Dislikes(kTopicFish) || v.Dislikes(kTopicOcean) || v.Dislikes(kTopicSwimming)) &&
                        randN(100) < 60)
                        return RunAway(v);
                    return Start(v, kBehaviorFishing);
            }
        }
        case eSkill_Breeding: {
            int mate = village.PickMate(v);
            if (mate < 0) return false;
            CVillager* partner = village.GetVillager(mate);
            // The partner is stopped and set waiting before its position is read, so the walk is
            // planned to where it will stand.
            partner->ClearActions();
            partner->StartBehavior(kBehaviorWaitingForSomeone);
            ruaPoint feet = partner->GetFeetPoint();
            v.ClearActions();
            // The walk has to be planned before the embrace is started, so that the villager goes
            // to its partner first; the healing case keeps the same order.
            v.PlanToGo(feet.x, feet.y + 10, 300);
            return Start(v, kBehaviorEmbracing);
        }
        case eSkill_Healing: {
            int sick = village.PickSickVillager(v);
            // With nobody to heal, the villager studies instead, provided medicine has reached
            // level 2; otherwise the result is false.
            if (sick < 0) return Level(kAreaMedicine) >= 2 && Start(v, kBehaviorStudyingMedicine);
            CVillager* patient = village.GetVillager(sick);
            patient->ClearActions();
            patient->StartBehavior(kBehaviorWaitingForSomeone);
            ruaPoint feet = patient->GetFeetPoint();
            v.ClearActions();
            v.PlanToGo(feet.x, feet.y + 10, 150);
            return Start(v, kBehaviorHealing);
        }
        case eSkill_Research:
            return Start(v, kBehaviorResearching);
        case eSkill_Construction: {
            // Only sites whose work the player has begun.
            enum { kHut0, kHut1, kHut2, kStatue, kRuins, kBath, kPlaque, kHut3 };
            int options[8];
            int n = 0;
            for (int hut = 0; hut < 3; ++hut)
                if (HutBegun(hut)) options[n++] = kHut0 + hut;
            CVillager* chief = village.GetChief();
            // Stricter than the assigned job: it needs a chief directing at the statue and a
            // construction skill of 20, where job 26 asks for 6 with a chief and no skill without
            // one.
            if (IslandQueries::GetPuzzlePercent(kPuzzleStatue) > 1 &&
                !IslandQueries::IsPuzzleComplete(kPuzzleStatue) && chief && IslandQueries::StatueHasRoomForPusher() &&
                chief->GetPhysiology().GetJob() == 26 && v.GetSkills().Get(eSkill_Construction) >= 20)
                options[n++] = kStatue;
            if (SiteBegun(kPuzzleRuins)) options[n++] = kRuins;
            if (SiteBegun(kPuzzleBath)) options[n++] = kBath;
            if (SiteBegun(kPuzzlePlaque)) options[n++] = kPlaque;
            if (HutBegun(3)) options[n++] = kHut3;
            if (n == 0) return false;
            int pick = options[randN(n)];
            switch (pick) {
                case kStatue: return Start(v, kBehaviorPushingStatue);
                case kRuins:
                case kBath:
                    if ((v.Dislikes(kTopicRocks) || v.Dislikes(kTopicLifting)) && randN(100) < 60) return RunAway(v);
                    return Start(v, pick == kRuins ? kBehaviorClearingRubble : kBehaviorRepairingBath);
                case kPlaque:
                    if ((v.Dislikes(kTopicPlants) || v.Dislikes(kTopicBushes)) && randN(100) < 60) return RunAway(v);
                    return Start(v, kBehaviorClearingLeaves);
                default:
                    // The first three options have the values 0 to 2 and so equal their hut
                    // numbers; kHut3 is 7 in the list and has to be turned into 3.
                    return Start(v, kBehaviorBuildingHut, CBehaviorArgs(pick == kHut3 ? 3 : pick - kHut0));
            }
        }
        default:
            return false;
    }
}

// Plans one round of work and runs it through at once. The old plan is dropped first, even for
// villagers that then do nothing because they are sick, children, pregnant or below health 20.
void CActionQueue::DoOfflineWork(CVillager& v) {
    v.ClearActions();
    const CVillagerPhysiology& body = v.GetPhysiology();
    if (body.IsSick() || v.GetIdentity().IsChild() || body.GetHealth() < 20 || body.IsPregnant()) return;
    int skill = ChooseSkillToPractise(v);
    if (skill == eSkill_Breeding) {
        // Six rolls in 100 lead to an embrace; on the others this villager does no work at all in
        // this round, not even its assigned job.
        if (randN(100) <= 5) v.PlanToEmbrace();
    } else if (body.GetJob() == 0 || !WorkAtAssignedObject(v)) {
        // Reached without a job or when the assigned work was not started. Low food then overrides
        // the chosen skill, but only for villagers with at least 20 in farming.
        if (CFoodStore::GetInstance().IsLow() && v.GetSkills().Get(eSkill_Farming) >= 20)
            PractiseSkill(v, eSkill_Farming);
        else
            PractiseSkill(v, skill);
    }
    // Comes last because it works off the actions planned above.
    FastForwardQueue(v);
}

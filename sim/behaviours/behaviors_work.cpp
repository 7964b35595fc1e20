// Work and chores: the scripts of this group and their entries in the table.
#include "game/research_levels.h"
#include "game/sound_table.h"
#include "sim/behaviours/behavior.h"
#include "sim/behaviours/script_form.h"
#include "sim/behaviours/script_names.h"
#include "sim/behaviours/script_services.h"
#include "sim/villagers/villager.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/content_map.h"
#include "sim/world/waypoints.h"

namespace {
using ScriptForm::Fuzzy;
// A short name for the draw used throughout these scripts. R(n) gives 0 to n - 1, so 2 + R(3) is 2
// to 4, and R(100) < 15 holds in about 15 of 100 cases.
constexpr auto R = &ScriptForm::Variant;

// The walks a job leaves out while the village catches up its time away: the
// work is then done where the villager stands.
void GoUnlessCatchingUp(CVillager& v, int object) {
    // The object arrives as a plain int because HutSite returns an int in which -1 means no site.
    // Callers must have ruled out -1 before it is cast here.
    if (!ScriptForm::IsCatchingUp()) v.PlanToGo(static_cast<ObjectId>(object));
}

// Builders work with stone or with wood, by an even draw.
void PlayBuildingSound(CVillager& v) { v.PlanToPlaySound(R(100) >= 50 ? eSound_Masonry : eSound_Hammerwoodloop); }

// The site of hut h, or -1 when the block names no hut of that range.
int HutSite(const CBehaviorArgs& params, int huts) {
    // Behavior9 asks for four huts while Behavior86 and Behavior87 ask for three, so hut 3 can be
    // built but yields -1 for an inspection or a repair. The callers leave on -1 before they plan
    // anything.
    int hut = params.GetInt(0);
    if (hut < 0 || hut >= huts) return -1;
    return ScriptServices::GetHutSiteObject(hut);
}

// A villager who will not do its job: it drops the job and runs away.
void GiveUpJob(CVillager& v) {
    // The order matters: the queued work must be gone before script 7 adds the flight, because
    // that script does not clear the plan itself and the villager would finish its chore first. A
    // caller must return right after this, or its remaining steps would be added behind the
    // flight.
    v.GetPhysiology().SetJob(0);
    v.ClearActions();
    ScriptForm::RunScript(v, 7, CBehaviorArgs(eSayRunningAway));
}

// A catch brought home to the food bin.
void BringCatch(CVillager& v, int item, int job) {
    // The item and the job belong together: Behavior11 passes the crab with 25 and the fish with
    // 24. The result is collected after the drop, so a villager interrupted on the way to the bin
    // has not reached it.
    v.PlanToCarry(item);
    GoUnlessCatchingUp(v, eObject_Foodbin);
    v.PlanToPlaySound(eSound_Bush3);
    v.PlanToBend(1);
    v.PlanToDrop();
    v.PlanToCollectJobResult(job);
    v.PlanToStopSound();
}

// A look at the laundry stone: drop, scrub, inspect, take it up again.
void Scrub(CVillager& v) {
    // Expects the laundry in the villager's hands and leaves it there, which is why Behavior61 can
    // plan this more than once. Both bends and the inspection last 4 to 9 each.
    v.PlanToDrop();
    v.PlanToWork(1);
    v.PlanToBend(4 + R(6));
    v.PlanToInspect(4 + R(6));
    v.PlanToBend(4 + R(6));
    v.PlanToCarry(eCarrying_Laundry);
}

// The carry of a prize or the crops into the village (scripts 70 and 71).
void PickUpPrize(CVillager& v, int item) {
    v.PlanToBend(1);
    v.PlanToWait(2 + R(4), eBodyPosition_Bent, -1, -2);
    v.PlanToCarry(item);
}
}  // namespace

void CBehavior::Behavior3(CVillager& v) {
    ScriptForm::Begin(v, eSayResearching);
    v.PlanToSay(eSayTryingToResearch);
    int science = CResearchLevels::GetInstance().GetLevel(CResearchLevels::eScience);
    // Each science level lowers the threshold by 15. Level 1 gives 85, so 15 of 100 draws lead to
    // the experiment with fetched things; level 2 gives 70 and 30 draws, level 3 gives 55 and 45
    // draws.
    int threshold = 85 - 15 * (science - 1);
    if (R(100) >= threshold) {
        static constexpr int kThings[7] = {eCarrying_Berries,    eCarrying_Feathers,   eCarrying_EmptyBowl,
                                           eCarrying_Kindling,   eCarrying_LabEquip1,  eCarrying_LabEquip1,
                                           eCarrying_Flowers};
        GoUnlessCatchingUp(v, eObject_ResearchEquipment);
        v.PlanToCarry(kThings[R(7) % 7]);
        GoUnlessCatchingUp(v, eObject_ResearchTable);
        v.PlanToDrop();
        v.PlanToWork(10 + R(10));
    } else {
        GoUnlessCatchingUp(v, R(100) < 66 ? eObject_ResearchTable : eObject_ResearchEquipment);
        auto glassware = [&v] {
            if (R(100) >= 50)
                v.PlanToPlaySound(eSound_Testtube, 0.5f);
            else
                v.PlanToPlaySound(eSound_Beaker);
        };
        glassware();
        v.PlanToWork(7 + R(5));
        glassware();
    }
    // Both branches meet here, so the skill and the result come with either kind of research.
    v.PlanToLearn(eSkill_Research);
    v.PlanToCollectJobResult(26);
    if (R(100) < 10) v.PlanToWait(1 + R(3), eBodyPosition_ReachingS);
    v.PlanToWork(10 + R(10));
    v.PlanToStopSound();
    if (R(100) < 15) {
        static constexpr int kPoses[3] = {eBodyPosition_Watching, eBodyPosition_PointingSE, eBodyPosition_PointingNW};
        v.PlanToGo(Fuzzy(529, 1333, 64, 34));
        int pose = kPoses[R(3) % 3];
        v.PlanToWait(2 + R(3), pose);
    }
    GoUnlessCatchingUp(v, eObject_ResearchTable);
    ScriptForm::Start(v);
}

void CBehavior::Behavior9(CVillager& v, const CBehaviorArgs& params) {
    const int hut = params.GetInt(0);
    const int site = HutSite(params, 4);
    if (site < 0) return;
    ScriptForm::Begin(v, eSayBuildingHut);
    GoUnlessCatchingUp(v, site);
    PlayBuildingSound(v);
    v.PlanToWork(2 + R(3));
    GoUnlessCatchingUp(v, site);
    PlayBuildingSound(v);
    v.PlanToWork(4 + R(3));
    v.PlanToStopSound();
    // A villager who dislikes wood refuses in about 40 of 100 cases, just before it would be sent
    // for some. GiveUpJob also clears the work planned above, so the refuser runs off without
    // having struck a blow, and the return keeps the rest of the building from being planned.
    if (v.Dislikes(eTopic_Wood) && R(100) < 40) {
        GiveUpJob(v);
        return;
    }
    GoUnlessCatchingUp(v, eObject_Firewood);
    v.PlanToPlaySound(eSound_DirtCrunch2);
    v.PlanToBend(5);
    v.PlanToStopSound();
    v.PlanToCarry(eCarrying_Wood);
    GoUnlessCatchingUp(v, site);
    v.PlanToPlaySound(eSound_DirtCrunch2);
    v.PlanToWait(1, eBodyPosition_Bent);
    v.PlanToStopSound();
    v.PlanToDrop();
    v.PlanToLearn(eSkill_Construction);
    GoUnlessCatchingUp(v, site);
    PlayBuildingSound(v);
    v.PlanToWork(4 + R(3));
    v.PlanToStopSound();
    v.PlanToWorkOnPuzzle(ScriptServices::GetHutPuzzleId(hut));
    v.PlanToPlaySound(eSound_Hammerwoodloop);
    v.PlanToWork(5 + R(3));
    v.PlanToStopSound();
    ScriptForm::Start(v);
}

void CBehavior::Behavior11(CVillager& v) {
    // Here the dislike decides alone, without the draw that Behavior9 makes for wood: such a
    // villager gives up the job each time. The test comes before Begin, so no fishing label is set
    // on the way.
    if (v.Dislikes(eTopic_Fish)) {
        GiveUpJob(v);
        return;
    }
    ScriptForm::Begin(v, eFishing);
    for (int i = 0; i < 3; ++i) {
        v.PlanToGo(Fuzzy(1189, 70, 368, 54));
        v.PlanToPlaySound(eSound_Splash1);
        v.PlanToHide(1);
        v.PlanToStopSound();
    }
    v.PlanToLearn(eSkill_Farming);
    // A crab needs both a master of farming and a draw below 10; in all other cases the catch is a
    // fish. Either way the skill has been practised before the catch is carried home.
    if (v.GetSkills().IsMaster(eSkill_Farming) && R(100) < 10)
        BringCatch(v, eCarrying_Crab, 25);
    else
        BringCatch(v, eCarrying_Fish, 24);
    ScriptForm::Start(v);
}

void CBehavior::Behavior15(CVillager& v) {
    ScriptForm::Begin(v, eSayGatheringKindling);
    for (int i = 0; i < 2; ++i) {
        v.PlanToPlaySound(eSound_TearingBranches);
        v.PlanToBend(3);
        v.PlanToStopSound();
        if (i == 0) v.PlanToWork(2);
    }
    v.PlanToCarry(eCarrying_Kindling);
    v.PlanToGo(eObject_Fireplace);
    v.PlanToPlaySound(eSound_DirtCrunch2);
    v.PlanToBend(3);
    v.PlanToDrop();
    v.PlanToStopSound();
    ScriptForm::Start(v);
}

void CBehavior::Behavior16(CVillager& v) {
    ScriptForm::Begin(v, eSayGatheringFirewood);
    for (int bend : {2, 4}) {
        v.PlanToGo(eObject_Firewood);
        v.PlanToPlaySound(eSound_DirtCrunch2);
        v.PlanToBend(bend);
        v.PlanToStopSound();
    }
    v.PlanToCarry(eCarrying_Wood);
    v.PlanToGo(eObject_Fireplace);
    v.PlanToPlaySound(eSound_DirtCrunch2);
    v.PlanToBend(3);
    v.PlanToStopSound();
    v.PlanToDrop();
    ScriptForm::Start(v);
}

void CBehavior::Behavior17(CVillager& v) {
    ScriptForm::Begin(v, eSayStartingFire);
    v.PlanToGo(eObject_Fireplace);
    v.PlanToBend(3);
    v.PlanToWork(1);
    v.PlanToBend(6);
    v.PlanToWorkOnPuzzle(20);
    ScriptForm::Start(v);
}

void CBehavior::Behavior61(CVillager& v) {
    ScriptForm::Begin(v, eSayDoingLaundry);
    v.PlanToGo(Fuzzy(1042, 1045, 40, 36));
    v.PlanToGo(Fuzzy(1080, 1001, 3, 3));
    v.PlanToBend(2);
    v.PlanToCarry(eCarrying_Laundry);
    v.PlanToGo(Fuzzy(810, 941, 34, 32));
    // The draw picks the road to the laundry stone, three legs one way and two the other, and both
    // end near 216, 812. Each branch holds one Scrub and another follows after them, so the
    // laundry is scrubbed twice whichever road is taken.
    if (R(100) >= 50) {
        v.PlanToGo(Fuzzy(632, 1042, 30, 34));
        v.PlanToGo(Fuzzy(357, 881, 50, 26));
        v.PlanToGo(Fuzzy(218, 813, 48, 18));
        v.PlanToBend(1);
        Scrub(v);
        v.PlanToGo(Fuzzy(216, 812, 52, 20));
        v.PlanToBend(1);
    } else {
        v.PlanToGo(Fuzzy(650, 875, 30, 22));
        v.PlanToGo(Fuzzy(216, 812, 52, 20));
        v.PlanToBend(1);
        Scrub(v);
        v.PlanToGo(Fuzzy(216, 812, 52, 20));
        v.PlanToBend(2);
    }
    Scrub(v);
    v.PlanToGo(Fuzzy(1080, 1001, 3, 3));
    v.PlanToBend(2);
    v.PlanToDrop();
    ScriptForm::Start(v);
}

// Both prize scripts cross the same two areas on the way to the food bin. This one hurries through
// them at 150, while Behavior71 gives no pace and sits down to rest in between.
void CBehavior::Behavior70(CVillager& v) {
    ScriptForm::Begin(v, eSayReturningWithPrize);
    PickUpPrize(v, eCarrying_Bounty);
    v.PlanToGo(Fuzzy(972, 1208, 54, 38), 150);
    v.PlanToGo(Fuzzy(1090, 1299, 78, 40), 150);
    v.PlanToGo(eObject_Foodbin);
    v.PlanToWork(2 + R(2));
    v.PlanToDrop();
    ScriptForm::Start(v);
}

void CBehavior::Behavior71(CVillager& v) {
    ScriptForm::Begin(v, eSayReturningWithPrize);
    PickUpPrize(v, eCarrying_Crops);
    v.PlanToGo(Fuzzy(972, 1208, 54, 38));
    v.PlanToWait(3 + R(3), eBodyPosition_Sitting, -1, -2);
    v.PlanToGo(Fuzzy(1090, 1299, 78, 40));
    v.PlanToGo(eObject_Foodbin);
    v.PlanToWork(2 + R(2));
    v.PlanToDrop();
    ScriptForm::Start(v);
}

void CBehavior::Behavior81(CVillager& v) {
    // The slot of the dead villager is not a parameter: it is read from the shared behaviour
    // instance and must have been set before this script runs. A number outside the slots ends the
    // script with nothing planned.
    const int target = GetInstance().GetTargetVillager();
    if (target < 0 || target >= CVillagerManager::kSlots) return;
    const CVillager* body = CVillagerManager::GetInstance().GetVillager(target);
    ScriptForm::Begin(v, eSayBuryDead);
    // The body's position is read while the plan is built, and the mourner is sent to a point
    // offset from it: a body at 400, 300 is approached at 420, 365.
    v.PlanToGo(body->GetX() + 20, body->GetY() + 65, 100, ePriority_High);
    v.PlanToBend(1);
    v.PlanToCarry(eCarrying_Body);
    v.PlanToBuryBody();
    v.PlanToGo(Fuzzy(1279, 1067, 30, 30));
    v.PlanToGo(Fuzzy(1321, 1295, 28, 28));
    v.PlanToGo(Fuzzy(1440, 1500, 28, 28));
    v.PlanToGo(Fuzzy(1633, 1575, 26, 26));
    v.PlanToGo(Fuzzy(1757, 1705, 22, 24));
    v.PlanToDrop();
    v.PlanToCollectJobResult(27);
    v.PlanToBend(1);
    ScriptForm::Start(v);
}

void CBehavior::Behavior84(CVillager& v) {
    ScriptForm::Begin(v, eEating);
    v.PlanToGo(eObject_Foodbin, v.GetPhysiology().IsSick() ? 40 : 100);
    v.PlanToPlaySound(eSound_Eating);
    v.PlanToWork(2 + R(2));
    v.PlanToStopSound();
    v.PlanToWait(1, eBodyPosition_Still);
    v.PlanToPlaySound(eSound_Eating);
    v.PlanToCollectJobResult(38);
    v.PlanToWork(2 + R(2));
    v.PlanToStopSound();
    v.PlanToWait(1, eBodyPosition_Still);
    ScriptForm::Start(v);
}

void CBehavior::Behavior86(CVillager& v, const CBehaviorArgs& params) {
    const int site = HutSite(params, 3);
    if (site < 0) return;
    ScriptForm::Begin(v, eSayExaminingHut);
    for (int visit = 0; visit < 2; ++visit) {
        v.PlanToGo(static_cast<ObjectId>(site));
        for (int i = 0; i < 2; ++i) {
            v.PlanToWait(2, eBodyPosition_Bent);
            v.PlanToWait(2, eBodyPosition_Upright);
        }
    }
    // Of 100 draws, about 30 find nothing to repair. The others hand over to Behavior87, which
    // tests the same parameters against the same three huts and starts the plan itself; the return
    // prevents a second start.
    if (R(100) >= 70) {
        v.PlanToSay(eSayNoRepairNeeded);
    } else {
        Behavior87(v, params);  // the repair, with its own label and start
        return;
    }
    ScriptForm::Start(v);
}

void CBehavior::Behavior87(CVillager& v, const CBehaviorArgs& params) {
    const int site = HutSite(params, 3);
    if (site < 0) return;
    const ObjectId at = static_cast<ObjectId>(site);
    ScriptForm::Begin(v, eSayFixingHut);
    v.PlanToGo(at);
    v.PlanToWork(2);
    v.PlanToWait(1, eBodyPosition_Bent);
    v.PlanToCarry(eCarrying_Wood);
    v.PlanToWait(1, eBodyPosition_Upright);
    v.PlanToDrop();
    v.PlanToPlaySound(eSound_Hammerwoodloop);
    v.PlanToWait(2, eBodyPosition_Bent);
    v.PlanToWork(2);
    v.PlanToGo(at);
    v.PlanToWait(2, eBodyPosition_Bent);
    v.PlanToCarry(eCarrying_Wood);
    v.PlanToWait(1, eBodyPosition_Upright);
    v.PlanToWork(2);
    v.PlanToDrop();
    v.PlanToWait(1, eBodyPosition_Bent);
    v.PlanToPlaySound(eSound_Hammerwoodloop);
    v.PlanToWork(3);
    v.PlanToLearn(eSkill_Construction);
    ScriptForm::Start(v);
}

void CBehavior::Behavior98(CVillager& v) {
    ScriptForm::Begin(v, eSayGettingNewClothes);
    v.PlanToGo(1000, 900);
    v.PlanToPlaySound(eSound_Dirt);
    v.PlanToHide(2);
    // Placed between two spells of hiding, so that the change of clothes happens out of sight.
    // After the second one, the player would see it.
    v.PlanToCollectJobResult(41);
    v.PlanToHide(2);
    v.PlanToWait(2, eBodyPosition_Upright, eDirection_Southwest, eHeadDirection_Southwest);
    v.PlanToWait(2, eBodyPosition_Upright, eDirection_Southeast, eHeadDirection_Southeast);
    v.PlanToWait(2, eBodyPosition_Watching);
    v.PlanToWait(2, eBodyPosition_ReachingN);
    if (!v.Dislikes(eTopic_Jumping)) v.PlanToJump(-1);
    ScriptForm::Start(v);
}

void CBehavior::Behavior107(CVillager& v) {
    ScriptForm::Begin(v, eSayHarvestHoney);
    v.PlanToGo(eObject_Honey);
    v.PlanToWait(1, eBodyPosition_ReachingS);
    v.PlanToWork(3);
    v.PlanToWait(1, eBodyPosition_ReachingS);
    v.PlanToLearn(eSkill_Farming);
    v.PlanToCarry(eCarrying_Honey);
    v.PlanToWork(3);
    v.PlanToGo(Fuzzy(1310, 586, 12, 12));
    v.PlanToGo(Fuzzy(1289, 978, 32, 28));
    v.PlanToGo(Fuzzy(1193, 1306, 26, 16));
    v.PlanToGo(Fuzzy(1116, 1269, 52, 12));
    v.PlanToBend(3);
    v.PlanToWork(3);
    v.PlanToDrop();
    ScriptForm::Start(v);
}

void CBehavior::Behavior108(CVillager& v) {
    CVillagerManager& village = CVillagerManager::GetInstance();
    int repairers = 0;
    // A villager running this script is counted too once its behaviour number is 108, so the first
    // repairer finds 1 and the count minus one is its row in kPlaces. A count of 0 or above 3 has
    // no row and is refused.
    for (int i = 0; i < CVillagerManager::kSlots; ++i) {
        const CVillager* other = village.GetVillager(i);
        if (other->IsActive() && other->GetBehavior() == 108) ++repairers;
    }
    // Three places at the lift, one per repairer.
    static constexpr int kPlaces[3][2] = {{40, -60}, {12, -107}, {101, 11}};
    if (repairers < 1 || repairers > 3) {
        v.StartBehavior(44, CBehaviorArgs(eSayNoRoom));
        return;
    }
    const int* place = kPlaces[repairers - 1];
    // The draw spreads the repairers a little around their place. The second one gets a dx of 12
    // to 23 and a dy of -107 to -96, measured from the rain lift waypoint.
    int dx = place[0] + R(12);
    int dy = place[1] + R(12);
    v.PlanToGo(eWaypoint_RainLift, ruaPoint(dx, dy));
    ScriptForm::Begin(v, eSayRepairLift);
    if (repairers == 3) v.PlanToWorkOnPuzzle(5);
    v.PlanToBend(20);
    // The first two repairers end by starting script 114 with the text that more hands are needed.
    // The third is the one whose plan advances puzzle 5, once before and once after the long bend.
    if (repairers < 3) {
        CBehaviorArgs refusal(eNeedMoreToRepairLift, -1);
        v.PlanToStartBehavior(114, refusal);
    } else {
        v.PlanToWorkOnPuzzle(5);
    }
    ScriptForm::Start(v);
}

void CBehavior::Behavior109(CVillager& v) {
    ScriptForm::Begin(v, eSayStandLift);
    v.PlanToGo(1657, 966);
    v.PlanToWait(360, eBodyPosition_Watching);
    ScriptForm::Start(v);
}

// The numbers are also written out elsewhere: Behavior108 counts its fellow repairers by comparing
// with 108, and kWatched looks for 3, 9 and 107. A script renumbered here must be changed in those
// places as well.
void CBehavior::RegisterWork() {
    Register(3, &Behavior3);
    RegisterWithParams(9, &Behavior9);
    Register(11, &Behavior11);
    Register(15, &Behavior15);
    Register(16, &Behavior16);
    Register(17, &Behavior17);
    Register(61, &Behavior61);
    Register(70, &Behavior70);
    Register(71, &Behavior71);
    Register(81, &Behavior81);
    Register(84, &Behavior84);
    RegisterWithParams(86, &Behavior86);
    RegisterWithParams(87, &Behavior87);
    Register(98, &Behavior98);
    Register(107, &Behavior107);
    Register(108, &Behavior108);
    Register(109, &Behavior109);
}

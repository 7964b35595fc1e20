// Reactions, gatherings and celebrations: the scripts of this group and their entries in the table.
//
// Reactions answer one villager's moment (a scare, a find, a request it
// cannot follow); gatherings are started for many villagers at once by the
// lecture, the days of honour, the festivals and the celebrations, so each
// villager draws its own place in the crowd.
#include "game/sound_table.h"
#include "game/status_line.h"
#include "sim/behaviours/behavior.h"
#include "sim/behaviours/script_form.h"
#include "sim/behaviours/script_names.h"
#include "sim/behaviours/script_services.h"
#include "sim/progress/collections.h"
#include "sim/progress/tip_manager.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/villagers/villager.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/content_map.h"

using ScriptForm::Fuzzy;
using ScriptForm::GoTo;
using ScriptForm::Percent;
using ScriptForm::SpinEitherWay;
using ScriptForm::Variant;

namespace {

constexpr int kTipKeyGameScreen = 0;

constexpr int kPropItems = 26;  // any carried item 0-25 serves as a lecture prop
constexpr int kJobLectureSkill = 42;
constexpr int kParticleSparkleStrip = 3;

// The highest text id that Behavior7 and Behavior44 accept from their callers. Their range test
// starts at 1, so 0 and negative numbers count as no text. If the table of texts grows past 1231,
// this bound must grow with it, or the new texts are turned away.
constexpr int kLastStringId = 1231;
constexpr int kFirstPickup = 100, kLastPickup = 102;
constexpr int kFirstCollectionItem = 52, kLastCollectionItem = 99;

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

bool MayJump(const CVillager& v) { return !v.Dislikes(eTopic_Jumping); }

// The joy after a find: up to three jumps, or a little dance.
void RejoiceAfterFind(CVillager& v) {
    // The dislike is tested together with the draw, so a villager who dislikes jumping falls to
    // the dance branch even on a draw below 50, and one who dislikes both plans nothing. Each
    // extra jump has its own draw, which gives one, two or three jumps.
    if (Percent() < 50 && MayJump(v)) {
        v.PlanToJump(-1);
        if (Percent() < 50) v.PlanToJump(-1);
        if (Percent() < 50) v.PlanToJump(-1);
    } else if (!v.Dislikes(eTopic_Dancing)) {
        v.PlanToDance(4);
    }
}

// Picking an item off the ground: the villager puts down what it holds,
// bends, and takes the find.
void PickUp(CVillager& v, int item) {
    v.PlanToCarry(-1);
    v.PlanToBend(1);
    v.PlanToPlaySound(eSound_DirtCrunch2);
    v.PlanToCarry(item);
    v.PlanToStopSound();
}

// The six rounds of cheering of the audience's centre group.
void CentreAudienceRounds(CVillager& v) {
    // The draws are made while the plan is built, so villagers sent here together get different
    // lengths and gestures and tend not to cheer in step. A round holds four waits at the least
    // and seven steps at the most: the four waits, one more pointing, one reach and one jump.
    for (int round = 0; round < 6; ++round) {
        for (int i = 0; i < 2; ++i) {
            v.PlanToWait(1 + Variant(3), eBodyPosition_PointingNW, eDirection_Northwest, -2);
            v.PlanToWait(1 + Variant(3), eBodyPosition_Upright, eDirection_Northwest, -2);
        }
        if (Percent() < 75) v.PlanToWait(1 + Variant(3), eBodyPosition_PointingSW, eDirection_Northwest, -2);
        if (Percent() < 33) v.PlanToReachAndWatch(1 + Variant(3));
        if (Percent() < 40 && MayJump(v)) v.PlanToJump(10);
    }
}

// The rounds of a side group: pointing toward the stage (point, facing
// pointFacing), standing facing it (facing), now and then reaching (reach)
// or pointing anew (facing altFacing).
struct SideGroup {
    int point, pointFacing, facing, reach, altFacing;
};
constexpr SideGroup kAudienceNorth{eBodyPosition_PointingSW, eDirection_Southwest, eDirection_Southwest,
                                   eBodyPosition_ReachingN, eDirection_Northwest};
constexpr SideGroup kAudienceSouth{eBodyPosition_PointingNE, eDirection_Northwest, eDirection_Northeast,
                                   eBodyPosition_ReachingS, eDirection_Northeast};

// Six rounds as in CentreAudienceRounds, but with the poses taken from g, so one body serves both
// sides. The optional gesture takes two draws: the first lets it happen in 75 of 100 rounds, the
// second splits those evenly between reaching and pointing anew, about 37 rounds each.
void SideAudienceRounds(CVillager& v, const SideGroup& g) {
    for (int round = 0; round < 6; ++round) {
        for (int i = 0; i < 2; ++i) {
            v.PlanToWait(1 + Variant(3), g.point, g.pointFacing, -2);
            v.PlanToWait(1 + Variant(3), eBodyPosition_Upright, g.facing, -2);
        }
        if (Percent() < 75) {
            if (Percent() >= 50)
                v.PlanToWait(1 + Variant(3), g.reach, g.facing, -2);
            else
                v.PlanToWait(1 + Variant(3), g.point, g.altFacing, -2);
        }
        if (Percent() < 33) v.PlanToReachAndWatch(1 + Variant(3));
        if (Percent() < 40 && MayJump(v)) v.PlanToJump(10);
    }
}

// The wild run through the lab of 58 and 59, every go at a run.
void RunThroughLab(CVillager& v) {
    constexpr int kRun = 300;
    // GoTo takes x, width, y, height and then the pace, in the order WatchedWork lays them out,
    // while Fuzzy takes x, y, width, height. This leg therefore aims around x 715 and y 1578 with
    // a spread of 96 by 68. Numbers moved from one call to the other must be reordered.
    GoTo(v, 715, 96, 1578, 68, kRun);
    GoTo(v, 587, 40, 1605, 42, kRun);
    v.PlanToSpinCounterClockwise(2);
    if (Percent() >= 50) {
        GoTo(v, 470, 20, 1621, 22, kRun);
        GoTo(v, 437, 22, 1540, 20, kRun);
        v.PlanToSpinCounterClockwise(2);
        GoTo(v, 434, 24, 1454, 16, kRun);
        v.PlanToWork(3);
        GoTo(v, 395, 26, 1464, 22, kRun);
        GoTo(v, 425, 22, 1493, 12, kRun);
        GoTo(v, 429, 18, 1566, 24, kRun);
        GoTo(v, 498, 24, 1624, 22, kRun);
        GoTo(v, 613, 28, 1563, 28, kRun);
        GoTo(v, 657, 12, 1493, 26, kRun);
        if (Percent() < 50) {
            GoTo(v, 655, 22, 1382, 22, kRun);
            GoTo(v, 615, 20, 1423, 26, kRun);
            v.PlanToWork(3);
            GoTo(v, 668, 34, 1402, 26, kRun);
            GoTo(v, 677, 26, 1375, 22, kRun);
            v.PlanToWork(3);
        } else {
            GoTo(v, 672, 28, 1581, 38, kRun);
            GoTo(v, 753, 48, 1548, 44, kRun);
        }
    } else {
        GoTo(v, 655, 18, 1544, 16, kRun);
        GoTo(v, 638, 32, 1398, 20, kRun);
        v.PlanToSpinClockwise(2);
        GoTo(v, 640, 12, 1441, 12, kRun);
        v.PlanToWork(2);
        GoTo(v, 641, 26, 1585, 30, kRun);
        GoTo(v, 512, 20, 1606, 22, kRun);
        GoTo(v, 424, 20, 1590, 22, kRun);
        v.PlanToWork(2);
        GoTo(v, 413, 18, 1466, 16, kRun);
        v.PlanToWork(2);
        GoTo(v, 383, 12, 1465, 12, kRun);
        v.PlanToWork(3);
        GoTo(v, 451, 18, 1506, 20, kRun);
        v.PlanToSpinClockwise(2);
        v.PlanToWait(1, eBodyPosition_Upright, eDirection_Northwest, eHeadDirection_Northwest);
        v.PlanToWait(1, eBodyPosition_Upright, eDirection_Northeast, eHeadDirection_Northeast);
        GoTo(v, 492, 20, 1647, 22, kRun);
        GoTo(v, 549, 12, 1636, 12, kRun);
        GoTo(v, 805, 44, 1590, 42, kRun);
    }
}

// The guiding hand's day and the second day of honour share their praise.
void PraiseAt(CVillager& v, int x, int y) {
    GoTo(v, x, 386, y, 38, 300);
    for (int i = 0; i < 6; ++i) {
        v.PlanToReachUp(2 + Variant(2));
        v.PlanToReachUpAndDown(1 + Variant(2));
    }
    v.PlanToReachUp(2 + Variant(2));
    v.PlanToReachAndWatch(5 + Variant(2));
    v.PlanToReachUpAndDown(1 + Variant(2));
    v.PlanToReachUp(2 + Variant(2));
    v.PlanToReachAndWatch(5 + Variant(2));
}

void FestiveJumps(CVillager& v) {
    v.PlanToJump(10);
    v.PlanToJump(5);
    v.PlanToSpinClockwise(1);
    v.PlanToJump(10);
}

// The ant stomp of 68 and the first half of the rescue's dance.
void StompRound(CVillager& v, int x, int w, int y, int h) {
    GoTo(v, x, w, y, h, 300);
    v.PlanToJump(25);
    v.PlanToJump(25);
    v.PlanToSpinCounterClockwise(1 + Variant(2));
    v.PlanToJump(25);
    GoTo(v, x, w, y, h, 300);
    v.PlanToJump(25);
    v.PlanToReachUpAndDown(2);
}

// Where a celebration of kind k gathers the village.
ruaPoint CelebrationPoint(uint32_t k) {
    // Kinds 5 and 8 share a place, 13 to 15 share two places picked by a draw, and a number
    // without a case, 0 included, gets the default around 1260, 777. The answer is drawn anew on
    // each call, so a villager's place should be asked for once and then used.
    switch (k) {
        case 1: return Fuzzy(1097, 488, 188, 55);
        case 2: return Fuzzy(264, 1343, 80, 107);
        case 3: return Fuzzy(1364, 831, 109, 221);
        case 4: return Fuzzy(480, 605, 220, 75);
        case 5:
        case 8: return Fuzzy(953, 1019, 281, 85);
        case 6: return Fuzzy(513, 1973, 297, 40);
        case 7: return Fuzzy(1302, 1275, 205, 101);
        case 9: return Fuzzy(977, 1916, 422, 80);
        case 10: return Fuzzy(628, 493, 268, 132);
        case 11: return Fuzzy(1397, 211, 405, 299);
        case 12: return Fuzzy(1738, 1654, 158, 19);
        case 13:
        case 14:
        case 15: return Percent() < 51 ? Fuzzy(718, 167, 176, 49) : Fuzzy(621, 258, 79, 46);
        case 16: return Fuzzy(150, 299, 182, 78);
        case 17: return Fuzzy(844, 736, 118, 240);
        case 18: return Fuzzy(838, 720, 220, 270);
        case 19: return Fuzzy(980, 1019, 274, 92);
        case 20: return Fuzzy(1237, 621, 94, 207);
        case 21: return Fuzzy(745, 862, 100, 202);
        default: return Fuzzy(1260, 777, 200, 200);
    }
}

// The places where someone is at work now, for the onlookers of 106.
constexpr int kWatchCandidates = 11;
// A row pairs a script number with the area where its workers stand, in the order GoTo expects.
// The number must match the one the script is registered under, and an aw of 0 marks a row with a
// single place.
struct WatchedWork {
    int behavior;
    int x, w, y, h;      // the place; when alt.w is not 0 a coin picks it or alt
    int ax, aw, ay, ah;  // the other place
};
// The first three rows must stay huts 0 to 2 in this order, because IsWorkGoingOn adds the row
// index to kFirstHutPuzzle to find the hut's puzzle. A row added without raising kWatchCandidates
// does not compile; a count raised without a row leaves a row of zeros that points at 0, 0.
constexpr WatchedWork kWatched[kWatchCandidates] = {
    {9, 1233, 12, 940, 104, 1064, 136, 1041, 12},    // hut 0
    {9, 1239, 12, 646, 102, 1083, 116, 747, 12},     // hut 1
    {9, 743, 12, 962, 74, 597, 128, 1043, 12},       // hut 2
    {117, 967, 96, 576, 56, 0, 0, 0, 0},             // the statue
    {107, 1185, 78, 493, 24, 0, 0, 0, 0},            // honey
    {125, 1340, 100, 1355, 20, 1613, 118, 1374, 28}, // the fruit trees
    {127, 1130, 124, 1940, 24, 0, 0, 0, 0},          // the ruins
    {110, 565, 54, 1926, 54, 0, 0, 0, 0},            // the bath
    {111, 252, 28, 1393, 28, 422, 22, 1481, 22},     // the alchemy lab
    {3, 549, 44, 1327, 44, 654, 54, 1432, 34},       // research
    {128, 1700, 124, 1630, 24, 0, 0, 0, 0},          // the leaves at the roster
};
constexpr int kFirstHutPuzzle = 21;

// The three hut rows share script 9, so finding a builder does not tell which hut is being built.
// The puzzle settles it: row 1 gives puzzle 22, which counts while it is incomplete and above 1
// percent. Two huts under way can thus both qualify with a single builder at work.
bool IsWorkGoingOn(int c) {
    CVillagerManager& village = CVillagerManager::GetInstance();
    if (!village.FindVillagerInBehavior(kWatched[c].behavior)) return false;
    if (c > 2) return true;
    const int puzzle = kFirstHutPuzzle + c;
    const CPuzzleManager& puzzles = CPuzzleManager::GetInstance();
    return !puzzles.IsComplete(puzzle) && puzzles.GetPercent(puzzle) > 1;
}

}  // namespace

void CBehavior::Behavior2(CVillager& v) {
    // The x alternates with the index, 380, 450, 380, 450, 380, at the same y of 480, so the
    // villager paces to and fro and ends on the side where the pacing began.
    for (int i = 0; i < 5; ++i) GoTo(v, i % 2 ? 450 : 380, 10, 480, 10);
}

// Villagers who refuse a job come here through GiveUpJob, which clears their old plan first. This
// script does no clearing of its own, so a caller that wants an immediate flight must do the same.
void CBehavior::Behavior7(CVillager& v, const CBehaviorArgs& params) {
    int label = params.GetInt(0);
    // Only a text of the table may become the label; anything else is the
    // plain flight.
    if (!InRange(label, 1, kLastStringId)) label = eSayRunningAway;
    v.SetBehaviorLabelId(label);
    switch (Variant(5)) {
        case 0: GoTo(v, 1353, 12, 654, 12, 300); break;
        case 1: GoTo(v, 1365, 12, 1056, 12, 300); break;
        case 2: GoTo(v, 1141, 12, 1344, 12, 300); break;
        case 3: GoTo(v, 453, 12, 949, 12, 300); break;
        default: GoTo(v, 927, 12, 623, 12, 300); break;
    }
    ScriptForm::Start(v);
}

void CBehavior::Behavior10(CVillager& v) {
    ScriptForm::Begin(v, eHonoringDead, true);
    // Read once, so that fetching the flowers and laying them down stay paired. A pregnant
    // villager skips both the detour and the drop, but shares the rest of the mourning.
    const bool pregnant = v.GetPhysiology().IsPregnant();
    if (!pregnant) {
        GoTo(v, 353, 26, 831, 18);
        v.PlanToBend(1);
        v.PlanToWait(1 + Variant(3), eBodyPosition_Bent);
        v.PlanToCarry(eCarrying_Flowers);
    }
    GoTo(v, 1520, 336, 1591, 192);
    v.PlanToBend(1);
    v.PlanToWait(2 + Variant(3), eBodyPosition_Bent);
    if (!pregnant) v.PlanToDrop();
    GoTo(v, 1520, 336, 1591, 192, 40);
    v.PlanToBend(1);
    v.PlanToWait(3 + Variant(3), eBodyPosition_Bent);
    v.PlanToWait(10 + Variant(10), eBodyPosition_Still);
    GoTo(v, 1520, 336, 1591, 192, 40);
    v.PlanToWait(10 + Variant(10), eBodyPosition_Still);
    ScriptForm::Start(v);
}

// The parameter is the text id of a remark for the player; Behavior108 sends eSayNoRoom this way
// when it has no place for a repairer. The remark goes to the status line while the plan is being
// built and is not a planned step, so it does not wait for the gestures.
void CBehavior::Behavior44(CVillager& v, const CBehaviorArgs& params) {
    const int remark = params.GetInt(0);
    CTipManager::GetInstance().Queue(eTTipStandAloneConfused, kTipKeyGameScreen, false);
    v.SetBehaviorLabelId(eConfused);
    // One draw serves as both body and head direction, so the villager turns as a whole. Two
    // separate draws would often leave the head twisted away from the body.
    auto lookAround = [&v] {
        const int r = Variant(4);
        v.PlanToWait(1, eBodyPosition_Upright, r, r);
    };
    lookAround();
    lookAround();
    v.PlanToPlaySound(ScriptServices::GetNoVoiceSound(v));
    lookAround();
    if (Percent() < 51) {
        v.PlanToWait(1, eBodyPosition_Bent);
        v.PlanToWait(1, eBodyPosition_Upright);
    }
    v.PlanToStopSound();
    // A remark that is no text of the table is not shown.
    if (v.IsSelected() && InRange(remark, 1, kLastStringId)) CStatusLine::GetInstance().ShowNumber(remark, -1);
    ScriptForm::Start(v);
}

void CBehavior::Behavior47(CVillager& v, const CBehaviorArgs& params) {
    const int item = params.GetInt(0);
    // Grown-ups leave mushrooms to the children; a block without a pickup
    // has nothing to pick.
    if (v.GetIdentity().IsAdult() || !InRange(item, kFirstPickup, kLastPickup)) return;
    // Nothing has been touched up to here, so a refused call leaves the villager with its former
    // plan and label.
    ScriptForm::Begin(v, eSayPickingMushroom, true);
    PickUp(v, item);
    v.PlanToGo(eObject_Foodbin);
    v.PlanToPlaySound(eSound_Bush3);
    v.PlanToBend(2);
    v.PlanToStopSound();
    v.PlanToDrop();
    RejoiceAfterFind(v);
    ScriptForm::Start(v);
}

void CBehavior::Behavior48(CVillager& v, const CBehaviorArgs& params) {
    const int item = params.GetInt(0);
    if (v.GetIdentity().IsAdult() || !InRange(item, kFirstCollectionItem, kLastCollectionItem)) return;
    v.ClearActions();
    const CCollections& collections = CCollections::GetInstance();
    // Looked up once and used twice: an earlier find outranks rarity in the choice of label, and
    // it also withholds the joy at the end. A tier 3 piece found for the second time gets the
    // old-collectable label and no dance.
    const bool foundBefore = collections.GetFoundCount(item) > 0;
    int label = eSayPickingCollectable;
    if (foundBefore)
        label = eSayPickingOldCollectable;
    else if (CCollections::IsTier2(item))
        label = eSayPickingUncommonCollectable;
    else if (CCollections::IsTier3(item))
        label = eSayPickingRareCollectable;
    v.SetBehaviorLabelId(label);
    PickUp(v, item);
    v.PlanToGo(eObject_ResearchTable);
    v.PlanToDrop();
    if (!foundBefore) RejoiceAfterFind(v);
    ScriptForm::Start(v);
}

void CBehavior::Behavior55(CVillager& v) {
    v.SetBehaviorLabelId(eSayGoToSchool);
    v.PlanToGo(eObject_AudienceCenter, 300);
    CentreAudienceRounds(v);
    if (v.GetIdentity().IsChild()) {
        // Planned behind the six rounds, so a child called away before the end does not reach its
        // result. Grown-ups attend and cheer in the same way but collect nothing.
        v.PlanToCollectJobResult(kJobLectureSkill);
        v.PlanToEmitParticlesNearby(kParticleSparkleStrip, 7, -15);
    }
    ScriptForm::Start(v);
}

void CBehavior::Behavior56(CVillager& v) {
    // Used further down by villagers aged 241 or more: below 33 goes to the north side, 66 and
    // above to the centre, and 33 to 65 to the south side, about a third each. The younger ones
    // make a separate draw for their two front places.
    const int group = Percent();
    v.SetBehaviorLabelId(eSayGoToSchool);
    if (v.GetIdentity().GetAge() < 241) {
        // The little ones sit in front.
        if (Percent() >= 50)
            GoTo(v, 573, 28, 642, 32);
        else
            GoTo(v, 578, 28, 607, 52);
        for (int i = 0; i < 12; ++i) {
            v.PlanToWait(1 + Variant(3), eBodyPosition_Sitting, -1, -2);
            if (Percent() < 20) {
                v.PlanToJump(30);
                v.PlanToJump(30);
            }
            if (Percent() < 20) v.PlanToSpinClockwise(1);
            if (Percent() < 30) v.PlanToWait(1 + Variant(3), eBodyPosition_PointingNW, eDirection_Northwest, -2);
            v.PlanToWait(1 + Variant(3), eBodyPosition_Sitting, -1, -2);
        }
    } else if (group < 33) {
        v.PlanToGo(eObject_AudienceNorth, 150);
        SideAudienceRounds(v, kAudienceNorth);
    } else if (group >= 66) {
        v.PlanToGo(eObject_AudienceCenter, 150);
        CentreAudienceRounds(v);
    } else {
        v.PlanToGo(eObject_AudienceSouth, 150);
        SideAudienceRounds(v, kAudienceSouth);
    }
    ScriptForm::Start(v);
}

void CBehavior::Behavior57(CVillager& v) {
    ScriptForm::Begin(v, eSayLecture, true);
    // The lecturer stands at a slightly smaller x than the little ones of Behavior56, who sit
    // around 573, 642 and 578, 607. Moving the lecture means moving both, along with the audience
    // objects.
    GoTo(v, 515, 16, 635, 14, 150);
    v.PlanToWait(1 + Variant(4), eBodyPosition_PointingSE, eDirection_Southeast, -2);
    v.PlanToReachAndWatch(1 + Variant(5));
    // A round addresses the audience in the southeast, turns northwest to fetch a prop, shows it
    // and turns back. The drop closes the round, so the hands are empty again when the next one
    // starts with pointing and reaching.
    for (int i = 0; i < 5; ++i) {
        if (Percent() < 13) v.PlanToReachUpAndDown(2);
        if (Percent() < 15) v.PlanToWait(1 + Variant(2), eBodyPosition_ReachingN, eDirection_South, 7);
        if (Percent() < 75) v.PlanToWait(1 + Variant(2), eBodyPosition_PointingSE, eDirection_Southeast, -2);
        if (Percent() < 50) v.PlanToReachAndWatch(1 + Variant(2));
        v.PlanToWait(1, eBodyPosition_Upright, eDirection_Northwest, eHeadDirection_Northwest);
        v.PlanToWork(1);
        // Whatever comes to hand serves as a prop, even the baby or a body.
        v.PlanToCarry(Variant(kPropItems));
        v.PlanToWait(1 + Variant(2), eBodyPosition_Upright, eDirection_Southeast, eHeadDirection_Southeast);
        v.PlanToWait(1, eBodyPosition_Upright, eDirection_Northwest, eHeadDirection_Northwest);
        v.PlanToWork(1);
        v.PlanToDrop();
    }
    ScriptForm::Start(v);
}

void CBehavior::Behavior58(CVillager& v) {
    ScriptForm::Begin(v, v.GetIdentity().IsFemale() ? eSayWiredFemale : eSayWiredMale, true);
    // Shared with Behavior59, so a change to the route alters both scripts. They differ in their
    // label and in the ending: here the runner bends and collapses flat, there it sits down.
    RunThroughLab(v);
    v.PlanToBend(1);
    v.PlanToWait(5 + Variant(9), eBodyPosition_Lying, -1, -2);
    ScriptForm::Start(v);
}

void CBehavior::Behavior59(CVillager& v) {
    ScriptForm::Begin(v, eSayPlayInLab, true);
    RunThroughLab(v);
    v.PlanToWait(5 + Variant(9), eBodyPosition_Sitting, -1, -2);
    ScriptForm::Start(v);
}

void CBehavior::Behavior60(CVillager& v) {
    v.SetBehaviorLabelId(eSayDrinkingRain);
    GoTo(v, 888, 100, 1420, 100, 150);
    const int rounds = 1 + Variant(2);
    for (int i = 0; i < rounds; ++i) {
        SpinEitherWay(v, true);
        v.PlanToReachUp(1 + Variant(4));
        v.PlanToWait(1 + Variant(2), eBodyPosition_ReachingN, -1, 7);
        if (Percent() < 50) {
            v.PlanToReachAndWatch(1 + Variant(4));
            v.PlanToWait(1 + Variant(5), eBodyPosition_Upright, -1, 7);
            SpinEitherWay(v, true);
            v.PlanToReachUp(1 + Variant(4));
        }
        v.PlanToReachAndWatch(4 + Variant(2));
    }
    ScriptForm::Start(v);
}

void CBehavior::Behavior62(CVillager& v) {
    // Both sneaks are measured from this starting position and not from where the first one ended,
    // so the villager stays close by. From 500, 600 it goes to an x of 480 to 519 and a y of 600
    // to 639.
    const ruaPoint pos = v.GetPosition();
    v.SetBehaviorLabelId(eSayActingEvil);
    auto sneak = [&] {
        const int dx = Variant(40) - 20;
        const int dy = Variant(40);
        v.PlanToGo(pos.x + dx, pos.y + dy, 150);
    };
    sneak();
    v.PlanToPointAndLookAround(5);
    sneak();
    v.PlanToWait(1 + Variant(2), eBodyPosition_ReachingN, -1, 7);
    v.PlanToPointAndLookAround(5);
    ScriptForm::Start(v);
}

void CBehavior::Behavior63(CVillager& v) {
    v.SetBehaviorLabelId(eSayDayOfHonor);
    // The draw splits the crowd between two approaches, one ending around 563, 745 and the other
    // around 616, 681, so that the villagers do not all press onto one spot. Behavior66 plans the
    // same legs, and a change of place must be made in both.
    if (Percent() >= 50) {
        GoTo(v, 689, 66, 867, 46, 300);
        GoTo(v, 563, 84, 745, 38, 300);
    } else {
        GoTo(v, 991, 52, 694, 48, 300);
        GoTo(v, 763, 40, 646, 38, 300);
        GoTo(v, 616, 124, 681, 40, 300);
    }
    for (int i = 0; i < 6; ++i) SpinEitherWay(v, false);
    v.PlanToReachAndWatch(5 + Variant(2));
    SpinEitherWay(v, false);
    v.PlanToReachAndWatch(5 + Variant(2));
    ScriptForm::Start(v);
}

void CBehavior::Behavior64(CVillager& v) {
    v.SetBehaviorLabelId(eSayBlessingsDay);
    PraiseAt(v, 703, 1018);
    ScriptForm::Start(v);
}

void CBehavior::Behavior65(CVillager& v) {
    v.SetBehaviorLabelId(eSayDayOfHonor);
    PraiseAt(v, 1454, 1705);
    ScriptForm::Start(v);
}

void CBehavior::Behavior66(CVillager& v) {
    v.SetBehaviorLabelId(eSayMarundaDay);
    if (Percent() >= 50) {
        GoTo(v, 689, 66, 867, 46, 300);
        GoTo(v, 563, 84, 745, 38, 300);
        for (int i = 0; i < 6; ++i) {
            GoTo(v, 563, 84, 745, 38);
            SpinEitherWay(v, false);
        }
        v.PlanToReachAndWatch(5 + Variant(2));
    } else {
        GoTo(v, 991, 52, 694, 48, 300);
        GoTo(v, 763, 40, 646, 38, 300);
        GoTo(v, 616, 124, 681, 40, 300);
        for (int i = 0; i < 6; ++i) {
            GoTo(v, 616, 124, 681, 40);
            SpinEitherWay(v, false);
            if (MayJump(v)) {
                v.PlanToJump(10);
                v.PlanToJump(5);
                v.PlanToJump(10);
            }
        }
        FestiveJumps(v);
    }
    SpinEitherWay(v, false);
    v.PlanToReachAndWatch(5 + Variant(2));
    FestiveJumps(v);
    ScriptForm::Start(v);
}

void CBehavior::Behavior67(CVillager& v) {
    v.SetBehaviorLabelId(eSayDoMagicDance);
    // The place is the one thing that varies here. The steps are fixed and contain no draw, so
    // each dancer performs the same sequence, unlike the crowds of the lecture.
    GoTo(v, 871, 46, 973, 44, 150);
    v.PlanToDanceStepsA(4);
    v.PlanToJump(20);
    v.PlanToSpinClockwise(2);
    v.PlanToDanceStepsB(4);
    v.PlanToDanceStepsA(4);
    v.PlanToJump(20);
    v.PlanToSpinCounterClockwise(2);
    v.PlanToDanceStepsA(2);
    v.PlanToDanceStepsB(4);
    v.PlanToSpinCounterClockwise(2);
    v.PlanToDanceStepsB(4);
    v.PlanToReachAndWatch(2);
    ScriptForm::Start(v);
}

void CBehavior::Behavior68(CVillager& v) {
    v.SetBehaviorLabelId(eSayStompAnts);
    // One StompRound holds four jumps and two walks within the same area, so the six rounds make
    // 24 jumps and twelve walks.
    for (int i = 0; i < 6; ++i) StompRound(v, 1081, 122, 1289, 58);
    ScriptForm::Start(v);
}

void CBehavior::Behavior69(CVillager& v) {
    v.SetBehaviorLabelId(eSayHidingInHut);
    // A spread of 3 by 3 brings everybody to practically the same spot before they vanish; a wide
    // area would make them disappear beside the hut. Behavior61 picks up its laundry at almost the
    // same place, 1080, 1001.
    GoTo(v, 1079, 3, 1001, 3, 300);
    v.PlanToHide(20);
    ScriptForm::Start(v);
}

void CBehavior::Behavior72(CVillager& v) {
    v.SetBehaviorLabelId(eSayRunToRescue);
    GoTo(v, 1408, 150, 563, 80, 300);
    if (Percent() >= 50)
        StompRound(v, 1408, 150, 563, 80);
    else
        v.PlanToBend(2 + Variant(4));
    // Whichever way the draw went, the way back crosses these two areas. Behavior70 and Behavior71
    // lead the prize carriers through the same ones, so rescuers and carriers share a road into
    // the village.
    GoTo(v, 972, 54, 1208, 38, 150);
    GoTo(v, 1090, 78, 1299, 40, 150);
    v.PlanToReachAndWatch(2 + Variant(4));
    ScriptForm::Start(v);
}

void CBehavior::Behavior82(CVillager& v, const CBehaviorArgs& params) {
    // The cast turns a negative parameter into a huge number: -1 becomes 4294967295. That matches
    // no case, so CelebrationPoint sends the villager to its default place, as with other unknown
    // kinds.
    const uint32_t kind = static_cast<uint32_t>(params.GetInt(0));
    v.SetBehaviorLabelId(eSayCelebrating);
    if (kind == 16) GoTo(v, 150, 182, 299, 78);
    v.PlanToGo(CelebrationPoint(kind), 150);
    if (Percent() < 20) v.PlanToPlaySound(eSound_Crowds);
    // Jumping hangs under dancing, so a villager who dislikes dancing does neither and just stands
    // in the crowd. Otherwise a draw below 65 gives a dance of 10 to 25, and a higher one gives
    // four or six jumps unless jumping is disliked.
    if (!v.Dislikes(eTopic_Dancing)) {
        if (Percent() < 65) {
            v.PlanToDance(10 + Variant(16));
        } else if (MayJump(v)) {
            for (int i = 0; i < 4; ++i) v.PlanToJump(-1);
            if (Percent() < 50) {
                v.PlanToJump(-1);
                v.PlanToJump(-1);
            }
        }
    }
    ScriptForm::Start(v);
}

void CBehavior::Behavior106(CVillager& v) {
    // The rows with work in progress are gathered first and one is drawn afterwards, so each
    // active place has the same chance. With the statue (row 3) and research (row 9) active, the
    // list holds 3, 9 and a draw of 1 leads to research.
    int candidates[kWatchCandidates];
    int count = 0;
    for (int c = 0; c < kWatchCandidates; ++c)
        if (IsWorkGoingOn(c)) candidates[count++] = c;
    // With nobody at work there is nothing to watch, and a draw from zero candidates would read an
    // entry that was not filled. Leaving here keeps the villager's plan and label as they were.
    if (count == 0) return;
    const WatchedWork& at = kWatched[candidates[Variant(count)]];
    if (at.aw != 0 && Percent() < 50)
        GoTo(v, at.ax, at.aw, at.ay, at.ah);
    else
        GoTo(v, at.x, at.w, at.y, at.h);
    v.SetBehaviorLabelId(eSayWatchPeopleWork);
    switch (Variant(4)) {
        case 0:
            v.PlanToWait(2 + Variant(3), eBodyPosition_Upright);
            v.PlanToJump(5 + Variant(5));
            v.PlanToWait(4 + Variant(7), eBodyPosition_Upright);
            v.PlanToSpinClockwise(1);
            v.PlanToWait(4 + Variant(7), eBodyPosition_Upright);
            break;
        case 1:
            v.PlanToWait(1 + Variant(3), eBodyPosition_PointingNE);
            v.PlanToWait(1 + Variant(3), eBodyPosition_PointingNW);
            for (int i = 0; i < 3; ++i) v.PlanToJump(5 + Variant(5));
            v.PlanToWait(1 + Variant(3), eBodyPosition_PointingNW);
            break;
        case 2:
            for (int i = 0; i < 2; ++i) {
                v.PlanToWait(2 + Variant(3), eBodyPosition_Upright);
                v.PlanToJump(5 + Variant(5));
            }
            v.PlanToWait(2 + Variant(3), eBodyPosition_Upright);
            break;
        default:
            v.PlanToWait(12 + Variant(13), eBodyPosition_Upright);
            v.PlanToWait(12 + Variant(13), eBodyPosition_Bent);
            break;
    }
    ScriptForm::Start(v);
}

// Scripts that read parameters go through RegisterWithParams and the others through Register,
// following their signatures. Other code calls scripts by these numbers: GiveUpJob runs 7,
// Behavior108 starts 44, and kWatched looks for workers by number, so a script renumbered here
// must be renumbered there too.
void CBehavior::RegisterReactions() {
    Register(2, &Behavior2);
    RegisterWithParams(7, &Behavior7);
    Register(10, &Behavior10);
    RegisterWithParams(44, &Behavior44);
    RegisterWithParams(47, &Behavior47);
    RegisterWithParams(48, &Behavior48);
    Register(55, &Behavior55);
    Register(56, &Behavior56);
    Register(57, &Behavior57);
    Register(58, &Behavior58);
    Register(59, &Behavior59);
    Register(60, &Behavior60);
    Register(62, &Behavior62);
    Register(63, &Behavior63);
    Register(64, &Behavior64);
    Register(65, &Behavior65);
    Register(66, &Behavior66);
    Register(67, &Behavior67);
    Register(68, &Behavior68);
    Register(69, &Behavior69);
    Register(72, &Behavior72);
    RegisterWithParams(82, &Behavior82);
    Register(106, &Behavior106);
}

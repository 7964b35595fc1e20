// Chores, weather and island-event behaviours: the scripts of this group and their entries in the table.
//
// The everyday chores of grown villagers (washing, bathing, drinking, looking
// at the fish, tidying up, hiding things), the worries and the restlessness,
// getting out of the rain, and what the island's events make whole groups do:
// play with the otters, flee the jellyfish, warm up at the fire.
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "game/sound_table.h"
#include "sim/behaviours/behavior.h"
#include "sim/behaviours/script_form.h"
#include "sim/behaviours/script_names.h"
#include "sim/island_queries.h"
#include "sim/villagers/villager.h"
#include "sim/world/content_map.h"

using ScriptForm::Fuzzy;
using ScriptForm::GoTo;
using ScriptForm::Percent;
using ScriptForm::SpinEitherWay;
using ScriptForm::Variant;

namespace {

constexpr int kPoseBending = 0;
// Measured against the default of 100 in the Area form of GoTo below: three times as fast here,
// and well under half for kSlow.
constexpr int kRun = 300;
constexpr int kSlow = 40;
// Values for the last argument of PlanToWait, the head. They go together with kFacingDefault,
// which fills the argument before it when only the head matters.
constexpr int kHeadRandom = -2;
constexpr int kHeadSpecial = 7;
constexpr int kFacingDefault = -1;
// The index handed to IsHutBuilt, which counts from zero.
constexpr int kFirstHouse = 0;

using B = BodyPosition;
constexpr B kPointingNE = eBodyPosition_PointingNE;
constexpr B kPointingNW = eBodyPosition_PointingNW;
constexpr B kPointingSE = eBodyPosition_PointingSE;
constexpr B kPointingSW = eBodyPosition_PointingSW;

// Straightening up from a bend.
void StandUp(CVillager& v) { v.PlanToPlayPose(1, kPoseBending, true); }

// A wait in a body position with the head turned at random.
void Glance(CVillager& v, int seconds, int body) { v.PlanToWait(seconds, body, kFacingDefault, kHeadRandom); }

// The spin of the players and dancers: clockwise on a coin below 50.
void Spin(CVillager& v) { SpinEitherWay(v, false); }

// The list is queued in the order written, so {10, 5, 10} is a low jump between two higher ones.
void Jumps(CVillager& v, std::initializer_list<int> heights) {
    for (int h : heights) v.PlanToJump(h);
}

// Down to the stream by the path: the three goes of the washers.
void GoToStream(CVillager& v) {
    // Three goes with ever smaller rectangles: the villager may wander at first, but ends close to
    // one spot. That last spot is also where Behavior144 drinks.
    GoTo(v, 363, 112, 902, 82);
    GoTo(v, 180, 38, 864, 38);
    GoTo(v, 218, 34, 822, 16);
}

// A fuzzy rectangle, its point drawn anew at every go.
struct Area {
    int x, w, y, h;
};
// Unpacks the rectangle for the script form's own GoTo. The point is not kept in the Area, so the
// same constant can serve for many goes and still lead to different points.
void GoTo(CVillager& v, const Area& a, int speed = 100) { GoTo(v, a.x, a.w, a.y, a.h, speed); }

// The household things a villager hides or tidies away.
constexpr int kHouseholdItems[10] = {eCarrying_Berries, eCarrying_Rocks,    eCarrying_Feathers, eCarrying_Wood,
                                     eCarrying_Laundry, eCarrying_Crops,    eCarrying_Kindling, eCarrying_Tool,
                                     eCarrying_Pot,     eCarrying_Bounty};
// The modulo holds the index below ten even if the draw should come out at 10. The callers have to
// queue PlanToDrop afterwards, or the villager goes on carrying the item.
void CarryHouseholdItem(CVillager& v) { v.PlanToCarry(kHouseholdItems[Variant(10) % 10]); }

// The fish watcher's walk along the reef: goes, and what it does at each stop.
enum WalkStep : uint8_t { eStep_Go, eStep_Look, eStep_Bend, eStep_Work };
// One row of the walk. Only one of the two last fields counts for a given step; Go and Look fill
// the other with a neutral value, so Behavior146 must read it by the step and not by what it
// holds.
struct ReefStep {
    WalkStep step;
    Area area;  // for a go
    B body;     // for a look
};
constexpr ReefStep Go(int x, int w, int y, int h) { return {eStep_Go, {x, w, y, h}, eBodyPosition_Upright}; }
constexpr ReefStep Look(B body) { return {eStep_Look, {}, body}; }
constexpr ReefStep kBend{eStep_Bend, {}, eBodyPosition_Upright};
constexpr ReefStep kWork{eStep_Work, {}, eBodyPosition_Upright};
// Twenty-four steps, carried out in this order: eleven goes, eight looks, four bends and one piece
// of work. A look belongs to the go before it, since its direction suits that place alone, so the
// two have to be moved together.
constexpr ReefStep kReefWalk[] = {
    Go(1438, 62, 580, 42),  Go(1584, 56, 554, 38),  Look(kPointingNE),     Go(1744, 52, 475, 46),
    Look(kPointingNW),      kBend,                  Go(1881, 16, 402, 42), Look(kPointingNE),
    kWork,                  Go(1912, 34, 295, 32),  Look(kPointingSW),     kBend,
    Go(1779, 56, 173, 48),  Look(kPointingSW),      Go(1535, 60, 158, 48), Look(kPointingSE),
    Go(1417, 16, 197, 44),  Look(kPointingSE),      Go(1334, 34, 276, 34), kBend,
    Go(1387, 50, 414, 40),  Look(kPointingSE),      Go(1527, 84, 466, 62), kBend,
};

// The three climbs over the rocks of the point, by the first draw.
constexpr Area kRockClimbLow[] = {
    {1764, 36, 450, 34}, {1850, 16, 378, 18}, {1866, 16, 355, 16}, {1840, 12, 349, 16},
    {1821, 16, 314, 16}, {1807, 16, 277, 16}, {1790, 16, 302, 16}, {1840, 16, 345, 14},
    {1820, 16, 382, 16}, {1730, 86, 478, 18}, {1623, 64, 503, 40},
};
// Most of these rectangles are only 14 to 18 wide, to hold the villager to the rocks. The first
// and the last are wide, as are the way on and the way off.
constexpr Area kRockClimbMiddle[] = {
    {1667, 98, 340, 38}, {1723, 14, 293, 14}, {1724, 14, 269, 14}, {1700, 16, 252, 18}, {1671, 14, 248, 14},
    {1691, 16, 277, 16}, {1684, 16, 303, 16}, {1436, 100, 464, 40},
};
constexpr Area kRockClimbHigh[] = {
    {1414, 16, 348, 16}, {1412, 16, 308, 16}, {1437, 16, 285, 16}, {1467, 16, 263, 16}, {1507, 20, 249, 30},
    {1552, 16, 262, 16}, {1487, 36, 274, 40}, {1439, 54, 311, 40}, {1393, 100, 498, 48},
};
// The length is taken from the array itself, so the three climbs can have eleven, eight and nine
// points and a point can be added without touching a count.
template <int N>
void Climb(CVillager& v, const Area (&points)[N]) {
    for (const Area& a : points) GoTo(v, a);
}

// A look round a hut: a go, some work or an inspection, a pause.
void VisitHut(CVillager& v, const Area& a) {
    // Two separate coins follow the go, one for the activity and one for the pause, which makes
    // four kinds of visit. Several in a row therefore seldom look the same.
    GoTo(v, a);
    if (Percent() < 50)
        v.PlanToWork(1 + Variant(3));
    else
        v.PlanToInspect(2 + Variant(3));
    if (Percent() < 50)
        v.PlanToWait(2 + Variant(3), kPointingNE);
    else
        v.PlanToWait(2 + Variant(3), eBodyPosition_Upright);
}

// The muddy places after the rain, one by R6.
constexpr Area kMuddyPlaces[6] = {
    {478, 252, 776, 34}, {792, 56, 602, 132}, {651, 38, 1556, 38},
    {427, 40, 1592, 40}, {1061, 132, 1515, 62}, {846, 100, 1674, 30},
};

}  // namespace

// Stands and gazes in one of four ways, then paces, then perhaps sits down. All of it is planned
// at once, so the villager does not look again at the food in between.
void CBehavior::Behavior118(CVillager& v) {
    v.SetBehaviorLabelId(eWorriedFood);
    GoTo(v, 1103, 76, 1272, 12);
    switch (Variant(4)) {
        case 0: v.PlanToWait(3 + Variant(5), kPointingNW); break;
        case 1: v.PlanToWait(3 + Variant(5), kPointingNE); break;
        case 2: v.PlanToWait(3 + Variant(5), eBodyPosition_Watching); break;
        default:
            // The only one of the four that turns both body and head to a named direction; the
            // others leave the facing to the position.
            v.PlanToWait(3 + Variant(5), eBodyPosition_Upright, eDirection_Northeast, eHeadDirection_Northeast);
            break;
    }
    // Pacing slowly between the two rectangles.
    for (int i = 0; i < 3; ++i) {
        // At 40 in place of 100. Three rounds make six crossings, and the villager ends on the
        // left of the two rectangles.
        GoTo(v, 1180, 42, 1287, 32, kSlow);
        GoTo(v, 1060, 42, 1290, 32, kSlow);
    }
    if (Percent() < 50) v.PlanToWait(2 + Variant(8), eBodyPosition_Sitting);
    ScriptForm::Start(v);
}

// Nothing queued: the start makes the villager idle, labelled "Nothing".
void CBehavior::Behavior119(CVillager& v) {
    // With no plan behind it this label does not last: the start below replaces it.
    v.SetBehaviorLabelId(eWorriedFood);
    ScriptForm::Start(v);
}

// A villager who dislikes swimming never gets as far as the bath. The others always swim once
// before coming out, and a few of them dive first.
void CBehavior::Behavior122(CVillager& v) {
    if (v.Dislikes(eTopic_Swimming)) {
        // What was planned before is dropped first, so that the flight starts at once. Script 7
        // takes over from here, and the return keeps the bath from being planned on top of it.
        v.ClearActions();
        ScriptForm::RunScript(v, 7, CBehaviorArgs(eSayRunningAway));
        return;
    }
    v.SetBehaviorLabelId(eEnjoyingBath);
    GoTo(v, 333, 114, 1788, 72);
    if (Percent() < 5) {
        // A swim out to the platform and a dive.
        const bool floating = Percent() >= 90;
        v.PlanToSwim(Variant(10), floating);
        v.PlanToGo(eObject_DivingPlatform);
        static constexpr int kDives[3] = {4, 13, 16};
        const int pose = kDives[Variant(3) % 3];
        // Negative by construction: a draw of 25 gives -105. The pose and this value are worked
        // out first, so the call itself makes no draws and their order is fixed.
        const int landing = -(80 + Variant(60));
        v.PlanToDive(pose, 30, eDirection_Southwest, landing);
    }
    // Shared by divers and non-divers: whoever dived goes on to this swim too, at least 20 long,
    // before the last go.
    const bool floating = Percent() >= 90;
    v.PlanToSwim(20 + Variant(20), floating);
    GoTo(v, 599, 54, 1934, 28);
    ScriptForm::Start(v);
}

// One or more rounds, the number drawn once. Each starts with a walk inside a broad rectangle and
// ends in one of four kinds of brooding.
void CBehavior::Behavior123(CVillager& v) {
    v.SetBehaviorLabelId(eSayUnsure);
    const int rounds = 1 + Variant(3);
    for (int i = 0; i < rounds; ++i) {
        GoTo(v, 759, 236, 927, 76);
        switch (Variant(4)) {
            case 0:
                // Bend, lie, stand up: the bend leads down and StandUp leads back, so they are
                // kept as a pair. The upright case below needs neither.
                v.PlanToBend(1);
                v.PlanToWait(5 + Variant(10), eBodyPosition_Lying, kFacingDefault, kHeadSpecial);
                StandUp(v);
                break;
            case 1:
                v.PlanToBend(1);
                Glance(v, 5 + Variant(10), eBodyPosition_Sitting);
                StandUp(v);
                break;
            case 2: Glance(v, 5 + Variant(10), eBodyPosition_Upright); break;
            default:
                // A second walk in the same round, to a place of its own. The villager watches
                // from there first and sits down only afterwards.
                GoTo(v, 963, 100, 1074, 62);
                Glance(v, 5 + Variant(10), eBodyPosition_Watching);
                v.PlanToBend(1);
                Glance(v, 5 + Variant(10), eBodyPosition_Sitting);
                StandUp(v);
                break;
        }
    }
    ScriptForm::Start(v);
}

// Always the same order of washing and looking about; only the lengths from the second piece of
// work on are drawn.
void CBehavior::Behavior140(CVillager& v) {
    v.SetBehaviorLabelId(eSayWashFace);
    GoToStream(v);
    v.PlanToWork(3);
    Glance(v, 2, kPointingNE);
    Glance(v, 2, kPointingNW);
    v.PlanToWork(1 + Variant(3));
    v.PlanToBend(2 + Variant(3));
    Glance(v, 2, kPointingNE);
    Glance(v, 2, kPointingNW);
    v.PlanToWork(1 + Variant(3));
    ScriptForm::Start(v);
}

void CBehavior::Behavior141(CVillager& v) {
    v.SetBehaviorLabelId(eSayWashHands);
    GoToStream(v);
    // Each turn is a short glance and then the washing, so the villager looks up before going back
    // to the water, three times over.
    for (int i = 0; i < 3; ++i) {
        Glance(v, 1, kPointingNE);
        v.PlanToWork(1 + Variant(3));
    }
    ScriptForm::Start(v);
}

void CBehavior::Behavior142(CVillager& v) {
    v.SetBehaviorLabelId(eSayGetOutOfRain);
    // Into the first house when it stands; else away from the open ground,
    // each choice on a draw of its own.
    if (Percent() < 50 && IslandQueries::IsHutBuilt(kFirstHouse)) {
        GoTo(v, 1058, 12, 999, 12, kRun);
        // The rectangle above is only 12 by 12, because the villager is to vanish at one spot and
        // not somewhere beside it.
        v.PlanToHide(15 + Variant(10));
    } else if (Percent() < 80) {
        // Twice the same rectangle: the villager waits, runs to another point of it and waits
        // again, which makes this shelter the longest of the three in number of waits.
        for (int i = 0; i < 2; ++i) {
            GoTo(v, 1612, 124, 790, 108, kRun);
            v.PlanToWait(10 + Variant(10), eBodyPosition_Watching, kFacingDefault, kHeadSpecial);
        }
    } else {
        if (Percent() < 50)
            GoTo(v, 278, 60, 1357, 94, kRun);
        else
            GoTo(v, 520, 68, 1327, 50, kRun);
        v.PlanToWait(10 + Variant(10), eBodyPosition_Watching, kFacingDefault, kHeadSpecial);
    }
    ScriptForm::Start(v);
}

// Longer than the washing of face or hands: the work alternates with reaching up, glances and a
// spin, and the whole is written out because no two steps repeat as a group.
void CBehavior::Behavior143(CVillager& v) {
    v.SetBehaviorLabelId(eSayBathing);
    GoToStream(v);
    Glance(v, 1, kPointingNE);
    v.PlanToWork(3);
    Glance(v, 1, kPointingNE);
    v.PlanToReachUp(1 + Variant(3));
    Glance(v, 1 + Variant(3), kPointingNE);
    v.PlanToWork(1 + Variant(3));
    v.PlanToSpinCounterClockwise(1 + Variant(2));
    v.PlanToWork(1 + Variant(3));
    v.PlanToReachUp(1 + Variant(3));
    Glance(v, 1, kPointingNE);
    v.PlanToWork(1 + Variant(3));
    ScriptForm::Start(v);
}

void CBehavior::Behavior144(CVillager& v) {
    v.SetBehaviorLabelId(eGettingDrink);
    // Straight to the last of the three goes of GoToStream, without the walk down the path.
    GoTo(v, 218, 34, 822, 16);
    for (int i = 0; i < 3; ++i) {
        Glance(v, 2, kPointingNE);
        // The sound is started and stopped around the single piece of work, so each sip is heard
        // once and the glance before it stays quiet.
        v.PlanToPlaySound(eSound_Drinking);
        v.PlanToWork(1);
        v.PlanToStopSound();
    }
    ScriptForm::Start(v);
}

// Plays the table from front to back. The places and directions are fixed there, while the length
// of each look, bend and work is drawn here, so two walks differ only in their pace.
void CBehavior::Behavior146(CVillager& v) {
    v.SetBehaviorLabelId(eSayLookAtFishies);
    for (const ReefStep& s : kReefWalk) {
        switch (s.step) {
            case eStep_Go: GoTo(v, s.area); break;
            case eStep_Look: v.PlanToWait(1 + Variant(3), s.body); break;
            case eStep_Bend: v.PlanToBend(1 + Variant(3)); break;
            case eStep_Work: v.PlanToWork(1 + Variant(3)); break;
        }
    }
    ScriptForm::Start(v);
}

// No label: whatever the villager was doing stays on its label.
void CBehavior::Behavior149(CVillager& v) {
    // Drawn before the approach is queued, though it is used only after it. All three climbs start
    // from the same rectangle: 20 leads to the first, 50 to the second and 80 to the third.
    const int d = Percent();
    GoTo(v, 1463, 62, 503, 32);
    if (d < 33)
        Climb(v, kRockClimbLow);
    else if (d < 66)
        Climb(v, kRockClimbMiddle);
    else
        Climb(v, kRockClimbHigh);
    ScriptForm::Start(v);
}

// Two forms of play chosen by a coin, the first with jumps in each round and the second with spins
// alone. Both end in the same closing jumps, which stand after the branches.
void CBehavior::Behavior151(CVillager& v) {
    static constexpr Area kOtters{1420, 44, 555, 80};
    v.SetBehaviorLabelId(eSayPlaying);
    if (Percent() < 50) {
        GoTo(v, kOtters, kRun);
        for (int i = 0; i < 6; ++i) {
            // The go before the loop and this one share a rectangle, so the first round starts
            // with a second short run to a new point.
            GoTo(v, kOtters, kRun);
            Spin(v);
            Jumps(v, {10, 5, 10});
        }
        Jumps(v, {10, 5});
        // Fixed as clockwise, unlike the spins around it, which go either way by a draw.
        v.PlanToSpinClockwise(1);
        Jumps(v, {10});
        Spin(v);
        v.PlanToReachAndWatch(5 + Variant(2));
    } else {
        GoTo(v, kOtters, kRun);
        for (int i = 0; i < 6; ++i) {
            GoTo(v, kOtters, kRun);
            Spin(v);
        }
        v.PlanToReachAndWatch(5 + Variant(2));
        Spin(v);
        v.PlanToReachAndWatch(5 + Variant(2));
    }
    Jumps(v, {10, 5});
    v.PlanToSpinClockwise(1);
    Jumps(v, {10});
    ScriptForm::Start(v);
}

void CBehavior::Behavior162(CVillager& v) {
    v.SetBehaviorLabelId(eSayStungByJFish);
    // Drawn once, outside the loop: the villager panics at one of three places and stays there for
    // all six rounds. Drawing it inside would send it running across the island between rounds.
    const int d = Percent();
    for (int i = 0; i < 6; ++i) {
        if (d < 33) {
            static constexpr Area kNorth{1402, 122, 477, 58};
            GoTo(v, kNorth, kRun);
            Jumps(v, {10, 25});
            v.PlanToSpinCounterClockwise(1 + Variant(2));
            Jumps(v, {25});
            // The repeated go to one rectangle is what makes the villager dart about: each one
            // picks a new point in it.
            GoTo(v, kNorth, kRun);
            Jumps(v, {25, 10});
            v.PlanToReachUpAndDown(2);
            GoTo(v, kNorth, kRun);
            Jumps(v, {10, 10});
        } else if (d < 66) {
            static constexpr Area kEast{1534, 122, 501, 58};
            GoTo(v, kEast, kRun);
            Jumps(v, {25, 25});
            v.PlanToSpinCounterClockwise(1 + Variant(2));
            Jumps(v, {25});
            GoTo(v, kEast, kRun);
            Jumps(v, {25});
            v.PlanToReachUpAndDown(2);
            Jumps(v, {10, 10});
            GoTo(v, kEast, kRun);
            Jumps(v, {10, 10});
        } else {
            static constexpr Area kSouth{1081, 122, 1289, 58};
            GoTo(v, kSouth, kRun);
            Jumps(v, {25, 25});
            v.PlanToSpinCounterClockwise(1 + Variant(2));
            Jumps(v, {25});
            GoTo(v, kSouth, kRun);
            Jumps(v, {25});
            v.PlanToReachUpAndDown(2);
        }
    }
    ScriptForm::Start(v);
}

void CBehavior::Behavior166(CVillager& v) {
    v.SetBehaviorLabelId(eSayTryGetWarm);
    // Goes to a named object and not to a rectangle, so there is no spread of points here. The
    // bend then leads down into the sitting wait.
    v.PlanToGo(eObject_AtFireSE);
    v.PlanToBend(1);
    v.PlanToWait(8 + Variant(5), eBodyPosition_Sitting);
    ScriptForm::Start(v);
}

// Picks one of three rounds: four visits, three, or four again. The order of the visits is fixed
// within a round; what is done at each is left to VisitHut.
void CBehavior::Behavior170(CVillager& v) {
    v.SetBehaviorLabelId(eSayInspectHut);
    const int d = Percent();
    if (d < 33) {
        for (const Area& a : {Area{1039, 16, 669, 50}, Area{1096, 24, 728, 26}, Area{1161, 28, 736, 18},
                              Area{1212, 24, 699, 24}})
            VisitHut(v, a);
    } else if (d < 66) {
        VisitHut(v, {1095, 38, 1025, 22});
        if (Percent() < 50) {
            VisitHut(v, {1031, 28, 1004, 24});
            // The same rectangle as the line before. Both the point and the activity are drawn
            // anew, so this reads as a second look at the same side of the hut.
            VisitHut(v, {1031, 28, 1004, 24});
        } else {
            VisitHut(v, {1174, 22, 1005, 20});
            VisitHut(v, {1226, 28, 949, 28});
        }
    } else {
        for (const Area& a : {Area{369, 18, 967, 18}, Area{284, 26, 1014, 24}, Area{186, 24, 960, 24},
                              Area{305, 24, 1011, 24}})
            VisitHut(v, a);
    }
    ScriptForm::Start(v);
}

// Fetches an item at one place, carries it to one of three distant ones and leaves it there. A d
// of 50 leads to the second. Nothing checks whether the item exists in the stores: it is only
// shown in the hands.
void CBehavior::Behavior171(CVillager& v) {
    v.SetBehaviorLabelId(eSayHidingSomething);
    const int d = Percent();
    GoTo(v, 1074, 22, 1009, 18);
    v.PlanToBend(1);
    CarryHouseholdItem(v);
    if (d < 33)
        GoTo(v, 74, 22, 883, 28);
    else if (d < 66)
        GoTo(v, 1947, 26, 1310, 22);
    else
        GoTo(v, 107, 24, 1332, 20);
    // Both forms come before the drop and keep the villager busy at the spot, one bent down for a
    // while, the other working first and bending last.
    if (Percent() < 50) {
        v.PlanToBend(1);
        v.PlanToWait(3 + Variant(4), eBodyPosition_Bent);
    } else {
        v.PlanToWork(2 + Variant(3));
        v.PlanToBend(1);
    }
    v.PlanToDrop();
    ScriptForm::Start(v);
}

// Each trip is complete in itself: go to the start, take an item, carry it off, drop it. The hands
// are therefore empty again when the next trip begins, and each trip draws a new item.
void CBehavior::Behavior172(CVillager& v) {
    v.SetBehaviorLabelId(eSaySpringCleaning);
    const int trips = 2 + Variant(3);
    for (int i = 0; i < trips; ++i) {
        GoTo(v, 1075, 14, 1009, 12);
        CarryHouseholdItem(v);
        // Drawn for each trip, so one cleaning can use both places; about seven trips in ten go to
        // the first.
        if (Percent() < 70)
            GoTo(v, 813, 36, 153, 14);
        else
            GoTo(v, 82, 22, 1321, 20);
        v.PlanToWork(1 + Variant(3));
        v.PlanToDrop();
    }
    ScriptForm::Start(v);
}

void CBehavior::Behavior181(CVillager& v) {
    v.SetBehaviorLabelId(eSayPracticeDance);
    const int d = Percent();
    const int rounds = 2 + Variant(5);
    // The place is settled before the first go and kept for all rounds: 20 gives the first
    // rectangle, 50 the second, 80 the third. Only the point inside it changes from round to
    // round.
    const Area place = d < 33 ? Area{81, 88, 1297, 66} : d < 66 ? Area{113, 66, 867, 66} : Area{1898, 78, 1337, 56};
    GoTo(v, place);
    for (int i = 0; i < rounds; ++i) {
        GoTo(v, place);
        Spin(v);
        Jumps(v, {10, 5, 10});
        // About one round in four is left without the dance steps and goes from the jumps straight
        // to the next go.
        if (Percent() < 75) v.PlanToDanceStepsB(2 + Variant(4));
    }
    ScriptForm::Start(v);
}

void CBehavior::Behavior196(CVillager& v) {
    v.SetBehaviorLabelId(eSayCleaningUpMud);
    for (int i = 0; i < 2; ++i) {
        // The two draws know nothing of each other, so both rounds can fall on the same place. The
        // modulo keeps the index within the six rows.
        GoTo(v, kMuddyPlaces[Variant(6) % 6]);
        v.PlanToBend(1);
        v.PlanToPlaySound(eSound_Sweeping);
        v.PlanToBendRepeatedly(5);
        v.PlanToStopSound();
    }
    v.PlanToBend(1);
    // Taken up only after both places are swept, so one load stands for the two of them.
    v.PlanToCarry(Percent() < 50 ? eCarrying_Water : eCarrying_BowlOfJunk);
    GoTo(v, 68, 28, 922, 48);
    // The sound covers just the bend that empties the load, and it is stopped before the drop.
    v.PlanToPlaySound(eSound_TearingBranches);
    v.PlanToBend(1);
    v.PlanToStopSound();
    v.PlanToDrop();
    ScriptForm::Start(v);
}

void CBehavior::RegisterChores() {
    // The first pair spells out its type because the element type of the list is deduced from it;
    // the bare braces after it are converted to that type. If the first entry is removed, the next
    // has to take over the spelling.
    for (auto [id, script] : {std::pair<BehaviorId, PlainScript>{118, &Behavior118}, {119, &Behavior119},
                              {122, &Behavior122}, {123, &Behavior123}, {140, &Behavior140}, {141, &Behavior141},
                              {142, &Behavior142}, {143, &Behavior143}, {144, &Behavior144}, {146, &Behavior146},
                              {149, &Behavior149}, {151, &Behavior151}, {162, &Behavior162}, {166, &Behavior166},
                              {170, &Behavior170}, {171, &Behavior171}, {172, &Behavior172}, {181, &Behavior181},
                              {196, &Behavior196}})
        Register(id, script);
}

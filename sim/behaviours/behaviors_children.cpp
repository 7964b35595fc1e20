// Children, and parents with babies: the scripts of this group and their entries in the table.
//
// Children roam, hunt for finds and play in puddles, dirt and sand; a
// pregnant villager carries the baby on outings to the bees, the herbs, the
// orchard, the amphitheater and the beach.
#include "game/sound_table.h"
#include "sim/behaviours/behavior.h"
#include "sim/behaviours/script_form.h"
#include "sim/behaviours/script_names.h"
#include "sim/villagers/villager.h"

using ScriptForm::GoTo;
using ScriptForm::Percent;
using ScriptForm::Variant;

namespace {

constexpr int kPoseBending = 0;
constexpr int kParticleDust = 4;
// Three times the pace of 100 that Behavior164 passes for its calmer steps. The chore scripts hold
// a kRun of their own, so a change here leaves theirs as it is.
constexpr int kRun = 300;

// Straightening up after a bend.
void StandUp(CVillager& v) { v.PlanToPlayPose(1, kPoseBending, true); }

// Queues one puff near the villager at a drawn offset. With dx 5 and draws of 7 and 3 it lands at
// 12, 13. The two draws have statements of their own because C++ leaves the evaluation order of
// arguments open; this way x is drawn before y.
void Dust(CVillager& v, int dx, int dxRange) {
    const int dx1 = dx + Variant(dxRange);
    const int dy1 = 10 + Variant(20);
    v.PlanToEmitParticlesNearby(kParticleDust, dx1, dy1);
}
// Each puff makes its own draws, so the two spread instead of landing on one spot. The dirt and
// sand scripts put a pair on both sides of a move.
void DustTwice(CVillager& v, int dx, int dxRange) {
    Dust(v, dx, dxRange);
    Dust(v, dx, dxRange);
}

// A lost child's moves.
void LookAround(CVillager& v) { v.PlanToSpinCounterClockwise(1); }
// The -1 and the 7 are the values the chore scripts name kFacingDefault and kHeadSpecial: no
// facing of its own, and a set position of the head.
void Call(CVillager& v) { v.PlanToWait(1 + Variant(3), eBodyPosition_ReachingN, -1, 7); }
void Hop(CVillager& v) {
    for (int i = 0; i < 3; ++i) v.PlanToJump(10);
}
// Six jumps in all, three on each side of one full call to LookAround.
void HopSpin(CVillager& v) {
    Hop(v);
    LookAround(v);
    Hop(v);
}
// Where every search for a parent gives up: sitting down, shaking its head.
void GiveUp(CVillager& v, bool walkToTheEnd) {
    // Behavior165 asks for this run because its routes end far apart. Behavior164 passes false,
    // and the child then sits down wherever its last run ended.
    if (walkToTheEnd) GoTo(v, 905, 38, 1106, 26, kRun);
    v.PlanToWait(3 + Variant(3), eBodyPosition_Sitting);
    // The head shake names the sitting position again because each plan carries its own; another
    // one here would break the pose of the wait before it.
    v.PlanToShakeHead(2 + Variant(2), eBodyPosition_Sitting);
}

// One step of a child's search: a run, a look around, a call when asked.
void Search(CVillager& v, int x, int w, int y, int h, bool call = false, int speed = kRun) {
    // Run, look, then call, so the call comes from the place just reached. Speed stands after call
    // in the parameters, so a slower step has to spell out both, as in "false, 100".
    GoTo(v, x, w, y, h, speed);
    LookAround(v);
    if (call) Call(v);
}

// A parent's showing at a place; a gurgling one may let the baby be heard.
void Showing(CVillager& v, int x, int w, int y, int h, bool gurgling) {
    GoTo(v, x, w, y, h);
    if (gurgling) {
        // The gurgle is queued before the wait and the stop after it, so the sound lasts no longer
        // than this pause. The stop is queued even when the draw gave no gurgle, which spares a
        // second test.
        if (Percent() < 20) v.PlanToPlaySound(eSound_Babygurgle2);
        v.PlanToWait(1 + Variant(4), eBodyPosition_Upright);
        v.PlanToStopSound();
    } else {
        v.PlanToWait(1 + Variant(4), eBodyPosition_Upright);
    }
    // Both forms meet here. The arm goes up for one wait and comes down for the next, so the
    // parent stands upright again before the following walk.
    v.PlanToWait(1 + Variant(5), eBodyPosition_PointingNE);
    v.PlanToWait(1 + Variant(4), eBodyPosition_Upright);
}

// A single pause in one position, where Showing goes through three. The position is drawn before
// the length.
void AmpPause(CVillager& v) {
    const int body = Percent() < 50 ? eBodyPosition_Upright : eBodyPosition_PointingNE;
    v.PlanToWait(1 + Variant(4), body);
}

// Queues the start of the sound only. The caller has to queue PlanToStopSound where the gurgle
// should end, whether or not the draw gave one.
void MaybeGurgle(CVillager& v) {
    if (Percent() < 20) v.PlanToPlaySound(eSound_Babygurgle2);
}

}  // namespace

// One draw picks one of four rounds of the island, and each round ends with some work after its
// last bend. A draw of 60 falls in the third, 50 to 74. The label has a draw of its own, so the
// words over the villager say nothing about the round taken.
void CBehavior::Behavior145(CVillager& v) {
    const int d = Percent();
    v.SetBehaviorLabelId(Percent() < 85 ? eSayLookForMushrooms : eSayLookForCollectibles);
    // Lambdas rather than values, so that each bend draws a new length when it is called. A length
    // worked out once up here would make all the bends of a round alike.
    auto bend = [&v] { v.PlanToBend(1 + Variant(3)); };
    auto work = [&v] { v.PlanToWork(1 + Variant(3)); };
    if (d < 25) {
        GoTo(v, 78, 20, 823, 42);
        bend();
        GoTo(v, 85, 30, 957, 50);
        bend();
        GoTo(v, 110, 48, 810, 22);
        bend();
        work();
    } else if (d < 50) {
        GoTo(v, 1273, 80, 566, 40);
        GoTo(v, 1177, 60, 471, 34);
        bend();
        GoTo(v, 646, 56, 469, 36);
        bend();
        work();
    } else if (d < 75) {
        GoTo(v, 646, 56, 469, 36);
        bend();
        GoTo(v, 992, 38, 700, 42);
        bend();
        work();
    } else {
        GoTo(v, 1947, 32, 1129, 20);
        work();
        GoTo(v, 1794, 54, 1346, 34);
        GoTo(v, 1938, 44, 1371, 28);
        GoTo(v, 1949, 42, 1307, 22);
        bend();
        work();
    }
    ScriptForm::Start(v);
}

// The route is fixed: fifteen runs, with StandUp after the sixth, the tenth and the fifteenth.
// Only the points inside the rectangles and the length of the final rest differ from one run of
// the script to the next.
void CBehavior::Behavior148(CVillager& v) {
    v.SetBehaviorLabelId(eSayStumbling);
    GoTo(v, 948, 32, 952, 32, kRun);
    GoTo(v, 757, 30, 965, 32, kRun);
    GoTo(v, 715, 30, 1064, 32, kRun);
    GoTo(v, 932, 34, 1197, 36, kRun);
    GoTo(v, 1052, 36, 1064, 36, kRun);
    GoTo(v, 986, 36, 1003, 38, kRun);
    StandUp(v);
    GoTo(v, 1168, 36, 1074, 36, kRun);
    GoTo(v, 1273, 38, 985, 40, kRun);
    GoTo(v, 1315, 32, 1075, 34, kRun);
    GoTo(v, 1257, 12, 1063, 12, kRun);
    StandUp(v);
    GoTo(v, 1268, 12, 1241, 12, kRun);
    GoTo(v, 1118, 12, 1348, 12, kRun);
    GoTo(v, 1019, 12, 1205, 12, kRun);
    GoTo(v, 1369, 26, 925, 28, kRun);
    GoTo(v, 1321, 12, 887, 12, kRun);
    StandUp(v);
    v.PlanToWait(3 + Variant(7), eBodyPosition_Sitting);
    ScriptForm::Start(v);
}

// After a common first walk a coin picks one of two long searches. Both are planned in full
// beforehand: nothing here looks at whether a grownup is near, so the child gives up at the end in
// either case.
void CBehavior::Behavior164(CVillager& v) {
    v.SetBehaviorLabelId(Percent() < 50 ? eSayLookForGrownup : eSayLookForGrownup2);
    GoTo(v, 894, 32, 969, 30);
    if (Percent() < 50) {
        Search(v, 962, 34, 1065, 30);
        Search(v, 1048, 40, 1425, 32);
        Search(v, 690, 34, 1594, 36, true);
        // The false is there only to reach the speed: this step is taken at 100 while the searches
        // around it run at 300.
        Search(v, 1066, 32, 1366, 36, false, 100);
        Search(v, 1120, 48, 1043, 24);
        Hop(v);
        Search(v, 1281, 52, 894, 50, true);
        Search(v, 1160, 44, 504, 38);
        Search(v, 1483, 34, 575, 34);
        Hop(v);
        // A plain run without a look around; GiveUp then seats the child here, at the far end of
        // this route.
        GoTo(v, 1496, 12, 893, 50, kRun);
    } else {
        Search(v, 768, 28, 1035, 26);
        Hop(v);
        GoTo(v, 1487, 12, 916, 58, kRun);
        GoTo(v, 1185, 48, 496, 40, kRun);
        Search(v, 970, 36, 921, 38, true, 100);
        Search(v, 1058, 52, 1474, 38);
        Hop(v);
        Search(v, 470, 12, 1624, 10);
        Search(v, 425, 22, 1496, 24);
        Search(v, 486, 24, 1641, 20, true);
        Search(v, 664, 20, 1562, 24);
        GoTo(v, 639, 32, 1446, 34, kRun);
        // The same three plans as HopSpin: three jumps, a look around, three more.
        Hop(v);
        LookAround(v);
        Hop(v);
        Search(v, 625, 64, 1625, 32);
        Search(v, 1032, 36, 1201, 58, true);
        // The rectangle and the pace are those GiveUp would use itself. This route brings the
        // child there on its own, hence the false below.
        GoTo(v, 905, 38, 1106, 26, kRun);
    }
    GiveUp(v, false);
    ScriptForm::Start(v);
}

// The route is a small tree of draws. The first third splits twice into four endings, the second
// once into two, and the last runs straight through, seven routes in all. Each of them closes with
// a Call, and only then does GiveUp send the child to the common sitting place.
void CBehavior::Behavior165(CVillager& v) {
    const int d = Percent();
    v.SetBehaviorLabelId(eSayLookForGrownup);
    GoTo(v, 912, 58, 945, 60, kRun);
    if (d < 33) {
        GoTo(v, 1079, 38, 1101, 26, kRun);
        HopSpin(v);
        // A fresh draw, independent of d. If the draws are even, each of the four endings under
        // this branch comes up about 8 times in a hundred, a quarter of 33.
        if (Percent() < 50) {
            GoTo(v, 1448, 42, 906, 74, kRun);
            if (Percent() < 50) {
                GoTo(v, 1417, 68, 547, 58, kRun);
                HopSpin(v);
                GoTo(v, 1331, 78, 687, 48, kRun);
                Call(v);
            } else {
                Search(v, 1295, 56, 517, 44, true);
                GoTo(v, 1318, 54, 639, 52, kRun);
                Call(v);
            }
        } else {
            GoTo(v, 966, 58, 1180, 54, kRun);
            HopSpin(v);
            Search(v, 1057, 50, 1419, 54, true);
            if (Percent() < 50) {
                GoTo(v, 656, 32, 1562, 28, kRun);
                HopSpin(v);
                GoTo(v, 911, 86, 1562, 54, kRun);
            } else {
                GoTo(v, 427, 34, 1610, 30, kRun);
                HopSpin(v);
                GoTo(v, 917, 62, 1582, 56, kRun);
            }
            // One Call for both routes of this half; the other half queues it inside each of its
            // branches. A new branch has to end in one or the other.
            Call(v);
        }
    } else if (d < 66) {
        GoTo(v, 1078, 58, 744, 46, kRun);
        HopSpin(v);
        GoTo(v, 1261, 60, 717, 40, kRun);
        if (Percent() < 50) {
            Search(v, 1166, 40, 507, 24, true);
            GoTo(v, 1310, 52, 770, 54, kRun);
        } else {
            Search(v, 1230, 80, 521, 36, true);
            GoTo(v, 1337, 56, 728, 52, kRun);
        }
        Call(v);
    } else {
        GoTo(v, 635, 62, 848, 40, kRun);
        HopSpin(v);
        Search(v, 338, 42, 863, 32, true);
        GoTo(v, 144, 52, 836, 46, kRun);
        HopSpin(v);
        GoTo(v, 157, 46, 981, 40, kRun);
        GoTo(v, 321, 28, 1006, 34, kRun);
        GoTo(v, 403, 58, 955, 52, kRun);
        Call(v);
    }
    GiveUp(v, true);
    ScriptForm::Start(v);
}

// The number of stops is drawn once before the loop. At each stop the pointing arm has to agree
// with the spot, so x is drawn here by hand and not inside GoTo, which would not give it back.
void CBehavior::Behavior168(CVillager& v) {
    v.SetBehaviorLabelId(eSayShowBees);
    const int n = 2 + Variant(5);
    for (int i = 0; i < n; ++i) {
        // The draw is kept because it is used twice, for the place and for the arm. A draw of 60
        // puts the parent at x 1193, pointing north-west; 52 gives 1185 and still points
        // north-east.
        const int r = Variant(105);
        const int y = 490 + Variant(38);
        v.PlanToGo(1133 + r, y);
        // From the right of the hives the bees are to the north-west.
        v.PlanToWait(2 + Variant(3), r > 52 ? eBodyPosition_PointingNW : eBodyPosition_PointingNE);
    }
    ScriptForm::Start(v);
}

// Visits the five patches in table order, so the order of the rows is the route. A new patch needs
// only a new row.
void CBehavior::Behavior169(CVillager& v) {
    struct Patch {
        int x, w, y, h;
    };
    static constexpr Patch kHerbs[] = {
        {1013, 24, 226, 26}, {714, 32, 1185, 22}, {598, 48, 1849, 26}, {1667, 52, 1550, 28}, {1855, 48, 1136, 30},
    };
    v.SetBehaviorLabelId(eSayShowHerbs);
    for (const Patch& p : kHerbs) {
        GoTo(v, p.x, p.w, p.y, p.h);
        v.PlanToWait(2 + Variant(3), eBodyPosition_PointingNE);
        v.PlanToWait(2 + Variant(3), eBodyPosition_PointingNW);
    }
    ScriptForm::Start(v);
}

// Two walks of three showings, chosen by a coin. In both of them only the middle showing is the
// gurgling one, so the baby is heard at most once on an outing.
void CBehavior::Behavior173(CVillager& v) {
    v.SetBehaviorLabelId(eSayShowBabyOrchards);
    GoTo(v, 1348, 58, 1047, 56);
    GoTo(v, 1433, 26, 1174, 30);
    if (Percent() < 50) {
        Showing(v, 1696, 68, 1274, 44, false);
        Showing(v, 1602, 50, 1316, 40, true);
        Showing(v, 1409, 18, 1213, 32, false);
    } else {
        Showing(v, 1519, 34, 1345, 34, false);
        Showing(v, 1657, 38, 1248, 26, true);
        Showing(v, 1444, 44, 1120, 30, false);
    }
    ScriptForm::Start(v);
}

// The first half of the draw gives a tour with pauses and two chances of a gurgle, the second a
// plain walk without either.
void CBehavior::Behavior178(CVillager& v) {
    v.SetBehaviorLabelId(eSayShowBabyAmp);
    GoTo(v, 862, 110, 730, 42);
    if (Percent() < 50) {
        GoTo(v, 666, 46, 542, 38);
        AmpPause(v);
        // Started before the walk and stopped after it, so this gurgle accompanies the parent on
        // the way. The later one is closed after a pause and is heard standing.
        MaybeGurgle(v);
        GoTo(v, 771, 34, 660, 40);
        v.PlanToStopSound();
        AmpPause(v);
        GoTo(v, 802, 24, 712, 22);
        AmpPause(v);
        GoTo(v, 681, 26, 784, 24);
        AmpPause(v);
        GoTo(v, 646, 22, 794, 18);
        AmpPause(v);
        GoTo(v, 624, 70, 669, 82);
        MaybeGurgle(v);
        AmpPause(v);
        v.PlanToStopSound();
        // The same rectangle as before on purpose: the point is drawn again at each go, so the
        // parent shifts about within it.
        GoTo(v, 624, 70, 669, 82);
        AmpPause(v);
        GoTo(v, 624, 70, 669, 82);
        AmpPause(v);
    } else {
        GoTo(v, 618, 16, 795, 18);
        GoTo(v, 688, 38, 793, 20);
        GoTo(v, 804, 34, 731, 24);
        GoTo(v, 762, 40, 605, 32);
        for (int i = 0; i < 3; ++i) GoTo(v, 625, 70, 642, 94);
    }
    ScriptForm::Start(v);
}

// Both routes lead back to nearly the same stretch as the first go, and the rest is shared: the
// possible gurgle is queued before lying down and stopped on getting up.
void CBehavior::Behavior179(CVillager& v) {
    v.SetBehaviorLabelId(eSaySunBaby);
    GoTo(v, 1328, 152, 560, 42);
    if (Percent() < 50) {
        GoTo(v, 1358, 32, 465, 28);
        GoTo(v, 1532, 32, 628, 24);
        GoTo(v, 1311, 160, 564, 40);
    } else {
        GoTo(v, 1512, 26, 588, 24);
        GoTo(v, 1389, 28, 498, 24);
        GoTo(v, 1338, 158, 565, 40);
    }
    MaybeGurgle(v);
    v.PlanToLieDown(6 + Variant(6));
    v.PlanToStopSound();
    ScriptForm::Start(v);
}

void CBehavior::Behavior180(CVillager& v) {
    struct Puddle {
        int x, w, y, h;
    };
    static constexpr Puddle kPuddles[] = {
        {625, 52, 624, 56}, {612, 80, 689, 36}, {525, 80, 717, 40}, {676, 74, 718, 52}};
    const int d = Percent();
    // The draw is cut into quarters, so 60 gives index 2, the third puddle. It is chosen once,
    // outside the loop, and all five rounds stay at that puddle.
    const Puddle& p = kPuddles[d < 25 ? 0 : d < 50 ? 1 : d < 75 ? 2 : 3];
    v.SetBehaviorLabelId(eSayPlayPuddles);
    for (int i = 0; i < 5; ++i) {
        GoTo(v, p.x, p.w, p.y, p.h, kRun);
        Hop(v);
        if (Percent() < 50)
            v.PlanToReachUpAndDown(2 + Variant(4));
        else
            v.PlanToDanceStepsB(2 + Variant(4));
        // A coin separate from the one above, so a round can hold either move with or without the
        // spin.
        if (Percent() < 50) v.PlanToSpinCounterClockwise(2 + Variant(3));
    }
    ScriptForm::Start(v);
}

// Six rounds in one large patch. A round is a go, perhaps a sound, dust, one of four moves and
// dust again; the stop at its end keeps a sound from running on into the next round.
void CBehavior::Behavior190(CVillager& v) {
    v.SetBehaviorLabelId(eSayPlayInDirt);
    for (int i = 0; i < 6; ++i) {
        GoTo(v, 1695, 138, 1293, 102);
        // The second draw is made only when the first fails. With even draws that is 20 rounds in
        // a hundred with giggles, 16 with branches (a fifth of the other 80) and 64 silent.
        if (Percent() < 20)
            v.PlanToPlaySound(eSound_Giggles);
        else if (Percent() < 20)
            v.PlanToPlaySound(eSound_TearingBranches);
        DustTwice(v, 5, 20);
        switch (Variant(4)) {
            case 0:
                v.PlanToBend(1);
                v.PlanToWait(3 + Variant(3), eBodyPosition_Lying);
                break;
            case 1: v.PlanToWait(2 + Variant(2), eBodyPosition_Sitting); break;
            case 2: v.PlanToBendRepeatedly(3 + Variant(4)); break;
            default:
                // Rolling about: lying and sitting take turns three times, one unit of wait each.
                for (int j = 0; j < 3; ++j) {
                    v.PlanToWait(1, eBodyPosition_Lying);
                    v.PlanToWait(1, eBodyPosition_Sitting);
                }
                break;
        }
        DustTwice(v, 5, 20);
        v.PlanToStopSound();
    }
    ScriptForm::Start(v);
}

// Five exchanges of a parent's sound and a baby's answer. Each sound is followed by a wait and a
// stop, so the two voices take turns and do not overlap.
void CBehavior::Behavior194(CVillager& v) {
    v.SetBehaviorLabelId(eSayTeachingBabyToTalk);
    GoTo(v, 136, 56, 836, 58);
    // The parent's own voice, the same of the nine for every run by family.
    const int family = v.GetIdentity().GetFamilyIndex();
    // The double modulo brings a negative index into range as well: family 10 gives 1, and family
    // -1 gives 8, where a single modulo would give -1 and a sound before the first. It relies on
    // the nine voices standing one after another in the sound table.
    const int voice = eSound_Ohwoman_First + ((family % 9) + 9) % 9;
    for (int i = 0; i < 5; ++i) {
        switch (Variant(3)) {
            case 0: v.PlanToPlaySound(voice, 0.3f); break;
            case 1: v.PlanToPlaySound(eSound_Whistling, 0.4f); break;
            default: v.PlanToPlaySound(eSound_Kiss, 0.3f); break;
        }
        v.PlanToWait(2, eBodyPosition_Still);
        v.PlanToStopSound();
        switch (Variant(3)) {
            case 0: v.PlanToPlaySound(eSound_Giggles, 0.5f); break;
            case 1: v.PlanToPlaySound(eSound_Babygurgle2, 0.5f); break;
            default: v.PlanToPlaySound(eSound_Hicup, 0.3f); break;
        }
        v.PlanToWait(2, eBodyPosition_Still);
        v.PlanToStopSound();
    }
    ScriptForm::Start(v);
}

// The same shape of round as Behavior190, but the place is drawn again each time from three
// neighbouring rectangles, so the child drifts along the sand.
void CBehavior::Behavior195(CVillager& v) {
    v.SetBehaviorLabelId(eSayPlayingInSand);
    for (int i = 0; i < 6; ++i) {
        switch (Variant(3)) {
            case 0: GoTo(v, 1277, 74, 586, 46); break;
            case 1: GoTo(v, 1355, 86, 650, 42); break;
            default: GoTo(v, 1423, 80, 709, 42); break;
        }
        if (Percent() < 20) v.PlanToPlaySound(eSound_Giggles);
        DustTwice(v, 1, 20);
        switch (Variant(4)) {
            case 0:
                v.PlanToBend(1);
                v.PlanToWait(7 + Variant(10), eBodyPosition_Bent);
                break;
            case 1: v.PlanToWait(4 + Variant(4), eBodyPosition_Sitting); break;
            case 2: v.PlanToBendRepeatedly(6 + Variant(10)); break;
            default:
                v.PlanToWait(2, eBodyPosition_Watching);
                // The bend leads into the bent wait that follows; without it the child would go
                // from watching straight into the bent position.
                v.PlanToBend(1);
                v.PlanToWait(3 + Variant(3), eBodyPosition_Bent);
                break;
        }
        DustTwice(v, 1, 20);
        v.PlanToStopSound();
    }
    ScriptForm::Start(v);
}

// The number is the key of the entry and has to match the script's own. A script added above but
// not entered here gets no entry from this group.
void CBehavior::RegisterChildren() {
    Register(145, &Behavior145);
    Register(148, &Behavior148);
    Register(164, &Behavior164);
    Register(165, &Behavior165);
    Register(168, &Behavior168);
    Register(169, &Behavior169);
    Register(173, &Behavior173);
    Register(178, &Behavior178);
    Register(179, &Behavior179);
    Register(180, &Behavior180);
    Register(190, &Behavior190);
    Register(194, &Behavior194);
    Register(195, &Behavior195);
}

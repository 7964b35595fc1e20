// Potions and alchemy: the scripts of this group and their entries in the table.
//
// Herbs are gathered onto the alchemy table, carried into the pot by the
// alchemist and brewed; villagers drink the potion or empty the pot. The
// rest are what a potion's effect makes its drinker do.
#include "game/sound_table.h"
#include "sim/behaviours/behavior.h"
#include "sim/behaviours/script_form.h"
#include "sim/behaviours/script_names.h"
#include "sim/puzzles/alchemy_table.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/villagers/villager.h"
#include "sim/world/content_map.h"

using ScriptForm::Fuzzy;
using ScriptForm::GoTo;

namespace {
// R(n) draws from 0 up to n - 1, and Behavior191 relies on that when it indexes a three-entry
// table with R(3). So 3 + R(5) gives 3 to 7, and R(100) < 50 picks one of two ways about evenly.
constexpr auto R = &ScriptForm::Variant;
constexpr int kPoseBending = 0;
constexpr int kRun = 300;
constexpr int kSlow = 40;
constexpr int kHeadRandom = -2;
constexpr int kHeadToViewer = 7;
constexpr int kFacingDefault = -1;
constexpr int kParticleAlgae = 5;
constexpr int kParticleBubbles = 7;

// A fuzzy point's rectangle: top-left corner and size.
struct Box {
    int x, y, w, h;
};

// The corner comes first here and the size second. The calls below that pass four bare numbers go
// to ScriptForm::GoTo, which lists them in another order: Behavior155 has Box{432, 1374, 32, 30}
// and, for the same place, 432, 32, 1374, 30. Swapping the two styles sends the villager
// elsewhere.
void GoTo(CVillager& v, const Box& b, int speed = 100) { v.PlanToGo(Fuzzy(b.x, b.y, b.w, b.h), speed); }

void Jumps(CVillager& v, int height, int n) {
    for (int i = 0; i < n; ++i) v.PlanToJump(height);
}

// The sick bay where the dizzy, the sleepy and the entranced go: one of its
// two rooms, a point drawn in it.
ruaPoint SickBay() { return R(100) < 50 ? Fuzzy(276, 1378, 32, 32) : Fuzzy(444, 1380, 32, 32); }

// What a stinky, soapy or hiccuping villager does at each stop.
enum Outburst { eBelch, eBubbles, eHiccup };
// Only adds steps to a plan that is already open, so the caller must have called ScriptForm::Begin
// and must call Start after the last burst. Particles and sound are queued ahead of the jump, so
// that they accompany it.
void Burst(CVillager& v, Outburst o) {
    switch (o) {
        case eBelch:
            v.PlanToEmitParticlesNearby(kParticleAlgae, -25, -25);
            v.PlanToPlaySound(eSound_Belch, 0.5f);
            v.PlanToJump(5);
            break;
        case eBubbles:
            v.PlanToEmitParticlesNearby(kParticleBubbles, 0, 0);
            v.PlanToPlaySound(eSound_Drip);
            v.PlanToJump(5);
            break;
        case eHiccup:
            v.PlanToPlaySound(eSound_Hicup);
            v.PlanToJump(10);
            v.PlanToWait(1, eBodyPosition_Still);
            break;
    }
}

// The long walk of a fresh outburst, stopping nine times.
void BurstAlongTheRoute(CVillager& v, int label, Outburst o) {
    // The last three entries are the same rectangle on purpose of the count: each is walked to
    // separately and gets its own point, so the villager ends by wandering within x 853 to 1007
    // and y 1454 to 1584.
    static constexpr Box kStops[9] = {
        {296, 1378, 30, 28}, {343, 1476, 12, 12},   {434, 1485, 24, 24},   {433, 1596, 30, 28},   {477, 1647, 26, 26},
        {780, 1580, 36, 36}, {853, 1454, 154, 130}, {853, 1454, 154, 130}, {853, 1454, 154, 130},
    };
    ScriptForm::Begin(v, label);
    for (const Box& stop : kStops) {
        GoTo(v, stop);
        Burst(v, o);
    }
    ScriptForm::Start(v);
}

// The same outburst again while the effect lasts: eight stops on the green.
void BurstOnTheGreen(CVillager& v, int label, Outburst o) {
    ScriptForm::Begin(v, label);
    for (int i = 0; i < 8; ++i) {
        // Every pass names the same wide rectangle, and the point is drawn anew each time, which
        // is what keeps the villager moving between bursts.
        GoTo(v, 1019, 206, 1046, 72);
        Burst(v, o);
    }
    ScriptForm::Start(v);
}

// Drinking at the pot; 113 then takes the potion, 193 only smells it.
void DrinkAtPot(CVillager& v) {
    // Leaves the plan open: the caller begins it and starts it, which lets Behavior113 add its
    // puzzle step behind the drinking. The sound is stopped only after the 2 or 3 seconds of work,
    // so it lasts as long as the drinking does.
    v.PlanToGo(eObject_AlchemyPot);
    v.PlanToPlaySound(eSound_Drinking, 0.5f);
    v.PlanToWork(2 + R(2));
    v.PlanToStopSound();
    v.PlanToWait(1, eBodyPosition_Upright);
}
}  // namespace

// Makes one round trip from table to pot for each place, in slot order. The items are read from
// the table while the plan is being made, not when the villager arrives, so a later change on the
// table does not alter the steps already queued.
void CBehavior::Behavior111(CVillager& v) {
    ScriptForm::Begin(v, eSayDoAlchemy);
    const CAlchemyTable& table = CAlchemyTable::GetInstance();
    for (int slot = 0; slot < CAlchemyTable::kPlaces; ++slot) {
        v.PlanToGo(eObject_AlchemyTable, 150);
        // An empty place carries nothing.
        v.PlanToCarry(table.GetSlotItem(slot));
        v.PlanToGo(eObject_AlchemyPot, 150);
        // Each trip works six seconds at the pot: two with the herb still in hand, two after the
        // drop, both to the cooking sound, and two more once the sound has stopped.
        v.PlanToPlaySound(eSound_Cooking);
        v.PlanToWork(2);
        v.PlanToDrop();
        v.PlanToPlaySound(eSound_Cooking);
        v.PlanToWork(2);
        v.PlanToStopSound();
        v.PlanToWork(2);
    }
    v.PlanToWork(3);
    ScriptForm::Start(v);
}

void CBehavior::Behavior112(CVillager& v) {
    ScriptForm::Begin(v, eSayEmptyPot);
    v.PlanToGo(eObject_AlchemyPot);
    v.PlanToBend(3);
    v.PlanToCarry(eCarrying_Water);
    // The reset is a step of the plan like the others. It takes its turn after the villager has
    // bent at the pot and taken up the water, and before the walk to the spot where the water is
    // poured out.
    v.PlanToResetPuzzle(ePuzzle_PotionBrewing);
    v.PlanToGo(Fuzzy(244, 1359, 12, 12));
    v.PlanToPlaySound(eSound_Splash1);
    v.PlanToDrop();
    v.PlanToWork(3);
    v.PlanToStopSound();
    v.PlanToBend(3);
    ScriptForm::Start(v);
}

void CBehavior::Behavior113(CVillager& v) {
    ScriptForm::Begin(v, eSayUsePotion);
    DrinkAtPot(v);
    // The script itself names no effect; it hands the drinker to the brewing puzzle. The step
    // stands last so that it comes after the drinking is over. Behavior193 is the same script
    // without it, under another label.
    v.PlanToWorkOnPuzzle(ePuzzle_PotionBrewing);
    ScriptForm::Start(v);
}

// There is no walk, so the villager gathers where it already stands. The first parameter is the
// item to carry, and with no drop at the end the herb stays in hand when the script is over.
void CBehavior::Behavior115(CVillager& v, const CBehaviorArgs& params) {
    ScriptForm::Begin(v, eSayGatherHerbs);
    v.PlanToPlaySound(eSound_TearingBranches);
    v.PlanToWork(3 + R(2));
    v.PlanToStopSound();
    v.PlanToCarry(params.GetInt(0));
    ScriptForm::Start(v);
}

void CBehavior::Behavior163(CVillager& v) {
    // The vial is in hand from the start; the registry may refuse it.
    v.SetCarriedItem(eCarrying_SharkCharmerVial);
    ScriptForm::Begin(v, eSayCarryVialToOcean);
    v.PlanToGo(eObject_Ocean);
    v.PlanToBend(1);
    v.PlanToDrop();
    v.PlanToPlayPose(1, kPoseBending, true);
    ScriptForm::Start(v);
}

void CBehavior::Behavior150(CVillager& v) {
    ScriptForm::Begin(v, eSayDoingExercise);
    // Gives 3 to 7 laps. It is drawn before the choice of exercise, but only the rock carrying
    // reads it; the circuit has a fixed seven stops.
    const int laps = 3 + R(5);
    if (R(100) < 50) {
        static constexpr Box kCircuit[7] = {{1283, 930, 58, 48},  {1458, 691, 48, 38}, {1312, 535, 52, 40},
                                            {1078, 548, 60, 30},  {1003, 598, 52, 38}, {990, 819, 50, 44},
                                            {969, 1068, 88, 36}};
        for (const Box& b : kCircuit) {
            GoTo(v, b, kRun);
            v.PlanToBendRepeatedly(3);
        }
    } else {
        // Carrying rocks up the hill and back.
        GoTo(v, 1210, 58, 471, 18, kRun);
        v.PlanToBend(1);
        v.PlanToCarry(eCarrying_Rocks);
        // The rocks are picked up before the loop and dropped after it, so they are in hand on
        // every lap. With laps at 4 the villager makes eight loaded walks.
        for (int i = 0; i < laps; ++i) {
            GoTo(v, 939, 122, 506, 28, kRun);
            GoTo(v, 928, 96, 244, 38, kRun);
        }
        v.PlanToBend(1);
        v.PlanToDrop();
        GoTo(v, 908, 26, 212, 20, kRun);
        v.PlanToBendRepeatedly(3);
    }
    // Both exercises meet here and share the same finish, so the construction lesson is earned
    // whichever was drawn, and only as the last step.
    v.PlanToSpinClockwise(1);
    Jumps(v, 15, 2);
    v.PlanToReachAndWatch(3);
    v.PlanToLearn(eSkill_Construction);
    ScriptForm::Start(v);
}

void CBehavior::Behavior152(CVillager& v) {
    // Nothing in the order of steps is drawn; only the points within the small rectangles vary.
    // The slow speed of 40 on every walk makes the stagger, and the villager goes down in stages:
    // sitting, then lying for five seconds, then sitting up again.
    ScriptForm::Begin(v, eSayFaint);
    GoTo(v, 372, 18, 1349, 16, kSlow);
    GoTo(v, 349, 16, 1345, 18, kSlow);
    GoTo(v, 349, 16, 1365, 18, kSlow);
    v.PlanToSpinClockwise(1);
    v.PlanToShakeHead(1, eBodyPosition_Sitting);
    GoTo(v, 328, 20, 1364, 16, kSlow);
    GoTo(v, 284, 22, 1359, 18, kSlow);
    GoTo(v, 293, 22, 1386, 18, kSlow);
    v.PlanToSpinClockwise(1);
    v.PlanToWait(5, eBodyPosition_Lying);
    v.PlanToShakeHead(1, eBodyPosition_Sitting);
    v.PlanToShakeHead(2, eBodyPosition_Sitting);
    ScriptForm::Start(v);
}

void CBehavior::Behavior153(CVillager& v) {
    ScriptForm::Begin(v, eSayTooCold);
    GoTo(v, 396, 28, 1354, 32);
    v.PlanToWork(1);
    GoTo(v, 461, 12, 1416, 48);
    GoTo(v, 427, 22, 1510, 42);
    v.PlanToShakeHead(1 + R(2), eBodyPosition_Sitting);
    GoTo(v, 427, 44, 1583, 40);
    GoTo(v, 716, 86, 1593, 56);
    GoTo(v, 1037, 106, 1305, 80);
    GoTo(v, 932, 12, 1051, 80);
    v.PlanToBend(1);
    // Waits 5 to 11 seconds at the end of the route. The default facing has to be spelled out
    // because the head argument comes after it.
    v.PlanToWait(5 + R(7), eBodyPosition_Bent, kFacingDefault, kHeadRandom);
    ScriptForm::Start(v);
}

void CBehavior::Behavior154(CVillager& v) {
    ScriptForm::Begin(v, eSayTooHot);
    GoTo(v, 392, 22, 1353, 18, kRun);
    // This draw settles only the opening. The first way gives three hops of two jumps, six in all;
    // the second follows the table for 3 + 2 + 2 + 3 + 2, twelve in all. Both then join the same
    // run across the village.
    if (R(100) < 50) {
        for (int i = 0; i < 3; ++i) {
            GoTo(v, 413, 42, 1359, 44, kRun);
            Jumps(v, 10, 2);
        }
    } else {
        // Hopping about the yard: where, and how many jumps there.
        static constexpr struct {
            Box at;
            int jumps;
        } kHops[5] = {{{275, 1333, 60, 30}, 3}, {{275, 1333, 60, 30}, 2}, {{240, 1372, 40, 42}, 2},
                      {{240, 1372, 40, 42}, 3}, {{240, 1372, 40, 42}, 2}};
        for (const auto& hop : kHops) {
            GoTo(v, hop.at, kRun);
            Jumps(v, 10, hop.jumps);
        }
    }
    GoTo(v, 419, 42, 1584, 34, kRun);
    GoTo(v, 707, 104, 1571, 90, kRun);
    GoTo(v, 1045, 142, 1359, 130, kRun);
    GoTo(v, 887, 128, 915, 108, kRun);
    // A second draw, independent of the first, picks where the run ends, so any opening can be
    // followed by either ending.
    if (R(100) < 50) {
        GoTo(v, 200, 62, 826, 18, kRun);
        v.PlanToWork(3);
        v.PlanToWait(2, eBodyPosition_PointingNE, kFacingDefault, kHeadRandom);
        v.PlanToWait(2, eBodyPosition_PointingNW, kFacingDefault, kHeadRandom);
        v.PlanToWork(1 + R(3));
        v.PlanToBend(2 + R(3));
    } else {
        GoTo(v, 1453, 116, 408, 108, kRun);
        v.PlanToBend(2 + R(5));
    }
    ScriptForm::Start(v);
}

void CBehavior::Behavior155(CVillager& v) {
    ScriptForm::Begin(v, eSayItchy);
    // Drawn once and kept, so that every walk down to the last stays in the same rectangle and
    // reads as fidgeting on the spot. Drawing again for each walk would send the villager back and
    // forth between the two.
    const Box p = R(100) < 50 ? Box{432, 1374, 32, 30} : Box{267, 1365, 32, 30};
    GoTo(v, p, 150);
    v.PlanToSpinCounterClockwise(1);
    GoTo(v, p, kRun);
    Jumps(v, 10, 2);
    GoTo(v, p, kRun);
    v.PlanToSpinClockwise(1);
    v.PlanToWork(1);
    Jumps(v, 10, 2);
    GoTo(v, p, kRun);
    v.PlanToJump(10);
    v.PlanToWork(1);
    v.PlanToSpinClockwise(1);
    Jumps(v, 10, 2);
    // The last walk goes to the first of the two rectangles whichever was drawn, so a villager
    // that scratched in the other one changes places here.
    GoTo(v, 432, 32, 1374, 30, kRun);
    v.PlanToJump(10);
    v.PlanToWork(1);
    Jumps(v, 10, 3);
    ScriptForm::Start(v);
}

void CBehavior::Behavior156(CVillager& v) {
    ScriptForm::Begin(v, eSayParalyzed);
    // SickBay has chosen its room and point by the time the walk is queued. Each of the four
    // scripts that use it calls it once, so the villager stays in the room it was first sent to.
    v.PlanToGo(SickBay(), kRun);
    v.PlanToWait(4 + R(5), eBodyPosition_Still, kFacingDefault, kHeadToViewer);
    ScriptForm::Start(v);
}

void CBehavior::Behavior158(CVillager& v) {
    ScriptForm::Begin(v, eSayNeedLieDown);
    v.PlanToGo(SickBay(), kRun);
    v.PlanToLieDown(4 + R(7));
    ScriptForm::Start(v);
}

void CBehavior::Behavior159(CVillager& v) {
    ScriptForm::Begin(v, eSayNeedSitDown);
    v.PlanToGo(SickBay(), kRun);
    v.PlanToWait(4 + R(4), eBodyPosition_Sitting);
    v.PlanToShakeHead(1, eBodyPosition_Sitting);
    ScriptForm::Start(v);
}

void CBehavior::Behavior160(CVillager& v) {
    ScriptForm::Begin(v, eSaySprituality);
    v.PlanToGo(SickBay(), kRun);
    v.PlanToSpinCounterClockwise(1);
    v.PlanToReachAndWatch(1);
    v.PlanToWait(4 + R(3), eBodyPosition_ReachingN, kFacingDefault, kHeadToViewer);
    ScriptForm::Start(v);
}

void CBehavior::Behavior161(CVillager& v) {
    ScriptForm::Begin(v, eSayTrance);
    // Captures the villager by reference, which holds because the lambda is used only within this
    // method. It keeps the body, facing and head alike for every pause, leaving just the length to
    // vary.
    auto still = [&v](int seconds) { v.PlanToWait(seconds, eBodyPosition_Still, kFacingDefault, kHeadToViewer); };
    GoTo(v, 398, 20, 1350, 24, kSlow);
    if (R(100) < 50) {
        GoTo(v, 451, 22, 1362, 24, kSlow);
        still(1 + R(3));
        GoTo(v, 496, 44, 1327, 26, kSlow);
        GoTo(v, 555, 32, 1335, 26, kSlow);
        still(10 + R(13));
        GoTo(v, 530, 24, 1371, 24, kSlow);
    } else {
        GoTo(v, 309, 38, 1331, 28, kSlow);
        GoTo(v, 280, 16, 1327, 20, kSlow);
        still(1 + R(3));
        GoTo(v, 260, 22, 1363, 24, kSlow);
        still(10 + R(13));
        GoTo(v, 254, 22, 1412, 24, kSlow);
    }
    // Reached from both routes. Each route has already paused for 1 to 3 and for 10 to 22 seconds,
    // and this adds 11 to 40, so the trance stands still for 22 to 65 seconds besides the walking.
    still(11 + R(30));
    ScriptForm::Start(v);
}

void CBehavior::Behavior182(CVillager& v) { BurstAlongTheRoute(v, eSayGarlicBreath, eBelch); }
void CBehavior::Behavior183(CVillager& v) { BurstAlongTheRoute(v, eSayBubbleBreath, eBubbles); }
void CBehavior::Behavior184(CVillager& v) { BurstAlongTheRoute(v, eSayHiccups, eHiccup); }
// The second set does not follow the order of the first: hiccups are 184 and 185, garlic breath
// 182 and 186, bubble breath 183 and 187. Take care to match by label, not by position.
void CBehavior::Behavior185(CVillager& v) { BurstOnTheGreen(v, eSayHiccups, eHiccup); }
void CBehavior::Behavior186(CVillager& v) { BurstOnTheGreen(v, eSayGarlicBreath, eBelch); }
void CBehavior::Behavior187(CVillager& v) { BurstOnTheGreen(v, eSayBubbleBreath, eBubbles); }

void CBehavior::Behavior191(CVillager& v) {
    ScriptForm::Begin(v, eSayCrazy);
    static constexpr Box kWanders[3] = {{1096, 1047, 70, 72}, {948, 1039, 72, 70}, {1282, 1040, 80, 82}};
    // All draws are made while planning, so the ten rounds are settled before the villager takes a
    // step. Places may repeat from one round to the next.
    for (int round = 0; round < 10; ++round) {
        if (R(100) < 10) v.PlanToPlaySound(eSound_Mumble);
        GoTo(v, kWanders[R(3)], kRun);
        if (R(100) < 20) v.PlanToPlaySound(eSound_Mumble);
        if (R(100) < 10) v.PlanToPlaySound(eSound_Whistling);
        // A draw of 0 falls to the default and adds no pause, so that round goes straight on to
        // stopping the sound.
        switch (R(3)) {
            case 1: v.PlanToWait(1, eBodyPosition_Sitting); break;
            case 2: v.PlanToShakeHead(2, eBodyPosition_PointingSE); break;
            default: break;
        }
        // A mumble or a whistle never outlasts its round.
        v.PlanToStopSound();
    }
    ScriptForm::Start(v);
}

void CBehavior::Behavior192(CVillager& v) {
    ScriptForm::Begin(v, eSayBlind);
    // The pace falls along the way: two runs, one walk at the usual speed, then three at the slow
    // 40. The sitting pauses come only between the first four legs.
    GoTo(v, 243, 12, 1370, 12, kRun);
    v.PlanToWait(3, eBodyPosition_Sitting);
    GoTo(v, 329, 12, 1420, 12, kRun);
    v.PlanToWait(3, eBodyPosition_Sitting);
    GoTo(v, 300, 12, 1476, 12);
    v.PlanToWait(3, eBodyPosition_Sitting);
    GoTo(v, 440, 12, 1486, 12, kSlow);
    GoTo(v, 447, 12, 1628, 12, kSlow);
    GoTo(v, 747, 12, 1629, 12, kSlow);
    ScriptForm::Start(v);
}

void CBehavior::Behavior193(CVillager& v) {
    ScriptForm::Begin(v, eSayGoingToSweetPotion);
    DrinkAtPot(v);
    ScriptForm::Start(v);
}

void CBehavior::RegisterPotions() {
    // Each number must go with the method of the same number, since scripts are started by number.
    // Behavior115 takes arguments and so needs RegisterWithParams. The gaps are not all free: 114,
    // for one, is entered by RegisterPuzzleWork.
    Register(111, &Behavior111);
    Register(112, &Behavior112);
    Register(113, &Behavior113);
    RegisterWithParams(115, &Behavior115);
    Register(150, &Behavior150);
    Register(152, &Behavior152);
    Register(153, &Behavior153);
    Register(154, &Behavior154);
    Register(155, &Behavior155);
    Register(156, &Behavior156);
    Register(158, &Behavior158);
    Register(159, &Behavior159);
    Register(160, &Behavior160);
    Register(161, &Behavior161);
    Register(163, &Behavior163);
    Register(182, &Behavior182);
    Register(183, &Behavior183);
    Register(184, &Behavior184);
    Register(185, &Behavior185);
    Register(186, &Behavior186);
    Register(187, &Behavior187);
    Register(191, &Behavior191);
    Register(192, &Behavior192);
    Register(193, &Behavior193);
}

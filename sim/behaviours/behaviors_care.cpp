// Care, health and family: the scripts of this group and their entries in the table.
#include "game/food_store.h"
#include "game/sound_table.h"
#include "sim/behaviours/behavior.h"
#include "sim/behaviours/script_form.h"
#include "sim/behaviours/script_names.h"
#include "sim/behaviours/script_services.h"
#include "sim/villagers/villager.h"
#include "sim/world/content_map.h"

namespace {
using ScriptForm::Fuzzy;
// A constant pointer to ScriptForm::Variant, so R(100) draws exactly as Variant(100) does.
constexpr auto R = &ScriptForm::Variant;

bool IsPregnant(const CVillager& v) { return v.GetPhysiology().IsPregnant(); }

// What is on the mind of a villager who walks about for no reason: the baby
// it carries, the food store, room to grow, or else the given thought.
int Worry(const CVillager& v, int otherwise) {
    // The first reason that holds wins, so a pregnant villager thinks of the baby even while food
    // is low, and the caller's own thought comes last.
    if (IsPregnant(v)) return eCaringBaby;
    if (CFoodStore::GetInstance().IsLow()) return eWorriedFood;
    // When the tribe cannot grow, a population of 89 gives the housing worry, while 90 or more
    // falls through to the caller's thought.
    if (!ScriptServices::CanPopulationGrow() && ScriptServices::GetPopulation() < 90) return eWorriedHousing;
    return otherwise;
}

// The hospital's yard and the sick bay's seats.
ruaPoint SickBay() { return Fuzzy(1160, 1590, 138, 94); }
ruaPoint HospitalYard() { return Fuzzy(643, 1400, 300, 62); }

// Out of the hospital, west or east.
void LeaveHospital(CVillager& v) {
    // The side is drawn while the plan is being made, not when the villager reaches the door, so
    // it is fixed once queued.
    if (R(100) < 50)
        v.PlanToGo(Fuzzy(574, 1330, 50, 62), 40);
    else
        v.PlanToGo(Fuzzy(990, 1356, 70, 62), 40);
}

// A baby sound now and then: a draw below the chance plays it.
void MaybeSound(CVillager& v, int chance, int sound) {
    // A draw that fails adds nothing to the queue. The callers queue PlanToStopSound without
    // asking whether a sound was planned.
    if (R(100) < chance) v.PlanToPlaySound(sound);
}

// One sneeze with its jump and pause. The stop is queued after the wait, so the sound has the
// whole pause to play; with base 5, spread 3 and a draw of 2 the pause is 7.
void SneezeAndWait(CVillager& v, int base, int spread) {
    v.PlanToPlaySound(eSound_FemaleSneeze);
    v.PlanToJump(20);
    v.PlanToWait(base + R(spread), eBodyPosition_Upright);
    v.PlanToStopSound();
}

// One stop for looking out, with body and head both turned northeast. The gurgle, if drawn, is
// queued before the wait so that it is heard during it.
void WatchReef(CVillager& v) {
    MaybeSound(v, 20, eSound_Babygurgle2);
    v.PlanToWait(10 + R(15), eBodyPosition_Still, eDirection_Northeast, eHeadDirection_Northeast);
    v.PlanToStopSound();
}
}  // namespace

// Pregnancy is read once and steers the label, the sound and the second walk, so the three agree
// within one plan.
void CBehavior::Behavior0(CVillager& v) {
    const bool pregnant = IsPregnant(v);
    ScriptForm::Begin(v, pregnant ? eSayCaringForBaby : eSayUnsure);
    v.PlanToGo(Fuzzy(1015, 1044, 226, 68), 40);
    if (pregnant) v.PlanToPlaySound(eSound_Babygurgle2);
    v.PlanToWait(2 + R(5), eBodyPosition_Sitting);
    // The draw comes first in the condition, so it is used up even when the villager is pregnant
    // and the walk is skipped.
    if (R(100) < 51 && !pregnant) {
        v.PlanToGo(Fuzzy(842, 738, 130, 260), 40);
        v.PlanToShakeHead(4, eBodyPosition_Upright);
    }
    v.PlanToWait(5 + R(7), eBodyPosition_Sitting);
    v.PlanToStopSound();
    ScriptForm::Start(v);
}

void CBehavior::Behavior4(CVillager& v) {
    ScriptForm::Begin(v, eSayEmbracing);
    v.PlanToEmbrace();
    v.PlanToWait(1, eBodyPosition_Upright);
    ScriptForm::Start(v);
}

void CBehavior::Behavior5(CVillager& v) {
    ScriptForm::Begin(v, eSayWaitingSomeone);
    // Waits are in seconds, the unit SetSitDuration stores for Behavior52, so this one lasts a
    // minute.
    v.PlanToWait(60, eBodyPosition_Upright);
    ScriptForm::Start(v);
}

void CBehavior::Behavior45(CVillager& v) {
    ScriptForm::Begin(v, eSayNotFeelWell);
    const bool restless = v.Dislikes(eTopic_Resting) || v.Dislikes(eTopic_Sitting);
    for (int round = 0; round < 2; ++round) {
        // A villager that dislikes resting or sitting gets four more walks in front of each round.
        // SickBay() is called anew each time, so every walk draws its own point.
        if (restless)
            for (int i = 0; i < 4; ++i) v.PlanToGo(SickBay(), 40);
        switch (R(3)) {
        case 0:
            v.PlanToGo(SickBay(), 40);
            v.PlanToBend(1);
            // The remainder keeps the addition between 0 and 4 for draws of 0 or more: a draw of
            // 73 gives 73 % 5 = 3 and a sitting of 12.
            v.PlanToWait(9 + R(100) % 5, eBodyPosition_Sitting);
            break;
        case 1:
            for (int i = 0; i < 2; ++i) v.PlanToGo(SickBay(), 40);
            v.PlanToBend(1);
            v.PlanToWait(9 + R(100) % 15, eBodyPosition_Sitting);
            for (int i = 0; i < 2; ++i) v.PlanToGo(SickBay(), 40);
            break;
        default:
            for (int i = 0; i < 2; ++i) v.PlanToGo(SickBay(), 40);
            v.PlanToBend(1);
            v.PlanToWait(15 + R(40), eBodyPosition_Lying);
            v.PlanToGo(SickBay(), 40);
            v.PlanToWait(15 + R(40), eBodyPosition_Lying);
            break;
        }
    }
    ScriptForm::Start(v);
}

void CBehavior::Behavior49(CVillager& v) {
    ScriptForm::Begin(v, eSayShakingHead);
    // One step aside: below, right, left, above, the first that is open.
    static constexpr ruaPoint kAside[4] = {{0, 20}, {20, 0}, {-20, 0}, {0, -20}};
    const ruaPoint feet = v.GetFeetPoint();
    const CContentMap& map = CContentMap::GetInstance();
    // The loop stops at the first open side, so the order of kAside is the order of preference. If
    // all four are blocked no walk is queued and the villager shakes its head where it stands.
    for (const ruaPoint& d : kAside) {
        if (!map.IsBlocked(feet.x + d.x, feet.y + d.y)) {
            v.PlanToGo(feet.x + d.x, feet.y + d.y);
            break;
        }
    }
    const CVillagerIdentity& id = v.GetIdentity();
    int name = id.GetFirstNameIndex();
    int voices = id.IsFemale() ? 11 : 10;
    // Ties the voice to the name, so the same name index and sex give the same voice each time.
    // Adding voices before the second remainder keeps a negative index in range: with 11 voices,
    // 25 gives 3, and -3 gives -3 + 11 = 8. The voice is an offset from the first sound, so the
    // sounds of one sex have to be numbered in a row.
    int voice = ((name % voices) + voices) % voices;
    v.PlanToPlaySound((id.IsFemale() ? eSound_Femaleno_First : eSound_Maleno_First) + voice);
    v.PlanToShakeHead(3, eBodyPosition_Upright);
    v.PlanToStopSound();
    ScriptForm::Start(v);
}

void CBehavior::Behavior50(CVillager& v) {
    const bool pregnant = IsPregnant(v);
    ScriptForm::Begin(v, Worry(v, eBored));
    // The first point is drawn on a grid three units wide. Draws of 10, 20 and 5 give x = (238 +
    // 10) * 3 = 744 and y = (205 + 20 + 5) * 3 = 690.
    int x = (238 + R(26)) * 3;
    int y = 205 + R(50);
    y = (y + R(10)) * 3;
    v.PlanToGo(x, y, pregnant ? 40 : 150);
    if (pregnant) v.PlanToPlaySound(eSound_Babygurgle2);
    v.PlanToGo(837, 941);
    v.PlanToGo(629, 947);
    v.PlanToGo(828, 966);
    // The stop sits after the fourth of seven walks, so a gurgle does not run through all the
    // pacing.
    v.PlanToStopSound();
    v.PlanToGo(653, 949);
    v.PlanToGo(843, 940);
    v.PlanToGo(650, 943);
    ScriptForm::Start(v);
}

// The heal is queued ahead of the sneeze and the two rounds of work, so it is the first action of
// the plan.
void CBehavior::Behavior51(CVillager& v) {
    ScriptForm::Begin(v, eSayHealing);
    v.PlanToHeal();
    v.PlanToPlaySound(eSound_FemaleSneeze);
    for (int i = 0; i < 2; ++i) {
        v.PlanToWork(3);
        v.PlanToWait(1, eBodyPosition_Bent);
    }
    v.PlanToStopSound();
    ScriptForm::Start(v);
}

void CBehavior::Behavior52(CVillager& v) {
    ScriptForm::Begin(v, eSitting);
    // The script is static and so asks the game's table by name for the duration; with none set
    // yet the wait is 0.
    v.PlanToWait(GetInstance().GetSitDuration(), eBodyPosition_Sitting);
    ScriptForm::Start(v);
}

void CBehavior::Behavior54(CVillager& v) {
    const bool pregnant = IsPregnant(v);
    ScriptForm::Begin(v, Worry(v, eThinking));
    // One offset shifts the whole path, so the way back passes the same points as the way out.
    // With a draw of 30 the walk starts and ends at (936, 1013).
    const int d = R(80);
    if (pregnant) v.PlanToPlaySound(eSound_Babygurgle2);
    v.PlanToGo(936, 983 + d);
    v.PlanToGo(822, 1004 + d);
    v.PlanToWait(3, R(100) >= 50 ? eBodyPosition_Sitting : eBodyPosition_Upright);
    v.PlanToGo(697, 1008 + d);
    v.PlanToGo(559, 946 + d);
    v.PlanToWait(3, eBodyPosition_Upright);
    v.PlanToGo(697, 1008 + d);
    if (R(100) < 50) v.PlanToWait(3, eBodyPosition_Upright);
    v.PlanToGo(822, 1004 + d);
    v.PlanToGo(936, 983 + d);
    if (pregnant) v.PlanToStopSound();
    ScriptForm::Start(v);
}

// Sets no label and does not start the queue; in Behavior97 both are done by the caller. The
// position is read once while planning, so the six stops lie around where the villager stood then,
// not around the previous stop.
void CBehavior::Behavior89(CVillager& v) {
    const int x = v.GetX();
    const int y = v.GetY();
    for (int i = 0; i < 6; ++i) {
        // Reaches further right than left: a draw of 135 gives 135 % 110 - 30 = -5, and the
        // largest remainder, 109, gives 79. The next line adds at least 36 for such draws, so each
        // stop lies below the start.
        int dx = R(200) % 110 - 30;
        int dy = R(200) % 110 + 36;
        v.PlanToGo(x + dx, y + dy, 40);
        v.PlanToWait(9 + R(100) % 8, eBodyPosition_Still);
    }
}

// Works near one point and then sits a little lower down. For draws of 0 or more the first x lies
// in 704-753 and the second in 660-729.
void CBehavior::Behavior90(CVillager& v) {
    int x = 753 - R(100) % 50;
    int y = 943 - R(100) % 30;
    v.PlanToGo(x, y);
    v.PlanToWork(8 + R(100) % 50);
    x = 729 - R(200) % 70;
    y = 969 + R(200) % 60;
    v.PlanToGo(x, y, 40);
    v.PlanToBend(1);
    v.PlanToWait(9 + R(100) % 8, eBodyPosition_Sitting);
}

void CBehavior::Behavior95(CVillager& v) {
    // Only a draw of 0 lets a villager that dislikes children go on. The refusal returns before
    // Begin, so the storytelling label is not set.
    if (v.Dislikes(eTopic_Children) && R(70) != 0) {
        v.ClearActions();
        return;
    }
    ScriptForm::Begin(v, eSayTellStory);
    v.PlanToGo(Fuzzy(554, 675, 18, 18), 150);
    v.PlanToWait(3, eBodyPosition_Upright, eDirection_Northeast, eHeadDirection_Northeast);
    v.PlanToWork(3 + R(8));
    v.PlanToWait(3 + R(3), eBodyPosition_Upright, eDirection_Northeast, eHeadDirection_Northeast);
    // The learning is queued between the two halves of the story, so a plan cut short before this
    // action gives none.
    v.PlanToLearn(eSkill_Breeding);
    v.PlanToGo(Fuzzy(515, 635, 16, 14));
    v.PlanToWork(3 + R(8));
    v.PlanToWait(3 + R(5), eBodyPosition_Upright);
    ScriptForm::Start(v);
}

void CBehavior::Behavior96(CVillager& v) {
    ScriptForm::Begin(v, eSayListenStory);
    v.PlanToGo(Fuzzy(570, 630, 40, 26), 300);
    v.PlanToWait(15 + R(8), eBodyPosition_Sitting);
    ScriptForm::Start(v);
}

// The two rounds draw independently. All of it is planned before anyone moves, so a second round
// that picks Behavior89 still scatters its stops around the villager's place at the start.
void CBehavior::Behavior97(CVillager& v) {
    ScriptForm::Begin(v, eSayRestHospital);
    for (int round = 0; round < 2; ++round) {
        switch (R(4)) {
        case 0: Behavior89(v); break;
        case 1:
            v.PlanToGo(HospitalYard(), 40);
            v.PlanToBend(1);
            v.PlanToWait(9 + R(100) % 5, eBodyPosition_Sitting);
            break;
        case 2:
            v.PlanToGo(HospitalYard(), 40);
            v.PlanToGo(Fuzzy(732, 1362, 20, 10));
            v.PlanToBend(1);
            v.PlanToWait(9 + R(100) % 15, eBodyPosition_Sitting);
            v.PlanToGo(HospitalYard(), 40);
            LeaveHospital(v);
            break;
        default:
            v.PlanToGo(HospitalYard(), 40);
            v.PlanToGo(Fuzzy(814, 1384, 20, 10), 40);
            v.PlanToBend(1);
            v.PlanToWait(9 + R(100) % 18, eBodyPosition_Sitting);
            v.PlanToGo(HospitalYard(), 40);
            LeaveHospital(v);
            break;
        }
    }
    ScriptForm::Start(v);
}

// The first pause is based on 5 and the other two on 2. SneezeAndWait only queues, and the one
// Start comes after all three.
void CBehavior::Behavior101(CVillager& v) {
    SneezeAndWait(v, 5, 3);
    SneezeAndWait(v, 2, 3);
    SneezeAndWait(v, 2, 5);
    ScriptForm::Start(v);
}

// Each possible splash and gurgle has its own draw, so one wash may have several sounds and
// another none.
void CBehavior::Behavior103(CVillager& v) {
    ScriptForm::Begin(v, eSayWashBaby);
    v.PlanToGo(Fuzzy(216, 812, 52, 20), 40);
    MaybeSound(v, 20, eSound_Splash1);
    MaybeSound(v, 20, eSound_Babygurgle2);
    v.PlanToWait(10 + R(15), eBodyPosition_Sitting);
    v.PlanToStopSound();
    MaybeSound(v, 20, eSound_Splash1);
    v.PlanToStopSound();
    MaybeSound(v, 20, eSound_Babygurgle2);
    MaybeSound(v, 40, eSound_Splash1);
    v.PlanToBend(8);
    v.PlanToStopSound();
    MaybeSound(v, 20, eSound_Splash1);
    v.PlanToWait(10 + R(15), eBodyPosition_Sitting);
    v.PlanToStopSound();
    ScriptForm::Start(v);
}

void CBehavior::Behavior104(CVillager& v) {
    ScriptForm::Begin(v, eSayChangeBaby);
    v.PlanToGo(Fuzzy(208, 830, 40, 12), 40);
    MaybeSound(v, 30, eSound_Babygurgle2);
    v.PlanToBend(5);
    v.PlanToWait(5, eBodyPosition_Bent);
    v.PlanToBend(10 + R(5));
    v.PlanToStopSound();
    ScriptForm::Start(v);
}

void CBehavior::Behavior105(CVillager& v) {
    ScriptForm::Begin(v, eSayShowBabyReef);
    v.PlanToGo(Fuzzy(1582, 581, 46, 46));
    v.PlanToGo(Fuzzy(1521, 568, 40, 40));
    v.PlanToGo(Fuzzy(1466, 510, 46, 44));
    v.PlanToGo(Fuzzy(1400, 475, 48, 48));
    v.PlanToGo(Fuzzy(1375, 431, 48, 48), 40);
    v.PlanToGo(Fuzzy(1459, 479, 46, 46), 40);
    v.PlanToGo(Fuzzy(1515, 537, 42, 42), 40);
    WatchReef(v);
    v.PlanToGo(Fuzzy(1582, 581, 46, 46), 40);
    v.PlanToGo(Fuzzy(1521, 568, 40, 40), 40);
    // The coin decides where the second look happens: near (1400, 475) with these two walks, or
    // back near (1521, 568) without them.
    if (R(100) < 50) {
        v.PlanToGo(Fuzzy(1466, 510, 46, 44), 40);
        v.PlanToGo(Fuzzy(1400, 475, 48, 48), 40);
    }
    WatchReef(v);
    ScriptForm::Start(v);
}

// The number and the function are paired by hand and nothing compares them, so a new script needs
// the same id in both places and in the header.
void CBehavior::RegisterCare() {
    Register(0, &Behavior0);
    Register(4, &Behavior4);
    Register(5, &Behavior5);
    Register(45, &Behavior45);
    Register(49, &Behavior49);
    Register(50, &Behavior50);
    Register(51, &Behavior51);
    Register(52, &Behavior52);
    Register(54, &Behavior54);
    Register(89, &Behavior89);
    Register(90, &Behavior90);
    Register(95, &Behavior95);
    Register(96, &Behavior96);
    Register(97, &Behavior97);
    Register(101, &Behavior101);
    Register(103, &Behavior103);
    Register(104, &Behavior104);
    Register(105, &Behavior105);
}

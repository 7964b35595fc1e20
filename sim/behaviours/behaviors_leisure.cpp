// Leisure, play and rest: the scripts of this group and their entries in the table.
#include "game/sound_table.h"
#include "sim/behaviours/behavior.h"
#include "sim/behaviours/script_form.h"
#include "sim/behaviours/script_names.h"
#include "sim/behaviours/script_services.h"
#include "sim/villagers/villager.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/content_map.h"

namespace {
using ScriptForm::Fuzzy;
// The name is private to this file, as is its twin in the curiosity scripts, so the two do not
// clash.
constexpr auto R = &ScriptForm::Variant;

// The beach north of the village, where many of the lazy hours are spent.
ruaPoint Beach() { return Fuzzy(1376, 472, 290, 160); }
// The dance floor in the village centre.
ruaPoint DanceFloor() { return Fuzzy(546, 683, 212, 112); }
}  // namespace

void CBehavior::Behavior1(CVillager& v) {
    // Picks one of three swimming places; any draw other than 0 or 1 leads to the last.
    int spot = R(3);
    ScriptForm::Begin(v, eSaySwimming);
    if (spot == 0)
        v.PlanToGo(Fuzzy(1473, 255, 76, 34));
    else if (spot == 1)
        v.PlanToGo(Fuzzy(1684, 254, 34, 32));
    else
        v.PlanToGo(Fuzzy(1530, 73, 58, 46));
    // A draw below 10 makes the villager float, so this is the rare case.
    bool floating = R(100) < 10;
    v.PlanToSwim(15 + R(10), floating);
    ScriptForm::Start(v);
}

void CBehavior::Behavior6(CVillager& v) {
    ScriptForm::Begin(v, eSayGoingIndoors);
    // A dislike of dancing drops just this step and the rest goes on, unlike the dancing scripts
    // below, which give up altogether.
    if (!v.Dislikes(eTopic_Dancing)) v.PlanToDance(2);
    v.PlanToGo(340, 996);
    v.PlanToBend(1);
    // The remainder is 0, 1 or 2, so the villager hides for 5 to 7 seconds. A draw of 47 leaves 2
    // and gives 7.
    v.PlanToHide(5 + R(100) % 3);
    v.PlanToGo(340, 996);
    ScriptForm::Start(v);
}

void CBehavior::Behavior8(CVillager& v) {
    // Leaves before Begin with the actions cleared, so a villager that dislikes dancing gets
    // neither a label nor a plan from this script.
    if (v.Dislikes(eTopic_Dancing)) {
        v.ClearActions();
        return;
    }
    ScriptForm::Begin(v, eDancing);
    if (v.Likes(eTopic_Jumping)) {
        v.PlanToGo(DanceFloor(), 150);
        // A villager fond of jumping jumps thirty times in place of any dance. Each height is
        // drawn separately, from 10 upward.
        for (int i = 0; i < 30; ++i) v.PlanToJump(10 + R(15));
    } else {
        const bool child = v.GetIdentity().IsChild();
        int choice = R(100);
        // Draws from 0 to 5 count, which is six values and not five. The villager then dances at a
        // spot apart from the usual floor.
        if (choice <= 5) {
            v.PlanToGo(Fuzzy(495, 623, 48, 36), 150);
            if (child && R(100) < 20) v.PlanToPlaySound(eSound_Giggles);
            v.PlanToDance(8 + R(10));
        } else if (R(100) > 85) {
            // Reached on a second, separate draw above 85, not on the first one. Dancing and
            // working alternate here, beginning and ending with a dance.
            v.PlanToGo(DanceFloor(), 150);
            v.PlanToDance(2 + R(5));
            v.PlanToWork(2 + R(2));
            v.PlanToDance(2 + R(10));
            v.PlanToWork(2 + R(2));
            v.PlanToDance(3 + R(5));
        } else {
            v.PlanToGo(DanceFloor(), 150);
            if (child && R(100) < 20) v.PlanToPlaySound(eSound_Giggles);
            // Draws without a case of their own, such as 0, take the plain dance, which makes it
            // more likely than the other moves.
            switch (R(5)) {
            case 1:
                v.PlanToJump(20);
                v.PlanToJump(20);
                v.PlanToWait(2, eBodyPosition_Upright);
                v.PlanToJump(20);
                v.PlanToJump(20);
                break;
            case 2: v.PlanToReachAndWatch(5 + R(10)); break;
            case 3: v.PlanToSpinClockwise(5 + R(10)); break;
            default: v.PlanToDance(5 + R(10)); break;
            }
        }
        // Covers the giggles that a child may have been given above; it is planned whether or not
        // they were drawn.
        v.PlanToStopSound();
    }
    ScriptForm::Start(v);
}

void CBehavior::Behavior12(CVillager& v) {
    // The same early exit as in Behavior8: no label is set and nothing is started.
    if (v.Dislikes(eTopic_Dancing)) {
        v.ClearActions();
        return;
    }
    ScriptForm::Begin(v, eSayRainDancing);
    v.PlanToGo(Fuzzy(1230, 1165, 40, 20));
    v.PlanToDance(10);
    ScriptForm::Start(v);
}

void CBehavior::Behavior13(CVillager& v) {
    int spot = R(4);
    ScriptForm::Begin(v, eRelaxing);
    static constexpr int kSpots[4][4] = {
        {1376, 472, 290, 160}, {830, 1717, 112, 80}, {1326, 1282, 122, 82}, {1929, 1823, 50, 52}};
    // The mask keeps the row between 0 and 3. A draw of 2 selects {1326, 1282, 122, 82}, whose
    // four numbers go to Fuzzy in the same order.
    const int* s = kSpots[spot & 3];
    v.PlanToGo(Fuzzy(s[0], s[1], s[2], s[3]));
    v.PlanToWait(20 + R(20), eBodyPosition_Sitting);
    ScriptForm::Start(v);
}

void CBehavior::Behavior18(CVillager& v) {
    ScriptForm::Begin(v, eWatchingClouds);
    v.PlanToGo(Fuzzy(1256, 679, 212, 182));
    v.PlanToGo(Fuzzy(1256, 679, 212, 182));
    // The head value 7 is the one the curiosity scripts name kLookUp, so the villager lies with
    // its head turned up.
    v.PlanToWait(20 + R(25), eBodyPosition_Lying, eDirection_Southeast, 7);
    ScriptForm::Start(v);
}

void CBehavior::Behavior19(CVillager& v) {
    // A route of exact points, walked in the order given. Leaving out or swapping points would
    // change the path taken between them.
    static constexpr ruaPoint kUpstream[] = {{1289, 1029}, {1331, 1135}, {1401, 1146}, {1424, 1143},
                                             {1447, 1136}, {1451, 1118}, {1473, 1122}, {1483, 1135},
                                             {1498, 1152}, {1534, 1149}, {1527, 1056}};
    static constexpr ruaPoint kBack[] = {{1507, 986}, {1478, 893}, {1437, 869}, {1389, 838}, {1315, 886}};
    ScriptForm::Begin(v, eSayCoolFeet);
    for (const ruaPoint& p : kUpstream) v.PlanToGo(p);
    v.PlanToPlaySound(eSound_Splash1);
    v.PlanToStopSound();
    v.PlanToWait(1, eBodyPosition_Upright);
    // The bend lies between this sound and its stop, so the splash accompanies the three seconds
    // of bending.
    v.PlanToPlaySound(eSound_Splash1);
    v.PlanToBend(3);
    v.PlanToStopSound();
    v.PlanToPlaySound(eSound_Splash1);
    v.PlanToWait(1, eBodyPosition_Upright);
    v.PlanToStopSound();
    // Returns by a second route that goes on from where the first ended, and does not retrace it.
    for (const ruaPoint& p : kBack) v.PlanToGo(p);
    ScriptForm::Start(v);
}

void CBehavior::Behavior21(CVillager& v) {
    ScriptForm::Begin(v, eRelaxingBeach);
    v.PlanToGo(Beach());
    // Beach() is called afresh for each walk, so the villager strolls between different points
    // instead of standing at one.
    for (int i = 0; i < 3; ++i) v.PlanToGo(Beach(), 40);
    ScriptForm::Start(v);
}

void CBehavior::Behavior22(CVillager& v) {
    ScriptForm::Begin(v, eReflecting);
    v.PlanToGo(Fuzzy(1530, 1606, 274, 200));
    for (int i = 0; i < 4; ++i) {
        v.PlanToGo(Fuzzy(1530, 1606, 274, 200), 40);
        // Drawn in every round, so the villager can change between standing still and bending. A
        // draw of 50 or more means still.
        int body = R(100) >= 50 ? eBodyPosition_Still : eBodyPosition_Bent;
        v.PlanToWait(3 + R(8), body);
    }
    ScriptForm::Start(v);
}

void CBehavior::Behavior23(CVillager& v) {
    int spot = R(4);
    ScriptForm::Begin(v, eEnjoyingBath);
    // Draws 0 and 1 share the first area, which makes it the likeliest. They differ in the pose
    // chosen below.
    if (spot <= 1)
        v.PlanToGo(Fuzzy(610, 1894, 128, 66));
    else if (spot == 2)
        v.PlanToGo(Fuzzy(508, 1879, 36, 32));
    else
        v.PlanToGo(Fuzzy(551, 1925, 36, 36));
    // Only a draw of 0 lies down, so lying happens solely in the first area. The villager sits in
    // all other cases.
    v.PlanToWait(10 + R(30), spot == 0 ? eBodyPosition_Lying : eBodyPosition_Sitting);
    ScriptForm::Start(v);
}

void CBehavior::Behavior24(CVillager& v) {
    ScriptForm::Begin(v, eRelaxingBeach);
    v.PlanToGo(Beach());
    // Lying needs a draw of 0 out of three choices, so sitting is favoured. The pose is drawn
    // again after the second walk and may differ.
    int body = R(3) == 0 ? eBodyPosition_Lying : eBodyPosition_Sitting;
    v.PlanToWait(10 + R(20), body);
    v.PlanToGo(Beach(), 40);
    body = R(3) == 0 ? eBodyPosition_Lying : eBodyPosition_Sitting;
    v.PlanToWait(10 + R(20), body);
    ScriptForm::Start(v);
}

// Also called from Behavior80 as the end of a swim. It begins and starts the script itself, so a
// caller must not start it again.
void CBehavior::Behavior46(CVillager& v) {
    static constexpr int kDives[3] = {4, 13, 16};
    ScriptForm::Begin(v, eEnjoyingBath);
    v.PlanToGo(eObject_DivingPlatform);
    int pose = kDives[R(3) % 3];
    // The last argument is negative by design of the expression: a draw of 25 gives -(80 + 25) =
    // -105.
    v.PlanToDive(pose, 30, eDirection_Southwest, -(80 + R(60)));
    // Until puzzle 7 is complete the dive ends in a four-second sit; afterwards the villager
    // swims. Both ways then go to the same area.
    if (!ScriptServices::IsPuzzleComplete(7)) {
        v.PlanToWait(4, eBodyPosition_Sitting);
    } else {
        bool floating = R(100) < 20;
        v.PlanToSwim(120, floating);
    }
    v.PlanToGo(Fuzzy(599, 1934, 54, 28));
    ScriptForm::Start(v);
}

void CBehavior::Behavior53(CVillager& v) {
    static constexpr int kLabels[7] = {eSayChatting,    eSayTellingJoke, eSayArguing,  eSayComplaining,
                                       eSayPraising,    eSayTeaching,    eSayTellStory};
    int label = kLabels[R(7) % 7];
    // Nobody else to talk to: the villager keeps its own company.
    CVillager* partner = ScriptServices::PickRandomVillager(1 | 2 | 4, -1, true, nullptr);
    if (!partner) partner = &v;
    // The partner loses whatever it had planned and is set to watch for 30 seconds, which keeps it
    // there while the villager walks over.
    partner->ClearActions();
    partner->PlanToWait(30, eBodyPosition_Watching);
    partner->StartNewBehavior();
    // After the partner's clearing, which empties the label when the partner
    // is the villager itself.
    ScriptForm::Begin(v, label);
    // The position is read now, while planning, and not on arrival. A partner at (500, 600) gives
    // the goal (520, 675), a little to the side so the two do not overlap.
    v.PlanToGo(partner->GetX() + 20, partner->GetY() + 75, 150);
    v.PlanToWork(4 + R(5));
    if (R(100) >= 20)
        v.PlanToWait(4, eBodyPosition_Upright, eDirection_Northwest, eHeadDirection_Northeast);
    else
        v.PlanToWait(4, eBodyPosition_ReachingS);
    for (int i = 0; i < 2; ++i) v.PlanToWork(4 + R(5));
    // A villager that is its own partner has started its wait already; a
    // second start would add the clock to the wait's end time once more.
    if (partner != &v) ScriptForm::Start(v);
}

void CBehavior::Behavior79(CVillager& v) {
    ScriptForm::Begin(v, eLeavingWater);
    v.PlanToGo(Fuzzy(1317, 704, 100, 100));
    ScriptForm::Start(v);
}

void CBehavior::Behavior80(CVillager& v) {
    if (v.Dislikes(eTopic_Swimming)) {
        // A villager that dislikes swimming is handed to script 7 with its own label. The return
        // matters, since the plan below would otherwise be added as well.
        v.ClearActions();
        ScriptForm::RunScript(v, 7, CBehaviorArgs(eSayRunningAway));
        return;
    }
    static constexpr ruaPoint kBanks[6] = {{1291, 711}, {1285, 774}, {1303, 819},
                                           {1348, 845}, {1414, 897}, {1375, 553}};
    ScriptForm::Begin(v, eEnjoyingBath);
    v.PlanToGo(Fuzzy(1372, 629, 170, 145));
    v.PlanToSwim(5 + R(10));
    int rest = R(8);
    // Draws 0 and 1 skip the rest on the bank. The others are shifted by 2, so 2 picks the first
    // bank and 7 the sixth, the last valid index.
    if (rest >= 2 && rest < 8) {
        v.PlanToGo(kBanks[rest - 2]);
        v.PlanToWait(5 + R(10), eBodyPosition_Sitting);
    }
    // The second draw is made only if this one fails. With even draws, about 30 in 100 swim again,
    // 35 dive and 35 simply finish.
    if (R(100) < 30) {
        v.PlanToGo(Fuzzy(1372, 629, 170, 145));
        v.PlanToSwim(5 + R(10));
    } else if (R(100) < 50) {
        Behavior46(v);  // the dive from the platform, with its own start
        // Skips the Start below because the dive has already made its own.
        return;
    }
    ScriptForm::Start(v);
}

void CBehavior::Behavior85(CVillager& v) {
    if (v.Dislikes(eTopic_Dancing)) {
        v.ClearActions();
        return;
    }
    ScriptForm::Begin(v, eDancing);
    v.PlanToWait(5, eBodyPosition_Still);
    // The point is drawn on a coarse grid and scaled by 3. A draw of 40 gives x = 302 * 3 = 906,
    // and a draw of 10 gives y = 217 * 3 = 651.
    int x = (262 + R(84)) * 3;
    int y = (207 + R(71)) * 3;
    v.PlanToGo(x, y, 150);
    v.PlanToDance(20 + R(16));
    ScriptForm::Start(v);
}

void CBehavior::Behavior92(CVillager& v) {
    ScriptForm::Begin(v, eSayPlaySeesaw);
    // The number must match the one this script is registered under, or a villager already at play
    // would not be found.
    CVillager* first = CVillagerManager::GetInstance().FindVillagerInBehavior(92);
    bool taken = false;
    if (first) {
        ruaPoint feet = first->GetFeetPoint();
        // The platform counts as taken only if the villager found has its feet on it. Being in
        // this script is not enough, as it may still be walking there or playing at the other end.
        taken = CContentMap::GetInstance().GetObject(feet.x, feet.y) == eObject_RainLiftPlatform;
    }
    // Three hops for the villager beside the platform. The one on it makes two, after a longer
    // wait that gives a second player time to come.
    int hops = 3;
    if (taken) {
        v.PlanToGo(1510, 940);
    } else {
        v.PlanToGo(eObject_RainLiftPlatform);
        v.PlanToWait(5 + R(5), eBodyPosition_Upright);
        hops = 2;
    }
    for (int i = 0; i < hops; ++i) {
        v.PlanToWait(1 + R(2), eBodyPosition_Upright);
        v.PlanToJump(-1);
    }
    v.PlanToWait(1 + R(2), eBodyPosition_Upright);
    ScriptForm::Start(v);
}

void CBehavior::Behavior93(CVillager& v) {
    // {x, width, y, height} of the four places a jumpy villager hops about.
    static constexpr int kPlaces[4][4] = {
        {1170, 226, 750, 116}, {748, 102, 836, 154}, {804, 206, 618, 90}, {1061, 224, 1045, 62}};
    int draw = R(100);
    // Four equal bands of 25: a draw of 60 falls in the third and picks row 2.
    const int* p = kPlaces[draw < 25 ? 0 : draw < 50 ? 1 : draw < 75 ? 2 : 3];
    ScriptForm::Begin(v, eSayAgitated, true);
    // May be 0, in which case the villager gets the label but no walk or dance.
    int hops = R(7);
    for (int i = 0; i < hops; ++i) {
        // The table keeps each width beside its start, whereas Fuzzy takes both starts first,
        // hence the order 0, 2, 1, 3. Row 0 becomes Fuzzy(1170, 750, 226, 116).
        v.PlanToGo(Fuzzy(p[0], p[2], p[1], p[3]));
        if (R(100) >= 50)
            v.PlanToDanceStepsA(2 + R(4));
        else
            v.PlanToDanceStepsB(2 + R(4));
    }
    ScriptForm::Start(v);
}

void CBehavior::Behavior94(CVillager& v) {
    ScriptForm::Begin(v, eSayNatureCalling);
    v.PlanToGo(Fuzzy(90, 1292, 64, 62), 300);
    static constexpr int kBodies[3] = {eBodyPosition_Sitting, eBodyPosition_Upright, eBodyPosition_Bent};
    // The pose follows from the name index and not from a draw, so a villager takes the same one
    // at each visit.
    int which = v.GetIdentity().GetFirstNameIndex() % 3;
    // The remainder of a negative number is negative or zero in C++. An index of -1 would leave -1
    // and is moved to 2, the last pose.
    if (which < 0) which += 3;
    v.PlanToWait(15 + R(10), kBodies[which]);
    ScriptForm::Start(v);
}

void CBehavior::Behavior99(CVillager& v) {
    // Two draws are added, which makes middle values likelier than the ends. Draws of 100 and 20
    // give x = 901.
    int x = 781 + R(180);
    x += R(40);
    int y = 650 + R(3);
    y += R(40);
    v.PlanToGo(x, y);
    v.PlanToWait(10 + R(5), eBodyPosition_Upright);
    ScriptForm::Start(v);
}

void CBehavior::Behavior102(CVillager& v) {
    ScriptForm::Begin(v, eSayLonely);
    // Chooses between two distant places; the long sit, short stand and second sit that follow are
    // the same at both.
    if (R(100) >= 50)
        v.PlanToGo(Fuzzy(1736, 1364, 30, 30), 40);
    else
        v.PlanToGo(Fuzzy(616, 287, 50, 22), 40);
    v.PlanToWait(15 + R(5), eBodyPosition_Sitting);
    v.PlanToWait(3 + R(3), eBodyPosition_Still);
    v.PlanToWait(15 + R(25), eBodyPosition_Sitting);
    ScriptForm::Start(v);
}

void CBehavior::RegisterLeisure() {
    // The numbers have gaps, so each script is entered by hand instead of in a loop. A number must
    // stay paired with its function, since other code finds scripts by number.
    Register(1, &Behavior1);
    Register(6, &Behavior6);
    Register(8, &Behavior8);
    Register(12, &Behavior12);
    Register(13, &Behavior13);
    Register(18, &Behavior18);
    Register(19, &Behavior19);
    Register(21, &Behavior21);
    Register(22, &Behavior22);
    Register(23, &Behavior23);
    Register(24, &Behavior24);
    Register(46, &Behavior46);
    Register(53, &Behavior53);
    Register(79, &Behavior79);
    Register(80, &Behavior80);
    Register(85, &Behavior85);
    Register(92, &Behavior92);
    Register(93, &Behavior93);
    Register(94, &Behavior94);
    Register(99, &Behavior99);
    Register(102, &Behavior102);
}

// What a potion's effect makes its drinker do: the catalogue of the forced
// behaviours, the sick bay's two rooms, the outbursts' stops, and the sweet
// potion that calls the free children to the pot.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/sound_table.h"
#include "sim/progress/villager_effects.h"
#include "tests/sim/behaviours/script_fixture.h"

namespace {

using script_test::Inside;
using script_test::ScriptFixture;
using testing_support::ScriptedDraws;

// A stop of the outbursts: the go, then the belch, the bubbles or the hiccup.
std::string Stop(int x, int y, const char* burst, bool first) {
    // The text has to match the queue's dump character for character. Entries are parted by one
    // space, so every stop but the first leads with one. The first go ends in 11 and the later
    // ones in 0: Stop(296, 1378, kBelch, true) begins "go(100,296,1378,11) ", while the next stop
    // of the route begins " go(100,343,1476,0) ".
    return (first ? "" : " ") + std::string("go(100,") + std::to_string(x) + "," + std::to_string(y) +
           (first ? ",11) " : ",0) ") + burst;
}
// Each of the three bursts holds exactly one sound and one jump, though the hiccup has no
// particles and ends in a wait instead. The counts of jumps and sounds on the green rely on that.
constexpr const char* kBelch = "particlesnear(5,-25,-25) sound(121,1056964608,2) jump(5,0)";
constexpr const char* kBubbles = "particlesnear(7,0,0) sound(23,1065353216,2) jump(5,0)";
constexpr const char* kHiccup = "sound(123,1065353216,2) jump(10,0) wait(5,-1,-1)/1";

// The nine stops of a fresh outburst at the corners of their rectangles.
std::string Route(const char* burst) {
    // With the draws at 0 a stop falls on the lowest x and y of its rectangle. The last three
    // stops share one corner, so the same go is expected three times running, not merged into one.
    const int stops[9][2] = {{296, 1378}, {343, 1476}, {434, 1485}, {433, 1596}, {477, 1647},
                             {780, 1580}, {853, 1454}, {853, 1454}, {853, 1454}};
    std::string out;
    for (int i = 0; i < 9; ++i) out += Stop(stops[i][0], stops[i][1], burst, i == 0);
    return out;
}
// The eight stops on the green while the effect lasts.
std::string Green(const char* burst) {
    std::string out;
    // The eight stops read alike here because no draw is given; the test with sixteen listed draws
    // shows that each one takes a point of its own.
    for (int i = 0; i < 8; ++i) out += Stop(1019, 1046, burst, i == 0);
    return out;
}
std::string Crazy() {
    std::string out;
    // Ten equal rounds. A sound comes before the go in each of them, and even the very first go
    // ends in 0, not in 11 as in the scripts of the table that open with a walk.
    for (int i = 0; i < 10; ++i)
        out += std::string(i ? " " : "") +
               "sound(122,1065353216,2) go(300,1096,1047,0) sound(122,1065353216,2) sound(111,1065353216,2) "
               "stopsound()";
    return out;
}

// Check gives each row a plain man of age 400 and an empty queue, then compares the whole dump,
// the label and the number of scripted draws used. A listed draw that the script never takes
// therefore fails its row, while draws past the end of the list count as 0 and need no entry. In
// the two rows for 161 the third draw decides the way: 0 leads east to x 451, 50 leads west to x
// 309.
TEST_F(ScriptFixture, TheEffectsBehavioursQueueTheirCatalogue) {
    // Every draw 0 unless given: each point at its rectangle's corner, the
    // first variant of each choice.
    Check({
        {"150 runs the circuit", 150, nullptr, {}, "Doing exercise",
         "go(300,1283,930,11) bendmore()/3 go(300,1458,691,0) bendmore()/3 go(300,1312,535,0) bendmore()/3 "
         "go(300,1078,548,0) bendmore()/3 go(300,1003,598,0) bendmore()/3 go(300,990,819,0) bendmore()/3 "
         "go(300,969,1068,0) bendmore()/3 spincw()/1 jump(15,0) jump(15,0) reachwatch()/3 learn(4)"},
        {"150 carries rocks up the hill four times", 150, nullptr, {1, 50}, "Doing exercise",
         "go(300,1210,471,11) bend()/1 carry(1) go(300,939,506,0) go(300,928,244,0) go(300,939,506,0) "
         "go(300,928,244,0) go(300,939,506,0) go(300,928,244,0) go(300,939,506,0) go(300,928,244,0) bend()/1 "
         "drop() go(300,908,212,0) bendmore()/3 spincw()/1 jump(15,0) jump(15,0) reachwatch()/3 learn(4)"},
        {"152", 152, nullptr, {}, "Feeling faint",
         "go(40,372,1349,11) go(40,349,1345,0) go(40,349,1365,0) spincw()/1 shakehead(2,-1,-1)/1 go(40,328,1364,0) "
         "go(40,284,1359,0) go(40,293,1386,0) spincw()/1 wait(9,-1,-1)/5 shakehead(2,-1,-1)/1 "
         "shakehead(2,-1,-1)/2"},
        {"153", 153, nullptr, {}, "Trying to get warm",
         "go(100,396,1354,11) work()/1 go(100,461,1416,0) go(100,427,1510,0) shakehead(2,-1,-1)/1 "
         "go(100,427,1583,0) go(100,716,1593,0) go(100,1037,1305,0) go(100,932,1051,0) bend()/1 "
         "wait(1,-1,-2)/5"},
        {"154 jumps by the pond, then cools off in the north-west", 154, nullptr, {}, "Trying to cool off",
         "go(300,392,1353,11) go(300,413,1359,0) jump(10,0) jump(10,0) go(300,413,1359,0) jump(10,0) jump(10,0) "
         "go(300,413,1359,0) jump(10,0) jump(10,0) go(300,419,1584,0) go(300,707,1571,0) go(300,1045,1359,0) "
         "go(300,887,915,0) go(300,200,826,0) work()/3 wait(10,-1,-2)/2 wait(13,-1,-2)/2 work()/1 bend()/2"},
        {"154 hops about the yard, then cools off in the north", 154, nullptr, {0, 0, 50, 0, 0, 0, 0, 0, 0, 0, 0,
                                                                                0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 50},
         "Trying to cool off",
         "go(300,392,1353,11) go(300,275,1333,0) jump(10,0) jump(10,0) jump(10,0) go(300,275,1333,0) jump(10,0) "
         "jump(10,0) go(300,240,1372,0) jump(10,0) jump(10,0) go(300,240,1372,0) jump(10,0) jump(10,0) jump(10,0) "
         "go(300,240,1372,0) jump(10,0) jump(10,0) go(300,419,1584,0) go(300,707,1571,0) go(300,1045,1359,0) "
         "go(300,887,915,0) go(300,1453,408,0) bend()/2"},
        {"155 in the western rectangle, its one go east all the same", 155, nullptr, {50}, "Itchy",
         "go(150,267,1365,11) spinccw()/1 go(300,267,1365,0) jump(10,0) jump(10,0) go(300,267,1365,0) spincw()/1 "
         "work()/1 jump(10,0) jump(10,0) go(300,267,1365,0) jump(10,0) work()/1 spincw()/1 jump(10,0) jump(10,0) "
         "go(300,432,1374,0) jump(10,0) work()/1 jump(10,0) jump(10,0) jump(10,0)"},
        {"156", 156, nullptr, {}, "Paralyzed", "go(300,276,1378,11) wait(5,-1,7)/4"},
        {"158", 158, nullptr, {}, "Needs to lie down", "go(300,276,1378,11) liedown()/4"},
        {"159", 159, nullptr, {}, "Needs to sit down", "go(300,276,1378,11) wait(2,-1,-1)/4 shakehead(2,-1,-1)/1"},
        {"160", 160, nullptr, {}, "Having an epiphany",
         "go(300,276,1378,11) spinccw()/1 reachwatch()/1 wait(14,-1,7)/4"},
        {"161 eastward", 161, nullptr, {}, "In a trance",
         "go(40,398,1350,11) go(40,451,1362,0) wait(5,-1,7)/1 go(40,496,1327,0) go(40,555,1335,0) "
         "wait(5,-1,7)/10 go(40,530,1371,0) wait(5,-1,7)/11"},
        {"161 westward", 161, nullptr, {0, 0, 50}, "In a trance",
         "go(40,398,1350,11) go(40,309,1331,0) go(40,280,1327,0) wait(5,-1,7)/1 go(40,260,1363,0) "
         "wait(5,-1,7)/10 go(40,254,1412,0) wait(5,-1,7)/11"},
        {"182", 182, nullptr, {}, "Stinky breath!", Route(kBelch)},
        {"183", 183, nullptr, {}, "That tasted soapy", Route(kBubbles)},
        {"184", 184, nullptr, {}, "Hic!", Route(kHiccup)},
        {"185", 185, nullptr, {}, "Hic!", Green(kHiccup)},
        {"186", 186, nullptr, {}, "Stinky breath!", Green(kBelch)},
        {"187", 187, nullptr, {}, "That tasted soapy", Green(kBubbles)},
        {"191 mumbles and whistles every round", 191, nullptr, {}, "Blannesamagawa loomajoobamooga!!", Crazy()},
        {"192", 192, nullptr, {}, "Who turned out the lights?!",
         "go(300,243,1370,11) wait(2,-1,-1)/3 go(300,329,1420,0) wait(2,-1,-1)/3 go(100,300,1476,0) "
         "wait(2,-1,-1)/3 go(40,440,1486,0) go(40,447,1628,0) go(40,747,1629,0)"},
        {"193 drinks without taking the potion", 193, nullptr, {}, "Something smells YUMMY!",
         "go(100,0,0,11) sound(110,1056964608,2) work()/2 stopsound() wait(0,-1,-1)/1"},
    });
}

// These four behaviours differ in label and pose but share their opening: a coin for the room,
// then two draws for the point inside it. Trying 49 and 50 pins the coin's edge, the lower half of
// 0-99 taking the first room.
TEST_F(ScriptFixture, TheSickBayScriptsGoToOneOfItsTwoRoomsAtARun) {
    for (BehaviorId id : {156, 158, 159, 160}) {
        for (int room : {49, 50}) {
            v->ClearActions();
            // For 49 the target is 276 + 31 = 307 by 1378 + 31 = 1409; for 50 it is 444 + 31 = 475
            // by 1380 + 31 = 1411.
            ScriptedDraws draws({room, 31, 31});
            ASSERT_TRUE(Start(id));
            EXPECT_EQ(draws.Bounds()[0], 100);
            ASSERT_FALSE(Gos().empty());
            EXPECT_EQ(Gos()[0].speed, 300);
            // The far corner of the room: the two lie 168 pixels apart.
            EXPECT_EQ(Gos()[0].x, (room < 50 ? 276 : 444) + 31) << id;
            EXPECT_EQ(Gos()[0].y, (room < 50 ? 1378 : 1380) + 31) << id;
            // The pose is held where the walk ends, so no second go may follow.
            EXPECT_EQ(Gos().size(), 1u);
        }
    }
}

TEST_F(ScriptFixture, AnOutburstOnTheGreenStopsEightTimesAtFreshPoints) {
    for (BehaviorId id : {185, 186, 187}) {
        v->ClearActions();
        // The draws are taken in pairs, x before y. The first pair gives 1019, 1117 and the second
        // 1224, 1046, which reach the highest values that the bounds 206 and 72 allow.
        ScriptedDraws draws({0, 71, 205, 0, 100, 36, 3, 9, 50, 50, 7, 60, 190, 1, 111, 22});
        ASSERT_TRUE(Start(id));
        ASSERT_EQ(Gos().size(), 8u);
        std::set<std::pair<int, int>> points;
        for (const script_test::Go& g : Gos()) {
            // Inside leaves out the far edge, so x may run from 1019 to 1224 and y from 1046 to
            // 1117.
            EXPECT_TRUE(Inside(g, 1019, 206, 1046, 72)) << id << ": " << g.x << "," << g.y;
            points.insert({g.x, g.y});
        }
        // The set swallows equal points: a script that drew one point and used it for all the
        // stops would leave 1 here.
        EXPECT_EQ(points.size(), 8u);
        EXPECT_EQ(Count(eAction_Jump), 8);
        EXPECT_EQ(Count(eAction_PlaySound), 8);
        // Sixteen draws and no more. One further draw inside a burst would shift the numbers that
        // all later stops receive.
        EXPECT_EQ(draws.Bounds(), (std::vector<int>{206, 72, 206, 72, 206, 72, 206, 72, 206, 72, 206, 72, 206, 72,
                                                    206, 72}));
    }
}

TEST_F(ScriptFixture, TheSweetPotionCallsEveryFreeChildToThePot) {
    // All five stand on the same spot, so distance cannot explain who is called. The three left
    // out each have one thing against them: being busy, having full hands or being grown.
    CVillager* freeChild = Adult(1, 900, 900, 150);
    CVillager* busyChild = Adult(2, 900, 900, 150);
    busyChild->SetBusy(true);
    CVillager* carrying = Adult(3, 900, 900, 150);
    carrying->SetCarriedItemRaw(eCarrying_Flowers);
    CVillager* adult = Adult(4, 900, 900);
    CVillager* secondChild = Adult(5, 900, 900, 100);
    // The call goes out while the effect is being added, since the checks follow with no step of
    // the clock between. The others must therefore be in place before this line.
    ASSERT_TRUE(v->AddTimedEffect(&CVillagerEffects::GetInstance(), eEffect_Yummy, 0, 0, 0));
    EXPECT_EQ(freeChild->GetBehavior(), 193);
    // A second child of another age shows that the call does not stop at the first one found.
    EXPECT_EQ(secondChild->GetBehavior(), 193);
    EXPECT_STREQ(freeChild->GetBehaviorLabelText(), "Something smells YUMMY!");
    EXPECT_NE(busyChild->GetBehavior(), 193);
    EXPECT_NE(carrying->GetBehavior(), 193);
    EXPECT_NE(adult->GetBehavior(), 193);
    EXPECT_NE(v->GetBehavior(), 193) << "the grown drinker stays at its own work";
}

}  // namespace

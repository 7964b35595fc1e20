// Curiosity: the places, the turns of gestures, and the labels and places
// that change once a puzzle is solved.
#include <gtest/gtest.h>

#include "sim/behaviours/script_names.h"
#include "tests/sim/behaviours/script_fixture.h"

namespace {

using script_test::ScriptCase;
using script_test::ScriptFixture;

// Used to show that script 34 drops its jump for such a villager but keeps the rest of its plan,
// even with the same draws.
void DislikesJumping(CVillager& v) { v.AddDislike(eTopic_Jumping); }

// Checks the scripts with the puzzles still unsolved, so several rows have a counterpart in the
// next test with another label or place. Most rows begin with a walk whose target depends on the
// draws, followed by looks written as wait(posture, head, direction) with their duration after the
// slash. A changed order of draws inside a script shows up here as wrong points or durations, even
// if the actions themselves stay the same.
TEST_F(ScriptFixture, CuriosityScriptsQueueTheirCatalogue) {
    // In the second row for 25 the draws 45 and 33 move the walk from 482, 615 to 527, 648. In 33
    // the first draw, 1, asks for two rounds of two looks, and the later draws 1 to 4 stretch them
    // to 5 + 1 up to 5 + 4. In 42 the second walk is 90 + 1, 827 + 1 and its wait 5 + 2; the third
    // is 90 + 3, 827 + 3 and its wait 5 + 1. Rows 37 and 38 share their draws, yet the looks last
    // 7 and 37.
    Check({
        {"25 one look", 25, nullptr, {0, 0, 0, 4}, "Curious about the robe", "go(100,482,615,11) wait(16,-1,-1)/5"},
        {"25 two turns of the double look", 25, nullptr, {45, 33, 1, 1, 0}, "Curious about the robe",
         "go(100,527,648,11) wait(5,3,3)/3 wait(5,3,3)/3 wait(5,3,3)/3 wait(5,3,3)/3"},
        {"26 before the statue stands", 26, nullptr, {0, 0, 0, 5, 4}, "Curious about the statue",
         "go(100,760,598,11) wait(1,-1,-1)/9"},
        {"29 points, jumps and points", 29, nullptr, {0, 0, 0, 3, 2, 7}, "Curious about the bee hive",
         "go(100,1155,470,11) wait(13,-1,-1)/7 jump(-1,0) wait(13,-1,-1)/12"},
        {"30 from behind the machine", 30, nullptr, {1, 49, 0, 0, 0, 0, 4}, "Curious about the machine",
         "go(100,1649,903,11) wait(5,2,2)/7 wait(5,-1,-1)/3"},
        {"31 before the dig", 31, nullptr, {0, 0, 0, 3}, "Curious about the rubble",
         "go(100,1105,1926,11) wait(10,-1,-1)/5"},
        {"32 at the third side", 32, nullptr, {2, 0, 0, 0, 1}, "Curious about the bath",
         "go(100,597,1856,11) wait(5,-1,-1)/5 wait(0,-1,-1)/5"},
        {"33 two rounds looking up", 33, nullptr, {1, 0, 0, 1, 0, 0, 2, 0, 0, 3, 0, 0, 4}, "Curious about this room",
         "go(100,282,1349,11) wait(5,1,7)/6 go(100,282,1349,0) wait(5,1,7)/7 go(100,282,1349,0) wait(5,1,7)/8 "
         "go(100,282,1349,0) wait(5,1,7)/9"},
        {"34 startled by the fire, with a bent look of no time", 34, nullptr, {0, 0, 1, 19, 0, 0, 0, 0, 0},
         "Looking at the fire",
         "go(100,939,1098,11) sound(106,1065353216,2) go(300,987,1117,0) sound(116,1065353216,2) "
         "go(100,939,1098,0) wait(5,-1,-1)/2 go(100,939,1098,0) wait(1,-1,-1) stopsound()"},
        {"34 jumps", 34, nullptr, {0, 0, 0, 0, 0, 3}, "Looking at the fire",
         "go(100,939,1098,11) jump(-1,0) go(100,939,1098,0) wait(1,-1,-1)/3 stopsound()"},
        {"34 no jump for one who dislikes it", 34, DislikesJumping, {0, 0, 0, 0, 0, 3}, "Looking at the fire",
         "go(100,939,1098,11) go(100,939,1098,0) wait(1,-1,-1)/3 stopsound()"},
        {"35 jumps for the hanging thing", 35, nullptr, {0, 0, 1, 0, 0, 0, 0}, "Curious about the thing up there",
         "go(100,1927,1129,11) wait(5,1,7)/5 jump(-1,0) go(100,1927,1129,0) jump(-1,0) wait(5,1,7)/5"},
        {"35 looks twice", 35, nullptr, {0, 0, 0, 1, 0, 0, 2}, "Curious about the thing up there",
         "go(100,1927,1129,11) wait(5,1,7)/6 go(100,1927,1129,0) wait(5,-1,7)/7"},
        {"36 before a tree grows", 36, nullptr, {1, 0, 0, 0, 1, 9}, "Curious about the dark soil",
         "go(100,1605,1285,11) wait(2,-1,-1)/19"},
        {"37 the short long look", 37, nullptr, {0, 0, 2, 4}, "Curious about the Tiger Lily",
         "go(100,1013,226,11) wait(5,3,0)/7"},
        {"38 the long look", 38, nullptr, {0, 0, 2, 4}, "Curious about the Cactus", "go(100,714,1185,11) wait(5,3,0)/37"},
        {"41 a quick look", 41, nullptr, {0, 0, 3, 0}, "Curious about the Rose", "go(100,1855,1136,11) wait(5,0,3)/3"},
        {"42", 42, nullptr, {0, 0, 1, 1, 2, 3, 3, 1}, "Looking at the dry grass",
         "go(100,90,827,11) go(100,91,828,0) wait(0,-1,-1)/7 go(100,93,830,0) wait(1,-1,-1)/6"},
        {"43 before the roster is cleared", 43, nullptr, {0, 0, 0, 0, 0, 0, 0, 0}, "Looking at the bush",
         "go(100,1860,1570,11) go(100,1860,1570,0) wait(0,-1,-1)/5 go(100,1860,1570,0) wait(1,-1,-1)/5"},
        {"73 sniffs twice", 73, nullptr, {5, 2}, "Studying strange plant",
         "go(100,880,1617,11) sound(11,1065353216,2) wait(1,-1,-1)/3 work()/4 sound(11,1065353216,2) "
         "wait(1,-1,-1)/2 stopsound() learn(2)"},
        {"76 walks back down", 76, nullptr, {}, "Studying strange plant",
         "go(100,1538,382,11) wait(5,-1,-1)/3 go(100,1538,382,0) wait(1,-1,-1)/3 work()/3 sound(11,1065353216,2) "
         "wait(5,-1,-1)/2 stopsound() wait(1,-1,-1)/3 learn(2) go(100,1448,309,0) go(100,1249,366,0) "
         "go(100,1062,586,0)"},
        {"77", 77, nullptr, {}, "Studying strange plant",
         "go(100,1286,70,11) wait(5,-1,-1)/3 go(100,1283,72,0) wait(1,-1,-1)/3 work()/3 sound(11,1065353216,2) "
         "wait(5,-1,-1)/2 stopsound() wait(1,-1,-1)/3 learn(2)"},
    });
}

// Covers both kinds of change a solved puzzle brings. Scripts 31, 33 and 43 keep the same places
// and only take a new label, while 26, 27 and 36 also send the villager somewhere else.
TEST_F(ScriptFixture, SolvedPuzzlesChangeLabelsAndPlaces) {
    // Has to come before the table, because the scripts look at the puzzle state when they run and
    // pick the label and the place from it.
    AllDone(true);
    // Row 27 shows how its draws are used up: 0, 0 for the place and 0, 4 for the first look, then
    // 1, 1, 2 for a walk to 113 + 1, 298 + 1 with a look of 5 + 2. Last come 2, 3, 3 for a walk to
    // 113 + 2, 298 + 3 and a look of 5 + 3.
    Check({
        {"26 at the standing statue", 26, nullptr, {11, 109, 0, 2}, "Amazed at the statue",
         "go(100,945,349,11) wait(13,-1,-1)/8"},
        {"27 in the open room, then twice more with a look up", 27, nullptr, {0, 0, 0, 4, 1, 1, 2, 2, 3, 3},
         "Admiring the hidden room",
         "go(100,113,298,11) wait(16,-1,-1)/5 go(100,114,299,0) wait(5,1,7)/7 go(100,115,301,0) wait(5,1,7)/8"},
        {"31 at the dug-out ruins", 31, nullptr, {0, 0, 0, 3}, "Interested in the ruins",
         "go(100,1105,1926,11) wait(10,-1,-1)/5"},
        {"33 in the restored lab", 33, nullptr, {0, 0, 0, 0}, "Snooping around the alchemy room",
         "go(100,282,1349,11) wait(5,1,7)/5 go(100,282,1349,0) wait(5,1,7)/5"},
        {"36 in the orchard", 36, nullptr, {2, 0, 0, 0, 3}, "Enjoying the orchard",
         "go(100,1329,1252,11) wait(13,-1,-1)/5"},
        {"43 at the roster", 43, nullptr, {0, 0, 0, 0, 0, 0, 0, 0}, "Looking at the Roster of the Dead",
         "go(100,1860,1570,11) go(100,1860,1570,0) wait(0,-1,-1)/5 go(100,1860,1570,0) wait(1,-1,-1)/5"},
    });
    // Going back to unsolved within the same test shows that the choice follows the current state:
    // script 27 now stops at the door, at 610, 264, and no longer enters the room at 113, 298.
    AllDone(false);
    Check({{"27 at the closed door", 27, nullptr, {0, 0, 0, 2}, "Curious about the door",
            "go(100,610,264,11) wait(5,-1,-1)/5"}});
}

}  // namespace

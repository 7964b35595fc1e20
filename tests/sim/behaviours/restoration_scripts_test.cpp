// Puzzle work at the island's ruined places: the bath's repair, the
// scaffolding and the push of the statue, the rubble and the leaves carried
// to their piles, and the plans drawn at the chalkboard.
#include <gtest/gtest.h>

#include <string>

#include "sim/behaviours/script_names.h"
#include "sim/puzzles/princess_statue_puzzle.h"
#include "tests/sim/behaviours/script_fixture.h"

namespace {

using script_test::ScriptCase;
using script_test::ScriptFixture;

// The same thing is carried twice, before and after the learning, yet there is one drop. Both
// targets read 0,0 in the fixture's bare village.
const std::string kRubble =
    "go(100,0,0,11) sound(108,1065353216,2) bend()/3 carry(1) stopsound() learn(4) carry(1) go(100,0,0,0) "
    "sound(21,1065353216,2) bend()/3 drop() stopsound()";
const std::string kLeaves =
    "go(100,0,0,11) sound(107,1065353216,2) work()/6 carry(48) stopsound() learn(4) carry(48) go(100,0,0,0) "
    "sound(107,1056964608,2) bend()/1 drop() stopsound()";

// The job is set so that its loss can be seen. Check does not reset jobs between rows, so the 0
// expected after the table has to come from the scripts themselves.
void DislikesBushes(CVillager& v) {
    v.AddDislike(eTopic_Bushes);
    v.GetPhysiology().SetJob(29);
}

// The statue's twenty spots all held by others.
void StatueFull(CVillager&) {
    CPrincessStatuePuzzle& statue = CPrincessStatuePuzzle::GetInstance();
    // The row before leaves the villager holding a spot, which it would simply be given again. The
    // reset takes it away before the others move in.
    statue.Reset();
    // Asking for a spot is what claims it, so the results are not needed. The numbers 100-119
    // differ from the tested villager's slot 0, and none of the twenty spots is its own.
    for (int slot = 100; slot < 120; ++slot) statue.GetPushSpot(slot, 60);
}

TEST_F(ScriptFixture, RestorationScriptsQueueTheirCatalogue) {
    // In the first row for 117 the draw of 59 makes the work 60 + 59 = 119, which is also how long
    // the bend lasts.
    Check({
        {"110 repairs the bath, its sounds by two draws", 110, nullptr, {5, 3, 50, 159, 11, 51}, "Repairing the bath",
         "go(100,0,0,11) sound(108,1065353216,2) bend()/3 carry(1) stopsound() go(100,352,1976,0) bend()/3 drop() "
         "sound(132,1065353216,2) work()/6 stopsound() learn(4) go(100,506,1984,0) bend()/3 sound(108,1065353216,2) "
         "work()/3 stopsound() puzzle(7,-1)"},
        {"116 builds the scaffolding where it stands", 116, nullptr, {}, "Building scaffolding",
         "sound(26,1065353216,2) work()/3 stopsound() bend()/2 sound(26,1065353216,2) work()/3 stopsound() learn(4) "
         "puzzle(8,-1)"},
        {"117 bends at its spot as long as the work it handed over", 117, nullptr, {59}, "Pushing statue",
         "go(100,700,600,11) bend()/119 learn(4) puzzle(8,-1)"},
        {"117 with every spot taken is confused", 117, StatueFull, {59, 0, 0, 0, 0}, "Confused",
         "wait(0,0,0)/1 wait(0,0,0)/1 sound(42,1065353216,2) wait(0,0,0)/1 wait(1,-1,-1)/1 wait(0,-1,-1)/1 "
         "stopsound()"},
        {"127 takes the rubble twice, then to the stone pile", 127, nullptr, {}, "Clearing rubble", kRubble},
        {"128 takes the leaves twice, then to the leaf pile", 128, nullptr, {2}, "Clearing leaves", kLeaves},
        {"128 for one who dislikes bushes: one round still", 128, DislikesBushes, {2}, "Clearing leaves", kLeaves},
        {"167 draws plans at the chalkboard", 167, nullptr, {}, "Drawing plans",
         "go(100,305,1370,11) work()/3 puzzle(18,-1) work()/2"},
    });
    EXPECT_EQ(v->GetPhysiology().GetJob(), 0) << "the bushes' job is given up";
    // The twenty claims would otherwise outlive this test and send later pushers away confused.
    CPrincessStatuePuzzle::GetInstance().Reset();
}

TEST_F(ScriptFixture, TheBathRepairWorksWhereItStandsWhileCatchingUp) {
    // The flag is raised just for the start and lowered at once, so that no later script runs as
    // if catching up.
    Game()->SetBulkStepFlag(1);
    Run(110, {0, 0, 0, 0, 0, 0});
    Game()->SetBulkStepFlag(0);
    // The same repair in the table above has three walks; the first of them is the one dropped.
    EXPECT_EQ(Gos().size(), 2u) << "the walk to the stone pile is left out, the bath's are not";
    EXPECT_EQ(Types().front(), eAction_PlaySound);
}

TEST_F(ScriptFixture, APushSpotIsTheVillagersOwnAndAFullStatueSendsItAway) {
    StatueFull(*v);
    // Being turned away is more than a change of label: the villager ends up in behaviour 44
    // itself.
    Run(117, {10});
    EXPECT_EQ(v->GetBehavior(), 44);
    // A pusher that holds a spot gets it again, whatever work it hands over.
    CPrincessStatuePuzzle::GetInstance().Reset();
    Run(117, {10});
    const ruaPoint first(Gos().at(0).x, Gos().at(0).y);
    Run(117, {40});
    // The claim goes by villager, so a second start neither moves it nor adds a second pusher.
    EXPECT_EQ(ruaPoint(Gos().at(0).x, Gos().at(0).y), first);
    EXPECT_EQ(CPrincessStatuePuzzle::GetInstance().GetPusherCount(), 1);
    // The first start handed over 60 + 10 = 70. The second draw, 40, would make 100, but the
    // amount on record stays as first given.
    EXPECT_EQ(CPrincessStatuePuzzle::GetInstance().GetPusher(0).amount, 70);
    CPrincessStatuePuzzle::GetInstance().Reset();
}

}  // namespace

namespace {

TEST_F(ScriptFixture, DoorKeyScriptsQueueTheirCatalogue) {
    // A round's draw sets its first wait: 0 gives 2 and 1 gives 3. The rest of the round is the
    // same.
    const std::string round3 = "wait(0,-1,-1)/2 jump(-1,0) carry(45) wait(0,1,7)/1 ";
    const std::string round4 = "wait(0,-1,-1)/3 jump(-1,0) carry(45) wait(0,1,7)/1 ";
    // In the rows for 147 the first draw gives the number of rounds, 0 for three and 1 for four,
    // and the second the opening wait. One draw for each round follows, so 0, 1, 0 reads as
    // round3, round4, round3. The closing entry hands over to behaviour 44 with 1155 in its block.
    Check({
        {"147 jumps three times for the key, then is confused", 147, nullptr, {0, 10, 0, 1, 0}, "Trying to reach the key",
         "go(100,0,0,11) wait(0,1,7)/3 " + round3 + round4 + round3 + "behavior(44,1155,0,0,0,0,0,0,0)"},
        {"147 reaching four times", 147, nullptr, {1, 50, 0, 0, 0, 0}, "Trying to reach the key",
         "go(100,0,0,11) wait(15,-1,-1)/3 " + round3 + round3 + round3 + round3 + "behavior(44,1155,0,0,0,0,0,0,0)"},
        {"176 swaps the pearl at the clam", 176, nullptr, {}, "Swapping the pearl",
         "bend()/2 go(100,0,0,0) wait(0,-1,-1)/3 bend()/2 carry(46)"},
        {"198 shapes the pearl by the rough pearl's place", 198, nullptr, {}, "Shaping an irregular pearl",
         "bend()/2 go(100,248,865,0) sound(13,1065353216,2) bendmore()/6 stopsound() drop()"},
        {"199 polishes it by the giant pearl's place", 199, nullptr, {}, "Polishing a rough pearl",
         "bend()/2 go(100,714,1464,0) sound(112,1065353216,2) bendmore()/6 stopsound() drop()"},
    });
}

}  // namespace

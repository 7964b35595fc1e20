// Work and chores: the jobs' plans, the walks left out while the village
// catches up, the jobs given up, the hut blocks out of range, the burial and
// the three places at the rain lift.
#include <gtest/gtest.h>

#include "game/game.h"
#include "game/research_levels.h"
#include "sim/behaviours/script_names.h"
#include "sim/world/waypoints.h"
#include "tests/sim/behaviours/script_fixture.h"

namespace {

using script_test::ScriptCase;
using script_test::ScriptFixture;

// Slows the walk of script 84: its first step goes at 40, where the other rows walk at 100.
void Sick(CVillager& v) { v.GetPhysiology().SetSick(true); }
// With this skill script 11 takes a seventh draw after the six for the places in the water. The 9
// given there turns the catch into carry(9) and job(25), in place of carry(8) and job(24).
void MasterFarmer(CVillager& v) { v.GetSkills().Set(eSkill_Farming, 88); }
// Costs script 98 its closing jump; all its other steps stay the same.
void DislikesJumping(CVillager& v) { v.AddDislike(eTopic_Jumping); }

// The whole plan of script 9 for hut 0. Two tests expect it: the catalogue, and the builder who
// dislikes wood but carries on.
constexpr const char* kHut =
    "go(100,0,0,11) sound(132,1065353216,2) work()/2 go(100,0,0,0) sound(26,1065353216,2) work()/4 stopsound() "
    "go(100,0,0,0) sound(22,1065353216,2) bend()/5 stopsound() carry(4) go(100,0,0,0) sound(22,1065353216,2) "
    "wait(1,-1,-1)/1 stopsound() drop() learn(4) go(100,0,0,0) sound(26,1065353216,2) work()/6 stopsound() "
    "puzzle(21,-1) sound(26,1065353216,2) work()/5 stopsound()";
// Holds no opening walk, because the two scripts that use it arrive differently: 87 puts
// go(100,0,0,11) before it, 86 go(100,0,0,0).
constexpr const char* kFixing =
    "work()/2 wait(1,-1,-1)/1 carry(4) wait(0,-1,-1)/1 drop() sound(26,1065353216,2) wait(1,-1,-1)/2 work()/2 "
    "go(100,0,0,0) wait(1,-1,-1)/2 carry(4) wait(0,-1,-1)/1 work()/2 drop() wait(1,-1,-1)/1 "
    "sound(26,1065353216,2) work()/3 learn(4)";
// The part of script 86 that comes before its draw shows in the queue: a draw of 70 adds only
// say(105), a draw of 69 adds the repair.
constexpr const char* kExamining =
    "go(100,0,0,11) wait(1,-1,-1)/2 wait(0,-1,-1)/2 wait(1,-1,-1)/2 wait(0,-1,-1)/2 go(100,0,0,0) "
    "wait(1,-1,-1)/2 wait(0,-1,-1)/2 wait(1,-1,-1)/2 wait(0,-1,-1)/2";

TEST_F(ScriptFixture, WorkScriptsQueueTheirCatalogue) {
    // The draws are used up in the order the script asks for them, so a script that gains or loses
    // a draw shifts all that follow in its row. Several rows sit on an edge: script 3 brings
    // equipment at 85 and experiments at 84. The refused arguments mark the ranges: 9 takes hut 0
    // but neither -1 nor 4, and 86 takes 1 but not 3.
    Check({
        {"3 brings lab equipment at Science 1", 3, nullptr, {85, 4, 0, 99, 9, 99}, "Researching",
         "say(11) go(100,0,0,0) carry(24) go(100,0,0,0) drop() work()/10 learn(3) job(26) work()/19 stopsound() "
         "go(100,0,0,0)"},
        {"3 experiments and shows the way", 3, nullptr, {84, 65, 50, 2, 49, 9, 0, 5, 14, 3, 4, 2, 1}, "Researching",
         "say(11) go(100,0,0,0) sound(103,1056964608,2) work()/9 sound(1,1065353216,2) learn(3) job(26) "
         "wait(15,-1,-1)/1 work()/15 stopsound() go(100,532,1337,0) wait(13,-1,-1)/3 go(100,0,0,0)"},
        {"9 builds the first house", 9, nullptr, {50, 0, 49, 0, 1, 2, 0}, "Building small hut", kHut,
         CBehaviorArgs(0)},
        {"9 with a hut below the range", 9, nullptr, {}, "Before", "-", CBehaviorArgs(-1)},
        {"9 with a hut above the range", 9, nullptr, {}, "Before", "-", CBehaviorArgs(4)},
        {"11 a fish", 11, nullptr, {0, 0, 1, 1, 2, 2}, "Fishing",
         "go(100,1189,70,11) sound(87,1065353216,2) hide()/1 stopsound() go(100,1190,71,0) sound(87,1065353216,2) "
         "hide()/1 stopsound() go(100,1191,72,0) sound(87,1065353216,2) hide()/1 stopsound() learn(0) carry(8) "
         "go(100,0,0,0) sound(11,1065353216,2) bend()/1 drop() job(24) stopsound()"},
        {"11 a master's crab", 11, MasterFarmer, {0, 0, 0, 0, 0, 0, 9}, "Fishing",
         "go(100,1189,70,11) sound(87,1065353216,2) hide()/1 stopsound() go(100,1189,70,0) sound(87,1065353216,2) "
         "hide()/1 stopsound() go(100,1189,70,0) sound(87,1065353216,2) hide()/1 stopsound() learn(0) carry(9) "
         "go(100,0,0,0) sound(11,1065353216,2) bend()/1 drop() job(25) stopsound()"},
        {"15 where it stands", 15, nullptr, {}, "Gathering dry grass",
         "sound(107,1065353216,2) bend()/3 stopsound() work()/2 sound(107,1065353216,2) bend()/3 stopsound() "
         "carry(15) go(100,0,0,0) sound(22,1065353216,2) bend()/3 drop() stopsound()"},
        {"16", 16, nullptr, {}, "Gathering firewood",
         "go(100,0,0,11) sound(22,1065353216,2) bend()/2 stopsound() go(100,0,0,0) sound(22,1065353216,2) bend()/4 "
         "stopsound() carry(4) go(100,0,0,0) sound(22,1065353216,2) bend()/3 stopsound() drop()"},
        {"17", 17, nullptr, {}, "Starting a fire", "go(100,0,0,11) bend()/3 work()/1 bend()/6 puzzle(20,-1)"},
        {"61 by the near stone", 61, nullptr, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         "Washing the laundry",
         "go(100,1042,1045,11) go(100,1080,1001,0) bend()/2 carry(5) go(100,810,941,0) go(100,650,875,0) "
         "go(100,216,812,0) bend()/1 drop() work()/1 bend()/4 inspect()/4 bend()/4 carry(5) go(100,216,812,0) "
         "bend()/2 drop() work()/1 bend()/4 inspect()/4 bend()/4 carry(5) go(100,1080,1001,0) bend()/2 drop()"},
        {"70", 70, nullptr, {0, 1, 2, 3, 4, 1}, "Bringing back a prize",
         "bend()/1 wait(1,-1,-2)/2 carry(23) go(150,973,1210,0) go(150,1093,1303,0) go(100,0,0,0) work()/3 drop()"},
        {"84 walks slowly when sick", 84, Sick, {0, 0}, "Eating",
         "go(40,0,0,11) sound(109,1065353216,2) work()/2 stopsound() wait(5,-1,-1)/1 sound(109,1065353216,2) "
         "job(38) work()/2 stopsound() wait(5,-1,-1)/1"},
        {"86 finds the hut sound", 86, nullptr, {70}, "Examining hut", std::string(kExamining) + " say(105)",
         CBehaviorArgs(1)},
        {"86 with the clothing hut, out of its range", 86, nullptr, {}, "Before", "-", CBehaviorArgs(3)},
        {"87", 87, nullptr, {}, "Fixing hut", std::string("go(100,0,0,11) ") + kFixing, CBehaviorArgs(2)},
        {"87 out of range", 87, nullptr, {}, "Before", "-", CBehaviorArgs(-7)},
        {"98", 98, nullptr, {}, "Getting new clothes!",
         "go(100,1000,900,11) sound(21,1065353216,2) hide()/2 job(41) hide()/2 wait(0,2,2)/2 wait(0,1,1)/2 "
         "wait(16,-1,-1)/2 wait(14,-1,-1)/2 jump(-1,0)"},
        {"98 without the jump", 98, DislikesJumping, {}, "Getting new clothes!",
         "go(100,1000,900,11) sound(21,1065353216,2) hide()/2 job(41) hide()/2 wait(0,2,2)/2 wait(0,1,1)/2 "
         "wait(16,-1,-1)/2 wait(14,-1,-1)/2"},
        {"107", 107, nullptr, {0, 0, 0, 0, 0, 0, 0, 0}, "Harvesting honey",
         "go(100,0,0,11) wait(15,-1,-1)/1 work()/3 wait(15,-1,-1)/1 learn(0) carry(41) work()/3 go(100,1310,586,0) "
         "go(100,1289,978,0) go(100,1193,1306,0) go(100,1116,1269,0) bend()/3 work()/3 drop()"},
        {"109", 109, nullptr, {}, "Standing on the lift", "go(100,1657,966,11) wait(16,-1,-1)/360"},
    });
}

TEST_F(ScriptFixture, ExaminedHutInNeedGetsFixedUnderTheFixingLabel) {
    // 69 is the highest draw that leads to a repair; the catalogue's 70 finds the hut sound. The
    // examining steps stay in the queue ahead of the repair, yet the label already names the
    // repair, because it is read before any step is carried out.
    EXPECT_EQ(Run(86, {69}, CBehaviorArgs(0)), std::string(kExamining) + " go(100,0,0,0) " + kFixing);
    EXPECT_EQ(Label(), "Fixing hut");
}

TEST_F(ScriptFixture, ScienceLevelLowersTheBringingThreshold) {
    // Two raises move the edge from 85, as in the catalogue, down to 55: now 55 brings something
    // and 54 experiments.
    CResearchLevels::GetInstance().RaiseLevel(CResearchLevels::eScience);
    CResearchLevels::GetInstance().RaiseLevel(CResearchLevels::eScience);
    Run(3, {55, 6, 0, 99, 0, 99});
    // Step 2 is the first where the two plans differ. Both open with the remark and a walk, then
    // one carries and the other plays a sound.
    EXPECT_EQ(v->GetActions().Get(2).type, eAction_Carry);
    EXPECT_EQ(v->GetActions().Get(2).p[0], eCarrying_Flowers);
    // Without this the second plan would queue up behind the first, and step 2 would still be the
    // old carry.
    v->ClearActions();
    Run(3, {54, 0});
    EXPECT_EQ(v->GetActions().Get(2).type, eAction_PlaySound);
    // The levels live in a singleton and outlast this test, while the catalogue's rows for script
    // 3 count on Science 1.
    CResearchLevels::GetInstance().Reset();
}

TEST_F(ScriptFixture, CatchingUpLeavesOutTheMarkedWalks) {
    // While this flag is set, scripts skip the walks they mark as dispensable. The runs below use
    // the same draws as the catalogue, so the missing walks are the only difference to look for.
    Game()->SetBulkStepFlag(1);
    std::string hut = Run(9, {50, 0, 49, 0, 1, 2, 0}, CBehaviorArgs(0));
    EXPECT_EQ(hut.find("go("), std::string::npos) << hut;
    v->ClearActions();
    // Research keeps only its unmarked walk to the corner.
    std::string research = Run(3, {84, 65, 50, 2, 49, 9, 0, 5, 14, 3, 4, 2, 1});
    // Against the catalogue's row, the walk after the remark and the one at the very end are gone.
    EXPECT_EQ(research,
              "say(11) sound(103,1056964608,2) work()/9 sound(1,1065353216,2) learn(3) job(26) wait(15,-1,-1)/1 "
              "work()/15 stopsound() go(100,532,1337,0) wait(13,-1,-1)/3");
    v->ClearActions();
    // Fishing still walks to the water, but not to the food bin.
    std::string fish = Run(11, {0, 0, 1, 1, 2, 2});
    // The walk to the food bin is dumped with zeros for its place, while those to the water carry
    // real coordinates. This prefix therefore catches the first kind only.
    EXPECT_EQ(fish.find("go(100,0,0"), std::string::npos) << fish;
    // The last of the three walks to the water; finding it shows that the search above did not
    // pass on an empty plan.
    EXPECT_NE(fish.find("go(100,1191,72,0)"), std::string::npos) << fish;
    Game()->SetBulkStepFlag(0);
}

TEST_F(ScriptFixture, GivingUpAJobLeavesOnlyTheFlight) {
    // What the flight alone queues with the same draws.
    auto flight = [this](std::vector<int> draws) {
        // The lambda clears the queue before and after its run, so its dump holds the flight and
        // nothing else, and the next script starts from an empty queue.
        v->ClearActions();
        testing_support::ScriptedDraws scripted;
        for (int d : draws) scripted.Then({d});
        // Runs script 7 directly to get the expected result, rather than writing its steps out
        // here. The test therefore holds however the flight itself is planned.
        CBehavior::GetInstance().Execute(*v, 7, CBehaviorArgs(eSayRunningAway));
        // Both texts are copied before the queue is cleared, since clearing would empty the dump.
        std::pair<std::string, std::string> out(v->GetActions().Dump(), Label());
        v->ClearActions();
        return out;
    };
    // The draws left for the flight. Each comparison hands the same list to the flight alone, so
    // both sides plan from equal numbers.
    const std::vector<int> rest = {3, 1, 4, 1, 5, 9, 2, 6};
    v->AddDislike(eTopic_Fish);
    // A job other than 0, so that the 0 expected after giving up is a real change.
    v->GetPhysiology().SetJob(28);
    v->PlanToWork(9);
    std::string fled = Run(11, rest);
    EXPECT_EQ(v->GetPhysiology().GetJob(), 0);
    // The label is read before the flight alone runs: that one clears it.
    std::pair<std::string, std::string> gaveUp(fled, Label());
    EXPECT_EQ(gaveUp, flight(rest));

    // The builder who dislikes wood gives up on a draw below 40, after the
    // draws of the steps it first planned.
    Plain(*v);
    v->AddDislike(eTopic_Wood);
    v->GetPhysiology().SetJob(11);
    // The first four draws are those of the catalogue's hut row, used by the steps planned before
    // the decision. 39 is the highest draw that gives up; what follows goes to the flight, which
    // lines it up with flight(rest).
    std::vector<int> draws = {50, 0, 49, 0, 39};
    draws.insert(draws.end(), rest.begin(), rest.end());
    fled = Run(9, draws, CBehaviorArgs(0));
    EXPECT_EQ(v->GetPhysiology().GetJob(), 0);
    gaveUp = {fled, Label()};
    EXPECT_EQ(gaveUp, flight(rest));
    v->ClearActions();
    // 40 is the lowest draw that carries on. It comes on top of the catalogue's seven draws,
    // between the fourth and the fifth, because only the builder who dislikes wood is asked; with
    // it used up, the plan is the usual one.
    EXPECT_EQ(Run(9, {50, 0, 49, 0, 40, 1, 2, 0}, CBehaviorArgs(0)), kHut);
    // The label is checked only if script 7 is registered; the comparisons above hold either way.
    if (CBehavior::GetInstance().HasScript(7)) EXPECT_EQ(flight(rest).second, "Running away");
}

TEST_F(ScriptFixture, BurialGoesFirstToWhereTheBodyLiesNow) {
    CVillager* body = Adult(5, 500, 600);
    // The script takes no argument for the body. It reads the chosen villager from here when it
    // runs.
    CBehavior::GetInstance().SetTargetVillager(5);
    v->PlanToWork(9);
    body->SetFeetPoint(520, 640);  // moved after the choice: the script reads it when it runs
    std::string dump = Run(81, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // The first walk ends 10 below the feet of the body: from 520,640 that gives 520,650. Had the
    // script kept the place at the time of the choice, it would start from 500,600.
    EXPECT_EQ(dump,
              "go(100,520,650,11) work()/9 bend()/1 carry(11) bury() go(100,1279,1067,0) go(100,1321,1295,0) "
              "go(100,1440,1500,0) go(100,1633,1575,0) go(100,1757,1705,0) drop() job(27) bend()/1");
    EXPECT_EQ(Label(), "Burying the dead");
    // Numbers with no villager behind them, below and above the range. The script must check the
    // number before it uses it, and then leave both queue and label alone.
    for (int bad : {-1, 150, 1 << 30}) {
        v->ClearActions();
        // Put back on each round, or the label of the burial above would still stand and hide
        // whether the script had set one.
        v->SetBehaviorLabel("Before");
        CBehavior::GetInstance().SetTargetVillager(bad);
        EXPECT_EQ(Run(81, {}), "-") << bad;
        EXPECT_EQ(Label(), "Before");
    }
    // The choice is kept in a singleton, so the last bad number must not be left there.
    CBehavior::GetInstance().SetTargetVillager(0);
}

TEST_F(ScriptFixture, LiftTakesThreeRepairersAndTurnsAwayTheFourth) {
    CWaypoints::GetInstance().Reset();
    const ruaPoint lift = CWaypoints::GetInstance().GetPoint(eWaypoint_RainLift);
    // The order matters: each villager finds those before it already at the lift, and that decides
    // its place.
    std::vector<CVillager*> crew = {v, Adult(1, 900, 900), Adult(2, 900, 900), Adult(3, 900, 900)};
    std::string dumps[4];
    std::string labels[4];
    for (int i = 0; i < 4; ++i) {
        // Run and Label work on the fixture's v, so each villager takes that seat for its turn and
        // the second swap gives it back. Nobody's behaviour is ended in between, which keeps the
        // earlier places taken.
        std::swap(v, crew[i]);
        Plain(*v);
        dumps[i] = Run(108, {1, 2});
        labels[i] = Label();
        std::swap(v, crew[i]);
    }
    // Makes sure the first step is a walk before its parameters are read below as a place.
    EXPECT_EQ(dumps[0].substr(0, 3), "go(");
    // The first two repairers end by starting behaviour 114 with remark 1160 and no number; only
    // the third works the puzzle, before and after its bending.
    EXPECT_NE(dumps[0].find(") bend()/20 behavior(114,1160,-1,"), std::string::npos) << dumps[0];
    // Measured from the waypoint, so the checks follow the lift if its point is moved. Each of the
    // three places has its own offset.
    EXPECT_EQ(crew[0]->GetActions().Get(0).p[1], lift.x + 41);
    EXPECT_EQ(crew[0]->GetActions().Get(0).p[2], lift.y - 58);
    EXPECT_EQ(crew[1]->GetActions().Get(0).p[1], lift.x + 13);
    EXPECT_EQ(crew[1]->GetActions().Get(0).p[2], lift.y - 105);
    EXPECT_NE(dumps[1].find("bend()/20 behavior(114,1160,-1,"), std::string::npos) << dumps[1];
    EXPECT_EQ(crew[2]->GetActions().Get(0).p[1], lift.x + 102);
    EXPECT_EQ(crew[2]->GetActions().Get(0).p[2], lift.y + 13);
    EXPECT_NE(dumps[2].find(" puzzle(5,-1) bend()/20 puzzle(5,-1)"), std::string::npos) << dumps[2];
    EXPECT_EQ(dumps[2].find("behavior("), std::string::npos);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(labels[i], "Repairing the lift");
    // The fourth starts behaviour 44 with the remark at once and queues no
    // lift steps.
    EXPECT_EQ(crew[3]->GetBehavior(), 44);
    // The long bend is common to the first three plans, so its absence shows that none of the
    // lift's steps were queued.
    EXPECT_EQ(dumps[3].find("bend()/20"), std::string::npos) << dumps[3];
}

}  // namespace

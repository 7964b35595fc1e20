/*
 * Drives a behaviour table directly and through the fixture's villager, checking which ids run,
 * which arguments a script receives and what ends up in the action queue. Starting an empty slot
 * still records its id as the current one, while the queue stays as it was. Fixed random draws
 * make the queue of one sample script exact to the number, and the last test pins the step forms
 * that describe the kinds of action.
 */
#include <gtest/gtest.h>

#include <vector>

#include "sim/behaviours/behavior.h"
#include "sim/behaviours/script_form.h"
#include "tests/sim/villagers/villager_fixture.h"
#include "tests/support/scripted_draws.h"

using testing_support::ScriptedDraws;

namespace {

using BehaviorTest = villager_test::VillagerFixture;

// A failed start still moves the current id: 20 and then 157 are reported back although neither
// runs, and the work queued beforehand survives both attempts.
TEST_F(BehaviorTest, EmptySlotsReportFalseAndLeaveTheQueue) {
    villager.PlanToWork(5);
    for (BehaviorId id : {20, 157}) {
        EXPECT_FALSE(villager.StartBehavior(id)) << id;
        EXPECT_EQ(villager.GetBehavior(), id);
        EXPECT_EQ(Dump(), "work()/5");
    }
    CBehavior table;
    // A negative id and one as high as 200 must be refused with false, the same answer an empty
    // slot gives.
    EXPECT_FALSE(table.Execute(villager, -1, CBehaviorArgs()));
    EXPECT_FALSE(table.Execute(villager, 200, CBehaviorArgs()));
    EXPECT_FALSE(table.HasScript(157));
}

TEST_F(BehaviorTest, EmptyScriptsChangeNothingButTheCurrentId) {
    villager.SetBehaviorLabel("Fishing");
    villager.PlanToWork(5);
    for (BehaviorId id : {14, 83, 88, 91, 100}) {
        EXPECT_TRUE(villager.StartBehavior(id, CBehaviorArgs(305))) << id;
        EXPECT_EQ(villager.GetBehavior(), id);
        EXPECT_EQ(Dump(), "work()/5");
        EXPECT_STREQ(villager.GetBehaviorLabelText(), "Fishing");
    }
}

// The scripts registered below are lambdas without captures, so they report through this global,
// which is cleared before use.
std::vector<int> g_blocks;

TEST_F(BehaviorTest, ParameterScriptsReadTheBlockPlainOnesNever) {
    CBehavior table;
    g_blocks.clear();
    table.RegisterWithParams(20, [](CVillager&, const CBehaviorArgs& args) {
        g_blocks.push_back(args.GetInt(0));
        g_blocks.push_back(args.GetInt(1));
    });
    table.Register(157, [](CVillager&) { g_blocks.push_back(-99); });
    EXPECT_TRUE(table.TakesParams(20));
    EXPECT_FALSE(table.TakesParams(157));
    EXPECT_TRUE(table.Execute(villager, 20, CBehaviorArgs(124)));
    EXPECT_TRUE(table.Execute(villager, 20, CBehaviorArgs()));
    EXPECT_TRUE(table.Execute(villager, 157, CBehaviorArgs(7, 8)));
    // The first run gives 124 and then 0, because an argument that was not passed reads as zero.
    // The empty block gives 0, 0. The plain script adds only its own -99, whatever 7 and 8 were
    // passed.
    EXPECT_EQ(g_blocks, (std::vector<int>{124, 0, 0, 0, -99}));
    CBehaviorArgs celebration = MakeCelebrationArgs(21, 1);
    EXPECT_EQ(celebration.GetInt(0), 21);
    EXPECT_EQ(celebration.GetByte(4), 1);
}

TEST_F(BehaviorTest, HandOverFieldsStartAtZeroAndKeepTheLastValue) {
    CBehavior table;
    EXPECT_EQ(table.GetSitDuration(), 0);
    EXPECT_EQ(table.GetTargetVillager(), 0);
    table.SetTargetVillager(17);
    table.SetTargetVillager(42);  // a later burial choice overwrites the first
    table.SetSitDuration(15);
    EXPECT_EQ(table.GetTargetVillager(), 42);
    EXPECT_EQ(table.GetSitDuration(), 15);
}

// A script in the common form: a variant draw, a cleared queue with its own
// label, two walks to the same rectangle, a wait, then the start.
void SampleScript(CVillager& v) {
    // With the draws 3, 10, 20, 49, 0 the variant is 3, so the wait lasts 2 + 3 = 5. The walks go
    // to 700 + 10, 900 + 20 and then to 700 + 49, 900 + 0. Swapping two steps here would hand the
    // draws to the wrong places.
    int variant = ScriptForm::Variant(4);
    ScriptForm::Begin(v, 266, true);  // "Strolling"
    v.PlanToGo(ScriptForm::Fuzzy(700, 900, 50, 30));
    v.PlanToWait(2 + variant, eBodyPosition_Sitting);
    v.PlanToGo(ScriptForm::Fuzzy(700, 900, 50, 30), 300);
    ScriptForm::Start(v);
}

TEST_F(BehaviorTest, ScriptFormDrawsItsVariantThenEachPointInTurn) {
    CBehavior table;
    table.Register(157, &SampleScript);
    villager.SetBehaviorLabel("Old");
    villager.PlanToDance(5);
    ScriptedDraws draws({3, 10, 20, 49, 0});
    EXPECT_TRUE(table.Execute(villager, 157, CBehaviorArgs()));
    EXPECT_EQ(draws.Bounds(), (std::vector<int>{4, 50, 30, 50, 30}));
    EXPECT_EQ(Dump(), "go(100,710,920,11) wait(2,-1,-1)/5 go(300,749,900,0)");
    EXPECT_STREQ(villager.GetBehaviorLabelText(), "Strolling");
}

TEST(ScriptSteps, ShapeSharedByEditorAndGenerator) {
    using namespace ScriptForm;
    EXPECT_STREQ(GetStepForm(20).name, "Wait");
    EXPECT_EQ(GetStepForm(20).fields, eField_Body | eField_Duration);
    EXPECT_STREQ(GetStepForm(20).line, "Villager.PlanToWait(%d, %s);");
    EXPECT_EQ(GetStepForm(9).line, nullptr);  // a go is written from its place
    EXPECT_EQ(GetStepForm(8).fields, eField_Direction);
    EXPECT_STREQ(GetStepForm(22).name, "None");
    EXPECT_STREQ(GetStepForm(-1).name, "None");
    int withDuration = 0;
    // Adding or removing a duration on any step kind changes this total, so the count guards forms
    // that are not checked by name above.
    for (int k = 0; k < kStepKindCount; ++k)
        if (GetStepForm(k).fields & eField_Duration) ++withDuration;
    EXPECT_EQ(withDuration, 8);
}

}  // namespace

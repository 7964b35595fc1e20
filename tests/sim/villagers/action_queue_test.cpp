/*
 * Takes a villager's action queue through planning, starting, playing and clearing, and checks the
 * result in the queue's fields or in the text of Dump. Planning stores an action at the back, or
 * at the front with high priority, without starting it. StartNewBehavior starts the head, and
 * frames then play it, pop it when it is done and start the next one. At sets the clock, so ends
 * can be checked to the second. The behaviour table and the waypoints are shared with other tests,
 * so what is changed there has to be put back.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "sim/behaviours/behavior.h"
#include "sim/world/waypoints.h"
#include "tests/sim/villagers/villager_fixture.h"
#include "tests/support/scripted_draws.h"

using testing_support::ScriptedDraws;

namespace {

using ActionQueueTest = villager_test::VillagerFixture;

// A full queue treats its two ends differently. An append is dropped without a word, so 9999 is
// nowhere to be found. An insertion at the front moves everything back one place and pushes out
// the last: 1079 is lost and 1078 takes index 79.
TEST_F(ActionQueueTest, EightyFirstActionIsRefusedAndFrontInsertionLosesTheLast) {
    for (int i = 0; i < CActionQueue::kCapacity; ++i) villager.PlanToSay(1000 + i);
    villager.PlanToSay(9999);
    const CActionQueue& q = villager.GetActions();
    EXPECT_EQ(q.Count(), 80);
    EXPECT_EQ(q.Get(0).p[0], 1000);
    EXPECT_EQ(q.Get(79).p[0], 1079);
    villager.PlanToGo(10, 20, 300, ePriority_High);
    EXPECT_EQ(q.Count(), 80);
    EXPECT_EQ(q.GetHead().type, eAction_Go);
    EXPECT_EQ(q.Get(1).p[0], 1000);
    EXPECT_EQ(q.Get(79).p[0], 1078);
}

// Every high-priority action goes before the earlier ones, so steps that must run as 1, 2, 3 have
// to be inserted as 3, 2, 1. The appended work stays behind them all.
TEST_F(ActionQueueTest, FrontInsertionsRunInReverseOrder) {
    villager.PlanToWork(5);
    for (int i = 1; i <= 4; ++i) villager.PlanToGo(i, i, 100, ePriority_High);
    EXPECT_EQ(Dump(), "go(100,4,4,0) go(100,3,3,0) go(100,2,2,0) go(100,1,1,0) work()/5");
}

// The end is 100 + 3 = 103, and the wait still holds during second 103; it goes once the clock is
// past its end. The next action counts from the moment it starts, so it ends at 104 + 2 = 106 and
// not at 105.
TEST_F(ActionQueueTest, TimedWaitStartedAt100EndsOnTheFirstFrameAt104) {
    At(100);
    villager.PlanToWait(3, eBodyPosition_Sitting);
    villager.PlanToWork(2);
    villager.StartNewBehavior();
    EXPECT_EQ(villager.GetActions().GetHead().endTime, 103u);
    for (uint32_t t : {100u, 101u, 102u, 103u}) {
        At(t);
        Frame();
        // A second frame in the same second changes nothing: the clock ends the wait, not the
        // number of frames.
        Frame();
        EXPECT_TRUE(villager.GetActions().IsHeadWaiting()) << t;
    }
    At(104);
    Frame();
    EXPECT_EQ(villager.GetActions().GetHead().type, eAction_Work);
    EXPECT_EQ(villager.GetActions().GetHead().endTime, 106u);  // started at 104
}

// An instant action takes two frames, one to act and one to be popped. The frame that pops it
// starts the next action without letting it act, so carry and drop together need four frames.
TEST_F(ActionQueueTest, InstantActionActsOnItsFirstFrameAndIsPoppedOnTheNext) {
    At(50);
    villager.PlanToCarry(12);
    villager.PlanToDrop();
    villager.StartNewBehavior();
    EXPECT_EQ(villager.GetCarriedItem(), -1);  // nothing at its start
    Frame();
    EXPECT_EQ(villager.GetCarriedItem(), 12);
    EXPECT_EQ(villager.GetActions().GetHead().type, eAction_Carry);  // never popped on its own frame
    Frame();
    EXPECT_EQ(villager.GetActions().GetHead().type, eAction_Drop);
    EXPECT_EQ(villager.GetCarriedItem(), 12);
    Frame();
    EXPECT_EQ(villager.GetCarriedItem(), -1);
    Frame();
    EXPECT_TRUE(villager.GetActions().IsEmpty());
}

// At time 0 a bend of 0 seconds would end at 0 + 0 = 0, which would read as no limit and never run
// out. The start stores 1 instead, and the bend is gone at time 2.
TEST_F(ActionQueueTest, StartedTimedActionNeverStoresNoLimit) {
    At(0);
    villager.PlanToBend(0);
    villager.StartNewBehavior();
    EXPECT_EQ(villager.GetActions().GetHead().endTime, 1u);
    At(1);
    Frame();
    EXPECT_FALSE(villager.GetActions().IsEmpty());
    At(2);
    Frame();
    EXPECT_TRUE(villager.GetActions().IsEmpty());
}

// Until an action starts, endTime holds its bare duration, and the start turns it into a time.
// Without StartNewBehavior the first wait still has 1 when the clock says 500, so it counts as
// over. Popping it starts the second properly, at 500 + 4 = 504.
TEST_F(ActionQueueTest, UnstartedTimedActionIsPoppedUnplayed) {
    At(500);
    villager.PlanToWait(1, eBodyPosition_Upright);
    villager.PlanToWait(4, eBodyPosition_Upright);
    Frame();  // the bare duration 1 lies in the past
    EXPECT_EQ(villager.GetActions().Count(), 1);
    EXPECT_EQ(villager.GetActions().GetHead().endTime, 504u);
}

TEST_F(ActionQueueTest, PoppingTheLastActionStartsTheIdleStance) {
    villager.SetBehaviorLabel("Fishing");
    villager.PlanToSay(5);
    // Busy and the label are set beforehand so that their reset by the last pop can be seen.
    villager.SetBusy(true);
    villager.NextAction();
    EXPECT_TRUE(villager.GetActions().IsEmpty());
    EXPECT_FALSE(villager.IsBusy());
    EXPECT_STREQ(villager.GetBehaviorLabelText(), "Nothing");
    EXPECT_EQ(villager.GetBodyPosition(), eBodyPosition_Upright);
}

// Clearing empties the hand of item 40 in both cases, but a conception age other than 0 puts the
// baby there instead of nothing.
TEST_F(ActionQueueTest, ClearLeavesAPregnantVillagerCarryingHerBaby) {
    struct Case {
        int conceptionAge;
        int carried;
    } cases[] = {{610, kItemBaby}, {0, -1}};
    // The same villager serves both rounds, so every field that clearing resets is dirtied again
    // each time.
    for (const Case& c : cases) {
        villager.GetPhysiology().SetConceptionAge(c.conceptionAge);
        villager.SetCarriedItem(40);
        villager.SetBusy(true);
        villager.SetBehaviorLabel("Dancing");
        villager.SetBodyPosition(eBodyPosition_Lying);
        villager.SetVelocityX(150);
        villager.GetPosePlayer().Start(CPoseTable::ePose_Dance, false, 0.0f);
        villager.PlanToDance(5);
        villager.PlanToGo(3, 4);
        villager.ClearActions();
        EXPECT_EQ(villager.GetCarriedItem(), c.carried);
        EXPECT_TRUE(villager.GetActions().IsEmpty());
        // Slots beyond the count are wiped as well; a stale action would show up here as the
        // second one planned.
        EXPECT_EQ(villager.GetActions().Get(1).type, eAction_None);
        EXPECT_STREQ(villager.GetBehaviorLabelText(), "");
        EXPECT_FALSE(villager.IsBusy());
        EXPECT_EQ(villager.GetBodyPosition(), eBodyPosition_Upright);
        EXPECT_EQ(villager.GetVelocityX(), 0);
        EXPECT_FALSE(villager.GetPosePlayer().IsPlaying());
    }
}

// The jump is refused when it starts and makes way within the same call. No frame passes, so the
// work ends at 10 + 3 = 13.
TEST_F(ActionQueueTest, DislikedJumpEndsAtItsStartAndTheNextStarts) {
    villager.AddDislike(kTopicJumping);
    At(10);
    villager.PlanToJump();
    villager.PlanToWork(3);
    villager.StartNewBehavior();
    EXPECT_EQ(villager.GetActions().GetHead().type, eAction_Work);
    EXPECT_EQ(villager.GetActions().GetHead().endTime, 13u);
}

// Dump writes name(parameters)/duration, in queue order. Arguments left out show as their
// defaults, such as -1 for the head of a wait or a speed of 100 for going.
TEST_F(ActionQueueTest, AppendersStoreTheirParameters) {
    villager.PlanToWander(6, 150);
    villager.PlanToWait(2, eBodyPosition_Sitting);
    villager.PlanToWait(2, eBodyPosition_Sitting, eHeadDirection_South);
    villager.PlanToWait(2, eBodyPosition_Working, -2, 7);
    villager.PlanToGo(ruaPoint(700, 900));
    villager.PlanToSwim(4, true);
    villager.PlanToLearn(eSkill_Research);
    villager.PlanToClimb(40);
    villager.PlanToDive(13, 60, 2, 25);
    villager.PlanToJump(-1);
    villager.PlanToShakeHead(3, eBodyPosition_Bent);
    villager.PlanToHeal();
    villager.PlanToBuryBody(77);  // the body comes from the behaviour table
    villager.PlanToWorkOnPuzzle(5);
    villager.PlanToEmitParticlesNearby(3, -4, 10);
    EXPECT_EQ(Dump(),
              "wander(150)/6 wait(2,-1,-1)/2 wait(2,-1,5)/2 wait(3,-2,7)/2 go(100,700,900,0) swim(1)/4 learn(3) "
              "climb(40) dive(13,60,2,25,0) jump(-1,0) shakehead(1,-1,-1)/3 heal() bury() puzzle(5,-1) "
              "particlesnear(3,-4,10)");
    // Clearing makes the next two actions indexes 0 and 1. Their floats are kept as raw bits in
    // integer parameters and need BitsFloat to be read.
    villager.ClearActions();
    villager.PlanToPlayPose(8, CPoseTable::ePose_Bend, true, 0.25f);
    villager.PlanToPlaySound(30, 0.5f);
    const CActionQueue& q = villager.GetActions();
    EXPECT_EQ(q.Get(0).p[1], 1);
    EXPECT_FLOAT_EQ(CAction::BitsFloat(q.Get(0).p[2]), 0.25f);
    EXPECT_FLOAT_EQ(CAction::BitsFloat(q.Get(1).p[1]), 0.5f);
    EXPECT_EQ(q.Get(1).p[2], 2);
}

TEST_F(ActionQueueTest, GoToAWaypointAnOffsetOfItOrAnObject) {
    CWaypoints::GetInstance().SetPoint(eWaypoint_RainLift, ruaPoint(1200, 700));
    villager.PlanToGo(eWaypoint_RainLift);
    villager.PlanToGo(eWaypoint_RainLift, ruaPoint(5, -5), 300);
    // High priority puts this one first in the dump, although it was planned third.
    villager.PlanToGo(eWaypoint_RainLift, 40, ePriority_High);
    // The waypoint is gone before the dump is taken, yet the actions keep 1200, 700: a waypoint is
    // turned into coordinates when the action is planned, so moving it later does not redirect a
    // villager.
    CWaypoints::GetInstance().Reset();
    // An object without a free cell on the (empty) map sends the villager to (0, 0).
    villager.PlanToGo(static_cast<ObjectId>(9), 150);
    EXPECT_EQ(Dump(), "go(40,1200,700,0) go(100,1200,700,0) go(300,1205,695,0) go(150,0,0,0)");
}

TEST_F(ActionQueueTest, PlayPoseStartsItsSequence) {
    villager.PlanToPlayPose(5, CPoseTable::ePose_Bend, true, 0.0f);
    villager.StartNewBehavior();
    const CPosePlayer& pose = villager.GetPosePlayer();
    EXPECT_EQ(pose.GetSequence(), CPoseTable::ePose_Bend);
    EXPECT_TRUE(pose.IsReversed());
    EXPECT_FLOAT_EQ(pose.GetStep(), 1.0f / 14.0f);
    // Without this the bend would still be the head, and the next start would play it again.
    villager.ClearActions();
    villager.PlanToShakeHead(2, eBodyPosition_Upright);
    villager.StartNewBehavior();
    EXPECT_EQ(pose.GetSequence(), CPoseTable::ePose_ShakeHead);
    villager.ClearActions();
    villager.PlanToInspect(2);
    villager.StartNewBehavior();
    EXPECT_EQ(pose.GetSequence(), CPoseTable::ePose_Inspect);
}

// The head's outcome is applied without starting it or playing a frame. Going puts the feet at the
// target and carrying fills the hand; work has no such result, so the hand stays as the clearing
// left it.
TEST_F(ActionQueueTest, ApplyHeadResultPlacesTheFeetOrHandsOverTheItem) {
    villager.PlanToGo(600, 800);
    villager.GetActions().ApplyHeadResult(villager);
    EXPECT_EQ(villager.GetFeetPoint().x, 600);
    EXPECT_EQ(villager.GetFeetPoint().y, 800);
    villager.ClearActions();
    villager.PlanToCarry(39);
    villager.GetActions().ApplyHeadResult(villager);
    EXPECT_EQ(villager.GetCarriedItem(), 39);
    villager.ClearActions();
    villager.PlanToWork(3);
    villager.GetActions().ApplyHeadResult(villager);
    EXPECT_EQ(villager.GetCarriedItem(), -1);
}

// Behaviour 20 has no script of its own; the tests lend it one.
struct LentSlot {
    explicit LentSlot(CBehavior::ParamScript script) { CBehavior::GetInstance().RegisterWithParams(20, script); }
    // Given back in the destructor, so the slot is emptied even when a check ends the test early.
    ~LentSlot() { CBehavior::GetInstance().Register(20, nullptr); }
};
// The lent script captures nothing and leaves its findings in these globals.
CBehaviorArgs g_seen;
int g_runs = 0;

TEST_F(ActionQueueTest, QueuedStartCopiesTheWholeBlockAndRestartsTheQueue) {
    g_runs = 0;
    LentSlot lent([](CVillager& v, const CBehaviorArgs& args) {
        g_seen = args;
        ++g_runs;
        v.SetBehaviorLabel("Lent");
        v.PlanToWork(4);
        v.StartNewBehavior();
    });
    CBehaviorArgs args(1160, -1);
    args.SetInt(7, 0x5A5A5A5A);
    villager.PlanToStartBehavior(20, args);
    villager.PlanToDance(9);
    villager.StartNewBehavior();
    args.SetInt(0, 0);  // the action holds its own copy
    Frame();
    EXPECT_EQ(g_runs, 1);
    // The first 28 bytes are integers 0 to 6 of the block; integer 7 is checked by itself, so a
    // copy that stopped early would be noticed.
    EXPECT_EQ(std::memcmp(g_seen.bytes, CBehaviorArgs(1160, -1).bytes, 28), 0);
    EXPECT_EQ(g_seen.GetInt(7), 0x5A5A5A5A);
    EXPECT_EQ(villager.GetBehavior(), 20);
    EXPECT_EQ(Dump(), "work()/4");  // the dance was cleared away
    EXPECT_STREQ(villager.GetBehaviorLabelText(), "Lent");
}

TEST_F(ActionQueueTest, DumpOfAnEmptyQueue) { EXPECT_EQ(Dump(), "-"); }

}  // namespace

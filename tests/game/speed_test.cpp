/*
 * Checks how the game speed stretches, shrinks and freezes running timers. A speed change moves
 * the due times of registered timers, so the tests start timers, change the speed and compare the
 * due time with the game clock, which is moved by advancing the virtual clock. The speed object is
 * shared by all tests and keeps its state, which is why the fixture resets it first.
 */
#include <gtest/gtest.h>

#include "engine/game.h"
#include "game/game_speed.h"
#include "platform/os/clock.h"
#include "tests/support/test_game.h"

namespace {

// Built during static initialisation, like the puzzles' timers: the registry
// must already be there for it.
CGameTimer g_staticTimer;

using ClockGame = testing_support::TestGame;

class SpeedTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before the reset, which records the present game clock as the time of the
        // last change.
        clock.AdvanceMs(1000 * 1000);  // game clock 1000
        speed.ResetFromSetting(CGameSpeed::kNormal);
    }
    void Advance(uint32_t seconds) { clock.AdvanceMs(uint64_t{seconds} * 1000); }
    uint32_t Now() { return getGameClock(); }

    plat::ScopedVirtualClock clock;
    ClockGame game;
    CGameSpeed& speed = CGameSpeed::GetInstance();
};

TEST_F(SpeedTest, StartLastsTheScaledTime) {
    struct Case {
        int speed;
        uint32_t seconds;
        // A timer lasts seconds x speed / 6, cut to whole seconds: 60 x 10 / 6 = 100, 3 x 10 / 6 =
        // 5, and 1 x 3 / 6 = 0.5 becomes 0.
        uint32_t lasts;
    } cases[] = {{10, 60, 100}, {6, 60, 60}, {3, 60, 30}, {10, 3, 5}, {3, 1, 0}};
    for (const Case& c : cases) {
        speed.ResetFromSetting(c.speed);
        CGameTimer t;
        t.Start(c.seconds);
        EXPECT_EQ(t.Get() - Now(), c.lasts) << c.speed << " " << c.seconds;
        Advance(c.lasts);
        // The due second itself still belongs to the timer; it expires one second later, even when
        // it lasts 0.
        EXPECT_FALSE(t.IsExpired()) << c.speed;
        Advance(1);
        EXPECT_TRUE(t.IsExpired()) << c.speed;
    }
}

TEST_F(SpeedTest, FastHalvesAndNormalRestoresTheRemainingTime) {
    CGameTimer t;
    t.Start(100);
    speed.SetSpeed(CGameSpeed::kFast);
    EXPECT_EQ(t.Get() - Now(), 50u);
    EXPECT_EQ(t.GetSecondsLeft(), 100u);  // scaled seconds
    speed.SetSpeed(CGameSpeed::kNormal);
    EXPECT_EQ(t.Get() - Now(), 100u);
    speed.SetSpeed(CGameSpeed::kSlow);
    // Each clock value is cut before the subtraction: 1833 - 1666 = 167, where cutting 100 x
    // 1.6666666 alone would give 166.
    EXPECT_EQ(t.Get() - Now(), 167u);  // trunc(1100 x 1.6666666f) - trunc(1000 x 1.6666666f)
}

TEST_F(SpeedTest, StopMovesEveryRunningTimerByItsLength) {
    CGameTimer a, b, unset;
    a.Start(100);
    b.Start(10);
    uint32_t dueA = a.Get(), dueB = b.Get();
    uint32_t scaled = speed.GetClock();
    speed.SetSpeed(CGameSpeed::kStop);
    EXPECT_TRUE(speed.IsPaused());
    Advance(40);
    EXPECT_EQ(speed.GetClock(), scaled);
    EXPECT_EQ(speed.GetPausedSeconds(), 40u);
    EXPECT_FALSE(a.IsExpired());
    EXPECT_TRUE(unset.IsExpired());  // while stopped only an unset timer counts as expired
    // Zero seconds left does not mean expired while the game is stopped: IsExpired above says
    // false for the same timer.
    EXPECT_EQ(a.GetSecondsLeft(), 0u);
    speed.SetSpeed(CGameSpeed::kNormal);
    EXPECT_EQ(a.Get(), dueA + 40);
    EXPECT_EQ(b.Get(), dueB + 40);
    // An unset timer must not be moved with the others, or it would turn into a running one due at
    // 40.
    EXPECT_FALSE(unset.IsSet());
    EXPECT_EQ(speed.GetClock(), scaled);
    Advance(6);
    EXPECT_EQ(speed.GetClock(), scaled + 6);
}

TEST_F(SpeedTest, TimerExpiredBeforeAStopIsExpiredRightAfterIt) {
    for (uint32_t stop : {0u, 1u, 30u}) {
        speed.ResetFromSetting(CGameSpeed::kNormal);
        CGameTimer t;
        t.Start(5);
        // The timer is now five seconds overdue. The stop hides that while it lasts, and the
        // resumption has to bring it back, even when it comes in the same second.
        Advance(10);
        ASSERT_TRUE(t.IsExpired());
        speed.SetSpeed(CGameSpeed::kStop);
        EXPECT_FALSE(t.IsExpired()) << stop;
        Advance(stop);
        speed.SetSpeed(CGameSpeed::kNormal);
        EXPECT_TRUE(t.IsExpired()) << stop;
        EXPECT_TRUE(t.IsSet());
    }
}

TEST_F(SpeedTest, StartWhileStoppedFallsDueAsLongAfterTheResumption) {
    speed.SetSpeed(CGameSpeed::kStop);
    Advance(15);
    CGameTimer t;
    t.Start(30);
    // The 30 seconds asked for do not enter the due time, which is the moment of the start, 1015.
    EXPECT_EQ(t.Get(), Now());
    EXPECT_FALSE(t.IsExpired());
    Advance(25);
    speed.SetSpeed(CGameSpeed::kNormal);
    // The stop lasted 15 + 25 = 40 seconds, so 1015 moves to 1055, which is 15 after the present
    // 1040.
    EXPECT_EQ(t.Get(), Now() + 15);
}

TEST_F(SpeedTest, StoppingTwiceKeepsTheFirstStop) {
    CGameTimer t;
    t.Start(100);
    uint32_t due = t.Get();
    speed.SetSpeed(CGameSpeed::kStop);
    Advance(20);
    speed.SetSpeed(CGameSpeed::kStop);
    // While stopped, 1005 acts like one more stop, and the paused time still counts from the
    // first.
    speed.SetSpeed(1005);
    EXPECT_EQ(speed.GetPausedSeconds(), 20u);
    Advance(20);
    speed.SetSpeed(CGameSpeed::kNormal);
    EXPECT_EQ(t.Get(), due + 40);
    // The previous speed after a stop reads 0, not the 6 that was in force before it.
    EXPECT_EQ(speed.GetPreviousSpeed(), 0);
}

TEST_F(SpeedTest, SameSpeedOrNoSpeedChangesNothing) {
    // Moves the clock away from the last change; otherwise a change accepted by mistake would
    // record the same time and go unnoticed.
    Advance(50);
    uint32_t last = speed.GetLastChange();
    speed.SetSpeed(CGameSpeed::kNormal);
    speed.SetSpeed(0);
    speed.SetSpeed(-3);
    EXPECT_EQ(speed.GetLastChange(), last);
    EXPECT_EQ(speed.GetSpeed(), CGameSpeed::kNormal);
}

TEST_F(SpeedTest, ScaledClockIsContinuousAcrossChanges) {
    uint32_t start = speed.GetClock();
    Advance(10);
    EXPECT_EQ(speed.GetClock(), start + 10);
    speed.SetSpeed(CGameSpeed::kFast);
    Advance(10);
    // Ten seconds at fast speed count as 20, on top of the first 10.
    EXPECT_EQ(speed.GetClock(), start + 30);
    speed.SetSpeed(CGameSpeed::kSlow);
    Advance(100);
    // 100 seconds at slow speed count as 100 x 6 / 10 = 60, and 30 + 60 = 90.
    EXPECT_EQ(speed.GetClock(), start + 90);
    EXPECT_DOUBLE_EQ(speed.GetFactor(), 10.0 / 6.0);
}

TEST_F(SpeedTest, StaticTimerIsRegistered) {
    g_staticTimer.Start(100);
    speed.SetSpeed(CGameSpeed::kFast);
    EXPECT_EQ(g_staticTimer.Get() - Now(), 50u);
    // This timer outlives the test, so it is unset again to keep later speed changes from moving
    // it.
    g_staticTimer.Set(0);
}

TEST_F(SpeedTest, ResetTakesAStoredStopAsNormalSpeed) {
    speed.ResetFromSetting(1005);
    EXPECT_EQ(speed.GetSpeed(), CGameSpeed::kNormal);
    EXPECT_DOUBLE_EQ(speed.GetFactor(), 1.0);
    EXPECT_EQ(speed.GetPreviousSpeed(), 6);
    EXPECT_EQ(speed.GetAccumulated(), 0u);
    EXPECT_EQ(speed.GetLastChange(), Now());
}

TEST_F(SpeedTest, RegionHoldsTheFourFieldsInOrder) {
    // Four little-endian 32-bit values: speed 0 (stopped), previous speed 3, last change 0x2710 =
    // 10000, and the accumulated scaled time.
    const uint8_t region[16] = {0, 0, 0, 0, 3, 0, 0, 0, 0x10, 0x27, 0, 0, 0xff, 0xff, 0xff, 0xff};
    ASSERT_TRUE(speed.Load(region, sizeof(region)));
    EXPECT_TRUE(speed.IsPaused());  // a game saved while stopped loads stopped
    EXPECT_EQ(speed.GetPreviousSpeed(), 3);
    EXPECT_EQ(speed.GetLastChange(), 10000u);
    // While stopped nothing is added to the accumulated time, so the clock returns it as it was
    // stored.
    EXPECT_EQ(speed.GetClock(), 0xffffffffu);
    uint8_t out[16] = {};
    ASSERT_TRUE(speed.Save(out, sizeof(out)));
    EXPECT_EQ(0, memcmp(out, region, 16));
}

}  // namespace

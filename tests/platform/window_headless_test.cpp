/*
 * Checks frame pacing and the headless window backend on virtual clocks, so waits move simulated
 * time and the expected milliseconds are exact. Input is scripted through the shared HeadlessHost,
 * then a backend waits and polls, handing out events once their time has come. The host also
 * records flips, the screen and message boxes for the tests to read. It outlives each test, so the
 * tests that use it reset it at their end.
 */
#include <gtest/gtest.h>

#include "platform/os/clock.h"
#include "platform/window/frame_timer.h"
#include "platform/window/headless_window.h"
#include "platform/window/input_state.h"

using plat::WindowEvent;
using plat::WindowEventType;

TEST(FrameTimer, TicksAThirtiethApartLateAtOnceAndRestartsAfterAStall) {
    plat::ScopedVirtualClock clock(1'700'000'000, 1000);
    plat::FrameTimer timer;
    timer.Start(30);
    for (int i = 1; i <= 30; ++i) ASSERT_FALSE(timer.Wait());
    EXPECT_EQ(clock.Millis(), 2000u) << "thirty frames are exactly one second";
    clock.AdvanceMs(40);  // more than a frame's worth of work
    EXPECT_TRUE(timer.Wait()) << "late: returns without sleeping";
    EXPECT_EQ(clock.Millis(), 2040u);
    // The schedule keeps counting from its start rather than from the late return: the 32nd tick
    // falls at 1000 + 32 * 1000 / 30 = 2066, while counting from 2040 would give 2073.
    EXPECT_FALSE(timer.Wait()) << "less than a frame behind: the schedule holds";
    EXPECT_EQ(clock.Millis(), 2066u);
    // The tick due at 2100 is now missed by many frames. The schedule restarts from 3066 instead
    // of returning at once for each missed tick.
    clock.AdvanceMs(1000);
    EXPECT_TRUE(timer.Wait());
    EXPECT_FALSE(timer.Wait()) << "after a stall the next frame waits a whole frame";
    EXPECT_EQ(clock.Millis(), 3066u + 33u);
    timer.Start(0);
    EXPECT_FALSE(timer.Wait());
    EXPECT_EQ(clock.Millis(), 3099u) << "rate 0 never waits";
}

TEST(HeadlessWindow, ScriptedEventsArriveInOrderOnceDueAndWaitsMoveTheClock) {
    plat::ScopedVirtualClock clock(1'700'000'000, 0);
    plat::HeadlessHost& host = plat::HeadlessHost::Get();
    host.Reset();
    plat::HeadlessWindowBackend backend;
    ASSERT_EQ(backend.Init(), 0);
    ASSERT_EQ(backend.CreateWindow("T", ""), 0);
    ASSERT_EQ(backend.OpenDisplay(800, 600, false, true), 0);
    EXPECT_FALSE(backend.FlipsOnVerticalBlank()) << "only a full-screen display could";
    // The script is not in time order: delivery goes by due time, and the three entries at 100
    // keep the order in which they were added.
    host.PressAt(100, 5, 6);
    host.MoveAt(50, 1, 2);
    host.ReleaseOutsideAt(100, -20, 6);
    host.MoveAt(100, 7, 8);
    WindowEvent e;
    EXPECT_FALSE(backend.PollEvent(&e));
    backend.WaitForEvent(250);
    EXPECT_EQ(clock.Millis(), 50u) << "the wait ends when the next event is due";
    ASSERT_TRUE(backend.PollEvent(&e));
    EXPECT_EQ(e.type, WindowEventType::MouseMove);
    EXPECT_FALSE(backend.PollEvent(&e));
    backend.WaitForEvent(250);
    ASSERT_TRUE(backend.PollEvent(&e));
    EXPECT_EQ(e.type, WindowEventType::MouseDown);
    EXPECT_TRUE(plat::IsLeftButtonDown()) << "the live button state comes from the backend";
    // This one poll passes over the release, which changes only the button state, and returns the
    // move queued behind it.
    ASSERT_TRUE(backend.PollEvent(&e));
    EXPECT_EQ(e.type, WindowEventType::MouseMove);
    EXPECT_EQ(e.x, 7);
    EXPECT_FALSE(plat::IsLeftButtonDown()) << "released outside, without an event";
    EXPECT_FALSE(backend.PollEvent(&e));
    backend.WaitForEvent(250);
    EXPECT_EQ(clock.Millis(), 350u) << "nothing scripted: the whole wait passes";

    backend.BackBuffer()->Pixels()[0] = 0xF800;
    backend.Flip();
    EXPECT_EQ(host.flips, 1);
    EXPECT_EQ(host.screen.Pixels()[0], 0xF800);
    backend.ShowMessageBox("Error", "text");
    EXPECT_EQ(host.messageBoxes, std::vector<std::string>{"Error: text"});
    host.Reset();
}

TEST(HeadlessWindow, RunsOnAVirtualClockOfItsOwnWhenNoneIsInstalled) {
    // Taken before the backend exists, to prove that destroying it puts the same clock object
    // back.
    plat::Clock* real = &plat::GetClock();
    {
        plat::HeadlessWindowBackend backend;
        EXPECT_NE(dynamic_cast<plat::VirtualClock*>(&plat::GetClock()), nullptr);
        uint32_t before = plat::GetClock().Millis();
        backend.WaitForEvent(250);
        EXPECT_EQ(plat::GetClock().Millis() - before, 250u);
        EXPECT_EQ(plat::CurrentWindowBackend(), &backend);
    }
    EXPECT_EQ(&plat::GetClock(), real);
    EXPECT_EQ(plat::CurrentWindowBackend(), nullptr);
    plat::HeadlessHost::Get().Reset();
}

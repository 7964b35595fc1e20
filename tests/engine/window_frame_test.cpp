/*
 * Drives the display, its window and the frame loop against a scripted host: tests post window,
 * key and mouse events for given times on a virtual clock, then read what the host and the
 * listeners recorded. A frame updates and renders, then the display flips, waits for the next
 * frame time and pumps the events that have come due, so input posted during one update is heard
 * before the next. Quitting is a flag that the loop looks at after a frame, which is why the frame
 * that asks to quit is still finished.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app_window.h"
#include "engine/display.h"
#include "engine/display_impl.h"
#include "platform/os/single_instance.h"
#include "tests/engine/window_support.h"

using namespace window_testing;

namespace {

constexpr uint32_t kStart = 5000;  // the fixture's millisecond timer at the start

// The millisecond timer after the display has been created (it waits 100 ms).
uint32_t Now() { return plat::GetClock().Millis(); }

}  // namespace

TEST_F(WindowFixture, CreatesOneWindowWithTheGamesTitleAndSize) {
    ruaDisplay* d = ruaDisplay::Create(800, 600, "ignored", false, 16);
    ASSERT_NE(d, nullptr);
    // The display is a single shared object: a second Create hands back the first one and ignores
    // its arguments until Destroy has run.
    EXPECT_EQ(ruaDisplay::Create(640, 480, "other", true, 32), d) << "later calls change nothing";
    EXPECT_EQ(host.title, "Hamletta - The Undervale");
    EXPECT_TRUE(host.windowOpen);
    EXPECT_FALSE(host.fullScreen) << "the mode comes from the game object, not the arguments";
    EXPECT_EQ(d->GetWidth(), 800);
    EXPECT_EQ(d->GetHeight(), 600);
    ASSERT_NE(d->GetBackBuffer(), nullptr);
    EXPECT_EQ(d->GetBackBuffer()->Width(), 800);
    EXPECT_EQ(d->GetBackBuffer()->Height(), 600);
    // The window class name is derived from the title by adding " WndCls".
    EXPECT_EQ(d->GetImpl()->window->GetClassName(), std::string("Hamletta - The Undervale WndCls"));
    EXPECT_FALSE(d->IsQuitting());
    EXPECT_EQ(host.flips, 0) << "creation pumps messages but shows no frame";
    ruaDisplay::Destroy();
    EXPECT_FALSE(host.windowOpen);
    EXPECT_TRUE(host.messageBoxes.empty());
    ruaDisplay::Destroy();  // none left: nothing happens
}

TEST_F(WindowFixture, FrameOrderIsFlipWaitThenInput) {
    TestApp app;
    Recorder r;
    ruaInputManager::Get()->AddListener(&r, eListen_All);
    // Taken after TestApp has created the display, since creation itself uses up clock time.
    uint32_t t0 = Now();
    // Input that arrives during frame 2's update is handled after frame 2's
    // flip and wait, before frame 3's update.
    app.onUpdate = [&](int frame) {
        // Frame 2's update runs at 33 ms, so the move is due at 34 ms. The pump after that frame's
        // wait hears it at 66 ms, when two flips have been made.
        if (frame == 2) host.MoveAt(Now() + 1, 10, 20);
        if (frame == 4) ruaDisplay::Get()->RequestQuit();
    };
    app.onRender = [&](int) { app.log.push_back("flips=" + std::to_string(host.flips)); };
    r.onInput = [&](const Seen& s) { app.log.push_back("input@" + std::to_string(s.ms - t0) + " flips=" + std::to_string(host.flips)); };
    app.Run();
    std::vector<std::string> expected = {"update", "render", "flips=0", "update", "render", "flips=1",
                                         "input@66 flips=2", "update", "render", "flips=2",
                                         "update", "render", "flips=3"};
    EXPECT_EQ(app.log, expected);
    // Frame 4 asks to quit in its update but is still rendered, with three flips behind it, and
    // then shown as the fourth.
    EXPECT_EQ(host.flips, 4);
}

// A frame lasts 1000 / 30 = 33.33 ms, so whole-millisecond steps must mix 33 and 34. Frame times
// come from the schedule and not from adding a fixed step: thirty steps of 33 would make 990 ms,
// where exactly 1000 is expected.
TEST_F(WindowFixture, FramesArePacedAtThirtyPerSecondOnTheClock) {
    TestApp app;
    app.onUpdate = [&](int frame) {
        if (frame == 61) ruaDisplay::Get()->RequestQuit();
    };
    uint32_t t0 = Now();
    app.Run();
    // The frame that requests the quit is shown too, so 61 frames give 61 flips and sixty steps
    // between them.
    ASSERT_EQ(host.flips, 61);
    ASSERT_EQ(host.flipTimes.size(), 61u);
    EXPECT_EQ(host.flipTimes[0], t0) << "the first frame is shown at once";
    EXPECT_EQ(host.flipTimes[30] - host.flipTimes[0], 1000u);
    EXPECT_EQ(host.flipTimes[60] - host.flipTimes[0], 2000u);
    for (size_t i = 1; i < host.flipTimes.size(); ++i) {
        uint32_t step = host.flipTimes[i] - host.flipTimes[i - 1];
        EXPECT_TRUE(step == 33 || step == 34) << "frame " << i << " took " << step;
    }
    EXPECT_FALSE(ruaDisplay::Get()->IsFrameLate());
}

TEST_F(WindowFixture, LateFramesAreMarkedAndALongStallStartsANewSchedule) {
    TestApp app;
    std::vector<bool> late;
    app.onUpdate = [&](int frame) {
        // Read before the clock is advanced below, so entry n tells of the wait that ended frame n
        // - 1; a delay in frame 3 shows up in the fourth entry.
        late.push_back(ruaDisplay::Get()->IsFrameLate());  // the previous frame's wait
        if (frame == 3) clock.AdvanceMs(50);   // a slow frame: behind by less than a frame
        if (frame == 6) clock.AdvanceMs(500);  // a stall
        if (frame == 9) ruaDisplay::Get()->RequestQuit();
    };
    app.Run();
    // The 50 ms delay overruns its frame by about 17 ms. The next wait is shortened and catches
    // up, so only one frame is late. Kept to the old schedule, the 500 ms stall would leave some
    // fifteen frames late in a row; a new schedule is begun instead, and again only one is marked.
    std::vector<bool> expected = {false, false, false, true, false, false, true, false, false};
    EXPECT_EQ(late, expected);
    // After the stall the frames are paced again at once: no burst of catch-up frames.
    for (size_t i = 7; i < host.flipTimes.size(); ++i)
        EXPECT_GE(host.flipTimes[i] - host.flipTimes[i - 1], 33u) << i;
}

TEST_F(WindowFixture, MinimisedWindowStopsFramesWhileTheGameClockRunsOn) {
    TestApp app;
    Recorder r;
    ruaInputManager::Get()->AddListener(&r, eListen_Events);
    uint32_t minimisedAt = 0;
    int elapsedBefore = 0;
    std::vector<uint32_t> updateTimes;
    app.onUpdate = [&](int frame) {
        updateTimes.push_back(Now());
        if (frame == 5) {
            minimisedAt = Now();
            elapsedBefore = game.GetElapsedSeconds();
            // Both events are posted now, but the minimise is heard only in the pump that follows
            // this frame's flip. That pump then does not return until the restore comes due 3000
            // ms later.
            host.MinimizeAt(minimisedAt);
            host.RestoreAt(minimisedAt + 3000);
        }
        if (frame == 10) ruaDisplay::Get()->RequestQuit();
    };
    app.Run();
    ASSERT_EQ(updateTimes.size(), 10u);
    EXPECT_GE(updateTimes[5] - minimisedAt, 3000u) << "no frame ran while minimised";
    // At most one frame step may be added to the 3000 ms, so frames resume promptly once the
    // window is back.
    EXPECT_LE(updateTimes[5] - minimisedAt, 3000u + 34u);
    EXPECT_GE(game.GetElapsedSeconds() - elapsedBefore, 3) << "the game clock went on";
    EXPECT_EQ(host.flips, 10) << "frame 5 was shown before the window went away; none while minimised";
    // Starts at 6 because the step from entry 4 to entry 5 contains the minimised time; the steps
    // after it have to be ordinary ones.
    for (size_t i = 6; i < updateTimes.size(); ++i)
        EXPECT_GE(updateTimes[i] - updateTimes[i - 1], 33u) << "no catch-up burst after the restore, frame " << i;
    // Focus lost by the focus change and by the minimise; gained by the
    // activation and by the focus change.
    std::vector<Seen> expected = {E(eEvent_Focus, 0), E(eEvent_Focus, 0), E(eEvent_Focus, 1), E(eEvent_Focus, 1)};
    EXPECT_EQ(r.seen, expected);
    // The third event is the first gain of focus, so it cannot come before the restore.
    EXPECT_GE(r.seen[2].ms, minimisedAt + 3000);
}

TEST_F(WindowFixture, LosingTheFocusOnlyBroadcastsAndFramesGoOn) {
    TestApp app;
    Recorder r;
    ruaInputManager::Get()->AddListener(&r, eListen_Events);
    std::vector<uint32_t> updateTimes;
    app.onUpdate = [&](int frame) {
        updateTimes.push_back(Now());
        if (frame == 2) host.FocusAt(Now(), false);
        if (frame == 4) host.FocusAt(Now(), true);
        if (frame == 6) ruaDisplay::Get()->RequestQuit();
    };
    app.Run();
    EXPECT_EQ(r.seen, (std::vector<Seen>{E(eEvent_Focus, 0), E(eEvent_Focus, 1)}));
    // Five steps of 33.33 ms are 166.67, cut to 166. A pump that held the loop while the focus was
    // away would make this larger.
    EXPECT_EQ(updateTimes.back() - updateTimes.front(), 166u) << "five frame steps, none skipped or held";
    EXPECT_EQ(host.flips, 6);
}

TEST_F(WindowFixture, KeysFollowTheKeyTableAndItsQuirks) {
    ruaDisplay* d = ruaDisplay::Create(800, 600, "", true, 16);
    Recorder r;
    ruaInputManager::Get()->AddListener(&r, eListen_Keys);
    uint32_t t = Now();
    host.TypeKeyAt(t, 116, 0);             // F5
    // The letter has no entry in the key table, so it gives neither a down nor an up.
    host.TypeKeyAt(t, 'A', 'a');           // a letter: its character only
    host.TypeKeyAt(t, plat::kVkShift, 0);  // shift: nothing
    host.TypeKeyAt(t, plat::kVkControl, 0);
    // Posted without a character, as is escape, yet the listener gets character 8 or 27 between
    // the down and the up.
    host.TypeKeyAt(t, plat::kVkBackspace, 0);
    host.TypeKeyAt(t, plat::kVkEscape, 0);
    host.TypeKeyAt(t, 122, 0);  // F11: outside the table
    // The events wait in the host's queue until a frame pumps them.
    d->Present();
    std::vector<Seen> expected = {
        K(eKey_Down, 1022, 0), K(eKey_Up, 1022, 0), K(eKey_Char, 0, 'a'),
        K(eKey_Down, ruaKey_Backspace, 0), K(eKey_Char, 0, 8), K(eKey_Up, ruaKey_Backspace, 0),
        K(eKey_Down, ruaKey_Escape, 0), K(eKey_Char, 0, 27), K(eKey_Up, ruaKey_Escape, 0),
    };
    EXPECT_EQ(r.seen, expected);

    // Function keys run on from 112 at 1018: 116 gives 1022 and 121 gives 1027, where the run
    // stops. The generic shift and control codes 16 and 17 have no entry, while the sided codes
    // 160 and 163 do. Whatever is outside the table gives -1.
    struct { int vk, code; } table[] = {{27, 1000}, {8, 1001}, {9, 1002}, {13, 1003}, {37, 1004}, {39, 1005},
                                        {38, 1006}, {40, 1007}, {33, 1008}, {34, 1009}, {36, 1010}, {35, 1011},
                                        {45, 1012}, {46, 1013}, {160, 1014}, {163, 1017}, {112, 1018},
                                        {121, 1027}, {16, -1}, {17, -1}, {65, -1}, {122, -1}, {0, -1}};
    for (auto& row : table) EXPECT_EQ(ruaMapVirtualKey(row.vk), row.code) << row.vk;
}

TEST_F(WindowFixture, MouseReachesListenersAndAReleaseOutsideBecomesAnUp) {
    ruaDisplay* d = ruaDisplay::Create(800, 600, "", true, 16);
    Recorder r;
    ruaInputManager::Get()->AddListener(&r, eListen_Mouse);
    uint32_t t = Now();
    host.PressAt(t, 100, 100);
    host.MoveAt(t, 300, 100);
    // The window still believes the button is down after this. The next move, which arrives with
    // the button up, is therefore reported as the missing release at 310, 120 and not as a move.
    host.ReleaseOutsideAt(t + 10, 900, 100);  // the window hears nothing of it
    host.MoveAt(t + 40, 310, 120);            // back over the window
    host.PostAt(t + 40, plat::WindowEvent{plat::WindowEventType::DoubleClick, 310, 120, 0, 0});
    host.ReleaseAt(t + 40, 310, 120);
    d->Present();
    // The events at t + 40 lie beyond the first frame's wait of 33 ms, so a second frame is needed
    // to deliver them.
    d->Present();
    std::vector<Seen> expected = {M(eMouse_Down, 100, 100), M(eMouse_Move, 300, 100), M(eMouse_Up, 310, 120),
                                  M(eMouse_Down, 310, 120), M(eMouse_Up, 310, 120)};
    EXPECT_EQ(r.seen, expected) << "a double click is only a second press";
    ruaPoint p;
    // The display and the input manager must agree on the position after the last event.
    EXPECT_EQ(d->GetMousePosition(p), ruaPoint(310, 120));
    EXPECT_EQ(ruaInputManager::GetMousePosition(p), ruaPoint(310, 120));
}

TEST_F(WindowFixture, CloseBoxSetsQuitAndTheFrameEnds) {
    TestApp app;
    app.onUpdate = [&](int frame) {
        // Posted during the update, so frame 3 is still rendered and flipped before its pump finds
        // the close.
        if (frame == 3) host.CloseAt(Now());
    };
    app.Run();
    EXPECT_EQ(app.updates, 3) << "the close arrives in frame 3's pump, which then returns";
    EXPECT_EQ(app.renders, 3);
    EXPECT_EQ(host.flips, 3);
    EXPECT_TRUE(ruaDisplay::Get()->IsQuitting());
    // Closing only sets the quit flag; the window itself is left for Destroy.
    EXPECT_TRUE(host.windowOpen) << "the window stays until shutdown";
}

TEST_F(WindowFixture, NestedPumpFromInsideAHandler) {
    // A click on a button opens a "dialog" that runs frames of its own from
    // inside the click's dispatch; closing, it removes itself and deletes the
    // screen behind the button, whose entry the outer walk visits next.
    TestApp app;
    // Held by pointer so that the handler can delete it in the middle of a dispatch.
    auto screen = std::make_unique<Recorder>();
    Recorder button, dialog;
    ruaInputManager* im = ruaInputManager::Get();
    im->AddListener(screen.get(), eListen_All);
    im->AddListener(&button, eListen_Mouse);
    int nestedFrames = 0;
    bool inDialog = false;
    button.onInput = [&](const Seen& s) {
        // Only the first press opens the dialog; without the flag a further press reaching the
        // button would nest again.
        if (s.a != eMouse_Down || inDialog) return;
        inDialog = true;
        im->AddListener(&dialog, eListen_All);
        // Listeners behind the barrier hear nothing while it stands, so the move and press posted
        // below reach the dialog alone.
        im->SetModalBarrier(&dialog);
        host.MoveAt(Now() + 40, 50, 50);
        host.PressAt(Now() + 80, 60, 60);
        // Four frames last about 133 ms, enough for the events at 40 and 80 ms. The quit test lets
        // the inner loop end as well when the program is closing.
        while (!ruaDisplay::Get()->IsQuitting() && nestedFrames < 4) {
            ++nestedFrames;
            ruaDisplay::Get()->Present();
        }
        // The dialog leaves the list before the outer dispatch goes on, and the screen is
        // destroyed while that dispatch is still under way. The walk must therefore cope with
        // entries that vanish during a handler and must not call the deleted screen.
        im->RemoveListener(&dialog);
        screen.reset();
    };
    app.onUpdate = [&](int frame) {
        if (frame == 1) host.PressAt(Now(), 5, 5);
        if (frame == 3) ruaDisplay::Get()->RequestQuit();
    };
    app.Run();
    EXPECT_EQ(nestedFrames, 4);
    EXPECT_EQ(dialog.seen, (std::vector<Seen>{M(eMouse_Move, 50, 50), M(eMouse_Down, 60, 60)}));
    EXPECT_EQ(button.seen.size(), 1u) << "behind the dialog's barrier while it was open";
    EXPECT_EQ(app.updates, 3);
    // Nested frames flip the same display, so the three outer frames and the four inner ones add
    // up to 7.
    EXPECT_EQ(host.flips, 3 + 4);
    EXPECT_FALSE(im->IsListening(&dialog));
}

TEST_F(WindowFixture, SwitchingToTheCurrentModeChangesNothing) {
    ruaDisplay* d = ruaDisplay::Create(800, 600, "", true, 16);
    ASSERT_EQ(host.displayOpens, 1);
    // The display is windowed already, so the host must not be asked to open it again; the
    // window's own SwitchDisplayMode follows the same rule.
    d->SetWindowed();
    EXPECT_EQ(host.displayOpens, 1);
    EXPECT_EQ(d->GetImpl()->window->SwitchDisplayMode(false), 0);
    EXPECT_EQ(host.displayOpens, 1) << "not reopened";

    // A real change reopens the display, which raises the count by one; asking for the same mode
    // again leaves it at 2.
    d->SetFullScreen();
    EXPECT_EQ(host.displayOpens, 2);
    EXPECT_TRUE(host.fullScreen);
    EXPECT_TRUE(d->IsFullScreen());
    EXPECT_TRUE(d->GetImpl()->window->IsFullScreen());
    d->SetFullScreen();
    EXPECT_EQ(host.displayOpens, 2);
    d->SetWindowed();
    EXPECT_EQ(host.displayOpens, 3);
    EXPECT_FALSE(host.fullScreen);
    // The back buffer has to exist again after the display was reopened.
    EXPECT_NE(d->GetBackBuffer(), nullptr);
    EXPECT_FALSE(d->IsQuitting());
}

TEST_F(WindowFixture, AFailedModeSwitchQuitsAndStillFlipsTheFlag) {
    ruaDisplay* d = ruaDisplay::Create(800, 600, "", true, 16);
    host.failOpenDisplay = true;
    d->SetFullScreen();
    // The flag tells the mode that was asked for, even though the switch failed and there is no
    // back buffer to draw on.
    EXPECT_TRUE(d->IsFullScreen());
    EXPECT_TRUE(d->IsQuitting());
    EXPECT_EQ(d->GetBackBuffer(), nullptr);
    EXPECT_FALSE(host.windowOpen) << "a failed switch destroys the window";
    ASSERT_EQ(host.messageBoxes.size(), 1u);
    EXPECT_EQ(host.messageBoxes[0], "Error: Could not open display.\nError code=0x80004005.");
    ruaDisplay::Destroy();
    // The error text stays stored, so Destroy shows it a second time.
    EXPECT_EQ(host.messageBoxes.size(), 2u) << "shown again at teardown";
}

TEST_F(WindowFixture, ErrorTextsOfTheFramework) {
    ruaAppWindowConfig config;
    config.instance = &config;
    config.title = "T";
    config.width = 800;
    config.height = 600;
    config.frameRate = 30;
    ruaGameWindow w(config);
    ASSERT_FALSE(w.IsQuitting());
    // A status other than 0 adds a second line with its code in hexadecimal; with 0, as below, the
    // text stands alone. SetError returns 0 in both cases.
    EXPECT_EQ(w.SetError("Could not open display.", ruaStatus_Fail), 0);
    EXPECT_STREQ(w.GetErrorText(), "Could not open display.\nError code=0x80004005.");
    EXPECT_EQ(w.SetError("Could not change display mode.", 0), 0);
    EXPECT_STREQ(w.GetErrorText(), "Could not change display mode.");
    // Without a text the call itself fails, and a text of its own replaces the stored one.
    EXPECT_EQ(w.SetError(nullptr, 0), ruaStatus_Fail);
    EXPECT_STREQ(w.GetErrorText(), "Invalid error code description.");
    // This status has a fixed text, and the one passed in is ignored.
    w.SetError("anything", ruaStatus_InputLibraryMissing);
    EXPECT_STREQ(w.GetErrorText(),
                 "Missing or incorrect file: \"gx.dll\". Please copy this file to the \\windows folder on this device.");
    std::string longText(400, 'x');
    w.SetError(longText.c_str(), ruaStatus_Fail);
    // The 400 characters are cut to the buffer's size less one, which leaves room for the
    // terminator.
    EXPECT_EQ(std::string(w.GetErrorText()).size(), ruaAppWindow::kTextSize - 1) << "bounded copy";
    // A countdown of 0 is refused.
    EXPECT_EQ(w.SetFrameCountdown(0), ruaStatus_Fail);
}

// A display that cannot be opened is reported twice, once at the failure and once when the window
// object is destroyed; the other failures are reported once. A null title is rejected as
// configuration, with no failure set in the host.
TEST_F(WindowFixture, StartUpFailuresQuitAndShowTheirTextWithoutBlocking) {
    struct Case {
        bool failInit, failWindow, failDisplay;
        const char* title;
        std::vector<std::string> boxes;
    } cases[] = {
        {true, false, false, "T", {"Error: Could not register main window class."}},
        {false, true, false, "T", {"Error: Could not create main window."}},
        {false, false, true, "T",
         {"Error: Could not open display.\nError code=0x80004005.", "Error: Could not open display.\nError code=0x80004005."}},
        {false, false, false, nullptr, {"Error: Invalid configuration."}},
    };
    for (const Case& c : cases) {
        // Clears the boxes and failure switches left by the case before.
        host.Reset();
        host.failInit = c.failInit;
        host.failCreateWindow = c.failWindow;
        host.failOpenDisplay = c.failDisplay;
        ruaAppWindowConfig config;
        config.instance = &config;
        config.title = c.title;
        config.width = 800;
        config.height = 600;
        {
            ruaGameWindow w(config);
            EXPECT_TRUE(w.IsQuitting());
            // With quitting set, the pump returns null at once and does not wait for messages.
            EXPECT_EQ(w.Pump(true), nullptr);
        }
        // Compared after the inner block has ended, so that boxes shown by the window's destructor
        // are counted.
        EXPECT_EQ(host.messageBoxes, c.boxes);
    }
}

TEST_F(WindowFixture, WithoutADisplayTheLoopRunsOneFrameAndEnds) {
    host.failOpenDisplay = true;
    TestApp app;
    EXPECT_EQ(ruaDisplay::Get()->GetBackBuffer(), nullptr);
    // Quitting is already set when the loop begins, but it is looked at only after a frame, so one
    // update and one render run. With no back buffer there is nothing to flip.
    app.Run();
    EXPECT_EQ(app.updates, 1);
    EXPECT_EQ(app.renders, 1);
    EXPECT_EQ(host.flips, 0);
}

TEST_F(WindowFixture, ASecondStartRaisesTheMinimisedWindow) {
    plat::SingleInstance first("hl-window-test");
    ASSERT_TRUE(first.Acquire());
    // Lets the window's pump find raise requests sent to this instance.
    plat::SetRunningInstance(&first);
    TestApp app;
    Recorder r;
    ruaInputManager::Get()->AddListener(&r, eListen_Events);
    bool sent = false;
    // As the window goes away, a second copy of the program asks for it.
    r.onInput = [&](const Seen& s) {
        // Focus is lost twice in a minimise, and only the first loss should send. If sending
        // failed, sent stays false and the second loss tries again.
        if (s.b != 0 || sent) return;
        plat::SingleInstance second("hl-window-test");
        // The first instance holds the name, so the second cannot acquire it and can only ask the
        // first to come forward.
        EXPECT_FALSE(second.Acquire());
        sent = second.SendRaise();
    };
    uint32_t minimisedAt = 0;
    app.onUpdate = [&](int frame) {
        if (frame == 2) {
            minimisedAt = Now();
            host.MinimizeAt(minimisedAt);
            host.CloseAt(minimisedAt + 10000);  // ends the test should the raise not come
        }
        if (frame == 4) ruaDisplay::Get()->RequestQuit();
    };
    app.Run();
    // The pointer refers to a local object, so it is cleared before that goes out of scope.
    plat::SetRunningInstance(nullptr);
    EXPECT_TRUE(sent);
    EXPECT_EQ(host.raises, 1);
    EXPECT_FALSE(host.minimized);
    EXPECT_EQ(app.updates, 4) << "frames went on after the raise";
    // Far below the 10000 ms of the posted close, so it was the raise that brought the frames
    // back.
    EXPECT_LT(Now() - minimisedAt, 1000u) << "restored within a few of the minimised pump's waits";
}

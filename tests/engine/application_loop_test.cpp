/*
 * Checks that a quit requested during an update ends the run only after that frame is drawn and
 * shown, and that destroying the app closes the window and removes the display and input manager.
 */
#include <gtest/gtest.h>

#include "engine/display.h"
#include "tests/engine/window_support.h"

using namespace window_testing;

TEST_F(WindowFixture, AQuitDuringUpdateStillRendersAndPresentsThatFrame) {
    TestApp app;
    int flipsAtQuit = -1;
    app.onUpdate = [&](int frame) {
        if (frame != 2) return;
        ruaDisplay::Get()->RequestQuit();
        // Sampled before this frame is presented, so exactly one more flip must follow.
        flipsAtQuit = host.flips;
    };
    app.Run();
    EXPECT_EQ(app.updates, 2);
    EXPECT_EQ(app.renders, 2);
    EXPECT_EQ(host.flips, flipsAtQuit + 1);
}

TEST_F(WindowFixture, TeardownDestroysTheDisplayAndTheInputManager) {
    {
        TestApp app;
        ruaInputManager::Get()->AddListener(&app, eListen_Events);
        ASSERT_NE(ruaDisplay::Get(), nullptr);
    }
    EXPECT_EQ(ruaDisplay::Get(), nullptr);
    EXPECT_EQ(ruaInputManager::Peek(), nullptr);
    EXPECT_FALSE(host.windowOpen);
}

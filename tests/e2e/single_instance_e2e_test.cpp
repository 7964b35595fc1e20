#include <gtest/gtest.h>

#include <signal.h>

#include "tests/e2e/e2e_support.h"
#include "tests/support/temp_dir.h"

TEST(SingleInstance, ASecondStartRaisesTheFirstAndEnds) {
    if (!e2e::HaveXServer()) GTEST_SKIP() << "no X server";
    testing_support::UserDataDir home;  // both copies share this per-user folder
    pid_t first = e2e::Start(HL_GAME_PATH);
    ASSERT_GT(first, 0);
    std::string window = e2e::VisibleWindowOf(first, 20);
    // The display mode is set once the window exists; let the start-up settle
    // and take the window the game then shows.
    usleep(2000 * 1000);
    window = e2e::VisibleWindowOf(first, 20);
    if (window.empty()) {
        kill(first, SIGKILL);
        FAIL() << "the first copy showed no window";
    }
    // Hide the window (the way a minimise would); the first copy then only
    // waits for messages.
    e2e::Shell("xdotool windowunmap " + window);
    EXPECT_TRUE(e2e::Shell("xdotool search --onlyvisible --pid " + std::to_string(first)).empty());
    // Give the first copy a few frames to see its window go, so the request
    // below meets a hidden window rather than one still being hidden.
    usleep(1000 * 1000);

    pid_t second = e2e::Start(HL_GAME_PATH);
    ASSERT_GT(second, 0);
    EXPECT_EQ(e2e::WaitFor(second, 5000), 0) << "the second copy ends at once";

    EXPECT_EQ(e2e::VisibleWindowOf(first, 30), window) << "the first copy brought its window back";
    kill(first, SIGTERM);  // the desktop's close request
    EXPECT_EQ(e2e::WaitFor(first, 10000), 0);
}

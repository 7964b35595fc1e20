// The game started where SDL can only draw off screen: it must end at once
// with an error status and the reason, and leave the next start free.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/os/single_instance.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/temp_dir.h"

TEST(NoDisplay, TheOffscreenDriverEndsTheGameWithAnErrorAndFreesTheNextStart) {
    testing_support::UserDataDir home;
    std::string errPath = home.Path() + "stderr.txt";
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    pid_t pid = e2e::Start("/bin/sh", {"-c", std::string("exec '") + HL_GAME_PATH + "' 2>'" + errPath + "'"});
    unsetenv("SDL_VIDEODRIVER");
    ASSERT_GT(pid, 0);
    // Generous for a loaded machine: the fault this guards against never ends.
    EXPECT_EQ(e2e::WaitFor(pid, 10000), 1) << "ended on its error (-1: still running, killed)";

    std::string err = testing_support::ReadText(errPath);
    EXPECT_NE(err.find("Could not register main window class."), std::string::npos) << err;
    EXPECT_NE(err.find("\"offscreen\""), std::string::npos) << "SDL's side of it: " << err;

    // The single-instance lock went with the process.
    plat::SingleInstance next("Hamletta3-089FA840-B10D-11D3-BC36-006067709674");
    EXPECT_TRUE(next.Acquire());
    // Nothing was played, so no player's game was written.
    EXPECT_FALSE(std::filesystem::exists(home.UserFolder("hamletta") + "Hamletta - The Undervale1.rua"));
}

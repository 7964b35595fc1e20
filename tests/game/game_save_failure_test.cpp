// Saves that fail are told (stderr and the log, once per file until one works
// again) and keep the old files; temporary files of a save that never
// finished are removed, never read.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/log.h"
#include "game/food_store.h"
#include "platform/os/files.h"
#include "tests/game/game_fixture.h"
#include "tests/support/plain_user.h"

using namespace game_test;

namespace {

// Counts overlapping matches too, since the search resumes one character after the last hit: "aa"
// is found twice in "aaa".
size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Closing a folder by its mode bits does not stop root, so the body runs as a plain user and the
// test is skipped where there is none. Findings come back as one string, and an empty one means
// that every check held.
TEST(SaveFailures, AnUnwritableFolderIsToldOncePerFileAndKeepsTheOldFiles) {
    std::string answer = testing_support::RunAsPlainUser([](const testing_support::UserDataDir& home) {
        std::string failures;
        // Adds a message and carries on instead of stopping, so one run reports all the checks
        // that failed.
        auto check = [&](bool ok, const std::string& what) {
            if (!ok) failures += what + "; ";
        };
        plat::ScopedVirtualClock clock{kWall};
        std::filesystem::create_directories(home.Path() + "bin");
        plat::SetExePathOverride(home.Path() + "bin/hamletta");
        std::string folder = home.UserFolder("hamletta");
        std::string errPath = home.Path() + "stderr.txt";
        // Descriptor 2 itself is redirected into a file, so the messages can be counted at the
        // end, however they were written.
        int errFd = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(errFd, 2);
        ruaLog::Destroy();

        CGame* game = CGame::GetInstance();
        game->NewGame();
        game->GetSettings().currentSlot = 1;
        check(game->GetSaveProblem().empty(), "a problem before any");
        // Both files must exist before the folder is closed; otherwise there would be no old bytes
        // to compare with.
        check(game->Save(1) && game->Save(0), "the first saves");
        // The run has logged before, so its log file is already there.
        ruaLog::Get()->Open();
        std::string slot1 = folder + "Hamletta - The Undervale1.rua";
        std::string settings = folder + "Hamletta - The Undervale0.rua";
        std::vector<uint8_t> oldSlot = ReadBytes(slot1), oldSettings = ReadBytes(settings);

        // Mode 0500 lets the owner list and enter the folder but not create, rename or remove
        // anything in it. Files that already exist, such as the log, can still be written.
        chmod(folder.c_str(), 0500);
        // Makes the game differ from what is on disk, so a save that got through would show in the
        // bytes. The total is kept to prove that failing leaves the running game alone.
        CFoodStore::GetInstance().Adjust(50);
        int32_t food = CFoodStore::GetInstance().GetTotal();
        check(!game->Save(1), "a save into the closed folder succeeded");
        check(!game->Save(1), "a second one too");
        // The current slot is 1, so this also tries the settings and the slot's copy, number 21,
        // and each of them begins its own failing spell.
        check(!game->SaveAll(), "the autosave succeeded");
        check(CFoodStore::GetInstance().GetTotal() == food, "a failed save changed the game");
        std::string problem = game->GetSaveProblem();
        check(problem.find(folder) != std::string::npos, "the problem names no file: " + problem);
        check(ReadBytes(slot1) == oldSlot && ReadBytes(settings) == oldSettings, "the old files changed");

        chmod(folder.c_str(), 0700);
        check(game->Save(1), "a save into the open folder");
        // Slot 1 has recovered, but the settings have not been written since their failure, so the
        // problem stays until SaveAll gets every file through.
        check(!game->GetSaveProblem().empty(), "the settings still failed last");
        check(game->SaveAll() && game->GetSaveProblem().empty(), "all saved again, nothing to tell");
        chmod(folder.c_str(), 0500);
        // The success in between ended slot 1's first spell, so this failure is told again.
        check(!game->Save(1), "the folder closed again");
        chmod(folder.c_str(), 0700);
        fflush(stderr);

        std::string err = testing_support::ReadText(errPath);
        std::string line1 = "Could not save " + slot1 + ": Permission denied\n";
        // The failures on the closed folder share one line, and the one after the reopening gives
        // the second. The settings and the copy failed in the first spell only, so they are told
        // once each.
        check(Count(err, line1) == 2, "stderr: one line per failing spell of slot 1: " + err);
        check(Count(err, "Could not save " + settings + ": Permission denied\n") == 1, "stderr, settings: " + err);
        check(Count(err, "Could not save " + folder + "Hamletta - The Undervale21.rua") == 1, "stderr, copy: " + err);
        std::string log = testing_support::ReadText(folder + "ruaLog.txt");
        check(Count(log, ": " + line1) == 2, "log: " + log);

        check(!std::filesystem::exists(plat::TempPathFor(slot1)), "a temporary file stayed");

        // A folder that is closed when the game starts is known at once.
        CGame::Destroy();
        std::vector<uint8_t> before = ReadBytes(slot1);
        chmod(folder.c_str(), 0500);
        game = CGame::GetInstance();
        // Read before any save has been tried, so the text can only come from the check made when
        // the game object was built.
        problem = game->GetSaveProblem();
        check(problem.find(folder) != std::string::npos && problem.find("cannot be written") != std::string::npos,
              "start-up problem: " + problem);
        game->NewGame();
        check(!game->Save(1), "save at start-up");
        check(ReadBytes(slot1) == before, "the old file changed");
        chmod(folder.c_str(), 0700);
        CGame::Destroy();
        ruaLog::Destroy();
        plat::SetExePathOverride("");
        return failures;
    });
    if (answer == testing_support::kNoPlainUser) GTEST_SKIP() << answer;
    EXPECT_EQ(answer, "");
}

TEST_F(GameFixture, WithoutAPerUserFolderTheSavesGoToTheGameFolderAndThePlayerIsToldWhere) {
    // A file where the folder would have to be made.
    const std::string blocked = home.Path() + "blocked";
    testing_support::WriteText(blocked, "");
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied into a string at once, because the pointer from getenv may no longer be valid after
    // setenv.
    const std::string oldData = old ? old : "";
    setenv("XDG_DATA_HOME", blocked.c_str(), 1);
    ruaLog::Destroy();
    // Capturing starts before the game object is created, so a message given during construction
    // is counted as well.
    testing::internal::CaptureStderr();
    CGame* game = CGame::GetInstance();
    game->RefreshSlots();
    game->GetSettings().currentSlot = 1;
    // Saves twice, so that a notice repeated with every save would fail the count of one below.
    const bool saved = game->SaveAll() && game->SaveAll();
    const std::string err = testing::internal::GetCapturedStderr();
    CGame::Destroy();
    ruaLog::Destroy();
    setenv("XDG_DATA_HOME", oldData.c_str(), 1);

    EXPECT_TRUE(saved);
    EXPECT_TRUE(std::filesystem::exists(exeDir + "Hamletta - The Undervale0.rua"));
    EXPECT_TRUE(std::filesystem::exists(exeDir + "Hamletta - The Undervale1.rua"));
    const std::string told = "The per-user folder could not be made: the games are saved in \"" + exeDir + "\".";
    EXPECT_EQ(Count(err, told + "\n"), 1u) << err;
    EXPECT_EQ(Count(testing_support::ReadText(exeDir + "ruaLog.txt"), ": " + told), 1u);
}

// Slot 2 has a real save and a leftover with another name, slot 3 a leftover only. Reading the
// leftovers would turn "Dia" into "Eve" or mark slot 3 as used.
TEST_F(GameFixture, TheScanRemovesLeftoverTemporarySavesAndNeverReadsThem) {
    WriteSlot(2, WellFormedGame(2, "Dia"));
    WriteBytes(plat::TempPathFor(SlotPath(2)), WellFormedGame(5, "Eve"));
    WriteBytes(plat::TempPathFor(SlotPath(3)), WellFormedGame(3, "Fay"));
    Game()->RefreshSlots();
    const CGameSettings& s = Game()->GetSettings();
    EXPECT_STREQ(s.GetSlotName(2), "Dia");
    EXPECT_FALSE(s.IsSlotUsed(3));
    EXPECT_STREQ(Game()->GetPlayerName(), "Dia");
    for (int slot : {2, 3}) EXPECT_FALSE(std::filesystem::exists(plat::TempPathFor(SlotPath(slot)))) << slot;
    // The leftover was deleted and not renamed into place as a finished save.
    EXPECT_FALSE(Exists(3));
}

}  // namespace

// The real game through the headless driver: from an empty per-user folder to
// the title screen, what closing leaves on disk, and a quit while the world is
// loading that must not touch a player's saved game.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/byte_io.h"
#include "tests/e2e/e2e_support.h"
#include "tests/game/game_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

std::string UserFolder(const testing_support::TempDir& dir) { return dir.Path() + "RUA/hamletta/"; }
std::string SlotPath(const testing_support::TempDir& dir, int slot) {
    return UserFolder(dir) + "Hamletta - The Undervale" + std::to_string(slot) + ".rua";
}

// Runs the game headless in the folder with the watch lines; its output.
std::string RunGame(const testing_support::TempDir& dir, const std::vector<std::string>& watch, int* status) {
    std::string command = std::string(HL_DRIVER_PATH) + " --game --frames 900 --user '" + dir.Path() +
                          "' --shots '" + dir.Path() + "'";
    for (const std::string& w : watch) command += " --watch '" + w + "'";
    return e2e::Shell(command + " 2>/dev/null", status);
}

// Saves replace their file, so a file that was written is a new one.
ino_t InodeOf(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

TEST(GameStart, ReachesTheTitleFromAnEmptyFolderAndClosingLeavesTheSettings) {
    testing_support::TempDir dir;
    int status = -1;
    std::string out = RunGame(dir, {"stage 7 dump", "scene 1 shot title", "scene 1 dump", "scene 1 close"}, &status);
    ASSERT_EQ(status, 0) << out;
    // The loading stages run one a frame after the splash; the loading
    // screen then counts on to 99 and hands over to the title (no game has
    // begun).
    EXPECT_NE(out.find("\nscene 20\nloading_stage 7\n"), std::string::npos) << out;
    EXPECT_NE(out.find("scene 1\nloading_stage 7\n"), std::string::npos) << out;
    EXPECT_NE(out.find("settings.new_game_flag 1\n"), std::string::npos) << out;
    EXPECT_NE(out.find("exit 0\n"), std::string::npos) << out;

    e2e::Picture title;
    ASSERT_TRUE(e2e::ReadPng(dir.Path() + "title.png", &title)) << out;
    EXPECT_EQ(title.width, 800);
    EXPECT_EQ(title.height, 600);
    int whiteish = 0;
    for (int y = 215; y < 250; ++y)
        for (int x = 380; x < 620; ++x) {
            const uint8_t* c = title.At(x, y);
            if (c[0] > 230 && c[1] > 230 && c[2] > 230) ++whiteish;
        }
    EXPECT_GT(whiteish, 100) << "the title text is drawn";

    std::vector<uint8_t> settings = game_test::ReadBytes(SlotPath(dir, 0));
    ASSERT_EQ(settings.size(), 148u);
    ByteReader r(settings.data(), settings.size());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(settings.data()), 4), "ruag");
    EXPECT_EQ(r.U32(8), 136u);
    EXPECT_EQ(r.I32(12 + 0), 0) << "no player yet";
    EXPECT_EQ(r.I32(12 + 120), 1002);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(settings.data() + 12 + 10)), "NEW PLAYER");
    EXPECT_FALSE(std::filesystem::exists(SlotPath(dir, 1)));
}

TEST(GameStart, QuitOnTheTitleEndsTheProgram) {
    testing_support::TempDir dir;
    int status = -1;
    std::string out = RunGame(dir, {"scene 1 click 430 519"}, &status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(out.find("frames 900\n"), std::string::npos) << "ended by the button, not by the frame limit\n" << out;
    EXPECT_EQ(std::filesystem::file_size(SlotPath(dir, 0)), 148u);
}

// A close that arrives in the frame of loading stage 1 (the loading stage is
// 2 when that frame ends) must leave the player's file alone; one a frame
// later, after the slot scan has loaded the game again, saves it as usual.
struct QuitCase {
    const char* watch;
    bool playerWritten;
};

class GameStartQuit : public ::testing::TestWithParam<QuitCase> {};

TEST_P(GameStartQuit, ThePlayersFileSurvivesAQuitWhileTheWorldLoads) {
    testing_support::TempDir dir;
    std::filesystem::create_directories(UserFolder(dir));
    std::vector<uint8_t> original = game_test::WellFormedGame(5, "Tala");
    game_test::WriteBytes(SlotPath(dir, 1), original);
    ino_t before = InodeOf(SlotPath(dir, 1));

    int status = -1;
    std::string out = RunGame(dir, {GetParam().watch}, &status);
    ASSERT_EQ(status, 0) << out;
    EXPECT_EQ(game_test::ReadBytes(SlotPath(dir, 1)), original);
    EXPECT_EQ(InodeOf(SlotPath(dir, 1)) != before, GetParam().playerWritten);
    // The settings are written either way, with the player found by the scan.
    EXPECT_NE(out.find("settings_file.size 148\n"), std::string::npos) << out;
    EXPECT_NE(out.find("settings_file.current_slot 1\n"), std::string::npos) << out;
    EXPECT_NE(out.find("settings_file.slot1.name Tala\n"), std::string::npos) << out;
}

INSTANTIATE_TEST_SUITE_P(Stages, GameStartQuit,
                         ::testing::Values(QuitCase{"stage 2 close", false}, QuitCase{"stage 3 close", true}),
                         [](const ::testing::TestParamInfo<QuitCase>& info) {
                             return std::string(info.param.playerWritten ? "AfterTheSlotScan" : "InTheStageOneFrame");
                         });

}  // namespace

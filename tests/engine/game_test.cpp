/*
 * Tests the game object's save slots, elapsed time, asset lookup, ini settings, log and main loop,
 * along with randN and the small geometry and colour types. Most tests run in a fixture that
 * supplies a temporary home, an executable folder inside it and a virtual clock starting at a
 * known second, and the expected paths, header bytes and second counts are worked out from those.
 * The executable path, random source and log live outside the game object, so tests that change
 * them must not leave them changed for the next one.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <regex>
#include <vector>

#include "engine/application.h"
#include "engine/display.h"
#include "engine/game.h"
#include "engine/log.h"
#include "engine/types.h"
#include "platform/os/clock.h"
#include "platform/os/paths.h"
#include "platform/os/random.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_game.h"

using testing_support::ReadText;
using testing_support::UserDataDir;
using testing_support::WriteText;

namespace {

using TestGame = testing_support::TestGame;

// A per-user folder, an executable in a folder of its own and a stopped clock.
class GameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The trailing slash matters: tests build file names by appending straight to exeDir. The
        // folder has to exist because some tests write files into it.
        exeDir = home.Path() + "install/bin/";
        std::filesystem::create_directories(exeDir);
        plat::SetExePathOverride(exeDir + "hamletta");
    }
    void TearDown() override { plat::SetExePathOverride(""); }

    UserDataDir home;
    // Every start time expected below rests on this wall-clock second, which is also the start
    // time a new TestGame reports here.
    plat::ScopedVirtualClock clock{1'700'000'000};
    std::string exeDir;
};

// Turns each char into a value from 0 to 255, so that bytes above 127 compare equal to the
// unsigned payload and header bytes.
std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

}  // namespace

// A slot file is a 12-byte header followed by the payload, so 136 payload bytes make a file of
// 148.
TEST_F(GameFixture, SettingsSlotFileHasTheHeaderAndPayload) {
    TestGame game;
    std::vector<uint8_t> payload(136);
    // The bytes run from 0 to 135 and are all different, so a shifted or swapped byte shows up in
    // the comparison.
    for (size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<uint8_t>(i);
    ASSERT_TRUE(game.WriteSaveFile(payload.data(), 136, 0));
    std::string path = home.UserFolder("hamletta") + "Hamletta - The Undervale0.rua";
    EXPECT_EQ(game.GetSavePath(0), path);
    std::vector<uint8_t> file = Bytes(ReadText(path));
    ASSERT_EQ(file.size(), 148u);
    uint32_t start = 1'700'000'000;
    // Four magic letters, then the start time and the payload size, both low byte first:
    // 1,700,000,000 is 0x6553F100 and gives 00 F1 53 65, and 136 gives 88 00 00 00.
    std::vector<uint8_t> head = {'r', 'u', 'a', 'g', uint8_t(start), uint8_t(start >> 8), uint8_t(start >> 16),
                                 uint8_t(start >> 24), 0x88, 0, 0, 0};
    EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.begin() + 12), head);
    EXPECT_EQ(std::vector<uint8_t>(file.begin() + 12, file.end()), payload);

    std::vector<uint8_t> back(136);
    ASSERT_TRUE(game.ReadSaveFile(back.data(), 136, 0));
    EXPECT_EQ(back, payload);
    // Zero means the file was deleted. The second call finds nothing left to delete and must
    // report that with some other value.
    EXPECT_EQ(game.DeleteSaveFile(0), 0);
    EXPECT_NE(game.DeleteSaveFile(0), 0);
}

TEST_F(GameFixture, RefusedFilesLeaveTheClockAlone) {
    TestGame game;
    std::string path = game.GetSavePath(1);
    // Builds the same 12-byte header by hand, low byte first, so that each case can spoil one part
    // of it.
    auto header = [](const char* magic, uint32_t start, uint32_t size) {
        std::string h(magic, 4);
        for (uint32_t v : {start, size})
            for (int i = 0; i < 4; ++i) h.push_back(static_cast<char>(v >> (8 * i)));
        return h;
    };
    // The complete headers carry a start time of 5, so a read that stored it before refusing the
    // file would show up as GetStartTime returning 5. The last case ends inside the magic itself.
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"wrong magic", header("ruax", 5, 4) + "abcd"},
        {"wrong size in header", header("ruag", 5, 3) + "abcd"},
        {"payload too short", header("ruag", 5, 4) + "ab"},
        {"header cut", "rua"},
    };
    char buf[4];
    for (const Case& c : cases) {
        WriteText(path, c.bytes);
        EXPECT_FALSE(game.ReadSaveFile(buf, 4, 1)) << c.what;
        EXPECT_EQ(ruaGame::GetStartTime(), 1'700'000'000u) << c.what;
    }
    // With the file gone altogether, the read must also answer false.
    std::filesystem::remove(path);
    EXPECT_FALSE(game.ReadSaveFile(buf, 4, 1));
}

TEST_F(GameFixture, ElapsedSecondsCountFromTheFilesStartTime) {
    TestGame game;
    uint32_t payload = 7;
    ASSERT_TRUE(game.WriteSaveFile(&payload, 4, 2));
    clock.AdvanceMs(1'000'000);
    EXPECT_EQ(game.GetElapsedSeconds(), 1000);
    // A fresh run reading the same file goes on from its origin.
    ruaGame::SetStartTime(1'700'000'900);
    // Moving the start 900 seconds on would leave 1000 - 900 = 100 elapsed. The read restores the
    // start time from the header, which brings the count back to 1000.
    ASSERT_TRUE(game.ReadSaveFile(&payload, 4, 2));
    EXPECT_EQ(game.GetElapsedSeconds(), 1000);
}

TEST_F(GameFixture, ClockSetBackStartsAgainFromZero) {
    TestGame game;
    clock.AdvanceMs(50'000);
    EXPECT_EQ(game.GetElapsedSeconds(), 50);
    // This second lies before the start time, so a plain subtraction would go negative. Merely
    // clamping to 0 would not be enough either: the 3 expected three seconds later requires the
    // start to have moved to the new time.
    clock.SetWallSeconds(1'600'000'000);
    EXPECT_EQ(game.GetElapsedSeconds(), 0);
    clock.AdvanceMs(3000);
    EXPECT_EQ(game.GetElapsedSeconds(), 3);
}

TEST(RandN, StaysInTheGeneratorsRange) {
    plat::SeedRand(12345);
    // A range of 0 has to give 0 rather than divide by zero.
    EXPECT_EQ(randN(0), 0);
    for (int i = 0; i < 5000; ++i) {
        int v = randN(40000);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 32767);
    }
    // With the source fixed at 32767, the results can be checked as remainders: 32767 % 40000 is
    // 32767 and 32767 % 10 is 7.
    plat::SetRandSource([] { return 32767; });
    EXPECT_EQ(randN(40000), 32767);
    EXPECT_EQ(randN(10), 7);
    // The fixed source would otherwise stay in place for later tests.
    plat::SetRandSource(nullptr);
}

// Where assets are looked for: beside the executable first; images and sounds
// settle on a folder after the first lookup, assets keep looking.
TEST_F(GameFixture, AssetFoldersFallBackToTheParentPerKind) {
    std::string parent = home.Path() + "install/";
    // Images exist only in the parent, assets only beside the executable and sounds in neither, so
    // each kind takes a different route through the lookup.
    std::filesystem::create_directories(parent + "images");
    std::filesystem::create_directories(exeDir + "assets");
    WriteText(parent + "images/a.png", "x");
    WriteText(exeDir + "assets/cmap.dat", "x");
    {
        // Each block builds its own game, because the folder an earlier lookup settled on is
        // remembered by the object.
        TestGame game;
        EXPECT_EQ(game.GetImagePath("a.png"), exeDir + "../images/a.png");
        // Settled on the parent: even a file beside the executable is not looked for.
        EXPECT_EQ(game.GetImagePath("b.png"), exeDir + "../images/b.png");
    }
    {
        TestGame game;
        // Sounds take the parent folder as soon as the first lookup misses.
        EXPECT_EQ(game.GetSoundPath("s.wav"), exeDir + "../sounds/s.wav");
    }
    {
        TestGame game;
        EXPECT_EQ(game.GetAssetPath("cmap.dat"), exeDir + "assets/cmap.dat");
        // This file exists in neither folder. The caller still gets a path, the one in the parent,
        // and not an empty string.
        EXPECT_EQ(game.GetAssetPath("wpts.dat"), exeDir + "../assets/wpts.dat");
        // Not found in either: the next lookup starts beside the executable again.
        EXPECT_EQ(game.GetAssetPath("cmap.dat"), exeDir + "assets/cmap.dat");
    }
    {
        TestGame game;
        // The a.png directly beside the executable must not be picked; the one in the images
        // folder there is the match.
        WriteText(exeDir + "a.png", "");
        std::filesystem::create_directories(exeDir + "images");
        WriteText(exeDir + "images/a.png", "x");
        EXPECT_EQ(game.GetImagePath("a.png"), exeDir + "images/a.png");
        // There is no z.png anywhere, yet the path stays beside the executable because the a.png
        // lookup settled the folder.
        EXPECT_EQ(game.GetImagePath("z.png"), exeDir + "images/z.png");
    }
}

TEST_F(GameFixture, SettingsFileReadsBesideTheExecutable) {
    WriteText(exeDir + "rua.ini", "[rua]\nUseVsync=1\nName=abc\n");
    EXPECT_EQ(getIniInt("UseVsync", 0, "rua.ini"), 1);
    EXPECT_EQ(getIniInt("Missing", 5, "rua.ini"), 5);
    char buf[16];
    getIniString(buf, sizeof(buf), "Name", "d", "rua.ini");
    EXPECT_STREQ(buf, "abc");
    // Makes the full path exactly 255 characters long. The file exists and holds the key, but both
    // readers give the default, so a path of that length already counts as too long.
    std::string longName(255 - exeDir.size(), 'x');
    WriteText(exeDir + longName, "[rua]\nUseVsync=1\n");
    EXPECT_EQ(getIniInt("UseVsync", 0, longName.c_str()), 0);
    getIniString(buf, sizeof(buf), "UseVsync", "dflt", longName.c_str());
    EXPECT_STREQ(buf, "dflt");
    // The flag picks the folder: true for the executable's own, false for the per-user one.
    EXPECT_EQ(getUserFilePath("x.txt", true), exeDir + "x.txt");
    EXPECT_EQ(getUserFilePath("x.txt", false), home.UserFolder("hamletta") + "x.txt");
}

TEST_F(GameFixture, LogLinesCarryTheTimeAndTheFileStartsAfresh) {
    std::string path = plat::UserFolder() + "ruaLog.txt";
    WriteText(path, "old run\n");
    // Drops any log that is already open, so that the next Get starts from nothing.
    ruaLog::Destroy();
    ruaLog::Get();
    ruaLog::Destroy();
    EXPECT_EQ(ReadText(path), "old run\n") << "no file change before the first line";
    ruaLog::Get()->Printf("%s", "text");
    ruaLog::Destroy();
    std::string text = ReadText(path);
    // The pattern checks the shape of the timestamp and not its value, which depends on the time
    // zone. It has to match the whole text, so the old run's line must be gone.
    EXPECT_TRUE(std::regex_match(
        text, std::regex("[A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9][0-9] [0-9]{2}:[0-9]{2}:[0-9]{2} [0-9]{4}: text\n")))
        << text;
}

TEST_F(GameFixture, LogLinesSurviveAKill) {
    std::string path = home.Path() + "ruaLog.txt";
    // The child writes and then kills itself with SIGKILL, which cannot be caught, so no
    // destructor or exit handler gets to flush. Whatever the parent finds must have left the
    // process during the log calls.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ruaLog::Destroy();
        ruaLog::Create(path.c_str(), false);
        ruaLog::Get()->Printf(" Loading Graphic -> %s", "hut.png");
        ruaLog::Get()->PrintfRaw("%s", " - Success!");
        raise(SIGKILL);
        // Reached only if raise returns; it keeps the child from running on into the parent's
        // remaining tests.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    // Searched for rather than compared whole, since a timestamp may stand before the first line.
    // The second line starts right after the newline, so PrintfRaw adds none.
    std::string text = ReadText(path);
    EXPECT_NE(text.find(" Loading Graphic -> hut.png\n - Success!"), std::string::npos) << text;
}

TEST_F(GameFixture, LogWritesThatCannotReachTheFileAreDropped) {
    ruaLog::Destroy();
    // Neither folder on this path exists, and the log must not create them. Writing, flushing and
    // destroying, even twice, must all pass quietly.
    ruaLog::Create((home.Path() + "missing/folder/log.txt").c_str(), false);
    ruaLog::Get()->Printf("%d", 1);
    ruaLog::Get()->Flush();
    ruaLog::Destroy();
    EXPECT_FALSE(std::filesystem::exists(home.Path() + "missing"));
    ruaLog::Destroy();
}

namespace {
class CountingApp : public ruaApplication {
public:
    bool Init() override { return true; }
    void Shutdown() override {}
    void Update() override {
        // Asks to quit in the middle of the third frame, so a render count of 3 shows that the
        // frame was still finished. The display is used unchecked because Update is expected to
        // run only while there is one.
        if (++updates == 3) ruaDisplay::Get()->RequestQuit();
    }
    void Render() override { ++renders; }
    int updates = 0;
    int renders = 0;
};
}  // namespace

TEST_F(GameFixture, MainLoopFinishesTheFrameOfAQuit) {
    {
        TestGame game;
        CountingApp app;
        ASSERT_NE(ruaDisplay::Get(), nullptr);
        uint32_t before = plat::GetClock().Millis();
        app.Run();
        EXPECT_EQ(app.updates, 3);
        EXPECT_EQ(app.renders, 3);
        EXPECT_GE(plat::GetClock().Millis() - before, 99u) << "frames are paced at 30 per second";
    }
    EXPECT_EQ(ruaDisplay::Get(), nullptr);
    CountingApp orphan;
    orphan.Run();
    EXPECT_EQ(orphan.updates, 0) << "no game object, no display, no frames";
}

TEST(Types, PointsRectsAndColours) {
    ruaPoint p(7, -9);
    ruaPoint half = p / 2;
    // Integer division rounds toward zero, so -9 / 2 is -4 and not -5.
    EXPECT_EQ(half.x, 3);
    EXPECT_EQ(half.y, -4);
    ruaRect r(10, 20, 30, 40);
    EXPECT_TRUE(r.Contains(30, 40)) << "both edges are inside";
    EXPECT_FALSE(r.Contains(31, 40));
    // The width is right minus left, 30 - 10 = 20, although Contains accepts 21 different x
    // values.
    EXPECT_EQ(r.GetWidth(), 20);
    for (int v = 0; v < 256; ++v) {
        ruaColor c(static_cast<uint8_t>(v), 0, 0, 255);
        // The cast truncates, so a fraction that came out even slightly low would turn v into v -
        // 1. All 256 values must survive the round trip.
        ASSERT_EQ(static_cast<int>(255 * c.GetRedF()), v);
    }
    EXPECT_EQ(ruaColorRed.Packed(), 0xFF0000FFu);
}

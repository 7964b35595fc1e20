/*
 * Exercises the operating-system layer: the virtual clock, the random generator, per-user paths,
 * ini reading, whole-file reads and atomic writes, and the single-instance lock with its raise
 * message. File tests work in temporary folders. Several tests change state shared by the whole
 * process, such as the random source, the executable path and environment variables, so the order
 * of setting and restoring matters. The single-instance tests run several handles inside one
 * process, and one forks a child to stand for a copy that gets killed.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>

#include "platform/os/clock.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/os/profile.h"
#include "platform/os/random.h"
#include "platform/os/single_instance.h"
#include "tests/support/temp_dir.h"

using testing_support::ReadText;
using testing_support::TempDir;
using testing_support::UserDataDir;
using testing_support::WriteText;

// The arguments are the wall time in seconds and the starting millisecond counter. The counter is
// 32 bits wide, so 0xFFFFFFF0 + 0x20 wraps to 0x10 while wall time just moves on: 32 + 2000 ms
// after 1000 is 1002 whole seconds.
TEST(VirtualClock, MillisAndWallMoveTogetherAndWrap) {
    plat::ScopedVirtualClock clock(1000, 0xFFFFFFF0u);
    EXPECT_EQ(plat::GetClock().Millis(), 0xFFFFFFF0u);
    clock.AdvanceMs(0x20);
    EXPECT_EQ(plat::GetClock().Millis(), 0x10u);
    clock.AdvanceMs(2000);
    EXPECT_EQ(plat::GetClock().WallSeconds(), 1002);
    // Sleeping under the virtual clock moves it forward, so elapsed time stays exact.
    plat::GetClock().SleepMs(1000);
    EXPECT_EQ(plat::GetClock().WallSeconds(), 1003);
    clock.SetWallSeconds(500);
    EXPECT_EQ(plat::GetClock().WallSeconds(), 500);
}

TEST(Random, SequenceIsTheClassicOneAndScriptable) {
    plat::SeedRand(1);
    // The C runtime's generator seeded with 1.
    EXPECT_EQ(plat::Rand(), 41);
    EXPECT_EQ(plat::Rand(), 18467);
    EXPECT_EQ(plat::Rand(), 6334);
    // One value in range, one above 32767 and one negative: whatever a script returns, Rand must
    // deliver 0 to 32767.
    int values[] = {5, 40000, -1};
    int i = 0;
    // The lambda refers to values and i on this stack frame and has three values to give, so the
    // source is removed after the third call.
    plat::SetRandSource([&] { return values[i++]; });
    EXPECT_EQ(plat::Rand(), 5);
    EXPECT_GE(plat::Rand(), 0);
    EXPECT_LE(plat::Rand(), 32767);
    // A null source hands control back to the built-in generator.
    plat::SetRandSource(nullptr);
    for (int n = 0; n < 1000; ++n) {
        int v = plat::Rand();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 32767);
    }
}

TEST(Paths, UserFolderIsNamedAfterTheExecutableUpToItsFirstDot) {
    UserDataDir home;
    plat::SetExePathOverride(home.Path() + "bin/game.beta");
    EXPECT_EQ(plat::ExeBaseName(), "game");
    EXPECT_EQ(plat::ExeFolder(), home.Path() + "bin/");
    std::string folder = plat::UserFolder();
    EXPECT_EQ(folder, home.UserFolder("game"));
    // The name stops at the first dot, so game.beta becomes game, and asking for the folder also
    // creates it.
    EXPECT_TRUE(folder.ends_with("RUA/game/"));
    EXPECT_TRUE(plat::IsDirectory(folder));
    plat::SetExePathOverride("");
}

TEST(Paths, UserFolderDefaultsUnderHome) {
    TempDir home;
    // The old values are copied into strings because the pointers from getenv need not survive the
    // setenv calls below.
    std::string oldHome = getenv("HOME") ? getenv("HOME") : "";
    std::string oldData = getenv("XDG_DATA_HOME") ? getenv("XDG_DATA_HOME") : "";
    setenv("HOME", home.Path().c_str(), 1);
    // With XDG_DATA_HOME unset, the folder has to come from HOME and .local/share.
    unsetenv("XDG_DATA_HOME");
    plat::SetExePathOverride("/opt/x/hamletta");
    std::string folder = plat::UserFolder();
    EXPECT_TRUE(folder.ends_with(".local/share/RUA/hamletta/")) << folder;
    EXPECT_TRUE(plat::IsDirectory(folder));
    plat::SetExePathOverride("");
    setenv("HOME", oldHome.c_str(), 1);
    if (!oldData.empty()) setenv("XDG_DATA_HOME", oldData.c_str(), 1);
}

TEST(Profile, FollowsTheClassicRules) {
    TempDir dir;
    std::string ini = dir.Path() + "rua.ini";
    WriteText(ini,
              "; comment\n"
              "[Other]\nWidth=1\n"
              "  [RUA]  \n"
              "  Width = 1024 px \n"
              "width=2\n"
              "Name = \"quoted text\" \n"
              ";Hidden=5\n"
              "Neg=-17abc\n"
              "Letters=abc\n"
              "Long=0123456789\n");
    // Section and key names ignore case, and the first match wins, so Width gives 1024 and not the
    // later 2 or the 1 from another section. A number is read up to the first character that does
    // not fit: -17abc is -17, and abc is 0 rather than the default. The commented-out Hidden
    // counts as missing.
    struct Case {
        const char* key;
        int def;
        int expected;
    } cases[] = {{"width", 0, 1024}, {"Neg", 0, -17}, {"Letters", 9, 0}, {"Hidden", 5, 5}, {"Missing", 7, 7}};
    for (const Case& c : cases) EXPECT_EQ(plat::ProfileInt(ini, "rua", c.key, c.def), c.expected) << c.key;

    // Eight bytes hold seven characters and the terminator. The quotes are dropped, the text is
    // cut to seven characters, and the return value counts them without the terminator; a default
    // is cut the same way.
    char buf[8];
    EXPECT_EQ(plat::ProfileString(ini, "rua", "name", "d", buf, sizeof(buf)), 7u);
    EXPECT_STREQ(buf, "quoted ");
    plat::ProfileString(ini, "rua", "nothing", "default-long", buf, sizeof(buf));
    EXPECT_STREQ(buf, "default");
    EXPECT_EQ(plat::ProfileInt(dir.Path() + "none.ini", "rua", "Width", 3), 3);
    EXPECT_EQ(plat::ProfileInt(ini, "absent", "Width", 4), 4);
}

TEST(Files, AtomicWriteReplacesOrLeavesTheOldFile) {
    TempDir dir;
    std::string path = dir.Path() + "f.bin";
    WriteText(path, "old");
    plat::WritePiece pieces[] = {{"ab", 2}, {"cd", 2}};
    ASSERT_TRUE(plat::WriteFileAtomic(path, pieces, 2));
    EXPECT_EQ(ReadText(path), "abcd");
    // A folder that does not exist cannot take the file; nothing is left behind.
    EXPECT_FALSE(plat::WriteFileAtomic(dir.Path() + "no/f.bin", pieces, 2));
    std::filesystem::create_directory(dir.Path() + "ro");
    std::string roPath = dir.Path() + "ro/f.bin";
    WriteText(roPath, "keep");
    // Without write permission on the folder no new file can be created in it, though f.bin itself
    // could still be overwritten in place. The failure thus shows that the write goes through a
    // separate file.
    chmod((dir.Path() + "ro").c_str(), 0500);
    // Root is not bound by permission bits, so the write would succeed there.
    if (geteuid() != 0) {
        EXPECT_FALSE(plat::WriteFileAtomic(roPath, pieces, 2));
        EXPECT_EQ(ReadText(roPath), "keep");
    }
    // Write permission is needed again before the folder's contents can be removed.
    chmod((dir.Path() + "ro").c_str(), 0700);
    std::vector<uint8_t> bytes;
    EXPECT_FALSE(plat::ReadFile(dir.Path() + "missing", &bytes));
}

TEST(Files, AFailedWriteSaysWhyAndLeavesNoTemporaryFile) {
    TempDir dir;
    plat::WritePiece piece = {"x", 1};
    int error = 0;
    EXPECT_FALSE(plat::WriteFileAtomic(dir.Path() + "no/f.bin", &piece, 1, &error));
    EXPECT_EQ(error, ENOENT);
    // The target is a folder: the rename is the step that fails.
    std::filesystem::create_directory(dir.Path() + "taken");
    WriteText(dir.Path() + "taken/inside", "");
    error = 0;
    // The temporary file can be written next to the target, but a file cannot be renamed over a
    // folder. The error must still reach the caller, and the temporary file must be gone.
    EXPECT_FALSE(plat::WriteFileAtomic(dir.Path() + "taken", &piece, 1, &error));
    EXPECT_NE(error, 0);
    EXPECT_FALSE(std::filesystem::exists(plat::TempPathFor(dir.Path() + "taken")));

    std::string path = dir.Path() + "slot.rua";
    // Stands for a save interrupted before its rename. TempPathFor gives the same name for the
    // same target, which is how the leftover is found.
    WriteText(plat::TempPathFor(path), "half a save");
    plat::RemoveLeftoverTemp(path);
    EXPECT_FALSE(std::filesystem::exists(plat::TempPathFor(path)));
    plat::RemoveLeftoverTemp(path);  // nothing left: nothing happens
}

TEST(Files, ReadsWholeFilesOfAnySize) {
    TempDir dir;
    for (size_t size : {size_t{0}, size_t{1}, size_t{4096}, size_t{77608}, size_t{200000}}) {
        std::string text(size, '\0');
        // The step of 7 runs through all 256 byte values before repeating, so zero bytes and line
        // ends are covered and a misplaced block is likely to show.
        for (size_t i = 0; i < size; ++i) text[i] = static_cast<char>(i * 7 + size);
        std::string path = dir.Path() + "f" + std::to_string(size);
        WriteText(path, text);
        // Old contents must be replaced, not appended to, even when the file is empty.
        std::vector<uint8_t> bytes = {1, 2, 3};
        ASSERT_TRUE(plat::ReadFile(path, &bytes)) << size;
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), text) << size;
    }
    // A file whose size is not known beforehand is read to its end as well.
    std::vector<uint8_t> bytes;
    // Files under /proc report a size of 0, so trusting the reported size would return nothing.
    ASSERT_TRUE(plat::ReadFile("/proc/self/status", &bytes));
    EXPECT_NE(std::string(bytes.begin(), bytes.end()).find("Pid:"), std::string::npos);
    EXPECT_FALSE(plat::ReadFile(dir.Path(), &bytes)) << "a folder is no file";
    // The vector still held the status text, so the failed read must have cleared it.
    EXPECT_TRUE(bytes.empty());
}

TEST(SingleInstance, SecondCopyRaisesTheFirst) {
    UserDataDir home;
    plat::SingleInstance first("hl-test-instance");
    ASSERT_TRUE(first.Acquire());
    // Both handles live in one process, so the lock must tell them apart; a lock owned by the
    // process as a whole would let this one through.
    plat::SingleInstance early("hl-test-instance");
    EXPECT_FALSE(early.Acquire());
    // Nobody listens before the first copy's window exists: dropped.
    EXPECT_FALSE(early.SendRaise());
    ASSERT_TRUE(first.Listen());
    EXPECT_FALSE(first.PollRaise());
    plat::SingleInstance second("hl-test-instance");
    EXPECT_FALSE(second.Acquire());
    EXPECT_TRUE(second.SendRaise());
    bool raised = false;
    // Delivery may take a moment, so this polls up to 100 times with 1 ms pauses and does not hang
    // if nothing arrives.
    for (int i = 0; i < 100 && !raised; ++i) {
        raised = first.PollRaise();
        if (!raised) usleep(1000);
    }
    EXPECT_TRUE(raised);
    // Polling consumes the request: one raise is reported once.
    EXPECT_FALSE(first.PollRaise());
}

TEST(SingleInstance, KilledCopyDoesNotBlockTheNextStart) {
    UserDataDir home;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    if (child == 0) {
        plat::SingleInstance held("hl-test-killed");
        char ok = held.Acquire() ? 'y' : 'n';
        // The byte is sent only after Acquire, and the parent's read blocks until then, so the
        // parent cannot try the lock too early.
        if (write(ready[1], &ok, 1) != 1) _exit(1);
        pause();
        // _exit skips destructors and gtest's own shutdown, which belong to the parent; the child
        // has copies of its objects, home included.
        _exit(0);
    }
    char ok = 0;
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, 'y');
    plat::SingleInstance blocked("hl-test-killed");
    EXPECT_FALSE(blocked.Acquire());
    // SIGKILL lets no cleanup code run, so the system itself has to release the lock. Waiting for
    // the child ensures it is gone before the next attempt.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    plat::SingleInstance next("hl-test-killed");
    EXPECT_TRUE(next.Acquire());
    close(ready[0]);
    close(ready[1]);
}

TEST(SingleInstance, LongRuntimePathFallsBackToAnAbstractName) {
    UserDataDir home;
    // A Unix socket path holds about 108 bytes on Linux, so 120 characters in one folder name are
    // already too many.
    std::string deep = home.Path() + std::string(120, 'r') + "/";
    std::filesystem::create_directories(deep);
    setenv("XDG_RUNTIME_DIR", deep.c_str(), 1);
    // Abstract names are machine-wide: keep parallel runs apart.
    const std::string name = "hl-test-abstract-" + std::to_string(getpid());
    plat::SingleInstance first(name);
    ASSERT_TRUE(first.Acquire());
    ASSERT_TRUE(first.Listen());
    // A leading @ is the printed form of an abstract name, which has no file behind it.
    EXPECT_EQ(first.SocketAddress()[0], '@');
    plat::SingleInstance second(name);
    EXPECT_FALSE(second.Acquire());
    EXPECT_TRUE(second.SendRaise());
}

// Two copies in different per-user folders whose runtime paths are too long
// for a socket file must not meet under one abstract name: each listens, and
// a raise reaches only its own.
TEST(SingleInstance, LongRuntimePathsOfDifferentFoldersStayApart) {
    const std::string name = "hl-test-abstract-apart-" + std::to_string(getpid());
    UserDataDir homeA;
    std::string deepA = homeA.Path() + std::string(120, 'a') + "/";
    std::filesystem::create_directories(deepA);
    setenv("XDG_RUNTIME_DIR", deepA.c_str(), 1);
    plat::SingleInstance a(name);
    ASSERT_TRUE(a.Acquire());
    ASSERT_TRUE(a.Listen());

    UserDataDir homeB;
    std::string deepB = homeB.Path() + std::string(120, 'b') + "/";
    std::filesystem::create_directories(deepB);
    // The first handle is already listening, so changing the variable now must only affect the
    // handles created after it.
    setenv("XDG_RUNTIME_DIR", deepB.c_str(), 1);
    plat::SingleInstance b(name);
    ASSERT_TRUE(b.Acquire());
    ASSERT_TRUE(b.Listen()) << "the other folder's copy holds a different name";
    EXPECT_NE(a.SocketAddress(), b.SocketAddress());

    // Created while the runtime path is still homeB's, so it competes with b and its raise must
    // arrive there and not at a.
    plat::SingleInstance second(name);
    EXPECT_FALSE(second.Acquire());
    EXPECT_TRUE(second.SendRaise());
    EXPECT_TRUE(b.PollRaise());
    EXPECT_FALSE(a.PollRaise());
}

// F4 of the content map and waypoint editors: the whole file written and
// read back, the run's first save keeping the old file as "<name>.bak", the
// outcome shown for five seconds and printed, and a folder that takes no
// files leaving everything as it was.
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/byte_io.h"
#include "platform/os/files.h"
#include "tests/support/plain_user.h"
#include "tests/tools/tools_fixture.h"
#include "tools/content_map_editor.h"
#include "tools/waypoint_editor.h"

using tools_test::ToolsTest;

namespace {

// Drives both editors' saves through their F4 key and judges them by the bytes on disk, the notice
// text, the log and stderr. The tests change the map and waypoint singletons directly, press F4,
// then read the file back from the folder that game.assetsFolder names. Two of them run the same
// steps over a table of editors, so a further editor needs just one more entry. Files standing in
// for an older save must be written before F4 is pressed.
std::vector<uint8_t> Bytes(const std::string& path) {
    std::vector<uint8_t> bytes;
    plat::ReadFile(path, &bytes);
    return bytes;
}

// Passes the bytes as a single piece. The assertion returns from this helper only, so the caller
// carries on after a failure.
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    const plat::WritePiece piece{bytes.data(), bytes.size()};
    ASSERT_TRUE(plat::WriteFileAtomic(path, &piece, 1));
}

// One editor's F4 as the tests drive it.
struct EditorFile {
    const char* name;
    // Exact length of the saved file in bytes; for the map 256 x 256 cells of 4 bytes make 262144.
    size_t size;
    std::function<CEditor&()> editor;
    std::function<const CEditorNotice&()> notice;
    // Two calls in a row need values that give different bytes. The map keeps the low three bits,
    // so 7 stays 7 and 9 becomes 1, while 1 and 9 would look the same.
    std::function<void(int)> edit;  // a change that shows in the file
};

std::vector<EditorFile> EditorFiles() {
    // The lambdas spell out their reference return types because a deduced one would be a value,
    // not the singleton itself.
    return {
        {"cmap.dat", 262144, [] () -> CEditor& { return CContentMapEditor::GetInstance(); },
         [] () -> const CEditorNotice& { return CContentMapEditor::GetInstance().GetNotice(); },
         [](int v) { CContentMap::GetInstance().SetCell(3, 2, false, v & 7, 0, 0, 0); }},
        {"wpts.dat", 40, [] () -> CEditor& { return CWaypointEditor::GetInstance(); },
         [] () -> const CEditorNotice& { return CWaypointEditor::GetInstance().GetNotice(); },
         [](int v) { CWaypoints::GetInstance().SetPoint(eWaypoint_Test2, ruaPoint(v, 2 * v)); }},
    };
}

using IslandFileTest = ToolsTest;

TEST_F(IslandFileTest, F4WritesTheWholeFileThatLoadsBack) {
    CContentMap& map = CContentMap::GetInstance();
    map.SetCell(0, 0, true, eMaterial_Rock, 0, 0, 0);
    map.SetCell(255, 255, false, eMaterial_Sand, eObject_Clam, 40, 1);
    CContentMapEditor::GetInstance().OnKeyDown(eToolKey_F4);
    std::vector<uint8_t> bytes = Bytes(assets + "cmap.dat");
    // Fatal, because the reads below reach up to the last byte.
    ASSERT_EQ(bytes.size(), 262144u);
    ByteReader in(bytes.data(), bytes.size());
    // A literal pins the stored form of a blocked rock cell; a comparison through PackCell alone
    // would follow a change in the packing.
    EXPECT_EQ(in.U32(0), 0x0Du);
    // Cell (255, 255) is the last of 65536, so it starts at 65535 * 4 = 262140.
    EXPECT_EQ(in.U32(262140), CContentMap::PackCell(false, eMaterial_Sand, eObject_Clam, 40, 1));
    // Emptied first, so that what is found after Load can only have come from the file.
    map.Clear();
    map.Load();
    EXPECT_EQ(map.GetCellObject(255, 255), eObject_Clam);
    EXPECT_TRUE(map.IsCellBlocked(0, 0));

    // The negative y shows that the sign survives the file.
    CWaypoints::GetInstance().SetPoint(eWaypoint_RainLift, ruaPoint(1500, -3));
    CWaypointEditor::GetInstance().OnKeyDown(eToolKey_F4);
    EXPECT_EQ(Bytes(assets + "wpts.dat").size(), 40u);
    CWaypoints::GetInstance().Reset();
    CWaypoints::GetInstance().Load();
    EXPECT_EQ(CWaypoints::GetInstance().GetPoint(eWaypoint_RainLift), ruaPoint(1500, -3));
}

TEST_F(IslandFileTest, TheFirstSaveKeepsTheOldFileAsBakAndLaterSavesLeaveIt) {
    for (const EditorFile& f : EditorFiles()) {
        SCOPED_TRACE(f.name);
        const std::string path = assets + f.name;
        // A filler of the right size that differs from what the editor writes, so the old contents
        // can be told from a new save.
        const std::vector<uint8_t> original(f.size, 0xA5);
        WriteBytes(path, original);

        f.edit(1);
        f.editor().OnKeyDown(eToolKey_F4);
        EXPECT_EQ(f.notice().GetText(), "Saved " + std::string(f.name));
        EXPECT_EQ(Bytes(path + ".bak"), original);
        const std::vector<uint8_t> first = Bytes(path);
        EXPECT_EQ(first.size(), f.size);
        EXPECT_NE(first, original);

        // A different value from the first edit, or the second save could not be told from the
        // first.
        f.edit(2);
        f.editor().OnKeyDown(eToolKey_F4);
        EXPECT_EQ(Bytes(path + ".bak"), original) << "the island as the run found it";
        EXPECT_NE(Bytes(path), first);
        EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
        EXPECT_FALSE(std::filesystem::exists(path + ".bak.tmp"));

        // The log gives the full path, where the notice gives just the file's name.
        EXPECT_NE(testing_support::ReadText(home.Path() + "ruaLog.txt").find("Saved " + path + "\n"), std::string::npos);
        // The line goes after five seconds.
        clock.AdvanceMs(4999);
        // The clock moves only when told to, so 4999 ms after the second save the notice still
        // stands, and one more makes the full 5000.
        EXPECT_STRNE(f.notice().GetText(), "");
        clock.AdvanceMs(1);
        EXPECT_STREQ(f.notice().GetText(), "");
    }
}

TEST_F(IslandFileTest, AnUnwritableGameFolderKeepsBothFilesAndTellsWhy) {
    // Root is not held back by folder permissions, so the body runs as an ordinary user. Its
    // checks are gathered as text and returned, and an empty answer means that all held.
    std::string answer = testing_support::RunAsPlainUser([&](const testing_support::UserDataDir& child) {
        std::string failures;
        auto check = [&](bool ok, const std::string& what) {
            if (!ok) failures += what + "; ";
        };
        const std::string folder = child.Path() + "assets/";
        std::filesystem::create_directories(folder);
        game.assetsFolder = folder;
        const std::string errPath = child.Path() + "stderr.txt";
        std::fflush(stderr);
        check(std::freopen(errPath.c_str(), "w", stderr) != nullptr, "stderr");

        for (const EditorFile& f : EditorFiles()) {
            const std::string path = folder + f.name;
            const std::vector<uint8_t> original(f.size, 0x3C);
            WriteBytes(path, original);
            // Read and search stay allowed but nothing can be created or renamed in the folder, so
            // the checks below can still look inside. The old file has to be in place before this.
            chmod(folder.c_str(), 0500);
            f.edit(7);
            f.editor().OnKeyDown(eToolKey_F4);
            check(Bytes(path) == original, std::string(f.name) + " changed");
            check(!std::filesystem::exists(path + ".tmp") && !std::filesystem::exists(path + ".bak.tmp") &&
                      !std::filesystem::exists(path + ".bak"),
                  std::string(f.name) + ": a file was left");
            const std::string shown = f.notice().GetText();
            // rfind from position 0 tests for a prefix; the words between it and the reason are
            // left open here.
            check(shown.rfind("Could not save " + std::string(f.name) + ": ", 0) == 0 &&
                      shown.find("Permission denied") != std::string::npos,
                  "shown: " + shown);

            // Once the old file is kept, a save that fails is told the same way.
            chmod(folder.c_str(), 0700);
            // With the folder writable again this save goes through, and its bytes are what the
            // next failure must leave alone.
            f.editor().OnKeyDown(eToolKey_F4);
            const std::vector<uint8_t> saved = Bytes(path);
            chmod(folder.c_str(), 0500);
            f.edit(9);
            f.editor().OnKeyDown(eToolKey_F4);
            check(Bytes(path) == saved && !std::filesystem::exists(path + ".tmp"),
                  std::string(f.name) + ": the second save");
            check(std::string(f.notice().GetText()) == "Could not save " + std::string(f.name) + ": Permission denied",
                  std::string("second: ") + f.notice().GetText());
            // Opened again so that the next editor's starting file can be written.
            chmod(folder.c_str(), 0700);
        }
        std::fflush(stderr);
        const std::string err = testing_support::ReadText(errPath);
        // Each editor failed twice and saved once, so both kinds of line must be in the captured
        // stderr, with the full path.
        for (const char* name : {"cmap.dat", "wpts.dat"}) {
            check(err.find("Could not save " + folder + name + ": Permission denied\n") != std::string::npos,
                  "stderr: " + err);
            check(err.find("Saved " + folder + name + "\n") != std::string::npos, "stderr: " + err);
        }
        return failures;
    });
    // Tested before the comparison, since this answer means the checks could not be run, not that
    // one failed.
    if (answer == testing_support::kNoPlainUser) GTEST_SKIP() << answer;
    EXPECT_EQ(answer, "");
}

}  // namespace

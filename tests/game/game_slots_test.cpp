// The slot scan, the game that is continued, new games and the saving points.
#include "game/camera.h"
#include "game/food_store.h"
#include "game/game_speed.h"
#include "game/music_player.h"
#include "game/research_levels.h"
#include "game/statistics.h"
#include "game/tech_points.h"
#include "engine/log.h"
#include "platform/os/files.h"
#include "tests/game/game_fixture.h"

using namespace game_test;
using namespace SavedGameLayout;

namespace {
uint32_t U32At(const std::vector<uint8_t>& b, size_t off) { return ByteReader(b.data(), b.size()).U32(off); }
}  // namespace

namespace {

// A settings record with just the current slot and two fixed values filled in. The names and the
// rest stay zero, so what a test later finds about the slots has to come from the scan.
std::vector<uint8_t> SettingsFile(int current) {
    std::vector<uint8_t> file = Header(kWall, 136);
    file.resize(148, 0);
    ByteWriter w(file.data() + 12, 136);
    w.I32(0, current);
    w.U8(8, 1);
    w.I32(120, 1002);
    return file;
}

// The settings name slot 3, which is refused, while slots 1 and 4 are good. The lowest readable
// slot is taken, and the refused one is listed as unused.
TEST_F(GameFixture, DamagedCurrentSlotFallsBackToTheFirstUsedSlot) {
    WriteSlot(0, SettingsFile(3));
    std::vector<uint8_t> first = WellFormedGame(1, "Ana");
    // Slot 1 has no research beyond the start; the damaged slot 3 has Science 3.
    for (int a = 0; a < 7; ++a) ByteWriter(first.data() + 12, kBlockSize).I32(kResearchLevels.offset + 4 * a, a < 5);
    // The levels in this file are now 1, 1, 1, 1, 1, 0, 0, so a level left over from the damaged
    // game would stand out at index 0.
    WriteSlot(1, first);
    std::vector<uint8_t> damaged = WellFormedGame(3, "Bea");
    ByteWriter(damaged.data() + 12, kBlockSize).I32(kSaveVersion.offset, 1001);
    WriteSlot(3, damaged);
    WriteSlot(4, WellFormedGame(4, "Cai"));

    Game()->RefreshSlots();
    const CGameSettings& s = Game()->GetSettings();
    EXPECT_EQ(s.currentSlot, 1);
    EXPECT_EQ(s.newGameFlag, 0);
    EXPECT_TRUE(s.IsSlotUsed(1));
    EXPECT_FALSE(s.IsSlotUsed(3));
    EXPECT_TRUE(s.IsSlotUsed(4));
    EXPECT_STREQ(s.GetSlotName(4), "Cai");
    EXPECT_STREQ(Game()->GetPlayerName(), "Ana");
    EXPECT_EQ(CCamera::GetInstance().GetPosition(), ruaPoint(400, 500));
    // Nothing of the damaged game stays applied.
    EXPECT_EQ(CResearchLevels::GetInstance().GetLevel(0), 1);
    EXPECT_EQ(CResearchLevels::GetInstance().GetLevel(6), 0);
}

// Resumes one character after each hit and ends when nothing more is found, so text without the
// part gives 0.
size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// A good game except for version 1001, which is enough for Load to refuse it. The name stays
// readable, so a scan that used the file anyway would be noticed.
std::vector<uint8_t> Damaged(uint32_t seed, const char* name) {
    std::vector<uint8_t> file = WellFormedGame(seed, name);
    ByteWriter(file.data() + 12, kBlockSize).I32(kSaveVersion.offset, 1001);
    return file;
}

// The copy of a slot has the slot's number plus 20. When the slot is refused and its copy is good,
// the slot counts as used and play goes on from the copy.
TEST_F(GameFixture, ARefusedSlotIsKeptAsideAndTheGameGoesOnFromItsCopy) {
    ruaLog::Destroy();
    WriteSlot(0, SettingsFile(2));
    const std::vector<uint8_t> damaged = Damaged(2, "Bea");
    WriteSlot(2, damaged);
    // Seed 7 differs from the slot's seed 2, so the food total tells which file was loaded: 7 * 37
    // = 259 for the copy against 74 for the slot.
    WriteSlot(22, WellFormedGame(7, "Bea"));
    testing::internal::CaptureStderr();
    Game()->RefreshSlots();
    Game()->RefreshSlots();  // the scan runs twice at start; the word comes once
    const std::string err = testing::internal::GetCapturedStderr();

    const CGameSettings& s = Game()->GetSettings();
    EXPECT_EQ(s.currentSlot, 2);
    EXPECT_TRUE(s.IsSlotUsed(2));
    EXPECT_STREQ(s.GetSlotName(2), "Bea");
    EXPECT_STREQ(Game()->GetPlayerName(), "Bea");
    EXPECT_EQ(CFoodStore::GetInstance().GetTotal(), 7 * 37);
    const std::string told = SlotPath(2) + " could not be read; continuing from its copy";
    EXPECT_EQ(Count(err, told + "\n"), 1u) << err;
    EXPECT_EQ(Count(testing_support::ReadText(home.UserFolder("hamletta") + "ruaLog.txt"), ": " + told), 1u);
    // The refused bytes are kept under another name, because the next save writes over the slot.
    EXPECT_EQ(ReadBytes(SlotPath(2) + ".refused"), damaged);

    // Playing on saves the copy's game into the slot; what was refused stays.
    ASSERT_TRUE(Game()->SaveAll());
    // Replaces the running game, so the load that follows has to work from what SaveAll wrote.
    Game()->NewGame();
    EXPECT_TRUE(Game()->Load(2));
    EXPECT_EQ(ReadBytes(SlotPath(2) + ".refused"), damaged);
    // A copy that could be read is not set aside.
    EXPECT_FALSE(std::filesystem::exists(SlotPath(22) + ".refused"));
}

// With neither file readable, the slot is free for a new player, whose first save overwrites both.
// Each must therefore have been set aside before.
TEST_F(GameFixture, ASlotAndItsCopyBothRefusedAreBothKeptBeforeANewTribeTakesTheSlot) {
    ruaLog::Destroy();
    WriteSlot(0, SettingsFile(2));
    const std::vector<uint8_t> damaged = Damaged(2, "Bea"), damagedCopy = Damaged(3, "Bea");
    WriteSlot(2, damaged);
    WriteSlot(22, damagedCopy);
    // A deleted player's copy does not bring it back.
    WriteSlot(23, WellFormedGame(4, "Cai"));
    testing::internal::CaptureStderr();
    Game()->RefreshSlots();
    const std::string err = testing::internal::GetCapturedStderr();

    const CGameSettings& s = Game()->GetSettings();
    EXPECT_FALSE(s.IsSlotUsed(2));
    EXPECT_STREQ(s.GetSlotName(2), "NEW PLAYER");
    EXPECT_FALSE(s.IsSlotUsed(3));
    EXPECT_EQ(s.currentSlot, 0);
    EXPECT_EQ(Count(err, SlotPath(2) + " could not be read, nor its copy " + SlotPath(22)), 1u) << err;
    // One message covers the slot and its copy. Slot 3 gets none, since a slot without a file is
    // empty and not refused.
    EXPECT_EQ(Count(err, "could not be read"), 1u) << err;
    EXPECT_FALSE(std::filesystem::exists(SlotPath(3) + ".refused"));

    // A new tribe founded in that slot writes both files; the refused ones stay.
    Game()->NewGame();
    Game()->GetSettings().currentSlot = 2;
    ASSERT_TRUE(Game()->SaveAll());
    // Shows that the save really replaced the file, so the two checks below are about the files
    // set aside and not about a slot left untouched.
    EXPECT_NE(ReadBytes(SlotPath(2)), damaged);
    EXPECT_EQ(ReadBytes(SlotPath(2) + ".refused"), damaged);
    EXPECT_EQ(ReadBytes(SlotPath(22) + ".refused"), damagedCopy);
}

TEST_F(GameFixture, ReadableCurrentSlotIsContinued) {
    WriteSlot(0, SettingsFile(2));
    WriteSlot(2, WellFormedGame(2, "Dara"));
    // The result tells whether a new game was made: false when a saved one goes on, true for a
    // fresh start.
    EXPECT_FALSE(Game()->LoadCurrentOrNew());
    EXPECT_STREQ(Game()->GetPlayerName(), "Dara");
    EXPECT_EQ(CCamera::GetInstance().GetPosition(), ruaPoint(850, 500));
}

TEST_F(GameFixture, NoGameToContinueGivesAFreshGameWithDefaultOptions) {
    // Slot 5 is named as current but has no file, so there is nothing to continue.
    WriteSlot(0, SettingsFile(5));
    Game()->GetOptions().speedSetting = 1009;
    // Difficulty 2 starts with 360 food and the default of 1 with 60. The total checked at the end
    // therefore tells which difficulty was in force when the new game ran.
    Game()->GetOptions().difficulty = 2;
    EXPECT_TRUE(Game()->LoadCurrentOrNew());
    EXPECT_EQ(Game()->GetSettings().currentSlot, 0);
    EXPECT_EQ(Game()->GetSettings().newGameFlag, 1);
    EXPECT_EQ(Game()->GetOptions().speedSetting, 6);
    EXPECT_EQ(Game()->GetOptions().difficulty, 1);
    EXPECT_EQ(CGameSpeed::GetInstance().GetSpeed(), 6);
    // The new game ran before the options went back to their defaults.
    EXPECT_EQ(CFoodStore::GetInstance().GetTotal(), 360);
}

TEST_F(GameFixture, TheScanCutsALongPlayerNameToTwenty) {
    // The 23 letters just fit the game's own 24-byte field, but the settings keep 20, so only the
    // slot name is cut.
    WriteSlot(2, WellFormedGame(2, "Abcdefghijklmnopqrstuvw"));
    Game()->RefreshSlots();
    EXPECT_STREQ(Game()->GetSettings().GetSlotName(2), "Abcdefghijklmnopqrst");
    EXPECT_TRUE(Game()->GetSettings().IsSlotUsed(2));
}

// Difficulty 2 gives the 60 food of difficulty 1 and 300 more, and those 300 are entered as
// gathered. The statistics must agree with the store.
TEST_F(GameFixture, NewGameAtEachDifficulty) {
    struct Case {
        int difficulty;
        int food;
        int gathered;
    } cases[] = {{0, 0, 0}, {1, 60, 0}, {2, 360, 300}};
    for (const Case& c : cases) {
        Advance(1000);
        Game()->GetOptions().difficulty = c.difficulty;
        // Food, the name and the clock are all moved off their starting values in each round, so
        // anything that NewGame failed to reset would show.
        CFoodStore::GetInstance().Adjust(5000);
        Game()->SetPlayerName("Old");
        Game()->NewGame();
        // Read after NewGame, which is fine because the test clock moves only with Advance.
        uint32_t now = getGameClock();
        EXPECT_EQ(CFoodStore::GetInstance().GetTotal(), c.food) << c.difficulty;
        EXPECT_EQ(CTechPoints::GetInstance().GetTotal(), 99);
        const CStatistics& st = CStatistics::GetInstance();
        for (int f = 0; f < CStatistics::kFieldCount; ++f) {
            // Two fields may differ from zero, the tech points earned and the food gathered; the
            // rest have to be cleared.
            int expected = f == CStatistics::eTechPointsEarned ? 99 : f == CStatistics::eFoodGathered ? c.gathered : 0;
            EXPECT_EQ(st.GetField(f), expected) << c.difficulty << " field " << f;
        }
        const CSavedGameBlock& b = Game()->GetBlock();
        EXPECT_EQ(b.nextIslandEventTime, now + 900);
        EXPECT_EQ(b.lectureRearmTime, now);
        EXPECT_EQ(b.pathTopRearmTime, now);
        EXPECT_EQ(b.foodbinRearmTime, now);
        EXPECT_STREQ(Game()->GetPlayerName(), "");
        EXPECT_EQ(CCamera::GetInstance().GetPosition(), ruaPoint(850, 500));
    }
}

TEST_F(GameFixture, SaveAllWritesTheCopyButDoesNotCountIt) {
    Game()->NewGame();
    Game()->GetSettings().currentSlot = 2;
    // A folder under the file's name makes the write fail whatever the user's rights are, so this
    // works for root too.
    std::filesystem::create_directories(SlotPath(22));  // the copy cannot be written
    EXPECT_TRUE(Game()->SaveAll());
    EXPECT_TRUE(Exists(0));
    EXPECT_TRUE(Exists(2));
    std::filesystem::remove(SlotPath(22));
    EXPECT_TRUE(Game()->SaveAll());
    EXPECT_TRUE(ReadBytes(SlotPath(22)) == ReadBytes(SlotPath(2)));
    // The same trick on the slot itself. This failure counts, so SaveAll now reports false.
    std::filesystem::remove(SlotPath(2));
    std::filesystem::create_directories(SlotPath(2));
    EXPECT_FALSE(Game()->SaveAll());
}

// The save comes only once the time is past the deadline: at 600 seconds nothing happens, at 601
// it does. The next deadline counts from the save itself, 601 + 600 = 1201.
TEST_F(GameFixture, AutosaveEvery600SecondsOfWallClock) {
    Game()->NewGame();
    Advance(600);
    Game()->AutosaveTick();
    EXPECT_FALSE(Exists(0));
    Advance(1);
    Game()->AutosaveTick();
    // No player: only the settings.
    EXPECT_TRUE(Exists(0));
    // With no current slot there is neither a game nor a copy to write, so number 20 stays away
    // too.
    for (int slot : {1, 2, 3, 4, 5, 20, 21}) EXPECT_FALSE(Exists(slot)) << slot;
    EXPECT_EQ(Game()->GetNextAutosaveTime(), kWall + 1201);

    Game()->GetSettings().currentSlot = 3;
    // The clock now stands exactly at 1201, the deadline, so this tick must still do nothing.
    Advance(600);
    Game()->AutosaveTick();
    EXPECT_FALSE(Exists(3));
    Advance(1);
    Game()->AutosaveTick();
    EXPECT_TRUE(Exists(3));
    EXPECT_TRUE(Exists(23));
}

// Starting over resets the game and its speed but keeps the name, the difficulty, the volume and
// the song choices. Each of them is first set to something other than its default, so keeping and
// resetting can be told apart.
TEST_F(GameFixture, StartOverKeepsThePlayerAndTheOptions) {
    Game()->NewGame();
    Game()->SetPlayerName("Kira");
    Game()->GetSettings().currentSlot = 2;
    CGameOptions& o = Game()->GetOptions();
    o.difficulty = 2;
    o.soundVolume = 0.25f;
    o.songEnabled[3] = 0;
    o.speedSetting = 1005;
    CGameSpeed::GetInstance().SetSpeed(CGameSpeed::kStop);
    CTechPoints::GetInstance().Adjust(4000);
    CStatistics::GetInstance().SetStartTime(5);

    // Silences the player first, so the menu song found below must have been started by the call.
    CMusicPlayer::GetInstance()->Stop();
    EXPECT_TRUE(Game()->StartOverKeepingPlayer());
    EXPECT_TRUE(CMusicPlayer::GetInstance()->IsSongCurrent(0)) << "the menu song";
    EXPECT_STREQ(Game()->GetPlayerName(), "Kira");
    EXPECT_EQ(o.speedSetting, 6);
    EXPECT_DOUBLE_EQ(CGameSpeed::GetInstance().GetFactor(), 1.0);
    EXPECT_EQ(o.difficulty, 2);
    EXPECT_EQ(o.soundVolume, 0.25f);
    EXPECT_FALSE(Game()->IsSongEnabled(3));
    EXPECT_EQ(CTechPoints::GetInstance().GetTotal(), 99);
    // 360 food shows that the kept difficulty of 2 was already in force when the new game was set
    // up.
    EXPECT_EQ(CFoodStore::GetInstance().GetTotal(), 360);
    EXPECT_EQ(CStatistics::GetInstance().GetStartTime(), 0u);
    for (int slot : {0, 2, 22}) EXPECT_TRUE(Exists(slot)) << slot;
    // Reads the file and not the running game. NewGame clears the name, so it has to be put back,
    // and the speed reset, before the save is made.
    std::vector<uint8_t> saved = Payload(2);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(saved.data() + kPlayerName.offset)), "Kira");
    EXPECT_EQ(U32At(saved, kSpeedSetting.offset), 6u);
}

// Whole hours only: 10799 seconds is one short of three hours and gives 2.
TEST_F(GameFixture, HoursPlayedCountFromTheStartTime) {
    Game()->NewGame();
    Advance(100);
    CStatistics::GetInstance().SetStartTime(getGameClock());
    Advance(2 * 3600 + 3599);
    EXPECT_EQ(Game()->GetHoursPlayed(), 2u);
    // A start time ahead of the clock must give 0. Plain unsigned subtraction would wrap around to
    // a huge number of hours.
    CStatistics::GetInstance().SetStartTime(getGameClock() + 50);
    EXPECT_EQ(Game()->GetHoursPlayed(), 0u);
}

// Values right after construction, with no new game or load. The camera stands at (500, 500) here,
// while NewGame moves it to (850, 500).
TEST_F(GameFixture, ConstructionAndRunTimeFields) {
    EXPECT_EQ(Game()->GetSceneState(), 2);
    EXPECT_EQ(CCamera::GetInstance().GetPosition(), ruaPoint(500, 500));
    EXPECT_EQ(Game()->GetSelectedVillager(), -1);
    EXPECT_EQ(Game()->GetNextAutosaveTime(), kWall + 600);
    EXPECT_STREQ(Game()->GetWindowTitle(), "Hamletta - The Undervale");
    EXPECT_EQ(Game()->GetSavePath(1), SlotPath(1));
    Game()->SetSceneState(14);
    EXPECT_EQ(Game()->GetSceneState(), 14);
    EXPECT_EQ(ruaGame::Get(), Game());
    EXPECT_EQ(Game()->ReturnZero(), 0);
}

// Two jumps reach all four limits: x is held between -205 and 1253, y between -5 and 1573. A jump
// also ends any motion, so the camera does not drift on from its new place.
TEST_F(GameFixture, JumpToClampsAndStops) {
    CCamera& camera = CCamera::GetInstance();
    camera.JumpTo(-900, 4000);
    EXPECT_EQ(camera.GetPosition(), ruaPoint(-205, 1573));
    camera.JumpTo(2000, -40);
    EXPECT_EQ(camera.GetPosition(), ruaPoint(1253, -5));
    EXPECT_FALSE(camera.IsSmooth());
    EXPECT_EQ(camera.GetMotion(), ruaPoint(0, 0));
}

TEST_F(GameFixture, DeleteSlotRemovesTheFile) {
    Game()->NewGame();
    ASSERT_TRUE(Game()->Save(4));
    // Temporary files of saves that never finished go with their slot.
    WriteBytes(plat::TempPathFor(SlotPath(4)), {1, 2, 3});
    // Slot 5 has a leftover but no save, so deleting must clear temporary files even where there
    // is no game to remove.
    WriteBytes(plat::TempPathFor(SlotPath(5)), {1, 2, 3});
    Game()->DeleteSlot(4);
    Game()->DeleteSlot(5);
    EXPECT_FALSE(Exists(4));
    for (int slot : {4, 5}) EXPECT_FALSE(std::filesystem::exists(plat::TempPathFor(SlotPath(slot)))) << slot;
}

}  // namespace

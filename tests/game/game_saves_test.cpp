// The settings record and the saved-game block, byte by byte.
#include <cmath>
#include <limits>

#include "game/camera.h"
#include "game/food_store.h"
#include "game/game_speed.h"
#include "game/research_levels.h"
#include "game/statistics.h"
#include "game/tech_points.h"
#include "tests/game/game_fixture.h"

using namespace game_test;
using namespace SavedGameLayout;

namespace {

// The offset counts from the start of the vector given: with a whole file it includes the 12
// header bytes, with a payload it does not.
uint32_t U32At(const std::vector<uint8_t>& b, size_t off) {
    ByteReader r(b.data(), b.size());
    return r.U32(off);
}

// The buffer has to hold n characters, so n must stay below 64; the name fields read here are 21
// bytes.
std::string TextAt(const std::vector<uint8_t>& b, size_t off, size_t n) {
    char buf[64];
    ByteReader(b.data(), b.size()).Text(off, n, buf, sizeof(buf));
    return buf;
}

TEST_F(GameFixture, EmptyStartWritesTheDefaultSettingsFile) {
    Game()->RefreshSlots();
    std::vector<uint8_t> file = ReadBytes(SlotPath(0));
    // 12 header bytes and a payload of 136, the size that the header also states at offset 8.
    ASSERT_EQ(file.size(), 148u);
    EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "ruag");
    EXPECT_EQ(U32At(file, 8), 136u);
    std::vector<uint8_t> p(file.begin() + 12, file.end());
    EXPECT_EQ(U32At(p, 0), 0u);
    EXPECT_EQ(p[8], 1);
    // Five name fields of 21 bytes each, starting at 10: the last starts at 94 and ends just
    // before 115, where the five single bytes checked next begin.
    for (size_t off : {10, 31, 52, 73, 94}) EXPECT_EQ(TextAt(p, off, 21), "NEW PLAYER") << off;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(p[115 + i], 0);
    EXPECT_EQ(U32At(p, 120), 1002u);
    EXPECT_EQ(U32At(p, 128), kWall);
    EXPECT_EQ(U32At(p, 132), U32At(p, 128));
    EXPECT_EQ(Game()->GetSettings().currentSlot, 0);
    EXPECT_EQ(Game()->GetSettings().newGameFlag, 1);
    // Only the settings are written by the scan; an empty slot gets no file.
    for (int slot = 1; slot <= 5; ++slot) EXPECT_FALSE(Exists(slot));
}

TEST_F(GameFixture, NewGameSavedInSlotOne) {
    Game()->NewGame();
    ASSERT_TRUE(Game()->Save(1));
    std::vector<uint8_t> file = ReadBytes(SlotPath(1));
    // 12 header bytes and a block of 77596.
    ASSERT_EQ(file.size(), 77608u);
    EXPECT_EQ(U32At(file, 8), 77596u);
    // A plain file position, 12 + 77544, which pins the layout without leaning on the named
    // offsets used below.
    EXPECT_EQ(U32At(file, 77556), 1002u);
    std::vector<uint8_t> p(file.begin() + 12, file.end());
    EXPECT_EQ(U32At(p, kFoodStore.offset), 60u);
    EXPECT_EQ(U32At(p, kTechPoints.offset), 99u);
    // The 99 tech points a new game starts with also count as earned, so the statistic agrees with
    // the total.
    EXPECT_EQ(U32At(p, kStatistics.offset + 4), 99u);
    EXPECT_EQ(U32At(p, kGameSpeed.offset), 6u);
    EXPECT_EQ(U32At(p, kResearchLevels.offset), 1u);
    // Levels are four bytes each, so 20 bytes on is the sixth one, index 5.
    EXPECT_EQ(U32At(p, kResearchLevels.offset + 20), 0u);
    EXPECT_EQ(U32At(p, kSpeedSetting.offset), 6u);
    EXPECT_EQ(U32At(p, kDifficulty.offset), 1u);
    EXPECT_EQ(ByteReader(p.data(), p.size()).F32(kVoiceVolume.offset), 1.0f);
    EXPECT_EQ(U32At(p, kNextIslandEvent.offset), 900u);
}

// Loads a file, saves it to another slot and expects the same bytes, header included. A value that
// is dropped, rounded or corrected on the way would show up here.
TEST_F(GameFixture, WellFormedGamesSaveBackToTheSameBytes) {
    for (uint32_t seed : {1u, 2u, 3u, 77u}) {
        std::vector<uint8_t> file = WellFormedGame(seed, "Marisol");
        WriteSlot(2, file);
        // Clears what the previous seed left behind, so the values checked after the load come
        // from the file.
        Game()->NewGame();
        ASSERT_TRUE(Game()->Load(2)) << seed;
        EXPECT_EQ(Game()->GetElapsedSeconds(), 5000);
        EXPECT_STREQ(Game()->GetPlayerName(), "Marisol");
        EXPECT_EQ(CResearchLevels::GetInstance().GetLevel(0), 3);
        ASSERT_TRUE(Game()->Save(3));
        // Compared inside EXPECT_TRUE, so that a failure does not print two files of 77608 bytes.
        EXPECT_TRUE(ReadBytes(SlotPath(3)) == file) << seed;
    }
}

TEST_F(GameFixture, RefusedGamesAreNotUsedByTheScanAndStayOnDisk) {
    struct Case {
        const char* what;
        size_t offset;
        int32_t value;
    } cases[] = {
        {"version 1001", kSaveVersion.offset, 1001},
        {"negative food", kFoodStore.offset, -5},
        {"negative tech points", kTechPoints.offset, -1},
        {"nature and magic", kResearchLevels.offset + 20, 1},
        {"level 4", kResearchLevels.offset + 4, 4},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> file = WellFormedGame(5, "Odd");
        // Only one 32-bit value of an otherwise good game is changed, so the refusal can be put
        // down to it. The writer starts after the header because the named offsets count from the
        // block.
        ByteWriter(file.data() + 12, kBlockSize).I32(c.offset, c.value);
        WriteSlot(4, file);
        Game()->NewGame();
        EXPECT_FALSE(Game()->Load(4)) << c.what;
        Game()->RefreshSlots();
        EXPECT_FALSE(Game()->GetSettings().IsSlotUsed(4)) << c.what;
        EXPECT_STREQ(Game()->GetSettings().GetSlotName(4), "NEW PLAYER") << c.what;
        // A refused game must stay as it was, byte for byte: neither the load nor the scan may
        // repair, overwrite or delete it.
        EXPECT_TRUE(ReadBytes(SlotPath(4)) == file) << c.what;
    }
    // A file of the settings' size or a cut file is no game either.
    WriteSlot(4, Header(kWall, 136));
    EXPECT_FALSE(Game()->Load(4));
}

TEST_F(GameFixture, OddOptionsAreCorrectedAndTheGameStillLoads) {
    struct Case {
        const char* what;
        size_t offset;
        // The raw 32 bits as stored. This lets one U32 write plant a whole number, a negative
        // number, a float or a NaN.
        uint32_t bits;
    } cases[] = {
        {"difficulty 3", kDifficulty.offset, 3},
        {"difficulty -1", kDifficulty.offset, 0xffffffffu},
        {"speed 7", kSpeedSetting.offset, 7},
        {"speed 998", kSpeedSetting.offset, 998},
        {"volume 2", kSoundVolume.offset, 0x40000000u},
        {"volume -0.5", kMusicVolume.offset, 0xbf000000u},
        {"volume nan", kVoiceVolume.offset, 0x7fc00000u},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> file = WellFormedGame(9, "Odd");
        ByteWriter(file.data() + 12, kBlockSize).U32(c.offset, c.bits);
        WriteSlot(1, file);
        Game()->NewGame();
        ASSERT_TRUE(Game()->Load(1)) << c.what;
        const CGameOptions& o = Game()->GetOptions();
        // In each of these checks the row that damaged the field expects its default, and the
        // other rows expect the value from the file. Difficulty 3 becomes 1, for instance, while
        // the volume rows keep 0, so a correction may not spill over to its neighbours.
        EXPECT_EQ(o.difficulty, c.offset == kDifficulty.offset ? 1 : 0) << c.what;
        EXPECT_EQ(o.speedSetting, c.offset == kSpeedSetting.offset ? 6 : 1005) << c.what;
        EXPECT_EQ(o.soundVolume, c.offset == kSoundVolume.offset ? 0.5f : 0.25f) << c.what;
        EXPECT_EQ(o.musicVolume, c.offset == kMusicVolume.offset ? 0.5f : 0.0f) << c.what;
        EXPECT_EQ(o.voiceVolume, 1.0f) << c.what;
    }
    // An unterminated name is cut inside its field.
    std::vector<uint8_t> file = WellFormedGame(9, "");
    // Fills all 24 bytes of the name field and leaves no terminator; the loaded name then keeps 23
    // letters and gives the last place to the terminator.
    for (size_t i = 0; i < 24; ++i) file[12 + kPlayerName.offset + i] = 'A';
    WriteSlot(1, file);
    Game()->NewGame();
    ASSERT_TRUE(Game()->Load(1));
    EXPECT_EQ(std::string(Game()->GetPlayerName()), std::string(23, 'A'));
}

TEST_F(GameFixture, OddSettingsAreCorrected) {
    std::vector<uint8_t> file = Header(kWall, 136);
    file.resize(148, 0x41);  // every name unterminated
    ByteWriter w(file.data() + 12, 136);
    // The slots run from 0 to 5, so 9 and -2 are out of range on either side; both come back as 0
    // and the record still loads.
    w.I32(0, 9);
    w.I32(4, -2);
    WriteSlot(0, file);
    ASSERT_TRUE(Game()->Load(0));
    const CGameSettings& s = Game()->GetSettings();
    EXPECT_EQ(s.currentSlot, 0);
    EXPECT_EQ(s.previousSlot, 0);
    // Of the 21 bytes in a name field, 20 can hold letters.
    for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(std::string(s.GetSlotName(slot)), std::string(20, 'A'));
}

TEST_F(GameFixture, SettingsSaveBackToTheSameBytes) {
    std::vector<uint8_t> file = Header(kWall - 99, 136);
    file.resize(148);
    // Gives the payload a varied pattern, so bytes that the game has no use for must be carried
    // through as well.
    for (size_t i = 12; i < file.size(); ++i) file[i] = static_cast<uint8_t>(i * 7 + 3);
    ByteWriter w(file.data() + 12, 136);
    // The fields that loading would correct get valid values: slots within 0 to 5 and a zero in
    // the last byte of each name. Left to the pattern, they could be changed and the files would
    // differ.
    w.I32(0, 3);
    w.I32(4, 5);
    for (int i = 0; i < 5; ++i) w.U8(10 + 21 * i + 20, 0);
    WriteSlot(0, file);
    ASSERT_TRUE(Game()->Load(0));
    ASSERT_TRUE(Game()->Save(0));
    EXPECT_TRUE(ReadBytes(SlotPath(0)) == file);
}

// Each row stores a mode with an empty ini file, then starts a new game object with the row's ini.
// ForceFullScreen wins when both are given, and without either the stored mode stays.
TEST_F(GameFixture, TheSettingsFileCanForceTheWindowMode) {
    struct Case {
        const char* ini;
        uint8_t stored;
        bool windowed;
    } cases[] = {
        {"[rua]\nForceWindowed=1\n", 1, true},
        {"[rua]\nForceFullScreen=1\n", 0, false},
        {"[rua]\nForceFullScreen=1\nForceWindowed=1\n", 0, false},
        {"[rua]\nFullScreen=1\n", 0, true},  // only the defaults read FullScreen
        {"", 1, false},
    };
    for (const Case& c : cases) {
        WriteIni("");
        Game()->GetSettings().fullScreen = c.stored;
        ASSERT_TRUE(Game()->Save(0));
        // Destroying the object makes the next Game() call build a new one, which reads the
        // settings and the ini file again.
        CGame::Destroy();
        WriteIni(c.ini);
        EXPECT_EQ(Game()->IsWindowed(), c.windowed) << c.ini;
        ASSERT_TRUE(Game()->Save(0));
        // Byte 9 holds full screen, the opposite of windowed. A forced mode is thus saved and
        // replaces the stored one.
        EXPECT_EQ(Payload(0)[9], c.windowed ? 0 : 1) << c.ini;
    }
    // Without a settings record the defaults read FullScreen and ForceFullScreen.
    std::filesystem::remove(SlotPath(0));
    CGame::Destroy();
    WriteIni("[rua]\nFullScreen=1\n");
    EXPECT_FALSE(Game()->IsWindowed());
    CGame::Destroy();
    WriteIni("");
    EXPECT_TRUE(Game()->IsWindowed());
}

TEST_F(GameFixture, StatisticsSecondBlockIsUntouchedByLoadAndSave) {
    WriteSlot(1, WellFormedGame(4, "Ana"));
    Game()->NewGame();
    // A marker put in before the load. Loading would wipe it if the second block were part of the
    // saved region.
    CStatistics::GetInstance().GetSecondBlock()[3] = 1234;
    ASSERT_TRUE(Game()->Load(1));
    ASSERT_TRUE(Game()->Save(1));
    EXPECT_EQ(CStatistics::GetInstance().GetSecondBlock()[3], 1234);
}

}  // namespace

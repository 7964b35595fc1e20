#pragma once
// A per-user folder, an executable folder of its own (for rua.ini), a stopped
// clock, and hand-built saved-game files.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/byte_io.h"
#include "game/game.h"
#include "platform/os/clock.h"
#include "platform/os/paths.h"
#include "tests/support/temp_dir.h"

namespace game_test {

constexpr uint32_t kWall = 1'700'000'000;

inline std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<uint8_t> Header(uint32_t startTime, uint32_t size) {
    std::vector<uint8_t> h(12);
    ByteWriter w(h.data(), h.size());
    w.Bytes(0, "ruag", 4);
    w.U32(4, startTime);
    w.U32(8, size);
    return h;
}

// A saved game that every check accepts and no correction changes, with
// arbitrary bytes wherever the game takes anything: file form, header first.
inline std::vector<uint8_t> WellFormedGame(uint32_t seed, const char* name, uint32_t startTime = kWall - 5000) {
    using namespace SavedGameLayout;
    std::vector<uint8_t> file = Header(startTime, kBlockSize);
    file.resize(12 + kBlockSize);
    uint32_t x = seed * 2654435761u + 1;
    for (size_t i = 12; i < file.size(); ++i) {
        x = x * 1103515245u + 12345u;
        file[i] = static_cast<uint8_t>(x >> 16);
    }
    ByteWriter w(file.data() + 12, kBlockSize);
    w.I32(kFoodStore.offset, static_cast<int32_t>(seed * 37 % 100000));
    const int32_t levels[7] = {3, 2, 1, 1, 1, 0, 2};
    for (int a = 0; a < 7; ++a) w.I32(kResearchLevels.offset + 4 * a, levels[a]);
    w.I32(kTechPoints.offset, static_cast<int32_t>(seed * 91 % 500000));
    // The name's bytes after its terminator stay arbitrary.
    size_t len = std::strlen(name);
    w.Bytes(kPlayerName.offset, name, len);
    w.U8(kPlayerName.offset + len, 0);
    // An empty village: the villager records' end byte first (records are
    // written back field by field, so arbitrary ones would not round-trip).
    w.U8(kVillagers.offset, 0);
    // The roster: one buried elder with her grave, the rest in the cleared
    // form (loading stops at the first free entry, and saving writes every
    // entry back as it stands).
    for (size_t g = 0; g < 55; ++g) {
        const size_t at = kRoster.offset + 44 * g;
        w.I32(at, g == 0 ? 0 : -1);
        w.I32(at + 4, g == 0 ? 77 : 0);
        for (size_t b = 8; b < 44; ++b) w.U8(at + b, 0);
        if (g == 0) w.Bytes(at + 8, "Esteemed Elder", 14);
    }
    for (size_t r = 0; r < 500; ++r) {
        const size_t at = kRoster.offset + 2420 + 48 * r;
        for (size_t b = 0; b < 48; ++b) w.U8(at + b, 0);
        if (r == 0) w.Bytes(at, "Old Tama", 8);
        w.I32(at + 28, r == 0 ? 1200 : 0);
        w.I32(at + 32, r == 0 ? 2 : -1);
        w.I32(at + 36, r == 0 ? 77 : 0);
        w.U8(at + 40, r == 0 ? 1 : 0);
        w.I32(at + 44, r == 0 ? 2 : -1);
    }
    // Collections: found counts of 0-4, the four spawn areas of a new game,
    // the unused areas as zeros.
    for (int i = 0; i < 51; ++i) w.I32(kCollections.offset + 4 * i, static_cast<int32_t>((seed + i) % 5));
    const int32_t areas[4][5] = {
        {1300, 420, 1747, 640, 64}, {1127, 1855, 1392, 1993, 76}, {100, 100, 1900, 1993, 88}, {101, 812, 547, 1035, 52}};
    for (int a = 0; a < 8; ++a)
        for (int f = 0; f < 5; ++f) w.I32(kCollections.offset + 204 + 20 * a + 4 * f, a < 4 ? areas[a][f] : 0);
    w.I32(kCollections.offset + 364, 4);
    // Tips: shown and style bytes of 0 or 1, no current instruction.
    for (int t = 0; t < 92; ++t) {
        w.U8(kTips.offset + 32 * t, static_cast<uint8_t>(file[12 + kTips.offset + 32 * t] & 1));
        w.U8(kTips.offset + 32 * t + 20, static_cast<uint8_t>(file[12 + kTips.offset + 32 * t + 20] & 1));
    }
    w.I32(kTips.offset + 2944, -1);
    // The puzzle area's stamp, and records of the puzzles that check theirs
    // (or read bytes as flags) in the forms they save back byte for byte: the
    // hive's honey, the fire's flags and water, the alchemy lab's pieces
    // hidden or installed on the map, the brewing pot's recipe count, the
    // sharks' and the burners' flags.
    w.U32(kPuzzles.offset, 685);
    const size_t hive = kPuzzles.offset + 213, orchard = kPuzzles.offset + 321, fire = kPuzzles.offset + 589,
                 huts = kPuzzles.offset + 609;
    // The orchard: a loose banana and no tree (the unwritten tree slots of
    // the record stay as they were).
    for (size_t at = 0; at < 20; ++at) w.U8(orchard + at, 0);
    w.I32(orchard + 8, 1687);
    w.I32(orchard + 12, 966);
    w.I32(orchard + 92, 0);
    for (size_t h = 0; h < 4; ++h) {
        w.U8(huts + 20 * h, static_cast<uint8_t>(seed >> h & 1));
        w.I32(huts + 20 * h + 4, static_cast<int32_t>((seed + h) % 5));
        w.I32(huts + 20 * h + 8, static_cast<int32_t>(seed * 13 % 2001));
        w.I32(huts + 20 * h + 12, -1);
        w.I32(huts + 20 * h + 16, static_cast<int32_t>(seed % 5) - 1);
    }
    w.I32(hive + 8, static_cast<int32_t>(seed * 7 % 3001));
    w.U8(fire, static_cast<uint8_t>(seed & 1));
    w.U8(fire + 1, static_cast<uint8_t>(seed >> 1 & 1));
    w.I32(fire + 16, static_cast<int32_t>(seed % 13));
    const size_t lab = kPuzzles.offset + 229;
    for (uint32_t i = 0; i < 5; ++i) {
        w.I32(lab + 4 * i, static_cast<int32_t>((seed + i) % 2 * 2));
        w.I32(lab + 20 + 8 * i, static_cast<int32_t>((seed * 211 + i * 401) % 2048));
        w.I32(lab + 24 + 8 * i, static_cast<int32_t>((seed * 307 + i * 193) % 2048));
    }
    w.I32(kPuzzles.offset + 482 + 100, static_cast<int32_t>(seed % 100));
    // Herbs in the pot and on the table are not saved: a load counts both again.
    w.I32(kPuzzles.offset + 4 + 8 * 16, 0);
    w.I32(kPuzzles.offset + 4 + 8 * 17, 0);
    w.U8(kPuzzles.offset + 417, static_cast<uint8_t>(seed & 1));
    for (size_t b = 418; b < 430; ++b) w.U8(kPuzzles.offset + b, static_cast<uint8_t>(file[12 + kPuzzles.offset + b] & 1));
    // The statue: a stage, its progress and a place on the map.
    const size_t statue = kPuzzles.offset + 305;
    w.I32(statue, static_cast<int32_t>(seed % 3));
    w.I32(statue + 4, static_cast<int32_t>(seed * 4099 % 864001));
    w.I32(statue + 8, static_cast<int32_t>(700 + seed % 160));
    w.I32(statue + 12, static_cast<int32_t>(64 + seed % 400));
    // The lift's levels and rider, the door keys' taken words (their low
    // byte is read) and the pearl, the sun disk's position and ghost.
    const size_t lift = kPuzzles.offset + 291, keys = kPuzzles.offset + 430, disk = kPuzzles.offset + 470;
    w.I32(lift, static_cast<int32_t>(seed % 8));
    w.I32(lift + 4, static_cast<int32_t>(seed % 9) - 1);
    w.I32(lift + 8, static_cast<int32_t>(seed % 151) - 1);
    for (size_t k = 0; k < 3; ++k) w.U32(keys + 12 * k + 8, (seed >> k) & 1);
    w.I32(disk, static_cast<int32_t>(seed % 3));
    w.F32(disk + 8, static_cast<float>(seed % 5) * 0.25f);
    w.I32(kSaveVersion.offset, 1002);
    w.I32(kDifficulty.offset, static_cast<int32_t>(seed % 3));
    w.F32(kSoundVolume.offset, 0.25f);
    w.F32(kMusicVolume.offset, 0.0f);
    w.F32(kVoiceVolume.offset, 1.0f);
    w.I32(kSpeedSetting.offset, 1005);
    return file;
}

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        exeDir = home.Path() + "bin/";
        std::filesystem::create_directories(exeDir);
        plat::SetExePathOverride(exeDir + "hamletta");
    }
    void TearDown() override {
        CGame::Destroy();
        plat::SetExePathOverride("");
    }
    CGame* Game() { return CGame::GetInstance(); }
    std::string SlotPath(int slot) {
        return home.UserFolder("hamletta") + "Hamletta - The Undervale" + std::to_string(slot) + ".rua";
    }
    void WriteSlot(int slot, const std::vector<uint8_t>& file) {
        std::filesystem::create_directories(home.UserFolder("hamletta"));
        WriteBytes(SlotPath(slot), file);
    }
    bool Exists(int slot) { return std::filesystem::exists(SlotPath(slot)); }
    void WriteIni(const std::string& text) { testing_support::WriteText(exeDir + "rua.ini", text); }
    void Advance(uint32_t seconds) { clock.AdvanceMs(uint64_t{seconds} * 1000); }
    // Payload bytes of a slot's file.
    std::vector<uint8_t> Payload(int slot) {
        std::vector<uint8_t> f = ReadBytes(SlotPath(slot));
        return f.size() >= 12 ? std::vector<uint8_t>(f.begin() + 12, f.end()) : std::vector<uint8_t>();
    }

    testing_support::UserDataDir home;
    plat::ScopedVirtualClock clock{kWall};
    std::string exeDir;
};

}  // namespace game_test

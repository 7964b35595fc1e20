#pragma once
// One player's game as it lies on disk: the 77596-byte saved-game block, the
// offsets of its regions, and the fields that belong to the game object
// itself (player name, options, the island's re-arm times).
#include <array>
#include <cstddef>
#include <cstdint>

#include "game/food_store.h"
#include "game/game_speed.h"
#include "game/research_levels.h"
#include "game/statistics.h"
#include "game/tech_points.h"

namespace SavedGameLayout {

struct Region {
    size_t offset;
    size_t size;
    constexpr size_t End() const { return offset + size; }
};

constexpr size_t kBlockSize = 77596;
constexpr size_t kVersion = 1002;

// The 99 records {u32, u8, 3 reserved} that a new game clears (nothing reads
// them), then 8 reserved bytes.
constexpr Region kReservedRecords{0, 800};
constexpr size_t kReservedRecordCount = 99;
constexpr size_t kReservedRecordSize = 8;
constexpr Region kAwards{800, 80};
constexpr Region kCollections{880, 368};
constexpr Region kFoodStore{1248, 4};
constexpr Region kStatistics{1252, 152};
constexpr Region kGameSpeed{1404, 16};
constexpr Region kRoster{1420, 26420};
constexpr Region kResearchLevels{27840, 28};
constexpr Region kTechPoints{27868, 4};
constexpr Region kTips{27872, 2948};
constexpr Region kVillagers{30820, 42600};
constexpr Region kPuzzles{73420, 4096};
constexpr Region kPlayerName{77516, 24};
constexpr Region kScoreId{77540, 4};
constexpr Region kSaveVersion{77544, 4};
constexpr Region kNextIslandEvent{77548, 4};
constexpr Region kPathTopRearm{77552, 4};
constexpr Region kLectureRearm{77556, 4};
constexpr Region kFoodbinRearm{77560, 4};
constexpr Region kLastPopulationCheck{77564, 4};
constexpr Region kDifficulty{77568, 4};
constexpr Region kSongEnabled{77572, 5};
constexpr Region kReservedTail{77577, 3};
constexpr Region kSoundVolume{77580, 4};
constexpr Region kMusicVolume{77584, 4};
constexpr Region kVoiceVolume{77588, 4};
constexpr Region kSpeedSetting{77592, 4};

constexpr Region kAll[] = {
    kReservedRecords, kAwards,        kCollections,   kFoodStore,     kStatistics,       kGameSpeed,
    kRoster,          kResearchLevels, kTechPoints,   kTips,          kVillagers,        kPuzzles,
    kPlayerName,      kScoreId,       kSaveVersion,   kNextIslandEvent, kPathTopRearm,   kLectureRearm,
    kFoodbinRearm,    kLastPopulationCheck, kDifficulty, kSongEnabled, kReservedTail,    kSoundVolume,
    kMusicVolume,     kVoiceVolume,   kSpeedSetting,
};

constexpr bool TilesBlock() {
    size_t at = 0;
    for (const Region& r : kAll) {
        if (r.offset != at || r.size == 0) return false;
        at = r.End();
    }
    return at == kBlockSize;
}
static_assert(TilesBlock(), "the regions must tile the saved-game block exactly");
static_assert(kReservedRecordCount * kReservedRecordSize + 8 == kReservedRecords.size);
static_assert(kFoodStore.size == CFoodStore::kRegionSize);
static_assert(kTechPoints.size == CTechPoints::kRegionSize);
static_assert(kStatistics.size == CStatistics::kRegionSize);
static_assert(kGameSpeed.size == CGameSpeed::kRegionSize);
static_assert(kResearchLevels.size == CResearchLevels::kRegionSize);
// The villager region: 150 records of 284 bytes.
static_assert(kVillagers.size == 150 * 284);

}  // namespace SavedGameLayout

// The options travel with each player's game.
struct CGameOptions {
    static constexpr float kDefaultSoundVolume = 0.5f;
    static constexpr float kDefaultMusicVolume = 0.5f;
    static constexpr float kDefaultVoiceVolume = 1.0f;
    static constexpr int kSongCount = 5;

    int32_t difficulty = 1;  // 0 Easy, 1 Normal, 2 Hard
    uint8_t songEnabled[kSongCount] = {1, 1, 1, 1, 1};  // the menu song, then songs 1-4
    float soundVolume = kDefaultSoundVolume;
    float musicVolume = kDefaultMusicVolume;
    float voiceVolume = kDefaultVoiceVolume;
    // 3 fast, 6 normal, 10 slow; 999 added while time is stopped.
    int32_t speedSetting = 6;
};

class CSavedGameBlock {
public:
    static constexpr size_t kSize = SavedGameLayout::kBlockSize;
    static constexpr size_t kPlayerNameSize = SavedGameLayout::kPlayerName.size;
    // Longest player name the slot names can hold.
    static constexpr size_t kMaxNameLength = 20;

    CSavedGameBlock() { bytes_.fill(0); }

    // The block in its file form: the owners' regions and the reserved bytes.
    uint8_t* Data() { return bytes_.data(); }
    const uint8_t* Data() const { return bytes_.data(); }
    uint8_t* Region(const SavedGameLayout::Region& r) { return bytes_.data() + r.offset; }
    const uint8_t* Region(const SavedGameLayout::Region& r) const { return bytes_.data() + r.offset; }

    // Takes a whole block over (file form), then reads the game object's own
    // fields from it, putting odd values right in place.
    void Assign(const uint8_t* data, size_t size);
    // Writes the game object's own fields into the file form.
    void WriteOwnFields();
    void ClearReservedRecords();

    const char* GetPlayerName() const { return playerName_; }
    // A bounded copy; the rest of the field is zero.
    void SetPlayerName(const char* name);

    uint32_t scoreId = 0;
    int32_t saveVersion = static_cast<int32_t>(SavedGameLayout::kVersion);
    uint32_t nextIslandEventTime = 0;
    uint32_t pathTopRearmTime = 0;
    uint32_t lectureRearmTime = 0;
    uint32_t foodbinRearmTime = 0;
    uint32_t lastPopulationCheck = 0;
    CGameOptions options;

private:
    std::array<uint8_t, kSize> bytes_;
    // Raw, so bytes after the terminator survive a load and save.
    char playerName_[kPlayerNameSize] = {};
};

// True for 3, 6, 10 and each of those plus 999.
bool isValidSpeedSetting(int32_t setting);

#pragma once
// The settings record (slot 0): which players exist, which one plays, and
// whether the game runs full screen.
#include <cstddef>
#include <cstdint>

namespace SettingsLayout {

struct Field {
    size_t offset;
    size_t size;
};

constexpr size_t kRecordSize = 136;
constexpr int kSlotCount = 5;
constexpr size_t kNameSize = 21;
constexpr int32_t kVersion = 1002;

constexpr Field kCurrentSlot{0, 4};
constexpr Field kPreviousSlot{4, 4};
constexpr Field kReserved{8, 1};
constexpr Field kFullScreen{9, 1};
constexpr Field kSlotNames{10, kSlotCount * kNameSize};
constexpr Field kSlotUsed{115, kSlotCount};
constexpr Field kSettingsVersion{120, 4};
constexpr Field kNewGameFlag{124, 1};
constexpr Field kReservedTail{125, 3};
constexpr Field kCreationTime{128, 4};
constexpr Field kCreationTime2{132, 4};

constexpr Field kAll[] = {kCurrentSlot, kPreviousSlot,    kReserved,    kFullScreen,
                          kSlotNames,   kSlotUsed,        kSettingsVersion, kNewGameFlag,
                          kReservedTail, kCreationTime,   kCreationTime2};

constexpr bool TilesRecord() {
    size_t at = 0;
    for (const Field& f : kAll) {
        if (f.offset != at) return false;
        at += f.size;
    }
    return at == kRecordSize;
}
static_assert(TilesRecord(), "the settings fields must tile the record exactly");

}  // namespace SettingsLayout

struct CGameSettings {
    static constexpr size_t kSize = SettingsLayout::kRecordSize;
    static constexpr int kSlotCount = SettingsLayout::kSlotCount;
    static constexpr size_t kNameSize = SettingsLayout::kNameSize;

    int32_t currentSlot = 0;   // 0 no player, 1-5
    int32_t previousSlot = 0;  // where the player dialog returns to
    uint8_t reserved = 1;
    uint8_t fullScreen = 0;    // 1 full screen, 0 window
    char slotNames[kSlotCount][kNameSize] = {};
    uint8_t slotUsed[kSlotCount] = {};
    int32_t version = SettingsLayout::kVersion;
    uint8_t newGameFlag = 0;
    uint8_t reservedTail[3] = {};
    uint32_t creationTime = 0;
    uint32_t creationTime2 = 0;

    // Reads the record, putting odd values right in place (slots outside 0-5
    // become 0, names are terminated). False only for a short buffer.
    bool Read(const uint8_t* data, size_t size);
    bool Write(uint8_t* data, size_t size) const;

    // Slot 1-5; nullptr outside.
    const char* GetSlotName(int slot) const;
    // A bounded copy of at most 20 characters; the rest of the field is zero.
    void SetSlotName(int slot, const char* name);
    bool IsSlotUsed(int slot) const;
    void SetSlotUsed(int slot, bool used);
};

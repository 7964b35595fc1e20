#pragma once
// The roster of the dead: a record of every buried villager (up to 500) and,
// for the first fifty, a grave with a eulogy in the graveyard's grid of 10 x 5
// cells. A grave stays hidden while its burier still carries the body. The
// roster is one region of the saved game.
#include <cstddef>
#include <cstdint>

#include "engine/types.h"
#include "game/saved_region.h"

class CVillager;

// True when a NUL lies within the first n bytes and no byte 1-31 comes
// before it (bytes 128-255 pass).
bool IsCleanText(const char* text, size_t n);

struct CDeadVillagerRecord {
    static constexpr size_t kSize = 48;
    static constexpr int kNameSize = 25;

    // Name within 25 bytes, then a byte that is always 0 when written here.
    char name[kNameSize + 1] = {};
    uint8_t padding1[2] = {};
    int32_t age = 0;  // age units; 0 = unused
    int32_t bestSkill = -1;
    int32_t bestSkillValue = 0;
    uint8_t wasChief = 0;
    uint8_t threeMasteries = 0;
    uint8_t padding2[2] = {};
    int32_t causeOfDeath = -1;

    bool IsUsed() const { return age != 0; }
};

struct CGrave {
    static constexpr size_t kSize = 44;
    static constexpr int kEulogySize = 32;

    int32_t recordIndex = -1;  // -1 = free
    int32_t bestSkillValue = 0;
    // Up to 31 characters and the terminator, then a byte that stays 0.
    char eulogy[kEulogySize + 1] = {};
    uint8_t padding[3] = {};

    bool IsUsed() const { return recordIndex >= 0; }
    // The Grave dialog's edit: at most 31 characters.
    void SetEulogy(const char* text);
};

class CRosterOfTheDead {
public:
    static constexpr int kRecords = 500;
    static constexpr int kGraves = 50;
    static constexpr int kReservedGraves = 5;
    static constexpr int kBuriers = kGraves + kReservedGraves;
    static constexpr int kColumns = 10;
    static constexpr int kRows = 5;
    static constexpr int kCellWidth = 44;
    static constexpr int kCellHeight = 55;
    // The graveyard's top-left corner on the island.
    static constexpr int kOriginX = 1506;
    static constexpr int kOriginY = 1558;
    static constexpr ruaPoint kOrigin{kOriginX, kOriginY};

    static constexpr size_t kGravesOffset = 0;
    static constexpr size_t kReservedOffset = kGraves * CGrave::kSize;
    static constexpr size_t kRecordsOffset = kReservedOffset + kReservedGraves * CGrave::kSize;
    static constexpr size_t kRegionSize = kRecordsOffset + kRecords * CDeadVillagerRecord::kSize;
    static_assert(kReservedOffset == 2200 && kRecordsOffset == 2420 && kRegionSize == 26420);

    static CRosterOfTheDead& GetInstance();

    void Clear();
    // False at the first entry that fails its checks; the entries before it
    // stay.
    bool Load(const uint8_t* region, size_t size);
    bool Save(uint8_t* region, size_t size) const;

    // Records the burial of a villager whose slot has just been freed, with
    // the slot of the villager carrying the body; false when all 500
    // records are used.
    bool AddDead(const CVillager& dead, int burierSlot);
    // Forgets buriers that are gone, dead or no longer carry a body.
    void PruneBurials();
    void QueueGraves() const;
    void DrawGrave(int index, bool zoomed);
    // The used grave whose opaque pixel lies under the world point.
    CGrave* GraveAt(int x, int y);

    const CDeadVillagerRecord* GetRecord(int index) const;
    CGrave* GetGrave(int index) { return index >= 0 && index < kGraves ? &graves_[index] : nullptr; }
    int CountGraves() const;
    int CountRecords() const;
    int GetBurier(int entry) const { return entry >= 0 && entry < kBuriers ? buriers_[entry] : -1; }
    int GetActiveBurials() const { return activeBurials_; }
    // The world top-left of grave i's cell.
    static ruaPoint GraveOrigin(int index);

private:
    CRosterOfTheDead() { Clear(); }

    CGrave graves_[kGraves];
    CGrave reserved_[kReservedGraves];
    CDeadVillagerRecord records_[kRecords];
    int32_t buriers_[kBuriers];
    int32_t activeBurials_ = 0;
};

// The roster as the owner of its region of the saved game.
class CRosterRegion : public CSavedRegion {
public:
    void Reset() override { CRosterOfTheDead::GetInstance().Clear(); }
    bool Load(const uint8_t* region, size_t size) override { return CRosterOfTheDead::GetInstance().Load(region, size); }
    bool Save(uint8_t* region, size_t size) override { return CRosterOfTheDead::GetInstance().Save(region, size); }
    size_t RegionSize() const override { return CRosterOfTheDead::kRegionSize; }
};

#pragma once
// The memory of the tribe's dead: one record per buried villager and, for the
// first fifty, a grave on the graveyard grid with a short eulogy. The Roster
// of the Dead and grave dialogs list and edit what it holds.
#include <cstdint>

class CVillager;

struct CDeadVillagerRecord {
    static constexpr int kNameSize = 25;
    char name[kNameSize + 1] = {};
    int32_t age = 0;  // age units (20 a year); 0 = unused record
    int32_t bestSkill = -1;
    int32_t bestSkillValue = 0;
    uint8_t wasChief = 0;
    uint8_t threeMasteries = 0;
    int32_t causeOfDeath = -1;
};

struct CGrave {
    static constexpr int kEulogySize = 32;  // up to 31 characters and the terminator
    int32_t recordIndex = -1;               // -1 = free grave
    int32_t bestSkillValue = 0;
    char eulogy[kEulogySize + 1] = {};
};

class CRosterOfTheDead {
public:
    static constexpr int kRecords = 500;
    static constexpr int kGraves = 50;
    static constexpr int kColumns = 10;
    static constexpr int kCellWidth = 44;
    static constexpr int kCellHeight = 55;
    static constexpr int kOriginX = 1506;
    static constexpr int kOriginY = 1558;

    static CRosterOfTheDead& GetInstance();

    void Clear();
    // Records a burial; false only when all 500 records are used.
    bool AddDead(const CVillager& dead);
    // Null outside 0-499 or for an unused record.
    const CDeadVillagerRecord* GetRecord(int index) const;
    int CountRecords() const;
    int CountGraves() const;
    CGrave* GetGrave(int index) { return index >= 0 && index < kGraves ? &graves_[index] : nullptr; }
    // The used grave whose opaque pixel lies under the world point, or null.
    CGrave* GraveAt(int x, int y);

private:
    CRosterOfTheDead() { Clear(); }
    int ChooseEulogy(const CDeadVillagerRecord& record) const;

    CGrave graves_[kGraves];
    CDeadVillagerRecord records_[kRecords];
};

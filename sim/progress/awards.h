#pragma once
// The ten achievements of a game: whether each has been earned and when, on
// the speed-scaled clock. The owners of the counted quantities grant them;
// the achievements screen reads them.
#include <cstddef>
#include <cstdint>

#include "game/saved_region.h"

enum AwardId : int32_t {
    eAbundantSecurity = 0,
    eAncientElder = 1,
    eAlchemyRUs = 2,
    eChildProdigy = 3,
    eFertile = 4,
    eFungusAmongUs = 5,
    eLegendaryLeader = 6,
    eProlificProcreation = 7,
    eTechWonders = 8,
    eTheDoctorIsIn = 9,
};

class CAwards {
public:
    static constexpr int kCount = 10;
    static constexpr size_t kRecordSize = 8;
    static constexpr size_t kRegionSize = kCount * kRecordSize;
    // Texts and picture of award n: name 1188 + 2n, description 1189 + 2n,
    // frame n of the awards picture.
    static constexpr int kFirstNameText = 1188;

    static CAwards& GetInstance();

    // Every flag cleared; the times stay.
    void Reset();
    // Only the first grant counts; ids outside 0-9 are ignored.
    void Award(int id);
    bool IsAwarded(int id) const;
    int CountAwarded() const;
    uint32_t GetAwardTime(int id) const;
    // Takes the records as they stand: any non-zero flag reads as earned.
    bool Load(const uint8_t* region, size_t size);
    bool Save(uint8_t* region, size_t size) const;

private:
    CAwards() = default;
    struct Record {
        uint8_t awarded = 0;
        uint8_t unused[3] = {};
        uint32_t time = 0;
    };
    Record records_[kCount];
};

class CAwardsRegion : public CSavedRegion {
public:
    void Reset() override { CAwards::GetInstance().Reset(); }
    bool Load(const uint8_t* region, size_t size) override { return CAwards::GetInstance().Load(region, size); }
    bool Save(uint8_t* region, size_t size) override { return CAwards::GetInstance().Save(region, size); }
    size_t RegionSize() const override { return CAwards::kRegionSize; }
};

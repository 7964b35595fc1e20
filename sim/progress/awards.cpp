/*
 * Holds the award records in one shared object and copies them to and from a fixed-size saved
 * region. Award sets a flag and stamps the game clock, the getters read the records, and Load and
 * Save use the same byte layout, so a change to one must be made in both.
 */
#include "sim/progress/awards.h"

#include "engine/byte_io.h"
#include "game/game_speed.h"

CAwards& CAwards::GetInstance() {
    static CAwards awards;
    return awards;
}

void CAwards::Reset() {
    for (Record& r : records_) r.awarded = 0;
}

// Testing the flag before writing keeps the time of the first grant, so owners may call this again
// whenever their count is still high enough.
void CAwards::Award(int id) {
    if (id < 0 || id >= kCount || records_[id].awarded != 0) return;
    records_[id].awarded = 1;
    records_[id].time = CGameSpeed::GetInstance().GetClock();
}

bool CAwards::IsAwarded(int id) const { return id >= 0 && id < kCount && records_[id].awarded != 0; }

int CAwards::CountAwarded() const {
    int n = 0;
    for (const Record& r : records_) n += r.awarded != 0 ? 1 : 0;
    return n;
}

// A time alone does not prove an award, because Reset leaves it behind; ask IsAwarded first.
uint32_t CAwards::GetAwardTime(int id) const { return id >= 0 && id < kCount ? records_[id].time : 0; }

bool CAwards::Load(const uint8_t* region, size_t size) {
    // The size is tested before anything is written, so a short region leaves the records
    // untouched.
    if (size < kRegionSize) return false;
    ByteReader in(region, size);
    for (int i = 0; i < kCount; ++i) {
        // Record 3 starts at byte 24: its flag at 24, the unused bytes at 25-27 and its time at
        // 28-31. The unused bytes are kept so that saving writes back what was loaded.
        const size_t at = i * kRecordSize;
        records_[i].awarded = in.U8(at);
        in.Bytes(at + 1, records_[i].unused, 3);
        records_[i].time = in.U32(at + 4);
    }
    return true;
}

bool CAwards::Save(uint8_t* region, size_t size) const {
    if (size < kRegionSize) return false;
    ByteWriter out(region, size);
    for (int i = 0; i < kCount; ++i) {
        const size_t at = i * kRecordSize;
        out.U8(at, records_[i].awarded);
        out.Bytes(at + 1, records_[i].unused, 3);
        out.U32(at + 4, records_[i].time);
    }
    return true;
}

#include "game/statistics.h"

#include "engine/byte_io.h"
#include "game/saturate.h"

CStatistics& CStatistics::GetInstance() {
    static CStatistics statistics;
    return statistics;
}

void CStatistics::Reset() {
    for (int i = 0; i < kFieldCount; ++i) {
        stats_[i] = 0;
        received_[i] = 0;
    }
    stats_[eTechPointsEarned] = 99;
}

bool CStatistics::Load(const uint8_t* region, size_t size) {
    ByteReader in(region, size);
    int32_t fields[kFieldCount];
    for (int i = 0; i < kFieldCount; ++i) fields[i] = in.I32(static_cast<size_t>(i) * 4);
    if (!in.Ok()) return false;
    for (int i = 0; i < kFieldCount; ++i) stats_[i] = fields[i];
    return true;
}

bool CStatistics::Save(uint8_t* region, size_t size) const {
    ByteWriter out(region, size);
    for (int i = 0; i < kFieldCount; ++i) out.I32(static_cast<size_t>(i) * 4, stats_[i]);
    return out.Ok();
}

void CStatistics::Add(int field, int n) { stats_[field] = addSaturated(stats_[field], n); }

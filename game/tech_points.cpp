#include "game/tech_points.h"

#include "engine/byte_io.h"
#include "game/progress_events.h"
#include "game/saturate.h"
#include "game/statistics.h"

CTechPoints& CTechPoints::GetInstance() {
    static CTechPoints points;
    return points;
}

void CTechPoints::Adjust(int delta) {
    total_ = addSaturated(total_, delta);
    if (delta >= 1) {
        CStatistics& stats = CStatistics::GetInstance();
        stats.AddTechPointsEarned(delta);
        if (stats.GetTechPointsEarned() >= kAwardThreshold) CProgressEvents::Get().GiveAward(kAwardTechWonders);
    } else if (total_ < 0) {
        total_ = 0;
    }
}

bool CTechPoints::Load(const uint8_t* region, size_t size) {
    ByteReader in(region, size);
    int32_t total = in.I32(0);
    if (!in.Ok() || total < 0) return false;
    total_ = total;
    return true;
}

bool CTechPoints::Save(uint8_t* region, size_t size) const {
    ByteWriter out(region, size);
    out.I32(0, total_);
    return out.Ok();
}

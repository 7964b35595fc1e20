#include "game/food_store.h"

#include "engine/byte_io.h"
#include "game/progress_events.h"
#include "game/saturate.h"
#include "game/statistics.h"

CFoodStore& CFoodStore::GetInstance() {
    static CFoodStore store;
    return store;
}

void CFoodStore::Adjust(int delta) {
    total_ = addSaturated(total_, delta);
    if (delta > 0) {
        CStatistics::GetInstance().AddFoodGathered(delta);
        CProgressEvents& events = CProgressEvents::Get();
        if (total_ > kTipThreshold) events.QueueTip(kTipFoodOk, 0, false);
        if (total_ >= kAwardThreshold) events.GiveAward(kAwardAbundantSecurity);
    } else if (total_ < 0) {
        total_ = 0;
    }
}

bool CFoodStore::Load(const uint8_t* region, size_t size) {
    ByteReader in(region, size);
    int32_t total = in.I32(0);
    if (!in.Ok() || total < 0) return false;
    total_ = total;
    return true;
}

bool CFoodStore::Save(uint8_t* region, size_t size) const {
    ByteWriter out(region, size);
    out.I32(0, total_);
    return out.Ok();
}

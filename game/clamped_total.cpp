/*
 * Adjusts a total without overflow or a negative result, and moves it to and from a byte region.
 */
#include "game/clamped_total.h"

#include "engine/byte_io.h"
#include "game/saturate.h"

void CClampedTotal::Add(int delta) {
    total_ = addSaturated(total_, delta);
    if (total_ < 0) total_ = 0;
}

bool CClampedTotal::Load(const uint8_t* region, size_t size) {
    ByteReader in(region, size);
    int32_t total = in.I32(0);
    // Both checks precede the assignment, so a refused load keeps the old total.
    if (!in.Ok() || total < 0) return false;
    total_ = total;
    return true;
}

bool CClampedTotal::Save(uint8_t* region, size_t size) const {
    ByteWriter out(region, size);
    out.I32(0, total_);
    return out.Ok();
}

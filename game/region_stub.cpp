/*
 * Copies a fixed-size block of bytes in and out unchanged, refusing a null pointer or a size other
 * than the one set at construction before anything is copied.
 */
#include "game/region_stub.h"

#include <algorithm>

#include "engine/byte_io.h"

void CRegionStandIn::Reset() { std::fill(bytes_.begin(), bytes_.end(), 0); }

bool CRegionStandIn::Load(const uint8_t* region, size_t size) {
    if (!region || size != bytes_.size()) return false;
    ByteReader in(region, size);
    in.Bytes(0, bytes_.data(), bytes_.size());
    return in.Ok();
}

bool CRegionStandIn::Save(uint8_t* region, size_t size) {
    if (!region || size != bytes_.size()) return false;
    ByteWriter out(region, size);
    out.Bytes(0, bytes_.data(), bytes_.size());
    return out.Ok();
}

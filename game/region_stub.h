#pragma once
// Keeps a region of the saved-game block exactly as it was loaded, for the
// owners that are not built yet, so a game loaded and saved again keeps every
// byte. Each owner, once built, takes its stand-in's place.
#include <vector>

#include "game/saved_region.h"

class CRegionStandIn : public CSavedRegion {
public:
    explicit CRegionStandIn(size_t size) : bytes_(size, 0) {}

    // A new game's region: all zeros.
    void Reset() override;
    bool Load(const uint8_t* region, size_t size) override;
    bool Save(uint8_t* region, size_t size) override;
    size_t RegionSize() const override { return bytes_.size(); }

    const std::vector<uint8_t>& Bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

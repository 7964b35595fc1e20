#pragma once
// An owner of one region of the saved-game block: it resets for a new game,
// reads its region back (refusing one that fails its checks) and writes it.
#include <cstddef>
#include <cstdint>

class CSavedRegion {
public:
    virtual ~CSavedRegion() = default;
    virtual void Reset() = 0;
    // False refuses the region, and with it the whole saved game.
    virtual bool Load(const uint8_t* region, size_t size) = 0;
    virtual bool Save(uint8_t* region, size_t size) = 0;
    // The bytes of the region it owns; the game object takes an owner only
    // for a region of exactly that size.
    virtual size_t RegionSize() const = 0;
};

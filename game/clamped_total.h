#pragma once
// A tribe total kept in one 4-byte region of the saved game (the food store
// and the tech points): additions saturate instead of overflowing, a loss
// never leaves the total below 0, and a saved negative total is refused.
#include <cstddef>
#include <cstdint>

class CClampedTotal {
public:
    static constexpr size_t kRegionSize = 4;

    int32_t GetTotal() const { return total_; }

    // Refuses a negative total.
    bool Load(const uint8_t* region, size_t size);
    bool Save(uint8_t* region, size_t size) const;

protected:
    explicit CClampedTotal(int32_t total) : total_(total) {}
    // Adds delta; a total that would fall below 0 stops at 0.
    void Add(int delta);

    int32_t total_;
};

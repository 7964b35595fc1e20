#pragma once
// The tribe's tech points: research earns them, the technologies screen
// spends them.
#include <cstddef>
#include <cstdint>

class CTechPoints {
public:
    static constexpr size_t kRegionSize = 4;
    static constexpr int32_t kResetTotal = 99;
    // Tech points earned in all (spending does not count) that bring the award.
    static constexpr int32_t kAwardThreshold = 1000000;
    static constexpr int kAwardTechWonders = 8;

    static CTechPoints& GetInstance();

    void Reset() { total_ = kResetTotal; }
    // A gain counts toward the tech points earned; a loss never leaves the
    // total below 0.
    void Adjust(int delta);
    int32_t GetTotal() const { return total_; }

    // Refuses a negative total.
    bool Load(const uint8_t* region, size_t size);
    bool Save(uint8_t* region, size_t size) const;

private:
    CTechPoints() { Reset(); }
    int32_t total_ = kResetTotal;
};

#pragma once
// The tribe's tech points: research earns them, the technologies screen
// spends them.
#include <cstdint>

#include "game/clamped_total.h"

class CTechPoints : public CClampedTotal {
public:
    static constexpr int32_t kResetTotal = 99;
    // Tech points earned in all (spending does not count) that bring the award.
    static constexpr int32_t kAwardThreshold = 1000000;
    static constexpr int kAwardTechWonders = 8;

    static CTechPoints& GetInstance();

    void Reset() { total_ = kResetTotal; }
    // A gain counts toward the tech points earned; a loss never leaves the
    // total below 0.
    void Adjust(int delta);

private:
    CTechPoints() : CClampedTotal(kResetTotal) {}
};

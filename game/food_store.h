#pragma once
// The tribe's food: filled by work, emptied by eating, never below 0.
#include <cstdint>

#include "game/clamped_total.h"

class CFoodStore : public CClampedTotal {
public:
    static constexpr int32_t kResetTotal = 60;
    // Above this the tip that food is plentiful is queued.
    static constexpr int32_t kTipThreshold = 2000;
    static constexpr int kTipFoodOk = 689;
    static constexpr int32_t kAwardThreshold = 20000;
    static constexpr int kAwardAbundantSecurity = 0;

    static CFoodStore& GetInstance();

    void Reset() { total_ = kResetTotal; }
    // A gain also counts as food gathered and may bring a tip or an award; a
    // loss never leaves the store below 0.
    void Adjust(int delta);
    bool IsLow() const { return total_ < 251; }
    bool HasPlenty() const { return total_ >= 8000; }

private:
    CFoodStore() : CClampedTotal(kResetTotal) {}
};

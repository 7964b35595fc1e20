#pragma once
// The tribe's food: filled by work, emptied by eating, never below 0.
#include <cstddef>
#include <cstdint>

class CFoodStore {
public:
    static constexpr size_t kRegionSize = 4;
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
    int32_t GetTotal() const { return total_; }
    bool IsLow() const { return total_ < 251; }
    bool HasPlenty() const { return total_ >= 8000; }

    // Refuses a negative total.
    bool Load(const uint8_t* region, size_t size);
    bool Save(uint8_t* region, size_t size) const;

private:
    CFoodStore() { Reset(); }
    int32_t total_ = kResetTotal;
};

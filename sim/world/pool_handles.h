#pragma once
// Handles to the slots of a fixed pool (particles, emitters, sound sources)
// that a part may keep across frames. A handle is one non-negative int: the
// slot in its low bits and the slot's use count above them. Each Add counts
// the slot's use up, so a handle kept after its item ended, after a Clear or
// after the slot was taken by someone else no longer names anything, and
// operations on it do nothing. -1 is none.
#include <cstdint>

template <int kSlots>
class CPoolHandles {
public:
    static constexpr int kSlotBits = 10;
    static_assert(kSlots <= (1 << kSlotBits), "slots must fit the handle's low bits");

    // The slot's handle for a new item: its use counted up.
    int Issue(int slot) {
        uint32_t& use = uses_[slot];
        use = use >= kMaxUse ? 1 : use + 1;
        return static_cast<int>(use << kSlotBits) | slot;
    }
    // The handle the slot's current item was issued.
    int HandleOf(int slot) const { return static_cast<int>(uses_[slot] << kSlotBits) | slot; }
    // The slot the handle names while its item lives there, else -1.
    int Resolve(int handle) const {
        if (handle < 0) return -1;
        const int slot = SlotOf(handle);
        if (slot >= kSlots) return -1;
        return (static_cast<uint32_t>(handle) >> kSlotBits) == uses_[slot] ? slot : -1;
    }
    // The plain slot number: what a saved record holds for a handle (-1 for
    // none). Inspectors take it for a handle or a slot alike.
    static int SlotOf(int handle) { return handle < 0 ? -1 : handle & ((1 << kSlotBits) - 1); }

private:
    // Counts stay below 2^21, so a handle is never negative.
    static constexpr uint32_t kMaxUse = (1u << (31 - kSlotBits)) - 1;
    uint32_t uses_[kSlots] = {};
};

#pragma once
// What a villager can carry that belongs to another service: an effect, a
// positional sound, a particle or an emitter, each named by an integer handle
// of its service. The villager's timed-attachment list calls OnAttach then
// Retain when it takes an item, OnMove then OnTick every update (so the item
// follows it), and OnDetach then Release when the attachment ends. Every
// operation does nothing unless the service needs it; handles that name
// nothing (a negative one included) are ignored by every implementation.
#include <cstdint>

class CVillager;

class CVillagerAttachment {
public:
    virtual ~CVillagerAttachment() = default;
    // May set how many seconds the attachment lasts (0 = until removed).
    virtual void OnAttach(CVillager& villager, int handle, int* seconds) {
        (void)villager, (void)handle, (void)seconds;
    }
    virtual void Retain(int handle) { (void)handle; }
    virtual void OnDetach(CVillager& villager, int handle) { (void)villager, (void)handle; }
    // The holder lets the item go; the service frees it.
    virtual void Release(int handle) { (void)handle; }
    // Seconds since attaching, on the speed-scaled clock.
    virtual void OnTick(CVillager& villager, int handle, uint32_t seconds) {
        (void)villager, (void)handle, (void)seconds;
    }
    // The item follows its villager to the world point (x, y).
    virtual void OnMove(int handle, int x, int y) { (void)handle, (void)x, (void)y; }
};

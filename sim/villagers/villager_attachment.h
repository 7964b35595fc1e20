#pragma once
// A service whose items, held by an integer handle, can ride along with a
// villager for a while (potion effects, particles, emitters, sounds). The
// villager tells the source when an item is attached, moved, ticked and let go.
class CVillager;

class CVillagerAttachment {
public:
    virtual ~CVillagerAttachment() = default;
    // May change the duration in seconds (0 = until removed).
    virtual void OnAttach(CVillager& /*villager*/, int /*handle*/, int* /*seconds*/) {}
    virtual void Retain(int /*handle*/) {}
    virtual void OnDetach(CVillager& /*villager*/, int /*handle*/) {}
    virtual void Release(int /*handle*/) {}
    // Seconds since attached, on the speed-scaled clock.
    virtual void OnTick(CVillager& /*villager*/, int /*handle*/, int /*seconds*/) {}
    virtual void OnMove(int /*handle*/, int /*x*/, int /*y*/) {}
};

#pragma once
// Sounds that come from places of the island: the ocean, a waterfall, birds,
// a splash where a villager dives, a puzzle machine at work. Up to 100
// sources at world points; every frame each one's distance from the centre
// of the world view becomes its volume, so a source starts when it is loud
// enough, follows the view as it scrolls and stops when it fades out of
// hearing. A source belongs to a villager (its slot index), a puzzle or
// nobody (-1).
#include <cstdint>

#include "engine/types.h"
#include "sim/villagers/villager_attachment.h"
#include "sim/world/pool_handles.h"

enum SoundSourceKind : int32_t {
    eSource_Looped = 0,   // always on, loops while in hearing
    eSource_Random = 1,   // a one-shot each time the view comes near (quiet in fog)
    eSource_OneShot = 2,  // plays once, then frees its slot
};

class CSoundSources : public CVillagerAttachment {
public:
    static constexpr int kMaxSources = 100;
    // A source's volume is its loudness at this distance from the listener.
    static constexpr float kReferenceDistance = 200.0f;
    // Quieter than this is out of hearing.
    static constexpr float kAudible = 0.1f;

    struct Source {
        bool inUse = false;
        bool playing = false;
        uint32_t lastStart = 0;  // game-clock second
        int32_t sound = -1;
        int32_t owner = -1;
        int32_t kind = eSource_Looped;
        ruaPoint position;
        float chance = 0.0f;  // percent per frame, 0 = no roll
        float volume = 0.0f;
    };

    static CSoundSources& GetInstance();

    using Handles = CPoolHandles<kMaxSources>;

    // A handle of the source (pool_handles.h), or -1 (no room, an unknown
    // kind or sound). The same sound at the same point again gives the
    // existing source's handle, the source unchanged.
    int Add(int sound, int owner, int kind, int x, int y, float chance, float volume);
    // Stops the source's sound and frees it. Release and MoveTo do nothing
    // for a handle whose slot has been given to another source since.
    void Release(int handle) override;
    void OnMove(int handle, int x, int y) override { MoveTo(handle, x, y); }
    void MoveTo(int handle, int x, int y);
    void RemoveOwner(int owner);
    // Releases every source of that sound.
    void RemoveSound(int sound);
    // Stops the sounds of that owner (every slot for -1) and keeps the slots.
    void StopOwner(int owner);
    // Every slot free and random sounds allowed.
    void Clear();
    void SuppressRandom() { suppressRandom_ = true; }
    void AllowRandom() { suppressRandom_ = false; }
    bool IsRandomSuppressed() const { return suppressRandom_; }
    // Once a frame, after the island's ambience.
    void Update();

    // The source in the slot a slot number or a handle names, for
    // inspection; null outside the pool.
    const Source* GetSource(int slotOrHandle) const;

private:
    CSoundSources() = default;
    void Free(Source& s);
    void ReleaseSlot(int slot);

    Source sources_[kMaxSources];
    Handles handles_;
    bool suppressRandom_ = false;
};

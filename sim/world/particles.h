#pragma once
// The world's small animated sprites: sparkles, dust, splashes, raindrops,
// smoke, reef fish, waterfall foam, footprints and the fading icons of items.
// A fixed pool of 512 particles, each one strip of its kind's picture played
// once or looped at a point, optionally moving. Particles are drawn among the
// other world sprites through the draw queue, except those on the top layer,
// which are drawn straight onto the screen (the title's sparkles).
#include <cstdint>

#include "engine/types.h"
#include "game/image_table.h"
#include "sim/world/pool_handles.h"
#include "sim/villagers/villager_attachment.h"

class ruaImageGrid;

enum ParticleMotion : int32_t {
    eMotion_None = -1,
    eMotion_Rise = 0,
    eMotion_Fall = 1,
    eMotion_Thrown = 2,
    eMotion_FastRise = 4,
};

struct CParticle {
    int32_t kind = -1;  // -1 = free
    int32_t motion = eMotion_None;
    ruaPoint position;  // world pixels; screen pixels on the top layer
    bool centred = false;
    int32_t frame = 0;
    int32_t frameCount = 0;
    // Animation steps per frame; a negative value -d skips d extra frames per step.
    int32_t frameDelay = 0;
    int32_t delayCounter = 0;
    ruaPoint offset;    // distance moved so far
    ruaPoint velocity;  // thrown particles only
    int32_t fixedFrame = -1;  // an item's icon, shown throughout
    bool loop = false;
    int32_t layer = 7;
    ruaImageGrid* image = nullptr;
};

class CParticles : public CVillagerAttachment {
public:
    static constexpr int kMaxParticles = 512;
    static constexpr int kKindCount = 27;
    // Rain and ambience kinds stay in the pool's first slots, so they never
    // crowd out the particles of puzzles and villagers.
    static constexpr int kAmbientSlots = 101;
    static constexpr int kDefaultLayer = 7;
    static constexpr int kTopLayer = 10;
    // The animation advances on one frame in this many.
    static constexpr int kStepPeriod = 7;

    struct KindInfo {
        ImageId image;
        int32_t frames;
        bool randomStart;
        int32_t depthOffset;
    };
    static const KindInfo kKinds[kKindCount];

    static CParticles& GetInstance();

    using Handles = CPoolHandles<kMaxParticles>;

    // A handle of the new particle (pool_handles.h), or -1 (no room, or no
    // such kind). For kinds 14 and 18 the seventh argument is the icon shown
    // throughout; for every other kind it is the motion.
    int Add(int kind, int x, int y, int frameDelay, bool loop, int motionOrFixedFrame, int layer, bool centred);
    int AddSimple(int kind, int x, int y);
    // Release and MoveTo do nothing for a handle whose particle has gone.
    void Release(int handle) override;
    void OnMove(int handle, int x, int y) override { MoveTo(handle, x, y); }
    void MoveTo(int handle, int x, int y);
    void RemoveKind(int kind);
    int CountKind(int kind) const;
    // All free and the step counter back at 0.
    void Clear();
    // Reef fish near the point hurry through the rest of their swim.
    void ScatterReefFish(int x, int y);

    void Update();
    // Every live particle below the top layer into the draw queue.
    void QueueDraw();
    // The particle in that slot (the draw queue's key).
    void DrawItem(int slot);
    void DrawTopLayer();

    // The kinds' pictures, taken from the image table once, at loading.
    void LoadImages();
    void FreeImages() {}

    // The particle in the slot a slot number or a handle names, for
    // inspection; null outside the pool.
    const CParticle* GetParticle(int slotOrHandle) const;
    int GetStepCounter() const { return stepCounter_; }

private:
    CParticles();
    void Step(CParticle& p);

    CParticle particles_[kMaxParticles];
    Handles handles_;
    ruaImageGrid* images_[kKindCount] = {};
    int32_t stepCounter_ = 0;
};

// Releasers of one kind of particle at a point and a rate (the fire pit's
// smoke, a single puff).
class CParticleEmitters : public CVillagerAttachment {
public:
    static constexpr int kMaxEmitters = 16;

    struct Emitter {
        bool inUse = false;
        ruaPoint position;
        int32_t rate = 0;  // 0 or less = paused
        int32_t kind = 0;
        int32_t remaining = 0;  // 0 or less = without end
        uint32_t nextTime = 0;  // millisecond timer
    };

    static CParticleEmitters& GetInstance();

    using Handles = CPoolHandles<kMaxEmitters>;

    // A handle of the emitter (pool_handles.h), or -1 when all 16 are in use.
    int Add(int x, int y, int rate, int kind, int count);
    // These do nothing for a handle whose emitter has gone.
    void Release(int handle) override;
    void OnMove(int handle, int x, int y) override { MoveTo(handle, x, y); }
    void MoveTo(int handle, int x, int y);
    void SetRate(int handle, int rate);
    void Clear();
    void Update();

    // The emitter in the slot a slot number or a handle names, for
    // inspection; null outside the pool.
    const Emitter* GetEmitter(int slotOrHandle) const;

private:
    CParticleEmitters() = default;
    // The emitter a live handle names, else null.
    Emitter* Find(int handle);

    Emitter emitters_[kMaxEmitters];
    Handles handles_;
};

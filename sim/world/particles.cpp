/*
 * Runs short animated sprites in a fixed table of slots, where a kind of -1 marks a free slot, and
 * emitters that keep adding more. Add fills a slot and returns a handle, Update advances the
 * animations and frees those that have ended, and QueueDraw passes slots to the draw queue, which
 * comes back to DrawItem. Top-layer particles skip the queue and wait for DrawTopLayer. LoadImages
 * has to run before Add, which copies the picture pointer; a particle without one is never drawn.
 * Emitters go by the clock instead of animation steps.
 */
#include "sim/world/particles.h"

#include "engine/display.h"
#include "engine/game.h"
#include "engine/image.h"
#include "engine/timing.h"
#include "game/draw_queue.h"
#include "game/image_manager.h"

namespace {

constexpr int kKindCarried = 14;
constexpr int kKindCollectable = 18;
constexpr int kFirstReefFish = 22;
constexpr int kLastReefFish = 24;
// Thrown by the seventh argument of Add, whatever the kind.
constexpr int kThrownArgument = eMotion_Thrown;

// For these kinds the seventh argument of Add is the icon's frame, not a motion.
bool IsIconKind(int kind) { return kind == kKindCarried || kind == kKindCollectable; }
// These kinds may use only the slots below kAmbientSlots, and Add refuses them when those are
// taken.
bool IsAmbientKind(int kind) { return kind == 19 || kind == 20 || kind == 2; }

void DrawQueued(int index, bool) { CParticles::GetInstance().DrawItem(index); }

}  // namespace

// The row number is the kind, so rows must not be reordered: 22 to 24, for instance, have to stay
// the reef fish. A last value above 0 replaces the depth that QueueDraw would work out; only the
// fire strip, with 105, has one.
const CParticles::KindInfo CParticles::kKinds[kKindCount] = {
    {eImage_WavesProto, 10, false, 0},
    {eImage_YellowSparkle, 10, false, 0},
    {eImage_Sparklestrip2, 10, false, 0},
    {eImage_Sparklestrip, 10, false, 0},
    {eImage_Dust2, 9, false, 0},
    {eImage_Algae, 16, false, 0},
    {eImage_Rainbow, 10, false, 0},
    {eImage_Bubble, 10, false, 0},
    {eImage_Candlestrip, 9, true, 0},
    {eImage_Firestrip, 8, true, 105},
    {eImage_Petalstrip, 36, false, 0},
    {eImage_WaterfallanimA, 32, true, 0},
    {eImage_Waterfallanimb, 8, true, 0},
    {eImage_Foam, 8, true, 0},
    {eImage_Carrying, 39, false, 0},
    {eImage_Spray, 12, true, 0},
    {eImage_SharpSparkle, 10, false, 0},
    {eImage_BlurrySparkle, 10, false, 0},
    {eImage_CollectablesSmall, 54, false, 0},
    {eImage_Footprints, 15, false, 0},
    {eImage_Raindrops, 3, false, 0},
    {eImage_Smokestriplight, 12, false, 0},
    {eImage_ReefFish1, 30, false, 0},
    {eImage_ReefFish2, 40, false, 0},
    {eImage_ReefFish3, 50, false, 0},
    {eImage_BeestriplargeFinal2, 28, true, 0},
    {eImage_Bubblestrip, 9, false, 0},
};

CParticles& CParticles::GetInstance() {
    static CParticles particles;
    return particles;
}

CParticles::CParticles() { CDrawQueue::GetInstance().SetDrawer(eDraw_Particle, DrawQueued); }

int CParticles::Add(int kind, int x, int y, int frameDelay, bool loop, int motionOrFixedFrame, int layer,
                    bool centred) {
    if (kind < 0 || kind >= kKindCount) return -1;
    const int end = IsAmbientKind(kind) ? kAmbientSlots : kMaxParticles;
    int index = 0;
    while (index < end && particles_[index].kind != -1) ++index;
    // A full table drops the new particle; running ones are never pushed out.
    if (index == end) return -1;

    CParticle& p = particles_[index];
    // A reused slot still holds the offset, counters and fixed frame of its last particle, so
    // everything is reset before filling it.
    p = CParticle{};
    p.kind = kind;
    p.image = images_[kind];
    p.frameCount = kKinds[kind].frames;
    if (IsIconKind(kind)) {
        p.fixedFrame = motionOrFixedFrame;
        p.motion = eMotion_None;
    } else {
        p.motion = motionOrFixedFrame;
    }
    p.position = ruaPoint(x, y);
    p.centred = centred;
    p.frameDelay = frameDelay;
    p.loop = loop;
    p.layer = layer;
    // Tests the raw argument, so an icon whose frame number equals eMotion_Thrown gets a velocity
    // too. It has no effect there, because Step moves by p.motion and icons have none.
    if (motionOrFixedFrame == kThrownArgument) {
        int vx = randN(20) - 10;
        int vy = randN(20) - 10;
        p.velocity = ruaPoint(vx, vy);
    }
    // Lets particles of one kind that were added together, such as the two waterfalls, run out of
    // step with each other.
    if (kKinds[kind].randomStart) p.frame = randN(p.frameCount);
    return handles_.Issue(index);
}

int CParticles::AddSimple(int kind, int x, int y) { return Add(kind, x, y, 1, false, eMotion_None, kDefaultLayer, false); }

void CParticles::Release(int handle) {
    const int slot = handles_.Resolve(handle);
    if (slot >= 0) particles_[slot].kind = -1;
}

void CParticles::MoveTo(int handle, int x, int y) {
    const int slot = handles_.Resolve(handle);
    // The kind is tested as well because Step frees a finished particle without touching its
    // handle, which can therefore still lead to an empty slot.
    if (slot >= 0 && particles_[slot].kind != -1) particles_[slot].position = ruaPoint(x, y);
}

void CParticles::RemoveKind(int kind) {
    for (CParticle& p : particles_)
        if (p.kind == kind && kind != -1) p.kind = -1;
}

int CParticles::CountKind(int kind) const {
    if (kind < 0) return 0;
    int n = 0;
    for (const CParticle& p : particles_) n += p.kind == kind;
    return n;
}

void CParticles::Clear() {
    for (CParticle& p : particles_) p.kind = -1;
    stepCounter_ = 0;
}

// Sends reef fish within 100 pixels in x and in y into the second half of their animation and
// speeds them up. A fish of kind 22 has 30 frames: from frame 4 it jumps to 16, while from frame
// 20 it just goes on to 21. Its delay becomes 19 - 22 = -3, which Step turns into 4 frames at a
// time.
void CParticles::ScatterReefFish(int x, int y) {
    for (CParticle& p : particles_) {
        if (p.kind < kFirstReefFish || p.kind > kLastReefFish) continue;
        if (p.position.x < x - 100 || p.position.x > x + 100 || p.position.y < y - 100 || p.position.y > y + 100)
            continue;
        int half = p.frameCount / 2;
        p.frame = (p.frame < half ? half : p.frame) + 1;
        p.frameDelay = 19 - p.kind;
    }
}

void CParticles::Update() {
    // Only every kStepPeriod-th call moves the particles; the calls between just count, so frame
    // delays are measured in steps, not in calls.
    if (stepCounter_ < kStepPeriod - 1) {
        ++stepCounter_;
        return;
    }
    stepCounter_ = 0;
    for (CParticle& p : particles_)
        if (p.kind != -1) Step(p);
}

void CParticles::Step(CParticle& p) {
    // ">=" so that a delay of 0 still animates and a negative one skips frames.
    if (++p.delayCounter >= p.frameDelay) {
        p.delayCounter = 0;
        p.frame += 1;
        // Subtracting the negative delay adds its size: -3 gives 1 + 3 = 4 frames per step.
        if (p.frameDelay < 0) p.frame -= p.frameDelay;
    }
    // Motion applies at each step, even when the delay holds the frame back; a step that ends the
    // animation moves nothing.
    if (p.frame < p.frameCount) {
        switch (p.motion) {
            case eMotion_Rise: p.offset.y -= 2; break;
            case eMotion_Fall: p.offset.y += 2; break;
            case eMotion_Thrown:
                // Moves first and accelerates after: a starting y velocity of -5 gives offsets of
                // -5, -9 and -12.
                p.offset += p.velocity;
                p.velocity.y += 1;
                break;
            case eMotion_FastRise: p.offset.y -= 10; break;
            default: break;
        }
        return;
    }
    if (!p.loop) {
        p.kind = -1;
        return;
    }
    p.frame = 0;
    // Each new round starts again from the particle's position and at rest; without this, the
    // offset would grow from round to round.
    if (p.motion != eMotion_None) {
        p.offset = ruaPoint();
        p.velocity = ruaPoint();
    }
}

void CParticles::QueueDraw() {
    CDrawQueue& queue = CDrawQueue::GetInstance();
    for (int i = 0; i < kMaxParticles; ++i) {
        const CParticle& p = particles_[i];
        if (p.kind == -1 || p.layer == kTopLayer) continue;
        int depth = kKinds[p.kind].depthOffset;
        // Sorts by the sprite's lower edge. The position is the top of the frame, or its middle
        // when centred: a 200 pixel picture in 2 rows at y 300 sorts at 400, or centred at 350.
        // The motion offset is left out, so a rising particle keeps its depth.
        if (depth < 1) {
            depth = p.image && p.image->GetRows() > 0 ? p.image->GetHeight() / p.image->GetRows() : 0;
            if (p.centred) depth /= 2;
        }
        queue.Add(eDraw_Particle, i, p.layer, p.position.y + depth);
    }
}

void CParticles::DrawItem(int slot) {
    if (slot < 0 || slot >= kMaxParticles) return;
    const CParticle& p = particles_[slot];
    if (p.kind == -1 || !p.image) return;
    ruaPoint at = p.position + p.offset;
    // The tests for columns and rows keep the divisions below from dividing by zero.
    if (p.centred && p.image->GetColumns() > 0 && p.image->GetRows() > 0)
        at -= ruaPoint(p.image->GetWidth() / p.image->GetColumns() / 2, p.image->GetHeight() / p.image->GetRows() / 2);
    if (p.layer == kTopLayer) {
        if (ruaDisplay* display = ruaDisplay::Get()) display->DrawGridFrame(p.image, at.x, at.y, p.frame);
        return;
    }
    if (p.fixedFrame == -1) {
        CDrawQueue::GetInstance().DrawFrame(p.image, at.x, at.y, p.frame, 1.0f);
        return;
    }
    // An item's icon that fades out over ten steps.
    float opacity = 1.0f - 0.1f * static_cast<float>(p.frame);
    // Icon kinds run for 39 or 54 frames but have faded out by frame 10; later frames would give a
    // negative opacity, such as -0.5 at frame 15.
    if (opacity < 0.0f) opacity = 0.0f;
    CDrawQueue::GetInstance().DrawFrame(p.image, at.x, at.y, p.fixedFrame, opacity);
}

void CParticles::DrawTopLayer() {
    for (int i = 0; i < kMaxParticles; ++i)
        if (particles_[i].kind != -1 && particles_[i].layer == kTopLayer) DrawItem(i);
}

void CParticles::LoadImages() {
    CImageManager* images = CImageManager::GetInstance();
    for (int k = 0; k < kKindCount; ++k) images_[k] = images->GetGrid(kKinds[k].image);
}

// Takes the slot straight from the number without Resolve, so an old handle gives whatever is in
// that slot now, even a free one; the kind tells.
const CParticle* CParticles::GetParticle(int slotOrHandle) const {
    const int slot = Handles::SlotOf(slotOrHandle);
    return slot >= 0 && slot < kMaxParticles ? &particles_[slot] : nullptr;
}

// --- emitters ---

CParticleEmitters& CParticleEmitters::GetInstance() {
    static CParticleEmitters emitters;
    return emitters;
}

int CParticleEmitters::Add(int x, int y, int rate, int kind, int count) {
    for (int i = 0; i < kMaxEmitters; ++i) {
        Emitter& e = emitters_[i];
        if (e.inUse) continue;
        // A next time of 0 makes the emitter due at the first Update, provided its rate is above
        // 0.
        e = Emitter{true, ruaPoint(x, y), rate, kind, count, 0};
        return handles_.Issue(i);
    }
    return -1;
}

// Shared check of Release, MoveTo and SetRate: a handle that does not resolve, or whose emitter
// has run out, gives null and the call does nothing.
CParticleEmitters::Emitter* CParticleEmitters::Find(int handle) {
    const int slot = handles_.Resolve(handle);
    return slot >= 0 && emitters_[slot].inUse ? &emitters_[slot] : nullptr;
}

void CParticleEmitters::Release(int handle) {
    if (Emitter* e = Find(handle)) e->inUse = false;
}

void CParticleEmitters::MoveTo(int handle, int x, int y) {
    if (Emitter* e = Find(handle)) e->position = ruaPoint(x, y);
}

void CParticleEmitters::SetRate(int handle, int rate) {
    if (Emitter* e = Find(handle)) e->rate = rate;
}

void CParticleEmitters::Clear() {
    for (Emitter& e : emitters_) e.inUse = false;
}

void CParticleEmitters::Update() {
    const uint32_t now = getTimeMs();
    CParticles& particles = CParticles::GetInstance();
    for (Emitter& e : emitters_) {
        // A negative rate is paused too: it must never reach the divisions below.
        if (!e.inUse || e.rate <= 0 || e.nextTime >= now) continue;
        // The rate shortens the wait: at 10 it is 2500 ms plus a random part of up to 1000 ms. It
        // counts from now, so time missed during a long frame is not made up with extra particles.
        e.nextTime = now + static_cast<uint32_t>(25000 / e.rate) + static_cast<uint32_t>(randN(10000 / e.rate));
        int dy = randN(5);
        int dx = randN(5);
        int delay = randN(2) + 1;
        particles.Add(e.kind, e.position.x + dx - 60, e.position.y + dy - 60, delay, false, eMotion_FastRise,
                      CParticles::kDefaultLayer, false);
        // A count of 0 or less never runs out. A positive one drops by one per attempt, even when
        // the particle table was full and Add refused.
        if (e.remaining > 0 && --e.remaining == 0) e.inUse = false;
    }
}

const CParticleEmitters::Emitter* CParticleEmitters::GetEmitter(int slotOrHandle) const {
    const int slot = Handles::SlotOf(slotOrHandle);
    return slot >= 0 && slot < kMaxEmitters ? &emitters_[slot] : nullptr;
}

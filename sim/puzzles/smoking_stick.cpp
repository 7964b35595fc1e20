/*
 * Makes the smoke and crackle of a lit stick and ties them to a villager as timed effects. Light
 * creates both at the villager's position plus kOffset; Detach finds them again among the
 * villager's effects and hands back their handles still running; PutOut detaches and then releases
 * them.
 */
#include "sim/puzzles/smoking_stick.h"

#include "game/sound_table.h"
#include "sim/villagers/villager.h"
#include "sim/world/particles.h"
#include "sim/world/sound_sources.h"

namespace {
constexpr int kSmokeKind = 21;
constexpr int kSmokeRate = 50;
constexpr int kUnlimited = 0;
constexpr int kNoOwner = -1;
constexpr int kUntilRemoved = 0;

// A handle of -1 means nothing was created. One that the villager cannot take is released here,
// since nobody else holds it and it would otherwise run on without an owner.
void AttachOrRelease(CVillager& v, CVillagerAttachment& source, int handle) {
    if (handle != -1 && !v.AddTimedEffect(&source, handle, SmokingStick::kOffset.x, SmokingStick::kOffset.y,
                                          kUntilRemoved))
        source.Release(handle);
}
}  // namespace

namespace SmokingStick {

int AddSmoke(ruaPoint at) {
    return CParticleEmitters::GetInstance().Add(at.x, at.y, kSmokeRate, kSmokeKind, kUnlimited);
}

int AddCrackle(ruaPoint at) {
    return CSoundSources::GetInstance().Add(eSound_SmokingStick, kNoOwner, eSource_Looped, at.x, at.y, 0.0f, 1.0f);
}

void Light(CVillager& villager) {
    const ruaPoint at = villager.GetPosition() + kOffset;
    AttachOrRelease(villager, CParticleEmitters::GetInstance(), AddSmoke(at));
    AttachOrRelease(villager, CSoundSources::GetInstance(), AddCrackle(at));
}

void Detach(CVillager& villager, int* emitter, int* sound) {
    *emitter = *sound = -1;
    CParticleEmitters& emitters = CParticleEmitters::GetInstance();
    CSoundSources& sounds = CSoundSources::GetInstance();
    // The stick's own: the smoke of its kind, the crackle of its sound.
    for (int i = villager.GetTimedEffectCount() - 1; i >= 0; --i) {
        const CVillagerTimedEffect& e = villager.GetTimedEffect(i);
        if (*emitter == -1 && e.source == &emitters) {
            const CParticleEmitters::Emitter* em = emitters.GetEmitter(e.handle);
            // The villager may carry other emitters, so the source alone is not enough: the kind
            // must match too.
            if (em && em->inUse && em->kind == kSmokeKind) *emitter = e.handle;
        } else if (*sound == -1 && e.source == &sounds) {
            const CSoundSources::Source* s = sounds.GetSource(e.handle);
            if (s && s->inUse && s->sound == eSound_SmokingStick) *sound = e.handle;
        }
    }
    // Detached only after the loop, so the list does not change while it is being indexed.
    if (*emitter != -1) villager.DetachTimedEffect(&emitters, *emitter);
    if (*sound != -1) villager.DetachTimedEffect(&sounds, *sound);
}

void PutOut(CVillager& villager) {
    int emitter, sound;
    Detach(villager, &emitter, &sound);
    CParticleEmitters::GetInstance().Release(emitter);
    CSoundSources::GetInstance().Release(sound);
}

}  // namespace SmokingStick

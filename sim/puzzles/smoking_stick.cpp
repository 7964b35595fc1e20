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

// Takes the first attachment of the source off the villager and releases it.
void Detach(CVillager& villager, CVillagerAttachment& source) {
    int handle = -1;
    villager.RemoveTimedEffect(&source, &handle);
    if (handle != -1) source.Release(handle);
}
}  // namespace

namespace SmokingStick {

bool Light(CVillager& villager) {
    CParticleEmitters& emitters = CParticleEmitters::GetInstance();
    CSoundSources& sounds = CSoundSources::GetInstance();
    const int x = villager.GetX() + kOffsetX;
    const int y = villager.GetY() + kOffsetY;
    const int smoke = emitters.Add(x, y, kSmokeRate, kSmokeKind, kUnlimited);
    const int crackle = sounds.Add(eSound_SmokingStick, kNoOwner, eSource_Looped, x, y, 0.0f, 1.0f);
    if (smoke == -1 || crackle == -1) {
        if (smoke != -1) emitters.Release(smoke);
        if (crackle != -1) sounds.Release(crackle);
        return false;
    }
    if (!villager.AddTimedEffect(&emitters, smoke, kOffsetX, kOffsetY, kUntilRemoved)) {
        emitters.Release(smoke);
        sounds.Release(crackle);
        return false;
    }
    if (!villager.AddTimedEffect(&sounds, crackle, kOffsetX, kOffsetY, kUntilRemoved)) {
        int attached = smoke;
        villager.RemoveTimedEffect(&emitters, &attached);  // releases it
        sounds.Release(crackle);
        return false;
    }
    return true;
}

void PutOut(CVillager& villager) {
    Detach(villager, CParticleEmitters::GetInstance());
    Detach(villager, CSoundSources::GetInstance());
}

}  // namespace SmokingStick

/*
 * Holds a pool of placed sounds and turns each one's distance from the view centre into a volume.
 * Add fills a slot and returns a handle, which Release and MoveTo resolve back to the slot. Update
 * then starts, adjusts or stops the sounds, addressing the sound bank by sound number. A freed
 * slot keeps its sound and owner until it is reused or cleared, which lets a started one-shot
 * still be stopped.
 */
#include "sim/world/sound_sources.h"

#include <cmath>

#include "engine/game.h"
#include "game/camera.h"
#include "game/sound_bank.h"
#include "sim/chance.h"

namespace {

// Whole seconds, 0 without a game. A rolled start needs a later second than lastStart, so at 0 no
// such source starts.
uint32_t GameClock() {
    ruaGame* game = ruaGame::Get();
    return game ? static_cast<uint32_t>(game->GetElapsedSeconds()) : 0;
}

void StopSound(int sound) {
    // -1 would stop every effect of the bank, not just this source's.
    if (sound >= 0) CSoundBank::GetInstance()->Stop(sound);
}

}  // namespace

CSoundSources& CSoundSources::GetInstance() {
    static CSoundSources sources;
    return sources;
}

int CSoundSources::Add(int sound, int owner, int kind, int x, int y, float chance, float volume) {
    if (sound < 0 || sound >= kSoundCount) return -1;
    const ruaPoint at(x, y);
    // Only slots in use count as duplicates, so a one-shot that has already started can be added
    // again at the same point.
    for (int i = 0; i < kMaxSources; ++i)
        if (sources_[i].inUse && sources_[i].sound == sound && sources_[i].position == at) return handles_.HandleOf(i);
    for (int i = 0; i < kMaxSources; ++i) {
        Source& s = sources_[i];
        if (s.inUse) continue;
        if (kind != eSource_Looped && kind != eSource_Random && kind != eSource_OneShot) return -1;
        s = Source{};
        s.sound = sound;
        s.kind = kind;
        s.position = at;
        s.chance = kind == eSource_Looped ? 0.0f : chance;
        s.volume = volume;
        // A looped source has no owner whatever the caller passes, so removing a villager's or
        // puzzle's sounds leaves it running.
        s.owner = kind == eSource_Looped ? -1 : owner;
        s.inUse = true;
        return handles_.Issue(i);
    }
    return -1;
}

// Sound and owner stay in place for Release and StopOwner.
void CSoundSources::Free(Source& s) {
    s.inUse = false;
    s.playing = false;
}

void CSoundSources::ReleaseSlot(int slot) {
    StopSound(sources_[slot].sound);
    Free(sources_[slot]);
}

// A one-shot frees its slot when it starts; its handle still stops it until
// the slot is given to another source.
void CSoundSources::Release(int handle) {
    const int slot = handles_.Resolve(handle);
    if (slot >= 0) ReleaseSlot(slot);
}

void CSoundSources::MoveTo(int handle, int x, int y) {
    const int slot = handles_.Resolve(handle);
    if (slot >= 0) sources_[slot].position = ruaPoint(x, y);
}

// Skips freed slots, so a one-shot already sounding plays on; StopOwner reaches it.
void CSoundSources::RemoveOwner(int owner) {
    for (int i = 0; i < kMaxSources; ++i)
        if (sources_[i].inUse && sources_[i].owner == owner) ReleaseSlot(i);
}

void CSoundSources::RemoveSound(int sound) {
    for (int i = 0; i < kMaxSources; ++i)
        if (sources_[i].inUse && sources_[i].sound == sound) ReleaseSlot(i);
}

void CSoundSources::StopOwner(int owner) {
    // Free slots too: a one-shot frees its slot when it starts, and its owner
    // can still stop it while it sounds.
    for (Source& s : sources_) {
        if (owner != -1 && s.owner != owner) continue;
        StopSound(s.sound);
        // A source still in use may start again at the next Update if it is in hearing.
        s.playing = false;
    }
}

// The sound numbers go too, so Release and StopOwner cannot stop earlier sounds afterwards; stop
// them first.
void CSoundSources::Clear() {
    for (Source& s : sources_) s = Source{};
    suppressRandom_ = false;
}

void CSoundSources::Update() {
    ruaPoint listener;
    CCamera::GetInstance().GetViewCenter(&listener);
    CSoundBank* bank = CSoundBank::GetInstance();
    const uint32_t now = GameClock();
    for (Source& s : sources_) {
        if (!s.inUse) continue;
        const double dx = s.position.x - listener.x, dy = s.position.y - listener.y;
        const double distance = std::sqrt(dx * dx + dy * dy);
        // Full volume at the very centre, where the division has no answer. Elsewhere a source of
        // volume 0.5 at 400 pixels gives 200 * 0.5 / 400 = 0.25 and fades out of hearing past
        // about 1000.
        float v = 1.0f;
        if (distance > 0.0) v = static_cast<float>(std::fmin(1.0, kReferenceDistance * s.volume / distance));
        if (s.playing) {
            if (v < kAudible) {
                bank->Stop(s.sound);
                s.playing = false;
            } else {
                bank->SetVolume(s.sound, v);
            }
            continue;
        }
        if (v < kAudible) continue;
        // At most one start a second for a source that rolls its chance.
        if (s.chance != 0.0f && !(rollChance(s.chance) && now > s.lastStart)) continue;
        if (s.kind == eSource_Random && suppressRandom_) continue;
        bank->PlaySound(s.sound, s.kind == eSource_Looped, v);
        // Stays set after a random sound has run out, so that source waits until the view has left
        // its hearing range before it can start again.
        s.playing = true;
        s.lastStart = now;
        // Must follow the lines above, as Free clears the playing flag. From here the volume no
        // longer follows the view.
        if (s.kind == eSource_OneShot) Free(s);
    }
}

const CSoundSources::Source* CSoundSources::GetSource(int slotOrHandle) const {
    const int slot = Handles::SlotOf(slotOrHandle);
    return slot >= 0 && slot < kMaxSources ? &sources_[slot] : nullptr;
}

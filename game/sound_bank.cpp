/*
 * Keeps one slot per sound id, holding the owned effect and the loop flag and volume last asked
 * for. LoadAll fills the slots up front except for streamed records, which PlaySound fills on
 * demand, and Unload empties a slot so that it can be filled again. Slots store volumes before
 * master scaling, so ReapplyVolumes can recompute the audible ones after SetMasterVolume.
 */
#include "game/sound_bank.h"

#include "engine/sound.h"

namespace {
bool InTable(int id) { return id >= 0 && id < kSoundCount; }
}  // namespace

CSoundBank* CSoundBank::GetInstance() {
    static CSoundBank bank;
    return &bank;
}

CSoundBank::~CSoundBank() { UnloadAll(); }

void CSoundBank::LoadAll() {
    for (int id = 0; id < kSoundCount; ++id) {
        const SoundRecord& record = kSoundTable[id];
        // A filled slot is skipped, so calling this twice does not create a second effect and leak
        // the first.
        if (record.streamed || !record.file || !record.file[0] || slots_[id].sound) continue;
        slots_[id].sound = new ruaSoundFx(record.file);
    }
}

void CSoundBank::UnloadAll() {
    Stop(-1);
    for (int id = 0; id < kSoundCount; ++id) Unload(id);
}

void CSoundBank::Play(int id) { PlaySound(id, false, 1.0f); }
void CSoundBank::PlayAtVolume(int id, float volume) { PlaySound(id, false, volume); }
void CSoundBank::PlayLooping(int id, bool loop) { PlaySound(id, loop, 1.0f); }

void CSoundBank::PlaySound(int id, bool loop, float volume) {
    if (!InTable(id)) return;
    Slot& slot = slots_[id];
    if (!slot.sound && kSoundTable[id].streamed) slot.sound = new ruaSoundFx(kSoundTable[id].file);
    if (slot.sound) {
        slot.sound->Play(loop);
        slot.sound->SetVolume(volume * masterVolume_);
    }
    slot.loop = loop ? 1 : 0;
    // Stored before scaling: volume 0.5 under master 0.8 sounds at 0.4, yet 0.5 is kept, so a
    // later master of 0.4 gives 0.2.
    slot.volume = volume;
}

void CSoundBank::Stop(int id) {
    if (id == -1) {
        for (Slot& slot : slots_)
            if (slot.sound) slot.sound->Stop();
        return;
    }
    if (InTable(id) && slots_[id].sound) slots_[id].sound->Stop();
}

void CSoundBank::Unload(int id) {
    if (!InTable(id) || !slots_[id].sound) return;
    ruaSoundFx* sound = slots_[id].sound;
    slots_[id].sound = nullptr;
    sound->Stop();
    delete sound;
}

void CSoundBank::SetVolume(int id, float volume) {
    if (!InTable(id) || !slots_[id].sound) return;
    slots_[id].sound->SetVolume(volume * masterVolume_);
    slots_[id].volume = volume;
}

void CSoundBank::SetMasterVolume(float volume) { masterVolume_ = volume; }

void CSoundBank::MuteAllButClicks() {
    // SetVolume also stores the 0, so ReapplyVolumes keeps these effects silent; the next play
    // sets a new volume.
    for (int id = 0; id < kSoundCount; ++id)
        if (id < kFirstClickSound || id > kLastClickSound) SetVolume(id, 0.0f);
}

void CSoundBank::ReapplyVolumes() {
    for (Slot& slot : slots_)
        if (slot.sound) slot.sound->SetVolume(slot.volume * masterVolume_);
}

const char* CSoundBank::GetName(int id) { return InTable(id) ? kSoundTable[id].name : "eSound_None"; }

bool CSoundBank::IsPlaying(int id) { return InTable(id) && slots_[id].sound && slots_[id].sound->IsPlaying(); }

ruaSoundFx* CSoundBank::GetSoundFx(int id) { return InTable(id) ? slots_[id].sound : nullptr; }

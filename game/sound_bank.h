#pragma once
// The game's sound effects by SoundId: loads them, plays, loops, stops and
// scales them. Every volume is multiplied by the master volume (the player's
// effects volume) when it is applied.
#include <cstdint>

#include "game/sound_table.h"

class ruaSoundFx;

class CSoundBank {
public:
    // The one bank, created on first use.
    static CSoundBank* GetInstance();
    ~CSoundBank();

    // Creates the effect of every record that is not streamed (the narrations
    // load on their first play). The first effect starts the sound system.
    void LoadAll();
    // Stops everything and deletes every loaded effect.
    void UnloadAll();

    // Every operation with an id outside 0-146 does nothing.
    void Play(int id);
    void PlayAtVolume(int id, float volume);
    void PlayLooping(int id, bool loop);
    // Loads a streamed effect on demand, starts it and sets volume x master
    // volume; remembers loop and volume either way.
    void PlaySound(int id, bool loop, float volume);
    // id -1 stops all.
    void Stop(int id);
    // Stops and deletes the effect; a streamed one loads again at its next play.
    void Unload(int id);
    // On a loaded effect: applies volume x master volume and remembers volume.
    void SetVolume(int id, float volume);
    // Effects already playing keep their volume until their next play or change.
    void SetMasterVolume(float volume);
    float GetMasterVolume() const { return masterVolume_; }
    // Volume 0 for every effect but the interface clicks.
    void MuteAllButClicks();
    // Applies every loaded effect's remembered volume x master volume again.
    void ReapplyVolumes();
    // The eSound_* name; "eSound_None" outside the table.
    static const char* GetName(int id);
    bool IsPlaying(int id);
    // The effect, or nullptr until it is loaded.
    ruaSoundFx* GetSoundFx(int id);

private:
    CSoundBank() = default;
    CSoundBank(const CSoundBank&) = delete;
    CSoundBank& operator=(const CSoundBank&) = delete;

    struct Slot {
        ruaSoundFx* sound = nullptr;  // owned
        uint8_t loop = 0;
        float volume = 1.0f;
    };
    Slot slots_[kSoundCount];
    float masterVolume_ = 1.0f;
};

#pragma once
// Sound effects and music. Every effect and every music object counts as one
// user of the sound library: the first one created starts it, the last one
// deleted closes it. Class-wide switches disable or mute all effects or all
// music; muting all music is a broadcast that every music object hears.

class ruaSoundFxImpl;
class ruaMusicImpl;

// One sample from the sounds folder, played on a free channel with its own
// volume, once or looping.
class ruaSoundFx {
public:
    // A file that does not load is logged once; the effect then stays silent.
    explicit ruaSoundFx(const char* fileName);
    ~ruaSoundFx();
    ruaSoundFx(const ruaSoundFx&) = delete;
    ruaSoundFx& operator=(const ruaSoundFx&) = delete;

    // A second play starts a second channel; the first plays on by itself.
    void Play(bool loop);
    void Stop();
    bool IsPlaying();
    // 0..1, applied to the latest channel at once and to every later play.
    void SetVolume(float volume);
    float GetVolume();
    // Whether the file loaded.
    bool IsLoaded();

    static void StopAll();
    // Setting it also stops every sound.
    static void SetDisabled(bool disabled);
    static bool IsDisabled();
    // 0..1; while muted the value is only kept.
    static void SetMasterVolume(float volume);
    static float GetMasterVolume();
    static void SetMuted(bool muted);
    static bool IsMuted();

private:
    ruaSoundFxImpl* impl_;
};

// One piece of music: a stream for mp3, wav and ogg names, a tracker song for
// any other name.
class ruaMusic {
public:
    // A file that does not open leaves the player silent (nothing is logged).
    explicit ruaMusic(const char* fileName);
    ~ruaMusic();
    ruaMusic(const ruaMusic&) = delete;
    ruaMusic& operator=(const ruaMusic&) = delete;

    void Play(bool loop);
    void Stop();
    bool IsPlaying();
    // Milliseconds into the music while it plays, else 0.
    int GetPosition();
    // 0..1; while this player is muted the value is only kept and 0 is used.
    void SetVolume(float volume);
    float GetVolume();
    bool IsLoaded();

    static void StopAllSongs();
    // Setting it also stops every tracker song (streams play on until stopped).
    static void SetDisabled(bool disabled);
    static bool IsDisabled();
    // Only a change of value broadcasts the mute (1) or restore (0) to every player.
    static void MuteAll(bool muted);
    static bool IsAllMuted();

private:
    ruaMusicImpl* impl_;
};

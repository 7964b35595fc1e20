/*
 * Plays samples and music through the FSOUND and FMUSIC calls and keeps the class-wide disable and
 * mute switches. Each object adds itself as a library user before it loads anything and releases
 * itself after freeing what it loaded, because the last release closes the library. Muting puts
 * the wanted volume aside and sends 0 instead: effects do this once for the master volume, music
 * does it in each object. Music objects learn of a mute through the input manager, where their
 * impl is registered as a listener.
 */
#include "engine/sound.h"

#include <cctype>
#include <cstring>
#include <string>

#include "engine/game.h"
#include "engine/input.h"
#include "engine/log.h"
#include "platform/sound/fsound.h"

namespace {

// Every effect and music object is one user of the sound library.
struct LibraryUsers {
    bool initialised = false;
    int users = 0;
} g_library;

// Must run before any load or play call of the object, as it starts the library: 44100 Hz mixing
// with up to 32 software channels.
void AddUser() {
    if (!g_library.initialised) {
        FSOUND_Init(44100, 32, 0);
        g_library.initialised = true;
    }
    ++g_library.users;
}

// Closes the library at zero users. A later AddUser starts it again.
void ReleaseUser() {
    if (g_library.users > 0) --g_library.users;
    if (g_library.users == 0 && g_library.initialised) {
        FSOUND_Close();
        g_library.initialised = false;
    }
}

// Without a game object the name is used as it stands, relative to the working directory.
std::string SoundPath(const char* fileName) {
    if (ruaGame* game = ruaGame::Get()) return game->GetSoundPath(fileName);
    return fileName;
}

// Every conversion truncates towards zero.
int ChannelVolume(float volume) { return static_cast<int>(volume * 255.0f); }
// Full volume is 256 for a song but 255 for a channel: 0.5 gives 128 here and 127 in
// ChannelVolume.
int SongVolume(float volume) { return static_cast<int>(volume * 256.0f); }

struct EffectSettings {
    bool disabled = false;
    bool muted = false;
    float masterVolume = 1.0f;
    // The master volume to return to, meaningful only while muted is true.
    float keptVolume = 1.0f;
} g_effects;

struct MusicSettings {
    bool disabled = false;
    bool allMuted = false;
} g_music;

}  // namespace

class ruaSoundFxImpl {
public:
    FSOUND_SAMPLE* sample = nullptr;
    // The channel of the latest Play, or -1 before the first one and after Stop. It keeps its
    // number when the sound ends by itself, so IsPlaying also has to ask the library.
    int channel = -1;
    float volume = 1.0f;
};

ruaSoundFx::ruaSoundFx(const char* fileName) : impl_(new ruaSoundFxImpl) {
    AddUser();
    const char* name = fileName ? fileName : "";
    // FSOUND_UNMANAGED leaves the sample to this object, so the destructor has to free it.
    impl_->sample = FSOUND_Sample_Load(FSOUND_UNMANAGED, SoundPath(name).c_str(), 0, 0, 0);
    if (!impl_->sample) ruaLog::Get()->Printf("ruaSoundFx Missing File ->%s", name);
}

ruaSoundFx::~ruaSoundFx() {
    if (IsPlaying()) Stop();
    if (impl_->sample) FSOUND_Sample_Free(impl_->sample);
    delete impl_;
    ReleaseUser();
}

void ruaSoundFx::Play(bool loop) {
    if (!impl_->sample || g_effects.disabled) return;
    // The loop mode belongs to the sample and is set before a channel starts from it. The volume
    // belongs to the channel and can only be set once PlaySound has returned its number.
    FSOUND_Sample_SetMode(impl_->sample, loop ? FSOUND_LOOP_NORMAL : FSOUND_LOOP_OFF);
    impl_->channel = FSOUND_PlaySound(FSOUND_FREE, impl_->sample);
    FSOUND_SetVolume(impl_->channel, ChannelVolume(impl_->volume));
}

void ruaSoundFx::Stop() {
    if (!impl_->sample || impl_->channel == -1) return;
    FSOUND_StopSound(impl_->channel);
    impl_->channel = -1;
}

bool ruaSoundFx::IsPlaying() { return impl_->channel != -1 && FSOUND_IsPlaying(impl_->channel) != 0; }

void ruaSoundFx::SetVolume(float volume) {
    impl_->volume = volume;
    if (impl_->sample && impl_->channel != -1) FSOUND_SetVolume(impl_->channel, ChannelVolume(volume));
}

float ruaSoundFx::GetVolume() { return impl_->volume; }
bool ruaSoundFx::IsLoaded() { return impl_->sample != nullptr; }

void ruaSoundFx::StopAll() { FSOUND_StopSound(FSOUND_ALL); }

void ruaSoundFx::SetDisabled(bool disabled) {
    g_effects.disabled = disabled;
    if (disabled) StopAll();
}

bool ruaSoundFx::IsDisabled() { return g_effects.disabled; }

void ruaSoundFx::SetMasterVolume(float volume) {
    // While muted, a new value goes to keptVolume and the library gets 0: after
    // SetMasterVolume(0.5f) GetMasterVolume returns 0.5, and unmuting brings 0.5 back.
    if (g_effects.muted) {
        g_effects.keptVolume = volume;
        volume = 0.0f;
    }
    g_effects.masterVolume = volume;
    FSOUND_SetSFXMasterVolume(ChannelVolume(volume));
}

float ruaSoundFx::GetMasterVolume() { return g_effects.muted ? g_effects.keptVolume : g_effects.masterVolume; }

void ruaSoundFx::SetMuted(bool muted) {
    // Without this check a second mute would copy the master volume, by then 0, into keptVolume
    // and lose the real one.
    if (muted == g_effects.muted) return;
    if (muted) {
        g_effects.keptVolume = g_effects.masterVolume;
        // The flag is set only after this call; set earlier, it would make SetMasterVolume store 0
        // in keptVolume. Unmuting clears the flag first for the same reason, or the volume would
        // only be kept again and not sent.
        SetMasterVolume(0.0f);
        g_effects.muted = true;
    } else {
        g_effects.muted = false;
        SetMasterVolume(g_effects.keptVolume);
    }
}

bool ruaSoundFx::IsMuted() { return g_effects.muted; }

// The music object's state; it also hears the mute-all broadcast.
class ruaMusicImpl : public ruaInputListener {
public:
    bool muted = false;
    FMUSIC_MODULE* song = nullptr;
    FSOUND_STREAM* stream = nullptr;
    int channel = -1;
    float volume = 1.0f;
    float keptVolume = 1.0f;
    ruaMusic* owner = nullptr;

    // A stream has a volume only while it has a channel. Before that the value just waits in
    // volume until Play calls Apply.
    void Apply() {
        if (song) {
            FMUSIC_SetMasterVolume(song, SongVolume(volume));
        } else if (stream && channel != -1) {
            FSOUND_SetVolume(channel, ChannelVolume(volume));
        }
    }

    bool OnEvent(int code, int value) override {
        if (code != eEvent_MuteMusic) return false;
        // Only a change counts: at a repeated mute volume is already 0 and would replace the kept
        // one. muted is set before SetVolume, which then keeps the old volume and applies 0; on
        // restore it is cleared first so that the kept volume gets through.
        if (value != 0 && !muted) {
            muted = true;
            owner->SetVolume(volume);
        } else if (value == 0 && muted) {
            muted = false;
            owner->SetVolume(keptVolume);
        }
        // Not taken, so the broadcast goes on to the other music objects.
        return false;
    }
};

ruaMusic::ruaMusic(const char* fileName) : impl_(new ruaMusicImpl) {
    impl_->owner = this;
    AddUser();
    const char* name = fileName ? fileName : "";
    std::string ext;
    size_t len = std::strlen(name);
    // Takes the last three characters in lower case, without looking for a dot: "Theme.MP3" gives
    // "mp3". A shorter name is taken whole.
    for (size_t i = len >= 3 ? len - 3 : 0; i < len; ++i)
        ext += static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
    std::string path = SoundPath(name);
    if (ext == "mp3" || ext == "wav" || ext == "ogg") {
        impl_->stream = FSOUND_Stream_Open(path.c_str(), 0, 0, 0);
    } else {
        impl_->song = FMUSIC_LoadSong(path.c_str());
    }
    // An object made during a mute has missed the broadcast, so it copies the state here.
    // keptVolume is still 1, which the restore applies unless SetVolume changes it meanwhile.
    if (g_music.allMuted) {
        impl_->muted = true;
        impl_->volume = 0.0f;
    }
    ruaInputManager::Get()->AddListener(impl_, eListen_Events);
}

ruaMusic::~ruaMusic() {
    if (IsPlaying()) Stop();
    // The manager holds a plain pointer to impl_, so the entry goes before impl_ is deleted. Peek
    // avoids creating a manager during shutdown.
    if (ruaInputManager* manager = ruaInputManager::Peek()) manager->RemoveListener(impl_, eListen_Events);
    if (impl_->stream) FSOUND_Stream_Close(impl_->stream);
    if (impl_->song) FMUSIC_FreeSong(impl_->song);
    delete impl_;
    ReleaseUser();
}

void ruaMusic::Play(bool loop) {
    if (g_music.disabled) return;
    if (impl_->stream) {
        FSOUND_Stream_SetMode(impl_->stream, loop ? FSOUND_LOOP_NORMAL : FSOUND_LOOP_OFF);
        // A stream gets its channel only by starting, so its volume follows the start. A song
        // carries its own volume, which is set before the first note.
        impl_->channel = FSOUND_Stream_Play(FSOUND_FREE, impl_->stream);
        impl_->Apply();
    } else if (impl_->song) {
        FMUSIC_SetLooping(impl_->song, loop);
        impl_->Apply();
        FMUSIC_PlaySong(impl_->song);
    }
}

void ruaMusic::Stop() {
    if (impl_->stream) {
        if (impl_->channel != -1) FSOUND_Stream_Stop(impl_->stream);
        impl_->channel = -1;
    } else if (impl_->song) {
        FMUSIC_StopSong(impl_->song);
    }
}

bool ruaMusic::IsPlaying() {
    if (impl_->stream) return impl_->channel != -1 && FSOUND_IsPlaying(impl_->channel) != 0;
    if (impl_->song) return FMUSIC_IsPlaying(impl_->song) != 0;
    return false;
}

int ruaMusic::GetPosition() {
    if (!IsPlaying()) return 0;
    // IsPlaying is false when neither kind is loaded, so without a stream there is a song here.
    return impl_->stream ? FSOUND_Stream_GetTime(impl_->stream) : FMUSIC_GetTime(impl_->song);
}

void ruaMusic::SetVolume(float volume) {
    if (impl_->muted) {
        impl_->keptVolume = volume;
        volume = 0.0f;
    }
    impl_->volume = volume;
    impl_->Apply();
}

// Returns 0 while muted, unlike the master volume of the effects, which reports the kept value.
float ruaMusic::GetVolume() { return impl_->volume; }
bool ruaMusic::IsLoaded() { return impl_->stream || impl_->song; }

void ruaMusic::StopAllSongs() { FMUSIC_StopAllSongs(); }

void ruaMusic::SetDisabled(bool disabled) {
    g_music.disabled = disabled;
    if (disabled) StopAllSongs();
}

bool ruaMusic::IsDisabled() { return g_music.disabled; }

void ruaMusic::MuteAll(bool muted) {
    if (muted == g_music.allMuted) return;
    // The flag changes before the broadcast, so music created by a listener meanwhile starts in
    // the new state. The event has bit 0x8000 and therefore passes modal barriers.
    g_music.allMuted = muted;
    ruaInputManager::Get()->Broadcast(eEvent_MuteMusic, muted ? 1 : 0);
}

bool ruaMusic::IsAllMuted() { return g_music.allMuted; }

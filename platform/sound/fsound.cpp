/*
 * Puts plain sound calls over one shared mixer, holding the mixer's lock around each use of its
 * state. With a device open, the device's pulls move the mixer on; without one, each call first
 * skips it ahead by the time the clock has counted. Handles are heap objects freed by the caller,
 * so the free and close functions detach them from the mixer under the lock before deleting.
 * Loading and playing need FSOUND_Init first.
 */
#include "platform/sound/fsound.h"

#include <algorithm>
#include <cctype>

#include "platform/os/clock.h"
#include "platform/os/paths.h"
#include "platform/sound/mixer.h"
#include "platform/sound/sound_output.h"

using plat::sound::Channel;
using plat::sound::GetMixer;
using plat::sound::Mixer;

namespace {

bool g_initialised = false;
int g_initCount = 0;
// The output of the running library; g_device while it pulls the mix.
std::unique_ptr<plat::SoundOutput> g_output;
// While set, SyncClock stands aside, or sounds would be moved on twice.
bool g_device = false;
int g_latestChannel = -1;

// The silent backend plays against the clock service: each call first moves
// the mixer on by the output frames that the elapsed milliseconds make.
uint32_t g_lastMillis = 0;
uint64_t g_millisTotal = 0;
int64_t g_framesDone = 0;

void ResetClockSync() {
    g_lastMillis = plat::GetClock().Millis();
    g_millisTotal = 0;
    g_framesDone = 0;
}

// Works from the total since the start, so rounding never adds up: at 15 ms the target is 15 * 441
// / 10 = 661 frames, at 30 ms it is 1323, and the second call skips 662.
void SyncClock(Mixer& mixer) {
    if (!g_initialised || g_device) return;
    uint32_t now = plat::GetClock().Millis();
    // Unsigned subtraction stays right when the millisecond counter wraps: from 4294967290 to 4 it
    // gives 10.
    g_millisTotal += static_cast<uint32_t>(now - g_lastMillis);
    g_lastMillis = now;
    int64_t target = static_cast<int64_t>(g_millisTotal * (plat::sound::kMixRate / 100) / 10);
    mixer.Skip(target - g_framesDone);
    g_framesDone = target;
}

// Holds the mixer's lock for one call, with the mixer brought up to date.
class Call {
public:
    // mixer is declared before guard_, so the reference is bound when the lock is taken. The mutex
    // is not recursive: code that holds a Call must not make another or call a function that does.
    Call() : mixer(GetMixer()), guard_(mixer.lock) { SyncClock(mixer); }
    Mixer& mixer;

private:
    std::lock_guard<std::mutex> guard_;
};

}  // namespace

bool FSOUND_Init(int, int, unsigned) {
    {
        Call call;
        if (g_initialised) return true;
        g_initialised = true;
        ++g_initCount;
        // Time that passed before the start must not be skipped over as playing time.
        ResetClockSync();
    }
    // Outside the lock: a device starts pulling as soon as it opens.
    std::unique_ptr<plat::SoundOutput> output = plat::CreateSoundOutput();
    bool opened = output->Open();
    std::lock_guard<std::mutex> guard(GetMixer().lock);
    g_output = std::move(output);
    g_device = opened;
    return true;
}

// Stops the songs but leaves samples, streams and songs allocated for their owners to free.
void FSOUND_Close() {
    std::unique_ptr<plat::SoundOutput> output;
    {
        Call call;
        if (!g_initialised) return;
        call.mixer.StopAll();
        for (FMUSIC_MODULE* song : call.mixer.songs) song->playing = false;
        g_initialised = false;
        output = std::move(g_output);
        g_device = false;
    }
    // Outside the lock: closing waits for the device's pull to finish.
    if (output) output->Close();
}

FSOUND_SAMPLE* FSOUND_Sample_Load(int index, const char* path, unsigned, int, int) {
    {
        Call call;
        if (!g_initialised || index != FSOUND_UNMANAGED || !path) return nullptr;
    }
    // Only whether the file is there: the decoder reads its header next, and
    // the sound itself when a device first plays it.
    if (!plat::FileReadable(path)) return nullptr;
    auto* sample = new FSOUND_SAMPLE();
    sample->path = path;
    static uint64_t lastId = 0;
    Call call;
    // The id tells this sample from an earlier one freed at the same address, so a late result for
    // the old one is dropped. It must be set before QueueHeader, which copies it into the job.
    sample->id = ++lastId;
    call.mixer.samples[sample] = sample->id;
    plat::sound::QueueHeader(sample);
    return sample;
}

// Erasing the map entry makes Mixer::TakeDecoded ignore a job still queued for this sample, and
// stopping its channels removes the pointers the mixer follows. Both must happen before the
// delete.
void FSOUND_Sample_Free(FSOUND_SAMPLE* sample) {
    if (!sample) return;
    {
        Call call;
        for (Channel& c : call.mixer.channels)
            if (c.sample == sample) call.mixer.StopChannel(c);
        call.mixer.samples.erase(sample);
    }
    delete sample;
}

bool FSOUND_Sample_SetMode(FSOUND_SAMPLE* sample, unsigned mode) {
    if (!sample || (mode != FSOUND_LOOP_OFF && mode != FSOUND_LOOP_NORMAL)) return false;
    Call call;
    sample->mode = mode;
    return true;
}

// Start needs the rate and length, so EnsureHeader reads the header here if the decoder has not
// yet. QueueDecode acts only in the Header state, so playing a sample again queues no second
// decode.
int FSOUND_PlaySound(int channel, FSOUND_SAMPLE* sample) {
    if (!sample) return -1;
    Call call;
    if (!g_initialised || !plat::sound::EnsureHeader(sample)) return -1;
    // The silent mixer needs only the length, which the header gave.
    if (g_device) plat::sound::QueueDecode(sample);
    g_latestChannel = call.mixer.Start(channel, sample, nullptr);
    return g_latestChannel;
}

// FSOUND_ALL also ends streams, since they share the channels; songs keep playing.
bool FSOUND_StopSound(int channel) {
    Call call;
    if (channel == FSOUND_ALL) {
        call.mixer.StopAll();
        return true;
    }
    Channel* c = call.mixer.Find(channel);
    if (!c) return false;
    call.mixer.StopChannel(*c);
    return true;
}

bool FSOUND_SetVolume(int channel, int volume) {
    Call call;
    Channel* c = call.mixer.Find(channel);
    if (!c) return false;
    c->volume = std::clamp(volume, 0, 255);
    return true;
}

int FSOUND_GetVolume(int channel) {
    Call call;
    Channel* c = call.mixer.Find(channel);
    return c ? c->volume : 0;
}

signed char FSOUND_IsPlaying(int channel) {
    Call call;
    return call.mixer.Find(channel) ? 1 : 0;
}

void FSOUND_SetSFXMasterVolume(int volume) {
    Call call;
    call.mixer.sfxMaster = std::clamp(volume, 0, 255);
}

int FSOUND_GetSFXMasterVolume() {
    Call call;
    return call.mixer.sfxMaster;
}

FSOUND_STREAM* FSOUND_Stream_Open(const char* path, unsigned, int, int) {
    {
        Call call;
        if (!g_initialised || !path) return nullptr;
    }
    auto decoder = plat::sound::StreamDecoder::Open(path);
    if (!decoder) return nullptr;
    auto* stream = new FSOUND_STREAM();
    stream->decoder = std::move(decoder);
    return stream;
}

bool FSOUND_Stream_Close(FSOUND_STREAM* stream) {
    if (!stream) return false;
    {
        Call call;
        // The stored number may be stale; Find then returns null, so a newer sound on the same
        // channel is left alone.
        if (Channel* c = call.mixer.Find(stream->channel)) call.mixer.StopChannel(*c);
    }
    delete stream;
    return true;
}

bool FSOUND_Stream_SetMode(FSOUND_STREAM* stream, unsigned mode) {
    if (!stream || (mode != FSOUND_LOOP_OFF && mode != FSOUND_LOOP_NORMAL)) return false;
    Call call;
    stream->mode = mode;
    // A playing stream takes the new mode at once: there is only one copy of it.
    if (Channel* c = call.mixer.Find(stream->channel)) c->loop = mode == FSOUND_LOOP_NORMAL;
    return true;
}

int FSOUND_Stream_Play(int channel, FSOUND_STREAM* stream) {
    if (!stream) return -1;
    Call call;
    if (!g_initialised) return -1;
    // A stream has one decoder and one channel number, so its earlier play must end first. The
    // number is cleared because Start sets it only on success.
    if (Channel* old = call.mixer.Find(stream->channel)) call.mixer.StopChannel(*old);
    stream->channel = -1;
    g_latestChannel = call.mixer.Start(channel, nullptr, stream);
    return g_latestChannel;
}

bool FSOUND_Stream_Stop(FSOUND_STREAM* stream) {
    if (!stream) return false;
    Call call;
    if (Channel* c = call.mixer.Find(stream->channel)) call.mixer.StopChannel(*c);
    stream->channel = -1;
    return true;
}

int FSOUND_Stream_GetTime(FSOUND_STREAM* stream) {
    if (!stream) return 0;
    Call call;
    Channel* c = call.mixer.Find(stream->channel);
    if (!c) return 0;
    // The upper 32 bits of pos are whole frames at the file's own rate: 22050 frames at 44100 Hz
    // give 500 ms.
    return static_cast<int>(static_cast<int64_t>(c->pos >> 32) * 1000 / stream->decoder->Rate());
}

FMUSIC_MODULE* FMUSIC_LoadSong(const char* path) {
    {
        Call call;
        if (!g_initialised || !path) return nullptr;
    }
    auto renderer = plat::sound::SongRenderer::Load(path);
    if (!renderer) return nullptr;
    auto* song = new FMUSIC_MODULE();
    song->renderer = std::move(renderer);
    Call call;
    call.mixer.songs.push_back(song);
    return song;
}

// The song leaves the list under the lock first, so neither Mix nor Skip can reach it once it is
// deleted.
bool FMUSIC_FreeSong(FMUSIC_MODULE* song) {
    if (!song) return false;
    {
        Call call;
        auto& songs = call.mixer.songs;
        songs.erase(std::remove(songs.begin(), songs.end(), song), songs.end());
    }
    delete song;
    return true;
}

// If Restart fails, the earlier playing state and position stay as they were.
bool FMUSIC_PlaySong(FMUSIC_MODULE* song) {
    if (!song) return false;
    Call call;
    if (!g_initialised || !song->renderer->Restart()) return false;
    song->playing = true;
    song->position = 0;
    return true;
}

bool FMUSIC_StopSong(FMUSIC_MODULE* song) {
    if (!song) return false;
    Call call;
    song->playing = false;
    return true;
}

bool FMUSIC_StopAllSongs() {
    Call call;
    for (FMUSIC_MODULE* song : call.mixer.songs) song->playing = false;
    return true;
}

bool FMUSIC_SetLooping(FMUSIC_MODULE* song, bool loop) {
    if (!song) return false;
    Call call;
    song->loop = loop;
    return true;
}

bool FMUSIC_SetMasterVolume(FMUSIC_MODULE* song, int volume) {
    if (!song) return false;
    Call call;
    song->volume = std::clamp(volume, 0, 256);
    return true;
}

int FMUSIC_GetMasterVolume(FMUSIC_MODULE* song) {
    if (!song) return 0;
    Call call;
    return song->volume;
}

signed char FMUSIC_IsPlaying(FMUSIC_MODULE* song) {
    if (!song) return 0;
    Call call;
    return song->playing ? 1 : 0;
}

// position counts output frames: 88200 of them make 2000 ms. Stopping keeps it, so the time of a
// stopped song can still be read.
int FMUSIC_GetTime(FMUSIC_MODULE* song) {
    if (!song) return 0;
    Call call;
    return static_cast<int>(song->position * 1000 / plat::sound::kMixRate);
}

namespace plat {


namespace sound {

bool IsInitialised() {
    Call call;
    return g_initialised;
}

int InitCount() {
    Call call;
    return g_initCount;
}

bool HasDevice() {
    Call call;
    return g_device;
}

int ActiveChannels() {
    Call call;
    int n = 0;
    for (const Channel& c : call.mixer.channels) n += c.Busy() ? 1 : 0;
    return n;
}

int LatestChannel() {
    Call call;
    return g_latestChannel;
}

std::vector<int> SongVolumes() {
    Call call;
    std::vector<int> volumes;
    for (const FMUSIC_MODULE* song : call.mixer.songs) volumes.push_back(song->volume);
    return volumes;
}

// Silent plays queue no decode, so samples on channels are queued here. The first Call must end
// before FinishDecodes, whose jobs take the mixer's lock to hand over their data.
void MixForTest(int16_t* out, int frames) {
    if (frames <= 0) return;
    {
        // What a device would have had read by now.
        Call call;
        for (Channel& c : call.mixer.channels)
            if (c.sample) QueueDecode(c.sample);
    }
    FinishDecodes();
    Call call;
    if (g_device) {
        std::fill(out, out + frames * 2, int16_t(0));
        return;
    }
    call.mixer.Mix(out, frames);
}

// Waits before locking, because the jobs being waited for need the mixer's lock themselves.
int DecodedSamples() {
    FinishDecodes();
    Call call;
    int n = 0;
    for (const auto& [sample, id] : call.mixer.samples) n += sample->state == FSOUND_SAMPLE::State::Decoded;
    return n;
}

}  // namespace sound
}  // namespace plat

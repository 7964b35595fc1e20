#pragma once
// The mixer behind the FSOUND_* and FMUSIC_* calls: 32 channels of samples
// and streams plus the loaded tracker songs. One instance, guarded by one lock
// because the SDL device pulls audio from its own thread; nothing outside
// platform/sound sees either.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sound/fsound.h"
#include "platform/sound/sources.h"

// A sample's file is read in two steps on the decoder's thread: its header
// (channels, rate and frames) soon after loading, the sound itself when it is
// first played through a device. The silent mixer needs only the header. A
// play that comes before the header was read reads it there and then.
struct FSOUND_SAMPLE {
    enum class State { Pending, Header, Queued, Decoded, Failed };
    plat::sound::PcmData data;
    unsigned mode = FSOUND_LOOP_OFF;
    std::string path;
    State state = State::Pending;
    uint64_t id = 0;  // tells a freed sample from a new one at the same address
};

struct FSOUND_STREAM {
    std::unique_ptr<plat::sound::StreamDecoder> decoder;
    unsigned mode = FSOUND_LOOP_OFF;
    int channel = -1;  // channel number of its latest play
};

struct FMUSIC_MODULE {
    std::unique_ptr<plat::sound::SongRenderer> renderer;
    bool playing = false;
    bool loop = false;
    int volume = 256;
    int64_t position = 0;  // output frames since its start
};

namespace plat::sound {

inline constexpr int kChannelCount = 32;

struct Channel {
    uint32_t generation = 0;
    FSOUND_SAMPLE* sample = nullptr;  // exactly one of sample and stream while busy
    FSOUND_STREAM* stream = nullptr;
    bool loop = false;
    int volume = 255;
    uint64_t pos = 0;   // source frames, 32.32 fixed point
    uint64_t step = 0;  // source frames per output frame, 32.32
    int64_t length = 0;

    bool Busy() const { return sample || stream; }
};

class Mixer {
public:
    // Lock held by every call and by the device's pull.
    std::mutex lock;

    Channel channels[kChannelCount];
    std::vector<FMUSIC_MODULE*> songs;
    int sfxMaster = 255;
    // The samples alive, by their id, so that a decode finishing after its
    // sample was freed lands nowhere.
    std::unordered_map<FSOUND_SAMPLE*, uint64_t> samples;

    // What the decoder read for a sample that is still alive and still
    // waiting for it: the header (pcm empty) or the whole sound, whose real
    // length the channels playing it take (a file can decode shorter than it
    // declares).
    void TakeDecoded(FSOUND_SAMPLE* sample, uint64_t id, bool headerOnly, bool ok, PcmData&& data);

    // The channel a number names now, or nullptr (unknown, stale, or free).
    Channel* Find(int number);
    int NumberOf(const Channel& c) const;
    // Starts a source on a free channel or on the index given.
    int Start(int channelArg, FSOUND_SAMPLE* sample, FSOUND_STREAM* stream);
    void StopChannel(Channel& c);
    void StopAll();

    // Moves everything on by frames of output. With out, mixes interleaved
    // stereo into it; without, only positions move (nothing is decoded).
    void Mix(int16_t* out, int frames);
    void Skip(int64_t frames);

private:
    void MixChannel(Channel& c, float* acc, int frames);
    void SkipChannel(Channel& c, int64_t frames);
    void MixSong(FMUSIC_MODULE& song, float* acc, int frames);
    void SkipSong(FMUSIC_MODULE& song, int64_t frames);
    std::vector<float> acc_;
    std::vector<int16_t> songBuffer_;
};

// The one mixer.
Mixer& GetMixer();

// Asks the decoder thread to read a new sample's header, or a sample's whole
// sound (State::Queued). Call with the mixer's lock held; the decoder takes
// it only to hand the result over.
void QueueHeader(FSOUND_SAMPLE* sample);
void QueueDecode(FSOUND_SAMPLE* sample);
// Reads a pending header at once. Call with the mixer's lock held. False when
// the sample cannot play (State::Failed).
bool EnsureHeader(FSOUND_SAMPLE* sample);
// Reads every queued sample at once on the calling thread, for tests that
// mix by hand. Call without the lock.
void FinishDecodes();

}  // namespace plat::sound

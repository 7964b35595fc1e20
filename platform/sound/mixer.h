#pragma once
// The mixer behind the FSOUND_* and FMUSIC_* calls: 32 channels of samples
// and streams plus the loaded tracker songs. One instance, guarded by one lock
// because the SDL device pulls audio from its own thread; nothing outside
// platform/sound sees either.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/sound/fsound.h"
#include "platform/sound/sources.h"

struct FSOUND_SAMPLE {
    plat::sound::PcmData data;
    unsigned mode = FSOUND_LOOP_OFF;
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

}  // namespace plat::sound

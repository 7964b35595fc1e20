/*
 * Mixes the channels and the playing songs into 16-bit stereo, or moves them on by the same time
 * without making sound. Start fills a channel and hands out a number that Find later checks; Mix
 * and Skip then advance each busy channel until its length ends or loops it. Nothing here takes
 * the lock, so callers must hold it.
 */
#include "platform/sound/mixer.h"

#include <algorithm>
#include <cmath>

namespace plat::sound {
namespace {

constexpr int kIndexBits = 5;  // 32 channels
// 26 bits are left for the generation, so the largest number still fits a positive int.
constexpr uint32_t kMaxGeneration = (1u << (31 - kIndexBits)) - 1;
constexpr double kFixedOne = 4294967296.0;

// Source frames per output frame in 32.32 fixed point: 22050 Hz gives 0.5, that is 2147483648.
uint64_t StepFor(int rate) {
    return static_cast<uint64_t>(std::llround(static_cast<double>(rate) / kMixRate * kFixedOne));
}

inline void FrameOf(const PcmData& d, int64_t i, float& l, float& r) {
    const int16_t* p = d.pcm.data() + i * d.channels;
    l = p[0] * (1.0f / 32768.0f);
    r = d.channels == 2 ? p[1] * (1.0f / 32768.0f) : l;
}

}  // namespace

Mixer& GetMixer() {
    static Mixer* mixer = new Mixer();  // never destroyed: the device thread may outlive statics
    return *mixer;
}

// Number 35 is 1 * 32 + 3: channel 3 in generation 1. A plain index such as 3 carries generation
// 0, which Start never hands out, so it finds nothing.
Channel* Mixer::Find(int number) {
    if (number < 0) return nullptr;
    uint32_t index = static_cast<uint32_t>(number) & (kChannelCount - 1);
    uint32_t generation = static_cast<uint32_t>(number) >> kIndexBits;
    Channel& c = channels[index];
    if (generation == 0 || c.generation != generation || !c.Busy()) return nullptr;
    return &c;
}

int Mixer::NumberOf(const Channel& c) const {
    return static_cast<int>((c.generation << kIndexBits) | static_cast<uint32_t>(&c - channels));
}

// One of sample and stream must be set. Each start raises the generation, wrapping to 1 and not 0,
// which makes the channel's earlier number stale.
int Mixer::Start(int channelArg, FSOUND_SAMPLE* sample, FSOUND_STREAM* stream) {
    Channel* c = nullptr;
    if (channelArg == FSOUND_FREE) {
        for (Channel& candidate : channels)
            if (!candidate.Busy()) {
                c = &candidate;
                break;
            }
    } else if (channelArg >= 0 && channelArg < kChannelCount) {
        c = &channels[channelArg];
        if (c->Busy()) StopChannel(*c);
    }
    if (!c) return -1;
    c->generation = c->generation >= kMaxGeneration ? 1 : c->generation + 1;
    c->sample = sample;
    c->stream = stream;
    c->volume = 255;
    c->pos = 0;
    if (sample) {
        c->loop = sample->mode == FSOUND_LOOP_NORMAL;
        c->step = StepFor(sample->data.rate);
        c->length = sample->data.frames;
    } else {
        c->loop = stream->mode == FSOUND_LOOP_NORMAL;
        c->step = StepFor(stream->decoder->Rate());
        c->length = stream->decoder->Frames();
        stream->channel = NumberOf(*c);
    }
    return NumberOf(*c);
}

// A result may come after its sample was freed, so the pointer serves only as a key until both it
// and the id match.
void Mixer::TakeDecoded(FSOUND_SAMPLE* sample, uint64_t id, bool headerOnly, bool ok, PcmData&& data) {
    auto it = samples.find(sample);
    if (it == samples.end() || it->second != id) return;
    using State = FSOUND_SAMPLE::State;
    if (headerOnly) {
        // A play may have read it first.
        if (sample->state != State::Pending) return;
        if (ok) sample->data = std::move(data);
        sample->state = ok ? State::Header : State::Failed;
        return;
    }
    if (sample->state != State::Queued) return;
    if (!ok) {
        sample->state = FSOUND_SAMPLE::State::Failed;
        for (Channel& c : channels)
            if (c.sample == sample) StopChannel(c);
        return;
    }
    sample->data = std::move(data);
    sample->state = FSOUND_SAMPLE::State::Decoded;
    // MixChannel reads up to the channel's length, so it must follow the decoded frame count if
    // the header declared another.
    for (Channel& c : channels)
        if (c.sample == sample) c.length = sample->data.frames;
}

void Mixer::StopChannel(Channel& c) {
    c.sample = nullptr;
    c.stream = nullptr;
}

void Mixer::StopAll() {
    for (Channel& c : channels) StopChannel(c);
}

void Mixer::Mix(int16_t* out, int frames) {
    acc_.assign(static_cast<size_t>(frames) * 2, 0.0f);
    for (Channel& c : channels)
        if (c.Busy()) MixChannel(c, acc_.data(), frames);
    for (FMUSIC_MODULE* song : songs)
        if (song->playing) MixSong(*song, acc_.data(), frames);
    for (size_t i = 0; i < acc_.size(); ++i) {
        // Loud sums are clamped, not wrapped: two sounds at 0.75 give 49152, written as 32767.
        float v = std::clamp(acc_[i] * 32768.0f, -32768.0f, 32767.0f);
        out[i] = static_cast<int16_t>(std::lrint(v));
    }
}

void Mixer::Skip(int64_t frames) {
    if (frames <= 0) return;
    for (Channel& c : channels)
        if (c.Busy()) SkipChannel(c, frames);
    for (FMUSIC_MODULE* song : songs)
        if (song->playing) SkipSong(*song, frames);
}

void Mixer::MixChannel(Channel& c, float* acc, int frames) {
    // A sample still being read waits at its start, silent.
    if (c.sample && c.sample->state != FSOUND_SAMPLE::State::Decoded) return;
    float gain = c.volume / 255.0f;
    if (c.sample) gain *= sfxMaster / 255.0f;
    for (int n = 0; n < frames; ++n) {
        int64_t i = static_cast<int64_t>(c.pos >> 32);
        if (i >= c.length) {
            if (!c.loop || c.length <= 0) {
                StopChannel(c);
                return;
            }
            // Keeps the overshoot: position 1000.5 in a 1000-frame loop becomes 0.5. If one
            // subtraction is not enough, because a step is longer than the sound, it restarts at
            // 0.
            c.pos -= static_cast<uint64_t>(c.length) << 32;
            i = static_cast<int64_t>(c.pos >> 32);
            if (i >= c.length) c.pos = 0, i = 0;
        }
        float frac = static_cast<float>(static_cast<uint32_t>(c.pos)) * (1.0f / 4294967296.0f);
        float al, ar, bl, br;
        if (c.sample) {
            const PcmData& d = c.sample->data;
            FrameOf(d, i, al, ar);
            // A looping sound blends its last frame into frame 0; otherwise the last frame is
            // held.
            if (i + 1 < c.length) FrameOf(d, i + 1, bl, br);
            else if (c.loop) FrameOf(d, 0, bl, br);
            else bl = al, br = ar;
        } else {
            StreamDecoder& d = *c.stream->decoder;
            if (!d.Get(i, al, ar)) {
                // The file ended before the frame count it declared.
                c.length = i;
                // Redoes this output frame with the shortened length, so the check above now loops
                // or stops the channel.
                --n;
                if (c.length <= 0) c.loop = false;
                continue;
            }
            if (frac == 0.0f || !d.Get(i + 1, bl, br)) bl = al, br = ar;
        }
        acc[2 * n] += gain * (al + (bl - al) * frac);
        acc[2 * n + 1] += gain * (ar + (br - ar) * frac);
        c.pos += c.step;
    }
}

// Needs frames > 0, which Skip ensures. The product can pass 64 bits, hence the wider type. A
// 1000-frame loop at 900, moved 300 frames at step 1.0, lands on 1200 % 1000 = 200.
void Mixer::SkipChannel(Channel& c, int64_t frames) {
    unsigned __int128 end = static_cast<unsigned __int128>(c.pos) + static_cast<unsigned __int128>(c.step) * frames;
    unsigned __int128 length = static_cast<unsigned __int128>(c.length) << 32;
    if (end < length) {
        c.pos = static_cast<uint64_t>(end);
    } else if (c.loop && length > 0) {
        c.pos = static_cast<uint64_t>(end % length);
    } else {
        StopChannel(c);
    }
}

void Mixer::MixSong(FMUSIC_MODULE& song, float* acc, int frames) {
    songBuffer_.resize(static_cast<size_t>(frames) * 2);
    bool more = song.renderer->Render(songBuffer_.data(), frames, song.loop);
    float gain = song.volume / 256.0f / 32768.0f;
    for (int i = 0; i < frames * 2; ++i) acc[i] += gain * songBuffer_[i];
    song.position += frames;
    if (!more) song.playing = false;
}

// The renderer is not run, only the count moves: 1500 ms make 66150 frames, so a looping song at
// 70000 goes to 3850, and one without a loop stops.
void Mixer::SkipSong(FMUSIC_MODULE& song, int64_t frames) {
    song.position += frames;
    int64_t total = static_cast<int64_t>(song.renderer->TotalMs()) * kMixRate / 1000;
    if (song.position < total) return;
    if (song.loop && total > 0) song.position %= total;
    else song.playing = false;
}

}  // namespace plat::sound

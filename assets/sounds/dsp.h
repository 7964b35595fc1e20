#pragma once
// Small signal-processing kit for the sound generator: oscillators, noise,
// filters, envelopes, a reverb, resampling, loop seams and loudness.
// Everything is deterministic: each sound draws from its own seeded generator,
// so the set comes out the same whatever order the sounds are rendered in.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace snd {

constexpr int kRate = 44100;
constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2.0f * kPi;

using Buffer = std::vector<float>;

inline size_t Frames(double seconds) { return static_cast<size_t>(seconds * kRate + 0.5); }

// FNV-1a, for seeds and Ogg stream serials derived from file names.
uint32_t HashName(const char* text);

class Rng {
public:
    explicit Rng(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}
    uint32_t Next() {
        s_ ^= s_ >> 12;
        s_ ^= s_ << 25;
        s_ ^= s_ >> 27;
        return static_cast<uint32_t>((s_ * 0x2545F4914F6CDD1Dull) >> 32);
    }
    float Uni() { return static_cast<float>(Next() >> 8) / 16777216.0f; }  // [0, 1)
    float Bi() { return Uni() * 2.0f - 1.0f; }                              // [-1, 1)
    float Range(float a, float b) { return a + (b - a) * Uni(); }
    int Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint32_t>(n)); }
    bool Chance(float p) { return Uni() < p; }

private:
    uint64_t s_;
};

// Direct-form biquad with the usual audio-cookbook designs.
struct Biquad {
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    float z1 = 0, z2 = 0;
    float Run(float x) {
        float y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
    void LowPass(float f, float q = 0.707f);
    void HighPass(float f, float q = 0.707f);
    void BandPass(float f, float q);  // 0 dB at the centre
    void Peak(float f, float q, float gainDb);
    void HighShelf(float f, float gainDb);
    void LowShelf(float f, float gainDb);
};

struct OnePole {
    float a = 0, z = 0;
    void Set(float cutoff) { a = 1.0f - std::exp(-kTwoPi * cutoff / kRate); }
    float Low(float x) { return z += a * (x - z); }
    float High(float x) { return x - Low(x); }
};

// Pink-ish noise (Kellet's economy filter over white noise).
class PinkNoise {
public:
    explicit PinkNoise(Rng& rng) : rng_(rng) {}
    float Next();

private:
    Rng& rng_;
    float b0_ = 0, b1_ = 0, b2_ = 0;
};

// Attack then exponential decay (tau in seconds); t in seconds.
inline float Perc(float t, float attack, float tau) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}
// Raised-cosine window rising over [0, a], flat, falling over the last r of len.
inline float Window(float t, float len, float a, float r) {
    if (t < 0 || t > len) return 0;
    if (t < a) return 0.5f - 0.5f * std::cos(kPi * t / a);
    if (t > len - r) return 0.5f - 0.5f * std::cos(kPi * (len - t) / r);
    return 1;
}
inline float DbToGain(float db) { return std::pow(10.0f, db / 20.0f); }
inline float MidiToHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

// Adds src into dst at offset; with wrap the writing wraps round the end (loops).
void MixAt(Buffer& dst, const Buffer& src, long offset = 0, float gain = 1.0f, bool wrap = false);
void Scale(Buffer& b, float gain);
void FadeIn(Buffer& b, double seconds);
void FadeOut(Buffer& b, double seconds);
// Cubic (Hermite) resampling; ratio > 1 reads faster (higher and shorter).
Buffer Resample(const Buffer& in, double ratio);
// x holds the loop's length plus `overlap` more frames of the same signal; the
// tail is cross-faded into the head so the loop's end flows into its start.
void CloseLoop(Buffer& x, size_t overlap);
// Takes off rumble below the hearing range and any offset. A loop is filtered
// round its circle (the filter warmed up on one pass, kept on the second), so
// its seam stays closed.
void RemoveRumble(Buffer& b, float cutoff, bool loop);
// Small room / open-air reverb (parallel combs and all-passes), mono in and out.
Buffer Reverb(const Buffer& in, float roomSize, float damping, float wet, double tailSeconds);
// Stereo version: one input, two decorrelated outputs.
void ReverbStereo(const Buffer& in, Buffer& outL, Buffer& outR, float roomSize, float damping);
// Gentle compressor (peak follower, soft knee), for voices.
void Compress(Buffer& b, float thresholdDb, float ratio, float attackMs, float releaseMs);
// Gated, frequency-weighted loudness in dB (0 dB = a full-scale 1 kHz sine).
float Loudness(const float* samples, size_t frames, int channels);
float PeakOf(const float* samples, size_t count);
// Gain to the target loudness, held back so the peak stays below the ceiling.
void Master(float* samples, size_t frames, int channels, float targetDb, float ceilingDb);
inline void Master(Buffer& b, float targetDb, float ceilingDb = -1.0f) {
    Master(b.data(), b.size(), 1, targetDb, ceilingDb);
}

}  // namespace snd

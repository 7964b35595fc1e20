/*
 * Signal tools for generating sounds: filters, noise, mixing, resampling, loop closing, reverb,
 * compression and final levelling. Most work in place on a buffer of samples, while Resample and
 * the reverbs build new output. The Biquad methods only compute coefficients; RemoveRumble and
 * Loudness then run samples through such filters. Master comes last for a finished sound, because
 * it measures with Loudness and PeakOf and any later change would undo the level and ceiling it
 * sets.
 */
#include "assets/sounds/dsp.h"

#include <algorithm>

namespace snd {

// 32-bit FNV-1a: the xor comes before the multiply, and the product wraps modulo 2^32. The cast to
// unsigned char gives bytes above 127 the same hash whether or not char is signed.
uint32_t HashName(const char* text) {
    uint32_t h = 2166136261u;
    for (const char* p = text; *p; ++p) {
        h ^= static_cast<unsigned char>(*p);
        h *= 16777619u;
    }
    return h;
}

namespace {
struct Coeffs {
    float w, cw, sw;
};
// The clamp keeps w between zero and 0.9 pi, so its sine stays positive. The filters derive alpha
// from that sine, and a zero or negative alpha would make them ring forever or blow up.
Coeffs Prep(float f) {
    f = std::clamp(f, 10.0f, kRate * 0.45f);
    float w = kTwoPi * f / kRate;
    return {w, std::cos(w), std::sin(w)};
}
}  // namespace

// Dividing by a0 normalises the filter. The gain at 0 Hz is then exactly 1, and q sets the gain at
// f itself.
void Biquad::LowPass(float f, float q) {
    Coeffs c = Prep(f);
    float alpha = c.sw / (2 * q), a0 = 1 + alpha;
    b0 = (1 - c.cw) / 2 / a0;
    b1 = (1 - c.cw) / a0;
    b2 = b0;
    a1 = -2 * c.cw / a0;
    a2 = (1 - alpha) / a0;
}

void Biquad::HighPass(float f, float q) {
    Coeffs c = Prep(f);
    float alpha = c.sw / (2 * q), a0 = 1 + alpha;
    b0 = (1 + c.cw) / 2 / a0;
    b1 = -(1 + c.cw) / a0;
    b2 = b0;
    a1 = -2 * c.cw / a0;
    a2 = (1 - alpha) / a0;
}

// The gain is 1 at f whatever q is; a larger q only narrows the band.
void Biquad::BandPass(float f, float q) {
    Coeffs c = Prep(f);
    float alpha = c.sw / (2 * q), a0 = 1 + alpha;
    b0 = alpha / a0;
    b1 = 0;
    b2 = -alpha / a0;
    a1 = -2 * c.cw / a0;
    a2 = (1 - alpha) / a0;
}

// A is the square root of the wanted gain, because it is applied once in the numerator and once in
// the denominator. For 6 dB, A is about 1.41 and the gain at f about 2. A negative gainDb cuts,
// and 0 leaves the sound unchanged.
void Biquad::Peak(float f, float q, float gainDb) {
    Coeffs c = Prep(f);
    float A = std::pow(10.0f, gainDb / 40.0f);
    float alpha = c.sw / (2 * q), a0 = 1 + alpha / A;
    b0 = (1 + alpha * A) / a0;
    b1 = -2 * c.cw / a0;
    b2 = (1 - alpha * A) / a0;
    a1 = b1;
    a2 = (1 - alpha / A) / a0;
}

// Frequencies well above f gain gainDb and those well below keep their level. The sqrt(2) fixes
// the slope at the steepest that has no bump.
void Biquad::HighShelf(float f, float gainDb) {
    Coeffs c = Prep(f);
    float A = std::pow(10.0f, gainDb / 40.0f);
    float alpha = c.sw / 2 * std::sqrt(2.0f), sA = 2 * std::sqrt(A) * alpha;
    float a0 = (A + 1) - (A - 1) * c.cw + sA;
    b0 = A * ((A + 1) + (A - 1) * c.cw + sA) / a0;
    b1 = -2 * A * ((A - 1) + (A + 1) * c.cw) / a0;
    b2 = A * ((A + 1) + (A - 1) * c.cw - sA) / a0;
    a1 = 2 * ((A - 1) - (A + 1) * c.cw) / a0;
    a2 = ((A + 1) - (A - 1) * c.cw - sA) / a0;
}

// The mirror image of HighShelf: the signs of the cosine terms swap, so the gain falls on the low
// side.
void Biquad::LowShelf(float f, float gainDb) {
    Coeffs c = Prep(f);
    float A = std::pow(10.0f, gainDb / 40.0f);
    float alpha = c.sw / 2 * std::sqrt(2.0f), sA = 2 * std::sqrt(A) * alpha;
    float a0 = (A + 1) + (A - 1) * c.cw + sA;
    b0 = A * ((A + 1) - (A - 1) * c.cw + sA) / a0;
    b1 = 2 * A * ((A - 1) - (A + 1) * c.cw) / a0;
    b2 = A * ((A + 1) - (A - 1) * c.cw - sA) / a0;
    a1 = -2 * ((A - 1) + (A + 1) * c.cw) / a0;
    a2 = ((A + 1) + (A - 1) * c.cw - sA) / a0;
}

// Sums three smoothed copies of one white noise, with memories of roughly 425, 27 and 2 samples,
// plus a little of the raw noise. Together they approximate a fall of 3 dB per octave.
float PinkNoise::Next() {
    float w = rng_.Bi();
    b0_ = 0.99765f * b0_ + w * 0.0990460f;
    b1_ = 0.96300f * b1_ + w * 0.2965164f;
    b2_ = 0.57000f * b2_ + w * 1.0526913f;
    return (b0_ + b1_ + b2_ + w * 0.1848f) * 0.25f;
}

// Adds to dst and never lengthens it. Without wrap, samples outside are dropped; with wrap, they
// come round, so in a loop of 100 samples offset 95 puts the sixth sample at index 0.
void MixAt(Buffer& dst, const Buffer& src, long offset, float gain, bool wrap) {
    long n = static_cast<long>(dst.size());
    if (n == 0) return;
    for (size_t i = 0; i < src.size(); ++i) {
        long j = offset + static_cast<long>(i);
        if (wrap) {
            j %= n;
            // The remainder of a negative number is negative in C++: -3 % 100 is -3, which becomes
            // 97.
            if (j < 0) j += n;
        } else if (j < 0 || j >= n) {
            continue;
        }
        dst[j] += src[i] * gain;
    }
}

void Scale(Buffer& b, float gain) {
    for (float& s : b) s *= gain;
}

void FadeIn(Buffer& b, double seconds) {
    size_t n = std::min(b.size(), Frames(seconds));
    for (size_t i = 0; i < n; ++i) b[i] *= static_cast<float>(i) / n;
}

void FadeOut(Buffer& b, double seconds) {
    size_t n = std::min(b.size(), Frames(seconds));
    for (size_t i = 0; i < n; ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / n;
}

// ratio is the input step per output sample: 2 halves the length and raises the pitch an octave.
// Four neighbours define a cubic that passes through y1 at t = 0 and y2 at t = 1; past the ends
// the edge sample repeats.
Buffer Resample(const Buffer& in, double ratio) {
    if (in.size() < 4 || ratio <= 0) return in;
    size_t n = static_cast<size_t>((in.size() - 1) / ratio);
    Buffer out(n);
    auto at = [&](long i) { return in[std::clamp<long>(i, 0, static_cast<long>(in.size()) - 1)]; };
    for (size_t i = 0; i < n; ++i) {
        double pos = i * ratio;
        long k = static_cast<long>(pos);
        float t = static_cast<float>(pos - k);
        float y0 = at(k - 1), y1 = at(k), y2 = at(k + 1), y3 = at(k + 2);
        float c1 = 0.5f * (y2 - y0);
        float c2 = y0 - 2.5f * y1 + 2.0f * y2 - 0.5f * y3;
        float c3 = 0.5f * (y3 - y0) + 1.5f * (y1 - y2);
        out[i] = ((c3 * t + c2) * t + c1) * t + y1;
    }
    return out;
}

// Shortens x by overlap. With 1000 samples and an overlap of 100, the loop is 900 long and x[0]
// becomes almost x[900], the natural successor of x[899]. A buffer of at most twice the overlap is
// left as it is.
void CloseLoop(Buffer& x, size_t overlap) {
    if (x.size() <= overlap * 2) return;
    size_t len = x.size() - overlap;
    for (size_t i = 0; i < overlap; ++i) {
        // Equal-power cross-fade: the head fades in while the tail, which
        // continues the end of the loop, fades out.
        float t = (i + 0.5f) / overlap;
        float in = std::sin(t * kPi / 2), out = std::cos(t * kPi / 2);
        x[i] = x[i] * in + x[len + i] * out;
    }
    x.resize(len);
}

void RemoveRumble(Buffer& b, float cutoff, bool loop) {
    Biquad hp;
    hp.HighPass(cutoff, 0.707f);
    // A first pass with its output discarded leaves the filter in the state it has at the end of
    // the loop, so the seam gets no start-up jolt.
    if (loop)
        for (float s : b) hp.Run(s);
    for (float& s : b) s = hp.Run(s);
}

namespace {

// A delay line feeding back into itself through a one-pole low-pass. A higher damp makes the
// repeats lose their treble faster; feedback must stay below 1 or they never die away.
class Comb {
public:
    explicit Comb(size_t n) : buf_(n, 0.0f) {}
    float Run(float x, float feedback, float damp) {
        float y = buf_[i_];
        store_ = y * (1 - damp) + store_ * damp;
        buf_[i_] = x + store_ * feedback;
        if (++i_ >= buf_.size()) i_ = 0;
        return y;
    }

private:
    std::vector<float> buf_;
    size_t i_ = 0;
    float store_ = 0;
};

class AllPass {
public:
    explicit AllPass(size_t n) : buf_(n, 0.0f) {}
    float Run(float x) {
        float b = buf_[i_];
        float y = -x + b;
        buf_[i_] = x + b * 0.5f;
        if (++i_ >= buf_.size()) i_ = 0;
        return y;
    }

private:
    std::vector<float> buf_;
    size_t i_ = 0;
};

// Eight combs in parallel make the decaying echoes, then four all-passes in series smear them into
// a dense tail. A roomSize of 0.5 gives a feedback of 0.84, and 1 gives 0.98. out must not be the
// same buffer as in, because it is cleared first.
void RunReverb(const Buffer& in, Buffer& out, size_t frames, float roomSize, float damping, int spread) {
    static const int kComb[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static const int kAll[4] = {556, 441, 341, 225};
    std::vector<Comb> combs;
    std::vector<AllPass> alls;
    for (int c : kComb) combs.emplace_back(c + spread);
    for (int a : kAll) alls.emplace_back(a + spread);
    float feedback = 0.7f + 0.28f * roomSize;
    out.assign(frames, 0.0f);
    for (size_t i = 0; i < frames; ++i) {
        float x = (i < in.size() ? in[i] : 0.0f) * 0.015f;
        float y = 0;
        for (Comb& c : combs) y += c.Run(x, feedback, damping);
        for (AllPass& a : alls) y = a.Run(y);
        out[i] = y;
    }
}

}  // namespace

Buffer Reverb(const Buffer& in, float roomSize, float damping, float wet, double tailSeconds) {
    Buffer tail;
    size_t frames = in.size() + Frames(tailSeconds);
    RunReverb(in, tail, frames, roomSize, damping, 0);
    Buffer out(frames, 0.0f);
    for (size_t i = 0; i < frames; ++i) out[i] = (i < in.size() ? in[i] : 0.0f) + tail[i] * wet;
    return out;
}

// Returns the reverb alone, without the dry sound, cut to the input's length. The right side's
// delays are 23 samples longer, so the two sides differ and sound wide.
void ReverbStereo(const Buffer& in, Buffer& outL, Buffer& outR, float roomSize, float damping) {
    RunReverb(in, outL, in.size(), roomSize, damping, 0);
    RunReverb(in, outR, in.size(), roomSize, damping, 23);
}

void Compress(Buffer& b, float thresholdDb, float ratio, float attackMs, float releaseMs) {
    float att = std::exp(-1.0f / (attackMs * 0.001f * kRate));
    float rel = std::exp(-1.0f / (releaseMs * 0.001f * kRate));
    float env = 0;
    for (float& s : b) {
        float a = std::fabs(s);
        // The envelope follows rising levels at the attack speed and falling ones at the release
        // speed.
        env = a > env ? att * env + (1 - att) * a : rel * env + (1 - rel) * a;
        float db = 20.0f * std::log10(env + 1e-9f);
        // With a threshold of -20 dB and a ratio of 4, an envelope at -8 dB is 12 over and gets -9
        // dB, which leaves 3 over.
        if (db > thresholdDb) s *= DbToGain((thresholdDb - db) * (1 - 1 / ratio));
    }
}

float PeakOf(const float* samples, size_t count) {
    float p = 0;
    for (size_t i = 0; i < count; ++i) p = std::max(p, std::fabs(samples[i]));
    return p;
}

float Loudness(const float* samples, size_t frames, int channels) {
    if (frames == 0) return -100.0f;
    // Weighting: the ear hears little below 100 Hz and a little more above 2 kHz.
    std::vector<double> weighted(frames, 0.0);
    for (int c = 0; c < channels; ++c) {
        Biquad hp, shelf;
        hp.HighPass(60.0f, 0.5f);
        shelf.HighShelf(1500.0f, 4.0f);
        for (size_t i = 0; i < frames; ++i) {
            float y = shelf.Run(hp.Run(samples[i * channels + c]));
            weighted[i] += static_cast<double>(y) * y / channels;
        }
    }
    // A sound shorter than 0.1 s forms a single block. In longer ones an incomplete last block is
    // ignored.
    size_t block = std::min(frames, Frames(0.1));
    std::vector<double> blocks;
    for (size_t start = 0; start + block <= frames; start += block) {
        double ms = 0;
        for (size_t i = start; i < start + block; ++i) ms += weighted[i];
        blocks.push_back(ms / block);
    }
    // The factor 2 makes a full-scale sine, whose mean square is 0.5, read 0 dB.
    auto toDb = [](double ms) { return 10.0 * std::log10(2.0 * ms + 1e-12); };
    double sum = 0;
    int count = 0;
    for (double ms : blocks)
        if (toDb(ms) > -70.0) sum += ms, ++count;
    if (count == 0) return -100.0f;
    // Second gate: blocks more than 10 dB under the first average are left out, so pauses don't
    // lower the result. The loudest block always passes, which keeps count above zero.
    double gate = toDb(sum / count) - 10.0;
    double gated = 0;
    count = 0;
    for (double ms : blocks)
        if (toDb(ms) > gate) gated += ms, ++count;
    return static_cast<float>(toDb(gated / count));
}

void Master(float* samples, size_t frames, int channels, float targetDb, float ceilingDb) {
    float loud = Loudness(samples, frames, channels);
    float peak = PeakOf(samples, frames * channels);
    // Covers silence and also zero frames, where frames - 1 below would wrap around.
    if (peak <= 0) return;
    float ceiling = DbToGain(ceilingDb);
    // The limiter takes at most 6 dB off a transient; beyond that the whole
    // sound is turned down instead.
    float gain = std::min(DbToGain(targetDb - loud), 2.0f * ceiling / peak);
    // One gain per frame, shared by all channels, so limiting doesn't shift the stereo image.
    std::vector<float> g(frames, 1.0f);
    for (size_t i = 0; i < frames; ++i) {
        float m = 0;
        for (int c = 0; c < channels; ++c) m = std::max(m, std::fabs(samples[i * channels + c]));
        m *= gain;
        if (m > ceiling) g[i] = ceiling / m;
    }
    const float att = std::exp(-1.0f / (0.003f * kRate));
    const float rel = std::exp(-1.0f / (0.08f * kRate));
    // Running backwards lets the gain sink before a peak arrives; the forward pass then lets it
    // recover more slowly. Both take the minimum, so no frame rises above the gain its own peak
    // allows.
    for (size_t i = frames - 1; i-- > 0;) g[i] = std::min(g[i], 1 - (1 - g[i + 1]) * att);
    for (size_t i = 1; i < frames; ++i) g[i] = std::min(g[i], 1 - (1 - g[i - 1]) * rel);
    for (size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) samples[i * channels + c] *= gain * g[i];
}

}  // namespace snd

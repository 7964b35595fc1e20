// The synthesised effects: each one is built from oscillators, noise, filters
// and envelopes to sound like what its name says.
#include <algorithm>
#include <cstring>
#include <functional>

#include "assets/sounds/catalogue.h"

namespace snd {

namespace {

using Fn = std::function<float(float)>;

// Renders mono sounds into float buffers. A few generators (decaying partials, gliding tones,
// filtered noise, pulsed voices) return fresh buffers, which the named effects layer with MixAt
// and Place and often pass through Reverb. kEffects ties file names to effect functions, and
// FindEffect looks them up. One Rng runs by reference through a whole effect, so adding or
// dropping a draw, or changing the length of a noise, alters the random values that follow. In
// loops with a noise bed, CloseLoop must come before any event is placed with wrap, because
// wrapping works round the final length.
struct Mode {
    // The decay time tau is in seconds: the partial falls to about 37% after one tau and to 1%
    // after 4.6 of them. The gain is linear and relative to the other partials.
    float hz, tau, gain;
};

// Sum of exponentially decaying partials: struck wood, stone, metal, glass.
Buffer Modal(std::initializer_list<Mode> modes, double len, float attack = 0.001f, float bend = 0.0f) {
    // Partials are summed without normalising, so gains of 1, 0.4 and 0.2 can reach 1.6 when their
    // crests meet. Values above 1 are fine in a float buffer and are left for a later gain stage.
    Buffer out(Frames(len), 0.0f);
    for (const Mode& m : modes) {
        float phase = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            float t = static_cast<float>(i) / kRate;
            float env = Perc(t, attack, m.tau);
            // Once past the attack the envelope can only fall, so at 1e-4 (-80 dB, about 9.2 tau)
            // the rest of this partial is skipped. The test on the attack is essential: Perc gives
            // 0 at t = 0, which would otherwise end the partial on its first frame.
            if (env < 1e-4f && t > attack) break;
            // The pitch starts at hz * (1 + bend) and relaxes with a 30 ms time constant. With
            // bend 0.15 a 330 Hz partial starts near 380 Hz.
            float hz = m.hz * (1.0f + bend * std::exp(-t / 0.03f));
            // The phase is accumulated step by step because the frequency changes; computing sin(2
            // pi hz t) from the current hz would make the phase jump as hz moves.
            phase += kTwoPi * hz / kRate;
            out[i] += std::sin(phase) * env * m.gain;
        }
    }
    return out;
}

// A sine whose frequency and level follow functions of time.
Buffer Tone(double len, const Fn& hz, const Fn& amp, float second = 0.0f, float third = 0.0f) {
    Buffer out(Frames(len), 0.0f);
    // One phase drives the fundamental and both overtones, so they stay locked together through
    // any glide. The weights second and third are levels relative to the fundamental.
    float phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        phase += kTwoPi * hz(t) / kRate;
        // Taking off a whole number of turns leaves sin(phase), sin(2 * phase) and sin(3 * phase)
        // unchanged, while keeping the float small enough to hold fine phase steps in long sounds.
        if (phase > kTwoPi * 64) phase -= kTwoPi * 64;
        out[i] = amp(t) * (std::sin(phase) + second * std::sin(2 * phase) + third * std::sin(3 * phase));
    }
    return out;
}

// White noise through a band (high-pass lo, low-pass hi) under an envelope.
Buffer Noise(Rng& r, double len, float lo, float hi, const Fn& env) {
    Buffer out(Frames(len), 0.0f);
    // Two low-passes in series make the upper edge twice as steep as the lower one, which has a
    // single high-pass.
    Biquad hp, lp, lp2;
    hp.HighPass(lo);
    lp.LowPass(hi);
    lp2.LowPass(hi);
    for (size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        // The envelope is applied after the filters, so a sharp attack stays sharp instead of
        // being smeared by their ringing. One random number is drawn per frame even where the
        // envelope is 0, so the length alone decides how far the generator advances.
        out[i] = lp2.Run(lp.Run(hp.Run(r.Bi()))) * env(t);
    }
    return out;
}

// Noise through a band-pass whose centre moves with time.
Buffer SweptNoise(Rng& r, double len, const Fn& centre, float q, const Fn& env, bool pink = false) {
    Buffer out(Frames(len), 0.0f);
    Biquad bp;
    // The pink source keeps a reference to r, so both kinds of noise draw from the same sequence.
    PinkNoise pn(r);
    for (size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        // The filter is redesigned every 32 frames, about 0.7 ms, which is fine enough for a
        // smooth sweep and far cheaper than doing it for each sample. Frame 0 passes the test, so
        // the filter is set before its first use. The centre must stay above zero and below half
        // the sample rate.
        if (i % 32 == 0) bp.BandPass(centre(t), q);
        // Pink noise is raised threefold to bring it nearer to the level of the white noise.
        float x = pink ? pn.Next() * 3.0f : r.Bi();
        out[i] = bp.Run(x) * env(t);
    }
    return out;
}

// A pulse train (a crude glottis) through vowel formants: coughs, babies, belches.
struct Vowel {
    // Centre frequencies of the three resonances, in Hz.
    float f1, f2, f3;
};
Buffer Voiced(Rng& r, double len, const Fn& pitch, const Fn& env, Vowel v, float breath, float jitter = 0.01f) {
    Buffer src(Frames(len), 0.0f);
    float phase = 0;
    for (size_t i = 0; i < src.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        // Here the phase counts turns, not radians: it grows by pitch / kRate per frame, so 110 Hz
        // gives a pulse about every 401 frames. The random factor varies each step a little, which
        // roughens the pitch.
        phase += pitch(t) * (1.0f + jitter * r.Bi()) / kRate;
        float pulse = 0;
        if (phase >= 1.0f) {
            // Subtracting 1 rather than resetting to 0 keeps the fraction left over, so the pulses
            // keep the right average rate although each must fall on a whole frame.
            phase -= 1.0f;
            pulse = 1.0f;
        }
        // With breath 0 this is pure pulses, with 1 pure noise at 0.3. The envelope shapes the
        // source before the resonances, so they ring on naturally after it closes.
        src[i] = (pulse * (1.0f - breath) + r.Bi() * breath * 0.3f) * env(t);
    }
    Biquad b1, b2, b3;
    // The resonances run side by side on the same input, not in series; in series each would
    // remove what the others pass. The rising q keeps the higher ones relatively narrow.
    b1.BandPass(v.f1, 6);
    b2.BandPass(v.f2, 8);
    b3.BandPass(v.f3, 10);
    Buffer out(src.size());
    for (size_t i = 0; i < src.size(); ++i) {
        float x = src[i];
        out[i] = b1.Run(x) + 0.6f * b2.Run(x) + 0.3f * b3.Run(x);
    }
    return out;
}

// Lays (start in seconds, sound) pairs into one buffer of the given length. Parts that overlap are
// added together.
Buffer Join(std::initializer_list<std::pair<double, Buffer>> parts, double len) {
    Buffer out(Frames(len), 0.0f);
    for (const auto& p : parts) MixAt(out, p.second, static_cast<long>(Frames(p.first)));
    return out;
}

// MixAt with the position in seconds. The position must not be negative, because Frames converts
// it to an unsigned count.
void Place(Buffer& out, const Buffer& b, double at, float gain = 1.0f, bool wrap = false) {
    MixAt(out, b, static_cast<long>(Frames(at)), gain, wrap);
}

// ---- interface clicks -------------------------------------------------------

Buffer ClickHou(Rng&) { return Modal({{330, 0.05f, 1}, {510, 0.03f, 0.4f}, {1600, 0.008f, 0.2f}}, 0.2, 0.001f, 0.15f); }
Buffer ClickPing(Rng&) { return Modal({{1250, 0.04f, 1}, {3600, 0.015f, 0.35f}, {5200, 0.006f, 0.2f}}, 0.15); }
Buffer ClickPulm(Rng& r) {
    Buffer b = Modal({{190, 0.045f, 1}, {300, 0.025f, 0.5f}}, 0.18, 0.002f, 0.2f);
    // A 20 ms burst of low noise under the two partials gives the contact a soft knock; its 4 ms
    // decay is over well before theirs.
    MixAt(b, Noise(r, 0.02, 100, 1500, [](float t) { return Perc(t, 0.001f, 0.004f); }), 0, 0.5f);
    return b;
}
Buffer ClickPuwump(Rng&) {
    // The second, lower knock starts at 70 ms while the first buffer lasts 100 ms, so the two run
    // together as one double sound. It ends at 0.23 s, inside the 0.25 s buffer.
    return Join({{0.0, Modal({{250, 0.04f, 1}, {390, 0.02f, 0.4f}}, 0.1, 0.001f, 0.2f)},
                 {0.07, Modal({{165, 0.06f, 1.1f}, {260, 0.03f, 0.4f}}, 0.16, 0.001f, 0.25f)}},
                0.25);
}
Buffer ClickSock(Rng& r) {
    Buffer b = Noise(r, 0.12, 900, 6000, [](float t) { return Perc(t, 0.0005f, 0.006f); });
    MixAt(b, Modal({{520, 0.022f, 0.6f}, {840, 0.012f, 0.3f}}, 0.12));
    return b;
}
Buffer MenuButton(Rng&) {
    Buffer b(Frames(0.22), 0.0f);
    // Two notes seven semitones apart, the second 50 ms later and a little softer, so they are
    // heard as one rising figure.
    Place(b, Marimba(MidiToHz(84), 0.15, 0.6f), 0.0);
    Place(b, Marimba(MidiToHz(91), 0.18, 0.6f), 0.05, 0.8f);
    return b;
}
Buffer Tap(Rng& r) {
    Buffer b = Modal({{880, 0.03f, 1}, {2450, 0.012f, 0.4f}}, 0.15);
    MixAt(b, Noise(r, 0.01, 2000, 8000, [](float t) { return Perc(t, 0.0003f, 0.002f); }), 0, 0.3f);
    return b;
}

// ---- percussion -------------------------------------------------------------

Buffer Boing(Rng&) {
    // The pitch springs up from 170 Hz, peaks near 265 Hz at about 0.28 s, then sags as the linear
    // term takes over.
    return Tone(0.55, [](float t) { return 170.0f + 110.0f * (1 - std::exp(-t / 0.08f)) - 40.0f * t; },
                [](float t) { return Perc(t, 0.002f, 0.16f); }, 0.25f, 0.08f);
}
Buffer Flick(Rng& r) {
    Buffer b(Frames(0.35), 0.0f);
    for (int k = 0; k < 3; ++k) {
        // The partials rise 15 Hz per hit and the gain climbs 0.55, 0.8, 1.05, so the three taps
        // build up. The 15.0f matters: braces reject the narrowing of a non-constant int
        // expression to float.
        Buffer hit = Modal({{460 + 15.0f * k, 0.035f, 1}, {700, 0.02f, 0.4f}, {1800, 0.006f, 0.25f}}, 0.12);
        MixAt(hit, Noise(r, 0.01, 1500, 7000, [](float t) { return Perc(t, 0.0004f, 0.002f); }), 0, 0.4f);
        Place(b, hit, 0.055 * k, 0.55f + 0.25f * k);
    }
    return b;
}
Buffer Thump(Rng& r) {
    // The pitch drops from 98 Hz towards 58 Hz within a few 50 ms time constants, which gives the
    // hit its weight.
    Buffer b = Tone(0.7, [](float t) { return 58.0f + 40.0f * std::exp(-t / 0.05f); },
                    [](float t) { return Perc(t, 0.003f, 0.28f); }, 0.3f);
    MixAt(b, Noise(r, 0.05, 60, 900, [](float t) { return Perc(t, 0.001f, 0.012f); }), 0, 0.6f);
    return b;
}
Buffer Gong(float f0, double len, float decay) {
    // The close pairs are there to beat: with f0 at 98 Hz, 1.0 and 1.005 differ by 0.49 Hz and
    // swell about every two seconds, while 2.41 and 2.43 beat about twice a second.
    const float ratios[] = {1.0f, 1.005f, 1.52f, 1.94f, 2.41f, 2.43f, 2.83f, 3.32f, 4.12f, 4.96f, 5.8f};
    Buffer out(Frames(len), 0.0f);
    for (size_t k = 0; k < std::size(ratios); ++k) {
        // Higher partials die sooner. With decay 2.2 the first has a tau of 2.86 s and the
        // eleventh one of about 0.64 s.
        float tau = decay * (1.3f / (1.0f + 0.35f * k));
        float gain = 1.0f / (1.0f + 0.4f * k);
        float phase = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            float t = static_cast<float>(i) / kRate;
            // Higher partials bloom a moment after the strike, as on a real gong.
            float bloom = 1.0f - std::exp(-t / (0.01f + 0.03f * k));
            // The pitch starts 0.4% flat and settles upwards over about half a second.
            float hz = f0 * ratios[k] * (1.0f - 0.004f * std::exp(-t / 0.5f));
            phase += kTwoPi * hz / kRate;
            out[i] += std::sin(phase) * gain * bloom * std::exp(-t / tau);
        }
    }
    return out;
}
Buffer Gong1(Rng&) { return Gong(98.0f, 5.5, 2.2f); }
Buffer Gong2(Rng&) { return Gong(165.0f, 4.0, 1.5f); }

// ---- bells, glass and magic -------------------------------------------------

Buffer Strikes(Rng& r, const float* notes, int noteCount, int strikes, double span, double len, float decay,
               float octaveUp) {
    Buffer out(Frames(len), 0.0f);
    for (int k = 0; k < strikes; ++k) {
        // Despite its name, octaveUp is added to the note number and so counts semitones: -12 is
        // an octave down, 19 an octave and a fifth up. The note count must not exceed the length
        // of the table.
        float hz = MidiToHz(notes[r.Below(noteCount)] + octaveUp);
        // Each strike gets its own slot and is delayed by at most 80% of it, so strikes keep their
        // order and never coincide. With a span of 2.0 s and 5 strikes the slots are 0.4 s, the
        // delay is under 0.32 s and neighbours are at least 0.08 s apart.
        double at = span * k / strikes + r.Range(0.0f, static_cast<float>(span / strikes) * 0.8f);
        // The chime fills what is left of the buffer from its start, so len has to be longer than
        // span.
        Place(out, Chime(hz, len - at, decay * r.Range(0.7f, 1.1f)), at, r.Range(0.5f, 1.0f));
    }
    // No extra tail is asked for, so len must also leave room for the reverb to die away.
    return Reverb(out, 0.7f, 0.3f, 0.35f, 0.0);
}
// Note numbers from which Strikes picks at random. In a five-note scale any two picks sound well
// together, so no choice needs checking; callers pass a smaller count to stay in the lower part.
const float kPentatonic[] = {72, 74, 76, 79, 81, 84, 86, 88};
const float kWholeTone[] = {72, 74, 76, 78, 80, 82, 84};

Buffer ChimesLow(Rng& r) { return Strikes(r, kPentatonic, 6, 5, 2.0, 3.5, 1.6f, -12); }
Buffer Chimes1(Rng& r) { return Strikes(r, kPentatonic, 8, 9, 2.2, 3.2, 0.9f, 12); }
Buffer Chimes2(Rng& r) { return Strikes(r, kPentatonic, 8, 7, 1.8, 3.0, 1.0f, 5); }
Buffer ChimesLow2(Rng& r) { return Strikes(r, kPentatonic, 5, 4, 1.6, 3.5, 1.8f, -17); }
Buffer ChimesTiny2(Rng& r) { return Strikes(r, kPentatonic, 8, 6, 0.9, 1.8, 0.5f, 19); }
Buffer TinyChime(Rng&) { return Reverb(Chime(MidiToHz(100), 1.4, 0.5f), 0.6f, 0.3f, 0.3f, 0.0); }
Buffer ChimesMysterious(Rng& r) {
    Buffer out = Strikes(r, kWholeTone, 7, 6, 2.5, 4.0, 1.5f, 0);
    // A soft swell under the strikes makes them eerie.
    Buffer pad = Tone(4.0, [](float t) { return MidiToHz(66) * (1 + 0.003f * std::sin(kTwoPi * 4 * t)); },
                      [](float t) { return 0.15f * Window(t, 4.0f, 1.5f, 2.0f); }, 0.2f);
    // The pad is mixed in after Strikes has applied its reverb, so it stays dry beneath the wet
    // strikes.
    MixAt(out, pad);
    return out;
}
Buffer TwistedChimes(Rng& r) {
    Buffer out(Frames(3.5), 0.0f);
    for (int k = 0; k < 6; ++k) {
        float hz = MidiToHz(kWholeTone[r.Below(7)] + 5);
        double at = 0.3 * k + r.Range(0.0f, 0.1f);
        float wob = r.Range(4.0f, 7.0f);
        // The main partial wobbles by 2% at a rate chosen for each strike and sinks by 3% a
        // second. The lambda copies hz and wob, so each strike keeps its own values.
        Buffer c = Tone(3.5 - at, [=](float t) { return hz * (1.0f + 0.02f * std::sin(kTwoPi * wob * t) - 0.03f * t); },
                        [](float t) { return Perc(t, 0.002f, 0.9f); }, 0.0f, 0.0f);
        // The upper partial shares the sinking but not the wobble, so the two slide against each
        // other and the strike sounds bent.
        MixAt(c, Tone(3.5 - at, [=](float t) { return hz * 2.76f * (1.0f - 0.03f * t); },
                      [](float t) { return 0.3f * Perc(t, 0.002f, 0.4f); }));
        Place(out, c, at, r.Range(0.5f, 1.0f));
    }
    return Reverb(out, 0.85f, 0.2f, 0.5f, 0.0);
}
Buffer Beaker(Rng&) {
    Buffer b(Frames(0.9), 0.0f);
    Buffer clink = Modal({{2150, 0.25f, 1}, {5320, 0.12f, 0.5f}, {8870, 0.06f, 0.3f}}, 0.8);
    Place(b, clink, 0.0);
    Place(b, clink, 0.13, 0.6f);
    return b;
}
Buffer Bubbles(Rng& r, double len, float rate, float lo, float hi, float tau) {
    Buffer out(Frames(len), 0.0f);
    int count = static_cast<int>(rate * len);
    for (int k = 0; k < count; ++k) {
        float f = r.Range(lo, hi);
        // Bubbles last 0.1 s and start at least that long before the end, so len must be greater
        // than 0.1.
        double at = r.Range(0.0f, static_cast<float>(len) - 0.1f);
        // The pitch rises by 60% for each tau that passes, so shorter bubbles also glide faster:
        // with tau 0.015 a 1000 Hz bubble is at 1600 Hz after 15 ms.
        Buffer b = Tone(0.1, [=](float t) { return f * (1.0f + 3.0f * t / tau * 0.2f); },
                        [=](float t) { return Perc(t, 0.002f, tau); });
        Place(out, b, at, r.Range(0.2f, 0.6f));
    }
    return out;
}
Buffer TestTube(Rng& r) {
    Buffer out = Modal({{3100, 0.2f, 0.6f}, {7400, 0.08f, 0.3f}}, 1.6);
    // The glass rings first and the bubbles start 0.15 s later. They end at 1.55 s, inside the 1.6
    // s buffer.
    MixAt(out, Bubbles(r, 1.4, 18, 900, 2200, 0.015f), static_cast<long>(Frames(0.15)));
    return out;
}
Buffer SparkleWeld(Rng& r) {
    Buffer out = Noise(r, 1.6, 4000, 12000, [](float t) { return 0.15f * Window(t, 1.6f, 0.05f, 0.8f); });
    for (int k = 0; k < 45; ++k) {
        // The latest start of 1.3 s plus the 0.3 s ping comes to 1.6 s, exactly the length of the
        // noise bed.
        double at = r.Range(0.0f, 1.3f);
        Place(out, Modal({{r.Range(3000, 9000), r.Range(0.02f, 0.08f), 1}}, 0.3), at, r.Range(0.2f, 0.6f));
    }
    return Reverb(out, 0.5f, 0.4f, 0.25f, 0.0);
}
Buffer Angel(Rng&) {
    const double len = 3.2;
    Buffer src(Frames(len), 0.0f);
    const float notes[] = {69, 73, 76, 81};
    for (int v = 0; v < 4; ++v) {
        for (int d = 0; d < 2; ++d) {
            // Each note is sung by two voices 0.7% apart, so at 440 Hz they beat about three times
            // a second and sound like several singers.
            float hz = MidiToHz(notes[v]) * (d ? 1.004f : 0.997f);
            float phase = 0;
            for (size_t i = 0; i < src.size(); ++i) {
                float t = static_cast<float>(i) / kRate;
                // The vibrato is shifted by v radians for each note, so the notes don't waver in
                // step.
                phase += hz * (1.0f + 0.005f * std::sin(kTwoPi * 5.2f * t + v)) / kRate;
                phase -= std::floor(phase);
                float saw = 2 * phase - 1;
                // Eight saws at 0.12 add up to at most 0.96 before filtering.
                src[i] += saw * 0.12f * Window(t, static_cast<float>(len), 0.6f, 1.2f);
            }
        }
    }
    // An open "ah": the choir's vowel.
    Biquad f1, f2, f3, lp;
    // The order of filtering matters little, but the low-pass sits in front so the buzz of the
    // saws is softened once for all three resonances.
    f1.BandPass(800, 5);
    f2.BandPass(1150, 6);
    f3.BandPass(2900, 8);
    lp.LowPass(5000);
    Buffer out(src.size());
    for (size_t i = 0; i < src.size(); ++i) {
        float x = lp.Run(src[i]);
        out[i] = f1.Run(x) + 0.5f * f2.Run(x) + 0.25f * f3.Run(x);
    }
    MixAt(out, Chime(MidiToHz(100), 1.5, 0.6f), static_cast<long>(Frames(0.4)), 0.1f);
    return Reverb(out, 0.9f, 0.2f, 0.6f, 0.0);
}
Buffer Gratz(Rng&) {
    Buffer out(Frames(1.8), 0.0f);
    const float notes[] = {72, 76, 79, 84};
    // Four rising notes 90 ms apart; the last starts at 0.27 s, just before the held chord at 0.4
    // s. The chord's 1.4 s then fills the buffer exactly.
    for (int k = 0; k < 4; ++k) Place(out, Marimba(MidiToHz(notes[k]), 0.5, 0.7f), 0.09 * k, 0.8f);
    for (float n : {84.0f, 88.0f, 91.0f}) Place(out, Chime(MidiToHz(n), 1.4, 0.7f), 0.4, 0.35f);
    return Reverb(out, 0.5f, 0.4f, 0.2f, 0.0);
}

// ---- creatures --------------------------------------------------------------

// One bird syllable: a whistle gliding from f0 to f1, with optional vibrato.
Buffer Chirp(float f0, float f1, double len, float vibRate = 0, float vibDepth = 0, float curve = 1.0f) {
    // The length is needed as a float inside both lambdas, which copy it along with the other
    // arguments.
    float L = static_cast<float>(len);
    return Tone(len,
                [=](float t) {
                    // The curve bends the glide: 1 is straight, above 1 moves late, below 1 moves
                    // early. From 1800 to 3200 Hz with curve 2, halfway through the time u is 0.25
                    // and the pitch has only reached 2150 Hz.
                    float u = std::pow(t / L, curve);
                    return (f0 + (f1 - f0) * u) * (1.0f + vibDepth * std::sin(kTwoPi * vibRate * t));
                },
                [=](float t) { return Window(t, L, std::min(0.008f, L / 4), std::min(0.02f, L / 3)); }, 0.12f, 0.03f);
}
Buffer Song(Rng& r, int kind, double len) {
    Buffer out(Frames(len), 0.0f);
    // Kinds 0 to 6 are fixed patterns that draw nothing from r, so they come out alike for any
    // seed; other values reach the random default. The length must hold the pattern, and the
    // longest fixed one, kind 6, ends at 1.41 s.
    switch (kind) {
        case 0:  // three quick rising chirps
            for (int k = 0; k < 3; ++k) Place(out, Chirp(2600, 4100, 0.07), 0.1 + 0.14 * k);
            break;
        case 1:  // a fast trill
            for (int k = 0; k < 14; ++k) Place(out, Chirp(k % 2 ? 3300 : 3900, k % 2 ? 3500 : 3600, 0.04), 0.05 + 0.055 * k);
            break;
        case 2:  // "tee-yoo"
            Place(out, Chirp(3000, 3300, 0.18), 0.05);
            Place(out, Chirp(3100, 2100, 0.3, 0, 0, 0.6f), 0.3);
            break;
        case 3:  // a falling series
            for (int k = 0; k < 5; ++k) Place(out, Chirp(4200 - 250.0f * k, 3000 - 200.0f * k, 0.08), 0.05 + 0.13 * k);
            break;
        case 4:  // a warble
            Place(out, Chirp(2500, 3200, 0.5, 28, 0.06f), 0.05);
            Place(out, Chirp(3300, 2800, 0.35, 30, 0.07f), 0.65);
            break;
        case 5:  // long rising whistle, then a trill
            Place(out, Chirp(1800, 3200, 0.45, 0, 0, 2.0f), 0.05);
            for (int k = 0; k < 8; ++k) Place(out, Chirp(3400, 3000, 0.04), 0.55 + 0.05 * k);
            break;
        case 6:  // a dove's soft coo
            for (int k = 0; k < 3; ++k)
                Place(out, Tone(k == 2 ? 0.6 : 0.3, [](float t) { return 520.0f - 60.0f * t; },
                                [k](float t) { return Window(t, k == 2 ? 0.6f : 0.3f, 0.06f, 0.15f); }, 0.3f, 0.1f),
                      0.05 + 0.38 * k);
            break;
        default: {  // random chatter
            // Three to seven syllables, fewer if time runs out. A syllable lasts at most 0.14 s,
            // so stopping 0.2 s before the end keeps the last one whole.
            int n = 3 + r.Below(5);
            double at = 0.05;
            for (int k = 0; k < n && at < len - 0.2; ++k) {
                float a = r.Range(2200, 4800), b = r.Range(2000, 5000);
                double d = r.Range(0.04f, 0.14f);
                Place(out, Chirp(a, b, d, r.Chance(0.3f) ? 30.0f : 0.0f, 0.05f), at, r.Range(0.5f, 1.0f));
                at += d + r.Range(0.02f, 0.12f);
            }
        }
    }
    return out;
}
Buffer Bird(Rng& r, int kind, double len) { return Reverb(Song(r, kind, len), 0.4f, 0.5f, 0.15f, 0.0); }
Buffer Bird1b(Rng& r) { return Bird(r, 0, 0.7); }
Buffer Bird2(Rng& r) { return Bird(r, 1, 1.0); }
Buffer Bird2b(Rng& r) { return Bird(r, 2, 0.8); }
Buffer Bird3(Rng& r) { return Bird(r, 3, 0.9); }
Buffer Bird4(Rng& r) { return Bird(r, 4, 1.2); }
Buffer Bird5b(Rng& r) { return Bird(r, 5, 1.1); }
Buffer Bird6(Rng& r) { return Bird(r, 6, 1.5); }
Buffer Owl(Rng& r) {
    Buffer out(Frames(2.0), 0.0f);
    const double at[] = {0.05, 0.7, 1.0};
    const double len[] = {0.45, 0.22, 0.6};
    for (int k = 0; k < 3; ++k) {
        float L = static_cast<float>(len[k]);
        // The tone and its breath noise below use the same window, so they swell and fade as one
        // sound. The fall takes 60% of the hoot.
        Buffer h = Tone(len[k], [](float t) { return 390.0f - 30.0f * t; },
                        [=](float t) { return Window(t, L, 0.05f, L * 0.6f); }, 0.15f);
        MixAt(h, Noise(r, len[k], 300, 1200, [=](float t) { return 0.08f * Window(t, L, 0.05f, L * 0.6f); }));
        Place(out, h, at[k]);
    }
    return Reverb(out, 0.7f, 0.5f, 0.3f, 0.0);
}
Buffer Insect(Rng& r) {
    const double len = 3.0;
    Buffer out = SweptNoise(r, len, [](float) { return 4800.0f; }, 6.0f, [](float t) {
        // Squaring the 55 Hz wave narrows its peaks and deepens the gaps, so the noise breaks into
        // separate buzzing pulses.
        float pulse = 0.5f + 0.5f * std::sin(kTwoPi * 55.0f * t);
        return pulse * pulse * Window(t, 3.0f, 0.6f, 0.8f) * (0.7f + 0.3f * std::sin(kTwoPi * 2.5f * t));
    });
    return out;
}
Buffer Parrots(Rng& r) {
    Buffer out(Frames(2.2), 0.0f);
    for (int k = 0; k < 4; ++k) {
        float base = r.Range(700, 1100);
        float L = r.Range(0.15f, 0.3f);
        Buffer src(Frames(L), 0.0f);
        float phase = 0;
        for (size_t i = 0; i < src.size(); ++i) {
            float t = static_cast<float>(i) / kRate;
            // The pitch arcs up by 40% in the middle of the squawk and returns. The 5% of noise on
            // every step makes the tone harsh.
            float hz = base * (1.0f + 0.4f * std::sin(kPi * t / L)) * (1.0f + 0.05f * r.Bi());
            phase += hz / kRate;
            phase -= std::floor(phase);
            // The wave is high for 30% of a turn and low for 70%. The levels 1 and -0.4 nearly
            // cancel over a turn (0.3 - 0.28 = 0.02), so there is little offset.
            src[i] = (phase < 0.3f ? 1.0f : -0.4f) * Window(t, L, 0.01f, 0.05f);
        }
        // Declared inside the loop, so each squawk starts with filters at rest.
        Biquad f1, f2;
        f1.BandPass(1800, 3);
        f2.BandPass(3200, 4);
        for (float& s : src) s = f1.Run(s) + 0.7f * f2.Run(s);
        Place(out, src, 0.05 + 0.5 * k + r.Range(0.0f, 0.1f));
    }
    return Reverb(out, 0.5f, 0.5f, 0.2f, 0.0);
}

// ---- body sounds ------------------------------------------------------------

Buffer CoughBurst(Rng& r, float pitch, Vowel v, float len) {
    // Breath at 0.75 makes this mostly noise with a trace of pitch. The decay scales with the
    // length, so a longer burst isn't just a short one followed by silence.
    Buffer b = Voiced(r, len, [=](float t) { return pitch * (1.0f - 0.2f * t / len); },
                      [=](float t) { return Perc(t, 0.006f, len * 0.35f); }, v, 0.75f, 0.05f);
    return b;
}
Buffer Cough(Rng& r, float pitch, Vowel v, int bursts, float gap) {
    // A burst lasts at most 0.3 s and the last starts at 0.02 + (bursts - 1) * gap, so at least
    // 0.28 s plus one gap is left for the reverb.
    Buffer out(Frames(0.2 + bursts * gap + 0.4), 0.0f);
    for (int k = 0; k < bursts; ++k)
        Place(out, CoughBurst(r, pitch * r.Range(0.95f, 1.05f), v, r.Range(0.18f, 0.3f)), 0.02 + k * gap,
              k == 0 ? 1.0f : r.Range(0.6f, 0.85f));
    return Reverb(out, 0.3f, 0.6f, 0.1f, 0.0);
}
Buffer Cough1(Rng& r) { return Cough(r, 115, {520, 1400, 2500}, 1, 0.3f); }
Buffer Cough2(Rng& r) { return Cough(r, 105, {600, 1200, 2400}, 2, 0.28f); }
Buffer Cough3(Rng& r) { return Cough(r, 125, {480, 1550, 2600}, 3, 0.24f); }
Buffer FemCough(Rng& r) { return Cough(r, 220, {650, 1750, 2900}, 2, 0.25f); }
Buffer FemSneeze(Rng& r) {
    Buffer out(Frames(1.2), 0.0f);
    // The in-breath ends at 0.47 s and the sneeze starts at 0.55 s; the short silence between them
    // sets up the burst.
    Buffer inhale = Voiced(r, 0.45, [](float t) { return 260.0f + 120.0f * t; },
                           [](float t) { return 0.35f * Window(t, 0.45f, 0.2f, 0.05f); }, {750, 1700, 2900}, 0.6f);
    Place(out, inhale, 0.02);
    Buffer choo = Noise(r, 0.4, 2200, 9000, [](float t) { return Perc(t, 0.004f, 0.09f); });
    MixAt(choo, Voiced(r, 0.35, [](float t) { return 330.0f - 120.0f * t; },
                       [](float t) { return 0.6f * Perc(t, 0.01f, 0.09f); }, {350, 900, 2400}, 0.3f));
    Place(out, choo, 0.55);
    return Reverb(out, 0.3f, 0.6f, 0.1f, 0.0);
}
Buffer Kiss(Rng& r) {
    Buffer out(Frames(0.35), 0.0f);
    for (int k = 0; k < 2; ++k) {
        Buffer smack = Noise(r, 0.05, 1500, 9000, [](float t) { return Perc(t, 0.0005f, 0.004f); });
        // The tone falls from 1300 to 900 Hz over its 50 ms. A longer tone with this slope would
        // pass through zero at about 0.16 s.
        MixAt(smack, Tone(0.05, [](float t) { return 1300.0f - 8000.0f * t; }, [](float t) { return 0.6f * Perc(t, 0.001f, 0.012f); }));
        Place(out, smack, 0.02 + 0.12 * k, k ? 0.5f : 1.0f);
    }
    return out;
}
Buffer Belch(Rng& r) {
    // The pitch wavers between 65 and 95 Hz, and the level flutters 17 times a second.
    return Voiced(r, 0.8, [](float t) { return 80.0f + 15.0f * std::sin(kTwoPi * 3 * t); },
                  [](float t) { return Window(t, 0.8f, 0.03f, 0.35f) * (0.7f + 0.3f * std::sin(kTwoPi * 17 * t)); },
                  {430, 780, 2300}, 0.25f, 0.08f);
}
Buffer Hiccup(Rng& r) {
    Buffer out(Frames(0.3), 0.0f);
    Place(out, Voiced(r, 0.09, [](float t) { return 300.0f + 500.0f * t; }, [](float t) { return Perc(t, 0.003f, 0.03f); },
                      {300, 2300, 3000}, 0.2f),
          0.01);
    // A click at 85 ms, as the voiced part is about to stop, closes it abruptly.
    Place(out, Noise(r, 0.02, 1000, 6000, [](float t) { return Perc(t, 0.0005f, 0.004f); }), 0.085, 0.5f);
    return out;
}
Buffer Crunch(Rng& r, double len, float density, float lo, float hi) {
    Buffer out(Frames(len), 0.0f);
    // Density is in grains per second and the count is cut to a whole number: 220 over 0.12 s
    // gives 26. Grains last 20 ms and start at least that long before the end, so len must be
    // greater than 0.02.
    int n = static_cast<int>(density * len);
    for (int k = 0; k < n; ++k) {
        double at = r.Range(0.0f, static_cast<float>(len) - 0.02f);
        float tau = r.Range(0.0008f, 0.004f);
        Place(out, Noise(r, 0.02, lo, hi, [=](float t) { return Perc(t, 0.0002f, tau); }), at, r.Range(0.2f, 1.0f));
    }
    return out;
}
Buffer Eating(Rng& r) {
    Buffer out(Frames(2.2), 0.0f);
    for (int k = 0; k < 5; ++k) {
        Buffer bite = Crunch(r, 0.12, 220, 700, 5000);
        // Crunch spreads its grains evenly, so the window is what turns the crackle into a single
        // bite.
        for (size_t i = 0; i < bite.size(); ++i) bite[i] *= Window(i / float(kRate), 0.12f, 0.005f, 0.08f);
        Place(out, bite, 0.05 + 0.4 * k + r.Range(0.0f, 0.08f));
        // A closed-mouth chew between bites.
        Place(out, Voiced(r, 0.2, [](float) { return 110.0f; }, [](float t) { return 0.12f * Window(t, 0.2f, 0.05f, 0.1f); },
                          {250, 900, 2200}, 0.5f),
              0.2 + 0.4 * k);
    }
    return out;
}
Buffer Drinking(Rng& r) {
    Buffer out(Frames(1.8), 0.0f);
    for (int k = 0; k < 3; ++k) {
        Place(out, Voiced(r, 0.12, [](float t) { return 180.0f - 300.0f * t; }, [](float t) { return Perc(t, 0.01f, 0.04f); },
                          {300, 700, 2200}, 0.3f),
              0.1 + 0.5 * k);
        // The bubbles follow 0.1 s after the gulp starts, with the pitch of both kept low.
        Place(out, Bubbles(r, 0.3, 20, 300, 700, 0.02f), 0.2 + 0.5 * k, 0.5f);
    }
    return out;
}
Buffer Whistling(Rng& r) {
    const float tune[] = {79, 81, 84, 81, 79, 76, 79, 84, 86, 84};
    const double len = 2.8;
    Buffer out(Frames(len), 0.0f);
    std::vector<float> pitch;
    for (float n : tune) pitch.push_back(MidiToHz(n + 12));
    float phase = 0, hz = pitch[0];
    for (size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        // Ten notes of 0.26 s end at 2.6 s but the buffer runs to 2.8 s, so the index is capped:
        // the last note is held, where index 10 would read past the vector.
        size_t note = std::min<size_t>(pitch.size() - 1, static_cast<size_t>(t / 0.26f));
        // Each frame covers 0.4% of the remaining distance, a time constant of 250 frames or about
        // 5.7 ms. The figure is per frame, so it depends on the sample rate.
        hz += (pitch[note] - hz) * 0.004f;  // glide between notes
        phase += kTwoPi * hz * (1.0f + 0.006f * std::sin(kTwoPi * 5.5f * t)) / kRate;
        out[i] = std::sin(phase) * 0.5f * Window(t, static_cast<float>(len), 0.05f, 0.3f);
    }
    MixAt(out, Noise(r, len, 1500, 6000, [=](float t) { return 0.03f * Window(t, static_cast<float>(len), 0.05f, 0.3f); }));
    return Reverb(out, 0.4f, 0.5f, 0.15f, 0.0);
}

// ---- nature -----------------------------------------------------------------

Buffer Splash(Rng& r) {
    Buffer out(Frames(1.3), 0.0f);
    // A low thud falling from 140 to 80 Hz, then noise sweeping upwards, then bubbles from 0.2 s
    // on: impact, spray and the air coming back up.
    Place(out, Tone(0.3, [](float t) { return 140.0f - 200.0f * t; }, [](float t) { return 0.7f * Perc(t, 0.002f, 0.06f); }), 0.0);
    Place(out, SweptNoise(r, 0.6, [](float t) { return 700.0f + 4000.0f * t; }, 1.2f,
                          [](float t) { return 1.6f * Perc(t, 0.01f, 0.14f); }),
          0.0);
    Place(out, Bubbles(r, 0.8, 25, 900, 3000, 0.012f), 0.2, 0.6f);
    return out;
}
Buffer Spray(Rng& r) { return Noise(r, 1.2, 2500, 11000, [](float t) { return Window(t, 1.2f, 0.08f, 0.6f); }); }
Buffer Drip(Rng&) {
    // The pitch leaps from 1000 Hz towards 2200 Hz with a 12 ms time constant, fast enough to be
    // over before the 35 ms decay has gone far.
    Buffer b = Tone(0.4, [](float t) { return 1000.0f * (1.0f + 1.2f * (1 - std::exp(-t / 0.012f))); },
                    [](float t) { return Perc(t, 0.001f, 0.035f); });
    return Reverb(b, 0.6f, 0.3f, 0.3f, 0.0);
}
Buffer DirtDrop(Rng& r) {
    Buffer out(Frames(0.8), 0.0f);
    Place(out, Tone(0.25, [](float t) { return 90.0f - 80.0f * t; }, [](float t) { return Perc(t, 0.002f, 0.05f); }), 0.0);
    Place(out, Noise(r, 0.4, 200, 2500, [](float t) { return 0.5f * Perc(t, 0.003f, 0.07f); }), 0.0);
    Place(out, Crunch(r, 0.5, 80, 800, 5000), 0.05, 0.5f);
    return out;
}
Buffer DirtCrunch(Rng& r) {
    Buffer b = Crunch(r, 0.45, 400, 400, 4500);
    for (size_t i = 0; i < b.size(); ++i) b[i] *= Window(i / float(kRate), 0.45f, 0.02f, 0.25f);
    return b;
}
Buffer StoneKnock(Rng& r) {
    Buffer out(Frames(0.45), 0.0f);
    Buffer clack = Modal({{1850, 0.015f, 1}, {2950, 0.012f, 0.7f}, {4300, 0.008f, 0.4f}}, 0.1);
    MixAt(clack, Noise(r, 0.02, 1000, 8000, [](float t) { return Perc(t, 0.0003f, 0.003f); }), 0, 0.6f);
    Place(out, clack, 0.0);
    Place(out, clack, 0.18, 0.7f);
    return out;
}
Buffer Bush(Rng& r) {
    Buffer out = Noise(r, 1.2, 1800, 7000, [](float t) { return 0.3f * Window(t, 1.2f, 0.1f, 0.5f); });
    MixAt(out, Crunch(r, 1.1, 90, 2000, 8000), 0, 0.6f);
    return out;
}
Buffer Wind(Rng& r) {
    // The slow arc lifts the centre from 450 Hz and brings it back over the 4 s, with faster gusts
    // of 80 Hz on top. The centre stays between 370 and 880 Hz, so the filter design gets valid
    // values.
    return SweptNoise(r, 4.0, [](float t) { return 450.0f + 350.0f * std::sin(kPi * t / 4.0f) + 80.0f * std::sin(kTwoPi * 0.9f * t); },
                      2.0f, [](float t) { return Window(t, 4.0f, 1.2f, 1.8f); }, true);
}
Buffer Whoosh(Rng& r) {
    Buffer out = SweptNoise(r, 1.5, [](float t) { return 300.0f + 2200.0f * std::min(1.0f, t / 0.6f); }, 1.0f,
                            [](float t) { return Window(t, 1.5f, 0.3f, 1.0f); });
    MixAt(out, Noise(r, 1.5, 40, 300, [](float t) { return 0.6f * Window(t, 1.5f, 0.35f, 1.0f); }));
    return out;
}
Buffer Tearing(Rng& r) {
    Buffer out = Crunch(r, 1.0, 300, 600, 6000);
    for (size_t i = 0; i < out.size(); ++i) out[i] *= Window(i / float(kRate), 1.0f, 0.3f, 0.2f);
    // The crackle is 1.0 s long, so the buffer is lengthened with silence to hold the snap, which
    // starts at 0.95 s and rings until 1.35 s.
    out.resize(Frames(1.6), 0.0f);
    Buffer snap = Modal({{240, 0.06f, 1}, {610, 0.04f, 0.6f}, {1450, 0.02f, 0.4f}}, 0.4);
    MixAt(snap, Noise(r, 0.05, 500, 8000, [](float t) { return 1.5f * Perc(t, 0.0003f, 0.006f); }));
    Place(out, snap, 0.95);
    return out;
}
Buffer Thunder(Rng& r, double len, float crack) {
    float L = static_cast<float>(len);
    Buffer out(Frames(len), 0.0f);
    // Rolling rumble: brown-ish noise, swelling a few times as it rolls away.
    float z = 0;
    // The low-pass takes off the hiss and the high-pass the slow drift that the running sum below
    // leaves behind.
    Biquad lp, hp;
    lp.LowPass(220, 0.8f);
    hp.HighPass(38);
    float s1 = r.Range(0.5f, 1.5f), s2 = r.Range(2.0f, 3.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        // A leaky sum of white noise, which favours low frequencies. The factor 0.995 keeps it
        // bounded; with 1 it would wander off without limit.
        z = 0.995f * z + 0.05f * r.Bi();
        float swell = 0.6f + 0.4f * std::sin(kTwoPi * t / s2 + s1);
        // With a crack the rumble enters within 50 ms; without one it rises over 0.8 s, as from
        // far away. The fade takes the last 60% of the length.
        out[i] = hp.Run(lp.Run(z)) * 6.0f * swell * Window(t, L, crack > 0 ? 0.05f : 0.8f, L * 0.6f);
    }
    // The crack value is both a switch and a level. At 0 these layers are skipped and take nothing
    // from the generator.
    if (crack > 0) {
        Place(out, Noise(r, 0.3, 300, 9000, [](float t) { return Perc(t, 0.001f, 0.05f); }), 0.0, crack);
        Place(out, Crunch(r, 0.6, 200, 800, 7000), 0.02, crack * 0.6f);
    }
    return out;
}
Buffer Thunder1(Rng& r) { return Thunder(r, 3.5, 1.2f); }
Buffer Thunder2(Rng& r) { return Thunder(r, 6.0, 0.0f); }
Buffer Clam(Rng& r) {
    Buffer out(Frames(1.6), 0.0f);
    // A slow creak as the shell closes, then the snap.
    Buffer creak(Frames(0.7), 0.0f);
    float next = 0;
    for (size_t i = 0; i < creak.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        if (t >= next) {
            creak[i] = 1.0f;
            // Clicks speed up from about 40 to 75 a second as the creak goes on. The random part
            // is at most 10, so the divisor stays at 30 or more.
            next = t + 1.0f / (40.0f + 50.0f * t + 10.0f * r.Bi());
        }
    }
    Biquad b1, b2;
    b1.BandPass(380, 8);
    b2.BandPass(820, 10);
    // Each single-frame click sets both resonators ringing, which turns the train of clicks into a
    // creak.
    for (float& s : creak) s = b1.Run(s) * 2 + b2.Run(s);
    Place(out, creak, 0.0, 0.5f);
    Buffer snap = Tone(0.5, [](float t) { return 70.0f - 40.0f * t; }, [](float t) { return Perc(t, 0.002f, 0.12f); }, 0.4f);
    MixAt(snap, Modal({{720, 0.05f, 0.6f}, {1330, 0.03f, 0.4f}}, 0.3));
    MixAt(snap, Noise(r, 0.05, 300, 6000, [](float t) { return Perc(t, 0.0005f, 0.01f); }));
    // The snap starts 20 ms after the creak's 0.7 s buffer has ended.
    Place(out, snap, 0.72);
    return Reverb(out, 0.5f, 0.5f, 0.15f, 0.0);
}
Buffer Cooking(Rng& r) {
    Buffer out = Bubbles(r, 3.0, 22, 250, 800, 0.025f);
    MixAt(out, Noise(r, 3.0, 3000, 9000, [](float t) { return 0.05f * Window(t, 3.0f, 0.3f, 0.5f); }));
    return out;
}

// ---- work -------------------------------------------------------------------

Buffer Scraping(Rng& r) {
    Buffer out(Frames(2.2), 0.0f);
    for (int k = 0; k < 2; ++k) {
        // Drawn once per stroke and copied into the lambda, so a stroke keeps one grating rate and
        // the two strokes differ.
        float rate = r.Range(25, 40);
        Buffer s = Noise(r, 0.9, 500, 4000, [=](float t) {
            return Window(t, 0.9f, 0.1f, 0.2f) * (0.6f + 0.4f * std::sin(kTwoPi * rate * t));
        });
        Biquad peak;
        peak.Peak(1900, 3, 9);
        for (float& x : s) x = peak.Run(x);
        Place(out, s, 0.05 + 1.05 * k);
    }
    return out;
}
Buffer Sweeping(Rng& r) {
    Buffer out(Frames(3.0), 0.0f);
    for (int k = 0; k < 4; ++k)
        Place(out, Noise(r, 0.5, 1800, 9000, [](float t) { return Window(t, 0.5f, 0.2f, 0.25f); }), 0.1 + 0.7 * k,
              r.Range(0.7f, 1.0f));
    return out;
}
Buffer Digging(Rng& r, float gap) {
    // The second dig ends at gap + 0.6, so one gap of silence closes the sound.
    Buffer out(Frames(2 * gap + 0.6), 0.0f);
    for (int k = 0; k < 2; ++k) {
        Buffer stab = Modal({{1150, 0.03f, 0.6f}, {2600, 0.015f, 0.3f}}, 0.2);
        MixAt(stab, Noise(r, 0.15, 400, 5000, [](float t) { return Perc(t, 0.001f, 0.03f); }));
        Place(out, stab, 0.02 + k * gap);
        Place(out, Crunch(r, 0.35, 250, 500, 4000), 0.25 + k * gap, 0.6f);
    }
    return out;
}
Buffer Digging1(Rng& r) { return Digging(r, 0.8f); }
Buffer Digging2(Rng& r) { return Digging(r, 0.65f); }
Buffer Carving(Rng& r, int strokes) {
    Buffer out(Frames(0.4 * strokes + 0.3), 0.0f);
    for (int k = 0; k < strokes; ++k) {
        // The blade chatters at this rate: the level swings fully to zero and back 60 to 110 times
        // a second.
        float rate = r.Range(60, 110);
        Buffer s = SweptNoise(r, 0.25, [](float t) { return 3500.0f + 2000.0f * t; }, 3.0f, [=](float t) {
            return Window(t, 0.25f, 0.02f, 0.1f) * (0.5f + 0.5f * std::sin(kTwoPi * rate * t));
        });
        Place(out, s, 0.05 + 0.4 * k);
    }
    return out;
}
Buffer Carving1(Rng& r) { return Carving(r, 3); }
Buffer Carving2(Rng& r) { return Carving(r, 4); }

// Loops: events are laid on a circle, so a sound ringing past the end goes on
// at the start; the noise bed is cross-faded round the seam.
Buffer LoopBed(Rng& r, double len, float lo, float hi, float level) {
    const double overlap = 0.5;
    // The level is constant, with no fade in or out, because a fade would be heard as a dip at
    // each turn of the loop.
    Buffer bed = Noise(r, len + overlap, lo, hi, [=](float) { return level; });
    // This must come before callers add their events. Placing with wrap works round the end of the
    // buffer, and that is the loop point only once the extra half second has been folded in.
    CloseLoop(bed, Frames(overlap));
    return bed;
}
Buffer ChiselLoop(Rng& r) {
    const double len = 4.0;
    Buffer out = LoopBed(r, len, 2000, 8000, 0.01f);
    for (int k = 0; k < 9; ++k) {
        Buffer hit = Modal({{2850 * r.Range(0.97f, 1.03f), 0.06f, 0.6f}, {4150, 0.04f, 0.4f}, {6300, 0.02f, 0.3f},
                            {720, 0.02f, 0.5f}, {1130, 0.015f, 0.4f}},
                           0.4);
        MixAt(hit, Noise(r, 0.02, 1000, 9000, [](float t) { return Perc(t, 0.0002f, 0.003f); }));
        // Nine hits share 4 s, one each 0.44 s, and each is late by up to 50 ms so the rhythm
        // sounds human. The wrap carries any ringing past 4 s to the start.
        Place(out, hit, k * len / 9 + r.Range(0.0f, 0.05f), r.Range(0.7f, 1.0f), true);
        if (r.Chance(0.4f)) Place(out, Crunch(r, 0.1, 150, 1500, 7000), k * len / 9 + 0.02, 0.4f, true);
    }
    return out;
}
Buffer HammerLoop(Rng& r) {
    const double len = 4.8;
    Buffer out = LoopBed(r, len, 300, 3000, 0.005f);
    int k = 0;
    // Eight blows, from 0.0 to 4.2 s. Adding 0.6 repeatedly can land just under 4.8, so the margin
    // of 0.1 prevents a ninth blow on top of the first.
    for (double at = 0.0; at < len - 0.1; at += 0.6, ++k) {
        Buffer hit = Modal({{175 * r.Range(0.95f, 1.05f), 0.07f, 1}, {420, 0.05f, 0.6f}, {760, 0.03f, 0.5f},
                            {1350, 0.015f, 0.3f}, {2250, 0.09f, k % 3 == 0 ? 0.25f : 0.0f}},
                           0.5);
        MixAt(hit, Noise(r, 0.02, 800, 7000, [](float t) { return Perc(t, 0.0002f, 0.002f); }), 0, 0.7f);
        Place(out, hit, at + r.Range(0.0f, 0.03f), r.Range(0.75f, 1.0f), true);
        // Blows 3 and 7 get a weaker rebound 0.18 s later. The one after the last blow rings past
        // 4.8 s and so needs the wrap.
        if (k % 4 == 3) Place(out, hit, at + 0.18, 0.5f, true);
    }
    return out;
}
Buffer MasonryLoop(Rng& r) {
    const double len = 6.0;
    Buffer out = LoopBed(r, len, 400, 4000, 0.006f);
    for (int k = 0; k < 8; ++k) {
        Buffer tap = Modal({{560 * r.Range(0.9f, 1.1f), 0.03f, 1}, {1020, 0.02f, 0.6f}, {1650, 0.012f, 0.4f}}, 0.3);
        MixAt(tap, Noise(r, 0.02, 600, 6000, [](float t) { return Perc(t, 0.0003f, 0.003f); }), 0, 0.6f);
        // The taps end before 3.4 s, which leaves the rest of the loop to the trowel and the
        // block.
        Place(out, tap, 0.1 + k * 0.42, r.Range(0.7f, 1.0f), true);
    }
    // The trowel: two scrapes of mortar, and a block set down.
    for (int k = 0; k < 2; ++k)
        Place(out, Noise(r, 0.5, 900, 5000, [](float t) { return 0.35f * Window(t, 0.5f, 0.1f, 0.2f); }), 3.7 + 0.6 * k, 1.0f,
              true);
    Place(out, Tone(0.3, [](float t) { return 95.0f - 60.0f * t; }, [](float t) { return Perc(t, 0.003f, 0.06f); }), 5.2, 0.8f,
          true);
    return out;
}

// ---- ambience loops ---------------------------------------------------------

Buffer OceanLoop(Rng& r) {
    const double len = 14.0, overlap = 1.0;
    const float L = static_cast<float>(len);
    // Waves break on a cycle that repeats exactly with the loop.
    const float breaks[] = {0.3f, 4.9f, 9.2f, 12.1f};
    auto swell = [&](float t) {
        float v = 0.25f;
        for (float b : breaks) {
            // Time since this wave began, measured round the loop. Whole loops are added first
            // because fmod keeps the sign of its argument, and t - b can be negative.
            float d = std::fmod(t - b + 2 * L, L);
            // A wave rises in a straight line for 1.6 s, then decays. At t = 0.3 the wave of 12.1
            // has an age of 2.2 s and still gives 0.69, so the swell carries over the seam.
            v += d < 1.6f ? d / 1.6f : std::exp(-(d - 1.6f) / 1.6f);
        }
        return v;
    };
    Buffer out(Frames(len + overlap), 0.0f);
    PinkNoise pn(r);
    Biquad lp, lp2, hp;
    hp.HighPass(40);
    for (size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        // The time is folded back, so the extra second repeats the swell of the first second and
        // the cross-fade joins equal levels.
        float s = swell(std::fmod(t, L));
        // The cutoff follows the swell in steps of 64 frames. It is capped because overlapping
        // waves can push s above 1, while the loudness below follows the full value.
        if (i % 64 == 0) {
            lp.LowPass(300.0f + 1800.0f * std::min(1.0f, s), 0.6f);
            lp2.LowPass(300.0f + 1800.0f * std::min(1.0f, s), 0.6f);
        }
        out[i] = lp2.Run(lp.Run(hp.Run(pn.Next() * 3.0f))) * (0.3f + 0.7f * s);
    }
    CloseLoop(out, Frames(overlap));
    return out;
}
Buffer WaterfallLoop(Rng& r) {
    const double len = 8.0, overlap = 0.8;
    Buffer out(Frames(len + overlap), 0.0f);
    PinkNoise pn(r);
    Biquad lp, hp, rumble;
    lp.LowPass(3500);
    hp.HighPass(120);
    rumble.BandPass(160, 1.2f);
    for (size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        float x = pn.Next() * 3.0f, w = r.Bi();
        // The periods of 2.0 and 0.8 s fit 4 and 10 times into the 8 s loop, so the modulation
        // meets itself at the seam. A new length has to be a multiple of both, such as 4 or 12 s.
        float mod = 1.0f + 0.12f * std::sin(kTwoPi * t / 2.0f) + 0.08f * std::sin(kTwoPi * t / 0.8f);
        out[i] = (lp.Run(hp.Run(x + 0.3f * w)) + 1.5f * rumble.Run(x)) * mod;
    }
    CloseLoop(out, Frames(overlap));
    return out;
}
Buffer FireLoop(Rng& r) {
    const double len = 8.0, overlap = 0.6;
    Buffer out(Frames(len + overlap), 0.0f);
    float z = 0;
    Biquad lp, hp;
    lp.LowPass(500);
    hp.HighPass(70);
    for (size_t i = 0; i < out.size(); ++i) {
        z = 0.99f * z + 0.1f * r.Bi();
        out[i] = hp.Run(lp.Run(z)) * 0.5f;
    }
    // The bed is closed before the crackles go in, so they wrap round the true loop and aren't
    // faded by the seam.
    CloseLoop(out, Frames(overlap));
    for (int k = 0; k < 220; ++k) {
        float tau = r.Range(0.0005f, 0.003f);
        Buffer crackle = Noise(r, 0.03, 1500, 7000, [=](float t) { return Perc(t, 0.0002f, tau); });
        Place(out, crackle, r.Range(0.0f, static_cast<float>(len)), r.Range(0.1f, 0.8f), true);
    }
    for (int k = 0; k < 6; ++k) {
        Buffer pop = Noise(r, 0.06, 400, 5000, [](float t) { return Perc(t, 0.0003f, 0.008f); });
        Place(out, pop, r.Range(0.0f, static_cast<float>(len)), 1.2f, true);
    }
    return out;
}
Buffer BirdsLoop(Rng& r) {
    const double len = 15.0;
    Buffer out(Frames(len + 1.0), 0.0f);
    PinkNoise pn(r);
    Biquad bp;
    bp.BandPass(500, 0.7f);
    for (size_t i = 0; i < out.size(); ++i) out[i] = bp.Run(pn.Next()) * 0.15f;
    CloseLoop(out, Frames(1.0));
    double at = 0.0;
    while (at < len) {
        // Values 7 and 8 both become the random chatter, so it comes up in 2 of 9 calls and each
        // fixed pattern in 1 of 9.
        int kind = r.Below(9);
        float gain = r.Range(0.2f, 0.7f);
        Buffer call = Song(r, kind > 6 ? 7 : kind, 1.5);
        // The reverb is applied to the call before placing, so its tail wraps with it when a call
        // starts near the end. Calls may overlap, as the next can start after 0.5 s.
        Place(out, Reverb(call, 0.5f, 0.5f, 0.3f, 0.0), at, gain, true);
        at += r.Range(0.5f, 1.4f);
    }
    return out;
}
// A tone whose frequency wanders, tuned so its phase closes after exactly len
// seconds: a buzz that loops without a seam.
Buffer PeriodicBuzz(double len, float hz, float depth, int cycles, float offset) {
    // The first pass stores the wandering frequency and adds up the turns it makes; the second
    // plays it back slightly retuned.
    size_t n = Frames(len);
    std::vector<float> f(n);
    double total = 0;
    for (size_t i = 0; i < n; ++i) {
        // Here t is the fraction of the loop, not seconds. Both wobbles complete whole cycles in
        // it, so the frequency itself also returns to where it began.
        float t = static_cast<float>(i) / n;
        f[i] = hz * (1.0f + depth * std::sin(kTwoPi * cycles * t + offset) + 0.3f * depth * std::sin(kTwoPi * 3 * cycles * t));
        total += f[i] / kRate;
    }
    // Scaling by round(total) / total makes the turns a whole number: 1234.4 turns become 1234, a
    // change of 0.03% that can't be heard. The total must be at least 0.5, or the scale becomes 0.
    double scale = std::round(total) / total;
    Buffer out(n);
    // A double, because the error of hundreds of thousands of additions would otherwise spoil the
    // exact closing.
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        phase += f[i] * scale / kRate;
        phase -= std::floor(phase);
        float saw = static_cast<float>(2 * phase - 1);
        out[i] = saw;
    }
    return out;
}
Buffer BeesLoop(Rng& r) {
    const double len = 6.0;
    Buffer out(Frames(len), 0.0f);
    for (int b = 0; b < 5; ++b) {
        Buffer bee = PeriodicBuzz(len, r.Range(190, 250), r.Range(0.03f, 0.07f), 1 + r.Below(3), r.Range(0, 6));
        // A whole number of cycles per loop, so each bee's rise and fall in level also closes at
        // the seam.
        int amCycles = 1 + r.Below(4);
        float off = r.Range(0, 6);
        for (size_t i = 0; i < bee.size(); ++i) {
            float t = static_cast<float>(i) / bee.size();
            bee[i] *= 0.6f + 0.4f * std::sin(kTwoPi * amCycles * t + off);
        }
        // Five bees at 0.2, each within 1 in level, stay within 1 together.
        MixAt(out, bee, 0, 0.2f);
    }
    // Wing noise shaped into the buzz band; run twice round the circle so the
    // filter has settled by the time the kept pass starts.
    Biquad bp, bp2, hp;
    bp.BandPass(400, 1.0f);
    bp2.BandPass(1500, 1.5f);
    hp.HighPass(120);
    Buffer shaped(out.size());
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < out.size(); ++i) shaped[i] = hp.Run(bp.Run(out[i]) + 0.4f * bp2.Run(out[i]));
    return shaped;
}

// The bool is true for just the functions that build closed loops, and the two must agree. A null
// function marks a sound that has no generator in this table, so test it before calling. Names are
// matched exactly, including odd capitals such as in bIRD2.wav.
const EffectSpec kEffects[] = {
    {"babygurgle2.wav", Group::Body, false, nullptr},
    {"beaker.wav", Group::Magic, false, Beaker},
    {"owl.ogg", Group::Creatures, false, Owl},
    {"bird1b.wav", Group::Creatures, false, Bird1b},
    {"bIRD2.wav", Group::Creatures, false, Bird2},
    {"bird2b.wav", Group::Creatures, false, Bird2b},
    {"bird3.wav", Group::Creatures, false, Bird3},
    {"bird4.wav", Group::Creatures, false, Bird4},
    {"bird5b.wav", Group::Creatures, false, Bird5b},
    {"bird6.wav", Group::Creatures, false, Bird6},
    {"insect.ogg", Group::Creatures, false, Insect},
    {"bush3.wav", Group::Nature, false, Bush},
    {"chimeslow.wav", Group::Magic, false, ChimesLow},
    {"chiselloop.wav", Group::Work, true, ChiselLoop},
    {"cough1.wav", Group::Body, false, Cough1},
    {"cough2.wav", Group::Body, false, Cough2},
    {"cough3.wav", Group::Body, false, Cough3},
    {"femsneeze.ogg", Group::Body, false, FemSneeze},
    {"femcough.ogg", Group::Body, false, FemCough},
    {"waterfall.ogg", Group::Ambience, true, WaterfallLoop},
    {"drop.ogg", Group::Nature, false, DirtDrop},
    {"dirtcrunch2.wav", Group::Nature, false, DirtCrunch},
    {"drip.wav", Group::Nature, false, Drip},
    {"fire.ogg", Group::Ambience, true, FireLoop},
    {"hammerwoodloop.wav", Group::Work, true, HammerLoop},
    {"kiss.wav", Group::Body, false, Kiss},
    {"menubutton3.wav", Group::Clicks, false, MenuButton},
    {"msg-gratz.wav", Group::Magic, false, Gratz},
    {"ocean.ogg", Group::Ambience, true, OceanLoop},
    {"splash1.ogg", Group::Nature, false, Splash},
    {"spray.wav", Group::Nature, false, Spray},
    {"stoneb.wav", Group::Nature, false, StoneKnock},
    {"wind1.wav", Group::Ambience, false, Wind},
    {"chime3bX.ogg", Group::Magic, false, TinyChime},
    {"boing.ogg", Group::Percussion, false, Boing},
    {"flick.ogg", Group::Percussion, false, Flick},
    {"gong1.ogg", Group::Magic, false, Gong1},
    {"hou.ogg", Group::Clicks, false, ClickHou},
    {"ping.ogg", Group::Clicks, false, ClickPing},
    {"pulm.ogg", Group::Clicks, false, ClickPulm},
    {"puwump.ogg", Group::Clicks, false, ClickPuwump},
    {"sock.ogg", Group::Clicks, false, ClickSock},
    {"tap.ogg", Group::Clicks, false, Tap},
    {"thump.ogg", Group::Percussion, false, Thump},
    {"teachangelY.ogg", Group::Magic, false, Angel},
    {"testtube.ogg", Group::Magic, false, TestTube},
    {"sparkleweld.ogg", Group::Magic, false, SparkleWeld},
    {"parrots.ogg", Group::Creatures, false, Parrots},
    {"whoosh.ogg", Group::Nature, false, Whoosh},
    {"tearing.ogg", Group::Work, false, Tearing},
    {"scraping.ogg", Group::Work, false, Scraping},
    {"eating.ogg", Group::Body, false, Eating},
    {"drinking.ogg", Group::Body, false, Drinking},
    {"whistling.ogg", Group::Body, false, Whistling},
    {"sweeping.ogg", Group::Work, false, Sweeping},
    {"crowds.ogg", Group::Body, false, nullptr},
    {"chimes1.ogg", Group::Magic, false, Chimes1},
    {"chimes2.ogg", Group::Magic, false, Chimes2},
    {"giggles.ogg", Group::Body, false, nullptr},
    {"digging1.ogg", Group::Work, false, Digging1},
    {"digging2.ogg", Group::Work, false, Digging2},
    {"carving1.ogg", Group::Work, false, Carving1},
    {"carving2.ogg", Group::Work, false, Carving2},
    {"belch.ogg", Group::Body, false, Belch},
    {"crowd_mumble_01.ogg", Group::Body, false, nullptr},
    {"hicup_01.ogg", Group::Body, false, Hiccup},
    {"gong2.ogg", Group::Magic, false, Gong2},
    {"cooking.ogg", Group::Work, false, Cooking},
    {"chimeslow2.ogg", Group::Magic, false, ChimesLow2},
    {"chimestiny2.ogg", Group::Magic, false, ChimesTiny2},
    {"chimesmysterious.ogg", Group::Magic, false, ChimesMysterious},
    {"bees.ogg", Group::Ambience, true, BeesLoop},
    {"thunder1.ogg", Group::Nature, false, Thunder1},
    {"thunder2.ogg", Group::Nature, false, Thunder2},
    {"masonry_work.ogg", Group::Work, true, MasonryLoop},
    {"twisted_chimes1.ogg", Group::Magic, false, TwistedChimes},
    {"giant_clam.ogg", Group::Nature, false, Clam},
    {"birds_loop.ogg", Group::Ambience, true, BirdsLoop},
};

}  // namespace

Buffer Marimba(float hz, double len, float brightness) {
    // Brightness scales just the two upper partials: 0.6 gives them gains of 0.21 and 0.09. They
    // fade in a fraction of the fundamental's 0.35 s, so the mellow tone is left after a short
    // knock.
    return Modal({{hz, 0.35f, 1.0f}, {hz * 3.99f, 0.06f, 0.35f * brightness}, {hz * 10.65f, 0.015f, 0.15f * brightness}}, len,
                 0.0015f);
}

Buffer Chime(float hz, double len, float decay) {
    // Each partial lasts half as long as the one below it. The decay argument is a multiplier, not
    // a time: 0.5 gives the fundamental a tau of 0.6 s and the top partial one of 0.075 s.
    return Modal({{hz, 1.2f * decay, 1.0f}, {hz * 2.756f, 0.6f * decay, 0.5f}, {hz * 5.404f, 0.3f * decay, 0.25f},
                  {hz * 8.933f, 0.15f * decay, 0.12f}},
                 len, 0.001f);
}

const char* GroupName(Group g) {
    // There is no default case, so compilers that check enum switches can point out a group added
    // without a name. The strings are literals and must not be freed.
    switch (g) {
        case Group::Clicks: return "clicks";
        case Group::Ambience: return "ambience";
        case Group::Work: return "work";
        case Group::Creatures: return "creatures";
        case Group::Body: return "body";
        case Group::Nature: return "nature";
        case Group::Magic: return "magic";
        case Group::Percussion: return "percussion";
        case Group::Voices: return "voices";
        case Group::Narration: return "narration";
        case Group::Songs: return "songs";
    }
    // Reached just for a value outside the listed groups, such as a bad cast.
    return "?";
}

const EffectSpec* FindEffect(const std::string& file) {
    // A plain scan from the start, so the first of two equal names would win. The returned pointer
    // refers to the static table and stays valid while the program runs.
    for (const EffectSpec& e : kEffects)
        if (file == e.file) return &e;
    // Null means an unknown file name, which differs from a found entry whose function is null.
    return nullptr;
}

}  // namespace snd

// The five music tracks, composed from a plan per song: a relaxed island
// groove of plucked chords, a round bass, hand percussion and a lead that
// plays motifs over the chords. Each song differs in key, tempo, harmony,
// lead instrument and groove.
#include <algorithm>
#include <memory>
#include <vector>

#include "assets/sounds/catalogue.h"
#include "game/sound_table.h"

namespace snd {

namespace {

enum class Lead { Marimba, SteelPan, Flute, Kalimba };
// Skank plays the whole chord on the off-beats, Arpeggio one note per eighth, Strum spreads the
// chord over six strokes a bar.
enum class Comp { Skank, Arpeggio, Strum };

// One row per song, indexed by song id. The order has to match kSongFiles, since main uses the
// same index for both.
struct SongPlan {
    // Starts the song's single random stream, which drives its motifs, timing, accents and noise.
    // A new seed gives new melodies.
    uint32_t seed;
    float bpm;
    int root;  // MIDI note of the key's tonic in the bass octave
    // Degrees count from 0, so 0 is the tonic chord and 4 the one on the fifth. With root 41,
    // degree 4 is note 48. Progressions repeat every four bars.
    int verse[4], chorus[4];  // chord degrees per bar
    // The answer instrument takes over from the lead in the second half of an eight-bar section.
    Lead lead, answer;
    Comp comp;
    bool clave, kick, congas, woodblock;
    // At 0.2 an off-beat eighth is late by 0.2 of half a beat, which is 0.1 beat.
    float swing;  // off-beat eighths delayed by this part of an eighth
    // Rounded down to whole bars, then 3 seconds are added for the ending. At 88 bpm a bar lasts
    // 2.73 s, so 122 s becomes 44 bars, or 120 s, and the track runs 123 s.
    double seconds;
};

const SongPlan kPlans[kSongCount] = {
    // The menu: a gentle F major with marimba and off-beat ukulele.
    {101, 88, 41, {0, 4, 5, 3}, {3, 4, 0, 0}, Lead::Marimba, Lead::Kalimba, Comp::Skank, false, true, true, false, 0.18f, 122},
    // Bright G major with steel pan, clave and bongos.
    {202, 100, 43, {0, 3, 0, 4}, {3, 4, 5, 4}, Lead::SteelPan, Lead::Marimba, Comp::Arpeggio, true, true, true, false, 0.12f, 128},
    // Wistful D: starts on the relative minor, flute over a kalimba.
    {303, 76, 38, {5, 3, 0, 4}, {1, 4, 0, 5}, Lead::Flute, Lead::Kalimba, Comp::Arpeggio, false, true, false, true, 0.1f, 126},
    // Lively A major, kalimba lead and strummed ukulele.
    {404, 108, 45, {0, 5, 1, 4}, {3, 0, 4, 0}, Lead::Kalimba, Lead::SteelPan, Comp::Strum, true, false, true, true, 0.15f, 124},
    // Laid-back C with a pan and marimba duet over a reggae skank.
    {505, 92, 36, {0, 3, 4, 3}, {5, 3, 1, 4}, Lead::SteelPan, Lead::Marimba, Comp::Skank, false, true, true, true, 0.2f, 130},
};

const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};

// The MIDI note of scale step `step` (may be negative or past 7) above root.
int Degree(int root, int step) {
    // Division must round down for negative steps, while C++ rounds towards zero. Step -1 gives
    // octave -1 and index 6, so root - 12 + 11, one semitone below root. Step 9 gives octave 1 and
    // index 2, so root + 16.
    int oct = step >= 0 ? step / 7 : -((-step + 6) / 7);
    int idx = step - oct * 7;
    return root + 12 * oct + kMajor[idx];
}

// Adds four partials, slightly off whole multiples at the top. Higher ones are quieter and have
// shorter decay times, so the tone mellows as it rings.
Buffer SteelPan(float hz, double len) {
    Buffer out(Frames(len), 0.0f);
    const float ratios[] = {1.0f, 2.0f, 2.98f, 4.01f};
    const float taus[] = {0.9f, 0.5f, 0.25f, 0.12f};
    const float gains[] = {1.0f, 0.6f, 0.25f, 0.12f};
    for (int k = 0; k < 4; ++k) {
        float phase = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            float t = static_cast<float>(i) / kRate;
            float env = Perc(t, 0.004f, taus[k]) * Window(t, static_cast<float>(len), 0.0f, 0.05f);
            // The pitch starts 1 percent sharp and settles with a 20 ms time constant. Phase is
            // summed sample by sample because the frequency moves; computing it from t alone would
            // distort the glide.
            phase += kTwoPi * hz * ratios[k] * (1.0f + 0.01f * std::exp(-t / 0.02f)) / kRate;
            out[i] += std::sin(phase) * env * gains[k];
        }
    }
    return out;
}

Buffer Flute(Rng& r, float hz, double len) {
    // The buffer and its window are 0.1 s longer than asked, which leaves room for the release.
    Buffer out(Frames(len + 0.1), 0.0f);
    float L = static_cast<float>(len);
    Biquad breath;
    breath.BandPass(hz * 2, 2.0f);
    float phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        // Vibrato grows over the first 0.3 s to half a percent at 5 Hz, so short notes stay almost
        // straight.
        float vib = 1.0f + 0.005f * std::min(1.0f, t / 0.3f) * std::sin(kTwoPi * 5.0f * t);
        phase += kTwoPi * hz * vib / kRate;
        float env = Window(t, L + 0.1f, 0.05f, 0.12f);
        out[i] = (std::sin(phase) + 0.18f * std::sin(2 * phase) + 0.05f * std::sin(3 * phase) + 0.25f * breath.Run(r.Bi())) *
                 env * 0.7f;
    }
    return out;
}

// The two upper partials are far from whole multiples and have very short decay times. They colour
// the attack and leave the fundamental to ring.
Buffer Kalimba(float hz, double len) {
    Buffer out(Frames(len), 0.0f);
    const float ratios[] = {1.0f, 5.4f, 13.3f};
    const float taus[] = {0.7f, 0.06f, 0.012f};
    const float gains[] = {1.0f, 0.3f, 0.12f};
    for (int k = 0; k < 3; ++k) {
        float phase = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            float t = static_cast<float>(i) / kRate;
            phase += kTwoPi * hz * ratios[k] / kRate;
            out[i] += std::sin(phase) * Perc(t, 0.001f, taus[k]) * gains[k];
        }
    }
    return out;
}

// A plucked nylon string (Karplus-Strong).
Buffer Pluck(Rng& r, float hz, double len, float brightness) {
    // The line holds one cycle of the note, so its length sets the pitch. At least two samples are
    // kept so that each has a different neighbour to average with.
    size_t period = std::max<size_t>(2, static_cast<size_t>(kRate / hz));
    std::vector<float> line(period);
    float lp = 0;
    float mean = 0;
    for (float& s : line) {
        // A one-pole low-pass on the starting noise: brightness 1 would leave it unchanged, and
        // lower values make a duller pluck.
        lp += brightness * (r.Bi() - lp);
        s = lp;
        mean += s / period;
    }
    for (float& s : line) s -= mean;  // an offset would linger as a thump
    Buffer out(Frames(len), 0.0f);
    size_t idx = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        size_t next = (idx + 1) % period;
        float v = line[idx];
        // Averaging neighbours wears down high harmonics first, and the two factors sum to 0.997,
        // a small loss per cycle. At 220 Hz that is about 220 passes a second, so even the lowest
        // harmonic falls to roughly half in one second.
        line[idx] = 0.4985f * (v + line[next]);
        out[i] = v * Window(static_cast<float>(i) / kRate, static_cast<float>(len), 0.0005f, 0.04f);
        idx = next;
    }
    return out;
}

Buffer Bass(float hz, double len) {
    Buffer out(Frames(len), 0.0f);
    float L = static_cast<float>(len);
    float phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        phase += kTwoPi * hz / kRate;
        float env = Perc(t, 0.006f, 0.5f) * Window(t, L, 0.0f, 0.04f);
        out[i] = (std::sin(phase) + 0.25f * std::sin(2 * phase) + 0.08f * std::sin(3 * phase)) * env;
    }
    return out;
}

// Sums notes into left, right and a mono reverb send. Notes can be added in any order, but Finish
// filters the buffers in place, so call it once, after the last Add.
class Mixer {
public:
    explicit Mixer(size_t frames) : l_(frames, 0.0f), r_(frames, 0.0f), send_(frames, 0.0f) {}
    void Add(const Buffer& b, double at, float gain, float pan, float send) {
        long off = static_cast<long>(at * kRate);
        // Equal-power panning: pan -1 is left only, 1 right only, and 0 gives both sides 0.707 of
        // the gain, so a note keeps its power wherever it sits.
        float gl = gain * std::cos((pan + 1) * kPi / 4), gr = gain * std::sin((pan + 1) * kPi / 4);
        for (size_t i = 0; i < b.size(); ++i) {
            long j = off + static_cast<long>(i);
            // Timing jitter can start a note just before zero, and tails can run past the end.
            // Those samples are dropped and the rest of the note is kept.
            if (j < 0 || j >= static_cast<long>(l_.size())) continue;
            l_[j] += b[i] * gl;
            r_[j] += b[i] * gr;
            // The send is taken before panning, so the reverb input doesn't depend on the note's
            // position.
            send_[j] += b[i] * gain * send;
        }
    }
    Buffer Finish(double fadeOut) {
        Buffer wl, wr;
        ReverbStereo(send_, wl, wr, 0.75f, 0.45f);
        // Done while each channel has its own buffer; after interleaving, the filter would see
        // both channels as one signal.
        for (Buffer* b : {&l_, &r_, &wl, &wr}) RemoveRumble(*b, 35.0f, false);
        Buffer out(l_.size() * 2);
        size_t fade = Frames(fadeOut);
        for (size_t i = 0; i < l_.size(); ++i) {
            float g = 1.0f;
            if (i < Frames(0.05)) g = static_cast<float>(i) / Frames(0.05);
            // Adding fade to i avoids the unsigned wrap that size - fade would give on a track
            // shorter than the fade. With 4 s of fade and 3 s of tail, fading starts one second
            // before the closing chord.
            if (i + fade > l_.size()) g *= static_cast<float>(l_.size() - i) / fade;
            out[2 * i] = (l_[i] + wl[i]) * g;
            out[2 * i + 1] = (r_[i] + wr[i]) * g;
        }
        return out;
    }

private:
    Buffer l_, r_, send_;
};

struct Note {
    float beat;   // within the phrase
    int step;     // scale step above the chord's root
    float length; // beats
};

// A two-bar motif: onsets on an eighth-note grid, pitches as chord-relative
// steps that move mostly by step and land on chord tones on the beat.
std::vector<Note> MakeMotif(Rng& r, float density) {
    std::vector<Note> motif;
    int step = r.Below(3) * 2;  // start on root, third or fifth
    // Sixteen eighths make eight beats, which is two bars.
    for (int slot = 0; slot < 16; ++slot) {
        bool onBeat = slot % 2 == 0;
        // Off-beat onsets are about half as likely as those on the beat. The first slot nearly
        // always sounds, and the last two are thinned so the phrase can breathe.
        float p = onBeat ? density : density * 0.55f;
        if (slot == 0) p = 0.9f;
        if (slot >= 14) p *= 0.4f;
        if (!r.Chance(p)) continue;
        if (onBeat && r.Chance(0.6f)) {
            const int tones[] = {0, 2, 4, 7};
            int target = tones[r.Below(4)];
            // Limits leaps: a chord tone more than three steps away is only approached by two.
            // From step 0 a target of 7 gives 2, while from step 4 it is reached directly.
            step = std::abs(target - step) > 3 ? step + (target > step ? 2 : -2) : target;
        } else {
            step += r.Chance(0.5f) ? 1 : -1;
        }
        step = std::clamp(step, -2, 9);
        motif.push_back({slot * 0.5f, step, 0.5f});
    }
    // Lengths need a second pass, since each depends on the next onset. A note lasts until then,
    // or until beat 8 for the final one, but at most two beats: a last onset at 6.5 lasts 1.5.
    for (size_t i = 0; i < motif.size(); ++i) {
        float next = i + 1 < motif.size() ? motif[i + 1].beat : 8.0f;
        motif[i].length = std::min(2.0f, next - motif[i].beat);
    }
    return motif;
}

// Builds one song from its plan. All parts draw from the same generator, so adding or removing a
// random draw changes everything that follows. Compose finishes the mixer, so use each object for
// one song.
class Composer {
public:
    explicit Composer(const SongPlan& plan) : p_(plan), rng_(plan.seed), beat_(60.0 / plan.bpm) {
        bars_ = static_cast<int>(plan.seconds / (4 * beat_));
        mixer_ = std::make_unique<Mixer>(Frames(bars_ * 4 * beat_ + 3.0));
        // Densities run from 0.55 to 0.85. Choruses use motifs 2 and 3, so they are busier than
        // verses.
        for (int k = 0; k < 4; ++k) motifs_.push_back(MakeMotif(rng_, 0.55f + 0.1f * k));
    }

    Buffer Compose() {
        // Intro, verse, chorus, verse, a break, chorus, verse, chorus, outro,
        // cut to the planned length.
        struct Section {
            int bars;
            bool chorus, lead, band;
        };
        // The form adds up to 64 bars, more than any plan lasts, so bars_ decides where a song
        // stops. A song of 44 bars ends halfway through the seventh section.
        const Section form[] = {{4, false, false, true}, {8, false, true, true}, {8, true, true, true},
                                {8, false, true, true}, {4, false, false, false}, {8, true, true, true},
                                {8, false, true, true}, {8, true, true, true}, {8, false, true, true}};
        int bar = 0;
        int phrase = 0;
        for (const Section& s : form) {
            for (int b = 0; b < s.bars && bar < bars_; ++b, ++bar) {
                int degree = s.chorus ? p_.chorus[b % 4] : p_.verse[b % 4];
                double t0 = bar * 4 * beat_;
                // Lead phrases span two bars, so this marks the final one, which must end on the
                // chord's root wherever the form is cut.
                bool last = bar >= bars_ - 2;
                Percussion(t0, s.band, bar);
                BassBar(t0, degree, s.band);
                if (s.band) Chords(t0, degree);
                if (s.lead && b % 2 == 0) LeadPhrase(t0, s.chorus ? p_.chorus : p_.verse, b, phrase, s.chorus, last);
            }
            // Counts sections with a lead, not single phrases. LeadPhrase varies every third such
            // section.
            if (s.lead) ++phrase;
        }
        // Let the last chord ring.
        double end = bars_ * 4 * beat_;
        // Plays one more bar of the accompaniment pattern on the tonic, in the extra 3 seconds.
        // Mixer drops what runs beyond them.
        Chords(end, 0);
        mixer_->Add(Bass(MidiToHz(p_.root), 2.5), end, 0.5f, 0.0f, 0.05f);
        return mixer_->Finish(4.0);
    }

private:
    double Swing(double beatPos) const {
        double frac = beatPos - std::floor(beatPos);
        // Only positions exactly half-way through a beat are delayed: with swing 0.2, 1.5 becomes
        // 1.6, while 3.75 stays put. The tolerance absorbs rounding.
        return std::fabs(frac - 0.5) < 1e-3 ? beatPos + p_.swing * 0.5 : beatPos;
    }
    double At(double t0, double beatPos) {
        // Up to 6 ms of random shift either way keeps parts from striking in exact unison.
        return t0 + Swing(beatPos) * beat_ + rng_.Range(-0.006f, 0.006f);
    }

    // Without the band, only the shaker and the first three conga hits remain, which thins the
    // intro and the break.
    void Percussion(double t0, bool band, int bar) {
        // Shaker on every eighth, leaning on the off-beats.
        for (int e = 0; e < 8; ++e) {
            float accent = e % 2 ? 0.9f : 0.5f;
            Buffer s = HighNoise(0.05f + (e % 2) * 0.02f);
            mixer_->Add(s, At(t0, e * 0.5), 0.10f * accent * rng_.Range(0.8f, 1.0f), 0.55f, 0.15f);
        }
        if (p_.kick && band)
            for (double b : {0.0, 2.5})
                mixer_->Add(Drum(55, 0.25f, 0.3f), At(t0, b), 0.55f, 0.0f, 0.02f);
        if (p_.congas) {
            const double pos[] = {1.0, 1.5, 3.0, 3.5, 3.75};
            for (int k = 0; k < 5; ++k) {
                if (!band && k > 2) continue;
                float hz = k % 2 ? 330.0f : 220.0f;
                mixer_->Add(Drum(hz, 0.12f, 0.15f), At(t0, pos[k]), 0.22f * rng_.Range(0.7f, 1.0f), -0.35f, 0.2f);
            }
        }
        if (p_.clave && band) {
            // The son clave over two bars.
            const double three[] = {0.0, 1.5, 3.0}, two[] = {1.0, 2.0};
            // Uses the bar of the whole song, so the two-bar pattern alternates across section
            // borders.
            if (bar % 2 == 0)
                for (double b : three) mixer_->Add(Click(2500), At(t0, b), 0.16f, 0.3f, 0.2f);
            else
                for (double b : two) mixer_->Add(Click(2500), At(t0, b), 0.16f, 0.3f, 0.2f);
        }
        // A fill in every fourth bar. Sections are four or eight bars long, so it leads into the
        // next group of four.
        if (p_.woodblock && band && bar % 4 == 3)
            for (double b : {2.5, 3.0, 3.5}) mixer_->Add(Click(900), At(t0, b), 0.14f, -0.5f, 0.25f);
    }

    void BassBar(double t0, int degree, bool band) {
        // Roots more than a fifth above the tonic drop an octave to keep the bass low. In F,
        // degree 5 is 50, above the limit of 48, so it becomes 38.
        int root = Degree(p_.root, degree);
        while (root > p_.root + 7) root -= 12;
        // Seven semitones stay in the key for degrees 0 to 5, which cover the plans. A chord on
        // degree 6 would need six.
        float hz = MidiToHz(root), fifth = MidiToHz(root + 7);
        if (!band) {
            mixer_->Add(Bass(hz, 2 * beat_), At(t0, 0), 0.55f, 0.0f, 0.03f);
            return;
        }
        mixer_->Add(Bass(hz, 1.4 * beat_), At(t0, 0), 0.6f, 0.0f, 0.03f);
        mixer_->Add(Bass(fifth, 0.5 * beat_), At(t0, 1.5), 0.45f, 0.0f, 0.03f);
        mixer_->Add(Bass(hz, 0.9 * beat_), At(t0, 2.0), 0.55f, 0.0f, 0.03f);
        mixer_->Add(Bass(MidiToHz(root + 12), 0.4 * beat_), At(t0, 3.5), 0.35f, 0.0f, 0.03f);
    }

    std::vector<int> ChordNotes(int degree) const {
        // A close voicing around the middle of the keyboard.
        std::vector<int> notes;
        for (int k = 0; k < 3; ++k) {
            // Stacks thirds by taking every second scale step, then folds each note into root + 19
            // to root + 31 so chords stay close together. For root 41, the tonic's 53, 57, 60
            // become 65, 69, 60.
            int n = Degree(p_.root + 12, degree + 2 * k);
            while (n > p_.root + 31) n -= 12;
            while (n < p_.root + 19) n += 12;
            notes.push_back(n);
        }
        // Folding can break the order, and arpeggios and strums expect index 0 to be the lowest
        // note.
        std::sort(notes.begin(), notes.end());
        return notes;
    }

    void Chords(double t0, int degree) {
        std::vector<int> notes = ChordNotes(degree);
        switch (p_.comp) {
            case Comp::Skank:
                for (double b : {0.5, 1.5, 2.5, 3.5})
                    for (size_t k = 0; k < notes.size(); ++k)
                        mixer_->Add(Pluck(rng_, MidiToHz(notes[k]), 0.35 * beat_ + 0.1, 0.5f), At(t0, b) + 0.008 * k,
                                    0.16f, -0.4f, 0.2f);
                break;
            case Comp::Arpeggio: {
                const int order[] = {0, 1, 2, 1, 2, 1, 0, 1};
                for (int e = 0; e < 8; ++e)
                    mixer_->Add(Pluck(rng_, MidiToHz(notes[order[e]]), beat_ * 1.2, 0.45f), At(t0, e * 0.5), 0.18f, -0.4f,
                                0.25f);
                break;
            }
            case Comp::Strum: {
                const double hits[] = {0.0, 1.0, 1.5, 2.5, 3.0, 3.5};
                for (double b : hits) {
                    // Strokes between beats go from high to low and are softer, like a hand coming
                    // back up. Notes within a stroke follow 12 ms apart.
                    bool up = b - std::floor(b) > 0.1;
                    for (size_t k = 0; k < notes.size(); ++k) {
                        size_t idx = up ? notes.size() - 1 - k : k;
                        mixer_->Add(Pluck(rng_, MidiToHz(notes[idx]), 0.6 * beat_ + 0.1, 0.55f), At(t0, b) + 0.012 * k,
                                    up ? 0.1f : 0.15f, -0.4f, 0.2f);
                    }
                }
                break;
            }
        }
    }

    void LeadPhrase(double t0, const int* prog, int barInSection, int phrase, bool chorus, bool last) {
        // Verses play motifs 0 and 1, choruses 2 and 3; the second half of a
        // section answers with the other instrument.
        const std::vector<Note>& m = motifs_[(chorus ? 2 : 0) + (barInSection / 2) % 2];
        Lead inst = (barInSection / 4) % 2 ? p_.answer : p_.lead;
        bool ending = barInSection % 8 == 6 || last;
        for (size_t i = 0; i < m.size(); ++i) {
            const Note& n = m[i];
            // Notes from beat 4 on belong to the next bar and follow its chord: beat 5 of a phrase
            // starting in bar 2 uses bar 3's degree.
            int barOfNote = barInSection + static_cast<int>(n.beat / 4);
            int degree = prog[barOfNote % 4];
            int step = n.step;
            if (ending && i + 1 == m.size()) step = 0;  // phrases come home to the chord's root
            // In every third lead section, the second note of each group of three goes up one
            // scale step. Ending phrases are left alone.
            if (phrase % 3 == 2 && !ending) step += (i % 3 == 1) ? 1 : 0;
            // Degree and step are added as scale steps, so the melody stays in key. Notes above
            // root + 43 drop an octave: for root 41, degree 5 with step 9 gives 89, which becomes
            // 77.
            int midi = Degree(p_.root + 24, degree + step);
            while (midi > p_.root + 43) midi -= 12;
            double len = n.length * beat_;
            float vel = (std::fmod(n.beat, 1.0f) < 0.01f ? 1.0f : 0.8f) * rng_.Range(0.85f, 1.0f);
            mixer_->Add(Instrument(inst, MidiToHz(midi), len), At(t0, n.beat), 0.34f * vel, 0.15f, 0.35f);
        }
    }

    // Struck instruments ring past the written length and have a minimum, so quick notes aren't
    // choked. The flute is shortened slightly instead. An unknown value gives an empty buffer,
    // which adds nothing to the mix.
    Buffer Instrument(Lead inst, float hz, double len) {
        switch (inst) {
            case Lead::Marimba: return Marimba(hz, std::max(0.6, len + 0.3), 0.8f);
            case Lead::SteelPan: return SteelPan(hz, std::max(0.5, len + 0.2));
            case Lead::Flute: return Flute(rng_, hz, std::max(0.15, len * 0.95));
            case Lead::Kalimba: return Kalimba(hz, std::max(0.6, len + 0.3));
        }
        return {};
    }

    Buffer HighNoise(float len) {
        Buffer b(Frames(len));
        Biquad hp, lp;
        hp.HighPass(5000);
        lp.LowPass(11000);
        // Keeps noise between about 5 and 11 kHz. The decay scales with the length, so longer
        // shaker hits also ring longer.
        for (size_t i = 0; i < b.size(); ++i)
            b[i] = lp.Run(hp.Run(rng_.Bi())) * Perc(static_cast<float>(i) / kRate, 0.004f, len / 3);
        return b;
    }
    Buffer Drum(float hz, float tau, float len) {
        Buffer b(Frames(len));
        float phase = 0;
        for (size_t i = 0; i < b.size(); ++i) {
            float t = static_cast<float>(i) / kRate;
            // The pitch starts at one and a half times hz and drops within a few hundredths of a
            // second. A very short noise burst adds the strike.
            phase += kTwoPi * hz * (1.0f + 0.5f * std::exp(-t / 0.015f)) / kRate;
            b[i] = std::sin(phase) * Perc(t, 0.001f, tau * 0.4f) + 0.2f * rng_.Bi() * Perc(t, 0.0005f, 0.004f);
        }
        return b;
    }
    Buffer Click(float hz) {
        Buffer b(Frames(0.08));
        float phase = 0;
        for (size_t i = 0; i < b.size(); ++i) {
            float t = static_cast<float>(i) / kRate;
            phase += kTwoPi * hz / kRate;
            b[i] = std::sin(phase) * Perc(t, 0.0005f, 0.015f);
        }
        return b;
    }

    // A reference, so the plan must outlive the composer; the rows of kPlans last for the whole
    // program.
    const SongPlan& p_;
    Rng rng_;
    double beat_;
    int bars_ = 0;
    // Created in the constructor body because its size depends on bars_, which is computed there.
    std::unique_ptr<Mixer> mixer_;
    std::vector<std::vector<Note>> motifs_;
};

}  // namespace

Buffer RenderSong(int songId) {
    // An id out of range plays the nearest song instead of reading outside the table. Each call
    // has its own composer, so workers can render songs side by side.
    Composer c(kPlans[std::clamp(songId, 0, kSongCount - 1)]);
    return c.Compose();
}

}  // namespace snd

// The villagers' voices, the human sounds made from speech, and the narrator.
// espeak-ng speaks each line with fixed parameters; the result is tuned to
// sit in the island's mix: rumble and hiss trimmed, a little warmth and air.
#include <cstdlib>
#include <cstring>

#include "assets/sounds/catalogue.h"
#include "assets/sounds/speech.h"

namespace snd {

namespace {

// Several distinct speakers per group; a line's speaker is picked by its number.
const SpeechVoice kWomen[] = {
    {"en+f2", 165, 62, 0}, {"en-us+f4", 170, 70, 0}, {"en+f5", 160, 58, 0}, {"en+Annie", 165, 66, 0},
};
// RenderVoiceFile picks from this table and kWomen with % 4, and Babble names all eight entries by
// index, so a change in length has to reach both.
const SpeechVoice kMen[] = {
    {"en+m3", 160, 38, 0}, {"en-us+m1", 165, 32, 0}, {"en+m7", 155, 44, 0}, {"en-gb-x-rp+m2", 160, 40, 0},
};
// Children: light voices pitched high, then raised again by resampling.
const SpeechVoice kChildren[] = {
    {"en+f4", 175, 85, 0}, {"en-us+f2", 180, 90, 0}, {"en+m4", 175, 95, 0},
};
// Runs parallel to kChildren: one index picks both the voice and its factor. The factor is a
// resampling step, so 1.25 also shortens the line to 0.8 of its length.
const float kChildRaise[] = {1.18f, 1.25f, 1.32f};

// RenderVoiceFile wraps around these 11 lines, and around 13 in each of the next two tables, with
// literal counts. Adding or removing a line means changing the modulus there.
const char* const kNoLines[] = {"No!", "No, no.", "Nope.", "Uh-uh.", "No way!", "Not now.",
                                "Nah.", "I don't think so.", "No thanks.", "Hmm, no.", "Oh, no!"};
const char* const kPickLines[] = {"Oh?", "Hm?", "Yes?", "Huh?", "Ooh!", "Hey!", "Whoa!",
                                  "Ah!", "Mm-hm?", "Hello?", "Okay!", "Yeah?", "Oh!"};
const char* const kChildLines[] = {"Oh!", "Ooh!", "Oh?", "Oh oh!", "Ohh.", "Wow!", "Ooh?",
                                   "Oh, yay!", "Oh wow!", "Ooooh!", "Oh, hi!", "Oh!", "Ohh?"};

// Trims what espeak-ng leaves at the edges, takes off rumble and harshness,
// adds a short open-air room and evens the level.
Buffer Polish(const Buffer& in, float raise, float room) {
    // Resampling comes first so that the trim, filters and fades below act on the final pitch and
    // length.
    Buffer b = raise != 1.0f ? Resample(in, raise) : in;
    size_t first = 0, last = b.size();
    while (first < b.size() && std::fabs(b[first]) < 0.002f) ++first;
    while (last > first && std::fabs(b[last - 1]) < 0.002f) --last;
    // Gives back a small margin on both sides, so soft starts and ends below the threshold are not
    // cut off. Both ends are clamped to the buffer; a wholly silent input keeps at most this
    // margin, and an empty one stays empty.
    size_t pad = Frames(0.01);
    first = first > pad ? first - pad : 0;
    last = std::min(b.size(), last + pad);
    Buffer out(b.begin() + static_cast<long>(first), b.begin() + static_cast<long>(last));
    Biquad hp, deharsh, air, lp;
    hp.HighPass(110);
    deharsh.Peak(3200, 1.2f, -3.0f);
    air.HighShelf(7000, 1.5f);
    lp.LowPass(10000);
    // The filters carry state from sample to sample, so the samples must pass in order. They are
    // set up anew on each call, so no line colours the next.
    for (float& s : out) s = lp.Run(air.Run(deharsh.Run(hp.Run(s))));
    FadeIn(out, 0.005);
    FadeOut(out, 0.02);
    Compress(out, -20.0f, 2.5f, 5.0f, 80.0f);
    return Reverb(out, 0.35f, 0.6f, room, 0.25);
}

// Gives the number right after the prefix, or -1 when the prefix is not at the start or the number
// is not positive. Parsing stops at the first non-digit, so "fem.no12.ogg" gives 12 for "fem.no".
int NumberIn(const std::string& file, const char* prefix) {
    size_t n = std::strlen(prefix);
    if (file.compare(0, n, prefix) != 0) return -1;
    int v = std::atoi(file.c_str() + n);
    return v > 0 ? v : -1;
}

// On failure *out keeps its old content, since it is assigned only after Speak succeeds.
bool SpeakLine(const SpeechVoice& voice, const char* text, float raise, Buffer* out, std::string* error) {
    Buffer raw;
    if (!Speak(voice, text, &raw, error)) return false;
    *out = Polish(raw, raise, 0.12f);
    return true;
}

// Several speakers at once, each a little offset: crowds and mumbling.
bool Babble(const char* const* lines, int count, double len, float spacing, float lowPass, Buffer* out,
            std::string* error) {
    Buffer mix(Frames(len), 0.0f);
    // Men and women alternate so that neighbouring lines differ in voice. The eight entries match
    // the % 8 below.
    const SpeechVoice* voices[] = {&kMen[0], &kWomen[0], &kMen[1], &kWomen[1], &kMen[2], &kWomen[2], &kMen[3], &kWomen[3]};
    for (int k = 0; k < count; ++k) {
        Buffer line;
        if (!Speak(*voices[k % 8], lines[k], &line, error)) return false;
        // Line k starts at spacing * k: with 0.22 the eighth line starts at 1.54 of a length of
        // 3.0.
        MixAt(mix, line, static_cast<long>(Frames(spacing * k)), 0.5f);
    }
    Biquad lp, hp;
    // The cutoff decides how clear the words stay: 6000 keeps the cheers bright, 1100 muffles the
    // mumbling.
    lp.LowPass(lowPass);
    hp.HighPass(150);
    for (float& s : mix) s = lp.Run(hp.Run(s));
    FadeIn(mix, 0.2);
    FadeOut(mix, 0.6);
    *out = Reverb(mix, 0.6f, 0.5f, 0.3f, 0.0);
    return true;
}

}  // namespace

// Accepts the same five prefixes that RenderVoiceFile handles; a new kind of line has to be added
// in both.
bool IsVoiceFile(const std::string& file) {
    return NumberIn(file, "fem.no") > 0 || NumberIn(file, "male.no") > 0 || NumberIn(file, "Child") > 0 ||
           NumberIn(file, "male.pick") > 0 || NumberIn(file, "fem.pick") > 0;
}

// Numbers start at 1 and wrap around the tables. The offsets keep the groups from sharing lines:
// number 1 says "No!" for fem.no but "No way!" for male.no, and "Oh?" for fem.pick but "Whoa!" for
// male.pick. As 4 and 11 have no common factor, a pairing of speaker and refusal returns only
// after 44 numbers.
bool RenderVoiceFile(const std::string& file, Buffer* out, std::string* error) {
    int n;
    if ((n = NumberIn(file, "fem.no")) > 0)
        return SpeakLine(kWomen[(n - 1) % 4], kNoLines[(n - 1) % 11], 1.0f, out, error);
    if ((n = NumberIn(file, "male.no")) > 0)
        return SpeakLine(kMen[(n - 1) % 4], kNoLines[(n + 3) % 11], 1.0f, out, error);
    if ((n = NumberIn(file, "fem.pick")) > 0)
        return SpeakLine(kWomen[(n + 1) % 4], kPickLines[(n - 1) % 13], 1.0f, out, error);
    if ((n = NumberIn(file, "male.pick")) > 0)
        return SpeakLine(kMen[(n + 1) % 4], kPickLines[(n + 5) % 13], 1.0f, out, error);
    if ((n = NumberIn(file, "Child")) > 0)
        return SpeakLine(kChildren[(n - 1) % 3], kChildLines[(n - 1) % 13], kChildRaise[(n - 1) % 3], out, error);
    *error = file + ": not a voice line";
    return false;
}

// A false result has two meanings, told apart by *handled: true means the effect is known but
// rendering failed, false means the name is not one of these and *error is untouched.
bool RenderSpokenEffect(const std::string& file, Buffer* out, std::string* error, bool* handled) {
    *handled = true;
    if (file == "crowds.ogg") {
        static const char* const lines[] = {"Hooray!", "Yay!", "Hey, hey!", "Woo hoo!", "Yes!", "Hooray!", "Ha ha!", "Yay!"};
        // The count has to equal the number of entries in lines, as Babble cannot check it.
        return Babble(lines, 8, 3.0, 0.22f, 6000, out, error);
    }
    if (file == "crowd_mumble_01.ogg") {
        static const char* const lines[] = {"well the fish were fine today", "mm hm, and the fruit is ripe",
                                            "I saw it by the old hut", "yes, yes, maybe tomorrow",
                                            "so then she said", "the water is warm"};
        return Babble(lines, 6, 3.2, 0.3f, 1100, out, error);
    }
    if (file == "giggles.ogg") {
        Buffer a, b;
        if (!Speak(kChildren[0], "hee hee hee hee", &a, error) || !Speak(kChildren[1], "hi hi hi", &b, error)) return false;
        Buffer mix = Polish(a, 1.2f, 0.15f);
        // The second child comes in later and quieter, so the two giggles overlap instead of
        // starting together.
        MixAt(mix, Polish(b, 1.3f, 0.15f), static_cast<long>(Frames(0.35)), 0.7f);
        *out = mix;
        return true;
    }
    if (file == "babygurgle2.wav") {
        Buffer a;
        // Pitch 99 is the top of the range, so the rest of the rise comes from resampling by 1.6.
        // That also shortens the sound to 0.625 of its length, which the slow speed partly
        // offsets.
        SpeechVoice baby = {"en+f4", 130, 99, 0};
        if (!Speak(baby, "ah goo, gah", &a, error)) return false;
        *out = Polish(a, 1.6f, 0.1f);
        return true;
    }
    *handled = false;
    return false;
}

// The text must be Latin-1, as Speak converts it to UTF-8.
bool RenderNarration(const std::string& text, Buffer* out, std::string* error) {
    // One warm, unhurried storyteller for every page.
    const SpeechVoice narrator = {"en-gb-x-rp+m3", 148, 42, 2};
    Buffer raw;
    if (!Speak(narrator, text, &raw, error)) return false;
    // Passes 0 for the room, leaving the space around the voice to the reverb at the end, which
    // comes after the low shelf.
    Buffer b = Polish(raw, 1.0f, 0.0f);
    // A little body under the voice and a wider room than the villagers'.
    Biquad warm;
    warm.LowShelf(250, 2.5f);
    for (float& s : b) s = warm.Run(s);
    *out = Reverb(b, 0.55f, 0.55f, 0.18f, 0.8);
    return true;
}

}  // namespace snd

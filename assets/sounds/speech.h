#pragma once
// Speech from the espeak-ng program: fixed voice, speed, pitch and gap, so the
// same text always gives the same samples.
#include <string>

#include "assets/sounds/dsp.h"

namespace snd {

struct SpeechVoice {
    const char* voice;  // espeak-ng voice with variant, e.g. "en+f3"
    int speed;          // words per minute
    int pitch;          // 0-99
    int wordGap;        // extra pause between words, in 10 ms units
};

// Sets the espeak-ng program to run (a path from the build).
void SetSpeechProgram(const std::string& path);
// Speaks Latin-1 text; the result is at kRate. False (and *error) on failure.
bool Speak(const SpeechVoice& voice, const std::string& latin1Text, Buffer* out, std::string* error);

}  // namespace snd

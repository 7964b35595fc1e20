#pragma once
// Where the mixed sound goes. Two implementations: the SDL2 audio device (the
// real game), which pulls the mix from SDL's own thread, and the silent
// backend (tests and the driver), which has no device, so the mixer follows
// the clock service instead and every sound still "plays" for its length.
// One factory picks the implementation; the executable chooses before the
// sound library starts.
#include <memory>

namespace plat {

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Starts pulling audio from the mixer. False when there is no device to
    // play it on; the mixer then stays silent and follows the clock.
    virtual bool Open() = 0;
    // Stops the pulls, waiting for one in progress to end. Must be called
    // without the mixer's lock held. Nothing when not open.
    virtual void Close() = 0;
};

enum class SoundOutputKind { Silent, Sdl };

// Chooses the implementation the next start of the sound library uses;
// silent unless told.
void SelectSoundOutput(SoundOutputKind kind);
SoundOutputKind SelectedSoundOutput();
// Makes an output of the selected kind.
std::unique_ptr<SoundOutput> CreateSoundOutput();
// Starts now what the selected output needs that may take a while (the
// SDL2 audio driver), so that the device opens at once when the sound
// library starts later; the window's start spends its settling pause on it.
void PrepareSoundOutput();

}  // namespace plat

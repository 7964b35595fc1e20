#pragma once
// The SDL2 audio device at 44100 Hz stereo, 16-bit. SDL pulls mixed audio
// from its own thread; the pull takes the mixer's lock, which every FSOUND_*
// call holds too, so the game's thread and the device never see the mixer
// half-changed.
#include <cstdint>

#include "platform/sound/sound_output.h"

namespace plat::sound {

class SdlSoundOutput : public SoundOutput {
public:
    ~SdlSoundOutput() override;
    bool Open() override;
    void Close() override;
    // Brings SDL's audio driver up once for the whole run, which is most of
    // the time an open takes.
    static void Prepare();

private:
    uint32_t deviceId_ = 0;
};

}  // namespace plat::sound

#pragma once
// No audio device: the mixer follows the clock service and plays to nobody.
#include "platform/sound/sound_output.h"

namespace plat::sound {

class SilentSoundOutput : public SoundOutput {
public:
    bool Open() override { return false; }
    void Close() override {}
};

}  // namespace plat::sound

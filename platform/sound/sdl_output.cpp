/*
 * Opens an SDL audio device whose callback locks the shared mixer and mixes straight into SDL's
 * buffer. A successful Open holds one reference on SDL's audio subsystem until Close gives it
 * back; Prepare takes another that Close does not release, so the driver stays up between opens.
 */
#include "platform/sound/sdl_output.h"

#include <SDL.h>

#include "platform/sound/mixer.h"

namespace plat::sound {
namespace {

void Pull(void*, Uint8* stream, int bytes) {
    Mixer& mixer = GetMixer();
    std::lock_guard<std::mutex> guard(mixer.lock);
    // A stereo 16-bit frame takes 4 bytes, so a 4096-byte request is 1024 frames.
    mixer.Mix(reinterpret_cast<int16_t*>(stream), bytes / 4);
}

}  // namespace

SdlSoundOutput::~SdlSoundOutput() { Close(); }

void SdlSoundOutput::Prepare() {
    static bool prepared = false;
    if (!prepared) prepared = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

bool SdlSoundOutput::Open() {
    if (deviceId_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{};
    want.freq = kMixRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = Pull;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts if the hardware wants something else.
    deviceId_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!deviceId_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(deviceId_, 0);
    return true;
}

void SdlSoundOutput::Close() {
    if (!deviceId_) return;
    // This waits for a running Pull, which may itself be waiting for the mixer's lock; a caller
    // holding that lock would deadlock.
    SDL_CloseAudioDevice(deviceId_);
    deviceId_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace plat::sound

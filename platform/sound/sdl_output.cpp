// The SDL2 audio device. SDL pulls mixed audio from its own thread; the pull
// takes the mixer's lock, which every FSOUND_* call holds too, so the game's
// thread and the device never see the mixer half-changed.
#include <SDL.h>

#include "platform/sound/mixer.h"

namespace plat::sound {
namespace {

SDL_AudioDeviceID g_deviceId = 0;

void Pull(void*, Uint8* stream, int bytes) {
    Mixer& mixer = GetMixer();
    std::lock_guard<std::mutex> guard(mixer.lock);
    mixer.Mix(reinterpret_cast<int16_t*>(stream), bytes / 4);
}

}  // namespace

bool OpenSdlOutput() {
    if (g_deviceId) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{};
    want.freq = kMixRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = Pull;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts if the hardware wants something else.
    g_deviceId = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!g_deviceId) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(g_deviceId, 0);
    return true;
}

void CloseSdlOutput() {
    if (!g_deviceId) return;
    SDL_CloseAudioDevice(g_deviceId);
    g_deviceId = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace plat::sound

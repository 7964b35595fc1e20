#include "app/run.h"
#include "platform/sound/sound_output.h"
#include "platform/window/window_backend.h"

int main() {
    // The real game shows a real window and plays through the real audio
    // device; tests and the driver stay headless and silent.
    plat::SelectWindowBackend(plat::WindowBackendKind::Sdl);
    plat::SelectSoundOutput(plat::SoundOutputKind::Sdl);
    return RunGame();
}

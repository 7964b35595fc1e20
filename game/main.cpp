#include "game/run.h"
#include "platform/window/window_backend.h"

int main() {
    // The real game shows a real window; every other program runs headless.
    plat::SelectWindowBackend(plat::WindowBackendKind::Sdl);
    return RunGame();
}

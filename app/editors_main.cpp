#include "app/install_game.h"
#include "app/run.h"
#include "platform/sound/sound_output.h"
#include "platform/window/window_backend.h"

// The editors program: the game itself with the developer tools on the game
// screen (F1-F3 the editors, F5 the debugger). Its saved games live in a
// per-user folder of its own name, apart from the player's.
int main() {
    plat::SelectWindowBackend(plat::WindowBackendKind::Sdl);
    plat::SelectSoundOutput(plat::SoundOutputKind::Sdl);
    InstallEditors();
    return RunGame();
}

#include "game/run.h"
#include "platform/sound/fsound.h"

int main() {
    // The game itself plays through the real audio device; tests and the
    // driver keep the silent mixer.
    plat::UseSdlAudio();
    return RunGame();
}

#include "tests/e2e/player/scenarios.h"
#include "tests/e2e/player/tactics.h"

namespace player {

int PlayThrough(Player& p) {
    if (!p.StartNewGame("Ana", true)) return 1;
    return 1;
}

}  // namespace player

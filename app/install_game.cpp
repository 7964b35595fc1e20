#include "app/install_game.h"

#include "game/game.h"

void InstallGame() {
    CGame* game = CGame::GetInstance();
    // Each owner takes its region here as it is built, through
    // CGame::SetRegionOwner: awards, collections and tips (sim/progress), the
    // roster and the villagers (sim/villagers), the puzzle area (sim/puzzles).
    // The new game's steps: CGame::SetNewGameWorld (sim/world) and
    // CGame::SetNewGameVillage (sim/villagers).
    // The tips and awards: CProgressEvents::Install (sim/progress).
    (void)game;
}

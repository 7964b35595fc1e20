#include "app/install_game.h"

#include "game/game.h"
#include "sim/world/new_game_world.h"

void InstallGame() {
    CGame* game = CGame::GetInstance();
    // Each owner takes its region here as it is built, through
    // CGame::SetRegionOwner: awards, collections and tips (sim/progress), the
    // roster and the villagers (sim/villagers), the puzzle area (sim/puzzles).
    // The new game's steps: the world's here, CGame::SetNewGameVillage
    // (sim/villagers) to come.
    game->SetNewGameWorld(&CIslandNewGame::GetInstance());
    // The tips and awards: CProgressEvents::Install (sim/progress).
    // The score record's count of solved puzzles:
    // CStatistics::SetSolvedPuzzleCounter (sim/puzzles).
    (void)game;
}

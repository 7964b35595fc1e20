#include "app/install_game.h"

#include "game/game.h"
#include "sim/world/world_new_game.h"

void InstallGame() {
    CGame* game = CGame::GetInstance();
    // Each owner takes its region here as it is built, through
    // CGame::SetRegionOwner: awards, collections and tips (sim/progress), the
    // roster and the villagers (sim/villagers), the puzzle area (sim/puzzles).
    game->SetNewGameWorld(&CWorldNewGame::GetInstance());
    // The village's new-game steps: CGame::SetNewGameVillage (sim/villagers).
    // The tips and awards: CProgressEvents::Install (sim/progress).
    // The score record's count of solved puzzles:
    // CStatistics::SetSolvedPuzzleCounter (sim/puzzles).
    (void)game;
}

#include "app/install_game.h"

#include "game/game.h"
#include "sim/villagers/village_new_game.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/world_new_game.h"

void InstallGame() {
    CGame* game = CGame::GetInstance();
    // Each owner takes its region here as it is built, through
    // CGame::SetRegionOwner: awards, collections and tips (sim/progress), the
    // roster (sim/villagers), the puzzle area (sim/puzzles).
    static CVillagerRegion villagers;
    game->SetRegionOwner(CGame::eOwner_Villagers, &villagers);
    game->SetNewGameWorld(&CWorldNewGame::GetInstance());
    game->SetNewGameVillage(&CVillageNewGame::GetInstance());
    // The tips and awards: CProgressEvents::Install (sim/progress).
    // The score record's count of solved puzzles:
    // CStatistics::SetSolvedPuzzleCounter (sim/puzzles).
    (void)game;
}

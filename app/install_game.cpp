#include "app/install_game.h"

#include "game/game.h"
#include "game/statistics.h"
#include "sim/progress/awards.h"
#include "sim/progress/collections.h"
#include "sim/progress/progress_receiver.h"
#include "sim/progress/tip_manager.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/puzzles/puzzle_objects.h"
#include "sim/villagers/roster_of_the_dead.h"
#include "sim/villagers/village_new_game.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/world_new_game.h"

namespace {
int CountSolvedPuzzles() { return CPuzzleManager::GetInstance().CountCompleteMain(); }
}  // namespace

void InstallGame() {
    CGame* game = CGame::GetInstance();
    // Each owner takes its region here as it is built, through
    // CGame::SetRegionOwner.
    static CAwardsRegion awards;
    static CCollectionsRegion collections;
    static CTipsRegion tips;
    static CVillagerRegion villagers;
    static CRosterRegion roster;
    static CPuzzleArea puzzles;
    game->SetRegionOwner(CGame::eOwner_Awards, &awards);
    game->SetRegionOwner(CGame::eOwner_Collections, &collections);
    game->SetRegionOwner(CGame::eOwner_Tips, &tips);
    game->SetRegionOwner(CGame::eOwner_Villagers, &villagers);
    game->SetRegionOwner(CGame::eOwner_Roster, &roster);
    game->SetRegionOwner(CGame::eOwner_Puzzles, &puzzles);
    // The puzzle objects take their places in the manager.
    PlacePuzzleObjects();
    game->SetNewGameWorld(&CWorldNewGame::GetInstance());
    game->SetNewGameVillage(&CVillageNewGame::GetInstance());
    CProgressEvents::Install(&CProgressReceiver::GetInstance());
    CStatistics::GetInstance().SetSolvedPuzzleCounter(CountSolvedPuzzles);
}

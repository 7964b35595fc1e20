#include "app/install_game.h"

#include "game/debug_info.h"
#include "game/game.h"
#include "game/statistics.h"
#include "sim/progress/awards.h"
#include "sim/progress/collections.h"
#include "sim/progress/progress_receiver.h"
#include "sim/progress/tip_manager.h"
#include "sim/puzzles/orchard_puzzle.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/puzzles/puzzle_objects.h"
#include "sim/villagers/roster_of_the_dead.h"
#include "sim/villagers/village_new_game.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/hotspots.h"
#include "sim/world/island_scenery.h"
#include "sim/world/weather.h"
#include "sim/world/world_new_game.h"
#include "tools/debugger.h"
#include "tools/developer_tools.h"

namespace {
int CountSolvedPuzzles() { return CPuzzleManager::GetInstance().CountCompleteMain(); }
void PrintOnDebugger(const char* line) { CDebugger::GetInstance().Print("%s", line); }

// The village's debugger page, reached only when it is shown: installing the
// tools before the game starts must not build the village early, or its
// slots' set-up would draw from the random generator before the game seeds
// it, and the editors program's village would differ from the player's.
class CVillagePage : public CDebugInfoProvider {
public:
    void PrintDebugInfo() override { CVillagerManager::GetInstance().PrintDebugInfo(); }
};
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
    game->SetNewGameWorld(&CWorldNewGame::GetInstance());
    game->SetNewGameVillage(&CVillageNewGame::GetInstance());
    CProgressEvents::Install(&CProgressReceiver::GetInstance());
    CStatistics::GetInstance().SetSolvedPuzzleCounter(CountSolvedPuzzles);
    // Each puzzle object takes its place in the manager as it is built.
    PlacePuzzleObjects();
    // The orchard waits for the rain that brings its next fruit.
    CWeatherLinks links = CWeather::GetInstance().GetLinks();
    links.orchardWantsRain = [] { return COrchardPuzzle::GetInstance().WantsRain(); };
    CWeather::GetInstance().SetLinks(links);
    // The scenery listens to the research levels from its making on, so a
    // saved game's research, raised step by step as it loads, opens the
    // herbs' hotspots.
    CIslandScenery::GetInstance();
    // The places of the island that answer a dropped villager.
    CHotspots::Install();
}

void InstallEditors() {
    CDeveloperTools::Install();
    static CVillagePage village;
    CDebugger::GetInstance().AddPage(&village);
    SetDebugPrintSink(PrintOnDebugger);
}

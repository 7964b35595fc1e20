#include "app/install_game.h"

#include "game/debug_info.h"
#include "game/game.h"
#include "game/statistics.h"
#include "sim/progress/awards.h"
#include "sim/progress/collections.h"
#include "sim/progress/progress_receiver.h"
#include "sim/progress/tip_manager.h"
#include "sim/puzzles/baths_puzzle.h"
#include "sim/puzzles/beehive_puzzle.h"
#include "sim/puzzles/building_plans.h"
#include "sim/puzzles/chief_puzzle.h"
#include "sim/puzzles/clutter_puzzle.h"
#include "sim/puzzles/door_keys_puzzle.h"
#include "sim/puzzles/fire_puzzle.h"
#include "sim/puzzles/huts_puzzle.h"
#include "sim/puzzles/orchard_puzzle.h"
#include "sim/puzzles/princess_statue_puzzle.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/puzzles/rain_lift_puzzle.h"
#include "sim/puzzles/sun_disk_puzzle.h"
#include "sim/puzzles/weather_dance_puzzle.h"
#include "sim/villagers/roster_of_the_dead.h"
#include "sim/villagers/village_new_game.h"
#include "sim/villagers/villager_manager.h"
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
    CPuzzleManager& puzzleObjects = CPuzzleManager::GetInstance();
    puzzleObjects.SetObject(CPuzzleManager::eObject_Chief, &CChiefPuzzle::GetInstance());
    puzzleObjects.SetObject(CPuzzleManager::eObject_Beehive, &CBeehivePuzzle::GetInstance());
    puzzleObjects.SetObject(CPuzzleManager::eObject_WeatherDance, &CWeatherDancePuzzle::GetInstance());
    puzzleObjects.SetObject(CPuzzleManager::eObject_Orchard, &COrchardPuzzle::GetInstance());
    puzzleObjects.SetObject(CPuzzleManager::eObject_Fire, &CFirePuzzle::GetInstance());
    puzzleObjects.SetObject(CPuzzleManager::eObject_Huts, &CHutsPuzzle::GetInstance());
    puzzleObjects.SetObject(CPuzzleManager::eObject_RosterOfTheDead, &CRosterOfTheDeadPuzzle::GetInstance());
    puzzleObjects.SetObject(CPuzzleManager::eObject_RuinsDig, &CRuinsDigPuzzle::GetInstance());
    puzzleObjects.SetObject(CPuzzleManager::eObject_Baths, &CBathsPuzzle::GetInstance());
    puzzleObjects.SetObject(CPuzzleManager::eObject_PrincessStatue, &CPrincessStatuePuzzle::GetInstance());
    puzzleObjects.SetObject(CPuzzleManager::eObject_BuildingPlans, &CBuildingPlans::GetInstance());
    puzzleObjects.SetObject(CPuzzleManager::eObject_RainLift, &CRainLiftPuzzle::GetInstance());
    puzzleObjects.SetObject(CPuzzleManager::eObject_DoorKeys, &CDoorKeysPuzzle::GetInstance());
    puzzleObjects.SetObject(CPuzzleManager::eObject_SunDisk, &CSunDiskPuzzle::GetInstance());
    // The orchard waits for the rain that brings its next fruit.
    CWeatherLinks links = CWeather::GetInstance().GetLinks();
    links.orchardWantsRain = [] { return COrchardPuzzle::GetInstance().WantsRain(); };
    CWeather::GetInstance().SetLinks(links);
    // The scenery listens to the research levels from its making on, so a
    // saved game's research, raised step by step as it loads, opens the
    // herbs' hotspots.
    CIslandScenery::GetInstance();
}

void InstallEditors() {
    CDeveloperTools::Install();
    static CVillagePage village;
    CDebugger::GetInstance().AddPage(&village);
    SetDebugPrintSink(PrintOnDebugger);
}

/*
 * Fills all 19 object slots of the puzzle manager with the address of the singleton that serves
 * each, so that the manager's frames, drawing, resets, loads and saves reach the real puzzles
 * instead of the record keepers. The manager keeps plain pointers and owns none of these objects.
 * This has to run before a saved game is read, because the manager hands each record to whatever
 * stands in the slot at that moment.
 */
#include "sim/puzzles/puzzle_objects.h"

#include "sim/puzzles/alchemy_lab_puzzle.h"
#include "sim/puzzles/alchemy_table.h"
#include "sim/puzzles/aromatherapy_puzzle.h"
#include "sim/puzzles/baths_puzzle.h"
#include "sim/puzzles/beehive_puzzle.h"
#include "sim/puzzles/building_plans.h"
#include "sim/puzzles/chief_puzzle.h"
#include "sim/puzzles/clutter_puzzle.h"
#include "sim/puzzles/door_keys_puzzle.h"
#include "sim/puzzles/fire_puzzle.h"
#include "sim/puzzles/huts_puzzle.h"
#include "sim/puzzles/orchard_puzzle.h"
#include "sim/puzzles/potion_brewing.h"
#include "sim/puzzles/princess_statue_puzzle.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/puzzles/rain_lift_puzzle.h"
#include "sim/puzzles/sharks_puzzle.h"
#include "sim/puzzles/sun_disk_puzzle.h"
#include "sim/puzzles/weather_dance_puzzle.h"

// The slot is an Object index, not a puzzle id. The two lists agree up to 11 and then part: the
// sun disk goes in slot 13 while its id is 15. Saved records follow the slot numbers, whatever the
// order of these calls.
void PlacePuzzleObjects() {
    CPuzzleManager& manager = CPuzzleManager::GetInstance();
    manager.SetObject(CPuzzleManager::eObject_Chief, &CChiefPuzzle::GetInstance());
    manager.SetObject(CPuzzleManager::eObject_Beehive, &CBeehivePuzzle::GetInstance());
    manager.SetObject(CPuzzleManager::eObject_AlchemyLab, &CAlchemyLabPuzzle::GetInstance());
    manager.SetObject(CPuzzleManager::eObject_RosterOfTheDead, &CRosterOfTheDeadPuzzle::GetInstance());
    manager.SetObject(CPuzzleManager::eObject_WeatherDance, &CWeatherDancePuzzle::GetInstance());
    manager.SetObject(CPuzzleManager::eObject_RainLift, &CRainLiftPuzzle::GetInstance());
    manager.SetObject(CPuzzleManager::eObject_RuinsDig, &CRuinsDigPuzzle::GetInstance());
    manager.SetObject(CPuzzleManager::eObject_Baths, &CBathsPuzzle::GetInstance());
    manager.SetObject(CPuzzleManager::eObject_PrincessStatue, &CPrincessStatuePuzzle::GetInstance());
    manager.SetObject(CPuzzleManager::eObject_Orchard, &COrchardPuzzle::GetInstance());
    manager.SetObject(CPuzzleManager::eObject_Sharks, &CSharksPuzzle::GetInstance());
    manager.SetObject(CPuzzleManager::eObject_Aromatherapy, &CAromatherapyPuzzle::GetInstance());
    manager.SetObject(CPuzzleManager::eObject_DoorKeys, &CDoorKeysPuzzle::GetInstance());
    manager.SetObject(CPuzzleManager::eObject_SunDisk, &CSunDiskPuzzle::GetInstance());
    manager.SetObject(CPuzzleManager::eObject_PotionBrewing, &CPotionBrewing::GetInstance());
    manager.SetObject(CPuzzleManager::eObject_AlchemyTable, &CAlchemyTable::GetInstance());
    manager.SetObject(CPuzzleManager::eObject_BuildingPlans, &CBuildingPlans::GetInstance());
    manager.SetObject(CPuzzleManager::eObject_Fire, &CFirePuzzle::GetInstance());
    manager.SetObject(CPuzzleManager::eObject_Huts, &CHutsPuzzle::GetInstance());
}

#include "sim/puzzles/puzzle_objects.h"

#include "sim/puzzles/alchemy_lab_puzzle.h"
#include "sim/puzzles/alchemy_table.h"
#include "sim/puzzles/aromatherapy_puzzle.h"
#include "sim/puzzles/beehive_puzzle.h"
#include "sim/puzzles/chief_puzzle.h"
#include "sim/puzzles/fire_puzzle.h"
#include "sim/puzzles/huts_puzzle.h"
#include "sim/puzzles/orchard_puzzle.h"
#include "sim/puzzles/potion_brewing.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/puzzles/sharks_puzzle.h"
#include "sim/puzzles/weather_dance_puzzle.h"

void PlacePuzzleObjects() {
    CPuzzleManager& manager = CPuzzleManager::GetInstance();
    manager.SetObject(CPuzzleManager::eObject_Chief, &CChiefPuzzle::GetInstance());
    manager.SetObject(CPuzzleManager::eObject_Beehive, &CBeehivePuzzle::GetInstance());
    manager.SetObject(CPuzzleManager::eObject_AlchemyLab, &CAlchemyLabPuzzle::GetInstance());
    manager.SetObject(CPuzzleManager::eObject_WeatherDance, &CWeatherDancePuzzle::GetInstance());
    manager.SetObject(CPuzzleManager::eObject_Orchard, &COrchardPuzzle::GetInstance());
    manager.SetObject(CPuzzleManager::eObject_Sharks, &CSharksPuzzle::GetInstance());
    manager.SetObject(CPuzzleManager::eObject_Aromatherapy, &CAromatherapyPuzzle::GetInstance());
    manager.SetObject(CPuzzleManager::eObject_PotionBrewing, &CPotionBrewing::GetInstance());
    manager.SetObject(CPuzzleManager::eObject_AlchemyTable, &CAlchemyTable::GetInstance());
    manager.SetObject(CPuzzleManager::eObject_Fire, &CFirePuzzle::GetInstance());
    manager.SetObject(CPuzzleManager::eObject_Huts, &CHutsPuzzle::GetInstance());
}

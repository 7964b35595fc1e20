/*
 * Turns repair runs into steps of the puzzle manager's counter and paints the bath as deep water
 * once that counter is complete. It holds no state, so ApplyToWorld gives the right result only
 * after the manager's progress is in place.
 */
#include "sim/puzzles/baths_puzzle.h"

#include "sim/progress/tip_manager.h"
#include "sim/puzzles/building_plans.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/content_map.h"
#include "sim/world/island_scenery.h"

namespace {
constexpr int kTipBathRestored = 705;
constexpr int kTipsOnGameScreen = 0;

void Fill() { CContentMap::GetInstance().SetObjectMaterial(eObject_Bath, eMaterial_DeepWater); }
}  // namespace

CBathsPuzzle& CBathsPuzzle::GetInstance() {
    static CBathsPuzzle bath;
    return bath;
}

bool CBathsPuzzle::IsRepaired() const { return CPuzzleManager::GetInstance().IsComplete(ePuzzle_AncientBath); }

void CBathsPuzzle::ApplyToWorld() {
    if (IsRepaired()) Fill();
}

void CBathsPuzzle::OnVillagerAction(CVillager*, int) {
    CPuzzleManager& puzzles = CPuzzleManager::GetInstance();
    puzzles.Advance(ePuzzle_AncientBath);
    // A run is worth one step, or two when the chief helps at this work place.
    if (CVillagerManager::GetInstance().ChiefHelpsAt(kChiefWork)) puzzles.Advance(ePuzzle_AncientBath);
}

void CBathsPuzzle::OnComplete() {
    CIslandScenery::GetInstance().UpdatePuddle();
    Fill();
    CTipManager::GetInstance().Queue(kTipBathRestored, kTipsOnGameScreen, false);
    // Clears both plan flags and the opacity, so statue plans drawn later fade in from 0.
    CBuildingPlans::GetInstance().Reset();
}

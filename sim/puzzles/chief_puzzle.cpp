/*
 * Makes the acting villager chief, starts the celebration, queues the tip and advances the
 * first-chief puzzle, all in one work step. No state is kept here, so a later chief goes through
 * the same steps.
 */
#include "sim/puzzles/chief_puzzle.h"

#include "game/game.h"
#include "sim/progress/tip_manager.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/villagers/villager.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/island_scenery.h"

namespace {
constexpr int kCrowning = 4;
constexpr int kTipChiefCreated = 703;
constexpr int kTipsOnGameScreen = 0;
}  // namespace

CChiefPuzzle& CChiefPuzzle::GetInstance() {
    static CChiefPuzzle chief;
    return chief;
}

void CChiefPuzzle::OnVillagerAction(CVillager* villager, int) {
    if (!villager) return;
    CVillagerManager& village = CVillagerManager::GetInstance();
    village.MakeChief(*villager);
    village.StartCelebration(kCrowning);
    CTipManager::GetInstance().Queue(kTipChiefCreated, kTipsOnGameScreen, false);
    CSavedGameBlock& block = CGame::GetInstance()->GetBlock();
    // These times live in the saved game block rather than with the chief, so without clearing
    // them a new chief would inherit the old waits.
    block.pathTopRearmTime = 0;
    block.lectureRearmTime = 0;
    block.foodbinRearmTime = 0;
    CPuzzleManager::GetInstance().Advance(ePuzzle_FirstChief);
}

void CChiefPuzzle::OnComplete() { CIslandScenery::GetInstance().UpdatePuddle(); }

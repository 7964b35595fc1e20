#pragma once
// The village's part of a new game. The application installs the one
// instance on the game object (CGame::SetNewGameVillage).
#include "game/new_game_steps.h"

class CVillageNewGame : public CNewGameVillage {
public:
    static CVillageNewGame& GetInstance();

    void ResetAllSlots() override;
    void SpawnFounders() override;
};

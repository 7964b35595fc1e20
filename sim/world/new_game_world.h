#pragma once
// The island's part of a new game, installed on the game object at start-up.
// Each step is the reset of one world part; the parts still to come (birds,
// content map, map stamps, sharks, scenery) fill in their own steps here.
#include "game/new_game_steps.h"

class CIslandNewGame : public CNewGameWorld {
public:
    static CIslandNewGame& GetInstance();
    void ClearParticles() override;
    void ClearEmitters() override;
    void ResetWeather() override;
};

#pragma once
// The island's part of a new game: each step puts one part of the world back
// the way a new game finds it. The application installs the one instance on
// the game object (CGame::SetNewGameWorld).
#include "game/new_game_steps.h"

class CWorldNewGame : public CNewGameWorld {
public:
    static CWorldNewGame& GetInstance();

    void ResetBirds() override;
    // "cmap.dat" again, so every change the puzzles made to the map is undone.
    void ReloadContentMap() override;
    void ResetMapOverlays() override;
    void ClearParticles() override;
    // Before the scenery's set-up, which adds the new world's sharks.
    void ClearSharks() override;
    void ClearEmitters() override;
    void ResetWeather() override;
    void SetUpScenery() override;
};

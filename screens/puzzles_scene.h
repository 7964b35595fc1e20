#pragma once
// The puzzles and awards screen (scene state 15), a singleton.
// For now a placeholder that leads back to the game screen.
#include "screens/game_scene_texts.h"
#include "screens/placeholder_scene.h"
#include "screens/scene_singleton.h"

class CPuzzlesScene : public CPlaceholderScene, public CSceneSingleton<CPuzzlesScene> {
private:
    friend class CSceneSingleton<CPuzzlesScene>;
    CPuzzlesScene() : CPlaceholderScene(GameSceneText::eSayPuzzles) {}
    ~CPuzzlesScene() override = default;
};

#pragma once
// The overview map (scene state 3), owned by the application.
// For now a placeholder that leads back to the game screen.
#include "screens/game_scene_texts.h"
#include "screens/placeholder_scene.h"

class COverviewScene : public CPlaceholderScene {
public:
    COverviewScene() : CPlaceholderScene(GameSceneText::eSayMap) {}
    ~COverviewScene() override = default;
};

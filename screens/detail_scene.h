#pragma once
// The villager detail screen (scene state 5), owned by the application.
// For now a placeholder that leads back to the game screen.
#include "screens/game_scene_texts.h"
#include "screens/placeholder_scene.h"

class CDetailScene : public CPlaceholderScene {
public:
    CDetailScene() : CPlaceholderScene(GameSceneText::eSayDetail) {}
    ~CDetailScene() override = default;
};

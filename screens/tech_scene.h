#pragma once
// The technologies screen (scene state 4), a singleton.
// For now a placeholder that leads back to the game screen.
#include "screens/game_scene_texts.h"
#include "screens/placeholder_scene.h"
#include "screens/scene_singleton.h"

class CTechScene : public CPlaceholderScene, public CSceneSingleton<CTechScene> {
private:
    friend class CSceneSingleton<CTechScene>;
    CTechScene() : CPlaceholderScene(GameSceneText::eSayTech) {}
    ~CTechScene() override = default;
};

#pragma once
// The collections screen (scene state 16), a singleton.
// For now a placeholder that leads back to the game screen.
#include "screens/game_scene_texts.h"
#include "screens/placeholder_scene.h"
#include "screens/scene_singleton.h"

class CCollectionsScene : public CPlaceholderScene, public CSceneSingleton<CCollectionsScene> {
private:
    friend class CSceneSingleton<CCollectionsScene>;
    CCollectionsScene() : CPlaceholderScene(GameSceneText::eSayCollections) {}
    ~CCollectionsScene() override = default;
};

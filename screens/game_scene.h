#pragma once
// The game screen (scene state 0), a singleton.
// For now it draws nothing and takes no input.
#include "engine/scene.h"
#include "screens/scene_singleton.h"

class CGameScene : public ruaScene, public CSceneSingleton<CGameScene> {
public:
    void Draw() override {}

private:
    friend class CSceneSingleton<CGameScene>;
    CGameScene() = default;
    ~CGameScene() override = default;
};

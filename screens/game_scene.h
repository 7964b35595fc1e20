#pragma once
// The game screen (scene state 0), a singleton.
// For now it draws nothing and takes no input.
#include "engine/scene.h"

class CGameScene : public ruaScene {
public:
    // Creates the screen on first use; Create and GetInstance are the same.
    static CGameScene* Create() { return GetInstance(); }
    static CGameScene* GetInstance();
    // Deletes the screen; nothing when there is none.
    static void Destroy();
    void Draw() override {}

private:
    CGameScene() = default;
    ~CGameScene() override = default;
};

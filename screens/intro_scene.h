#pragma once
// The intro story (scene state 14), a singleton.
// For now it draws nothing and takes no input.
#include "engine/scene.h"

class CIntroScene : public ruaScene {
public:
    // Creates the screen on first use.
    static CIntroScene* GetInstance();
    // Deletes the screen; nothing when there is none.
    static void Destroy();
    void Draw() override {}

private:
    CIntroScene() = default;
    ~CIntroScene() override = default;
};

#pragma once
// The puzzles and awards screen (scene state 15), a singleton.
// For now it draws nothing and takes no input.
#include "engine/scene.h"

class CPuzzlesScene : public ruaScene {
public:
    // Creates the screen on first use; Create and GetInstance are the same.
    static CPuzzlesScene* Create() { return GetInstance(); }
    static CPuzzlesScene* GetInstance();
    // Deletes the screen; nothing when there is none.
    static void Destroy();
    void Draw() override {}

private:
    CPuzzlesScene() = default;
    ~CPuzzlesScene() override = default;
};

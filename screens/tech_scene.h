#pragma once
// The technologies screen (scene state 4), a singleton.
// For now it draws nothing and takes no input.
#include "engine/scene.h"

class CTechScene : public ruaScene {
public:
    // Creates the screen on first use; Create and GetInstance are the same.
    static CTechScene* Create() { return GetInstance(); }
    static CTechScene* GetInstance();
    // Deletes the screen; nothing when there is none.
    static void Destroy();
    void Draw() override {}

private:
    CTechScene() = default;
    ~CTechScene() override = default;
};

#pragma once
// Help and credits (scene state 21), owned by the application.
// For now it draws nothing and takes no input.
#include "engine/scene.h"

class CHelpScene : public ruaScene {
public:
    CHelpScene() = default;
    ~CHelpScene() override = default;
    void Draw() override {}
};

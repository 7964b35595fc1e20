#pragma once
// The villager detail screen (scene state 5), owned by the application.
// For now it draws nothing and takes no input.
#include "engine/scene.h"

class CDetailScene : public ruaScene {
public:
    CDetailScene() = default;
    ~CDetailScene() override = default;
    void Draw() override {}
};

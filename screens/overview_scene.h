#pragma once
// The overview map (scene state 3), owned by the application.
// For now it draws nothing and takes no input.
#include "engine/scene.h"

class COverviewScene : public ruaScene {
public:
    COverviewScene() = default;
    ~COverviewScene() override = default;
    void Draw() override {}
};

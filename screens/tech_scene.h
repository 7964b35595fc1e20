#pragma once
// The technologies screen (scene state 4), a singleton.
// For now it draws nothing and takes no input.
#include "engine/scene.h"
#include "screens/scene_singleton.h"

class CTechScene : public ruaScene, public CSceneSingleton<CTechScene> {
public:
    void Draw() override {}

private:
    friend class CSceneSingleton<CTechScene>;
    CTechScene() = default;
    ~CTechScene() override = default;
};

#pragma once
// The intro story (scene state 14), a singleton.
// For now it draws nothing and takes no input.
#include "engine/scene.h"
#include "screens/scene_singleton.h"

class CIntroScene : public ruaScene, public CSceneSingleton<CIntroScene> {
public:
    void Draw() override {}

private:
    friend class CSceneSingleton<CIntroScene>;
    CIntroScene() = default;
    ~CIntroScene() override = default;
};

#pragma once
// The puzzles and awards screen (scene state 15), a singleton.
// For now it draws nothing and takes no input.
#include "engine/scene.h"
#include "screens/scene_singleton.h"

class CPuzzlesScene : public ruaScene, public CSceneSingleton<CPuzzlesScene> {
public:
    void Draw() override {}

private:
    friend class CSceneSingleton<CPuzzlesScene>;
    CPuzzlesScene() = default;
    ~CPuzzlesScene() override = default;
};

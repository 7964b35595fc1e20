#pragma once
// The collections screen (scene state 16), a singleton.
// For now it draws nothing and takes no input.
#include "engine/scene.h"
#include "screens/scene_singleton.h"

class CCollectionsScene : public ruaScene, public CSceneSingleton<CCollectionsScene> {
public:
    void Draw() override {}

private:
    friend class CSceneSingleton<CCollectionsScene>;
    CCollectionsScene() = default;
    ~CCollectionsScene() override = default;
};

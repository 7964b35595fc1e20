#pragma once
// The collections screen (scene state 16), a singleton.
// For now it draws nothing and takes no input.
#include "engine/scene.h"

class CCollectionsScene : public ruaScene {
public:
    // Creates the screen on first use; Create and GetInstance are the same.
    static CCollectionsScene* Create() { return GetInstance(); }
    static CCollectionsScene* GetInstance();
    // Deletes the screen; nothing when there is none.
    static void Destroy();
    void Draw() override {}

private:
    CCollectionsScene() = default;
    ~CCollectionsScene() override = default;
};

#pragma once
// The first screen of every run (scene state 2). For now it only does what
// the start needs: on its first frame it scans the player slots, starts the
// music and hands over to the loading screen.
#include "engine/scene.h"

class CSplashScene : public ruaScene {
public:
    CSplashScene() = default;
    ~CSplashScene() override = default;

    bool OnMouse(int, int, int) override { return false; }
    bool OnKey(int, int, int) override { return false; }
    bool OnEvent(int, int) override { return false; }
    void Draw() override {}
    void Tick() override;
    void OnActivated(bool) override {}

private:
    bool started_ = false;
};

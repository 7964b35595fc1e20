#pragma once
// The main menu (scene state 1). For now: its background and the game's
// title; Escape ends the program (so does the window's close box).
#include "engine/scene.h"

class CTitleScene : public ruaScene {
public:
    CTitleScene() = default;
    ~CTitleScene() override = default;

    bool OnMouse(int, int, int) override { return false; }
    bool OnKey(int type, int key, int character) override;
    bool OnEvent(int, int) override { return false; }
    void Draw() override;
};

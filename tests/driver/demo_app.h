#pragma once
// A small application for the driver's own checks: a sky-coloured gradient
// with a square under the pointer, yellow until a click, red after an odd
// number of clicks. Escape quits. Its result is the number of clicks.
#include <cstdint>

#include "engine/application.h"
#include "engine/game.h"

namespace hl_driver {

constexpr uint16_t kDemoSquareYellow = 0xFFE0;
constexpr uint16_t kDemoSquareRed = 0xF800;
constexpr int kDemoSquareSize = 16;
// The background colour of row y.
uint16_t DemoBackground(int y);

class DemoGame : public ruaGame {
public:
    const char* GetWindowTitle() override { return "Driver demo"; }
    const char* GetSaveName() override { return "demo"; }
    int GetWidth() override { return 800; }
    int GetHeight() override { return 600; }
    int GetDepth() override { return 16; }
    int GetSceneState() override { return 0; }
    bool IsWindowed() override { return true; }
    bool Load(int) override { return false; }
    bool Save(int) override { return false; }
};

class DemoApp : public ruaApplication {
public:
    bool Init() override;
    void Shutdown() override;
    void Update() override {}
    void Render() override;
    bool OnMouse(int type, int x, int y) override;
    bool OnKey(int type, int key, int character) override;
    int clicks = 0;

private:
    int x_ = -100;
    int y_ = -100;
};

// Creates the demo game and application, runs them and returns the clicks.
int RunDemo();

}  // namespace hl_driver

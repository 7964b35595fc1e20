/*
 * Draws a vertical gradient with a square at the last mouse position and counts button presses,
 * which gives the headless driver a small application to run. Mouse and key events arrive through
 * the input manager between Init() and Shutdown(); they change the position and the count that the
 * next Render() reads.
 */
#include "tests/driver/demo_app.h"

#include "engine/app_window.h"
#include "engine/display.h"
#include "engine/input.h"
#include "platform/gfx/surface.h"

namespace hl_driver {

// Over rows 0 to 599 blue falls from 31 to 16 and green rises from 40 to 59, so they fit their
// 5-bit and 6-bit fields in the packed pixel.
uint16_t DemoBackground(int y) {
    int blue = 31 - y * 16 / 600;
    int green = 40 + y * 20 / 600;
    return static_cast<uint16_t>((4 << 11) | (green << 5) | blue);
}

bool DemoApp::Init() {
    ruaInputManager::Get()->AddListener(this, eListen_Mouse | eListen_Keys);
    return true;
}

void DemoApp::Shutdown() { ruaInputManager::Get()->RemoveListener(this); }

void DemoApp::Render() {
    ruaDisplay* display = ruaDisplay::Get();
    plat::Surface16* buffer = display ? display->GetBackBuffer() : nullptr;
    if (!buffer) return;
    for (int y = 0; y < buffer->Height(); ++y) {
        uint16_t c = DemoBackground(y);
        uint16_t* row = buffer->Row(y);
        for (int x = 0; x < buffer->Width(); ++x) row[x] = c;
    }
    uint16_t square = (clicks % 2) ? kDemoSquareRed : kDemoSquareYellow;
    for (int y = y_; y < y_ + kDemoSquareSize; ++y) {
        if (y < 0 || y >= buffer->Height()) continue;
        for (int x = x_; x < x_ + kDemoSquareSize; ++x)
            if (x >= 0 && x < buffer->Width()) buffer->Row(y)[x] = square;
    }
}

bool DemoApp::OnMouse(int type, int x, int y) {
    x_ = x;
    y_ = y;
    if (type == eMouse_Down) ++clicks;
    return true;
}

bool DemoApp::OnKey(int type, int key, int) {
    if (type == eKey_Down && key == ruaKey_Escape) ruaDisplay::Get()->RequestQuit();
    return true;
}

int RunDemo() {
    DemoGame game;
    int clicks = 0;
    {
        // The inner scope destroys app before game, so the count has to be copied out inside it.
        DemoApp app;
        if (app.Init()) {
            app.Run();
            app.Shutdown();
        }
        clicks = app.clicks;
    }
    return clicks;
}

}  // namespace hl_driver

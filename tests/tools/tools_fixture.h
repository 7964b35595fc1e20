#pragma once
// What the developer tools' tests share: a game object whose assets folder
// (where the editors save) is a fresh folder, an 800 x 600 headless display
// on a stopped virtual clock, the log in the test folder, and every tool
// back at its start: no editor open, the debugger without pages, an empty
// content map, the waypoints at the map's centre and the camera at (0, 0).
// When this build generated the fonts, the tools' text font is made too.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/display.h"
#include "engine/log.h"
#include "game/camera.h"
#include "game/image_manager.h"
#include "game/text_manager.h"
#include "platform/gfx/surface.h"
#include "platform/os/clock.h"
#include "sim/world/content_map.h"
#include "sim/world/waypoints.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_game.h"
#include "tools/debugger.h"
#include "tools/editor_switcher.h"

namespace tools_test {

// The build's generated pictures folder (with its '/') when it has the file.
inline std::string GeneratedImages(const char* probe) {
    const char* build = std::getenv("HL_BUILD_DIR");
    std::string dir = std::string(build ? build : "build") + "/game/images/";
    return std::filesystem::exists(dir + probe) ? dir : std::string();
}

class ToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        assets = home.Path() + "assets/";
        std::filesystem::create_directories(assets);
        game.assetsFolder = assets;
        game.imagesFolder = GeneratedImages("ruaarialbold.png");
        hasFont = !game.imagesFolder.empty();
        if (!hasFont) game.imagesFolder = home.Path();
        ruaLog::Create((home.Path() + "ruaLog.txt").c_str(), false)->SetTimestamps(false);
        display = ruaDisplay::Create(800, 600, "tools", true, 16);
        if (hasFont) CTextManager::GetInstance()->CreateDefaultFont();
        CContentMap::GetInstance().Clear();
        CWaypoints::GetInstance().Reset();
        CCamera::GetInstance().Reset();
        CEditorSwitcher::GetInstance().Reset();
        CDebugger::GetInstance().Reset();
    }
    void TearDown() override {
        CEditorSwitcher::GetInstance().Reset();
        CDebugger::GetInstance().Reset();
        CContentMap::GetInstance().Clear();
        CWaypoints::GetInstance().Reset();
        CCamera::GetInstance().Reset();
        CTextManager::Destroy();
        CImageManager::Destroy();
        ruaDisplay::Destroy();
        ruaLog::Destroy();
    }

    uint16_t Pixel(int x, int y) { return display->GetBackBuffer()->Row(y)[x]; }
    void FillScreen(uint16_t colour) {
        plat::Surface16* bb = display->GetBackBuffer();
        for (int y = 0; y < bb->Height(); ++y)
            for (int x = 0; x < bb->Width(); ++x) bb->Row(y)[x] = colour;
    }
    // Pixels in the rectangle that differ from colour.
    int CountOther(const ruaRect& r, uint16_t colour) {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) n += Pixel(x, y) != colour;
        return n;
    }

    testing_support::UserDataDir home;
    plat::ScopedVirtualClock clock;
    testing_support::TestGame game;
    std::string assets;
    ruaDisplay* display = nullptr;
    bool hasFont = false;
};

}  // namespace tools_test

#pragma once
// What the screen tests share: the game object in a fresh per-user and
// executable folder, the headless display on a virtual clock, the game's two
// generated fonts (the text manager's and the display's), and helpers for
// test pictures, rua.ini and the display's pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/display.h"
#include "engine/input.h"
#include "game/game.h"
#include "game/game_fonts.h"
#include "game/image_manager.h"
#include "game/music_player.h"
#include "game/sound_bank.h"
#include "game/text_manager.h"
#include "platform/os/clock.h"
#include "platform/os/paths.h"
#include "platform/window/headless_window.h"
#include "platform/window/input_state.h"
#include "platform/window/window_backend.h"
#include "tests/platform/gfx_fixtures.h"
#include "tests/support/temp_dir.h"

namespace screens_test {

class ScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        images = home.Path() + "images/";
        assets = home.Path() + "assets/";
        std::filesystem::create_directories(images);
        std::filesystem::create_directories(assets);
        const char* build = std::getenv("HL_BUILD_DIR");
        const std::string built = std::string(build ? build : ".") + "/game/images/";
        for (const char* font : {"ruaarialbold.png", "ruaBurweed27.png"})
            std::filesystem::copy_file(built + font, images + font);
        plat::SetExePathOverride(home.Path() + "hamletta");
        plat::SelectWindowBackend(plat::WindowBackendKind::Headless);
        plat::HeadlessHost::Get().Reset();
        game = CGame::GetInstance();
        display = ruaDisplay::Create(800, 600, "test", true, 32);
        CTextManager::GetInstance()->CreateDefaultFont();
        displayFont = new CBurweed27Font();
        display->SetFont(displayFont);
    }
    void TearDown() override {
        CMusicPlayer::GetInstance()->FreeSongs();
        CSoundBank::GetInstance()->UnloadAll();
        CImageManager::Destroy();
        CTextManager::Destroy();
        display->SetFont(nullptr);
        delete displayFont;
        ruaDisplay::Destroy();
        ruaInputManager::Destroy();
        CGame::Destroy();
        plat::SetLeftButtonDown(false);
        plat::HeadlessHost::Get().Reset();
        plat::SetExePathOverride("");
    }

    void Png(const std::string& name, int w, int h, const gfx_fixtures::PixelFn& f) {
        gfx_fixtures::WriteBytes(images + name, gfx_fixtures::PngBytes(w, h, f));
    }
    // The popup dialogs' pictures at fixture sizes: button frames of 40 x 20
    // in red, green and blue, and nine 16-pixel frame tiles, green or orange.
    void WriteDialogPictures() {
        Png("popup_button1.png", 120, 20, [](int x, int) {
            const gfx_fixtures::Rgba c[3] = {{200, 0, 0, 255}, {0, 200, 0, 255}, {0, 0, 200, 255}};
            return c[x / 40];
        });
        Png("GreenDlgTileGrid.png", 144, 16, [](int, int) { return gfx_fixtures::Rgba{40, 160, 60, 255}; });
        Png("OrangeDlgTileGrid.png", 144, 16, [](int, int) { return gfx_fixtures::Rgba{240, 140, 30, 255}; });
    }
    void WriteIni(const std::string& text) { testing_support::WriteText(home.Path() + "rua.ini", text); }
    ruaColor Pixel(int x, int y) {
        ruaColor c;
        return display->GetPixel(c, x, y);
    }
    static bool Near(const ruaColor& c, int r, int g, int b, int slack = 9) {
        return std::abs(c.r - r) <= slack && std::abs(c.g - g) <= slack && std::abs(c.b - b) <= slack;
    }
    void Clear() { display->FillRect(ruaRect(0, 0, 800, 600), ruaColorBlack); }

    testing_support::UserDataDir home;
    plat::ScopedVirtualClock clock{1'700'000'000};
    std::string images;
    std::string assets;
    CGame* game = nullptr;
    ruaDisplay* display = nullptr;
    ruaFont* displayFont = nullptr;
};

}  // namespace screens_test

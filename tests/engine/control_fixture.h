#pragma once
// What the scene, dialog and control tests share: a game object whose images
// and sounds folders are a fresh temporary folder, the off-screen display on
// a virtual clock, a block font of 8 x 10 cells, test pictures in plain
// colours, recording scenes, and helpers that feed mouse and key input.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/font.h"
#include "engine/game.h"
#include "engine/image.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/tooltip.h"
#include "platform/os/clock.h"
#include "platform/window/input_state.h"
#include "tests/platform/gfx_fixtures.h"
#include "tests/support/temp_dir.h"

namespace control_fixture {

using gfx_fixtures::Rgba;

class ControlGame : public ruaGame {
public:
    explicit ControlGame(std::string folder) : folder_(std::move(folder)) {}
    std::string GetImagePath(const char* fileName) override { return folder_ + (fileName ? fileName : ""); }
    std::string GetSoundPath(const char* fileName) override { return folder_ + (fileName ? fileName : ""); }
    const char* GetWindowTitle() override { return "Hamletta - The Undervale"; }
    const char* GetSaveName() override { return "Hamletta - The Undervale"; }
    int GetWidth() override { return 800; }
    int GetHeight() override { return 600; }
    int GetDepth() override { return 16; }
    int GetSceneState() override { return sceneState; }
    bool IsWindowed() override { return true; }
    bool Load(int) override { return false; }
    bool Save(int) override { return false; }

    int sceneState = 0;

private:
    std::string folder_;
};

struct Event {
    int code;
    int value;
    bool operator==(const Event& o) const { return code == o.code && value == o.value; }
};

// A screen that fills its rectangle, records what it is told and runs a hook
// on every tick (the place to feed input from inside a frame).
class TestScene : public ruaScene {
public:
    void Draw() override {
        ++draws;
        if (fill.a == 0) return;
        ruaRect r;
        GetRect(r);
        GetDisplay()->FillRect(r, fill);
    }
    void Tick() override {
        ++ticks;
        if (tick) tick(ticks);
    }
    bool OnEvent(int code, int value) override {
        events.push_back({code, value});
        return onEvent ? onEvent(code, value) : answer;
    }
    bool OnMouse(int type, int, int) override {
        mice.push_back(type);
        return false;
    }
    bool OnKey(int type, int, int character) override {
        if (type == eKey_Char)
            keys.push_back(character);
        else
            ++keyMoves;
        return false;
    }

    ruaColor fill = ruaColorTransparent;
    std::function<void(int)> tick;
    std::function<bool(int, int)> onEvent;
    bool answer = false;
    int draws = 0;
    int ticks = 0;
    std::vector<Event> events;
    std::vector<int> mice;
    std::vector<int> keys;
    int keyMoves = 0;
};

// A listener behind everything else that counts what reaches it.
class Catcher : public ruaInputListener {
public:
    bool OnMouse(int type, int, int) override {
        mice.push_back(type);
        return false;
    }
    std::vector<int> mice;
};

class ControlTest : public ::testing::Test {
protected:
    static constexpr int kGlyphW = 8;
    static constexpr int kLine = 10;

    // The display exists before the scenes of derived fixtures are made.
    ControlTest() {
        folder = home.Path() + "images/";
        std::filesystem::create_directories(folder);
        ruaLog::Create((home.Path() + "ruaLog.txt").c_str(), false)->SetTimestamps(false);
        game = std::make_unique<ControlGame>(folder);
        display = ruaDisplay::Create(800, 600, "test", true, 16);
    }

    void SetUp() override {
        WriteFont();
        // Button strip: normal red, pointer over green, pressed blue.
        Png("button.png", 60, 10, [](int x, int) { return kStripColours[x / 20]; });
        // Check strips: 4 frames (red, green, blue, yellow), 2 and 1 frames.
        Png("check4.png", 40, 10, [](int x, int) { return kStripColours[x / 10]; });
        Png("check2.png", 20, 10, [](int x, int) { return kStripColours[x / 10]; });
        Png("check1.png", 10, 10, [](int, int) { return kStripColours[0]; });
        // Frame picture: nine 16 x 16 tiles, tile i has red 30 + 25 i.
        Png("frame.png", 144, 16, [](int x, int) { return Rgba{uint8_t(30 + 25 * (x / 16)), 200, 128, 255}; });
        Clear();
    }

    void TearDown() override {
        ruaDisplay::Destroy();
        ruaInputManager::Destroy();
        ruaTooltip::ResetDefaults();
        plat::SetLeftButtonDown(false);
        game.reset();
        ruaLog::Destroy();
    }

    void Png(const std::string& name, int w, int h, const gfx_fixtures::PixelFn& f) {
        gfx_fixtures::WriteBytes(folder + name, gfx_fixtures::PngBytes(w, h, f));
    }

    // Glyphs for codes 32-127 side by side; every glyph but the space is a
    // solid 6 x 8 block inside its cell, so a text shows as a row of blocks.
    void WriteFont() {
        Png("blockfont.png", 96 * kGlyphW, kLine, [](int x, int y) {
            bool ink = x >= kGlyphW && x % kGlyphW >= 1 && x % kGlyphW < 7 && y >= 1 && y < 9;
            return ink ? Rgba{255, 255, 255, 255} : Rgba{0, 0, 0, 0};
        });
        for (int i = 0; i < 96; ++i) glyphs[i] = {32 + i, i * kGlyphW, 0, (i + 1) * kGlyphW, kLine};
        glyphs[96] = {0, 0, 0, 0, 0};
        font = std::make_unique<ruaFont>();
        font->Load("blockfont.png", glyphs, 0);
    }

    void Clear() { display->FillRect(ruaRect(0, 0, 800, 600), ruaColorBlack); }
    ruaColor Pixel(int x, int y) {
        ruaColor c;
        return display->GetPixel(c, x, y);
    }
    // Colours come back through RGB565: compare with a little room.
    static bool Near(const ruaColor& c, int r, int g, int b, int slack = 9) {
        return std::abs(c.r - r) <= slack && std::abs(c.g - g) <= slack && std::abs(c.b - b) <= slack;
    }
    // The strip frame whose colour the pixel has, or -1.
    static int StripFrameAt(const ruaColor& c) {
        for (int i = 0; i < 4; ++i)
            if (Near(c, kStripColours[i].r, kStripColours[i].g, kStripColours[i].b)) return i;
        return -1;
    }
    // The frame tile whose colour the pixel has, or -1.
    static int TileAt(const ruaColor& c) {
        if (!Near(c, c.r, 200, 128)) return -1;
        int i = static_cast<int>(std::lround((c.r - 30) / 25.0));
        return i >= 0 && i < 9 ? i : -1;
    }

    static void Move(int x, int y) { ruaInputManager::Get()->DispatchMouse(eMouse_Move, x, y); }
    static void Down(int x, int y) {
        plat::SetLeftButtonDown(true);
        ruaInputManager::Get()->DispatchMouse(eMouse_Down, x, y);
    }
    static void Up(int x, int y) {
        plat::SetLeftButtonDown(false);
        ruaInputManager::Get()->DispatchMouse(eMouse_Up, x, y);
    }
    static void Click(int x, int y) {
        Down(x, y);
        Up(x, y);
    }
    static void Type(const char* text) {
        for (const char* p = text; *p; ++p)
            ruaInputManager::Get()->DispatchKey(eKey_Char, 0, static_cast<unsigned char>(*p));
    }
    static void Char(int c) { ruaInputManager::Get()->DispatchKey(eKey_Char, 0, c); }

    static constexpr Rgba kStripColours[4] = {{230, 20, 20, 255}, {20, 230, 20, 255}, {20, 20, 230, 255},
                                               {230, 230, 20, 255}};

    testing_support::UserDataDir home;
    plat::ScopedVirtualClock clock;
    std::string folder;
    std::unique_ptr<ControlGame> game;
    ruaDisplay* display = nullptr;
    ruaGlyphRecord glyphs[97];
    std::unique_ptr<ruaFont> font;
};

}  // namespace control_fixture

/*
 * Sets up the surroundings a window test runs in and turns what happens there into data to
 * compare. WindowFixture resets the headless host around each test and holds the clock and game as
 * members. Input reaching a Recorder goes through Note, which stores it as a Seen and then calls
 * the test's hook, if set; tests can compare that list with values built by M, K and E. TestApp
 * records frames in the same way, with counters and a log.
 */
#pragma once
// What the window, display and application tests share: a game object, a
// stopped virtual clock, a fresh headless desktop, and listeners and
// applications that record what reaches them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/display.h"
#include "engine/game.h"
#include "engine/input.h"
#include "platform/os/clock.h"
#include "platform/window/headless_window.h"
#include "platform/window/window_backend.h"
#include "tests/support/temp_dir.h"

namespace window_testing {

class TestGame : public ruaGame {
public:
    const char* GetWindowTitle() override { return "Hamletta - The Undervale"; }
    const char* GetSaveName() override { return "test"; }
    int GetWidth() override { return 800; }
    int GetHeight() override { return 600; }
    int GetDepth() override { return 32; }
    int GetSceneState() override { return 0; }
    bool IsWindowed() override { return windowed; }
    bool Load(int) override { return false; }
    bool Save(int) override { return false; }
    bool windowed = true;
};

// One input as a listener saw it, with the millisecond timer at that moment.
struct Seen {
    char kind;  // 'm' mouse, 'k' key, 'e' event
    int a, b, c;
    uint32_t ms;
    // The time is left out, so M, K and E can put 0 in ms and still equal an input recorded at any
    // moment; a test of timing must look at ms itself.
    bool operator==(const Seen& o) const { return kind == o.kind && a == o.a && b == o.b && c == o.c; }
};
inline std::ostream& operator<<(std::ostream& os, const Seen& s) {
    return os << s.kind << "(" << s.a << "," << s.b << "," << s.c << ")@" << s.ms;
}
inline Seen M(int type, int x, int y) { return {'m', type, x, y, 0}; }
inline Seen K(int type, int key, int ch) { return {'k', type, key, ch, 0}; }
inline Seen E(int code, int value) { return {'e', code, value, 0, 0}; }

class Recorder : public ruaInputListener {
public:
    bool OnMouse(int type, int x, int y) override { return Note({'m', type, x, y, Now()}); }
    bool OnKey(int type, int key, int ch) override { return Note({'k', type, key, ch, Now()}); }
    bool OnEvent(int code, int value) override { return Note({'e', code, value, 0, Now()}); }
    std::vector<Seen> seen;
    bool takes = false;
    std::function<void(const Seen&)> onInput;

private:
    static uint32_t Now() { return plat::GetClock().Millis(); }
    bool Note(const Seen& s) {
        // Stored before the hook runs, so the hook finds this input in seen; takes is read
        // afterwards, so the hook can still change the answer.
        seen.push_back(s);
        if (onInput) onInput(s);
        return takes;
    }
};

// Counts frames and lets a test act inside Update or Render.
class TestApp : public ruaApplication {
public:
    bool Init() override { return true; }
    void Shutdown() override {}
    void Update() override {
        // Counted before the hook, so the first frame arrives as 1.
        ++updates;
        log.push_back("update");
        if (onUpdate) onUpdate(updates);
    }
    void Render() override {
        ++renders;
        log.push_back("render");
        if (onRender) onRender(renders);
    }
    int updates = 0;
    int renders = 0;
    std::vector<std::string> log;
    std::function<void(int frame)> onUpdate;
    std::function<void(int frame)> onRender;
};

class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        plat::SelectWindowBackend(plat::WindowBackendKind::Headless);
        plat::HeadlessHost::Get().Reset();
    }
    // Runs before the fixture's members are destroyed, so the display and input manager go while
    // the clock, game and home folder still exist.
    void TearDown() override {
        ruaDisplay::Destroy();
        ruaInputManager::Destroy();
        plat::HeadlessHost::Get().Reset();
    }
    plat::HeadlessHost& host = plat::HeadlessHost::Get();
    testing_support::UserDataDir home;
    plat::ScopedVirtualClock clock{1'700'000'000, 5000};
    TestGame game;
};

}  // namespace window_testing

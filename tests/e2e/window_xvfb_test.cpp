/*
 * Opens a real window on the X server, paints known colours into it, grabs it with outside tools
 * and ends the program by a signal. XGame supplies the size, depth and title; XApp draws and
 * gathers what it sees while the main loop runs. The test judges those findings once Run has
 * returned, while the app still exists. It is skipped where there is no X server.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include "engine/application.h"
#include "engine/display.h"
#include "engine/game.h"
#include "engine/input.h"
#include "platform/gfx/surface.h"
#include "platform/window/window_backend.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/temp_dir.h"

namespace {

class XGame : public ruaGame {
public:
    // The process id keeps the titles of copies running side by side apart.
    XGame() { std::snprintf(title_, sizeof(title_), "hl-xvfb-%d", static_cast<int>(getpid())); }
    const char* GetWindowTitle() override { return title_; }
    const char* GetSaveName() override { return "x"; }
    int GetWidth() override { return 800; }
    int GetHeight() override { return 600; }
    // 16 bits matches the Surface16 pixels that Render writes.
    int GetDepth() override { return 16; }
    int GetSceneState() override { return 0; }
    bool IsWindowed() override { return true; }
    bool Load(int) override { return false; }
    bool Save(int) override { return false; }

private:
    char title_[64];
};

// Paints the frame green with a blue band; at frame 20 looks at the real
// window, at frame 25 asks the program to close the way the desktop does.
class XApp : public ruaApplication {
public:
    bool Init() override { return true; }
    void Shutdown() override {}
    void Update() override {
        ++frames;
        if (frames == 20) Look();
        if (frames == 25) kill(getpid(), SIGTERM);
        // Without this limit a lost close request would hang the test; with it, the run ends and
        // the frame count check fails.
        if (frames > 200) ruaDisplay::Get()->RequestQuit();  // the close never came
    }
    void Render() override {
        plat::Surface16* b = ruaDisplay::Get()->GetBackBuffer();
        if (!b) return;
        // In 5-6-5 pixels 0x07E0 is full green and 0x001F full blue. The band covers rows 500 to
        // 519, so the test's sample at row 510 lies well inside it.
        for (int y = 0; y < b->Height(); ++y)
            for (int x = 0; x < b->Width(); ++x) b->Row(y)[x] = (y >= 500 && y < 520) ? 0x001F : 0x07E0;
    }
    // Called from Update, so the loop stands still meanwhile and the grab can show only frames
    // already presented.
    void Look() {
        window = e2e::VisibleWindowOf(getpid(), 5);
        if (window.empty()) return;
        geometry = e2e::Shell("xdotool getwindowgeometry " + window);
        std::string path = dir.Path() + "window.png";
        // A busy X server may not have drawn the last presented frame yet
        // when the grab comes; give it a few moments before taking what it shows.
        for (int attempt = 0; attempt < 20; ++attempt) {
            int status = -1;
            e2e::Shell("import -window " + window + " png:" + path + " 2>/dev/null", &status);
            grabbed = status == 0 && e2e::ReadPng(path, &picture);
            // Stops at the first grab with the right width and a green upper part. If none comes
            // in 20 tries, about two seconds of pauses, the last result stays for the test to
            // judge.
            if (grabbed && picture.width == 800 && picture.At(400, 100)[1] > 240) break;
            usleep(100 * 1000);
        }
    }
    int frames = 0;
    std::string window, geometry;
    bool grabbed = false;
    e2e::Picture picture;
    testing_support::TempDir dir;
};

}  // namespace

TEST(WindowXvfb, OpensAWindowPresentsFramesAndQuitsOnTheCloseRequest) {
    if (!e2e::HaveXServer()) GTEST_SKIP() << "no X server";
    testing_support::UserDataDir home;
    // The backend is chosen before XApp is built, and changed back only after the block below has
    // destroyed it.
    plat::SelectWindowBackend(plat::WindowBackendKind::Sdl);
    XGame game;
    int frames = 0;
    {
        XApp app;
        ASSERT_FALSE(ruaDisplay::Get()->IsQuitting()) << "the real window did not open";
        app.Run();
        // Copied out because the app is gone when the count is checked.
        frames = app.frames;
        ASSERT_FALSE(app.window.empty()) << "no visible window";
        EXPECT_NE(app.geometry.find("800x600"), std::string::npos) << app.geometry;
        ASSERT_TRUE(app.grabbed);
        ASSERT_EQ(app.picture.width, 800);
        const uint8_t* green = app.picture.At(400, 100);
        const uint8_t* blue = app.picture.At(400, 510);
        // The limits leave room for widening 5 and 6 bits to 8: a full channel may come out as 248
        // or 252 instead of 255.
        EXPECT_LT(green[0], 16);
        EXPECT_GT(green[1], 240);
        EXPECT_LT(green[2], 16);
        EXPECT_LT(blue[1], 16);
        EXPECT_GT(blue[2], 240);
    }
    plat::SelectWindowBackend(plat::WindowBackendKind::Headless);
    // The signal is sent at frame 25, so fewer frames mean the loop ended for another reason; up
    // to 29 allows a few frames for the request to arrive.
    EXPECT_GE(frames, 25);
    EXPECT_LT(frames, 30) << "the loop ended soon after the close request";
}

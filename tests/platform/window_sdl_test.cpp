// The SDL window backend without a display: SDL's drivers that draw into
// memory are refused, so the game never runs unseen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/window/sdl_window.h"

TEST(SdlWindow, OnlyDriversThatShowWindowsAreTaken) {
    // The mixed-case entry shows that a driver's name is matched without regard to case; a null
    // name is refused too.
    struct Case {
        const char* driver;
        bool shows;
    } cases[] = {{"x11", true},     {"wayland", true}, {"KMSDRM", true}, {"offscreen", false},
                 {"OffScreen", false}, {"dummy", false},  {"", false},     {nullptr, false}};
    for (const Case& c : cases) EXPECT_EQ(plat::SdlDriverShowsWindows(c.driver), c.shows) << (c.driver ? c.driver : "null");
}

TEST(SdlWindow, TheOffscreenAndDummyDriversFailInitWithTheReason) {
    const char* old = std::getenv("SDL_VIDEODRIVER");
    // Copied because the setenv calls below may invalidate the pointer from getenv; afterwards old
    // only tells set from unset.
    std::string kept = old ? old : "";
    for (const char* driver : {"offscreen", "dummy"}) {
        // Must come before Init, which picks the driver from the environment.
        setenv("SDL_VIDEODRIVER", driver, 1);
        plat::SdlWindowBackend backend;
        EXPECT_LT(backend.Init(), 0) << driver;
        EXPECT_NE(std::string(backend.GetFailureReason()).find(driver), std::string::npos)
            << backend.GetFailureReason();
        // After a failed Init the backend also refuses to create a window.
        EXPECT_LT(backend.CreateWindow("t", ""), 0);
        EXPECT_FALSE(backend.HasWindow());
    }
    // The checks above are EXPECTs, which carry on after a failure, so the restore is still
    // reached.
    if (old)
        setenv("SDL_VIDEODRIVER", kept.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
}

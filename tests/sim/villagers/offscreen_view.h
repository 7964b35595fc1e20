#pragma once
// The generated pictures beside a test's executable, and the display drawing
// into an 800 x 600 surface of the test's own while the view is attached, for
// tests that draw villagers and look at the pixels or write them out.
#include <filesystem>
#include <string>

#include "engine/display.h"
#include "engine/display_impl.h"
#include "platform/gfx/surface.h"
#include "tests/sim/villagers/village_fixture.h"

namespace village_test {

// Links the ready game folder's pictures into exeDir/images; false when this
// build made none.
inline bool LinkGeneratedImages(const std::string& exeDir) {
    const std::string images = GeneratedFolder("images", "male_heads.png");
    if (images.empty()) return false;
    std::filesystem::create_directories(exeDir + "images");
    for (const auto& e : std::filesystem::directory_iterator(images))
        std::filesystem::create_symlink(e.path(), exeDir + "images/" + e.path().filename().string());
    return true;
}

class OffscreenView {
public:
    // The display (created when there is none) draws into buffer from now on.
    void Attach(uint16_t fill) {
        display = ruaDisplay::Get() ? ruaDisplay::Get() : ruaDisplay::Create(800, 600, "draw", true, 16);
        impl = display->GetImpl();
        saved = impl->backBuffer;
        buffer.Resize(800, 600);
        for (int i = 0; i < 800 * 600; ++i) buffer.Pixels()[i] = fill;
        impl->backBuffer = &buffer;
        display->ResetClipRect();
    }
    // The display's own back buffer again.
    void Detach() {
        if (!impl) return;
        impl->backBuffer = saved;
        display->ResetClipRect();
        impl = nullptr;
    }

    ruaDisplay* display = nullptr;
    plat::Surface16 buffer;

private:
    ruaDisplayImpl* impl = nullptr;
    plat::Surface16* saved = nullptr;
};

}  // namespace village_test

#pragma once
// The display's state, shared by the files that implement its operations.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/types.h"

class ruaFont;
class ruaImage;
class ruaGameWindow;
namespace plat {
class Surface16;
}

class ruaDisplayImpl {
public:
    ruaDisplayImpl();
    ~ruaDisplayImpl();

    // A source rectangle in wide coordinates, so no argument can overflow.
    struct ClipSource {
        int64_t left, top, right, bottom;
    };
    // Clips a blit of src at (x, y) to the clip rectangle: moves the
    // destination and shrinks the source. False when nothing can show.
    static bool ClipBlit(const ruaRect& clip, ClipSource& src, int64_t& x, int64_t& y);

    int32_t width = 0;
    int32_t height = 0;
    uint32_t frameDelay = 0;
    bool windowed = true;
    bool softwareCursorOn = true;
    // The main window with its display, key input and frame timer.
    std::unique_ptr<ruaGameWindow> window;
    // Where every drawing operation writes; refreshed by each Present. Null
    // when the window or its display failed to open.
    plat::Surface16* backBuffer = nullptr;
    ruaImage* cursorImage = nullptr;
    int32_t hotSpotX = 0;
    int32_t hotSpotY = 0;
    ruaFont* font = nullptr;
    ruaRect clip;

    // Tests watch the cursor through this: when set, Present calls it with the
    // cursor picture and its top-left corner instead of drawing the picture.
    std::function<void(ruaImage* image, int x, int y)> cursorDrawHook;
};

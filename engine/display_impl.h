#pragma once
// The display's state, shared by the files that implement its operations.
#include <cstdint>

#include "engine/types.h"

class ruaFont;
class ruaImage;
namespace plat {
class Surface16;
}

class ruaDisplayImpl {
public:
    int32_t width = 0;
    int32_t height = 0;
    uint32_t frameDelay = 0;
    bool windowed = true;
    bool softwareCursorOn = true;
    // Where every drawing operation writes; refreshed by each Present.
    plat::Surface16* backBuffer = nullptr;
    ruaImage* cursorImage = nullptr;
    int32_t hotSpotX = 0;
    int32_t hotSpotY = 0;
    ruaFont* font = nullptr;
    ruaRect clip;

    // Frame schedule of the stand-in until the window framework owns it.
    uint32_t nextFrame = 0;
    bool quitting = false;
    bool frameLate = false;
};

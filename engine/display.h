#pragma once
// The display: the window and its back buffer, the frame schedule, the
// software cursor, the current font and the clip rectangle. Every picture and
// text of the game is drawn through it. There is at most one.
#include <cstdint>

#include "engine/types.h"

class ruaDisplayImpl;
class ruaFont;
class ruaImage;
class ruaImageStrip;
class ruaImageGrid;
namespace plat {
class Surface16;
}

class ruaDisplay {
public:
    // Creates the one display on the first call; later calls return it unchanged.
    static ruaDisplay* Create(int width, int height, const char* title, bool windowed, int depth);
    static ruaDisplay* Get();
    // Deletes the display; does nothing when there is none.
    static void Destroy();

    // ---- frames, mode, cursor and state (display.cpp) ----
    // Accepted and ignored: frames are paced at 30 per second.
    void SetFrameRate(int framesPerSecond);
    // Ends the frame: cursor, frame wait, flip and window events.
    plat::Surface16* Present();
    bool IsFrameLate();
    void SetFrameDelay(uint32_t ms);
    int GetWidth();
    int GetHeight();
    bool IsWindowed();
    bool IsFullScreen();
    void SetWindowed();
    void SetFullScreen();
    void RequestQuit();
    bool IsQuitting();
    void SetCursor(ruaImage* image, int hotSpotX, int hotSpotY);
    void EnableSoftwareCursor(bool on);
    ruaPoint& GetMousePosition(ruaPoint& out);
    void SetFont(ruaFont* font);
    ruaFont* GetFont();
    void SetClipRect(int left, int top, int right, int bottom);
    void ResetClipRect();
    const ruaRect& GetClipRect();
    // The surface every drawing operation writes to (null when the window failed).
    plat::Surface16* GetBackBuffer();

    // ---- pictures, fills, lines and screenshots (display_draw.cpp) ----

    // ---- text (display_text.cpp) ----

    ruaDisplayImpl* GetImpl() { return impl_; }

private:
    explicit ruaDisplay(ruaDisplayImpl* impl) : impl_(impl) {}
    ~ruaDisplay();
    ruaDisplayImpl* impl_;
};

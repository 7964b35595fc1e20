#pragma once
// The display: the window and its back buffer, the frame schedule and the
// display state the drawing code reads. There is at most one.
#include <cstdint>
#include "engine/types.h"

class ruaDisplay {
public:
    virtual ~ruaDisplay() = default;

    // Creates the one display; returns it, or the existing one.
    static ruaDisplay* Create(int width, int height, const char* title, bool windowed, int depth);
    static ruaDisplay* Get();
    // Deletes the display; does nothing when there is none.
    static void Destroy();

    // Accepted and ignored: frames are paced at 30 per second.
    virtual void SetFrameRate(int framesPerSecond) = 0;
    // Ends the frame: waits for the next frame time and shows the back buffer.
    virtual void Present() = 0;
    virtual bool IsQuitting() = 0;
    virtual void RequestQuit() = 0;
    virtual int GetWidth() = 0;
    virtual int GetHeight() = 0;
};

#pragma once
// The window and event backend: one top-level window with an 800 x 600 RGB565
// back buffer, the events the system sends it, the pointer and a message box.
// Two implementations: SDL2 (the real game) and headless (tests and the
// driver: in-memory screen, scripted events, virtual clock). One factory picks
// the implementation; the executable chooses before the window is made.
#include <cstdint>
#include <memory>

#include "platform/gfx/surface.h"

namespace plat {

// Key numbers the backend reports: the classic virtual-key numbering. Shift and
// Control come as the generic keys 16 and 17 (never as the left/right ones),
// letters as 'A'..'Z', digits as '0'..'9'; keys without a number are not reported.
enum : int {
    kVkBackspace = 8,
    kVkTab = 9,
    kVkEnter = 13,
    kVkShift = 16,
    kVkControl = 17,
    kVkEscape = 27,
    kVkSpace = 32,
    kVkPageUp = 33,
    kVkPageDown = 34,
    kVkEnd = 35,
    kVkHome = 36,
    kVkLeft = 37,
    kVkUp = 38,
    kVkRight = 39,
    kVkDown = 40,
    kVkInsert = 45,
    kVkDelete = 46,
    kVkLeftShift = 160,
    kVkRightShift = 161,
    kVkLeftControl = 162,
    kVkRightControl = 163,
    kVkF1 = 112,
    kVkF12 = 123,
};

enum class WindowEventType {
    MouseMove,    // x, y
    MouseDown,    // left button; x, y
    MouseUp,      // left button; x, y
    DoubleClick,  // second press of a double click; x, y
    KeyDown,      // key (virtual-key number)
    KeyUp,        // key
    Char,         // character (Latin-1, 1..255); Backspace, Tab, Enter and Escape send one too
    FocusGained,  // the keyboard focus came to the window
    FocusLost,    // the keyboard focus went elsewhere
    Minimized,    // the window was minimised or hidden
    Activated,    // the window was shown, restored or activated
    Close,        // the user (or the system) asked the program to close
};

// Mouse positions are in back-buffer coordinates (the scaling of a full-screen
// window already undone); they may lie outside the back buffer.
struct WindowEvent {
    WindowEventType type = WindowEventType::MouseMove;
    int x = 0;
    int y = 0;
    int key = 0;
    int character = 0;

    static WindowEvent Of(WindowEventType type, int x = 0, int y = 0, int key = 0, int character = 0) {
        WindowEvent e;
        e.type = type;
        e.x = x;
        e.y = y;
        e.key = key;
        e.character = character;
        return e;
    }
};

// Status values: 0 success, negative failure.
constexpr int32_t kWindowFailure = static_cast<int32_t>(0x80004005u);

class WindowBackend {
public:
    virtual ~WindowBackend() = default;

    // Connects to the windowing system. Fails when there is none, or when it
    // cannot show a window to a person (a driver that draws off screen).
    virtual int32_t Init() = 0;
    // Why the last Init, CreateWindow or OpenDisplay failed, in the system's
    // words; empty when nothing failed or nothing more is known.
    virtual const char* GetFailureReason() const { return ""; }
    // Creates the (visible) main window with its title and, when the file
    // can be read, its icon picture. The system pointer is hidden over it.
    virtual int32_t CreateWindow(const char* title, const char* iconPath) = 0;
    virtual void DestroyWindow() = 0;
    virtual bool HasWindow() const = 0;

    // Opens the display on the window: a back buffer of width x height, shown
    // in a window of that client size or scaled (letterboxed) to the desktop
    // in full screen. vsync asks for flips on the vertical blank.
    virtual int32_t OpenDisplay(int width, int height, bool fullScreen, bool vsync) = 0;
    virtual void CloseDisplay() = 0;
    // True when the open display waits for the vertical blank on each flip.
    virtual bool FlipsOnVerticalBlank() const = 0;
    // The back buffer, or null while the display is closed.
    virtual Surface16* BackBuffer() = 0;
    // Shows the back buffer on the screen.
    virtual void Flip() = 0;
    // True when the screen copy was lost; Restore makes it anew.
    virtual bool SurfacesLost() = 0;
    virtual int32_t RestoreSurfaces() = 0;

    // Takes the next pending event; false when none is pending. Never blocks.
    virtual bool PollEvent(WindowEvent* event) = 0;
    // Waits until an event is pending or ms milliseconds have passed.
    virtual void WaitForEvent(uint32_t ms) = 0;

    virtual void Minimize() = 0;
    // Restores (when minimised or hidden) and brings the window to the front.
    virtual void Raise() = 0;

    // The pointer's position now, in back-buffer coordinates (outside the
    // window it lies outside the back buffer). False without a window.
    virtual bool GetCursorPosition(int* x, int* y) = 0;
    // The left button is down now, wherever the pointer is.
    virtual bool IsLeftButtonDown() = 0;

    // Shows an error text to the user; must never block a run without a user.
    virtual void ShowMessageBox(const char* caption, const char* text) = 0;
};

enum class WindowBackendKind { Headless, Sdl };

// Chooses the implementation that later windows use; headless unless told.
void SelectWindowBackend(WindowBackendKind kind);
WindowBackendKind SelectedWindowBackend();
// Makes a backend of the selected kind. While it lives it is the current one.
std::unique_ptr<WindowBackend> CreateWindowBackend();
// The backend of the window that exists now, or null.
WindowBackend* CurrentWindowBackend();

// Implementations register themselves as current while they live.
void SetCurrentWindowBackend(WindowBackend* backend);

}  // namespace plat

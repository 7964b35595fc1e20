#pragma once
// The application window framework: one top-level window with its display,
// key input and frame timer, a message pump that returns once per frame and a
// window procedure that turns window messages into virtual calls. The game
// window turns those calls into the engine's input events.
//
// The pump may be entered again from inside a message it is dispatching (a
// modal dialog runs a whole frame loop from an input handler).
#include <cstdint>
#include <deque>
#include <memory>

#include "engine/types.h"

namespace plat {
class FrameTimer;
class Surface16;
class WindowBackend;
}  // namespace plat

// Key codes the key listeners receive.
enum : int {
    ruaKey_Escape = 1000,
    ruaKey_Backspace = 1001,
    ruaKey_Tab = 1002,
    ruaKey_Enter = 1003,
    ruaKey_Left = 1004,
    ruaKey_Right = 1005,
    ruaKey_Up = 1006,
    ruaKey_Down = 1007,
    ruaKey_PageUp = 1008,
    ruaKey_PageDown = 1009,
    ruaKey_Home = 1010,
    ruaKey_End = 1011,
    ruaKey_Insert = 1012,
    ruaKey_Delete = 1013,
    ruaKey_LeftShift = 1014,
    ruaKey_RightShift = 1015,
    ruaKey_LeftControl = 1016,
    ruaKey_RightControl = 1017,
    ruaKey_F1 = 1018,
    ruaKey_F10 = 1027,
};

// The engine code of a virtual key, or -1 for keys outside the table.
int ruaMapVirtualKey(int virtualKey);

// Status values of the framework and of the graphics kit it stands on.
enum : int32_t {
    ruaStatus_Ok = 0,
    ruaStatus_Fail = static_cast<int32_t>(0x80004005u),
    ruaStatus_FrameLate = static_cast<int32_t>(0x486600F0u),
    ruaStatus_SurfacesLost = static_cast<int32_t>(0xC8660150u),
    ruaStatus_InputLibraryMissing = static_cast<int32_t>(0xC8660120u),
};

// Display flags of the configuration.
enum : uint32_t {
    ruaDisplay_FullScreen = 0x10,
    ruaDisplay_Windowed = 0x20,
    ruaDisplay_KitOption = 0x40,
    ruaDisplay_VsyncFlips = 0x1000,
};

// Window messages, by their classic numbers.
enum : uint32_t {
    ruaMsg_Create = 1,
    ruaMsg_Destroy = 2,
    ruaMsg_Size = 5,
    ruaMsg_Activate = 6,
    ruaMsg_SetFocus = 7,
    ruaMsg_KillFocus = 8,
    ruaMsg_Quit = 18,
    ruaMsg_SetCursor = 32,
    ruaMsg_HitTest = 132,
    ruaMsg_KeyDown = 256,
    ruaMsg_KeyUp = 257,
    ruaMsg_Char = 258,
    ruaMsg_SysCommand = 274,
    ruaMsg_MouseMove = 512,
    ruaMsg_LeftButtonDown = 513,
    ruaMsg_LeftButtonUp = 514,
    ruaMsg_LeftDoubleClick = 515,
    ruaMsg_PrivateMinimise = 1025,
};
enum : uint32_t {
    ruaSize_Minimised = 1,
    ruaSize_HiddenByMaximised = 4,
    ruaSysCommand_Close = 0xF060,
};
// Packs a point the way mouse messages carry it (signed 16-bit halves).
intptr_t ruaPackPoint(int x, int y);

struct ruaAppWindowConfig {
    const void* instance = nullptr;  // the program's module
    const char* title = nullptr;     // also the first part of the window class name
    uint32_t frameRate = 0;
    uint32_t displayFlags = 0;
    uint32_t orientation = 0;
    uint32_t doubleClicks = 0;
    uint32_t runWhileInactive = 0;
    uint32_t unused = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t openValue1 = 0;
    uint32_t openValue2 = 0;
    uint32_t openValue3 = 0;
    uint32_t openValue4 = 0;
    uint32_t iconId = 0;
    uint32_t extraStyle = 0;
    uint32_t hideCursorWindowed = 0;
};

class ruaAppWindow {
public:
    static constexpr size_t kTextSize = 260;

    // Builds the window; afterwards IsQuitting says whether that failed.
    explicit ruaAppWindow(const ruaAppWindowConfig& config);
    virtual ~ruaAppWindow();
    ruaAppWindow(const ruaAppWindow&) = delete;
    ruaAppWindow& operator=(const ruaAppWindow&) = delete;

    // Finishes construction (the virtual calls of the derived window need the
    // object complete); the constructor of the most derived window calls it.
    void Start();

    // One frame's window work; returns the back buffer for the next frame
    // (null while the display is not open).
    plat::Surface16* Pump(bool doFrameStep);
    int32_t SwitchDisplayMode(bool fullScreen);
    // The pointer in client (back-buffer) coordinates.
    ruaPoint& GetCursorPosition(ruaPoint& out);
    bool IsFrameLate() const { return (frameFlags_ & 1) != 0; }
    bool IsFullScreen() const { return (config_.displayFlags & ruaDisplay_FullScreen) != 0; }
    bool IsQuitting() const { return quit_; }
    bool IsActive() const { return active_; }
    const char* GetErrorText() const { return errorText_; }
    const char* GetClassName() const { return className_; }
    const ruaAppWindowConfig& GetConfig() const { return config_; }
    plat::WindowBackend* GetBackend() { return backend_.get(); }

    virtual int32_t Quit();
    virtual int32_t Minimize();
    virtual int32_t SetFrameCountdown(uint32_t count);
    virtual int32_t SetFrameRate(uint32_t framesPerSecond);
    virtual int32_t SetOrientation(uint32_t orientation);
    virtual int32_t SetError(const char* text, int32_t status);
    virtual int32_t OnCreate();
    virtual int32_t OnDestroy();
    virtual int32_t OnFocusLost();
    virtual int32_t OnFocusGained();
    virtual int32_t OnKeyDown(int virtualKey);
    virtual int32_t OnKeyUp(int virtualKey);
    virtual void OnChar(int character);
    virtual int32_t OnMouseDown(int x, int y);
    virtual int32_t OnMouseUp(int x, int y);
    virtual int32_t OnDoubleClick(int x, int y);
    virtual int32_t OnMouseMove(int x, int y);
    virtual intptr_t WindowProc(uint32_t message, uintptr_t wParam, intptr_t lParam);

    // Puts a message on the window's own queue (taken before the system's events).
    void PostMessage(uint32_t message, uintptr_t wParam = 0, intptr_t lParam = 0);

private:
    struct Message {
        uint32_t message;
        uintptr_t wParam;
        intptr_t lParam;
    };
    bool NextMessage(Message* out);
    // SetError with the backend's own explanation of its failure added.
    void SetBackendError(const char* text, int32_t status);
    int32_t CreateMainWindow();
    void DestroyMainWindow();
    int32_t OpenDisplay();
    void CloseDisplay();
    int32_t PreFrameCheck();
    int32_t FrameStep();

    std::unique_ptr<plat::WindowBackend> backend_;
    std::unique_ptr<plat::FrameTimer> frameTimer_;
    bool active_ = true;
    bool orientationPending_ = false;
    uint32_t frameCountdown_ = 0;
    bool quit_ = false;
    bool minimiseRequested_ = false;
    bool wasInactive_ = false;
    char errorText_[kTextSize] = {};
    char className_[kTextSize] = {};
    uint32_t frameFlags_ = 0;
    bool vsyncFlips_ = false;
    bool displayOpen_ = false;
    bool keyInputOpen_ = false;
    bool started_ = false;
    ruaAppWindowConfig config_;
    std::deque<Message> posted_;
};

// The main window of the game: window calls become mouse, key and focus input
// through the input manager.
class ruaGameWindow : public ruaAppWindow {
public:
    explicit ruaGameWindow(const ruaAppWindowConfig& config);
    ~ruaGameWindow() override;

    int32_t OnFocusLost() override;
    int32_t OnFocusGained() override;
    int32_t OnKeyDown(int virtualKey) override;
    int32_t OnKeyUp(int virtualKey) override;
    void OnChar(int character) override;
    int32_t OnMouseDown(int x, int y) override;
    int32_t OnMouseUp(int x, int y) override;
    int32_t OnMouseMove(int x, int y) override;

    // Maps the key through the key table and dispatches it; others are dropped.
    void PostKey(int type, int virtualKey);
    const ruaPoint& GetLastMouse() const { return lastMouse_; }

private:
    ruaPoint lastMouse_;
};

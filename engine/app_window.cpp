/*
 * Runs an application window on top of a platform backend and paces its frames. Start builds the
 * backend, timer, window and display in that order, and the caller then calls Pump once per frame.
 * Pump presents the finished frame, turns posted messages and backend events into WindowProc
 * calls, and returns the back buffer once PreFrameCheck allows another frame. WindowProc passes
 * messages on to virtual handlers, which the game window overrides to feed the input manager.
 * Failures and close requests meet in one quit flag that ends the pump loop, while the active flag
 * decides whether frames are presented at all.
 */
#include "engine/app_window.h"

#include <cstdio>
#include <cstring>

#include "engine/game.h"
#include "engine/input.h"
#include "platform/os/clock.h"
#include "platform/os/single_instance.h"
#include "platform/sound/sound_output.h"
#include "platform/window/frame_timer.h"
#include "platform/window/window_backend.h"

namespace {

// Passed to the backend's wait while the window is inactive, so the pump idles instead of
// spinning.
constexpr uint32_t kInactiveWaitMs = 250;

// The 16-bit cast brings the sign back: an x of -5 travels as 0xFFFB and would otherwise be read
// as 65531.
int LowSigned16(intptr_t v) { return static_cast<int16_t>(static_cast<uint32_t>(v) & 0xFFFF); }
int HighSigned16(intptr_t v) { return static_cast<int16_t>((static_cast<uint32_t>(v) >> 16) & 0xFFFF); }

// The window icon stands in for the module's icon resource of the same number.
std::string IconPath(uint32_t iconId) {
    // Without a game object or with icon id 0 the path is empty; id 101 asks the game for
    // "icon101.png".
    ruaGame* game = ruaGame::Get();
    if (!game || iconId == 0) return std::string();
    char name[32];
    std::snprintf(name, sizeof(name), "icon%u.png", iconId);
    return game->GetImagePath(name);
}

}  // namespace

// The arrows need a table because the two orders differ: virtual keys run left, up, right, down,
// the engine's codes left, right, up, down.
int ruaMapVirtualKey(int vk) {
    switch (vk) {
    case 27: return ruaKey_Escape;
    case 8: return ruaKey_Backspace;
    case 9: return ruaKey_Tab;
    case 13: return ruaKey_Enter;
    case 37: return ruaKey_Left;
    case 39: return ruaKey_Right;
    case 38: return ruaKey_Up;
    case 40: return ruaKey_Down;
    case 33: return ruaKey_PageUp;
    case 34: return ruaKey_PageDown;
    case 36: return ruaKey_Home;
    case 35: return ruaKey_End;
    case 45: return ruaKey_Insert;
    case 46: return ruaKey_Delete;
    case 160: return ruaKey_LeftShift;
    case 161: return ruaKey_RightShift;
    case 162: return ruaKey_LeftControl;
    case 163: return ruaKey_RightControl;
    default: break;
    }
    // Both ranges are consecutive, so 112 gives 1018 and 121 gives 1027; 122 falls through to -1.
    if (vk >= 112 && vk <= 121) return ruaKey_F1 + (vk - 112);
    return -1;
}

intptr_t ruaPackPoint(int x, int y) {
    // Narrowing x to 16 bits first keeps the sign bits of a negative x out of y's half: (-1, 2)
    // packs to 0x0002FFFF. Coordinates beyond the signed 16-bit range wrap.
    return static_cast<intptr_t>((static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16) |
                                 static_cast<uint16_t>(x));
}

// Only the title's pointer is copied into the configuration, so the caller's string must live on
// at least until Start has made the window. Without a title the class name stays empty.
ruaAppWindow::ruaAppWindow(const ruaAppWindowConfig& config) : config_(config) {
    if (config_.title && *config_.title)
        std::snprintf(className_, sizeof(className_), "%s WndCls", config_.title);
}

void ruaAppWindow::Start() {
    // The flag is set before anything can fail, so a failed start is not tried again by a second
    // call.
    if (started_) return;
    started_ = true;
    backend_ = plat::CreateWindowBackend();
    // Made ahead of the failure exits because the frame functions use the timer without a null
    // check, and Pump may still be called after a failed start.
    frameTimer_ = std::make_unique<plat::FrameTimer>();
    if (!backend_) {
        SetError("Out of memory.", 0);
        quit_ = true;
        return;
    }
    if (!config_.instance || !config_.title) {
        SetError("Invalid configuration.", 0);
        quit_ = true;
        return;
    }
    if (CreateMainWindow() < 0) {
        quit_ = true;
        return;
    }
    if (OpenDisplay() < 0) {
        // Shows the recorded display error and removes the window that was already up.
        DestroyMainWindow();
        quit_ = true;
        return;
    }
    keyInputOpen_ = true;
    // Let the desktop settle before the first frame, 100 milliseconds, in
    // which the sound device's driver may as well start.
    const uint32_t settleStart = plat::GetClock().Millis();
    plat::PrepareSoundOutput();
    // Unsigned subtraction stays right even when the millisecond counter wraps between the two
    // readings.
    const uint32_t spent = plat::GetClock().Millis() - settleStart;
    // If the sound took 30 ms, 70 remain to sleep. The test also keeps 100 - spent from wrapping
    // to a huge wait.
    if (spent < 100) plat::GetClock().SleepMs(100 - spent);
    // Cleared before OnCreate, so a Quit called from within OnCreate still holds.
    quit_ = false;
    if (OnCreate() < 0) quit_ = true;
    // Started after the settling wait and OnCreate, so their time does not count against the first
    // frame.
    frameTimer_->Start(config_.frameRate);
    // No frame has been drawn yet, so this pass skips the flip and only handles waiting messages.
    Pump(false);
}

ruaAppWindow::~ruaAppWindow() {
    // The derived part of the object is already gone here, so this call reaches the base version.
    // The backend goes last because closing the display and the window both need it.
    OnDestroy();
    CloseDisplay();
    keyInputOpen_ = false;
    // Shows a recorded failure (again, when it already destroyed the window).
    DestroyMainWindow();
    frameTimer_.reset();
    backend_.reset();
}

// Puts the backend's reason on a second line under the text, or uses the text alone when there is
// none. SetError then adds the status line if the status is not zero.
void ruaAppWindow::SetBackendError(const char* text, int32_t status) {
    const char* reason = backend_ ? backend_->GetFailureReason() : "";
    if (!reason || !*reason) {
        SetError(text, status);
        return;
    }
    char both[kTextSize];
    std::snprintf(both, sizeof(both), "%s\n%s", text, reason);
    SetError(both, status);
}

int32_t ruaAppWindow::CreateMainWindow() {
    if (backend_->Init() < 0) {
        SetBackendError("Could not register main window class.", 0);
        return ruaStatus_Fail;
    }
    std::string icon = IconPath(config_.iconId);
    if (backend_->CreateWindow(config_.title, icon.c_str()) < 0) {
        SetBackendError("Could not create main window.", 0);
        return ruaStatus_Fail;
    }
    // A second start of the program finds this window through the instance guard.
    if (plat::SingleInstance* instance = plat::GetRunningInstance()) instance->Listen();
    return ruaStatus_Ok;
}

void ruaAppWindow::DestroyMainWindow() {
    if (!backend_) return;
    // The error text is not cleared, so every later call shows it again; the window itself is
    // destroyed once.
    if (errorText_[0]) backend_->ShowMessageBox("Error", errorText_);
    if (backend_->HasWindow()) backend_->DestroyWindow();
}

int32_t ruaAppWindow::OpenDisplay() {
    // The orientation is a handheld notion; a desktop display has one.
    bool fullScreen = (config_.displayFlags & ruaDisplay_FullScreen) != 0;
    bool vsync = (config_.displayFlags & ruaDisplay_VsyncFlips) != 0;
    int32_t status = backend_->OpenDisplay(static_cast<int>(config_.width), static_cast<int>(config_.height),
                                           fullScreen, vsync);
    if (status < 0) {
        SetBackendError("Could not open display.", status);
        return status;
    }
    // Set only on success, so CloseDisplay never closes a display that failed to open.
    displayOpen_ = true;
    // Needs both the request and a backend that really flips on the blank; only then does
    // SetFrameRate leave the pacing to the flip.
    vsyncFlips_ = vsync && backend_->FlipsOnVerticalBlank();
    return ruaStatus_Ok;
}

void ruaAppWindow::CloseDisplay() {
    if (backend_ && displayOpen_) backend_->CloseDisplay();
    displayOpen_ = false;
}

int32_t ruaAppWindow::Quit() {
    // Only raises the flag; the pump loop ends when it next tests it, after the current handler
    // has returned.
    quit_ = true;
    return ruaStatus_Ok;
}

int32_t ruaAppWindow::Minimize() {
    // Carried out in steps: PreFrameCheck posts the private message, and WindowProc minimises when
    // it takes it from the queue.
    minimiseRequested_ = true;
    return ruaStatus_Ok;
}

int32_t ruaAppWindow::SetFrameCountdown(uint32_t count) {
    if (count == 0) return ruaStatus_Fail;
    // Makes the pump run that many extra frame steps before it returns. With 2, Pump(true) does
    // its own step and two more, then hands back the buffer.
    frameCountdown_ = count;
    return ruaStatus_Ok;
}

int32_t ruaAppWindow::SetFrameRate(uint32_t framesPerSecond) {
    // With flips on the vertical blank the flip itself paces the frames.
    config_.frameRate = vsyncFlips_ ? 0 : framesPerSecond;
    // Before Start there is no timer; the stored rate is then used when Start begins it.
    if (frameTimer_) frameTimer_->Start(config_.frameRate);
    return ruaStatus_Ok;
}

int32_t ruaAppWindow::SetOrientation(uint32_t orientation) {
    config_.orientation = orientation;
    // The change is left to PreFrameCheck, which reports the pointer's position afresh and
    // restarts the timer.
    orientationPending_ = true;
    return ruaStatus_Ok;
}

// Replaces any earlier error and cuts the text to the buffer's size. The result only tells whether
// a text was given: a null one stores a fallback and returns failure.
int32_t ruaAppWindow::SetError(const char* text, int32_t status) {
    if (!text) {
        std::snprintf(errorText_, sizeof(errorText_), "%s", "Invalid error code description.");
        return ruaStatus_Fail;
    }
    if (status == ruaStatus_InputLibraryMissing) {
        std::snprintf(errorText_, sizeof(errorText_), "%s",
                      "Missing or incorrect file: \"gx.dll\". Please copy this file to the \\windows folder on "
                      "this device.");
    } else if (status != 0) {
        // The cast prints the status as its bit pattern, so ruaStatus_Fail reads 0x80004005.
        std::snprintf(errorText_, sizeof(errorText_), "%s\nError code=0x%x.", text, static_cast<uint32_t>(status));
    } else {
        std::snprintf(errorText_, sizeof(errorText_), "%s", text);
    }
    return ruaStatus_Ok;
}

// A negative result from OnCreate makes Start quit. The results of the input and focus handlers
// below are ignored by WindowProc.
int32_t ruaAppWindow::OnCreate() { return 0; }
int32_t ruaAppWindow::OnDestroy() { return 0; }
int32_t ruaAppWindow::OnFocusLost() { return 0; }
int32_t ruaAppWindow::OnFocusGained() { return 0; }
int32_t ruaAppWindow::OnKeyDown(int) { return 0; }
int32_t ruaAppWindow::OnKeyUp(int) { return 0; }
void ruaAppWindow::OnChar(int) {}
int32_t ruaAppWindow::OnMouseDown(int, int) { return 0; }
int32_t ruaAppWindow::OnMouseUp(int, int) { return 0; }
int32_t ruaAppWindow::OnDoubleClick(int, int) { return 0; }
int32_t ruaAppWindow::OnMouseMove(int, int) { return 0; }

void ruaAppWindow::PostMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    posted_.push_back(Message{message, wParam, lParam});
}

// Posted messages first, then the system's events, each as one message.
bool ruaAppWindow::NextMessage(Message* out) {
    if (!posted_.empty()) {
        *out = posted_.front();
        // Taken off the queue before it is dispatched, so a pump entered again from its handler
        // does not see it twice.
        posted_.pop_front();
        return true;
    }
    plat::WindowEvent e;
    if (!backend_ || !backend_->PollEvent(&e)) return false;
    using T = plat::WindowEventType;
    switch (e.type) {
    case T::MouseMove: *out = {ruaMsg_MouseMove, 0, ruaPackPoint(e.x, e.y)}; break;
    case T::MouseDown: *out = {ruaMsg_LeftButtonDown, 0, ruaPackPoint(e.x, e.y)}; break;
    case T::MouseUp: *out = {ruaMsg_LeftButtonUp, 0, ruaPackPoint(e.x, e.y)}; break;
    case T::DoubleClick:
        // Without double clicks in the window class the second press is a plain press.
        *out = {config_.doubleClicks ? ruaMsg_LeftDoubleClick : ruaMsg_LeftButtonDown, 0, ruaPackPoint(e.x, e.y)};
        break;
    case T::KeyDown: *out = {ruaMsg_KeyDown, static_cast<uintptr_t>(e.key), 0}; break;
    case T::KeyUp: *out = {ruaMsg_KeyUp, static_cast<uintptr_t>(e.key), 0}; break;
    // Only the low eight bits of the character are passed on.
    case T::Char: *out = {ruaMsg_Char, static_cast<uintptr_t>(e.character & 0xFF), 0}; break;
    case T::FocusGained: *out = {ruaMsg_SetFocus, 0, 0}; break;
    case T::FocusLost: *out = {ruaMsg_KillFocus, 0, 0}; break;
    case T::Minimized: *out = {ruaMsg_Size, ruaSize_Minimised, 0}; break;
    case T::Activated: *out = {ruaMsg_Activate, 1, 0}; break;
    case T::Close: *out = {ruaMsg_SysCommand, ruaSysCommand_Close, 0}; break;
    }
    return true;
}

plat::Surface16* ruaAppWindow::Pump(bool doFrameStep) {
    // Comes first because the caller has just drawn into the back buffer, and this step presents
    // it.
    if (doFrameStep && FrameStep() < 0) quit_ = true;
    while (!quit_) {
        Message m;
        if (NextMessage(&m)) {
            if (m.message == ruaMsg_Quit) break;
            WindowProc(m.message, m.wParam, m.lParam);
            // Goes back for the next message, so the queue is emptied before a frame is
            // considered.
            continue;
        }
        // A result of 1 returns to the caller for a new frame, while 0 runs another step here. A
        // window that is inactive and may not run so therefore stays in this loop, with the game
        // paused, until it is activated or told to quit.
        int32_t ready = PreFrameCheck();
        if (ready == 1) break;
        if (ready < 0) {
            quit_ = true;
        } else if (FrameStep() < 0) {
            quit_ = true;
        }
    }
    return (backend_ && displayOpen_) ? backend_->BackBuffer() : nullptr;
}

int32_t ruaAppWindow::PreFrameCheck() {
    if (orientationPending_) {
        ruaPoint p;
        GetCursorPosition(p);
        OnMouseMove(p.x, p.y);
        frameTimer_->Start(config_.frameRate);
        orientationPending_ = false;
    }
    if (minimiseRequested_) {
        // Posted rather than done here, so the minimising happens in the message loop; if this
        // check returns 1, that is in the next Pump.
        PostMessage(ruaMsg_PrivateMinimise);
        minimiseRequested_ = false;
    }
    if (active_ || config_.runWhileInactive) {
        // The countdown only runs down while the window may run; inactive passes leave it as it
        // is.
        if (frameCountdown_ > 0) {
            --frameCountdown_;
            return 0;
        }
        return 1;
    }
    return 0;
}

int32_t ruaAppWindow::FrameStep() {
    bool running = active_ || config_.runWhileInactive;
    // Tests the active flag alone: a window set to run while inactive keeps its pace but presents
    // nothing.
    if (active_ && backend_) backend_->Flip();
    // Bit 0 is what IsFrameLate reports; it is cleared on every step, so it speaks only of the
    // latest wait.
    frameFlags_ &= ~1u;
    if (running) {
        if (frameTimer_->Wait()) frameFlags_ |= 1;
    }
    if (!running) {
        // Posted messages sit in this object's own queue, where the backend's wait would not
        // notice them, so the wait is skipped while there are some.
        if (posted_.empty() && backend_) backend_->WaitForEvent(kInactiveWaitMs);
        wasInactive_ = true;
    } else if (wasInactive_) {
        wasInactive_ = false;
    }
    if (active_ && backend_ && backend_->SurfacesLost()) backend_->RestoreSurfaces();
    // A second start of the program asks this one to come to the front.
    if (plat::SingleInstance* instance = plat::GetRunningInstance())
        if (instance->PollRaise() && backend_) backend_->Raise();
    plat::GetClock().SleepMs(0);
    return ruaStatus_Ok;
}

int32_t ruaAppWindow::SwitchDisplayMode(bool fullScreen) {
    // Asking for the present mode changes nothing and leaves the display open.
    if (fullScreen == IsFullScreen()) return ruaStatus_Ok;
    CloseDisplay();
    keyInputOpen_ = false;
    if (fullScreen) {
        // The two mode flags are kept exclusive; the other display flags, such as vsync, carry
        // over to the new display.
        config_.displayFlags = (config_.displayFlags | ruaDisplay_FullScreen) & ~ruaDisplay_Windowed;
    } else {
        config_.displayFlags = (config_.displayFlags | ruaDisplay_Windowed) & ~ruaDisplay_FullScreen;
    }
    // The game's screen is always 800 x 600, whatever the configuration held.
    config_.width = 800;
    config_.height = 600;
    config_.openValue1 = 0;
    config_.openValue2 = 0;
    int32_t status = backend_ ? OpenDisplay() : ruaStatus_Fail;
    if (status < 0) {
        // There is no return to the former mode: the display is already closed, so a failed
        // reopening shows the error and ends the program's window.
        quit_ = true;
        DestroyMainWindow();
        return status;
    }
    keyInputOpen_ = true;
    // A fresh schedule keeps the time spent reopening the display from counting as late frames.
    frameTimer_->Start(config_.frameRate);
    return ruaStatus_Ok;
}

ruaPoint& ruaAppWindow::GetCursorPosition(ruaPoint& out) {
    int x = 0, y = 0;
    if (backend_ && backend_->GetCursorPosition(&x, &y))
        out = ruaPoint(x, y);
    else
        out = ruaPoint(0, 0);
    return out;
}

intptr_t ruaAppWindow::WindowProc(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    // Decoded for every message, but meaningful only for the mouse ones, whose lParam holds a
    // packed point.
    int x = LowSigned16(lParam);
    int y = HighSigned16(lParam);
    switch (message) {
    case ruaMsg_Create:
        return 0;
    case ruaMsg_Destroy:
        PostMessage(ruaMsg_Quit);
        return 0;
    case ruaMsg_Size:
        if (wParam == ruaSize_Minimised || wParam == ruaSize_HiddenByMaximised) PostMessage(ruaMsg_PrivateMinimise);
        return 0;
    case ruaMsg_Activate:
        // Acts only when coming back from the inactive state, so repeated activations do not
        // restart the timer.
        if (wParam != 0 && !active_) {
            keyInputOpen_ = true;
            // Set before the handler runs, so IsActive is already true for whatever OnFocusGained
            // reaches.
            active_ = true;
            OnFocusGained();
            // A new schedule, so no burst of catch-up frames follows the restore.
            frameTimer_->Start(config_.frameRate);
        }
        return 0;
    case ruaMsg_SetFocus:
        OnFocusGained();
        return 0;
    case ruaMsg_KillFocus:
        OnFocusLost();
        return 0;
    case ruaMsg_KeyDown:
        OnKeyDown(static_cast<int>(wParam));
        return 0;
    case ruaMsg_KeyUp:
        OnKeyUp(static_cast<int>(wParam));
        return 0;
    case ruaMsg_Char:
        OnChar(static_cast<int>(wParam));
        return 0;
    case ruaMsg_SysCommand:
        // The low four bits are masked off because Windows uses them internally in system
        // commands: 0xF063 still means close.
        if ((wParam & ~0xFu) == ruaSysCommand_Close) quit_ = true;
        return 0;
    case ruaMsg_MouseMove:
        // Moves are dropped while inactive; button messages below are passed on in either state.
        if (active_) OnMouseMove(x, y);
        return 0;
    case ruaMsg_LeftButtonDown:
        OnMouseDown(x, y);
        return 0;
    case ruaMsg_LeftButtonUp:
        OnMouseUp(x, y);
        return 0;
    case ruaMsg_LeftDoubleClick:
        OnDoubleClick(x, y);
        return 0;
    case ruaMsg_PrivateMinimise:
        // The guard makes a second minimise message do nothing, such as one that follows from the
        // backend's own minimising.
        if (active_) {
            OnFocusLost();
            active_ = false;
            if (backend_) backend_->Minimize();
            keyInputOpen_ = false;
        }
        return 0;
    default:
        return 0;
    }
}

// Start runs in this body, when the object is already a ruaGameWindow, so its virtual calls reach
// the overrides below. Those of a class derived further would not be reached yet. The input
// manager must exist by then, as Start pumps messages into these handlers.
ruaGameWindow::ruaGameWindow(const ruaAppWindowConfig& config) : ruaAppWindow(config) { Start(); }
ruaGameWindow::~ruaGameWindow() = default;

int32_t ruaGameWindow::OnFocusLost() {
    ruaInputManager::Get()->Broadcast(eEvent_Focus, 0);
    return 0;
}

int32_t ruaGameWindow::OnFocusGained() {
    ruaInputManager::Get()->Broadcast(eEvent_Focus, 1);
    return 0;
}

int32_t ruaGameWindow::OnKeyDown(int virtualKey) {
    PostKey(eKey_Down, virtualKey);
    return 0;
}

int32_t ruaGameWindow::OnKeyUp(int virtualKey) {
    PostKey(eKey_Up, virtualKey);
    return 0;
}

// Characters travel in the third argument with key code 0; PostKey does the reverse, sending a
// code and no character.
void ruaGameWindow::OnChar(int character) { ruaInputManager::Get()->DispatchKey(eKey_Char, 0, character); }

int32_t ruaGameWindow::OnMouseDown(int x, int y) {
    // Stored before the dispatch, so a listener that asks GetLastMouse gets the point of this very
    // event.
    lastMouse_ = ruaPoint(x, y);
    ruaInputManager::Get()->DispatchMouse(eMouse_Down, x, y);
    return 0;
}

int32_t ruaGameWindow::OnMouseUp(int x, int y) {
    lastMouse_ = ruaPoint(x, y);
    ruaInputManager::Get()->DispatchMouse(eMouse_Up, x, y);
    return 0;
}

int32_t ruaGameWindow::OnMouseMove(int x, int y) {
    lastMouse_ = ruaPoint(x, y);
    ruaInputManager::Get()->DispatchMouse(eMouse_Move, x, y);
    return 0;
}

void ruaGameWindow::PostKey(int type, int virtualKey) {
    int code = ruaMapVirtualKey(virtualKey);
    // Table codes start at 1000, so a negative value can only mean that the key has no entry.
    if (code < 0) return;
    ruaInputManager::Get()->DispatchKey(type, code, 0);
}

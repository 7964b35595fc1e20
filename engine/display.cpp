/*
 * Keeps the program's one display and closes each frame. Create builds the object, opens the
 * window and takes the first back buffer from it; Present then draws the cursor, waits out any
 * delay and pumps the window, which hands back the buffer for the next frame. The drawing code
 * works through that cached pointer, which is replaced after the pumps and mode switches here, so
 * a copy must not be kept across them. A display without a window reports that it is quitting,
 * which ends the frame loops.
 */
#include "engine/display.h"

#include <string>

#include "engine/app_window.h"
#include "engine/display_impl.h"
#include "engine/game.h"
#include "platform/gfx/surface.h"
#include "platform/os/clock.h"
#include "platform/window/window_backend.h"

namespace {

ruaDisplay* g_display = nullptr;
// Stands in for the program's module handle; the window only checks that there is one.
const char g_module = 0;

// Null without a window or backend; drawing then does nothing.
plat::Surface16* CurrentBackBuffer(ruaDisplayImpl* impl) {
    plat::WindowBackend* backend = impl->window ? impl->window->GetBackend() : nullptr;
    return backend ? backend->BackBuffer() : nullptr;
}

// The software cursor, drawn last over the finished frame and clipped like any
// picture; only while the pointer is over the display.
void DrawSoftwareCursor(ruaDisplay* display, ruaDisplayImpl* impl) {
    if (!impl->cursorImage || !impl->softwareCursorOn || !impl->window) return;
    ruaPoint p;
    impl->window->GetCursorPosition(p);
    if (p.x < 0 || p.y < 0 || p.x >= impl->width || p.y >= impl->height) return;
    int x = p.x - impl->hotSpotX;
    int y = p.y - impl->hotSpotY;
    // A hook replaces the normal drawing entirely. It gets the image's top left corner with the
    // hot spot already taken off: pointer (100, 80) and hot spot (4, 4) give (96, 76).
    if (impl->cursorDrawHook) {
        impl->cursorDrawHook(impl->cursorImage, x, y);
        return;
    }
    display->DrawImage(impl->cursorImage, x, y);
}

}  // namespace

ruaDisplayImpl::ruaDisplayImpl() = default;
ruaDisplayImpl::~ruaDisplayImpl() = default;

ruaDisplay* ruaDisplay::Create(int width, int height, const char* title, bool windowed, int) {
    if (g_display) return g_display;
    auto* impl = new ruaDisplayImpl();
    impl->width = width;
    impl->height = height;
    impl->frameDelay = 0;
    impl->softwareCursorOn = true;
    impl->clip = ruaRect(0, 0, width, height);
    // The title and the mode come from the game object itself.
    ruaGame* game = ruaGame::Get();
    // The title and windowed arguments count only when there is no game object.
    if (game) {
        title = game->GetWindowTitle();
        windowed = game->IsWindowed();
    }
    impl->windowed = windowed;

    ruaAppWindowConfig config;
    config.instance = &g_module;
    config.title = title;
    config.frameRate = 30;
    config.displayFlags = ruaDisplay_KitOption | (windowed ? ruaDisplay_Windowed : ruaDisplay_FullScreen);
    if (getIniInt("UseVsync", 0, "rua.ini") != 0) config.displayFlags |= ruaDisplay_VsyncFlips;
    config.orientation = 1;
    config.width = static_cast<uint32_t>(width);
    config.height = static_cast<uint32_t>(height);
    config.iconId = 101;
    config.extraStyle = 0x400000;
    // Set before the window is built, so code that calls Get during the window's construction
    // finds the display, though its window is still null.
    g_display = new ruaDisplay(impl);
    impl->window = std::make_unique<ruaGameWindow>(config);
    // This first pump supplies a back buffer, so drawing can start before the first Present.
    impl->backBuffer = impl->window->Pump(false);
    return g_display;
}

ruaDisplay* ruaDisplay::Get() { return g_display; }

void ruaDisplay::Destroy() {
    ruaDisplay* display = g_display;
    // Cleared before the delete, so Get returns null while the destructor runs.
    g_display = nullptr;
    delete display;
}

ruaDisplay::~ruaDisplay() {
    // The window is told to quit before deleting impl_ frees it, unless it is quitting already.
    if (impl_->window && !impl_->window->IsQuitting()) impl_->window->Quit();
    delete impl_;
}

void ruaDisplay::SetFrameRate(int) {}

plat::Surface16* ruaDisplay::Present() {
    // The cursor has to be drawn before the pump, which ends this frame and returns the buffer for
    // the next one.
    DrawSoftwareCursor(this, impl_);
    if (impl_->frameDelay) plat::GetClock().SleepMs(impl_->frameDelay);
    impl_->backBuffer = impl_->window ? impl_->window->Pump(true) : nullptr;
    return impl_->backBuffer;
}

bool ruaDisplay::IsFrameLate() { return impl_->window && impl_->window->IsFrameLate(); }
void ruaDisplay::SetFrameDelay(uint32_t ms) { impl_->frameDelay = ms; }
int ruaDisplay::GetWidth() { return impl_->width; }
int ruaDisplay::GetHeight() { return impl_->height; }
bool ruaDisplay::IsWindowed() { return impl_->windowed; }
bool ruaDisplay::IsFullScreen() { return !impl_->windowed; }

// The flag follows the request even when the switch fails; a failed switch
// has set the quit flag.
void ruaDisplay::SetWindowed() {
    if (impl_->windowed) return;
    if (impl_->window) impl_->window->SwitchDisplayMode(false);
    impl_->windowed = true;
    // The switch may have changed the back buffer, so the cached pointer is fetched again.
    impl_->backBuffer = CurrentBackBuffer(impl_);
}

void ruaDisplay::SetFullScreen() {
    if (!impl_->windowed) return;
    if (impl_->window) impl_->window->SwitchDisplayMode(true);
    impl_->windowed = false;
    impl_->backBuffer = CurrentBackBuffer(impl_);
}

void ruaDisplay::RequestQuit() {
    if (impl_->window) impl_->window->Quit();
}

// Having no window counts as quitting; otherwise a loop such as RunModal's could run on with
// nothing to show.
bool ruaDisplay::IsQuitting() { return !impl_->window || impl_->window->IsQuitting(); }

const char* ruaDisplay::GetErrorText() { return impl_->window ? impl_->window->GetErrorText() : ""; }

void ruaDisplay::SetErrorText(const char* text) {
    if (!impl_->window || !text || !*text) return;
    const char* had = impl_->window->GetErrorText();
    if (!*had) {
        impl_->window->SetError(text, 0);
        return;
    }
    // The first error is usually the cause of the rest: it stays in front.
    std::string both = std::string(had) + "\n" + text;
    // The joined text is a string of its own, so the window can replace the text that had points
    // to.
    impl_->window->SetError(both.c_str(), 0);
}

// Only the pointer is kept, so the image must outlive its use as the cursor. Null means no
// software cursor is drawn.
void ruaDisplay::SetCursor(ruaImage* image, int hotSpotX, int hotSpotY) {
    impl_->cursorImage = image;
    impl_->hotSpotX = hotSpotX;
    impl_->hotSpotY = hotSpotY;
}

void ruaDisplay::EnableSoftwareCursor(bool on) { impl_->softwareCursorOn = on; }

ruaPoint& ruaDisplay::GetMousePosition(ruaPoint& out) {
    if (impl_->window) return impl_->window->GetCursorPosition(out);
    out = ruaPoint(0, 0);
    return out;
}

void ruaDisplay::SetFont(ruaFont* font) { impl_->font = font; }
ruaFont* ruaDisplay::GetFont() { return impl_->font; }

// Not clamped to the display, and Present does not reset it: it stays in force for later frames,
// and for the cursor, until it is set again or reset.
void ruaDisplay::SetClipRect(int left, int top, int right, int bottom) {
    impl_->clip = ruaRect(left, top, right, bottom);
}

void ruaDisplay::ResetClipRect() { impl_->clip = ruaRect(0, 0, impl_->width, impl_->height); }
const ruaRect& ruaDisplay::GetClipRect() { return impl_->clip; }
plat::Surface16* ruaDisplay::GetBackBuffer() { return impl_->backBuffer; }

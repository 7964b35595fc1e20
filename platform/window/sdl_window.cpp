/*
 * Runs the game's window on SDL2. Init starts SDL, CreateWindow makes the window and OpenDisplay
 * adds a renderer and a texture; they have to come in that order, and teardown goes the other way.
 * The game draws into backBuffer_ in ordinary memory, and Flip uploads it to the texture and
 * presents it. Input travels from SDL through Translate into queued_, and PollEvent hands it out
 * one event per call. A graphics reset only sets lost_, which stays set until RestoreSurfaces or
 * OpenDisplay has made a new texture.
 */
#include "platform/window/sdl_window.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/gfx/decode.h"
#include "platform/os/files.h"

namespace plat {
namespace {

// Turns an SDL key into the virtual-key number the game expects, or 0 for a key that is not
// reported. Letters, digits and function keys are consecutive in both numberings, so an offset is
// enough: SDLK_c is 2 past SDLK_a and gives 'A' + 2 = 67, and F5 gives 112 + 4 = 116.
int MapKey(SDL_Keycode sym) {
    if (sym >= SDLK_a && sym <= SDLK_z) return 'A' + static_cast<int>(sym - SDLK_a);
    if (sym >= SDLK_0 && sym <= SDLK_9) return '0' + static_cast<int>(sym - SDLK_0);
    if (sym >= SDLK_F1 && sym <= SDLK_F12) return kVkF1 + static_cast<int>(sym - SDLK_F1);
    switch (sym) {
    case SDLK_BACKSPACE: return kVkBackspace;
    case SDLK_TAB: return kVkTab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return kVkEnter;
    case SDLK_ESCAPE: return kVkEscape;
    case SDLK_SPACE: return kVkSpace;
    case SDLK_PAGEUP: return kVkPageUp;
    case SDLK_PAGEDOWN: return kVkPageDown;
    case SDLK_END: return kVkEnd;
    case SDLK_HOME: return kVkHome;
    case SDLK_LEFT: return kVkLeft;
    case SDLK_UP: return kVkUp;
    case SDLK_RIGHT: return kVkRight;
    case SDLK_DOWN: return kVkDown;
    case SDLK_INSERT: return kVkInsert;
    case SDLK_DELETE: return kVkDelete;
    // Like the system the game was made for, both shift keys report the
    // generic shift key and both control keys the generic control key.
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return kVkShift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return kVkControl;
    default: return 0;
    }
}

// The icon picture, decoded like every other picture; empty when the file is
// missing, not a picture, or bigger than a desktop icon.
Rgba8Picture ReadIcon(const char* path) {
    Rgba8Picture icon;
    std::vector<uint8_t> bytes;
    if (!path || !*path || !ReadFile(path, &bytes)) return icon;
    // The size is looked at only after a successful decode. Assigning a fresh picture drops
    // whatever the decoder left behind, so the caller needs to test nothing but empty pixels.
    if (DecodeRgba8(bytes.data(), bytes.size(), &icon) != kGfxOk || icon.width > 256 || icon.height > 256)
        icon = Rgba8Picture();
    return icon;
}

}  // namespace

// Registering here makes IsLeftButtonDown and other users of CurrentWindowBackend reach this
// object before Init has run.
SdlWindowBackend::SdlWindowBackend() { SetCurrentWindowBackend(this); }

// The window has to go while the video subsystem is still up. The registration is cleared only if
// it is still this object's, so a backend made later stays current when an older one dies.
SdlWindowBackend::~SdlWindowBackend() {
    DestroyWindow();
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (CurrentWindowBackend() == this) SetCurrentWindowBackend(nullptr);
}

// Case does not matter in the comparison, and a name other than these two counts as a driver that
// shows windows.
bool SdlDriverShowsWindows(const char* driver) {
    if (!driver || !*driver) return false;
    return SDL_strcasecmp(driver, "offscreen") != 0 && SDL_strcasecmp(driver, "dummy") != 0;
}

// Has to be called right after the failing SDL call, because a later SDL call may replace the
// error text. Text longer than 255 characters is cut.
int32_t SdlWindowBackend::Fail() {
    std::snprintf(reason_, sizeof(reason_), "%s", SDL_GetError());
    return kWindowFailure;
}

int32_t SdlWindowBackend::Init() {
    // SDL counts subsystem starts. Returning early keeps one start per backend, matching the
    // single SDL_QuitSubSystem in the destructor.
    if (initialised_) return 0;
    reason_[0] = '\0';
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return Fail();
    // Without a display SDL falls back to drawing into memory: the game would
    // run unseen, never end and keep every later start from showing a window.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!SdlDriverShowsWindows(driver)) {
        std::snprintf(reason_, sizeof(reason_), "The video driver \"%s\" shows no window (no display to show it on?).",
                      driver ? driver : "");
        // Undoes the start made above; initialised_ is still false, so the destructor will not do
        // it.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return kWindowFailure;
    }
    initialised_ = true;
    return 0;
}

int32_t SdlWindowBackend::CreateWindow(const char* title, const char* iconPath) {
    if (!initialised_) return kWindowFailure;
    // Made for OpenGL, which the renderer most likely uses: otherwise SDL
    // makes the window a second time when the renderer opens.
    const Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_INPUT_FOCUS;
    window_ = SDL_CreateWindow(title ? title : "", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 600,
                               flags | SDL_WINDOW_OPENGL);
    // A system without usable OpenGL may refuse the first window, so a plain one is tried before
    // giving up.
    if (!window_)
        window_ = SDL_CreateWindow(title ? title : "", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 600, flags);
    if (!window_) return Fail();
    // A missing or unusable icon is no failure: the window simply keeps its default one.
    Rgba8Picture icon = ReadIcon(iconPath);
    if (!icon.pixels.empty()) {
        // The surface borrows the pixels instead of copying them, so icon has to outlive s. A row
        // is width * 4 bytes, for example 1024 for a picture 256 wide.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                            icon.width * 4, SDL_PIXELFORMAT_RGBA32);
        if (s) {
            // SDL keeps its own copy of the icon, so the surface can be freed at once.
            SDL_SetWindowIcon(window_, s);
            SDL_FreeSurface(s);
        }
    }
    // The game draws its own pointer.
    SDL_ShowCursor(SDL_DISABLE);
    // SDL sends SDL_TEXTINPUT only while text input is on, and Translate makes the typed
    // characters from those events.
    SDL_StartTextInput();
    // The game runs one step below normal priority so the desktop stays responsive.
    SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);
    SDL_RaiseWindow(window_);
    return 0;
}

// The renderer belongs to the window and is closed first. Events still queued came from the old
// window and are dropped, so a new one starts with none. Calling this without a window is
// harmless.
void SdlWindowBackend::DestroyWindow() {
    CloseDisplay();
    if (window_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    queued_.clear();
}

// Leaves reason_ alone; OpenDisplay records the error itself. The format matches the 16-bit back
// buffer, so Flip can upload it without converting.
int32_t SdlWindowBackend::MakeTexture() {
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING,
                                 backBuffer_.Width(), backBuffer_.Height());
    return texture_ ? 0 : kWindowFailure;
}

// Any display already open is closed first, so this also serves to change the size or to switch
// between window and full screen. On failure the display stays closed and BackBuffer returns null.
int32_t SdlWindowBackend::OpenDisplay(int width, int height, bool fullScreen, bool vsync) {
    if (!window_ || width <= 0 || height <= 0) return kWindowFailure;
    CloseDisplay();
    if (fullScreen) {
        if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return Fail();
    } else {
        // Full screen and any minimised or maximised state are left before sizing, so that the
        // size applies to an ordinary window.
        SDL_SetWindowFullscreen(window_, 0);
        SDL_RestoreWindow(window_);
        SDL_SetWindowSize(window_, width, height);
    }
    // Flips wait for the vertical blank only in full screen.
    Uint32 flags = (vsync && fullScreen) ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer_ = SDL_CreateRenderer(window_, -1, flags);
    if (!renderer_) return Fail();
    // Besides scaling and letterboxing, the logical size makes SDL deliver mouse events in
    // back-buffer coordinates, which is why Translate can pass them on unchanged.
    SDL_RenderSetLogicalSize(renderer_, width, height);
    SDL_RendererInfo info;
    // Asks the renderer what it really does, since a driver need not follow the request for
    // vertical blank.
    vsyncFlips_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    // A buffer that already has the right size is left alone, so its picture survives a switch to
    // or from full screen.
    if (backBuffer_.Width() != width || backBuffer_.Height() != height) backBuffer_.Resize(width, height);
    if (MakeTexture() != 0) {
        // The error is saved before CloseDisplay, whose SDL calls could replace it.
        Fail();
        CloseDisplay();
        return kWindowFailure;
    }
    lost_ = false;
    displayOpen_ = true;
    return 0;
}

// The texture goes first, because destroying a renderer also frees its textures and would leave
// texture_ dangling. The back buffer keeps its size and pixels.
void SdlWindowBackend::CloseDisplay() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    texture_ = nullptr;
    renderer_ = nullptr;
    displayOpen_ = false;
    vsyncFlips_ = false;
}

Surface16* SdlWindowBackend::BackBuffer() { return displayOpen_ ? &backBuffer_ : nullptr; }

void SdlWindowBackend::Flip() {
    if (!displayOpen_ || !texture_) return;
    // SDL wants the row length in bytes while the surface counts 16-bit pixels, hence the factor
    // 2: a pitch of 800 becomes 1600.
    SDL_UpdateTexture(texture_, nullptr, backBuffer_.Pixels(), backBuffer_.Pitch() * 2);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // Clearing paints the letterbox bars black too; the copy after it covers only the logical
    // area.
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

// Only the texture is made anew. The picture itself is still in backBuffer_ and shows again with
// the next Flip. If making the texture fails, lost_ stays set and Flip does nothing, so the caller
// can try again.
int32_t SdlWindowBackend::RestoreSurfaces() {
    if (!renderer_) return kWindowFailure;
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    int32_t status = MakeTexture();
    if (status == 0) lost_ = false;
    return status;
}

void SdlWindowBackend::Translate(const SDL_Event& e) {
    switch (e.type) {
    // Closing the only window makes SDL send both a window close and a quit, so a reader of the
    // queue has to cope with two Close events in a row.
    case SDL_QUIT:
        queued_.push_back(WindowEvent::Of(WindowEventType::Close));
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: queued_.push_back(WindowEvent::Of(WindowEventType::Close)); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: queued_.push_back(WindowEvent::Of(WindowEventType::Minimized)); break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: queued_.push_back(WindowEvent::Of(WindowEventType::Activated)); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: queued_.push_back(WindowEvent::Of(WindowEventType::FocusGained)); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: queued_.push_back(WindowEvent::Of(WindowEventType::FocusLost)); break;
        default: break;
        }
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        // No window event is queued for this; the owner learns of it by asking SurfacesLost, and
        // only after PollEvent has fetched the reset.
        lost_ = true;
        break;
    case SDL_MOUSEMOTION:
        queued_.push_back(WindowEvent::Of(WindowEventType::MouseMove, e.motion.x, e.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button != SDL_BUTTON_LEFT) break;
        // SDL keeps counting quick clicks, so even counts are taken as the second press of a pair:
        // clicks 1, 2, 3, 4 give MouseDown, DoubleClick, MouseDown, DoubleClick.
        queued_.push_back(WindowEvent::Of(e.button.clicks >= 2 && e.button.clicks % 2 == 0 ? WindowEventType::DoubleClick
                                                                                  : WindowEventType::MouseDown,
                                e.button.x, e.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT)
            queued_.push_back(WindowEvent::Of(WindowEventType::MouseUp, e.button.x, e.button.y));
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        int vk = MapKey(e.key.keysym.sym);
        if (!vk) break;
        bool down = e.type == SDL_KEYDOWN;
        // A held key repeats in SDL and so queues KeyDown again each time. KeyDown goes in before
        // the Char that belongs to it.
        queued_.push_back(WindowEvent::Of(down ? WindowEventType::KeyDown : WindowEventType::KeyUp, 0, 0, vk));
        // These four type a control character as well; the others type through text input.
        if (down && (vk == kVkBackspace || vk == kVkTab || vk == kVkEnter || vk == kVkEscape))
            queued_.push_back(WindowEvent::Of(WindowEventType::Char, 0, 0, 0, vk));
        break;
    }
    case SDL_TEXTINPUT: {
        // UTF-8 to Latin-1; characters beyond it cannot be shown and are dropped.
        const unsigned char* p = reinterpret_cast<const unsigned char*>(e.text.text);
        const unsigned char* end = p + strnlen(e.text.text, sizeof(e.text.text));
        while (p < end) {
            unsigned cp = *p;
            // The lead byte tells the length of the sequence. Only two-byte ones can hold Latin-1
            // letters: C3 A9 gives (3 << 6) | 0x29 = 233. Longer ones, and one cut off at the end,
            // get cp 0 and are skipped whole.
            int len = cp < 0x80 ? 1 : (cp >> 5) == 6 ? 2 : (cp >> 4) == 14 ? 3 : (cp >> 3) == 30 ? 4 : 1;
            if (len == 2 && p + 1 < end) cp = ((cp & 0x1F) << 6) | (p[1] & 0x3F);
            else if (len != 1) cp = 0;
            p += len;
            if (cp >= 32 && cp <= 255 && cp != 127) queued_.push_back(WindowEvent::Of(WindowEventType::Char, 0, 0, 0, static_cast<int>(cp)));
        }
        break;
    }
    default:
        break;
    }
}

// One SDL event may stand for no window event or for two, so SDL is read until something is queued
// or it has no more. Enter, for example, gives KeyDown now and Char on the next call, without
// asking SDL.
bool SdlWindowBackend::PollEvent(WindowEvent* event) {
    SDL_Event e;
    while (queued_.empty() && SDL_PollEvent(&e)) Translate(e);
    if (queued_.empty()) return false;
    *event = queued_.front();
    queued_.pop_front();
    return true;
}

void SdlWindowBackend::WaitForEvent(uint32_t ms) {
    // SDL knows nothing of events already translated, so waiting here would delay them.
    if (!queued_.empty()) return;
    // The null pointer leaves the event in SDL's queue for PollEvent to fetch. An event that
    // translates to nothing ends the wait too.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(ms));
}

void SdlWindowBackend::Minimize() {
    if (window_) SDL_MinimizeWindow(window_);
}

void SdlWindowBackend::Raise() {
    if (!window_) return;
    Uint32 flags = SDL_GetWindowFlags(window_);
    if (flags & SDL_WINDOW_HIDDEN) SDL_ShowWindow(window_);
    if (flags & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window_);
    SDL_RaiseWindow(window_);
}

// Works from the desktop position of the pointer, so it also answers when the pointer is outside
// the window.
bool SdlWindowBackend::GetCursorPosition(int* x, int* y) {
    if (!window_) return false;
    int gx = 0, gy = 0, wx = 0, wy = 0;
    SDL_GetGlobalMouseState(&gx, &gy);
    SDL_GetWindowPosition(window_, &wx, &wy);
    int cx = gx - wx, cy = gy - wy;
    if (renderer_) {
        float lx = 0, ly = 0;
        // Unlike mouse events, this position is not yet scaled. With 800 x 600 on a 1920 x 1080
        // desktop the scale is 1.8 and the left bar is 240 wide, so window x 239 gives about
        // -0.56. Rounding down makes that -1, still outside; a plain cast would give 0, inside the
        // picture.
        SDL_RenderWindowToLogical(renderer_, cx, cy, &lx, &ly);
        cx = static_cast<int>(std::floor(lx));
        cy = static_cast<int>(std::floor(ly));
    }
    *x = cx;
    *y = cy;
    return true;
}

bool SdlWindowBackend::IsLeftButtonDown() {
    // The global state is asked because it also notices a button released outside the window.
    return (SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
}

void SdlWindowBackend::ShowMessageBox(const char* caption, const char* text) {
    // The terminal always gets the text. Without a driver that shows windows
    // there is no desktop for a box, and SDL would look for one on its own
    // behind the driver's back; a box that cannot be shown is no loss.
    std::fprintf(stderr, "%s: %s\n", caption ? caption : "", text ? text : "");
    // The call returns once the user has closed the box. window_ may be null, for instance after
    // CreateWindow failed; the box then has no parent.
    if (initialised_) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, window_);
}

}  // namespace plat

#include "engine/display.h"

#include "engine/display_impl.h"
#include "platform/gfx/surface.h"
#include "platform/os/clock.h"
#include "platform/os/single_instance.h"

namespace {

constexpr uint32_t kFrameMs = 1000 / 30;
ruaDisplay* g_display = nullptr;
// Off-screen back buffer until the window framework provides one.
plat::Surface16 g_offscreen;

}  // namespace

ruaDisplay* ruaDisplay::Create(int width, int height, const char*, bool windowed, int) {
    if (g_display)
        return g_display;
    auto* impl = new ruaDisplayImpl();
    impl->width = width;
    impl->height = height;
    impl->windowed = windowed;
    impl->clip = ruaRect(0, 0, width, height);
    g_offscreen.Resize(width, height);
    impl->backBuffer = &g_offscreen;
    impl->nextFrame = plat::GetClock().Millis() + kFrameMs;
    g_display = new ruaDisplay(impl);
    if (plat::SingleInstance* instance = plat::GetRunningInstance())
        instance->Listen();
    return g_display;
}

ruaDisplay* ruaDisplay::Get() { return g_display; }

void ruaDisplay::Destroy() {
    delete g_display;
    g_display = nullptr;
}

ruaDisplay::~ruaDisplay() { delete impl_; }

void ruaDisplay::SetFrameRate(int) {}

plat::Surface16* ruaDisplay::Present() {
    plat::Clock& clock = plat::GetClock();
    if (impl_->frameDelay)
        clock.SleepMs(impl_->frameDelay);
    int32_t wait = static_cast<int32_t>(impl_->nextFrame - clock.Millis());
    impl_->frameLate = wait < 0;
    if (wait > 0)
        clock.SleepMs(static_cast<uint32_t>(wait));
    impl_->nextFrame += kFrameMs;
    // After a long stall the schedule restarts instead of racing to catch up.
    if (static_cast<int32_t>(clock.Millis() - impl_->nextFrame) > static_cast<int32_t>(kFrameMs))
        impl_->nextFrame = clock.Millis() + kFrameMs;
    if (plat::SingleInstance* instance = plat::GetRunningInstance())
        instance->PollRaise();
    return impl_->backBuffer;
}

bool ruaDisplay::IsFrameLate() { return impl_->frameLate; }
void ruaDisplay::SetFrameDelay(uint32_t ms) { impl_->frameDelay = ms; }
int ruaDisplay::GetWidth() { return impl_->width; }
int ruaDisplay::GetHeight() { return impl_->height; }
bool ruaDisplay::IsWindowed() { return impl_->windowed; }
bool ruaDisplay::IsFullScreen() { return !impl_->windowed; }
void ruaDisplay::SetWindowed() { impl_->windowed = true; }
void ruaDisplay::SetFullScreen() { impl_->windowed = false; }
void ruaDisplay::RequestQuit() { impl_->quitting = true; }
bool ruaDisplay::IsQuitting() { return impl_->quitting; }

void ruaDisplay::SetCursor(ruaImage* image, int hotSpotX, int hotSpotY) {
    impl_->cursorImage = image;
    impl_->hotSpotX = hotSpotX;
    impl_->hotSpotY = hotSpotY;
}

void ruaDisplay::EnableSoftwareCursor(bool on) { impl_->softwareCursorOn = on; }

ruaPoint& ruaDisplay::GetMousePosition(ruaPoint& out) {
    out = ruaPoint(0, 0);
    return out;
}

void ruaDisplay::SetFont(ruaFont* font) { impl_->font = font; }
ruaFont* ruaDisplay::GetFont() { return impl_->font; }

void ruaDisplay::SetClipRect(int left, int top, int right, int bottom) {
    impl_->clip = ruaRect(left, top, right, bottom);
}

void ruaDisplay::ResetClipRect() { impl_->clip = ruaRect(0, 0, impl_->width, impl_->height); }
const ruaRect& ruaDisplay::GetClipRect() { return impl_->clip; }
plat::Surface16* ruaDisplay::GetBackBuffer() { return impl_->backBuffer; }

/*
 * Plays a timed script of window events against the clock and records what the program shows. The
 * scheduling methods keep one list ordered by due time; PollEvent applies due silent entries, then
 * hands out one due event and updates the pointer, button and minimised state from it.
 * WaitForEvent moves time on, no further than the next entry, and Flip copies the back buffer to
 * the host's screen. The host is a singleton that outlives any backend, so its script and records
 * last until Reset.
 */
#include "platform/window/headless_window.h"

#include <algorithm>
#include <cstring>

#include "platform/os/clock.h"

namespace plat {
namespace {

// The signed difference survives the wrap of the 32-bit timer: atMs 0xFFFFFFF0 and now 0x10 give
// 32, which is due. It holds while the two times are less than 2^31 ms apart, about 24 days.
bool Due(uint32_t atMs, uint32_t now) { return static_cast<int32_t>(now - atMs) >= 0; }

void Advance(uint32_t ms) {
    Clock& clock = GetClock();
    if (auto* v = dynamic_cast<VirtualClock*>(&clock))
        v->AdvanceMs(ms);
    else
        clock.SleepMs(ms);
}

}  // namespace

HeadlessHost& HeadlessHost::Get() {
    static HeadlessHost host;
    return host;
}

void HeadlessHost::Reset() {
    // Assigning a fresh host puts each member back to its default, including onFlip and
    // windowOpen, so a backend still alive reports no window afterwards.
    HeadlessHost fresh;
    *this = std::move(fresh);
}

void HeadlessHost::Schedule(uint32_t atMs, bool silent, const WindowEvent& event) {
    // Insert after every entry due at or before atMs, so equal times keep their order.
    auto at = std::find_if(script_.begin(), script_.end(), [&](const Scheduled& s) {
        return static_cast<int32_t>(s.atMs - atMs) > 0;
    });
    // With entries at 10, 20 and 30, a new one at 20 goes just before the 30. PollEvent and
    // NextTime look only at the front, so the list must stay sorted.
    script_.insert(at, Scheduled{atMs, silent, event});
}

bool HeadlessHost::NextTime(uint32_t* atMs) const {
    if (script_.empty()) return false;
    *atMs = script_.front().atMs;
    return true;
}

void HeadlessHost::PostAt(uint32_t atMs, const WindowEvent& event) { Schedule(atMs, false, event); }
void HeadlessHost::Post(const WindowEvent& event) { PostAt(GetClock().Millis(), event); }

void HeadlessHost::MoveAt(uint32_t atMs, int x, int y) { PostAt(atMs, WindowEvent::Of(WindowEventType::MouseMove, x, y)); }
void HeadlessHost::PressAt(uint32_t atMs, int x, int y) { PostAt(atMs, WindowEvent::Of(WindowEventType::MouseDown, x, y)); }
void HeadlessHost::ReleaseAt(uint32_t atMs, int x, int y) { PostAt(atMs, WindowEvent::Of(WindowEventType::MouseUp, x, y)); }

void HeadlessHost::TypeKeyAt(uint32_t atMs, int vk, int character) {
    // These four keys send their own code as the character, whatever the caller passed.
    if (vk == kVkBackspace || vk == kVkTab || vk == kVkEnter || vk == kVkEscape) character = vk;
    if (vk) PostAt(atMs, WindowEvent::Of(WindowEventType::KeyDown, 0, 0, vk));
    // With vk 0 only this event is posted, and with character 0 it is left out. The mask turns a
    // negative char value into its byte, so -28 becomes 228.
    if (character) PostAt(atMs, WindowEvent::Of(WindowEventType::Char, 0, 0, 0, character & 0xFF));
    if (vk) PostAt(atMs, WindowEvent::Of(WindowEventType::KeyUp, 0, 0, vk));
}

void HeadlessHost::MinimizeAt(uint32_t atMs) {
    // Both events carry the same time and rely on Schedule keeping equal times in order. The
    // host's minimized flag changes when the second one is polled, not here.
    PostAt(atMs, WindowEvent::Of(WindowEventType::FocusLost));
    PostAt(atMs, WindowEvent::Of(WindowEventType::Minimized));
}

void HeadlessHost::RestoreAt(uint32_t atMs) {
    PostAt(atMs, WindowEvent::Of(WindowEventType::Activated));
    PostAt(atMs, WindowEvent::Of(WindowEventType::FocusGained));
}

void HeadlessHost::FocusAt(uint32_t atMs, bool gained) {
    PostAt(atMs, WindowEvent::Of(gained ? WindowEventType::FocusGained : WindowEventType::FocusLost));
}

void HeadlessHost::CloseAt(uint32_t atMs) { PostAt(atMs, WindowEvent::Of(WindowEventType::Close)); }

void HeadlessHost::ReleaseOutsideAt(uint32_t atMs, int x, int y) {
    Schedule(atMs, true, WindowEvent::Of(WindowEventType::MouseUp, x, y));
}

HeadlessWindowBackend::HeadlessWindowBackend() {
    if (!dynamic_cast<VirtualClock*>(&GetClock())) {
        Clock& real = GetClock();
        // The virtual clock starts from the current clock's wall time and milliseconds, so times
        // read before and after the switch stay comparable.
        ownClock_ = std::make_unique<VirtualClock>(real.WallSeconds(), real.Millis());
        SetClock(ownClock_.get());
    }
    SetCurrentWindowBackend(this);
}

HeadlessWindowBackend::~HeadlessWindowBackend() {
    DestroyWindow();
    // The backend and the clock are withdrawn only if they are still the ones installed here, so a
    // later replacement stays in place. The clock must go before ownClock_ is destroyed, or the
    // global would point at freed memory.
    if (CurrentWindowBackend() == this) SetCurrentWindowBackend(nullptr);
    if (ownClock_ && &GetClock() == ownClock_.get()) SetClock(nullptr);
}

int32_t HeadlessWindowBackend::Init() { return HeadlessHost::Get().failInit ? kWindowFailure : 0; }

int32_t HeadlessWindowBackend::CreateWindow(const char* title, const char* iconPath) {
    HeadlessHost& host = HeadlessHost::Get();
    if (host.failCreateWindow) return kWindowFailure;
    host.title = title ? title : "";
    host.iconPath = iconPath ? iconPath : "";
    host.windowOpen = true;
    host.minimized = false;
    return 0;
}

void HeadlessWindowBackend::DestroyWindow() {
    // The display goes first, so BackBuffer returns nullptr once the window is gone.
    CloseDisplay();
    HeadlessHost::Get().windowOpen = false;
}

bool HeadlessWindowBackend::HasWindow() const { return HeadlessHost::Get().windowOpen; }

int32_t HeadlessWindowBackend::OpenDisplay(int width, int height, bool fullScreen, bool vsync) {
    HeadlessHost& host = HeadlessHost::Get();
    if (host.failOpenDisplay || !host.windowOpen || width <= 0 || height <= 0) return kWindowFailure;
    // Reopening at the same size skips the resize and leaves the old pixels in the back buffer.
    if (backBuffer_.Width() != width || backBuffer_.Height() != height) backBuffer_.Resize(width, height);
    displayOpen_ = true;
    host.displayOpen = true;
    host.fullScreen = fullScreen;
    host.vsync = vsync;
    ++host.displayOpens;
    return 0;
}

void HeadlessWindowBackend::CloseDisplay() {
    displayOpen_ = false;
    HeadlessHost::Get().displayOpen = false;
}

Surface16* HeadlessWindowBackend::BackBuffer() { return displayOpen_ ? &backBuffer_ : nullptr; }

void HeadlessWindowBackend::Flip() {
    if (!displayOpen_) return;
    HeadlessHost& host = HeadlessHost::Get();
    if (host.screen.Width() != backBuffer_.Width() || host.screen.Height() != backBuffer_.Height())
        host.screen.Resize(backBuffer_.Width(), backBuffer_.Height());
    // One copy covers the whole picture because rows are taken as packed, width times height
    // pixels of 16 bits. The resize above makes the target big enough.
    std::memcpy(host.screen.Pixels(), backBuffer_.Pixels(),
                static_cast<size_t>(backBuffer_.Width()) * backBuffer_.Height() * sizeof(uint16_t));
    ++host.flips;
    host.flipTimes.push_back(GetClock().Millis());
    // The callback runs inside Flip, after the count and time are recorded, so it can already read
    // both.
    if (host.onFlip) host.onFlip(host.screen, host.flips);
}

// Silent entries take effect in script order: only those before the next
// event still to be delivered.
void HeadlessWindowBackend::ApplySilentDue() {
    HeadlessHost& host = HeadlessHost::Get();
    uint32_t now = GetClock().Millis();
    while (!host.script_.empty() && host.script_.front().silent && Due(host.script_.front().atMs, now)) {
        const WindowEvent& e = host.script_.front().event;
        // ReleaseOutsideAt is the only source of silent entries, so each one is handled as a
        // button release at its position.
        host.pointerX = e.x;
        host.pointerY = e.y;
        host.buttonDown = false;
        host.script_.erase(host.script_.begin());
    }
}

bool HeadlessWindowBackend::PollEvent(WindowEvent* event) {
    HeadlessHost& host = HeadlessHost::Get();
    ApplySilentDue();
    if (host.script_.empty() || !Due(host.script_.front().atMs, GetClock().Millis())) return false;
    *event = host.script_.front().event;
    // The event was copied out above, since erasing destroys the front entry.
    host.script_.erase(host.script_.begin());
    switch (event->type) {
    case WindowEventType::MouseDown:
    case WindowEventType::DoubleClick:
        host.buttonDown = true;
        // A press also moves the pointer to where it happened.
        [[fallthrough]];
    case WindowEventType::MouseMove:
        host.pointerX = event->x;
        host.pointerY = event->y;
        break;
    case WindowEventType::MouseUp:
        host.buttonDown = false;
        host.pointerX = event->x;
        host.pointerY = event->y;
        break;
    case WindowEventType::Minimized:
        host.minimized = true;
        break;
    case WindowEventType::Activated:
        host.minimized = false;
        break;
    // Key, character, focus and close events leave the host's state alone; after Close the window
    // stays open until DestroyWindow.
    default:
        break;
    }
    return true;
}

void HeadlessWindowBackend::WaitForEvent(uint32_t ms) {
    HeadlessHost& host = HeadlessHost::Get();
    uint32_t now = GetClock().Millis();
    uint32_t next = 0;
    if (host.NextTime(&next)) {
        // An entry already due returns at once with no time passing. Otherwise the wait is cut
        // short: at 100 with ms 50 and an entry at 130, the clock moves by 30. Silent entries
        // shorten it too.
        if (Due(next, now)) return;
        uint32_t until = next - now;
        if (until < ms) ms = until;
    }
    Advance(ms);
}

void HeadlessWindowBackend::Minimize() {
    HeadlessHost& host = HeadlessHost::Get();
    ++host.minimizeCalls;
    // The flag is set directly and no event is posted, unlike MinimizeAt.
    host.minimized = true;
}

void HeadlessWindowBackend::Raise() {
    HeadlessHost& host = HeadlessHost::Get();
    ++host.raises;
    // Restoring goes through the script, so minimized stays true until the Activated event is
    // polled; a second Raise before that queues another pair of events.
    if (host.minimized) host.RestoreAt(GetClock().Millis());
}

bool HeadlessWindowBackend::GetCursorPosition(int* x, int* y) {
    HeadlessHost& host = HeadlessHost::Get();
    *x = host.pointerX;
    *y = host.pointerY;
    return host.windowOpen;
}

// Like the key state of the system, the button's state is the one of the
// event being handled, not of events still waiting.
bool HeadlessWindowBackend::IsLeftButtonDown() {
    return HeadlessHost::Get().buttonDown;
}

void HeadlessWindowBackend::ShowMessageBox(const char* caption, const char* text) {
    HeadlessHost::Get().messageBoxes.push_back(std::string(caption ? caption : "") + ": " + (text ? text : ""));
}

}  // namespace plat

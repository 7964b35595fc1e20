#pragma once
// The headless window backend: the screen is a surface in memory, events come
// from a script, and time is virtual (unless a test installed a virtual clock
// already, the backend installs its own for its lifetime), so the frame timer's
// sleeps advance the clock by exactly the frame pace.
//
// HeadlessHost is the test's side of it: it feeds the script, asks for focus
// and minimise changes the way a desktop would send them, and records what
// the program showed (flips, message boxes, raises).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/surface.h"
#include "platform/window/window_backend.h"

namespace plat {

class VirtualClock;

class HeadlessHost {
public:
    static HeadlessHost& Get();
    // Forgets the script, the observations and the failure switches.
    void Reset();

    // Script: an event becomes pending once the clock's millisecond timer
    // reaches atMs; Post makes it pending now. Equal times keep their order.
    void PostAt(uint32_t atMs, const WindowEvent& event);
    void Post(const WindowEvent& event);
    bool HasPending() const { return !script_.empty(); }

    // What a desktop sends for a user's action, pending at atMs.
    void MoveAt(uint32_t atMs, int x, int y);
    void PressAt(uint32_t atMs, int x, int y);
    void ReleaseAt(uint32_t atMs, int x, int y);
    // Key down, its character (the four control keys send theirs too), key up.
    void TypeKeyAt(uint32_t atMs, int vk, int character);
    void MinimizeAt(uint32_t atMs);  // focus lost, then minimised
    void RestoreAt(uint32_t atMs);   // activated, then focus gained
    void FocusAt(uint32_t atMs, bool gained);
    void CloseAt(uint32_t atMs);
    // The left button comes up with the pointer outside the window: the
    // window hears nothing, only the button's live state changes.
    void ReleaseOutsideAt(uint32_t atMs, int x, int y);

    // Failure switches for the next window.
    bool failInit = false;
    bool failCreateWindow = false;
    bool failOpenDisplay = false;

    // Observations.
    int flips = 0;
    std::vector<uint32_t> flipTimes;  // clock millis of each flip
    Surface16 screen;                 // what the last flip showed
    // Called after each flip with the screen and the flip's number (1, 2, ...).
    std::function<void(const Surface16& screen, int flip)> onFlip;
    std::vector<std::string> messageBoxes;  // "caption: text"
    std::string title;
    std::string iconPath;
    bool windowOpen = false;
    bool displayOpen = false;
    bool fullScreen = false;
    bool vsync = false;
    bool minimized = false;
    int displayOpens = 0;
    int raises = 0;
    int minimizeCalls = 0;

    // The pointer, as the window's events left it.
    int pointerX = -1;
    int pointerY = -1;
    bool buttonDown = false;

private:
    friend class HeadlessWindowBackend;
    struct Scheduled {
        uint32_t atMs;
        bool silent;  // changes the pointer only; never delivered
        WindowEvent event;
    };
    void Schedule(uint32_t atMs, bool silent, const WindowEvent& event);
    // The earliest script entry's time, if any.
    bool NextTime(uint32_t* atMs) const;
    std::vector<Scheduled> script_;
};

class HeadlessWindowBackend : public WindowBackend {
public:
    HeadlessWindowBackend();
    ~HeadlessWindowBackend() override;

    int32_t Init() override;
    int32_t CreateWindow(const char* title, const char* iconPath) override;
    void DestroyWindow() override;
    bool HasWindow() const override;
    int32_t OpenDisplay(int width, int height, bool fullScreen, bool vsync) override;
    void CloseDisplay() override;
    bool FlipsOnVerticalBlank() const override { return false; }
    Surface16* BackBuffer() override;
    void Flip() override;
    bool SurfacesLost() override { return false; }
    int32_t RestoreSurfaces() override { return 0; }
    bool PollEvent(WindowEvent* event) override;
    void WaitForEvent(uint32_t ms) override;
    void Minimize() override;
    void Raise() override;
    bool GetCursorPosition(int* x, int* y) override;
    bool IsLeftButtonDown() override;
    void ShowMessageBox(const char* caption, const char* text) override;

private:
    // Takes the silent entries due before the next event to deliver.
    void ApplySilentDue();

    std::unique_ptr<VirtualClock> ownClock_;
    Surface16 backBuffer_;
    bool displayOpen_ = false;
};

}  // namespace plat

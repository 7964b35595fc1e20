#pragma once
// The SDL2 window backend: one window, a renderer with a streaming RGB565
// texture at a logical size of the back buffer (scaled and letterboxed in
// desktop full screen), SDL's events turned into window events.
#include <cstdint>
#include <deque>

#include "platform/gfx/surface.h"
#include "platform/window/window_backend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace plat {

class SdlWindowBackend : public WindowBackend {
public:
    SdlWindowBackend();
    ~SdlWindowBackend() override;

    int32_t Init() override;
    const char* GetFailureReason() const override { return reason_; }
    int32_t CreateWindow(const char* title, const char* iconPath) override;
    void DestroyWindow() override;
    bool HasWindow() const override { return window_ != nullptr; }
    int32_t OpenDisplay(int width, int height, bool fullScreen, bool vsync) override;
    void CloseDisplay() override;
    bool FlipsOnVerticalBlank() const override { return vsyncFlips_; }
    Surface16* BackBuffer() override;
    void Flip() override;
    bool SurfacesLost() override { return lost_; }
    int32_t RestoreSurfaces() override;
    bool PollEvent(WindowEvent* event) override;
    void WaitForEvent(uint32_t ms) override;
    void Minimize() override;
    void Raise() override;
    bool GetCursorPosition(int* x, int* y) override;
    bool IsLeftButtonDown() override;
    void ShowMessageBox(const char* caption, const char* text) override;

private:
    // Queues the window events one SDL event stands for (often none).
    void Translate(const SDL_Event& e);
    int32_t MakeTexture();
    // Keeps SDL's explanation of the failure just seen; returns the failure.
    int32_t Fail();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    Surface16 backBuffer_;
    bool initialised_ = false;
    bool displayOpen_ = false;
    bool vsyncFlips_ = false;
    bool lost_ = false;
    std::deque<WindowEvent> queued_;
    char reason_[256] = {};
};

// True for an SDL video driver that shows its windows to a person; false for
// the ones that draw into memory only ("offscreen", "dummy") or none at all.
bool SdlDriverShowsWindows(const char* driver);

}  // namespace plat

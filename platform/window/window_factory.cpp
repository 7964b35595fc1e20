/*
 * Holds the process-wide choice of backend and a non-owning pointer to the current one. The caller
 * of CreateWindowBackend owns the result, and the SDL backend sets and clears the pointer itself.
 * A new choice leaves existing backends alone.
 */
#include "platform/window/headless_window.h"
#include "platform/window/sdl_window.h"
#include "platform/window/window_backend.h"

namespace plat {
namespace {
WindowBackendKind g_kind = WindowBackendKind::Headless;
WindowBackend* g_current = nullptr;
}  // namespace

void SelectWindowBackend(WindowBackendKind kind) { g_kind = kind; }
WindowBackendKind SelectedWindowBackend() { return g_kind; }

std::unique_ptr<WindowBackend> CreateWindowBackend() {
    if (g_kind == WindowBackendKind::Sdl) return std::make_unique<SdlWindowBackend>();
    return std::make_unique<HeadlessWindowBackend>();
}

WindowBackend* CurrentWindowBackend() { return g_current; }
void SetCurrentWindowBackend(WindowBackend* backend) { g_current = backend; }

}  // namespace plat

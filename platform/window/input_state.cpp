/*
 * Answers the button query from the state a test stored, else from the current backend, and with
 * false when there is neither.
 */
#include "platform/window/input_state.h"

#include "platform/window/window_backend.h"

namespace plat {
namespace {
bool g_set = false;
bool g_leftDown = false;
}  // namespace

bool IsLeftButtonDown() {
    if (g_set) return g_leftDown;
    if (WindowBackend* backend = CurrentWindowBackend()) return backend->IsLeftButtonDown();
    return false;
}

void SetLeftButtonDown(bool down) {
    g_set = true;
    g_leftDown = down;
}

}  // namespace plat

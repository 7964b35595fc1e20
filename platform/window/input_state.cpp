#include "platform/window/input_state.h"

#include "platform/window/window_backend.h"

namespace plat {
namespace {
bool g_leftDown = false;
}

bool IsLeftButtonDown() {
    if (WindowBackend* backend = CurrentWindowBackend()) return backend->IsLeftButtonDown();
    return g_leftDown;
}

void SetLeftButtonDown(bool down) { g_leftDown = down; }

}  // namespace plat

#include "platform/window/input_state.h"

namespace plat {
namespace {
bool g_leftDown = false;
}

bool IsLeftButtonDown() { return g_leftDown; }
void SetLeftButtonDown(bool down) { g_leftDown = down; }

}  // namespace plat

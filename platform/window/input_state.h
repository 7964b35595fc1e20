#pragma once
// The live state of the pointer, read by the engine at any time (not only from
// inside an input message).
namespace plat {

// The left mouse button is down now, wherever the pointer is: asked of the
// current window backend, else the state a test set.
bool IsLeftButtonDown();
// The state reported while no window backend exists (tests of the engine).
void SetLeftButtonDown(bool down);

}  // namespace plat

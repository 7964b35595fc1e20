#pragma once
// The live state of the pointer, read by the engine at any time (not only from
// inside an input message).
namespace plat {

// The left mouse button is down now, wherever the pointer is: the state a
// test set, else asked of the current window backend.
bool IsLeftButtonDown();
// Tests that feed the input manager directly set the button state here; once
// set it wins over the window backend for the rest of the process.
void SetLeftButtonDown(bool down);

}  // namespace plat

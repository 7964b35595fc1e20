#pragma once
// The live state of the pointer as the window backend last saw it, read by the
// engine at any time (not only from inside an input message).
namespace plat {

// The left mouse button is down now, wherever the pointer is.
bool IsLeftButtonDown();
// Set by the window backend (or a test) whenever it learns the button's state.
void SetLeftButtonDown(bool down);

}  // namespace plat

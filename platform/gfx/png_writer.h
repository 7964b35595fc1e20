#pragma once
// Writes a 16-bit RGB565 surface as an 8-bit RGB PNG file (screenshots).
#include <string>

#include "platform/gfx/surface.h"

namespace plat {

// 0 on success, a negative status when the file could not be written.
int WritePng(const Surface16& surface, const std::string& path);

}  // namespace plat

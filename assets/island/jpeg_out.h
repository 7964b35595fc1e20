#pragma once
// Baseline JPEG files from 32-bit xRGB pixels (Cairo's RGB24 layout).
#include <cstdint>
#include <string>

namespace island {

// Writes the w x h block at (x, y) of a picture whose rows are stride pixels
// apart. False when the file cannot be written.
bool WriteJpeg(const std::string& path, const uint32_t* argb, int stride, int x, int y, int w, int h,
               int quality);

}  // namespace island

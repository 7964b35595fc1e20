#pragma once
// Picture files written by the asset generators: the same bytes on every
// build (no time stamps, integer DCT), and written beside the target first
// so a failed run never leaves half a picture in the game folder.
#include <cstdint>
#include <functional>
#include <string>

namespace asset_files {

// 8-bit RGBA rows, top row first, width x 4 bytes each.
bool WritePngRgba(const std::string& path, int width, int height, const uint8_t* rgba);

// Fills one row of width x 3 bytes (R, G, B) for row y.
using RgbRow = std::function<void(int y, uint8_t* row)>;
// A baseline JPEG at the given quality.
bool WriteJpegRgb(const std::string& path, int width, int height, const RgbRow& row, int quality);

}  // namespace asset_files

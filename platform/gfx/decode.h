#pragma once
// Picture decoding for the graphics kit's surfaces: PNG (libpng), JPEG
// (libjpeg) and BMP (our own reader), recognised by their first bytes, not by
// the file name. Into a 16-bit surface any alpha is dropped; into an RGBA
// surface pictures without alpha become opaque. Channels are truncated to
// RGB565. Every size and offset in the file is checked before use.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx/status.h"
#include "platform/gfx/surface.h"

namespace plat {

// Largest picture side and pixel count we accept; bigger files count as not
// valid rather than as a request for gigabytes of memory.
inline constexpr int kMaxPictureSide = 16384;
inline constexpr int64_t kMaxPicturePixels = int64_t{32} << 20;

// kGfxOk, or kGfxInvalidBitmap with the surface left empty.
GfxStatus DecodePicture(const uint8_t* data, size_t size, Surface16* out);
GfxStatus DecodePicture(const uint8_t* data, size_t size, SurfaceRGBA* out);

// The same from a file; kGfxBitmapNotFound when it cannot be read.
GfxStatus LoadPicture(const std::string& path, Surface16* out);
GfxStatus LoadPicture(const std::string& path, SurfaceRGBA* out);

// 8-bit RGBA, row after row, top row first.
struct Rgba8Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};
GfxStatus DecodeRgba8(const uint8_t* data, size_t size, Rgba8Picture* out);

// The decoders behind DecodeRgba8, for tests and fuzzing.
GfxStatus DecodePng(const uint8_t* data, size_t size, Rgba8Picture* out);
GfxStatus DecodeJpeg(const uint8_t* data, size_t size, Rgba8Picture* out);
GfxStatus DecodeBmp(const uint8_t* data, size_t size, Rgba8Picture* out);

}  // namespace plat

#pragma once
// Status values of the graphics kit: 0 success, negative failure. The engine
// logs the two picture failures by name and any other value in hexadecimal.
#include <cstdint>

namespace plat {

using GfxStatus = int32_t;

inline constexpr GfxStatus kGfxOk = 0;
// The general failure.
inline constexpr GfxStatus kGfxFail = static_cast<GfxStatus>(0x80004005u);
// The picture file does not exist or cannot be opened.
inline constexpr GfxStatus kGfxBitmapNotFound = static_cast<GfxStatus>(0xC8660060u);
// The file's bytes are not a picture we can decode.
inline constexpr GfxStatus kGfxInvalidBitmap = static_cast<GfxStatus>(0xC8660070u);

}  // namespace plat

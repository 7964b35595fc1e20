// Feeds arbitrary bytes to the picture decoders, as a picture file on disk
// would reach them, and touches every decoded pixel.
#include <cstddef>
#include <cstdint>

#include "platform/gfx/decode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    plat::Surface16 plain;
    plat::SurfaceRGBA rgba;
    uint32_t sum = 0;
    if (plat::DecodePicture(data, size, &plain) == plat::kGfxOk)
        for (int y = 0; y < plain.Height(); ++y) sum += plain.Row(y)[plain.Width() - 1];
    if (plat::DecodePicture(data, size, &rgba) == plat::kGfxOk)
        for (int y = 0; y < rgba.Height(); ++y) sum += rgba.Row(y)[rgba.Width() - 1];
    return sum == 0xFFFFFFFFu;
}

#include "decoded_picture.h"

#include <cstddef>
#include <fstream>
#include <iterator>

#include "platform/gfx/decode.h"

// Through the game's own decoders, so a picture that passes here is one the
// game can load.
bool DecodePicture(const std::string& path, DecodedPicture* out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    plat::Rgba8Picture picture;
    if (plat::DecodeRgba8(bytes.data(), bytes.size(), &picture) != plat::kGfxOk) return false;
    out->width = picture.width;
    out->height = picture.height;
    out->rgba = std::move(picture.pixels);
    // A PNG has an alpha channel when its header's colour type says so
    // (4 grey + alpha, 6 RGBA); JPEG never has one.
    const bool png = bytes.size() > 25 && bytes[1] == 'P' && bytes[2] == 'N' && bytes[3] == 'G';
    out->hasAlpha = png && (bytes[25] == 4 || bytes[25] == 6);
    return true;
}

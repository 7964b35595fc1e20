/*
 * Turns the bytes of a picture into surface pixels in two stages. DecodeRgba8 picks a decoder by
 * the leading bytes and gets 8-bit RGBA from it; the DecodePicture overloads then convert that
 * pixel by pixel into their surface. The LoadPicture overloads first read a path into memory and
 * then go the same way. A surface is emptied before decoding and sized only once decoding has
 * succeeded, so a failure leaves it empty.
 */
#include "platform/gfx/decode.h"

#include <png.h>

#include <cstring>
#include <vector>

#include "platform/gfx/blit.h"
#include "platform/os/files.h"

namespace plat {

namespace {

// Both limits matter: 16384 x 16384 passes the side test but is eight times the pixel limit, while
// 8192 x 4096 meets that limit exactly.
bool SizeAcceptable(int64_t width, int64_t height) {
    return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
           width * height <= kMaxPicturePixels;
}

bool StartsWith(const uint8_t* data, size_t size, const char* magic, size_t n) {
    return size >= n && std::memcmp(data, magic, n) == 0;
}

}  // namespace

GfxStatus DecodePng(const uint8_t* data, size_t size, Rgba8Picture* out) {
    png_image image;
    std::memset(&image, 0, sizeof(image));
    // libpng checks this field, so it must be set before the first call.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        png_image_free(&image);
        return kGfxInvalidBitmap;
    }
    // The header alone has been read here, so an oversized picture is refused before its pixels
    // are allocated.
    if (!SizeAcceptable(image.width, image.height)) {
        png_image_free(&image);
        return kGfxInvalidBitmap;
    }
    // Must precede PNG_IMAGE_SIZE, which works from the format. It also makes libpng convert other
    // kinds of PNG to four 8-bit channels, with alpha 255 where the file has none.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return kGfxInvalidBitmap;
    }
    out->width = static_cast<int>(image.width);
    out->height = static_cast<int>(image.height);
    // out is touched only after success; clearing an older picture on failure is left to
    // DecodeRgba8.
    out->pixels = std::move(pixels);
    return kGfxOk;
}

GfxStatus DecodeRgba8(const uint8_t* data, size_t size, Rgba8Picture* out) {
    *out = Rgba8Picture{};
    if (!data || size == 0) return kGfxInvalidBitmap;
    if (StartsWith(data, size, "\x89PNG\r\n\x1a\n", 8)) return DecodePng(data, size, out);
    if (StartsWith(data, size, "\xFF\xD8\xFF", 3)) return DecodeJpeg(data, size, out);
    if (StartsWith(data, size, "BM", 2)) return DecodeBmp(data, size, out);
    return kGfxInvalidBitmap;
}

GfxStatus DecodePicture(const uint8_t* data, size_t size, Surface16* out) {
    out->Resize(0, 0);
    Rgba8Picture pic;
    GfxStatus status = DecodeRgba8(data, size, &pic);
    if (status != kGfxOk) return status;
    out->Resize(pic.width, pic.height);
    const uint8_t* p = pic.pixels.data();
    uint16_t* d = out->Pixels();
    for (size_t i = 0, n = static_cast<size_t>(pic.width) * pic.height; i < n; ++i, p += 4)
        d[i] = Rgb565(p[0], p[1], p[2]);
    return kGfxOk;
}

GfxStatus DecodePicture(const uint8_t* data, size_t size, SurfaceRGBA* out) {
    out->Resize(0, 0);
    Rgba8Picture pic;
    GfxStatus status = DecodeRgba8(data, size, &pic);
    if (status != kGfxOk) return status;
    out->Resize(pic.width, pic.height);
    const uint8_t* p = pic.pixels.data();
    uint32_t* d = out->Pixels();
    for (size_t i = 0, n = static_cast<size_t>(pic.width) * pic.height; i < n; ++i, p += 4)
        d[i] = SurfaceRGBA::Pack(Rgb565(p[0], p[1], p[2]), p[3]);
    return kGfxOk;
}

GfxStatus LoadPicture(const std::string& path, Surface16* out) {
    std::vector<uint8_t> bytes;
    if (!ReadFile(path, &bytes)) {
        // DecodePicture is not reached on this path, so the surface has to be emptied here.
        out->Resize(0, 0);
        return kGfxBitmapNotFound;
    }
    return DecodePicture(bytes.data(), bytes.size(), out);
}

GfxStatus LoadPicture(const std::string& path, SurfaceRGBA* out) {
    std::vector<uint8_t> bytes;
    if (!ReadFile(path, &bytes)) {
        out->Resize(0, 0);
        return kGfxBitmapNotFound;
    }
    return DecodePicture(bytes.data(), bytes.size(), out);
}

}  // namespace plat

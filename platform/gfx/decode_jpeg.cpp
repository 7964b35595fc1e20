// JPEG decoding through libjpeg. The library reports fatal errors through a
// callback that must not return; ours jumps back to the decoder, which then
// frees the library's state and answers "not a valid picture".
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

#include "platform/gfx/decode.h"

namespace plat {

namespace {

struct JpegError {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void OnJpegError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}
// Warnings (a truncated file, say) are not printed; the decode goes on.
void OnJpegMessage(j_common_ptr) {}

// Everything between setjmp and a possible longjmp lives in this frame and
// has no destructor, so the jump skips nothing.
bool DecodeInto(const uint8_t* data, size_t size, jpeg_decompress_struct* info, JpegError* err,
                Rgba8Picture* out) {
    if (setjmp(err->jump)) return false;
    jpeg_create_decompress(info);
    jpeg_mem_src(info, const_cast<unsigned char*>(data), static_cast<unsigned long>(size));
    if (jpeg_read_header(info, TRUE) != JPEG_HEADER_OK) return false;
    info->out_color_space = JCS_RGB;
    int64_t w = info->image_width, h = info->image_height;
    if (w <= 0 || h <= 0 || w > kMaxPictureSide || h > kMaxPictureSide || w * h > kMaxPicturePixels) return false;
    // Allocated before decoding starts; resizing inside the jump region is
    // fine because the vector itself outlives it.
    out->pixels.assign(static_cast<size_t>(w * h * 4), 255);
    out->width = static_cast<int>(w);
    out->height = static_cast<int>(h);
    jpeg_start_decompress(info);
    if (info->output_components != 3 || static_cast<int64_t>(info->output_width) != w ||
        static_cast<int64_t>(info->output_height) != h)
        return false;
    unsigned char row[kMaxPictureSide * 3];
    while (info->output_scanline < info->output_height) {
        JSAMPROW rows[1] = {row};
        JDIMENSION y = info->output_scanline;
        if (jpeg_read_scanlines(info, rows, 1) != 1) return false;
        uint8_t* d = out->pixels.data() + static_cast<size_t>(y) * w * 4;
        for (int64_t x = 0; x < w; ++x) {
            d[x * 4 + 0] = row[x * 3 + 0];
            d[x * 4 + 1] = row[x * 3 + 1];
            d[x * 4 + 2] = row[x * 3 + 2];
        }
    }
    jpeg_finish_decompress(info);
    return true;
}

}  // namespace

GfxStatus DecodeJpeg(const uint8_t* data, size_t size, Rgba8Picture* out) {
    *out = Rgba8Picture{};
    if (!data || size == 0) return kGfxInvalidBitmap;
    jpeg_decompress_struct info;
    JpegError err;
    std::memset(&info, 0, sizeof(info));
    info.err = jpeg_std_error(&err.base);
    err.base.error_exit = OnJpegError;
    err.base.output_message = OnJpegMessage;
    bool ok = DecodeInto(data, size, &info, &err, out);
    jpeg_destroy_decompress(&info);
    if (!ok) {
        *out = Rgba8Picture{};
        return kGfxInvalidBitmap;
    }
    return kGfxOk;
}

}  // namespace plat

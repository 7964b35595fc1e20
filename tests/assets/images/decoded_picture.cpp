#include "decoded_picture.h"

#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
#include <png.h>

namespace {

bool DecodePng(const std::string& path, DecodedPicture* out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    out->hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_RGBA;
    out->width = int(image.width);
    out->height = int(image.height);
    out->rgba.assign(PNG_IMAGE_SIZE(image), 0);
    const bool ok = png_image_finish_read(&image, nullptr, out->rgba.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return ok;
}

struct JpegError {
    jpeg_error_mgr mgr;
    bool failed = false;
};

bool DecodeJpeg(const std::string& path, DecodedPicture* out) {
    FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) return false;
    jpeg_decompress_struct cinfo;
    JpegError err;
    cinfo.err = jpeg_std_error(&err.mgr);
    // The generated files are trusted to be whole; a corrupt one shows up as
    // a warning count, which fails the check below.
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, in);
    bool ok = jpeg_read_header(&cinfo, TRUE) == JPEG_HEADER_OK;
    if (ok) {
        cinfo.out_color_space = JCS_RGB;
        jpeg_start_decompress(&cinfo);
        out->width = int(cinfo.output_width);
        out->height = int(cinfo.output_height);
        out->hasAlpha = false;
        out->rgba.assign(size_t(out->width) * out->height * 4, 255);
        std::vector<uint8_t> line(size_t(out->width) * 3);
        while (cinfo.output_scanline < cinfo.output_height) {
            const size_t y = cinfo.output_scanline;
            JSAMPROW row = line.data();
            jpeg_read_scanlines(&cinfo, &row, 1);
            for (int x = 0; x < out->width; ++x)
                for (int c = 0; c < 3; ++c) out->rgba[(y * out->width + x) * 4 + c] = line[size_t(x) * 3 + c];
        }
        jpeg_finish_decompress(&cinfo);
        ok = cinfo.err->num_warnings == 0;
    }
    jpeg_destroy_decompress(&cinfo);
    std::fclose(in);
    return ok;
}

bool EndsWithNoCase(const std::string& s, const char* tail) {
    const std::string t = tail;
    if (s.size() < t.size()) return false;
    for (size_t i = 0; i < t.size(); ++i) {
        char a = s[s.size() - t.size() + i];
        if (a >= 'A' && a <= 'Z') a = char(a - 'A' + 'a');
        if (a != t[i]) return false;
    }
    return true;
}

}  // namespace

bool DecodePicture(const std::string& path, DecodedPicture* out) {
    if (EndsWithNoCase(path, "png")) return DecodePng(path, out);
    return DecodeJpeg(path, out);
}

/*
 * Builds small pictures in memory, taking each pixel's colour from a function of its position.
 * PngBytes and JpegBytes run the real encoders, while Bmp24Bytes lays out its bytes with Put16 and
 * Put32, which tests can also use to build or damage files of their own. WriteBytes puts such
 * bytes on disk for tests that load by path.
 */
#pragma once
// Picture files that tests write themselves: PNG through libpng, JPEG through
// libjpeg and BMP byte by byte.
#include <jpeglib.h>
#include <png.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace gfx_fixtures {

struct Rgba {
    // PngBytes copies this struct as four raw bytes, so the order must match PNG_FORMAT_RGBA.
    uint8_t r, g, b, a;
};
using PixelFn = std::function<Rgba(int x, int y)>;

inline std::vector<uint8_t> PngBytes(int w, int h, const PixelFn& pixel) {
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Rgba p = pixel(x, y);
            std::memcpy(&rgba[(static_cast<size_t>(y) * w + x) * 4], &p, 4);
        }
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // Without a buffer this call only reports the size needed; the second call encodes into a
    // vector of that size. A row stride of 0 means tightly packed rows.
    png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr);
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr)) out.clear();
    out.resize(size);
    return out;
}

inline std::vector<uint8_t> JpegBytes(int w, int h, const PixelFn& pixel) {
    jpeg_compress_struct info;
    jpeg_error_mgr err;
    // The error manager must be in place before jpeg_create_compress, which can already report
    // through it. The standard one ends the process on a fatal error.
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Given a null buffer, libjpeg allocates and grows the output itself, and the caller has to
    // release it with free.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(w);
    info.image_height = static_cast<JDIMENSION>(h);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set first; they would also overwrite a
    // quality chosen earlier.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
    while (info.next_scanline < info.image_height) {
        // jpeg_write_scanlines advances next_scanline, which therefore serves as the row counter.
        int y = static_cast<int>(info.next_scanline);
        for (int x = 0; x < w; ++x) {
            Rgba p = pixel(x, y);
            row[x * 3] = p.r, row[x * 3 + 1] = p.g, row[x * 3 + 2] = p.b;
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    // buffer and size are final only after jpeg_finish_compress, and the bytes must be copied
    // before free.
    std::vector<uint8_t> out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    free(buffer);
    return out;
}

inline void Put16(std::vector<uint8_t>& v, size_t at, uint32_t x) {
    v[at] = static_cast<uint8_t>(x), v[at + 1] = static_cast<uint8_t>(x >> 8);
}
// Little-endian, as BMP fields are: 0x11223380 is stored as 80 33 22 11. The vector must already
// reach at + 3.
inline void Put32(std::vector<uint8_t>& v, size_t at, uint32_t x) {
    for (int i = 0; i < 4; ++i) v[at + i] = static_cast<uint8_t>(x >> (8 * i));
}

// A 24-bit bottom-up bitmap with a 40-byte header.
inline std::vector<uint8_t> Bmp24Bytes(int w, int h, const PixelFn& pixel) {
    // Rows are rounded up to a multiple of four bytes: w = 3 gives (9 + 3) & ~3 = 12, w = 2 gives
    // (6 + 3) & ~3 = 8.
    size_t stride = (static_cast<size_t>(w) * 3 + 3) & ~size_t{3};
    std::vector<uint8_t> v(54 + stride * h, 0);
    v[0] = 'B', v[1] = 'M';
    Put32(v, 2, static_cast<uint32_t>(v.size()));
    Put32(v, 10, 54);
    Put32(v, 14, 40);
    Put32(v, 18, static_cast<uint32_t>(w));
    Put32(v, 22, static_cast<uint32_t>(h));
    Put16(v, 26, 1);
    Put16(v, 28, 24);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Rgba p = pixel(x, y);
            // Row 0 is the top of the picture but goes last in the file: with w = 3, h = 2 it
            // starts at 54 + 12 * 1 = 66.
            size_t at = 54 + stride * (h - 1 - y) + x * 3;
            v[at] = p.b, v[at + 1] = p.g, v[at + 2] = p.r;
        }
    return v;
}

inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace gfx_fixtures

/*
 * Writes a 16-bit surface to a PNG file as 8-bit RGB, widening one row at a time into a buffer
 * that is reused. It returns 0 on success and a different negative number for each stage that can
 * fail. libpng reports errors by jumping back to the setjmp point, which releases its state and
 * removes the partial file.
 */
#include "platform/gfx/png_writer.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace plat {

int WritePng(const Surface16& surface, const std::string& path) {
    if (surface.Width() <= 0 || surface.Height() <= 0) return -2;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return -1;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Covers both failed allocations, since info is also null when png is.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        std::fclose(file);
        return -3;
    }
    // Built before setjmp, so a jump back does not skip its construction and the return there
    // still frees it.
    std::vector<png_byte> row(static_cast<size_t>(surface.Width()) * 3);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        std::remove(path.c_str());
        return -4;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, surface.Width(), surface.Height(), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < surface.Height(); ++y) {
        const uint16_t* src = surface.Row(y);
        for (int x = 0; x < surface.Width(); ++x) {
            uint16_t p = src[x];
            // Widen each field, repeating its top bits so white stays white.
            uint8_t r = static_cast<uint8_t>((p >> 11) & 0x1F), g = static_cast<uint8_t>((p >> 5) & 0x3F),
                    b = static_cast<uint8_t>(p & 0x1F);
            // A 5-bit 16 becomes 128 | 4 = 132.
            row[x * 3 + 0] = static_cast<png_byte>(r << 3 | r >> 2);
            row[x * 3 + 1] = static_cast<png_byte>(g << 2 | g >> 4);
            row[x * 3 + 2] = static_cast<png_byte>(b << 3 | b >> 2);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing flushes buffered data, so a write error may first show up here.
    return std::fclose(file) == 0 ? 0 : -5;
}

}  // namespace plat

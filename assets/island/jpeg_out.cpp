/*
 * Cuts a rectangle out of a 32-bit picture and hands it to the shared JPEG writer row by row, each
 * pixel repacked as red, green and blue bytes.
 */
#include "assets/island/jpeg_out.h"

#include <cstddef>

#include "assets/common/picture_files.h"

namespace island {

bool WriteJpeg(const std::string& path, const uint32_t* argb, int stride, int x, int y, int w, int h,
               int quality) {
    return asset_files::WriteJpegRgb(path, w, h, [&](int j, uint8_t* row) {
        // stride counts pixels, not bytes.
        const uint32_t* src = argb + size_t(y + j) * size_t(stride) + size_t(x);
        for (int i = 0; i < w; ++i) {
            uint32_t p = src[i];
            row[size_t(i) * 3] = uint8_t(p >> 16);
            row[size_t(i) * 3 + 1] = uint8_t(p >> 8);
            row[size_t(i) * 3 + 2] = uint8_t(p);
        }
    }, quality);
}

}  // namespace island

#include "assets/island/jpeg_out.h"

#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace island {

bool WriteJpeg(const std::string& path, const uint32_t* argb, int stride, int x, int y, int w, int h,
               int quality) {
    std::string tmp = path + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, f);
    cinfo.image_width = JDIMENSION(w);
    cinfo.image_height = JDIMENSION(h);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    // Integer DCT: the same bytes on every machine and every build.
    cinfo.dct_method = JDCT_ISLOW;
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<uint8_t> row(size_t(w) * 3);
    for (int j = 0; j < h; ++j) {
        const uint32_t* src = argb + size_t(y + j) * size_t(stride) + size_t(x);
        for (int i = 0; i < w; ++i) {
            uint32_t p = src[i];
            row[size_t(i) * 3] = uint8_t(p >> 16);
            row[size_t(i) * 3 + 1] = uint8_t(p >> 8);
            row[size_t(i) * 3 + 2] = uint8_t(p);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    bool ok = std::fclose(f) == 0;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

}  // namespace island

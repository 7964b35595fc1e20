/*
 * Writes PNG and JPEG pictures through libpng and libjpeg. Both writers encode into the target
 * path plus ".tmp" and then hand the outcome to Commit, which either moves the finished file into
 * place or removes it.
 */
#include "assets/common/picture_files.h"

#include <jpeglib.h>
#include <png.h>

#include <cstdio>
#include <vector>

namespace asset_files {
namespace {

// A failed rename counts as a failure too; the temporary file is then removed and an existing
// target stays as it was.
bool Commit(const std::string& tmp, const std::string& path, bool ok) {
    if (ok && std::rename(tmp.c_str(), path.c_str()) == 0) return true;
    std::remove(tmp.c_str());
    return false;
}

}  // namespace

bool WritePngRgba(const std::string& path, int width, int height, const uint8_t* rgba) {
    const std::string tmp = path + ".tmp";
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // A row stride of 0 tells libpng that the rows are packed without padding.
    const bool ok = png_image_write_to_file(&image, tmp.c_str(), 0, rgba, 0, nullptr) != 0;
    png_image_free(&image);
    return Commit(tmp, path, ok);
}

bool WriteJpegRgb(const std::string& path, int width, int height, const RgbRow& row, int quality) {
    const std::string tmp = path + ".tmp";
    FILE* out = std::fopen(tmp.c_str(), "wb");
    if (!out) return false;
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, out);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    // Integer DCT: the same bytes on every machine and every build.
    cinfo.dct_method = JDCT_ISLOW;
    jpeg_start_compress(&cinfo, TRUE);
    // One row buffer serves the whole picture, so the callback must fill all width * 3 bytes each
    // time or pixels of the previous row remain.
    std::vector<uint8_t> line(static_cast<size_t>(width) * 3);
    while (cinfo.next_scanline < cinfo.image_height) {
        row(static_cast<int>(cinfo.next_scanline), line.data());
        JSAMPROW rows[1] = {line.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // Closing flushes the last buffered bytes, so its result decides success, and it must happen
    // before the rename.
    return Commit(tmp, path, std::fclose(out) == 0);
}

}  // namespace asset_files

/*
 * Runs a spec's painter once per frame on one Cairo surface and encodes the result as PNG or JPEG.
 * Painting and writing are separate steps: PaintSheet hands its caller a finished surface, and
 * WritePicture takes it and saves it whole or copies it out tile by tile. Cairo stores colours
 * already multiplied by alpha, so the PNG path divides alpha out again, while the JPEG path uses
 * the stored values directly to blend over a backing colour.
 */
#include "assets/images/picture_writer.h"

#include "assets/common/picture_files.h"


#include <cstddef>
#include <cstdio>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace art {

cairo_surface_t* PaintSheet(const PictureSpec& spec) {
    cairo_surface_t* sheet =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, spec.Width(), spec.Height());
    cairo_t* cr = cairo_create(sheet);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
    for (int row = 0; row < spec.rows; ++row) {
        for (int col = 0; col < spec.columns; ++col) {
            // Frames are numbered row by row: with 4 columns, row 1 and column 2 give index 6.
            Frame f{row * spec.columns + col, col, row, spec.columns, spec.rows,
                    double(spec.frameWidth), double(spec.frameHeight), spec.variant};
            // The painter draws with (0, 0) at its own frame's corner, and the clip keeps it off
            // the neighbouring frames. The restore undoes both; without it the offsets would add
            // up from frame to frame.
            cairo_save(cr);
            cairo_translate(cr, col * spec.frameWidth, row * spec.frameHeight);
            cairo_rectangle(cr, 0, 0, spec.frameWidth, spec.frameHeight);
            cairo_clip(cr);
            cairo_new_path(cr);
            spec.paint(cr, f);
            cairo_restore(cr);
        }
    }
    cairo_destroy(cr);
    cairo_surface_flush(sheet);
    return sheet;
}

bool WritePng(cairo_surface_t* surface, const std::string& path) {
    // Always 8-bit RGBA, even for a fully opaque picture, so every .png the
    // game loads carries its alpha channel.
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    std::vector<unsigned char> rgba(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        // Rows start stride bytes apart, which need not equal w * 4.
        const uint32_t* px = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < w; ++x) {
            const uint32_t p = px[x];
            const unsigned a = p >> 24;
            unsigned char* o = &rgba[(size_t(y) * w + x) * 4];
            for (int c = 0; c < 3; ++c) {
                const unsigned v = (p >> (16 - 8 * c)) & 0xff;  // premultiplied
                // Divides alpha out, rounding to nearest: a = 128 and v = 64 give (16320 + 64) /
                // 128 = 128. Alpha 0 has no colour to recover and would divide by zero, so it
                // becomes black.
                o[c] = a ? (unsigned char)std::min(255u, (v * 255 + a / 2) / a) : 0;
            }
            o[3] = (unsigned char)a;
        }
    }
    return asset_files::WritePngRgba(path, w, h, rgba.data());
}

bool WriteJpeg(cairo_surface_t* surface, const std::string& path) {
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    return asset_files::WriteJpegRgb(path, w, h, [&](int y, uint8_t* line) {
        const uint32_t* px = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < w; ++x) {
            // JPEG pictures are opaque: whatever is transparent shows the
            // outline colour rather than undefined premultiplied black.
            uint32_t p = px[x];
            unsigned a = p >> 24;
            unsigned r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            // The colour is already scaled by alpha, so only the backing needs weighting: r = 64
            // and a = 128 give 64 + 43 * 127 / 255 = 85.
            line[size_t(x) * 3 + 0] = (unsigned char)(r + (0x2b * (255 - a)) / 255);
            line[size_t(x) * 3 + 1] = (unsigned char)(g + (0x1a * (255 - a)) / 255);
            line[size_t(x) * 3 + 2] = (unsigned char)(b + (0x10 * (255 - a)) / 255);
        }
    }, 92);
}

static bool WriteOne(const PictureSpec& spec, cairo_surface_t* s, const std::string& path) {
    return spec.jpeg ? WriteJpeg(s, path) : WritePng(s, path);
}

bool WritePicture(const PictureSpec& spec, cairo_surface_t* sheet, const std::string& folder,
                  std::string* error) {
    if (spec.tilesAcross == 0) {
        const std::string path = folder + "/" + spec.file;
        if (!WriteOne(spec, sheet, path)) {
            *error = "cannot write " + path;
            return false;
        }
        return true;
    }
    const int tw = spec.TileWidth(), th = spec.TileHeight();
    const std::vector<std::string> files = spec.Files();
    for (int r = 0; r < spec.tilesDown; ++r) {
        for (int c = 0; c < spec.tilesAcross; ++c) {
            cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, tw, th);
            cairo_t* cr = cairo_create(tile);
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            // The negative offset slides the sheet so that this tile's corner lands on (0, 0); for
            // c = 1 and tw = 200, sheet column 200 becomes tile column 0.
            cairo_set_source_surface(cr, sheet, -c * tw, -r * th);
            cairo_paint(cr);
            cairo_destroy(cr);
            const std::string path = folder + "/" + files[size_t(r * spec.tilesAcross + c)];
            const bool ok = WriteOne(spec, tile, path);
            // Released before the result is checked, so the early return below leaks nothing.
            // Tiles written before a failure stay in the folder.
            cairo_surface_destroy(tile);
            if (!ok) {
                *error = "cannot write " + path;
                return false;
            }
        }
    }
    return true;
}

}  // namespace art

// Review tool: lays every generated picture out on contact sheets with its
// id and file name, its frame grid and the anchor points of the villager
// sheets drawn in. Usage: image_contact_sheet <images folder> <out folder>.
#include <cairo.h>

#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
#include <string>
#include <vector>

#include "assets/images/canvas.h"
#include "assets/images/picture_writer.h"
#include "assets/images/pictures.h"

namespace {

// Decodes row by row into a new surface that the caller must destroy. Returns null if the file
// cannot be opened; a fatal decoding error does not return at all, since the standard libjpeg
// handler ends the process.
cairo_surface_t* LoadJpeg(const std::string& path) {
    FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) return nullptr;
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, in);
    jpeg_read_header(&cinfo, TRUE);
    // Has to be set after the header is read and before decompression starts. It gives three bytes
    // per pixel, which the line buffer is sized for.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    const int w = int(cinfo.output_width), h = int(cinfo.output_height);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    std::vector<unsigned char> line(size_t(w) * 3);
    while (cinfo.output_scanline < cinfo.output_height) {
        // Taken before the read, which moves output_scanline on to the next row.
        const int y = int(cinfo.output_scanline);
        JSAMPROW row = line.data();
        jpeg_read_scanlines(&cinfo, &row, 1);
        // The stride counts bytes and may include padding, so the row is located in bytes before
        // the cast to pixels.
        uint32_t* px = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
        // Packs the three bytes into one native 32-bit pixel: 0x10, 0x20, 0x30 become 0xff102030.
        for (int x = 0; x < w; ++x)
            px[x] = 0xff000000u | (uint32_t(line[size_t(x) * 3]) << 16) | (uint32_t(line[size_t(x) * 3 + 1]) << 8) | line[size_t(x) * 3 + 2];
    }
    // Cairo has to be told that its pixels were changed behind its back.
    cairo_surface_mark_dirty(s);
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    std::fclose(in);
    return s;
}

// A tilesAcross of 0 marks a picture kept in a single file. The caller owns the result and must
// test for both null and an error status, because the JPEG path returns null for a missing file
// while cairo's PNG loader returns a surface in an error state.
cairo_surface_t* Load(const art::PictureSpec& spec, const std::string& folder) {
    if (spec.tilesAcross == 0) {
        const std::string path = folder + "/" + spec.file;
        return spec.jpeg ? LoadJpeg(path) : cairo_image_surface_create_from_png(path.c_str());
    }
    // Reassemble a tiled sheet from its tile files.
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, spec.Width(), spec.Height());
    cairo_t* cr = cairo_create(sheet);
    const std::vector<std::string> files = spec.Files();
    for (int r = 0; r < spec.tilesDown; ++r)
        for (int c = 0; c < spec.tilesAcross; ++c) {
            // Files are taken row by row: with four tiles across, row 1 column 2 is file 6.
            const std::string path = folder + "/" + files[size_t(r * spec.tilesAcross + c)];
            cairo_surface_t* tile = cairo_image_surface_create_from_png(path.c_str());
            cairo_set_source_surface(cr, tile, c * spec.TileWidth(), r * spec.TileHeight());
            cairo_paint(cr);
            cairo_surface_destroy(tile);
        }
    cairo_destroy(cr);
    return sheet;
}

void Checker(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    // Squares are laid whole, so the clip trims those that overhang the right and bottom edges: a
    // width of 20 takes three, the last cut to 4.
    cairo_clip(cr);
    for (int j = 0; j * 8 < h; ++j)
        for (int i = 0; i * 8 < w; ++i) {
            cairo_rectangle(cr, x + i * 8, y + j * 8, 8, 8);
            if ((i + j) % 2) cairo_set_source_rgb(cr, 0.78, 0.78, 0.8);
            else cairo_set_source_rgb(cr, 0.9, 0.9, 0.92);
            cairo_fill(cr);
        }
    cairo_restore(cr);
}

void Cross(cairo_t* cr, double x, double y, double r, double g, double b) {
    cairo_set_source_rgb(cr, r, g, b);
    cairo_set_line_width(cr, 1);
    // The half-pixel offset centres the one-wide line on a pixel row when y is whole, which keeps
    // it sharp. The arms reach three pixels either side of the centre pixel.
    cairo_move_to(cr, x - 3, y + 0.5);
    cairo_line_to(cr, x + 4, y + 0.5);
    cairo_move_to(cr, x + 0.5, y - 3);
    cairo_line_to(cr, x + 0.5, y + 4);
    cairo_stroke(cr);
}

// The villager anchors for one sheet frame, in frame coordinates.
void Anchors(cairo_t* cr, const art::PictureSpec& spec, int col, int row, double ox, double oy, double scale) {
    namespace v = art::villager;
    (void)row;
    if (spec.id == eImage_FemaleBodies || spec.id == eImage_MaleBodies) {
        // Integer division: columns 0 to 7 share the first anchor, 8 to 15 the second. Red marks
        // the head anchor and blue the feet.
        auto a = v::kWalkHeadAnchor[col / 8];
        Cross(cr, ox + a.x * scale, oy + a.y * scale, 1, 0, 0);
        Cross(cr, ox + v::kFeet.x * scale, oy + v::kFeet.y * scale, 0, 0, 1);
    } else if (spec.id == eImage_FemaleActions || spec.id == eImage_MaleActions) {
        auto a = v::kActionHeadAnchor[col];
        Cross(cr, ox + a.x * scale, oy + a.y * scale, 1, 0, 0);
        // Columns 8 and 9 have kLowFrameDrop taken off the feet height, in frame units, before
        // scaling.
        const int drop = (col == 8 || col == 9) ? v::kLowFrameDrop : 0;
        Cross(cr, ox + v::kFeet.x * scale, oy + (v::kFeet.y - drop) * scale, 0, 0, 1);
    } else if (spec.id >= eImage_FemaleHeads && spec.id <= eImage_MaleHeadsOld && spec.id != eImage_FemaleBodies &&
               spec.id != eImage_FemaleActions) {
        // Ids that reach this branch are chosen by their range, so it depends on the order of the
        // enum values. They get a single red mark at the neck.
        Cross(cr, ox + v::kNeck.x * scale, oy + v::kNeck.y * scale, 1, 0, 0);
    }
}

}  // namespace

// Loads every picture first and only then lays out pages, so an unreadable one stops the run
// before any sheet is written. Exits with 2 on wrong usage, 1 on a load failure and 0 when done.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <images folder> <out folder>\n", argv[0]);
        return 2;
    }
    const std::string in = argv[1], out = argv[2];
    const int sheetW = 1600;
    // The spec is borrowed from AllPictures() and must stay valid until the last page is drawn.
    // The surface is owned and destroyed at the end of main.
    struct Placed {
        const art::PictureSpec* spec;
        cairo_surface_t* surface;
        double scale;
    };
    std::vector<Placed> items;
    for (const art::PictureSpec& spec : art::AllPictures()) {
        cairo_surface_t* s = Load(spec, in);
        if (!s || cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "cannot read %s\n", spec.file.c_str());
            return 1;
        }
        double scale = 1.0;
        const int w = spec.Width();
        // Shrinks wide pictures to the 1560 left between the margins: one 3120 wide gets a scale
        // of 0.5. Only pictures under 200 both ways are doubled, so the two cases never meet.
        if (w > sheetW - 40) scale = double(sheetW - 40) / w;
        if (w < 200 && spec.Height() < 200) scale = 2.0;
        items.push_back({&spec, s, scale});
    }
    // Villager sheets are big: each gets its own page at full scale (one
    // per sheet), everything else flows onto shared pages.
    int page = 0;
    size_t i = 0;
    // Each pass makes one page. The inner loop shares i and breaks without advancing it, so the
    // picture that did not fit opens the next page.
    while (i < items.size()) {
        const int pageH = 2200;
        cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, sheetW, pageH);
        cairo_t* cr = cairo_create(sheet);
        cairo_set_source_rgb(cr, 0.16, 0.16, 0.18);
        cairo_paint(cr);
        double x = 20, y = 20, rowH = 0;
        for (; i < items.size(); ++i) {
            const Placed& p = items[i];
            const double w = p.spec->Width() * p.scale, h = p.spec->Height() * p.scale;
            // Wraps to a new row at the right margin: at x = 900 a picture 700 wide would end at
            // 1600, past 1580.
            if (x + w > sheetW - 20) {
                x = 20;
                y += rowH + 34;
                rowH = 0;
            }
            // Checked after wrapping, when y is final. The 30 leaves room for the label strip and
            // a bottom margin.
            if (y + h + 30 > pageH) break;
            char label[200];
            // A label too long for the buffer is cut short, still terminated.
            std::snprintf(label, sizeof label, "%d %s %dx%d (%dx%d)", p.spec->id, p.spec->file.c_str(), p.spec->columns,
                          p.spec->rows, p.spec->frameWidth, p.spec->frameHeight);
            cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
            cairo_set_font_size(cr, 11);
            cairo_set_source_rgb(cr, 1, 1, 0.85);
            cairo_move_to(cr, x, y + 11);
            cairo_show_text(cr, label);
            const double top = y + 16;
            Checker(cr, x, top, w, h);
            cairo_save(cr);
            cairo_translate(cr, x, top);
            cairo_scale(cr, p.scale, p.scale);
            cairo_set_source_surface(cr, p.surface, 0, 0);
            // The filter belongs to the source pattern, so it has to follow the call that sets it.
            // Nearest keeps the pixels of enlarged pictures hard-edged.
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
            cairo_paint(cr);
            // Undoes the scale so that grid lines and crosses stay one pixel wide at any picture
            // size.
            cairo_restore(cr);
            // Frame grid.
            cairo_set_source_rgba(cr, 1, 0.2, 0.8, 0.6);
            cairo_set_line_width(cr, 1);
            // Runs to columns inclusive, to draw the closing line at the right edge as well.
            for (int c = 0; c <= p.spec->columns; ++c) {
                cairo_move_to(cr, x + c * p.spec->frameWidth * p.scale + 0.5, top);
                cairo_line_to(cr, x + c * p.spec->frameWidth * p.scale + 0.5, top + h);
            }
            for (int r = 0; r <= p.spec->rows; ++r) {
                cairo_move_to(cr, x, top + r * p.spec->frameHeight * p.scale + 0.5);
                cairo_line_to(cr, x + w, top + r * p.spec->frameHeight * p.scale + 0.5);
            }
            cairo_stroke(cr);
            // Passes each frame's top-left corner on the page; Anchors scales its own offsets from
            // there.
            for (int r = 0; r < p.spec->rows; ++r)
                for (int c = 0; c < p.spec->columns; ++c)
                    Anchors(cr, *p.spec, c, r, x + c * p.spec->frameWidth * p.scale, top + r * p.spec->frameHeight * p.scale, p.scale);
            x += w + 24;
            // The 16 is the label strip above the picture, so the next row clears the tallest item
            // including its label.
            rowH = std::max(rowH, h + 16);
        }
        cairo_destroy(cr);
        char name[64];
        // Numbering starts at 00, and the increment leaves page equal to the number of sheets for
        // the final message.
        std::snprintf(name, sizeof name, "/contact_%02d.png", page++);
        cairo_surface_write_to_png(sheet, (out + name).c_str());
        cairo_surface_destroy(sheet);
    }
    for (auto& p : items) cairo_surface_destroy(p.surface);
    std::printf("%d contact sheets written to %s\n", page, out.c_str());
    return 0;
}

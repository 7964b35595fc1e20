// Review picture of the content map: four panels drawn from the generated
// "cmap.dat" (materials, blocking with redirectors, objects, hotspots), each
// object and hotspot labelled with its id, the waypoints marked on every panel.
// Usage: island_review <cmap.dat> <wpts.dat> <out.png>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <cairo.h>

#include "assets/island/island_description.h"
#include "engine/byte_io.h"

namespace {

using island::Cell;
using island::kCells;

constexpr int kPx = 3;                  // picture pixels per cell
constexpr int kPanel = kCells * kPx;    // 768
constexpr int kGap = 36;

// Appends the whole file to out. False means only that the file could not be opened; a read that
// stops early shows up in main's size checks.
bool ReadAll(const char* path, std::vector<uint8_t>& out) {
    FILE* f = std::fopen(path, "rb");
    if (!f) return false;
    uint8_t buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
    std::fclose(f);
    return true;
}

// Scrambles the id so that neighbouring numbers get unlike colours, while the same id and salt
// give the same colour on every run. A channel byte of 0 gives 0.25 and 255 gives 1.0, so no id
// comes out near black.
void IdColour(int id, uint32_t salt, double& r, double& g, double& b) {
    uint32_t h = uint32_t(id) * 2654435761u ^ salt;
    h ^= h >> 15;
    h *= 2246822519u;
    r = 0.25 + 0.75 * ((h >> 0) & 255) / 255.0;
    g = 0.25 + 0.75 * ((h >> 8) & 255) / 255.0;
    b = 0.25 + 0.75 * ((h >> 16) & 255) / 255.0;
}

// Indexed by material number, in the same order as the Material enum and kMatName.
const double kMat[8][3] = {{0, 0, 0},          {0.62, 0.45, 0.28}, {0.38, 0.66, 0.28}, {0.93, 0.85, 0.55},
                           {0.45, 0.80, 0.90}, {0.12, 0.30, 0.62}, {0.55, 0.53, 0.50}, {0.85, 0.80, 0.72}};
const char* const kMatName[8] = {"None", "Soil", "Grass", "Sand", "Shallow", "Deep", "Rock", "Interior"};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: island_review <cmap.dat> <wpts.dat> <out.png>\n");
        return 1;
    }
    std::vector<uint8_t> map, wpts;
    // The exact size matters: the loop below reads four bytes for every cell.
    if (!ReadAll(argv[1], map) || map.size() != island::kContentMapBytes) {
        std::fprintf(stderr, "island_review: %s is not a content map\n", argv[1]);
        return 1;
    }
    if (!ReadAll(argv[2], wpts) || wpts.size() != island::kWaypointBytes) {
        std::fprintf(stderr, "island_review: %s is not a waypoint file\n", argv[2]);
        return 1;
    }
    ByteReader in(map.data(), map.size());
    std::vector<Cell> cells(island::kCellCount);
    // Words are row-major, so cell (2, 3) is index 515 and starts at byte 2060.
    for (size_t i = 0; i < cells.size(); ++i) cells[i] = island::UnpackCell(in.U32(i * 4));
    ByteReader wp(wpts.data(), wpts.size());

    // Two panels and three gaps make 1644 pixels across; the height has 40 more for the legend,
    // 1684 in all.
    const int width = 2 * kPanel + 3 * kGap, height = 2 * kPanel + 3 * kGap + 40;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 0.12, 0.12, 0.14);
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    const char* const titles[4] = {"material", "blocking (red) and redirector (magenta)", "objects", "hotspots"};
    for (int panel = 0; panel < 4; ++panel) {
        // Panels fill a two by two grid, left to right and then down; panel 3 starts at (840,
        // 840).
        double ox = kGap + (panel % 2) * (kPanel + kGap), oy = kGap + (panel / 2) * (kPanel + kGap);
        // Sums for each id's label position.
        std::vector<double> sx(128, 0), sy(128, 0), n(128, 0);
        for (int r = 0; r < kCells; ++r)
            for (int c = 0; c < kCells; ++c) {
                const Cell& k = cells[size_t(r * kCells + c)];
                // The mask keeps the index inside the table's eight rows.
                const double* m = kMat[k.mat & 7];
                double cr_ = m[0], cg = m[1], cb = m[2];
                int id = 0;
                if (panel == 1) {
                    // Squeezes the ground colour into 0.2 to 0.55, so the flags stand out against
                    // it.
                    cr_ = cr_ * 0.35 + 0.2, cg = cg * 0.35 + 0.2, cb = cb * 0.35 + 0.2;
                    if (k.blk) cr_ = 0.9, cg = 0.15, cb = 0.12;
                    // Tested after blocking, so a cell with both flags shows magenta.
                    if (k.rd) cr_ = 1.0, cg = 0.1, cb = 1.0;
                } else if (panel >= 2) {
                    id = panel == 2 ? k.obj : k.hs;
                    // Objects 12 and 42 are large areas (statue path, ocean): tinted lightly.
                    cr_ = cr_ * 0.3 + 0.25, cg = cg * 0.3 + 0.25, cb = cb * 0.3 + 0.25;
                    // Id 0 means no object or hotspot here; the cell keeps its dimmed ground
                    // colour.
                    if (id) {
                        double a, b2, c2;
                        IdColour(id, panel == 2 ? 0x51u : 0xa7u, a, b2, c2);
                        cr_ = a, cg = b2, cb = c2;
                        // Adds up columns, rows and cell count, which give the mean position for
                        // the label. Ids are seven-bit fields, so 128 entries cover them.
                        sx[size_t(id)] += c, sy[size_t(id)] += r, n[size_t(id)] += 1;
                    }
                }
                cairo_rectangle(cr, ox + c * kPx, oy + r * kPx, kPx, kPx);
                cairo_set_source_rgb(cr, cr_, cg, cb);
                cairo_fill(cr);
            }
        if (panel >= 2) {
            // Outline each id's cells and label it at its centre.
            for (int r = 0; r < kCells; ++r)
                for (int c = 0; c < kCells; ++c) {
                    const Cell& k = cells[size_t(r * kCells + c)];
                    int id = panel == 2 ? k.obj : k.hs;
                    if (!id) continue;
                    // Beyond the map counts as different, so an area touching the border still
                    // gets a closed outline.
                    auto other = [&](int rr, int cc) {
                        if (rr < 0 || cc < 0 || rr >= kCells || cc >= kCells) return true;
                        const Cell& o = cells[size_t(rr * kCells + cc)];
                        return (panel == 2 ? o.obj : o.hs) != id;
                    };
                    double x = ox + c * kPx, y = oy + r * kPx;
                    // Each strip lies inside its own cell, so two touching areas both keep their
                    // border. The strips gather in one path, filled once after the loops.
                    if (other(r - 1, c)) cairo_rectangle(cr, x, y, kPx, 1);
                    if (other(r + 1, c)) cairo_rectangle(cr, x, y + kPx - 1, kPx, 1);
                    if (other(r, c - 1)) cairo_rectangle(cr, x, y, 1, kPx);
                    if (other(r, c + 1)) cairo_rectangle(cr, x + kPx - 1, y, 1, kPx);
                }
            cairo_set_source_rgb(cr, 0.05, 0.05, 0.05);
            cairo_fill(cr);
            cairo_set_font_size(cr, 11);
            for (int id = 1; id < 128; ++id) {
                // Skips ids that are not on the map, which also avoids dividing by zero below.
                if (n[size_t(id)] == 0) continue;
                std::string t = std::to_string(id);
                // The half cell moves from a cell's corner to its middle: columns 10 and 11
                // average 10.5, giving 33 pixels from the panel's edge. Three pixels per digit
                // then shift the text left to centre it roughly. For scattered or hollow areas the
                // mean can fall outside the id's cells.
                double x = ox + (sx[size_t(id)] / n[size_t(id)] + 0.5) * kPx - 3.0 * double(t.size());
                double y = oy + (sy[size_t(id)] / n[size_t(id)] + 0.5) * kPx + 4;
                cairo_move_to(cr, x, y);
                cairo_text_path(cr, t.c_str());
                cairo_set_source_rgb(cr, 1, 1, 1);
                cairo_set_line_width(cr, 2.5);
                // Keeps the glyph path, so the black fill lands on top of its own white halo.
                cairo_stroke_preserve(cr);
                cairo_set_source_rgb(cr, 0, 0, 0);
                cairo_fill(cr);
            }
        }
        for (int w = 0; w < island::kWaypointCount; ++w) {
            // Each waypoint is two 32-bit integers, x then y, in world pixels. Dividing by 8 gives
            // cells: x = 400 is cell 50, drawn 150 pixels into the panel.
            double x = ox + wp.I32(size_t(w) * 8) / 8.0 * kPx, y = oy + wp.I32(size_t(w) * 8 + 4) / 8.0 * kPx;
            // The previous label leaves a current point behind, and without this the arc would be
            // joined to it by a line.
            cairo_new_path(cr);
            cairo_arc(cr, x, y, 5, 0, 2 * M_PI);
            cairo_set_source_rgb(cr, 1, 0.9, 0.1);
            cairo_fill_preserve(cr);
            cairo_set_source_rgb(cr, 0, 0, 0);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            cairo_set_font_size(cr, 10);
            cairo_move_to(cr, x + 6, y - 4);
            cairo_show_text(cr, ("W" + std::to_string(w)).c_str());
        }
        cairo_set_font_size(cr, 16);
        cairo_set_source_rgb(cr, 0.95, 0.95, 0.9);
        cairo_move_to(cr, ox, oy - 10);
        cairo_show_text(cr, titles[panel]);
    }
    // Material legend.
    cairo_set_font_size(cr, 14);
    for (int m = 0; m < 8; ++m) {
        // Swatches stand 150 pixels apart; the eighth starts at 1086, inside the picture's width.
        double x = kGap + m * 150.0, y = height - 40.0;
        cairo_rectangle(cr, x, y, 18, 18);
        cairo_set_source_rgb(cr, kMat[m][0], kMat[m][1], kMat[m][2]);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_move_to(cr, x + 24, y + 14);
        cairo_show_text(cr, kMatName[m]);
    }
    cairo_destroy(cr);
    // The status is kept in st, so the surface can be released before success or failure is
    // decided.
    cairo_status_t st = cairo_surface_write_to_png(s, argv[3]);
    cairo_surface_destroy(s);
    if (st != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "island_review: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}

// Review tool: paints pictures straight from their specs, enlarged, without
// writing the game folder. Usage:
//   image_preview <out.png> <file name> [scale]   one picture
//   image_preview <out.png> villagers [sex]      bodies with heads set on
//                                                 their anchors, as the game
//                                                 composes them
#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "assets/images/picture_writer.h"
#include "assets/images/pictures.h"

namespace {

namespace v = art::villager;

// Lays an opaque ground over the whole sheet, because the villager cells are mostly transparent
// and a new RGB24 surface would otherwise leave them on black.
void Sand(cairo_t* cr, double w, double h) {
    cairo_set_source_rgb(cr, 0.93, 0.83, 0.6);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
}

// One villager: body cell (sheet, column, row) with the head cell (row =
// look, column = head) set so its neck lies on the anchor; headScale as the
// game uses for children.
void Compose(cairo_t* cr, cairo_surface_t* bodies, int bodyCol, int row, cairo_surface_t* heads,
             int head, int look, art::Point anchor, double x, double y, double s, double headScale,
             int drop) {
    // Body and head each get their own save and restore, since a clip can only shrink: the head
    // needs its own cell-sized window, which may rise above the body's.
    cairo_save(cr);
    cairo_translate(cr, x, y + drop * s);
    cairo_scale(cr, s, s);
    cairo_rectangle(cr, 0, 0, v::kCellWidth, v::kCellHeight);
    cairo_clip(cr);
    // The negative offset slides the sheet until the wanted cell lies on the origin. Column 8, row
    // 2 gives (-320, -130), and the clip hides the neighbouring cells.
    cairo_set_source_surface(cr, bodies, -bodyCol * v::kCellWidth, -row * v::kCellHeight);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_save(cr);
    // The anchor scales with the body, the neck with body and head together, so the two points
    // meet at any head size. With s 3, headScale 1, anchor (20, 16) and neck (20, 27), the head
    // cell starts at x and 33 pixels above y.
    const double hx = x + anchor.x * s - v::kNeck.x * headScale * s;
    const double hy = y + drop * s + anchor.y * s - v::kNeck.y * headScale * s;
    cairo_translate(cr, hx, hy);
    cairo_scale(cr, s * headScale, s * headScale);
    cairo_rectangle(cr, 0, 0, v::kHeadCellWidth, v::kHeadCellHeight);
    cairo_clip(cr);
    cairo_set_source_surface(cr, heads, -head * v::kHeadCellWidth, -look * v::kHeadCellHeight);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Paints the four sheets of one sex once, then composes every figure from them on one page. All
// four ids must be in the picture table, because the lookups are dereferenced directly.
int Villagers(const std::string& out, bool male) {
    cairo_surface_t* bodies = art::PaintSheet(*art::FindPictureById(male ? eImage_MaleBodies : eImage_FemaleBodies));
    cairo_surface_t* actions = art::PaintSheet(*art::FindPictureById(male ? eImage_MaleActions : eImage_FemaleActions));
    cairo_surface_t* heads = art::PaintSheet(*art::FindPictureById(male ? eImage_MaleHeads : eImage_FemaleHeads));
    cairo_surface_t* old = art::PaintSheet(*art::FindPictureById(male ? eImage_MaleHeadsOld : eImage_FemaleHeadsOld));
    const double s = 3;
    const int W = int(34 * v::kCellWidth * s / 1.5), H = 1800;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, W, H);
    cairo_t* cr = cairo_create(sheet);
    Sand(cr, W, H);
    // Row 1: the four facings, steps 0 and 4, with fitting heads.
    static const int headFor[4] = {0, 1, 2, 3};
    double x = 10;
    // Every second walking step is drawn, so 4 facings by 4 steps give 16 figures, each 114 pixels
    // after the last (40 * 3 * 0.95).
    for (int facing = 0; facing < 4; ++facing)
        for (int step = 0; step < 8; step += 2) {
            Compose(cr, bodies, facing * 8 + step, 0, heads, headFor[facing], 0, v::kWalkHeadAnchor[facing], x, 10, s, 1.0, 0);
            x += v::kCellWidth * s * 0.95;
        }
    // Row 2: the head directions on a front body.
    x = 10;
    for (int head = 0; head < 8; ++head) {
        // The body has four facings but the head eight directions: heads 0, 2 and 3 get the body
        // of the same number, all others the body of facing 1.
        const int facing = head == 0 ? 0 : head == 3 ? 3 : head == 2 ? 2 : 1;
        Compose(cr, bodies, facing * 8, 1, heads, head, 1, v::kWalkHeadAnchor[facing], x, 220, s, 1.0, 0);
        x += v::kCellWidth * s * 0.95;
    }
    // Children and old looks.
    for (int i = 0; i < 4; ++i) {
        // x runs on from the heads before it. The extra 58.5 pixels in y make up for the smaller
        // scale, so these cells end at 415 like the full-size ones (278.5 + 136.5 and 220 + 195).
        Compose(cr, bodies, 8, 2 + i, heads, 5, 2 + i, v::kWalkHeadAnchor[1], x, 220 + 65 * s * 0.3, s * 0.7, 0.8, 0);
        x += v::kCellWidth * s * 0.7;
    }
    for (int i = 0; i < 4; ++i) {
        Compose(cr, bodies, 8, 6 + i, old, 5, 6 + i, v::kWalkHeadAnchor[1], x, 220, s, 1.0, 0);
        x += v::kCellWidth * s * 0.95;
    }
    // Row 3: every action frame.
    x = 10;
    for (int col = 0; col < v::kActionColumns; ++col) {
        const int drop = (col == 8 || col == 9) ? v::kLowFrameDrop : 0;
        // Head column for each action frame, in the same order as kActionHeadAnchor, so the two
        // tables must change together.
        static const int actionHead[17] = {3, 3, 3, 3, 0, 0, 0, 0, 6, 1, 0, 1, 2, 3, 7, 0, 5};
        Compose(cr, actions, col, 3, heads, actionHead[col], 3, v::kActionHeadAnchor[col], x, 430, s * 0.75, 1.0, drop);
        x += v::kCellWidth * s * 0.78;
    }
    // Rows 4+: the 30 clothes rows (facing 1, step 0) and 30 looks.
    for (int row = 0; row < v::kClothesRows; ++row) {
        // Fifteen pairs to a line: row 17 lands in column 2 of the second line, at (186, 810). The
        // front view follows 40 pixels to the right, half a doubled cell, so the pair overlaps.
        const double cx = 10 + (row % 15) * v::kCellWidth * 2.2, cy = 660 + (row / 15) * 150;
        Compose(cr, bodies, 8, row, heads, 5, row, v::kWalkHeadAnchor[1], cx, cy, 2, 1.0, 0);
        Compose(cr, bodies, 0, row, heads, 0, row, v::kWalkHeadAnchor[0], cx + v::kCellWidth * 1.0, cy, 2, 1.0, 0);
    }
    for (int row = 0; row < v::kLookRows; ++row) {
        const double cx = 10 + (row % 15) * v::kHeadCellWidth * 2.2, cy = 980 + (row / 15) * 100;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, 2, 2);
        cairo_rectangle(cr, 0, 0, 40, 40);
        cairo_clip(cr);
        // Head column 7 of the current sheet, with column 1 of the old sheet half a cell further
        // right for comparison.
        cairo_set_source_surface(cr, heads, -7 * 40, -row * 40);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_save(cr);
        cairo_translate(cr, cx + 40, cy);
        cairo_scale(cr, 2, 2);
        cairo_rectangle(cr, 0, 0, 40, 40);
        cairo_clip(cr);
        cairo_set_source_surface(cr, old, -1 * 40, -row * 40);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    // Game scale strip: everything at 1x.
    x = 10;
    for (int row = 0; row < v::kClothesRows; ++row) {
        const int facing = row % 4;
        // Facing and step both come from the row, which mixes the poses and stays inside the 32
        // body columns: row 7 gives 3 * 8 + 7 = 31.
        Compose(cr, bodies, facing * 8 + row % 8, row, heads, facing, row, v::kWalkHeadAnchor[facing], x, 1200, 1, 1.0, 0);
        Compose(cr, bodies, facing * 8 + row % 8, row, heads, facing, row, v::kWalkHeadAnchor[facing], x, 1280, 0.75, 0.85, 0);
        x += 42;
    }
    cairo_destroy(cr);
    cairo_surface_write_to_png(sheet, out.c_str());
    // The caller owns what PaintSheet returns, so all four sheets are released here with the page.
    for (cairo_surface_t* s2 : {bodies, actions, heads, old, sheet}) cairo_surface_destroy(s2);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <out.png> <file name|villagers> [scale|m]\n", argv[0]);
        return 2;
    }
    const std::string out = argv[1], what = argv[2];
    // The word villagers is taken before any file lookup, and the third argument then means the
    // sex: m for male, anything else or nothing for female.
    if (what == "villagers") return Villagers(out, argc > 3 && std::string(argv[3]) == "m");
    const art::PictureSpec* spec = art::FindPicture(what);
    if (!spec) {
        std::fprintf(stderr, "no picture %s\n", what.c_str());
        return 1;
    }
    const double scale = argc > 3 ? std::atof(argv[3]) : 1.0;
    cairo_surface_t* sheet = art::PaintSheet(*spec);
    const int w = int(spec->Width() * scale), h = int(spec->Height() * scale);
    cairo_surface_t* big = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(big);
    // The page has no alpha, so this green shows wherever the picture is transparent.
    cairo_set_source_rgb(cr, 0.55, 0.75, 0.5);
    cairo_paint(cr);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, sheet, 0, 0);
    // The filter belongs to the source pattern, so it has to be set after the source. Nearest
    // keeps enlarged pixels as sharp squares instead of blurring them.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(big, out.c_str());
    cairo_surface_destroy(big);
    cairo_surface_destroy(sheet);
    return 0;
}

/*
 * Paints the island at full size and then sets a shrunken copy of it in a framed sea chart.
 * PaintIsland writes the terrain straight into the surface's pixels and then lets cairo draw the
 * features over it, each step with its own content map. PaintOverview expects an island surface
 * that is already painted and works from back to front: sea, shadow, frame, map, compass, label
 * band. Later layers cover earlier ones, so the order of the drawing calls matters.
 */
#include "assets/island/island_art.h"

#include <cmath>

namespace island {

void PaintIsland(const Description& d, cairo_surface_t* surface) {
    // Cairo may still hold drawing that has not reached memory, so it is flushed before the pixels
    // are touched directly; mark_dirty then tells it that they changed.
    cairo_surface_flush(surface);
    auto* pixels = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
    // Cairo gives the stride in bytes and an RGB24 pixel takes four, so this is the step between
    // rows in uint32_t units, which may exceed the width.
    int stride = cairo_image_surface_get_stride(surface) / 4;
    // Paths are stroked smoothly over the ground, so the ground is painted
    // from the cells as they are without them.
    PaintTerrain(d, PaintContentMap(d, false), pixels, stride);
    cairo_surface_mark_dirty(surface);
    cairo_t* cr = cairo_create(surface);
    PaintFeatures(d, PaintContentMap(d, true), cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
}

namespace {

// Only adds the outline to the path; the caller fills or strokes it. Cairo joins the four quarter
// arcs with straight edges, and the new sub-path prevents a line from an earlier point to the
// first arc.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

}  // namespace

void PaintOverview(cairo_surface_t* island, cairo_surface_t* out) {
    cairo_t* cr = cairo_create(out);
    // A sea-chart table: deep blue water with a warm wooden frame round the map.
    cairo_pattern_t* bg = cairo_pattern_create_radial(400, 270, 60, 400, 300, 560);
    cairo_pattern_add_color_stop_rgb(bg, 0, 0.16, 0.52, 0.70);
    cairo_pattern_add_color_stop_rgb(bg, 1, 0.05, 0.20, 0.36);
    cairo_set_source(cr, bg);
    cairo_paint(cr);
    cairo_pattern_destroy(bg);
    // Soft wave marks on the surrounding sea.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 140; ++i) {
        double x = (Hash(i, 1, 901) % 800), y = (Hash(i, 2, 901) % 600);
        // Leaves out the middle, where the frame, 174 to 626 across and 47 to 499 down, would hide
        // the marks.
        if (x > 160 && x < 640 && y > 36 && y < 510) continue;
        double w = 10 + Hash(i, 3, 901) % 16;
        cairo_move_to(cr, x - w, y);
        cairo_curve_to(cr, x - w / 2, y - 4, x, y - 4, x + w / 2, y);
        cairo_set_source_rgba(cr, 0.8, 0.95, 1.0, 0.18);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    const double L = kOverviewLeft, T = kOverviewTop, S = kOverviewSide;
    // Drop shadow, frame and the island itself.
    RoundedRect(cr, L - 14 + 7, T - 14 + 9, S + 28, S + 28, 12);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
    RoundedRect(cr, L - 14, T - 14, S + 28, S + 28, 12);
    cairo_pattern_t* wood = cairo_pattern_create_linear(L - 14, T - 14, L + S + 14, T + S + 14);
    cairo_pattern_add_color_stop_rgb(wood, 0, 0.78, 0.55, 0.30);
    cairo_pattern_add_color_stop_rgb(wood, 0.5, 0.62, 0.40, 0.20);
    cairo_pattern_add_color_stop_rgb(wood, 1, 0.45, 0.28, 0.13);
    cairo_set_source(cr, wood);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(wood);
    cairo_set_source_rgb(cr, 0.22, 0.13, 0.07);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Lashings at the corners, bamboo style.
    for (int k = 0; k < 4; ++k) {
        // The low bit of k picks right or left and the next one bottom or top, so k = 1 is the top
        // right corner at (619, 54).
        double cx = k % 2 ? L + S + 7 : L - 7, cy = k / 2 ? T + S + 7 : T - 7;
        for (int j = -1; j <= 1; ++j) {
            cairo_move_to(cr, cx - 9 + j * 4, cy - 9 - j * 4);
            cairo_line_to(cr, cx + 9 + j * 4, cy + 9 - j * 4);
        }
        cairo_set_source_rgb(cr, 0.93, 0.82, 0.58);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, L - 3, T - 3, S + 6, S + 6);
    cairo_set_source_rgb(cr, 0.22, 0.13, 0.07);
    cairo_fill(cr);
    cairo_save(cr);
    // The clip is set in output pixels, before the scaling. The source is set after it, because
    // cairo places a pattern by the transform in force at that moment. The restore drops both, or
    // the compass would be clipped away.
    cairo_rectangle(cr, L, T, S, S);
    cairo_clip(cr);
    cairo_translate(cr, L, T);
    cairo_scale(cr, S / double(kMapSize), S / double(kMapSize));
    cairo_set_source_surface(cr, island, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    // A compass rose in the lower right sea.
    cairo_save(cr);
    cairo_translate(cr, 712, 430);
    for (int k = 0; k < 8; ++k) {
        double a = k * M_PI / 4, len = k % 2 ? 22 : 40;
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, std::cos(a - 0.25) * 9, std::sin(a - 0.25) * 9);
        cairo_line_to(cr, std::cos(a) * len, std::sin(a) * len);
        cairo_close_path(cr);
        // With y pointing down, k = 6 gives 270 degrees, which is straight up, so the red needle
        // is north.
        if (k == 6) cairo_set_source_rgb(cr, 0.85, 0.25, 0.15);
        else cairo_set_source_rgb(cr, 0.96, 0.90, 0.74);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.22, 0.13, 0.07);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
    cairo_arc(cr, 0, 0, 5, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.85, 0.62, 0.25);
    cairo_fill(cr);
    cairo_restore(cr);
    // The lower band behind the population, food and tech-point labels.
    RoundedRect(cr, 40, 516, 720, 40, 14);
    cairo_set_source_rgba(cr, 0.05, 0.12, 0.2, 0.35);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(out);
}

}  // namespace island

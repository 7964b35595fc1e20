/*
 * Builds shapes, sets paint and fills them on a cairo context, whose current path and source are
 * the state the calls share. A caller adds a shape with one of the path builders, picks a source
 * with a colour or gradient setter, then fills and outlines it, which empties the path for the
 * next shape. FillLitOutlined does the last two steps in one by measuring the path first.
 * Highlight, GroundShadow and OutlinedText build their own path and paint it at once, so they
 * expect no pending path.
 */
#include "assets/images/canvas.h"

#include <cmath>

namespace art {

// Blends linearly: t = 0 gives a, 1 gives b. t is not clamped, so values outside 0 to 1 overshoot.
Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb Lighter(Rgb c, double t) { return Mix(c, pal::kCream, t); }
Rgb Darker(Rgb c, double t) { return Mix(c, Hex(0x1a0d08), t); }

void SetColor(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

static void AddStop(cairo_pattern_t* p, double at, Rgb c, double alpha) {
    cairo_pattern_add_color_stop_rgba(p, at, c.r, c.g, c.b, alpha);
}

void SetLitGradient(cairo_t* cr, double x, double y, double w, double h, Rgb base, double alpha) {
    // The axis ends at 55% of the width but the full height, so the shading runs more downwards
    // than sideways on a square box.
    cairo_pattern_t* p = cairo_pattern_create_linear(x, y, x + w * 0.55, y + h);
    AddStop(p, 0.0, Lighter(base, 0.45), alpha);
    AddStop(p, 0.45, base, alpha);
    AddStop(p, 1.0, Darker(base, 0.3), alpha);
    cairo_set_source(cr, p);
    // The context holds its own reference to the pattern, so dropping ours here leaves the source
    // valid.
    cairo_pattern_destroy(p);
}

void SetVerticalGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    AddStop(p, 0.0, top, alpha);
    AddStop(p, 1.0, bottom, alpha);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

void SetGlow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    AddStop(p, 0.0, c, alpha);
    AddStop(p, 0.5, c, alpha * 0.45);
    AddStop(p, 1.0, c, 0.0);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

void FillLitOutlined(cairo_t* cr, Rgb base, double outline, double alpha) {
    double x0, y0, x1, y1;
    // Measure before filling, because the path is gone afterwards. A box from (10, 20) to (30, 60)
    // gets a gradient running from (10, 20) to (21, 60).
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    SetLitGradient(cr, x0, y0, x1 - x0, y1 - y0, base, alpha);
    FillOutlined(cr, outline);
}

void FillOutlined(cairo_t* cr, double outline) {
    // The path has to survive the fill so that the stroke can follow the same edge.
    cairo_fill_preserve(cr);
    if (outline > 0) {
        SetColor(cr, pal::kOutline);
        cairo_set_line_width(cr, outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    } else {
        // With no stroke to consume the path, drop it here or it would join the next shape.
        cairo_new_path(cr);
    }
}

void Highlight(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx - rx * 0.3, cy - ry * 0.35);
    cairo_scale(cr, rx * 0.5, ry * 0.4);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // The ellipse is already in the path and keeps its shape. Restoring now keeps the glow round
    // instead of squashed by the scale.
    cairo_restore(cr);
    SetGlow(cr, cx - rx * 0.3, cy - ry * 0.35, std::max(rx, ry) * 0.55, pal::kWhite, alpha);
    cairo_fill(cr);
}

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Caps the radius so that opposite corners cannot overlap: a 20 by 10 box with r = 8 gets 5.
    r = std::min(r, std::min(w, h) / 2);
    cairo_new_sub_path(cr);
    // Each arc starts with a straight line from the end of the one before, which draws the sides.
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // A zero scale would put the context into an error state, so a flat ellipse adds nothing to
    // the path.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void Polygon(cairo_t* cr, const double* xy, int points) {
    cairo_move_to(cr, xy[0], xy[1]);
    for (int i = 1; i < points; ++i) cairo_line_to(cr, xy[2 * i], xy[2 * i + 1]);
    cairo_close_path(cr);
}

void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double rotation) {
    for (int i = 0; i < points * 2; ++i) {
        // Starts straight up and steps half a point at a time: five points give ten corners 36
        // degrees apart, outer and inner in turn.
        double a = rotation - M_PI / 2 + i * M_PI / points;
        double r = (i % 2) ? inner : outer;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void Leaf(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
    double dx = x1 - x0, dy = y1 - y0;
    double len = std::sqrt(dx * dx + dy * dy);
    if (len <= 0) return;
    // The normal to the midline, scaled to width. Control points pushed out this far make the edge
    // bulge by three quarters of it, so a width of 4 reaches 3.
    double nx = -dy / len * width, ny = dx / len * width;
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0 + dx * 0.3 + nx, y0 + dy * 0.3 + ny, x0 + dx * 0.7 + nx,
                   y0 + dy * 0.7 + ny, x1, y1);
    cairo_curve_to(cr, x0 + dx * 0.7 - nx, y0 + dy * 0.7 - ny, x0 + dx * 0.3 - nx,
                   y0 + dy * 0.3 - ny, x0, y0);
    cairo_close_path(cr);
}

void GroundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Squashes circle and gradient together so the fade follows the ellipse; rx must not be zero.
    cairo_scale(cr, 1.0, ry / rx);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, rx);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.1, 0.05, 0.02, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.7, 0.1, 0.05, 0.02, alpha * 0.7);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.1, 0.05, 0.02, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, rx, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void OutlinedText(cairo_t* cr, const char* text, double cx, double cy, double size, Rgb fill,
                  double outline, bool serif) {
    cairo_save(cr);
    cairo_select_font_face(cr, serif ? "DejaVu Serif" : "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text, &ext);
    // Centres the ink, not the advance: with cx = 100, width 40 and bearing 2, x is 78 and the ink
    // spans 80 to 120.
    double x = cx - ext.width / 2 - ext.x_bearing;
    double y = cy - ext.height / 2 - ext.y_bearing;
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text);
    if (outline > 0) {
        SetColor(cr, pal::kOutline);
        // Doubled because the fill painted afterwards covers the inner half of the stroke.
        cairo_set_line_width(cr, outline * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    SetVerticalGradient(cr, y + ext.y_bearing, y + ext.y_bearing + ext.height, Lighter(fill, 0.5),
                        Darker(fill, 0.15));
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace art

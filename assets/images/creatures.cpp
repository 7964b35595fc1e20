// Birds and their shadows, sharks by heading, dragonflies and the menu
// hummingbirds, each animated across its frames.
#include <cmath>

#include "assets/images/canvas.h"
#include "assets/images/painters.h"

namespace art {

namespace {

// A little tropical songbird side on, facing right, feet at (x, y + 10):
// pose 0 standing, 1 pecking (head down), 2 flying with wing beat 0-3.
void Songbird(cairo_t* cr, double x, double y, int pose, int beat) {
    const Rgb body = pal::kBlue, belly = pal::kGold, head = pal::kSea;
    const double tilt = pose == 1 ? 0.5 : pose == 2 ? 0.05 : -0.15;
    if (pose != 2) {
        for (int s : {-2, 2}) {
            cairo_move_to(cr, x + s, y + 3);
            cairo_line_to(cr, x + s + 1, y + 10);
            cairo_line_to(cr, x + s + 3.5, y + 10);
        }
        SetColor(cr, pal::kOrangeDark);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // Wing behind for the flying beats.
    static const double lift[4] = {-11, -4, 5, -4};
    if (pose == 2) {
        cairo_move_to(cr, x - 1, y - 2);
        cairo_curve_to(cr, x - 4, y + lift[beat] * 0.5, x - 8, y + lift[beat], x - 9, y + lift[beat] * 1.1);
        cairo_curve_to(cr, x - 2, y + lift[beat] * 0.6, x + 3, y - 1, x + 4, y - 1);
        cairo_close_path(cr);
        FillLitOutlined(cr, Darker(body, 0.25), 1.0);
    }
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, tilt);
    // Tail.
    const double tail[] = {-6, -1, -15, -4, -14, 2, -6, 3};
    Polygon(cr, tail, 4);
    FillLitOutlined(cr, Darker(body, 0.2), 1.0);
    Ellipse(cr, 0, 0, 8, 5.2);
    FillLitOutlined(cr, body, 1.1);
    Ellipse(cr, 1.5, 2, 5.5, 2.8);
    SetColor(cr, belly);
    cairo_fill(cr);
    // Folded wing on the ground.
    if (pose != 2) {
        Leaf(cr, -4, -1, 5, -2, 3);
        SetColor(cr, Darker(body, 0.3));
        FillOutlined(cr, 0.8);
    }
    const double hx = 7, hy = -4;
    Ellipse(cr, hx, hy, 4.2, 4);
    FillLitOutlined(cr, head, 1.0);
    const double beak[] = {hx + 3.5, hy - 1.2, hx + 8, hy + 0.6, hx + 3.5, hy + 1.6};
    Polygon(cr, beak, 3);
    SetColor(cr, pal::kOrange);
    FillOutlined(cr, 0.8);
    Ellipse(cr, hx + 1.2, hy - 0.8, 1.3, 1.3);
    SetColor(cr, pal::kWhite);
    cairo_fill(cr);
    Ellipse(cr, hx + 1.5, hy - 0.8, 0.7, 0.7);
    SetColor(cr, pal::kOutline);
    cairo_fill(cr);
    cairo_restore(cr);
    // Wing in front for the flying beats.
    if (pose == 2) {
        cairo_move_to(cr, x - 2, y - 1);
        cairo_curve_to(cr, x, y + lift[beat] * 0.6, x + 2, y + lift[beat] * 1.1, x - 1, y + lift[beat] * 1.35);
        cairo_curve_to(cr, x - 4, y + lift[beat], x - 5, y + 1, x - 3, y + 1);
        cairo_close_path(cr);
        FillLitOutlined(cr, body, 1.0);
    }
}

}  // namespace

void PaintCreature(cairo_t* cr, const Frame& f) {
    const double cx = f.w / 2, cy = f.h / 2;
    switch (f.variant) {
    case kCreatureBird: {
        // Frames 0-3 on the ground (standing, pecking; facing right, then
        // left), 4-7 flying right and 8-11 flying left, four wing beats each.
        const bool flying = f.index >= 4;
        const bool left = flying ? f.index >= 8 : f.index >= 2;
        cairo_save(cr);
        if (left) {
            cairo_translate(cr, f.w, 0);
            cairo_scale(cr, -1, 1);
        }
        if (flying)
            Songbird(cr, cx, cy + 2, 2, (f.index - 4) % 4);
        else
            Songbird(cr, cx, cy + 3, f.index % 2, 0);
        cairo_restore(cr);
        break;
    }
    case kCreatureBirdShadow: {
        // A soft shadow under the bird, wings a little spread.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, 1.0, 0.45);
        cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 14);
        cairo_pattern_add_color_stop_rgba(p, 0, 0.06, 0.1, 0.12, 0.45);
        cairo_pattern_add_color_stop_rgba(p, 0.6, 0.06, 0.1, 0.12, 0.3);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.06, 0.1, 0.12, 0);
        cairo_set_source(cr, p);
        Ellipse(cr, 0, 0, 14, 12);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        cairo_restore(cr);
        Ellipse(cr, cx, cy, 6, 3);
        SetColor(cr, Hex(0x102030), 0.2);
        cairo_fill(cr);
        break;
    }
    case kCreatureShark: {
        // A shark gliding just under the surface, its dorsal fin cutting the
        // water; one frame per heading (the game picks frame 3 moving down,
        // 1 moving right, 7 up and 5 left, the diagonals between).
        const double heading = M_PI / 4 + f.index * M_PI / 4;  // clockwise from north
        const double sway = std::sin(f.index * 1.7) * 0.12;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, heading);
        // Wake lines trailing behind.
        for (int s : {-1, 1}) {
            cairo_move_to(cr, s * 5, -4);
            cairo_curve_to(cr, s * 9, 4, s * 12, 12, s * 15, 20);
        }
        SetColor(cr, pal::kFoam, 0.35);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        cairo_push_group(cr);
        // Pectoral fins.
        for (int s : {-1, 1}) {
            cairo_move_to(cr, s * 5, -10);
            cairo_curve_to(cr, s * 14, -6, s * 19, 2, s * 20, 6);
            cairo_curve_to(cr, s * 12, 2, s * 7, 0, s * 4, -2);
            cairo_close_path(cr);
        }
        // Body and the crescent tail, bending a little.
        cairo_move_to(cr, 0, -30);
        cairo_curve_to(cr, 8, -26, 9, -6, 6, 6);
        cairo_curve_to(cr, 4, 14, 2 + sway * 10, 20, 1 + sway * 14, 24);
        cairo_line_to(cr, 9 + sway * 20, 32);
        cairo_line_to(cr, sway * 16, 27);
        cairo_line_to(cr, -8 + sway * 16, 33);
        cairo_line_to(cr, -1 + sway * 14, 24);
        cairo_curve_to(cr, -2 + sway * 10, 20, -4, 14, -6, 6);
        cairo_curve_to(cr, -9, -6, -8, -26, 0, -30);
        cairo_close_path(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        SetVerticalGradient(cr, -30, 34, Hex(0x4f7f9c), Hex(0x1f4a6a));
        cairo_fill_preserve(cr);
        SetColor(cr, Hex(0x0e2a40));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        // The lighter back stripe along the spine.
        Leaf(cr, 0, -24, 0, 14, 2.5);
        SetColor(cr, Hex(0x8fb4c8), 0.5);
        cairo_fill(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.62);
        cairo_restore(cr);
        // The dorsal fin stands upright above the water whatever the heading,
        // its sloped back edge trailing the way the shark came from.
        const double dx = std::sin(heading), dy = -std::cos(heading);
        const double fx = cx - dx * 2, fy = cy - dy * 2 + 2;
        Ellipse(cr, fx, fy + 1, 11, 3.5);
        SetColor(cr, pal::kFoam, 0.75);
        cairo_fill(cr);
        // Side on the fin shows its swept-back shape; head or tail on, a
        // narrow upright blade.
        const double side = std::fabs(dx) > 0.3 ? (dx >= 0 ? 1 : -1) : 0;
        if (side != 0) {
            cairo_move_to(cr, fx + 7 * side, fy);
            cairo_curve_to(cr, fx + 3 * side, fy - 8, fx - 1 * side, fy - 14, fx - 6 * side, fy - 18);
            cairo_curve_to(cr, fx - 5 * side, fy - 10, fx - 6 * side, fy - 4, fx - 8 * side, fy);
        } else {
            cairo_move_to(cr, fx - 4, fy);
            cairo_curve_to(cr, fx - 2, fy - 8, fx - 1, fy - 14, fx, fy - 17);
            cairo_curve_to(cr, fx + 1, fy - 14, fx + 2, fy - 8, fx + 4, fy);
        }
        cairo_close_path(cr);
        SetLitGradient(cr, fx - 8, fy - 18, 16, 18, Hex(0x5a7386));
        FillOutlined(cr, 1.3);
        for (int s : {-1, 1}) {
            cairo_move_to(cr, fx + s * 8, fy + 1);
            cairo_curve_to(cr, fx + s * 12, fy + 2, fx + s * 14, fy + 1, fx + s * 16, fy - 1);
        }
        SetColor(cr, pal::kWhite, 0.85);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        break;
    }
    case kCreatureDragonfly: {
        // 6 wing frames across, 4 colour rows down.
        static const Rgb bodies[4] = {pal::kSea, pal::kRed, pal::kLeaf, pal::kPurple};
        const double beat = (f.column % 2) ? 0.35 : -0.25;
        for (int s : {-1, 1}) {
            for (int k = 0; k < 2; ++k) {
                cairo_save(cr);
                cairo_translate(cr, cx, cy - 2 + k * 4);
                cairo_rotate(cr, s * (M_PI / 2 - beat - k * 0.3));
                Ellipse(cr, 0, -6, 2.4, 6);
                cairo_restore(cr);
                SetColor(cr, pal::kWhite, 0.6);
                FillOutlined(cr, 0.6);
            }
        }
        RoundRect(cr, cx - 1.5, cy - 6, 3, 15, 1.5);
        SetLitGradient(cr, cx - 1.5, cy - 6, 3, 15, bodies[f.row % 4]);
        FillOutlined(cr, 0.8);
        Ellipse(cr, cx, cy - 6, 2.4, 2.2);
        SetColor(cr, bodies[f.row % 4]);
        FillOutlined(cr, 0.7);
        break;
    }
    case kCreatureHummingbird: {
        // Row = bird; columns: 0 flying left, 1 hovering facing left,
        // 2 flying right, 3 hovering facing right.
        const bool right = f.column >= 2;
        const bool hover = f.column % 2 == 1;
        static const Rgb colours[2] = {pal::kLeaf, pal::kPurple};
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        if (right) cairo_scale(cr, -1, 1);
        if (!hover) cairo_rotate(cr, -0.25);
        Ellipse(cr, 2, 2, 8, 5);
        SetLitGradient(cr, -6, -3, 16, 10, colours[f.row % 2]);
        FillOutlined(cr, 1.0);
        Ellipse(cr, -5, -2, 4, 4);
        SetLitGradient(cr, -9, -6, 8, 8, colours[f.row % 2]);
        FillOutlined(cr, 1.0);
        cairo_move_to(cr, -8, -2);
        cairo_line_to(cr, -15, -1);
        SetColor(cr, pal::kOutline);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        Ellipse(cr, 3, -5, 3, hover ? 9 : 6);
        SetColor(cr, pal::kWhite, 0.55);
        FillOutlined(cr, 0.7);
        Ellipse(cr, -1, 8, 2, 1.5);
        SetColor(cr, pal::kRed);
        cairo_fill(cr);
        Ellipse(cr, -6, -3, 0.9, 0.9);
        SetColor(cr, pal::kOutline);
        cairo_fill(cr);
        const double tail[] = {9, 3, 15, 0, 15, 7};
        Polygon(cr, tail, 3);
        SetColor(cr, Darker(colours[f.row % 2], 0.3));
        FillOutlined(cr, 0.8);
        cairo_restore(cr);
        break;
    }
    default: break;
    }
}

}  // namespace art

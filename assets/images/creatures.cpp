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
        // Seen from above, head up: 6 frames of one wing beat across, 4
        // colours down. The wings sweep up and down (shortening as they
        // rise out of view), the hind pair half a beat behind the front.
        static const Rgb bodies[4] = {pal::kSea, pal::kRed, pal::kLeaf, pal::kPurple};
        const Rgb body = bodies[f.row % 4];
        const double phase = f.column * 2 * M_PI / 6;
        for (int pair = 1; pair >= 0; --pair) {
            const double p = phase + pair * M_PI * 0.5;
            const double sweep = std::sin(p) * 0.28, span = 0.72 + 0.28 * std::cos(p);
            for (int s : {-1, 1}) {
                cairo_save(cr);
                cairo_translate(cr, cx, cy - 3 + pair * 3);
                cairo_rotate(cr, s * (M_PI / 2 + (pair ? 0.22 : -0.12) + sweep));
                cairo_scale(cr, 1, span);
                Ellipse(cr, 0, -5.5, 2.1, 5.8);
                cairo_restore(cr);
                cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 1, cx, cy, 11);
                cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.75);
                cairo_pattern_add_color_stop_rgba(g, 1, body.r, body.g, body.b, 0.5);
                cairo_set_source(cr, g);
                cairo_fill_preserve(cr);
                cairo_pattern_destroy(g);
                SetColor(cr, pal::kOutline, 0.7);
                cairo_set_line_width(cr, 0.5);
                cairo_stroke(cr);
            }
        }
        // Abdomen in segments, thorax and the big eyes.
        for (int k = 0; k < 5; ++k) {
            Ellipse(cr, cx, cy + 1.5 + k * 2.2, 1.3 - k * 0.12, 1.4);
            SetColor(cr, k % 2 ? Darker(body, 0.3) : body);
            FillOutlined(cr, 0.5);
        }
        Ellipse(cr, cx, cy - 2, 2.1, 2.8);
        SetLitGradient(cr, cx - 2, cy - 5, 4, 6, body);
        FillOutlined(cr, 0.7);
        for (int s : {-1, 1}) {
            Ellipse(cr, cx + s * 1.4, cy - 5.3, 1.5, 1.4);
            SetColor(cr, Darker(body, 0.45));
            FillOutlined(cr, 0.5);
        }
        Ellipse(cr, cx - 1.6, cy - 5.8, 0.5, 0.4);
        SetColor(cr, pal::kWhite, 0.9);
        cairo_fill(cr);
        break;
    }
    case kCreatureHummingbird: {
        // Row = bird; columns: 0 flying left, 1 hovering facing left,
        // 2 flying right, 3 hovering facing right. Drawn facing left and
        // mirrored for the right-facing columns.
        const bool right = f.column >= 2;
        const bool hover = f.column % 2 == 1;
        static const Rgb backs[2] = {Hex(0x2fae6a), Hex(0x3f7fe0)};
        static const Rgb throats[2] = {pal::kRed, pal::kMagic};
        const Rgb back = backs[f.row % 2];
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        if (right) cairo_scale(cr, -1, 1);
        cairo_rotate(cr, hover ? 0.55 : -0.1);  // hovering birds hang tail-down
        // Far wing: a blurred fan while hovering, swept back in flight.
        auto wing = [&](double lift, double alpha) {
            cairo_save(cr);
            cairo_translate(cr, 1, -2);
            cairo_rotate(cr, lift);
            cairo_move_to(cr, 0, 0);
            cairo_curve_to(cr, 3, -6, 10, -12, 15, -13);
            cairo_curve_to(cr, 11, -8, 6, -3, 4, 1);
            cairo_close_path(cr);
            cairo_restore(cr);
            SetColor(cr, Lighter(back, 0.5), alpha);
            cairo_fill_preserve(cr);
            SetColor(cr, pal::kOutline, alpha);
            cairo_set_line_width(cr, 0.7);
            cairo_stroke(cr);
        };
        if (hover) {
            for (int k = 0; k < 3; ++k) wing(-0.9 + k * 0.55, 0.28);
        }
        // Tail fan.
        const double tail[] = {6, 1, 14, -1, 15, 3, 13, 6, 6, 4};
        Polygon(cr, tail, 5);
        SetLitGradient(cr, 6, -1, 9, 7, Darker(back, 0.35));
        FillOutlined(cr, 0.8);
        // Body and head.
        Ellipse(cr, 2, 1.5, 7.5, 4.2);
        SetLitGradient(cr, -5, -3, 15, 9, back);
        FillOutlined(cr, 1.0);
        Ellipse(cr, 1, 3.5, 5, 1.8);
        SetColor(cr, pal::kCream, 0.9);
        cairo_fill(cr);
        Ellipse(cr, -5, -1.5, 3.8, 3.6);
        SetLitGradient(cr, -9, -5, 8, 7, back);
        FillOutlined(cr, 1.0);
        Ellipse(cr, -4.5, 1.6, 2.6, 1.6);  // the shining throat
        SetColor(cr, throats[f.row % 2]);
        cairo_fill(cr);
        Highlight(cr, -5.5, 1.0, 1.6, 0.9, 0.7);
        // Long thin bill and the eye.
        cairo_move_to(cr, -8.5, -1.4);
        cairo_line_to(cr, -16.5, 0.2);
        SetColor(cr, pal::kOutline);
        cairo_set_line_width(cr, 1.1);
        cairo_stroke(cr);
        Ellipse(cr, -6, -2.2, 1.0, 1.0);
        SetColor(cr, pal::kOutline);
        cairo_fill(cr);
        Ellipse(cr, -6.3, -2.5, 0.35, 0.35);
        SetColor(cr, pal::kWhite);
        cairo_fill(cr);
        // Near wing.
        if (hover) {
            for (int k = 0; k < 2; ++k) wing(-0.6 + k * 0.7, 0.45);
        } else {
            cairo_save(cr);
            cairo_translate(cr, 2, -1);
            cairo_move_to(cr, 0, 0);
            cairo_curve_to(cr, 4, -3, 11, -4, 16, -3);
            cairo_curve_to(cr, 11, 0, 6, 2, 2, 2);
            cairo_close_path(cr);
            cairo_restore(cr);
            SetLitGradient(cr, 2, -4, 16, 6, Darker(back, 0.15));
            FillOutlined(cr, 0.8);
        }
        cairo_restore(cr);
        break;
    }
    default: break;
    }
}

}  // namespace art

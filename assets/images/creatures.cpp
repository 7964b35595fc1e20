// Birds and their shadows, sharks by heading, dragonflies and the menu
// hummingbirds, each animated across its frames.
#include <cmath>

#include "assets/images/canvas.h"
#include "assets/images/painters.h"

namespace art {

void PaintCreature(cairo_t* cr, const Frame& f) {
    const double cx = f.w / 2, cy = f.h / 2;
    switch (f.variant) {
    case kCreatureBird:
    case kCreatureBirdShadow: {
        // A seabird seen from above, 12 wing beats.
        const bool shadow = f.variant == kCreatureBirdShadow;
        const double beat = shadow ? 0.4 : std::sin(f.index * 2 * M_PI / 12);
        const double span = 15 * (0.55 + 0.45 * std::fabs(std::cos(f.index * M_PI / 12)));
        for (int s : {-1, 1}) {
            cairo_move_to(cr, cx, cy);
            cairo_curve_to(cr, cx + s * span * 0.4, cy - 6 - beat * 4, cx + s * span * 0.8, cy - 4 - beat * 6, cx + s * span, cy - beat * 7);
            cairo_curve_to(cr, cx + s * span * 0.7, cy + 2, cx + s * span * 0.3, cy + 2, cx, cy + 2);
            cairo_close_path(cr);
            if (shadow) {
                SetColor(cr, Hex(0x102030), 0.35);
                cairo_fill(cr);
            } else {
                SetLitGradient(cr, cx - span, cy - 8, 2 * span, 10, pal::kWhite);
                FillOutlined(cr, 1.0);
            }
        }
        Ellipse(cr, cx, cy, 3, 5);
        if (shadow) {
            SetColor(cr, Hex(0x102030), 0.35);
            cairo_fill(cr);
        } else {
            SetLitGradient(cr, cx - 3, cy - 5, 6, 10, pal::kCream);
            FillOutlined(cr, 1.0);
            const double beak[] = {cx - 1, cy - 5, cx + 1, cy - 5, cx, cy - 8};
            Polygon(cr, beak, 3);
            SetColor(cr, pal::kGold);
            cairo_fill(cr);
        }
        break;
    }
    case kCreatureShark: {
        // A shark fin and body under the water, one frame per heading
        // (8 headings, clockwise from north).
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, f.index * M_PI / 4);
        cairo_move_to(cr, 0, -28);
        cairo_curve_to(cr, 10, -16, 9, 12, 0, 26);
        cairo_curve_to(cr, -9, 12, -10, -16, 0, -28);
        cairo_close_path(cr);
        SetColor(cr, pal::kSeaDeep, 0.55);
        cairo_fill(cr);
        const double tail[] = {0, 22, 8, 32, -8, 32};
        Polygon(cr, tail, 3);
        SetColor(cr, pal::kSeaDeep, 0.55);
        cairo_fill(cr);
        const double fin[] = {-2, -6, 2, -6, 0, 8};
        Polygon(cr, fin, 3);
        cairo_restore(cr);
        // The fin stands upright whatever the heading.
        const double dx = std::sin(f.index * M_PI / 4) * -4;
        const double up[] = {cx - 7 + dx, cy + 4, cx + 6 + dx, cy + 4, cx + 2 + dx, cy - 14};
        Polygon(cr, up, 3);
        SetLitGradient(cr, cx - 7, cy - 14, 13, 18, Hex(0x5a6a7a));
        FillOutlined(cr, 1.3);
        Ellipse(cr, cx + dx, cy + 5, 10, 2.5);
        SetColor(cr, pal::kFoam, 0.8);
        cairo_fill(cr);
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

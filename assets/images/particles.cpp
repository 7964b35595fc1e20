// Particle strips, one picture per particle kind 0-26, animated frame to
// frame (frame index over the frame count is the animation's progress).
#include <cmath>

#include "assets/images/canvas.h"
#include "assets/images/painters.h"

namespace art {

namespace {

void Sparkle(cairo_t* cr, double cx, double cy, double t, Rgb c, double size, bool sharp) {
    const double grow = std::sin(t * M_PI);
    const double r = size * (0.25 + 0.75 * grow);
    Ellipse(cr, cx, cy, r * 1.2, r * 1.2);
    SetGlow(cr, cx, cy, r * 1.3, c, 0.7 * grow + 0.1);
    cairo_fill(cr);
    if (sharp || grow > 0.3) {
        Star(cr, cx, cy, r, r * (sharp ? 0.18 : 0.35), 4, t * 1.2);
        SetColor(cr, pal::kWhite, 0.95 * grow + 0.05);
        cairo_fill(cr);
    }
}

void Fish(cairo_t* cr, double cx, double cy, double len, Rgb body, Rgb stripe, double swish, double alpha) {
    cairo_save(cr);
    cairo_push_group(cr);
    Ellipse(cr, cx, cy, len * 0.5, len * 0.22);
    SetLitGradient(cr, cx - len / 2, cy - len * 0.22, len, len * 0.44, body);
    FillOutlined(cr, 1.1);
    const double tail[] = {cx + len * 0.42, cy, cx + len * 0.7, cy - len * 0.2 + swish, cx + len * 0.7, cy + len * 0.2 + swish};
    Polygon(cr, tail, 3);
    SetColor(cr, stripe);
    FillOutlined(cr, 1.0);
    cairo_rectangle(cr, cx - len * 0.05, cy - len * 0.2, len * 0.1, len * 0.4);
    SetColor(cr, stripe, 0.9);
    cairo_fill(cr);
    Ellipse(cr, cx - len * 0.32, cy - len * 0.04, 1.3, 1.3);
    SetColor(cr, pal::kOutline);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

}  // namespace

void PaintParticle(cairo_t* cr, const Frame& f) {
    const int kind = f.variant;
    const int n = f.columns * f.rows;
    const double t = n > 1 ? double(f.index) / double(n - 1) : 0.0;
    const double cx = f.w / 2, cy = f.h / 2;
    Rand rnd(uint32_t(kind * 977 + f.index));
    switch (kind) {
    case 0: {  // a wave crest breaking: the splash of rain on water too
        const double r = 4 + t * (f.w / 2 - 6);
        Ellipse(cr, cx, cy, r, r * 0.45);
        SetColor(cr, pal::kFoam, 0.9 * (1 - t));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        Ellipse(cr, cx, cy, r * 0.6, r * 0.27);
        SetColor(cr, pal::kFoam, 0.6 * (1 - t));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        break;
    }
    case 1: Sparkle(cr, cx, cy, t, pal::kSun, f.w * 0.42, false); break;
    case 2: Sparkle(cr, cx, cy, t, pal::kMagic, f.w * 0.42, false); break;
    case 3: Sparkle(cr, cx, cy, t, pal::kSeaShallow, f.w * 0.42, false); break;
    case 16: Sparkle(cr, cx, cy, t, pal::kWhite, f.w * 0.45, true); break;
    case 17: {
        Ellipse(cr, cx, cy, f.w * 0.4, f.w * 0.4);
        SetGlow(cr, cx, cy, f.w * 0.45, pal::kSun, std::sin(t * M_PI) * 0.8 + 0.05);
        cairo_fill(cr);
        break;
    }
    case 4: {  // dust puffs
        for (int i = 0; i < 4; ++i) {
            double a = i * 1.7, d = t * f.w * 0.3;
            Ellipse(cr, cx + std::cos(a) * d, cy + std::sin(a) * d * 0.5, 5 + t * 6, 4 + t * 4);
            SetColor(cr, pal::kSandDark, 0.6 * (1 - t));
            cairo_fill(cr);
        }
        break;
    }
    case 5: {  // green bubbling algae / potion blast
        for (int i = 0; i < 5; ++i) {
            double a = i * 1.256 + t * 2, d = 4 + t * f.w * 0.35;
            Ellipse(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, 3 + (i % 2) * 2, 3 + (i % 2) * 2);
            SetLitGradient(cr, 0, 0, f.w, f.h, pal::kLeafLight, 1 - t * 0.8);
            FillOutlined(cr, 0.8);
        }
        break;
    }
    case 6: {  // rainbow arc fading in and out
        const double alpha = std::sin(t * M_PI);
        static const Rgb bands[6] = {pal::kRed, pal::kOrange, pal::kBanana, pal::kLeaf, pal::kBlue, pal::kPurple};
        for (int i = 0; i < 6; ++i) {
            cairo_arc(cr, cx, f.h, f.h * 0.9 - i * 4, M_PI, 2 * M_PI);
            SetColor(cr, bands[i], 0.6 * alpha);
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
        }
        break;
    }
    case 7:
    case 26: {  // bubbles rising
        for (int i = 0; i < 3; ++i) {
            double y = f.h - 4 - t * (f.h - 8) - i * 5, x = cx + std::sin(t * 6 + i) * 3 + (i - 1) * 4;
            Ellipse(cr, x, y, 2 + i, 2 + i);
            SetColor(cr, pal::kFoam, 0.25);
            cairo_fill_preserve(cr);
            SetColor(cr, pal::kWhite, 0.9);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
        break;
    }
    case 8: {  // a candle flame flickering
        RoundRect(cr, cx - 3, cy, 6, f.h / 2 - 2, 2);
        SetLitGradient(cr, cx - 3, cy, 6, f.h / 2, pal::kCream);
        FillOutlined(cr, 1);
        const double flick = std::sin(f.index * 2.1) * 1.5;
        Leaf(cr, cx, cy, cx + flick, cy - 10 - std::cos(f.index * 1.3) * 2, 3);
        SetGlow(cr, cx, cy - 5, 9, pal::kFire);
        cairo_fill(cr);
        break;
    }
    case 9: {  // flames of the fire pit: 8 frames of dancing tongues over the logs
        // The pit lies at (64, 64) of the frame; the woodpile below it.
        const double bx = 64, by = 96;
        const double ph = f.index * 2 * M_PI / n;
        Ellipse(cr, bx, by - 18, 46, 44);
        SetGlow(cr, bx, by - 18, 48, pal::kFire, 0.35 + 0.08 * std::sin(ph * 2));
        cairo_fill(cr);
        struct Layer { Rgb c; double scale; double outline; };
        const Layer layers[3] = {{pal::kFireDeep, 1.0, 1.4}, {pal::kFire, 0.72, 0}, {pal::kFireCore, 0.42, 0}};
        for (const Layer& L : layers) {
            for (int i = 0; i < 5; ++i) {
                const double off = (i - 2) * 11 * L.scale;
                const double hgt = (i == 2 ? 70 : 46 - std::abs(i - 2) * 6) * L.scale *
                                   (0.82 + 0.18 * std::sin(ph + i * 1.9));
                const double wdt = (i == 2 ? 15 : 11) * (0.6 + 0.4 * L.scale);
                const double sway = std::sin(ph + i * 1.3) * 7 * L.scale;
                const double x = bx + off, y = by;
                cairo_move_to(cr, x - wdt, y);
                cairo_curve_to(cr, x - wdt * 1.1, y - hgt * 0.45, x + sway * 0.3 - wdt * 0.3, y - hgt * 0.7, x + sway, y - hgt);
                cairo_curve_to(cr, x + sway * 0.2 + wdt * 0.5, y - hgt * 0.6, x + wdt * 1.1, y - hgt * 0.4, x + wdt, y);
                cairo_curve_to(cr, x + wdt * 0.5, y + 5, x - wdt * 0.5, y + 5, x - wdt, y);
                cairo_close_path(cr);
            }
            if (L.outline > 0) {
                // Outline behind the fill, so overlapping tongues read as one flame.
                SetColor(cr, pal::kRedDark);
                cairo_set_line_width(cr, L.outline * 2);
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                cairo_stroke_preserve(cr);
            }
            SetVerticalGradient(cr, by - 72 * L.scale, by, Lighter(L.c, 0.25), L.c);
            cairo_fill(cr);
        }
        // Embers rising and fading through the loop.
        for (int i = 0; i < 5; ++i) {
            const double u = std::fmod(double(f.index) / n + i * 0.2, 1.0);
            const double ex = bx + std::sin(i * 2.3 + u * 5) * 16 + (i - 2) * 4;
            const double ey = by - 30 - u * 60;
            Ellipse(cr, ex, ey, 1.6, 1.6);
            SetColor(cr, pal::kFireCore, 1 - u);
            cairo_fill(cr);
            Ellipse(cr, ex, ey, 3.2, 3.2);
            SetGlow(cr, ex, ey, 3.5, pal::kFire, 0.6 * (1 - u));
            cairo_fill(cr);
        }
        break;
    }
    case 10: {  // falling flower petals: 12 turns x 3 colours
        static const Rgb petals[3] = {pal::kPink, pal::kWhite, pal::kCoral};
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, f.column * M_PI / 6);
        cairo_scale(cr, 1.0, 0.4 + 0.6 * std::fabs(std::cos(f.column * M_PI / 6)));
        Leaf(cr, -8, 0, 8, 0, 4.5);
        SetLitGradient(cr, -8, -5, 16, 10, petals[f.row % 3]);
        FillOutlined(cr, 1);
        cairo_restore(cr);
        break;
    }
    case 11:
    case 12: {  // waterfall water sliding down
        const double off = f.index * (kind == 11 ? 2.0 : 8.0);
        cairo_rectangle(cr, 8, 0, f.w - 16, f.h);
        SetVerticalGradient(cr, 0, f.h, pal::kSeaShallow, pal::kSea, 0.75);
        cairo_fill(cr);
        for (int i = 0; i < 6; ++i) {
            double x = 12 + i * (f.w - 24) / 5.0;
            double y = std::fmod(off + i * 11, f.h);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x, y + 14);
            cairo_move_to(cr, x, y - f.h);
            cairo_line_to(cr, x, y - f.h + 14);
        }
        SetColor(cr, pal::kFoam, 0.8);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        break;
    }
    case 13: {  // foam at the waterfall's foot
        for (int i = 0; i < 7; ++i) {
            double a = i * 0.9 + f.index * 0.6;
            Ellipse(cr, cx + std::cos(a) * 16, cy + std::sin(a) * 8, 8, 5);
            SetColor(cr, pal::kFoam, 0.75);
            cairo_fill(cr);
        }
        break;
    }
    case 14:
    case 18: break;  // item icons use the carried-item and collectable sheets
    case 15: {  // spray droplets flying out
        for (int i = 0; i < 8; ++i) {
            double a = i * M_PI / 4, d = 4 + t * (f.w / 2 - 6);
            Ellipse(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, 2.2 * (1 - t) + 0.6, 2.2 * (1 - t) + 0.6);
            SetColor(cr, pal::kFoam, 0.9 * (1 - t) + 0.1);
            cairo_fill(cr);
        }
        break;
    }
    case 19: {  // footprints fading out
        for (int s : {-1, 1}) {
            Ellipse(cr, cx + s * 4, cy + s * 2, 2.6, 4);
            SetColor(cr, pal::kSandDark, 0.7 * (1 - t));
            cairo_fill(cr);
        }
        break;
    }
    case 20: {  // raindrop splash
        const double r = 2 + f.index * 2.5;
        Ellipse(cr, cx, cy + 3, r, r * 0.45);
        SetColor(cr, pal::kFoam, 0.8 - f.index * 0.2);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        if (f.index == 0) {
            Leaf(cr, cx, cy + 2, cx, cy - 6, 1.6);
            SetColor(cr, pal::kSeaShallow);
            cairo_fill(cr);
        }
        break;
    }
    case 21: {  // light smoke rising and spreading
        for (int i = 0; i < 5; ++i) {
            double y = f.h * 0.8 - t * f.h * 0.5 - i * 8, x = cx + std::sin(t * 4 + i) * 8;
            double r = 10 + t * 22 + i * 3;
            Ellipse(cr, x, y, r, r * 0.8);
            SetGlow(cr, x, y, r, Hex(0xdcd6d0), 0.5 * (1 - t) + 0.05);
            cairo_fill(cr);
        }
        break;
    }
    case 22: case 23: case 24: {  // reef fish: swim in, turn, swim out
        static const Rgb bodies[3] = {pal::kMango, pal::kSeaShallow, pal::kPink};
        static const Rgb stripes[3] = {pal::kWhite, pal::kBlue, pal::kPurple};
        const double alpha = std::min(1.0, std::sin(t * M_PI) * 2.5);
        const double x = 8 + (f.w - 16) * (0.5 + 0.4 * std::cos(t * M_PI * 2));
        Fish(cr, x, cy + std::sin(t * 12) * 2, f.w * 0.45, bodies[kind - 22], stripes[kind - 22], std::sin(f.index * 1.7) * 2, alpha);
        break;
    }
    case 25: {  // a bee buzzing a figure of eight: 28 frames in one loop, wings beating
        const double u = f.index * 2 * M_PI / n;
        const double x = cx + std::sin(u) * 8, y = cy + std::sin(2 * u) * 4;
        const double vx = std::cos(u);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        if (vx < 0) cairo_scale(cr, -1, 1);
        cairo_rotate(cr, std::cos(2 * u) * 0.35 * (vx < 0 ? -1 : 1));
        const double wing = (f.index % 2) ? 0.5 : -0.35;
        cairo_save(cr);
        cairo_rotate(cr, wing);
        Ellipse(cr, -1, -5.5, 3.2, 5);
        SetColor(cr, pal::kWhite, 0.75);
        FillOutlined(cr, 0.7);
        cairo_restore(cr);
        Ellipse(cr, -6.5, 0.5, 2, 1.4);  // sting
        SetColor(cr, pal::kOutline);
        cairo_fill(cr);
        Ellipse(cr, -1, 0, 5.5, 4);
        SetLitGradient(cr, -6.5, -4, 11, 8, pal::kGold);
        FillOutlined(cr, 1.0);
        for (int i = 0; i < 2; ++i) {
            cairo_save(cr);
            Ellipse(cr, -1, 0, 5.5, 4);
            cairo_clip(cr);
            cairo_rectangle(cr, -4.5 + i * 3.2, -4, 1.6, 8);
            SetColor(cr, pal::kOutline);
            cairo_fill(cr);
            cairo_restore(cr);
        }
        Ellipse(cr, 5, -0.5, 2.6, 2.6);
        SetColor(cr, pal::kOutline);
        cairo_fill(cr);
        Ellipse(cr, 5.8, -1.2, 0.8, 0.8);
        SetColor(cr, pal::kWhite);
        cairo_fill(cr);
        cairo_save(cr);
        cairo_rotate(cr, -wing * 0.8);
        Ellipse(cr, 0.5, -6, 3, 4.6);
        SetColor(cr, pal::kWhite, 0.6);
        FillOutlined(cr, 0.7);
        cairo_restore(cr);
        cairo_restore(cr);
        break;
    }
    default: Sparkle(cr, cx, cy, t, pal::kSun, f.w * 0.4, false); break;
    }
    (void)rnd;
}

}  // namespace art

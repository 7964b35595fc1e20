// Particle strips, one picture per particle kind 0-26, animated frame to
// frame (frame index over the frame count is the animation's progress).
#include <algorithm>
#include <cmath>

#include "assets/images/canvas.h"
#include "assets/images/painters.h"

namespace art {

namespace {

// A glint: a soft glow, a long four-pointed star turning as it swells and
// a short diagonal one behind it, a white core; sharp glints have needle
// rays, soft ones are mostly glow.
void Sparkle(cairo_t* cr, double cx, double cy, double t, Rgb c, double size, bool sharp,
             bool blurry = false) {
    // The swell follows half a sine wave: 0 at t = 0, 1 at t = 0.5 and back to 0 at t = 1. The
    // radius therefore runs from 0.3 of size up to the full size and back, so the glint still has
    // a body in the first and last frames.
    const double grow = std::sin(t * M_PI);
    const double r = size * (0.3 + 0.7 * grow);
    // The added 0.05 keeps a trace of glow at both ends of the strip. At the peak the blurry form
    // reaches 0.95 + 0.05 = 1.0 and the others 0.65.
    SetGlow(cr, cx, cy, r * (blurry ? 1.25 : 0.9), c, (blurry ? 0.95 : 0.6) * grow + 0.05);
    cairo_paint(cr);
    // The blurry form ends here with glow alone, so the sharp argument has no effect on it.
    if (blurry) {
        SetGlow(cr, cx, cy, r * 0.45, pal::kWhite, 0.9 * grow);
        cairo_paint(cr);
        return;
    }
    // The star turns 0.9 radians, about 52 degrees, over the strip. The smaller star adds an
    // eighth of a turn, which puts its four points midway between those of the large one.
    const double turn = t * 0.9;
    Star(cr, cx, cy, r * 0.55, r * 0.12, 4, turn + M_PI / 4);
    SetColor(cr, Lighter(c, 0.3), 0.8 * grow + 0.1);
    cairo_fill(cr);
    Star(cr, cx, cy, r, r * (sharp ? 0.1 : 0.2), 4, turn);
    // The ray colours have fixed opacity, so the large star comes and goes by its size while the
    // glow, back star and outline also fade with grow.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.45, c.r, c.g, c.b, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0.5);
    cairo_set_source(cr, p);
    // The path is kept so that the same star can be outlined by the stroke below.
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so this releases only the local one.
    cairo_pattern_destroy(p);
    SetColor(cr, Darker(c, 0.5), 0.55 * grow);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    // The constant 0.6 keeps the core from shrinking to nothing when r is small.
    Ellipse(cr, cx, cy, r * 0.16 + 0.6, r * 0.16 + 0.6);
    SetColor(cr, pal::kWhite, 0.6 + 0.4 * grow);
    cairo_fill(cr);
}

// A water drop, round below and pointed above, with a glint.
void Drop(cairo_t* cr, double x, double y, double r, double angle, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    // The tip is at 2.2 r above the origin and the round end is a half circle below it, so at
    // angle 0 the drop points up. Callers turn the tip to trail behind the motion.
    cairo_move_to(cr, 0, -r * 2.2);
    cairo_curve_to(cr, r * 0.5, -r, r, -r * 0.3, r, 0);
    cairo_arc(cr, 0, 0, r, 0, M_PI);
    cairo_curve_to(cr, -r, -r * 0.3, -r * 0.5, -r, 0, -r * 2.2);
    cairo_close_path(cr);
    // Cairo keeps the path in device space, so the outline stays turned after the restore. The
    // gradient and glint below then use unrotated coordinates, which keeps the light on the upper
    // left whatever the angle.
    cairo_restore(cr);
    // The group gathers fill, outline and glint, and is then painted once with alpha. Fading each
    // part by itself would let the fill show through the outline. The current path survives the
    // push.
    cairo_push_group(cr);
    SetLitGradient(cr, x - r, y - 2 * r, 2 * r, 3 * r, pal::kSeaShallow);
    cairo_fill_preserve(cr);
    SetColor(cr, pal::kSeaDeep);
    // Small drops get a thinner outline so it does not swallow them: r = 1.1 gives 0.55, while r
    // of 2 or more gives 1.
    cairo_set_line_width(cr, std::min(1.0, r * 0.5));
    cairo_stroke(cr);
    Ellipse(cr, x - r * 0.35, y - r * 0.3, r * 0.3, r * 0.4);
    SetColor(cr, pal::kWhite, 0.9);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

// Rings of water spreading from a point, lit on their upper rims.
void Rings(cairo_t* cr, double cx, double cy, double r, double flat, double alpha, double width) {
    // The dark ring goes first and 0.8 lower, so it shows as a shadow under the foam rings drawn
    // over it.
    Ellipse(cr, cx, cy + 0.8, r, r * flat);
    SetColor(cr, pal::kSeaDeep, alpha * 0.5);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_save(cr);
    // The clip ends at 0.3 of the ring's half height below its centre. With r = 10 and flat = 0.4
    // the half height is 4, so the bright stroke stops at cy + 1.2 and the near rim gets just the
    // fainter stroke that follows.
    cairo_rectangle(cr, cx - r - 2, cy - r - 2, 2 * r + 4, r + 2 + r * flat * 0.3);
    cairo_clip(cr);
    Ellipse(cr, cx, cy, r, r * flat);
    SetColor(cr, pal::kFoam, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_restore(cr);
    Ellipse(cr, cx, cy, r, r * flat);
    SetColor(cr, pal::kFoam, alpha * 0.45);
    cairo_set_line_width(cr, width * 0.6);
    cairo_stroke(cr);
}

// A soft lumpy puff of a few overlapping balls, lit from the upper left.
void Puff(cairo_t* cr, double x, double y, double r, Rgb c, double alpha, uint32_t seed) {
    // The lumps depend on the seed alone. Callers animating a puff must pass the same seed in each
    // frame, or its shape would jump about instead of growing smoothly.
    Rand rnd(seed);
    cairo_push_group(cr);
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5 + rnd.Range(0, 0.8), d = r * 0.45;
        const double bx = x + std::cos(a) * d, by = y + std::sin(a) * d * 0.7, br = r * rnd.Range(0.5, 0.7);
        Ellipse(cr, bx, by, br, br);
        // The gradient spans the box of the whole puff and not that of one ball, so the balls
        // shade together as one mass.
        SetLitGradient(cr, x - r, y - r, 2 * r, 2 * r, c);
        cairo_fill(cr);
    }
    Ellipse(cr, x, y, r * 0.7, r * 0.6);
    SetLitGradient(cr, x - r, y - r, 2 * r, 2 * r, c);
    cairo_fill(cr);
    // Flattening the balls before applying alpha hides their overlaps, which would otherwise show
    // as denser patches.
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

// The fish is drawn about its middle with the nose at -0.5 len and the tail at +0.62 len, then
// mirrored by the scale. The facing value must not be 0, since cairo rejects a scale of zero and
// puts the context in an error state; PaintParticle keeps its size at 0.15 or more.
void Fish(cairo_t* cr, double cx, double cy, double len, Rgb body, Rgb stripe, double swish,
          double alpha, double facing) {
    // Facing -1 swims left, +1 right; values between squash the fish as it
    // turns about.
    cairo_save(cr);
    // Pushing the group also saves the state, so the translate and scale below end when it is
    // popped. The finished fish is then faded as one picture.
    cairo_push_group(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, -facing, 1);
    const double l = len, hgt = len * 0.26;
    // Tail, fins, then the body over them.
    const double tail[] = {l * 0.36, 0, l * 0.62, -hgt * 0.9 + swish, l * 0.55, swish * 0.5, l * 0.62, hgt * 0.9 + swish};
    // Swish moves the two tail tips by its full amount and the notch by half, while the root at
    // 0.36 len stays put, so the tail bends from the body.
    Polygon(cr, tail, 4);
    SetLitGradient(cr, l * 0.36, -hgt, l * 0.3, 2 * hgt, stripe);
    FillOutlined(cr, 1.0);
    const double dorsal[] = {-l * 0.12, -hgt * 0.8, l * 0.05, -hgt * 1.5, l * 0.26, -hgt * 0.6};
    Polygon(cr, dorsal, 3);
    SetColor(cr, stripe);
    FillOutlined(cr, 0.9);
    cairo_move_to(cr, -l * 0.5, 0);
    cairo_curve_to(cr, -l * 0.4, -hgt * 1.3, l * 0.25, -hgt * 1.1, l * 0.4, 0);
    cairo_curve_to(cr, l * 0.25, hgt * 1.1, -l * 0.4, hgt * 1.2, -l * 0.5, 0);
    cairo_close_path(cr);
    SetLitGradient(cr, -l * 0.5, -hgt, l * 0.9, 2 * hgt, body);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    // Both stripes are taller than the body, 2.6 hgt in all, and rely on the clip to trim them to
    // its curve.
    for (double sx : {-0.18, 0.12}) cairo_rectangle(cr, l * sx, -hgt * 1.3, l * 0.09, hgt * 2.6);
    SetColor(cr, stripe, 0.95);
    cairo_fill(cr);
    cairo_restore(cr);
    SetColor(cr, pal::kOutline);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    Ellipse(cr, -l * 0.34, -hgt * 0.2, 1.6, 1.6);
    SetColor(cr, pal::kWhite);
    cairo_fill(cr);
    Ellipse(cr, -l * 0.35, -hgt * 0.2, 0.9, 0.9);
    SetColor(cr, pal::kOutline);
    cairo_fill(cr);
    Highlight(cr, -l * 0.15, -hgt * 0.4, l * 0.2, hgt * 0.35, 0.4);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

}  // namespace

void PaintParticle(cairo_t* cr, const Frame& f) {
    const int kind = f.variant;
    const int n = f.columns * f.rows;
    // Dividing by n - 1 makes the last frame land exactly on t = 1, and a strip of one frame gets
    // 0 instead of a division by zero. Loops divide by n, because reaching a full cycle in the
    // last frame would show the first frame twice.
    const double t = n > 1 ? double(f.index) / double(n - 1) : 0.0;
    const double cx = f.w / 2, cy = f.h / 2;
    Rand rnd(uint32_t(kind * 977 + f.index));
    switch (kind) {
    case 0: {  // a wave crest breaking: the splash of rain on water too
        // The ring ends at f.w / 2 - 2, which leaves room for the outer half of its 2-wide line
        // inside the frame.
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
    // A radius below half the frame width keeps the ray tips from being cut off at the sides, even
    // at the peak of the swell.
    case 1: Sparkle(cr, cx, cy, t, pal::kGold, f.w * 0.46, false); break;
    case 2: Sparkle(cr, cx, cy, t, pal::kMagic, f.w * 0.46, false); break;
    case 3: Sparkle(cr, cx, cy, t, pal::kSeaShallow, f.w * 0.46, false); break;
    case 16: Sparkle(cr, cx, cy, t, pal::kSkyLow, f.w * 0.48, true); break;
    case 17: Sparkle(cr, cx, cy, t, pal::kSun, f.w * 0.46, false, true); break;
    case 4: {  // dust kicked up by feet: sandy puffs rising, swelling and thinning
        // Steps of 2.1 radians are close to a third of a turn, so the three puffs spread evenly.
        // The fade by t squared holds them dense at first: 0.56 at t = 0.5, then 0 at t = 1.
        for (int i = 0; i < 3; ++i) {
            const double a = i * 2.1 + 0.4, d = 3 + t * f.w * 0.22;
            const double x = cx + std::cos(a) * d, y = cy + 4 + std::sin(a) * d * 0.4 - t * 8;
            Puff(cr, x, y, 4 + t * 6 + i, pal::kSand, 0.75 * (1 - t * t), uint32_t(40 + i));
        }
        break;
    }
    case 5: {  // a green cloud of algae billowing out and thinning, bubbles inside
        // The cloud reaches its full spread at t = 0.625, just after the fade begins at 0.6. From
        // there it thins in place, for example to half strength at t = 0.8.
        const double grow = std::sin(std::min(1.0, t * 1.6) * M_PI / 2);
        const double fade = t < 0.6 ? 1.0 : 1 - (t - 0.6) / 0.4;
        for (int i = 0; i < 4; ++i) {
            const double a = i * M_PI / 2 + t * 1.5;
            Puff(cr, cx + std::cos(a) * 6 * grow, cy + std::sin(a) * 5 * grow, 5 + grow * 6,
                 i % 2 ? pal::kLeafLight : pal::kLeaf, 0.6 * fade, uint32_t(60 + i));
        }
        for (int i = 0; i < 4; ++i) {
            // Each bubble climbs 20 and then wraps to the bottom. The offsets of 7 stagger them:
            // at t = 0 they have risen 0, 7, 14 and 1.
            const double y = cy + 6 - std::fmod(t * 30 + i * 7, 20), x = cx - 6 + i * 4;
            Ellipse(cr, x, y, 1.4, 1.4);
            SetColor(cr, pal::kWhite, 0.8 * fade);
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
        }
        break;
    }
    case 6: {  // a rainbow arc fading in and out, its feet softening into mist
        const double alpha = std::sin(t * M_PI);
        static const Rgb bands[6] = {pal::kRed, pal::kOrange, pal::kBanana, pal::kLeaf, pal::kBlue, pal::kPurple};
        cairo_push_group(cr);
        for (int i = 0; i < 6; ++i) {
            // With y pointing down, the sweep from pi to 2 pi is the upper half circle. The radius
            // drops by 4.2 per band while the line is 4.6 wide, so neighbours overlap by 0.4 and
            // leave no gaps.
            cairo_arc(cr, cx, f.h - 2, std::min(f.w / 2 - 3, f.h * 0.86) - i * 4.2, M_PI, 2 * M_PI);
            SetColor(cr, bands[i], 0.75);
            cairo_set_line_width(cr, 4.6);
            cairo_stroke(cr);
        }
        // The mask is opaque down to 0.35 of the height and falls to clear at the bottom, so the
        // feet dissolve and the crown is untouched.
        cairo_pattern_t* fadeFeet = cairo_pattern_create_linear(0, f.h * 0.35, 0, f.h);
        cairo_pattern_add_color_stop_rgba(fadeFeet, 0, 1, 1, 1, 1);
        cairo_pattern_add_color_stop_rgba(fadeFeet, 1, 1, 1, 1, 0);
        cairo_pop_group_to_source(cr);
        cairo_save(cr);
        // cairo_mask takes no overall alpha, so the masked rainbow is drawn into a second group,
        // which can then be painted with the fade of the current frame.
        cairo_push_group(cr);
        cairo_mask(cr, fadeFeet);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
        cairo_restore(cr);
        cairo_pattern_destroy(fadeFeet);
        break;
    }
    case 7:
    case 26: {  // bubbles rising and wobbling, the last frames bursting
        // Kind 7 keeps burst at 0 and just rises. For kind 26 it climbs from 0 at t = 0.75 to 1 at
        // t = 1; at t = 0.875 it is 0.5, making the bubbles 1.3 times as large and half as opaque.
        const double burst = kind == 26 ? std::max(0.0, (t - 0.75) / 0.25) : 0.0;
        for (int i = 0; i < 3; ++i) {
            const double y = f.h - 5 - t * (f.h - 10) - i * 5, x = cx + std::sin(t * 6 + i * 2) * 3 + (i - 1) * 4;
            const double r = (2 + i * 0.9) * (1 + burst * 0.6);
            Ellipse(cr, x, y, r, r);
            SetColor(cr, pal::kSeaShallow, 0.25 * (1 - burst));
            cairo_fill_preserve(cr);
            SetColor(cr, pal::kWhite, 0.9 * (1 - burst));
            cairo_set_line_width(cr, 0.9);
            cairo_stroke(cr);
            Ellipse(cr, x - r * 0.35, y - r * 0.35, r * 0.3, r * 0.22);
            SetColor(cr, pal::kWhite, 0.95 * (1 - burst));
            cairo_fill(cr);
        }
        break;
    }
    case 8: {  // a candle flame flickering through a 9-frame loop
        const double u = f.index * 2 * M_PI / n;
        RoundRect(cr, cx - 3.5, cy + 1, 7, f.h / 2 - 4, 2);
        SetLitGradient(cr, cx - 3.5, cy + 1, 7, f.h / 2 - 4, pal::kCream);
        FillOutlined(cr, 1);
        Ellipse(cr, cx + 2, cy + 3, 1.2, 2.4);  // a wax drip
        SetColor(cr, pal::kWhite, 0.9);
        cairo_fill(cr);
        cairo_move_to(cr, cx, cy + 1);
        cairo_line_to(cr, cx, cy - 1.5);
        SetColor(cr, pal::kOutline);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
        // The sines take whole multiples of u, so the flame is back at its starting shape when the
        // loop wraps. The height varies between 7.5 and 10.5.
        const double sway = std::sin(u) * 1.4 + std::sin(2 * u) * 0.6, tall = 9 + std::cos(u * 2) * 1.5;
        SetGlow(cr, cx, cy - 4, 10, pal::kFire, 0.55 + 0.1 * std::cos(u));
        cairo_paint(cr);
        // Both curves meet at the swaying tip and at the fixed wick point, so the flame leans
        // without leaving the candle.
        cairo_move_to(cr, cx + sway, cy - 1.5 - tall);
        cairo_curve_to(cr, cx + 3.6, cy - 6, cx + 3.2, cy, cx, cy);
        cairo_curve_to(cr, cx - 3.2, cy, cx - 3.6, cy - 6, cx + sway, cy - 1.5 - tall);
        SetVerticalGradient(cr, cy - 1.5 - tall, cy, pal::kFire, pal::kFireDeep);
        FillOutlined(cr, 0.8);
        Ellipse(cr, cx + sway * 0.3, cy - 3, 1.4, 2.6);
        SetColor(cr, pal::kFireCore);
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
                // Before scaling, the tongues are 34, 40, 70, 40 and 34 high. The flicker
                // multiplies that by 0.64 to 1.0, with the phase shifted per tongue so they do not
                // pulse together.
                const double hgt = (i == 2 ? 70 : 46 - std::abs(i - 2) * 6) * L.scale *
                                   (0.82 + 0.18 * std::sin(ph + i * 1.9));
                // Width shrinks less than height in the inner layers: at scale 0.42 the factor is
                // 0.77, which keeps the core from becoming a thin spike.
                const double wdt = (i == 2 ? 15 : 11) * (0.6 + 0.4 * L.scale);
                const double sway = std::sin(ph + i * 1.3) * 7 * L.scale;
                const double x = bx + off, y = by;
                // The five tongues are added to one path and filled together after the loop, so a
                // layer has a single gradient with no seams.
                cairo_move_to(cr, x - wdt, y);
                cairo_curve_to(cr, x - wdt * 1.1, y - hgt * 0.45, x + sway * 0.3 - wdt * 0.3, y - hgt * 0.7, x + sway, y - hgt);
                cairo_curve_to(cr, x + sway * 0.2 + wdt * 0.5, y - hgt * 0.6, x + wdt * 1.1, y - hgt * 0.4, x + wdt, y);
                cairo_curve_to(cr, x + wdt * 0.5, y + 5, x - wdt * 0.5, y + 5, x - wdt, y);
                cairo_close_path(cr);
            }
            if (L.outline > 0) {
                // Outline behind the fill, so overlapping tongues read as one flame.
                SetColor(cr, pal::kRedDark);
                // The width is doubled because the fill covers the inner half of the stroke,
                // leaving 1.4 visible outside.
                cairo_set_line_width(cr, L.outline * 2);
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                cairo_stroke_preserve(cr);
            }
            SetVerticalGradient(cr, by - 72 * L.scale, by, Lighter(L.c, 0.25), L.c);
            cairo_fill(cr);
        }
        // Embers rising and fading through the loop.
        for (int i = 0; i < 5; ++i) {
            // The embers are a fifth of the cycle apart. At index 4 of 8, ember 3 has 0.5 + 0.6 =
            // 1.1, which wraps to 0.1. Opacity falls to 0 as u nears 1, which hides the jump back
            // to the logs.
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
        // The squash applies along the petal's own width, since it comes after the rotation. It
        // suggests tumbling, going from full width at column 0 to 0.4 at column 3, and stays above
        // zero so the matrix remains invertible.
        cairo_scale(cr, 1.0, 0.4 + 0.6 * std::fabs(std::cos(f.column * M_PI / 6)));
        // A petal: narrow at its base, broad and notched at its tip.
        cairo_move_to(cr, -8, 0);
        cairo_curve_to(cr, -4, -3, 2, -6.5, 7, -4);
        cairo_curve_to(cr, 8.5, -2.5, 8.5, -1, 6.5, 0);
        cairo_curve_to(cr, 8.5, 1, 8.5, 2.5, 7, 4);
        cairo_curve_to(cr, 2, 6.5, -4, 3, -8, 0);
        cairo_close_path(cr);
        SetLitGradient(cr, -8, -6, 16, 12, petals[f.row % 3]);
        FillOutlined(cr, 0.9);
        cairo_move_to(cr, -6, 0);
        cairo_line_to(cr, 3, 0);
        SetColor(cr, Darker(petals[f.row % 3], 0.25), 0.6);
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
        cairo_restore(cr);
        break;
    }
    case 11:
    case 12: {  // waterfall water sliding down; the streaks travel exactly one
                // frame height over the loop so it repeats seamlessly
        const double period = f.h, off = std::fmod(f.index * period / n, period);
        cairo_move_to(cr, 8, 0);
        cairo_curve_to(cr, 6, f.h * 0.4, 9, f.h * 0.7, 6, f.h);
        cairo_line_to(cr, f.w - 6, f.h);
        cairo_curve_to(cr, f.w - 9, f.h * 0.7, f.w - 6, f.h * 0.4, f.w - 8, 0);
        cairo_close_path(cr);
        cairo_pattern_t* sheet = cairo_pattern_create_linear(0, 0, f.w, 0);
        cairo_pattern_add_color_stop_rgba(sheet, 0, pal::kSea.r, pal::kSea.g, pal::kSea.b, 0.55);
        cairo_pattern_add_color_stop_rgba(sheet, 0.35, pal::kSeaShallow.r, pal::kSeaShallow.g, pal::kSeaShallow.b, 0.8);
        cairo_pattern_add_color_stop_rgba(sheet, 1, pal::kSeaDeep.r, pal::kSeaDeep.g, pal::kSeaDeep.b, 0.65);
        cairo_set_source(cr, sheet);
        cairo_fill(cr);
        cairo_pattern_destroy(sheet);
        // Seeding by kind alone gives the same nine streaks in each frame, so only off moves them.
        // The order of the Range calls is part of the layout: x, then length, then start.
        Rand streaks(uint32_t(kind * 13));
        for (int i = 0; i < 9; ++i) {
            const double x = 12 + i * (f.w - 24) / 8.0 + streaks.Range(-2, 2);
            const double len = streaks.Range(10, 22), start = streaks.Range(0, period);
            // The speed must be a whole number for the loop to close. At 2.0 a streak passes
            // through two frame heights per loop and still ends where it began.
            const double speed = kind == 11 ? 1.0 : 2.0;  // the lower fall runs faster
            const double y = std::fmod(start + off * speed, period);
            // A second copy one period higher supplies the part that runs off the bottom. In a
            // frame 64 high, a streak of length 20 at y = 50 is cut at 64, and its copy at -14
            // shows the remaining 6 at the top.
            for (double k : {-1.0, 0.0}) {
                cairo_move_to(cr, x, y + k * period);
                cairo_line_to(cr, x + 0.5, y + k * period + len);
            }
            SetColor(cr, i % 3 ? pal::kFoam : pal::kWhite, i % 3 ? 0.6 : 0.9);
            cairo_set_line_width(cr, i % 3 ? 1.5 : 2.2);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
        break;
    }
    case 13: {  // churning foam at the waterfall's foot, rolling round in a loop
        const double u = f.index * 2 * M_PI / n;
        Ellipse(cr, cx, cy + 6, f.w * 0.44, f.h * 0.26);
        SetColor(cr, pal::kSeaShallow, 0.35);
        cairo_fill(cr);
        for (int i = 0; i < 8; ++i) {
            // The ring of puffs makes one full turn per loop. The radius swings between 5 and 10,
            // also in whole cycles of u, so nothing jumps at the wrap.
            const double a = i * 2 * M_PI / 8 + u;
            const double x = cx + std::cos(a) * f.w * 0.3, y = cy + 4 + std::sin(a) * f.h * 0.16;
            const double r = 5 + 2.5 * (1 + std::sin(a * 2 + u)) ;
            Puff(cr, x, y, r, pal::kFoam, 0.8, uint32_t(i));
        }
        for (int i = 0; i < 5; ++i) {
            // The specks circle twice per loop against the puffs, and the absolute sine makes them
            // hop up to 6 above their path.
            const double a = i * 1.3 - u * 2;
            Ellipse(cr, cx + std::cos(a) * f.w * 0.18, cy - 2 + std::sin(a) * 4 - std::fabs(std::sin(u + i)) * 6, 1.6, 1.6);
            SetColor(cr, pal::kWhite, 0.9);
            cairo_fill(cr);
        }
        break;
    }
    case 14:
    case 18: break;  // item icons use the carried-item and collectable sheets
    case 15: {  // spray: drops thrown up and out, falling back under their weight
        // The fixed seed gives each drop the same angle, speed and size in all frames; t alone
        // moves it along its arc.
        Rand drops(15);
        for (int i = 0; i < 9; ++i) {
            const double a = -M_PI / 2 + (i - 4) * 0.32 + drops.Range(-0.1, 0.1);
            const double v = drops.Range(15, 24), g = 30;
            const double x = cx + std::cos(a) * v * t * 1.1, y = cy + 8 + std::sin(a) * v * t * 1.3 + g * t * t;
            // These are the derivatives of x and y above and must change with them, as they aim
            // the drop. For a drop thrown straight up at v = 20, vy is -26 + 60 t, so it turns to
            // fall near t = 0.43.
            const double vy = std::sin(a) * v * 1.3 + 2 * g * t, vx = std::cos(a) * v * 1.1;
            const double r = drops.Range(1.6, 2.8) * (1 - 0.4 * t);
            Drop(cr, x, y, r, std::atan2(-vx, vy), t < 0.8 ? 1.0 : (1 - t) / 0.2);  // tail trails the flight
        }
        // The ring fades to nothing exactly at t = 0.5, so the cut-off is not seen and the alpha
        // never goes negative.
        if (t < 0.5) Rings(cr, cx, cy + 10, 4 + t * 30, 0.35, 0.9 * (1 - 2 * t), 1.6);
        break;
    }
    case 19: {  // a pair of bare footprints pressed into the sand, fading out
        const double alpha = t < 0.5 ? 1.0 : 1 - (t - 0.5) / 0.5;
        cairo_push_group(cr);
        for (int s2 : {-1, 1}) {
            const double x = cx + s2 * 5, y = cy + s2 * 2;
            auto print = [&](double dx, double dy, Rgb c) {
                Ellipse(cr, x + dx, y + 2 + dy, 2.8, 4.4);
                SetColor(cr, c);
                cairo_fill(cr);
                for (int k = 0; k < 5; ++k) {
                    const double r = k == 0 ? 1.0 : 0.7;
                    Ellipse(cr, x + dx - 2.4 + k * 1.2, y - 3.6 + dy + std::fabs(k - 1.0) * 0.35, r, r);
                    // The toes reuse the colour set for the sole, as a cairo source stays in place
                    // after a fill.
                    cairo_fill(cr);
                }
            };
            // The order matters: each print covers most of the one before it, and the small
            // offsets leave a light sliver at the lower right and a darker one around the hollow.
            print(0.6, 0.6, pal::kCream);       // the lit lower rim
            print(0, 0, Darker(pal::kSandDark, 0.25));
            print(-0.3, -0.3, pal::kSandDark);  // the shaded hollow
        }
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.9 * alpha);
        break;
    }
    case 20: {  // a raindrop: falling, striking as a crown, spreading as a ring
        // The stages go by frame index and not by t, so a strip with more than three frames would
        // repeat the spreading ring to its end.
        if (f.index == 0) {
            Drop(cr, cx, cy + 1, 2.6, 0, 1.0);
        } else if (f.index == 1) {
            Rings(cr, cx, cy + 4, 4.5, 0.4, 0.95, 1.3);
            for (int i = 0; i < 4; ++i) {
                const double a = -M_PI / 2 + (i - 1.5) * 0.6;
                // The angle follows the same rule as for the spray, with (cos a, sin a) as the
                // direction of flight, so the crown droplets point their tips back towards the
                // impact.
                Drop(cr, cx + std::cos(a) * 4.5, cy + 2 + std::sin(a) * 5, 1.1, std::atan2(-std::cos(a), std::sin(a)), 1.0);
            }
        } else {
            Rings(cr, cx, cy + 4, 7, 0.4, 0.75, 1.2);
            Rings(cr, cx, cy + 4, 3.5, 0.4, 0.5, 0.9);
        }
        break;
    }
    case 27: {  // the ring round a swimmer, spreading in a loop: each ring
               // takes the place of the next over the four frames
        for (int k = 0; k < 3; ++k) {
            // Ring k covers a third of the spread. In frame 3 of 4 ring 0 is at 0.25, and in the
            // next frame ring 1 takes over at 0.33, an equal step. The outermost ring fades as u
            // nears 1.
            const double u = (k + double(f.index) / n) / 3.0;
            Rings(cr, cx, cy, 10 + u * 20, 0.42, 0.95 * (1 - u), 2.2 - u);
        }
        break;
    }
    case 21: {  // a puff of light smoke: dense and small over the fire, rising,
               // swelling into a soft lumpy cloud and thinning away
        const double grow = std::sqrt(t);
        const double x = cx + std::sin(t * 3.0) * 6, y = f.h * 0.78 - t * f.h * 0.42;
        const double r = 9 + grow * 30, alpha = 0.92 * (1 - t * t) * (1 - t * 0.5) + 0.05;
        Ellipse(cr, x, y, r * 1.3, r * 1.2);
        SetGlow(cr, x, y, r * 1.3, Hex(0xb8b0a8), alpha * 0.6);
        cairo_fill(cr);
        Puff(cr, x, y, r, Mix(Hex(0xd8d2ca), Hex(0x6d665c), 0.25 + 0.5 * (1 - t)), alpha, 21);
        break;
    }
    case 22: case 23: case 24: {  // reef fish: fade in swimming right, turn about, swim back out left
        static const Rgb bodies[3] = {pal::kMango, pal::kSeaShallow, pal::kPink};
        static const Rgb stripes[3] = {pal::kWhite, pal::kBlue, pal::kPurple};
        const double alpha = std::min(1.0, std::sin(t * M_PI) * 2.5);
        // The factor 2.5 clipped at 1 keeps the fish fully opaque from about t = 0.13 to 0.87 and
        // fades it just near the ends.
        const double x = 8 + (f.w - 16) * (0.5 - 0.4 * std::cos(t * M_PI * 2));
        // The sign here is opposite to the direction of travel: x grows in the first half, where
        // this is -1. The call below negates it to match what Fish expects.
        const double facing = -std::sin(t * M_PI * 2) >= 0 ? 1.0 : -1.0;
        // The turn narrows the fish while it changes direction: at t = 0.5 it is 0.15 of its
        // width, and it is full width once the sine passes about 0.28.
        const double turn = std::min(1.0, std::fabs(std::sin(t * M_PI * 2)) * 3 + 0.15);
        Fish(cr, x, cy + std::sin(t * 12) * 2, f.w * 0.42, bodies[kind - 22], stripes[kind - 22],
             std::sin(f.index * 1.7) * 2, alpha, -facing * turn);
        break;
    }
    case 25: {  // a bee buzzing a figure of eight: 28 frames in one loop, wings beating
        const double u = f.index * 2 * M_PI / n;
        const double x = cx + std::sin(u) * 8, y = cy + std::sin(2 * u) * 4;
        const double vx = std::cos(u);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // The bee is drawn with its head towards +x, so it is mirrored while the horizontal speed,
        // cos u, is negative.
        if (vx < 0) cairo_scale(cr, -1, 1);
        cairo_rotate(cr, std::cos(2 * u) * 0.35 * (vx < 0 ? -1 : 1));
        // The wings swap pose on each frame. An even frame count keeps the beat regular across the
        // wrap, since the last frame is odd and the first is even.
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
            // A clip can only be narrowed, so each stripe sets the body ellipse inside its own
            // save and restore, which also frees the head and front wing from it.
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
        // The front wing swings against the back one at 0.8 of its angle and is drawn last, so it
        // lies over the body.
        cairo_rotate(cr, -wing * 0.8);
        Ellipse(cr, 0.5, -6, 3, 4.6);
        SetColor(cr, pal::kWhite, 0.6);
        FillOutlined(cr, 0.7);
        cairo_restore(cr);
        cairo_restore(cr);
        break;
    }
    // Kinds without a case of their own still get a visible glint instead of an empty frame.
    default: Sparkle(cr, cx, cy, t, pal::kSun, f.w * 0.4, false); break;
    }
    (void)rnd;
}

}  // namespace art

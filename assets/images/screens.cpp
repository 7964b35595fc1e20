// Screen backgrounds, logos, story and help pages, puzzle pictures, awards,
// collection items and technology pictures.
#include <cmath>

#include "assets/images/canvas.h"
#include "assets/images/painters.h"
#include "assets/images/scenery.h"

namespace art {

namespace scenery {

// Fills from the top edge of the picture down to horizon, across the width from x 0. Nothing
// limits it to a smaller shape, so StudioCard sets a clip before calling it for the sky inside its
// badge.
void Sky(cairo_t* cr, double w, double horizon, Rgb top, Rgb low) {
    cairo_rectangle(cr, 0, 0, w, horizon);
    SetVerticalGradient(cr, 0, horizon, top, low);
    cairo_fill(cr);
}

// The halo reaches three radii and goes down first, so the disc lies over its bright middle; for r
// 58 the halo ends 174 pixels from the centre.
void Sun(cairo_t* cr, double x, double y, double r, Rgb c) {
    Ellipse(cr, x, y, r * 3, r * 3);
    SetGlow(cr, x, y, r * 3, c, 0.7);
    cairo_fill(cr);
    Ellipse(cr, x, y, r, r);
    // The cream light is centred up and to the left of the disc, so the sun looks lit from that
    // side. The path is kept after this fill because the same disc then takes a half-opaque coat
    // of c.
    SetGlow(cr, x - r * 0.3, y - r * 0.3, r * 1.2, pal::kCream, 1.0);
    cairo_fill_preserve(cr);
    SetColor(cr, c, 0.5);
    cairo_fill(cr);
}

// Collects five overlapping ellipses in one path and fills them once, so a translucent cloud has
// no darker patches where they overlap. The point (x, y) is not the middle: the puffs reach from x
// - 1.5s to x + 2.55s, while their height stays within y - s to y + s, the span of the gradient.
void SoftCloud(cairo_t* cr, double x, double y, double s, double alpha) {
    const double blobs[][3] = {{0, 0, 1}, {0.9, -0.35, 0.8}, {1.7, 0.05, 0.85}, {-0.8, 0.15, 0.7}, {0.6, 0.3, 0.9}};
    for (auto& b : blobs) {
        Ellipse(cr, x + b[0] * s, y + b[1] * s, b[2] * s, b[2] * s * 0.7);
    }
    SetVerticalGradient(cr, y - s, y + s, pal::kWhite, Hex(0xd6ecf5), alpha);
    cairo_fill(cr);
}

// Petals sit 72 degrees apart and the first points straight up, because -M_PI / 2 is up when y
// grows downward. They reach 1.1r from the centre, a little more than the r given. The heart is
// painted last to cover the place where they meet.
void Flower(cairo_t* cr, double x, double y, double r, Rgb c) {
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5 - M_PI / 2;
        Ellipse(cr, x + std::cos(a) * r * 0.6, y + std::sin(a) * r * 0.6, r * 0.5, r * 0.5);
        SetColor(cr, c);
        cairo_fill(cr);
    }
    Ellipse(cr, x, y, r * 0.32, r * 0.32);
    SetColor(cr, pal::kSun);
    cairo_fill(cr);
}

// The same seed gives the same waves, so a picture can be painted again without changing. There is
// one wave per 900 square pixels, rounded down: 800 by 300 gives 266. An area below 900 gives
// none, so the division by h in the loop is not reached when h is zero.
void Sea(cairo_t* cr, double w, double top, double h, uint32_t seed) {
    cairo_rectangle(cr, 0, top, w, h);
    SetVerticalGradient(cr, top, top + h, pal::kSeaShallow, pal::kSeaDeep);
    cairo_fill(cr);
    Rand rnd(seed);
    for (int i = 0; i < int(w * h / 900); ++i) {
        double x = rnd.Range(0, w), y = rnd.Range(top + 3, top + h);
        // Waves grow towards the viewer. The factor runs from about 0.5 at the horizon to 1.5 at
        // the bottom, so lengths go from roughly 3 to 9 pixels far away up to 9 to 27 close by.
        double len = rnd.Range(6, 18) * (0.5 + (y - top) / h);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + len * 0.3, y - 1.5, x + len * 0.7, y - 1.5, x + len, y);
        SetColor(cr, pal::kFoam, rnd.Range(0.25, 0.6));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
}

// The point (x, y) is the foot of the trunk and h its height. The lean is a fraction of h, not an
// angle: h 300 with lean 0.18 puts the crown 54 pixels to the right, and a negative lean bends the
// palm left. Trunk, fronds and nuts are painted in that order so each covers the joint before it.
void Palm(cairo_t* cr, double x, double y, double h, double lean) {
    const double tx = x + lean * h, ty = y - h;
    cairo_move_to(cr, x - h * 0.04, y);
    // This curve climbs the left edge of the trunk and the second one comes down the right edge.
    // The trunk narrows from 0.09h at the foot to 0.05h under the crown.
    cairo_curve_to(cr, x + lean * h * 0.2, y - h * 0.5, tx - h * 0.05, ty + h * 0.2, tx - h * 0.02, ty);
    cairo_line_to(cr, tx + h * 0.03, ty);
    cairo_curve_to(cr, tx + h * 0.02, ty + h * 0.2, x + lean * h * 0.2 + h * 0.06, y - h * 0.5, x + h * 0.05, y);
    cairo_close_path(cr);
    SetLitGradient(cr, x - h * 0.1, ty, h * 0.3, h, pal::kBark);
    FillOutlined(cr, 1.6);
    for (int i = 0; i < 6; ++i) {
        // The fronds fan over the upper half circle, from about -174 degrees for i 0 to about -11
        // degrees for i 5. Halving the sine and adding 0.3 of the length makes them droop: the
        // outer tips end below the crown, while the tip for i 3 still ends about 0.19 of its
        // length above it.
        double ang = -M_PI + i * M_PI / 5.5 + 0.1;
        double l = h * (0.45 + 0.1 * (i % 2));
        double ex = tx + std::cos(ang) * l, ey = ty + std::sin(ang) * l * 0.5 + l * 0.3;
        cairo_move_to(cr, tx, ty);
        cairo_curve_to(cr, tx + std::cos(ang) * l * 0.5, ty - l * 0.25, ex, ey - l * 0.2, ex, ey);
        cairo_curve_to(cr, ex - std::cos(ang) * l * 0.2, ey - l * 0.05, tx + std::cos(ang) * l * 0.4, ty - l * 0.05, tx, ty);
        cairo_close_path(cr);
        SetLitGradient(cr, tx - l, ty - l * 0.3, 2 * l, l, i % 2 ? pal::kLeaf : pal::kLeafDark);
        FillOutlined(cr, 1.2);
    }
    // The spacing of the nuts is in fixed pixels while their radius grows slightly with h, so they
    // stay visible on a small palm.
    for (int i = 0; i < 3; ++i) {
        Ellipse(cr, tx - 3 + i * 3.5, ty + 4 + (i % 2) * 2, h * 0.03 + 1.5, h * 0.03 + 1.5);
        SetLitGradient(cr, tx - 6, ty, 12, 10, pal::kBarkDark);
        FillOutlined(cr, 0.8);
    }
}

// cx is the middle and baseY the line where the hills meet the sand. The peak rises h above baseY,
// but the sand rim also reaches 0.18h below it and 0.55w to either side, so the island takes more
// room than w by h. The parts are painted from back to front.
void Island(cairo_t* cr, double cx, double baseY, double w, double h, uint32_t seed) {
    // Sand rim, green hills and a volcano peak.
    Ellipse(cr, cx, baseY, w * 0.55, h * 0.18);
    SetLitGradient(cr, cx - w * 0.55, baseY - h * 0.18, w * 1.1, h * 0.36, pal::kSand);
    FillOutlined(cr, 2);
    cairo_move_to(cr, cx - w * 0.48, baseY);
    cairo_curve_to(cr, cx - w * 0.35, baseY - h * 0.5, cx - w * 0.1, baseY - h * 0.6, cx + w * 0.02, baseY - h);
    cairo_line_to(cr, cx + w * 0.08, baseY - h * 0.97);
    cairo_curve_to(cr, cx + w * 0.2, baseY - h * 0.55, cx + w * 0.35, baseY - h * 0.45, cx + w * 0.48, baseY);
    cairo_close_path(cr);
    SetLitGradient(cr, cx - w * 0.5, baseY - h, w, h, pal::kLeaf);
    FillOutlined(cr, 2);
    Rand rnd(seed);
    // Bushes are scattered between 0.05h and 0.4h above the base, which leaves the upper slope and
    // the peak bare. The seed alone decides where they stand for a given size.
    for (int i = 0; i < 14; ++i) {
        double x = cx + rnd.Range(-w * 0.4, w * 0.4), y = baseY - rnd.Range(h * 0.05, h * 0.4);
        double r = rnd.Range(w * 0.03, w * 0.06);
        Ellipse(cr, x, y, r, r * 0.8);
        SetLitGradient(cr, x - r, y - r, 2 * r, 2 * r, i % 3 ? pal::kLeafDark : pal::kJungle);
        FillOutlined(cr, 1.2);
    }
    // Waterfall down the peak.
    cairo_move_to(cr, cx + w * 0.04, baseY - h * 0.85);
    cairo_curve_to(cr, cx + w * 0.06, baseY - h * 0.6, cx + w * 0.03, baseY - h * 0.4, cx + w * 0.05, baseY - h * 0.15);
    SetColor(cr, pal::kFoam, 0.85);
    // The floor of 2 keeps the waterfall visible on small pictures. It applies up to a width of
    // about 166; an island 400 wide gets 4.8.
    cairo_set_line_width(cr, std::max(2.0, w * 0.012));
    cairo_stroke(cr);
}

// x is the middle of the hut, y the ground under it and s its full height, with the ridge at y -
// s. The roof goes over the walls and hangs down to y - 0.45s, so it hides their top edge at y -
// 0.5s.
void Hut(cairo_t* cr, double x, double y, double s) {
    RoundRect(cr, x - s * 0.4, y - s * 0.5, s * 0.8, s * 0.5, s * 0.05);
    SetLitGradient(cr, x - s * 0.4, y - s * 0.5, s * 0.8, s * 0.5, pal::kWood);
    FillOutlined(cr, 1.4);
    RoundRect(cr, x - s * 0.1, y - s * 0.32, s * 0.2, s * 0.32, s * 0.05);
    SetColor(cr, pal::kBarkDark);
    cairo_fill(cr);
    const double roof[] = {x - s * 0.6, y - s * 0.45, x, y - s * 1.0, x + s * 0.6, y - s * 0.45};
    Polygon(cr, roof, 3);
    SetLitGradient(cr, x - s * 0.6, y - s, s * 1.2, s * 0.55, pal::kThatch);
    FillOutlined(cr, 1.4);
    // Straw lines run from the ridge to points at sixths of the eaves. Steps 0 and 6 are left out
    // because they would fall on the roof's own outline; step 3 lands exactly under the ridge. The
    // five lines share one path and one stroke.
    for (int i = 1; i < 6; ++i) {
        cairo_move_to(cr, x, y - s);
        cairo_line_to(cr, x - s * 0.6 + s * 1.2 * i / 6.0, y - s * 0.45);
    }
    SetColor(cr, Darker(pal::kThatch, 0.4), 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void Beach(cairo_t* cr, double w, double top, double h) {
    cairo_move_to(cr, 0, top + h * 0.2);
    cairo_curve_to(cr, w * 0.3, top - h * 0.1, w * 0.7, top + h * 0.15, w, top);
    cairo_line_to(cr, w, top + h);
    cairo_line_to(cr, 0, top + h);
    cairo_close_path(cr);
    SetVerticalGradient(cr, top, top + h, Lighter(pal::kSand, 0.3), pal::kSandDark);
    cairo_fill(cr);
    // The fill used up the path, so the top curve is built again by itself. Stroking the closed
    // shape would also run foam down the sides and along the bottom of the picture. Both copies of
    // the curve must keep the same numbers or the foam leaves the sand's edge.
    cairo_move_to(cr, 0, top + h * 0.2);
    cairo_curve_to(cr, w * 0.3, top - h * 0.1, w * 0.7, top + h * 0.15, w, top);
    SetColor(cr, pal::kFoam, 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// Darkens towards the corners, so it has to come after whatever it should shade. On an 800 by 600
// picture the middle stays clear up to 210 pixels from the centre and full strength would come at
// 600. A corner lies 500 away and gets about 0.74 of alpha.
void Vignette(cairo_t* cr, double w, double h, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, std::min(w, h) * 0.35, w / 2, h / 2, std::max(w, h) * 0.75);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.17, 0.1, 0.06, alpha);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    // The context holds its own reference to the pattern, so this gives back just the one taken at
    // creation.
    cairo_pattern_destroy(p);
}

// A sunlit island scene, the base of most backgrounds.
void IslandScene(cairo_t* cr, double w, double h, bool sunset, uint32_t seed, bool night) {
    // The layers go from far to near: sky, sun, clouds, sea, island, beach, palms and hut. Night
    // is tested before sunset for the sky colours, so it wins when both are set, while the height
    // and colour of the sun depend on sunset alone.
    const double horizon = h * 0.5;
    Rgb top = night ? Hex(0x1a2050) : sunset ? Hex(0x6a5ac8) : pal::kSkyTop;
    Rgb low = night ? Hex(0x5a4a8a) : sunset ? pal::kSunset : pal::kSkyLow;
    // The sky runs two pixels past the horizon and the sea is painted over that strip, so no bare
    // line can show between them.
    Sky(cr, w, horizon + 2, top, low);
    Sun(cr, w * 0.22, horizon * (sunset ? 0.72 : 0.35), h * 0.06, sunset ? pal::kSunset : pal::kSun);
    // One generator serves the clouds and, at night, the stars after them. Changing the number of
    // clouds therefore also moves the stars. The sea and the island get seeds of their own and are
    // not affected.
    Rand rnd(seed);
    for (int i = 0; i < 4; ++i) SoftCloud(cr, rnd.Range(0, w), rnd.Range(h * 0.06, horizon * 0.6), rnd.Range(h * 0.03, h * 0.06), night ? 0.3 : 0.85);
    Sea(cr, w, horizon, h - horizon, seed + 3);
    // The sun's reflection is a column from 0.12w to 0.32w, so its middle is at 0.22w, right under
    // the sun. It fades out towards the bottom and must follow the sea but precede the island and
    // the beach, which stand in front of it.
    if (sunset) {
        cairo_rectangle(cr, w * 0.12, horizon, w * 0.2, h - horizon);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, horizon, 0, h);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.8, 0.4, 0.5);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.8, 0.4, 0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    Island(cr, w * 0.68, horizon + h * 0.05, w * 0.5, h * 0.32, seed + 5);
    Beach(cr, w, h * 0.78, h * 0.22);
    Palm(cr, w * 0.08, h * 0.98, h * 0.5, 0.18);
    Palm(cr, w * 0.93, h * 0.96, h * 0.42, -0.22);
    Hut(cr, w * 0.78, h * 0.9, h * 0.14);
    if (night) {
        // Stars keep to the upper four fifths of the sky, down to 0.4h. Each one is filled by
        // itself because each has its own random opacity.
        for (int i = 0; i < 60; ++i) {
            Star(cr, rnd.Range(0, w), rnd.Range(0, horizon * 0.8), rnd.Range(1, 2.5), 0.6, 4);
            SetColor(cr, pal::kCream, rnd.Range(0.4, 1));
            cairo_fill(cr);
        }
    }
}

// The inner line sits 8 pixels inside the edge, so w and h must both be larger than 16. Its
// strength is half of alpha, which lets it fade together with the sheet.
void Parchment(cairo_t* cr, double x, double y, double w, double h, double alpha) {
    RoundRect(cr, x, y, w, h, 14);
    SetVerticalGradient(cr, y, y + h, Lighter(pal::kParchment, 0.3), pal::kParchmentDark, alpha);
    FillOutlined(cr, 2.5);
    RoundRect(cr, x + 8, y + 8, w - 16, h - 16, 10);
    SetColor(cr, pal::kBark, 0.5 * alpha);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
}

// Four poles of thickness t lie just inside the box, and a wooden knob on each corner hides where
// they cross. The knobs have radius 0.7t around a point t / 2 from the edges, so they stick out of
// the box by 0.2t.
void BambooBorder(cairo_t* cr, double x, double y, double w, double h, double t) {
    auto pole = [&](double px, double py, double pw, double ph) {
        RoundRect(cr, px, py, pw, ph, std::min(pw, ph) / 2);
        // The shading must run across the thickness of the pole to make it look round, so a lying
        // pole gets a vertical gradient and a standing one a horizontal gradient. A pole as wide
        // as it is high is treated as standing.
        if (pw > ph) SetVerticalGradient(cr, py, py + ph, Lighter(pal::kBamboo, 0.4), pal::kBambooDark);
        else {
            cairo_pattern_t* p = cairo_pattern_create_linear(px, 0, px + pw, 0);
            Rgb a = Lighter(pal::kBamboo, 0.4), b = pal::kBambooDark;
            cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
            cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
            cairo_set_source(cr, p);
            // The pattern can be released before it is used, since the context keeps it alive as
            // its current source until FillOutlined paints.
            cairo_pattern_destroy(p);
        }
        FillOutlined(cr, 1.5);
        const double len = std::max(pw, ph);
        // Rings start 40 pixels along the pole, follow every 60 and stop short of the last 10. A
        // pole of 800 has 13 of them, the last at 760; one of 50 or less has none.
        for (double s = 40; s < len - 10; s += 60) {
            if (pw > ph) { cairo_move_to(cr, px + s, py + 1); cairo_line_to(cr, px + s, py + ph - 1); }
            else { cairo_move_to(cr, px + 1, py + s); cairo_line_to(cr, px + pw - 1, py + s); }
        }
        SetColor(cr, pal::kBambooDark);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
    };
    pole(x, y, w, t);
    pole(x, y + h - t, w, t);
    pole(x, y, t, h);
    pole(x + w - t, y, t, h);
    for (double cx : {x + t / 2, x + w - t / 2})
        for (double cy : {y + t / 2, y + h - t / 2}) {
            Ellipse(cr, cx, cy, t * 0.7, t * 0.7);
            SetLitGradient(cr, cx - t, cy - t, 2 * t, 2 * t, pal::kWood);
            FillOutlined(cr, 1.4);
        }
}

// The gradient under the leaves is opaque, so gaps between them show dark green and not an empty
// picture. One leaf is placed per 700 square pixels, 685 for 800 by 600. Leaves may start up to 10
// pixels outside, so the edges are as thick with them as the middle.
void JungleFill(cairo_t* cr, double w, double h, uint32_t seed) {
    cairo_rectangle(cr, 0, 0, w, h);
    SetVerticalGradient(cr, 0, h, pal::kLeafDark, pal::kJungle);
    cairo_fill(cr);
    Rand rnd(seed);
    for (int i = 0; i < int(w * h / 700); ++i) {
        double x = rnd.Range(-10, w + 10), y = rnd.Range(-10, h + 10);
        double a = rnd.Range(0, 2 * M_PI), l = rnd.Range(14, 34);
        Leaf(cr, x, y, x + std::cos(a) * l, y + std::sin(a) * l, l * 0.28);
        Rgb c = Mix(pal::kLeafDark, pal::kLeaf, rnd.Unit());
        SetLitGradient(cr, x - l, y - l, 2 * l, 2 * l, c);
        FillOutlined(cr, 1.0);
    }
}

// The outline grows with the letters: size 80 gets a line of 6.4.
void Title(cairo_t* cr, const char* text, double cx, double cy, double size) {
    OutlinedText(cr, text, cx, cy, size, pal::kGold, size * 0.08);
}

}  // namespace scenery

using namespace scenery;

namespace {
// Declared early because PaintScenery calls it before its body appears. Both unnamed namespaces in
// one source are the same namespace, so this and the later definition are one function.
void Picture(cairo_t* cr, int kind, double w, double h, uint32_t seed);
}  // namespace

// The seed comes from the scene number alone, so a scene looks the same each time and differs from
// its neighbours: variant 3 gives 304. PaintStudioCardFrame repeats this formula and must change
// with it.
void PaintScenery(cairo_t* cr, const Frame& f) { Picture(cr, f.variant, f.w, f.h, uint32_t(f.variant * 97 + 13)); }

namespace {


// Big lit leaves reaching in from the corners, framing a splash picture.
void LeafFrame(cairo_t* cr, double w, double h, uint32_t seed, bool night = false) {
    Rand rnd(seed);
    struct Corner { double x, y, a0; };
    // The roots lie 10 pixels outside the picture so that the blunt ends of the leaves stay out of
    // sight. The third number is the angle of the first leaf of each fan, measured clockwise on
    // screen because y grows downward.
    const Corner corners[4] = {{-10, -10, 0.15}, {w + 10, -10, M_PI - 0.15 - M_PI / 2},
                               {-10, h + 10, -M_PI / 2 + 0.15}, {w + 10, h + 10, M_PI + 0.15}};
    for (const Corner& c : corners) {
        for (int i = 0; i < 5; ++i) {
            // Five leaves share a quarter turn less 0.3 radians, so neighbours are about 0.32
            // apart. The random shift of up to 0.08 either way is less than half of that, so the
            // leaves keep their order in the fan.
            const double a = c.a0 + i * (M_PI / 2 - 0.3) / 4 + rnd.Range(-0.08, 0.08);
            const double l = rnd.Range(150, 230), x1 = c.x + std::cos(a) * l, y1 = c.y + std::sin(a) * l;
            Leaf(cr, c.x, c.y, x1, y1, l * 0.16);
            Rgb base = Mix(pal::kLeafDark, pal::kLeaf, rnd.Range(0.2, 0.9));
            // Uses the dark blue of the night sky in IslandScene, so the frame belongs to the same
            // light.
            if (night) base = Mix(base, Hex(0x1a2050), 0.45);
            // The box for the gradient must start at the smaller coordinates whichever way the
            // leaf points. The extra pixel keeps its size above zero when a leaf runs exactly
            // level or upright.
            SetLitGradient(cr, std::min(c.x, x1), std::min(c.y, y1), std::fabs(x1 - c.x) + 1, std::fabs(y1 - c.y) + 1, base);
            FillOutlined(cr, 2.0);
            cairo_move_to(cr, c.x, c.y);
            cairo_line_to(cr, c.x + (x1 - c.x) * 0.9, c.y + (y1 - c.y) * 0.9);
            SetColor(cr, Darker(base, 0.3), 0.8);
            cairo_set_line_width(cr, 2.0);
            cairo_stroke(cr);
        }
    }
}

// A carved wooden board hung from two ropes, behind a title.
void SignBoard(cairo_t* cr, double cx, double cy, double bw, double bh) {
    // The ropes run from the top of the board to above the picture's edge and are painted first,
    // so the board covers their lower ends. Each is stroked twice along one path: dark at width 5,
    // then straw at width 3, which leaves a rim of one pixel on both sides.
    for (int s : {-1, 1}) {
        cairo_move_to(cr, cx + s * bw * 0.35, cy - bh / 2);
        cairo_line_to(cr, cx + s * bw * 0.3, -5);
        SetColor(cr, pal::kOutline);
        cairo_set_line_width(cr, 5);
        cairo_stroke_preserve(cr);
        SetColor(cr, pal::kThatch);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    GroundShadow(cr, cx + 8, cy + 10, bw * 0.52, bh * 0.55, 0.3);
    RoundRect(cr, cx - bw / 2, cy - bh / 2, bw, bh, 22);
    SetLitGradient(cr, cx - bw / 2, cy - bh / 2, bw, bh, pal::kWood);
    FillOutlined(cr, 3.0);
    // Three grain lines at the quarters of the height, bent slightly and stopping 14 pixels from
    // the sides to stay inside the rounded corners.
    for (int i = 1; i < 4; ++i) {
        const double y = cy - bh / 2 + i * bh / 4;
        cairo_move_to(cr, cx - bw / 2 + 14, y);
        cairo_curve_to(cr, cx - bw / 6, y + 4, cx + bw / 6, y - 4, cx + bw / 2 - 14, y);
    }
    SetColor(cr, pal::kBarkDark, 0.35);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    RoundRect(cr, cx - bw / 2 + 8, cy - bh / 2 + 8, bw - 16, bh - 16, 16);
    SetColor(cr, pal::kWoodLight, 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// A cloth banner with folded tails behind a line of text.
void Ribbon(cairo_t* cr, double cx, double cy, double rw, double rh, Rgb c) {
    // The tails come before the band so that it covers their inner 30 pixels. s mirrors the shape.
    // With cx 400 and rw 470 the right tail runs from x 605 to 675, and its notch cuts back to
    // 657. They hang 12 pixels lower than the band, which makes them look folded behind it.
    for (int s : {-1, 1}) {
        const double x0 = cx + s * rw / 2 - s * 30, x1 = cx + s * rw / 2 + s * 40;
        const double tail[] = {x0, cy - rh / 2 + 12, x1, cy - rh / 2 + 12, x1 - s * 18, cy + 6 + 12, x1, cy + rh / 2 + 12, x0, cy + rh / 2 + 12};
        Polygon(cr, tail, 5);
        SetLitGradient(cr, std::min(x0, x1), cy - rh / 2, 70, rh + 12, Darker(c, 0.25));
        FillOutlined(cr, 2.5);
    }
    // Top and bottom edges bend by the same amount, so the band keeps its height. Control points
    // 10 pixels higher lift the middle by 7.5.
    cairo_move_to(cr, cx - rw / 2, cy - rh / 2);
    cairo_curve_to(cr, cx - rw / 6, cy - rh / 2 - 10, cx + rw / 6, cy - rh / 2 - 10, cx + rw / 2, cy - rh / 2);
    cairo_line_to(cr, cx + rw / 2, cy + rh / 2);
    cairo_curve_to(cr, cx + rw / 6, cy + rh / 2 - 10, cx - rw / 6, cy + rh / 2 - 10, cx - rw / 2, cy + rh / 2);
    cairo_close_path(cr);
    SetLitGradient(cr, cx - rw / 2, cy - rh / 2, rw, rh, c);
    FillOutlined(cr, 3.0);
}

// A small villager standing on the beach, seen from afar against the sunset.
void Villager(cairo_t* cr, double x, double feet, double hgt, int i) {
    static const Rgb cloth[5] = {pal::kRed, pal::kBlue, pal::kBanana, pal::kPink, pal::kLeaf};
    GroundShadow(cr, x, feet, hgt * 0.3, hgt * 0.07, 0.35);
    // The number i picks the looks, with skin repeating after three villagers and cloth after
    // five, so neighbours differ. For i 4 the skin is the middle tone (4 % 3 = 1, halved to 0.5)
    // and the cloth is kLeaf. i must not be negative, as it indexes the cloth table.
    const Rgb skin = Mix(Hex(0xc98a5a), Hex(0x8a5532), (i % 3) / 2.0);
    // feet is the ground line and the other measures are fractions of hgt above it. The legs reach
    // up to 0.35 and the tunic, painted next, comes down to 0.28, so no gap opens between them.
    for (int s : {-1, 1}) {
        RoundRect(cr, x + s * hgt * 0.09 - hgt * 0.05, feet - hgt * 0.35, hgt * 0.1, hgt * 0.35, hgt * 0.04);
        SetLitGradient(cr, x - hgt * 0.2, feet - hgt * 0.4, hgt * 0.4, hgt * 0.4, skin);
        FillOutlined(cr, 1.4);
    }
    cairo_move_to(cr, x - hgt * 0.2, feet - hgt * 0.28);
    cairo_curve_to(cr, x - hgt * 0.2, feet - hgt * 0.6, x - hgt * 0.14, feet - hgt * 0.72, x, feet - hgt * 0.72);
    cairo_curve_to(cr, x + hgt * 0.14, feet - hgt * 0.72, x + hgt * 0.2, feet - hgt * 0.6, x + hgt * 0.2, feet - hgt * 0.28);
    cairo_close_path(cr);
    SetLitGradient(cr, x - hgt * 0.2, feet - hgt * 0.72, hgt * 0.4, hgt * 0.45, cloth[i % 5]);
    FillOutlined(cr, 1.5);
    Ellipse(cr, x, feet - hgt * 0.84, hgt * 0.15, hgt * 0.16);
    SetLitGradient(cr, x - hgt * 0.15, feet - hgt, hgt * 0.3, hgt * 0.32, skin);
    FillOutlined(cr, 1.5);
    Ellipse(cr, x - hgt * 0.01, feet - hgt * 0.95, hgt * 0.15, hgt * 0.07);
    SetColor(cr, Hex(0x2b1a10));
    cairo_fill(cr);
}

// A magic light rising from the island's hidden places at night.
void MagicGlow(cairo_t* cr, double x, double y, uint32_t seed) {
    // Painting without a path covers the whole clip, so the shape of the glow comes from the
    // pattern. Call this after any tint laid over the scene, or the light would be dulled with it.
    SetGlow(cr, x, y, 140, pal::kMagic, 0.55);
    cairo_paint(cr);
    // The beam widens from 36 pixels at y + 30 to 140 just above the top edge. Its gradient
    // reaches zero opacity at y 0, so it has faded away before it leaves the picture.
    cairo_move_to(cr, x - 18, y + 30);
    cairo_line_to(cr, x - 70, -10);
    cairo_line_to(cr, x + 70, -10);
    cairo_line_to(cr, x + 18, y + 30);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y + 30, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, pal::kMagic.r, pal::kMagic.g, pal::kMagic.b, 0.5);
    cairo_pattern_add_color_stop_rgba(p, 1, pal::kMagic.r, pal::kMagic.g, pal::kMagic.b, 0.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    Sparkles(cr, x - 120, y - 120, 240, 180, 18, seed, pal::kCream);
}

// The studio's card: a sunrise badge on warm light.
// 0 before a, 1 after b, eased in between.
double Phase(double t, double a, double b) {
    // The two early returns also cover a equal to b, so the division below never has a zero
    // divisor. The curve starts and ends with zero slope: a quarter of the way gives 0.156,
    // halfway gives 0.5.
    if (t <= a) return 0;
    if (t >= b) return 1;
    const double u = (t - a) / (b - a);
    return u * u * (3 - 2 * u);
}

// Draws what draw() paints at the given opacity; at full opacity straight
// onto the picture, so the still card keeps its exact pixels.
template <class Draw>
void Faded(cairo_t* cr, double alpha, Draw draw) {
    if (alpha <= 0) return;
    if (alpha >= 1) {
        draw();
        return;
    }
    // The drawing goes to a separate layer that is then laid down once at alpha. Fading each
    // stroke by itself would let the outline of the letters show through their filling. At alpha
    // zero draw is not called at all.
    cairo_push_group(cr);
    draw();
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

// The studio card; t runs the splash movie's animation from an empty sunlit
// ground (0) to the finished card (1): the rays turn in, the badge springs
// up, the name and the line under it fade in, the sparkles come last.
void StudioCard(cairo_t* cr, double w, double h, uint32_t seed, double t = 1.0) {
    // The ground does not depend on t and is opaque, so each frame of the movie covers whatever
    // was there before.
    cairo_pattern_t* bg = cairo_pattern_create_radial(w * 0.42, h * 0.38, 20, w / 2, h / 2, w * 0.7);
    cairo_pattern_add_color_stop_rgb(bg, 0, pal::kCream.r, pal::kCream.g, pal::kCream.b);
    cairo_pattern_add_color_stop_rgb(bg, 0.5, pal::kSun.r, pal::kSun.g, pal::kSun.b);
    cairo_pattern_add_color_stop_rgb(bg, 1, pal::kSunset.r, pal::kSunset.g, pal::kSunset.b);
    cairo_set_source(cr, bg);
    cairo_paint(cr);
    cairo_pattern_destroy(bg);
    const double cx = w / 2, cy = h * 0.43, r = 150;
    // Rays from behind the badge.
    const double rays = Phase(t, 0.0, 0.45);
    // The rays begin 60 degrees back and turn into place while their opacity rises from 0 to 0.18.
    // They stand 15 degrees apart and are 6 wide. Their length is the full picture width, so on a
    // picture wider than it is high their ends lie outside.
    const double turn = (1 - rays) * M_PI / 3;
    for (int i = 0; i < 24; ++i) {
        const double a0 = i * 2 * M_PI / 24 - turn, a1 = a0 + M_PI / 30;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a0) * w, cy + std::sin(a0) * w);
        cairo_line_to(cr, cx + std::cos(a1) * w, cy + std::sin(a1) * w);
        cairo_close_path(cr);
    }
    SetColor(cr, pal::kWhite, 0.18 * rays);
    cairo_fill(cr);
    // The badge grows from nothing, overshoots a little and settles.
    const double grow = Phase(t, 0.1, 0.55);
    // The finished size is given as exactly 1.0 because sin(M_PI) is not exactly zero in floating
    // point, and the test below compares with 1.0. On the way, the sine term puts the scale ahead
    // of grow: 0.5 becomes 0.62.
    const double scale = grow >= 1 ? 1.0 : grow + std::sin(grow * M_PI) * 0.12;
    // At scale zero the matrix could not be inverted, which would put the cairo context into an
    // error state and stop later drawing, so the badge is skipped until it is large enough to see.
    if (scale > 0.01) {
        cairo_save(cr);
        // Moving the centre to the origin and back makes the badge grow from its own middle. At
        // full size the matrix is left untouched, so the last frame matches the still card.
        if (scale != 1.0) {
            cairo_translate(cr, cx, cy);
            cairo_scale(cr, scale, scale);
            cairo_translate(cr, -cx, -cy);
        }
        GroundShadow(cr, cx + 10, cy + 14, r + 4, r + 4, 0.3);
        Ellipse(cr, cx, cy, r, r);
        SetLitGradient(cr, cx - r, cy - r, 2 * r, 2 * r, pal::kSkyTop);
        FillOutlined(cr, 4);
        // This inner save exists for the clip: the sky, sun, sea and palm are larger than the
        // badge and are cut to it, and the matching restore removes the clip before the ring is
        // drawn. The clip is 2 pixels smaller so that the scene stays off the outline.
        cairo_save(cr);
        Ellipse(cr, cx, cy, r - 2, r - 2);
        cairo_clip(cr);
        Sky(cr, w, cy + 30, pal::kSkyTop, pal::kSunset);
        // The sun rises in the badge while it grows.
        Sun(cr, cx, cy + 22 + (1 - Phase(t, 0.2, 0.7)) * 60, 58, pal::kSun);
        cairo_rectangle(cr, cx - r, cy + 30, 2 * r, r);
        SetVerticalGradient(cr, cy + 30, cy + r, pal::kSea, pal::kSeaDeep);
        cairo_fill(cr);
        for (int k = 0; k < 4; ++k) {
            const double y = cy + 44 + k * 22;
            cairo_move_to(cr, cx - r, y);
            // Ten arches of 30 pixels span the badge's width of 300 exactly, because each curve
            // starts where the last one ended.
            for (double x = cx - r; x < cx + r; x += 30) cairo_curve_to(cr, x + 7, y - 7, x + 22, y - 7, x + 30, y);
        }
        SetColor(cr, pal::kFoam, 0.8);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        Palm(cr, cx - 85, cy + 60, 150, 0.25);
        cairo_restore(cr);
        Ellipse(cr, cx, cy, r, r);
        SetColor(cr, pal::kGold);
        cairo_set_line_width(cr, 10);
        cairo_stroke_preserve(cr);
        SetColor(cr, pal::kOutline);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        Ellipse(cr, cx, cy, r + 6, r + 6);
        // Colour and width still hold from the stroke before. This second dark line covers r + 4.5
        // to r + 7.5 and so closes the outer edge of the gold ring, which ends at r + 5.
        cairo_stroke(cr);
        Highlight(cr, cx - r * 0.4, cy - r * 0.5, r * 0.4, r * 0.22, 0.35);
        cairo_restore(cr);
    }
    // The three time windows overlap so that the parts flow into one another. At t 0.7 the name
    // has an opacity of about 0.98, the line under it 0.16 and the sparkles are not drawn yet.
    Faded(cr, Phase(t, 0.5, 0.72), [&] { OutlinedText(cr, "RUA", cx, h * 0.78, 72, pal::kCream, 4); });
    Faded(cr, Phase(t, 0.65, 0.85), [&] { OutlinedText(cr, "presents", cx, h * 0.87, 26, pal::kGold, 2.5); });
    Faded(cr, Phase(t, 0.8, 1.0), [&] { Sparkles(cr, 40, 40, w - 80, h - 80, 14, seed, pal::kWhite); });
}

}  // namespace

// With t at 1 and the same size this gives the same picture as PaintScenery for kSceneSplash0,
// since both use one seed. The movie can therefore end on the still card without a jump.
void PaintStudioCardFrame(cairo_t* cr, double w, double h, double t) {
    StudioCard(cr, w, h, uint32_t(kSceneSplash0 * 97 + 13), t);
}

namespace {

struct Point {
    double x, y;
};

// A leafy stem through the points (the first is its root), a blossom with a
// few leaves at every point but the root; without left leaves the stem keeps
// clear of what lies to its left.
void FlowerStem(cairo_t* cr, const Point* p, int n, double r, Rgb petals, bool leftLeaves = true) {
    // Stem, leaves and blossoms are separate passes, so no leaf or stem lies over a blossom. With
    // n points there are n - 1 blossoms, and n must be at least 1 because the root is read without
    // a test.
    cairo_move_to(cr, p[0].x, p[0].y);
    for (int i = 1; i < n; ++i) {
        // Each section bows sideways, by 6 pixels right for odd i and left for even i, so the stem
        // winds instead of looking ruled.
        const double mx = (p[i - 1].x + p[i].x) / 2 + (i % 2 ? 6 : -6), my = (p[i - 1].y + p[i].y) / 2;
        cairo_curve_to(cr, mx, my, mx, my, p[i].x, p[i].y);
    }
    SetColor(cr, pal::kOutline);
    cairo_set_line_width(cr, r * 0.55);
    cairo_stroke_preserve(cr);
    SetColor(cr, pal::kLeafDark);
    cairo_set_line_width(cr, r * 0.3);
    cairo_stroke(cr);
    for (int i = 1; i < n; ++i) {
        for (int side : {-1, 1}) {
            if (side < 0 && !leftLeaves) continue;
            Leaf(cr, p[i].x, p[i].y + r * 0.4, p[i].x + side * r * 2.1, p[i].y + r * 1.1, r * 0.45);
            SetColor(cr, side < 0 ? pal::kLeaf : pal::kLeafDark);
            FillOutlined(cr, 0.8);
        }
    }
    for (int i = 1; i < n; ++i) {
        // A dark disc behind the petals fills the gaps between them and sets the blossom off from
        // the leaves. At 1.05r it stays just inside the petal tips, which reach 1.1r.
        Ellipse(cr, p[i].x, p[i].y, r * 1.05, r * 1.05);
        SetColor(cr, pal::kOutline, 0.8);
        cairo_fill(cr);
        // Blossoms 1, 4, 7 and so on are pink and the others take the given colour.
        Flower(cr, p[i].x, p[i].y, r, i % 3 == 1 ? pal::kPink : petals);
    }
}

// The blossoms the title's hummingbirds visit, at the points of their flower
// tables: tall flower stalks on the beach and on the island, a vine hanging
// from the left palm, bushes on the hillside and a flame tree on the far
// shore for the birds that fly far off.
void TitleFlowers(cairo_t* cr) {
    // These tables hold picture coordinates and do not scale with w and h. The first entry of each
    // stem is its root and carries no blossom. The counts passed to FlowerStem are written by
    // hand, so they must be changed together with the tables.
    const Point beachStalk[] = {{233, 482}, {227, 452}, {223, 424}, {216, 399}, {241, 372}, {263, 270}, {270, 213}};
    const Point palmVine[] = {{78, 286}, {57, 299}, {53, 313}, {68, 321}, {61, 335}};
    const Point islandStalk[] = {{552, 356}, {549, 349}, {539, 324}, {533, 288}, {525, 277}, {542, 232}};
    const Point islandTwig[] = {{531, 296}, {521, 290}, {520, 300}};
    FlowerStem(cr, palmVine, 5, 7, pal::kRed);
    FlowerStem(cr, beachStalk, 7, 8, pal::kRed);
    // The island's stalk stands just right of the tribe's name.
    FlowerStem(cr, islandTwig, 3, 6.5, pal::kCoral, false);
    FlowerStem(cr, islandStalk, 6, 6.5, pal::kRed, false);
    // The far birds' flowers: a flame tree on the island's far end...
    cairo_move_to(cr, 718, 322);
    cairo_curve_to(cr, 726, 270, 708, 230, 714, 170);
    cairo_line_to(cr, 722, 170);
    cairo_curve_to(cr, 716, 230, 736, 270, 730, 322);
    cairo_close_path(cr);
    SetColor(cr, pal::kBarkDark);
    FillOutlined(cr, 1.2);
    // One outline round the whole crown: stroked first, then filled over.
    const double crown[][3] = {{716, 160, 42}, {678, 160, 26}, {752, 165, 26}, {700, 136, 24}, {738, 140, 22}};
    // The five ellipses form one path. Its stroke also draws the arcs inside the crown, and the
    // fill then covers them along with the inner half of the line, so about 1.2 pixels of outline
    // remain around the whole.
    for (auto& c : crown) Ellipse(cr, c[0], c[1], c[2], c[2] * 0.62);
    SetColor(cr, pal::kOutline);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke_preserve(cr);
    SetVerticalGradient(cr, 110, 195, pal::kLeaf, pal::kLeafDark);
    cairo_fill(cr);
    const Point tree[] = {{677, 143}, {682, 128}, {703, 138}, {668, 178}, {733, 157}, {747, 182}, {765, 159}};
    // ...and bushes on the hillside.
    const Point hill[] = {{620, 239}, {593, 242}, {570, 233}, {564, 256}, {604, 192}, {556, 189}, {566, 173}};
    for (const Point& b : hill) {
        Ellipse(cr, b.x, b.y + 3, 9, 6);
        SetColor(cr, pal::kLeafDark);
        FillOutlined(cr, 0.8);
    }
    // Both tables must have seven entries: in this list they decay to pointers, and the inner loop
    // counts to a fixed 7 without knowing their length.
    for (const Point* set : {tree, hill})
        for (int i = 0; i < 7; ++i) Flower(cr, set[i].x, set[i].y, 5, i % 2 ? pal::kPink : pal::kCoral);
}

// A low bank of mist drifting in front of the island, light enough for the
// tribe's name written over it in dark olive.
void NameMist(cairo_t* cr) {
    // Below the "Current Tribe:" caption, which is white.
    const double blobs[][4] = {{300, 272, 48, 20}, {352, 268, 54, 22}, {404, 270, 62, 23},
                               {456, 268, 54, 22}, {506, 272, 48, 20}};
    // One fill for the joined ellipses keeps the mist evenly dense where they overlap. Their
    // height, 246 to 292, fits the gradient below.
    for (auto& b : blobs) Ellipse(cr, b[0], b[1], b[2], b[3]);
    SetVerticalGradient(cr, 246, 294, pal::kWhite, Hex(0xdcecf2), 0.95);
    cairo_fill(cr);
}

// Builds one full picture by scene number, from back to front. Several scenes use fixed pixel
// positions that fit an 800 by 600 picture, while IslandScene scales with w and h.
void Picture(cairo_t* cr, int kind, double w, double h, uint32_t seed) {
    switch (kind) {
    case kSceneTitle: {
        IslandScene(cr, w, h, true, seed);
        // The mist goes before the flowers so that the stalk beside the name stands in front of
        // it. The menu panel follows both, and the vignette comes last to shade them together.
        NameMist(cr);
        TitleFlowers(cr);
        // A soft panel behind the menu buttons (x 290-510, y 305-545).
        RoundRect(cr, 270, 295, 260, 262, 26);
        SetColor(cr, pal::kOutline, 0.35);
        cairo_fill(cr);
        RoundRect(cr, 270, 295, 260, 262, 26);
        SetColor(cr, pal::kGold, 0.8);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        Vignette(cr, w, h, 0.45);
        break;
    }
    case kSceneLoading:
        IslandScene(cr, w, h, false, seed);
        RoundRect(cr, 228, 488, 344, 48, 18);
        SetColor(cr, pal::kOutline, 0.35);
        cairo_fill(cr);
        Vignette(cr, w, h, 0.35);
        break;
    case kSceneSplash0: StudioCard(cr, w, h, seed); break;
    case kSceneSplash1:
        IslandScene(cr, w, h, false, seed);
        LeafFrame(cr, w, h, seed + 7);
        SignBoard(cr, w / 2, h * 0.27, 420, 150);
        Title(cr, "Hamletta", w / 2, h * 0.245, 80);
        OutlinedText(cr, "The Undervale", w / 2, h * 0.345, 32, pal::kCream, 3);
        Vignette(cr, w, h, 0.35);
        break;
    case kSceneSplash2:
        IslandScene(cr, w, h, true, seed);
        // Five villagers stand a tenth of the width apart. Odd ones stand 8 pixels higher up the
        // beach, and the heights go 66, 72, 78, 66, 72, so the group does not look like a row of
        // copies.
        for (int i = 0; i < 5; ++i) Villager(cr, w * (0.26 + i * 0.1), h * 0.95 - (i % 2) * 8, 66 + (i % 3) * 6, i);
        LeafFrame(cr, w, h, seed + 3);
        Ribbon(cr, w / 2, h * 0.18, 470, 64, pal::kOrange);
        Title(cr, "A tribe of your own", w / 2, h * 0.18, 42);
        Vignette(cr, w, h, 0.4);
        break;
    case kSceneSplash3:
        IslandScene(cr, w, h, false, seed + 1, true);
        // Moonlight: the sea and sand take the night's blue.
        cairo_rectangle(cr, 0, h * 0.5, w, h * 0.5);
        SetVerticalGradient(cr, h * 0.5, h, Hex(0x1a2050), Hex(0x10163a), 0.5);
        cairo_fill(cr);
        MagicGlow(cr, w * 0.68, h * 0.42, seed);
        LeafFrame(cr, w, h, seed + 11, true);
        Ribbon(cr, w / 2, h * 0.18, 480, 64, pal::kPurple);
        Title(cr, "An island of secrets", w / 2, h * 0.18, 42);
        Vignette(cr, w, h, 0.5);
        break;
    case kSceneAwards:
    case kSceneTech: {
        JungleFill(cr, w, h, seed);
        if (kind == kSceneTech) {
            // Panels behind the five technology rows and the two factions.
            for (int i = 0; i < 5; ++i) {
                // Each sheet starts 8 pixels above its row and is 92 high: the first covers 47 to
                // 139 and the second begins at 150.
                const int ys[5] = {55, 158, 258, 359, 460};
                Parchment(cr, 10, ys[i] - 8, 300, 92, 0.95);
            }
            for (double x : {367.0, 643.0}) Parchment(cr, x - 8, 138, 130, 420, 0.95);
            Parchment(cr, 505, 200, 115, 340, 0.6);
        } else {
            Parchment(cr, 40, 40, w - 80, h - 100, 0.95);
        }
        // The frame and the sheets above it end before the lowest 45 pixels, which hold the wooden
        // bar. PaintPanelBackground uses the same split.
        BambooBorder(cr, 0, 0, w, h - 45, 14);
        cairo_rectangle(cr, 0, h - 45, w, 45);
        SetVerticalGradient(cr, h - 45, h, pal::kWood, pal::kBarkDark);
        cairo_fill(cr);
        break;
    }
    case kSceneHelp1: case kSceneHelp2: case kSceneHelp3: case kSceneHelp4: case kSceneCredits:
        // The page number is the distance from kSceneHelp1, so the first help page is 0. The
        // result depends on the order of the scene constants.
        PaintHelpPage(cr, kind - kSceneHelp1, w, h);
        break;
    case kSceneStory1: case kSceneStory2: case kSceneStory3: case kSceneStory4: case kSceneStory5:
    case kSceneMid1: case kSceneMid2: case kSceneMid3:
    case kSceneEnd1: case kSceneEnd2: case kSceneEnd3: case kSceneEnd4:
        PaintStoryPage(cr, kind, w, h);
        break;
    default:
        // Scenes without a case of their own get a plain island, at sunset for even numbers and by
        // day for odd ones.
        IslandScene(cr, w, h, (kind % 2) == 0, seed, kind == kSceneMid1);
        Vignette(cr, w, h, 0.4);
        break;
    }
}

}  // namespace

void PaintMainFrame(cairo_t* cr, const Frame& f) {
    // The game screen's frame: a carved wooden panel on the left and along
    // the bottom, with a clear window over the world view (205, 5)-(795, 480).
    JungleFill(cr, f.w, f.h, 5);
    // Dims the leaves so that the panels laid over them stand out.
    cairo_rectangle(cr, 0, 0, f.w, f.h);
    SetColor(cr, pal::kBarkDark, 0.35);
    cairo_fill(cr);
    // Side panel.
    RoundRect(cr, 8, 10, 190, 580, 18);
    SetVerticalGradient(cr, 10, 590, pal::kWood, pal::kBarkDark, 0.9);
    FillOutlined(cr, 2);
    RoundRect(cr, 18, 20, 170, 300, 12);
    SetColor(cr, pal::kParchment, 0.9);
    FillOutlined(cr, 1.5);
    // Dark wooden plates under the three values, which are written in white.
    for (double y : {84.0, 159.0, 235.0}) {
        RoundRect(cr, 45, y, 110, 24, 10);
        SetVerticalGradient(cr, y, y + 24, pal::kBark, pal::kBarkDark);
        FillOutlined(cr, 1.5);
    }
    // Bottom strip under the view.
    RoundRect(cr, 205, 486, 590, 108, 14);
    SetVerticalGradient(cr, 486, 594, pal::kWood, pal::kBarkDark, 0.9);
    FillOutlined(cr, 2);
    // The poles are 10 thick and their inner edges lie at x 207 and 793, y 7 and 478. The window
    // cut below is 2 pixels larger on each side, so it trims the poles and leaves no strip of
    // leaves along them.
    BambooBorder(cr, 197, -3, 606, 491, 10);
    // The window itself is cut clear.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, 205, 5, 590, 475);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void PaintPanelBackground(cairo_t* cr, const Frame& f) {
    JungleFill(cr, f.w, f.h, uint32_t(f.variant + 21));
    if (f.variant == kPanelPuzzles) {
        Parchment(cr, 58, 30, 684, 510, 0.97);
        // Carved frames around the sixteen cells, which are cut clear so the
        // solved pictures drawn underneath show through.
        for (int i = 0; i < 16; ++i) {
            // The cells are numbered row by row, 160 pixels apart across and 118 down. Number 5 is
            // in the second row and second column, so its frame is based on (238, 165) and its
            // hole starts at (240, 167).
            double x = 78 + (i % 4) * 160, y = 47 + (i / 4) * 118;
            RoundRect(cr, x - 2, y - 2, 164, 122, 6);
            SetColor(cr, pal::kBarkDark);
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
            RoundRect(cr, x - 2, y - 2, 164, 122, 6);
            SetColor(cr, pal::kGold, 0.8);
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
        }
        // The holes wait until the sixteen frames are done. A frame's stroke reaches into its
        // neighbour's cell: the second frame starts at x 233.5, while the first hole ends at 236.
        // Cutting inside the first loop would let later frames paint over finished holes.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        for (int i = 0; i < 16; ++i) {
            cairo_rectangle(cr, 80 + (i % 4) * 160, 49 + (i / 4) * 118, 156, 114);
        }
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    } else if (f.variant == kPanelCollection) {
        Parchment(cr, 30, 40, 740, 510, 0.97);
        // The door with its three key sockets in the middle of the page.
        RoundRect(cr, 290, 200, 210, 190, 30);
        SetLitGradient(cr, 290, 200, 210, 190, pal::kStone);
        FillOutlined(cr, 2);
        const double sockets[3][2] = {{329, 311}, {399, 252}, {464, 344}};
        for (auto& s : sockets) {
            Ellipse(cr, s[0], s[1], 26, 26);
            SetColor(cr, pal::kStoneDark);
            FillOutlined(cr, 1.5);
        }
        for (int set = 0; set < 4; ++set) {
            // Odd sets go to the right column and sets 2 and 3 to the lower row, so set 3 lands at
            // (520, 330).
            double x = set % 2 ? 520 : 50, y = set / 2 ? 330 : 60;
            RoundRect(cr, x, y, 230, 200, 16);
            SetColor(cr, pal::kParchmentDark, 0.35);
            cairo_fill(cr);
        }
    } else {
        // Villager detail: portrait niche on the left (the parents stand at
        // its top), skill meters right.
        Parchment(cr, 20, 40, 222, 470, 0.97);
        Parchment(cr, 252, 40, 533, 470, 0.97);
        RoundRect(cr, 40, 142, 160, 182, 50);
        SetVerticalGradient(cr, 142, 324, pal::kSkyLow, pal::kSeaShallow);
        FillOutlined(cr, 2);
        const int rows[6] = {94, 223, 265, 308, 351, 392};
        for (int i = 0; i < 6; ++i) {
            // The top row is raised by 6 more pixels than the others and starts at y 85. The rest
            // start 3 above their number.
            RoundRect(cr, 458, rows[i] - (i == 0 ? 6 : 0) - 3, 264, 26, 8);
            SetColor(cr, pal::kOutline, 0.25);
            cairo_fill(cr);
        }
        // Dark wells under the white values: name, age, gender, health
        // status, nursing, likes and dislikes.
        const double wells[7][4] = {{40, 105, 176, 30},  {168, 399, 70, 28},  {164, 436, 78, 28},
                                    {270, 88, 136, 28},  {290, 129, 300, 30}, {420, 435, 314, 28},
                                    {420, 475, 314, 28}};
        for (auto& w : wells) {
            RoundRect(cr, w[0], w[1], w[2], w[3], 8);
            SetColor(cr, pal::kBarkDark, 0.62);
            cairo_fill(cr);
        }
        // The preference boxes beside the skill meters, under the marks.
        for (int top : {212, 254, 297, 340, 381}) {
            RoundRect(cr, 751, top, 32, 30, 6);
            SetVerticalGradient(cr, top, top + 30, pal::kParchmentDark, pal::kCream);
            FillOutlined(cr, 1.6);
        }
    }
    BambooBorder(cr, 0, 0, f.w, f.h - 45, 14);
    cairo_rectangle(cr, 0, f.h - 45, f.w, 45);
    SetVerticalGradient(cr, f.h - 45, f.h, pal::kWood, pal::kBarkDark);
    cairo_fill(cr);
    // The detail screen's sort row lies across the frame's lower pole.
    if (f.variant == kPanelDetail) Parchment(cr, 12, 518, 776, 46, 0.97);
}

void PaintLogo(cairo_t* cr, const Frame& f) {
    // The two named logos are tested first and any other variant gets the small orange plate. The
    // leaves and letter sizes are in fixed pixels, while the positions of the text follow the
    // frame.
    if (f.variant == kLogoGame) {
        Ellipse(cr, f.w / 2, f.h / 2, f.w / 2 - 4, f.h / 2 - 6);
        SetGlow(cr, f.w / 2, f.h / 2, f.w / 2, pal::kSun, 0.6);
        cairo_fill(cr);
        Leaf(cr, 30, 40, 95, 15, 10);
        SetLitGradient(cr, 30, 10, 70, 40, pal::kLeaf);
        FillOutlined(cr, 1.5);
        Leaf(cr, f.w - 30, 40, f.w - 95, 15, 10);
        SetLitGradient(cr, f.w - 100, 10, 70, 40, pal::kLeaf);
        FillOutlined(cr, 1.5);
        OutlinedText(cr, "Hamletta", f.w / 2, f.h * 0.44, 62, pal::kGold, 4);
        OutlinedText(cr, "THE UNDERVALE", f.w / 2, f.h * 0.82, 20, pal::kCream, 2.2, false);
    } else if (f.variant == kLogoStudio) {
        Ellipse(cr, f.w / 2, f.h / 2, f.w / 2 - 6, f.h / 2 - 6);
        SetLitGradient(cr, 6, 6, f.w - 12, f.h - 12, pal::kSea);
        FillOutlined(cr, 2.5);
        Sun(cr, f.w / 2, f.h * 0.4, 14, pal::kSun);
        OutlinedText(cr, "RUA", f.w / 2, f.h * 0.66, 36, pal::kCream, 2.5);
    } else {
        RoundRect(cr, 3, 3, f.w - 6, f.h - 6, 14);
        SetLitGradient(cr, 3, 3, f.w - 6, f.h - 6, pal::kOrange);
        FillOutlined(cr, 2);
        OutlinedText(cr, "Hamletta", f.w / 2, f.h / 2, 30, pal::kGold, 2.5);
    }
}

void PaintCloud(cairo_t* cr, const Frame& f) {
    // The cloud's reference point sits left of the middle because its puffs reach further to the
    // right than to the left.
    SoftCloud(cr, f.w * 0.35, f.h * 0.55, f.h * 0.36, 0.95);
    SetColor(cr, pal::kOutline, 0.0);
}

void PaintPuzzlePicture(cairo_t* cr, const Frame& f) {
    // Each solved puzzle: a small vignette of the restored place.
    IslandScene(cr, f.w, f.h, f.index % 3 == 1, uint32_t(f.index * 13 + 1), f.index % 5 == 4);
    Rand rnd(uint32_t(f.index + 3));
    Star(cr, f.w - 22, 22, 14, 6, 5, 0.1);
    SetLitGradient(cr, f.w - 36, 8, 28, 28, pal::kGold);
    FillOutlined(cr, 1.5);
    Hut(cr, f.w * rnd.Range(0.3, 0.6), f.h * 0.92, 30);
}

void PaintPuzzleCover(cairo_t* cr, const Frame& f) {
    // A carved stone slab with a question glyph: an unsolved puzzle.
    cairo_rectangle(cr, 0, 0, f.w, f.h);
    SetLitGradient(cr, 0, 0, f.w, f.h, pal::kStone);
    cairo_fill(cr);
    // Seeding by index gives each slab its own speckles and leaves, the same ones on each
    // painting.
    Rand rnd(uint32_t(f.index * 5 + 9));
    for (int i = 0; i < 40; ++i) {
        Ellipse(cr, rnd.Range(0, f.w), rnd.Range(0, f.h), rnd.Range(2, 8), rnd.Range(1, 4));
        SetColor(cr, i % 2 ? pal::kStoneDark : pal::kStoneLight, 0.3);
        cairo_fill(cr);
    }
    // Leaves hang from the top edge, 20 to 60 pixels long. They come before the question mark,
    // which must stay readable.
    for (int i = 0; i < 6; ++i) {
        Leaf(cr, rnd.Range(0, f.w), 0, rnd.Range(0, f.w), rnd.Range(20, 60), 5);
        SetLitGradient(cr, 0, 0, f.w, 60, pal::kLeaf);
        FillOutlined(cr, 1);
    }
    OutlinedText(cr, "?", f.w / 2, f.h / 2 + 4, 58, pal::kStoneLight, 3);
}

void PaintTechLevel(cairo_t* cr, const Frame& f) {
    // One owned level of a research area: a small painted tablet whose
    // motif grows richer with the level.
    const int area = f.variant;
    // The level counts from 0 and the loop below paints one motif more than it. Areas 5 and 6 read
    // it from the row, turned round so that row 0 is level 2; the others read the column. A row
    // above 2 would give no motif, and area must stay within 0 to 6 for the colour table.
    const int level = area >= 5 ? (2 - f.row) : f.column;  // factions stack level 3 on top
    static const Rgb colours[7] = {pal::kSea, pal::kRed, pal::kPurple, pal::kStone, pal::kGold, pal::kLeaf, pal::kMagic};
    const Rgb c = colours[area];
    cairo_rectangle(cr, 0, 0, f.w, f.h);
    SetLitGradient(cr, 0, 0, f.w, f.h, Lighter(c, 0.3));
    cairo_fill(cr);
    RoundRect(cr, 3, 3, f.w - 6, f.h - 6, 6);
    SetColor(cr, pal::kOutline);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    const double cx = f.w / 2, cy = f.h / 2;
    const double s = std::min(f.w, f.h) * 0.3;
    for (int i = 0; i <= level; ++i) {
        // Centres the row of motifs whatever their number: level 1 puts them at -0.45s and 0.45s,
        // level 2 at -0.9s, 0 and 0.9s. The cases below just build the path, which the two calls
        // after the switch then colour and outline.
        double ox = (i - level / 2.0) * s * 0.9;
        switch (area) {
        case 0: Star(cr, cx + ox, cy, s * 0.7, s * 0.3, 8); break;             // science: a star chart
        case 1: RoundRect(cr, cx + ox - s * 0.2, cy - s * 0.6, s * 0.4, s * 1.2, 2);
                RoundRect(cr, cx + ox - s * 0.6, cy - s * 0.2, s * 1.2, s * 0.4, 2); break;  // medicine
        case 2: Ellipse(cr, cx + ox, cy + s * 0.2, s * 0.5, s * 0.5);
                RoundRect(cr, cx + ox - s * 0.15, cy - s * 0.7, s * 0.3, s * 0.6, 2); break;  // potion flask
        case 3: RoundRect(cr, cx + ox - s * 0.45, cy - s * 0.5, s * 0.9, s * 1.1, 3); break;  // building block
        case 4: Star(cr, cx + ox, cy, s * 0.7, s * 0.35, 5); break;             // leadership: a crown star
        case 5: Leaf(cr, cx + ox - s * 0.5, cy + s * 0.9, cx + ox + s * 0.3, cy - s * 0.9, s * 0.4); break;
        default: Star(cr, cx + ox, cy, s * 0.7, s * 0.2, 4, 0.4); break;
        }
        SetLitGradient(cr, cx + ox - s, cy - s, 2 * s, 2 * s, Lighter(c, 0.1));
        FillOutlined(cr, 1.4);
    }
}

void PaintAward(cairo_t* cr, const Frame& f) {
    // A medal per award: a gold disc on a ribbon with its own emblem.
    const double cx = f.w / 2, cy = f.h / 2 + 6;
    static const Rgb ribbons[10] = {pal::kRed, pal::kSea, pal::kLeaf, pal::kPurple, pal::kOrange,
                                    pal::kPink, pal::kBlue, pal::kGold, pal::kLeafDark, pal::kCoral};
    const double rb[] = {cx - 14, 2, cx - 2, 2, cx + 2, cy - 10, cx - 10, cy - 8};
    Polygon(cr, rb, 4);
    SetLitGradient(cr, cx - 14, 2, 16, cy, ribbons[f.index % 10]);
    FillOutlined(cr, 1.2);
    // The mirror image of the first strip, darker and painted over it, so the two seem to cross.
    // The disc comes next and hides their lower ends.
    const double rb2[] = {cx + 14, 2, cx + 2, 2, cx - 2, cy - 10, cx + 10, cy - 8};
    Polygon(cr, rb2, 4);
    SetLitGradient(cr, cx - 2, 2, 16, cy, Darker(ribbons[f.index % 10], 0.2));
    FillOutlined(cr, 1.2);
    Ellipse(cr, cx, cy, 20, 20);
    SetLitGradient(cr, cx - 20, cy - 20, 40, 40, pal::kGold);
    FillOutlined(cr, 1.6);
    Ellipse(cr, cx, cy, 14, 14);
    SetColor(cr, pal::kGoldDark, 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Index selects the look by remainders, so any number that is not negative works. Award 7 gets
    // the gold ribbon, a star of 8 points and a red emblem. The shift of 3 in the emblem's colour
    // index keeps it from using the ribbon's own entry.
    Star(cr, cx, cy, 10, 4.5, 5 + f.index % 4, f.index * 0.3);
    SetLitGradient(cr, cx - 10, cy - 10, 20, 20, ribbons[(f.index + 3) % 10]);
    FillOutlined(cr, 1.0);
    Highlight(cr, cx, cy, 20, 20, 0.45);
}

void PaintCollectionItem(cairo_t* cr, const Frame& f) {
    // Items 0-3 common, 4-7 uncommon, 8-11 rare: richer colours per tier.
    const int tier = f.index / 4;
    const int n = f.index % 4;
    const double cx = f.w / 2, cy = f.h / 2;
    // The factor 50 keeps the sets apart, since an index below 50 can never reach the seeds of the
    // next set.
    Rand rnd(uint32_t(f.variant * 50 + f.index));
    const Rgb tierGlow = tier == 2 ? pal::kGold : tier == 1 ? pal::kSeaShallow : pal::kCream;
    Ellipse(cr, cx, cy, f.w * 0.46, f.h * 0.46);
    SetGlow(cr, cx, cy, f.w * 0.46, tierGlow, 0.5);
    cairo_fill(cr);
    switch (f.variant) {
    case kSetShells: {
        static const Rgb shells[4] = {Hex(0xb88a4a), Hex(0x7a9a4a), Hex(0x9a6a3a), Hex(0x5a7a6a)};
        Rgb c = tier == 2 ? pal::kGold : tier == 1 ? Mix(shells[n], pal::kSea, 0.4) : shells[n];
        Ellipse(cr, cx, cy + 2, 20, 16);
        SetLitGradient(cr, cx - 20, cy - 14, 40, 32, c);
        FillOutlined(cr, 1.6);
        for (int i = 0; i < 5; ++i) {
            const double hx = cx + (i % 3 - 1) * 11, hy = cy - 4 + (i / 3) * 10;
            Star(cr, hx, hy, 5, 4.2, 6);
            SetColor(cr, Darker(c, 0.3), 0.8);
            FillOutlined(cr, 0.8);
        }
        for (int s : {-1, 1}) {
            Ellipse(cr, cx + s * 21, cy + 8, 5, 3);
            SetColor(cr, pal::kLeafDark);
            FillOutlined(cr, 1);
        }
        Ellipse(cr, cx, cy - 17, 5, 4);
        SetColor(cr, pal::kLeafDark);
        FillOutlined(cr, 1);
        break;
    }
    case kSetCoral: {
        static const Rgb corals[4] = {pal::kCoral, pal::kPink, pal::kOrange, pal::kPurple};
        Rgb c = tier == 2 ? Mix(corals[n], pal::kGold, 0.35) : tier == 1 ? Lighter(corals[n], 0.2) : corals[n];
        // Higher tiers grow more branches, from 5 to 7. Subtracting half the last number centres
        // the fan on straight up: with 7 branches it spreads 1.05 radians to either side. They
        // share one root at the bottom, so later branches overlap earlier ones there.
        for (int b = 0; b < 5 + tier; ++b) {
            double a = -M_PI / 2 + (b - (4 + tier) / 2.0) * 0.35;
            double l = rnd.Range(16, 24);
            Leaf(cr, cx, cy + 22, cx + std::cos(a) * l, cy + 22 + std::sin(a) * l * 1.6, 3.2);
            SetLitGradient(cr, cx - 20, cy - 20, 40, 44, c);
            FillOutlined(cr, 1.2);
        }
        break;
    }
    case kSetTablet: {
        Rgb c = tier == 2 ? pal::kGold : tier == 1 ? pal::kStoneLight : pal::kStone;
        RoundRect(cr, cx - 18, cy - 22, 36, 44, 5);
        SetLitGradient(cr, cx - 18, cy - 22, 36, 44, c);
        FillOutlined(cr, 1.6);
        for (int l = 0; l < 4; ++l) {
            for (int g = 0; g < 3; ++g) {
                double gx = cx - 11 + g * 11, gy = cy - 14 + l * 9;
                // The row number drops out of the remainder, so the round marks stand in one
                // column chosen by n: the third for n 1, the first for n 0 and n 3. The twelve
                // marks are collected in one path and filled together after the loops.
                if ((l * 3 + g + n) % 3 == 0) Ellipse(cr, gx, gy, 2.5, 2.5);
                else cairo_rectangle(cr, gx - 2.5, gy - 1.5, 5, 3);
            }
        }
        SetColor(cr, Darker(c, 0.45), 0.9);
        cairo_fill(cr);
        // A crack on the odd tablets, which also tells n 3 from n 0, as their marks are alike.
        if (n % 2) {
            cairo_move_to(cr, cx + 18, cy - 10);
            cairo_line_to(cr, cx + 6, cy + 2);
            cairo_line_to(cr, cx + 12, cy + 22);
            SetColor(cr, pal::kOutline);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
        break;
    }
    default: {
        static const Rgb feathers[4] = {pal::kRed, pal::kSea, pal::kLeaf, pal::kGold};
        Rgb c = tier == 2 ? Mix(feathers[n], pal::kMagic, 0.3) : tier == 1 ? Lighter(feathers[n], 0.15) : feathers[n];
        Leaf(cr, cx - 14, cy + 22, cx + 14, cy - 24, 9);
        SetLitGradient(cr, cx - 14, cy - 24, 28, 46, c);
        FillOutlined(cr, 1.5);
        cairo_move_to(cr, cx - 16, cy + 25);
        cairo_line_to(cr, cx + 12, cy - 20);
        SetColor(cr, pal::kCream, 0.9);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        // The eye of the feather appears from tier 1 and turns gold in tier 2.
        if (tier > 0) {
            Ellipse(cr, cx + 6, cy - 10, 4, 3);
            SetColor(cr, tier == 2 ? pal::kGold : pal::kBlue);
            FillOutlined(cr, 0.8);
        }
        break;
    }
    }
    if (tier == 2) {
        Star(cr, f.w - 10, 10, 6, 2.4, 4);
        SetColor(cr, pal::kWhite, 0.95);
        cairo_fill(cr);
    }
}

void PaintStoryMask(cairo_t* cr, const Frame& f) {
    // Masks laid over story pictures: a dark veil with a soft opening that
    // moves across (page 5) or flickers like firelight (the other two).
    const bool png = f.variant != 0;
    cairo_pattern_t* p = cairo_pattern_create_radial(f.w * 0.5, f.h * 0.55, f.h * 0.15, f.w * 0.5, f.h * 0.55, f.w * 0.6);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.85, 0.5, png ? 0.0 : 1.0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.1, 0.05, 0.15, png ? 0.85 : 1.0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

void PaintMagicPlantsFish(cairo_t* cr, const Frame& f) {
    // Twelve magical plants and fish that appear one by one on a story page.
    const double cx = f.w / 2, cy = f.h / 2;
    Rgb c = f.index % 2 ? pal::kMagic : pal::kSeaShallow;
    Ellipse(cr, cx, cy, 26, 26);
    SetGlow(cr, cx, cy, 28, c, 0.6);
    cairo_fill(cr);
    // The first six are plants and the rest fish. The colour alternates within both groups, so
    // neighbours differ.
    if (f.index < 6) {
        for (int i = 0; i < 5; ++i) {
            // Five leaves fan out to 0.9 radians on either side of straight up from a root below
            // the middle. The vertical reach of 34 against 24 sideways makes the plant taller than
            // it is wide.
            double a = -M_PI / 2 + (i - 2) * 0.45;
            Leaf(cr, cx, cy + 22, cx + std::cos(a) * 24, cy + 22 + std::sin(a) * 34, 5);
            SetLitGradient(cr, cx - 20, cy - 20, 40, 44, i % 2 ? pal::kLeaf : c);
            FillOutlined(cr, 1.2);
        }
    } else {
        Ellipse(cr, cx, cy, 16, 9);
        SetLitGradient(cr, cx - 16, cy - 9, 32, 18, c);
        FillOutlined(cr, 1.4);
        // The fish looks left, with its eye at cx - 9 and the tail on the right. The tail's tip
        // lies at cx + 14, inside the body that ends at cx + 16, so the two join without a gap.
        const double tail[] = {cx + 14, cy, cx + 26, cy - 9, cx + 26, cy + 9};
        Polygon(cr, tail, 3);
        SetLitGradient(cr, cx + 14, cy - 9, 12, 18, c);
        FillOutlined(cr, 1.2);
        Ellipse(cr, cx - 9, cy - 2, 2, 2);
        SetColor(cr, pal::kOutline);
        cairo_fill(cr);
    }
}

}  // namespace art

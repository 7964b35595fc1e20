// The illustrated story pages: the intro (the island, the old tribe, the
// great wave, the castaways, the guiding hand), the mid-game story (the
// painted cave, the old chief and the three keys, the villagers before the
// paintings) and the end-game story (the sun disk's beam, the old tribe
// sailing away, old friends far away, the village at home). Each page leaves
// calm, dark room where the story player writes its white lines over it.
#include <cmath>

#include "assets/images/canvas.h"
#include "assets/images/painters.h"
#include "assets/images/scenery.h"

namespace art {

namespace scenery {

// Scatters n small four-pointed stars over the box that starts at (x0, y0). The seed fixes the
// pattern, and each star takes x, y, size and opacity from the generator in that order, so an
// extra draw inside the loop would move the stars that follow. The box bounds the centres alone,
// so a star near the border can poke out by up to its size, at most 4 units.
void Sparkles(cairo_t* cr, double x0, double y0, double w, double h, int n, uint32_t seed, Rgb c) {
    Rand rnd(seed);
    for (int i = 0; i < n; ++i) {
        const double x = x0 + rnd.Range(0, w), y = y0 + rnd.Range(0, h), r = rnd.Range(1.5, 4);
        Star(cr, x, y, r, r * 0.3, 4);
        SetColor(cr, c, rnd.Range(0.5, 1));
        cairo_fill(cr);
    }
}

}  // namespace scenery

using namespace scenery;

namespace {

// Builds the outline from a base line centred on cx at baseY up to a short, slightly tilted
// summit. With w = 100 the summit runs from cx - 4 to cx + 5, and its right end sits 2% of h
// lower, which keeps the peak from looking symmetrical.
void Mountain(cairo_t* cr, double cx, double baseY, double w, double h, Rgb c, double outline = 2) {
    cairo_move_to(cr, cx - w / 2, baseY);
    cairo_curve_to(cr, cx - w * 0.32, baseY - h * 0.45, cx - w * 0.12, baseY - h * 0.8, cx - w * 0.04, baseY - h);
    cairo_line_to(cr, cx + w * 0.05, baseY - h * 0.98);
    cairo_curve_to(cr, cx + w * 0.14, baseY - h * 0.75, cx + w * 0.32, baseY - h * 0.4, cx + w / 2, baseY);
    cairo_close_path(cr);
    SetLitGradient(cr, cx - w / 2, baseY - h, w, h, c);
    FillOutlined(cr, outline);
}

// Two curves meet at (x, y), the body, with the wing tips s to either side and 0.3 s higher.
void Bird(cairo_t* cr, double x, double y, double s, double alpha) {
    cairo_move_to(cr, x - s, y - s * 0.3);
    cairo_curve_to(cr, x - s * 0.6, y - s * 0.7, x - s * 0.2, y - s * 0.5, x, y);
    cairo_curve_to(cr, x + s * 0.2, y - s * 0.5, x + s * 0.6, y - s * 0.7, x + s, y - s * 0.3);
    SetColor(cr, pal::kOutline, alpha);
    // The width has a floor of 1 so that small birds stay visible. At s = 7 it is 1.26, while at s
    // = 4.6, the last bird of IslandAtDawn, 0.83 is raised to 1.
    cairo_set_line_width(cr, std::max(1.0, s * 0.18));
    cairo_stroke(cr);
}

// Works from back to front: halo, rayed rim, gold face, inner ring, engraved features, shine.
// Everything scales with r, and line widths stop shrinking at 1, so the same disk serves as an 18
// unit mark on a mountain and as the 70 unit one behind the old chief.
void SunDisk(cairo_t* cr, double x, double y, double r, double glow) {
    if (glow > 0) {
        Ellipse(cr, x, y, r * 3.2, r * 3.2);
        SetGlow(cr, x, y, r * 3.2, pal::kSun, glow);
        cairo_fill(cr);
    }
    // Both star radii are larger than r, so the gold disk drawn next covers the middle and leaves
    // just the ray tips showing around it.
    Star(cr, x, y, r * 1.28, r * 1.02, 16);
    SetLitGradient(cr, x - r, y - r, 2 * r, 2 * r, pal::kGoldDark);
    FillOutlined(cr, std::max(1.0, r * 0.06));
    Ellipse(cr, x, y, r, r);
    SetLitGradient(cr, x - r, y - r, 2 * r, 2 * r, pal::kGold);
    FillOutlined(cr, std::max(1.0, r * 0.06));
    Ellipse(cr, x, y, r * 0.62, r * 0.62);
    SetColor(cr, pal::kGoldDark, 0.8);
    cairo_set_line_width(cr, std::max(1.0, r * 0.07));
    cairo_stroke(cr);
    // A smiling face engraved in the gold.
    for (int s : {-1, 1}) {
        Ellipse(cr, x + s * r * 0.22, y - r * 0.12, r * 0.07, r * 0.09);
        SetColor(cr, pal::kGoldDark);
        cairo_fill(cr);
    }
    // Cairo's y axis points down, so the angles from 0.2 pi to 0.8 pi trace the lower part of the
    // circle, which makes a smile. The fill in the loop above cleared the path, so no stray line
    // joins an eye to the start of the arc.
    cairo_arc(cr, x, y + r * 0.02, r * 0.28, M_PI * 0.2, M_PI * 0.8);
    SetColor(cr, pal::kGoldDark);
    cairo_set_line_width(cr, std::max(1.0, r * 0.06));
    cairo_stroke(cr);
    Highlight(cr, x, y, r, r, 0.55);
}

// A soft beam of golden light from (x0, y0) toward (x1, y1).
void Beam(cairo_t* cr, double x0, double y0, double x1, double y1, double w0, double w1, double alpha) {
    // The two ends must differ, because len is a divisor below.
    const double dx = x1 - x0, dy = y1 - y0, len = std::sqrt(dx * dx + dy * dy);
    // (nx, ny) is the unit normal to the beam. The corners are pushed out along it to both sides,
    // so w0 and w1 are half widths: w0 = 20 and w1 = 160 give a beam 40 wide at its source and 320
    // wide at its far end.
    const double nx = -dy / len, ny = dx / len;
    cairo_move_to(cr, x0 + nx * w0, y0 + ny * w0);
    cairo_line_to(cr, x1 + nx * w1, y1 + ny * w1);
    cairo_line_to(cr, x1 - nx * w1, y1 - ny * w1);
    cairo_line_to(cr, x0 - nx * w0, y0 - ny * w0);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    // Opacity falls from alpha at the source to 0.6 alpha at 60% of the way and to zero at (x1,
    // y1), so the far edge of the shape does not show as a hard line.
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.97, 0.75, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.6, 1, 0.85, 0.4, alpha * 0.6);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.8, 0.3, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the pattern while it is the source, so this gives up
    // just the one made here.
    cairo_pattern_destroy(p);
}

// s is half the length of the hull. The hull is the sliver between two sagging curves that share
// their end points at 0.12 s above y. For s = 70 its middle reaches from about 1 above y to about
// 6 below, so y lies close to the top edge amidships. The flag adds a mast and sail and leaves the
// hull as it is.
void Canoe(cairo_t* cr, double x, double y, double s, bool outriggerSail) {
    cairo_move_to(cr, x - s, y - s * 0.12);
    cairo_curve_to(cr, x - s * 0.6, y + s * 0.16, x + s * 0.6, y + s * 0.16, x + s, y - s * 0.12);
    cairo_curve_to(cr, x + s * 0.6, y + s * 0.02, x - s * 0.6, y + s * 0.02, x - s, y - s * 0.12);
    cairo_close_path(cr);
    SetLitGradient(cr, x - s, y - s * 0.15, 2 * s, s * 0.3, pal::kWood);
    FillOutlined(cr, std::max(1.0, s * 0.03));
    cairo_move_to(cr, x - s * 0.8, y - s * 0.02);
    cairo_line_to(cr, x + s * 0.8, y - s * 0.02);
    SetColor(cr, pal::kRed, 0.9);
    cairo_set_line_width(cr, std::max(1.0, s * 0.025));
    cairo_stroke(cr);
    if (outriggerSail) {
        cairo_move_to(cr, x, y - s * 0.05);
        cairo_line_to(cr, x - s * 0.05, y - s * 0.95);
        SetColor(cr, pal::kBarkDark);
        cairo_set_line_width(cr, std::max(1.0, s * 0.03));
        cairo_stroke(cr);
        cairo_move_to(cr, x - s * 0.03, y - s * 0.92);
        cairo_curve_to(cr, x + s * 0.5, y - s * 0.7, x + s * 0.55, y - s * 0.35, x + s * 0.5, y - s * 0.15);
        cairo_line_to(cr, x - s * 0.02, y - s * 0.15);
        cairo_close_path(cr);
        SetLitGradient(cr, x, y - s, s * 0.6, s * 0.9, pal::kCream);
        FillOutlined(cr, std::max(1.0, s * 0.025));
    }
}

// y is the ground under the plinth and s is roughly the height to the top of the head. The crown
// goes beyond that to 1.1 s, so s = 140 needs 154 units above y.
void Statue(cairo_t* cr, double x, double y, double s) {
    // The stone princess: a robed figure on a plinth, hands folded.
    RoundRect(cr, x - s * 0.35, y - s * 0.18, s * 0.7, s * 0.18, s * 0.03);
    SetLitGradient(cr, x - s * 0.35, y - s * 0.18, s * 0.7, s * 0.18, pal::kStoneDark);
    FillOutlined(cr, 1.5);
    cairo_move_to(cr, x - s * 0.22, y - s * 0.18);
    cairo_curve_to(cr, x - s * 0.2, y - s * 0.5, x - s * 0.16, y - s * 0.7, x - s * 0.12, y - s * 0.78);
    cairo_line_to(cr, x + s * 0.12, y - s * 0.78);
    cairo_curve_to(cr, x + s * 0.16, y - s * 0.7, x + s * 0.2, y - s * 0.5, x + s * 0.22, y - s * 0.18);
    cairo_close_path(cr);
    SetLitGradient(cr, x - s * 0.22, y - s * 0.8, s * 0.44, s * 0.62, pal::kStone);
    FillOutlined(cr, 1.5);
    Ellipse(cr, x, y - s * 0.88, s * 0.12, s * 0.13);
    SetLitGradient(cr, x - s * 0.12, y - s, s * 0.24, s * 0.26, pal::kStoneLight);
    FillOutlined(cr, 1.5);
    // Crown of carved feathers.
    for (int i = -2; i <= 2; ++i) {
        // Feather roots are 0.04 s apart and the tips 0.07 s, so the five leaves fan outward from
        // the head.
        Leaf(cr, x + i * s * 0.04, y - s * 0.97, x + i * s * 0.07, y - s * 1.1, s * 0.025);
        SetColor(cr, pal::kStoneLight);
        FillOutlined(cr, 1.0);
    }
    cairo_move_to(cr, x - s * 0.1, y - s * 0.5);
    cairo_line_to(cr, x + s * 0.1, y - s * 0.5);
    SetColor(cr, pal::kStoneDark);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
}

// A round stone bath with steaming water.
void Bath(cairo_t* cr, double x, double y, double s) {
    Ellipse(cr, x, y, s, s * 0.38);
    SetLitGradient(cr, x - s, y - s * 0.4, 2 * s, s * 0.8, pal::kStone);
    FillOutlined(cr, 1.6);
    // The water is raised by 0.04 s inside the stone ellipse, which makes the near rim thicker
    // than the far one and gives the bath depth. For s = 50 the front rim is 8 units and the back
    // rim 4.
    Ellipse(cr, x, y - s * 0.04, s * 0.8, s * 0.26);
    SetVerticalGradient(cr, y - s * 0.3, y + s * 0.2, pal::kSeaShallow, pal::kSea);
    FillOutlined(cr, 1.2);
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, x + i * s * 0.35, y - s * 0.2);
        // The two control points lie on opposite sides of the wisp, which bends it into an S while
        // it ends straight above its start.
        cairo_curve_to(cr, x + i * s * 0.35 - s * 0.1, y - s * 0.45, x + i * s * 0.35 + s * 0.1, y - s * 0.6, x + i * s * 0.35, y - s * 0.85);
        SetColor(cr, pal::kWhite, 0.5);
        cairo_set_line_width(cr, s * 0.05);
        cairo_stroke(cr);
    }
}

// (x, y) is the point where the flame meets the handle, not the foot of the torch. With s = 30 the
// flame rises 22.5 above y and the handle drops 27 below it.
void Torch(cairo_t* cr, double x, double y, double s) {
    // The halo comes first so that handle and flame stay crisp on top of it. It reaches 2.2 s from
    // a centre above the flame, so it lights whatever was painted around the torch before.
    Ellipse(cr, x, y - s, s * 2.2, s * 2.2);
    SetGlow(cr, x, y - s, s * 2.2, pal::kFire, 0.55);
    cairo_fill(cr);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + s * 0.1, y + s * 0.9);
    SetColor(cr, pal::kBarkDark);
    cairo_set_line_width(cr, s * 0.14);
    cairo_stroke(cr);
    cairo_move_to(cr, x, y - s * 0.75);
    cairo_curve_to(cr, x + s * 0.3, y - s * 0.35, x + s * 0.25, y, x, y);
    cairo_curve_to(cr, x - s * 0.25, y, x - s * 0.3, y - s * 0.35, x, y - s * 0.75);
    SetVerticalGradient(cr, y - s * 0.75, y, pal::kFireCore, pal::kFireDeep);
    FillOutlined(cr, 1.0);
}

// Rock filling the frame, lit warm from a fire on the left.
void CaveRock(cairo_t* cr, double w, double h, uint32_t seed) {
    cairo_rectangle(cr, 0, 0, w, h);
    SetVerticalGradient(cr, 0, h, Hex(0x4a2c1c), Hex(0x24140c));
    cairo_fill(cr);
    // The random draws that could compete for order sit in separate statements or calls. C++
    // leaves the order of arguments within one call open, so putting several draws into one call
    // could change the rock for the same seed.
    Rand rnd(seed);
    // The number of boulders follows the area, one for every 2500 square units, so 800 by 600 gets
    // 192 and the density stays even at other sizes.
    for (int i = 0; i < int(w * h / 2500); ++i) {
        const double x = rnd.Range(0, w), y = rnd.Range(0, h), r = rnd.Range(14, 46);
        Ellipse(cr, x, y, r, r * rnd.Range(0.5, 0.8));
        SetLitGradient(cr, x - r, y - r, 2 * r, 2 * r, Mix(Hex(0x6a4028), Hex(0x3a2216), rnd.Unit()), 0.8);
        cairo_fill(cr);
    }
}

// A smooth painted wall: cave pictures in ochre, white and charcoal telling
// the old tribe's story.
void PaintedWall(cairo_t* cr, double x, double y, double w, double h, double glow) {
    // Fills and outlines the slab, clips to the same shape, then paints the pictures in
    // proportions of w and h. A glow above 0 adds a light over the finished wall, and 0 leaves it
    // out.
    RoundRect(cr, x, y, w, h, h * 0.3);
    SetLitGradient(cr, x, y, w, h, Hex(0xc8925a));
    FillOutlined(cr, 2);
    cairo_save(cr);
    // The path has to be built a second time here, as filling the slab used up the first one. The
    // clip keeps strokes near the border from running onto the rock.
    RoundRect(cr, x, y, w, h, h * 0.3);
    cairo_clip(cr);
    const Rgb ochre = Hex(0x9a3a1a), charcoal = Hex(0x2a1a10), chalk = Hex(0xfff0d0);
    // Draws one figure as a single stroked path. (sx, sy) is the ground between the feet, and the
    // head ends at s above it. The arms start at 0.6 s, and the hands go up to 0.85 s when
    // praising or hang at 0.45 s.
    auto stick = [&](double sx, double sy, double s, Rgb c, bool armsUp) {
        // Drops the current point, so the arc of the head starts by itself without a line leading
        // to it.
        cairo_new_sub_path(cr);
        cairo_arc(cr, sx, sy - s * 0.85, s * 0.15, 0, 2 * M_PI);
        cairo_move_to(cr, sx, sy - s * 0.7);
        cairo_line_to(cr, sx, sy - s * 0.3);
        cairo_line_to(cr, sx - s * 0.2, sy);
        cairo_move_to(cr, sx, sy - s * 0.3);
        cairo_line_to(cr, sx + s * 0.2, sy);
        cairo_move_to(cr, sx - s * 0.3, sy - s * (armsUp ? 0.85 : 0.45));
        cairo_line_to(cr, sx, sy - s * 0.6);
        cairo_line_to(cr, sx + s * 0.3, sy - s * (armsUp ? 0.85 : 0.45));
        SetColor(cr, c, 0.9);
        cairo_set_line_width(cr, std::max(1.5, s * 0.07));
        // The round cap outlives this lambda and also shapes the crown, wave and canoe strokes
        // painted after the figures. The cairo_restore at the end of the clipped part puts the
        // former cap back.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    };
    const double s = h * 0.32;
    // Sun with rays.
    const double sx = x + w * 0.5, sy = y + h * 0.3;
    Ellipse(cr, sx, sy, s * 0.35, s * 0.35);
    SetColor(cr, Hex(0xe0a020), 0.95);
    cairo_fill(cr);
    for (int i = 0; i < 12; ++i) {
        // Twelve rays at steps of 30 degrees, collected into one path and stroked together after
        // the loop. They begin at 0.45 s, leaving a gap around the sun's radius of 0.35 s.
        const double a = i * M_PI / 6;
        cairo_move_to(cr, sx + std::cos(a) * s * 0.45, sy + std::sin(a) * s * 0.45);
        cairo_line_to(cr, sx + std::cos(a) * s * 0.65, sy + std::sin(a) * s * 0.65);
    }
    SetColor(cr, Hex(0xe0a020), 0.95);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // People praising the sun, a chief with a crown, a wave and a canoe.
    for (int i = 0; i < 3; ++i) stick(x + w * (0.3 + i * 0.06), y + h * 0.82, s, i == 1 ? chalk : ochre, true);
    // The two groups stand at 0.30, 0.36, 0.42 and at 0.58, 0.64, 0.70 of the width, mirrored
    // about the sun at 0.5.
    for (int i = 0; i < 3; ++i) stick(x + w * (0.58 + i * 0.06), y + h * 0.82, s, i == 0 ? chalk : ochre, true);
    stick(x + w * 0.12, y + h * 0.82, s * 1.3, charcoal, false);
    for (int i = -1; i <= 1; ++i) {
        // The factor 1.3 repeats the size given to the chief's figure above. His head ends at 1.3
        // s, and the crown runs from 1.365 s to 1.755 s, so a change to his size has to be made in
        // these two lines as well.
        cairo_move_to(cr, x + w * 0.12 + i * s * 0.12, y + h * 0.82 - s * 1.3 * 1.05);
        cairo_line_to(cr, x + w * 0.12 + i * s * 0.2, y + h * 0.82 - s * 1.3 * 1.35);
    }
    SetColor(cr, ochre);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_move_to(cr, x + w * 0.8, y + h * 0.75);
    cairo_curve_to(cr, x + w * 0.82, y + h * 0.3, x + w * 0.92, y + h * 0.25, x + w * 0.94, y + h * 0.45);
    cairo_curve_to(cr, x + w * 0.9, y + h * 0.4, x + w * 0.87, y + h * 0.5, x + w * 0.9, y + h * 0.6);
    SetColor(cr, Hex(0x2a5a8a), 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_move_to(cr, x + w * 0.76, y + h * 0.86);
    cairo_curve_to(cr, x + w * 0.8, y + h * 0.93, x + w * 0.9, y + h * 0.93, x + w * 0.96, y + h * 0.84);
    SetColor(cr, charcoal, 0.9);
    // The canoe takes over the line width of 3 set for the wave.
    cairo_stroke(cr);
    // Hand prints.
    for (int i = 0; i < 3; ++i) {
        // The prints land at 0.04, 0.49 and 0.94 of the width. Their parts have fixed sizes, so
        // they do not grow with the wall.
        const double hx = x + w * (0.04 + i * 0.9 / 2), hy = y + h * 0.18;
        Ellipse(cr, hx + 8, hy, 4, 5);
        // k % 4 is 0 for the first and last finger, so the three between them are set 2 units
        // higher, as on a real hand. Palm and fingers share one fill, which keeps the places where
        // they overlap from getting the 0.7 opacity twice.
        for (int k = 0; k < 5; ++k) Ellipse(cr, hx + 3 + k * 2.6, hy - 6 - (k % 4 ? 2 : 0), 1.1, 2.8);
        SetColor(cr, i == 1 ? chalk : ochre, 0.7);
        cairo_fill(cr);
    }
    // Ends the clip before the glow, whose ellipse is wider and taller than the wall and is meant
    // to spill onto the rock around it.
    cairo_restore(cr);
    if (glow > 0) {
        Ellipse(cr, x + w / 2, y + h / 2, w * 0.6, h * 0.8);
        SetGlow(cr, x + w / 2, y + h / 2, w * 0.6, pal::kSun, glow);
        cairo_fill(cr);
    }
}

// Gathers all streaks into one path and strokes it once, so crossing streaks do not add up to
// brighter spots. The count follows the area: 800 by 600 gives 960 streaks.
void Rain(cairo_t* cr, double w, double h, uint32_t seed, double alpha) {
    Rand rnd(seed);
    for (int i = 0; i < int(w * h / 500); ++i) {
        // Starting points reach 40 beyond the left edge and 20 above the top. The streaks slant to
        // the right as they fall, so without this margin the left and top edges would look thinly
        // covered.
        const double x = rnd.Range(-40, w), y = rnd.Range(-20, h), l = rnd.Range(10, 22);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + l * 0.35, y + l);
    }
    SetColor(cr, Hex(0xc8d8f0), alpha);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
}

// A dark band at the bottom for the story lines written over the picture.
void TextShade(cairo_t* cr, double w, double y0, double y1, double alpha) {
    cairo_rectangle(cr, 0, y0, w, y1 - y0);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.08, 0.04, 0.02, 0);
    // Full darkness is reached 35% of the way down and held to the end. For a band from 400 to 540
    // that is at 449, so text should sit below that point to get the whole contrast.
    cairo_pattern_add_color_stop_rgba(p, 0.35, 0.08, 0.04, 0.02, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.08, 0.04, 0.02, alpha);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// Fills the look from positional arguments and leaves the remaining fields at what VillagerLook
// starts with. Five ints stand in a row, so two swapped values still compile and just show up as a
// wrong figure.
VillagerLook Who(bool male, int clothes, int look, int frame, int facing, int head, bool old = false) {
    VillagerLook v;
    v.male = male;
    v.clothes = clothes;
    v.look = look;
    v.frame = frame;
    v.facing = facing;
    v.head = head;
    v.old = old;
    return v;
}

// Translucent, blue-white ancestors: drawn into a group and laid on softly.
void Ghostly(cairo_t* cr, double alpha, void (*draw)(cairo_t*)) {
    // Drawing into a group flattens the overlapping shapes first, so alpha then applies once to
    // the finished picture. Fading each shape by itself would let a hull show through the people
    // in front of it. Colours stay as draw paints them, and draw is a plain function pointer, so
    // it cannot capture the page size.
    cairo_push_group(cr);
    draw(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

// Intro 1: far across the warm sea, an island no map remembers.
void IslandAtDawn(cairo_t* cr, double w, double h) {
    // Sky, sun, sea, island and haze are all placed from this line, so moving it shifts them
    // together.
    const double horizon = h * 0.62;
    cairo_rectangle(cr, 0, 0, w, horizon);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, horizon);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.29, 0.55, 0.85);
    cairo_pattern_add_color_stop_rgb(p, 0.6, 0.98, 0.78, 0.6);
    cairo_pattern_add_color_stop_rgb(p, 1, 1.0, 0.86, 0.55);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    Sun(cr, w * 0.2, horizon - h * 0.08, h * 0.07, pal::kSun);
    Rand rnd(11);
    for (int i = 0; i < 5; ++i) SoftCloud(cr, rnd.Range(w * 0.3, w), rnd.Range(h * 0.08, h * 0.35), rnd.Range(12, 22), 0.75);
    Sea(cr, w, horizon, h - horizon, 12);
    // The sun's road on the water.
    for (int i = 0; i < 26; ++i) {
        // The dashes share out the water evenly, so 26.0 must match the loop count. Going down,
        // they widen from a half width of 6 to 71 and fade from 0.55 to 0.175. Beyond 36 steps the
        // opacity would drop below zero.
        const double y = horizon + 4 + i * (h - horizon) / 26.0, half = 6 + i * 2.6;
        cairo_move_to(cr, w * 0.2 - half, y);
        cairo_line_to(cr, w * 0.2 + half, y);
        SetColor(cr, pal::kSun, 0.55 - i * 0.015);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    // The island, hazy with distance, a plume of mist over its peak.
    Mountain(cr, w * 0.64, horizon + 4, w * 0.44, h * 0.42, Hex(0x4f8a6a), 1.5);
    Mountain(cr, w * 0.8, horizon + 4, w * 0.26, h * 0.22, Hex(0x5f9a6a), 1.5);
    // The strip of sand goes over the mountains' base line, which lies 4 below the horizon, and
    // turns that straight edge into a beach.
    Ellipse(cr, w * 0.64, horizon + 2, w * 0.26, 6);
    SetColor(cr, pal::kSand);
    FillOutlined(cr, 1.2);
    for (int i = 0; i < 6; ++i) {
        Ellipse(cr, w * (0.56 + i * 0.035), horizon - h * 0.05 - (i % 2) * 4, 14, 8);
        SetLitGradient(cr, w * 0.5, horizon - 30, 60, 20, pal::kJungle, 0.9);
        cairo_fill(cr);
    }
    for (int i = 0; i < 4; ++i) SoftCloud(cr, w * 0.6 + i * 22, horizon - h * 0.4 + (i % 2) * 6, 12, 0.55);
    // Both ends of the gradient have the same colour, so this is an even veil across the horizon.
    // It comes after the island to push it into the distance, and before the birds and the near
    // palm so that they stay sharp.
    cairo_rectangle(cr, 0, horizon - 22, w, 30);
    SetVerticalGradient(cr, horizon - 22, horizon + 8, Hex(0xfff0d8), Hex(0xfff0d8), 0.18);
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) Bird(cr, w * 0.36 + i * 26, h * 0.2 + (i % 2) * 10 + i * 3, 7 - i * 0.6, 0.8);
    // Rooted below the bottom edge, so the trunk enters the frame from outside and reads as close
    // to the viewer.
    Palm(cr, w * 0.04, h * 1.05, h * 0.75, 0.2);
    Vignette(cr, w, h, 0.35);
}

// Lays everything out for a fixed 724 by 540 and takes no size, so the picture does not follow the
// w and h given to PaintStoryPage.
void GoldenAgeDraw(cairo_t* cr) {
    const double w = 724, h = 540;
    Sky(cr, w, h * 0.55, pal::kSkyTop, pal::kSkyLow);
    Sun(cr, w * 0.15, h * 0.14, 26, pal::kSun);
    SoftCloud(cr, w * 0.42, h * 0.1, 22, 0.9);
    SoftCloud(cr, w * 0.85, h * 0.16, 18, 0.85);
    // The mountain with the hidden sun room glowing in its face.
    Mountain(cr, w * 0.6, h * 0.62, w * 0.75, h * 0.5, Hex(0x5aa048));
    Ellipse(cr, w * 0.6, h * 0.25, 40, 40);
    SetGlow(cr, w * 0.6, h * 0.25, 60, pal::kSun, 0.7);
    cairo_fill(cr);
    SunDisk(cr, w * 0.6, h * 0.25, 18, 0.4);
    Sea(cr, w, h * 0.55, h * 0.08, 21);
    Mountain(cr, w * 0.6, h * 0.62, w * 0.75, h * 0.5, Hex(0x5aa048));
    SunDisk(cr, w * 0.6, h * 0.26, 18, 0.5);
    // Meadow and village.
    cairo_move_to(cr, 0, h * 0.6);
    cairo_curve_to(cr, w * 0.3, h * 0.54, w * 0.7, h * 0.64, w, h * 0.58);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    SetVerticalGradient(cr, h * 0.55, h, pal::kLeafLight, pal::kLeafDark);
    FillOutlined(cr, 2);
    // The sandy path is 0.06 w wide at the far end and 0.52 w at the bottom edge, which gives the
    // meadow its perspective. It comes before the huts, bath and people so that they stand on it.
    cairo_move_to(cr, w * 0.2, h);
    cairo_curve_to(cr, w * 0.35, h * 0.8, w * 0.42, h * 0.7, w * 0.5, h * 0.62);
    cairo_line_to(cr, w * 0.56, h * 0.62);
    cairo_curve_to(cr, w * 0.55, h * 0.7, w * 0.6, h * 0.85, w * 0.72, h);
    cairo_close_path(cr);
    SetVerticalGradient(cr, h * 0.6, h, pal::kSand, pal::kSandDark);
    FillOutlined(cr, 1.5);
    Hut(cr, w * 0.14, h * 0.68, 90);
    Hut(cr, w * 0.33, h * 0.64, 64);
    Hut(cr, w * 0.86, h * 0.7, 96);
    Statue(cr, w * 0.7, h * 0.66, 110);
    Bath(cr, w * 0.45, h * 0.74, 50);
    Palm(cr, w * 0.02, h * 0.86, 230, 0.2);
    Palm(cr, w * 0.98, h * 0.82, 200, -0.2);
    DrawVillager(cr, w * 0.24, h * 0.8, 1.6, Who(true, 3, 2, 19, 1, 1));
    DrawVillager(cr, w * 0.3, h * 0.82, 1.6, Who(false, 5, 3, 14, 1, 7));
    DrawVillager(cr, w * 0.58, h * 0.8, 1.6, Who(false, 9, 6, 17, 2, 2));
    DrawVillager(cr, w * 0.64, h * 0.83, 1.25, Who(true, 12, 9, 21, 2, 6));
    DrawVillager(cr, w * 0.78, h * 0.79, 1.6, Who(true, 29, 4, 16, 1, 5, true));
    DrawVillager(cr, w * 0.38, h * 0.86, 1.2, Who(false, 17, 12, 19, 1, 4));
    // Laid over the villagers as well, who are placed between 0.79 h and 0.86 h, inside the band.
    // Shading earlier would leave them bright behind the text.
    TextShade(cr, w, h * 0.74, h, 0.8);
}

// Intro 3: the great wave.
void GreatWave(cairo_t* cr, double w, double h) {
    Sky(cr, w, h, Hex(0x1c1830), Hex(0x5a5070));
    Rand rnd(31);
    for (int i = 0; i < 9; ++i) {
        const double x = rnd.Range(0, w), y = rnd.Range(0, h * 0.4), s = rnd.Range(30, 60);
        // Four overlapping puffs go into one path and one fill, so the 0.85 opacity applies once
        // and no seams show inside a cloud.
        for (int k = 0; k < 4; ++k) Ellipse(cr, x + k * s * 0.7, y + (k % 2) * s * 0.2, s * 0.7, s * 0.45);
        SetVerticalGradient(cr, y - s, y + s, Hex(0x4a4260), Hex(0x2a2440), 0.85);
        cairo_fill(cr);
    }
    // Lightning.
    const double bolt[] = {w * 0.62, 0, w * 0.57, h * 0.16, w * 0.63, h * 0.17, w * 0.55, h * 0.36, w * 0.66, h * 0.13,
                           w * 0.6, h * 0.12, w * 0.66, 0};
    // The 7 counts points, not array entries: bolt holds 14 numbers as x, y pairs. Adding a corner
    // means adding two numbers and raising this count.
    Polygon(cr, bolt, 7);
    SetColor(cr, Hex(0xfff8c0));
    FillOutlined(cr, 1.5);
    Ellipse(cr, w * 0.6, h * 0.15, 90, 90);
    SetGlow(cr, w * 0.6, h * 0.15, 110, Hex(0xe0e0ff), 0.35);
    cairo_fill(cr);
    // The shore and a village about to be swept away.
    cairo_move_to(cr, w * 0.35, h * 0.83);
    cairo_curve_to(cr, w * 0.6, h * 0.74, w * 0.8, h * 0.72, w, h * 0.7);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, w * 0.35, h);
    cairo_close_path(cr);
    SetVerticalGradient(cr, h * 0.7, h, Hex(0x8a7a50), Hex(0x4a3a24));
    FillOutlined(cr, 2);
    Hut(cr, w * 0.72, h * 0.8, 70);
    Hut(cr, w * 0.9, h * 0.77, 60);
    Palm(cr, w * 0.82, h * 0.8, 150, 0.35);
    // The wave, curling in from the left.
    cairo_move_to(cr, 0, h);
    cairo_line_to(cr, 0, h * 0.25);
    cairo_curve_to(cr, w * 0.15, h * 0.12, w * 0.45, h * 0.14, w * 0.55, h * 0.35);
    cairo_curve_to(cr, w * 0.6, h * 0.46, w * 0.52, h * 0.52, w * 0.45, h * 0.45);
    cairo_curve_to(cr, w * 0.4, h * 0.4, w * 0.42, h * 0.33, w * 0.47, h * 0.34);
    cairo_curve_to(cr, w * 0.4, h * 0.5, w * 0.55, h * 0.75, w * 0.7, h * 0.88);
    cairo_line_to(cr, w * 0.7, h);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, h * 0.15, w * 0.3, h);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.25, 0.75, 0.78);
    cairo_pattern_add_color_stop_rgb(p, 0.5, 0.1, 0.45, 0.62);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.05, 0.2, 0.36);
    cairo_set_source(cr, p);
    // The fill uses the source that is current, so the gradient must be set before this call.
    FillOutlined(cr, 2.5);
    cairo_pattern_destroy(p);
    for (int i = 0; i < 5; ++i) {
        cairo_move_to(cr, w * 0.02, h * (0.3 + i * 0.12));
        cairo_curve_to(cr, w * 0.2, h * (0.22 + i * 0.12), w * 0.35, h * (0.3 + i * 0.13), w * (0.42 + i * 0.04), h * (0.45 + i * 0.1));
        SetColor(cr, pal::kFoam, 0.35);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    // Foam along the crest.
    for (int i = 0; i < 26; ++i) {
        const double t = i / 25.0;
        // The sine lifts the middle of the crest and the square term lowers its right end. The
        // foam goes from 0.2 h at the left through 0.175 h halfway to 0.34 h at 0.55 w, close to
        // where the wave's top curve ends at 0.35 h. A change to that curve needs a matching
        // change here.
        const double x = w * (0.05 + t * 0.5), y = h * (0.2 - std::sin(t * M_PI) * 0.06 + t * t * 0.14);
        Ellipse(cr, x, y, 9 + (i % 3) * 3, 6 + (i % 2) * 2);
        SetColor(cr, pal::kFoam, 0.95);
        cairo_fill(cr);
    }
    // Rain comes after wave and shore so that it falls in front of both.
    Rain(cr, w, h, 33, 0.35);
    Vignette(cr, w, h, 0.5);
}

// Intro 4: the morning after, castaways on the beach.
void Castaways(cairo_t* cr, double w, double h) {
    Sky(cr, w, h * 0.5, Hex(0x6ab8e0), Hex(0xffe2b8));
    Sun(cr, w * 0.85, h * 0.22, 20, pal::kSun);
    SoftCloud(cr, w * 0.2, h * 0.12, 20, 0.9);
    SoftCloud(cr, w * 0.55, h * 0.2, 16, 0.8);
    // The bands overlap on purpose: the sky ends at 0.5 h and the sea begins at 0.48 h, then the
    // sea ends at 0.68 h and the beach begins at 0.62 h. Butting them together would risk a bare
    // strip between them.
    Sea(cr, w, h * 0.48, h * 0.2, 41);
    Beach(cr, w, h * 0.62, h * 0.38);
    // Wreckage: a split canoe, planks and a torn sail.
    Canoe(cr, w * 0.64, h * 0.86, 70, false);
    // This dark stroke across the hull is what makes the canoe look split, so it has to move along
    // with the canoe.
    cairo_move_to(cr, w * 0.6, h * 0.82);
    cairo_line_to(cr, w * 0.63, h * 0.9);
    SetColor(cr, pal::kOutline);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
        const double x = w * (0.15 + i * 0.22), y = h * (0.75 + (i % 2) * 0.1);
        RoundRect(cr, x, y, 34, 6, 2);
        SetLitGradient(cr, x, y, 34, 6, pal::kWood);
        FillOutlined(cr, 1.2);
    }
    cairo_move_to(cr, w * 0.8, h * 0.9);
    cairo_curve_to(cr, w * 0.84, h * 0.8, w * 0.88, h * 0.84, w * 0.9, h * 0.92);
    // Closing the path draws the straight lower edge of the sail under the single curve.
    cairo_close_path(cr);
    SetLitGradient(cr, w * 0.8, h * 0.8, 60, 40, pal::kCream);
    FillOutlined(cr, 1.2);
    Palm(cr, w * 0.06, h * 1.02, 220, 0.22);
    DrawVillager(cr, w * 0.3, h * 0.95, 1.5, Who(true, 1, 5, 9, 1, 1));
    DrawVillager(cr, w * 0.42, h * 0.84, 1.5, Who(false, 4, 8, 8, 1, 6));
    DrawVillager(cr, w * 0.52, h * 0.9, 1.5, Who(true, 7, 11, 16, 1, 5));
    DrawVillager(cr, w * 0.76, h * 0.78, 1.4, Who(false, 10, 14, 12, 2, 2));
    Vignette(cr, w, h, 0.35);
}

// Intro 5: the guiding hand reaching down to the tribe.
void GuidingHand(cairo_t* cr, double w, double h) {
    IslandScene(cr, w, h, false, 51);
    // A thin warm wash over the whole background, laid before the rays, hand and villagers so that
    // it does not tint them.
    cairo_rectangle(cr, 0, 0, w, h);
    SetColor(cr, pal::kSun, 0.12);
    cairo_fill(cr);
    // Sun rays from the clouds.
    for (int i = 0; i < 7; ++i) Beam(cr, w * 0.5, -20, w * (0.2 + i * 0.1), h * 0.8, 6, 40, 0.25);
    // The rays start 20 above the frame, all from the same point, and this row of clouds hides the
    // place where they crowd together.
    for (int i = 0; i < 5; ++i) SoftCloud(cr, w * (0.3 + i * 0.1), h * 0.04 + (i % 2) * 14, 36, 0.95);
    // The open hand, palm down, fingers relaxed.
    cairo_save(cr);
    // From here to the restore, coordinates are relative to a point at the middle of the page. The
    // hand can be moved as a whole by changing this one line, while its size stays fixed.
    cairo_translate(cr, w * 0.5, h * 0.3);
    const Rgb skin = Hex(0xe8b27a);
    RoundRect(cr, -40, -120, 80, 90, 30);
    SetLitGradient(cr, -40, -120, 80, 90, skin);
    FillOutlined(cr, 2.5);
    for (int i = 0; i < 4; ++i) {
        // Finger centres fall at -33, -11, 11 and 33. With a width of 18 that leaves gaps of 4.
        // The middle two are 10 longer, and all begin at -50, 20 above the palm's lower edge, so
        // no gap opens at the knuckles.
        const double fx = -33 + i * 22, len = (i == 1 || i == 2) ? 62 : 52;
        RoundRect(cr, fx - 9, -50, 18, len, 9);
        SetLitGradient(cr, fx - 9, -50, 18, len, skin);
        FillOutlined(cr, 2.5);
    }
    RoundRect(cr, -62, -70, 20, 46, 10);
    SetLitGradient(cr, -62, -70, 20, 46, skin);
    FillOutlined(cr, 2.5);
    Ellipse(cr, 0, 30, 110, 60);
    SetGlow(cr, 0, 30, 110, pal::kSun, 0.6);
    cairo_fill(cr);
    // Takes back the translation, as the sparkles and villagers that follow are placed in page
    // coordinates.
    cairo_restore(cr);
    Sparkles(cr, w * 0.3, h * 0.3, w * 0.4, h * 0.25, 30, 52, pal::kCream);
    DrawVillager(cr, w * 0.36, h * 0.72, 2.2, Who(false, 2, 1, 14, 1, 7));
    DrawVillager(cr, w * 0.46, h * 0.7, 2.2, Who(true, 6, 4, 15, 0, 0));
    DrawVillager(cr, w * 0.56, h * 0.72, 2.2, Who(false, 13, 7, 16, 2, 5));
    DrawVillager(cr, w * 0.65, h * 0.7, 2.2, Who(true, 8, 10, 14, 2, 7));
    TextShade(cr, w, h * 0.68, h, 0.85);
}

// Mid 1: deep beneath the ruins, a painted cave.
void PaintedCave(cairo_t* cr, double w, double h) {
    CaveRock(cr, w, h, 61);
    PaintedWall(cr, w * 0.25, h * 0.12, w * 0.7, h * 0.6, 0);
    // The firelight goes on after the wall so that it warms the paintings too, which is why the
    // wall itself is asked for no glow.
    Ellipse(cr, w * 0.12, h * 0.5, w * 0.35, h * 0.7);
    SetGlow(cr, w * 0.12, h * 0.5, w * 0.4, pal::kFire, 0.45);
    cairo_fill(cr);
    Torch(cr, w * 0.15, h * 0.42, 30);
    DrawVillager(cr, w * 0.1, h * 0.96, 1.6, Who(true, 2, 6, 13, 3, 3));
    DrawVillager(cr, w * 0.2, h * 0.98, 1.6, Who(false, 11, 9, 16, 1, 4));
    // This floor rises from the bottom left corner to 0.88 h at the right. It is painted after the
    // villagers, so as a dark foreground it cuts across the lower part of the one at 0.98 h.
    cairo_move_to(cr, 0, h);
    cairo_curve_to(cr, w * 0.3, h * 0.9, w * 0.7, h * 0.94, w, h * 0.88);
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    SetColor(cr, Hex(0x1a0e08));
    cairo_fill(cr);
    Vignette(cr, w, h, 0.6);
}

// Mid 2: the old chief in his splendid robe, the sun disk, the princess of
// stone and the three keys.
void OldChief(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    SetVerticalGradient(cr, 0, h, Hex(0x5a3a8a), Hex(0xffa44f));
    cairo_fill(cr);
    Sun(cr, w * 0.5, h * 0.3, 30, pal::kSunset);
    Mountain(cr, w * 0.2, h * 0.75, w * 0.9, h * 0.35, Hex(0x4a6a4a));
    Statue(cr, w * 0.82, h * 0.72, 140);
    // From here down, every band covers the lower edge of the one before: the sea from 0.72 h
    // hides the mountain's base at 0.75 h, the dais from 0.76 h hides the end of the sea at 0.78
    // h, and the floor from 0.8 h hides the bottom of the dais.
    Sea(cr, w, h * 0.72, h * 0.06, 71);
    // Stone dais.
    RoundRect(cr, w * 0.1, h * 0.76, w * 0.8, h * 0.05, 6);
    SetLitGradient(cr, w * 0.1, h * 0.76, w * 0.8, h * 0.05, pal::kStone);
    FillOutlined(cr, 2);
    RoundRect(cr, 0, h * 0.8, w, h * 0.2, 0);
    SetVerticalGradient(cr, h * 0.8, h, pal::kStoneDark, Hex(0x2a201a));
    FillOutlined(cr, 2);
    // Shares its x with the chief and is painted before him, so it stands behind him like a halo.
    // Move both together.
    SunDisk(cr, w * 0.45, h * 0.26, 70, 0.6);
    DrawVillager(cr, w * 0.45, h * 0.775, 5.2, Who(true, 29, 2, 16, 1, 7, true));
    // The three keys: fire, tree on the cliff, giant clam.
    for (int i = 0; i < 3; ++i) {
        const double kx = w * (0.2 + i * 0.3), ky = h * 0.9;
        Ellipse(cr, kx, ky, 34, 34);
        SetLitGradient(cr, kx - 34, ky - 34, 68, 68, pal::kParchment);
        FillOutlined(cr, 2);
        if (i == 0) {
            // The torch's halo has a radius of about 48 against 34 for the medallion, so its light
            // spills over the rim.
            Torch(cr, kx, ky + 10, 22);
        } else if (i == 1) {
            Palm(cr, kx - 4, ky + 24, 46, 0.15);
        } else {
            // With y pointing down, pi to 2 pi is the upper half circle. The second arc adds the
            // lower half with the same centre and radius, so the two shells meet along ky + 6,
            // where the pearl covers the middle of the seam.
            cairo_arc(cr, kx, ky + 6, 20, M_PI, 2 * M_PI);
            cairo_close_path(cr);
            SetLitGradient(cr, kx - 20, ky - 14, 40, 20, pal::kPink);
            FillOutlined(cr, 1.5);
            cairo_arc(cr, kx, ky + 6, 20, 0, M_PI);
            cairo_close_path(cr);
            SetLitGradient(cr, kx - 20, ky + 6, 40, 20, Darker(pal::kPink, 0.2));
            FillOutlined(cr, 1.5);
            Ellipse(cr, kx, ky + 5, 5, 5);
            SetColor(cr, pal::kCream);
            FillOutlined(cr, 1);
        }
        Star(cr, kx + 22, ky - 22, 7, 3, 4);
        SetColor(cr, pal::kGold);
        FillOutlined(cr, 1);
    }
    Vignette(cr, w, h, 0.45);
}

// Mid 3: the villagers gaze at the pictures, turned away from us.
void Gazing(cairo_t* cr, double w, double h) {
    CaveRock(cr, w, h, 81);
    PaintedWall(cr, w * 0.08, h * 0.06, w * 0.84, h * 0.62, 0.35);
    Sparkles(cr, w * 0.1, h * 0.05, w * 0.8, h * 0.6, 40, 82, pal::kMagic);
    cairo_move_to(cr, 0, h);
    cairo_line_to(cr, 0, h * 0.82);
    cairo_curve_to(cr, w * 0.3, h * 0.76, w * 0.7, h * 0.8, w, h * 0.76);
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    SetVerticalGradient(cr, h * 0.76, h, Hex(0x5a3a24), Hex(0x2a180c));
    FillOutlined(cr, 2);
    // Indexed by the villager loop below, so its length and the loop count of 6 must change
    // together.
    static const int clothes[6] = {1, 4, 8, 13, 19, 22};
    for (int i = 0; i < 6; ++i) {
        const bool male = i % 2 == 0;
        // The figures are placed at 1.02 h and 1.04 h, below the bottom edge, so the frame cuts
        // them off and the viewer seems to stand right behind them.
        DrawVillager(cr, w * (0.15 + i * 0.14), h * (1.02 + (i % 2) * 0.02), 2.3,
                     Who(male, clothes[i], i * 5 + 1, 17 + (i % 3), i % 2 ? 3 : 0, i % 2 ? 3 : 0));
    }
    Torch(cr, w * 0.05, h * 0.55, 24);
    Torch(cr, w * 0.95, h * 0.55, 24);
    Vignette(cr, w, h, 0.55);
}

// End 1: the sun disk turns and its beam crosses the island.
void SunBeamOverIsland(cairo_t* cr, double w, double h) {
    Sky(cr, w, h * 0.7, Hex(0x3a3080), Hex(0xffa860));
    Sparkles(cr, 0, 0, w, h * 0.3, 30, 91, pal::kCream);
    Sea(cr, w, h * 0.62, h * 0.2, 92);
    Mountain(cr, w * 0.32, h * 0.72, w * 0.6, h * 0.62, Hex(0x3a6a40));
    // Both beams leave from the centre of the disk and aim at 1.05 w. The light fades out at that
    // point, outside the frame, so the page edge still catches a little of it. They go on after
    // the mountain and before the disk, which covers their blunt starts.
    Beam(cr, w * 0.33, h * 0.3, w * 1.05, h * 0.02, 14, 90, 0.85);
    Beam(cr, w * 0.33, h * 0.3, w * 1.05, h * 0.35, 10, 50, 0.45);
    SunDisk(cr, w * 0.33, h * 0.3, 30, 0.9);
    cairo_move_to(cr, 0, h * 0.82);
    cairo_curve_to(cr, w * 0.4, h * 0.74, w * 0.7, h * 0.8, w, h * 0.76);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    SetVerticalGradient(cr, h * 0.74, h, Hex(0x6a8a3a), Hex(0x2a3a1a));
    FillOutlined(cr, 2);
    // Seven figures from 0.45 w to 0.9 w, alternating between two depths and two facings. The
    // middle one, i = 3, gets frame 15 where the others get 17 or 18, which breaks up the row.
    for (int i = 0; i < 7; ++i)
        DrawVillager(cr, w * (0.45 + i * 0.075), h * (0.95 + (i % 2) * 0.03), 1.6,
                     Who(i % 2 == 1, i * 4 + 2, i * 4 + 3, i == 3 ? 15 : 17 + (i % 2), i % 2 ? 3 : 0, i % 2 ? 3 : 0));
    Vignette(cr, w, h, 0.45);
}

// Matches the function pointer that Ghostly takes, so it has no size argument and uses its own 800
// by 340 layout. These are page units counted from the top left, not stretched to the page.
void CanoesDraw(cairo_t* cr) {
    const double w = 800, h = 340;
    for (int i = 0; i < 4; ++i) {
        const double x = w * (0.2 + i * 0.2), y = h * (0.62 + (i % 2) * 0.08), s = 50 + i * 6;
        Canoe(cr, x, y, s, i % 2 == 0);
        for (int k = 0; k < 3; ++k) {
            // The three passengers stand at -0.5 s, -0.05 s and 0.4 s from the middle of the hull
            // and are painted after it. Every second canoe, starting with the first, carries a
            // sail.
            VillagerLook v = Who(k % 2 == 0, i * 5 + k * 3, i * 7 + k, 14 + (k % 2), k % 2 ? 0 : 3, k % 2 ? 0 : 3);
            // Who leaves the shadow setting alone, so it is switched off here: a ground shadow
            // makes no sense for someone standing in a boat.
            v.shadow = false;
            DrawVillager(cr, x - s * 0.5 + k * s * 0.45, y + 8, 0.9, v);
        }
    }
}

// End 2: the old tribe sailing away in the light.
void OldTribeSails(cairo_t* cr, double w, double h) {
    Sky(cr, w, h * 0.55, Hex(0x5a4aa0), Hex(0xffc070));
    // The centre is at 0.5 h and the sea begins at 0.52 h, so the water painted next covers the
    // sun's lower part and it appears to be setting.
    Sun(cr, w * 0.5, h * 0.5, 34, pal::kSun);
    Sea(cr, w, h * 0.52, h * 0.48, 101);
    cairo_rectangle(cr, 0, h * 0.52, w, h * 0.48);
    // A translucent tint over the finished sea, sunset colour at the horizon and deep blue at the
    // bottom, so the waves still show through.
    SetVerticalGradient(cr, h * 0.52, h, pal::kSunset, pal::kSeaDeep, 0.45);
    cairo_fill(cr);
    // Points straight down from the sun to 1.1 h, past the bottom edge, as a widening path of
    // light. It comes before the canoes so that they cross in front of it.
    Beam(cr, w * 0.5, h * 0.5, w * 0.5, h * 1.1, 20, 160, 0.5);
    Ghostly(cr, 0.6, CanoesDraw);
    Sparkles(cr, 0, h * 0.45, w, h * 0.5, 40, 102, pal::kCream);
    Vignette(cr, w, h, 0.4);
}

// End 3: far away, old friends on another shore see the light rise.
void FarShore(cairo_t* cr, double w, double h) {
    Sky(cr, w, h * 0.6, Hex(0x141a48), Hex(0xb06a8a));
    Sparkles(cr, 0, 0, w, h * 0.4, 50, 111, pal::kCream);
    Sea(cr, w, h * 0.58, h * 0.2, 112);
    // Runs upward from the horizon and ends 10 above the frame. Since a beam is brightest at its
    // first point, the light seems to rise from the far island.
    Beam(cr, w * 0.55, h * 0.58, w * 0.58, -10, 6, 40, 0.9);
    // The flat ellipse limits the round glow to a low patch on the waterline, where the beam
    // starts.
    Ellipse(cr, w * 0.55, h * 0.58, 40, 10);
    SetGlow(cr, w * 0.55, h * 0.58, 60, pal::kSun, 0.9);
    cairo_fill(cr);
    Beach(cr, w, h * 0.74, h * 0.26);
    Palm(cr, w * 0.1, h * 0.98, 300, 0.15);
    // The look is the same as the one given to the chief in OldChief, so that he can be recognised
    // here. A change to one should be made to both.
    DrawVillager(cr, w * 0.45, h * 0.95, 2.6, Who(true, 29, 2, 16, 1, 7, true));
    DrawVillager(cr, w * 0.72, h * 0.96, 2.6, Who(false, 15, 6, 19, 2, 7, true));
    Vignette(cr, w, h, 0.45);
}

// End 4: home. The village thrives; a parchment banner in the middle holds
// the closing lines, which the story player writes in black.
void Home(cairo_t* cr, double w, double h) {
    IslandScene(cr, w, h, false, 121);
    // Every third villager, i = 0, 3 and 6, gets frame 14 and head 7. The others get frame 17 + i
    // and a head value equal to their facing.
    for (int i = 0; i < 8; ++i)
        DrawVillager(cr, w * (0.14 + i * 0.1), h * (0.95 + (i % 2) * 0.03), 1.7,
                     Who(i % 2 == 0, i * 3 + 1, i * 3 + 2, i % 3 == 0 ? 14 : 17 + i % 8, 1 + (i % 2), i % 3 == 0 ? 7 : 1 + (i % 2)));
    SunDisk(cr, w * 0.5, h * 0.2, 44, 0.7);
    // Painted over the villagers and the scene. The side margins of 90 follow the page width, but
    // the top at 290 and the height of 190 are fixed, so the story text has to fit between 290 and
    // 480 at any page height.
    Parchment(cr, 90, 290, w - 180, 190, 1.0);
    for (double x : {110.0, w - 110}) {
        // Sits 20 in from the parchment's side and 10 below its top edge, so it has to move with
        // the banner.
        Star(cr, x, 300, 10, 4, 5);
        SetColor(cr, pal::kCoral);
        FillOutlined(cr, 1);
    }
}

}  // namespace

// Picks the painter for a page by its scene kind. Each painter fills its own background and so
// relies on nothing drawn before.
void PaintStoryPage(cairo_t* cr, int kind, double w, double h) {
    switch (kind) {
    case kSceneStory1: IslandAtDawn(cr, w, h); break;
    // GoldenAgeDraw does not know the page size, so its vignette is added here with the real w and
    // h.
    case kSceneStory2: GoldenAgeDraw(cr); Vignette(cr, w, h, 0.3); break;
    case kSceneStory3: GreatWave(cr, w, h); break;
    case kSceneStory4: Castaways(cr, w, h); break;
    case kSceneStory5: GuidingHand(cr, w, h); break;
    case kSceneMid1: PaintedCave(cr, w, h); break;
    case kSceneMid2: OldChief(cr, w, h); break;
    case kSceneMid3: Gazing(cr, w, h); break;
    case kSceneEnd1: SunBeamOverIsland(cr, w, h); break;
    case kSceneEnd2: OldTribeSails(cr, w, h); break;
    case kSceneEnd3: FarShore(cr, w, h); break;
    case kSceneEnd4: Home(cr, w, h); break;
    // A kind that is not a story page still gives a picture: the plain island, with the kind
    // itself as seed, so the same kind passes the same seed each time.
    default: IslandScene(cr, w, h, false, uint32_t(kind)); break;
    }
}

}  // namespace art

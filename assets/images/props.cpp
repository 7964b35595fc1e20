// The large props of the village: the huts in their repair stages, the
// orchard's fruit trees and their fruit, the rain lift, the princess statue,
// the ancient bath and the two labs. Each stands on the ground line of its
// picture where the world places it, lit from the upper left.
#include <algorithm>
#include <cmath>

#include "assets/images/canvas.h"
#include "assets/images/painters.h"

namespace art {

namespace {

// A round pole with a lit side, from (x0, y0) to (x1, y1).
void Pole(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb c,
          bool nodes = false) {
    // The pole is a wide dark stroke with a narrower coloured one on top, leaving 1.1 pixels of
    // outline on each side. The round cap stays set on the context, so later strokes of the caller
    // get it too unless they change it or restore.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    SetColor(cr, pal::kOutline);
    cairo_set_line_width(cr, width + 2.2);
    cairo_stroke(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    SetColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    const double dx = x1 - x0, dy = y1 - y0, len = std::sqrt(dx * dx + dy * dy);
    // Both ends in one place leave no direction to work with, and the normal below would divide by
    // zero. The round dot is already painted by then.
    if (len <= 0) return;
    const double nx = -dy / len, ny = dx / len;
    // Light from the upper left: a bright streak on the pole's left side.
    const double side = nx < 0 || (nx == 0 && ny < 0) ? 1 : -1;
    // The normal's sign depends on which end comes first, so side turns the offset to the left.
    // For a pole from (50, 100) up to (50, 20), nx is 1 and side -1, which puts the streak at x =
    // 50 - 0.22 * width.
    const double o = side * width * 0.22;
    cairo_move_to(cr, x0 + nx * o, y0 + ny * o);
    cairo_line_to(cr, x1 + nx * o, y1 + ny * o);
    SetColor(cr, Lighter(c, 0.45), 0.8);
    cairo_set_line_width(cr, width * 0.3);
    cairo_stroke(cr);
    if (nodes) {
        // Gives three rings, at 0.22, 0.48 and 0.74 of the length; the next would fall on 1.0,
        // past the limit. They run along the normal, so they stay square to a leaning pole.
        for (double t = 0.22; t < 0.95; t += 0.26) {
            const double x = x0 + dx * t, y = y0 + dy * t;
            cairo_move_to(cr, x - nx * width * 0.5, y - ny * width * 0.5);
            cairo_line_to(cr, x + nx * width * 0.5, y + ny * width * 0.5);
        }
        SetColor(cr, Darker(c, 0.45), 0.9);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
}

// Rows of thatch filling the current clip down from the ridge: scalloped
// bundles with darker gaps between the rows.
void ThatchRows(cairo_t* cr, double x0, double x1, double y0, double y1, Rgb c, uint32_t seed) {
    // The caller must set the clip first: the scallops start left of x0 and run past x1 and y1 so
    // that no bare edge shows. One random sequence feeds all rows, so an added draw changes
    // everything after it.
    Rand rnd(seed);
    SetVerticalGradient(cr, y0, y1, Lighter(c, 0.25), Darker(c, 0.12));
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_fill(cr);
    for (double y = y0 + 6; y < y1 + 4; y += 8) {
        // Each scallop is 7 wide, the same as the step, so neighbours meet apart from the
        // one-pixel jitter. The whole row is one path and one stroke.
        for (double x = x0 - 4; x < x1 + 4; x += 7) {
            const double jx = x + rnd.Range(-1, 1), dy = rnd.Range(4, 7);
            cairo_move_to(cr, jx, y - 7);
            cairo_curve_to(cr, jx - 1, y - 2, jx + 1, y + dy * 0.5, jx + 3.5, y + dy * 0.4);
            cairo_curve_to(cr, jx + 6, y + dy * 0.5, jx + 8, y - 2, jx + 7, y - 7);
        }
        SetColor(cr, Darker(c, 0.35), 0.55);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
        // The number of light straws follows the width, one for each 5 pixels: a roof 164 wide
        // gets 32 in each row.
        for (int i = 0; i < int((x1 - x0) / 5); ++i) {
            const double x = rnd.Range(x0, x1);
            cairo_move_to(cr, x, y - 6);
            cairo_line_to(cr, x + rnd.Range(-1, 1), y - 1);
        }
        SetColor(cr, Lighter(c, 0.5), 0.6);
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
    }
}

// A ragged thatch fringe hanging under an eave line.
void Fringe(cairo_t* cr, double x0, double x1, double y, Rgb c, uint32_t seed) {
    // One closed shape: teeth of random length 2 to 6 below the eave, and a straight top edge 3
    // pixels above it, which overlaps the roof so that no gap opens between them.
    Rand rnd(seed);
    cairo_move_to(cr, x0, y - 3);
    for (double x = x0; x < x1; x += 4) {
        cairo_line_to(cr, x + 1.5, y + rnd.Range(2, 6));
        cairo_line_to(cr, x + 4, y);
    }
    cairo_line_to(cr, x1, y - 3);
    cairo_close_path(cr);
    SetColor(cr, Darker(c, 0.1));
    FillOutlined(cr, 1.0);
}

// Frame coordinates with y growing downwards, so the order must be ridge, wallTop, base from small
// to large. The roof, door, curtain, ladder and cloths are all derived from these values, so
// moving one wall side moves them too.
struct HutShape {
    double wallX0, wallX1;  // wall sides
    double base;            // ground line
    double wallTop;
    double ridge;           // roof ridge height
    double overhang;
    double chimneyX;        // the smoke hole where the chimney smoke rises
    double chimneyTop;
};

// A village hut by repair stage: 0 a wreck (walls gapped, roof fallen in),
// 1 walls mended and the rafters up, 2 nearly thatched, 3 finished.
void PaintHut(cairo_t* cr, const HutShape& s, int stage, bool cloth, uint32_t seed) {
    // Paints from back to front: shadow, dark inside, wall poles, door, roof, chimney, then the
    // things standing outside. Later parts cover the ends of earlier ones, so the order matters.
    // The thatch and fringe take their own seeds, offset from this one, and leave this sequence
    // untouched.
    Rand rnd(seed);
    const double wallW = s.wallX1 - s.wallX0;
    const double cx = (s.wallX0 + s.wallX1) / 2;
    GroundShadow(cr, cx + 6, s.base - 2, wallW * 0.66, 11, 0.35);
    // Dark inside, seen through gaps and the door.
    RoundRect(cr, s.wallX0, s.wallTop, wallW, s.base - s.wallTop, 2);
    // The whole wall is filled dark first, so a pole that is left out below turns into a gap or
    // the doorway without being drawn as one.
    SetColor(cr, Hex(0x3a2414));
    cairo_fill(cr);
    // Wall poles side by side: gaps and leaning poles while wrecked.
    const int poles = int(wallW / 9);
    // The pole count is rounded down and the pitch stretched to fill the wall exactly: a wall of
    // 132 gives 14 poles at a pitch of 9.43, one of 98 gives 10 at 9.8.
    const double pw = wallW / poles;
    // The door takes the middle 28 percent of the wall, and a pole is dropped when its centre
    // falls inside. On the houses that is 77.5 to 114.5, which removes poles 5 to 8.
    const double doorX0 = cx - wallW * 0.14, doorX1 = cx + wallW * 0.14;
    for (int i = 0; i < poles; ++i) {
        const double x = s.wallX0 + pw * (i + 0.5);
        const bool door = x > doorX0 && x < doorX1;
        if (door) continue;
        double top = s.wallTop + 2;
        double lean = 0;
        bool fresh = false;
        if (stage == 0) {
            const double r = rnd.Unit();
            // One draw decides the pole's fate: below 0.25 it is missing, from 0.25 to 0.4 it
            // leans up to 6 pixels either way, above that it stands upright. The ones that remain
            // are also cut short by up to 14 pixels.
            if (r < 0.25) continue;
            if (r < 0.4) lean = rnd.Range(-6, 6);
            top += rnd.Range(0, 14);
        } else if (stage <= 2) {
            // Replaced poles show as pale bamboo with nodes, about 45 percent of them in stage 1
            // and 25 percent in stage 2. Stage 3 draws none, so the finished wall looks evenly
            // aged.
            fresh = rnd.Unit() < (stage == 1 ? 0.45 : 0.25);
        }
        Rgb c = fresh ? pal::kBamboo : Mix(pal::kWood, pal::kBark, rnd.Range(0, 0.4));
        if (stage == 0) c = Mix(pal::kBark, pal::kStoneDark, rnd.Range(0.1, 0.5));
        // Pole adds 2.2 pixels of outline, so taking 1.6 off the pitch still makes neighbours
        // overlap slightly (9.43 - 1.6 + 2.2 = 10.03) and no dark slit appears in a sound wall.
        Pole(cr, x, s.base - 1, x + lean, top, pw - 1.6, c, fresh);
    }
    // Door lintel and the mat curtain of the finished hut.
    Pole(cr, doorX0 - 2, s.base - (s.base - s.wallTop) * 0.72, doorX1 + 2,
         s.base - (s.base - s.wallTop) * 0.72, 3.5, stage == 0 ? pal::kBarkDark : pal::kBark);
    if (stage >= 2) {
        const double dt = s.base - (s.base - s.wallTop) * 0.7;
        // The curtain narrows downwards and its hem is pulled up in the middle. It is red with
        // gold stripes on the clothing hut, a thatch-coloured mat on the others.
        cairo_move_to(cr, doorX0 + 1, dt);
        cairo_line_to(cr, doorX1 - 1, dt);
        cairo_line_to(cr, doorX1 - 3, s.base - 2);
        cairo_curve_to(cr, cx + 2, s.base - 10, cx - 2, s.base - 10, doorX0 + 3, s.base - 2);
        cairo_close_path(cr);
        SetLitGradient(cr, doorX0, dt, doorX1 - doorX0, s.base - dt, cloth ? pal::kRed : pal::kThatch);
        FillOutlined(cr, 1.0);
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, doorX0 + 2, dt + 5 + i * 6);
            cairo_line_to(cr, doorX1 - 2, dt + 5 + i * 6);
        }
        SetColor(cr, cloth ? pal::kGold : pal::kBarkDark, 0.6);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // Cross binding along the wall top.
    if (stage >= 1) Pole(cr, s.wallX0 - 2, s.wallTop + 5, s.wallX1 + 2, s.wallTop + 5, 3.5, pal::kBark);

    // The roof: rafters first, thatch over them from the eaves upwards.
    const double ex0 = s.wallX0 - s.overhang, ex1 = s.wallX1 + s.overhang;
    const double rx0 = s.wallX0 + wallW * 0.12, rx1 = s.wallX1 - wallW * 0.12;
    const double eave = s.wallTop + 4;
    // Corners as x, y pairs going round the shape: left eave, left ridge end, right ridge end,
    // right eave. The polygon is used both as the clip for the thatch and as the finished outline.
    const double roof[] = {ex0, eave, rx0, s.ridge, rx1, s.ridge, ex1, eave};
    if (stage == 0) {
        // Broken rafters hanging at angles and a heap of fallen thatch.
        Pole(cr, s.wallX0 + 4, eave, cx - 6, s.ridge + 18, 3.2, pal::kBarkDark);
        Pole(cr, s.wallX1 - 2, eave + 2, s.wallX1 - wallW * 0.35, s.ridge + 8, 3.2, pal::kBarkDark);
        Pole(cr, cx + 10, s.ridge + 16, s.wallX1 + 10, eave - 6, 3.0, pal::kBark);
        cairo_save(cr);
        const double patch[] = {s.wallX1 - wallW * 0.38, eave + 2, s.wallX1 - wallW * 0.3, s.ridge + 14,
                                s.wallX1 + 4, eave - 8, s.wallX1 + s.overhang, eave + 4};
        Polygon(cr, patch, 4);
        // The thatch is painted over a larger box and cut to the patch. The patch is built again
        // after the restore because stroking it inside the clip would lose the outer half of the
        // line.
        cairo_clip_preserve(cr);
        ThatchRows(cr, s.wallX0, ex1, s.ridge, eave + 8, Darker(pal::kThatch, 0.2), seed + 3);
        cairo_restore(cr);
        Polygon(cr, patch, 4);
        SetColor(cr, pal::kOutline);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        for (int i = 0; i < 3; ++i) {
            // Three mounds of thatch, 28 wide and spaced 0.45 of the wall apart. On the houses
            // they centre near x 24, 83 and 143, each shifted by up to 4 pixels.
            const double hx = s.wallX0 - 6 + i * wallW * 0.45 + rnd.Range(-4, 4);
            cairo_move_to(cr, hx - 14, s.base + 2);
            cairo_curve_to(cr, hx - 10, s.base - 12, hx + 8, s.base - 12, hx + 14, s.base + 2);
            cairo_close_path(cr);
            SetLitGradient(cr, hx - 14, s.base - 12, 28, 14, Darker(pal::kThatch, 0.25));
            FillOutlined(cr, 1.1);
            for (int k = 0; k < 5; ++k) {
                cairo_move_to(cr, hx - 10 + k * 5, s.base);
                cairo_line_to(cr, hx - 8 + k * 4, s.base - 8);
            }
            SetColor(cr, Darker(pal::kThatch, 0.5), 0.6);
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
        }
        // The wreck ends here, so it gets no fringe, chimney, ladder or cloths.
        return;
    }
    // Rafters.
    for (int i = 0; i <= 6; ++i) {
        // The same fraction is used along the eave and the shorter ridge, so the rafters lean
        // inwards towards the top. On the houses the first runs from (14, 84) to (45.8, 30), the
        // middle one straight up at x 96.
        const double t = i / 6.0;
        Pole(cr, ex0 + (ex1 - ex0) * t, eave, rx0 + (rx1 - rx0) * t, s.ridge, 2.6, pal::kBark);
    }
    Pole(cr, rx0 - 4, s.ridge, rx1 + 4, s.ridge, 3.4, pal::kBarkDark);
    // Thatch coverage: a lower band in stage 1, all but a hole in stage 2.
    const double cover = stage == 1 ? 0.4 : 1.0;
    // Height the thatch has reached, counted up from the eave. With eave 84 and ridge 30, stage 1
    // stops at 62.4 and the later stages reach the ridge.
    const double thatchTop = eave - (eave - s.ridge) * cover;
    cairo_save(cr);
    // Two clips add up: first the roof outline, then the covered band. The rafters are already
    // painted, so they stay visible wherever this second clip keeps the thatch out.
    Polygon(cr, roof, 4);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, thatchTop - 3, ex1 + 10, eave - thatchTop + 10);
    if (stage == 2) {
        // Leave a gap near the top where the rafters still show.
        cairo_new_sub_path(cr);
        // The hole is a second outline inside the band's rectangle. Under the even-odd rule the
        // area enclosed twice counts as outside, so the clip leaves it open.
        cairo_move_to(cr, cx - wallW * 0.32, s.ridge - 2);
        cairo_line_to(cr, cx - wallW * 0.3, s.ridge + (eave - s.ridge) * 0.45);
        cairo_line_to(cr, cx - wallW * 0.05, s.ridge + (eave - s.ridge) * 0.55);
        cairo_line_to(cr, cx + wallW * 0.02, s.ridge - 2);
        cairo_close_path(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    }
    cairo_clip(cr);
    // Back to the normal rule before the thatch is filled; the rule was needed for the clip alone.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    ThatchRows(cr, ex0, ex1, s.ridge, eave + 2, pal::kThatch, seed + 5);
    // Light on the upper left of the roof, shade to the right.
    cairo_pattern_t* p = cairo_pattern_create_linear(ex0, s.ridge, ex1, eave);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.85, 0.28);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.2, 0.1, 0, 0.25);
    cairo_set_source(cr, p);
    // Painted while the clip still holds, so the light and shade tint the thatch and leave the
    // bare rafters and the sky alone.
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
    if (stage == 3) {
        Polygon(cr, roof, 4);
        SetColor(cr, pal::kOutline);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        // Ridge cap.
        Pole(cr, rx0 - 2, s.ridge + 1, rx1 + 2, s.ridge + 1, 5, Darker(pal::kThatch, 0.15));
    } else {
        cairo_move_to(cr, ex0, eave);
        cairo_line_to(cr, ex1, eave);
        SetColor(cr, pal::kOutline);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        if (stage == 1) {
            // Top edge of the half-done thatch. Its ends are moved along the roof slopes by the
            // same fraction as the height, so on the houses it runs from x 26.7 to 165.3 and meets
            // both sides.
            cairo_move_to(cr, ex0 + (rx0 - ex0) * cover, thatchTop);
            cairo_line_to(cr, ex1 + (rx1 - ex1) * cover, thatchTop);
            SetColor(cr, pal::kOutline, 0.7);
            cairo_stroke(cr);
        }
    }
    Fringe(cr, ex0 - 2, ex1 + 2, eave, pal::kThatch, seed + 9);
    // The chimney pot where the hearth smoke leaves, on the right slope.
    if (stage >= 2) {
        const double cy0 = s.chimneyTop;
        // Height of the right slope at the chimney, by linear interpolation. Left of rx1 this
        // comes out above the ridge, so the next line limits it: on the houses, chimneyX 118 lies
        // left of rx1 at 146.2 and the pot's foot ends at ridge + 6 = 36.
        const double slopeY = s.ridge + (s.chimneyX - rx1) / (ex1 - rx1) * (eave - s.ridge);
        const double bottom = std::max(slopeY, s.ridge) + 6;
        cairo_move_to(cr, s.chimneyX - 6, bottom);
        cairo_line_to(cr, s.chimneyX - 5, cy0 + 2);
        cairo_line_to(cr, s.chimneyX + 5, cy0 + 2);
        cairo_line_to(cr, s.chimneyX + 6, bottom);
        cairo_close_path(cr);
        FillLitOutlined(cr, Hex(0xb86a44), 1.3);
        RoundRect(cr, s.chimneyX - 7, cy0, 14, 4, 1.5);
        FillLitOutlined(cr, Hex(0xc77d55), 1.1);
        // The dark opening is added in the finished stage; in stage 2 the pot is still closed.
        if (stage == 3) {
            Ellipse(cr, s.chimneyX, cy0 + 1, 4, 1.2);
            SetColor(cr, Hex(0x1a0d08));
            cairo_fill(cr);
        }
    }
    if (stage == 2) {
        // A ladder leaning on the wall and a bundle of fresh reeds.
        const double lx = s.wallX0 - s.overhang * 0.2;
        Pole(cr, lx - 6, s.base, lx + 6, s.ridge + 14, 2.2, pal::kBamboo);
        Pole(cr, lx + 4, s.base, lx + 14, s.ridge + 16, 2.2, pal::kBamboo);
        // Five rungs between two rails that lean by different amounts, 12 pixels for the left and
        // 10 for the right. Using the same fraction on both keeps each rung's ends on the rails.
        for (int i = 1; i < 6; ++i) {
            const double t = i / 6.0;
            Pole(cr, lx - 6 + 12 * t, s.base - (s.base - s.ridge - 14) * t, lx + 4 + 10 * t,
                 s.base - (s.base - s.ridge - 16) * t, 1.4, pal::kBambooDark);
        }
        for (int k = 0; k < 7; ++k)
            Pole(cr, s.wallX1 + 6 + k * 1.5, s.base, s.wallX1 + 2 + k * 3, s.base - 20, 1.4,
                 Mix(pal::kThatch, pal::kBamboo, k / 7.0));
    }
    if (cloth && stage == 3) {
        // Dyed cloths drying on a line by the door: the clothing hut.
        const double ly = s.wallTop + 14;
        // The line hangs between the left wall side and the door, so its length follows the door
        // width. On the clothing hut it runs from 28 to 58.3, room for three cloths about 7 wide.
        const double lx0 = s.wallX0 + 2, lx1 = doorX0 - 3;
        cairo_move_to(cr, lx0, ly);
        cairo_curve_to(cr, lx0 + 6, ly + 4, lx1 - 6, ly + 4, lx1, ly);
        SetColor(cr, pal::kOutline);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
        static const Rgb dyes[4] = {pal::kRed, pal::kSea, pal::kGold, pal::kPurple};
        const int n = 3;
        for (int i = 0; i < n; ++i) {
            const double x = lx0 + 2 + i * (lx1 - lx0 - 4) / n, cw = (lx1 - lx0 - 4) / n - 1.5;
            const double top = ly + 2;
            cairo_move_to(cr, x, top);
            cairo_line_to(cr, x + cw, top);
            // Each cloth has a notched hem, and i % 2 lets the middle one hang 4 pixels lower than
            // its neighbours.
            cairo_line_to(cr, x + cw - 1, top + 16 + (i % 2) * 4);
            cairo_line_to(cr, x + cw * 0.5, top + 13 + (i % 2) * 4);
            cairo_line_to(cr, x + 1, top + 16 + (i % 2) * 4);
            cairo_close_path(cr);
            FillLitOutlined(cr, dyes[i % 4], 1.0);
            cairo_move_to(cr, x + 1, top + 5);
            cairo_line_to(cr, x + cw - 1, top + 5);
            SetColor(cr, pal::kCream, 0.8);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
        // A spindle of yarn by the door.
        Ellipse(cr, doorX1 + 10, s.base - 6, 6, 6);
        FillLitOutlined(cr, pal::kPink, 1.1);
        cairo_move_to(cr, doorX1 + 5, s.base - 8);
        cairo_line_to(cr, doorX1 + 15, s.base - 4);
        SetColor(cr, Darker(pal::kPink, 0.4));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
}

// ---------------------------------------------------------------- trees

void LeafBlade(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb c,
               bool torn, uint32_t seed) {
    Leaf(cr, x0, y0, x1, y1, width);
    // The gradient box is taken from the two ends, which may come in any order. The added pixel
    // keeps it from having no width or height when the blade is exactly upright or level.
    SetLitGradient(cr, std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0) + 1,
                   std::fabs(y1 - y0) + 1, c);
    FillOutlined(cr, 1.1);
    // Midrib and veins.
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    SetColor(cr, Lighter(c, 0.45), 0.8);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // The seed matters for torn blades alone, so callers drawing whole ones pass 0.
    if (torn) {
        Rand rnd(seed);
        const double dx = x1 - x0, dy = y1 - y0, len = std::sqrt(dx * dx + dy * dy);
        const double nx = -dy / len, ny = dx / len;
        for (double t = 0.25; t < 0.85; t += rnd.Range(0.12, 0.2)) {
            const double bx = x0 + dx * t, by = y0 + dy * t;
            const double side = rnd.Unit() < 0.5 ? 1 : -1;
            // The tears follow the blade's outline: the sine is 1 at the middle and about 0.7 at a
            // quarter of the length, so they shorten towards both ends. The small part of dx and
            // dy slants them to the tip.
            const double wdt = width * 0.75 * std::sin(t * M_PI);
            cairo_move_to(cr, bx, by);
            cairo_line_to(cr, bx + nx * side * wdt + dx * 0.04, by + ny * side * wdt + dy * 0.04);
        }
        SetColor(cr, Darker(c, 0.45), 0.8);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    }
}

// A round cluster of leaves for the mango crown.
void LeafClump(cairo_t* cr, double x, double y, double r, Rgb c, uint32_t seed) {
    Rand rnd(seed);
    cairo_new_path(cr);
    const int n = 9;
    // Nine lobes need ten points, the last at the first one's angle. Its radius is drawn anew, so
    // the two may differ a little and the closing line joins them.
    for (int i = 0; i <= n; ++i) {
        const double a = i * 2 * M_PI / n;
        const double rr = r * rnd.Range(0.85, 1.05);
        const double px = x + std::cos(a) * rr, py = y + std::sin(a) * rr * 0.85;
        if (i == 0)
            cairo_move_to(cr, px, py);
        else {
            const double am = a - M_PI / n;
            // Both control points sit on the angle halfway between two points and a quarter
            // further out, which makes each lobe bulge. The smaller factor in y flattens the
            // clump.
            cairo_curve_to(cr, x + std::cos(am) * rr * 1.25, y + std::sin(am) * rr * 1.05,
                           x + std::cos(am) * rr * 1.25, y + std::sin(am) * rr * 1.05, px, py);
        }
    }
    cairo_close_path(cr);
    SetLitGradient(cr, x - r, y - r, 2 * r, 2 * r, c);
    FillOutlined(cr, 1.2);
    for (int i = 0; i < 5; ++i) {
        // The bright leaves are scattered more to the upper left than to the lower right, in
        // keeping with the light.
        const double lx = x + rnd.Range(-r * 0.6, r * 0.3), ly = y + rnd.Range(-r * 0.6, r * 0.2);
        const double a = rnd.Range(0, 2 * M_PI);
        Leaf(cr, lx, ly, lx + std::cos(a) * r * 0.4, ly + std::sin(a) * r * 0.4, r * 0.1);
        SetColor(cr, Lighter(c, 0.35), 0.55);
        cairo_fill(cr);
    }
}

// wb and wt are half widths at the base and the top, so 9 and 6 make a stem 18 wide below and 12
// above. The last curve rounds the foot to just below the ground line.
void Trunk(cairo_t* cr, double bx, double by, double tx, double ty, double wb, double wt, Rgb c) {
    cairo_move_to(cr, bx - wb, by);
    cairo_curve_to(cr, bx - wb * 0.8, by - (by - ty) * 0.5, tx - wt * 1.1, ty + (by - ty) * 0.3, tx - wt, ty);
    cairo_line_to(cr, tx + wt, ty);
    cairo_curve_to(cr, tx + wt * 1.1, ty + (by - ty) * 0.3, bx + wb * 0.8, by - (by - ty) * 0.5, bx + wb, by);
    cairo_curve_to(cr, bx + wb * 0.4, by + 2, bx - wb * 0.4, by + 2, bx - wb, by);
    cairo_close_path(cr);
    FillLitOutlined(cr, c, 1.4);
}

// Layered so that the crown wraps the stem: three dark leaves, the stem with its stripes, the
// fruit stalk and bud, then four lighter leaves on top. All leaves grow from the one point (tx,
// ty).
void BananaPlant(cairo_t* cr, double bx, double by) {
    GroundShadow(cr, bx + 8, by - 1, 70, 9, 0.32);
    const double tx = bx - 2, ty = by - 84;
    // Leaves behind the stem.
    const double back[][3] = {{-2.6, 92, 20}, {-0.55, 88, 18}, {-1.9, 80, 17}};
    // Each row holds angle, length and width. y grows downwards, so negative angles point up: the
    // first, -2.6 with length 92, ends about 79 left of the crown and 36 above it.
    for (int i = 0; i < 3; ++i) {
        const double a = back[i][0];
        LeafBlade(cr, tx, ty, tx + std::cos(a) * back[i][1], ty + std::sin(a) * back[i][1] * 0.75,
                  back[i][2], pal::kLeafDark, true, 11 + i);
    }
    Trunk(cr, bx, by, tx, ty, 9, 6, Mix(pal::kLeafDark, pal::kBark, 0.45));
    // Sheath stripes on the stem.
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, bx - 7 + i * 1.5, by - 6 - i * 14);
        cairo_curve_to(cr, bx - 2, by - 16 - i * 14, bx + 4, by - 20 - i * 14, bx + 6, by - 26 - i * 14);
    }
    SetColor(cr, Darker(pal::kLeafDark, 0.3), 0.7);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // The fruit stalk arching out and down, ending in the purple bud.
    cairo_move_to(cr, tx, ty + 4);
    cairo_curve_to(cr, tx - 14, ty + 4, tx - 16, ty + 20, tx - 12, ty + 26);
    SetColor(cr, pal::kOutline);
    cairo_set_line_width(cr, 4.6);
    // The path is kept so that the same curve can be stroked again, thinner and in colour, which
    // leaves a pixel of outline on each side.
    cairo_stroke_preserve(cr);
    SetColor(cr, Mix(pal::kLeafDark, pal::kBark, 0.4));
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
    cairo_move_to(cr, bx - 12, by - 74);
    cairo_curve_to(cr, bx - 4, by - 60, bx - 2, by - 40, bx + 4, by - 24);
    SetColor(cr, pal::kOutline);
    cairo_set_line_width(cr, 4.0);
    cairo_stroke_preserve(cr);
    SetColor(cr, Mix(pal::kLeaf, pal::kBark, 0.4));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    Leaf(cr, bx + 4, by - 28, bx + 7, by - 10, 5);
    SetLitGradient(cr, bx - 2, by - 28, 12, 18, Hex(0x8e2f5a));
    FillOutlined(cr, 1.1);
    // Leaves in front.
    const double front[][3] = {{-3.0, 96, 19}, {-0.15, 100, 19}, {-1.25, 72, 16}, {0.3, 70, 15}};
    for (int i = 0; i < 4; ++i) {
        const double a = front[i][0];
        const double ex = tx + std::cos(a) * front[i][1];
        // Leaves pointing mostly sideways sag by 16 pixels. That applies to three of the four; the
        // one at -1.25 is steep, with a cosine near 0.3, and keeps its height.
        const double ey = ty + std::sin(a) * front[i][1] * 0.7 + (std::fabs(std::cos(a)) > 0.8 ? 16 : 0);
        LeafBlade(cr, tx, ty, ex, ey, front[i][2], i % 2 ? pal::kLeaf : Mix(pal::kLeaf, pal::kLeafLight, 0.4),
                  true, 21 + i);
    }
}

void MangoTree(cairo_t* cr, double bx, double by, double w) {
    GroundShadow(cr, bx + 10, by - 2, w * 0.42, 12, 0.34);
    Trunk(cr, bx, by, bx + 2, by - 70, 11, 7, pal::kBark);
    // The three branches start inside the trunk and end under the crown, so the clumps painted
    // later hide their upper ends. The clumps must therefore come last.
    Pole(cr, bx, by - 56, bx - 40, by - 100, 6, pal::kBark);
    Pole(cr, bx + 4, by - 60, bx + 50, by - 110, 6, pal::kBark);
    Pole(cr, bx + 2, by - 66, bx + 4, by - 130, 6, pal::kBark);
    // Bark lines.
    cairo_move_to(cr, bx - 4, by - 4);
    cairo_curve_to(cr, bx - 5, by - 30, bx - 2, by - 50, bx - 3, by - 66);
    cairo_move_to(cr, bx + 4, by - 8);
    cairo_curve_to(cr, bx + 5, by - 30, bx + 3, by - 50, bx + 5, by - 62);
    SetColor(cr, pal::kBarkDark, 0.7);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // The crown: dark clumps at the back, lighter ones in front.
    struct C { double x, y, r; };
    const C back[] = {{-70, -128, 34}, {-20, -160, 40}, {40, -165, 38}, {84, -126, 32},
                      {-88, -92, 26}, {96, -86, 26}};
    const C front[] = {{-48, -110, 34}, {10, -128, 40}, {60, -104, 34}, {-6, -88, 30},
                       {-80, -70, 22}, {86, -64, 22}, {30, -172, 26}, {-40, -170, 24}};
    uint32_t k = 30;
    // k gives each clump its own seed, 30 to 35 at the back and 36 to 43 in front. In front it
    // also picks the shade, 0.35, 0.45 or 0.55 of the way between the two greens, so inserting a
    // clump recolours those after it.
    for (const C& c : back) LeafClump(cr, bx + c.x, by + c.y, c.r, pal::kJungle, k++);
    for (const C& c : front) {
        LeafClump(cr, bx + c.x, by + c.y, c.r, Mix(pal::kLeafDark, pal::kLeaf, 0.35 + 0.1 * (k % 3)), k);
        ++k;
    }
}

// The trunk is painted between two rings of leaves, so the back leaves seem to grow from behind it
// and the front ones cover its top.
void PapayaTree(cairo_t* cr, double bx, double by) {
    GroundShadow(cr, bx + 8, by - 1, 42, 7, 0.32);
    const double tx = bx + 4, ty = by - 142;
    // Long-stalked leaves at the back.
    const double back[] = {-2.7, -0.45, -1.9, -1.2};
    for (int i = 0; i < 4; ++i) {
        const double a = back[i];
        const double ex = tx + std::cos(a) * 48, ey = ty + std::sin(a) * 16 + 4;
        Pole(cr, tx, ty + 4, ex, ey, 1.8, Mix(pal::kLeaf, pal::kBamboo, 0.4));
        for (int l = -2; l <= 2; ++l) {
            // Five blades spread like a hand from the end of the stalk, half a radian apart and
            // centred on the stalk's own direction.
            const double la = std::atan2(ey - ty, ex - tx) + l * 0.5;
            LeafBlade(cr, ex, ey, ex + std::cos(la) * 20, ey + std::sin(la) * 12, 6, pal::kLeafDark, false, 0);
        }
    }
    Trunk(cr, bx, by, tx, ty + 4, 7, 4.5, Mix(pal::kStone, pal::kBark, 0.35));
    // Leaf scars ringing the trunk.
    for (int i = 0; i < 12; ++i) {
        // The rings follow the trunk's lean of 4 pixels and narrow by up to one pixel on each side
        // as they climb. They start 8 above the ground and are about 10.7 apart.
        const double t = i / 12.0, y = by - 8 - t * 128, x = bx + t * 4;
        cairo_move_to(cr, x - 5 + t, y);
        cairo_curve_to(cr, x - 2, y + 2, x + 2, y + 2, x + 5 - t, y);
    }
    SetColor(cr, pal::kStoneDark, 0.8);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // Front leaves of the crown.
    const double front[] = {-3.05, 0.1, -2.25, -0.85, 2.9, 0.35};
    for (int i = 0; i < 6; ++i) {
        const double a = front[i];
        const double ex = tx + std::cos(a) * 48, ey = ty + std::sin(a) * 18 + 10;
        Pole(cr, tx, ty + 6, ex, ey, 2.0, Mix(pal::kLeaf, pal::kBamboo, 0.3));
        for (int l = -2; l <= 2; ++l) {
            const double la = std::atan2(ey - ty - 6, ex - tx) + l * 0.55;
            // i + l can be negative, and then an odd sum leaves -1, which still counts as true, so
            // the two greens keep alternating.
            LeafBlade(cr, ex, ey, ex + std::cos(la) * 22, ey + std::sin(la) * 15, 6.5,
                      (i + l) % 2 ? pal::kLeaf : Mix(pal::kLeaf, pal::kLeafLight, 0.4), false, 0);
        }
    }
}

// One fruit decal: a hand of bananas, a hanging mango or papayas on the trunk.
void FruitDecal(cairo_t* cr, const Frame& f, int kind) {
    Rand rnd(uint32_t(kind * 53 + f.index));
    const double w = f.w, h = f.h;
    if (kind == 0) {
        // A hand of four bananas curving upwards from the stalk.
        const double sx = w * 0.42, sy = h * 0.25;
        for (int i = 0; i < 4; ++i) {
            // Offsets of -5.4, -1.8, 1.8 and 5.4 spread the four bananas. At the stalk they are
            // multiplied by 0.4, which draws the tops together into one hand.
            const double ox = (i - 1.5) * 3.6;
            cairo_move_to(cr, sx + ox * 0.4, sy);
            cairo_curve_to(cr, sx + ox - 4, sy + 8, sx + ox - 2, sy + 15, sx + ox + 4, sy + h * 0.62);
            cairo_curve_to(cr, sx + ox + 4, sy + 10, sx + ox + 1, sy + 6, sx + ox * 0.4 + 3, sy);
            cairo_close_path(cr);
            // Frames 5 and up show the bananas greener than the frames before them.
            const Rgb c = f.index >= 5 ? Mix(pal::kBanana, pal::kLeaf, 0.35) : pal::kBanana;
            FillLitOutlined(cr, c, 1.0);
        }
        Ellipse(cr, sx + 1, sy, 3, 2);
        SetColor(cr, pal::kBarkDark);
        cairo_fill(cr);
        return;
    }
    if (kind == 1) {
        // A mango on its stalk, blushing red on the sunny side.
        const double x = w / 2 + rnd.Range(-1, 1), y = h * 0.6;
        cairo_move_to(cr, x, 1);
        cairo_line_to(cr, x, y - 6);
        SetColor(cr, pal::kBarkDark);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        Leaf(cr, x, 3, x + 7, 6, 2);
        SetColor(cr, pal::kLeafDark);
        FillOutlined(cr, 0.7);
        // The turn applies while the ellipse is added to the path and is undone before painting.
        // The fruit is tilted, but the gradient below still uses plain frame coordinates and keeps
        // its light at the upper left.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, 0.25);
        Ellipse(cr, 0, 0, w * 0.3, h * 0.34);
        cairo_restore(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(x - w * 0.3, y - h * 0.3, x + w * 0.3, y + h * 0.3);
        cairo_pattern_add_color_stop_rgb(p, 0, 0.93, 0.35, 0.2);
        cairo_pattern_add_color_stop_rgb(p, 0.45, pal::kMango.r, pal::kMango.g, pal::kMango.b);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.55, 0.62, 0.18);
        cairo_set_source(cr, p);
        FillOutlined(cr, 1.0);
        cairo_pattern_destroy(p);
        Highlight(cr, x, y, w * 0.3, h * 0.3, 0.6);
        return;
    }
    // Papayas: a pair hanging close on the trunk, ripening lower down first.
    for (int i = 0; i < 2; ++i) {
        const double x = w * (0.3 + 0.4 * i), y = h * 0.55 + i * 1.5;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, (i ? -0.12 : 0.12));
        Ellipse(cr, 0, 0, w * 0.22, h * 0.42);
        cairo_restore(cr);
        // The colour ripens with the frame: frame 0 is a quarter of the way to papaya, each frame
        // adds 0.15, and from frame 5 on it is fully ripe. The minimum holds it there for higher
        // frames.
        const Rgb c = Mix(pal::kLeaf, pal::kPapaya, std::min(1.0, 0.25 + f.index * 0.15));
        FillLitOutlined(cr, c, 1.0);
        Highlight(cr, x, y, w * 0.2, h * 0.35, 0.5);
    }
}

}  // namespace

void PaintHutStates(cairo_t* cr, const Frame& f) {
    // The frame index is the repair stage, and the variant picks the building. Both shapes measure
    // their ground line from the bottom of the frame but their roofs from the top, so a change of
    // frame height stretches the walls.
    const bool cloth = f.variant == kObjClothingHut;
    // Where the chimney smoke is placed decides the chimney: (118, 23) on
    // the houses, (93, 23) on the clothing hut.
    const HutShape houses = {30, 162, f.h - 18, 80, 30, 16, 118, 20};
    const HutShape clothing = {26, 124, f.h - 16, 60, 28, 13, 93, 20};
    // Variant and stage both enter the seed, so each hut and each stage starts its own random
    // sequence.
    PaintHut(cr, cloth ? clothing : houses, f.index, cloth, uint32_t(f.variant * 17 + f.index * 3));
}

void PaintFruitTree(cairo_t* cr, const Frame& f) {
    // The tree point (its base) lies at the offset the orchard draws it
    // from: banana (110, 160), mango (114, 212), papaya (75, 176).
    switch (f.variant) {
    // The base points are fixed numbers that must match where the orchard draws the trees;
    // changing one moves the tree on the ground. Any variant other than banana or mango is painted
    // as a papaya.
    case kObjBananaTree: BananaPlant(cr, 110, 160); break;
    case kObjMangoTree: MangoTree(cr, 114, 212, f.w); break;
    default: PapayaTree(cr, 75, 176); break;
    }
}

// The subtraction turns the variant into kind 0, 1 or 2, so it relies on the banana, mango and
// papaya decal ids following one another in that order.
void PaintFruitDecal(cairo_t* cr, const Frame& f) { FruitDecal(cr, f, f.variant - kObjBananaDecals); }

}  // namespace art

namespace art {

namespace {

// The rain lift's water bucket: a woven basket with water up to fill 0-1.
void Bucket(cairo_t* cr, double x, double y, double w, double h, double fill, double tilt) {
    // (x, y) is the middle of the rim and the bucket hangs down from it. Tilt is in radians about
    // that point.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, tilt);
    cairo_move_to(cr, -w / 2, 0);
    cairo_line_to(cr, w / 2, 0);
    cairo_line_to(cr, w * 0.4, h);
    cairo_curve_to(cr, w * 0.2, h + 3, -w * 0.2, h + 3, -w * 0.4, h);
    cairo_close_path(cr);
    FillLitOutlined(cr, pal::kWood, 1.4);
    for (int i = 1; i < 4; ++i) {
        const double yy = h * i / 4.0;
        // The bands shorten at the same rate as the sides slope: the bucket loses a tenth of its
        // width on each side from rim to bottom.
        cairo_move_to(cr, -w / 2 + w * 0.1 * i / 4, yy);
        cairo_line_to(cr, w / 2 - w * 0.1 * i / 4, yy);
    }
    SetColor(cr, pal::kBarkDark, 0.6);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    if (fill > 0) {
        // The water surface sinks slightly as the bucket empties, from 1 below the rim when full
        // to almost 4. At fill 0 it is left out. The rim is stroked afterwards so that it stays in
        // front.
        Ellipse(cr, 0, 1 + (1 - fill) * 3, w * 0.44, 3);
        SetVerticalGradient(cr, -2, 4, pal::kSeaShallow, pal::kSea);
        cairo_fill(cr);
    }
    Ellipse(cr, 0, 0, w / 2, 3);
    SetColor(cr, pal::kOutline);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace

void PaintRainLift(cairo_t* cr, const Frame& f) {
    // A bamboo lift worked by rain: as the rain fills the bucket it sinks
    // and hauls the platform up. One frame per level 0-7; the rider stands
    // at (180, 121) raised by the level's height.
    static const int raise[8] = {0, 6, 21, 31, 41, 50, 56, 60};
    const bool broken = f.variant == kObjRainLiftBroken;
    // The broken lift measures its ground from the frame's bottom, the working one uses a fixed
    // 132 that goes with the rider's deck at 121.
    const double ground = broken ? f.h - 12 : 132;
    if (broken) {
        GroundShadow(cr, f.w / 2 + 4, ground, f.w * 0.45, 9, 0.32);
        // Snapped posts, a fallen crossbar, the platform on its side and the
        // bucket tipped over in a puddle.
        Pole(cr, 24, ground, 30, 30, 6, pal::kBamboo, true);
        Pole(cr, 62, ground, 54, 58, 6, pal::kBamboo, true);
        Pole(cr, 96, ground, 148, 54, 6, pal::kBambooDark, true);
        Pole(cr, 20, 40, 110, 22, 5, pal::kBamboo, true);
        cairo_move_to(cr, 30, 34);
        cairo_curve_to(cr, 50, 60, 70, 40, 84, 70);
        SetColor(cr, pal::kBarkDark);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_translate(cr, 112, ground - 12);
        // The slats are drawn around the origin and turned as a group, so the fallen platform
        // keeps its shape.
        cairo_rotate(cr, -0.35);
        for (int i = 0; i < 6; ++i) Pole(cr, -22, -6 + i * 3, 22, -6 + i * 3, 2.6, pal::kWood);
        cairo_restore(cr);
        Ellipse(cr, 44, ground - 3, 22, 5);
        SetColor(cr, pal::kSea, 0.5);
        cairo_fill(cr);
        // The bucket is empty and turned by 1.7 radians, a little more than a right angle, so its
        // opening faces sideways over the puddle.
        Bucket(cr, 44, ground - 22, 24, 20, 0, 1.7);
        return;
    }
    // The level indexes raise, so it is held to 0-7 whatever frame number comes in.
    const int level = std::clamp(f.index, 0, 7);
    const double fill = level / 7.0;
    const double platY = 121 - raise[level];
    GroundShadow(cr, 120, ground, 100, 10, 0.32);
    // The rain funnel: broad leaves on a frame leading into the pipe.
    Pole(cr, 20, ground, 20, 26, 6, pal::kBamboo, true);
    Pole(cr, 102, ground, 102, 20, 6, pal::kBamboo, true);
    Pole(cr, 150, ground, 150, 14, 6, pal::kBamboo, true);
    Pole(cr, 212, ground, 212, 14, 6, pal::kBamboo, true);
    Pole(cr, 14, 20, 218, 12, 6, pal::kBamboo, true);
    Pole(cr, 146, ground - 30, 216, ground - 30, 3, pal::kBambooDark);
    for (int i = 0; i < 3; ++i) {
        Leaf(cr, 4 + i * 14, 4 + i * 2, 44 + i * 8, 30, 9);
        FillLitOutlined(cr, i % 2 ? pal::kLeaf : pal::kLeafDark, 1.1);
    }
    // The pulley at the top and the ropes to the bucket and the platform.
    const double bucketY = 30 + fill * (ground - 62);
    // Bucket and platform move against each other on ropes of changing length. At level 0 they
    // stand at y 30 and 121, at level 3 at 60 and 90, at level 7 at 100 and 61.
    cairo_move_to(cr, 62, 16);
    cairo_line_to(cr, 62, bucketY - 8);
    cairo_move_to(cr, 181, 14);
    cairo_line_to(cr, 181, platY - 14);
    cairo_move_to(cr, 62, 12);
    cairo_line_to(cr, 181, 10);
    SetColor(cr, pal::kBarkDark);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // The wheels share their x with the ropes and are painted over them, which hides where the
    // hanging and the crossing ropes join.
    for (double px : {62.0, 181.0}) {
        Ellipse(cr, px, 13, 6, 6);
        FillLitOutlined(cr, pal::kWood, 1.2);
        Ellipse(cr, px, 13, 1.6, 1.6);
        SetColor(cr, pal::kOutline);
        cairo_fill(cr);
    }
    // Water dripping from the funnel into the bucket.
    cairo_move_to(cr, 46, 32);
    cairo_curve_to(cr, 54, 34, 58, 36, 60, 44);
    SetColor(cr, pal::kOutline);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_move_to(cr, 46, 32);
    cairo_curve_to(cr, 54, 34, 58, 36, 60, 44);
    SetColor(cr, pal::kBamboo);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    if (level > 0) {
        for (int i = 0; i < 3; ++i) {
            // The level shifts the three drops so that they seem to fall from frame to frame. The
            // remainder keeps them above the rim when the bucket is low: at level 7 they lie at
            // 76, 87 and 48. The minimum of 4 keeps the divisor positive at low levels, where the
            // bucket, painted later, covers them.
            const double dy = 48 + std::fmod(i * 11.0 + level * 4, std::max(4.0, bucketY - 50));
            Leaf(cr, 61, dy - 3, 61, dy + 3, 1.5);
            SetColor(cr, pal::kSeaShallow, 0.9);
            cairo_fill(cr);
        }
    }
    // Hanger lines to the bucket.
    cairo_move_to(cr, 62, bucketY - 8);
    cairo_line_to(cr, 50, bucketY);
    cairo_move_to(cr, 62, bucketY - 8);
    cairo_line_to(cr, 74, bucketY);
    SetColor(cr, pal::kBarkDark);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    // Painted after the rope, drops and hanger lines so that it covers their lower ends.
    Bucket(cr, 62, bucketY, 26, 24, fill, 0);
    // The platform: slats on a frame with hanger ropes, the rider's feet
    // on its deck.
    cairo_move_to(cr, 181, platY - 14);
    cairo_line_to(cr, 160, platY - 1);
    cairo_move_to(cr, 181, platY - 14);
    cairo_line_to(cr, 202, platY - 1);
    SetColor(cr, pal::kBarkDark);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    // The deck's top edge lies one pixel above platY, the height of the rider's feet, so both must
    // keep using the same raise value.
    RoundRect(cr, 156, platY - 1, 50, 8, 2);
    FillLitOutlined(cr, pal::kWood, 1.4);
    for (int i = 1; i < 6; ++i) {
        cairo_move_to(cr, 156 + i * 8.3, platY);
        cairo_line_to(cr, 156 + i * 8.3, platY + 6);
    }
    SetColor(cr, pal::kBarkDark, 0.6);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

}  // namespace art

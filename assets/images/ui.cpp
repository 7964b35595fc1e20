// Interface parts: cursors, buttons, dialog frames, check boxes, sliders,
// meters and the hint arrows. Buttons keep transparent surroundings so the
// alpha hit test lets clicks through outside their shapes.
#include <cmath>

#include "assets/images/canvas.h"
#include "assets/images/painters.h"

namespace art {

namespace {

// Button state: frame 0 normal, 1 pointer over it, 2 pressed.
Rgb StateTint(Rgb base, int state) {
    // Any column other than 1 or 2 falls through to the untouched base, so such a cell is painted
    // in its normal colours.
    if (state == 1) return Lighter(base, 0.22);
    if (state == 2) return Darker(base, 0.18);
    return base;
}

// Draws five wavy strokes across the given box. A new generator is built from the seed on each
// call, and both callers pass a seed that does not depend on the button state, so the grain does
// not change as a button is hovered or pressed.
void WoodGrain(cairo_t* cr, double x, double y, double w, double h, uint32_t seed) {
    Rand rnd(seed);
    cairo_save(cr);
    cairo_set_line_width(cr, 0.8);
    for (int i = 0; i < 5; ++i) {
        // The strands sit at 20, 35, 50, 65 and 80 percent of the height before the jitter: for h
        // = 40 that is 8, 14, 20, 26 and 32 pixels below y.
        double gy = y + h * (0.2 + 0.15 * i) + rnd.Range(-1, 1);
        SetColor(cr, pal::kBarkDark, 0.22);
        cairo_move_to(cr, x + 4, gy);
        cairo_curve_to(cr, x + w * 0.3, gy + rnd.Range(-2, 2), x + w * 0.6, gy + rnd.Range(-2, 2),
                       x + w - 4, gy);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// Lays a pale sheen over the upper 42 percent of a button. It has to run after the body fill,
// since the fill would cover it.
void GlossBand(cairo_t* cr, double x, double y, double w, double h, double r) {
    RoundRect(cr, x + 3, y + 2, w - 6, h * 0.42, r * 0.8);
    SetVerticalGradient(cr, y + 2, y + 2 + h * 0.42, pal::kWhite, pal::kWhite, 0.0);
    // This sheen fades by opacity, from 0.45 down to 0.05, while the colour stays white. The
    // context holds its own reference once the pattern is set as source, so the destroy after the
    // fill just gives up ours.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y + 2, 0, y + 2 + h * 0.42);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.05);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// Three rope turns, each 2.6 wide at a pitch of 3.2, leave gaps of 0.6 and take 2 * 3.2 + 2.6 = 9
// pixels in all. PlankButton relies on that total when it places the right-hand lashing.
void Lashing(cairo_t* cr, double x, double y, double h) {
    for (int i = 0; i < 3; ++i) {
        RoundRect(cr, x + i * 3.2, y + 2, 2.6, h - 4, 1.2);
        SetVerticalGradient(cr, y, y + h, pal::kParchment, pal::kParchmentDark);
        FillOutlined(cr, 0.8);
    }
}

// Paints from back to front: shadow, body, grain, gloss, bevel, lashings and last the hover ring.
// Each layer expects the ones before it to be in place, so a changed order hides details.
void PlankButton(cairo_t* cr, const Frame& f, Rgb base, bool lashings, double radius) {
    const int state = f.column;
    // A pressed plank moves one pixel right and down and loses its shadow, which together read as
    // being pushed in.
    const double off = state == 2 ? 1.0 : 0.0;
    // The margins leave room for everything around the body. The plank ends at f.w - 3 when raised
    // and f.w - 2 when pressed, and the shadow reaches f.w - 1, still within the cell.
    const double x = 2 + off, y = 2 + off, w = f.w - 5, h = f.h - 5;
    // Drop shadow toward the lower right, away from the light.
    if (state != 2) {
        RoundRect(cr, x + 2, y + 2, w, h, radius);
        SetColor(cr, pal::kOutline, 0.35);
        cairo_fill(cr);
    }
    RoundRect(cr, x, y, w, h, radius);
    // The state tint goes on first and the light and dark ends are derived from it, so hover and
    // press shift the whole gradient and keep its contrast.
    SetVerticalGradient(cr, y, y + h, Lighter(StateTint(base, state), 0.35),
                        Darker(StateTint(base, state), 0.25));
    FillOutlined(cr, 1.6);
    // The clip keeps the grain inside the rounded corners. It must be undone before the hover ring
    // is drawn, because that ring lies one pixel outside the plank and would be cut away.
    cairo_save(cr);
    RoundRect(cr, x, y, w, h, radius);
    cairo_clip(cr);
    // The seed comes from the cell size alone, so planks of different sizes tend to differ in
    // grain while the three states of one plank match.
    WoodGrain(cr, x, y, w, h, uint32_t(f.w * 7 + f.h));
    cairo_restore(cr);
    GlossBand(cr, x, y, w, h, radius);
    // Inner bevel line.
    RoundRect(cr, x + 2.5, y + 2.5, w - 5, h - 5, std::max(1.0, radius - 2));
    SetColor(cr, pal::kCream, 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Narrow planks get no rope, as the two lashings with their margins use 32 pixels. The right
    // one starts at x + w - 16 and is 9 wide, so it ends 7 pixels from the edge, mirroring the
    // left margin.
    if (lashings && w > 60) {
        Lashing(cr, x + 7, y, h);
        Lashing(cr, x + w - 16, y, h);
    }
    // The hover ring comes last so that no other layer covers its inner half.
    if (state == 1) {
        RoundRect(cr, x - 1, y - 1, w + 2, h + 2, radius + 1);
        SetColor(cr, pal::kSun, 0.8);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
}

// One blade fills the cell, with its left tip 4 pixels below the centre line and its right tip 4
// above. The midrib and veins below follow the same slant, so a change to the tilt has to be made
// in all of them.
void LeafButton(cairo_t* cr, const Frame& f, Rgb base) {
    const int state = f.column;
    const double off = state == 2 ? 1.0 : 0.0;
    const double cy = f.h / 2 + off;
    Leaf(cr, 3 + off, cy + 4, f.w - 3 + off, cy - 4, f.h * 0.42);
    SetLitGradient(cr, 0, 0, f.w, f.h, StateTint(base, state));
    FillOutlined(cr, 1.6);
    // Midrib and veins.
    SetColor(cr, Darker(base, 0.35), 0.6);
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, 8 + off, cy + 3);
    cairo_line_to(cr, f.w - 8 + off, cy - 3);
    cairo_stroke(cr);
    // Six side veins start on the midrib: vy falls from cy + 3 to cy - 3 at the same rate as vx
    // crosses the leaf. With f.w = 86 and i = 1, the start is 18 pixels in and about 2.1 below cy.
    for (int i = 1; i < 7; ++i) {
        double t = i / 7.0;
        double vx = 8 + (f.w - 16) * t + off, vy = cy + 3 - 6 * t;
        cairo_move_to(cr, vx, vy);
        cairo_line_to(cr, vx + 8, vy - 9);
        cairo_move_to(cr, vx, vy);
        cairo_line_to(cr, vx + 8, vy + 8);
    }
    // The vein path is complete by now. Setting the source does not touch the path, so all the
    // veins are stroked at once in this fainter colour, at the width still set for the midrib.
    SetColor(cr, Darker(base, 0.3), 0.3);
    cairo_stroke(cr);
    Highlight(cr, f.w * 0.35, f.h * 0.4, f.w * 0.3, f.h * 0.3, state == 1 ? 0.55 : 0.35);
}

// An uneven eight-cornered slab, listed clockwise from the upper left. Each coordinate includes
// the pressed offset, so the outline moves as a whole.
void StoneButton(cairo_t* cr, const Frame& f, Rgb base) {
    const int state = f.column;
    const double off = state == 2 ? 1.0 : 0.0;
    const double pts[] = {6 + off,        8 + off,  f.w * 0.3 + off, 2 + off,
                          f.w * 0.75 + off, 3 + off,  f.w - 3 + off,   10 + off,
                          f.w - 5 + off,  f.h - 8 + off, f.w * 0.7 + off, f.h - 3 + off,
                          f.w * 0.25 + off, f.h - 3 + off, 3 + off,         f.h - 10 + off};
    // The count is in points, not in numbers: 16 values make 8 corners. It has to change together
    // with the array.
    Polygon(cr, pts, 8);
    SetLitGradient(cr, 0, 0, f.w, f.h, StateTint(base, state));
    FillOutlined(cr, 1.6);
    // Seeding from the variant gives the three states the same speckles, and adding off to each
    // position makes them move with the slab.
    Rand rnd(uint32_t(f.variant * 31 + 5));
    for (int i = 0; i < 9; ++i) {
        Ellipse(cr, rnd.Range(12, f.w - 12) + off, rnd.Range(10, f.h - 10) + off, rnd.Range(1.5, 4),
                rnd.Range(1, 2.5));
        SetColor(cr, Darker(base, 0.25), 0.35);
        cairo_fill(cr);
    }
    Highlight(cr, f.w * 0.3, f.h * 0.35, f.w * 0.35, f.h * 0.35, state == 1 ? 0.55 : 0.3);
}

void BambooButton(cairo_t* cr, const Frame& f, Rgb base) {
    const int state = f.column;
    const double off = state == 2 ? 1.0 : 0.0;
    // The cane is thinner than its cell, with 5 pixels free above it and 6 below when not pressed,
    // and the radius of h / 2 turns its ends into half circles.
    const double x = 3 + off, y = 5 + off, w = f.w - 7, h = f.h - 11;
    RoundRect(cr, x, y, w, h, h / 2);
    SetVerticalGradient(cr, y, y + h, Lighter(StateTint(base, state), 0.5),
                        Darker(StateTint(base, state), 0.3));
    FillOutlined(cr, 1.6);
    // Nodes of the cane.
    for (int i = 1; i < 4; ++i) {
        // The nodes divide the cane into quarters: for w = 120 they lie 30, 60 and 90 pixels from
        // its left end.
        double nx = x + w * i / 4.0;
        cairo_move_to(cr, nx, y + 1);
        cairo_line_to(cr, nx, y + h - 1);
        SetColor(cr, pal::kBambooDark, 0.9);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        cairo_move_to(cr, nx + 1.5, y + 2);
        cairo_line_to(cr, nx + 1.5, y + h - 2);
        SetColor(cr, pal::kCream, 0.4);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    GlossBand(cr, x, y, w, h, h / 2);
}

void SignButton(cairo_t* cr, const Frame& f, Rgb base) {
    const int state = f.column;
    const double off = state == 2 ? 1.0 : 0.0;
    // A carved sign with an arrow point to the right.
    const double pts[] = {4 + off,       4 + off,         f.w - 18 + off, 4 + off,
                          f.w - 3 + off, f.h / 2 + off,   f.w - 18 + off, f.h - 5 + off,
                          4 + off,       f.h - 5 + off};
    Polygon(cr, pts, 5);
    SetVerticalGradient(cr, 4, f.h - 5, Lighter(StateTint(base, state), 0.35),
                        Darker(StateTint(base, state), 0.25));
    FillOutlined(cr, 1.6);
    cairo_save(cr);
    // The outline is laid a second time, now as a clip that keeps the grain from spilling past the
    // slanted edges of the point.
    Polygon(cr, pts, 5);
    cairo_clip(cr);
    WoodGrain(cr, 4, 4, f.w - 8, f.h - 9, 77);
    cairo_restore(cr);
    // One nail near each end. The right one is at f.w - 26, on the flat board, since the point
    // begins at f.w - 18.
    for (double nx : {10.0, f.w - 26.0}) {
        Ellipse(cr, nx + off, f.h / 2 + off, 2.2, 2.2);
        SetColor(cr, pal::kStoneDark);
        cairo_fill(cr);
    }
}

void RoundButton(cairo_t* cr, const Frame& f, Rgb base) {
    const int state = f.column;
    const double off = state == 2 ? 1.0 : 0.0;
    // The shorter side sets the radius, so the button stays a circle in any cell. In a 32 pixel
    // cell r is 14, and the pressed centre at 17 puts the right edge at 31, leaving a pixel for
    // the outline.
    const double r = std::min(f.w, f.h) / 2 - 2;
    Ellipse(cr, f.w / 2 + off, f.h / 2 + off, r, r);
    SetLitGradient(cr, 0, 0, f.w, f.h, StateTint(base, state));
    FillOutlined(cr, 1.4);
    Highlight(cr, f.w / 2, f.h / 2, r, r, 0.5);
}

}  // namespace

void PaintHand(cairo_t* cr, const Frame& f) {
    // The hotspot (21, 24) sits at the tip of the index finger (open hand) or
    // the pinch of the closed hand.
    const bool closed = f.variant == 1;
    cairo_save(cr);
    const Rgb skin = Hex(0xe8b27a);
    if (!closed) {
        // Palm and fingers spread, index finger pointing up-left to (21, 24)?
        // The fingers point upward; the hotspot lies at the centre of the
        // palm's top so the hand covers the point it grabs.
        const double fingers[4][3] = {{15, 10, 5}, {21, 6, 5}, {27, 7, 5}, {33, 11, 4.5}};
        for (auto& fi : fingers) {
            // Each finger is 22 long and runs down under the palm, which starts at y = 22. The
            // first covers x from 13 to 18.6 and the second starts at 19, so neighbours stay just
            // apart.
            RoundRect(cr, fi[0] - fi[2] / 2 + 0.5, fi[1], fi[2] + 0.6, 22, 2.8);
            SetLitGradient(cr, fi[0] - 3, fi[1], 6, 22, skin);
            FillOutlined(cr, 1.4);
        }
        // Thumb.
        Leaf(cr, 9, 32, 3, 20, 3.2);
        SetLitGradient(cr, 2, 18, 10, 16, skin);
        FillOutlined(cr, 1.4);
        // The palm goes over the lower ends of the fingers and the thumb, which makes them look
        // joined to it.
        RoundRect(cr, 10, 22, 27, 20, 8);
        SetLitGradient(cr, 10, 22, 27, 20, skin);
        FillOutlined(cr, 1.4);
        // Cuff.
        RoundRect(cr, 13, 40, 22, 7, 2);
        SetLitGradient(cr, 13, 40, 22, 7, pal::kLeaf);
        FillOutlined(cr, 1.2);
    } else {
        RoundRect(cr, 11, 18, 27, 22, 9);
        SetLitGradient(cr, 11, 18, 27, 22, skin);
        FillOutlined(cr, 1.4);
        for (int i = 0; i < 4; ++i) {
            // Knuckles are 6.2 apart but 6.8 wide, so each one slightly overlaps the one to its
            // left and the row reads as a closed fist.
            Ellipse(cr, 15 + i * 6.2, 19, 3.4, 3.6);
            SetLitGradient(cr, 12 + i * 6, 15, 7, 7, skin);
            FillOutlined(cr, 1.2);
        }
        // The thumb is painted after the knuckles and the fist so that it lies folded across them.
        Leaf(cr, 12, 34, 16, 24, 3);
        SetLitGradient(cr, 10, 22, 8, 14, skin);
        FillOutlined(cr, 1.2);
        RoundRect(cr, 13, 39, 22, 7, 2);
        SetLitGradient(cr, 13, 39, 22, 7, pal::kLeaf);
        FillOutlined(cr, 1.2);
    }
    cairo_restore(cr);
}

// The variant picks shape and material, and each painter reads the state from f.column itself.
// There is no default case, so a variant not listed here leaves the cell as it was.
void PaintButton(cairo_t* cr, const Frame& f) {
    switch (f.variant) {
    case kButtonWide: PlankButton(cr, f, pal::kWood, true, 9); break;
    case kButtonUltraWide: PlankButton(cr, f, pal::kWood, true, 12); break;
    case kButtonPopup: PlankButton(cr, f, pal::kOrange, true, 12); break;
    case kButtonDetail: PlankButton(cr, f, pal::kBamboo, true, 10); break;
    // The radius follows the cell height here, which rounds the ends of the title plank fully; the
    // other planks have fixed corners.
    case kButtonTitle: PlankButton(cr, f, pal::kMango, true, f.h / 2 - 2); break;
    case kButtonPanel1: LeafButton(cr, f, pal::kLeaf); break;
    case kButtonPanel2: StoneButton(cr, f, pal::kStone); break;
    case kButtonPanel3: BambooButton(cr, f, pal::kBamboo); break;
    case kButtonPanel4: SignButton(cr, f, pal::kWood); break;
    case kButtonResearch: PlankButton(cr, f, pal::kLeaf, false, 8); break;
    case kButtonInfo: RoundButton(cr, f, pal::kSea); break;
    // A see-through dark pill for text to sit on. Its states differ in opacity alone, 0.45, 0.6
    // and 0.7, and it does not move when pressed.
    case kButtonPlain: {
        const int state = f.column;
        RoundRect(cr, 1, 1, f.w - 2, f.h - 2, f.h / 2 - 1);
        SetColor(cr, pal::kOutline, state == 0 ? 0.45 : state == 1 ? 0.6 : 0.7);
        // The fill keeps the path so that the same outline can be stroked as the golden rim.
        cairo_fill_preserve(cr);
        SetColor(cr, pal::kSun, state == 1 ? 0.9 : 0.5);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        break;
    }
    }
}

void PaintDialogTile(cairo_t* cr, const Frame& f) {
    // The nine pieces of a framed panel. The centre and edge tiles repeat
    // seamlessly: their patterns depend only on the coordinate along the
    // edge modulo the tile size, and the fill is flat across the tile.
    const Rgb base = f.variant == 0 ? pal::kOrange : pal::kGreenPanel;
    const Rgb inner = f.variant == 0 ? Hex(0xfde6bf) : Hex(0xe4f2cf);
    const double T = f.w;
    const double border = 11;
    // Frame place: 0 TR, 1 top, 2 right, 3 left, 4 bottom, 5 BL, 6 BR, 7 centre, 8 TL.
    const int place = f.index;
    // A corner tile sets two of these four flags, an edge tile one and the centre none. Place 0,
    // for example, is both top and right. The bands, lines, stitches and studs below are all
    // chosen by the flags.
    const bool top = place == 0 || place == 1 || place == 8;
    const bool bottom = place == 4 || place == 5 || place == 6;
    const bool left = place == 3 || place == 5 || place == 8;
    const bool right = place == 0 || place == 2 || place == 6;
    // Parchment interior.
    cairo_rectangle(cr, 0, 0, T, T);
    SetColor(cr, inner);
    cairo_fill(cr);
    // Faint weave in the centre: period 8 so it tiles across 32 pixels.
    for (int i = 0; i < 4; ++i) {
        // The lines fall at 3, 11, 19 and 27. The next tile starts at 32 with its first line at
        // 35, which is again 8 further on.
        cairo_rectangle(cr, 0, i * 8 + 3, T, 1);
        SetColor(cr, pal::kParchmentDark, 0.18);
        cairo_fill(cr);
    }
    // Border band with its own lit gradient across its width.
    auto band = [&](double x, double y, double w, double h, bool vertical) {
        cairo_rectangle(cr, x, y, w, h);
        cairo_pattern_t* p = vertical ? cairo_pattern_create_linear(x, 0, x + w, 0)
                                      : cairo_pattern_create_linear(0, y, 0, y + h);
        Rgb a = Lighter(base, 0.35), b = Darker(base, 0.3);
        cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
        cairo_pattern_add_color_stop_rgb(p, 0.5, base.r, base.g, base.b);
        cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    };
    // In a corner the two bands overlap in an 11 pixel square, where the side band is painted over
    // the top or bottom one. The stud drawn later is centred on that joint.
    if (top) band(0, 0, T, border, false);
    if (bottom) band(0, T - border, T, border, false);
    if (left) band(0, 0, border, T, true);
    if (right) band(T - border, 0, border, T, true);
    // Dark outer and inner lines.
    SetColor(cr, pal::kOutline);
    cairo_set_line_width(cr, 2);
    // The outer line is centred on 1 with a width of 2, so none of it falls outside the tile. The
    // inner line stops at the border in a corner: at the top left of a 32 pixel tile it runs from
    // 11 to 32 and meets the side's inner line instead of crossing the band.
    if (top) { cairo_move_to(cr, 0, 1); cairo_line_to(cr, T, 1); cairo_move_to(cr, left ? border : 0, border); cairo_line_to(cr, right ? T - border : T, border); }
    if (bottom) { cairo_move_to(cr, 0, T - 1); cairo_line_to(cr, T, T - 1); cairo_move_to(cr, left ? border : 0, T - border); cairo_line_to(cr, right ? T - border : T, T - border); }
    if (left) { cairo_move_to(cr, 1, 0); cairo_line_to(cr, 1, T); cairo_move_to(cr, border, top ? border : 0); cairo_line_to(cr, border, bottom ? T - border : T); }
    if (right) { cairo_move_to(cr, T - 1, 0); cairo_line_to(cr, T - 1, T); cairo_move_to(cr, T - border, top ? border : 0); cairo_line_to(cr, T - border, bottom ? T - border : T); }
    cairo_stroke(cr);
    // Rope stitches along the band, every 16 pixels so they repeat per tile.
    SetColor(cr, pal::kCream, 0.55);
    cairo_set_line_width(cr, 1.2);
    for (int k = 0; k < 2; ++k) {
        double s = k * 16 + 4;
        // Stitches start at 4 and 20. In a 32 pixel corner tile the one at 4 is dropped beside a
        // left or top corner (4 < 13) and the one at 20 beside a right or bottom corner (20 > 13),
        // which keeps them clear of the stud.
        if (top && !(left && s < border + 2) && !(right && s > T - border - 8)) { cairo_move_to(cr, s, 5.5); cairo_line_to(cr, s + 6, 5.5); }
        if (bottom && !(left && s < border + 2) && !(right && s > T - border - 8)) { cairo_move_to(cr, s, T - 5.5); cairo_line_to(cr, s + 6, T - 5.5); }
        if (left && !(top && s < border + 2) && !(bottom && s > T - border - 8)) { cairo_move_to(cr, 5.5, s); cairo_line_to(cr, 5.5, s + 6); }
        if (right && !(top && s < border + 2) && !(bottom && s > T - border - 8)) { cairo_move_to(cr, T - 5.5, s); cairo_line_to(cr, T - 5.5, s + 6); }
    }
    cairo_stroke(cr);
    // Corner studs: a gold knot on each corner.
    if ((top || bottom) && (left || right)) {
        double cx = left ? border / 2 + 0.5 : T - border / 2 - 0.5;
        double cy = top ? border / 2 + 0.5 : T - border / 2 - 0.5;
        Ellipse(cr, cx, cy, 6, 6);
        SetLitGradient(cr, cx - 6, cy - 6, 12, 12, pal::kGold);
        FillOutlined(cr, 1.3);
        Highlight(cr, cx, cy, 6, 6, 0.6);
    }
}

void PaintArrowButton(cairo_t* cr, const Frame& f) {
    const int state = f.column;
    const double off = state == 2 ? 1.0 : 0.0;
    const double r = std::min(f.w, f.h) / 2 - 2;
    const double cx = f.w / 2 + off, cy = f.h / 2 + off;
    Ellipse(cr, cx, cy, r, r);
    SetLitGradient(cr, cx - r, cy - r, 2 * r, 2 * r, StateTint(pal::kWood, state));
    FillOutlined(cr, 1.4);
    Highlight(cr, cx, cy, r, r, 0.35);
    // The triangle scales with the disc. Its tip lies a from the centre and its base 0.6 a on the
    // other side, which puts its centre of gravity close to the middle of the disc.
    const double a = r * 0.55;
    double pts[6];
    switch (f.variant) {
    case kArrowLeft: { double p[] = {cx - a, cy, cx + a * 0.6, cy - a, cx + a * 0.6, cy + a}; std::copy(p, p + 6, pts); break; }
    case kArrowRight: { double p[] = {cx + a, cy, cx - a * 0.6, cy - a, cx - a * 0.6, cy + a}; std::copy(p, p + 6, pts); break; }
    case kArrowUp: { double p[] = {cx, cy - a, cx - a, cy + a * 0.6, cx + a, cy + a * 0.6}; std::copy(p, p + 6, pts); break; }
    // Any variant other than left, right and up gets the downward triangle, so pts is filled on
    // every path.
    default: { double p[] = {cx, cy + a, cx - a, cy - a * 0.6, cx + a, cy - a * 0.6}; std::copy(p, p + 6, pts); break; }
    }
    Polygon(cr, pts, 3);
    SetLitGradient(cr, cx - a, cy - a, 2 * a, 2 * a, state == 1 ? pal::kSun : pal::kGold);
    FillOutlined(cr, 1.2);
}

// One centre value serves both x and y, so the cell is expected to be square. The radii shrink
// from c - 3 to c - 7 to c - 9, which leaves a visible rim around each inner disc.
void PaintRadio(cairo_t* cr, const Frame& f) {
    const double c = f.w / 2;
    Ellipse(cr, c, c, c - 3, c - 3);
    SetLitGradient(cr, 3, 3, f.w - 6, f.h - 6, pal::kParchment);
    FillOutlined(cr, 1.6);
    // The inner disc is shifted one pixel right and down, so the lighter rim is wider on the upper
    // left and the button looks hollow.
    Ellipse(cr, c + 1, c + 1, c - 7, c - 7);
    SetColor(cr, pal::kParchmentDark, 0.5);
    cairo_fill(cr);
    if (f.variant == 1) {
        Ellipse(cr, c, c, c - 9, c - 9);
        SetLitGradient(cr, 9, 9, f.w - 18, f.h - 18, pal::kLeaf);
        FillOutlined(cr, 1.2);
        Highlight(cr, c, c, c - 9, c - 9, 0.6);
    }
}

void PaintCheckbox(cairo_t* cr, const Frame& f) {
    RoundRect(cr, 3, 3, f.w - 6, f.h - 6, 5);
    SetLitGradient(cr, 3, 3, f.w - 6, f.h - 6, pal::kParchment);
    FillOutlined(cr, 1.6);
    RoundRect(cr, 7, 7, f.w - 14, f.h - 14, 3);
    SetColor(cr, pal::kParchmentDark, 0.45);
    cairo_fill(cr);
    // The ticked state is read from f.index here, whereas PaintRadio reads its own from f.variant.
    if (f.index == 1) {
        Frame tick = f;
        PaintCheckmark(cr, tick);
    }
}

void PaintCheckmark(cairo_t* cr, const Frame& f) {
    // The mark is laid out on a 28 unit grid and scaled by the cell width alone: a 42 pixel cell
    // gives s = 1.5. Line widths scale as well, because they are set after cairo_scale.
    const double s = f.w / 28.0;
    cairo_save(cr);
    cairo_scale(cr, s, s);
    cairo_move_to(cr, 5, 15);
    cairo_line_to(cr, 11, 22);
    cairo_line_to(cr, 24, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColor(cr, pal::kOutline);
    cairo_set_line_width(cr, 6.5);
    // The path is kept for a second, narrower stroke. Widths of 6.5 and 3.5 leave a dark rim of
    // 1.5 units on each side of the green.
    cairo_stroke_preserve(cr);
    SetLitGradient(cr, 4, 4, 20, 20, pal::kLeaf);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void PaintSliderTrack(cairo_t* cr, const Frame& f) {
    // A bamboo rail the handle slides along; the handle's travel starts at
    // pixel 4 and runs 236 pixels.
    const double y = f.h / 2 - 5;
    RoundRect(cr, 3, y, f.w - 6, 10, 5);
    SetVerticalGradient(cr, y, y + 10, Lighter(pal::kBamboo, 0.45), pal::kBambooDark);
    FillOutlined(cr, 1.4);
    for (int i = 1; i < 6; ++i) {
        // Five nodes split the rail into six equal parts: with f.w = 246 they are 40 pixels apart,
        // starting at x = 43.
        double nx = 3 + (f.w - 6) * i / 6.0;
        cairo_move_to(cr, nx, y + 1);
        cairo_line_to(cr, nx, y + 9);
    }
    SetColor(cr, pal::kBambooDark);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // The wooden end caps are painted after the rail so that they cover its rounded ends.
    for (double ex : {6.0, f.w - 6.0}) {
        Ellipse(cr, ex, f.h / 2, 4, 9);
        SetLitGradient(cr, ex - 4, f.h / 2 - 9, 8, 18, pal::kWood);
        FillOutlined(cr, 1.2);
    }
}

void PaintSliderHandle(cairo_t* cr, const Frame& f) {
    RoundRect(cr, 3, 2, f.w - 6, f.h - 4, 5);
    SetLitGradient(cr, 3, 2, f.w - 6, f.h - 4, pal::kOrange);
    FillOutlined(cr, 1.4);
    for (int i = 0; i < 3; ++i) {
        // The grip lines have fixed heights of 10, 15 and 20, so they do not recentre if the
        // handle cell changes height.
        cairo_move_to(cr, 7, 10 + i * 5);
        cairo_line_to(cr, f.w - 7, 10 + i * 5);
    }
    SetColor(cr, pal::kOrangeDark);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    Highlight(cr, f.w / 2, f.h / 2, f.w / 2, f.h / 2, 0.4);
}

void PaintScrollTrack(cairo_t* cr, const Frame& f) {
    RoundRect(cr, 6, 2, f.w - 12, f.h - 4, 6);
    SetVerticalGradient(cr, 0, f.h, Darker(pal::kParchmentDark, 0.1), pal::kParchmentDark);
    FillOutlined(cr, 1.4);
    // Seven faint rungs at the eighths of the height. They start one pixel inside the track's
    // sides so that its outline stays unbroken.
    for (int i = 1; i < 8; ++i) {
        cairo_move_to(cr, 7, f.h * i / 8.0);
        cairo_line_to(cr, f.w - 7, f.h * i / 8.0);
    }
    SetColor(cr, pal::kBarkDark, 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void PaintScrollKnob(cairo_t* cr, const Frame& f) {
    RoundRect(cr, 3, 2, f.w - 6, f.h - 4, 6);
    SetLitGradient(cr, 3, 2, f.w - 6, f.h - 4, pal::kWood);
    FillOutlined(cr, 1.4);
    Highlight(cr, f.w / 2, f.h / 2, f.w / 2, f.h / 2, 0.45);
}

void PaintBambooFrame(cairo_t* cr, const Frame& f) {
    // Drawn over the bar's segments: a bamboo rim with a clear window.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    RoundRect(cr, 1, 1, f.w - 2, f.h - 2, 8);
    RoundRect(cr, 6, 6, f.w - 12, f.h - 12, 4);
    SetVerticalGradient(cr, 1, f.h - 1, Lighter(pal::kBamboo, 0.45), pal::kBambooDark);
    FillOutlined(cr, 1.4);
    // The fill rule stays set on the context, so it is put back for the marks below and for
    // whatever is drawn next.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (int i = 1; i < 8; ++i) {
        double nx = f.w * i / 8.0;
        // The marks are 5 high, the thickness of the rim, so they stop where the window begins.
        cairo_rectangle(cr, nx - 1, 1, 2.2, 5);
        cairo_rectangle(cr, nx - 1, f.h - 6, 2.2, 5);
    }
    SetColor(cr, pal::kBambooDark);
    cairo_fill(cr);
}

void PaintBarSlice(cairo_t* cr, const Frame& f) {
    Rgb c = f.variant == kBarHealth ? pal::kRed : f.variant == kBarLoad ? pal::kMango : pal::kLeaf;
    // The load slice keeps 6 pixels free above and below, the same offset as the window in
    // PaintBambooFrame. The other kinds keep 3 and draw their own dark lines at the end.
    const double inset = f.variant == kBarLoad ? 6 : 3;
    cairo_rectangle(cr, 0, inset, f.w, f.h - 2 * inset);
    SetVerticalGradient(cr, inset, f.h - inset, Lighter(c, 0.55), Darker(c, 0.25));
    cairo_fill(cr);
    // Segment divider on the right edge, gloss on top.
    cairo_rectangle(cr, f.w - 1, inset, 1, f.h - 2 * inset);
    SetColor(cr, Darker(c, 0.45), 0.8);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, inset + 1, f.w - 1, (f.h - 2 * inset) * 0.3);
    SetColor(cr, pal::kWhite, 0.35);
    cairo_fill(cr);
    if (f.variant != kBarLoad) {
        cairo_rectangle(cr, 0, inset, f.w, 1.2);
        cairo_rectangle(cr, 0, f.h - inset - 1.2, f.w, 1.2);
        SetColor(cr, pal::kOutline);
        cairo_fill(cr);
    }
}

void PaintBulb(cairo_t* cr, const Frame& f) {
    // The heart-shaped bulb at the start of the health bar.
    const double cx = f.w / 2 - 2, cy = f.h / 2;
    cairo_move_to(cr, cx, cy + 12);
    cairo_curve_to(cr, cx - 18, cy, cx - 12, cy - 16, cx, cy - 7);
    cairo_curve_to(cr, cx + 12, cy - 16, cx + 18, cy, cx, cy + 12);
    cairo_close_path(cr);
    SetLitGradient(cr, cx - 15, cy - 14, 30, 26, pal::kRed);
    FillOutlined(cr, 1.6);
    Highlight(cr, cx - 3, cy - 3, 8, 6, 0.6);
    // The width is worked out so that the stub ends exactly at f.w, where it can meet the bar.
    RoundRect(cr, cx + 12, cy - 5, f.w - cx - 12, 10, 3);
    SetVerticalGradient(cr, cy - 5, cy + 5, Lighter(pal::kRed, 0.5), pal::kRedDark);
    FillOutlined(cr, 1.2);
}

void PaintFocusCircle(cairo_t* cr, const Frame& f) {
    // Drawn at the feet minus (34, 32): a golden ring on the ground there.
    const double cx = 34, cy = 32;
    // The ellipse is laid and stroked twice. The dark stroke of 4.5 shows for one pixel on each
    // side of the golden one of 2.5.
    Ellipse(cr, cx, cy, 22, 10);
    SetColor(cr, pal::kOutline, 0.6);
    cairo_set_line_width(cr, 4.5);
    cairo_stroke(cr);
    Ellipse(cr, cx, cy, 22, 10);
    SetColor(cr, pal::kSun, 0.95);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
        // The sparkles are at 45, 135, 225 and 315 degrees, stretched to the ring's two radii. The
        // first lands at about (49.6, 39.1).
        double a = i * M_PI / 2 + M_PI / 4;
        Star(cr, cx + 22 * std::cos(a), cy + 10 * std::sin(a), 4, 1.6, 4);
        SetColor(cr, pal::kWhite, 0.95);
        cairo_fill(cr);
    }
    (void)f;
}

void PaintGlowArrow(cairo_t* cr, const Frame& f) {
    // A glowing arrow pointing at the spot a hint bubble is about.
    cairo_save(cr);
    cairo_translate(cr, f.w / 2, f.h / 2);
    double angle = 0;  // pointing up
    switch (f.variant) {
    case kArrowDown: angle = M_PI; break;
    case kArrowLeft: angle = -M_PI / 2; break;
    case kArrowRight: angle = M_PI / 2; break;
    default: break;
    }
    // The shape is built once, pointing up around the origin, and turned as a whole. With y
    // growing downward a positive angle turns clockwise on screen, so a quarter turn points right.
    cairo_rotate(cr, angle);
    // The longer side of the cell gives the length and the shorter one the width, so left and
    // right arrows need cells that are wider than tall. A 40 by 60 cell gives len = 27 and wid =
    // 17.
    const double len = std::max(f.w, f.h) / 2 - 3, wid = std::min(f.w, f.h) / 2 - 3;
    Ellipse(cr, 0, 0, wid + 2, len + 2);
    SetGlow(cr, 0, 0, len + 2, pal::kSun, 0.6);
    cairo_fill(cr);
    // Seven points: the tip, the right side of the head, four for the shaft and the left side of
    // the head. The shaft is 0.8 wid across.
    const double pts[] = {0, -len, wid, -len * 0.15, wid * 0.4, -len * 0.15, wid * 0.4, len,
                          -wid * 0.4, len, -wid * 0.4, -len * 0.15, -wid, -len * 0.15};
    Polygon(cr, pts, 7);
    SetLitGradient(cr, -wid, -len, 2 * wid, 2 * len, pal::kGold);
    FillOutlined(cr, 1.6);
    cairo_restore(cr);
}

void PaintWindowIcon(cairo_t* cr, const Frame& f) {
    // A little island with a palm on a sunlit sea.
    RoundRect(cr, 1, 1, f.w - 2, f.h - 2, 12);
    SetVerticalGradient(cr, 0, f.h, pal::kSkyTop, pal::kSea);
    FillOutlined(cr, 2);
    Ellipse(cr, 46, 18, 9, 9);
    SetGlow(cr, 46, 18, 14, pal::kSun);
    cairo_fill(cr);
    // Island, sun and palm have fixed coordinates, with the island centred on x = 32. Unlike the
    // frame, they do not follow the cell size.
    Ellipse(cr, 32, 50, 24, 8);
    SetLitGradient(cr, 8, 42, 48, 16, pal::kSand);
    FillOutlined(cr, 1.5);
    cairo_move_to(cr, 30, 48);
    cairo_curve_to(cr, 28, 38, 30, 28, 34, 20);
    SetColor(cr, pal::kOutline);
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    SetColor(cr, pal::kBark);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int i = 0; i < 5; ++i) {
        // The fronds are 40 degrees apart, from about -171 to -11 degrees, which is a fan over the
        // upper half. The added 6 in the end point makes them droop.
        double a = -M_PI + i * M_PI / 4.5 + 0.15;
        Leaf(cr, 34, 20, 34 + 16 * std::cos(a), 20 + 10 * std::sin(a) + 6, 4);
        SetLitGradient(cr, 18, 8, 32, 22, pal::kLeaf);
        FillOutlined(cr, 1.2);
    }
}

}  // namespace art

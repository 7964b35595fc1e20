// Villager sprites: bodies by clothes (walking frames and action frames),
// heads by look and head direction, young and old, for both sexes; the
// shadow and the skeleton. Every body cell is 40 x 65 with the feet at
// (20, 55); the head sits on the body at the anchors of the villager
// geometry, its neck at (20, 27) of the head cell.
#include <algorithm>
#include <cmath>

#include "assets/images/canvas.h"
#include "assets/images/painters.h"

namespace art {

namespace {

using villager::kActionHeadAnchor;
using villager::kWalkHeadAnchor;

// The shared skin tone. Body and head both start from it, and the shaded parts are darkened from
// it, so a change here keeps neck and torso matching.
constexpr Rgb kSkin = Hex(0xc98a55);
constexpr Rgb kSkinLight = Hex(0xe2a872);

struct P {
    double x, y;
};

// Torso and LowerGarment ask only whether the view is kBack and treat the side views like the
// front. Feet is where the two side views make a difference.
enum View { kFront, kBack, kSideLeft, kSideRight };

// Joint positions of one figure in pixels of the 40 x 65 cell, with y growing downward. WalkPose
// or ActionPose fills it in and DrawFigure reads it. The view and the points have no defaults, so
// a pose builder must set every one of them.
struct Pose {
    View view;
    // -1 turned toward the screen's left, +1 toward its right, 0 square on.
    double turn = 0;
    P neck;
    P hip;
    P footL, footR;   // L = the figure's left on screen
    P handL, handR;
    P elbowL, elbowR;
    // Lying and sitting replace the usual garment shapes in LowerGarment, and a lying figure is
    // also drawn without the standing legs and the feet.
    bool lying = false;
    bool sitting = false;
    int step = 0;     // walking step, sways the grass skirts
};

// Garment kinds. Women: wrap skirt, grass skirt or long sarong under a
// bandeau, a one-shoulder top or a halter. Men: shorts, grass skirt or
// loincloth, bare-chested, in an open vest or with a sash.
struct Outfit {
    Rgb main;
    Rgb trim;
    Rgb second;    // the top's colour
    int pattern;   // 0 plain, 1 stripes, 2 dots, 3 zigzag, 4 leaves
    int lower;     // 0 skirt / shorts, 1 grass skirt, 2 sarong / loincloth
    int top;       // 0 bandeau / bare, 1 one-shoulder / vest, 2 halter / sash
    int necklace;  // 0 none, 1 shells, 2 beads
    bool robe;     // the chief's robe
};

// Derives a whole outfit from one number, so the same clothes look the same in each frame. For
// clothes 4 the main colour is entry 4, the second colour starts as entry (44 + 7) % 30 = 21, the
// trim is gold, the pattern is 31 % 5 = 1 (stripes), the lower kind is 1 and there is no necklace.
// The number must not be negative, as % would then give a negative index.
Outfit OutfitFor(int clothes, bool male) {
    static const Rgb colours[] = {
        pal::kRed,    pal::kSea,        pal::kMango,    pal::kLeaf,     pal::kPurple,
        pal::kCoral,  pal::kBlue,       pal::kGold,     pal::kLeafDark, pal::kPink,
        pal::kOrange, pal::kSeaDeep,    Hex(0xe8e0c8),  Hex(0x7a4a8a),  Hex(0x3aa886),
        Hex(0xc43a6a), Hex(0xe0702a),   Hex(0x4a6ad8),  Hex(0xf0a8c8),  Hex(0x8ac83a),
        Hex(0xd84a4a), Hex(0x2ab8c8),   Hex(0xb06ad8),  Hex(0xf2c84a),  Hex(0x6a8a3a),
        Hex(0xe86a8a), Hex(0x3a5a9a),   Hex(0xd8a060),  Hex(0x9a3a2a),  pal::kRed};
    Outfit o;
    o.main = colours[clothes % 30];
    o.second = colours[(clothes * 11 + 7) % 30];
    // A top too close to the main colour becomes cream. Red and green are compared and blue is
    // not: differences of 0.1 and 0.1 add up to 0.2, below the limit, so cream is used.
    if (std::fabs(o.second.r - o.main.r) + std::fabs(o.second.g - o.main.g) < 0.25)
        o.second = pal::kCream;
    o.trim = (clothes % 3 == 0) ? pal::kCream : (clothes % 3 == 1) ? pal::kGold : Darker(o.main, 0.4);
    o.pattern = (clothes * 7 + 3) % 5;
    o.lower = clothes % 3;
    // The extra 1 for men shifts the choice, so one clothes number gives the two sexes different
    // kinds of top: clothes 4 is 1 for women and 2 for men.
    o.top = (clothes / 3 + (male ? 1 : 0)) % 3;
    o.necklace = (clothes * 2 + 1) % 3;
    // The robe overrides the values chosen above, so this has to come after them. Lower and top
    // keep their ordinary values, which is why the drawing code must test robe before it looks at
    // either.
    o.robe = clothes == villager::kChiefRobeRow;
    if (o.robe) {
        o.main = Hex(0xc8321e);
        o.second = o.main;
        o.trim = pal::kGold;
        o.pattern = 3;
        o.necklace = 2;
    }
    return o;
}

// Strokes the current path twice, first wide and dark, then narrower in colour. The outline value
// is the total extra width, so 1.6 shows as 0.8 on each side. Round caps and joins stay set on the
// context afterwards.
void Stroke2(cairo_t* cr, double width, Rgb c, double outline = 1.6) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // cairo_stroke clears the path, so a copy is kept for the second pass. The copy belongs to
    // this function and is freed at the end.
    cairo_path_t* path = cairo_copy_path(cr);
    SetColor(cr, pal::kOutline);
    cairo_set_line_width(cr, width + outline);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    SetColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_path_destroy(path);
}

// One straight segment with an outline and a highlight. The highlight is the light skin tone
// whatever colour is passed, so the bones in PaintSkeleton get it too.
void Limb(cairo_t* cr, P a, P b, double width, Rgb c) {
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    Stroke2(cr, width, c);
    // Light from the upper left: a thin highlight along the limb.
    cairo_move_to(cr, a.x - width * 0.2, a.y - 0.3);
    // The shift to the left grows with the width, so the highlight keeps its relative place on
    // thick and thin limbs. It has rounded ends because Stroke2 left round caps set.
    cairo_line_to(cr, b.x - width * 0.2, b.y - 0.3);
    SetColor(cr, kSkinLight, 0.6);
    cairo_set_line_width(cr, width * 0.35);
    cairo_stroke(cr);
}

// Upper and lower arm are one path, which gives a smooth bend at the elbow. A far arm is a little
// thinner and darker and has no highlight, so that it recedes behind the body.
void Arm(cairo_t* cr, P shoulder, P elbow, P hand, bool far) {
    const Rgb skin = far ? Darker(kSkin, 0.12) : kSkin;
    cairo_move_to(cr, shoulder.x, shoulder.y);
    cairo_line_to(cr, elbow.x, elbow.y);
    cairo_line_to(cr, hand.x, hand.y);
    Stroke2(cr, far ? 2.6 : 2.9, skin);
    if (!far) {
        cairo_move_to(cr, shoulder.x - 0.5, shoulder.y);
        cairo_line_to(cr, elbow.x - 0.5, elbow.y);
        SetColor(cr, kSkinLight, 0.55);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
    // The hand goes on last and covers the round end of the forearm.
    Ellipse(cr, hand.x, hand.y, 1.9, 1.9);
    SetColor(cr, skin);
    FillOutlined(cr, 0.8);
}

// Fills the box with the outfit's pattern in the trim colour. It does no clipping of its own, so
// callers clip to the garment or torso first, or the marks would spill over its edges. Pattern 0
// draws nothing.
void PatternOn(cairo_t* cr, const Outfit& o, double x0, double y0, double x1, double y1) {
    cairo_save(cr);
    SetColor(cr, o.trim, 0.85);
    cairo_set_line_width(cr, 1.0);
    switch (o.pattern) {
    case 1:
        // Stripes are 4 apart and begin 2 below the top: a box from 30 to 42 gets them at 32, 36
        // and 40.
        for (double y = y0 + 2; y < y1; y += 4) {
            cairo_move_to(cr, x0, y);
            cairo_line_to(cr, x1, y);
        }
        cairo_stroke(cr);
        break;
    case 2:
        for (double y = y0 + 2; y < y1; y += 4)
            for (double x = x0 + ((int(y) / 4) % 2 ? 1 : 3); x < x1; x += 4) {
                // Rows are 4 apart, so int(y) / 4 switches between odd and even from row to row.
                // At y = 32 the dots start 3 in, at y = 36 they start 1 in, which staggers them by
                // half their spacing.
                cairo_rectangle(cr, x, y, 1.3, 1.3);
            }
        cairo_fill(cr);
        break;
    case 3:
        for (double y = y0 + 3; y < y1; y += 6) {
            cairo_move_to(cr, x0, y);
            // Each step of 3 pixels flips the sign of the 1.5 pixel offset, so the line alternates
            // between below and above its base height.
            for (double x = x0; x < x1; x += 3) cairo_line_to(cr, x + 1.5, y + ((int(x - x0) / 3) % 2 ? -1.5 : 1.5));
        }
        cairo_stroke(cr);
        break;
    case 4:
        for (double y = y0 + 3; y < y1; y += 6)
            for (double x = x0 + 2; x < x1; x += 6) {
                Leaf(cr, x, y + 1, x + 3, y - 1.5, 1.2);
            }
        // The leaf pattern uses its own green in place of the trim colour set at the top.
        SetColor(cr, pal::kLeafLight, 0.9);
        cairo_fill(cr);
        break;
    default: break;
    }
    cairo_restore(cr);
}

// Axes of a torso that may lean: along runs from the neck to the hip.
struct Axes {
    // Torso details are given as distances along and across the body, so the same numbers work for
    // an upright, bent or lying figure. For a neck at (20, 27) and a hip at (20, 36), u is (0, 1)
    // and v is (-1, 0), so at(2, 3) gives (17, 29): on an upright body, positive across values go
    // to the screen's left.
    P n;
    double ux, uy, vx, vy, len;
    P at(double along, double across) const {
        return P{n.x + ux * along + vx * across, n.y + uy * along + vy * across};
    }
};

Axes TorsoAxes(const Pose& p) {
    Axes a;
    a.n = p.neck;
    // The length divides the direction below, so neck and hip must not be the same point.
    const double dx = p.hip.x - p.neck.x, dy = p.hip.y - p.neck.y;
    a.len = std::sqrt(dx * dx + dy * dy);
    a.ux = dx / a.len;
    a.uy = dy / a.len;
    a.vx = -a.uy;
    a.vy = a.ux;
    return a;
}

void Necklace(cairo_t* cr, const Axes& ax, double mid, const Outfit& o) {
    if (o.necklace == 0) return;
    for (int i = -3; i <= 3; ++i) {
        // The seven beads hang on a parabola. At the ends t is -1 or 1 and a bead lies 2.6 below
        // the neck, in the middle t is 0 and it lies 5 below.
        const double t = i / 3.0;
        P b = ax.at(2.6 + (1 - t * t) * 2.4, mid + t * 4.0);
        if (o.necklace == 1) {
            Ellipse(cr, b.x, b.y, 1.0, 0.8);
            SetColor(cr, i == 0 ? pal::kCoral : pal::kCream);
        } else {
            Ellipse(cr, b.x, b.y, 0.8, 0.8);
            // Odd beads are red and even ones take the second colour. For negative i the remainder
            // is -1, which still counts as true, so the alternation holds on both sides of the
            // middle.
            SetColor(cr, i % 2 ? pal::kRed : o.robe ? pal::kGold : pal::kSea);
        }
        FillOutlined(cr, 0.5);
    }
}

// The torso from the neck down to the hips, with the top, the chest or the
// back and the necklace.
void Torso(cairo_t* cr, const Pose& p, bool male, const Outfit& o) {
    // Men are widest at the shoulders, 6.8 against 4.6 at the hips, while women are nearly even at
    // 5.6 and 5.2. The other torso points are derived from these two half widths.
    const double sw = male ? 6.8 : 5.6;  // half shoulder width
    const double hw = male ? 4.6 : 5.2;  // half hip width
    const Axes ax = TorsoAxes(p);
    const double len = ax.len;
    const bool back = p.view == kBack;
    // Where the front's centre line lies: toward the turn when facing the
    // viewer, away from it when turned away.
    const double mid = p.turn * (back ? -0.6 : 1.1);
    const double swL = sw * (p.turn > 0 ? 1.0 : p.turn < 0 ? 0.86 : 1.0);
    const double swR = sw * (p.turn < 0 ? 1.0 : p.turn > 0 ? 0.86 : 1.0);
    // Neck stub so the head's neck joins the body.
    Limb(cr, ax.at(-2.5, 0), ax.at(1.5, 0), 3.2, kSkin);
    P a = ax.at(2.2, -swL), b = ax.at(2.2, swR);
    // The waist is at 62 percent of the way to the hips and 0.6 narrower than them on each side,
    // which gives the outline its slight curve inward.
    P w1 = ax.at(len * 0.62, hw - 0.6), w0 = ax.at(len * 0.62, -hw + 0.6);
    P c = ax.at(len, hw), d = ax.at(len, -hw);
    P ta = ax.at(0.4, -swL * 0.45), tb = ax.at(0.4, swR * 0.45);
    cairo_move_to(cr, a.x, a.y);
    cairo_curve_to(cr, ta.x, ta.y, tb.x, tb.y, b.x, b.y);
    cairo_curve_to(cr, b.x + ax.vx * 0.6, b.y + ax.vy * 0.6 + 3, w1.x, w1.y - 2, w1.x, w1.y);
    cairo_line_to(cr, c.x, c.y);
    cairo_line_to(cr, d.x, d.y);
    cairo_line_to(cr, w0.x, w0.y);
    cairo_curve_to(cr, w0.x, w0.y - 2, a.x - ax.vx * 0.6, a.y - ax.vy * 0.6 + 3, a.x, a.y);
    cairo_close_path(cr);
    // Drawing the outline uses up the path, so a copy is kept as the clip for all the clothes and
    // skin details below. It is freed after the clip has been undone.
    cairo_path_t* body = cairo_copy_path(cr);
    const bool vest = male && o.top == 1 && !o.robe;
    // The robe colours the whole torso, and a vest seen from behind covers the back. In the other
    // cases the base is bare skin and the clothes are laid over it.
    const Rgb base = o.robe ? o.main : (vest && back) ? o.second : kSkin;
    SetLitGradient(cr, ax.n.x - sw, ax.n.y, 2 * sw, len, back ? Darker(base, 0.06) : base);
    FillOutlined(cr, 1.1);

    // Until the matching restore, everything is cut to the torso's outline. That lets the shapes
    // below run past the body on purpose and still end cleanly at its edge.
    cairo_save(cr);
    cairo_append_path(cr, body);
    cairo_clip(cr);
    cairo_new_path(cr);
    // Each call strokes at once, so the order of calls is the order of layers. An outlined strap
    // is a wide dark line followed by a narrower coloured one.
    auto line = [&](P from, P to, Rgb col, double width, double alpha) {
        cairo_move_to(cr, from.x, from.y);
        cairo_line_to(cr, to.x, to.y);
        SetColor(cr, col, alpha);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    };
    if (o.robe) {
        // The robe's front edges and a gold hem line down the middle.
        line(ax.at(3, mid), ax.at(len, mid), o.trim, 1.4, 1.0);
        if (back) line(ax.at(4, -3), ax.at(len, -3.5), Darker(o.main, 0.3), 0.8, 0.7);
    } else if (!male) {
        // Bandeau, one-shoulder top or halter.
        P t0 = ax.at(4.2, -sw - 1), t1 = ax.at(4.2, sw + 1), t2 = ax.at(9.5, sw + 1), t3 = ax.at(9.5, -sw - 1);
        // The band reaches one pixel past the shoulder width on both sides and the clip trims it,
        // so it meets the outline without a gap.
        cairo_move_to(cr, t0.x, t0.y);
        cairo_line_to(cr, t1.x, t1.y);
        cairo_line_to(cr, t2.x, t2.y);
        cairo_line_to(cr, t3.x, t3.y);
        cairo_close_path(cr);
        SetLitGradient(cr, t0.x, t0.y, t1.x - t0.x, 6, o.second);
        cairo_fill_preserve(cr);
        SetColor(cr, pal::kOutline);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        line(ax.at(4.9, -sw), ax.at(4.9, sw), Lighter(o.second, 0.5), 0.7, 0.8);
        if (o.top == 1) {
            // Over one shoulder.
            cairo_move_to(cr, ax.at(1.5, -swL * 0.8).x, ax.at(1.5, -swL * 0.8).y);
            cairo_line_to(cr, ax.at(5, swR * 0.2).x, ax.at(5, swR * 0.2).y);
            SetColor(cr, pal::kOutline);
            cairo_set_line_width(cr, 3.4);
            cairo_stroke_preserve(cr);
            SetColor(cr, o.second);
            cairo_set_line_width(cr, 2.2);
            cairo_stroke(cr);
        } else if (o.top == 2 && !back) {
            // Both dark straps are drawn before the two coloured ones, so the outline of one
            // cannot fall on the colour of the other.
            line(ax.at(0.5, -1.5), ax.at(4.5, -3.2 + mid), pal::kOutline, 1.6, 1.0);
            line(ax.at(0.5, 1.5), ax.at(4.5, 3.2 + mid), pal::kOutline, 1.6, 1.0);
            line(ax.at(0.5, -1.5), ax.at(4.5, -3.2 + mid), o.second, 0.8, 1.0);
            line(ax.at(0.5, 1.5), ax.at(4.5, 3.2 + mid), o.second, 0.8, 1.0);
        }
        if (back) {
            // The tie at the back and the spine below it.
            line(ax.at(10, 0), ax.at(len - 1, 0), Darker(kSkin, 0.35), 0.7, 0.7);
            Leaf(cr, ax.at(6.8, 0).x, ax.at(6.8, 0).y, ax.at(9, -3).x, ax.at(9, -3).y, 1.1);
            Leaf(cr, ax.at(6.8, 0).x, ax.at(6.8, 0).y, ax.at(9, 3).x, ax.at(9, 3).y, 1.1);
            SetColor(cr, o.trim);
            FillOutlined(cr, 0.5);
        } else {
            // A navel under the top.
            P nv = ax.at(len * 0.82, mid);
            Ellipse(cr, nv.x, nv.y, 0.5, 0.6);
            SetColor(cr, Darker(kSkin, 0.4), 0.8);
            cairo_fill(cr);
        }
    } else {
        if (back) {
            if (!vest) {
                // Spine and shoulder blades.
                line(ax.at(3, 0), ax.at(len - 1, 0), Darker(kSkin, 0.35), 0.7, 0.7);
                for (int s : {-1, 1}) {
                    // With y growing downward, angles between 0 and pi pass through the bottom of
                    // the circle, so these are arcs that sag. The path is empty after each stroke,
                    // so cairo_arc adds no joining line from the previous shape.
                    cairo_arc(cr, ax.at(6, s * 3).x, ax.at(6, s * 3).y, 2.2, M_PI * 0.1, M_PI * 0.9);
                    SetColor(cr, Darker(kSkin, 0.3), 0.5);
                    cairo_set_line_width(cr, 0.6);
                    cairo_stroke(cr);
                }
            } else {
                line(ax.at(3, 0), ax.at(len, 0), Darker(o.second, 0.3), 0.7, 0.6);
                PatternOn(cr, o, ax.n.x - sw, ax.n.y + 2, ax.n.x + sw, ax.n.y + len);
            }
            // The sash runs from the opposite side compared with the front view below, because the
            // same shoulder appears mirrored from behind. The comma joins both strokes under the
            // one condition, dark edge first.
            if (o.top == 2) line(ax.at(2, sw), ax.at(len - 1, -hw), pal::kOutline, 3.0, 1.0),
                            line(ax.at(2, sw), ax.at(len - 1, -hw), o.trim, 1.8, 1.0);
        } else {
            // Chest and navel.
            for (int s : {-1, 1}) {
                cairo_arc(cr, ax.at(6, mid + s * 2.6).x, ax.at(6, mid + s * 2.6).y, 2.2, M_PI * 0.15, M_PI * 0.85);
                SetColor(cr, Darker(kSkin, 0.35), 0.6);
                cairo_set_line_width(cr, 0.6);
                cairo_stroke(cr);
            }
            P nv = ax.at(len * 0.8, mid);
            Ellipse(cr, nv.x, nv.y, 0.5, 0.6);
            SetColor(cr, Darker(kSkin, 0.4), 0.8);
            cairo_fill(cr);
            if (vest) {
                for (int s : {-1, 1}) {
                    // Each vest panel stops 2.2 from the centre line, which leaves a strip of bare
                    // chest between them. Its outer corners lie 2 pixels outside the body and are
                    // trimmed by the clip.
                    const double edge = mid + s * 2.2;
                    P v0 = ax.at(1.5, s * sw * 0.7), v1 = ax.at(1.5, s * sw + s * 2), v2 = ax.at(len + 1, s * hw + s * 2),
                      v3 = ax.at(len + 1, edge + s * 0.8), v4 = ax.at(6, edge);
                    cairo_move_to(cr, v0.x, v0.y);
                    cairo_line_to(cr, v1.x, v1.y);
                    cairo_line_to(cr, v2.x, v2.y);
                    cairo_line_to(cr, v3.x, v3.y);
                    cairo_line_to(cr, v4.x, v4.y);
                    cairo_close_path(cr);
                    SetLitGradient(cr, ax.n.x - sw, ax.n.y, 2 * sw, len, o.second);
                    cairo_fill_preserve(cr);
                    SetColor(cr, pal::kOutline);
                    cairo_set_line_width(cr, 0.8);
                    cairo_stroke(cr);
                }
            } else if (o.top == 2) {
                line(ax.at(2, -sw), ax.at(len - 1, hw), pal::kOutline, 3.0, 1.0);
                line(ax.at(2, -sw), ax.at(len - 1, hw), o.trim, 1.8, 1.0);
            }
        }
    }
    // The clip ends here, so the collar and necklace can lie over the torso's outline instead of
    // being cut off by it.
    cairo_restore(cr);
    cairo_path_destroy(body);
    if (o.robe) {
        // Feather collar of the chief, all round.
        for (int i = -3; i <= 3; ++i) {
            // The feathers start 1.8 apart at the neck and end 2.6 apart, so the collar fans out
            // over the shoulders.
            P f0 = ax.at(2.5, i * 1.8), f1 = ax.at(7, i * 2.6);
            Leaf(cr, f0.x, f0.y, f1.x, f1.y, 1.3);
            SetColor(cr, i % 2 ? pal::kGold : pal::kLeaf);
            FillOutlined(cr, 0.5);
        }
    } else if (!back) {
        Necklace(cr, ax, mid, o);
    } else if (o.necklace) {
        // From behind, a necklace of either kind shows as nothing but a short dark cord across the
        // neck.
        P k0 = ax.at(1.2, -2.5), k1 = ax.at(1.2, 2.5);
        cairo_move_to(cr, k0.x, k0.y);
        cairo_line_to(cr, k1.x, k1.y);
        SetColor(cr, Darker(kSkin, 0.5), 0.8);
        cairo_set_line_width(cr, 0.6);
        cairo_stroke(cr);
    }
}

// A garment shape from the waist down, outlined and patterned.
void GarmentPath(cairo_t* cr, const Outfit& o, Rgb colour, double x0, double y0, double x1, double y1) {
    // The caller must have laid the garment's outline as the current path. The box given by x0 to
    // y1 just places the gradient and the pattern. The path is copied first because it is needed
    // again as the clip after the outline is drawn.
    cairo_path_t* garment = cairo_copy_path(cr);
    SetLitGradient(cr, x0, y0, x1 - x0, y1 - y0, colour);
    FillOutlined(cr, 1.1);
    cairo_save(cr);
    cairo_append_path(cr, garment);
    cairo_clip(cr);
    // The clip keeps stripes and dots inside slanted hems, and the box is a pixel shorter at top
    // and bottom to stay clear of the outline.
    PatternOn(cr, o, x0, y0 + 1, x1, y1 - 1);
    cairo_restore(cr);
    cairo_path_destroy(garment);
}

void GrassStrands(cairo_t* cr, double x0, double x1, double top, double bottom, double sway, Rgb colour) {
    // The number of strands follows the width: 11 pixels give int(6.875) = 6, and the loop then
    // draws 7, about 1.8 apart. The max in the loop avoids a division by zero for a very narrow
    // skirt.
    const int n = int((x1 - x0) / 1.6);
    for (int i = 0; i <= n; ++i) {
        const double x = x0 + (x1 - x0) * i / std::max(1, n);
        // Strands lean outward by a quarter of their distance from the middle: one 5.5 out ends
        // about 1.4 further out, so the skirt flares.
        const double spread = (x - (x0 + x1) / 2) * 0.25;
        cairo_move_to(cr, x, top);
        cairo_curve_to(cr, x + spread * 0.5, (top + bottom) / 2, x + spread + sway, bottom - 2, x + spread + sway * 1.4,
                       bottom + (i % 2) * 0.8);
    }
    SetColor(cr, pal::kOutline);
    cairo_set_line_width(cr, 1.8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // All strands are one path, outlined together and then coloured together. Stroking them one by
    // one would put dark edges across their neighbours.
    cairo_stroke_preserve(cr);
    SetVerticalGradient(cr, top, bottom, Lighter(colour, 0.3), Darker(colour, 0.2));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

// Lower garment by the outfit's kind; the chief's long robe.
void LowerGarment(cairo_t* cr, const Pose& p, bool male, const Outfit& o) {
    // Chooses the garment in a fixed order: lying, sitting, robe, grass skirt, loincloth, then
    // skirt, sarong or shorts. Lying and sitting return early with a plain box, so they get no
    // separate waist band or knot.
    P h = p.hip;
    const bool back = p.view == kBack;
    if (p.lying) {
        // The lying figure's legs point to the right, so the garment reaches much further right of
        // the hip than left. With the hip at 21 it runs from 18 to 30 for men and to 34 for women.
        double x0 = h.x - 3, x1 = h.x + (male ? 9 : 13);
        if (o.robe) x1 = h.x + 22;
        RoundRect(cr, x0, h.y - 4.5, x1 - x0, 9, 3);
        GarmentPath(cr, o, o.main, x0, h.y - 5, x1, h.y + 5);
        return;
    }
    if (p.sitting) {
        double w = male ? 12 : 15;
        RoundRect(cr, h.x - w / 2, h.y - 4, w, male ? 7 : 9, 3);
        GarmentPath(cr, o, o.main, h.x - w / 2, h.y - 4, h.x + w / 2, h.y + 5);
        return;
    }
    const double top = h.y - 3;
    const double spreadL = std::min(p.footL.x, p.footR.x), spreadR = std::max(p.footL.x, p.footR.x);
    // Finds the hem's two ends by following the legs from hip to feet down to the hem's height, so
    // a skirt widens with the stride. With the hip at (20, 36), feet at 17 and 23 on y = 55 and a
    // hem at 47, t is 11 / 19, about 0.58. An extra of 3.2 then gives roughly 15.1 and 24.9. The
    // max guards against feet level with the hip.
    auto widthAt = [&](double bottom, double extra, double* bl, double* br) {
        const double t = (bottom - h.y) / std::max(1.0, (p.footL.y - h.y));
        *bl = h.x + (spreadL - h.x) * t - extra;
        *br = h.x + (spreadR - h.x) * t + extra;
    };
    // Swings the hem with the eight-step walk: moving right, it is -1.2 at step 2 and +1.2 at step
    // 6. Action poses leave step at 0, so their clothes hang still.
    const double sway = std::sin(p.step * 2 * M_PI / 8) * (p.turn != 0 ? -p.turn : 0) * 1.2;
    const double mid = h.x + p.turn * (back ? -0.6 : 1.0);
    if (o.robe) {
        // The hem stays 3 pixels above the higher foot, so the feet are visible throughout the
        // walk.
        const double bottom = std::min(p.footL.y, p.footR.y) - 3;
        double bl, br;
        widthAt(bottom, 3.5, &bl, &br);
        cairo_move_to(cr, h.x - 5.5, top);
        cairo_line_to(cr, h.x + 5.5, top);
        cairo_line_to(cr, br, bottom);
        cairo_line_to(cr, bl, bottom);
        cairo_close_path(cr);
        GarmentPath(cr, o, o.main, bl, top, br, bottom);
        cairo_move_to(cr, bl + 0.8, bottom - 1.2);
        cairo_line_to(cr, br - 0.8, bottom - 1.2);
        SetColor(cr, o.trim);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        if (!back) {
            cairo_move_to(cr, mid, top + 1);
            cairo_line_to(cr, mid + sway * 0.5, bottom - 1);
            SetColor(cr, o.trim);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
    } else if (o.lower == 1) {
        // Grass skirt over a coloured belt.
        const double bottom = h.y + (male ? 9 : 12);
        // The strands begin bare at the top, and the outlined belt at the end of this function
        // covers their upper ends.
        GrassStrands(cr, h.x - 5.5, h.x + 5.5, top + 1, bottom, sway, pal::kThatch);
        if (!back && !male) {
            // The comparison counts as 1 or 0: a figure that stands square has its flower 2.5 to
            // the left of the centre, a turned one 3 further toward the turn.
            Star(cr, mid + p.turn * 3 - 2.5 * (p.turn == 0), top + 1.5, 2.3, 1.0, 5);
            SetColor(cr, pal::kPink);
            FillOutlined(cr, 0.5);
        }
    } else if (o.lower == 2 && male) {
        // Loincloth: the legs show at the sides, a flap hangs in front and a
        // shorter one behind.
        const double flapW = back ? 3.2 : 4.0;
        // The flap has a fixed width and does not follow the feet, which is what leaves the legs
        // visible on both sides.
        const double flapB = h.y + (back ? 7 : 9);
        cairo_move_to(cr, mid - flapW, top + 1);
        cairo_line_to(cr, mid + flapW, top + 1);
        cairo_line_to(cr, mid + flapW * 0.8 + sway, flapB);
        cairo_line_to(cr, mid - flapW * 0.8 + sway, flapB);
        cairo_close_path(cr);
        GarmentPath(cr, o, o.main, mid - flapW, top, mid + flapW, flapB);
        RoundRect(cr, h.x - 5.2, top + 1, 10.4, 3.6, 1.5);
        SetLitGradient(cr, h.x - 5, top, 10, 4, Darker(o.main, 0.15));
        FillOutlined(cr, 0.9);
    } else {
        // Wrap skirt (knee), long sarong, or shorts.
        const bool sarong = o.lower == 2;
        // The hem is 7 below the hip for shorts, 11 for a wrap skirt and 16 for a sarong. A sarong
        // wider at the feet follows from this, since widthAt spreads more the lower it goes.
        const double bottom = male ? h.y + 7 : h.y + (sarong ? 16 : 11);
        double bl, br;
        widthAt(bottom, male ? 2.5 : 3.2, &bl, &br);
        cairo_move_to(cr, h.x - 5.2, top);
        cairo_line_to(cr, h.x + 5.2, top);
        cairo_line_to(cr, br, bottom);
        if (male) {
            // For shorts the hem rises 2 pixels in the middle, a small notch that separates the
            // two legs.
            cairo_line_to(cr, (bl + br) / 2 + 1, bottom - 2);
            cairo_line_to(cr, (bl + br) / 2 - 1, bottom - 2);
        }
        cairo_line_to(cr, bl, bottom);
        cairo_close_path(cr);
        GarmentPath(cr, o, o.main, bl, top, br, bottom);
        if (!back && !male) {
            // The wrap's overlapping edge runs down the front to a slit.
            const double ex = mid + (p.turn >= 0 ? 2.5 : -2.5);
            cairo_move_to(cr, ex - 1.5 * (p.turn >= 0 ? 1 : -1), top + 1);
            cairo_curve_to(cr, ex, top + 5, ex, bottom - 4, ex + 0.5 + sway * 0.5, bottom);
            SetColor(cr, Darker(o.main, 0.45));
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
        }
    }
    // The belt is drawn after the garment so that it hides its upper edge. Grass skirt and robe
    // get a thick outlined belt, the other kinds a thin band in the trim colour.
    if (o.lower == 1 || o.robe) {
        cairo_move_to(cr, h.x - 5.5, top + 1);
        cairo_line_to(cr, h.x + 5.5, top + 1);
        Stroke2(cr, 1.8, o.robe ? o.trim : o.main, 1.2);
    } else {
        // Waist band, with its knot in front.
        cairo_move_to(cr, h.x - 5, top + 1);
        cairo_line_to(cr, h.x + 5, top + 1);
        SetColor(cr, o.trim);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        if (!back) {
            const double kx = mid + (p.turn >= 0 ? 2.5 : -2.5);
            Ellipse(cr, kx, top + 1.2, 1.2, 1.0);
            SetColor(cr, o.trim);
            FillOutlined(cr, 0.5);
            Leaf(cr, kx, top + 1.5, kx + 0.5, top + 5, 0.8);
            SetColor(cr, o.trim);
            FillOutlined(cr, 0.4);
        }
    }
}

void Feet(cairo_t* cr, const Pose& p) {
    const bool back = p.view == kBack;
    for (P f : {p.footL, p.footR}) {
        // Moves the foot toward where the toes point: 1.6 in a side view, otherwise 1.1 times the
        // turn, so a figure that stands square gets no shift. Seen from behind, half of it is
        // used.
        const double dir = p.view == kSideLeft ? -1.6 : p.view == kSideRight ? 1.6 : p.turn * 1.1;
        if (back) {
            // Heels and the soles of sandals.
            Ellipse(cr, f.x + dir * 0.5, f.y + 0.2, 2.2, 1.7);
            SetColor(cr, Darker(kSkin, 0.2));
            FillOutlined(cr, 0.8);
            cairo_move_to(cr, f.x - 1.6 + dir * 0.5, f.y + 1.4);
            cairo_line_to(cr, f.x + 1.6 + dir * 0.5, f.y + 1.4);
            SetColor(cr, pal::kBarkDark);
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
        } else {
            Ellipse(cr, f.x + dir, f.y + 0.5, 2.7, 1.6);
            SetColor(cr, Darker(kSkin, 0.08));
            FillOutlined(cr, 0.8);
            // Sandal strap.
            cairo_move_to(cr, f.x + dir - 1.5, f.y - 0.2);
            cairo_line_to(cr, f.x + dir + 1.5, f.y - 0.2);
            SetColor(cr, pal::kBarkDark);
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
        }
    }
}

void DrawFigure(cairo_t* cr, const Pose& p, bool male, const Outfit& o) {
    const double sh = male ? 5.8 : 4.8;
    // The shoulder on the side the figure turns to is drawn in to 80 percent. A man turned right
    // has his left shoulder 5.8 from the neck and his right one 4.64.
    const double nearL = p.turn > 0 ? 1.0 : p.turn < 0 ? 0.8 : 1.0;
    const double nearR = p.turn < 0 ? 1.0 : p.turn > 0 ? 0.8 : 1.0;
    const P shoulderL{p.neck.x - sh * nearL, p.neck.y + 3};
    const P shoulderR{p.neck.x + sh * nearR, p.neck.y + 3};
    // Legs first, then the body and garments, then the arms in front. When
    // the figure is turned, its far arm goes behind the body.
    if (p.lying) {
        Limb(cr, {p.hip.x, p.hip.y - 1.5}, p.footL, 3.6, kSkin);
        Limb(cr, {p.hip.x, p.hip.y + 1.5}, p.footR, 3.6, kSkin);
    } else {
        const double legW = male ? 4.0 : 3.7;
        // The foot higher on screen is further away, so its leg goes first and the nearer one
        // overlaps it. The 0.3 settles near ties: with both feet at 55 a figure turned right
        // starts with the left leg, any other with the right.
        const bool leftFirst = p.turn > 0 ? p.footL.y < p.footR.y + 0.3 : p.footL.y < p.footR.y;
        const P hipL{p.hip.x - 2.3, p.hip.y}, hipR{p.hip.x + 2.3, p.hip.y};
        if (leftFirst) {
            Limb(cr, hipL, p.footL, legW, kSkin);
            Limb(cr, hipR, p.footR, legW, kSkin);
        } else {
            Limb(cr, hipR, p.footR, legW, kSkin);
            Limb(cr, hipL, p.footL, legW, kSkin);
        }
        // The feet come after both legs and before the garments, so a long hem can fall over them.
        Feet(cr, p);
    }
    const bool farL = p.turn < 0, farR = p.turn > 0;
    if (farL) Arm(cr, shoulderL, p.elbowL, p.handL, true);
    if (farR) Arm(cr, shoulderR, p.elbowR, p.handR, true);
    Torso(cr, p, male, o);
    LowerGarment(cr, p, male, o);
    // The near arms come last and lie over torso and skirt. When turn is 0 neither arm counts as
    // far, so both are drawn here.
    if (!farL) Arm(cr, shoulderL, p.elbowL, p.handL, false);
    if (!farR) Arm(cr, shoulderR, p.elbowR, p.handR, false);
}

// Builds one of 32 walking poses. The facing must be 0 to 3, as it indexes the anchor table, and
// eight steps make a full cycle driven by one sine wave.
Pose WalkPose(int facing, int step) {
    Pose p;
    const auto a = kWalkHeadAnchor[facing];
    p.neck = {double(a.x), double(a.y)};
    p.hip = {double(a.x), 36};
    p.step = step;
    // Facings 0 NE and 3 NW are turned away, 1 SE and 2 SW toward the viewer.
    p.view = (facing == 0 || facing == 3) ? kBack : kFront;
    const double dir = (facing == 0 || facing == 1) ? 1.0 : -1.0;  // moving right or left
    const double depth = p.view == kFront ? 1.0 : -1.0;            // the leading foot comes nearer
    p.turn = dir;
    // s runs from 0 to 1, back through 0 to -1 and again to 0 over the cycle. Moving right, the
    // left foot is at 21.4 and the right at 18.6 in step 2, while in step 6 they are at 13.4 and
    // 26.6.
    const double s = std::sin(step * 2 * M_PI / 8);
    // The lift is above zero just while the cosine is, and it goes to the left foot when s is
    // positive and to the right when s is negative. In effect the left foot rises about 1.1 pixels
    // in step 1 and the right one in step 7.
    const double lift = std::max(0.0, std::cos(step * 2 * M_PI / 8)) * 1.5;
    p.footL = {20 - 2.6 + dir * 4 * s, 55 - (s > 0 ? lift : 0) + depth * 0.6 * s};
    p.footR = {20 + 2.6 - dir * 4 * s, 55 - (s < 0 ? lift : 0) - depth * 0.6 * s};
    p.hip.x += dir * 0.6;
    // Each arm swings against the leg on its own side, hence the opposite sign from the feet. The
    // hands move further than the elbows and rise by up to 1.2 at the ends of the swing.
    p.elbowL = {p.neck.x - 7 - dir * 1.5 * s, p.neck.y + 10};
    p.handL = {p.neck.x - 7 - dir * 3.8 * s, p.neck.y + 17 - std::fabs(s) * 1.2};
    p.elbowR = {p.neck.x + 7 + dir * 1.5 * s, p.neck.y + 10};
    p.handR = {p.neck.x + 7 + dir * 3.8 * s, p.neck.y + 17 - std::fabs(s) * 1.2};
    // The arm on the side the figure turns to is the far one, so it is pulled in toward the body.
    if (dir > 0) {
        p.elbowR.x -= 1.2;
        p.handR.x -= 1.6;
    } else {
        p.elbowL.x += 1.2;
        p.handL.x += 1.6;
    }
    return p;
}

// Builds one of the 17 action poses, and frame must be within the anchor table. A standing figure
// with hanging arms is set up first, and the branches then change just what differs, so a field
// left alone keeps its standing value.
Pose ActionPose(int frame) {
    Pose p;
    const auto a = kActionHeadAnchor[frame];
    p.neck = {double(a.x), double(a.y)};
    p.hip = {20, 36};
    p.footL = {17, 55};
    p.footR = {23, 55};
    p.view = kFront;
    // Places the arms relative to the neck, so they follow the head anchor of the frame. Most
    // branches then move one or both arms.
    auto hang = [&]() {
        p.elbowL = {p.neck.x - 7, p.neck.y + 10};
        p.handL = {p.neck.x - 7.5, p.neck.y + 17};
        p.elbowR = {p.neck.x + 7, p.neck.y + 10};
        p.handR = {p.neck.x + 7.5, p.neck.y + 17};
    };
    hang();
    if (frame <= 3) {
        // Bending down toward the ground, facing left.
        p.view = kSideLeft;
        p.turn = -1;
        p.hip = {22, 37};
        p.footL = {16.5, 55};
        p.footR = {23.5, 55};
        // Goes from 0 at frame 0 to 1 at frame 3. Over those frames the left hand sinks from 15 to
        // 19 below the neck and moves from 4 to 7 pixels to its left.
        double reach = frame / 3.0;
        p.elbowL = {p.neck.x - 3, p.neck.y + 8};
        p.handL = {p.neck.x - 4 - reach * 3, p.neck.y + 15 + reach * 4};
        p.elbowR = {p.neck.x + 1, p.neck.y + 8};
        p.handR = {p.neck.x - 1, p.neck.y + 15 + reach * 4};
    } else if (frame <= 7) {
        // Working, turned away: arms swing a tool up and down.
        p.view = kBack;
        // The values 1.0, 0.4, -0.3 and -0.8 make one downward stroke: relative to the neck the
        // hands are at -10, -1.6, +8.2 and +15.2. Both arms use the same value, as they hold one
        // tool.
        double up = (frame == 4) ? 1.0 : (frame == 5) ? 0.4 : (frame == 6) ? -0.3 : -0.8;
        p.elbowL = {p.neck.x - 7, p.neck.y + 6 - up * 8};
        p.handL = {p.neck.x - 3, p.neck.y + 4 - up * 14};
        p.elbowR = {p.neck.x + 7, p.neck.y + 6 - up * 8};
        p.handR = {p.neck.x + 3, p.neck.y + 4 - up * 14};
    } else if (frame == 8) {
        // Sitting (the game draws this cell 20 pixels lower).
        p.sitting = true;
        // The hip is raised to 31 and the feet are spread at 35, just 4 below it, so the legs fold
        // out sideways. DrawVillager adds the drop that puts this cell on the ground.
        p.hip = {21, 31};
        p.footL = {14, 35};
        p.footR = {28, 35};
        p.elbowL = {p.neck.x - 7, p.neck.y + 9};
        p.handL = {p.neck.x - 4, p.neck.y + 15};
        p.elbowR = {p.neck.x + 7, p.neck.y + 9};
        p.handR = {p.neck.x + 4, p.neck.y + 15};
    } else if (frame == 9) {
        // Lying on the back, head to the left (drawn 20 pixels lower).
        p.lying = true;
        p.view = kSideRight;
        // The neck from the table is replaced so that the body lies almost flat, from (3, 29) to
        // (21, 31). Torso needs no special case for this, because it works along the line from
        // neck to hip.
        p.neck = {3, 29};
        p.hip = {21, 31};
        p.footL = {37, 30};
        p.footR = {37, 33};
        p.elbowL = {10, 27};
        p.handL = {16, 27};
        p.elbowR = {10, 35};
        p.handR = {16, 35};
    } else if (frame <= 13) {
        // Pointing NE, SE, SW, NW.
        static const View views[4] = {kBack, kFront, kFront, kBack};
        static const double dirs[4][2] = {{1, -1}, {1, 0.3}, {-1, 0.3}, {-1, -1}};
        p.view = views[frame - 10];
        const double dx = dirs[frame - 10][0], dy = dirs[frame - 10][1];
        // The arm reaches 12 out from a shoulder 5 beside the neck, with the elbow halfway. For a
        // neck at (20, 27) in frame 11 the shoulder is (25, 30), the elbow (31, 31.2) and the hand
        // (37, 32.4).
        P sh = {p.neck.x + dx * 5, p.neck.y + 3};
        P elbow = {sh.x + dx * 6, sh.y + dy * 4};
        P hand = {sh.x + dx * 12, sh.y + dy * 8};
        // Just the pointing arm is replaced, and the other one goes on hanging.
        if (dx > 0) { p.elbowR = elbow; p.handR = hand; } else { p.elbowL = elbow; p.handL = hand; }
    } else if (frame == 14) {
        // Both arms up toward the sky, facing the viewer (cheering, praying).
        p.elbowL = {p.neck.x - 8, p.neck.y + 1};
        p.handL = {p.neck.x - 9, p.neck.y - 8};
        p.elbowR = {p.neck.x + 8, p.neck.y + 1};
        p.handR = {p.neck.x + 9, p.neck.y - 8};
    } else if (frame == 15) {
        // Reaching up, turned away.
        p.view = kBack;
        p.elbowL = {p.neck.x - 7, p.neck.y - 3};
        p.handL = {p.neck.x - 5, p.neck.y - 11};
        p.elbowR = {p.neck.x + 7, p.neck.y - 3};
        p.handR = {p.neck.x + 5, p.neck.y - 11};
    } else {
        // Watching: a hand shading the eyes.
        p.elbowR = {p.neck.x + 8, p.neck.y + 2};
        p.handR = {p.neck.x + 3, p.neck.y - 7};
    }
    return p;
}

// Everything about a head that follows from its look number. LookFor sets each field. The style is
// one choice out of five, while the flags can occur together.
struct LookStyle {
    Rgb hair;
    int style;      // 0 long or cropped, 1 bun, 2 curls, 3 spikes or braids, 4 side part
    bool flower;
    bool paint;
    bool beard;
    bool band;
    bool earring;
    Rgb accent;
};

// Turns a look number into hair, style and ornaments by remainders, so a look is the same in each
// direction. An old man with look 4 gets hair entry 21 % 8 = 5, style 13 % 5 = 3 and a beard,
// because 4 % 7 is 4; he has no paint, band or earring.
LookStyle LookFor(int look, bool male, bool old) {
    static const Rgb hairs[] = {Hex(0x1e130c), Hex(0x3a2212), Hex(0x5a3418), Hex(0x8a4a22),
                                Hex(0xb8793a), Hex(0x2a1a14), Hex(0x6a2a18), Hex(0xd0a060)};
    LookStyle s;
    // Because 5 and 8 share no factor, eight looks in a row use all eight hair colours. The same
    // holds for the factor 3 and the five styles.
    s.hair = hairs[(look * 5 + 1) % 8];
    s.style = (look * 3 + (male ? 1 : 0)) % 5;
    s.flower = !male && (look % 3 == 0);
    s.paint = look % 4 == 1;
    s.beard = male && (look % 5 == 2 || look % 7 == 4);
    s.band = look % 6 == 3;
    s.earring = look % 4 == 2;
    static const Rgb accents[] = {pal::kRed, pal::kGold, pal::kSea, pal::kPink, pal::kLeaf};
    s.accent = accents[look % 5];
    // Age is applied on top of the young look, so a villager stays recognisable: the hair keeps a
    // trace of its colour. With an even look, men also gain a beard and women change to a bun.
    if (old) {
        s.hair = Mix(s.hair, Hex(0xe8e4dc), 0.8);
        if (male) s.beard = s.beard || look % 2 == 0;
        if (!male && look % 2 == 0) s.style = 1;
    }
    return s;
}

// Paints the head from back to front: long hair, neck, skull, ears, face, hair cap, style and
// ornaments. dir must be 0 to 7, as it indexes the offset table. Directions 0 and 3 skip the face
// and get hair down the back of the head instead.
void PaintHead(cairo_t* cr, int dir, int look, bool male, bool old) {
    const LookStyle ls = LookFor(look, male, old);
    const double cx = 20, cy = 14.6, r = 10.0;
    const bool back = dir == 0 || dir == 3;
    // Face offset: 0 NE and 3 NW turned away; 1 SE and 2 SW three-quarter
    // faces; 4, 5, 6 looking down toward the viewer, a little right, square
    // on and a little left; 7 full face, beaming.
    static const double faceDx[8] = {3, 3.6, -3.6, -3, 1.8, 0, -1.8, 0};
    // A positive offset means the face is turned to the screen's right. Eyes, nose and mouth move
    // with it, while the front hair moves the other way, and that contrast is what makes the head
    // look turned.
    const double fx = faceDx[dir];
    const Rgb hairLight = Lighter(ls.hair, 0.3);
    // Long hair falls behind the head.
    if (!male && ls.style != 2 && ls.style != 1) {
        // Style 0 has the longest hair, while braids and side part get a shorter fall. Buns and
        // curls skip this block and leave the neck free.
        const double hlen = ls.style == 0 ? 13.5 : 10.5;
        RoundRect(cr, cx - r - 0.8 - fx * 0.15, cy - 2, 2 * r + 1.6, hlen, 4.5);
        SetLitGradient(cr, cx - r, cy - 2, 2 * r, hlen, ls.hair);
        FillOutlined(cr, 1.0);
    }
    // Neck: its base is the point (20, 27) that sits on the body's anchor.
    Limb(cr, {20, 22}, {20, 27.5}, 3.8, kSkin);
    // Head: a soft round shape, a little wider at the cheeks.
    Ellipse(cr, cx, cy, r, r * 0.98);
    SetLitGradient(cr, cx - r, cy - r, 2 * r, 2 * r, kSkin);
    FillOutlined(cr, 1.2);
    // Ears: both on a square face, the far-side one on a turned face.
    auto ear = [&](double ex) {
        Ellipse(cr, ex, cy + 1.2, 1.7, 2.5);
        SetColor(cr, kSkin);
        FillOutlined(cr, 0.8);
        if (ls.earring) {
            Ellipse(cr, ex, cy + 4.2, 0.9, 0.9);
            SetColor(cr, pal::kGold);
            FillOutlined(cr, 0.4);
        }
    };
    if (back) {
        ear(fx > 0 ? cx - r + 0.8 : cx + r - 0.8);
    } else if (std::fabs(fx) < 3) {
        ear(cx - r + 0.3 + fx * 0.2);
        ear(cx + r - 0.3 + fx * 0.2);
    } else {
        // On a three-quarter face the one ear shown is on the side the face turns away from, set
        // 2.2 inside the head's edge.
        ear(fx > 0 ? cx - r + 2.2 : cx + r - 2.2);
    }
    if (!back) {
        // Direction 5 looks down, so its eyes sit lower and, further on, are flatter: 1.5 high
        // instead of 2.2.
        const double ey = cy + (dir == 5 ? 2.2 : 1.3);
        const double gap = std::fabs(fx) > 3 ? 3.1 : 3.7;
        const Rgb brow = old ? Hex(0xd8d4cc) : Darker(ls.hair, 0.2);
        for (int s : {-1, 1}) {
            double ex = cx + fx + s * gap;
            // The far eye of a turned face is narrower.
            const double far = (fx > 2.5 && s < 0) || (fx < -2.5 && s > 0) ? 0.78 : 1.0;
            const double eh = dir == 5 ? 1.5 : 2.2;
            Ellipse(cr, ex, ey, 1.7 * far, eh);
            SetColor(cr, pal::kWhite);
            cairo_fill_preserve(cr);
            SetColor(cr, pal::kOutline, 0.7);
            cairo_set_line_width(cr, 0.5);
            cairo_stroke(cr);
            // The pupils move a little further in the direction of the turn, about half a pixel at
            // an offset of 3.6, so the gaze goes with the head.
            const double ix = ex + fx * 0.14;
            // The iris is kept smaller than the eye: with a height of 1.5 it becomes 1.2, with 2.2
            // it is held at 1.6. Without this limit it would spill over the lids of a lowered
            // gaze.
            Ellipse(cr, ix, ey + 0.3, 1.25 * far, std::min(1.6, eh - 0.3));
            SetColor(cr, Hex(0x3a200f));
            cairo_fill(cr);
            Ellipse(cr, ix, ey + 0.4, 0.65 * far, 0.8);
            SetColor(cr, Hex(0x120804));
            cairo_fill(cr);
            // The glint is to the upper left in both eyes, not mirrored, since both are lit by the
            // same sun.
            Ellipse(cr, ix - 0.45, ey - 0.45, 0.5, 0.5);
            SetColor(cr, pal::kWhite);
            cairo_fill(cr);
            // Upper lid (with a lash flick for women), then the brow.
            cairo_arc(cr, ex, ey + 0.2, 1.9 * far, M_PI * 1.1, M_PI * 1.9);
            SetColor(cr, pal::kOutline);
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
            if (!male) {
                // Multiplying by s sends each lash outward, away from the nose. The colour is
                // still the one set for the lid.
                cairo_move_to(cr, ex + s * 1.6 * far, ey - 1.0);
                cairo_line_to(cr, ex + s * 2.5 * far, ey - 1.8);
                cairo_set_line_width(cr, 0.6);
                cairo_stroke(cr);
            }
            cairo_move_to(cr, ex - 1.6 * far, ey - 3.0 + (s > 0 ? 0 : 0.1));
            cairo_curve_to(cr, ex - 0.6, ey - 3.9, ex + 0.6, ey - 3.9, ex + 1.7 * far, ey - 3.1);
            SetColor(cr, brow);
            cairo_set_line_width(cr, male ? 1.1 : 0.7);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
            if (old) {
                // Age lines: two points give a crease slanting down from the outer corner of the
                // eye, and the curve below it makes a fold under the eye.
                cairo_move_to(cr, ex + s * 2.0, ey + 0.6);
                cairo_line_to(cr, ex + s * 3.0, ey + 1.4);
                cairo_move_to(cr, ex - 1.4, ey + 2.6);
                cairo_curve_to(cr, ex - 0.5, ey + 3.1, ex + 0.5, ey + 3.1, ex + 1.4, ey + 2.6);
                SetColor(cr, Darker(kSkin, 0.4), 0.7);
                cairo_set_line_width(cr, 0.55);
                cairo_stroke(cr);
            }
        }
        // Nose, pointing the way the face turns.
        const double nx = cx + fx * 1.2;
        cairo_move_to(cr, nx, ey + 1.6);
        // The sign of the offset decides which way the nose bends. At exactly 0, as in directions
        // 5 and 7, it takes the right-hand form.
        cairo_curve_to(cr, nx + (fx >= 0 ? 1.2 : -1.2), ey + 3.4, nx + (fx >= 0 ? 0.6 : -0.6), ey + 4.2, nx - (fx >= 0 ? 0.5 : -0.5), ey + 4.0);
        SetColor(cr, Darker(kSkin, 0.4));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        // Mouth: a smile, open and beaming on the full face.
        const double mx = cx + fx * 1.05, my = ey + 6.2;
        if (dir == 7) {
            // The open mouth is layered: a dark hollow, then the tongue, then a white line of
            // teeth along its upper edge.
            cairo_move_to(cr, mx - 3.2, my - 0.6);
            cairo_curve_to(cr, mx - 2, my + 3.2, mx + 2, my + 3.2, mx + 3.2, my - 0.6);
            cairo_close_path(cr);
            SetColor(cr, Hex(0x7a1c14));
            FillOutlined(cr, 0.7);
            Ellipse(cr, mx, my + 1.5, 1.5, 0.8);
            SetColor(cr, pal::kCoral);
            cairo_fill(cr);
            cairo_move_to(cr, mx - 2.6, my - 0.3);
            cairo_line_to(cr, mx + 2.6, my - 0.3);
            SetColor(cr, pal::kWhite);
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
        } else {
            const double sw = 2.4;
            cairo_move_to(cr, mx - sw, my);
            cairo_curve_to(cr, mx - sw * 0.5, my + 1.9, mx + sw * 0.5, my + 1.9, mx + sw, my);
            SetColor(cr, male ? Hex(0x6e2416) : pal::kRedDark);
            cairo_set_line_width(cr, male ? 0.9 : 1.1);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
        // Cheeks, lit warm.
        for (int s : {-1, 1}) {
            // The cheeks are placed from the eye height, so they sink together with the eyes when
            // the head looks down.
            Ellipse(cr, cx + fx + s * 5.0, ey + 3.6, 1.8, 1.2);
            SetColor(cr, pal::kCoral, male ? 0.25 : 0.45);
            cairo_fill(cr);
        }
        if (ls.paint) {
            for (int s : {-1, 1})
                for (int k = 0; k < 2; ++k) {
                    cairo_move_to(cr, cx + fx + s * 4.4, ey + 2.2 + k * 1.4);
                    cairo_line_to(cr, cx + fx + s * 6.4, ey + 2.2 + k * 1.4);
                }
            SetColor(cr, pal::kWhite, 0.95);
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
        }
        if (ls.beard) {
            // An outer curve goes down below the chin and a shallower one comes back, which leaves
            // a crescent that follows the jaw.
            cairo_move_to(cr, cx + fx - 5.5, ey + 3.5);
            cairo_curve_to(cr, cx + fx - 4.5, ey + 11, cx + fx + 4.5, ey + 11, cx + fx + 5.5, ey + 3.5);
            cairo_curve_to(cr, cx + fx + 3, ey + 7.4, cx + fx - 3, ey + 7.4, cx + fx - 5.5, ey + 3.5);
            cairo_close_path(cr);
            SetLitGradient(cr, cx - 6, ey + 3, 12, 7, ls.hair);
            FillOutlined(cr, 0.8);
            // The beard is painted after the mouth and can cover it, so a short smile is drawn
            // once more on top.
            cairo_move_to(cr, mx - 2, my - 0.4);
            cairo_curve_to(cr, mx - 1, my + 0.8, mx + 1, my + 0.8, mx + 2, my - 0.4);
            SetColor(cr, Hex(0x6e2416));
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
        }
    }
    // Hair on top: a cap over the upper head, shifted away from the face; a
    // fringe over the brow.
    const double hx = back ? fx * 0.1 : -fx * 0.35;
    if (back) {
        // Starts a separate piece of path, so cairo_arc does not add a line from any point left
        // over from earlier drawing.
        cairo_new_sub_path(cr);
        // The arc covers a bit more than the upper half of the head, and the curves then bring the
        // hair down to 8.5 below the centre, where the face would be.
        cairo_arc(cr, cx, cy - 0.3, r + 0.6, M_PI * 0.92, M_PI * 2.08);
        cairo_curve_to(cr, cx + r, cy + 6, cx + 4, cy + 8.5, cx, cy + 8.5);
        cairo_curve_to(cr, cx - 4, cy + 8.5, cx - r, cy + 6, cx - r - 0.5, cy + 3);
        cairo_close_path(cr);
    } else {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + hx, cy, r + 0.7, M_PI * 0.98, M_PI * 2.02);
        // The fringe dips toward cx + fx, the middle of the face, so its lowest point stays above
        // the nose when the head turns.
        cairo_curve_to(cr, cx + hx + r, cy - 2.5, cx + fx + 4, cy - 6.4, cx + fx + 1, cy - 4.6);
        cairo_curve_to(cr, cx + fx - 2, cy - 6.2, cx + hx - r, cy - 3.2, cx + hx - r - 0.7, cy + 0.5);
        cairo_close_path(cr);
    }
    SetLitGradient(cr, cx - r, cy - r, 2 * r, r * 1.5, ls.hair);
    FillOutlined(cr, 1.1);
    // A shine where the sun catches the hair.
    cairo_arc(cr, cx - 2.5 + hx, cy - 3.5, r - 3.0, M_PI * 1.15, M_PI * 1.45);
    SetColor(cr, hairLight, 0.7);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    // Style on top.
    switch (ls.style) {
    case 1:  // bun or topknot
        // From the front the bun is moved slightly against the turn of the face, and from behind
        // it is centred.
        Ellipse(cr, cx + (back ? 0 : -fx * 0.3), cy - r - 0.8, 3.8, 3.1);
        SetLitGradient(cr, cx - 4, cy - r - 4, 8, 6, ls.hair);
        FillOutlined(cr, 1.0);
        break;
    case 2:  // curls
        for (int i = -2; i <= 2; ++i) {
            // Five overlapping curls follow the round of the head: the middle one is highest, its
            // neighbours are 1.6 lower and the outer ones 3.2 lower.
            Ellipse(cr, cx + i * 3.9 + hx, cy - r + 1.8 + std::abs(i) * 1.6, 2.9, 2.6);
            SetLitGradient(cr, cx - 10, cy - r - 2, 20, 8, ls.hair);
            FillOutlined(cr, 0.8);
        }
        break;
    case 3:  // spikes for men, braid tips for women
        if (male) {
            for (int i = -1; i <= 1; ++i) {
                Leaf(cr, cx + i * 4.5 + hx, cy - r + 2.5, cx + i * 6.5 + hx, cy - r - 2.5, 1.8);
                SetLitGradient(cr, cx - 8, cy - r - 4, 16, 8, ls.hair);
                FillOutlined(cr, 0.8);
            }
        } else {
            for (int s : {-1, 1}) {
                // Each braid is a column of three beads of hair, 3 apart, just outside the head's
                // edge. The accent-coloured tie at 10.2 finishes it.
                const double bx = cx + s * (r + 0.3) + hx * 0.5;
                for (int k = 0; k < 3; ++k) {
                    Ellipse(cr, bx, cy + 2 + k * 3.0, 1.8, 1.7);
                    SetLitGradient(cr, bx - 2, cy, 4, 10, ls.hair);
                    FillOutlined(cr, 0.6);
                }
                Ellipse(cr, bx, cy + 10.2, 1.1, 0.9);
                SetColor(cr, ls.accent);
                FillOutlined(cr, 0.5);
            }
        }
        break;
    case 4:  // a side part with a sweep
        if (!back) {
            cairo_move_to(cr, cx + hx - 3, cy - r + 0.5);
            cairo_curve_to(cr, cx + hx - 1, cy - 5, cx + hx + 3, cy - 4, cx + hx + 7, cy - 3);
            SetColor(cr, Darker(ls.hair, 0.35));
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
        }
        break;
    // Style 0 ends up here: the cap and the hair behind the head are already all it needs.
    default: break;
    }
    if (ls.band) {
        // The band has to follow the hair so that it lies over it. Its three dots are lowered
        // slightly at the sides to keep to the curve.
        cairo_move_to(cr, cx - r + 0.4, cy - 3.4);
        cairo_curve_to(cr, cx - 3, cy - 6, cx + 3, cy - 6, cx + r - 0.4, cy - 3.4);
        Stroke2(cr, 1.7, ls.accent, 1.2);
        for (int i = -1; i <= 1; ++i) {
            Ellipse(cr, cx + i * 3.5, cy - 5.4 + std::abs(i) * 0.5, 0.6, 0.6);
            SetColor(cr, pal::kWhite);
            cairo_fill(cr);
        }
    }
    if (ls.flower) {
        // The flower sits on the side away from the face so that it does not cover it, and a
        // square face has it on the left. With an offset of 3.6 it is at 20 - 1.44 - 6.5, about
        // 12.1.
        const double fx2 = back ? cx + (fx > 0 ? -5 : 5) : cx - fx * 0.4 + (fx >= 0 ? -6.5 : 6.5);
        Star(cr, fx2, cy - 5, 3.8, 1.8, 5);
        // For these looks the accent is leaf green, which would not read as a blossom, so pink is
        // used.
        SetColor(cr, look % 5 == 4 ? pal::kPink : ls.accent);
        FillOutlined(cr, 0.7);
        Ellipse(cr, fx2, cy - 5, 1.1, 1.1);
        SetColor(cr, pal::kSun);
        cairo_fill(cr);
    }
}

}  // namespace

// The row is the clothes number and the variant holds two flag bits, one for male and one for the
// action sheet. On the walking sheet each facing takes eight columns in a row, so column 19 is
// facing 2, step 3. On the action sheet the column is the frame itself.
void PaintVillagerBody(cairo_t* cr, const Frame& f) {
    const bool male = (f.variant & kSheetMale) != 0;
    const bool actions = (f.variant & kSheetSecond) != 0;
    const Outfit o = OutfitFor(f.row, male);
    Pose p = actions ? ActionPose(f.column) : WalkPose(f.column / 8, f.column % 8);
    DrawFigure(cr, p, male, o);
}

void PaintVillagerHead(cairo_t* cr, const Frame& f) {
    const bool male = (f.variant & kSheetMale) != 0;
    // The same bit that selects action frames on the body sheets selects old faces here. The
    // column is the head direction and the row the look.
    const bool old = (f.variant & kSheetSecond) != 0;
    PaintHead(cr, f.column, f.row, male, old);
}

// Puts a whole villager together for use inside other pictures: shadow, body, then head. The feet
// point of the cell lands on (feetX, feetY) at any scale.
void DrawVillager(cairo_t* cr, double feetX, double feetY, double scale, const VillagerLook& v) {
    // Frames 0 to 16 are actions and 17 onward are walking steps. The masks wrap step and facing
    // into range, and action frames are clamped, so a negative frame is drawn as frame 0.
    const bool walking = v.frame >= 17;
    const Pose p = walking ? WalkPose(v.facing & 3, (v.frame - 17) & 7) : ActionPose(std::clamp(v.frame, 0, 16));
    const Point a = walking ? kWalkHeadAnchor[v.facing & 3] : kActionHeadAnchor[std::clamp(v.frame, 0, 16)];
    // Sitting and lying are drawn high up in their cells, so these two frames are moved down to
    // bring them to the ground.
    const int drop = (!walking && (v.frame == 8 || v.frame == 9)) ? villager::kLowFrameDrop : 0;
    cairo_save(cr);
    // The feet offset is scaled before it is subtracted, because cairo_scale comes later. With
    // feet at (20, 55), a scale of 2 and a target of (100, 200), the cell's origin goes to (60,
    // 90).
    cairo_translate(cr, feetX - villager::kFeet.x * scale, feetY - villager::kFeet.y * scale + drop * scale);
    cairo_scale(cr, scale, scale);
    // The whole cell has just been moved down by drop, so the shadow is moved up by the same
    // amount and stays at ground level.
    if (v.shadow) GroundShadow(cr, 20, 55 - drop, 12, 3.5, 0.35);
    DrawFigure(cr, p, v.male, OutfitFor(v.clothes, v.male));
    // The neck offset is multiplied by the head scale, so the neck stays on the body's anchor
    // whatever the head's size. This must run inside the body's transform, as the anchor is in
    // body cell pixels.
    cairo_translate(cr, a.x - villager::kNeck.x * v.headScale, a.y - villager::kNeck.y * v.headScale);
    cairo_scale(cr, v.headScale, v.headScale);
    PaintHead(cr, v.head, v.look, v.male, v.old);
    cairo_restore(cr);
}

// The centre is the same (34, 32) that PaintFocusCircle uses, so shadow and ring line up when both
// are placed at the same feet.
void PaintVillagerShadow(cairo_t* cr, const Frame& f) {
    // Drawn at the feet minus (34, 32).
    GroundShadow(cr, 34, 32, 13, 5, 0.45);
    (void)f;
}

// Indexes 0 and 1 have the skull on the left, 2 and 3 on the right, and odd ones lie a pixel
// lower. The generator is seeded from the index, so each variation keeps its own slightly
// different limbs.
void PaintSkeleton(cairo_t* cr, const Frame& f) {
    // Bones lying on the ground at the bottom of the cell, four variations.
    Rand rnd(uint32_t(f.index + 11));
    const double y = 50 + f.index % 2;
    const Rgb bone = Hex(0xf1ead8);
    GroundShadow(cr, 20, y + 3, 17, 4, 0.25);
    // Skull.
    const double sx = f.index < 2 ? 7 : 33;
    // All x distances are multiplied by dir, which mirrors the whole skeleton. With the skull at 7
    // the leg bones end at 38, with it at 33 they end at 2, so both fit into the 40 pixel cell.
    const double dir = f.index < 2 ? 1 : -1;
    Ellipse(cr, sx, y - 1, 4.2, 3.8);
    SetLitGradient(cr, sx - 4, y - 5, 8, 8, bone);
    FillOutlined(cr, 1.0);
    for (int s : {-1, 1}) {
        Ellipse(cr, sx + s * 1.5, y - 1.5, 0.9, 1.0);
        SetColor(cr, pal::kOutline);
        cairo_fill(cr);
    }
    // Spine and ribs.
    Limb(cr, {sx + dir * 4, y}, {sx + dir * 20, y + 0.5}, 1.6, bone);
    for (int i = 0; i < 4; ++i) {
        // For a skull at 7 the ribs are at 14, 17, 20 and 23, along a spine that runs from 11 to
        // 27.
        double rx = sx + dir * (7 + i * 3);
        cairo_move_to(cr, rx, y - 3.5);
        cairo_curve_to(cr, rx + dir * 1.5, y - 1, rx + dir * 1.5, y + 1, rx, y + 3.5);
        SetColor(cr, pal::kOutline);
        cairo_set_line_width(cr, 2.2);
        // The rib's path is kept for the second stroke, and the widths 2.2 and 1.1 leave a thin
        // dark edge around the bone colour.
        cairo_stroke_preserve(cr);
        SetColor(cr, bone);
        cairo_set_line_width(cr, 1.1);
        cairo_stroke(cr);
    }
    // Limbs.
    const double hx = sx + dir * 21;
    Limb(cr, {hx, y - 1}, {hx + dir * 10, y - 3 + rnd.Range(-1, 1)}, 1.5, bone);
    Limb(cr, {hx, y + 1}, {hx + dir * 10, y + 3 + rnd.Range(-1, 1)}, 1.5, bone);
    Limb(cr, {sx + dir * 7, y - 3}, {sx + dir * 12, y - 8 + rnd.Range(0, 2)}, 1.3, bone);
    Limb(cr, {sx + dir * 7, y + 3}, {sx + dir * 13, y + 6}, 1.3, bone);
}

void PaintGhost(cairo_t* cr, const Frame& f) {
    // A translucent ancestor of the old tribe: an old villager in pale robes,
    // tinted sea-blue, fading into a wisp where the legs would be.
    const double cx = f.w / 2;
    // The glow is painted before the group is opened, so neither the blue tint nor the fade below
    // affects it.
    SetGlow(cr, cx, 34, 34, pal::kWhite, 0.35);
    cairo_paint(cr);
    // Villager and wisp are drawn into a separate layer that starts out empty. Fading them one by
    // one instead would let overlapping parts show through each other.
    cairo_push_group(cr);
    VillagerLook v;
    v.male = true;
    v.clothes = 12;
    v.look = 4;
    // Frame 14 is the action pose with both arms raised. Because it is not a walking frame, the
    // facing set below has no effect on the picture.
    v.frame = 14;
    v.facing = 1;
    v.head = 7;
    v.old = true;
    v.shadow = false;
    DrawVillager(cr, cx, 84, 1.12, v);
    // The wisp trailing below.
    cairo_move_to(cr, cx - 9, 58);
    cairo_curve_to(cr, cx - 12, 72, cx + 4, 78, cx - 2, 89);
    cairo_curve_to(cr, cx + 10, 80, cx + 12, 70, cx + 9, 58);
    cairo_close_path(cr);
    SetColor(cr, pal::kCream);
    cairo_fill(cr);
    // This operator paints only where the layer already has something, so the tint colours the
    // ghost and leaves the empty surroundings clear. Popping the group brings back the earlier
    // operator.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    SetColor(cr, Hex(0xbfeaff), 0.55);
    cairo_paint(cr);
    cairo_pop_group_to_source(cr);
    // For a mask just the opacity counts. It is 0.8 down to y = 20, about 0.6 at y = 58.5, near
    // the top of the wisp, and 0 from y = 90, so the figure dissolves toward the ground.
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, 20, 0, 90);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0.8);
    cairo_pattern_add_color_stop_rgba(fade, 0.55, 0, 0, 0, 0.6);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0.0);
    cairo_mask(cr, fade);
    cairo_pattern_destroy(fade);
    (void)f;
}

}  // namespace art

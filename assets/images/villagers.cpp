// Villager sprites: bodies by clothes (walking frames and action frames),
// heads by look and head direction, young and old, for both sexes; the
// shadow and the skeleton. Every body cell is 40 x 65 with the feet at
// (20, 55); the head sits on the body at the anchors of the villager
// geometry, its neck at (20, 27) of the head cell.
#include <cmath>

#include "assets/images/canvas.h"
#include "assets/images/painters.h"

namespace art {

namespace {

using villager::kActionHeadAnchor;
using villager::kWalkHeadAnchor;

constexpr Rgb kSkin = Hex(0xc98a55);
constexpr Rgb kSkinLight = Hex(0xe2a872);

struct P {
    double x, y;
};

enum View { kFront, kBack, kSideLeft, kSideRight };

struct Pose {
    View view;
    P neck;
    P hip;
    P footL, footR;   // L = the figure's left on screen
    P handL, handR;
    P elbowL, elbowR;
    bool lying = false;
    bool sitting = false;
};

struct Outfit {
    Rgb main;
    Rgb trim;
    int pattern;   // 0 plain, 1 stripes, 2 dots, 3 zigzag, 4 leaves
    bool top;      // male: a vest or sash; female: a separate top
    bool robe;     // the chief's robe
};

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
    o.trim = (clothes % 3 == 0) ? pal::kCream : (clothes % 3 == 1) ? pal::kGold : Darker(o.main, 0.4);
    o.pattern = (clothes * 7 + 3) % 5;
    o.top = male ? (clothes % 4 == 1 || clothes % 5 == 3) : (clothes % 3 != 2);
    o.robe = clothes == villager::kChiefRobeRow;
    if (o.robe) {
        o.main = Hex(0xc8321e);
        o.trim = pal::kGold;
        o.pattern = 3;
    }
    return o;
}

void Limb(cairo_t* cr, P a, P b, double width, Rgb c) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    SetColor(cr, pal::kOutline);
    cairo_set_line_width(cr, width + 1.6);
    cairo_stroke(cr);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    SetColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    // Light from the upper left: a thin highlight along the limb.
    cairo_move_to(cr, a.x - width * 0.2, a.y - 0.3);
    cairo_line_to(cr, b.x - width * 0.2, b.y - 0.3);
    SetColor(cr, kSkinLight, 0.6);
    cairo_set_line_width(cr, width * 0.35);
    cairo_stroke(cr);
}

void Arm(cairo_t* cr, P shoulder, P elbow, P hand) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, shoulder.x, shoulder.y);
        cairo_line_to(cr, elbow.x, elbow.y);
        cairo_line_to(cr, hand.x, hand.y);
        SetColor(cr, pass == 0 ? pal::kOutline : kSkin);
        cairo_set_line_width(cr, pass == 0 ? 4.4 : 2.8);
        cairo_stroke(cr);
    }
    Ellipse(cr, hand.x, hand.y, 1.8, 1.8);
    SetColor(cr, kSkin);
    FillOutlined(cr, 0.8);
}

void PatternOn(cairo_t* cr, const Outfit& o, double x0, double y0, double x1, double y1) {
    cairo_save(cr);
    SetColor(cr, o.trim, 0.85);
    cairo_set_line_width(cr, 1.0);
    switch (o.pattern) {
    case 1:
        for (double y = y0 + 2; y < y1; y += 4) {
            cairo_move_to(cr, x0, y);
            cairo_line_to(cr, x1, y);
        }
        cairo_stroke(cr);
        break;
    case 2:
        for (double y = y0 + 2; y < y1; y += 4)
            for (double x = x0 + ((int(y) / 4) % 2 ? 1 : 3); x < x1; x += 4) {
                cairo_rectangle(cr, x, y, 1.2, 1.2);
            }
        cairo_fill(cr);
        break;
    case 3:
        for (double y = y0 + 3; y < y1; y += 6) {
            cairo_move_to(cr, x0, y);
            for (double x = x0; x < x1; x += 3) cairo_line_to(cr, x + 1.5, y + ((int(x - x0) / 3) % 2 ? -1.5 : 1.5));
        }
        cairo_stroke(cr);
        break;
    case 4:
        for (double y = y0 + 3; y < y1; y += 6)
            for (double x = x0 + 2; x < x1; x += 6) {
                Leaf(cr, x, y + 1, x + 3, y - 1.5, 1.2);
            }
        SetColor(cr, pal::kLeafLight, 0.9);
        cairo_fill(cr);
        break;
    default: break;
    }
    cairo_restore(cr);
}

// The torso from the neck down to the hips, with clothes.
void Torso(cairo_t* cr, const Pose& p, bool male, const Outfit& o) {
    const double sw = male ? 6.5 : 5.5;  // half shoulder width
    const double hw = male ? 4.5 : 5.0;  // half hip width
    P n = p.neck, h = p.hip;
    // Direction along the body for leaning poses.
    double dx = h.x - n.x, dy = h.y - n.y;
    double len = std::sqrt(dx * dx + dy * dy);
    double ux = dx / len, uy = dy / len;   // down the body
    double vx = -uy, vy = ux;              // across
    auto at = [&](double along, double across) {
        return P{n.x + ux * along + vx * across, n.y + uy * along + vy * across};
    };
    // Neck stub so the head's neck joins the body.
    Limb(cr, at(-2.5, 0), at(1.5, 0), 3.2, kSkin);
    P a = at(2, -sw), b = at(2, sw), c = at(len, hw), d = at(len, -hw);
    cairo_move_to(cr, a.x, a.y);
    cairo_curve_to(cr, at(0.5, -sw * 0.4).x, at(0.5, -sw * 0.4).y, at(0.5, sw * 0.4).x,
                   at(0.5, sw * 0.4).y, b.x, b.y);
    cairo_line_to(cr, c.x, c.y);
    cairo_line_to(cr, d.x, d.y);
    cairo_close_path(cr);
    const bool covered = o.robe || !male || o.top;
    if (covered) {
        SetLitGradient(cr, n.x - sw, n.y, 2 * sw, len, o.top || o.robe ? o.main : kSkin);
        if (!male && !o.top && !o.robe) SetLitGradient(cr, n.x - sw, n.y, 2 * sw, len, kSkin);
    } else {
        SetLitGradient(cr, n.x - sw, n.y, 2 * sw, len, kSkin);
    }
    FillOutlined(cr, 1.1);
    if (!male && !o.robe) {
        // A top across the chest (the dress itself covers the rest).
        P t0 = at(4, -sw), t1 = at(4, sw), t2 = at(9, sw * 0.9), t3 = at(9, -sw * 0.9);
        cairo_move_to(cr, t0.x, t0.y);
        cairo_line_to(cr, t1.x, t1.y);
        cairo_line_to(cr, t2.x, t2.y);
        cairo_line_to(cr, t3.x, t3.y);
        cairo_close_path(cr);
        SetColor(cr, o.top ? o.trim : o.main);
        FillOutlined(cr, 0.8);
    } else if (male && o.top && !o.robe) {
        // A sash over one shoulder.
        P s0 = at(2, -sw), s1 = at(len - 1, hw);
        Limb(cr, s0, s1, 2.2, o.trim);
    }
    if (o.robe) {
        // Feather collar of the chief.
        for (int i = -3; i <= 3; ++i) {
            P f0 = at(2.5, i * 1.8), f1 = at(7, i * 2.6);
            Leaf(cr, f0.x, f0.y, f1.x, f1.y, 1.2);
            SetColor(cr, i % 2 ? pal::kGold : pal::kLeaf);
            FillOutlined(cr, 0.5);
        }
    }
}

// Lower garment: shorts or loincloth for men, a wrap skirt for women, the
// long robe for the chief.
void LowerGarment(cairo_t* cr, const Pose& p, bool male, const Outfit& o) {
    P h = p.hip;
    if (p.lying) {
        double x0 = h.x - 3, x1 = h.x + (male ? 9 : 13);
        if (o.robe) x1 = h.x + 22;
        RoundRect(cr, x0, h.y - 4.5, x1 - x0, 9, 3);
        SetLitGradient(cr, x0, h.y - 5, x1 - x0, 10, o.main);
        FillOutlined(cr, 1.0);
        PatternOn(cr, o, x0, h.y - 4, x1, h.y + 4);
        return;
    }
    if (p.sitting) {
        double w = male ? 12 : 15;
        RoundRect(cr, h.x - w / 2, h.y - 4, w, male ? 7 : 9, 3);
        SetLitGradient(cr, h.x - w / 2, h.y - 4, w, 9, o.main);
        FillOutlined(cr, 1.0);
        PatternOn(cr, o, h.x - w / 2, h.y - 3, h.x + w / 2, h.y + 4);
        return;
    }
    double top = h.y - 3;
    double bottom = o.robe ? std::min(p.footL.y, p.footR.y) - 3 : male ? h.y + 7 : h.y + 12;
    double spreadL = std::min(p.footL.x, p.footR.x), spreadR = std::max(p.footL.x, p.footR.x);
    double t = (bottom - h.y) / std::max(1.0, (p.footL.y - h.y));
    double bl = h.x + (spreadL - h.x) * t - (male ? 2.5 : 3.5);
    double br = h.x + (spreadR - h.x) * t + (male ? 2.5 : 3.5);
    cairo_move_to(cr, h.x - 5, top);
    cairo_line_to(cr, h.x + 5, top);
    cairo_line_to(cr, br, bottom);
    if (male && !o.robe) {
        // Shorts: a notch between the legs.
        cairo_line_to(cr, (bl + br) / 2 + 1, bottom - 2);
        cairo_line_to(cr, (bl + br) / 2 - 1, bottom - 2);
    }
    cairo_line_to(cr, bl, bottom);
    cairo_close_path(cr);
    cairo_path_t* garment = cairo_copy_path(cr);
    SetLitGradient(cr, bl, top, br - bl, bottom - top, o.main);
    FillOutlined(cr, 1.1);
    cairo_save(cr);
    cairo_append_path(cr, garment);
    cairo_clip(cr);
    PatternOn(cr, o, bl, top + 1, br, bottom - 1);
    cairo_restore(cr);
    cairo_path_destroy(garment);
    // Waist band.
    cairo_move_to(cr, h.x - 5, top + 1);
    cairo_line_to(cr, h.x + 5, top + 1);
    SetColor(cr, o.trim);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

void DrawFigure(cairo_t* cr, const Pose& p, bool male, const Outfit& o) {
    const P shoulderL{p.neck.x - (male ? 5.5 : 4.5), p.neck.y + 3};
    const P shoulderR{p.neck.x + (male ? 5.5 : 4.5), p.neck.y + 3};
    // Legs first, then the body and garments, then the arms in front.
    if (p.lying) {
        Limb(cr, {p.hip.x, p.hip.y - 1.5}, p.footL, 3.6, kSkin);
        Limb(cr, {p.hip.x, p.hip.y + 1.5}, p.footR, 3.6, kSkin);
    } else {
        Limb(cr, {p.hip.x - 2.2, p.hip.y}, p.footL, 3.8, kSkin);
        Limb(cr, {p.hip.x + 2.2, p.hip.y}, p.footR, 3.8, kSkin);
        // Feet.
        for (P f : {p.footL, p.footR}) {
            double dir = p.view == kSideLeft ? -1.5 : p.view == kSideRight ? 1.5 : 0;
            Ellipse(cr, f.x + dir, f.y + 0.5, 2.6, 1.6);
            SetColor(cr, Darker(kSkin, 0.15));
            FillOutlined(cr, 0.8);
        }
    }
    const bool backView = p.view == kBack;
    if (backView) {
        Arm(cr, shoulderL, p.elbowL, p.handL);
        Arm(cr, shoulderR, p.elbowR, p.handR);
    }
    Torso(cr, p, male, o);
    LowerGarment(cr, p, male, o);
    if (!backView) {
        Arm(cr, shoulderL, p.elbowL, p.handL);
        Arm(cr, shoulderR, p.elbowR, p.handR);
    }
}


Pose WalkPose(int facing, int step) {
    Pose p;
    const auto a = kWalkHeadAnchor[facing];
    p.neck = {double(a.x), double(a.y)};
    p.hip = {double(a.x), 36};
    p.view = (facing == 0 || facing == 3) ? kBack : kFront;
    const double dir = (facing == 0 || facing == 1) ? 1.0 : -1.0;  // moving right or left
    const double s = std::sin(step * 2 * M_PI / 8);
    const double lift = std::max(0.0, std::cos(step * 2 * M_PI / 8)) * 1.5;
    p.footL = {20 - 3 + dir * 4 * s, 55 - (s > 0 ? lift : 0)};
    p.footR = {20 + 3 - dir * 4 * s, 55 - (s < 0 ? lift : 0)};
    p.elbowL = {p.neck.x - 7 - dir * 1.5 * s, p.neck.y + 10};
    p.handL = {p.neck.x - 7 - dir * 3.5 * s, p.neck.y + 17};
    p.elbowR = {p.neck.x + 7 + dir * 1.5 * s, p.neck.y + 10};
    p.handR = {p.neck.x + 7 + dir * 3.5 * s, p.neck.y + 17};
    return p;
}

Pose ActionPose(int frame) {
    Pose p;
    const auto a = kActionHeadAnchor[frame];
    p.neck = {double(a.x), double(a.y)};
    p.hip = {20, 36};
    p.footL = {17, 55};
    p.footR = {23, 55};
    p.view = kFront;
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
        p.hip = {22, 37};
        double reach = frame / 3.0;
        p.elbowL = {p.neck.x - 2, p.neck.y + 8};
        p.handL = {p.neck.x - 3 - reach * 3, p.neck.y + 15 + reach * 4};
        p.elbowR = {p.neck.x + 1, p.neck.y + 8};
        p.handR = {p.neck.x, p.neck.y + 15 + reach * 4};
    } else if (frame <= 7) {
        // Working, turned away: arms swing a tool up and down.
        p.view = kBack;
        double t = std::sin((frame - 4) * M_PI / 3.0 * 1.5);
        double up = (frame == 4) ? 1.0 : (frame == 5) ? 0.4 : (frame == 6) ? -0.3 : -0.8;
        (void)t;
        p.elbowL = {p.neck.x - 7, p.neck.y + 6 - up * 8};
        p.handL = {p.neck.x - 3, p.neck.y + 4 - up * 14};
        p.elbowR = {p.neck.x + 7, p.neck.y + 6 - up * 8};
        p.handR = {p.neck.x + 3, p.neck.y + 4 - up * 14};
    } else if (frame == 8) {
        // Sitting (the game draws this cell 20 pixels lower).
        p.sitting = true;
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
        P sh = {p.neck.x + dx * 5, p.neck.y + 3};
        P elbow = {sh.x + dx * 6, sh.y + dy * 4};
        P hand = {sh.x + dx * 12, sh.y + dy * 8};
        if (dx > 0) { p.elbowR = elbow; p.handR = hand; } else { p.elbowL = elbow; p.handL = hand; }
    } else if (frame == 14) {
        // Reaching up, turned away.
        p.view = kBack;
        p.elbowL = {p.neck.x - 7, p.neck.y - 3};
        p.handL = {p.neck.x - 5, p.neck.y - 11};
        p.elbowR = {p.neck.x + 7, p.neck.y - 3};
        p.handR = {p.neck.x + 5, p.neck.y - 11};
    } else if (frame == 15) {
        // Reaching up toward the viewer.
        p.elbowL = {p.neck.x - 8, p.neck.y + 1};
        p.handL = {p.neck.x - 9, p.neck.y - 8};
        p.elbowR = {p.neck.x + 8, p.neck.y + 1};
        p.handR = {p.neck.x + 9, p.neck.y - 8};
    } else {
        // Watching: a hand shading the eyes.
        p.elbowR = {p.neck.x + 8, p.neck.y + 2};
        p.handR = {p.neck.x + 3, p.neck.y - 7};
    }
    return p;
}

struct LookStyle {
    Rgb hair;
    int style;      // 0-4
    bool flower;
    bool paint;
    bool beard;
    bool band;
    Rgb accent;
};

LookStyle LookFor(int look, bool male, bool old) {
    static const Rgb hairs[] = {Hex(0x1e130c), Hex(0x3a2212), Hex(0x5a3418), Hex(0x8a4a22),
                                Hex(0xb8793a), Hex(0x2a1a14), Hex(0x6a2a18), Hex(0xd0a060)};
    LookStyle s;
    s.hair = hairs[(look * 5 + 1) % 8];
    s.style = (look * 3 + (male ? 1 : 0)) % 5;
    s.flower = !male && (look % 3 == 0);
    s.paint = look % 4 == 1;
    s.beard = male && (look % 5 == 2 || look % 7 == 4);
    s.band = look % 6 == 3;
    static const Rgb accents[] = {pal::kRed, pal::kGold, pal::kSea, pal::kPink, pal::kLeaf};
    s.accent = accents[look % 5];
    if (old) {
        s.hair = Mix(s.hair, Hex(0xe8e4dc), 0.8);
        if (male) s.beard = s.beard || look % 2 == 0;
    }
    return s;
}

void PaintHead(cairo_t* cr, int dir, int look, bool male, bool old) {
    const LookStyle ls = LookFor(look, male, old);
    const double cx = 20, cy = 16.5, r = 8.6;
    const bool back = dir == 0 || dir == 3;
    // Face offset: SE right, SSE slightly right, S centre (looking a little
    // down), SSW slightly left, SW left, full face centred.
    static const double faceDx[8] = {3, 3.5, -3.5, -3, 1.8, 0, -1.8, 0};
    const double fx = faceDx[dir];
    // Long hair falls behind the head.
    if (!male && (ls.style != 2)) {
        RoundRect(cr, cx - r - 1, cy - 2, 2 * r + 2, ls.style == 0 ? 15 : 11, 4);
        SetLitGradient(cr, cx - r, cy - 2, 2 * r, 14, ls.hair);
        FillOutlined(cr, 1.0);
    }
    // Neck: its base is the point (20, 27) that sits on the body's anchor.
    Limb(cr, {20, 23}, {20, 27.5}, 3.6, kSkin);
    // Head.
    Ellipse(cr, cx, cy, r, r * 1.02);
    SetLitGradient(cr, cx - r, cy - r, 2 * r, 2 * r, kSkin);
    FillOutlined(cr, 1.2);
    // Ears.
    if (!back && std::fabs(fx) < 3) {
        for (int s : {-1, 1}) {
            Ellipse(cr, cx + s * (r - 0.5) + fx * 0.2, cy + 1, 1.6, 2.4);
            SetColor(cr, kSkin);
            FillOutlined(cr, 0.8);
        }
    }
    if (!back) {
        const double ey = cy + (dir == 5 ? 1.8 : 0.8);
        const double gap = std::fabs(fx) > 3 ? 2.6 : 3.3;
        for (int s : {-1, 1}) {
            double ex = cx + fx + s * gap;
            Ellipse(cr, ex, ey, 1.35, 1.7);
            SetColor(cr, pal::kWhite);
            cairo_fill(cr);
            Ellipse(cr, ex + fx * 0.12, ey + 0.2, 0.9, 1.2);
            SetColor(cr, pal::kOutline);
            cairo_fill(cr);
            if (old) {
                cairo_move_to(cr, ex - 1.6, ey + 2.2);
                cairo_line_to(cr, ex + 1.4, ey + 2.6);
                SetColor(cr, Darker(kSkin, 0.4), 0.7);
                cairo_set_line_width(cr, 0.6);
                cairo_stroke(cr);
            }
        }
        // Nose and smile.
        cairo_move_to(cr, cx + fx * 1.15, ey + 1.5);
        cairo_line_to(cr, cx + fx * 1.3 + (fx >= 0 ? 0.8 : -0.8), ey + 3.6);
        cairo_line_to(cr, cx + fx * 1.15, ey + 3.9);
        SetColor(cr, Darker(kSkin, 0.35));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        const double sw = dir == 7 ? 3.2 : 2.4;
        cairo_move_to(cr, cx + fx - sw, ey + 5.2);
        cairo_curve_to(cr, cx + fx - sw * 0.5, ey + 7, cx + fx + sw * 0.5, ey + 7, cx + fx + sw, ey + 5.2);
        SetColor(cr, pal::kRedDark);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
        // Cheeks, lit warm.
        for (int s : {-1, 1}) {
            Ellipse(cr, cx + fx + s * 4.6, ey + 3.6, 1.6, 1.1);
            SetColor(cr, pal::kCoral, 0.35);
            cairo_fill(cr);
        }
        if (ls.paint) {
            for (int s : {-1, 1}) {
                cairo_move_to(cr, cx + fx + s * 4, ey + 2.5);
                cairo_line_to(cr, cx + fx + s * 6, ey + 2.5);
            }
            SetColor(cr, pal::kWhite, 0.9);
            cairo_set_line_width(cr, 0.9);
            cairo_stroke(cr);
        }
        if (ls.beard) {
            cairo_move_to(cr, cx + fx - 5, ey + 3.5);
            cairo_curve_to(cr, cx + fx - 4, ey + 10, cx + fx + 4, ey + 10, cx + fx + 5, ey + 3.5);
            cairo_curve_to(cr, cx + fx + 3, ey + 6.5, cx + fx - 3, ey + 6.5, cx + fx - 5, ey + 3.5);
            cairo_close_path(cr);
            SetLitGradient(cr, cx - 6, ey + 3, 12, 7, ls.hair);
            FillOutlined(cr, 0.8);
        }
    }
    // Hair on top: a cap over the upper head, shifted away from the face.
    cairo_save(cr);
    const double hx = back ? 0 : -fx * 0.35;
    if (back) {
        Ellipse(cr, cx, cy - 0.5, r + 0.6, r + 0.4);
    } else {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + hx, cy, r + 0.7, M_PI * 1.02, M_PI * 1.98);
        cairo_curve_to(cr, cx + hx + r, cy - 2, cx + hx + 3, cy - 5.5, cx + hx, cy - 4.2);
        cairo_curve_to(cr, cx + hx - 3, cy - 5.5, cx + hx - r, cy - 2, cx + hx - r - 0.7, cy);
        cairo_close_path(cr);
    }
    SetLitGradient(cr, cx - r, cy - r, 2 * r, r * 1.4, ls.hair);
    FillOutlined(cr, 1.1);
    cairo_restore(cr);
    // Style on top.
    switch (ls.style) {
    case 1:  // bun or topknot
        Ellipse(cr, cx + (back ? 0 : -fx * 0.3), cy - r - 1.5, 3.6, 3);
        SetLitGradient(cr, cx - 4, cy - r - 5, 8, 6, ls.hair);
        FillOutlined(cr, 1.0);
        break;
    case 2:  // curls
        for (int i = -2; i <= 2; ++i) {
            Ellipse(cr, cx + i * 3.4 + hx, cy - r + 1.6 + std::abs(i) * 1.4, 2.6, 2.4);
            SetLitGradient(cr, cx - 9, cy - r - 2, 18, 8, ls.hair);
            FillOutlined(cr, 0.8);
        }
        break;
    case 3:  // spiky / braid tips
        for (int i = -1; i <= 1; ++i) {
            Leaf(cr, cx + i * 4 + hx, cy - r + 2, cx + i * 6 + hx, cy - r - 3.5, 1.6);
            SetLitGradient(cr, cx - 8, cy - r - 4, 16, 8, ls.hair);
            FillOutlined(cr, 0.8);
        }
        break;
    default: break;
    }
    if (ls.band) {
        cairo_move_to(cr, cx - r + 0.5, cy - 3.2);
        cairo_curve_to(cr, cx - 3, cy - 5.5, cx + 3, cy - 5.5, cx + r - 0.5, cy - 3.2);
        SetColor(cr, pal::kOutline);
        cairo_set_line_width(cr, 2.8);
        cairo_stroke_preserve(cr);
        SetColor(cr, ls.accent);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    if (ls.flower) {
        const double fx2 = back ? cx + 5 : cx - fx * 0.4 + (fx >= 0 ? -6 : 6);
        Star(cr, fx2, cy - 5, 3.4, 1.6, 5);
        SetColor(cr, look % 5 == 4 ? pal::kPink : ls.accent);
        FillOutlined(cr, 0.7);
        Ellipse(cr, fx2, cy - 5, 1, 1);
        SetColor(cr, pal::kSun);
        cairo_fill(cr);
    }
}

}  // namespace

void PaintVillagerBody(cairo_t* cr, const Frame& f) {
    const bool male = (f.variant & kSheetMale) != 0;
    const bool actions = (f.variant & kSheetSecond) != 0;
    const Outfit o = OutfitFor(f.row, male);
    Pose p = actions ? ActionPose(f.column) : WalkPose(f.column / 8, f.column % 8);
    DrawFigure(cr, p, male, o);
}

void PaintVillagerHead(cairo_t* cr, const Frame& f) {
    const bool male = (f.variant & kSheetMale) != 0;
    const bool old = (f.variant & kSheetSecond) != 0;
    PaintHead(cr, f.column, f.row, male, old);
}

void PaintVillagerShadow(cairo_t* cr, const Frame& f) {
    // Drawn at the feet minus (34, 32).
    GroundShadow(cr, 34, 32, 13, 5, 0.45);
    (void)f;
}

void PaintSkeleton(cairo_t* cr, const Frame& f) {
    // Bones lying on the ground at the bottom of the cell, four variations.
    Rand rnd(uint32_t(f.index + 11));
    const double y = 50 + f.index % 2;
    const Rgb bone = Hex(0xf1ead8);
    GroundShadow(cr, 20, y + 3, 17, 4, 0.25);
    // Skull.
    const double sx = f.index < 2 ? 7 : 33;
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
        double rx = sx + dir * (7 + i * 3);
        cairo_move_to(cr, rx, y - 3.5);
        cairo_curve_to(cr, rx + dir * 1.5, y - 1, rx + dir * 1.5, y + 1, rx, y + 3.5);
        SetColor(cr, pal::kOutline);
        cairo_set_line_width(cr, 2.2);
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
    // A translucent ancestor spirit drifting above the ground.
    const double cx = f.w / 2;
    cairo_move_to(cr, cx - 18, 40);
    cairo_curve_to(cr, cx - 20, 8, cx + 20, 8, cx + 18, 40);
    cairo_curve_to(cr, cx + 20, 60, cx + 12, 78, cx + 6, 86);
    cairo_curve_to(cr, cx + 2, 78, cx - 2, 82, cx - 6, 88);
    cairo_curve_to(cr, cx - 10, 78, cx - 16, 70, cx - 18, 40);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 8, 0, 88);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.9, 0.97, 1.0, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 0.6, 0.6, 0.85, 0.95, 0.6);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.5, 0.8, 0.95, 0.0);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColor(cr, pal::kSeaDeep, 0.6);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    for (int s : {-1, 1}) {
        Ellipse(cr, cx + s * 6, 30, 2.6, 3.4);
        SetColor(cr, pal::kSeaDeep, 0.8);
        cairo_fill(cr);
    }
    Ellipse(cr, cx, 40, 3, 2);
    SetColor(cr, pal::kSeaDeep, 0.6);
    cairo_fill(cr);
    SetGlow(cr, cx, 30, 30, pal::kWhite, 0.35);
    cairo_paint(cr);
}

}  // namespace art

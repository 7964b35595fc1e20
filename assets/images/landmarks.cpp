// The island's landmarks: the princess statue, the ancient bath, the labs,
// the door of the three keys and its gems, the sun disk, the graves and the
// giant clam. Each stands on the bottom of its picture, lit from the upper
// left, in carved stone, wood and gold.
#include <algorithm>
#include <cmath>

#include "assets/images/canvas.h"
#include "assets/images/painters.h"
#include "assets/images/scenery.h"

namespace art {

namespace {

void Stroke(cairo_t* cr, Rgb c, double width, double alpha = 1.0) {
    SetColor(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void Line(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb c, double width,
          double alpha = 1.0) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    Stroke(cr, c, width, alpha);
}

// A cut stone block with a lit top face.
void Block(cairo_t* cr, double x, double y, double w, double h, Rgb c, double outline = 1.3) {
    RoundRect(cr, x, y, w, h, std::min(w, h) * 0.22);
    SetLitGradient(cr, x, y, w, h, c);
    FillOutlined(cr, outline);
    Line(cr, x + 2, y + 1.6, x + w - 3, y + 1.6, pal::kWhite, 1.0, 0.35);
}

// A tuft of grass blades rising from (x, y).
void Tuft(cairo_t* cr, double x, double y, double s, Rgb c) {
    for (int i = -2; i <= 2; ++i) {
        Leaf(cr, x + i * 1.4 * s, y, x + i * 3.2 * s, y - (7 - std::abs(i)) * s, 1.3 * s);
        SetColor(cr, i % 2 ? c : Darker(c, 0.2));
        cairo_fill(cr);
    }
}

// A trailing vine of small leaves along a curve.
void Vine(cairo_t* cr, double x0, double y0, double x1, double y1, double bend, int leaves) {
    const double mx = (x0 + x1) / 2 + bend, my = (y0 + y1) / 2;
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, mx, my, mx, my, x1, y1);
    Stroke(cr, pal::kLeafDark, 1.3);
    for (int i = 1; i <= leaves; ++i) {
        const double t = i / double(leaves + 1), u = 1 - t;
        const double x = u * u * u * x0 + 3 * u * t * (u * mx + t * mx) + t * t * t * x1;
        const double y = u * u * u * y0 + 3 * u * t * (u * my + t * my) + t * t * t * y1;
        const double side = i % 2 ? 1 : -1;
        Leaf(cr, x, y, x + side * 5, y + 3, 2.2);
        SetColor(cr, i % 3 ? pal::kLeaf : pal::kLeafDark);
        FillOutlined(cr, 0.6);
    }
}

using scenery::Flower;

// The princess carved in stone, feet at the origin, standing up the -y axis
// for about 112 pixels. Fallen she is weathered and mossy; raised she wears
// a gold crown and a flower garland.
void Princess(cairo_t* cr, bool restored) {
    const Rgb stone = restored ? pal::kStoneLight : Mix(pal::kStone, pal::kStoneLight, 0.4);
    // Long hair behind the shoulders.
    cairo_move_to(cr, -9, -104);
    cairo_curve_to(cr, -22, -96, -20, -70, -17, -58);
    cairo_line_to(cr, 17, -58);
    cairo_curve_to(cr, 20, -70, 22, -96, 9, -104);
    cairo_close_path(cr);
    SetLitGradient(cr, -22, -104, 44, 46, Darker(stone, 0.15));
    FillOutlined(cr, 1.4);
    // The robe, flaring to the hem.
    cairo_move_to(cr, -6, -86);
    cairo_curve_to(cr, -14, -84, -18, -78, -16, -70);
    cairo_curve_to(cr, -12, -56, -12, -40, -24, -4);
    cairo_curve_to(cr, -10, 2, 10, 2, 24, -4);
    cairo_curve_to(cr, 12, -40, 12, -56, 16, -70);
    cairo_curve_to(cr, 18, -78, 14, -84, 6, -86);
    cairo_close_path(cr);
    SetLitGradient(cr, -24, -86, 48, 88, stone);
    FillOutlined(cr, 1.6);
    // Folds of the robe.
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, i * 5.0, -48);
        cairo_curve_to(cr, i * 7.0, -30, i * 10.0, -16, i * 13.0, -3);
    }
    Stroke(cr, pal::kStoneDark, 1.1, 0.7);
    // Arms folded, holding a shell before her.
    cairo_move_to(cr, -15, -72);
    cairo_curve_to(cr, -16, -62, -10, -56, 0, -58);
    cairo_curve_to(cr, 10, -56, 16, -62, 15, -72);
    Stroke(cr, pal::kStoneDark, 1.3, 0.8);
    Ellipse(cr, 0, -60, 6, 5);
    SetLitGradient(cr, -6, -65, 12, 10, restored ? pal::kCoral : stone);
    FillOutlined(cr, 1.1);
    for (int i = -1; i <= 1; ++i) Line(cr, 0, -56, i * 3.5, -63, pal::kStoneDark, 0.7, 0.7);
    // Neck and head.
    RoundRect(cr, -3.5, -92, 7, 8, 2);
    SetLitGradient(cr, -4, -92, 8, 8, stone);
    FillOutlined(cr, 1.1);
    Ellipse(cr, 0, -100, 10, 11);
    SetLitGradient(cr, -10, -111, 20, 22, stone);
    FillOutlined(cr, 1.5);
    Highlight(cr, -2, -103, 7, 7, 0.35);
    // Closed carved eyes and a small smile.
    for (int s : {-1, 1}) {
        cairo_arc(cr, s * 4, -101, 2.2, 0.2, M_PI - 0.2);
        Stroke(cr, pal::kStoneDark, 1.0);
    }
    cairo_arc(cr, 0, -96, 2.6, 0.4, M_PI - 0.4);
    Stroke(cr, pal::kStoneDark, 0.9);
    // Crown.
    const double crown[] = {-8, -108, -8, -115, -4, -111, 0, -118, 4, -111, 8, -115, 8, -108};
    Polygon(cr, crown, 7);
    SetLitGradient(cr, -8, -118, 16, 10, restored ? pal::kGold : Darker(stone, 0.1));
    FillOutlined(cr, 1.1);
    if (restored) {
        Star(cr, 0, -112, 2, 0.8, 4);
        SetColor(cr, pal::kWhite, 0.9);
        cairo_fill(cr);
        // A garland of island flowers over the shoulders.
        for (int i = 0; i < 7; ++i) {
            const double a = M_PI * (0.1 + 0.8 * i / 6.0);
            Flower(cr, std::cos(a) * 13, -84 + std::sin(a) * 9, 3.2,
                   i % 2 ? pal::kPink : pal::kCoral);
        }
    } else {
        // Moss and a crack across the weathered stone.
        Rand rnd(97);
        for (int i = 0; i < 6; ++i) {
            Ellipse(cr, rnd.Range(-14, 14), rnd.Range(-90, -6), rnd.Range(3, 6), rnd.Range(2, 4));
            SetColor(cr, pal::kLeafDark, 0.55);
            cairo_fill(cr);
        }
        cairo_move_to(cr, -12, -44);
        cairo_line_to(cr, -4, -38);
        cairo_line_to(cr, -6, -30);
        cairo_line_to(cr, 4, -22);
        Stroke(cr, pal::kOutline, 1.1, 0.7);
    }
}

// A stepped stone plinth, top centre at (cx, top).
void Plinth(cairo_t* cr, double cx, double top, double w, bool restored) {
    const Rgb c = restored ? pal::kStone : pal::kStoneDark;
    Block(cr, cx - w / 2 - 10, top + 14, w + 20, 12, c, 1.5);
    Block(cr, cx - w / 2, top, w, 16, restored ? pal::kStoneLight : pal::kStone, 1.5);
    if (restored) {
        // A carved wave band on the plinth face.
        cairo_move_to(cr, cx - w / 2 + 5, top + 9);
        for (double x = cx - w / 2 + 5; x < cx + w / 2 - 8; x += 8)
            cairo_curve_to(cr, x + 2, top + 5, x + 6, top + 5, x + 8, top + 9);
        Stroke(cr, pal::kSeaDeep, 1.2, 0.7);
    }
}

void StatueFallen(cairo_t* cr, const Frame& f) {
    // The statue lies toppled along the picture, head to the left, her
    // broken plinth on the right; the pushers stand all around her.
    const double w = f.w;
    Rand rnd(811);
    GroundShadow(cr, w / 2 + 6, 112, w * 0.46, 22, 0.35);
    // The plinth, tipped over on its side.
    cairo_save(cr);
    cairo_translate(cr, 196, 96);
    cairo_rotate(cr, 0.35);
    Plinth(cr, 0, -22, 40, false);
    cairo_restore(cr);
    // The princess lying on her back.
    cairo_save(cr);
    cairo_translate(cr, 172, 96);
    cairo_rotate(cr, -M_PI / 2 - 0.1);
    cairo_scale(cr, 1.2, 1.2);
    Princess(cr, false);
    cairo_restore(cr);
    // Vines grown over her and rubble broken off the plinth.
    Vine(cr, 60, 112, 98, 70, -10, 5);
    Vine(cr, 120, 118, 150, 74, 8, 4);
    for (int i = 0; i < 7; ++i) {
        const double x = rnd.Range(20, w - 20), y = rnd.Range(112, 132), s = rnd.Range(3, 7);
        Block(cr, x - s, y - s * 0.6, 2 * s, 1.2 * s, pal::kStone, 1.1);
    }
    for (int i = 0; i < 8; ++i) Tuft(cr, rnd.Range(10, w - 10), rnd.Range(118, 140), 1.0, pal::kLeaf);
}

void StatueErect(cairo_t* cr, const Frame& f) {
    // Raised again on her plinth at the top of the path, crowned in gold.
    const double cx = f.w / 2;
    GroundShadow(cr, cx + 8, 140, 62, 9, 0.35);
    SetGlow(cr, cx, 60, 70, pal::kSun, 0.25);
    cairo_paint(cr);
    Plinth(cr, cx, 114, 56, true);
    cairo_save(cr);
    cairo_translate(cr, cx, 115);
    cairo_scale(cr, 0.94, 0.94);
    Princess(cr, true);
    cairo_restore(cr);
    for (int i = 0; i < 5; ++i) {
        const double x = cx - 44 + i * 22;
        Tuft(cr, x, 142, 1.1, pal::kLeaf);
        Flower(cr, x + 3, 136, 3.4, i % 2 ? pal::kPink : pal::kSun);
    }
}

// Cut stones around an oval basin; broken leaves gaps.
void BasinRim(cairo_t* cr, double cx, double cy, double rx, double ry, int n, double broken,
              uint32_t seed) {
    Rand rnd(seed);
    // Back half first, front half over the water's edge.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < n; ++i) {
            const double a = i * 2 * M_PI / n;
            const bool front = std::sin(a) > 0;
            const double gap = rnd.Unit(), jig = rnd.Range(-0.08, 0.08);
            if (front != (pass == 1) || gap < broken) continue;
            const double x = cx + std::cos(a + jig) * rx, y = cy + std::sin(a + jig) * ry;
            const double bw = 2 * M_PI * rx / n * 0.95, bh = ry * 0.28;
            Block(cr, x - bw / 2, y - bh / 2, bw, bh, pal::kStoneLight, 1.2);
        }
}

void BathDamaged(cairo_t* cr, const Frame& f) {
    // The ancient bath, dry and broken: a cracked floor, stones tumbled out
    // of the rim, weeds in the joints and a fallen column.
    const double w = f.w, h = f.h, cx = w / 2, cy = 66;
    Rand rnd(92);
    GroundShadow(cr, cx + 4, cy + 6, 92, 44, 0.28);
    Ellipse(cr, cx, cy, 84, 38);
    SetVerticalGradient(cr, cy - 38, cy + 38, pal::kSandDark, Darker(pal::kSandDark, 0.25));
    FillOutlined(cr, 1.6);
    // Dry cracks in the floor.
    for (int i = 0; i < 5; ++i) {
        double x = cx + rnd.Range(-50, 50), y = cy + rnd.Range(-16, 16);
        cairo_move_to(cr, x, y);
        for (int k = 0; k < 3; ++k) {
            x += rnd.Range(-10, 10);
            y += rnd.Range(-5, 5);
            cairo_line_to(cr, x, y);
        }
        Stroke(cr, pal::kBarkDark, 1.0, 0.6);
    }
    Ellipse(cr, cx - 20, cy + 8, 14, 5);  // a last muddy puddle
    SetColor(cr, pal::kSea, 0.45);
    cairo_fill(cr);
    BasinRim(cr, cx, cy, 84, 38, 18, 0.32, 5);
    // A broken column lying across the rim.
    cairo_save(cr);
    cairo_translate(cr, 150, 28);
    cairo_rotate(cr, 0.45);
    RoundRect(cr, -22, -6, 44, 12, 4);
    SetLitGradient(cr, -22, -6, 44, 12, pal::kStoneLight);
    FillOutlined(cr, 1.3);
    for (int i = -1; i <= 1; ++i) Line(cr, -20, i * 3.0, 18, i * 3.0, pal::kStoneDark, 0.7, 0.5);
    cairo_restore(cr);
    for (int i = 0; i < 6; ++i) {
        const double x = rnd.Range(12, w - 12), y = rnd.Range(h - 22, h - 6), s = rnd.Range(3, 6);
        Block(cr, x - s, y - s * 0.6, 2 * s, 1.2 * s, pal::kStone, 1.0);
    }
    for (int i = 0; i < 7; ++i) Tuft(cr, rnd.Range(16, w - 16), rnd.Range(40, 104), 1.0, pal::kLeafDark);
}

void BathFilled(cairo_t* cr, const Frame&) {
    // The restored bath: clear water in a ring of cut stone, steps down at
    // the front, two columns and a carved spout pouring in at the back.
    const double cx = 172, cy = 150;
    Rand rnd(93);
    GroundShadow(cr, cx + 6, cy + 12, 134, 62, 0.28);
    // Columns behind the pool.
    for (double x : {70.0, 274.0}) {
        Block(cr, x - 14, 108, 28, 10, pal::kStone, 1.4);
        RoundRect(cr, x - 9, 36, 18, 74, 3);
        SetLitGradient(cr, x - 9, 36, 18, 74, pal::kStoneLight);
        FillOutlined(cr, 1.5);
        for (int k = -1; k <= 1; ++k) Line(cr, x + k * 4.5, 40, x + k * 4.5, 106, pal::kStoneDark, 0.8, 0.45);
        Block(cr, x - 14, 28, 28, 10, pal::kStone, 1.4);
        Vine(cr, x - 6, 30, x - 10, 84, -6, 4);
    }
    // The spout: a carved turtle head on a back wall.
    Block(cr, cx - 34, 62, 68, 34, pal::kStone, 1.5);
    Ellipse(cr, cx, 84, 11, 9);
    SetLitGradient(cr, cx - 11, 75, 22, 18, pal::kLeafDark);
    FillOutlined(cr, 1.3);
    for (int s : {-1, 1}) {
        Ellipse(cr, cx + s * 4, 81, 1.6, 1.6);
        SetColor(cr, pal::kOutline);
        cairo_fill(cr);
    }
    // The pool.
    Ellipse(cr, cx, cy, 128, 56);
    SetLitGradient(cr, cx - 128, cy - 56, 256, 112, pal::kStoneLight);
    FillOutlined(cr, 1.8);
    Ellipse(cr, cx, cy + 2, 110, 44);
    SetVerticalGradient(cr, cy - 42, cy + 46, pal::kSeaShallow, pal::kSea);
    cairo_fill_preserve(cr);
    SetColor(cr, pal::kSeaDeep, 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    Ellipse(cr, cx, cy + 10, 80, 26);
    SetColor(cr, pal::kSeaDeep, 0.25);
    cairo_fill(cr);
    // Glints on the water.
    for (int i = 0; i < 8; ++i) {
        const double x = cx + rnd.Range(-85, 85), y = cy + rnd.Range(-22, 30);
        Line(cr, x - 5, y, x + 5, y, pal::kFoam, 1.3, 0.6);
    }
    Ellipse(cr, cx - 50, cy - 18, 30, 7);
    SetColor(cr, pal::kWhite, 0.3);
    cairo_fill(cr);
    BasinRim(cr, cx, cy, 119, 50, 26, 0.0, 6);
    // The stream from the spout and its splash rings.
    cairo_move_to(cr, cx - 3, 90);
    cairo_curve_to(cr, cx - 3, 100, cx - 4, 108, cx - 4, 118);
    cairo_line_to(cr, cx + 4, 118);
    cairo_curve_to(cr, cx + 4, 108, cx + 3, 100, cx + 3, 90);
    cairo_close_path(cr);
    SetVerticalGradient(cr, 90, 118, pal::kFoam, pal::kSeaShallow, 0.9);
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        Ellipse(cr, cx, 120, 9 + i * 9, 3 + i * 3);
        SetColor(cr, pal::kFoam, 0.7 - i * 0.2);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // Steps into the water at the front.
    for (int i = 0; i < 3; ++i) Block(cr, cx - 30 + i * 4, cy + 44 + i * 6, 60 - i * 8, 8, pal::kStone, 1.2);
    // Flowering bushes at the corners.
    for (double x : {34.0, 280.0}) {
        for (int i = 0; i < 6; ++i) {
            const double a = i * 1.05;
            Leaf(cr, x, 182, x + std::cos(a) * 18, 182 - std::abs(std::sin(a)) * 22 - 4, 5);
            SetLitGradient(cr, x - 18, 160, 36, 24, i % 2 ? pal::kLeaf : pal::kLeafDark);
            FillOutlined(cr, 1.0);
        }
        for (int i = 0; i < 3; ++i) Flower(cr, x - 8 + i * 8, 168 - (i % 2) * 6, 3.5, pal::kPink);
    }
}

// The ancient lab pieces, each on a small base at (cx, cy), scale s.
void Retort(cairo_t* cr, double cx, double cy, double s, Rgb liquid) {
    cairo_move_to(cr, cx + 2 * s, cy - 6 * s);
    cairo_curve_to(cr, cx + 8 * s, cy - 14 * s, cx + 12 * s, cy - 12 * s, cx + 17 * s, cy - 4 * s);
    SetColor(cr, pal::kOutline);
    cairo_set_line_width(cr, 4.4 * s);
    cairo_stroke_preserve(cr);
    SetColor(cr, pal::kSeaShallow);
    cairo_set_line_width(cr, 2.4 * s);
    cairo_stroke(cr);
    Ellipse(cr, cx - 3 * s, cy + 2 * s, 9 * s, 8.5 * s);
    SetColor(cr, pal::kSeaShallow, 0.55);
    FillOutlined(cr, 1.3);
    cairo_save(cr);
    Ellipse(cr, cx - 3 * s, cy + 2 * s, 9 * s, 8.5 * s);
    cairo_clip(cr);
    cairo_rectangle(cr, cx - 13 * s, cy + 3 * s, 20 * s, 10 * s);
    SetColor(cr, liquid, 0.9);
    cairo_fill(cr);
    cairo_restore(cr);
    Highlight(cr, cx - 5 * s, cy - 1 * s, 5 * s, 5 * s, 0.75);
}

}  // namespace

void DrawLabPiece(cairo_t* cr, double cx, double cy, int piece, double s) {
    switch (piece) {
    case 0:  // a glass retort half full of green tincture
        Retort(cr, cx, cy, s, pal::kLeafLight);
        break;
    case 1:  // a copper kettle with a spout and a lid knob
        cairo_move_to(cr, cx + 8 * s, cy);
        cairo_line_to(cr, cx + 16 * s, cy - 7 * s);
        SetColor(cr, pal::kOutline);
        cairo_set_line_width(cr, 4.5 * s);
        cairo_stroke_preserve(cr);
        SetColor(cr, pal::kOrange);
        cairo_set_line_width(cr, 2.5 * s);
        cairo_stroke(cr);
        Ellipse(cr, cx, cy + 2 * s, 11 * s, 8.5 * s);
        SetLitGradient(cr, cx - 11 * s, cy - 6 * s, 22 * s, 17 * s, pal::kOrange);
        FillOutlined(cr, 1.3);
        Ellipse(cr, cx, cy - 6 * s, 6 * s, 2.2 * s);
        SetLitGradient(cr, cx - 6 * s, cy - 8 * s, 12 * s, 4.5 * s, pal::kOrangeDark);
        FillOutlined(cr, 1.0);
        Ellipse(cr, cx, cy - 9 * s, 2 * s, 2 * s);
        SetColor(cr, pal::kGold);
        FillOutlined(cr, 0.8);
        Highlight(cr, cx - 4 * s, cy - 1 * s, 5 * s, 4 * s, 0.6);
        break;
    case 2:  // a stone mortar and pestle
        cairo_move_to(cr, cx + 1 * s, cy - 2 * s);
        cairo_line_to(cr, cx + 9 * s, cy - 13 * s);
        SetColor(cr, pal::kOutline);
        cairo_set_line_width(cr, 5 * s);
        cairo_stroke_preserve(cr);
        SetColor(cr, pal::kStoneLight);
        cairo_set_line_width(cr, 3 * s);
        cairo_stroke(cr);
        cairo_move_to(cr, cx - 11 * s, cy - 2 * s);
        cairo_curve_to(cr, cx - 10 * s, cy + 10 * s, cx + 10 * s, cy + 10 * s, cx + 11 * s, cy - 2 * s);
        cairo_close_path(cr);
        SetLitGradient(cr, cx - 11 * s, cy - 2 * s, 22 * s, 11 * s, pal::kStone);
        FillOutlined(cr, 1.3);
        Ellipse(cr, cx, cy - 2 * s, 11 * s, 3 * s);
        SetColor(cr, pal::kStoneDark);
        FillOutlined(cr, 1.1);
        Ellipse(cr, cx, cy - 1.5 * s, 7 * s, 1.6 * s);
        SetColor(cr, pal::kLeaf, 0.8);
        cairo_fill(cr);
        break;
    case 3:  // a rack of three stoppered vials
        RoundRect(cr, cx - 12 * s, cy + 3 * s, 24 * s, 5 * s, 1.5 * s);
        SetLitGradient(cr, cx - 12 * s, cy + 3 * s, 24 * s, 5 * s, pal::kWood);
        FillOutlined(cr, 1.1);
        for (int i = 0; i < 3; ++i) {
            static const Rgb tints[3] = {pal::kMagic, pal::kCoral, pal::kSeaShallow};
            const double x = cx - 9 * s + i * 7 * s;
            RoundRect(cr, x - 2.5 * s, cy - 11 * s, 5 * s, 16 * s, 2.4 * s);
            SetColor(cr, pal::kSeaShallow, 0.4);
            FillOutlined(cr, 1.0);
            RoundRect(cr, x - 1.8 * s, cy - 3 * s, 3.6 * s, 7.5 * s, 1.7 * s);
            SetColor(cr, tints[i], 0.95);
            cairo_fill(cr);
            RoundRect(cr, x - 2 * s, cy - 13.5 * s, 4 * s, 3 * s, 1 * s);
            SetColor(cr, pal::kBark);
            FillOutlined(cr, 0.8);
        }
        RoundRect(cr, cx - 13 * s, cy - 5 * s, 26 * s, 3 * s, 1 * s);
        SetLitGradient(cr, cx - 13 * s, cy - 5 * s, 26 * s, 3 * s, pal::kWood);
        FillOutlined(cr, 1.0);
        break;
    default:  // a brass burner on three feet with its flame
        for (int i = -1; i <= 1; ++i) Line(cr, cx + i * 4 * s, cy + 4 * s, cx + i * 8 * s, cy + 10 * s, pal::kOutline, 1.8 * s);
        Ellipse(cr, cx, cy + 2 * s, 9 * s, 5 * s);
        SetLitGradient(cr, cx - 9 * s, cy - 3 * s, 18 * s, 10 * s, pal::kGold);
        FillOutlined(cr, 1.2);
        RoundRect(cr, cx - 2 * s, cy - 4 * s, 4 * s, 4 * s, 1 * s);
        SetColor(cr, pal::kGoldDark);
        FillOutlined(cr, 0.8);
        SetGlow(cr, cx, cy - 9 * s, 9 * s, pal::kFire, 0.6);
        cairo_paint(cr);
        cairo_move_to(cr, cx, cy - 16 * s);
        cairo_curve_to(cr, cx + 5 * s, cy - 9 * s, cx + 4 * s, cy - 4 * s, cx, cy - 4 * s);
        cairo_curve_to(cr, cx - 4 * s, cy - 4 * s, cx - 5 * s, cy - 9 * s, cx, cy - 16 * s);
        SetVerticalGradient(cr, cy - 16 * s, cy - 4 * s, pal::kFire, pal::kFireCore);
        FillOutlined(cr, 0.8);
        break;
    }
}

namespace {

// The alchemy lab from ruin (0) to restored (2): stone walls, a thatched
// roof, a workbench with its apparatus and coloured fumes.
void AlchemyLab(cairo_t* cr, const Frame& f) {
    const double w = f.w, h = f.h, cx = w / 2;
    const int stage = f.index;
    Rand rnd(147);
    GroundShadow(cr, cx + 5, h - 12, w * 0.46, 11, 0.32);
    // Back wall of stacked stone, lower where it has fallen.
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i < 6; ++i) {
            const double bw = 22, x = 14 + i * bw + (row % 2) * 8, y = h - 30 - row * 13;
            const bool fallen = stage == 0 ? row >= 1 && (i + row) % 3 != 0 : stage == 1 && row == 3 && i > 3;
            if (fallen || x + bw > w - 10) continue;
            Block(cr, x, y, bw - 1, 12, stage == 0 ? pal::kStone : pal::kStoneLight, 1.2);
        }
    // Posts and roof.
    if (stage >= 1) {
        for (double x : {18.0, w - 22}) {
            RoundRect(cr, x, 40, 6, h - 62, 2);
            SetLitGradient(cr, x, 40, 6, h - 62, pal::kBamboo);
            FillOutlined(cr, 1.2);
        }
        const double reach = stage == 2 ? 1.0 : 0.55;
        const double roof[] = {4, 46, cx - 18, 10, cx + 18, 10, 4 + (w - 8) * reach, 46};
        Polygon(cr, roof, 4);
        SetLitGradient(cr, 4, 10, w - 8, 36, pal::kThatch);
        cairo_fill_preserve(cr);
        cairo_save(cr);
        cairo_clip(cr);
        for (int i = 0; i < 14; ++i) {
            const double x = 4 + i * (w - 8) / 13.0;
            Line(cr, x, 48, x + (cx - x) * 0.4, 8, pal::kBambooDark, 0.9, 0.6);
        }
        cairo_restore(cr);
        Polygon(cr, roof, 4);
        Stroke(cr, pal::kOutline, 1.6);
        if (stage == 2) {
            // A purple pennant of the alchemists on the ridge.
            Line(cr, cx, 10, cx, -4 + 6, pal::kBarkDark, 1.5);
            const double flag[] = {cx, 2, cx + 14, 6, cx, 10};
            Polygon(cr, flag, 3);
            SetColor(cr, pal::kMagic);
            FillOutlined(cr, 1.0);
        }
    } else {
        // The old roof beams lie broken across the ruin.
        for (int i = 0; i < 3; ++i) {
            cairo_save(cr);
            cairo_translate(cr, 40 + i * 40, h - 40 + (i % 2) * 6);
            cairo_rotate(cr, -0.5 + i * 0.45);
            RoundRect(cr, -26, -3, 52, 6, 2);
            SetLitGradient(cr, -26, -3, 52, 6, pal::kBark);
            FillOutlined(cr, 1.2);
            cairo_restore(cr);
        }
        Vine(cr, 30, h - 70, 50, h - 20, 10, 5);
        Vine(cr, 110, h - 56, 126, h - 18, -8, 4);
    }
    // The stone workbench.
    if (stage >= 1) {
        Block(cr, 30, h - 40, w - 60, 9, pal::kStone, 1.4);
        for (double x : {36.0, w - 44}) Block(cr, x, h - 32, 8, 20, pal::kStoneDark, 1.2);
    }
    if (stage == 1) {
        DrawLabPiece(cr, 52, h - 50, 2, 0.8);
        DrawLabPiece(cr, 104, h - 50, 1, 0.8);
    }
    if (stage == 2) {
        for (int i = 0; i < 5; ++i) DrawLabPiece(cr, 42 + i * 19, h - 50 + (i % 2) * 1.5, i == 4 ? 4 : i, 0.7);
        // Coloured fumes curling up from the retort.
        for (int i = 0; i < 4; ++i) {
            const double x = 50 + std::sin(i * 1.7) * 6, y = h - 70 - i * 9, r = 4 + i * 1.6;
            Ellipse(cr, x, y, r, r * 0.8);
            SetColor(cr, i % 2 ? pal::kMagic : pal::kPink, 0.45);
            cairo_fill(cr);
        }
        scenery::Sparkles(cr, 40, h - 96, 80, 30, 5, 9, pal::kMagic);
    }
    for (int i = 0; i < 6; ++i) Tuft(cr, rnd.Range(8, w - 8), h - rnd.Range(8, 14), 1.0, pal::kLeaf);
    if (stage == 0)
        for (int i = 0; i < 6; ++i) {
            const double x = rnd.Range(14, w - 14), y = h - rnd.Range(10, 22), s = rnd.Range(4, 7);
            Block(cr, x - s, y - s * 0.6, 2 * s, 1.2 * s, pal::kStone, 1.0);
        }
}

// The science lab at research levels 1-3: a bamboo lean-to with a
// chalkboard, then a hut with a spyglass on a stand, then an observatory
// with a great telescope under a dome.
void ScienceLab(cairo_t* cr, const Frame& f) {
    const double w = f.w, h = f.h, cx = w / 2;
    const int level = f.index;
    Rand rnd(154);
    GroundShadow(cr, cx + 5, h - 10, w * 0.46, 10, 0.32);
    // The hut body.
    const double top = level == 0 ? h - 56 : h - 62;
    RoundRect(cr, 18, top, w - 36, h - 12 - top, 4);
    SetLitGradient(cr, 18, top, w - 36, h - 12 - top, level == 0 ? pal::kBamboo : pal::kWoodLight);
    FillOutlined(cr, 1.6);
    for (double x = 24; x < w - 22; x += 8) Line(cr, x, top + 3, x, h - 14, pal::kBambooDark, 0.8, 0.5);
    // The chalkboard on the front with sums and a star chart.
    RoundRect(cr, 28, top + 10, 40, 26, 2);
    SetColor(cr, pal::kGreenPanelDark);
    FillOutlined(cr, 1.5);
    Line(cr, 32, top + 16, 46, top + 16, pal::kWhite, 1.0, 0.8);
    Line(cr, 32, top + 22, 42, top + 22, pal::kWhite, 1.0, 0.8);
    cairo_arc(cr, 56, top + 24, 6, 0, 2 * M_PI);
    Stroke(cr, pal::kWhite, 0.9, 0.8);
    Line(cr, 50, top + 24, 62, top + 24, pal::kWhite, 0.7, 0.6);
    // The doorway.
    RoundRect(cr, w - 60, top + 14, 20, h - 26 - top, 8);
    SetColor(cr, pal::kBarkDark);
    FillOutlined(cr, 1.2);
    if (level == 0) {
        // A slanted leaf lean-to roof.
        const double roof[] = {8, top + 6, w - 8, top - 16, w - 4, top - 4, 10, top + 14};
        Polygon(cr, roof, 4);
        SetLitGradient(cr, 8, top - 16, w - 16, 30, pal::kLeaf);
        FillOutlined(cr, 1.5);
        for (int i = 0; i < 9; ++i) {
            const double x = 16 + i * (w - 32) / 8.0, y = top + 8 - (x - 8) / (w - 16) * 22;
            Leaf(cr, x, y - 4, x - 6, y + 8, 3);
            SetColor(cr, i % 2 ? pal::kLeafDark : pal::kLeafLight);
            FillOutlined(cr, 0.8);
        }
    } else {
        const double roof[] = {8, top + 6, cx, top - 30, w - 8, top + 6};
        Polygon(cr, roof, 3);
        SetLitGradient(cr, 8, top - 30, w - 16, 36, pal::kThatch);
        cairo_fill_preserve(cr);
        cairo_save(cr);
        cairo_clip(cr);
        for (int i = 1; i < 4; ++i) Line(cr, 0, top + 6 - i * 9, w, top + 6 - i * 9, pal::kBambooDark, 0.9, 0.55);
        cairo_restore(cr);
        Polygon(cr, roof, 3);
        Stroke(cr, pal::kOutline, 1.6);
    }
    if (level == 1) {
        // A spyglass on a tripod beside the hut, aimed at the sky.
        const double bx = w - 16, by = h - 12;
        for (int i = -1; i <= 1; ++i) Line(cr, bx, by - 30, bx + i * 9, by, pal::kBarkDark, 2.0);
        cairo_save(cr);
        cairo_translate(cr, bx, by - 32);
        cairo_rotate(cr, -0.7);
        RoundRect(cr, -12, -3.5, 26, 7, 3);
        SetLitGradient(cr, -12, -4, 26, 8, pal::kGold);
        FillOutlined(cr, 1.2);
        cairo_restore(cr);
    }
    if (level == 2) {
        // The observatory dome with its great telescope poking out.
        Ellipse(cr, cx, top - 26, 26, 24);
        cairo_rectangle(cr, cx - 30, top - 26, 60, 30);
        cairo_save(cr);
        cairo_new_path(cr);
        cairo_arc(cr, cx, top - 24, 24, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        SetLitGradient(cr, cx - 24, top - 48, 48, 26, pal::kStoneLight);
        FillOutlined(cr, 1.6);
        cairo_restore(cr);
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, cx + 4, top - 36);
        cairo_rotate(cr, -0.6);
        RoundRect(cr, -4, -5, 34, 10, 4);
        SetLitGradient(cr, -4, -5, 34, 10, pal::kGold);
        FillOutlined(cr, 1.3);
        RoundRect(cr, 26, -6.5, 6, 13, 2);
        SetColor(cr, pal::kGoldDark);
        FillOutlined(cr, 1.0);
        cairo_restore(cr);
        Block(cr, cx - 30, top - 26, 60, 8, pal::kStone, 1.4);
        scenery::Sparkles(cr, cx + 16, 2, 30, 18, 3, 5, pal::kSun);
    }
    for (int i = 0; i < 5; ++i) Tuft(cr, rnd.Range(8, w - 8), h - rnd.Range(8, 12), 1.0, pal::kLeaf);
}

// A door key: a cut gem glowing in its own colour. Kind 0 the ash key, a
// fire-red gem; 1 the cliff key, an emerald; 2 the clam key, a sea-blue
// sapphire.
void KeyGem(cairo_t* cr, double cx, double cy, double r, int kind, bool glow) {
    static const Rgb gems[3] = {pal::kRed, pal::kLeaf, pal::kBlue};
    const Rgb c = gems[kind % 3];
    if (glow) {
        SetGlow(cr, cx, cy, r * 1.5, Lighter(c, 0.4), 0.5);
        cairo_paint(cr);
    }
    // Crown above, pavilion below: a brilliant seen from the side.
    const double outline[] = {cx - r, cy - r * 0.25, cx - r * 0.55, cy - r * 0.8, cx + r * 0.55,
                              cy - r * 0.8, cx + r, cy - r * 0.25, cx, cy + r};
    Polygon(cr, outline, 5);
    SetLitGradient(cr, cx - r, cy - r, 2 * r, 2 * r, c);
    FillOutlined(cr, std::max(1.0, r * 0.1));
    const double table[] = {cx - r * 0.55, cy - r * 0.8, cx - r * 0.3, cy - r * 0.25, cx + r * 0.3,
                            cy - r * 0.25, cx + r * 0.55, cy - r * 0.8};
    Polygon(cr, table, 4);
    SetColor(cr, pal::kWhite, 0.35);
    cairo_fill(cr);
    cairo_move_to(cr, cx - r, cy - r * 0.25);
    cairo_line_to(cr, cx + r, cy - r * 0.25);
    cairo_move_to(cr, cx - r * 0.3, cy - r * 0.25);
    cairo_line_to(cr, cx, cy + r);
    cairo_line_to(cr, cx + r * 0.3, cy - r * 0.25);
    Stroke(cr, Darker(c, 0.5), std::max(0.6, r * 0.06), 0.8);
    const double shine[] = {cx - r * 0.75, cy - r * 0.2, cx - r * 0.3, cy - r * 0.2, cx - r * 0.05, cy + r * 0.6};
    Polygon(cr, shine, 3);
    SetColor(cr, pal::kWhite, 0.3);
    cairo_fill(cr);
    Star(cr, cx - r * 0.35, cy - r * 0.5, r * 0.35, r * 0.08, 4);
    SetColor(cr, pal::kWhite, 0.9);
    cairo_fill(cr);
}

// Where the three keys sit in the door, as the scenery sets them: the
// small key pictures' top-left corners relative to the door's.
constexpr double kKeySockets[3][2] = {{0, 39}, {16, 15}, {35, 29}};

void Door(cairo_t* cr, const Frame& f) {
    // A great round-topped stone door in the cliff, carved with the sun
    // and three empty sockets for the keys.
    const double w = f.w, h = f.h, cx = w / 2;
    cairo_move_to(cr, 2, h);
    cairo_line_to(cr, 2, 30);
    cairo_arc(cr, cx, 30, cx - 2, M_PI, 2 * M_PI);
    cairo_line_to(cr, w - 2, h);
    cairo_close_path(cr);
    SetLitGradient(cr, 0, 0, w, h, pal::kStone);
    FillOutlined(cr, 1.8);
    cairo_move_to(cr, 7, h - 2);
    cairo_line_to(cr, 7, 30);
    cairo_arc(cr, cx, 30, cx - 7, M_PI, 2 * M_PI);
    cairo_line_to(cr, w - 7, h - 2);
    Stroke(cr, pal::kStoneDark, 1.4, 0.8);
    Line(cr, cx, 8, cx, h - 2, pal::kStoneDark, 1.4, 0.7);  // the two leaves of the door
    // The carved sun between the sockets.
    cairo_save(cr);
    cairo_translate(cr, cx, 56);
    for (int i = 0; i < 8; ++i) {
        cairo_rotate(cr, M_PI / 4);
        Line(cr, 0, -8, 0, -12, pal::kStoneDark, 1.6, 0.8);
    }
    cairo_restore(cr);
    Ellipse(cr, cx, 56, 6.5, 6.5);
    SetLitGradient(cr, cx - 6.5, 49.5, 13, 13, pal::kStoneLight);
    FillOutlined(cr, 1.2);
    for (const auto& s : kKeySockets) {
        const double x = s[0] + 10, y = s[1] + 10;
        Ellipse(cr, x, y, 8, 8);
        SetLitGradient(cr, x - 8, y - 8, 16, 16, pal::kStoneLight);
        FillOutlined(cr, 1.1);
        const double pit[] = {x - 5.5, y - 1.5, x - 3, y - 5, x + 3, y - 5, x + 5.5, y - 1.5, x, y + 6};
        Polygon(cr, pit, 5);
        SetColor(cr, pal::kOutline, 0.75);
        cairo_fill(cr);
    }
    // Moss along the foot and a vine over the arch.
    Vine(cr, w - 8, 20, w - 10, 62, 5, 5);
    for (int i = 0; i < 5; ++i) Tuft(cr, 6 + i * 13, h - 1, 1.0, pal::kLeafDark);
}

void DoorFrame(cairo_t* cr, const Frame& f) {
    // The opened doorway: carved jambs and the cliff around an empty arch,
    // drawn over the villagers who walk through. The door itself stood at
    // x 94-158 from the frame's left.
    const double w = f.w, h = f.h;
    Rand rnd(150);
    const double dl = 94, dr = 158, foot = 78;
    // Cliff rock left and right of the doorway.
    cairo_move_to(cr, 0, h);
    cairo_curve_to(cr, 4, 60, 30, 10, 70, 0);
    cairo_line_to(cr, dl - 6, 0);
    cairo_line_to(cr, dl - 6, foot + 8);
    cairo_curve_to(cr, 70, foot + 20, 50, h - 18, 40, h);
    cairo_close_path(cr);
    cairo_move_to(cr, w, h);
    cairo_curve_to(cr, w - 2, 60, w - 10, 10, w - 12, 0);
    cairo_line_to(cr, dr + 6, 0);
    cairo_line_to(cr, dr + 6, foot + 8);
    cairo_curve_to(cr, w - 20, foot + 20, w - 18, h - 18, w - 22, h);
    cairo_close_path(cr);
    SetLitGradient(cr, 0, 0, w, h, pal::kStone);
    FillOutlined(cr, 1.8);
    for (int i = 0; i < 9; ++i) {
        const double x = rnd.Int(2) ? rnd.Range(10, dl - 14) : rnd.Range(dr + 12, w - 14);
        const double y = rnd.Range(8, h - 30);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + rnd.Range(-8, 8), y + rnd.Range(6, 14));
        Stroke(cr, pal::kStoneDark, 1.1, 0.6);
    }
    // The carved jambs with the sun rays running up them.
    for (double x : {dl - 10, dr}) {
        RoundRect(cr, x, 0, 10, foot + 6, 2);
        SetLitGradient(cr, x, 0, 10, foot + 6, pal::kStoneLight);
        FillOutlined(cr, 1.4);
        for (int k = 0; k < 5; ++k) Line(cr, x + 2.5, 8 + k * 15, x + 7.5, 14 + k * 15, pal::kGoldDark, 1.2, 0.7);
    }
    // The threshold stone.
    Block(cr, dl - 14, foot + 2, dr - dl + 28, 9, pal::kStone, 1.4);
    // Vines hanging from the cliff top, leaves at the foot.
    Vine(cr, 30, 0, 36, 56, 8, 6);
    Vine(cr, w - 28, 0, w - 20, 48, -8, 5);
    Vine(cr, dl - 4, 0, dl - 8, 34, 6, 4);
    for (int i = 0; i < 6; ++i) Tuft(cr, rnd.Range(8, w - 8), h - rnd.Range(2, 10), 1.2, pal::kLeaf);
}

void SunDisk(cairo_t* cr, const Frame& f) {
    // The carved sun disk in its three positions, one turn of 120 degrees
    // each; the mirror gem at its rim faces up into the sunbeam only at
    // position 0, the one that wakes the spirit.
    const double cx = f.w / 2, cy = f.h / 2, r = f.w / 2 - 3;
    static const double turn[3] = {0.0, 2 * M_PI / 3, -2 * M_PI / 3};
    GroundShadow(cr, cx + 2, cy + r * 0.7, r * 0.9, r * 0.3, 0.3);
    Ellipse(cr, cx, cy, r, r);
    SetLitGradient(cr, cx - r, cy - r, 2 * r, 2 * r, pal::kStone);
    FillOutlined(cr, 1.8);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, turn[f.index % 3]);
    // Notches around the rim and the sun's rays, turning with the disk.
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        Line(cr, std::sin(a) * (r - 1), -std::cos(a) * (r - 1), std::sin(a) * (r - 5), -std::cos(a) * (r - 5),
             pal::kStoneDark, 1.4, 0.8);
    }
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        const double ray[] = {std::sin(a - 0.22) * r * 0.42, -std::cos(a - 0.22) * r * 0.42,
                              std::sin(a) * r * 0.78,        -std::cos(a) * r * 0.78,
                              std::sin(a + 0.22) * r * 0.42, -std::cos(a + 0.22) * r * 0.42};
        Polygon(cr, ray, 3);
        SetLitGradient(cr, -r, -r, 2 * r, 2 * r, i % 2 ? pal::kGoldDark : pal::kGold);
        FillOutlined(cr, 1.0);
    }
    // The mirror gem set at the top of the rim.
    Ellipse(cr, 0, -r + 6, 4.5, 4.5);
    SetLitGradient(cr, -4.5, -r + 1.5, 9, 9, pal::kSeaShallow);
    FillOutlined(cr, 1.1);
    cairo_restore(cr);
    // The sun's face at the hub stays upright.
    Ellipse(cr, cx, cy, r * 0.4, r * 0.4);
    SetLitGradient(cr, cx - r * 0.4, cy - r * 0.4, r * 0.8, r * 0.8, pal::kSun);
    FillOutlined(cr, 1.3);
    for (int s : {-1, 1}) {
        Ellipse(cr, cx + s * 3.5, cy - 2, 1.3, 1.6);
        SetColor(cr, pal::kOutline);
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, cy + 1, 4, 0.5, M_PI - 0.5);
    Stroke(cr, pal::kOutline, 1.1);
    if (f.index == 0) {
        // Lined up with the beam: the gem catches the light.
        Star(cr, cx, cy - r + 6, 9, 1.6, 4);
        SetColor(cr, pal::kWhite, 0.95);
        cairo_fill(cr);
        SetGlow(cr, cx, cy - r + 6, 12, pal::kSun, 0.7);
        cairo_paint(cr);
    }
}

void GiantClam(cairo_t* cr, const Frame& f) {
    // The giant clam in the shallows: open (0) with its blue mantle, where
    // the clam key lies at the middle of the shell, or snapped shut (1).
    const double w = f.w, h = f.h, cx = w / 2;
    const bool open = f.index == 0;
    const Rgb shell = Hex(0xe8dcc8);
    // The key is drawn 24, 44 from the clam's corner: the shell sits low
    // enough that it lands on the mantle.
    cairo_save(cr);
    cairo_translate(cr, 0, 7);
    GroundShadow(cr, cx + 3, h - 12, 36, 6, 0.32);
    Ellipse(cr, cx, h - 12, 38, 9);
    SetColor(cr, pal::kSeaShallow, 0.35);
    cairo_fill(cr);
    auto scallop = [&](double y, double depth, double lift) {
        // A wavy lip across the shell from left to right.
        cairo_move_to(cr, cx - 34, y);
        for (int i = 0; i < 5; ++i) {
            const double x0 = cx - 34 + i * 13.6;
            cairo_curve_to(cr, x0 + 3.4, y - depth - lift * std::sin((i + 0.5) / 5.0 * M_PI),
                           x0 + 10.2, y - depth - lift * std::sin((i + 0.5) / 5.0 * M_PI), x0 + 13.6, y);
        }
    };
    // The lower valve.
    scallop(h - 34, 6, 4);
    cairo_curve_to(cr, cx + 30, h - 8, cx - 30, h - 8, cx - 34, h - 34);
    cairo_close_path(cr);
    SetLitGradient(cr, cx - 34, h - 46, 68, 38, shell);
    FillOutlined(cr, 1.6);
    for (int i = -2; i <= 2; ++i) Line(cr, cx + i * 13, h - 32, cx + i * 4, h - 12, Darker(shell, 0.3), 1.0, 0.7);
    if (open) {
        // The upper valve thrown back and the mantle between the lips.
        scallop(h - 40, 6, 4);
        cairo_curve_to(cr, cx + 30, 2, cx - 30, 2, cx - 34, h - 40);
        cairo_close_path(cr);
        SetLitGradient(cr, cx - 34, 4, 68, h - 44, Lighter(shell, 0.15));
        FillOutlined(cr, 1.6);
        for (int i = -2; i <= 2; ++i) Line(cr, cx + i * 13, h - 44, cx + i * 5, 12, Darker(shell, 0.25), 1.0, 0.6);
        cairo_move_to(cr, cx - 32, h - 38);
        cairo_curve_to(cr, cx - 20, h - 50, cx + 20, h - 50, cx + 32, h - 38);
        cairo_curve_to(cr, cx + 20, h - 24, cx - 20, h - 24, cx - 32, h - 38);
        cairo_close_path(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(cx - 32, 0, cx + 32, 0);
        cairo_pattern_add_color_stop_rgb(p, 0, 0.15, 0.35, 0.7);
        cairo_pattern_add_color_stop_rgb(p, 0.5, 0.35, 0.75, 0.85);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.45, 0.3, 0.75);
        cairo_set_source(cr, p);
        FillOutlined(cr, 1.3);
        cairo_pattern_destroy(p);
        Rand rnd(4);
        for (int i = 0; i < 14; ++i) {
            Ellipse(cr, cx + rnd.Range(-26, 26), h - 38 + rnd.Range(-5, 5), 1.6, 1.2);
            SetColor(cr, i % 2 ? pal::kSeaShallow : pal::kFoam, 0.8);
            cairo_fill(cr);
        }
    } else {
        // Shut: the upper valve closed down over the lower one.
        scallop(h - 32, -4, -3);
        cairo_curve_to(cr, cx + 32, h - 56, cx - 32, h - 56, cx - 34, h - 32);
        cairo_close_path(cr);
        SetLitGradient(cr, cx - 34, h - 56, 68, 26, Lighter(shell, 0.1));
        FillOutlined(cr, 1.6);
        for (int i = -2; i <= 2; ++i) Line(cr, cx + i * 13, h - 34, cx + i * 5, h - 50, Darker(shell, 0.25), 1.0, 0.6);
        Highlight(cr, cx - 10, h - 44, 14, 5, 0.4);
    }
    cairo_restore(cr);
}

void Grave(cairo_t* cr, const Frame& f) {
    // One grave of the graveyard's grid: an earth mound with grass and one
    // of four markers (a rounded headstone, a lashed wooden post, a cairn
    // with a shell, a carved stone slab).
    const double cx = f.w / 2;
    GroundShadow(cr, cx + 2, 47, 19, 6, 0.3);
    Ellipse(cr, cx, 45, 18, 8);
    SetLitGradient(cr, cx - 18, 37, 36, 16, pal::kBark);
    FillOutlined(cr, 1.2);
    Ellipse(cr, cx - 4, 42, 9, 3);
    SetColor(cr, pal::kWhite, 0.15);
    cairo_fill(cr);
    switch (f.index % 4) {
    case 0:
        cairo_move_to(cr, cx - 10, 42);
        cairo_line_to(cr, cx - 10, 20);
        cairo_arc(cr, cx, 20, 10, M_PI, 2 * M_PI);
        cairo_line_to(cr, cx + 10, 42);
        cairo_close_path(cr);
        SetLitGradient(cr, cx - 10, 10, 20, 32, pal::kStone);
        FillOutlined(cr, 1.4);
        cairo_arc(cr, cx, 24, 4, 0, 1.6 * M_PI);
        cairo_arc(cr, cx + 1, 24, 1.6, 1.6 * M_PI, 3.2 * M_PI);
        Stroke(cr, pal::kStoneDark, 1.1, 0.8);
        Highlight(cr, cx - 4, 18, 4, 5, 0.3);
        break;
    case 1:
        RoundRect(cr, cx - 2.5, 8, 5, 36, 1.5);
        SetLitGradient(cr, cx - 2.5, 8, 5, 36, pal::kWood);
        FillOutlined(cr, 1.3);
        RoundRect(cr, cx - 10, 16, 20, 5, 1.5);
        SetLitGradient(cr, cx - 10, 16, 20, 5, pal::kWood);
        FillOutlined(cr, 1.3);
        Line(cr, cx - 3, 16, cx + 3, 21, pal::kBarkDark, 1.2);
        Line(cr, cx + 3, 16, cx - 3, 21, pal::kBarkDark, 1.2);
        break;
    case 2:
        for (int i = 0; i < 4; ++i) {
            static const double stones[4][3] = {{-7, 40, 7}, {6, 40, 6.5}, {-1, 32, 6}, {0, 25, 4.5}};
            const double x = cx + stones[i][0], y = stones[i][1], s = stones[i][2];
            Ellipse(cr, x, y, s, s * 0.7);
            SetLitGradient(cr, x - s, y - s, 2 * s, 2 * s, i % 2 ? pal::kStone : pal::kStoneLight);
            FillOutlined(cr, 1.2);
        }
        cairo_move_to(cr, cx - 5, 20);
        cairo_curve_to(cr, cx - 4, 12, cx + 4, 12, cx + 5, 20);
        cairo_close_path(cr);
        SetLitGradient(cr, cx - 5, 12, 10, 8, pal::kCoral);
        FillOutlined(cr, 1.0);
        break;
    default:
        RoundRect(cr, cx - 8, 14, 16, 30, 3);
        SetLitGradient(cr, cx - 8, 14, 16, 30, pal::kStoneLight);
        FillOutlined(cr, 1.4);
        for (int k = 0; k < 3; ++k) Line(cr, cx - 4, 22 + k * 6, cx + 4, 22 + k * 6, pal::kStoneDark, 1.0, 0.7);
        break;
    }
    Tuft(cr, cx - 14, 47, 0.9, pal::kLeaf);
    Tuft(cr, cx + 13, 48, 0.8, pal::kLeaf);
}


// One of the eight bushes grown over the roster plaque, each its own shape:
// a leafy dome lit from the upper left, some in flower or with berries.
void RosterBush(cairo_t* cr, const Frame& f) {
    const double w = f.w, h = f.h, cx = w / 2;
    Rand rnd(uint32_t(179 + f.index * 31));
    const double rx = rnd.Range(26, 34), ry = rnd.Range(19, 25), cy = h - 6 - ry;
    GroundShadow(cr, cx + 4, h - 6, rx + 4, 5, 0.32);
    cairo_move_to(cr, cx - rx, h - 6);
    cairo_curve_to(cr, cx - rx - 4, cy - ry * 0.4, cx - rx * 0.5, cy - ry * 1.1, cx, cy - ry);
    cairo_curve_to(cr, cx + rx * 0.5, cy - ry * 1.1, cx + rx + 4, cy - ry * 0.4, cx + rx, h - 6);
    cairo_close_path(cr);
    SetLitGradient(cr, cx - rx, cy - ry, 2 * rx, 2 * ry + 6, pal::kLeafDark);
    FillOutlined(cr, 1.5);
    // Leaves from the back and bottom to the lit top-left.
    for (int i = 0; i < 56; ++i) {
        const double a = rnd.Range(M_PI, 2 * M_PI), d = std::sqrt(rnd.Unit());
        const double x = cx + std::cos(a) * rx * 1.02 * d, y = h - 8 + std::sin(a) * (h - 8 - cy + ry * 0.8) * d;
        const double out = std::atan2(y - (h - 4), x - cx) + rnd.Range(-0.5, 0.5), l = rnd.Range(8, 12);
        const double lit = std::clamp(0.5 - (x - cx) / rx * 0.3 - (y - cy) / ry * 0.4, 0.0, 1.0);
        Leaf(cr, x, y, x + std::cos(out) * l, y + std::sin(out) * l, l * 0.32);
        SetColor(cr, Mix(pal::kLeafDark, pal::kLeafLight, lit * rnd.Range(0.6, 1.0)));
        FillOutlined(cr, 0.7);
    }
    const int bloom = f.index % 3;  // 0 plain, 1 flowering, 2 berries
    for (int i = 0; bloom && i < 6; ++i) {
        const double x = cx + rnd.Range(-rx * 0.7, rx * 0.7), y = rnd.Range(cy - ry * 0.5, h - 14);
        if (bloom == 1) {
            Flower(cr, x, y, 3.6, f.index % 2 ? pal::kPink : pal::kWhite);
        } else {
            Ellipse(cr, x, y, 2.2, 2.2);
            SetColor(cr, pal::kRed);
            FillOutlined(cr, 0.7);
        }
    }
}

// A heap of the ruins' rubble, three kinds: rough rocks, cut blocks with a
// column drum, and a broken carved slab in weeds.
void Rubble(cairo_t* cr, const Frame& f) {
    const double w = f.w, h = f.h, cx = w / 2;
    Rand rnd(uint32_t(401 + f.index * 17));
    GroundShadow(cr, cx + 4, h - 10, w * 0.44, 9, 0.32);
    auto rock = [&](double x, double y, double s, Rgb c) {
        const int n = 7;
        double pts[2 * n];
        for (int k = 0; k < n; ++k) {
            const double a = k * 2 * M_PI / n, r = s * rnd.Range(0.75, 1.05);
            pts[2 * k] = x + std::cos(a) * r;
            pts[2 * k + 1] = y + std::sin(a) * r * 0.7;
        }
        Polygon(cr, pts, n);
        SetLitGradient(cr, x - s, y - s, 2 * s, 2 * s, c);
        FillOutlined(cr, 1.2);
        Highlight(cr, x - s * 0.3, y - s * 0.3, s * 0.5, s * 0.3, 0.3);
    };
    switch (f.index % 3) {
    case 0:
        for (int i = 0; i < 11; ++i) {
            const double row = i < 5 ? 0 : i < 9 ? 1 : 2;
            rock(cx - 30 + (i - (row == 0 ? 0 : row == 1 ? 5 : 9)) * 15 + row * 8 + rnd.Range(-3, 3),
                 h - 16 - row * 12, rnd.Range(8, 12) - row, i % 2 ? pal::kStone : pal::kStoneDark);
        }
        break;
    case 1:
        Block(cr, cx - 36, h - 30, 30, 18, pal::kStone, 1.4);
        Block(cr, cx - 4, h - 26, 34, 16, pal::kStoneLight, 1.4);
        Block(cr, cx - 22, h - 44, 28, 16, pal::kStoneLight, 1.4);
        // A fallen column drum, end on.
        Ellipse(cr, cx + 26, h - 40, 12, 9);
        SetLitGradient(cr, cx + 14, h - 49, 24, 18, pal::kStoneLight);
        FillOutlined(cr, 1.4);
        Ellipse(cr, cx + 26, h - 40, 6, 4.5);
        SetColor(cr, pal::kStoneDark, 0.5);
        cairo_fill(cr);
        rock(cx - 38, h - 12, 6, pal::kStoneDark);
        rock(cx + 38, h - 14, 5, pal::kStone);
        break;
    default:
        cairo_save(cr);
        cairo_translate(cr, cx, h - 30);
        cairo_rotate(cr, -0.18);
        RoundRect(cr, -34, -12, 60, 22, 3);
        SetLitGradient(cr, -34, -12, 60, 22, pal::kStoneLight);
        FillOutlined(cr, 1.4);
        // Carved waves on the slab, broken off at the right.
        cairo_move_to(cr, -28, -1);
        for (double x = -28; x < 14; x += 8) cairo_curve_to(cr, x + 2, -5, x + 6, -5, x + 8, -1);
        Stroke(cr, pal::kStoneDark, 1.2, 0.8);
        cairo_restore(cr);
        rock(cx + 30, h - 20, 10, pal::kStone);
        rock(cx - 30, h - 14, 8, pal::kStoneDark);
        Vine(cr, cx - 20, h - 12, cx + 6, h - 38, -6, 4);
        break;
    }
    for (int i = 0; i < 4; ++i) Tuft(cr, rnd.Range(12, w - 12), h - rnd.Range(6, 12), 1.0, pal::kLeaf);
}


// A thatched roof over [x0, x1] with its eaves at y and its ridge at top,
// with straw lines and an outline.
void ThatchRoof(cairo_t* cr, double x0, double x1, double y, double top, Rgb c) {
    const double mid = (x0 + x1) / 2;
    cairo_move_to(cr, x0, y);
    cairo_curve_to(cr, x0 + 8, y - 6, mid - 8, top + 2, mid, top);
    cairo_curve_to(cr, mid + 8, top + 2, x1 - 8, y - 6, x1, y);
    cairo_curve_to(cr, mid, y + 4, mid, y + 4, x0, y);
    cairo_close_path(cr);
    SetLitGradient(cr, x0, top, x1 - x0, y - top + 4, c);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    for (int i = 0; i <= 12; ++i) {
        const double x = x0 + (x1 - x0) * i / 12.0;
        cairo_move_to(cr, x, y + 4);
        cairo_line_to(cr, mid + (x - mid) * 0.25, top);
    }
    SetColor(cr, Darker(c, 0.35), 0.5);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    cairo_restore(cr);
    SetColor(cr, pal::kOutline);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

// The healing hut at medicine levels 1-3: a small hut with drying herbs,
// a bigger one with a sign, then a long house with a sick bed under an
// awning and an herb garden.
void Hospital(cairo_t* cr, const Frame& f) {
    const double w = f.w, h = f.h, cx = w / 2;
    const int level = f.index;
    Rand rnd(94);
    GroundShadow(cr, cx + 5, h - 10, w * (0.3 + level * 0.07), 9, 0.32);
    const double hw = 30 + level * (level == 2 ? 7 : 10), top = h - 46 - level * 6;
    const double x0 = cx - hw, x1 = cx + hw;
    RoundRect(cr, x0, top, 2 * hw, h - 12 - top, 4);
    SetLitGradient(cr, x0, top, 2 * hw, h - 12 - top, pal::kWoodLight);
    FillOutlined(cr, 1.6);
    for (double x = x0 + 6; x < x1 - 3; x += 7) Line(cr, x, top + 3, x, h - 14, pal::kWood, 1.0, 0.7);
    RoundRect(cr, cx - 8, h - 40, 16, 28, 7);  // doorway
    SetColor(cr, pal::kBarkDark);
    FillOutlined(cr, 1.2);
    if (level == 2) {
        // A leaf awning over a sick bed at the right.
        for (double x : {x1 + 2, x1 + 18}) Line(cr, x, h - 36, x, h - 12, pal::kBarkDark, 2.2);
        const double awn[] = {x1 - 4, h - 42, x1 + 22, h - 38, x1 + 21, h - 32, x1 - 4, h - 34};
        Polygon(cr, awn, 4);
        SetLitGradient(cr, x1 - 4, h - 42, 26, 10, pal::kLeaf);
        FillOutlined(cr, 1.2);
        RoundRect(cr, x1 + 1, h - 22, 20, 6, 2);
        SetLitGradient(cr, x1 + 1, h - 22, 20, 6, pal::kCream);
        FillOutlined(cr, 1.0);
        Ellipse(cr, x1 + 6, h - 24, 3, 2.2);
        SetColor(cr, pal::kWhite);
        FillOutlined(cr, 0.8);
    }
    ThatchRoof(cr, x0 - 10, x1 + 10, top + 6, top - 30 - level * 4, pal::kThatch);
    // The healer's sign: a red cross on a white board.
    const double sx = cx + hw * 0.5, sy = top + 8;
    RoundRect(cr, sx - 8, sy, 16, 14, 2);
    SetColor(cr, pal::kCream);
    FillOutlined(cr, 1.1);
    cairo_rectangle(cr, sx - 1.8, sy + 2.5, 3.6, 9);
    cairo_rectangle(cr, sx - 5, sy + 5.2, 10, 3.6);
    SetColor(cr, pal::kRed);
    cairo_fill(cr);
    // Herb bundles drying under the eaves.
    for (int i = 0; i < 2 + level; ++i) {
        const double bx = x0 + 8 + i * 9, by = top + 6;
        Line(cr, bx, by, bx, by + 5, pal::kBarkDark, 0.8);
        Leaf(cr, bx, by + 4, bx + (i % 2 ? 2 : -2), by + 14, 2.6);
        SetColor(cr, i % 2 ? pal::kLeaf : pal::kLeafDark);
        FillOutlined(cr, 0.7);
    }
    if (level >= 1)
        for (int i = 0; i < 4 + level * 2; ++i) {
            const double x = x0 - 4 + i * 7, y = h - 8 - (i % 2) * 3;
            if (x > cx - 12) break;
            Tuft(cr, x, y, 0.9, pal::kLeafDark);
            Flower(cr, x, y - 6, 2.4, i % 3 ? pal::kPink : pal::kWhite);
        }
    for (int i = 0; i < 4; ++i) Tuft(cr, rnd.Range(8, w - 8), h - rnd.Range(6, 10), 1.0, pal::kLeaf);
}

// The village food basket, filling from empty (0) to heaped (4).
void FoodBin(cairo_t* cr, const Frame& f) {
    const double w = f.w, h = f.h, cx = w / 2;
    const int fill = f.index;
    Rand rnd(95);
    (void)w;
    GroundShadow(cr, cx + 3, h - 6, 30, 5, 0.32);
    const double rimY = 26, rx = 27;
    // Inside of the basket behind the food.
    Ellipse(cr, cx, rimY, rx, 7);
    SetColor(cr, pal::kBarkDark);
    FillOutlined(cr, 1.3);
    // The food heap, one more layer for each step of the store.
    for (int layer = 0; layer < fill; ++layer) {
        const int count = 7 - layer;
        const double spread = (rx - 5) * (1 - layer * 0.2);
        for (int k = 0; k < count; ++k) {
            const int i = layer * 7 + k;
            const double x = cx - spread + 2 * spread * (k + 0.5) / count + rnd.Range(-1.5, 1.5);
            const double y = rimY + 1 - layer * 4.5 + rnd.Range(-1.2, 1.2);
            switch (i % 4) {
            case 0:
                Leaf(cr, x - 5, y - 3, x + 5, y + 3, 2.4);
                SetLitGradient(cr, x - 6, y - 4, 12, 8, pal::kBanana);
                FillOutlined(cr, 0.9);
                break;
            case 3:
                Ellipse(cr, x, y, 4.2, 4.2);  // a coconut
                SetLitGradient(cr, x - 4, y - 4, 8, 8, pal::kBark);
                FillOutlined(cr, 0.9);
                break;
            default:
                Ellipse(cr, x, y, 4.5, 4);
                SetLitGradient(cr, x - 5, y - 5, 10, 9, i % 4 == 1 ? pal::kMango : pal::kPapaya);
                FillOutlined(cr, 0.9);
                Highlight(cr, x, y, 3, 3, 0.5);
                break;
            }
        }
    }
    // The woven basket body.
    cairo_move_to(cr, cx - rx, rimY);
    cairo_curve_to(cr, cx - rx + 1, h - 12, cx - rx + 6, h - 8, cx, h - 8);
    cairo_curve_to(cr, cx + rx - 6, h - 8, cx + rx - 1, h - 12, cx + rx, rimY);
    cairo_curve_to(cr, cx + rx * 0.6, rimY + 8, cx - rx * 0.6, rimY + 8, cx - rx, rimY);
    cairo_close_path(cr);
    SetLitGradient(cr, cx - rx, rimY, 2 * rx, h - 8 - rimY, pal::kThatch);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    for (int row = 0; row < 6; ++row)
        for (int i = 0; i < 9; ++i) {
            const double x = cx - rx + i * 7 + (row % 2) * 3.5, y = rimY + 6 + row * 5;
            Ellipse(cr, x, y, 3, 1.8);
            SetColor(cr, (i + row) % 2 ? pal::kBambooDark : pal::kWoodLight, 0.5);
            cairo_fill(cr);
        }
    cairo_restore(cr);
    SetColor(cr, pal::kOutline);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The rim band in front.
    cairo_move_to(cr, cx - rx, rimY);
    cairo_curve_to(cr, cx - rx * 0.6, rimY + 8, cx + rx * 0.6, rimY + 8, cx + rx, rimY);
    SetColor(cr, pal::kOutline);
    cairo_set_line_width(cr, 4.2);
    cairo_stroke_preserve(cr);
    SetColor(cr, pal::kBamboo);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
}

// Bamboo scaffolding: lashed poles, braces, two plank decks and a ladder.
void Scaffolding(cairo_t* cr, const Frame& f) {
    const double w = f.w, h = f.h;
    GroundShadow(cr, w / 2 + 4, h - 6, w * 0.42, 6, 0.3);
    auto pole = [&](double x0, double y0, double x1, double y1, double r) {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        SetColor(cr, pal::kOutline);
        cairo_set_line_width(cr, 2 * r + 2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke_preserve(cr);
        SetColor(cr, pal::kBamboo);
        cairo_set_line_width(cr, 2 * r);
        cairo_stroke_preserve(cr);
        SetColor(cr, pal::kWhite, 0.35);
        cairo_set_line_width(cr, r * 0.6);
        cairo_stroke(cr);
        // Nodes of the bamboo.
        const double len = std::hypot(x1 - x0, y1 - y0);
        for (double d = 14; d < len - 6; d += 18) {
            const double x = x0 + (x1 - x0) * d / len, y = y0 + (y1 - y0) * d / len;
            const double nx = -(y1 - y0) / len * r, ny = (x1 - x0) / len * r;
            Line(cr, x - nx, y - ny, x + nx, y + ny, pal::kBambooDark, 1.1);
        }
    };
    auto lash = [&](double x, double y) {
        Line(cr, x - 2.5, y - 2.5, x + 2.5, y + 2.5, pal::kBarkDark, 1.4);
        Line(cr, x + 2.5, y - 2.5, x - 2.5, y + 2.5, pal::kBarkDark, 1.4);
    };
    const double xs[3] = {14, w / 2, w - 14};
    // Back braces, then the poles, then the decks.
    pole(xs[0], h - 14, xs[1], 50, 1.6);
    pole(xs[1], h - 14, xs[2], 50, 1.6);
    for (double x : xs) pole(x, h - 6, x, 6, 2.6);
    for (double y : {50.0, 92.0}) {
        RoundRect(cr, 6, y - 4, w - 12, 7, 2);
        SetLitGradient(cr, 6, y - 4, w - 12, 7, pal::kWood);
        FillOutlined(cr, 1.3);
        for (double x = 22; x < w - 10; x += 16) Line(cr, x, y - 3, x, y + 2, pal::kBarkDark, 0.8, 0.6);
        for (double x : xs) lash(x, y);
    }
    pole(6, 20, w - 6, 20, 1.8);
    for (double x : xs) lash(x, 20);
    // A ladder leaning on the lower deck, a bucket up top.
    for (double dx : {0.0, 9.0}) pole(62 + dx, h - 6, 72 + dx, 48, 1.2);
    for (int i = 0; i < 5; ++i) {
        const double t = (i + 1) / 6.0, y = h - 6 - t * (h - 54), x = 62 + t * 10;
        Line(cr, x, y, x + 9, y, pal::kBambooDark, 1.4);
    }
    RoundRect(cr, 22, 36, 12, 10, 2);
    SetLitGradient(cr, 22, 36, 12, 10, pal::kBark);
    FillOutlined(cr, 1.0);
}

// The chief's robe of red and gold feathers laid over a rock, waiting for a
// new chief.
void Cape(cairo_t* cr, const Frame& f) {
    const double w = f.w, h = f.h, cx = w / 2;
    GroundShadow(cr, cx + 2, h - 6, 16, 4, 0.32);
    Ellipse(cr, cx, h - 13, 15, 9);
    SetLitGradient(cr, cx - 15, h - 22, 30, 18, pal::kStone);
    FillOutlined(cr, 1.3);
    cairo_move_to(cr, cx - 8, 8);
    cairo_curve_to(cr, cx - 3, 6, cx + 3, 6, cx + 8, 8);
    cairo_curve_to(cr, cx + 14, 16, cx + 17, 24, cx + 16, h - 10);
    cairo_curve_to(cr, cx + 6, h - 7, cx - 6, h - 7, cx - 16, h - 10);
    cairo_curve_to(cr, cx - 17, 24, cx - 14, 16, cx - 8, 8);
    cairo_close_path(cr);
    SetLitGradient(cr, cx - 17, 6, 34, h - 14, Hex(0xc8321e));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    // Rows of feather scallops, gold and red.
    for (int row = 0; row < 6; ++row)
        for (int i = -4; i <= 4; ++i) {
            const double x = cx + i * 4 + (row % 2) * 2, y = 11 + row * 4.5;
            cairo_arc(cr, x, y, 2.4, 0, M_PI);
            SetColor(cr, row % 3 == 1 ? pal::kGold : Hex(0x9a2012), 0.85);
            cairo_set_line_width(cr, 1.1);
            cairo_stroke(cr);
        }
    cairo_restore(cr);
    SetColor(cr, pal::kOutline);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    // The gold collar.
    cairo_move_to(cr, cx - 8, 8);
    cairo_curve_to(cr, cx - 4, 13, cx + 4, 13, cx + 8, 8);
    SetColor(cr, pal::kOutline);
    cairo_set_line_width(cr, 3.6);
    cairo_stroke_preserve(cr);
    SetColor(cr, pal::kGold);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
}

// The plans the drawers find, scratched on a bark sheet: the bath's pool
// with its ring of blocks and columns, or the statue with the ropes and
// the arc she is to be hauled up along.
void Plans(cairo_t* cr, const Frame& f, bool bath) {
    const double w = f.w, h = f.h, cx = w / 2, cy = h / 2 + 1;
    cairo_move_to(cr, 5, 8);
    cairo_curve_to(cr, 20, 4, 60, 10, w - 5, 6);
    cairo_line_to(cr, w - 4, h - 8);
    cairo_curve_to(cr, 60, h - 4, 20, h - 10, 4, h - 6);
    cairo_close_path(cr);
    SetLitGradient(cr, 4, 4, w - 8, h - 8, pal::kParchment);
    FillOutlined(cr, 1.4);
    const Rgb ink = pal::kSeaDeep;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (bath) {
        Ellipse(cr, cx, cy + 2, 24, 13);
        Stroke(cr, ink, 1.3, 0.85);
        Ellipse(cr, cx, cy + 2, 18, 9);
        Stroke(cr, ink, 0.9, 0.7);
        for (int i = 0; i < 12; ++i) {
            const double a = i * M_PI / 6;
            Line(cr, cx + std::cos(a) * 18, cy + 2 + std::sin(a) * 9, cx + std::cos(a) * 24, cy + 2 + std::sin(a) * 13, ink, 0.8, 0.7);
        }
        for (double x : {cx - 30, cx + 30}) {
            cairo_rectangle(cr, x - 2.5, cy - 14, 5, 14);
            Stroke(cr, ink, 1.0, 0.8);
        }
        for (int i = 0; i < 3; ++i) Line(cr, cx - 10 + i * 6, cy + 16 + i * 1.5, cx - 4 + i * 6, cy + 16 + i * 1.5, ink, 0.9, 0.7);
    } else {
        // The figure lying, the arc, the figure standing.
        Line(cr, cx - 34, cy + 12, cx - 12, cy + 12, ink, 2.2, 0.8);
        Ellipse(cr, cx - 36, cy + 12, 2.6, 2.6);
        Stroke(cr, ink, 1.0, 0.8);
        cairo_arc(cr, cx - 6, cy + 12, 20, -M_PI * 0.95, -M_PI * 0.55);
        Stroke(cr, ink, 0.9, 0.7);
        const double tip[] = {cx - 12, cy - 8, cx - 8, cy - 5, cx - 13, cy - 3};
        Polygon(cr, tip, 3);
        SetColor(cr, ink, 0.7);
        cairo_fill(cr);
        const double body[] = {cx + 10, cy + 12, cx + 22, cy + 12, cx + 19, cy - 8, cx + 13, cy - 8};
        Polygon(cr, body, 4);
        Stroke(cr, ink, 1.1, 0.85);
        Ellipse(cr, cx + 16, cy - 12, 3.5, 3.5);
        Stroke(cr, ink, 1.0, 0.85);
        const double crown[] = {cx + 13, cy - 15, cx + 14, cy - 19, cx + 16, cy - 16, cx + 18, cy - 19, cx + 19, cy - 15};
        Polygon(cr, crown, 5);
        Stroke(cr, ink, 0.8, 0.85);
        cairo_rectangle(cr, cx + 7, cy + 12, 18, 5);
        Stroke(cr, ink, 1.0, 0.8);
        for (int i = 0; i < 3; ++i) Line(cr, cx + 16, cy - 6, cx + 30, cy - 14 + i * 6, ink, 0.6, 0.6);
    }
}


// A clump of jungle foliage: a lit ball of leaves with leaf tips at its rim.
void LeafClump(cairo_t* cr, double x, double y, double r, Rand& rnd, double light) {
    const Rgb base = Mix(pal::kJungle, pal::kLeaf, light);
    for (int i = 0; i < 9; ++i) {
        const double a = i * 2 * M_PI / 9 + rnd.Range(-0.2, 0.2);
        const double tx = x + std::cos(a) * r * 1.15, ty = y + std::sin(a) * r * 1.15;
        Leaf(cr, x + std::cos(a) * r * 0.5, y + std::sin(a) * r * 0.5, tx, ty, r * 0.32);
        SetColor(cr, Darker(base, 0.15));
        FillOutlined(cr, 1.0);
    }
    // Three overlapping lobes: outlined together, then filled over the
    // inner outlines so the crown reads as one lumpy shape.
    const double lobes[3][3] = {{-0.35, 0.1, 0.7}, {0.35, 0.15, 0.68}, {0.0, -0.3, 0.72}};
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& l : lobes) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, x + l[0] * r, y + l[1] * r, l[2] * r, 0, 2 * M_PI);
        }
        if (pass == 0) {
            SetColor(cr, pal::kOutline);
            cairo_set_line_width(cr, 2.4);
            cairo_stroke(cr);
        } else {
            SetLitGradient(cr, x - r, y - r, 2 * r, 2 * r, base);
            cairo_fill(cr);
        }
    }
    for (int i = 0; i < 4; ++i) {
        const double lx = x - r * 0.5 + rnd.Range(-r * 0.2, r * 0.5), ly = y - r * 0.45 + rnd.Range(-r * 0.2, r * 0.4);
        Leaf(cr, lx, ly, lx + r * 0.35, ly - r * 0.2, r * 0.12);
        SetColor(cr, Lighter(base, 0.35), 0.8);
        cairo_fill(cr);
    }
}

// A vine hanging straight down from (x, y) with leaves along it.
void HangingVine(cairo_t* cr, double x, double y, double len, Rand& rnd) {
    Vine(cr, x, y, x + rnd.Range(-6, 6), y + len, rnd.Range(-8, 8), int(len / 10));
}

// The jungle canopy over the island's top-left corner, hiding what lies
// beneath until the door is opened: dense crowns down to a lumpy edge
// running from the top right to the bottom left, vines hanging from it.
void Canopy(cairo_t* cr, const Frame& f) {
    const double w = f.w, h = f.h;
    Rand rnd(148);
    auto edge = [&](double x) { return h * 0.92 * std::pow(std::max(0.0, 1 - x / w), 0.7); };
    cairo_move_to(cr, 0, 0);
    for (double x = 0; x <= w; x += 10) cairo_line_to(cr, x, edge(x));
    cairo_line_to(cr, w, 0);
    cairo_close_path(cr);
    SetColor(cr, pal::kJungle);
    cairo_fill(cr);
    // Crowns from the deep interior out to the lit edge.
    for (int pass = 0; pass < 3; ++pass)
        for (int i = 0; i < 40; ++i) {
            const double x = rnd.Range(-10, w - 20), e = edge(x);
            if (e < 20) continue;
            const double depth = pass == 2 ? rnd.Range(0.85, 1.0) : pass == 1 ? rnd.Range(0.55, 0.9) : rnd.Range(0.0, 0.6);
            const double y = e * depth, r = rnd.Range(22, 38) * (pass == 2 ? 0.8 : 1.0);
            LeafClump(cr, x, y, r, rnd, 0.15 + pass * 0.25 + rnd.Range(0, 0.15));
        }
    for (int i = 0; i < 12; ++i) {
        const double x = rnd.Range(20, w * 0.8);
        HangingVine(cr, x, edge(x) - 6, rnd.Range(24, 60), rnd);
    }
}

// A branch of a great tree reaching in from the top right, heavy with
// leaves, that villagers walk beneath.
void TreeOverhang(cairo_t* cr, const Frame& f) {
    const double w = f.w, h = f.h;
    Rand rnd(155);
    cairo_move_to(cr, w + 4, 6);
    cairo_curve_to(cr, w * 0.7, 20, w * 0.45, 36, w * 0.12, 62);
    cairo_line_to(cr, w * 0.14, 70);
    cairo_curve_to(cr, w * 0.45, 48, w * 0.7, 34, w + 4, 26);
    cairo_close_path(cr);
    SetLitGradient(cr, 0, 6, w, 64, pal::kBark);
    FillOutlined(cr, 1.6);
    for (int i = 0; i < 16; ++i) {
        const double t = rnd.Unit(), x = w * (1 - t * 0.85), y = 12 + t * 52 + rnd.Range(-22, 14);
        LeafClump(cr, x, y, rnd.Range(16, 28), rnd, rnd.Range(0.3, 0.8));
    }
    for (int i = 0; i < 5; ++i) HangingVine(cr, rnd.Range(30, w - 20), rnd.Range(50, 80), rnd.Range(30, h - 90), rnd);
}


// Flowers laid on a grave, three offerings: a posy of hibiscus tied with
// a leaf, a ring of frangipani, and a few blossoms strewn in the grass.
void GraveFlowers(cairo_t* cr, const Frame& f) {
    const double w = f.w, h = f.h, cx = w / 2;
    Rand rnd(131 + f.index);
    GroundShadow(cr, cx + 1, h - 6, 16, 3.5, 0.25);
    switch (f.index % 3) {
    case 0:
        for (int i = -2; i <= 2; ++i) {
            Line(cr, cx + 8, h - 6, cx - 4 + i * 3, h - 16 - std::abs(i), pal::kLeafDark, 1.2);
        }
        for (int i = -1; i <= 1; ++i) {
            Leaf(cr, cx + 2, h - 10, cx - 8 + i * 4, h - 22 + std::abs(i) * 3, 2.6);
            SetColor(cr, pal::kLeaf);
            FillOutlined(cr, 0.7);
        }
        for (int i = 0; i < 3; ++i) Flower(cr, cx - 8 + i * 5, h - 18 + (i % 2) * 4, 4.4, i == 1 ? pal::kPink : pal::kRed);
        Line(cr, cx + 3, h - 11, cx + 5, h - 7, pal::kGold, 2.0);
        break;
    case 1:
        for (int i = 0; i < 9; ++i) {
            const double a = i * 2 * M_PI / 9;
            Leaf(cr, cx + std::cos(a) * 9, h - 12 + std::sin(a) * 4.5, cx + std::cos(a + 0.5) * 12, h - 12 + std::sin(a + 0.5) * 6, 1.8);
            SetColor(cr, pal::kLeafDark);
            FillOutlined(cr, 0.6);
            Flower(cr, cx + std::cos(a) * 9, h - 12 + std::sin(a) * 4.5, 3.4, i % 2 ? pal::kWhite : pal::kCream);
        }
        break;
    default:
        for (int i = 0; i < 6; ++i) {
            const double x = rnd.Range(6, w - 6), y = rnd.Range(h - 16, h - 5);
            Tuft(cr, x, y + 3, 0.8, pal::kLeaf);
            Flower(cr, x, y - 2, 3.2, i % 3 == 0 ? pal::kPink : i % 3 == 1 ? pal::kSun : pal::kWhite);
        }
        break;
    }
}

}  // namespace

bool PaintLandmark(cairo_t* cr, const Frame& f) {
    switch (f.variant) {
    case kObjStatueFallen: StatueFallen(cr, f); return true;
    case kObjStatueErect: StatueErect(cr, f); return true;
    case kObjBathDamaged: BathDamaged(cr, f); return true;
    case kObjBathFilled: BathFilled(cr, f); return true;
    case kObjAlchemyLab: AlchemyLab(cr, f); return true;
    case kObjScienceLab: ScienceLab(cr, f); return true;
    case kObjLabPiece0: case kObjLabPiece1: case kObjLabPiece2: case kObjLabPiece3:
    case kObjLabPiece4:
        GroundShadow(cr, f.w / 2, f.h - 6, 16, 4);
        DrawLabPiece(cr, f.w / 2, f.h / 2 + 2, f.variant - kObjLabPiece0, 1.05);
        return true;
    case kObjDoor: Door(cr, f); return true;
    case kObjDoorFrame: DoorFrame(cr, f); return true;
    case kObjDoorKeysSmall: KeyGem(cr, f.w / 2, f.h / 2, f.w / 2 - 2, f.index, false); return true;
    case kObjDoorKeys: KeyGem(cr, f.w / 2, f.h / 2, f.w / 2 - 6, f.index, true); return true;
    case kObjSunDisk: SunDisk(cr, f); return true;
    case kObjClam: GiantClam(cr, f); return true;
    case kObjRosterBush: RosterBush(cr, f); return true;
    case kObjRubble: Rubble(cr, f); return true;
    case kObjHospital: Hospital(cr, f); return true;
    case kObjFoodBin: FoodBin(cr, f); return true;
    case kObjScaffolding: Scaffolding(cr, f); return true;
    case kObjCape: Cape(cr, f); return true;
    case kObjCanopy: Canopy(cr, f); return true;
    case kObjGraveFlowers: GraveFlowers(cr, f); return true;
    case kObjTreeOverhang: TreeOverhang(cr, f); return true;
    case kObjBathPlans: Plans(cr, f, true); return true;
    case kObjStatuePlans: Plans(cr, f, false); return true;
    default: return false;
    }
}

void PaintGrave(cairo_t* cr, const Frame& f) { Grave(cr, f); }

void PaintGem(cairo_t* cr, const Frame& f) {
    KeyGem(cr, f.w / 2, f.h / 2, f.w / 2 - 8, f.index, true);
}

}  // namespace art

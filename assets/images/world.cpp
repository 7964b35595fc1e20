// World objects and puzzle props, carried items and collectables, graves,
// the sunbeam and the fog. Props stand on the bottom of their pictures with
// a soft contact shadow, lit from the upper left.
#include <cmath>

#include "assets/images/canvas.h"
#include "assets/images/painters.h"

namespace art {

namespace {

void Shadowed(cairo_t* cr, const Frame& f, double rx = 0.42, double ry = 0.1) {
    GroundShadow(cr, f.w / 2 + 3, f.h * 0.88, f.w * rx, f.h * ry, 0.32);
}

// Draws a trunk 62 high whose foot is 8 above the lower edge, then seven leaves from its top. Kind
// 0 gets longer, narrower, drooping leaves; kinds 1 and 2 share one shape and differ just in the
// colour passed in. The fruit decals below repeat the same trunk height, so the two must be
// changed together.
void TreeBare(cairo_t* cr, const Frame& f, Rgb leaves, int kind) {
    Shadowed(cr, f, 0.3, 0.06);
    const double bx = f.w / 2, by = f.h - 8;
    cairo_move_to(cr, bx - 5, by);
    cairo_curve_to(cr, bx - 3, by - 30, bx - 4, by - 50, bx - 2, by - 62);
    cairo_line_to(cr, bx + 3, by - 62);
    cairo_curve_to(cr, bx + 3, by - 50, bx + 4, by - 30, bx + 6, by);
    cairo_close_path(cr);
    SetLitGradient(cr, bx - 6, by - 62, 12, 62, pal::kBark);
    FillOutlined(cr, 1.4);
    for (int i = 0; i < 7; ++i) {
        // The fan runs from 0.2 radians above the left horizontal to 0.2 above the right one, with
        // i = 3 straight up. For kind 0 the added 12 makes the outer leaves hang: at i = 0 the tip
        // goes sin(0.2) * 34 * 0.8, about 5 up, then 12 down, and ends about 7 below the crown,
        // while the middle tip stays 15 above it.
        double a = -M_PI + 0.2 + i * (M_PI - 0.4) / 6;
        double l = kind == 0 ? 34 : 26;
        Leaf(cr, bx, by - 62, bx + std::cos(a) * l, by - 62 + std::sin(a) * l * 0.8 + (kind == 0 ? 12 : 0), kind == 0 ? 7 : 9);
        SetLitGradient(cr, bx - l, by - 62 - l, 2 * l, l * 1.4, i % 2 ? leaves : Darker(leaves, 0.2));
        FillOutlined(cr, 1.2);
    }
}

// Kind 0 is a slanted leaf shape, kind 1 a nearly round ellipse and any other value a taller one.
// The shape scales with s, but its outline stays 1.0 wide. Both branches leave a path and a
// gradient for the shared FillOutlined, so a new kind must do the same.
void Fruit(cairo_t* cr, double x, double y, int kind, double s) {
    if (kind == 0) {
        Leaf(cr, x - 5 * s, y - 4 * s, x + 5 * s, y + 5 * s, 2.6 * s);
        SetLitGradient(cr, x - 6 * s, y - 5 * s, 12 * s, 10 * s, pal::kBanana);
    } else {
        Ellipse(cr, x, y, (kind == 1 ? 4.5 : 3.8) * s, (kind == 1 ? 5 : 6) * s);
        SetLitGradient(cr, x - 5 * s, y - 6 * s, 10 * s, 12 * s, kind == 1 ? pal::kMango : pal::kPapaya);
    }
    FillOutlined(cr, 1.0);
    Highlight(cr, x, y, 4 * s, 4 * s, 0.5);
}

void LabPiece(cairo_t* cr, double cx, double cy, int piece, double s) {
    DrawLabPiece(cr, cx, cy, piece, s);
}

}  // namespace

void PaintWorldObject(cairo_t* cr, const Frame& f) {
    // Landmarks are tried first and a true result ends the call, so a variant that PaintLandmark
    // takes never reaches the switch. A variant with no case there draws nothing further.
    if (PaintLandmark(cr, f)) return;
    const double w = f.w, h = f.h, cx = w / 2;
    Rand rnd(uint32_t(f.variant * 131 + f.index));
    switch (f.variant) {
    case kObjPuddle:
        Ellipse(cr, cx, h / 2, w * 0.45, h * 0.35);
        SetVerticalGradient(cr, 0, h, pal::kSeaShallow, pal::kSea, 0.7);
        cairo_fill_preserve(cr);
        SetColor(cr, pal::kSeaDeep, 0.5);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        Ellipse(cr, cx - 10, h / 2 - 3, 12, 3);
        SetColor(cr, pal::kFoam, 0.5);
        cairo_fill(cr);
        break;
    case kObjWoodpile:
        GroundShadow(cr, cx + 3, h - 8, w * 0.45, 6);
        for (int row = 0; row < 3; ++row)
            for (int i = 0; i < 4 - row; ++i) {
                // Rows hold 4, 3 and 2 logs. A row starts 8 further right than the one below, half
                // the spacing of 16, so its logs rest over the gaps: row 1 begins at x = 22,
                // between 14 and 30.
                double x = 14 + i * 16 + row * 8, y = h - 12 - row * 10;
                RoundRect(cr, x - 14, y - 5, 30, 10, 5);
                SetLitGradient(cr, x - 14, y - 5, 30, 10, pal::kBark);
                FillOutlined(cr, 1.2);
                Ellipse(cr, x + 13, y, 4, 5);
                SetColor(cr, pal::kWoodLight);
                FillOutlined(cr, 1);
            }
        break;
    case kObjHerbMagic:
    case kObjHerbNature: {
        const bool magic = f.variant == kObjHerbMagic;
        GroundShadow(cr, cx, h - 6, 14, 4);
        for (int i = 0; i < 7; ++i) {
            double a = -M_PI / 2 + (i - 3) * 0.35;
            Leaf(cr, cx, h - 6, cx + std::cos(a) * 20, h - 6 + std::sin(a) * 30, 4);
            SetLitGradient(cr, 0, 0, w, h, magic ? Mix(pal::kLeaf, pal::kMagic, 0.5) : pal::kLeaf);
            FillOutlined(cr, 1);
        }
        for (int i = 0; i < 3; ++i) {
            Star(cr, cx + (i - 1) * 10, 12 + (i % 2) * 6, 4, 1.8, 5);
            SetColor(cr, magic ? pal::kMagic : pal::kSun);
            FillOutlined(cr, 0.8);
        }
        break;
    }
    case kObjHut:
    case kObjClothingHut: {
        // Building stages: 0 posts, 1 frame, 2 walls, 3 finished with roof.
        Shadowed(cr, f);
        // The stages add up, as a higher one also draws the parts of the lower ones. The order is
        // walls, posts, beam, roof, so a later part covers the joints of an earlier one. The posts
        // are 40 high at stage 0 and 60 from stage 1 on, when they have to carry the beam.
        const int stage = f.index;
        const bool cloth = f.variant == kObjClothingHut;
        const double base = h - 10;
        if (stage >= 2) {
            RoundRect(cr, 22, base - 50, w - 44, 50, 4);
            SetLitGradient(cr, 22, base - 50, w - 44, 50, pal::kWood);
            FillOutlined(cr, 1.6);
            RoundRect(cr, cx - 10, base - 34, 20, 34, 6);
            SetColor(cr, pal::kBarkDark);
            FillOutlined(cr, 1);
        }
        for (double x : {24.0, w - 24, cx}) {
            RoundRect(cr, x - 3, base - (stage >= 1 ? 60 : 40), 6, stage >= 1 ? 60 : 40, 2);
            SetLitGradient(cr, x - 3, base - 60, 6, 60, pal::kBark);
            FillOutlined(cr, 1.2);
        }
        if (stage >= 1) {
            const double beam[] = {14, base - 52, cx, base - 92, w - 14, base - 52};
            cairo_move_to(cr, beam[0], beam[1]);
            cairo_line_to(cr, beam[2], beam[3]);
            cairo_line_to(cr, beam[4], beam[5]);
            SetColor(cr, pal::kOutline);
            cairo_set_line_width(cr, 5);
            // One path is stroked twice, 5 wide in the outline colour and then 3 wide in bark,
            // which leaves a dark edge of 1 on either side. The first stroke must preserve the
            // path or the second would have nothing to draw.
            cairo_stroke_preserve(cr);
            SetColor(cr, pal::kBark);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
        if (stage >= 3) {
            const double roof[] = {6, base - 46, cx, base - 98, w - 6, base - 46};
            Polygon(cr, roof, 3);
            SetLitGradient(cr, 6, base - 98, w - 12, 52, pal::kThatch);
            FillOutlined(cr, 1.6);
            for (int i = 1; i < 8; ++i) {
                cairo_move_to(cr, cx, base - 98);
                cairo_line_to(cr, 6 + (w - 12) * i / 8.0, base - 46);
            }
            SetColor(cr, Darker(pal::kThatch, 0.4), 0.5);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            if (cloth) {
                cairo_move_to(cr, 10, base - 30);
                cairo_line_to(cr, 0, base - 20);
                for (int i = 0; i < 3; ++i) {
                    RoundRect(cr, 2 + i * 7, base - 28 + i * 2, 6, 12, 1);
                    SetColor(cr, i == 0 ? pal::kRed : i == 1 ? pal::kSea : pal::kGold);
                    FillOutlined(cr, 0.8);
                }
            }
        }
        break;
    }
    case kObjDirtMound:
        Ellipse(cr, cx, h * 0.6, w * 0.45, h * 0.35);
        SetLitGradient(cr, 0, 0, w, h, pal::kBark);
        FillOutlined(cr, 1.4);
        break;
    case kObjBananaTree: TreeBare(cr, f, pal::kLeaf, 0); break;
    case kObjMangoTree: TreeBare(cr, f, pal::kLeafDark, 1); break;
    case kObjPapayaTree: TreeBare(cr, f, pal::kLeaf, 2); break;
    case kObjBananaDecals:
    case kObjMangoDecals:
    case kObjPapayaDecals: {
        // Fruit hanging on the bare tree: one more bunch per growth frame.
        const int kind = f.variant - kObjBananaDecals;
        // This is the top of the trunk as TreeBare draws it, 62 above a foot at h - 8. The
        // subtraction that gives kind relies on the three decal constants being consecutive in the
        // order banana, mango, papaya, to match the kinds of Fruit.
        const double bx = w / 2, by = h - 8 - 62;
        // Frame 0 shows one fruit and frame n shows n + 1, and earlier fruits keep their places as
        // more are added. A turn of 2.4 radians per fruit with a widening radius stops them lining
        // up: i = 1 lies about 6 left of the trunk and 12 below its top.
        for (int i = 0; i <= f.index; ++i) {
            double a = i * 2.4;
            Fruit(cr, bx + std::cos(a) * (6 + i * 2), by + 8 + std::sin(a) * 5 + i, kind, 1.0);
        }
        break;
    }
    case kObjRainLift:
    case kObjRainLiftBroken: {
        // A bamboo tower with a basket platform; one frame per level 0-7.
        const bool broken = f.variant == kObjRainLiftBroken;
        GroundShadow(cr, cx, h - 8, w * 0.4, 6);
        for (double x : {18.0, w - 18}) {
            RoundRect(cr, x - 4, 10, 8, h - 18, 3);
            SetLitGradient(cr, x - 4, 10, 8, h - 18, pal::kBamboo);
            FillOutlined(cr, 1.4);
        }
        if (broken) {
            cairo_move_to(cr, 18, 60);
            cairo_line_to(cr, w - 18, 90);
            SetColor(cr, pal::kOutline);
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
            RoundRect(cr, 20, h - 30, w - 40, 14, 3);
            cairo_save(cr);
            cairo_translate(cr, cx, h - 23);
            cairo_rotate(cr, 0.25);
            cairo_translate(cr, -cx, -(h - 23));
            SetLitGradient(cr, 20, h - 30, w - 40, 14, pal::kThatch);
            FillOutlined(cr, 1.4);
            cairo_restore(cr);
        } else {
            // The platform rises 14 per level, from h - 30 at level 0 to h - 128 at level 7. The
            // rope runs from a fixed 10 down to y and so shortens with it. The picture must be
            // tall enough for the top level to stay under the crossbar.
            const double y = h - 30 - f.index * 14;
            cairo_move_to(cr, cx, 10);
            cairo_line_to(cr, cx, y);
            SetColor(cr, pal::kBarkDark);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            RoundRect(cr, 24, y, w - 48, 16, 4);
            SetLitGradient(cr, 24, y, w - 48, 16, pal::kThatch);
            FillOutlined(cr, 1.4);
            Ellipse(cr, cx, y + 4, 12, 4);
            SetColor(cr, pal::kSeaShallow, 0.7);
            cairo_fill(cr);
        }
        RoundRect(cr, 10, 6, w - 20, 8, 3);
        SetLitGradient(cr, 10, 6, w - 20, 8, pal::kBamboo);
        FillOutlined(cr, 1.4);
        break;
    }
    default: break;
    }
}

void PaintItem(cairo_t* cr, const Frame& f) {
    // Carried items 0-51, drawn at the carrier's hands (the picture's top
    // left at the sprite's top left plus 18 pixels down).
    const double cx = f.w / 2, cy = f.h / 2 + 6;
    const int id = f.index;
    Rand rnd(uint32_t(id + 7));
    auto blob = [&](double x, double y, double rx, double ry, Rgb c) {
        Ellipse(cr, x, y, rx, ry);
        SetLitGradient(cr, x - rx, y - ry, 2 * rx, 2 * ry, c);
        FillOutlined(cr, 1.1);
    };
    // The contents go first as an ellipse centred on the rim, and the bowl then covers its lower
    // half, so the far half shows above the edge. Extra pieces, as in cases 23 and 43, are added
    // after the call and therefore lie on top.
    auto bowl = [&](Rgb fill, bool full) {
        if (full) blob(cx, cy - 1, 9, 4, fill);
        cairo_move_to(cr, cx - 11, cy - 1);
        cairo_curve_to(cr, cx - 10, cy + 9, cx + 10, cy + 9, cx + 11, cy - 1);
        cairo_close_path(cr);
        SetLitGradient(cr, cx - 11, cy - 1, 22, 9, pal::kWood);
        FillOutlined(cr, 1.1);
    };
    switch (id) {
    case 0: for (int i = 0; i < 6; ++i) blob(cx - 6 + (i % 3) * 5, cy - 2 + (i / 3) * 5, 3, 3, pal::kPurple); break;
    case 1: for (int i = 0; i < 3; ++i) blob(cx - 6 + i * 6, cy + (i % 2) * 3, 5, 4, pal::kStone); break;
    case 2: for (int i = 0; i < 3; ++i) { Leaf(cr, cx - 8 + i * 4, cy + 8, cx + i * 4, cy - 10, 3); SetLitGradient(cr, 0, 0, f.w, f.h, i == 1 ? pal::kSea : pal::kRed); FillOutlined(cr, 1); } break;
    case 3: blob(cx, cy + 2, 8, 6, pal::kCream); blob(cx - 5, cy - 3, 4.5, 4.5, Hex(0xc98a55)); break;  // the baby in a wrap
    case 4: for (int i = 0; i < 3; ++i) { RoundRect(cr, cx - 12, cy - 6 + i * 5, 24, 5, 2.5); SetLitGradient(cr, cx - 12, cy - 6, 24, 15, pal::kBark); FillOutlined(cr, 1); } break;
    case 5: RoundRect(cr, cx - 10, cy - 6, 20, 12, 4); SetLitGradient(cr, cx - 10, cy - 6, 20, 12, pal::kCream); FillOutlined(cr, 1.1); break;
    case 6: for (int i = 0; i < 4; ++i) { Leaf(cr, cx - 6 + i * 4, cy + 8, cx - 4 + i * 4, cy - 10, 2.5); SetLitGradient(cr, 0, 0, f.w, f.h, pal::kBanana); FillOutlined(cr, 1); } break;
    case 7: for (int i = 0; i < 4; ++i) { Star(cr, cx - 6 + (i % 2) * 12, cy - 4 + (i / 2) * 8, 4.5, 2, 5); SetColor(cr, i % 2 ? pal::kPink : pal::kSun); FillOutlined(cr, 0.8); } break;
    case 8: case 12: {
        blob(cx, cy, 11, 5, id == 12 ? pal::kMagic : pal::kSea);
        const double tail[] = {cx + 9, cy, cx + 15, cy - 5, cx + 15, cy + 5};
        Polygon(cr, tail, 3);
        SetColor(cr, id == 12 ? pal::kMagic : pal::kSea);
        FillOutlined(cr, 1);
        break;
    }
    case 9: blob(cx, cy, 9, 6, pal::kRed); for (int s : {-1, 1}) blob(cx + s * 11, cy - 4, 3, 3, pal::kRed); break;
    case 10: bowl(pal::kSeaShallow, true); break;
    case 11: RoundRect(cr, cx - 14, cy - 4, 28, 9, 4); SetLitGradient(cr, cx - 14, cy - 4, 28, 9, pal::kCream); FillOutlined(cr, 1.1); break;
    case 13: case 14: blob(cx, cy - 3, 9, 5, id == 14 ? pal::kMagic : pal::kRed); RoundRect(cr, cx - 3, cy, 6, 8, 2); SetColor(cr, pal::kCream); FillOutlined(cr, 1); break;
    case 15: for (int i = 0; i < 5; ++i) { cairo_move_to(cr, cx - 10, cy - 4 + i * 2); cairo_line_to(cr, cx + 10, cy - 6 + i * 3); } SetColor(cr, pal::kBark); cairo_set_line_width(cr, 2); cairo_stroke(cr); break;
    case 16: blob(cx, cy, 8, 8, pal::kBark); break;
    case 17: bowl(pal::kWood, false); break;
    case 18: RoundRect(cr, cx - 2, cy - 10, 4, 20, 1.5); SetColor(cr, pal::kBark); FillOutlined(cr, 1); RoundRect(cr, cx - 8, cy - 12, 16, 6, 2); SetLitGradient(cr, cx - 8, cy - 12, 16, 6, pal::kStone); FillOutlined(cr, 1); break;
    case 19: case 20: blob(cx, cy + 1, 10, 8, pal::kOrangeDark); if (id == 20) blob(cx, cy - 6, 7, 2.5, pal::kLeaf); break;
    case 21: case 31: case 32: case 33: case 34: case 35: case 36: case 37: {
        static const Rgb herbs[8] = {pal::kLeaf, pal::kLeafLight, pal::kPurple, pal::kSea, pal::kRed, pal::kGold, pal::kPink, pal::kMagic};
        // Id 21 takes the first colour, and ids 31 to 37 take entries 1 to 7 by subtracting 30, so
        // the order of the table is tied to the ids: 34 gives entry 4, the red one.
        const Rgb c = herbs[id == 21 ? 0 : id - 30];
        for (int i = 0; i < 4; ++i) { Leaf(cr, cx, cy + 8, cx - 9 + i * 6, cy - 9, 3); SetLitGradient(cr, 0, 0, f.w, f.h, c); FillOutlined(cr, 1); }
        break;
    }
    case 22: for (int i = 0; i < 3; ++i) { const double tip[] = {cx - 8 + i * 8, cy - 10, cx - 4 + i * 8, cy + 6, cx - 12 + i * 8, cy + 6}; Polygon(cr, tip, 3); SetLitGradient(cr, 0, 0, f.w, f.h, pal::kStoneDark); FillOutlined(cr, 1); } break;
    case 23: bowl(pal::kMango, true); blob(cx - 4, cy - 4, 3, 3, pal::kRed); blob(cx + 4, cy - 4, 3, 3, pal::kBanana); break;
    case 24: case 25: case 26: case 27: case 28: case 29: case 30:
        // Seven ids share five pieces through the remainder, so 29 and 30 look like 24 and 25.
        LabPiece(cr, cx, cy, (id - 24) % 5, 0.8);
        break;
    case 38: Fruit(cr, cx, cy, 0, 1.4); break;
    case 39: Fruit(cr, cx, cy, 1, 1.4); break;
    case 40: Fruit(cr, cx, cy, 2, 1.4); break;
    case 41: blob(cx, cy, 9, 8, pal::kGold); RoundRect(cr, cx - 6, cy - 10, 12, 4, 2); SetColor(cr, pal::kBark); FillOutlined(cr, 1); break;
    case 42: RoundRect(cr, cx - 2, cy - 8, 4, 18, 1.5); SetColor(cr, pal::kBark); FillOutlined(cr, 1); blob(cx, cy - 12, 5, 4, Hex(0xcccccc)); break;
    case 43: bowl(pal::kStone, true); blob(cx + 3, cy - 5, 3, 3, pal::kBark); break;
    case 44: case 45: case 46: {
        static const Rgb keys[3] = {pal::kRed, pal::kLeaf, pal::kSea};
        const double pts[] = {cx, cy - 10, cx + 9, cy, cx, cy + 10, cx - 9, cy};
        Polygon(cr, pts, 4);
        SetLitGradient(cr, cx - 9, cy - 10, 18, 20, keys[id - 44]);
        FillOutlined(cr, 1.2);
        break;
    }
    case 47: RoundRect(cr, cx - 4, cy - 10, 8, 18, 3); SetLitGradient(cr, cx - 4, cy - 10, 8, 18, pal::kSeaShallow); FillOutlined(cr, 1.1); break;
    case 48: for (int i = 0; i < 4; ++i) { Leaf(cr, cx - 10 + i * 2, cy + 6 - i * 2, cx + 10 - i, cy - 8 + i * 3, 4); SetLitGradient(cr, 0, 0, f.w, f.h, pal::kLeafDark); FillOutlined(cr, 1); } break;
    case 49: case 51: blob(cx, cy, id == 49 ? 8 : 6, id == 49 ? 8 : 5, Hex(0xf4eefa)); Highlight(cr, cx, cy, 8, 8, 0.8); break;
    // Id 50 has no case of its own and ends here, as does any value outside the list, so it shows
    // as a small ball and not as an empty picture.
    default: blob(cx, cy, 6, 6, pal::kSand); break;
    }
}

void PaintCollectable(cairo_t* cr, const Frame& f) {
    // Collectables and pickups, frame = item id - 52: the four collections
    // (shells, coral, tablet pieces, feathers; 12 each) then the pickups.
    if (f.index < 48) {
        // The copy carries the collection in variant and the place within it in index: frame 29
        // becomes collection 2, item 5. PaintCollectionItem is told the picture is 64 by 64 while
        // the scale maps this onto the real size, so a picture that is not square is stretched.
        // The scale is undone before returning because the context belongs to the caller.
        Frame item = f;
        item.variant = f.index / 12;
        item.index = f.index % 12;
        cairo_save(cr);
        cairo_scale(cr, f.w / 64.0, f.h / 64.0);
        item.w = 64;
        item.h = 64;
        PaintCollectionItem(cr, item);
        cairo_restore(cr);
        return;
    }
    // Pickups: mushrooms in three colours, then spare glints.
    const double cx = f.w / 2, cy = f.h / 2 + 4;
    static const Rgb caps[3] = {pal::kRed, pal::kGold, pal::kMagic};
    if (f.index < 51) {
        RoundRect(cr, cx - 3, cy - 2, 6, 11, 2);
        SetColor(cr, pal::kCream);
        FillOutlined(cr, 1);
        Ellipse(cr, cx, cy - 3, 11, 7);
        SetLitGradient(cr, cx - 11, cy - 10, 22, 14, caps[f.index - 48]);
        FillOutlined(cr, 1.2);
        for (int i = 0; i < 3; ++i) {
            Ellipse(cr, cx - 5 + i * 5, cy - 5 + (i % 2) * 2, 1.6, 1.2);
            SetColor(cr, pal::kWhite);
            cairo_fill(cr);
        }
    } else {
        Star(cr, cx, cy - 4, 8, 3, 4);
        SetGlow(cr, cx, cy - 4, 10, pal::kSun);
        cairo_fill(cr);
    }
}

void PaintSunbeam(cairo_t* cr, const Frame& f) {
    // A shaft of sunlight slanting down from the upper left into the hidden
    // room: it lands at the bottom right of the picture, where the sun disk
    // stands below it. Soft edges, a brighter core and floating motes.
    const double w = f.w, h = f.h;
    const double topX = w * 0.22, footX = w * 0.76, topHalf = w * 0.14, footHalf = w * 0.22;
    for (int layer = 0; layer < 3; ++layer) {
        // The layers get narrower and stronger, with spreads of 1, 0.7 and 0.4 and alphas of 0.16,
        // 0.26 and 0.36. As they are stacked, the middle collects the light of all three and the
        // rim just that of the widest, which softens the border without a blur.
        const double spread = 1.0 - layer * 0.3, alpha = 0.16 + layer * 0.1;
        cairo_move_to(cr, topX - topHalf * spread, 0);
        cairo_line_to(cr, topX + topHalf * spread, 0);
        cairo_line_to(cr, footX + footHalf * spread, h);
        cairo_line_to(cr, footX - footHalf * spread, h);
        cairo_close_path(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.97, 0.78, alpha * 0.6);
        cairo_pattern_add_color_stop_rgba(p, 0.7, 1, 0.93, 0.6, alpha);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.9, 0.5, alpha * 0.4);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    Rand rnd(144);
    for (int i = 0; i < 40; ++i) {
        // One random t drives both coordinates, so a mote follows the slant of the beam, and the
        // sideways shift stays within 0.7 of the half width at that height. The seed is fixed and
        // the values are taken in sequence, so an added or reordered draw moves the motes that
        // come after it.
        const double t = rnd.Unit(), x = topX + (footX - topX) * t + rnd.Range(-1, 1) * (topHalf + (footHalf - topHalf) * t) * 0.7;
        const double y = t * h, r = rnd.Range(0.8, 2.0);
        Ellipse(cr, x, y, r, r);
        SetColor(cr, pal::kCream, rnd.Range(0.4, 0.8));
        cairo_fill(cr);
    }
    Ellipse(cr, footX, h - 6, footHalf * 1.1, 10);
    SetGlow(cr, footX, h - 6, footHalf * 1.1, pal::kSun, 0.35);
    cairo_fill(cr);
}

void PaintFog(cairo_t* cr, const Frame& f) {
    // A soft bank of mist: long drifting wisps, each a faint cool shadow
    // below and a sunlit cream body offset towards the upper left. The bank
    // is shown as a sprite at random places, so it thins to nothing at its
    // edges and no square border shows.
    Rand rnd(41);
    // The wisps are collected in a group so that the fade towards the border can be applied once
    // to their sum.
    cairo_push_group(cr);
    auto wisp = [&](double x, double y, double rx, double ry, Rgb c, double alpha) {
        // Nine copies, shifted by a whole picture in each direction, make a wisp that crosses a
        // border come in again on the opposite side, so the density stays even up to the edge
        // before the mask is applied. The glow is round with radius rx and the vertical scale
        // flattens it to ry, so rx must not be zero.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const double px = x + dx * f.w, py = y + dy * f.h;
                cairo_save(cr);
                cairo_translate(cr, px, py);
                cairo_scale(cr, 1.0, ry / rx);
                SetGlow(cr, 0, 0, rx, c, alpha);
                cairo_paint(cr);
                cairo_restore(cr);
            }
    };
    for (int i = 0; i < 22; ++i) {
        const double x = rnd.Range(0, f.w), y = rnd.Range(0, f.h), rx = rnd.Range(45, 95), ry = rx * rnd.Range(0.35, 0.55);
        wisp(x + rx * 0.12, y + ry * 0.2, rx, ry, Hex(0x9fb4c4), 0.12);
        wisp(x, y, rx, ry, pal::kCream, 0.4);
        wisp(x - rx * 0.2, y - ry * 0.25, rx * 0.55, ry * 0.5, pal::kWhite, 0.32);
    }
    cairo_pop_group_to_source(cr);
    // Just the alpha of this gradient counts, as cairo_mask uses it to weigh the group popped into
    // the source. Its radius is half the width, so the fade reaches zero at the left and right
    // borders, and at the upper and lower ones as long as the picture is at least as tall as it is
    // wide.
    cairo_pattern_t* edge = cairo_pattern_create_radial(f.w / 2, f.h / 2, 0, f.w / 2, f.h / 2, f.w / 2);
    cairo_pattern_add_color_stop_rgba(edge, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(edge, 0.55, 0, 0, 0, 0.85);
    cairo_pattern_add_color_stop_rgba(edge, 1, 0, 0, 0, 0);
    cairo_mask(cr, edge);
    cairo_pattern_destroy(edge);
}

}  // namespace art

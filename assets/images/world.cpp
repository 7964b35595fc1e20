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

void Water(cairo_t* cr, double cx, double cy, double rx, double ry) {
    Ellipse(cr, cx, cy, rx, ry);
    SetVerticalGradient(cr, cy - ry, cy + ry, pal::kSeaShallow, pal::kSea);
    cairo_fill(cr);
    Ellipse(cr, cx - rx * 0.3, cy - ry * 0.3, rx * 0.3, ry * 0.2);
    SetColor(cr, pal::kFoam, 0.6);
    cairo_fill(cr);
}

void StoneRing(cairo_t* cr, double cx, double cy, double rx, double ry, int n, uint32_t seed, double broken) {
    Rand rnd(seed);
    for (int i = 0; i < n; ++i) {
        if (rnd.Unit() < broken) continue;
        double a = i * 2 * M_PI / n;
        double x = cx + std::cos(a) * rx, y = cy + std::sin(a) * ry;
        double s = rnd.Range(0.8, 1.2) * rx * 0.16;
        RoundRect(cr, x - s, y - s * 0.7, 2 * s, 1.4 * s, s * 0.4);
        SetLitGradient(cr, x - s, y - s, 2 * s, 2 * s, pal::kStone);
        FillOutlined(cr, 1.2);
    }
}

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
        double a = -M_PI + 0.2 + i * (M_PI - 0.4) / 6;
        double l = kind == 0 ? 34 : 26;
        Leaf(cr, bx, by - 62, bx + std::cos(a) * l, by - 62 + std::sin(a) * l * 0.8 + (kind == 0 ? 12 : 0), kind == 0 ? 7 : 9);
        SetLitGradient(cr, bx - l, by - 62 - l, 2 * l, l * 1.4, i % 2 ? leaves : Darker(leaves, 0.2));
        FillOutlined(cr, 1.2);
    }
}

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
    if (PaintLandmark(cr, f)) return;
    const double w = f.w, h = f.h, cx = w / 2;
    Rand rnd(uint32_t(f.variant * 131 + f.index));
    switch (f.variant) {
    case kObjBathDamaged:
    case kObjBathFilled: {
        const bool filled = f.variant == kObjBathFilled;
        GroundShadow(cr, cx + 4, h * 0.55, w * 0.47, h * 0.4, 0.3);
        Ellipse(cr, cx, h * 0.52, w * 0.46, h * 0.4);
        SetLitGradient(cr, 0, 0, w, h, pal::kStoneLight);
        FillOutlined(cr, 2);
        if (filled) {
            Water(cr, cx, h * 0.52, w * 0.36, h * 0.3);
            for (int i = 0; i < 5; ++i) {
                Ellipse(cr, cx + rnd.Range(-w * 0.25, w * 0.25), h * 0.5 + rnd.Range(-h * 0.15, h * 0.15), 6, 3);
                SetColor(cr, pal::kFoam, 0.5);
                cairo_fill(cr);
            }
            for (double sx : {0.12, 0.88}) {
                RoundRect(cr, w * sx - 8, h * 0.1, 16, h * 0.4, 4);
                SetLitGradient(cr, w * sx - 8, h * 0.1, 16, h * 0.4, pal::kStoneLight);
                FillOutlined(cr, 1.5);
            }
        } else {
            Ellipse(cr, cx, h * 0.52, w * 0.36, h * 0.3);
            SetLitGradient(cr, 0, 0, w, h, pal::kSandDark);
            cairo_fill(cr);
            StoneRing(cr, cx, h * 0.52, w * 0.4, h * 0.34, 16, 7, 0.35);
            for (int i = 0; i < 6; ++i) {
                Leaf(cr, rnd.Range(20, w - 20), rnd.Range(h * 0.3, h * 0.8), rnd.Range(20, w - 20), rnd.Range(h * 0.3, h * 0.8), 4);
                SetColor(cr, pal::kLeafDark);
                FillOutlined(cr, 1);
            }
        }
        break;
    }
    case kObjHospital: {
        // Levels 1-3 of medicine: a healing hut that grows.
        Shadowed(cr, f);
        const double s = 0.7 + 0.15 * f.index;
        RoundRect(cr, cx - 45 * s, h - 10 - 45 * s, 90 * s, 45 * s, 6);
        SetLitGradient(cr, cx - 45 * s, h - 55 * s, 90 * s, 45 * s, pal::kWoodLight);
        FillOutlined(cr, 1.6);
        const double roof[] = {cx - 60 * s, h - 10 - 40 * s, cx, h - 10 - 85 * s, cx + 60 * s, h - 10 - 40 * s};
        Polygon(cr, roof, 3);
        SetLitGradient(cr, cx - 60 * s, h - 95 * s, 120 * s, 50 * s, pal::kThatch);
        FillOutlined(cr, 1.6);
        RoundRect(cr, cx - 6, h - 10 - 36 * s, 12, 26 * s, 3);
        SetColor(cr, pal::kWhite);
        FillOutlined(cr, 1);
        RoundRect(cr, cx - 13 * s, h - 10 - 29 * s, 26 * s, 10, 3);
        SetColor(cr, pal::kRed);
        FillOutlined(cr, 1);
        RoundRect(cr, cx - 5, h - 10 - 36 * s, 10, 24 * s, 2);
        SetColor(cr, pal::kRed);
        cairo_fill(cr);
        break;
    }
    case kObjFoodBin: {
        // A woven basket filling up with food: frames 0 (nearly empty) to 4.
        Shadowed(cr, f);
        RoundRect(cr, 8, 22, w - 16, h - 28, 10);
        SetLitGradient(cr, 8, 22, w - 16, h - 28, pal::kThatch);
        FillOutlined(cr, 1.6);
        for (int i = 0; i < 4; ++i) {
            cairo_move_to(cr, 10, 30 + i * 8);
            cairo_line_to(cr, w - 10, 30 + i * 8);
        }
        SetColor(cr, pal::kBarkDark, 0.45);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        for (int i = 0; i < f.index * 4; ++i) {
            double x = rnd.Range(16, w - 16), y = 24 - rnd.Range(0, f.index * 3.5);
            Fruit(cr, x, y, i % 3, 0.9);
        }
        break;
    }
    case kObjCape: {
        // The chief's feathered robe waiting on a rock.
        GroundShadow(cr, cx, h - 8, 16, 4);
        const double pts[] = {cx - 6, 6, cx + 6, 6, cx + 16, h - 8, cx - 16, h - 8};
        Polygon(cr, pts, 4);
        SetLitGradient(cr, cx - 16, 6, 32, h - 14, Hex(0xc8321e));
        FillOutlined(cr, 1.4);
        for (int i = -2; i <= 2; ++i) {
            Leaf(cr, cx + i * 2.5, 8, cx + i * 5, 18, 2);
            SetColor(cr, i % 2 ? pal::kGold : pal::kLeaf);
            FillOutlined(cr, 0.6);
        }
        break;
    }
    case kObjStatueFallen:
    case kObjStatueErect: {
        const bool up = f.variant == kObjStatueErect;
        GroundShadow(cr, cx + 4, h - 14, w * 0.42, 9, 0.35);
        RoundRect(cr, cx - 30, h - 26, 60, 18, 4);
        SetLitGradient(cr, cx - 30, h - 26, 60, 18, pal::kStone);
        FillOutlined(cr, 1.6);
        cairo_save(cr);
        if (up) {
            cairo_translate(cr, cx, h - 26);
        } else {
            cairo_translate(cr, cx - 10, h - 22);
            cairo_rotate(cr, -M_PI / 2 + 0.08);
            cairo_scale(cr, 0.9, 1.1);
        }
        // The princess: a robed figure with a crown, in carved stone.
        const double body[] = {-18, 0, 18, 0, 10, -70, -10, -70};
        Polygon(cr, body, 4);
        SetLitGradient(cr, -18, -70, 36, 70, pal::kStoneLight);
        FillOutlined(cr, 1.6);
        Ellipse(cr, 0, -82, 12, 13);
        SetLitGradient(cr, -12, -95, 24, 26, pal::kStoneLight);
        FillOutlined(cr, 1.6);
        Star(cr, 0, -98, 9, 4, 5);
        SetLitGradient(cr, -9, -107, 18, 18, up ? pal::kGold : pal::kStone);
        FillOutlined(cr, 1.2);
        cairo_move_to(cr, -10, -52);
        cairo_line_to(cr, 8, -40);
        SetColor(cr, pal::kStoneDark);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_restore(cr);
        if (!up) {
            for (int i = 0; i < 5; ++i) {
                Ellipse(cr, rnd.Range(10, w - 10), h - rnd.Range(8, 20), rnd.Range(3, 6), rnd.Range(2, 4));
                SetLitGradient(cr, 0, h - 30, w, 30, pal::kStone);
                FillOutlined(cr, 1);
            }
        }
        break;
    }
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
                double x = 14 + i * 16 + row * 8, y = h - 12 - row * 10;
                RoundRect(cr, x - 14, y - 5, 30, 10, 5);
                SetLitGradient(cr, x - 14, y - 5, 30, 10, pal::kBark);
                FillOutlined(cr, 1.2);
                Ellipse(cr, x + 13, y, 4, 5);
                SetColor(cr, pal::kWoodLight);
                FillOutlined(cr, 1);
            }
        break;
    case kObjScaffolding:
        for (double x : {12.0, w / 2, w - 12}) {
            RoundRect(cr, x - 3, 6, 6, h - 10, 2);
            SetLitGradient(cr, x - 3, 6, 6, h - 10, pal::kBamboo);
            FillOutlined(cr, 1.2);
        }
        for (double y : {20.0, h / 2, h - 20}) {
            RoundRect(cr, 6, y - 3, w - 12, 6, 2);
            SetLitGradient(cr, 6, y - 3, w - 12, 6, pal::kBamboo);
            FillOutlined(cr, 1.2);
        }
        cairo_move_to(cr, 12, 20);
        cairo_line_to(cr, w / 2, h / 2);
        cairo_move_to(cr, w / 2, h / 2);
        cairo_line_to(cr, w - 12, h - 20);
        SetColor(cr, pal::kBambooDark);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        break;
    case kObjGraveFlowers:
        for (int i = 0; i < 3 + f.index * 2; ++i) {
            double x = rnd.Range(6, w - 6), y = rnd.Range(h * 0.4, h - 5);
            Leaf(cr, x, y + 5, x + rnd.Range(-4, 4), y - 2, 1.5);
            SetColor(cr, pal::kLeafDark);
            FillOutlined(cr, 0.6);
            Star(cr, x, y - 3, 3.5, 1.5, 5);
            SetColor(cr, i % 3 == 0 ? pal::kPink : i % 3 == 1 ? pal::kSun : pal::kWhite);
            FillOutlined(cr, 0.7);
        }
        break;
    case kObjSunDisk: {
        // A carved stone sun disk in three positions.
        const double r = w / 2 - 4;
        Ellipse(cr, cx, h / 2, r, r);
        SetLitGradient(cr, 4, 4, 2 * r, 2 * r, pal::kGold);
        FillOutlined(cr, 1.8);
        cairo_save(cr);
        cairo_translate(cr, cx, h / 2);
        cairo_rotate(cr, f.index * M_PI / 6);
        for (int i = 0; i < 8; ++i) {
            cairo_rotate(cr, M_PI / 4);
            const double ray[] = {-3, -r * 0.55, 3, -r * 0.55, 0, -r * 0.92};
            Polygon(cr, ray, 3);
            SetColor(cr, pal::kGoldDark);
            cairo_fill(cr);
        }
        cairo_restore(cr);
        Ellipse(cr, cx, h / 2, r * 0.4, r * 0.4);
        SetLitGradient(cr, cx - r * 0.4, h / 2 - r * 0.4, r * 0.8, r * 0.8, pal::kSun);
        FillOutlined(cr, 1.2);
        break;
    }
    case kObjAlchemyLab:
    case kObjScienceLab: {
        // Frame 0 ruined, 1 partly rebuilt, 2 complete.
        const bool alchemy = f.variant == kObjAlchemyLab;
        Shadowed(cr, f);
        const int stage = f.index;
        RoundRect(cr, 14, h * 0.45, w - 28, h * 0.45, 8);
        SetLitGradient(cr, 14, h * 0.45, w - 28, h * 0.45, stage == 0 ? pal::kStoneDark : pal::kStone);
        FillOutlined(cr, 1.8);
        if (stage >= 1) {
            const double roof[] = {6, h * 0.5, cx, h * 0.08, w - 6, h * 0.5};
            Polygon(cr, roof, 3);
            SetLitGradient(cr, 6, h * 0.08, w - 12, h * 0.42, alchemy ? pal::kPurple : pal::kThatch);
            FillOutlined(cr, 1.8);
        }
        RoundRect(cr, cx - 12, h * 0.6, 24, h * 0.3, 6);
        SetColor(cr, pal::kBarkDark);
        FillOutlined(cr, 1.2);
        if (stage == 2) {
            for (int i = 0; i < 3; ++i) LabPiece(cr, 30 + i * 40, h * 0.75, i + (alchemy ? 0 : 2), 0.8);
            Star(cr, cx, h * 0.22, 8, 3, 5);
            SetColor(cr, alchemy ? pal::kMagic : pal::kSun);
            FillOutlined(cr, 1);
        }
        if (stage == 0) {
            for (int i = 0; i < 6; ++i) {
                RoundRect(cr, rnd.Range(10, w - 30), rnd.Range(h * 0.3, h * 0.8), 18, 10, 3);
                SetLitGradient(cr, 0, 0, w, h, pal::kStone);
                FillOutlined(cr, 1);
            }
        }
        break;
    }
    case kObjCanopy: {
        // Jungle leaves hanging into the map's corner.
        for (int i = 0; i < 140; ++i) {
            double x = rnd.Range(-20, w), y = rnd.Range(-20, h * (1 - x / w * 0.7));
            double a = rnd.Range(0.3, 2.6), l = rnd.Range(24, 50);
            Leaf(cr, x, y, x + std::cos(a) * l, y + std::sin(a) * l, l * 0.3);
            SetLitGradient(cr, x - l, y - l, 2 * l, 2 * l, Mix(pal::kJungle, pal::kLeaf, rnd.Unit()));
            FillOutlined(cr, 1.1);
        }
        break;
    }
    case kObjDoor:
        RoundRect(cr, 4, 4, w - 8, h - 6, 28);
        SetLitGradient(cr, 4, 4, w - 8, h - 6, pal::kStoneDark);
        FillOutlined(cr, 1.8);
        for (int i = 0; i < 3; ++i) {
            Ellipse(cr, 18 + i * 14, 40 + (i % 2) * -14, 5, 5);
            SetColor(cr, pal::kOutline, 0.8);
            cairo_fill(cr);
        }
        Star(cr, cx, 62, 9, 4, 6);
        SetColor(cr, pal::kStone);
        FillOutlined(cr, 1);
        break;
    case kObjDoorFrame: {
        // The cliff face around the ancient door.
        cairo_move_to(cr, 0, h);
        cairo_curve_to(cr, 10, h * 0.3, 40, 0, cx, 4);
        cairo_curve_to(cr, w - 40, 0, w - 10, h * 0.3, w, h);
        cairo_close_path(cr);
        SetLitGradient(cr, 0, 0, w, h, pal::kStone);
        FillOutlined(cr, 2);
        RoundRect(cr, 90, 0 + 8, 72, 96, 32);
        SetColor(cr, pal::kOutline, 0.55);
        cairo_fill(cr);
        for (int i = 0; i < 10; ++i) {
            Leaf(cr, rnd.Range(0, w), rnd.Range(0, 30), rnd.Range(0, w), rnd.Range(30, 70), 4);
            SetLitGradient(cr, 0, 0, w, 70, pal::kLeaf);
            FillOutlined(cr, 1);
        }
        break;
    }
    case kObjDoorKeysSmall:
    case kObjDoorKeys: {
        static const Rgb keys[3] = {pal::kRed, pal::kLeaf, pal::kSea};
        const double r = w / 2 - 2;
        const double pts[] = {cx, 2, cx + r, h / 2, cx, h - 2, cx - r, h / 2};
        Polygon(cr, pts, 4);
        SetLitGradient(cr, 0, 0, w, h, keys[f.index % 3]);
        FillOutlined(cr, 1.2);
        Highlight(cr, cx, h / 2, r, r, 0.6);
        break;
    }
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
    case kObjTreeOverhang:
        for (int i = 0; i < 60; ++i) {
            double x = rnd.Range(0, w), y = rnd.Range(0, h * 0.8);
            double a = rnd.Range(0.5, 2.6), l = rnd.Range(20, 40);
            Leaf(cr, x, y, x + std::cos(a) * l, y + std::sin(a) * l, l * 0.3);
            SetLitGradient(cr, x - l, y - l, 2 * l, 2 * l, Mix(pal::kLeafDark, pal::kLeafLight, rnd.Unit()));
            FillOutlined(cr, 1);
        }
        break;
    case kObjLabPiece0: case kObjLabPiece1: case kObjLabPiece2: case kObjLabPiece3: case kObjLabPiece4:
        GroundShadow(cr, cx, h - 6, 16, 4);
        LabPiece(cr, cx, h / 2, f.variant - kObjLabPiece0, 1.1);
        break;
    case kObjHut:
    case kObjClothingHut: {
        // Building stages: 0 posts, 1 frame, 2 walls, 3 finished with roof.
        Shadowed(cr, f);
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
        const double bx = w / 2, by = h - 8 - 62;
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
    case kObjBathPlans:
    case kObjStatuePlans: {
        RoundRect(cr, 4, 6, w - 8, h - 12, 4);
        SetLitGradient(cr, 4, 6, w - 8, h - 12, pal::kParchment);
        FillOutlined(cr, 1.4);
        SetColor(cr, pal::kSeaDeep, 0.8);
        cairo_set_line_width(cr, 1.2);
        if (f.variant == kObjBathPlans) {
            Ellipse(cr, cx, h / 2, 24, 14);
            cairo_stroke(cr);
            Ellipse(cr, cx, h / 2, 16, 9);
            cairo_stroke(cr);
        } else {
            const double body[] = {cx - 10, h - 12, cx + 10, h - 12, cx + 5, 22, cx - 5, 22};
            Polygon(cr, body, 4);
            cairo_stroke(cr);
            Ellipse(cr, cx, 17, 5, 5);
            cairo_stroke(cr);
        }
        break;
    }
    case kObjRosterBush: {
        // Overgrowth on the roster plaque: 8 frames thinning out.
        const int leaves = 30 - f.index * 4;
        for (int i = 0; i < leaves; ++i) {
            double x = rnd.Range(8, w - 8), y = rnd.Range(10, h - 6);
            double a = rnd.Range(0, 2 * M_PI), l = rnd.Range(10, 18);
            Leaf(cr, x, y, x + std::cos(a) * l, y + std::sin(a) * l, l * 0.3);
            SetLitGradient(cr, x - l, y - l, 2 * l, 2 * l, Mix(pal::kLeafDark, pal::kLeaf, rnd.Unit()));
            FillOutlined(cr, 1);
        }
        break;
    }
    case kObjClam: {
        // Frame 0 open, 1 shut.
        GroundShadow(cr, cx, h - 8, 20, 5);
        const bool open = f.index == 0;
        Ellipse(cr, cx, h - 14, 20, 9);
        SetLitGradient(cr, cx - 20, h - 23, 40, 18, Hex(0xd8c8f0));
        FillOutlined(cr, 1.4);
        if (open) {
            Ellipse(cr, cx, h - 16, 15, 5);
            SetColor(cr, pal::kPink, 0.8);
            cairo_fill(cr);
            cairo_move_to(cr, cx - 20, h - 16);
            cairo_curve_to(cr, cx - 18, 0, cx + 18, 0, cx + 20, h - 16);
            cairo_close_path(cr);
        } else {
            cairo_move_to(cr, cx - 20, h - 14);
            cairo_curve_to(cr, cx - 18, h - 34, cx + 18, h - 34, cx + 20, h - 14);
            cairo_close_path(cr);
        }
        SetLitGradient(cr, cx - 20, 0, 40, h, Hex(0xc0b0e0));
        FillOutlined(cr, 1.4);
        break;
    }
    case kObjRubble: {
        // Ruins to dig: frames 0 (full heap) to 2 (nearly cleared).
        const int stones = 16 - f.index * 5;
        GroundShadow(cr, cx, h - 10, w * 0.45, 8);
        for (int i = 0; i < stones; ++i) {
            double x = rnd.Range(12, w - 12), y = h - rnd.Range(10, 10 + (3 - f.index) * 14);
            double s = rnd.Range(6, 12);
            RoundRect(cr, x - s, y - s * 0.6, 2 * s, 1.2 * s, s * 0.3);
            SetLitGradient(cr, x - s, y - s, 2 * s, 2 * s, pal::kStone);
            FillOutlined(cr, 1.2);
        }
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
        const Rgb c = herbs[id == 21 ? 0 : id - 30];
        for (int i = 0; i < 4; ++i) { Leaf(cr, cx, cy + 8, cx - 9 + i * 6, cy - 9, 3); SetLitGradient(cr, 0, 0, f.w, f.h, c); FillOutlined(cr, 1); }
        break;
    }
    case 22: for (int i = 0; i < 3; ++i) { const double tip[] = {cx - 8 + i * 8, cy - 10, cx - 4 + i * 8, cy + 6, cx - 12 + i * 8, cy + 6}; Polygon(cr, tip, 3); SetLitGradient(cr, 0, 0, f.w, f.h, pal::kStoneDark); FillOutlined(cr, 1); } break;
    case 23: bowl(pal::kMango, true); blob(cx - 4, cy - 4, 3, 3, pal::kRed); blob(cx + 4, cy - 4, 3, 3, pal::kBanana); break;
    case 24: case 25: case 26: case 27: case 28: case 29: case 30:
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
    default: blob(cx, cy, 6, 6, pal::kSand); break;
    }
}

void PaintCollectable(cairo_t* cr, const Frame& f) {
    // Collectables and pickups, frame = item id - 52: the four collections
    // (shells, coral, tablet pieces, feathers; 12 each) then the pickups.
    if (f.index < 48) {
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
    // A soft, tileable bank of mist: blobs repeated across the edges.
    Rand rnd(41);
    for (int i = 0; i < 26; ++i) {
        double x = rnd.Range(0, f.w), y = rnd.Range(0, f.h), r = rnd.Range(30, 70);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                Ellipse(cr, x + dx * f.w, y + dy * f.h, r, r * 0.7);
                SetGlow(cr, x + dx * f.w, y + dy * f.h, r, pal::kWhite, 0.18);
                cairo_fill(cr);
            }
    }
}

}  // namespace art

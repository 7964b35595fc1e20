// The help and credits pages. The help screen shows these pictures with
// only its own title ("Help" or "Credits", drawn at the top centre in dark
// brown), so the pictures carry the help itself: a heading in the display
// face and three illustrated panels with their explanations.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "assets/images/canvas.h"
#include "assets/images/painters.h"
#include "assets/images/scenery.h"

namespace art {

using namespace scenery;

namespace {

// Paints a whole help or credits page onto a cairo context, back to front, so that later shapes
// cover earlier ones. PaintHelpPage draws the frame, then hands pages 0 to 3 to HelpPanels with
// their entry from kPages and sends other numbers to Credits. For each panel, HelpPanels passes a
// picture number to Illustration, which paints inside a clipped oval, and then sets the heading
// and wrapped text beneath. The cairo context is the shared state: path, clip, dash and transform
// carry over between calls, so the order of steps and the save and restore pairs matter.
constexpr const char* kDisplayFace = "Leckerli One";

// Centres the visible ink of the text on (cx, cy), not its baseline or advance. The bearings are
// subtracted because cairo places text by its origin. With cy 64, height 20 and y_bearing -20, the
// baseline is 64 - 10 + 20 = 74 and the ink spans 54 to 74.
void DisplayText(cairo_t* cr, const char* text, double cx, double cy, double size, Rgb fill, double outline) {
    cairo_save(cr);
    cairo_select_font_face(cr, kDisplayFace, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text, &ext);
    const double x = cx - ext.width / 2 - ext.x_bearing, y = cy - ext.height / 2 - ext.y_bearing;
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text);
    if (outline > 0) {
        SetColor(cr, pal::kOutline);
        // A stroke straddles its path, so half of it falls inside the letters and is covered by
        // the fill. Doubling the width leaves the requested outline showing outside.
        cairo_set_line_width(cr, outline * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // The path has to survive the stroke, because the fill below uses the same letters.
        cairo_stroke_preserve(cr);
    }
    // y is the baseline, so adding y_bearing gives the top of the ink. The gradient then runs
    // exactly over the height of the letters.
    SetVerticalGradient(cr, y + ext.y_bearing, y + ext.y_bearing + ext.height, Lighter(fill, 0.45), fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Word-wrapped lines, centred in the column; returns the y below the text.
double Paragraph(cairo_t* cr, const char* text, double cx, double y, double width, double size) {
    cairo_save(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    SetColor(cr, pal::kTextBrown);
    std::istringstream words(text);
    std::string word, line;
    std::vector<std::string> lines;
    // Splitting on whitespace collapses runs of spaces. An empty text yields no lines, so y comes
    // back unchanged.
    while (words >> word) {
        const std::string tryLine = line.empty() ? word : line + " " + word;
        cairo_text_extents_t ext;
        cairo_text_extents(cr, tryLine.c_str(), &ext);
        // A line is closed only when it already holds a word. A single word wider than the column
        // therefore gets its own line and sticks out, rather than pushing an empty line first.
        if (ext.x_advance > width && !line.empty()) {
            lines.push_back(line);
            line = word;
        } else {
            line = tryLine;
        }
    }
    // The loop stores a line only when the next word overflows it, so the last one is still
    // pending here.
    if (!line.empty()) lines.push_back(line);
    for (const std::string& l : lines) {
        cairo_text_extents_t ext;
        cairo_text_extents(cr, l.c_str(), &ext);
        // y is the top of the line, while cairo draws from the baseline, hence one font size
        // further down.
        cairo_move_to(cr, cx - ext.x_advance / 2, y + size);
        cairo_show_text(cr, l.c_str());
        // At size 16.5 each line advances by about 22.3 pixels.
        y += size * 1.35;
    }
    cairo_restore(cr);
    return y;
}

// A painter of another picture, drawn into a panel.
void Obj(cairo_t* cr, Painter paint, int variant, int index, double fw, double fh, double cx, double bottom, double s) {
    cairo_save(cr);
    // Puts the bottom centre of the scaled picture on (cx, bottom). An 80 x 100 picture at scale
    // 1.3 starts 52 left of cx and 130 above bottom. The move comes before the scale so that these
    // offsets stay in the caller's units.
    cairo_translate(cr, cx - fw * s / 2, bottom - fh * s);
    cairo_scale(cr, s, s);
    // The painter gets the unscaled size and lays itself out in it; the transform above does the
    // resizing.
    Frame f{index, index, 0, 8, 1, fw, fh, variant};
    paint(cr, f);
    cairo_restore(cr);
}

// Fields not set here keep the defaults of VillagerLook. Callers that need more, such as headScale
// or old, change the returned value before drawing it.
VillagerLook Who(bool male, int clothes, int look, int frame, int facing, int head) {
    VillagerLook v;
    v.male = male;
    v.clothes = clothes;
    v.look = look;
    v.frame = frame;
    v.facing = facing;
    v.head = head;
    return v;
}

// (cx, cy) is the middle of the mound, not its top. With rx 90 it reaches 19.8 above and below cy,
// so figures placed near cy stand on the grass.
void Grass(cairo_t* cr, double cx, double cy, double rx) {
    Ellipse(cr, cx, cy, rx, rx * 0.22);
    SetLitGradient(cr, cx - rx, cy - rx * 0.22, 2 * rx, rx * 0.44, pal::kLeafLight);
    FillOutlined(cr, 1.2);
}

// Illustrations, each in a 200 x 150 box centred on (cx, cy).
void Illustration(cairo_t* cr, int which, double cx, double cy) {
    // The common ground line: the scenes place their grass, buildings and most figures relative to
    // it.
    const double ground = cy + 58;
    // The case numbers are the picture values in kPages, so both must change together.
    switch (which) {
    case 0: {  // pick up and drop
        Grass(cr, cx, ground, 90);
        Hut(cr, cx + 45, ground + 4, 90);
        GroundShadow(cr, cx - 30, ground, 18, 4, 0.35);
        DrawVillager(cr, cx - 30, ground - 24, 1.3, Who(false, 5, 3, 14, 1, 7));
        Frame hand{0, 0, 0, 1, 1, 48, 48, 1};
        cairo_save(cr);
        // Reaching down from above: the cursor's hand turned over.
        cairo_translate(cr, cx - 30 - 24 * 1.2, ground - 24 - 84 * 1.3 - 14 + 48 * 1.2);
        // The negative y scale turns the picture upside down and makes it grow upwards from its
        // origin. The translation above adds 48 * 1.2 to make up for that, so the hand covers
        // ground - 147.2 to ground - 89.6, above the villager.
        cairo_scale(cr, 1.2, -1.2);
        PaintHand(cr, hand);
        cairo_restore(cr);
        cairo_move_to(cr, cx - 5, ground - 70);
        cairo_curve_to(cr, cx + 15, ground - 100, cx + 35, ground - 90, cx + 42, ground - 70);
        SetColor(cr, pal::kGoldDark);
        cairo_set_line_width(cr, 3);
        const double dash[] = {6, 5};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_stroke(cr);
        // The dash pattern stays in the context until it is changed, so it is switched off before
        // the star is outlined.
        cairo_set_dash(cr, nullptr, 0, 0);
        Star(cr, cx + 44, ground - 64, 6, 2.5, 4);
        SetColor(cr, pal::kGold);
        FillOutlined(cr, 1);
        break;
    }
    case 1:  // food
        Grass(cr, cx, ground, 90);
        Obj(cr, PaintWorldObject, kObjBananaTree, 0, 80, 100, cx - 40, ground + 2, 1.3);
        Obj(cr, PaintWorldObject, kObjFoodBin, 4, 72, 64, cx + 45, ground + 4, 1.2);
        DrawVillager(cr, cx + 5, ground + 2, 1.5, Who(true, 3, 2, 19, 1, 1));
        break;
    case 2:  // healing
        Grass(cr, cx, ground, 90);
        DrawVillager(cr, cx - 5, ground + 18, 1.6, Who(true, 7, 5, 9, 1, 1));
        DrawVillager(cr, cx + 50, ground - 2, 1.6, Who(false, 14, 8, 2, 3, 2));
        for (int i = 0; i < 3; ++i) {
            // The hearts sit at cx - 30, cx - 10 and cx + 10, the middle one 12 higher. Each is
            // two mirrored curves, from the bottom tip up to the notch and back.
            const double hx = cx - 30 + i * 20, hy = cy - 30 - (i % 2) * 12;
            cairo_move_to(cr, hx, hy + 6);
            cairo_curve_to(cr, hx - 9, hy - 2, hx - 4, hy - 9, hx, hy - 3);
            cairo_curve_to(cr, hx + 4, hy - 9, hx + 9, hy - 2, hx, hy + 6);
            SetColor(cr, pal::kCoral);
            FillOutlined(cr, 1.2);
        }
        break;
    case 3: {  // skills
        Grass(cr, cx, ground, 70);
        DrawVillager(cr, cx, ground + 2, 1.8, Who(false, 2, 1, 14, 1, 7));
        static const Rgb colours[5] = {pal::kLeaf, pal::kPink, pal::kRed, pal::kBlue, pal::kOrange};
        for (int i = 0; i < 5; ++i) {
            // With y pointing down, angles between pi and 2 pi lie above the centre. The five
            // badges go from 1.1 pi to 1.9 pi in an arc over the villager; the third, at 1.5 pi,
            // lands on (cx, cy - 52).
            const double a = M_PI * (1.1 + i * 0.2), x = cx + std::cos(a) * 78, y = cy + 10 + std::sin(a) * 62;
            Ellipse(cr, x, y, 15, 15);
            SetLitGradient(cr, x - 15, y - 15, 30, 30, colours[i]);
            FillOutlined(cr, 1.5);
            Star(cr, x, y, 8, 3.5, 5);
            SetColor(cr, pal::kCream);
            cairo_fill(cr);
        }
        break;
    }
    case 4: {  // family
        Grass(cr, cx, ground, 90);
        DrawVillager(cr, cx - 40, ground + 2, 1.6, Who(true, 1, 2, 17, 1, 1));
        DrawVillager(cr, cx + 40, ground + 2, 1.6, Who(false, 9, 3, 17, 2, 2));
        VillagerLook baby = Who(false, 19, 7, 14, 1, 7);
        baby.headScale = 0.8;
        DrawVillager(cr, cx, ground + 6, 0.9, baby);
        cairo_move_to(cr, cx, cy - 28);
        cairo_curve_to(cr, cx - 14, cy - 42, cx - 8, cy - 54, cx, cy - 44);
        cairo_curve_to(cr, cx + 8, cy - 54, cx + 14, cy - 42, cx, cy - 28);
        SetColor(cr, pal::kRed);
        FillOutlined(cr, 1.5);
        break;
    }
    case 5:  // building
        Grass(cr, cx, ground, 90);
        Obj(cr, PaintWorldObject, kObjHut, 1, 120, 110, cx + 15, ground + 6, 1.1);
        Obj(cr, PaintWorldObject, kObjWoodpile, 0, 80, 44, cx - 55, ground + 6, 0.9);
        DrawVillager(cr, cx - 20, ground + 4, 1.5, Who(true, 11, 4, 5, 0, 0));
        break;
    case 6:  // research
        Grass(cr, cx, ground, 90);
        Obj(cr, PaintWorldObject, kObjScienceLab, 2, 140, 110, cx + 25, ground + 6, 1.0);
        DrawVillager(cr, cx - 55, ground + 2, 1.6, Who(false, 6, 10, 16, 1, 5));
        Sparkles(cr, cx - 20, cy - 70, 100, 50, 10, 7, pal::kMagic);
        break;
    case 7:  // puzzles
        Grass(cr, cx, ground, 90);
        Obj(cr, PaintWorldObject, kObjStatueFallen, 0, 230, 150, cx + 22, ground + 8, 0.72);
        DisplayText(cr, "?", cx + 55, cy - 40, 44, pal::kGold, 2.5);
        DrawVillager(cr, cx - 60, ground + 2, 1.5, Who(true, 8, 6, 10, 0, 0));
        break;
    case 8: {  // collections
        static const CollectionSet sets[4] = {kSetShells, kSetCoral, kSetTablet, kSetFeathers};
        for (int i = 0; i < 4; ++i) {
            // The four discs are 48 apart, from cx - 72 to cx + 72, and every second one hangs 22
            // lower.
            const double x = cx - 72 + i * 48, y = cy + (i % 2) * 22 - 4;
            Ellipse(cr, x, y + 4, 26, 26);
            SetLitGradient(cr, x - 26, y - 22, 52, 52, pal::kParchmentDark);
            FillOutlined(cr, 1.5);
            Obj(cr, PaintCollectionItem, sets[i], i * 2, 64, 64, x, y + 34, 0.85);
        }
        break;
    }
    case 9: {  // time away
        cairo_arc(cr, cx, cy + 40, 80, M_PI, 2 * M_PI);
        SetColor(cr, pal::kGoldDark, 0.6);
        cairo_set_line_width(cr, 3);
        const double dash[] = {7, 6};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
        Sun(cr, cx - 60, cy - 10, 14, pal::kSun);
        Ellipse(cr, cx + 60, cy - 10, 15, 15);
        SetLitGradient(cr, cx + 45, cy - 25, 30, 30, pal::kCream);
        FillOutlined(cr, 1.5);
        // A smaller disc shifted up and to the right covers part of the cream one and leaves a
        // crescent.
        Ellipse(cr, cx + 66, cy - 15, 13, 13);
        SetColor(cr, pal::kParchment);
        cairo_fill(cr);
        Grass(cr, cx, ground, 70);
        DrawVillager(cr, cx - 8, ground + 2, 1.5, Who(true, 13, 9, 8, 1, 6));
        DrawVillager(cr, cx + 20, ground + 2, 1.5, Who(false, 16, 12, 17, 2, 2));
        break;
    }
    case 10: {  // island events
        for (int i = 0; i < 4; ++i) Ellipse(cr, cx - 40 + i * 25, cy - 40 + (i % 2) * 8, 26, 18);
        SetLitGradient(cr, cx - 70, cy - 60, 140, 40, Hex(0x8a94a8));
        FillOutlined(cr, 1.5);
        // Seven points as x, y pairs; the count given to Polygon is in points, not in numbers.
        const double bolt[] = {cx - 5, cy - 28, cx - 16, cy + 2, cx - 4, cy + 2, cx - 12, cy + 30, cx + 10, cy - 6, cx - 2, cy - 6, cx + 6, cy - 28};
        Polygon(cr, bolt, 7);
        SetColor(cr, pal::kSun);
        FillOutlined(cr, 1.5);
        for (int k = 0; k < 5; ++k) {
            static const Rgb bands[5] = {pal::kRed, pal::kOrange, pal::kSun, pal::kLeaf, pal::kBlue};
            // The radius shrinks by 6 for each band, the same as the line width, so the bands
            // touch without gaps. Red is outermost at 60 and blue innermost at 36.
            cairo_arc(cr, cx + 40, cy + 60, 60 - k * 6, M_PI * 1.05, M_PI * 1.6);
            SetColor(cr, bands[k], 0.8);
            cairo_set_line_width(cr, 6);
            cairo_stroke(cr);
        }
        // Drawn after the rainbow so that the grass hides its lower left end.
        Grass(cr, cx, ground, 80);
        DrawVillager(cr, cx + 45, ground + 2, 1.5, Who(false, 20, 13, 11, 1, 1));
        break;
    }
    case 11:  // old age and remembrance
        Grass(cr, cx, ground, 90);
        Obj(cr, PaintGrave, 0, 1, 44, 55, cx + 30, ground + 4, 1.3);
        Obj(cr, PaintWorldObject, kObjGraveFlowers, 2, 44, 30, cx + 30, ground + 8, 1.3);
        {
            VillagerLook v = Who(true, 23, 14, 16, 1, 5);
            v.old = true;
            DrawVillager(cr, cx - 40, ground + 2, 1.6, v);
        }
        break;
    default: break;
    }
}

// picture selects the case in Illustration; a number without a case leaves the window empty.
struct PanelText {
    int picture;
    const char* heading;
    const char* text;
};

struct HelpContent {
    const char* heading;
    PanelText panels[3];
};

// Indexed by page number, with pictures numbered 3 * page + panel. Another page needs a larger
// array and a higher limit in PaintHelpPage, which otherwise shows the credits for it.
const HelpContent kPages[4] = {
    {"Caring for your tribe",
     {{0, "Pick up and drop",
       "Pick up a villager with the hand and drop it on a place, an object or another villager. It starts the job that fits."},
      {1, "Food",
       "Your tribe eats from its food store. Drop villagers on the fruit trees to pick fruit and fill the store."},
      {2, "Health",
       "Tired, hungry or old villagers fall sick. Drop a healer on a sick villager to make it well again."}}},
    {"Work and skills",
     {{3, "Five skills",
       "Farming, parenting, healing, research and building. Villagers learn by doing, all the way up to master."},
      {4, "Families",
       "Drop a man on a woman to start a family. Babies grow into children and then into new workers."},
      {5, "Building",
       "Builders restore the island's huts, the bath and the statue. Drop them on a ruin or a building plan."}}},
    {"Research and puzzles",
     {{6, "Research",
       "Researchers earn tech points. Spend them on the technologies screen to unlock new levels."},
      {7, "Puzzles",
       "The island is full of broken and hidden things. Find out who and what each one needs to mend it."},
      {8, "Collections",
       "Shells, coral, tablets and feathers lie all over the island. Gather every set for a reward."}}},
    {"Island life",
     {{9, "Time runs on",
       "Life on the island goes on while you are away. When you come back, up to a day has passed."},
      {10, "Island events",
       "Storms, visitors and surprises come along. Some of them ask you to choose what happens."},
      {11, "Remembrance",
       "Villagers grow old and die one day. Bury them and keep their names on the roster of the dead."}}},
};

void PageFrame(cairo_t* cr, double w, double h, uint32_t seed) {
    JungleFill(cr, w, h, seed);
    Parchment(cr, 14, 10, w - 28, h - 20, 1.0);
    // A plain band at the top centre for the screen's own title.
    RoundRect(cr, w / 2 - 90, -14, 180, 42, 14);
    // The band starts 14 above the page, which hides its upper rounded corners and leaves 28
    // pixels in view.
    SetVerticalGradient(cr, -14, 28, Lighter(pal::kParchment, 0.4), pal::kParchment);
    FillOutlined(cr, 2);
    for (double x : {w / 2 - 110, w / 2 + 110}) {
        Star(cr, x, 20, 9, 4, 5);
        SetColor(cr, pal::kCoral);
        FillOutlined(cr, 1);
    }
}

void HelpPanels(cairo_t* cr, double w, double h, const HelpContent& c) {
    DisplayText(cr, c.heading, w / 2, 64, 34, pal::kGold, 2.2);
    for (int i = 0; i < 3; ++i) {
        // The columns are fixed at x 38, 283 and 528, with gaps of 11, and end at 762. They are
        // centred under the heading only when w is 800.
        const double x = 38 + i * 245, y = 96, pw = 234, ph = h - y - 28;
        RoundRect(cr, x, y, pw, ph, 16);
        SetVerticalGradient(cr, y, y + ph, Lighter(pal::kParchment, 0.55), Lighter(pal::kParchment, 0.15));
        FillOutlined(cr, 1.8);
        // The illustration sits in a sunny round window.
        Ellipse(cr, x + pw / 2, y + 106, 104, 92);
        SetVerticalGradient(cr, y + 14, y + 198, pal::kSkyLow, Lighter(pal::kSkyLow, 0.5));
        FillOutlined(cr, 1.6);
        // A clip can only be narrowed, so the save is what lets the restore below lift it again.
        cairo_save(cr);
        Ellipse(cr, x + pw / 2, y + 106, 104, 92);
        cairo_clip(cr);
        cairo_translate(cr, x + pw / 2, y + 110);
        // The 200 x 150 scene grows to 220 x 165. The oval is 208 wide, so the clip trims the
        // sides and corners.
        cairo_scale(cr, 1.1, 1.1);
        Illustration(cr, c.panels[i].picture, 0, 0);
        cairo_restore(cr);
        // The scene has painted over the inner half of the first outline, so the rim is stroked
        // again, now unclipped.
        Ellipse(cr, x + pw / 2, y + 106, 104, 92);
        SetColor(cr, pal::kOutline);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        DisplayText(cr, c.panels[i].heading, x + pw / 2, y + 232, 26, pal::kOrange, 1.6);
        // Wraps to 208 pixels. Paragraph has no height limit, so the text must fit the h - 382
        // pixels left down to the panel's lower edge.
        Paragraph(cr, c.panels[i].text, x + pw / 2, y + 258, pw - 26, 16.5);
    }
}

void Credits(cairo_t* cr, double w, double h) {
    DisplayText(cr, "Hamletta", w / 2, 78, 60, pal::kGold, 3);
    DisplayText(cr, "The Undervale", w / 2, 128, 28, pal::kOrange, 1.6);
    struct Role {
        const char* role;
        const char* who;
    };
    static const Role roles[] = {
        {"Game design and programming", "The Hamletta team"},
        {"Pictures", "Drawn from code, one shape at a time"},
        {"Sounds and music", "Made by our own synthesisers"},
        {"Voices", "Spoken by eSpeak NG"},
        {"Fonts", "DejaVu and Leckerli One"},
        {"Thanks to", "Every villager who ever washed ashore"},
    };
    // The count must match the entries in roles.
    for (int i = 0; i < 6; ++i) {
        // Even entries go left and odd ones right, with i / 2 as the row. Entry 3 is in the right
        // column at y = 170 + 72 = 242.
        const double cx = i % 2 ? w * 0.7 : w * 0.3, y = 170 + (i / 2) * 72;
        DisplayText(cr, roles[i].role, cx, y, 22, pal::kOrange, 1.4);
        Paragraph(cr, roles[i].who, cx, y + 12, 320, 16);
    }
    // The tribe waves goodbye.
    cairo_save(cr);
    RoundRect(cr, 40, h - 140, w - 80, 110, 20);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, h - 140, w, 110);
    SetVerticalGradient(cr, h - 140, h - 30, pal::kSkyLow, pal::kSand);
    cairo_fill(cr);
    // The palms stand 10 below the banner's lower edge, so the clip cuts off their feet.
    Palm(cr, 70, h - 20, 120, 0.2);
    Palm(cr, w - 70, h - 20, 110, -0.2);
    for (int i = 0; i < 9; ++i)
        DrawVillager(cr, 150 + i * 62, h - 38, 1.3,
                     Who(i % 2 == 0, i * 3 + 2, i * 3 + 1, i % 2 ? 16 : 14, 1 + i % 2, i % 2 ? 5 : 7));
    cairo_restore(cr);
    // The border is stroked after the restore, since the clip would cut away its outer half.
    RoundRect(cr, 40, h - 140, w - 80, 110, 20);
    SetColor(cr, pal::kOutline);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

}  // namespace

void PaintHelpPage(cairo_t* cr, int page, double w, double h) {
    // The seed depends only on the page number, so each help page has its own value: 7, 38, 69 and
    // 100.
    PageFrame(cr, w, h, uint32_t(page * 31 + 7));
    // The range check guards the array access; a negative or larger page falls through to the
    // credits.
    if (page >= 0 && page < 4) HelpPanels(cr, w, h, kPages[page]);
    else Credits(cr, w, h);
}

}  // namespace art

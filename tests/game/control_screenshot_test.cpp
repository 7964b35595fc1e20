// A screenshot of the engine's controls in a framed dialog over a scene,
// drawn with the two game fonts and pictures the test paints itself, written
// to the build folder (screenshots/controls_dialog.png) for looking at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/button.h"
#include "engine/check_button.h"
#include "engine/dialog.h"
#include "engine/display.h"
#include "engine/game.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/text_field.h"
#include "game/game_fonts.h"
#include "platform/gfx/png_writer.h"
#include "platform/os/clock.h"
#include "platform/window/input_state.h"
#include "tests/platform/gfx_fixtures.h"
#include "tests/support/temp_dir.h"

namespace {

using gfx_fixtures::Rgba;

// Pictures come from the test's folder when it has them, else from the
// ready game folder (the fonts).
class ShotGame : public ruaGame {
public:
    // Both folders are joined to file names by plain concatenation, so each must end with a slash.
    ShotGame(std::string own, std::string built) : own_(std::move(own)), built_(std::move(built)) {}
    std::string GetImagePath(const char* fileName) override {
        std::string name = fileName ? fileName : "";
        // The fallback path is returned without a check, so a picture missing from both folders
        // yields a path to no file.
        return std::filesystem::exists(own_ + name) ? own_ + name : built_ + name;
    }
    const char* GetWindowTitle() override { return "Hamletta - The Undervale"; }
    const char* GetSaveName() override { return "Hamletta - The Undervale"; }
    int GetWidth() override { return 800; }
    int GetHeight() override { return 600; }
    int GetDepth() override { return 16; }
    int GetSceneState() override { return 0; }
    bool IsWindowed() override { return true; }
    bool Load(int) override { return false; }
    bool Save(int) override { return false; }

private:
    std::string own_, built_;
};

// Blends from a at t = 0 to b at t = 1. t isn't clamped, so callers must keep the result within 0
// to 255 or the cast wraps.
uint8_t Mix(int a, int b, double t) { return static_cast<uint8_t>(std::lround(a + (b - a) * t)); }

// Distance from (x, y) to a rounded rectangle of size w x h with radius r
// (negative inside).
double RoundedDistance(double x, double y, double w, double h, double r) {
    // Taking the absolute distance from the centre folds the four corners into one. For a 26 x 26
    // box with radius 5, the centre gives qx = qy = 0 - (13 - 5) = -8.
    double qx = std::fabs(x - w / 2) - (w / 2 - r), qy = std::fabs(y - h / 2) - (h / 2 - r);
    double ox = std::fmax(qx, 0.0), oy = std::fmax(qy, 0.0);
    // The root measures round a corner and is 0 inside the inner box, where the fmin term takes
    // over: the same centre gives 0 - 8 - 5 = -13.
    return std::sqrt(ox * ox + oy * oy) + std::fmin(std::fmax(qx, qy), 0.0) - r;
}

// A rounded, outlined, softly shaded pill in the given colour, lit from above.
Rgba Pill(int x, int y, int w, int h, Rgba base, Rgba outline) {
    // Adding 0.5 samples the middle of the pixel, which keeps the shape symmetrical.
    double d = RoundedDistance(x + 0.5, y + 0.5, w, h, h / 2.0 - 2);
    if (d > 0.5) return {0, 0, 0, 0};
    double t = static_cast<double>(y) / h;
    // The top row is up to 60 brighter than the base and fades to it downward; the cap at 255
    // keeps a light blue of 215 from wrapping.
    Rgba c{Mix(std::min(255, base.r + 60), base.r, t), Mix(std::min(255, base.g + 60), base.g, t),
           Mix(std::min(255, base.b + 60), base.b, t), 255};
    if (d > -2.5) c = outline;
    // Coverage falls from full at d = -0.5 to none at 0.5, so a pixel right on the edge (d = 0)
    // gets alpha 127 and the rim looks smooth.
    uint8_t a = d > -0.5 ? static_cast<uint8_t>(255 * (0.5 - d)) : 255;
    c.a = a;
    return c;
}

// The nine frames of a wooden frame around parchment, in the frame order the
// box uses: 0 top-right, 1 top, 2 right, 3 left, 4 bottom, 5 bottom-left,
// 6 bottom-right, 7 centre, 8 top-left.
Rgba FrameTile(int frame, int x, int y, int t) {
    // Where this tile lies in a 3 x 3 box: column and row 0-2.
    static const int col[9] = {2, 1, 2, 0, 1, 0, 2, 1, 0}, row[9] = {0, 0, 1, 1, 2, 2, 2, 1, 0};
    // With t = 24, frame 5 sits in column 0, row 2, so its pixel (3, 4) becomes (3, 52) in a 72 x
    // 72 box. Shading by box position makes neighbouring tiles meet without a seam.
    int bx = col[frame] * t + x, by = row[frame] * t + y, size = 3 * t;
    // Stretch the middle tile so the edges continue: distance on a 3 x 3 box.
    double d = RoundedDistance(bx + 0.5, by + 0.5, size, size, 14);
    if (d > 0.5) return {0, 0, 0, 0};
    Rgba parchment{Mix(246, 236, (bx + by) / double(2 * size)), Mix(232, 214, by / double(size)),
                   Mix(196, 170, by / double(size)), 255};
    Rgba c = parchment;
    // From here each test overwrites the one before, so the order matters: wood in the outer 9
    // pixels, a gold line within it, then the dark rim, and last only the alpha of the edge.
    if (d > -9) c = {Mix(150, 98, (d + 9) / 9), Mix(96, 58, (d + 9) / 9), Mix(44, 24, (d + 9) / 9), 255};
    if (d > -7.5 && d < -6) c = {214, 168, 92, 255};
    if (d > -2) c = {52, 28, 10, 255};
    if (d > -0.5) c.a = static_cast<uint8_t>(255 * (0.5 - d));
    return c;
}

// A framed dialog that lets the test act from inside the modal loop: Tick calls the hook with a
// running count, and OnEvent turns the OK button into the result that RunModal hands back.
class ShotDialog : public ruaFramedDialog {
public:
    ShotDialog(ruaFont* title, ruaFont* body) : ruaFramedDialog(false), title_(title), body_(body) {}
    void DrawContents() override {
        ruaDisplay* d = ruaDisplay::Get();
        const ruaRect& r = GetFrameRect();
        d->DrawTextCentred("Village Options", (r.left + r.right) / 2, r.top + 18, ruaColor(69, 34, 0, 255), title_);
        d->DrawText("Difficulty", r.left + 236, r.top + 102, ruaColor(85, 85, 85, 255), body_);
    }
    void Tick() override {
        ruaFramedDialog::Tick();
        // The count is raised before the call, so the hook's first frame is 1.
        if (hook) hook(++ticks);
    }
    int GetResult() override { return result; }
    bool OnEvent(int code, int value) override {
        // Value 1 is the id given to OK below. The comma keeps both actions under the if, and the
        // result is stored before the dialog closes.
        if (code == 8 && value == 1) result = 1, Close();
        return false;
    }
    // Turns a place measured from the frame's corner, as the controls are laid out, into the
    // screen point that mouse input needs.
    ruaPoint At(int x, int y) const { return ruaPoint(GetFrameRect().left + x, GetFrameRect().top + y); }

    int result = 0;
    int ticks = 0;
    std::function<void(int)> hook;

private:
    ruaFont* title_;
    ruaFont* body_;
};

// A sunny shore behind the dialog.
class Shore : public ruaScene {
public:
    void Draw() override {
        ruaDisplay* d = ruaDisplay::Get();
        for (int y = 0; y < 600; y += 4) {
            double t = y / 600.0;
            // The sky's factor 1.8 stretches its share of the height to nearly the full blend: at
            // the last band, y = 328, t * 1.8 is 0.984, still below 1.
            ruaColor c = y < 330   ? ruaColor(Mix(120, 200, t * 1.8), Mix(190, 230, t * 1.8), 250, 255)
                         : y < 450 ? ruaColor(30, Mix(150, 120, (y - 330) / 120.0), Mix(200, 170, (y - 330) / 120.0), 255)
                                   : ruaColor(236, 214, 160, 255);
            d->FillRect(ruaRect(0, y, 800, y + 4), c);
        }
    }
};

}  // namespace

TEST(ControlScreenshot, FramedDialogWithEveryControl) {
    const char* buildDir = std::getenv("HL_BUILD_DIR");
    if (!buildDir) GTEST_SKIP() << "HL_BUILD_DIR not set";
    testing_support::UserDataDir home;
    plat::ScopedVirtualClock clock;
    std::string own = home.Path() + "images/";
    std::filesystem::create_directories(own);
    ruaLog::Create((home.Path() + "ruaLog.txt").c_str(), false);
    ShotGame game(own, std::string(buildDir) + "/game/images/");
    ruaDisplay* display = ruaDisplay::Create(800, 600, "shot", true, 16);

    const int tile = 24;
    // The nine tiles lie side by side in one row, so x / tile picks the frame and x % tile the
    // column inside it.
    gfx_fixtures::WriteBytes(own + "frame.png", gfx_fixtures::PngBytes(9 * tile, tile, [&](int x, int y) {
        return FrameTile(x / tile, x % tile, y, tile);
    }));
    const Rgba blue{50, 110, 170, 255}, light{90, 160, 215, 255}, dark{30, 70, 120, 255}, ink{20, 30, 50, 255};
    gfx_fixtures::WriteBytes(own + "button.png", gfx_fixtures::PngBytes(3 * 120, 36, [&](int x, int y) {
        int f = x / 120;
        return Pill(x % 120, y, 120, 36, f == 0 ? blue : f == 1 ? light : dark, ink);
    }));
    gfx_fixtures::WriteBytes(own + "check.png", gfx_fixtures::PngBytes(2 * 26, 26, [&](int x, int y) {
        int f = x / 26, lx = x % 26;
        double d = RoundedDistance(lx + 0.5, y + 0.5, 26, 26, 5);
        if (d > 0.5) return Rgba{0, 0, 0, 0};
        Rgba c = d > -2.5 ? Rgba{69, 34, 0, 255} : Rgba{255, 250, 236, 255};
        // The tick: two thick strokes.
        auto near = [&](double ax, double ay, double bx, double by) {
            double px = lx - ax, py = y - ay, vx = bx - ax, vy = by - ay;
            // Clamping the projection to 0..1 measures to the stroke's end points rather than to
            // an endless line, so the tick's strokes stop with round ends.
            double t = std::clamp((px * vx + py * vy) / (vx * vx + vy * vy), 0.0, 1.0);
            return std::hypot(px - t * vx, py - t * vy) < 2.3;
        };
        if (f == 1 && (near(6, 13, 11, 19) || near(11, 19, 20, 6))) c = {40, 140, 50, 255};
        return c;
    }));

    CArialBoldFont arial;
    CBurweed27Font burweed;
    display->SetFont(&burweed);
    // The files have to be written before this point, and the counts 9, 3 and 2 must match the
    // frames painted into each. The dialog receives these objects by address, so they are declared
    // before it and outlive it.
    ruaImageGrid frame("frame.png", 9, 1);
    ruaImageStrip button("button.png", 3), check("check.png", 2);

    Shore shore;
    shore.SetActive(true);
    ShotDialog dialog(&burweed, &arial);
    dialog.BuildFrame(&frame, 420, 300);
    const ruaColor brown(69, 34, 0, 255), grey(85, 85, 85, 255);

    auto* caption = new ruaTextField(&dialog, 30, 64, "Chief's name:", 0, &arial);
    caption->SetColours(brown, ruaColorTransparent);
    dialog.AddChild(caption);
    auto* name = new ruaTextField(&dialog, 20, 160, 60, "", &arial, 0, true);
    name->SetRect(ruaRect(160, 60, 400, 88));
    name->Layout(160, 60, 6, 4);
    // Set once more after Layout, so the field ends up with this 240 x 28 box whatever Layout did
    // to it.
    name->SetRect(ruaRect(160, 60, 400, 88));
    name->SetColours(brown, ruaColor(255, 252, 240, 255));
    name->SetCaretColour(brown);
    dialog.AddChild(name);

    dialog.AddChild(new ruaCheckButton(30, &check, 30, 110, &dialog, "Music", brown, &arial));
    auto* effects = new ruaCheckButton(31, &check, 30, 146, &dialog, "Sound effects", brown, &arial);
    effects->SetChecked(true);
    dialog.AddChild(effects);
    ruaCheckButton* radio[3];
    const char* levels[3] = {"Easy", "Normal", "Hard"};
    for (int i = 0; i < 3; ++i) {
        radio[i] = new ruaCheckButton(40 + i, &check, 236, 132 + 34 * i, &dialog, levels[i], brown, &arial);
        dialog.AddChild(radio[i]);
    }
    // Links the three into a ring, 0 to 1 to 2 and back to 0, so that from whichever one is
    // clicked the other two can be reached and unchecked.
    for (int i = 0; i < 3; ++i) radio[i]->SetNext(radio[(i + 1) % 3]);
    radio[1]->SetChecked(true);

    // OK on the right, so that its tooltip opens beside the dialog.
    const char* labels[3] = {"OK", "Cancel", "Help"};
    ruaButton* buttons[3];
    for (int i = 0; i < 3; ++i) {
        // Ids run from 1 for OK to 3 for Help, while x falls from 288 through 156 to 24.
        buttons[i] = new ruaButton(1 + i, &button, 288 - 132 * i, 256, &dialog, true);
        buttons[i]->SetText(labels[i], ruaColorWhite, ruaColor(255, 236, 140, 255), ruaColorLightGrey, &arial);
        dialog.AddChild(buttons[i]);
    }
    buttons[2]->SetEnabled(false);
    buttons[0]->SetTooltip("Keep these settings", ruaColorBlack, &arial, nullptr);

    std::string shot = std::string(buildDir) + "/screenshots/controls_dialog.png";
    std::filesystem::create_directories(std::string(buildDir) + "/screenshots");
    // Stays -1 if the script never reaches the frame that takes the picture, which then fails the
    // check for 0.
    int written = -1;
    ruaInputManager* input = ruaInputManager::Get();
    // The script runs inside RunModal: input on frame 1, hovering from frame 2, picture and OK on
    // frame 25. It holds references to locals of the test, all of which outlive the modal loop.
    dialog.hook = [&](int frameNo) {
        if (frameNo == 1) {
            // This lies inside the name field (x 160 to 400, y 60 to 88) and is clicked before the
            // characters are sent, so that they land there.
            ruaPoint p = dialog.At(200, 70);
            input->DispatchMouse(eMouse_Down, p.x, p.y);
            input->DispatchMouse(eMouse_Up, p.x, p.y);
            for (const char* c = "Mira Sunfoot"; *c; ++c) input->DispatchKey(eKey_Char, 0, *c);
            p = dialog.At(240, 200);  // "Hard"
            input->DispatchMouse(eMouse_Down, p.x, p.y);
            input->DispatchMouse(eMouse_Up, p.x, p.y);
            p = dialog.At(40, 120);  // "Music" on
            input->DispatchMouse(eMouse_Down, p.x, p.y);
            input->DispatchMouse(eMouse_Up, p.x, p.y);
        } else if (frameNo == 2) {
            ruaPoint p = dialog.At(392, 266);
            // Leaves the pointer resting on OK until frame 25, so the tooltip can be in the
            // picture.
            input->DispatchMouse(eMouse_Move, p.x, p.y);
        } else if (frameNo == 25) {
            // The picture is taken before the click, because the click closes the dialog and ends
            // the loop.
            written = plat::WritePng(*display->GetBackBuffer(), shot);
            ruaPoint p = dialog.At(392, 266);
            input->DispatchMouse(eMouse_Down, p.x, p.y);
            input->DispatchMouse(eMouse_Up, p.x, p.y);
        }
    };
    EXPECT_EQ(dialog.RunModal(&shore, false), 1);
    EXPECT_EQ(written, 0) << shot;
    char typed[32];
    name->GetText(typed, sizeof(typed));
    EXPECT_STREQ(typed, "Mira Sunfoot");
    // Normal was checked at the start, so these two together show that clicking Hard moved the
    // choice along the ring.
    EXPECT_TRUE(radio[2]->IsChecked());
    EXPECT_FALSE(radio[1]->IsChecked());

    shore.SetActive(false);
    // The display still points at a local font, so it lets go of it before being destroyed. The
    // log goes last, after the display and the input manager.
    display->SetFont(nullptr);
    ruaDisplay::Destroy();
    ruaInputManager::Destroy();
    ruaLog::Destroy();
}

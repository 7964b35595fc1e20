// Tooltips: the delay, the place beside the pointer, staying on the display,
// the switches, the framed form and the tooltip's own mouse listener.
#include <memory>

#include "engine/base_control.h"
#include "engine/button.h"
#include "engine/dialog.h"
#include "tests/engine/control_fixture.h"

using control_fixture::Catcher;
using control_fixture::ControlTest;
using control_fixture::TestScene;

namespace {

class TooltipTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        strip = std::make_unique<ruaImageStrip>("button.png", 3);
        scene.fill = ruaColor(0, 0, 200, 255);
        scene.SetActive(true);
    }
    void TearDown() override {
        strip.reset();
        ControlTest::TearDown();
    }
    std::unique_ptr<ruaButton> Button(int x, int y) {
        auto b = std::make_unique<ruaButton>(1, strip.get(), x, y, &scene, false);
        b->SetTooltip("hi", ruaColorBlack, font.get(), nullptr);
        scene.AddChild(b.get());
        return b;
    }
    // The glyph block of the tooltip's first letter has its top-left ink at (x + 1, y + 1).
    bool TextAt(int x, int y) {
        return Near(Pixel(x + 3, y + 4), 0, 0, 0) && !Near(Pixel(x + 3, y - 1), 0, 0, 0);
    }

    std::unique_ptr<ruaImageStrip> strip;
    TestScene scene;
};

}  // namespace

TEST_F(TooltipTest, ShowsStrictlyAfterTheDelayBesideTheFirstPointerPosition) {
    auto b = Button(100, 100);
    Move(105, 105);
    clock.AdvanceMs(500);
    scene.Render();
    EXPECT_TRUE(Near(Pixel(140, 108), 0, 0, 200));
    clock.AdvanceMs(1);
    scene.Render();
    // Text at the pointer + (32, -2); the box starts 8 pixels further out
    // (10 from where the measured text begins).
    EXPECT_TRUE(TextAt(137, 103));
    EXPECT_TRUE(Near(Pixel(128, 94), 0, 0, 200));
    EXPECT_TRUE(Near(Pixel(129, 95), 0, 0, 120, 12)) << int(Pixel(129, 95).b);

    // Moving within the control neither moves nor restarts it.
    Move(115, 108);
    scene.Render();
    EXPECT_TRUE(TextAt(137, 103));
    // A press stops it; so does leaving the control.
    Down(115, 108);
    scene.Render();
    EXPECT_FALSE(TextAt(137, 103));
    Up(115, 108);
    Move(110, 105);
    clock.AdvanceMs(501);
    scene.Render();
    EXPECT_TRUE(TextAt(142, 103));
    Move(300, 300);
    scene.Render();
    EXPECT_FALSE(TextAt(142, 103));
}

TEST_F(TooltipTest, StaysOnTheDisplayNearTheEdges) {
    auto b = Button(778, 588);
    Move(790, 595);
    clock.AdvanceMs(501);
    scene.Render();
    // The box (36 x 30) is moved left and up until its right and bottom
    // edges are the display's; the text moves with it.
    EXPECT_TRUE(TextAt(772, 578));
    EXPECT_FALSE(Near(Pixel(799, 599), 0, 0, 200));
    EXPECT_TRUE(Near(Pixel(763, 575), 0, 0, 200));
}

TEST_F(TooltipTest, SwitchesOffClassWideOrPerControl) {
    auto b = Button(100, 100);
    Move(105, 105);
    clock.AdvanceMs(600);
    ruaTooltip::EnableAll(false);
    scene.Render();
    EXPECT_FALSE(TextAt(137, 103));
    ruaTooltip::EnableAll(true);
    b->EnableTooltip(false);
    scene.Render();
    EXPECT_FALSE(TextAt(137, 103));
    b->EnableTooltip(true);
    scene.Render();
    EXPECT_TRUE(TextAt(137, 103));

    // Without any text nothing shows at all.
    b->SetTooltipDelay(0);
    ruaButton bare(2, strip.get(), 300, 300, &scene, false);
    scene.AddChild(&bare);
    Move(305, 305);
    clock.AdvanceMs(600);
    scene.Render();
    EXPECT_TRUE(Near(Pixel(345, 310), 0, 0, 200));
}

TEST_F(TooltipTest, FramedTooltipCentresTheTextInTheFrame) {
    ruaImageGrid grid("frame.png", 9, 1);
    ruaFrameBox frame(&grid, 0, 0);
    auto b = Button(100, 100);
    b->SetTooltip("hi", ruaColorBlack, font.get(), &frame);
    Move(105, 105);
    clock.AdvanceMs(501);
    scene.Render();
    // A 2 x 2 box of 16-pixel tiles at the pointer + (34, 0), the 20 x 14
    // text rectangle centred in it.
    EXPECT_EQ(TileAt(Pixel(140, 106)), 8);
    EXPECT_EQ(TileAt(Pixel(170, 136)), 6);
    EXPECT_TRUE(TextAt(145, 114));
}

TEST_F(TooltipTest, OwnListenerHoversOnlyWhileTheButtonIsUp) {
    TestScene owner;
    owner.SetRect(100, 100, 200, 200);
    ruaBaseControl control(9, ruaRect(0, 0, 50, 50), &owner, "tip", ruaColorBlack, font.get(), nullptr);
    ruaRect r;
    EXPECT_EQ(control.GetRect(r), ruaRect(100, 100, 150, 150));
    control.SetPosition(10, 10);
    EXPECT_EQ(control.GetRect(r), ruaRect(110, 110, 160, 160));
    Catcher behind;
    ruaInputManager::Get()->AddListener(&behind, eListen_Mouse);
    control.SetActive(true);
    Move(120, 120);
    EXPECT_TRUE(control.GetTooltip()->IsHovering());
    plat::SetLeftButtonDown(true);
    Move(121, 121);
    EXPECT_FALSE(control.GetTooltip()->IsHovering());
    plat::SetLeftButtonDown(false);
    Move(121, 121);
    Move(50, 50);
    EXPECT_FALSE(control.GetTooltip()->IsHovering());
    EXPECT_EQ(behind.mice.size(), 4u);
    control.SetActive(false);
    Move(120, 120);
    EXPECT_FALSE(control.GetTooltip()->IsHovering());
}

// Check buttons: toggles, radio rings, the frames of each half, the label.
#include <memory>
#include <vector>

#include "engine/check_button.h"
#include "tests/engine/control_fixture.h"

using control_fixture::Catcher;
using control_fixture::ControlTest;
using control_fixture::Event;
using control_fixture::TestScene;

namespace {

class CheckButtonTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        four = std::make_unique<ruaImageStrip>("check4.png", 4);
        two = std::make_unique<ruaImageStrip>("check2.png", 2);
        ruaInputManager::Get()->AddListener(&behind, eListen_Mouse);
        scene.SetActive(true);
    }
    void TearDown() override {
        four.reset();
        two.reset();
        ControlTest::TearDown();
    }
    int Shown(int x, int y) {
        Clear();
        scene.Render();
        return StripFrameAt(Pixel(x, y));
    }

    std::unique_ptr<ruaImageStrip> four, two;
    Catcher behind;
    TestScene scene;
};

}  // namespace

TEST_F(CheckButtonTest, ToggleClickedTwiceIsUncheckedAfterTwoEvents) {
    ruaCheckButton box(3, two.get(), 10, 10, &scene, nullptr, ruaColorWhite, nullptr);
    scene.AddChild(&box);
    EXPECT_EQ(Shown(14, 14), 0);
    Click(14, 14);
    EXPECT_TRUE(box.IsChecked());
    // Two frames: one per half, whatever the state.
    EXPECT_EQ(Shown(14, 14), 1);
    Click(14, 14);
    EXPECT_FALSE(box.IsChecked());
    EXPECT_EQ(scene.events, std::vector<Event>({{8, 3}, {8, 3}}));
    EXPECT_TRUE(behind.mice.empty());
}

TEST_F(CheckButtonTest, RadioRingKeepsOneChecked) {
    ruaCheckButton a(1, two.get(), 10, 10, &scene, nullptr, ruaColorWhite, nullptr);
    ruaCheckButton b(2, two.get(), 30, 10, &scene, nullptr, ruaColorWhite, nullptr);
    ruaCheckButton c(3, two.get(), 50, 10, &scene, nullptr, ruaColorWhite, nullptr);
    a.SetNext(&b);
    b.SetNext(&c);
    c.SetNext(&a);
    for (ruaCheckButton* x : {&a, &b, &c}) scene.AddChild(x);
    a.SetChecked(true);
    c.SetChecked(true);
    Click(34, 14);
    EXPECT_FALSE(a.IsChecked());
    EXPECT_TRUE(b.IsChecked());
    EXPECT_FALSE(c.IsChecked());
    // Clicking the checked one keeps it checked and still reports it.
    Click(34, 14);
    EXPECT_TRUE(b.IsChecked());
    EXPECT_EQ(scene.events, std::vector<Event>({{8, 2}, {8, 2}}));

    // A chain that loops back past its start still ends.
    ruaCheckButton d(4, two.get(), 70, 10, &scene, nullptr, ruaColorWhite, nullptr);
    scene.AddChild(&d);
    d.SetNext(&a);
    Click(74, 14);
    EXPECT_TRUE(d.IsChecked());
    EXPECT_FALSE(b.IsChecked());
}

TEST_F(CheckButtonTest, ReleasesWithoutAPressOnTheBoxChangeNothing) {
    ruaCheckButton box(3, two.get(), 10, 10, &scene, nullptr, ruaColorWhite, nullptr);
    scene.AddChild(&box);
    Down(300, 300);
    Up(14, 14);  // consumed, no event
    Down(14, 14);
    Up(300, 300);  // press cancelled
    Up(14, 14);
    EXPECT_FALSE(box.IsChecked());
    EXPECT_TRUE(scene.events.empty());
    EXPECT_EQ(behind.mice, std::vector<int>({eMouse_Down, eMouse_Up}));
}

TEST_F(CheckButtonTest, FourFrameStripShowsHoverAndPressAsTheSecondFrameOfEachHalf) {
    ruaCheckButton box(3, four.get(), 10, 10, &scene, nullptr, ruaColorWhite, nullptr);
    scene.AddChild(&box);
    EXPECT_EQ(Shown(14, 14), 0);
    Move(14, 14);
    EXPECT_EQ(Shown(14, 14), 1);
    Down(14, 14);
    EXPECT_EQ(Shown(14, 14), 1);
    Up(14, 14);
    EXPECT_EQ(Shown(14, 14), 3);
    Move(300, 300);
    EXPECT_EQ(Shown(14, 14), 2);

    // One frame is no half at all: no box.
    ruaImageStrip one("check1.png", 1);
    ruaCheckButton bare(4, &one, 100, 10, &scene, nullptr, ruaColorWhite, nullptr);
    scene.AddChild(&bare);
    EXPECT_EQ(Shown(104, 14), -1);
}

TEST_F(CheckButtonTest, LabelStandsHalfABoxRightOfTheBox) {
    ruaCheckButton box(3, four.get(), 10, 10, &scene, "AB", ruaColorWhite, font.get());
    scene.AddChild(&box);
    // Box 9 wide (frame 0's right edge), gap 4, label 16.
    EXPECT_EQ(box.GetWidth(), 9 + 4 + 16);
    EXPECT_EQ(box.GetHeight(), 10);
    ruaRect r;
    EXPECT_EQ(box.GetRect(r), ruaRect(10, 10, 19, 20));
    Clear();
    scene.Render();
    // The label starts at 19 + 4 = 23: its first block covers x 24-29.
    EXPECT_TRUE(Near(Pixel(22, 15), 0, 0, 0));
    EXPECT_TRUE(Near(Pixel(24, 15), 255, 255, 255));
    // The label is no part of the hit rectangle.
    Click(25, 15);
    EXPECT_TRUE(scene.events.empty());
}

// Push buttons: frames by state, clicks and event 9, the alpha hit test, the
// disabled look, sounds and the strip's failures.
#include <memory>
#include <vector>

#include "engine/button.h"
#include "engine/sound.h"
#include "tests/engine/control_fixture.h"
#include "tests/support/sound_files.h"

using control_fixture::Catcher;
using control_fixture::ControlTest;
using control_fixture::Event;
using control_fixture::TestScene;

namespace {

class ButtonTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        strip = std::make_unique<ruaImageStrip>("button.png", 3);
        // The scene sits at (100, 50): a button at (10, 10) is at (110, 60) on the screen.
        scene.SetRect(100, 50, 900, 650);
        ruaInputManager::Get()->AddListener(&behind, eListen_Mouse);
        scene.SetActive(true);
    }
    void TearDown() override {
        // The buttons of a test are gone by now; the scene only frees its list.
        strip.reset();
        ControlTest::TearDown();
    }
    // The strip frame the button shows, after drawing the scene afresh.
    int Shown(int x = 115, int y = 65) {
        Clear();
        scene.Render();
        return StripFrameAt(Pixel(x, y));
    }

    std::unique_ptr<ruaImageStrip> strip;
    Catcher behind;
    TestScene scene;
};

}  // namespace

TEST_F(ButtonTest, PressMoveOutAndBackThenReleaseClicksOnce) {
    ruaButton b(5, strip.get(), 10, 10, &scene, false);
    b.SetText("A", ruaColorBlack, ruaColorWhite, ruaColor(230, 230, 20, 255), font.get());
    scene.AddChild(&b);
    ruaRect r;
    EXPECT_EQ(b.GetRect(r), ruaRect(110, 60, 129, 70));
    EXPECT_EQ(b.GetWidth(), 19);
    EXPECT_EQ(b.GetHeight(), 10);

    // The label "A" (8 wide) is centred in the 19-wide rectangle: ink at x 116-121.
    EXPECT_EQ(Shown(), 0);
    EXPECT_TRUE(Near(Pixel(117, 62), 0, 0, 0));
    Move(115, 65);
    EXPECT_EQ(Shown(), 1);
    EXPECT_TRUE(Near(Pixel(117, 62), 255, 255, 255));
    Down(115, 65);
    EXPECT_EQ(Shown(), 2);
    // Pressed, the label moves by (2, 2) and takes the pressed colour.
    EXPECT_EQ(StripFrameAt(Pixel(117, 62)), 2);
    EXPECT_TRUE(Near(Pixel(123, 68), 230, 230, 20));
    Move(300, 300);
    EXPECT_EQ(Shown(), 0);
    Move(112, 62);
    EXPECT_EQ(Shown(), 2);
    EXPECT_TRUE(scene.events.empty());
    Up(112, 62);
    EXPECT_EQ(scene.events, std::vector<Event>({{8, 5}}));
    EXPECT_EQ(Shown(), 1);
    // Moves go on to the listeners behind; presses and releases do not.
    EXPECT_EQ(behind.mice, std::vector<int>({eMouse_Move, eMouse_Move, eMouse_Move}));
}

TEST_F(ButtonTest, ReleaseOutsideCancelsAndReleaseAfterAPressElsewhereIsEvent9) {
    ruaButton b(5, strip.get(), 10, 10, &scene, false);
    scene.AddChild(&b);
    Down(115, 65);
    Up(300, 300);
    EXPECT_TRUE(scene.events.empty());
    // The press was cancelled: a release on the button now is event 9, and
    // the owner's answer decides whether the release goes on.
    for (bool answer : {false, true}) {
        scene.answer = answer;
        behind.mice.clear();
        Down(300, 300);
        Up(115, 65);
        EXPECT_EQ(scene.events.back(), Event({9, 5}));
        EXPECT_EQ(behind.mice, answer ? std::vector<int>({eMouse_Down}) : std::vector<int>({eMouse_Down, eMouse_Up}));
    }
    EXPECT_EQ(scene.events.size(), 2u);
}

TEST_F(ButtonTest, AlphaHitTestLetsTransparentPixelsThrough) {
    // Frame 0's left half is transparent.
    Png("holey.png", 60, 10, [](int x, int) { return control_fixture::Rgba{200, 0, 0, uint8_t(x < 10 ? 0 : 255)}; });
    ruaImageStrip holey("holey.png", 3);
    for (bool alphaTest : {true, false}) {
        ruaButton b(6, &holey, 10, 10, &scene, alphaTest);
        scene.AddChild(&b);
        scene.events.clear();
        behind.mice.clear();
        Click(113, 65);
        EXPECT_EQ(scene.events.empty(), alphaTest);
        EXPECT_EQ(behind.mice.size(), alphaTest ? 2u : 0u);
        Click(125, 65);
        EXPECT_EQ(scene.events.back(), Event({8, 6}));
        scene.RemoveChild(&b);
    }
}

TEST_F(ButtonTest, DisabledButtonIgnoresTheMouseAndShowsFrame0TintedWithItsLabelTwice) {
    ruaButton b(5, strip.get(), 10, 10, &scene, false);
    b.SetText("A", ruaColorBlack, ruaColorBlack, ruaColorBlack, font.get());
    scene.AddChild(&b);
    Move(115, 65);
    b.SetEnabled(false);
    Click(115, 65);
    EXPECT_TRUE(scene.events.empty());
    EXPECT_EQ(behind.mice, std::vector<int>({eMouse_Move, eMouse_Down, eMouse_Up}));
    Clear();
    scene.Render();
    // Red (230, 20, 20) half way toward (100, 100, 100) (the 16-bit blend
    // rounds down a little); the black label with the grey drawn over it at
    // half opacity.
    ruaColor box = Pixel(112, 62), label = Pixel(117, 62);
    EXPECT_TRUE(Near(box, 155, 55, 50, 18)) << int(box.r) << " " << int(box.g) << " " << int(box.b);
    EXPECT_TRUE(Near(label, 50, 50, 50, 12)) << int(label.r);

    b.SetEnabled(true);
    Click(115, 65);
    EXPECT_EQ(scene.events, std::vector<Event>({{8, 5}}));
}

TEST_F(ButtonTest, HoverSoundOnEnteringOnlyAndClickSoundWithAnOwner) {
    testing_support::WriteWavSine(folder + "hover.wav", 44100);
    testing_support::WriteWavSine(folder + "click.wav", 44100);
    ruaSoundFx hover("hover.wav"), click("click.wav");
    ASSERT_TRUE(hover.IsLoaded());
    ruaButton b(5, strip.get(), 10, 10, &scene, false);
    b.SetSounds(&click, &hover);
    scene.AddChild(&b);

    Move(115, 65);
    EXPECT_TRUE(hover.IsPlaying());
    hover.Stop();
    Move(116, 66);
    EXPECT_FALSE(hover.IsPlaying());
    Click(116, 66);
    EXPECT_TRUE(click.IsPlaying());
    EXPECT_FALSE(hover.IsPlaying());
    click.Stop();
    Move(300, 300);
    Move(115, 65);
    EXPECT_TRUE(hover.IsPlaying());

    // Without an owner there is neither event nor click sound.
    scene.events.clear();
    ruaButton orphan(6, strip.get(), 400, 400, nullptr, false);
    orphan.SetSounds(&click, nullptr);
    orphan.SetActive(true);
    Click(405, 405);
    EXPECT_FALSE(click.IsPlaying());
    EXPECT_TRUE(scene.events.empty());
}

TEST_F(ButtonTest, ShortOrMissingStripsDrawNothingAndLabelButtonsFitTheirText) {
    ruaImageStrip twoFrames("button.png", 2), missing("nothing.png", 3);
    ruaButton shortStrip(1, &twoFrames, 10, 10, &scene, true);
    ruaButton noPicture(2, &missing, 10, 30, &scene, true);
    ruaButton owning(3, "button.png", 10, 50, &scene, false);
    scene.AddChild(&shortStrip);
    scene.AddChild(&noPicture);
    scene.AddChild(&owning);
    Move(115, 65);
    Move(115, 85);
    EXPECT_EQ(Shown(), -1);
    EXPECT_EQ(StripFrameAt(Pixel(115, 85)), -1);
    EXPECT_EQ(StripFrameAt(Pixel(115, 105)), 0);
    Click(115, 85);  // a picture that did not load still has a (degenerate) rectangle
    Click(115, 105);
    EXPECT_EQ(scene.events.back(), Event({8, 3}));

    // Without a strip the label's size plus 2 on every side, at the
    // position given at creation.
    ruaButton text(4, static_cast<ruaImageStrip*>(nullptr), 200, 20, &scene, false);
    text.SetText("ABC", font.get());
    ruaRect r;
    EXPECT_EQ(text.GetRect(r), ruaRect(298, 68, 326, 82));
    EXPECT_EQ(text.GetWidth(), 28);
    scene.AddChild(&text);
    Clear();
    scene.Render();
    EXPECT_TRUE(Near(Pixel(302, 72), 0, 0, 0));  // black label on black: drawn but dark
    Click(310, 75);
    EXPECT_EQ(scene.events.back(), Event({8, 4}));
}

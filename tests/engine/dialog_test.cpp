// Modal and framed dialogs and the nine-tile frame, driven by scripted input
// from inside the dialogs' own frame loops.
#include <functional>
#include <memory>
#include <vector>

#include "engine/button.h"
#include "engine/dialog.h"
#include "tests/engine/control_fixture.h"

using control_fixture::ControlTest;
using control_fixture::Event;
using control_fixture::TestScene;

namespace {

// A framed dialog that logs what its loop does to it and lets a test act from inside that loop.
// RunModal blocks, so the hook and onEvent callbacks are the places where a test can click, read
// pixels or close the dialog while it runs.
class TestDialog : public ruaFramedDialog {
public:
    explicit TestDialog(bool fades) : ruaFramedDialog(fades) {}
    void Tick() override {
        // The base tick comes first because it advances the fade: the logged opacity and the hook
        // then see this frame's value, not the previous one. Frames are counted from 1.
        ruaFramedDialog::Tick();
        ++ticks;
        opacities.push_back(GetOpacity());
        if (hook) hook(ticks);
    }
    // Logs one entry per call, so an empty list means the contents were not drawn at all.
    void DrawContents() override { contentOpacities.push_back(GetOpacity()); }
    int GetResult() override { return result; }
    bool OnEvent(int code, int value) override {
        // Logged before the handler runs, so the order holds even when the handler opens a nested
        // dialog or closes this one.
        events.push_back({code, value});
        return onEvent ? onEvent(code, value) : false;
    }
    // A button at (x, y) inside the dialog; the dialog owns it.
    ruaButton* AddButton(int id, ruaImageStrip* strip, int x, int y) {
        // Passing this as the owner routes the button's events to OnEvent above; AddChild makes
        // the button part of the list that DeleteAllChildren frees.
        auto* b = new ruaButton(id, strip, x, y, this, false);
        AddChild(b);
        return b;
    }
    // Turns a position inside the dialog into display coordinates, which the mouse helpers expect.
    // Buttons are placed relative to the dialog, so a button at (20, 40) is hit by Screen(25, 45).
    ruaPoint Screen(int x, int y) {
        ruaRect r;
        GetRect(r);
        return ruaPoint(r.left + x, r.top + y);
    }

    int result = 0;
    int ticks = 0;
    std::function<void(int)> hook;
    std::function<bool(int, int)> onEvent;
    std::vector<float> opacities;
    std::vector<float> contentOpacities;
    std::vector<Event> events;
};

class DialogTest : public ControlTest {
protected:
    // The base SetUp writes the two pictures, so it must run before they are loaded. TearDown goes
    // the other way and frees them before the base destroys the display and the game.
    void SetUp() override {
        ControlTest::SetUp();
        grid = std::make_unique<ruaImageGrid>("frame.png", 9, 1);
        strip = std::make_unique<ruaImageStrip>("button.png", 3);
    }
    void TearDown() override {
        grid.reset();
        strip.reset();
        ControlTest::TearDown();
    }
    bool Listening(ruaInputListener* l) { return ruaInputManager::Get()->IsListening(l); }

    std::unique_ptr<ruaImageGrid> grid;
    std::unique_ptr<ruaImageStrip> strip;
};

}  // namespace

// Tiles are 16 pixels square. A width of 33 needs 3 tiles and so becomes 48, while 0 and 1 both
// end at the minimum of 2 tiles, or 32.
TEST_F(DialogTest, FrameBoxRoundsUpToWholeTilesAndAtLeastTwo) {
    struct Case {
        int w, h, across, down;
    } cases[] = {{0, 0, 2, 2}, {1, 1, 2, 2}, {32, 32, 2, 2}, {33, 17, 3, 2}, {48, 49, 3, 4}, {160, 96, 10, 6}};
    for (const Case& c : cases) {
        ruaFrameBox box(grid.get(), c.w, c.h);
        EXPECT_EQ(box.GetWidth(), c.across * 16) << c.w;
        EXPECT_EQ(box.GetHeight(), c.down * 16) << c.h;
    }
}

TEST_F(DialogTest, FrameBoxPlacesTheNineFrames) {
    ruaFrameBox box(grid.get(), 64, 48);  // 4 x 3 tiles
    box.Draw(100, 100, 1.0f);
    // Corners are 8, 0, 5 and 6, edges 1, 3, 2 and 4, and 7 fills the middle. Each probe lies 8
    // pixels into a tile, at its centre.
    const int expected[3][4] = {{8, 1, 1, 0}, {3, 7, 7, 2}, {5, 4, 4, 6}};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            EXPECT_EQ(TileAt(Pixel(108 + col * 16, 108 + row * 16)), expected[row][col]) << row << "," << col;
    // The box ends at x = 164, so this probe at 172 is just past its right edge.
    EXPECT_EQ(TileAt(Pixel(108 + 4 * 16, 108)), -1);

    // Two by two: only the corners.
    Clear();
    box.SetSize(10, 10);
    box.Draw(0, 0, 1.0f);
    EXPECT_EQ(TileAt(Pixel(8, 8)), 8);
    EXPECT_EQ(TileAt(Pixel(24, 8)), 0);
    EXPECT_EQ(TileAt(Pixel(8, 24)), 5);
    EXPECT_EQ(TileAt(Pixel(24, 24)), 6);
}

TEST_F(DialogTest, FrameBoxWithTooFewFramesOrNoPictureDrawsNothing) {
    ruaImageGrid small("frame.png", 4, 1);  // 36-pixel tiles, but only four frames
    ruaImageGrid missing("nothing.png", 3, 3);
    // The cast gives all three list entries the same type, which the braced list needs in order to
    // compile.
    for (ruaImageGrid* g : {&small, &missing, static_cast<ruaImageGrid*>(nullptr)}) {
        ruaFrameBox box(g, 100, 100);
        box.Draw(0, 0, 1.0f);
        EXPECT_GE(box.GetWidth(), 0);
    }
    // Steps of 7 pixels are smaller than a tile, so no drawn tile along the top row could slip
    // between the probes.
    for (int x = 0; x < 144; x += 7) EXPECT_TRUE(Near(Pixel(x, 10), 0, 0, 0)) << x;
}

// A dialog opened from a button's click handler runs its own loop: its
// controls get clicks, the scene behind gets none, broadcasts with bit 0x8000
// still reach it, and after the result comes back the scene works as before.
TEST_F(DialogTest, ModalDialogFromAClickHandlerKeepsTheOwnerIntact) {
    TestScene scene;
    scene.fill = ruaColorWhite;
    ruaButton outer(1, strip.get(), 10, 10, &scene, false);
    scene.AddChild(&outer);
    scene.SetActive(true);

    int result = -1;
    ruaColor dimmed;
    size_t eventsBefore = 0;
    scene.onEvent = [&](int code, int value) {
        if (code != 8 || value != 1) return false;
        // The scene logs an event before calling this handler, so the count already includes the
        // opening click {8, 1}. What follows that index arrived while the dialog ran or after it.
        eventsBefore = scene.events.size();
        auto dialog = std::make_unique<TestDialog>(false);
        dialog->BuildFrame(grid.get(), 150, 90);
        dialog->AddButton(10, strip.get(), 20, 40);
        TestDialog* d = dialog.get();
        d->onEvent = [d](int c, int v) {
            if (c == 8 && v == 10) {
                d->result = 42;
                d->Close();
            }
            return c == 8;
        };
        d->hook = [&, d](int frame) {
            if (frame == 1) {
                Click(15, 15);  // the owner's button, behind the barrier
                ruaInputManager::Get()->Broadcast(0x8005, 3);
                ruaInputManager::Get()->Broadcast(5, 3);
            } else if (frame == 2) {
                // Read in the second frame, when the first has been drawn. The white owner comes
                // out at 191, about three quarters of 255, so the backdrop darkens it by a
                // quarter.
                dimmed = Pixel(700, 550);
                ruaPoint p = d->Screen(25, 45);
                Click(p.x, p.y);
            }
        };
        // This call blocks inside the owner's button release, which is itself inside scene.Update.
        // The dialog is destroyed when the handler returns, with that release still being handled.
        result = dialog->RunModal(&scene, false);
        EXPECT_EQ(d->ticks, 2);
        EXPECT_EQ(d->events, std::vector<Event>({{0x8005, 3}, {5, 3}, {8, 10}}));
        return true;
    };

    // The click comes from the owner's own tick, so the dialog opens in the middle of an owner
    // frame.
    scene.tick = [&](int) { Click(15, 15); };
    scene.Update();
    EXPECT_EQ(result, 42);
    // Only the wide broadcast got through while the dialog ran, and the
    // owner was neither ticked nor left undrawn.
    ASSERT_GE(scene.events.size(), eventsBefore);
    EXPECT_EQ(std::vector<Event>(scene.events.begin() + eventsBefore, scene.events.end()),
              std::vector<Event>({{0x8005, 3}}));
    // The one tick is the Update above; with false as the second argument the dialog's frames do
    // not tick the owner.
    EXPECT_EQ(scene.ticks, 1);
    EXPECT_GE(scene.draws, 2);
    EXPECT_TRUE(Near(dimmed, 191, 191, 191)) << int(dimmed.r);

    // Without this the click below would open the dialog again.
    scene.onEvent = nullptr;
    scene.tick = nullptr;
    scene.events.clear();
    EXPECT_TRUE(Listening(&scene));
    Click(15, 15);
    EXPECT_EQ(scene.events, std::vector<Event>({{8, 1}}));
}

TEST_F(DialogTest, LiveOwnerTicksTakesLeftoverInputAndShowsThroughTheFrame) {
    TestScene scene;
    scene.fill = ruaColorWhite;
    ruaButton outer(1, strip.get(), 10, 10, &scene, false);
    scene.AddChild(&outer);
    scene.SetActive(true);

    TestDialog dialog(false);
    dialog.BuildFrame(grid.get(), 160, 96);
    ruaColor backdrop, tile;
    dialog.hook = [&](int frame) {
        // The point lies outside the centred frame, and no control of the dialog takes the click,
        // so it goes on to the owner's button.
        if (frame == 1) Click(15, 15);
        if (frame == 2) {
            backdrop = Pixel(700, 550);
            tile = Pixel(dialog.GetFrameRect().left + 8, dialog.GetFrameRect().top + 8);
            dialog.Close();
        }
    };
    dialog.RunModal(&scene, true);
    // One owner tick for each of the dialog's two frames. The backdrop stays pure white because a
    // live owner is not dimmed.
    EXPECT_EQ(scene.ticks, 2);
    EXPECT_EQ(scene.events, std::vector<Event>({{8, 1}}));
    EXPECT_TRUE(Near(backdrop, 255, 255, 255)) << int(backdrop.r);
    // Frame 8 (red 230, green 200, blue 128) at 0.7 over white.
    EXPECT_TRUE(Near(tile, 237, 216, 166, 10)) << int(tile.r) << " " << int(tile.g) << " " << int(tile.b);
}

TEST_F(DialogTest, DialogWithoutOwnerIsOverOpaqueBlack) {
    // White first, so that a black pixel afterwards proves the dialog painted its own background.
    display->FillRect(ruaRect(0, 0, 800, 600), ruaColorWhite);
    TestDialog dialog(false);
    dialog.BuildFrame(grid.get(), 64, 64);
    dialog.hook = [&](int) { dialog.Close(); };
    EXPECT_EQ(dialog.RunModal(nullptr, false), 0);
    EXPECT_TRUE(Near(Pixel(5, 5), 0, 0, 0));
    // The dialog closes in its first tick, yet that frame is still drawn. A 64 x 64 frame centred
    // on 800 x 600 starts at (368, 268).
    EXPECT_EQ(TileAt(Pixel(400 - 32 + 8, 300 - 32 + 8)), 8);
    EXPECT_EQ(dialog.GetFrameRect(), ruaRect(368, 268, 432, 332));
}

// Fades take ten frames (five when frames run late); a close during the
// fade-in lets it finish first; contents show only at full opacity and the
// controls take input only then.
TEST_F(DialogTest, FadesInAndOutWithControlsAndContentsOnlyAtFullOpacity) {
    for (bool late : {false, true}) {
        SCOPED_TRACE(late ? "late frames" : "frames on time");
        display->SetFrameDelay(late ? 50 : 0);
        display->Present();
        TestDialog dialog(true);
        dialog.BuildFrame(grid.get(), 64, 64);
        EXPECT_EQ(dialog.GetOpacity(), 0.0f);
        dialog.AddButton(1, strip.get(), 0, 0);
        // Whether the button takes input shows in whether a click reaches it.
        std::vector<bool> clickable;
        // Marks the current frame's entry, which the hook has just added as false, and answers
        // true so the event counts as handled.
        dialog.onEvent = [&](int, int) { return clickable.back() = true; };
        dialog.hook = [&](int frame) {
            clickable.push_back(false);
            ruaPoint p = dialog.Screen(5, 5);
            Click(p.x, p.y);
            // Still in the fade-in, at opacity 0.3 or 0.6, so the close has to wait for full
            // opacity.
            if (frame == 3) dialog.Close();
        };
        dialog.RunModal(nullptr, false);

        int steps = late ? 5 : 10;
        // The same number of steps up and down. On time, tick 10 reaches 1.0 and tick 11 is
        // already at 0.9, which leaves a single frame that draws contents and takes clicks.
        ASSERT_EQ(dialog.ticks, 2 * steps);
        for (int i = 0; i < steps; ++i) {
            EXPECT_NEAR(dialog.opacities[i], (i + 1) / float(steps), 1e-4) << i;
            EXPECT_NEAR(dialog.opacities[steps + i], 1.0f - (i + 1) / float(steps), 1e-4) << i;
            EXPECT_EQ(clickable[i], i == steps - 1) << i;
            EXPECT_FALSE(clickable[steps + i]) << i;
        }
        EXPECT_EQ(dialog.opacities[steps - 1], 1.0f);
        EXPECT_EQ(dialog.opacities.back(), 0.0f);
        EXPECT_EQ(dialog.contentOpacities, std::vector<float>({1.0f}));
        EXPECT_TRUE(dialog.IsDone());
    }
}

TEST_F(DialogTest, SceneSwitchEndsTheDialogAtOnceAndItDrawsNothing) {
    TestDialog dialog(true);
    dialog.BuildFrame(grid.get(), 64, 64);
    dialog.hook = [&](int frame) {
        // Set after the base tick of frame 3, so frame 4 is the first to notice. It keeps the
        // opacity at 0.3 where a continuing fade would show 0.4.
        if (frame == 3) game->sceneState = 5;
    };
    dialog.RunModal(nullptr, false);
    EXPECT_EQ(dialog.ticks, 4);
    EXPECT_EQ(dialog.opacities.back(), 0.3f);  // no fade-out
    EXPECT_TRUE(dialog.contentOpacities.empty());
    EXPECT_EQ(TileAt(Pixel(400 - 32 + 8, 300 - 32 + 8)), -1);
}

TEST_F(DialogTest, QuitEndsTheModalLoopAndTheResultStillComesBack) {
    TestDialog dialog(true);
    dialog.BuildFrame(grid.get(), 64, 64);
    dialog.result = 7;
    dialog.hook = [&](int frame) {
        if (frame == 3) display->RequestQuit();
    };
    EXPECT_EQ(dialog.RunModal(nullptr, false), 7);
    EXPECT_EQ(dialog.ticks, 3);
    // Quitting leaves the loop mid-fade, so the dialog does not count as done, but RunModal still
    // deactivates it and takes it off the listener list.
    EXPECT_FALSE(dialog.IsDone());
    EXPECT_FALSE(dialog.IsActive());
    EXPECT_FALSE(Listening(&dialog));
}

// A dialog opened from another dialog's handler: the barriers nest, and the
// outer dialog goes on once the inner one is done.
TEST_F(DialogTest, DialogsNest) {
    TestDialog outer(false);
    outer.BuildFrame(grid.get(), 300, 200);
    outer.AddButton(1, strip.get(), 10, 10);
    int innerResult = 0;
    outer.onEvent = [&](int code, int) {
        if (code != 8) return false;
        // innerResult stays 0 until the inner RunModal returns, so the first click opens the inner
        // dialog and the second closes the outer one. If the barrier let the inner dialog's first
        // click through, this handler would open yet another dialog.
        if (innerResult) {
            outer.Close();
            return true;
        }
        TestDialog inner(false);
        inner.BuildFrame(grid.get(), 64, 64);
        inner.AddButton(2, strip.get(), 20, 20);
        inner.hook = [&](int frame) {
            // Frame 1 aims at the outer button, behind the barrier, and must have no effect; frame
            // 2 hits the inner button and closes.
            ruaPoint p = frame == 1 ? outer.Screen(15, 15) : inner.Screen(25, 25);
            Click(p.x, p.y);
        };
        inner.onEvent = [&](int c, int v) {
            if (c == 8 && v == 2) inner.result = 9, inner.Close();
            return true;
        };
        innerResult = inner.RunModal(&outer, false);
        EXPECT_EQ(inner.ticks, 2);
        return true;
    };
    outer.hook = [&](int) {
        ruaPoint p = outer.Screen(15, 15);
        Click(p.x, p.y);
    };
    outer.RunModal(nullptr, false);
    EXPECT_EQ(innerResult, 9);
    EXPECT_EQ(outer.ticks, 2);
    EXPECT_EQ(outer.events, std::vector<Event>({{8, 1}, {8, 1}}));
}

// Handlers that delete the dialog's controls (the one being asked among
// them) while the input manager walks its list.
TEST_F(DialogTest, HandlersMayDeleteTheControlsDuringTheWalk) {
    TestDialog dialog(false);
    dialog.BuildFrame(grid.get(), 300, 200);
    for (int i = 0; i < 3; ++i) dialog.AddButton(1 + i, strip.get(), 10 + 30 * i, 10);
    int next = 4;
    dialog.onEvent = [&](int code, int value) {
        // Frees the button whose mouse handler is calling this right now, along with its siblings
        // later in the walk.
        dialog.DeleteAllChildren();
        if (value >= 6) {
            dialog.Close();
            return true;
        }
        // The replacement takes the place of button 1, so the next frame's click lands on it. Ids
        // run 4, 5, 6, and the event from 6 ends the dialog.
        dialog.AddButton(next++, strip.get(), 10, 10);
        return code == 8;  // after event 9 the walk goes on over the dead entries
    };
    dialog.hook = [&](int frame) {
        ruaPoint p = dialog.Screen(15, 15);
        if (frame == 1) {
            ruaPoint elsewhere = dialog.Screen(250, 150);
            // Pressing away from the buttons makes the release on button 1 an event 9 instead of a
            // click.
            Down(elsewhere.x, elsewhere.y);
            Up(p.x, p.y);
        } else {
            Click(p.x, p.y);
        }
    };
    dialog.RunModal(nullptr, false);
    // No {9, 4} appears: button 4, added during the walk for that first release, is not offered
    // the same release.
    EXPECT_EQ(dialog.events, std::vector<Event>({{9, 1}, {8, 4}, {8, 5}, {8, 6}}));
}

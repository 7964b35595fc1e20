/*
 * Tests how the input manager hands mouse, key and event input to its listeners. Listeners are
 * asked from the newest to the oldest, filtered by their flags, until one takes the input; a modal
 * barrier or a mouse capture changes who is asked. Recorders note what reaches them and answer
 * with their takes flag, while Scripted runs test code in the middle of a walk. The later tests
 * use that to change the list, destroy listeners and dispatch again while a walk is still going
 * on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/input.h"
#include "platform/window/input_state.h"
#include "tests/engine/window_support.h"

using window_testing::E;
using window_testing::K;
using window_testing::M;
using window_testing::Recorder;
using window_testing::Seen;

namespace {

class InputManagerTest : public ::testing::Test {
protected:
    // The button state is kept by the platform layer and not by the manager, so destroying the
    // manager does not reset it.
    void SetUp() override { plat::SetLeftButtonDown(false); }
    void TearDown() override {
        // Gives the next test an empty list. A test's local listeners are destroyed before this
        // runs.
        ruaInputManager::Destroy();
        plat::SetLeftButtonDown(false);
    }
    // Fetched while the fixture is being built, so a manager exists before the test body starts.
    ruaInputManager* im = ruaInputManager::Get();
};

// A listener that runs a test's code for each input and then answers.
class Scripted : public ruaInputListener {
public:
    std::function<bool(int kind, int a, int b)> on;
    int calls = 0;
    bool OnMouse(int type, int x, int) override { return Call('m', type, x); }
    bool OnKey(int type, int key, int) override { return Call('k', type, key); }
    bool OnEvent(int code, int value) override { return Call('e', code, value); }

private:
    // Folds the three kinds of input into one call: kind is 'm', 'k' or 'e', a is the type or
    // event code, and b is x, the key or the value. With no script set, it counts the call and
    // lets the input go on.
    bool Call(int kind, int a, int b) {
        ++calls;
        return on ? on(kind, a, b) : false;
    }
};

}  // namespace

TEST_F(InputManagerTest, WalksNewestFirstByFlagsUntilOneTakesTheInput) {
    Recorder older, mouseOnly, newest;
    // Added oldest first, so the walk goes newest, mouseOnly, older, and skips those whose flags
    // do not match.
    im->AddListener(&older, eListen_All);
    im->AddListener(&mouseOnly, eListen_Mouse);
    im->AddListener(&newest, eListen_Keys | eListen_Events);

    im->DispatchMouse(eMouse_Move, 5, 6);
    im->DispatchKey(eKey_Down, 1022, 0);
    EXPECT_TRUE(newest.seen == std::vector<Seen>{K(eKey_Down, 1022, 0)});
    EXPECT_TRUE(mouseOnly.seen == std::vector<Seen>{M(eMouse_Move, 5, 6)});
    EXPECT_TRUE(older.seen == (std::vector<Seen>{M(eMouse_Move, 5, 6), K(eKey_Down, 1022, 0)}));

    mouseOnly.takes = true;
    im->DispatchMouse(eMouse_Move, 7, 8);
    EXPECT_EQ(older.seen.size(), 2u) << "a listener that takes the input ends the walk";

    // Adding again moves the listener to the head with the new flags, once.
    im->AddListener(&older, eListen_Mouse);
    // mouseOnly still takes all mouse input, so older can only see this move because it now stands
    // in front.
    im->DispatchMouse(eMouse_Move, 9, 9);
    im->Broadcast(eEvent_Focus, 1);
    EXPECT_EQ(older.seen.back(), M(eMouse_Move, 9, 9));
    EXPECT_EQ(older.seen.size(), 3u) << "no events any more, and only one entry";
    im->RemoveListener(&older);
    im->RemoveListener(&older);  // not in the list: nothing happens
    EXPECT_FALSE(im->IsListening(&older));
}

TEST_F(InputManagerTest, BarrierCutsOffOlderListenersExceptForBroadcasts) {
    Recorder screen, dialog, control;
    im->AddListener(&screen, eListen_All);
    im->AddListener(&dialog, eListen_All);
    im->SetModalBarrier(&dialog);
    // The list from the front is now control, dialog, screen, with the barrier in the middle.
    // control listens for the mouse only, so its single entry is the mouse down.
    im->AddListener(&control, eListen_Mouse);

    im->DispatchMouse(eMouse_Down, 10, 10);
    im->DispatchKey(eKey_Char, 0, 'a');
    im->Broadcast(10, 0);              // a control event stops at the barrier
    im->Broadcast(eEvent_Focus, 0);    // a broadcast passes it
    EXPECT_EQ(control.seen.size(), 1u) << "newer than the barrier: still asked";
    EXPECT_TRUE(dialog.seen == (std::vector<Seen>{M(eMouse_Down, 10, 10), K(eKey_Char, 0, 'a'), E(10, 0),
                                                  E(eEvent_Focus, 0)}))
        << "the barrier itself receives everything";
    EXPECT_TRUE(screen.seen == std::vector<Seen>{E(eEvent_Focus, 0)})
        << "behind the barrier: the focus broadcast but no mouse down";

    dialog.takes = true;
    im->Broadcast(eEvent_MuteMusic, 1);
    EXPECT_EQ(screen.seen.size(), 1u) << "a broadcast still ends at the listener that takes it";
}

TEST_F(InputManagerTest, CaptureTakesAllMouseInputButNotKeys) {
    Recorder a, b;
    im->AddListener(&a, eListen_All);
    im->AddListener(&b, eListen_All);
    // a is the older of the two, so without the capture b would be asked first.
    im->SetCapture(&a);
    im->DispatchMouse(eMouse_Down, 1, 2);
    im->DispatchKey(eKey_Down, 1000, 0);
    EXPECT_TRUE(a.seen == (std::vector<Seen>{M(eMouse_Down, 1, 2), K(eKey_Down, 1000, 0)}));
    EXPECT_TRUE(b.seen == std::vector<Seen>{K(eKey_Down, 1000, 0)}) << "keys walk the list as usual";

    // Re-registering (moving to the front) keeps the capture.
    im->AddListener(&a, eListen_All);
    EXPECT_EQ(im->GetCapture(), &a);
    im->ReleaseCapture();
    // Adding a again put it in front of b, so both see the button up even though b takes it.
    b.takes = true;
    im->DispatchMouse(eMouse_Up, 3, 4);
    EXPECT_EQ(a.seen.back(), M(eMouse_Up, 3, 4)) << "released: the list is walked again";
    EXPECT_EQ(b.seen.back(), M(eMouse_Up, 3, 4));
}

TEST_F(InputManagerTest, CaptureDoesNotOutliveTheListener) {
    Recorder other;
    im->AddListener(&other, eListen_Mouse);
    {
        Recorder dragging;  // captured but never registered
        // The capture has to be cleared when the listener is destroyed, even though there is no
        // list entry to remove; otherwise the next mouse input would go to a dead object.
        im->SetCapture(&dragging);
    }
    EXPECT_EQ(im->GetCapture(), nullptr);
    im->DispatchMouse(eMouse_Move, 1, 1);
    EXPECT_EQ(other.seen.size(), 1u);
}

TEST_F(InputManagerTest, ReleaseOutsideTheWindowArrivesAsAnUpAtTheNextMove) {
    Recorder r;
    im->AddListener(&r, eListen_Mouse);
    plat::SetLeftButtonDown(true);
    im->DispatchMouse(eMouse_Down, 100, 100);
    im->DispatchMouse(eMouse_Move, 110, 100);  // dragging: button still down
    plat::SetLeftButtonDown(false);            // let go over another window
    // The manager saw the press, but the platform now says the button is up. The move is delivered
    // as an up at its own position, in place of the move and not in addition to it, so four
    // dispatches make four entries.
    im->DispatchMouse(eMouse_Move, 120, 130);  // back in
    im->DispatchMouse(eMouse_Move, 121, 130);
    EXPECT_TRUE(r.seen == (std::vector<Seen>{M(eMouse_Down, 100, 100), M(eMouse_Move, 110, 100),
                                             M(eMouse_Up, 120, 130), M(eMouse_Move, 121, 130)}));
}

TEST_F(InputManagerTest, AListenerRemovesItselfAndTheEntryBehindItDuringDispatch) {
    // Held by pointer so that the script can destroy it in the middle of the walk. The order from
    // the front is self, behind, oldest.
    auto behind = std::make_unique<Recorder>();
    auto self = std::make_unique<Scripted>();
    Recorder oldest;
    im->AddListener(&oldest, eListen_Mouse);
    im->AddListener(behind.get(), eListen_Mouse);
    im->AddListener(self.get(), eListen_Mouse);
    self->on = [&](int, int, int) {
        // Delete the next listener outright and our own entry, then let the
        // input go on: the walk must neither touch the freed entries nor stop.
        behind.reset();
        im->RemoveListener(self.get());
        return false;
    };
    im->DispatchMouse(eMouse_Down, 1, 1);
    EXPECT_EQ(oldest.seen.size(), 1u);
    EXPECT_FALSE(im->IsListening(self.get()));
    // The second input shows that the list is still sound: self is no longer called and oldest
    // gets its second entry.
    im->DispatchMouse(eMouse_Up, 1, 1);
    EXPECT_EQ(self->calls, 1);
    EXPECT_EQ(oldest.seen.size(), 2u);
}

TEST_F(InputManagerTest, EntriesAddedDuringAWalkAreNotVisitedByIt) {
    Recorder added, readded;
    Scripted adder;
    // Older than adder, so this walk would have reached it next had it not been moved.
    im->AddListener(&readded, eListen_Keys);
    im->AddListener(&adder, eListen_Keys);
    adder.on = [&](int, int, int) {
        im->AddListener(&added, eListen_Keys);
        im->AddListener(&readded, eListen_Keys);  // moves an older listener in front
        return false;
    };
    im->DispatchKey(eKey_Down, 1003, 0);
    EXPECT_TRUE(added.seen.empty());
    EXPECT_TRUE(readded.seen.empty()) << "moved in front of the walk, so not visited twice or at all";
    // Without the script, the list stays as the first walk left it, and each listener is reached
    // exactly once.
    adder.on = nullptr;
    im->DispatchKey(eKey_Down, 1003, 0);
    EXPECT_EQ(added.seen.size(), 1u);
    EXPECT_EQ(readded.seen.size(), 1u);
}

TEST_F(InputManagerTest, NestedDispatchFromInsideAHandler) {
    // A dialog opened from a click runs its own loop, which dispatches more
    // input and closes the dialog and the screen under it while the outer
    // walk is still on the dialog's opener.
    auto screen = std::make_unique<Recorder>();
    Recorder dialog;
    Scripted opener;
    im->AddListener(screen.get(), eListen_All);
    im->AddListener(&opener, eListen_All);
    bool opened = false;
    opener.on = [&](int kind, int type, int) {
        // The nested inputs come back into this same handler, so everything except the first mouse
        // down must pass straight through.
        if (kind != 'm' || type != eMouse_Down || opened) return false;
        opened = true;
        im->AddListener(&dialog, eListen_All);
        im->SetModalBarrier(&dialog);
        im->DispatchMouse(eMouse_Move, 2, 2);  // the dialog's own frames
        im->Broadcast(eEvent_Focus, 0);
        // Removing the dialog lifts its barrier too, which is why the key dispatched below reaches
        // opener.
        im->RemoveListener(&dialog);
        // Destroys the listener the outer walk would visit next, so that walk has to carry on
        // without touching it.
        screen.reset();  // the dialog's choice switched the screen away
        im->DispatchKey(eKey_Down, 1000, 0);
        return false;
    };
    // The button must read as held, or the nested move would be turned into a button up and the
    // dialog would not record a move.
    plat::SetLeftButtonDown(true);
    im->DispatchMouse(eMouse_Down, 1, 1);
    EXPECT_TRUE(dialog.seen == (std::vector<Seen>{M(eMouse_Move, 2, 2), E(eEvent_Focus, 0)}));
    EXPECT_EQ(opener.calls, 3) << "down, then the nested focus broadcast and key (the move stopped at the barrier)";
    EXPECT_FALSE(im->IsListening(&dialog));
    im->DispatchMouse(eMouse_Up, 1, 1);
    EXPECT_EQ(opener.calls, 4);
}

TEST_F(InputManagerTest, DestroyWithoutAManagerDoesNothing) {
    // The first call destroys the manager the fixture fetched, and the second finds none. Peek
    // then answers null without creating one, whereas Get does create one.
    ruaInputManager::Destroy();
    ruaInputManager::Destroy();
    EXPECT_EQ(ruaInputManager::Peek(), nullptr);
    Recorder late;  // its destructor finds no manager
    // The pointer kept since the fixture was built refers to the destroyed manager, so it has to
    // be fetched again.
    im = ruaInputManager::Get();
    EXPECT_NE(im, nullptr);
}

/*
 * Checks when and where the display draws its software cursor, then a few of its plain state
 * calls. A hook records cursor draws in a list, and the cursor tests move the host's pointer,
 * present frames and compare that list with what is expected. Pointer messages take effect one
 * frame late, so a new position needs two Present calls before the list is read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/display.h"
#include "engine/display_impl.h"
#include "tests/engine/window_support.h"

using namespace window_testing;

namespace {

class DisplayCursorTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        display = ruaDisplay::Create(800, 600, "", true, 16);
        display->GetImpl()->cursorDrawHook = [this](ruaImage* image, int x, int y) {
            drawn.push_back({image == cursor ? 1 : 0, x, y});
        };
    }
    // Moves the pointer and ends a frame; then ends one more so the cursor is
    // drawn at the position the first frame's messages left.
    void FrameWithPointerAt(int x, int y) {
        host.MoveAt(plat::GetClock().Millis(), x, y);
        display->Present();
        // Drops what the first Present drew, which may still be at the old position.
        drawn.clear();
        display->Present();
    }
    struct Drawn {
        int isCursor, x, y;
        bool operator==(const Drawn& o) const { return isCursor == o.isCursor && x == o.x && y == o.y; }
    };
    ruaDisplay* display = nullptr;
    char picture = 0;
    // One byte gives a unique address; the hook compares the pointer and does not read through it,
    // as there is no ruaImage behind it.
    ruaImage* cursor = reinterpret_cast<ruaImage*>(&picture);
    std::vector<Drawn> drawn;
};

}  // namespace

TEST_F(DisplayCursorTest, DrawnAtTheHotSpotOnlyWhileThePointerIsOverTheDisplay) {
    display->SetCursor(cursor, 3, 7);
    // The display covers 0 to 799 and 0 to 599, so 800 and 600 are the first positions outside.
    // With the hot spot at (3, 7), the pointer at (0, 0) expects the picture at (-3, -7).
    struct { int x, y; bool shown; } cases[] = {
        {0, 0, true}, {799, 599, true}, {400, 300, true}, {-1, 10, false},
        {10, -1, false}, {800, 10, false}, {10, 600, false},
    };
    for (auto& c : cases) {
        FrameWithPointerAt(c.x, c.y);
        if (c.shown)
            EXPECT_EQ(drawn, (std::vector<Drawn>{{1, c.x - 3, c.y - 7}})) << c.x << "," << c.y;
        else
            EXPECT_TRUE(drawn.empty()) << c.x << "," << c.y;
    }
}

TEST_F(DisplayCursorTest, NeedsAPictureAndTheSoftwareCursorSwitchedOn) {
    FrameWithPointerAt(100, 100);
    EXPECT_TRUE(drawn.empty()) << "no picture set";
    display->EnableSoftwareCursor(false);
    display->SetCursor(cursor, 0, 0);
    FrameWithPointerAt(100, 100);
    EXPECT_TRUE(drawn.empty()) << "switched off";
    display->EnableSoftwareCursor(true);
    // One Present is enough here, as the pointer already rests at (100, 100) and the list is empty
    // from the check above.
    display->Present();
    EXPECT_EQ(drawn, (std::vector<Drawn>{{1, 100, 100}})) << "appears from the next frame on";
    display->SetCursor(nullptr, 0, 0);
    drawn.clear();
    display->Present();
    EXPECT_TRUE(drawn.empty()) << "removed";
}

TEST_F(DisplayCursorTest, StateOperations) {
    EXPECT_EQ(display->GetClipRect(), ruaRect(0, 0, 800, 600));
    display->SetClipRect(10, 20, 30, 40);
    EXPECT_EQ(display->GetClipRect(), ruaRect(10, 20, 30, 40));
    display->ResetClipRect();
    EXPECT_EQ(display->GetClipRect(), ruaRect(0, 0, 800, 600));
    EXPECT_EQ(display->GetFont(), nullptr);
    EXPECT_TRUE(display->IsWindowed());
    EXPECT_FALSE(display->IsFullScreen());

    // An extra delay per frame comes on top of the frame pace.
    display->Present();
    uint32_t before = plat::GetClock().Millis();
    display->SetFrameDelay(100);
    display->Present();
    EXPECT_GE(plat::GetClock().Millis() - before, 100u);

    display->RequestQuit();
    EXPECT_TRUE(display->IsQuitting()) << "at once";
    int flips = host.flips;
    EXPECT_NE(display->Present(), nullptr);
    EXPECT_EQ(host.flips, flips + 1) << "the frame in progress is still presented";
}

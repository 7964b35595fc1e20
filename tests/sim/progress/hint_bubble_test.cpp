// The hint bubble: where its arrow rests and how it bobs, the tutorial
// banner's place, closing on OK, and the instruction that gives way to a
// waiting tip, on an injected wall clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/display.h"
#include "engine/log.h"
#include "game/image_manager.h"
#include "game/image_table.h"
#include "platform/gfx/png_writer.h"
#include "platform/gfx/surface.h"
#include "platform/os/clock.h"
#include "sim/progress/hint_bubble.h"
#include "sim/progress/tip_manager.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_game.h"

namespace {

// The wall-clock second the bubbles see through TestClock. It moves only when a test assigns it,
// so a test decides exactly how long a bubble has stood; SetUp puts it back to 1000 before each
// test.
uint32_t g_now = 1000;
uint32_t TestClock() { return g_now; }

// Lets a test choose the current screen by assigning scene. The answer is read live, so changing
// it after a bubble is built looks to that bubble like a change of screen.
class SceneGame : public testing_support::TestGame {
public:
    int scene = 0;
    int GetSceneState() override { return scene; }
};

// Gives the bubble a real display, real picture files and a hand-moved clock. A test picks the
// scene, builds a bubble, and then drives it by Tick for fading and by Draw for the arrow and the
// check for waiting tips.
class HintBubbleTest : public ::testing::Test {
protected:
    // The pictures are written and their folder is set before any bubble exists, because the
    // expected places are worked out from these picture sizes and the 800 x 600 display.
    void SetUp() override {
        images = home.Path() + "images/";
        std::filesystem::create_directories(images);
        ruaLog::Create((home.Path() + "ruaLog.txt").c_str(), false)->SetTimestamps(false);
        game.imagesFolder = images;
        // Arrows of known sizes, a frame of 16-pixel tiles and a 90 x 30 button.
        Write(eImage_Arrowglow, 40, 60, 1);
        Write(eImage_Arrowglowdown, 40, 60, 1);
        Write(eImage_Arrowleftglow, 60, 40, 1);
        Write(eImage_Arrowrightglow, 60, 40, 1);
        // Nine 16-pixel tiles in one row; the frame is built from whole tiles, which is why the
        // banner's width below is rounded up.
        Write(eImage_GreenDlgTileGrid, 16 * 9, 16, 1);
        Write(eImage_PopupButton1, 90 * 3, 30, 1);
        display = ruaDisplay::Create(800, 600, "bubble", true, 16);
        g_now = 1000;
        CHintBubble::SetClock(TestClock);
        CTipManager::GetInstance().Init();
    }
    // The clock, the tip manager, the images, the display and the log are shared by the whole
    // process, so they are put back here. The log was made before the display and goes after it.
    void TearDown() override {
        CHintBubble::SetClock(nullptr);
        CTipManager::GetInstance().Init();
        CImageManager::Destroy();
        ruaDisplay::Destroy();
        ruaLog::Destroy();
    }
    // Writes a one-colour picture under the name the image table holds for the id. A failed ASSERT
    // leaves only this helper, so the test still goes on and reports the failure.
    void Write(ImageId id, int w, int h, int) {
        plat::Surface16 s(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) s.Row(y)[x] = 0x07E0;
        ASSERT_EQ(plat::WritePng(s, images + FindImageRecord(id)->file), 0);
    }
    // Fades the bubble in (ten frames), then draws frames.
    static void FadeIn(CHintBubble& b) {
        // Full opacity is compared exactly: ten steps have to end on 1.0, not merely close to it.
        for (int i = 0; i < 10; ++i) b.Tick();
        ASSERT_EQ(b.GetOpacity(), 1.0f);
    }
    // Not a plain query: it moves the bubble 25 frames on, time enough for a closing one to fade
    // out. The wall clock stands still meanwhile, and nothing is drawn.
    static bool Closes(CHintBubble& b) {
        for (int i = 0; i < 25; ++i) b.Tick();
        return b.IsDone();
    }

    // Declared first and therefore destroyed last, so the folder outlives the other members.
    testing_support::TempDir home;
    std::string images;
    plat::ScopedVirtualClock clock;
    SceneGame game;
    ruaDisplay* display = nullptr;
};

// The rest place is the picture's top left corner. For the point (300, 200), kind 1 centres the
// 40-wide arrow at 300 - 20 = 280 with its top on the point; kind 2 sits above it at 200 - 60 =
// 140. Kinds 3 and 4 use the 60 x 40 pictures: to the right at x 300, or to the left at 300 - 60 =
// 240, both at y 200 - 20 = 180.
TEST_F(HintBubbleTest, TheArrowRestsBesideThePointOnTheSideItBobsTo) {
    game.scene = 3;
    struct Case {
        int kind;
        ruaPoint rest;
        int amplitude;
    };
    const Case cases[] = {
        {1, {280, 200}, 15}, {2, {280, 140}, 15}, {3, {300, 180}, 15}, {4, {240, 180}, 15},
    };
    for (const Case& c : cases) {
        CHintBubble b(700, c.kind, 300, 200, false);
        ASSERT_NE(b.GetArrowImage(), nullptr) << c.kind;
        EXPECT_EQ(b.GetArrowRest(), c.rest) << c.kind;
        EXPECT_EQ(b.GetAmplitude(), c.amplitude) << c.kind;
    }
    // Kinds just outside 1 to 4 give a bubble without an arrow instead of failing.
    for (int kind : {0, 5, -1}) {
        CHintBubble b(700, kind, 300, 200, false);
        EXPECT_EQ(b.GetArrowImage(), nullptr) << kind;
    }
    CHintBubble text("Some words of our own");
    EXPECT_EQ(text.GetArrowImage(), nullptr);
}

TEST_F(HintBubbleTest, TheArrowBobsAwayFromItsPointAndNeverBackToRest) {
    game.scene = 3;
    for (int kind = 1; kind <= 4; ++kind) {
        CHintBubble b(700, kind, 300, 200, false);
        FadeIn(b);
        const ruaPoint rest = b.GetArrowRest();
        // Both start far beyond a possible offset, so the first frame drawn replaces them.
        int lowest = 1000, highest = -1000;
        for (int frame = 0; frame < 144; ++frame) {
            b.Draw();
            const ruaPoint at = b.GetArrowDrawn();
            const int dx = at.x - rest.x, dy = at.y - rest.y;
            // Turns the offset into a distance that grows away from the point: down for kind 1, up
            // for 2, right for 3, left for 4. One pair of limits then serves all four.
            const int away = kind == 1 ? dy : kind == 2 ? -dy : kind == 3 ? dx : -dx;
            // The other axis must not move: kinds 1 and 2 bob only up and down, kinds 3 and 4 only
            // sideways.
            EXPECT_EQ(kind <= 2 ? dx : dy, 0);
            lowest = std::min(lowest, away);
            highest = std::max(highest, away);
        }
        // 0.54 to 1.0 of the amplitude of 15: 8 to 15 pixels away.
        EXPECT_EQ(lowest, 8) << kind;
        EXPECT_EQ(highest, 15) << kind;
    }
}

TEST_F(HintBubbleTest, ATutorialTipHangsAsABannerOnTheGameScreenOnly) {
    game.scene = 0;
    CHintBubble banner(640, 3, 1220, 960, true);
    EXPECT_TRUE(banner.IsBanner());
    EXPECT_EQ(banner.GetWrapWidth(), 570);
    const ruaRect& r = banner.GetFrameRect();
    EXPECT_EQ(r.top, 0);
    // 610 / 16 is a little over 38, so 39 tiles are used: 39 * 16 = 624.
    EXPECT_EQ(r.GetWidth(), 624) << "610 rounded up to whole tiles";
    // The banner is centred on x 500, not on the display's middle at 400, which puts its left edge
    // at 188.
    EXPECT_EQ(r.left, 500 - 624 / 2);
    EXPECT_TRUE(banner.HasMapMarker());

    game.scene = 3;
    // The arguments are those of the banner, so only the scene at the time of building makes the
    // difference.
    CHintBubble elsewhere(640, 3, 1220, 960, true);
    EXPECT_FALSE(elsewhere.IsBanner());
    const ruaRect& e = elsewhere.GetFrameRect();
    EXPECT_EQ(e.top, 0) << "moved to the top edge";
    EXPECT_EQ(e.left, (800 - e.GetWidth()) / 2) << "keeps its place across";
    // Not a tutorial tip: centred both ways.
    CHintBubble plain(700, 1, 300, 200, false);
    EXPECT_FALSE(plain.IsTutorial());
    EXPECT_EQ(plain.GetFrameRect().top, (600 - plain.GetFrameRect().GetHeight()) / 2);
}

TEST_F(HintBubbleTest, OkClosesWithResultZero) {
    game.scene = 3;
    CHintBubble b(700, 1, 300, 200, false);
    // The result is 1 from the start; only OK turns it to 0, so a bubble that closes for another
    // reason still answers 1.
    EXPECT_EQ(b.GetResult(), 1);
    EXPECT_FALSE(b.OnEvent(8, 1)) << "another control";
    EXPECT_TRUE(b.OnEvent(8, CHintBubble::kOkId));
    // The result changes at once, while the bubble needs further ticks before it is done.
    EXPECT_EQ(b.GetResult(), 0);
    EXPECT_TRUE(Closes(b));
    // A change of screen ends it at once with result 1.
    CHintBubble other(701, 1, 300, 200, false);
    game.scene = 4;
    // A single tick is enough here: a change of screen skips the fade that OK goes through.
    other.Tick();
    EXPECT_TRUE(other.IsDone());
    EXPECT_EQ(other.GetResult(), 1);
}

TEST_F(HintBubbleTest, AnInstructionGivesWayToAWaitingTipButStaysThreeSeconds) {
    game.scene = 0;
    CTipManager& tips = CTipManager::GetInstance();
    {
        // The waiting tip comes within the first three seconds.
        CHintBubble b(634, 3, 460, 395, false);
        FadeIn(b);
        // Queued at second 1000, the very second the bubble was built, so the three-second minimum
        // is what holds it open.
        tips.Queue(700, 0, false);
        g_now = 1002;
        b.Draw();
        g_now = 1003;
        // 1003 - 1000 is exactly 3, which is not yet past the minimum; at 1004 the difference is 4
        // and the bubble starts to close.
        b.Draw();
        EXPECT_FALSE(Closes(b)) << "not before the clock passes the third second";
        g_now = 1004;
        b.Draw();
        EXPECT_EQ(b.GetResult(), 1);
        EXPECT_TRUE(Closes(b));
    }
    tips.Init();
    {
        // It comes later: the bubble closes at the next check.
        g_now = 1000;
        CHintBubble b(634, 3, 460, 395, false);
        FadeIn(b);
        // The bubble outlives its three seconds because nothing waits. The loop leaves the clock
        // at 1006, a second at which nothing has been drawn yet.
        for (g_now = 1001; g_now <= 1005; ++g_now) b.Draw();
        EXPECT_FALSE(Closes(b));
        tips.Queue(700, 0, false);
        g_now = 1006;
        b.Draw();
        EXPECT_TRUE(Closes(b));
        EXPECT_EQ(b.GetResult(), 1);
    }
    {
        // Another instruction waiting, a tip for another screen, an
        // information tip or a bubble of text: nothing closes.
        tips.Init();
        tips.Queue(636, 0, true);
        // Set before the bubbles are built, since their three seconds count from then.
        g_now = 1000;
        CHintBubble instruction(634, 3, 460, 395, false);
        CHintBubble info(635, 0, 0, 0, false);
        CHintBubble text("A remark");
        for (CHintBubble* b : {&instruction, &info, &text}) FadeIn(*b);
        tips.Queue(702, 3, false);
        for (g_now = 1001; g_now <= 1010; ++g_now) {
            instruction.Draw();
            info.Draw();
            text.Draw();
        }
        // Asked before tip 703 is queued: that one is for this screen and would close the
        // instruction. From here on only the information tip and the text are drawn.
        EXPECT_FALSE(Closes(instruction));
        tips.Queue(703, 0, false);
        for (g_now = 1011; g_now <= 1020; ++g_now) {
            info.Draw();
            text.Draw();
        }
        EXPECT_FALSE(Closes(info));
        EXPECT_FALSE(Closes(text));
    }
}

}  // namespace

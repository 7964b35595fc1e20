// The meter and progress-bar painters, counted in segments on the display,
// and the two optional logos.
#include <string>
#include <vector>

#include "screens/logos.h"
#include "screens/meter_painter.h"
#include "tests/screens/screens_fixture.h"

namespace {

using gfx_fixtures::Rgba;

// Each picture gets a flat colour of its own, so a pixel's colour tells which picture was drawn
// there.
class PaintersTest : public screens_test::ScreensTest {
protected:
    // The pictures are on disk before a test first asks for a painter, and TearDown destroys the
    // painters so that the next test starts with new ones.
    void SetUp() override {
        ScreensTest::SetUp();
        Png("StatusBarSliceB.png", 14, 10, [](int, int) { return Rgba{0, 0, 230, 255}; });
        Png("StatusBarSliceR.png", 14, 10, [](int, int) { return Rgba{230, 0, 0, 255}; });
        Png("healthBarbulb.png", 20, 20, [](int, int) { return Rgba{230, 230, 0, 255}; });
        Png("LoadColor.png", 8, 12, [](int, int) { return Rgba{250, 130, 0, 255}; });
        // The bar's frame: an outline whose inside lets the segments show.
        Png("BambooMeterFrame1.png", 330, 12, [](int x, int y) {
            // Only the outermost pixels are opaque. A probe at the bar's y + 6 therefore sees a
            // segment, and one at its y sees the frame.
            bool edge = y == 0 || y == 11 || x == 0 || x == 329;
            return edge ? Rgba{120, 80, 30, 255} : Rgba{0, 0, 0, 0};
        });
        Clear();
    }
    void TearDown() override {
        CMeterPainter::Destroy();
        CProgressBarPainter::Destroy();
        CLogos::Release();
        ScreensTest::TearDown();
    }
    // Runs of the colour along a row, starting at x, each width pixels.
    int Count(int x, int y, int width, int r, int g, int b) {
        int n = 0;
        // Probes the middle of each step and stops at the first miss, so a gap ends the count.
        // With a step of 16 the probe is 8 pixels in, which still hits a slice only 14 wide.
        while (x < 800 && Near(Pixel(x + width / 2, y), r, g, b)) {
            ++n;
            x += width;
        }
        return n;
    }
    // Samples every second pixel both ways with no tolerance, so a sampled pixel must be exactly
    // the cleared black.
    bool Blank() {
        for (int y = 0; y < 600; y += 2)
            for (int x = 0; x < 800; x += 2)
                if (!Near(Pixel(x, y), 0, 0, 0, 0)) return false;
        return true;
    }
};

TEST_F(PaintersTest, MetersDrawSixteenthsOfTheirRow) {
    struct Case {
        int row, percent, segments;
        bool bulb;
    };
    // Tops of rows 3 to 7. Adding 5 puts the probe halfway down a slice 10 pixels high.
    const int skillTop[5] = {223, 265, 308, 351, 392};
    // Segments are percent * 16 / 100 cut to a whole number: 6 gives 0.96, so none, and 7 gives
    // 1.12, so one. Values over 100 stop at 16. Row 8 also shows its bulb for a positive percent,
    // even at 5, where no segment fits yet. Rows 2 and 9 lie outside the known rows and draw
    // nothing.
    const std::vector<Case> cases = {
        {3, 100, 16, false}, {3, 101, 16, false}, {5, 1000, 16, false}, {7, 50, 8, false}, {4, 6, 0, false},
        {6, 7, 1, false},    {3, 0, 0, false},    {3, -5, 0, false},    {8, 100, 16, true}, {8, 5, 0, true},
        {8, 0, 0, false},    {8, -5, 0, false},   {2, 100, 0, false},   {9, 100, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " at " << c.percent);
        Clear();
        CMeterPainter::GetInstance()->DrawMeter(c.row, c.percent);
        if (c.row >= 3 && c.row <= 7) {
            EXPECT_EQ(Count(462, skillTop[c.row - 3] + 5, 16, 0, 0, 230), c.segments);
        }
        if (c.row == 8) {
            EXPECT_EQ(Count(462, 99, 16, 230, 0, 0), c.segments);
            EXPECT_EQ(Near(Pixel(427, 90), 230, 230, 0), c.bulb);
        }
        // Row 8 at 5 percent is left out here: it has no segments but its bulb is on the screen.
        if (c.segments == 0 && !c.bulb) {
            EXPECT_TRUE(Blank());
        }
    }
}

TEST_F(PaintersTest, ProgressBarDrawsFortiethsUnderItsFrame) {
    struct Case {
        int percent, segments;
    };
    // Segments are percent * 40 / 100 cut down: 2 gives 0.8, so none, 3 gives 1.2, so one, and 99
    // gives 39. Higher values stop at 40.
    for (const Case& c : std::vector<Case>{{0, 0}, {-3, 0}, {2, 0}, {3, 1}, {50, 20}, {99, 39}, {100, 40}, {250, 40}}) {
        SCOPED_TRACE(c.percent);
        Clear();
        CProgressBarPainter::GetInstance()->DrawBar(3, 240, 500, c.percent);
        EXPECT_EQ(Count(240, 506, 8, 250, 130, 0), c.segments);
        if (c.segments == 0) {
            EXPECT_TRUE(Blank()) << "no segment: not even the frame";
        } else {
            // The frame keeps its full width however short the bar is: at 3 percent the only
            // segment ends at x 247, yet the frame is found at 300.
            EXPECT_TRUE(Near(Pixel(300, 500), 120, 80, 30)) << "the frame lies over the segments";
        }
    }
    Clear();
    CProgressBarPainter::GetInstance()->DrawBar(1, 240, 500, 100);
    EXPECT_TRUE(Blank()) << "only the segmented style exists";
}

TEST_F(PaintersTest, LogosAreOptionalAndDrawnAtTheirFixedPoints) {
    // With neither picture on disk, loading must leave both logos absent and drawing them must do
    // nothing.
    CLogos::Load();
    EXPECT_FALSE(CLogos::HasMenuLogo());
    CLogos::DrawMenuLogo();
    CLogos::DrawLoadingLogo();
    EXPECT_TRUE(Blank());

    Png("menu_logo.png", 300, 4, [](int, int) { return Rgba{255, 0, 255, 255}; });
    Png("loading_logo.png", 3, 200, [](int, int) { return Rgba{0, 255, 255, 255}; });
    // A second Load picks up pictures that were missing at the first one.
    CLogos::Load();
    EXPECT_TRUE(CLogos::HasMenuLogo());
    CLogos::DrawMenuLogo();
    CLogos::DrawLoadingLogo();
    // Opposite corners prove both place and size: 300 x 4 pixels from (500, 438) end at (799,
    // 441), and 3 x 200 from (242, 226) end at (244, 425).
    EXPECT_TRUE(Near(Pixel(500, 438), 255, 0, 255));
    EXPECT_TRUE(Near(Pixel(799, 441), 255, 0, 255));
    EXPECT_TRUE(Near(Pixel(242, 226), 0, 255, 255));
    EXPECT_TRUE(Near(Pixel(244, 425), 0, 255, 255));
    EXPECT_TRUE(Near(Pixel(499, 438), 0, 0, 0));
    CLogos::Release();
    EXPECT_FALSE(CLogos::HasMenuLogo());
    EXPECT_FALSE(CLogos::HasLoadingLogo());
}

}  // namespace

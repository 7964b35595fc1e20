// The sharks: cruising on open deep water, the steady turn away from the
// edge, backing off a blocked step, the heading's frames, the count near a
// point, and their drawing.
#include "sim/world/sharks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "game/image_manager.h"
#include "sim/world/particles.h"
#include "tests/sim/world/dressing_fixture.h"
#include "tests/sim/world/map_fixture.h"
#include "tests/support/scripted_draws.h"

namespace {

using testing_support::MapBuilder;
using testing_support::ScriptedDraws;

// The sharks are a shared singleton, so SetUp empties them and each test starts with all slots
// free on a map of open deep water.
class SharksTest : public dressing_test::DressingTest {
protected:
    void SetUp() override {
        DressingTest::SetUp();
        sharks.Clear();
        map.Ground(eMaterial_DeepWater);
    }
    // Looks up the lowest inactive slot first, because Add reports only success and fills that
    // slot. At least one slot must be free, since the search stops only at an inactive one.
    CSharks::Shark& AddAt(int x, int y) {
        int slot = 0;
        while (sharks.GetShark(slot).active) ++slot;
        EXPECT_TRUE(sharks.Add(x, y));
        return sharks.GetShark(slot);
    }

    MapBuilder map;
    CSharks& sharks = CSharks::GetInstance();
};

TEST_F(SharksTest, OnOpenWaterASharkCruisesOnePixelUpAndLeftAFrame) {
    CSharks::Shark& s = AddAt(1000, 1000);
    // A new shark starts at (-100, -100); the first update scales this to (-50, -50), where |x| +
    // |y| is 100.
    EXPECT_EQ(s.velocity, ruaPoint(-100, -100));
    ScriptedDraws draws({99, 99, 99});
    for (int frame = 1; frame <= 3; ++frame) {
        sharks.Update();
        EXPECT_EQ(s.velocity, ruaPoint(-50, -50));
        EXPECT_EQ(s.position, ruaPoint(1000 - frame, 1000 - frame));
        EXPECT_FALSE(s.turning);
    }
    // Only the gentle turn's chance is drawn while cruising.
    EXPECT_EQ(draws.Bounds(), (std::vector<int>{100, 100, 100}));
    // A gentle turn: 9 of 100, then its side.
    draws.Then({9, 0});
    sharks.Update();
    EXPECT_FLOAT_EQ(s.turnRate, -0.01f);
    EXPECT_FALSE(s.turning);
}

TEST_F(SharksTest, ALookAheadOffTheMapStartsASteadyTurnThatKeepsItsSideUntilTheWayIsOpen) {
    // From (20, 20) the starting velocity (-100, -100) looks ahead to (-80, -80), off the map. The
    // single draw of 2 picks the side, here 1 for +0.25.
    CSharks::Shark& s = AddAt(20, 20);
    ScriptedDraws draws({1});
    sharks.Update();
    EXPECT_TRUE(s.turning);
    EXPECT_FLOAT_EQ(s.turnRate, 0.25f);
    // The turn's second line takes the new x: (-72, -114), then back to a length of 100.
    EXPECT_EQ(s.velocity, ruaPoint(-38, -61));
    EXPECT_EQ(s.position, ruaPoint(19, 19));
    EXPECT_EQ(draws.Bounds(), (std::vector<int>{2}));
    int frames = 1;
    while (s.turning && frames < 40) {
        const size_t before = draws.Bounds().size();
        // The 99 is for the frame that ends the turn, when the gentle turn's chance is drawn again
        // and must miss for turnRate to stay 0.
        draws.Then({99});
        sharks.Update();
        ++frames;
        if (s.turning) {
            EXPECT_FLOAT_EQ(s.turnRate, 0.25f) << "frame " << frames;
            EXPECT_EQ(draws.Bounds().size(), before) << "an ongoing turn draws nothing";
        }
        const int length = std::abs(s.velocity.x) + std::abs(s.velocity.y);
        // Length here is |x| + |y|; cutting off fractions when scaling to 100 loses a little, as
        // in 38 + 61 = 99.
        EXPECT_TRUE(length >= 97 && length <= 100) << length;
    }
    ASSERT_FALSE(s.turning) << "still turning after " << frames << " frames";
    EXPECT_FLOAT_EQ(s.turnRate, 0.0f);
    EXPECT_EQ(draws.Bounds().back(), 100);
    // The way ahead is open water again.
    const ruaPoint p1 = s.position + s.velocity;
    EXPECT_TRUE(CSharks::IsOpenWater(p1.x, p1.y) && CSharks::IsOpenWater(p1.x + 30, p1.y + 30));
}

TEST_F(SharksTest, AStepOntoABlockedCellTurnsTheSharkRound) {
    map.Set(62, 62, MapBuilder::Cell(true, eMaterial_DeepWater));  // (496, 496)-(503, 503)
    CSharks::Shark& s = AddAt(504, 504);
    ScriptedDraws draws({99});
    // The step from (504, 504) would reach (503, 503), inside the blocked cell, so the shark stays
    // put and its velocity changes sign. The look-ahead lands well beyond the cell on open water,
    // so no steady turn starts instead.
    sharks.Update();
    EXPECT_EQ(s.position, ruaPoint(504, 504));
    EXPECT_EQ(s.velocity, ruaPoint(50, 50));
    // So does a step onto other ground.
    map.Set(87, 87, MapBuilder::Cell(false, eMaterial_Sand));  // (696, 696)-(703, 703)
    CSharks::Shark& t = AddAt(704, 704);
    t.velocity = ruaPoint(-50, -50);
    // Two sharks are active now, so one update draws two chances.
    draws.Then({99, 99});
    sharks.Update();
    EXPECT_EQ(t.position, ruaPoint(704, 704));
    EXPECT_EQ(t.velocity, ruaPoint(50, 50));
}

TEST_F(SharksTest, TheHeadingPicksOneOfEightFramesAtTheTablesBoundaries) {
    const float pi = CSharks::kPi;
    // The next float below v, to test both sides of a boundary: it still belongs to the lower
    // range, while v itself opens the upper one. Each frame spans pi / 4, and frame 7 wraps round
    // from pi to -pi.
    auto below = [](float v) { return std::nextafter(v, -10.0f); };
    const struct {
        float theta;
        int frame;
    } cases[] = {
        {pi, 7},           {pi * 7.0f / 8.0f, 7},  {below(pi * 7.0f / 8.0f), 0}, {pi * 5.0f / 8.0f, 0},
        {below(pi * 5.0f / 8.0f), 1}, {pi * 3.0f / 8.0f, 1}, {below(pi * 3.0f / 8.0f), 2}, {pi / 8.0f, 2},
        {below(pi / 8.0f), 3},        {0.0f, 3},             {-pi / 8.0f, 3},              {below(-pi / 8.0f), 4},
        {-pi * 3.0f / 8.0f, 4},       {below(-pi * 3.0f / 8.0f), 5}, {-pi * 5.0f / 8.0f, 5},
        {below(-pi * 5.0f / 8.0f), 6}, {-pi * 7.0f / 8.0f, 6}, {below(-pi * 7.0f / 8.0f), 7}, {-pi, 7},
    };
    for (const auto& c : cases) EXPECT_EQ(CSharks::HeadingFrame(c.theta), c.frame) << c.theta;

    // Drawn at the shark's point in the frame of its heading, each frame a
    // flat colour of its own.
    const uint16_t colours[8] = {0xF800, 0x07E0, 0x001F, 0xFFE0, 0xF81F, 0x07FF, 0x8410, 0xFFFF};
    WritePicture(eImage_Sharkstripfinal, 4, 4, [&](int f) { return colours[f]; });
    CImageManager::Destroy();
    sharks.LoadImage();
    // The heading is measured from +y towards +x: (0, 100) is 0 and gives frame 3, (100, 0) is pi
    // / 2 and gives frame 1.
    const struct {
        ruaPoint velocity;
        int frame;
    } headings[] = {{{0, 100}, 3}, {{100, 0}, 1}, {{0, -100}, 7}, {{-100, 0}, 5}, {{-50, -50}, 6}, {{50, 50}, 2}};
    for (const auto& h : headings) {
        sharks.Clear();
        CSharks::Shark& s = AddAt(100, 50);
        s.velocity = h.velocity;
        ClearScreen();
        CDrawQueue::GetInstance().Begin(0, 0, 1.0f);
        sharks.DrawItem(0);
        // A slot one past the last must leave the screen as it is.
        sharks.DrawItem(CSharks::kSharks);
        EXPECT_EQ(PixelAt(100, 50), colours[h.frame]) << h.velocity.x << "," << h.velocity.y;
        EXPECT_EQ(PixelAt(99, 50), 0);
    }
}

TEST_F(SharksTest, CountNearLeavesOutASharkAtExactlyTheRadius) {
    AddAt(100, 100);
    AddAt(130, 140);
    AddAt(400, 400).active = 0;
    EXPECT_EQ(sharks.CountNear(100, 100, 50), 1) << "(130, 140) is 50 away";
    // From here the second shark is 29 and 40 away: 841 + 1600 = 2441, below 50 * 50 = 2500, so
    // both count.
    EXPECT_EQ(sharks.CountNear(101, 100, 50), 2);
    EXPECT_EQ(sharks.CountNear(150, 100, 50), 1) << "(100, 100) is 50 away";
    EXPECT_EQ(sharks.CountNear(400, 400, 50), 0) << "an inactive shark";
}

TEST_F(SharksTest, SixAtMostQueuedOnLayer2AndSparklingOnceThePuzzleIsSolved) {
    for (int i = 0; i < CSharks::kSharks; ++i) AddAt(100 * (6 - i), 500 + 10 * i);
    EXPECT_FALSE(sharks.Add(50, 50));
    const std::vector<dressing_test::Drawn> drawn = dressing_test::RecordLayers(
        eDraw_Shark, [] { CSharks::GetInstance().QueueDraw(); },
        [](int slot, bool) { CSharks::GetInstance().DrawItem(slot); });
    EXPECT_EQ(drawn, (std::vector<dressing_test::Drawn>{{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}}));

    sharks.Clear();
    CSharks::Shark& s = AddAt(1000, 1000);
    CPuzzleManager::GetInstance().Advance(ePuzzle_Sharks);
    ASSERT_TRUE(CPuzzleManager::GetInstance().IsComplete(ePuzzle_Sharks));
    // Each frame draws the gentle turn first, then the sparkle: 99 misses and 9 hits, then 99
    // misses and 10 just misses. The sparkle appears where the shark is after its step, at (999,
    // 999).
    ScriptedDraws draws({99, 9, 99, 10});
    sharks.Update();
    sharks.Update();
    EXPECT_EQ(draws.Bounds(), (std::vector<int>{100, 100, 100, 100}));
    EXPECT_EQ(CParticles::GetInstance().CountKind(2), 1);
    const CParticle* sparkle = CParticles::GetInstance().GetParticle(0);
    EXPECT_EQ(sparkle->position, ruaPoint(999, 999));
    EXPECT_EQ(sparkle->layer, 6);
    EXPECT_EQ(sparkle->motion, eMotion_Rise);
    EXPECT_TRUE(s.active) << "solved, but the sharks are not sent away yet";
}

}  // namespace

#include "sim/world/hummingbirds.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "sim/world/particles.h"
#include "tests/sim/world/effects_fixture.h"

namespace {

using Bird = CHummingbirds::Bird;

class HummingbirdsTest : public effects_test::EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        birds->LoadImage();
        CParticles::GetInstance().Clear();
        rand.Push({});
        birds->Reset();
    }
    // A bird parked with nothing to do: away at a point, waiting long.
    void Park(int i, int x, int y) {
        Bird& b = birds->GetBird(i);
        b = Bird{};
        b.number = i;
        b.position = b.target = ruaPoint(x, y);
        b.state = CHummingbirds::eState_Away;
        b.countdown = 100000;
    }
    // A near bird hovering at a flower right where it is.
    Bird& Hover(int i, ruaPoint at) {
        Bird& b = birds->GetBird(i);
        b = Bird{};
        b.number = i;
        b.position = b.flowerPoint = at;
        b.state = CHummingbirds::eState_VisitingFlowers;
        b.hovering = 1;
        b.visitsLeft = 3;
        return b;
    }

    CHummingbirds* birds = CHummingbirds::Get();
};

TEST_F(HummingbirdsTest, ResetSendsTheFirstBirdInAndKeepsTheSecondWaiting) {
    // Bird 0: left side, y 123, near path start 9 (draw 2), visits 2 + 1, speed 100 + 60.
    // Bird 1: right side, y 77, countdown 180 + 120, visits 2 + 2, speed 100 + 0.
    rand.Push({1, 123, 2, 1, 6, 0, 77, 2, 2, 0});
    birds->Reset();
    const Bird& b0 = birds->GetBird(0);
    EXPECT_EQ(b0.position, ruaPoint(-100, 123));
    EXPECT_EQ(b0.state, CHummingbirds::eState_VisitingFlowers);
    EXPECT_EQ(b0.flower, 9);
    EXPECT_EQ(b0.flowerPoint, ruaPoint(61 - 45, 335 - 24));
    EXPECT_EQ(b0.visitsLeft, 3);
    EXPECT_EQ(b0.speed, 160);
    const Bird& b1 = birds->GetBird(1);
    EXPECT_EQ(b1.position, ruaPoint(900, 77));
    EXPECT_EQ(b1.target, b1.position);
    EXPECT_EQ(b1.state, CHummingbirds::eState_Away);
    EXPECT_EQ(b1.countdown, 300);
    EXPECT_EQ(b1.visitsLeft, 4);
    EXPECT_EQ(b1.speed, 100);
    EXPECT_EQ(b1.number, 1);
    EXPECT_EQ(rand.Left(), 0u);
}

// One frame's velocity towards a target by distance and speed: x is steered
// first, each axis with its own draw.
TEST_F(HummingbirdsTest, SteeringStepsByDistance) {
    struct Case {
        int dx, speed;
        int draw;
        int vx;
    } cases[] = {
        {400, 100, 2, 12}, {301, 100, 0, 10}, {300, 100, 1, 8},  {151, 100, 2, 9},  {150, 100, 1, 6},
        {31, 100, 0, 5},   {30, 100, 1, 2},   {6, 100, 0, 3},    {5, 100, 0, 1},    {-400, 100, 0, -10},
        {400, 150, 2, 18}, {4, 190, 0, 1},    {7, 190, 0, 5},    {0, 100, 0, 0},
    };
    for (const Case& c : cases) {
        Park(0, 400, 300);
        Park(1, 0, 0);
        Bird& b = birds->GetBird(0);
        b.target = ruaPoint(400 + c.dx, 300);
        b.speed = c.speed;
        int draws = std::abs(c.dx) >= 6 ? 1 : 0;
        if (draws) rand.Push({c.draw});
        birds->Update(0, 599);
        EXPECT_EQ(b.velocity, ruaPoint(c.vx, 0)) << c.dx << " at " << c.speed;
        EXPECT_EQ(rand.Left(), 0u) << c.dx;
    }
}

TEST_F(HummingbirdsTest, ClicksCallTheFirstNearBird) {
    Park(0, 900, 50);
    Park(1, 900, 300);
    birds->GetBird(0).scale = 50;
    // The menu buttons' corner calls no one.
    birds->AttractTo(535, 338);
    EXPECT_EQ(birds->GetBird(1).state, CHummingbirds::eState_Away);
    // Bird 1 is called: side draw 1 (facing right, side 0), it jumps in from
    // the left (1) at y 200, visits 2 + 0, speed 100 + 0.
    rand.Push({1, 1, 200, 0, 0, 0});
    birds->AttractTo(400, 500);
    const Bird& b = birds->GetBird(1);
    EXPECT_EQ(b.state, CHummingbirds::eState_VisitingFlowers);
    EXPECT_EQ(b.position, ruaPoint(-100, 200));
    EXPECT_EQ(b.flower, 0);
    EXPECT_EQ(b.side, 0);
    EXPECT_EQ(b.flowerPoint, ruaPoint(395, 476));
    EXPECT_EQ(birds->GetNearFlower(0).x, 400);
    EXPECT_EQ(birds->GetNearFlower(1).y, 500);
    EXPECT_EQ(birds->GetNearFlower(1).continues, 0);
    EXPECT_EQ(birds->GetBird(0).state, CHummingbirds::eState_Away);

    // Both far: nobody comes.
    Park(1, 900, 300);
    birds->GetBird(1).scale = 50;
    birds->AttractTo(100, 500);
    EXPECT_EQ(birds->GetBird(0).state, CHummingbirds::eState_Away);
    EXPECT_EQ(birds->GetBird(1).state, CHummingbirds::eState_Away);
}

// A bird called to a point flies there and hovers in front of it.
TEST_F(HummingbirdsTest, ACalledBirdFliesToThePointAndHovers) {
    plat::SeedRand(7);
    plat::SetRandSource({});
    Park(1, 900, 590);
    birds->GetBird(1).scale = 50;  // out of the way
    Park(0, 900, 100);
    birds->AttractTo(300, 450);
    const Bird& b = birds->GetBird(0);
    const ruaPoint goal = b.flowerPoint;
    int frames = 0;
    while (!(b.hovering && b.position == goal) && frames < 300) {
        birds->Update(300, 450);
        birds->Draw();
        ++frames;
    }
    EXPECT_LT(frames, 300);
    EXPECT_EQ(b.state, CHummingbirds::eState_VisitingFlowers);
    // It hovers on and darts at the flower now and then, drawn by the frames.
    int darts = 0;
    for (int i = 0; i < 20; ++i) {
        int before = b.hoverCount;
        birds->Update(300, 450);
        birds->Draw();
        if (b.hoverCount == before + 1 && before % 10 > 5) ++darts;
    }
    EXPECT_GT(darts, 0);
}

TEST_F(HummingbirdsTest, TheMouseDisturbsNearBirdsOnly) {
    rand.SetDefault(2999);  // no rise by chance, no move to another flower
    for (int scale : {100, 50}) {
        Park(1, 900, 590);
        Bird& b = Hover(0, ruaPoint(200, 300));
        b.scale = scale;
        // The cursor sweeps over the bird.
        birds->Update(600, 100);
        rand.Push({10});  // 10 < 60: it flies away
        birds->Update(220, 320);
        if (scale == 100)
            EXPECT_EQ(b.state, CHummingbirds::eState_Away);
        else
            EXPECT_EQ(b.state, CHummingbirds::eState_VisitingFlowers);
    }
    // The other 40 %: it rises (reason: the mouse).
    Bird& b = birds->GetBird(0);
    b.state = CHummingbirds::eState_VisitingFlowers;
    b.scale = 100;
    b.position = ruaPoint(200, 300);
    birds->Update(600, 100);
    rand.Push({75});
    birds->Update(220, 320);
    EXPECT_EQ(b.state, CHummingbirds::eState_Rising);
    EXPECT_EQ(b.reason, CHummingbirds::eReason_Mouse);
}

TEST_F(HummingbirdsTest, AStillCursorOverABirdDoesNotDisturbIt) {
    rand.SetDefault(2999);
    Park(0, 900, 100);
    Park(1, 900, 590);
    for (int i = 0; i < 12; ++i) birds->Update(220, 320);
    // The cursor has rested for more than ten frames when the bird comes under it.
    Bird& b = Hover(0, ruaPoint(200, 300));
    for (int i = 0; i < 5; ++i) birds->Update(221, 320);
    EXPECT_EQ(b.state, CHummingbirds::eState_VisitingFlowers);
    EXPECT_TRUE(b.hovering);
}

TEST_F(HummingbirdsTest, TwoBirdsAtOneFlowerDoNotHoverTogether) {
    plat::SeedRand(11);
    plat::SetRandSource({});
    for (int i = 0; i < 2; ++i) {
        Bird& b = Hover(i, ruaPoint(196, 348 + i * 3));
        b.flower = 5;
        b.hovering = i == 0;
    }
    birds->Update(790, 590);
    // Bird 0 was hovering: it is the one that rises.
    EXPECT_EQ(birds->GetBird(0).state, CHummingbirds::eState_Rising);
    EXPECT_EQ(birds->GetBird(0).reason, CHummingbirds::eReason_MetOther);
    EXPECT_EQ(birds->GetBird(1).state, CHummingbirds::eState_VisitingFlowers);
    // Over a long run, whenever both hover at flowers, they stay apart.
    int together = 0, run = 0, longest = 0;
    for (int f = 0; f < 20000; ++f) {
        birds->Update(790, 590);
        birds->Draw();
        const Bird& a = birds->GetBird(0);
        const Bird& c = birds->GetBird(1);
        bool close = a.scale == 100 && c.scale == 100 && a.hovering && c.hovering &&
                     a.state == CHummingbirds::eState_VisitingFlowers && c.state == CHummingbirds::eState_VisitingFlowers &&
                     std::abs(a.position.x - c.position.x) < 30 && std::abs(a.position.y - c.position.y) < 30;
        run = close ? run + 1 : 0;
        together += close;
        longest = std::max(longest, run);
    }
    EXPECT_LE(longest, 1) << together;
}

TEST_F(HummingbirdsTest, AFollowerCatchingUpLeavesWithTheOther) {
    Park(0, 300, 200);
    Park(1, 310, 205);
    Bird& f = birds->GetBird(1);
    f.state = CHummingbirds::eState_FollowingOther;
    f.speed = 150;
    birds->Update(790, 590);
    const Bird& o = birds->GetBird(0);
    EXPECT_EQ(o.state, CHummingbirds::eState_Away);
    EXPECT_EQ(f.state, CHummingbirds::eState_Away);
    // The follower is right of the other and near: both leave to the left.
    EXPECT_EQ(o.target.x, -100);
    EXPECT_EQ(f.target, o.target);
    EXPECT_EQ(f.speed, o.speed);
    EXPECT_EQ(o.position.x, f.position.x - 40);
}

TEST_F(HummingbirdsTest, FollowingTheCursorHoversThenLeaves) {
    Park(1, 900, 590);
    Bird& b = birds->GetBird(0);
    b = Bird{};
    b.position = ruaPoint(350, 276);
    b.state = CHummingbirds::eState_FollowingCursor;
    b.countdown = 2;
    b.speed = 120;
    for (int i = 0; i < 3; ++i) {
        birds->Update(400, 300);
        EXPECT_EQ(b.state, CHummingbirds::eState_FollowingCursor) << i;
        EXPECT_TRUE(b.hovering);
        EXPECT_EQ(b.position, ruaPoint(350, 276));
    }
    birds->Update(400, 300);
    EXPECT_EQ(b.state, CHummingbirds::eState_Away);
}

TEST_F(HummingbirdsTest, SparklesAndChimesOverTheGlade) {
    Park(0, 100, 100);
    Park(1, 900, 590);
    // No chime (50), a sparkle (0 < 250): k = 7 -> kind 17, thrown; delay 2; velocity draws.
    rand.Push({50, 0, 7, 2, 12, 3});
    birds->Update(790, 590);
    ASSERT_EQ(CParticles::GetInstance().CountKind(17), 1);
    const CParticle* p = CParticles::GetInstance().GetParticle(0);
    EXPECT_EQ(p->position, ruaPoint(90, 88));
    EXPECT_EQ(p->motion, eMotion_Thrown);
    EXPECT_EQ(p->frameDelay, 2);
    EXPECT_EQ(p->layer, CParticles::kTopLayer);
    EXPECT_EQ(p->velocity, ruaPoint(2, -7));
    // Outside the glade: no draws at all.
    Park(0, 270, 100);
    rand.Push({0, 0});
    birds->Update(790, 590);
    EXPECT_EQ(rand.Left(), 2u);
}

}  // namespace

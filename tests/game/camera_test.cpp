/*
 * Drives the one shared camera with fixed numbers and checks where it ends up. Because the
 * instance is a singleton, the fixture resets it before and after each test, so no position,
 * velocity or glide leaks into the next. Positions are the world offset of the screen's corner,
 * and GetMotion reads back either the velocity or, during a glide, the target. Update applies the
 * motion and then the clamp, x from -205 to 1253 and y from -5 to 1573.
 */
#include "game/camera.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/os/random.h"

namespace {

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override { camera.Reset(); }
    void TearDown() override { camera.Reset(); }
    CCamera& camera = CCamera::GetInstance();
};

TEST_F(CameraTest, CenterOnPutsThePointAtTheViewCentreWithinTheClamp) {
    struct Case {
        int x, y;
        ruaPoint position;
    } cases[] = {
        {0, 0, {-205, -5}},
        {2048, 2048, {1253, 1573}},
        {1000, 700, {500, 458}},
        {-5000, 9000, {-205, 1573}},
    };
    // The view centre lies at (500, 242) from the position, so (1000, 700) gives (500, 458), while
    // (0, 0) would give (-500, -242) and is clamped to (-205, -5).
    for (const Case& c : cases) {
        // A velocity is set first so that the zero motion below proves CenterOn cleared it.
        camera.SetVelocity(3, 3);
        camera.CenterOn(c.x, c.y);
        EXPECT_EQ(camera.GetPosition(), c.position) << c.x << "," << c.y;
        EXPECT_EQ(camera.GetMotion(), ruaPoint(0, 0));
        EXPECT_FALSE(camera.IsSmooth());
    }
    camera.CenterOn(1000, 700);
    ruaPoint centre;
    camera.GetViewCenter(&centre);
    EXPECT_EQ(centre, ruaPoint(1000, 700));
}

TEST_F(CameraTest, SmoothScrollMovesATenthOfTheRestAndStopsShortOfTheTarget) {
    camera.JumpTo(100, 100);
    camera.ScrollTo(125, 100);
    camera.Update();
    EXPECT_EQ(camera.GetPosition(), ruaPoint(102, 100));
    EXPECT_TRUE(camera.IsSmooth());
    std::vector<int> xs;
    while (camera.IsSmooth() && xs.size() < 100) {
        camera.Update();
        xs.push_back(camera.GetPosition().x);
    }
    // 23 left: 2, then 21: 2, then 19: 1, ... until fewer than 10 remain.
    EXPECT_EQ(xs, (std::vector<int>{104, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116}));
    EXPECT_EQ(camera.GetMotion(), ruaPoint(0, 0));

    // Toward a smaller target the tenth truncates toward zero as well.
    camera.JumpTo(500, 500);
    // The rest is -100 and -19, so the steps are -10 and -1.
    camera.ScrollTo(400, 481);
    camera.Update();
    EXPECT_EQ(camera.GetPosition(), ruaPoint(490, 499));
    // Edge scrolling does nothing during a glide.
    camera.EdgeScroll(0, 0);
    EXPECT_EQ(camera.GetMotion(), ruaPoint(400, 481));
}

TEST_F(CameraTest, EdgeScrollGrowsOnePixelPerFrameInTheMarginsAndStopsOutside) {
    camera.JumpTo(100, 100);
    for (int i = 0; i < 3; ++i) camera.EdgeScroll(100 + 200, 100 + 400);
    EXPECT_EQ(camera.GetMotion(), ruaPoint(-3, 3));
    camera.EdgeScroll(100 + 400, 100 + 400);
    EXPECT_EQ(camera.GetMotion(), ruaPoint(0, 4));
    // Screen x 736 is one past the calm zone and y 44 one before it, so y slows from 4 to 3
    // instead of restarting.
    camera.EdgeScroll(100 + 736, 100 + 44);
    EXPECT_EQ(camera.GetMotion(), ruaPoint(1, 3));
    // The margin edges themselves are inside the calm zone.
    camera.EdgeScroll(100 + 245, 100 + 45);
    EXPECT_EQ(camera.GetMotion(), ruaPoint(0, 0));
    camera.EdgeScroll(100 + 735, 100 + 380);
    EXPECT_EQ(camera.GetMotion(), ruaPoint(0, 0));
}

TEST_F(CameraTest, VelocityIntoTheClampStopsOnlyThatAxis) {
    camera.JumpTo(-203, 700);
    camera.SetVelocity(-4, 6);
    // x would reach -207, so it is held at -205 and its velocity zeroed, while y keeps its 6.
    camera.Update();
    EXPECT_EQ(camera.GetPosition(), ruaPoint(-205, 706));
    EXPECT_EQ(camera.GetMotion(), ruaPoint(0, 6));
    camera.Update();
    EXPECT_EQ(camera.GetPosition(), ruaPoint(-205, 712));
}

TEST_F(CameraTest, AGlideTowardATargetBeyondTheEdgeEndsAtTheEdge) {
    camera.JumpTo(1200, 1500);
    camera.ScrollTo(1400, 1800);
    for (int i = 0; i < 100 && camera.IsSmooth(); ++i) {
        camera.Update();
        EXPECT_GE(camera.GetPosition().x, 1200);
        EXPECT_GE(camera.GetPosition().y, 1500);
    }
    // The target can't be reached, so the clamp has to end the glide; otherwise it would stay
    // smooth forever.
    EXPECT_FALSE(camera.IsSmooth());
    EXPECT_EQ(camera.GetPosition(), ruaPoint(1253, 1573));
}

TEST_F(CameraTest, ScrollByStopsAndMayLeaveTheRangeUntilTheNextUpdate) {
    camera.JumpTo(1250, 10);
    camera.ScrollTo(0, 0);
    // ScrollBy cancels the glide but doesn't clamp, hence x 1260 until Update pulls it back to
    // 1253.
    camera.ScrollBy(10, -20);
    EXPECT_EQ(camera.GetPosition(), ruaPoint(1260, -10));
    EXPECT_FALSE(camera.IsSmooth());
    camera.Update();
    EXPECT_EQ(camera.GetPosition(), ruaPoint(1253, -5));
}

TEST_F(CameraTest, ViewQueriesUseTheFixedWorldViewWithInclusiveEdges) {
    camera.JumpTo(100, 50);
    EXPECT_TRUE(camera.IsPointInView(305, 55));
    EXPECT_TRUE(camera.IsPointInView(895, 530));
    EXPECT_FALSE(camera.IsPointInView(304, 55));
    EXPECT_FALSE(camera.IsPointInView(896, 100));
    EXPECT_FALSE(camera.IsPointInView(400, 531));
    ruaRect view;
    camera.GetViewRect(&view);
    EXPECT_EQ(view.left, 205);
    EXPECT_EQ(view.top, 5);
    EXPECT_EQ(view.right, 795);
    EXPECT_EQ(view.bottom, 480);

    // y is drawn first.
    std::vector<int> draws = {7, 589};
    size_t next = 0;
    plat::SetRandSource([&] { return draws[next++]; });
    ruaPoint p;
    camera.RandomViewPoint(&p);
    // The source refers to locals of this test, so it must be removed before they go out of scope.
    plat::SetRandSource({});
    EXPECT_EQ(p, ruaPoint(205 + 589, 5 + 7));
}

}  // namespace

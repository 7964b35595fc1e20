// The waypoint editor: 'w' steps through the five waypoints and glides the
// view to each; the chosen one follows the mouse until a release, stays on
// the map, and is the one drawn opaque.
#include <algorithm>

#include "platform/gfx/png_writer.h"
#include "tests/tools/tools_fixture.h"
#include "tools/waypoint_editor.h"

using tools_test::ToolsTest;

namespace {

class WaypointEditorTest : public ToolsTest {
protected:
    void SetUp() override {
        ToolsTest::SetUp();
        const ruaPoint points[5] = {{700, 800}, {100, 150}, {1900, 300}, {1200, 1900}, {400, 1000}};
        for (int i = 0; i < 5; ++i) waypoints.SetPoint(i, points[i]);
    }
    CWaypointEditor& editor = CWaypointEditor::GetInstance();
    CWaypoints& waypoints = CWaypoints::GetInstance();
};

TEST_F(WaypointEditorTest, WStepsThroughTheFiveAndGlidesTheViewToEach) {
    CCamera& camera = CCamera::GetInstance();
    for (int step = 0; step < 6; ++step) {
        EXPECT_TRUE(editor.OnChar('w'));
        const int expected = step % 5;
        EXPECT_EQ(editor.GetSelected(), expected);
        EXPECT_TRUE(camera.IsSmooth());
        EXPECT_EQ(camera.GetMotion(), waypoints.GetPoint(expected) - ruaPoint(500, 242)) << step;
    }
    EXPECT_FALSE(editor.OnChar('W'));
    EXPECT_FALSE(editor.OnChar('q'));
}

TEST_F(WaypointEditorTest, TheChosenWaypointFollowsTheMouseUntilARelease) {
    CCamera& camera = CCamera::GetInstance();
    camera.ScrollBy(300, 400);
    editor.OnChar('w');
    editor.OnChar('w');  // Test 1
    camera.Stop();
    // Moves with no button held still carry it.
    EXPECT_TRUE(editor.OnMouseMove(450, 260));
    EXPECT_EQ(waypoints.GetPoint(eWaypoint_Test1), ruaPoint(750, 660));
    // A press away from every waypoint is refused and keeps the choice.
    EXPECT_FALSE(editor.OnMouseDown(700, 100));
    EXPECT_EQ(editor.GetSelected(), eWaypoint_Test1);
    EXPECT_TRUE(editor.OnMouseMove(460, 270));
    EXPECT_EQ(waypoints.GetPoint(eWaypoint_Test1), ruaPoint(760, 670));
    EXPECT_FALSE(editor.OnMouseUp(460, 270));
    EXPECT_EQ(editor.GetSelected(), -1);
    EXPECT_FALSE(editor.OnMouseMove(500, 300));
    EXPECT_EQ(waypoints.GetPoint(eWaypoint_Test1), ruaPoint(760, 670));

    // A press on a waypoint (within 40 x 20 of it) picks it for the drag;
    // near the view's edge the drag steers the edge scrolling.
    EXPECT_TRUE(editor.OnMouseDown(700 - 300 + 35, 800 - 400 - 15));
    EXPECT_EQ(editor.GetSelected(), eWaypoint_VillageCenter);
    EXPECT_TRUE(editor.OnMouseMove(770, 300));
    EXPECT_EQ(waypoints.GetPoint(eWaypoint_VillageCenter), ruaPoint(1070, 700));
    EXPECT_EQ(camera.GetMotion(), ruaPoint(1, 0));
    editor.OnMouseUp(770, 300);
}

TEST_F(WaypointEditorTest, ADraggedWaypointStaysOnTheMap) {
    CCamera& camera = CCamera::GetInstance();
    struct Case {
        ruaPoint camera, mouse, point;
    };
    const Case cases[] = {
        {{1800, 0}, {400, 100}, {2047, 100}},
        {{-205, -5}, {100, 2}, {0, 0}},
        {{1253, 1573}, {790, 478}, {2043, 2047}},
    };
    for (const Case& c : cases) {
        camera.Reset();
        camera.ScrollBy(c.camera.x, c.camera.y);
        editor.Reset();
        editor.OnChar('w');
        camera.Stop();
        EXPECT_TRUE(editor.OnMouseMove(c.mouse.x, c.mouse.y));
        EXPECT_EQ(waypoints.GetPoint(0), c.point);
        editor.OnMouseUp(c.mouse.x, c.mouse.y);
    }
}

TEST_F(WaypointEditorTest, TheChosenMarkerIsOpaqueAndTheOthersHalfWithACrossOnEachPoint) {
    // A plain white 20 x 10 marker picture, so the opacities read off directly.
    plat::Surface16 white(20, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) white.Row(y)[x] = 0xFFFF;
    game.imagesFolder = home.Path();
    ASSERT_EQ(plat::WritePng(white, home.Path() + "focus_circle.png"), 0);
    CImageManager::Destroy();
    editor.LoadImages();

    CCamera::GetInstance().ScrollBy(0, 600);
    waypoints.SetPoint(3, ruaPoint(300, 700));  // on screen at (300, 100)
    waypoints.SetPoint(4, ruaPoint(500, 700));  // at (500, 100)
    editor.OnChar('w');
    editor.OnChar('w');
    editor.OnChar('w');
    editor.OnChar('w');  // Test 3 chosen
    FillScreen(0);
    editor.DrawWaypoints();
    EXPECT_EQ(Pixel(292, 96), 0xFFFF);  // inside the marker, off the cross
    const uint16_t half = Pixel(492, 96);
    EXPECT_NEAR((half >> 11) & 31, 16, 1);
    EXPECT_EQ(Pixel(300, 100), 0);  // the crosses' middles
    EXPECT_EQ(Pixel(500, 100), 0);
    EXPECT_EQ(Pixel(296, 104), 0);
    EXPECT_EQ(Pixel(289, 94), 0);  // the marker's top-left is (290, 95)
    EXPECT_EQ(Pixel(310, 100), 0);
    EXPECT_EQ(Pixel(309, 99), 0xFFFF);
}

}  // namespace

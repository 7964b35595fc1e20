// The overview map on the headless display: a click's world point and the
// camera, the zoom that leaves on its 21st frame with Escape ignored, the
// ways out, what moves while time is stopped, the population check, the
// clouds, and the island drawn scaled and clipped into its window.
#include <string>
#include <vector>

#include "engine/app_window.h"
#include "engine/base_control.h"
#include "engine/text_field.h"
#include "game/camera.h"
#include "game/food_store.h"
#include "game/scene_ids.h"
#include "game/tech_points.h"
#include "screens/overview_scene.h"
#include "sim/progress/tip_manager.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/birds.h"
#include "sim/world/content_map.h"
#include "sim/world/map_overlays.h"
#include "sim/world/sharks.h"
#include "tests/screens/screens_fixture.h"
#include "tests/support/scripted_draws.h"

namespace {

using gfx_fixtures::Rgba;

// The village, the map, its overlays, the animals, the tips and the camera are process-wide
// singletons. They are reset both before and after each test, so neither an earlier suite nor this
// one leaks state.
class OverviewSceneTest : public screens_test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        Village().Init();
        CContentMap::GetInstance().Clear();
        CMapOverlays::GetInstance().Clear();
        CBirds::GetInstance().Reset();
        CSharks::GetInstance().Clear();
        CTipManager::GetInstance().Reset(true);
        CCamera::GetInstance().Reset();
        clock.SetWallSeconds(clock.WallSeconds() + 100);
        // Speed 6 lets time run; the stopped-time test adds 999 to it.
        game->SetSpeedSetting(6);
        game->SetSceneState(eScene_Overview);
    }
    // The scene is closed before it is deleted, and both happen while the shared state it works on
    // is still in place.
    void TearDown() override {
        if (scene) {
            if (scene->IsActive()) scene->SetActive(false);
            delete scene;
        }
        CMapOverlays::GetInstance().Clear();
        CBirds::GetInstance().Reset();
        CSharks::GetInstance().Clear();
        CContentMap::GetInstance().Clear();
        CTipManager::GetInstance().Init();
        CCamera::GetInstance().Reset();
        Village().Init();
        ScreensTest::TearDown();
    }
    static CVillagerManager& Village() { return CVillagerManager::GetInstance(); }
    // Reuses a scene that already exists, so a second call is a new visit to the same object. A
    // test that needs a fresh one deletes it and sets the pointer to null first. The scene state
    // is set again because leaving the map changes it.
    void Open() {
        if (!scene) scene = new COverviewScene();
        game->SetSceneState(eScene_Overview);
        scene->SetActive(true);
    }
    // The Done button stands for the controls as a group: while they are taken off for the zoom,
    // looking it up gives null.
    bool ControlsShown() const { return scene->FindChild(COverviewScene::eButton_Done) != nullptr; }

    COverviewScene* scene = nullptr;
};

TEST_F(OverviewSceneTest, AClickCentresTheViewOnItsWorldPointAndStartsTheZoom) {
    struct Case {
        int x, y;
        ruaPoint camera;  // the world point less the view's centre (500, 242), clamped
    };
    // The map window is 424 pixels wide and high from (188, 61) and shows 2048 world units each
    // way, about 4.83 to a pixel. A click at x 401 is 213 pixels in, which is 1028.8 and becomes
    // 1028, so the camera's x is 1028 - 500 = 528. The two corner clicks would put the camera
    // outside its range, (-500, -242) for the first, and so show the clamping.
    const std::vector<Case> cases = {
        {188, 61, {-205, -5}},    // world (0, 0)
        {612, 485, {1253, 1573}}, // world (2048, 2048)
        {400, 273, {524, 782}},   // world (1024, 1024)
        {401, 274, {528, 786}},   // world (1028, 1028): 1028.8 truncated
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        // A fresh scene for each case, since the last one was left in the middle of its zoom. On
        // the first pass the pointer is null and the delete does nothing.
        delete scene;
        scene = nullptr;
        Open();
        // Parks the camera at a point that no case expects, so a click that failed to move it
        // would show.
        CCamera::GetInstance().JumpTo(300, 300);
        // The click returns false even though it starts the zoom, so the result does not tell
        // whether the map took it.
        EXPECT_FALSE(scene->OnMouse(eMouse_Down, c.x, c.y));
        EXPECT_TRUE(scene->IsZooming());
        EXPECT_EQ(CCamera::GetInstance().GetPosition(), c.camera);
        scene->SetActive(false);
    }
    // Just outside the map, and moves and releases inside it, do nothing.
    delete scene;
    scene = nullptr;
    Open();
    CCamera::GetInstance().JumpTo(300, 300);
    // One point just past each edge: left of 188, right of 612, above 61 and below 485. Together
    // with the corner clicks above they fix the window's limits as inclusive.
    for (ruaPoint p : {ruaPoint(187, 200), ruaPoint(613, 200), ruaPoint(400, 60), ruaPoint(400, 486)})
        scene->OnMouse(eMouse_Down, p.x, p.y);
    scene->OnMouse(eMouse_Move, 400, 273);
    scene->OnMouse(eMouse_Up, 400, 273);
    EXPECT_FALSE(scene->IsZooming());
    EXPECT_EQ(CCamera::GetInstance().GetPosition(), ruaPoint(300, 300));
}

TEST_F(OverviewSceneTest, TheZoomLeavesOnItsTwentyFirstFrameWithEscapeIgnoredAndTheControlsBack) {
    Open();
    ASSERT_TRUE(ControlsShown());
    scene->OnMouse(eMouse_Down, 400, 273);
    EXPECT_FALSE(ControlsShown());
    // The counter starts at 100 and gains 5 a tick, so it stands at 200 after the twentieth. The
    // next tick leaves the map.
    for (int tick = 1; tick <= 20; ++tick) {
        // Escape reports true, so the key counts as handled, but the scene stays: during the zoom
        // it must not cut the move short.
        EXPECT_TRUE(scene->OnKey(eKey_Down, ruaKey_Escape, 0));
        scene->Tick();
        ASSERT_EQ(game->GetSceneState(), eScene_Overview) << tick;
        EXPECT_EQ(scene->GetZoomCounter(), 100 + 5 * tick);
        if (tick == 10) {
            // A second click moves the view again and keeps the zoom's count.
            scene->OnMouse(eMouse_Down, 188, 61);
            EXPECT_EQ(CCamera::GetInstance().GetPosition(), ruaPoint(-205, -5));
        }
    }
    // The fade grows by 0.04 a tick, so twenty ticks give 0.8. It is a sum of floats, hence the
    // small tolerance.
    EXPECT_NEAR(scene->GetFade(), 0.8f, 1e-5f);
    scene->Tick();
    EXPECT_EQ(game->GetSceneState(), eScene_Game);
    EXPECT_FALSE(scene->IsActive());
    // Leaving puts the zoom flag, the counter, the fade and the controls back, because the same
    // scene object may be opened again.
    EXPECT_FALSE(scene->IsZooming());
    EXPECT_EQ(scene->GetZoomCounter(), 100);
    EXPECT_EQ(scene->GetFade(), 0.0f);
    EXPECT_TRUE(ControlsShown());
    // The later click decides where the game view ends up, not the one that began the zoom.
    EXPECT_EQ(CCamera::GetInstance().GetPosition(), ruaPoint(-205, -5));
}

TEST_F(OverviewSceneTest, DoneMenuAndEscapeLeaveWithTheViewAsItWas) {
    struct Case {
        const char* what;
        int code, value;  // an event, or a key when code is 0
        int scene;
    };
    const std::vector<Case> cases = {
        {"Done", eEvent_Clicked, COverviewScene::eButton_Done, eScene_Game},
        {"Menu", eEvent_Clicked, COverviewScene::eButton_Menu, eScene_Title},
        {"Escape", 0, ruaKey_Escape, eScene_Game},
    };
    // The cases share one scene, so each pass also shows that a scene which was left can be opened
    // again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        CCamera::GetInstance().JumpTo(300, 300);
        if (c.code)
            scene->OnEvent(c.code, c.value);
        else
            EXPECT_TRUE(scene->OnKey(eKey_Down, c.value, 0));
        EXPECT_EQ(game->GetSceneState(), c.scene);
        EXPECT_FALSE(scene->IsActive());
        // These ways out never touch the camera; only a click on the map does.
        EXPECT_EQ(CCamera::GetInstance().GetPosition(), ruaPoint(300, 300));
    }
    // Another key, or Escape let go, stays.
    Open();
    // False hands the key back as not handled, and the scene must still be open after both.
    EXPECT_FALSE(scene->OnKey(eKey_Down, ruaKey_F1, 0));
    EXPECT_FALSE(scene->OnKey(eKey_Up, ruaKey_Escape, 0));
    EXPECT_EQ(game->GetSceneState(), eScene_Overview);
}

TEST_F(OverviewSceneTest, StoppedTimeHoldsTheVillagersButBirdsAndSharksMoveOn) {
    // Deep water for the shark from (1000, 200) to the map's right edge.
    for (int r = 20; r < 40; ++r)
        for (int c = 125; c < 256; ++c) CContentMap::GetInstance().SetCell(r, c, 0, eMaterial_DeepWater, 0, 0, 0);
    // Adding 999 to the speed stops time, so 1005 is speed 6 held still.
    for (int speed : {6, 6 + 999}) {
        SCOPED_TRACE(speed);
        game->SetSpeedSetting(speed);
        // The village is emptied on each pass so that slot 0 can hold a new villager at the same
        // starting point.
        Village().Init();
        CVillager* v = Village().GetVillager(0);
        v->Create(1, -1, 0, 0, 400, nullptr, nullptr, 0, 0, 0, 0, 0, 0, false);
        v->ClearActions();
        v->SetFeetPoint(1000, 1000);
        // A goal 300 units away keeps the villager walking for all ten ticks, so standing still
        // can only come from stopped time.
        v->PlanToGo(1300, 1000, 100, ePriority_Normal);
        v->StartNewBehavior();
        CBirds& birds = CBirds::GetInstance();
        birds.Reset();
        ASSERT_TRUE(birds.AddBird(800, 800, false));
        // The bird is put in flight before it is told to fly away, so it has to move within the
        // ten ticks at either speed.
        birds.GetBird(0).state = CBirds::eState_Flying;
        birds.FlyAway(0);
        CSharks& sharks = CSharks::GetInstance();
        sharks.Clear();
        // Map columns are 8 units wide, so column 125 begins at x 1000. The shark at x 1500 starts
        // well inside the deep water and has room to swim.
        ASSERT_TRUE(sharks.Add(1500, 250));
        Open();
        for (int i = 0; i < 10; ++i) scene->Tick();
        // Compares two truths: the villager is still at its start exactly when time is stopped.
        EXPECT_EQ(v->GetFeetPoint() == ruaPoint(1000, 1000), speed > 999);
        EXPECT_NE(birds.GetBird(0).position, ruaPoint(800, 800));
        EXPECT_NE(sharks.GetShark(0).position, ruaPoint(1500, 250));
        scene->SetActive(false);
    }
}

TEST_F(OverviewSceneTest, ThePopulationCheckRunsOnEveryVisitsFirstTickThenEveryTwoSeconds) {
    CSavedGameBlock& block = game->GetBlock();
    const uint32_t now = getGameClock();
    // Below, 0 in the block means that no check ran, so the clock itself must not read 0.
    ASSERT_GT(now, 0u);
    Open();
    struct Step {
        int advance;  // seconds before the tick
        bool reopen;
        bool checks;
    };
    // Traced from now: the first tick checks and sets the next time to now + 2. At now + 2 that
    // time is not yet below the clock, so nothing happens. At now + 3 it is, and the check runs.
    // Reopening at that same second checks again at once instead of waiting for now + 5.
    const std::vector<Step> steps = {
        {0, false, true},  // the visit's first tick
        {0, false, false}, {2, false, false},  // due when its time is below now
        {1, false, true},  {0, true, true},    // a new visit checks at once
    };
    uint32_t t = now;
    for (const Step& s : steps) {
        t += static_cast<uint32_t>(s.advance);
        // The test's own count and the wall clock advance together; at this speed one wall second
        // is one game second.
        clock.SetWallSeconds(clock.WallSeconds() + s.advance);
        if (s.reopen) {
            scene->SetActive(false);
            Open();
        }
        // Clears the mark before each tick, so a value found afterwards was written by that tick.
        block.lastPopulationCheck = 0;
        scene->Tick();
        EXPECT_EQ(block.lastPopulationCheck, s.checks ? t : 0u) << t - now;
        if (s.checks) {
            EXPECT_EQ(scene->GetNextPopulationCheck(), t + 2);
        }
        // The game screen's re-plan deadline follows every frame.
        EXPECT_EQ(game->GetReplanDeadline(), t + 40);
    }
}

TEST_F(OverviewSceneTest, TheValuesAndTheCloudsFollowTheTick) {
    {
        // Construction: each cloud's x, y and speed, then the wind's first delay.
        testing_support::ScriptedDraws draws({650, 10, 1, 0, 0, 0});
        Open();
        std::vector<int> expected;
        // The recorded bounds fix the order of the draws as well as their ranges. An extra or
        // moved draw in the construction would shift every later scripted value.
        for (int i = 0; i < COverviewScene::kClouds; ++i) expected.insert(expected.end(), {1000, 324, 2});
        expected.push_back(10);
        EXPECT_EQ(draws.Bounds(), expected);
        // A draw becomes a place by x - 200 and y + 61, and a speed by adding one: 650, 10, 1 give
        // (450, 71) at speed 2. Draws of 0 give the leftmost start, (-200, 61) at speed 1.
        EXPECT_EQ(scene->GetCloud(0).position, ruaPoint(450, 71));
        EXPECT_EQ(scene->GetCloud(0).speed, 2);
        EXPECT_EQ(scene->GetCloud(1).position, ruaPoint(-200, 61));
        EXPECT_EQ(scene->GetCloud(1).speed, 1);

        // Cloud 1 leaves past x -200 and comes back at the right edge.
        scene->Tick();
        // Clouds drift left by their speed, 450 - 2 = 448. Cloud 1 steps to -201, past the limit,
        // and is put back at 800.
        EXPECT_EQ(scene->GetCloud(0).position, ruaPoint(448, 71));
        EXPECT_EQ(scene->GetCloud(1).position.x, 800);
    }

    Village().Init();
    for (int slot : {0, 1, 2}) Village().Spawn(-1, -1, 0, slot % 2, 400);
    // Adjust takes a difference, so subtracting the present total gives exactly 150 whatever the
    // store held before.
    CFoodStore::GetInstance().Adjust(150 - CFoodStore::GetInstance().GetTotal());
    CTechPoints::GetInstance().Adjust(1234 - CTechPoints::GetInstance().GetTotal());
    // The fields are refreshed by a tick, not when the village or the stores change.
    scene->Tick();
    char text[32];
    const std::pair<COverviewScene::Value, const char*> values[] = {
        {COverviewScene::eValue_Population, "3"}, {COverviewScene::eValue_Food, "150"},
        {COverviewScene::eValue_TechPoints, "1234"}};
    for (const auto& [field, shown] : values) {
        scene->GetValue(field)->GetText(text, sizeof text);
        EXPECT_STREQ(text, shown);
    }
    // The fixture's TearDown does not list these two stores, so the test that changed them resets
    // them.
    CFoodStore::GetInstance().Reset();
    CTechPoints::GetInstance().Reset();
}

TEST_F(OverviewSceneTest, TheIslandDrawsScaledIntoItsWindowUnderUnclippedCloudsAndTheFade) {
    const Rgba sea{0, 0, 200, 255}, stamp{220, 0, 0, 255}, cloud{0, 200, 0, 255};
    gfx_fixtures::WriteBytes(images + "overview_bg.jpg", gfx_fixtures::JpegBytes(800, 600, [&](int, int) { return sea; }));
    Png("map_cloud01.png", 200, 40, [&](int, int) { return cloud; });
    // A stamp of 100 x 100 pixels, a fifth of that on the map.
    Png("gems_fordoor.png", 300, 100, [&](int, int) { return stamp; });
    ruaImageGrid* picture = CImageManager::GetInstance()->GetGrid(eImage_GemsFordoor);
    ASSERT_NE(picture, nullptr);
    CMapOverlays& overlays = CMapOverlays::GetInstance();
    // The stamp's 100 units shrink by 424 / 2048 to about 20 pixels, so it covers x 400 to roughly
    // 420: 405 is inside, 399 and 421 are outside.
    overlays.AddFrameStamp(picture, 1024, 1024, 0);  // at (400, 273)
    // Cloud 0 starts half off the screen's left edge, the others far right.
    testing_support::ScriptedDraws draws({50, 0, 0, 999, 0, 0, 999, 0, 0, 999, 0, 0, 999, 0, 0});
    // The clouds draw their places when the scene is made, so the script has to exist before this
    // call. A draw of 50 puts cloud 0 at x -150, and its 200 pixels reach x 49. That is left of
    // the map window at 188, so seeing it at (20, 80) proves that clouds are not clipped to the
    // window.
    Open();
    scene->Draw();
    struct Probe {
        int x, y;
        Rgba colour;
    };
    const std::vector<Probe> probes = {
        {405, 278, stamp}, {399, 278, sea}, {421, 278, sea},  // 20 pixels from (400, 273)
        {20, 80, cloud},   {60, 80, sea},                      // cloud 0 at (-150, 61)
        {700, 300, sea},
    };
    for (const Probe& p : probes)
        EXPECT_TRUE(Near(Pixel(p.x, p.y), p.colour.r, p.colour.g, p.colour.b, 12)) << p.x << "," << p.y;

    // Ten frames into the zoom the screen is 40 percent white.
    scene->OnMouse(eMouse_Down, 400, 273);
    for (int i = 0; i < 10; ++i) scene->Tick();
    scene->Draw();
    // Ten ticks of 0.04 make 0.4 white over the sea: 0 * 0.6 + 102 = 102 and 200 * 0.6 + 102 =
    // 222.
    EXPECT_TRUE(Near(Pixel(700, 300), 102, 102, 222, 12));
}

}  // namespace

// The game screen on the headless display with a virtual clock: the slow
// tick's cadence, the island-event schedule, the mouse's drag threshold, the
// drop rules (the northern sea, one villager on another), the time toggle and
// keys, the panel's rank texts, the click texts and the drag hints.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/image.h"
#include "engine/text_field.h"
#include "game/camera.h"
#include "game/food_store.h"
#include "game/game_speed.h"
#include "game/research_levels.h"
#include "game/scene_ids.h"
#include "game/statistics.h"
#include "game/status_line.h"
#include "platform/os/random.h"
#include "screens/choose_clothes_dialog.h"
#include "screens/game_scene.h"
#include "screens/intro_scene.h"
#include "screens/story_player.h"
#include "engine/byte_io.h"
#include "sim/behaviours/behavior.h"
#include "sim/progress/tip_manager.h"
#include "sim/puzzles/alchemy_table.h"
#include "sim/puzzles/building_plans.h"
#include "sim/puzzles/door_keys_puzzle.h"
#include "sim/puzzles/potion_brewing.h"
#include "sim/puzzles/princess_statue_puzzle.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/puzzles/sun_disk_puzzle.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/birds.h"
#include "sim/world/content_map.h"
#include "sim/world/events/island_event_dialog.h"
#include "sim/world/events/island_event_manager.h"
#include "sim/world/hotspots.h"
#include "sim/world/island_scenery.h"
#include "sim/world/map_overlays.h"
#include "sim/world/particles.h"
#include "sim/world/sharks.h"
#include "sim/world/sound_sources.h"
#include "sim/world/weather.h"
#include "tests/sim/world/events/event_fakes.h"
#include "tests/screens/screens_fixture.h"

namespace {

// Hotspot numbers as Paint writes them into the cells of the content map. Other tests pass such
// numbers directly.
constexpr int kHotspotFoodbin = 15;
constexpr int kHotspotHouse1Site = 21;
constexpr int kTopicStories = 71;

// Drives one CGameScene through its public calls: a test sets up villagers, map cells, random
// draws and the wall clock, sends mouse or key messages or a Tick, and reads the outcome from the
// status line, the panel fields, the behaviours or the saved block. Nearly all of that state lives
// in singletons, so SetUp and TearDown both put it back to a known start.
class GameSceneTest : public screens_test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // Starting 10000 seconds in the past gives Now() room on both sides. A saved time of 0 is
        // then long past, and the test that sets the clock back an hour does not take the elapsed
        // time below zero.
        ruaGame::SetStartTime(static_cast<uint32_t>(clock.WallSeconds()) - 10000);
        CContentMap::GetInstance().Clear();
        Village().Init();
        CStatistics::GetInstance().Reset();
        // Every tip counts as shown: no bubble waits for a click.
        CTipManager::GetInstance().Reset(true);
        // Tests turn screen points into world points through the camera, so it must stand at a
        // known place before any villager is put under the mouse.
        CCamera::GetInstance().Reset();
        CCamera::GetInstance().JumpTo(400, 400);
        // The speed is kept twice, as the setting of the game and as the running speed in
        // CGameSpeed. Both are set so that they agree from the start.
        game->SetSpeedSetting(6);
        CGameSpeed::GetInstance().SetSpeed(6);
        // Far enough ahead that a slow tick in a test about something else meets no due event.
        // Tests about events overwrite it.
        game->GetBlock().nextIslandEventTime = Now() + 100000;
        // The behaviours a drop starts do nothing here: these tests ask only
        // which one starts (the scripts have tests of their own).
        CBehavior& table = CBehavior::GetInstance();
        // Each entry must be replaced in the form it already has, with or without parameters, so
        // TakesParams is asked first. The behaviour number is still recorded on the villager, and
        // that is what the tests read.
        for (int id : {4, 5, 7, 11, 51, 55, 57, 79, 95, 96, 98, 114}) {
            if (table.TakesParams(id))
                table.RegisterWithParams(id, [](CVillager&, const CBehaviorArgs&) {});
            else
                table.Register(id, [](CVillager&) {});
        }
        // No island event of the game's own: a due event finds nothing to
        // show, unless a test puts in one of its own.
        for (int id = CIslandEventManager::kFirstId; id <= CIslandEventManager::kLastId; ++id)
            CIslandEventManager::Get().SetEvent(id, nullptr);
        // The island's dressing takes its pictures from this test's image
        // manager, as the loading stage does.
        LoadDressingImages();
        // Activation sets up the world and forces the next slow tick, so it comes last, after the
        // map, the villagers and the pictures are ready.
        scene = CGameScene::Create();
        scene->SetActive(true);
    }
    // Kept apart from SetUp because the drawing test must load the pictures again after it has
    // replaced the image manager.
    static void LoadDressingImages() {
        CMapOverlays::GetInstance().LoadImages();
        CIslandScenery::GetInstance().LoadImages();
        CBirds::GetInstance().LoadImages();
        CSharks::GetInstance().LoadImage();
    }
    // The scene is deactivated before it is destroyed, and the pictures are freed before the base
    // fixture is taken down. The dialog runner has to go as well, since a test may have installed
    // a lambda that refers to its own local variables.
    void TearDown() override {
        scene->SetActive(false);
        CGameScene::Destroy();
        CIslandEventManager::SetDialogRunner(nullptr);
        CIslandEventManager::Destroy();
        // An empty source takes out whatever Script installed, so scripted draws do not reach the
        // next test.
        plat::SetRandSource({});
        Village().Init();
        CContentMap::GetInstance().Clear();
        CStatusLine::GetInstance().Clear();
        CTipManager::GetInstance().Init();
        CSharks::GetInstance().Clear();
        for (int i = 0; i < CBirds::kBirds; ++i) CBirds::GetInstance().GetBird(i).active = 0;
        CMapOverlays::GetInstance().ClearMarker();
        CMapOverlays::GetInstance().FreeImages();
        CIslandScenery::GetInstance().FreeImages();
        CBirds::GetInstance().FreeImages();
        CSharks::GetInstance().FreeImage();
        CParticles::GetInstance().Clear();
        CSoundSources::GetInstance().Clear();
        CWeather::GetInstance().SetWetness(0);
        ScreensTest::TearDown();
    }
    static CVillagerManager& Village() { return CVillagerManager::GetInstance(); }
    static uint32_t Now() { return static_cast<uint32_t>(ruaGame::Get()->GetElapsedSeconds()); }

    // A villager in the slot, its upkeep caught up, feet at the world point.
    CVillager* Make(int slot, int sex, int age, int feetX, int feetY) {
        // Slots are reused freely: making a villager in a slot that is already taken creates it
        // anew, which several tests use to start each case afresh.
        CVillager* v = Village().GetVillager(slot);
        v->Create(1, -1, 0, sex, age, nullptr, nullptr, 0, 0, 0, 0, 0, 0, false);
        v->GetPhysiology().SetProcessedAge(age);
        v->RemoveDislikeTopic(kTopicStories);
        v->ClearActions();
        v->SetFeetPoint(feetX, feetY);
        return v;
    }
    // A villager whose sprite covers the screen point (x, y).
    CVillager* MakeUnder(int slot, int x, int y, int age = 400) {
        // The point lies 20 right of and 30 below the villager's own position. With the camera at
        // (cx, cy), a press at (400, 300) needs the villager at (cx + 380, cy + 270). This holds
        // only while the camera stays, so the press must follow before the view moves.
        ruaPoint cam = CCamera::GetInstance().GetPosition();
        CVillager* v = Make(slot, 0, age, 0, 0);
        v->SetX(cam.x + x - 20);
        v->SetY(cam.y + y - 30);
        return v;
    }
    // Cells are 8 world pixels wide and the far edges are exclusive, with partly covered cells
    // painted whole. Paint(800, 300, 1000, 460) fills columns 100 to 124 and rows 37 to 57, so the
    // paint really begins at y 296. Each call replaces the cell, hotspot included, so a large
    // background must be painted before the small places on it.
    static void Paint(int x0, int y0, int x1, int y1, int material, int hotspot = 0) {
        for (int r = y0 / 8; r <= (y1 - 1) / 8; ++r)
            for (int c = x0 / 8; c <= (x1 - 1) / 8; ++c)
                CContentMap::GetInstance().SetCell(r, c, false, material, 0, hotspot, 0);
    }
    // The values and the position are held by shared pointers because the callable may be copied.
    // Every copy then goes on from the same place in the list instead of starting over.
    static void Script(std::vector<int> values) {
        auto shared = std::make_shared<std::vector<int>>(std::move(values));
        auto next = std::make_shared<size_t>(0);
        // Afterwards 1, so a draw that repeats until it sees something other
        // than 0 (the weather's next kind) ends.
        plat::SetRandSource([shared, next] { return *next < shared->size() ? (*shared)[(*next)++] : 1; });
    }
    static std::string Status() { return CStatusLine::GetInstance().GetText(); }
    std::string Field(int field) {
        char text[128];
        scene->GetField(field)->GetText(text, sizeof(text));
        return text;
    }
    // Holds the villager as the mouse would and drops it with its feet at
    // the world point.
    void DropAt(CVillager* v, int feetX, int feetY) {
        // Lifted from a corner of its own, so nobody else is picked.
        v->SetFeetPoint(1900, 1900);
        // ForceHeld goes through the real press and drag, so the scene is in the same state as
        // after a player's lift.
        ForceHeld(v->GetIndex());
        // A failed ASSERT leaves only this helper, not the test that called it, so checks after
        // DropAt may then fail as well.
        ASSERT_EQ(scene->GetHeldVillager(), v->GetIndex());
        // The villager hangs 20 pixels above the place where a drop sets it down, so the feet are
        // held at feetY - 20 to land on feetY.
        v->SetFeetPoint(feetX, feetY - 20);
        scene->DropVillager();
    }
    // Leaves the villager held and the left button down. A test that goes on to release with the
    // mouse has to set the button up itself first.
    void ForceHeld(int slot) {
        CVillager* v = Village().GetVillager(slot);
        // Aims to bring the villager to (480, 220) on the screen. The camera position is read back
        // afterwards instead of assumed, because near the edge of the map the view may not get
        // there.
        CCamera::GetInstance().JumpTo(v->GetX() - 480, v->GetY() - 220);
        ruaPoint cam = CCamera::GetInstance().GetPosition();
        ruaPoint feet = v->GetFeetPoint();
        // A press on the villager, then five pixels: the drag starts.
        plat::SetLeftButtonDown(true);
        int sx = v->GetX() - cam.x + 20, sy = v->GetY() - cam.y + 30;
        // Here 2 is the press and 1 the move. The press only arms the lift, and the five pixels to
        // the right carry it out.
        scene->OnMouse(2, sx, sy);
        scene->OnMouse(1, sx + 5, sy);
        // Undoes whatever shift the lift caused, so the caller finds the feet where it had put
        // them.
        v->SetFeetPoint(feet.x, feet.y);
    }
    void Wall(int64_t seconds) { clock.SetWallSeconds(seconds); }

    CGameScene* scene = nullptr;
};

// A slow tick at second t sets the timer to t + 2, and the next one runs only when the clock is
// past it. Seconds t + 1 and t + 2 therefore change nothing, and t + 3 moves the timer to t + 5.
// The timer is the visible trace of a slow tick, so the test reads nothing else.
TEST_F(GameSceneTest, TheSlowTickRunsOnActivationThenEveryThirdWallSecond) {
    const int64_t t = clock.WallSeconds();
    scene->Tick();
    EXPECT_EQ(scene->GetSlowTickTimer(), static_cast<uint32_t>(t + 2));
    for (int64_t s : {t + 1, t + 2}) {
        Wall(s);
        scene->Tick();
        EXPECT_EQ(scene->GetSlowTickTimer(), static_cast<uint32_t>(t + 2)) << "second " << s - t;
    }
    Wall(t + 3);
    scene->Tick();
    EXPECT_EQ(scene->GetSlowTickTimer(), static_cast<uint32_t>(t + 5));
    // Entering the screen again forces one on the next frame.
    scene->SetActive(false);
    scene->SetActive(true);
    Wall(t + 4);
    scene->Tick();
    EXPECT_EQ(scene->GetSlowTickTimer(), static_cast<uint32_t>(t + 6));
    // The wall clock set back an hour: the slow tick does not wait the hour out.
    Wall(t - 3600);
    // The timer stands at t + 6, more than an hour ahead of the clock now. The tick must notice
    // that and start a new period from the present second: t - 3600 + 2.
    scene->Tick();
    EXPECT_EQ(scene->GetSlowTickTimer(), static_cast<uint32_t>(t - 3598));
    Wall(t - 3599);
    scene->Tick();
    EXPECT_EQ(scene->GetSlowTickTimer(), static_cast<uint32_t>(t - 3598)) << "then every third second again";
}

TEST_F(GameSceneTest, PositionalSoundsFollowTheViewAndOneShotsFreeTheirSlots) {
    CSoundSources& sources = CSoundSources::GetInstance();
    sources.Clear();
    ruaPoint centre;
    CCamera::GetInstance().GetViewCenter(&centre);
    // A villager's one-shots, one a frame: each plays and frees its slot.
    for (int i = 0; i < 2 * CSoundSources::kMaxSources; ++i) {
        // Twice as many sounds as there are slots: if a finished one-shot kept its slot, Add would
        // run out halfway and return a negative number.
        ASSERT_GE(sources.Add(eSound_Splash1, 0, eSource_OneShot, centre.x, centre.y + i % 2, 0.0f, 1.0f), 0) << i;
        scene->Tick();
    }
    const int fire = sources.Add(eSound_Fire, -1, eSource_Looped, centre.x, centre.y, 0.0f, 0.5f);
    scene->Tick();
    EXPECT_TRUE(sources.GetSource(fire)->playing);
    // The view moves far away: out of hearing.
    CCamera::GetInstance().JumpTo(1400, 1400);
    scene->Tick();
    EXPECT_FALSE(sources.GetSource(fire)->playing);
    sources.Clear();
}

// SetUp has emptied every event, so a due event shows nothing, but it is still counted and the
// next one is still planned. The count and the saved time are thus enough to follow the schedule.
TEST_F(GameSceneTest, IslandEventsComeAtTheSavedTimeThenAfter1800ThenAfter8To15Hours) {
    Make(0, 0, 400, 1000, 1000);
    CSavedGameBlock& block = game->GetBlock();
    const int64_t t0 = clock.WallSeconds();
    block.nextIslandEventTime = Now() + CGame::kFirstIslandEventSeconds;
    scene->Tick();
    EXPECT_EQ(CStatistics::GetInstance().GetNumberEvents(), 0);

    Wall(t0 + 900);
    scene->Tick();
    EXPECT_EQ(CStatistics::GetInstance().GetNumberEvents(), 1);
    EXPECT_EQ(block.nextIslandEventTime, Now() + 1800);

    // From then on the gap is 8 to 15 whole hours.
    const uint32_t second = Now();
    Wall(t0 + 900 + 1800);
    scene->Tick();
    EXPECT_EQ(CStatistics::GetInstance().GetNumberEvents(), 2);
    // The second event fell due at second + 1800, so taking that from the new time leaves the bare
    // gap. The draw is not scripted, so the test checks the range and the whole hours, not one
    // value.
    const uint32_t gap = block.nextIslandEventTime - (second + 1800);
    EXPECT_EQ(gap % 3600, 0u);
    EXPECT_GE(gap, 8u * 3600);
    EXPECT_LE(gap, 15u * 3600);
}

TEST_F(GameSceneTest, ADueEventIsCountedThenShownOverTheScreen) {
    Make(0, 0, 400, 1000, 1000);
    auto* event = new event_test::FakeEvent;
    CIslandEventManager::Get().SetEvent(3, event);
    std::vector<ruaScene*> owners;
    int countWhenShown = -1;
    // The runner takes the place of the modal box and answers OK at once. Reading the statistics
    // inside it proves the order: the count is already 1 when the dialog opens.
    CIslandEventManager::SetDialogRunner([&](CIslandEventDialog& dialog, ruaScene* owner) {
        owners.push_back(owner);
        countWhenShown = CStatistics::GetInstance().GetNumberEvents();
        dialog.OnEvent(eEvent_Clicked, CIslandEventDialog::eButton_OK);
    });
    // A time equal to the present second is already due.
    game->GetBlock().nextIslandEventTime = Now();
    scene->Tick();
    EXPECT_EQ(owners, std::vector<ruaScene*>{scene});
    EXPECT_EQ(countWhenShown, 1);
    EXPECT_EQ(event->applies, 1);
    EXPECT_EQ(game->GetBlock().nextIslandEventTime, Now() + 1800);
}

// The waiting event is not dropped or put off: its time stays in the past, so the first slow tick
// with an adult present counts it. The three seconds are needed to get that slow tick.
TEST_F(GameSceneTest, AnEventWaitsForAGrownVillager) {
    Make(1, 1, 100, 1100, 1000);  // a child is never drawn
    game->GetBlock().nextIslandEventTime = Now();
    scene->Tick();
    EXPECT_EQ(CStatistics::GetInstance().GetNumberEvents(), 0);
    Make(0, 0, 400, 1000, 1000);
    Wall(clock.WallSeconds() + 3);
    scene->Tick();
    EXPECT_EQ(CStatistics::GetInstance().GetNumberEvents(), 1);
}

TEST_F(GameSceneTest, AnEmptyVillageIsLostAtEverySlowTickAndHasNoEvents) {
    // A time of 0 is long past, so only the empty village can be holding the event back.
    game->GetBlock().nextIslandEventTime = 0;
    for (int i = 0; i < 2; ++i) {
        // Cleared in each round, so the second match proves that the message was written again and
        // did not just remain.
        CStatusLine::GetInstance().Clear();
        Wall(clock.WallSeconds() + 3);
        scene->Tick();
        EXPECT_EQ(Status(), "Your tribe has been lost! Game over.");
    }
    EXPECT_EQ(CStatistics::GetInstance().GetNumberEvents(), 0);
}

// The threshold is taken on each axis by itself. A move of (4, 4) is longer than five pixels as a
// distance but does not lift, while (5, 0) does.
TEST_F(GameSceneTest, AVillagerIsLiftedAfterFivePixelsOnOneAxis) {
    CVillager* v = MakeUnder(0, 400, 300);
    plat::SetLeftButtonDown(true);
    scene->OnMouse(2, 400, 300);
    EXPECT_EQ(game->GetSelectedVillager(), 0);
    EXPECT_TRUE(scene->IsVillagerArmed());
    scene->OnMouse(1, 404, 304);
    EXPECT_EQ(scene->GetHeldVillager(), -1);
    scene->OnMouse(1, 405, 300);
    EXPECT_EQ(scene->GetHeldVillager(), 0);
    EXPECT_TRUE(v->IsHeld());
    // The tick hangs it under the grab point (before the camera moves on).
    ruaPoint cam = CCamera::GetInstance().GetPosition();
    // The held villager is placed from the last mouse point, 25 left of and 19 above it in world
    // terms. The camera is read beforehand because the same tick may scroll the view.
    scene->Tick();
    EXPECT_EQ(v->GetX(), cam.x + 405 - 25);
    EXPECT_EQ(v->GetY(), cam.y + 300 - 19);
    plat::SetLeftButtonDown(false);
    scene->OnMouse(3, 405, 300);
    EXPECT_EQ(scene->GetHeldVillager(), -1);
    EXPECT_FALSE(v->IsHeld());
}

// The move of 20 pixels is well past the threshold, so only the villager's death keeps it on the
// ground. The press still selects it, and the panel then names its remains.
TEST_F(GameSceneTest, TheDeadAreSelectedButNeverLifted) {
    CVillager* v = MakeUnder(0, 400, 300);
    v->GetPhysiology().SetHealth(0, 0);
    plat::SetLeftButtonDown(true);
    scene->OnMouse(2, 400, 300);
    scene->OnMouse(1, 420, 300);
    EXPECT_EQ(scene->GetHeldVillager(), -1);
    EXPECT_EQ(game->GetSelectedVillager(), 0);
    scene->UpdateVillagerPanel();
    EXPECT_EQ(Field(CGameScene::eField_Name), std::string(v->GetIdentity().GetName()) + "'s remains");
}

// The ground stays under the pointer: moving the mouse 20 left and 10 up moves the camera by (+20,
// +10).
TEST_F(GameSceneTest, ThePressOnTheGroundDragsTheView) {
    plat::SetLeftButtonDown(true);
    ruaPoint before = CCamera::GetInstance().GetPosition();
    scene->OnMouse(2, 400, 300);
    EXPECT_TRUE(scene->IsViewDragArmed());
    scene->OnMouse(1, 380, 290);
    EXPECT_EQ(CCamera::GetInstance().GetPosition(), before + ruaPoint(20, 10));
    scene->OnMouse(3, 380, 290);
    EXPECT_FALSE(scene->IsViewDragArmed());
}

// One kind of villager and what becomes of it. A behaviour of -1 means that none was started, and
// deepWaterAllowed tells whether it may stay where it was dropped.
struct SeaCase {
    const char* what;
    int age;
    bool pregnant;
    bool chief;
    int behavior;
    int job;
    bool deepWaterAllowed;
};

// Joins the fixture with the parameter, so every kind gets a fresh scene and a fresh map.
class NorthernSeaTest : public GameSceneTest, public ::testing::WithParamInterface<SeaCase> {};

TEST_P(NorthernSeaTest, DeepWaterNorthOf500DecidesByTheVillagersKind) {
    const SeaCase& c = GetParam();
    Paint(800, 300, 1000, 460, eMaterial_DeepWater);
    CVillager* v = Make(0, 1, c.age, 900, 350);
    // One unit before the present age, so the pregnancy has only just begun.
    if (c.pregnant) v->GetPhysiology().SetConceptionAge(c.age - 1);
    if (c.chief) v->GetPhysiology().SetChief(true);
    // Clears the behaviour first, so that a -1 after the drop really means that the drop started
    // nothing.
    v->StartBehavior(-1);
    DropAt(v, 900, 380);
    EXPECT_EQ(v->GetBehavior(), c.behavior) << c.what;
    EXPECT_EQ(v->GetPhysiology().GetJob(), c.job) << c.what;
    // Whoever may not swim is set on the nearest dry ground.
    if (!c.deepWaterAllowed) {
        ruaPoint feet = v->GetFeetPoint();
        EXPECT_NE(CContentMap::GetInstance().GetMaterial(feet.x, feet.y), eMaterial_DeepWater) << c.what;
    }
}

// The three adults share one outcome, behaviour 7 and no job, so neither a pregnancy nor the
// chief's rank may change it. The child starts nothing and is moved out of the water.
INSTANTIATE_TEST_SUITE_P(
    Kinds, NorthernSeaTest,
    ::testing::Values(SeaCase{"adult before the sharks are tamed", 400, false, false, 7, 0, true},
                      SeaCase{"pregnant", 400, true, false, 7, 0, true},
                      SeaCase{"chief", 400, false, true, 7, 0, true},
                      SeaCase{"child", 100, false, false, -1, 0, false}));

// The same kind of drop as in the northern test, with the water now between 600 and 760. The
// behaviour staying at -1 shows that the rule depends on the place and not on the material alone.
TEST_F(GameSceneTest, SouthOf500DeepWaterHasNoRuleOfItsOwn) {
    Paint(800, 600, 1000, 760, eMaterial_DeepWater);
    CVillager* v = Make(0, 0, 400, 900, 650);
    v->StartBehavior(-1);
    DropAt(v, 900, 680);
    EXPECT_EQ(v->GetBehavior(), -1);
    EXPECT_EQ(v->GetPhysiology().GetJob(), 0);
}

// Grass over the whole map leaves no water or hotspot to decide the drop, so the villager
// underneath does. Both sides change: the one dropped takes 51 and the patient 5.
TEST_F(GameSceneTest, ADropOnASickVillagerHealsIt) {
    Paint(0, 0, 2048, 2048, eMaterial_Grass);
    CVillager* patient = Make(1, 1, 400, 1000, 1000);
    patient->GetPhysiology().SetSick(true);
    CVillager* healer = Make(0, 0, 400, 1200, 1200);
    DropAt(healer, 1000, 1000);
    EXPECT_EQ(patient->GetBehavior(), 5);
    EXPECT_EQ(healer->GetBehavior(), 51);
}

// Three drops on the same child. An ordinary adult starts 95 with the child in 96. A chief with
// leadership at 2 or more starts 57 and draws in the child standing far off at (600, 600). A
// further drop before the saved time is reached gives only 114.
TEST_F(GameSceneTest, AGrownUpOnAChildTellsAStoryOrTheChiefLecturesOncePerDay) {
    Paint(0, 0, 2048, 2048, eMaterial_Grass);
    CVillager* child = Make(1, 1, 200, 1000, 1000);
    CVillager* other = Make(2, 0, 150, 600, 600);
    CVillager* teller = Make(0, 0, 400, 1200, 1200);
    DropAt(teller, 1000, 1000);
    EXPECT_EQ(teller->GetBehavior(), 95);
    EXPECT_EQ(child->GetBehavior(), 96);

    teller->GetPhysiology().SetChief(true);
    CResearchLevels::GetInstance().RaiseLevel(CResearchLevels::eLeadership);
    ASSERT_GE(CResearchLevels::GetInstance().GetLevel(CResearchLevels::eLeadership), 2);
    // A time of 0 is past, so the first lecture is free to start. It then saves the present second
    // plus 82800, which is 23 hours.
    game->GetBlock().lectureRearmTime = 0;
    DropAt(teller, 1000, 1000);
    EXPECT_EQ(teller->GetBehavior(), 57);
    EXPECT_EQ(other->GetBehavior(), 55) << "every free child attends";
    EXPECT_EQ(game->GetBlock().lectureRearmTime, Now() + 82800);
    DropAt(teller, 1000, 1000);
    EXPECT_EQ(teller->GetBehavior(), 114) << "only a remark within the day";
    // The levels are a singleton, so the raised leadership would otherwise last into the tests
    // that follow.
    CResearchLevels::GetInstance().Reset();
}

// The housing is asked only where a baby could come of it. With ten villagers a man and a woman
// are refused and neither starts a behaviour, while two men go on to 4 and 5 although the village
// is just as full.
TEST_F(GameSceneTest, MatesEmbraceUnlessTheHousingIsFull) {
    Paint(0, 0, 2048, 2048, eMaterial_Grass);
    CVillager* woman = Make(1, 1, 400, 1000, 1000);
    CVillager* man = Make(0, 0, 400, 1200, 1200);
    DropAt(man, 1000, 1000);
    EXPECT_EQ(man->GetBehavior(), 4);
    EXPECT_EQ(woman->GetBehavior(), 5);

    // Ten villagers and no hut: no room for a baby.
    for (int i = 2; i < 10; ++i) Make(i, 0, 400, 100 + 40 * i, 200);
    // Both still carry the behaviour of the first embrace. Without clearing it, the -1 expected
    // below could not show that the second drop was refused.
    woman->StartBehavior(-1);
    man->StartBehavior(-1);
    DropAt(man, 1000, 1000);
    EXPECT_EQ(Status(), "There isn't enough housing to support more population!");
    EXPECT_EQ(man->GetBehavior(), -1);
    EXPECT_EQ(woman->GetBehavior(), -1);
    // Two men embrace all the same.
    CVillager* friendly = Make(2, 0, 400, 1400, 1400);
    DropAt(man, 1400, 1400);
    EXPECT_EQ(man->GetBehavior(), 4);
    EXPECT_EQ(friendly->GetBehavior(), 5);
}

// Stopped time is coded into the setting by adding 999, so the old speed comes back exactly: 3
// becomes 1002 and returns to 3. The text appears with the next tick and is cleared by the key
// itself.
TEST_F(GameSceneTest, SpaceStopsAndRestartsTime) {
    for (int speed : {3, 6, 10}) {
        game->SetSpeedSetting(speed);
        scene->OnKey(5, ' ', ' ');
        EXPECT_EQ(game->GetSpeedSetting(), speed + 999);
        EXPECT_TRUE(CGameSpeed::GetInstance().IsPaused());
        scene->Tick();
        EXPECT_EQ(Status(), "GAME PAUSED");
        scene->OnKey(5, ' ', ' ');
        EXPECT_EQ(game->GetSpeedSetting(), speed);
        EXPECT_EQ(CGameSpeed::GetInstance().GetSpeed(), speed);
        EXPECT_EQ(Status(), "");
    }
    // 999 alone is stopped time with no speed underneath. Restarting from it must not give speed
    // 0, so the normal 6 is used.
    game->SetSpeedSetting(999);
    scene->OnKey(5, ' ', ' ');
    EXPECT_EQ(game->GetSpeedSetting(), 6);
    EXPECT_EQ(CGameSpeed::GetInstance().GetSpeed(), 6);
}

TEST_F(GameSceneTest, KeysLeadToTheScreensOfTheButtons) {
    struct KeyCase {
        int kind, key, ch;
        int scene;
        bool handled;
    };
    const KeyCase cases[] = {
        {6, 1000, 0, eScene_Title, true}, {5, 0, 'm', eScene_Overview, true}, {5, 0, 'M', eScene_Overview, true},
        {5, 0, 't', eScene_Tech, true},   {5, 0, 'P', eScene_Puzzles, true},  {5, 0, 'c', eScene_Collections, true},
        {5, 0, '5', eScene_Game, false},  {5, 0, 'x', eScene_Game, false},
    };
    for (const KeyCase& c : cases) {
        // A key that leads away deactivates the scene, so the state and the activation are renewed
        // for every case. Unhandled keys must return false and leave both as they are.
        game->SetSceneState(eScene_Game);
        scene->SetActive(true);
        EXPECT_EQ(scene->OnKey(c.kind, c.key, c.ch), c.handled) << c.ch << c.key;
        EXPECT_EQ(game->GetSceneState(), c.scene) << c.ch << c.key;
        EXPECT_EQ(scene->IsActive(), c.scene == eScene_Game);
    }
}

// Nothing is selected before the second press, so the scene has to pick a living villager itself:
// the one in slot 3.
TEST_F(GameSceneTest, DetailWithNobodyAliveStaysOnTheGameScreen) {
    game->SetSceneState(eScene_Game);
    scene->OnKey(5, 0, 'd');
    EXPECT_EQ(game->GetSceneState(), eScene_Game);
    Make(3, 0, 400, 1000, 1000);
    scene->OnKey(5, 0, 'd');
    EXPECT_EQ(game->GetSceneState(), eScene_Detail);
    EXPECT_EQ(game->GetSelectedVillager(), 3);
}

// The press captures the mouse, and the key leaves the screen before any release arrives. Unless
// leaving drops the villager and gives the capture back, later mouse messages would still go to
// the hidden screen.
TEST_F(GameSceneTest, AKeyboardSwitchDuringADragPutsTheVillagerDownAndLetsTheMouseGo) {
    Paint(0, 0, 2048, 2048, eMaterial_Grass);
    CVillager* v = MakeUnder(0, 400, 300);
    plat::SetLeftButtonDown(true);
    scene->OnMouse(2, 400, 300);
    EXPECT_EQ(ruaInputManager::Get()->GetCapture(), scene);
    scene->OnMouse(1, 420, 300);
    ASSERT_EQ(scene->GetHeldVillager(), 0);
    scene->OnKey(5, 0, 't');
    EXPECT_FALSE(v->IsHeld());
    EXPECT_EQ(scene->GetHeldVillager(), -1);
    EXPECT_EQ(ruaInputManager::Get()->GetCapture(), nullptr);
}

// The press message can come after the button has already gone up. Its release would then never
// reach the scene to end the capture, so the real state of the button decides.
TEST_F(GameSceneTest, APressWithTheButtonAlreadyUpTakesNoCapture) {
    plat::SetLeftButtonDown(false);
    scene->OnMouse(2, 400, 300);
    EXPECT_EQ(ruaInputManager::Get()->GetCapture(), nullptr);
}

// The text comes from the highest skill unless one is preferred: a farmer at 90 who prefers skill
// 1, still at 0, reads as untrained. The cases also touch the lower edge, where 20 is a trainee
// and 19 is nothing. Youth turns the same 90 into an apprentice, and the chief's title outranks
// the skills.
TEST_F(GameSceneTest, RankTextsFollowTheBestOrPreferredSkill) {
    struct RankCase {
        int age;
        int skill, value;
        int preferred;
        bool chief;
        const char* text;
    };
    const RankCase cases[] = {
        {200, 0, 90, -1, false, "Apprentice Farmer"}, {400, 0, 90, -1, false, "Master Farmer"},
        {400, 2, 88, -1, false, "Master Doctor"},     {400, 3, 50, -1, false, "Adept Scientist"},
        {400, 4, 20, -1, false, "Trainee Builder"},   {400, 1, 19, -1, false, "Untrained"},
        {400, 0, 90, 1, false, "Untrained"},          {400, 0, 90, -1, true, "Tribal Chief"},
    };
    for (const RankCase& c : cases) {
        CVillager* v = Make(0, 0, c.age, 1000, 1000);
        // Empties the skills first, so that the one value set next is the only one the rank can be
        // taken from.
        v->GetSkills().Init();
        v->GetSkills().Set(c.skill, c.value);
        v->GetSkills().SetPreferred(c.preferred);
        v->GetPhysiology().SetChief(c.chief);
        EXPECT_EQ(std::string(scene->GetRankText(*v)), c.text);
    }
    CVillager* elder = Make(0, 0, 1200, 1000, 1000);
    // Three skills at 90 together with the age of 1200 bring the elder's title, in place of the
    // name of a single trade.
    for (int s = 0; s < 3; ++s) elder->GetSkills().Set(s, 90);
    EXPECT_EQ(std::string(scene->GetRankText(*elder)), "Esteemed Elder");
}

TEST_F(GameSceneTest, ThePanelShowsTheStoresAndTheSelectedVillager) {
    CVillager* v = Make(4, 1, 400, 1000, 1000);
    v->SetBehaviorLabel("Fishing");
    game->SetSelectedVillager(4);
    scene->UpdateVillagerPanel();
    EXPECT_EQ(Field(CGameScene::eField_Population), "1");
    EXPECT_EQ(Field(CGameScene::eField_Food), std::to_string(CFoodStore::GetInstance().GetTotal()));
    EXPECT_EQ(Field(CGameScene::eField_Name), v->GetIdentity().GetName());
    EXPECT_EQ(Field(CGameScene::eField_Action), "Fishing");
    // With nobody selected the fields must be emptied, or the last villager would stay on the
    // panel.
    game->SetSelectedVillager(-1);
    scene->UpdateVillagerPanel();
    EXPECT_EQ(Field(CGameScene::eField_Name), "");
    EXPECT_EQ(Field(CGameScene::eField_Rank), "");
}

// The time is scaled by speed / 6 and then cut to whole minutes. 3700 s at 6 are 1h 01m with 40 s
// dropped. 7200 s at 3 become 3600 s, and 3600 s at 10 become 6000 s, or 1h 40m.
TEST_F(GameSceneTest, RemainingTimesReadInHoursAndMinutes) {
    char text[32];
    const struct {
        uint32_t seconds;
        int speed;
        const char* text;
    } cases[] = {{3700, 6, "1h 01m"}, {59, 6, "0h 00m"}, {7200, 3, "1h 00m"}, {3600, 10, "1h 40m"}};
    for (const auto& c : cases) {
        CGameSpeed::GetInstance().SetSpeed(c.speed);
        CGameScene::FormatHoursMinutes(text, sizeof(text), c.seconds);
        EXPECT_STREQ(text, c.text) << c.seconds << " at " << c.speed;
    }
    CGameSpeed::GetInstance().SetSpeed(6);
}

TEST_F(GameSceneTest, AClickShowsWhatThePlaceHolds) {
    Paint(1000, 1000, 1100, 1100, eMaterial_Soil, kHotspotFoodbin);
    Paint(1200, 1000, 1300, 1100, eMaterial_Soil, kHotspotHouse1Site);
    // These are world coordinates, so the camera plays no part here.
    scene->ShowObjectStatus(1050, 1050);
    EXPECT_EQ(Status(), "Food available to villagers: " + std::to_string(CFoodStore::GetInstance().GetTotal()));
    CStatusLine::GetInstance().Clear();
    scene->ShowObjectStatus(1250, 1050);
    EXPECT_EQ(Status(), "") << "a house site at 0 % says nothing";
}

// The restoration sites tell how far their work has come: the bath and the
// ruins in percent, the statue in the time its pushers still need.
TEST_F(GameSceneTest, TheRestorationSitesTellHowFarTheirWorkHasCome) {
    CPuzzleManager& puzzles = CPuzzleManager::GetInstance();
    CPrincessStatuePuzzle& statue = CPrincessStatuePuzzle::GetInstance();
    puzzles.ResetAll();
    statue.Reset();
    Paint(0, 0, 100, 100, eMaterial_Rock, 2);     // Bath
    Paint(100, 0, 200, 100, eMaterial_Grass, 19);  // Statue Path
    Paint(200, 0, 300, 100, eMaterial_Grass, 26);  // Ruins
    Paint(300, 0, 400, 100, eMaterial_Grass, 35);  // Chalkboard
    // Clears the line before each click, so an empty answer means that the place said nothing, not
    // that an old text was missed.
    auto click = [&](int x) {
        CStatusLine::GetInstance().Clear();
        scene->ShowObjectStatus(x, 50);
        return Status();
    };
    EXPECT_EQ(click(50), "The bath needs some repair.");
    EXPECT_EQ(click(150), "") << "a fallen statue says nothing";
    EXPECT_EQ(click(250), "") << "rubble untouched says nothing";
    EXPECT_EQ(click(350), "") << "no chalkboard before the alchemy lab";
    // Just enough steps for the bath and the ruins to show their first whole percent. The five
    // steps of the lab are what makes the chalkboard usable.
    for (int i = 0; i < 14; ++i) puzzles.Advance(ePuzzle_AncientBath);
    for (int i = 0; i < 18; ++i) puzzles.Advance(ePuzzle_Ruins);
    for (int i = 0; i < 5; ++i) puzzles.Advance(ePuzzle_AlchemyLab);
    EXPECT_EQ(click(50), "Percentage repair completed: 1");
    EXPECT_EQ(click(250), "Percentage of rubble removed: 1");
    EXPECT_EQ(click(350), "The chalkboard could be used for drawing plans.");
    CBuildingPlans::GetInstance().OnVillagerAction(nullptr, -1);
    EXPECT_EQ(click(350), "The chalkboard contains detailed plans.");

    // Pushed by nobody, then by four at 800000 of 864000 units: 16000 s.
    statue.OnVillagerAction(nullptr, -1);
    EXPECT_EQ(click(150), "The statue looks too splendid to leave broken.");
    uint8_t record[CPrincessStatuePuzzle::kRecordSize];
    // The statue's state is set through its saved record, which spares the test the long work of
    // pushing. Load returns the record size when it has accepted the data.
    ByteWriter w(record, sizeof record);
    w.I32(0, 1);
    w.I32(4, 800000);
    w.I32(8, 860);
    w.I32(12, 120);
    ASSERT_EQ(statue.Load(record, sizeof record), CPrincessStatuePuzzle::kRecordSize);
    // Asking for a push spot counts the villager slot as a pusher. 64000 units remain, and shared
    // by four that is 16000 s: 4 hours, 26 minutes and 40 s that are not shown.
    for (int slot = 0; slot < 4; ++slot) statue.GetPushSpot(slot, 60);
    EXPECT_EQ(click(150), "Time Until Repaired: 4h 26m");

    while (!puzzles.IsComplete(ePuzzle_AncientBath)) puzzles.Advance(ePuzzle_AncientBath);
    while (!puzzles.IsComplete(ePuzzle_Ruins)) puzzles.Advance(ePuzzle_Ruins);
    // Only the first value changes, from 1 to 2, which makes the statue a standing one. The rest
    // of the record is used again as it was.
    w.I32(0, 2);
    ASSERT_EQ(statue.Load(record, sizeof record), CPrincessStatuePuzzle::kRecordSize);
    EXPECT_EQ(click(50), "The bath is repaired.");
    EXPECT_EQ(click(150), "It's a beautiful princess!");
    EXPECT_EQ(click(250), "There is a cave entrance here.");

    // Held over the statue, a villager sees it standing or fallen.
    CVillager* v = Make(0, 0, 400, 1200, 1200);
    ForceHeld(0);
    const std::string name = v->GetIdentity().GetName();
    // The standing statue is seen at (900, 150) and the fallen one at (750, 500), so the hint
    // depends on the state as well as on the place.
    scene->ShowDragHint(900, 150);
    EXPECT_EQ(Status(), name + " sees the princess statue.");
    statue.Reset();
    scene->ShowDragHint(750, 500);
    EXPECT_EQ(Status(), name + " sees a fallen statue.");
    statue.Reset();
    // The clam snaps at a villager's feet, but not at the chief's; the giant
    // pearl shows where it lies ready.
    scene->ShowDragHint(1870, 360);
    EXPECT_EQ(Status(), name + " sees a giant clam snapping at his feet.");
    v->GetPhysiology().SetChief(true);
    scene->ShowDragHint(1870, 360);
    EXPECT_EQ(Status(), name + " sees a giant clam.");
    // A record of zeros except for the value at offset 36, which puts the giant pearl on show
    // without playing through the puzzle.
    uint8_t keys[CDoorKeysPuzzle::kRecordSize] = {};
    ByteWriter(keys, sizeof keys).I32(36, CDoorKeysPuzzle::ePearl_Giant);
    ASSERT_EQ(CDoorKeysPuzzle::GetInstance().Load(keys, sizeof keys), CDoorKeysPuzzle::kRecordSize);
    scene->ShowDragHint(714, 1460);
    EXPECT_EQ(Status(), name + " sees the giant pearl.");
    // These puzzles are singletons and are not reset in this fixture's TearDown, so the test
    // cleans up after itself.
    CDoorKeysPuzzle::GetInstance().Reset();
    CBuildingPlans::GetInstance().Reset();
    puzzles.ResetAll();
}

// The five steps finish the lab, without which the pot and the table would not be in use. The
// table starts empty and so asks for all three herbs.
TEST_F(GameSceneTest, ThePotAndTheTableTellTheirPotionAndHerbs) {
    constexpr int kHotspotAlchemyPot = 13, kHotspotAlchemyTable = 14;
    Paint(1000, 1000, 1100, 1100, eMaterial_Soil, kHotspotAlchemyPot);
    Paint(1200, 1000, 1300, 1100, eMaterial_Soil, kHotspotAlchemyTable);
    CPuzzleManager& puzzles = CPuzzleManager::GetInstance();
    for (int piece = 0; piece < 5; ++piece) puzzles.Advance(ePuzzle_AlchemyLab);
    scene->ShowObjectStatus(1250, 1050);
    EXPECT_EQ(Status(), "Still need 3 additional herbs!");
    scene->ShowObjectStatus(1050, 1050);
    EXPECT_EQ(Status(), "There is no potion ready!");
    // A brew that worked leaves its potion for five minutes.
    Script({99});
    // The scripted 99 decides that the brew works. Of the 300 s that the potion lasts, 175 pass,
    // which leaves 125 s: 2m 05s.
    CPotionBrewing::GetInstance().OnComplete();
    clock.AdvanceMs(175'000);
    scene->ShowObjectStatus(1050, 1050);
    EXPECT_EQ(Status(), "This potion will evaporate in 2m 05s");
    CAlchemyTable::GetInstance().Reset();
    CPotionBrewing::GetInstance().Clear();
    puzzles.ResetAll();
}

TEST_F(GameSceneTest, SplashesAndTheTipAreasSparklesStayWhereTheyAppear) {
    CParticles& particles = CParticles::GetInstance();
    Paint(0, 0, 2048, 2048, eMaterial_ShallowWater);
    struct Case {
        const char* what;
        int kind;
    };
    const Case cases[] = {{"a click on water", 0}, {"a villager dropped into water", 0}, {"the mouse over the tip area", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        particles.Clear();
        // Making a villager draws random numbers too, so the normal source is put back for it and
        // the script is installed only afterwards. The scripted 0 then goes to the splash or the
        // sparkle.
        plat::SetRandSource({});
        CVillager* v = &c == &cases[1] ? Make(0, 0, 400, 0, 0) : nullptr;
        Script({0});
        // Each case is known by its address in the array, and exactly one of the three actions
        // runs per round.
        if (&c == &cases[0]) scene->OnClickGround(1000, 1000);
        if (v) DropAt(v, 1000, 1000);
        if (&c == &cases[2]) scene->OnMouseMove(190, 520);
        int found = 0;
        for (int i = 0; i < CParticles::kMaxParticles; ++i) {
            const CParticle* p = particles.GetParticle(i);
            if (p->kind != c.kind) continue;
            ++found;
            EXPECT_EQ(p->motion, eMotion_None);
        }
        // Guards the loops around it: with no particle of the kind they would pass without having
        // checked anything.
        EXPECT_GT(found, 0);
        // Several animation steps later they have not drifted.
        for (int i = 0; i < 3 * CParticles::kStepPeriod; ++i) particles.Update();
        for (int i = 0; i < CParticles::kMaxParticles; ++i)
            if (particles.GetParticle(i)->kind == c.kind) EXPECT_EQ(particles.GetParticle(i)->offset, ruaPoint(0, 0));
    }
    particles.Clear();
}

// The hint depends on both sides: on what lies under the point and on who is held. An adult names
// the place or the villager there, and a child gives the same excited text even over the food bin.
TEST_F(GameSceneTest, TheHeldVillagerNamesWhatItSees) {
    Paint(1000, 1000, 1100, 1100, eMaterial_Soil, kHotspotFoodbin);
    Paint(1300, 1300, 1400, 1400, eMaterial_DeepWater);
    CVillager* v = Make(0, 1, 400, 600, 600);
    ForceHeld(0);
    const std::string name = v->GetIdentity().GetName();
    scene->ShowDragHint(1050, 1050);
    EXPECT_NE(Status().find(name + " sees"), std::string::npos) << Status();
    EXPECT_NE(Status().find("food bin"), std::string::npos) << Status();
    scene->ShowDragHint(1350, 1350);
    EXPECT_EQ(Status(), name + " sees the ocean.");

    // Another villager: her head turns when she is pregnant; the dead are remains.
    CVillager* mother = Make(1, 1, 400, 800, 800);
    mother->GetPhysiology().SetConceptionAge(390);
    // A facing that lets her look at the viewer, her head elsewhere first.
    for (int facing = 0; facing < 8; ++facing) {
        // Not every facing lets the head turn to 7, and SetHeadDirection returns false when it
        // cannot. The search stops at the first facing that allows it.
        mother->SetFacing(facing);
        if (mother->SetHeadDirection(7)) break;
    }
    // The head is then turned away again. If it already stood at 7, the check after the hint could
    // not show that the hint had turned it.
    for (int head = 0; head < 7 && mother->GetHead() == 7; ++head) mother->SetHeadDirection(head);
    ASSERT_NE(mother->GetHead(), 7);
    ruaPoint feet = mother->GetFeetPoint();
    scene->ShowDragHint(feet.x, feet.y);
    EXPECT_EQ(Status(), name + " sees " + mother->GetIdentity().GetName() + " with her baby.");
    EXPECT_EQ(mother->GetHead(), 7);
    mother->GetPhysiology().SetHealth(0, 0);
    scene->ShowDragHint(feet.x, feet.y);
    EXPECT_EQ(Status(), name + " sees the remains of " + mother->GetIdentity().GetName() + ".");

    // A child finds every place exciting.
    v->GetIdentity().SetAge(100);
    scene->ShowDragHint(1050, 1050);
    EXPECT_EQ(Status(), name + " is looking excitedly at everything.");
}

TEST_F(GameSceneTest, AChildDroppedOnPlainGroundLearnsThatChildrenDoNotWork) {
    Paint(0, 0, 2048, 2048, eMaterial_Grass);
    CVillager* child = Make(0, 0, 100, 1000, 1000);
    // False means that no place took the child in, as plain grass has no hotspot.
    EXPECT_FALSE(scene->DropOnHotspot(*child));
}

// Outfits run from 0 to 28. A villager may come with a number beyond that: the dialog reports it
// unchanged, and the first step brings it back into the range, up to 0 and down to 28. Every step
// is written to the villager at once, not only when the dialog closes.
TEST_F(GameSceneTest, TheClothesChooserWrapsWithinTheTwentyNineOutfits) {
    CVillager* v = Make(0, 1, 400, 1000, 1000);
    const struct {
        int start, step, result;
    } cases[] = {{28, +1, 0}, {0, -1, 28}, {5, +1, 6}, {5, -1, 4}, {29, +1, 0}, {30, -1, 28}, {29, -1, 28}};
    for (const auto& c : cases) {
        v->GetIdentity().SetClothes(c.start);
        CChooseClothesDialog dialog(0);
        EXPECT_EQ(dialog.GetOutfit(), c.start);
        dialog.StepOutfit(c.step);
        EXPECT_EQ(dialog.GetOutfit(), c.result) << c.start << " " << c.step;
        EXPECT_EQ(v->GetIdentity().GetClothes(), c.result);
    }
    // The left arrow steps forward, the right one back.
    v->GetIdentity().SetClothes(28);
    CChooseClothesDialog dialog(0);
    dialog.OnEvent(8, CChooseClothesDialog::ePreviousId);
    EXPECT_EQ(v->GetIdentity().GetClothes(), 0);
    dialog.OnEvent(8, CChooseClothesDialog::eNextId);
    EXPECT_EQ(v->GetIdentity().GetClothes(), 28);
    // A villager gone from its slot keeps nothing.
    v->SetActive(false);
    dialog.StepOutfit(+1);
    EXPECT_EQ(dialog.GetOutfit(), 0);
    EXPECT_EQ(v->GetIdentity().GetClothes(), 28);
}

// The request names a slot. While that slot is empty it is neither answered nor thrown away, so
// the question comes up as soon as a villager stands there.
TEST_F(GameSceneTest, AClothesConfirmForAnEmptySlotWaitsAndOkStartsTheFitting) {
    game->SetClothesConfirmRequest(7);
    scene->Tick();
    EXPECT_EQ(game->GetClothesConfirmRequest(), 7);

    Make(7, 0, 400, 1000, 1000);
    // Enter answers OK once the box has faded in.
    plat::HeadlessHost::Get().TypeKeyAt(plat::GetClock().Millis() + 600, 13, 13);
    // The box runs its own loop inside Tick, so its input has to be planned beforehand. Closing
    // the host after 5 s ends that loop if Enter should have no effect.
    plat::HeadlessHost::Get().CloseAt(plat::GetClock().Millis() + 5000);
    scene->Tick();
    EXPECT_EQ(game->GetClothesConfirmRequest(), -1);
    EXPECT_EQ(Village().GetVillager(7)->GetBehavior(), 98);
}

// The tips as the slow tick polls them, with a bubble that closes at once.
std::vector<int> g_bubbles;
// Takes the place of the real bubble, which would wait for a click. It notes the tip and returns,
// so the order of the tips can be read from the list.
int QuickBubble(int tip, int, int, int, bool, ruaScene*) {
    g_bubbles.push_back(tip);
    return 0;
}

TEST_F(GameSceneTest, TheTutorialShowsItsTipsAndOffersToReplayTheCurrentInstruction) {
    CTipManager& tips = CTipManager::GetInstance();
    // Undoes the reset of SetUp, which had marked every tip as shown and would leave nothing to
    // poll.
    tips.Init();
    tips.SetBubbleRunner(QuickBubble);
    g_bubbles.clear();
    auto slowTick = [&] {
        // Three seconds bring the clock just past the timer, so each call gives exactly one more
        // poll of the tips.
        Wall(clock.WallSeconds() + 3);
        scene->Tick();
    };
    scene->Tick();
    EXPECT_EQ(g_bubbles, std::vector<int>{668});
    slowTick();
    EXPECT_EQ(g_bubbles, (std::vector<int>{668, 634}));
    EXPECT_FALSE(scene->IsReplayButtonShown()) << "a tip was shown on this poll";
    slowTick();
    EXPECT_TRUE(scene->IsReplayButtonShown());
    EXPECT_EQ(scene->FindChild(CGameScene::eControl_ReplayTutorial) != nullptr, true);

    // Pressing it hides it, and the next frame shows the instruction again.
    scene->OnEvent(8, CGameScene::eControl_ReplayTutorial);
    EXPECT_FALSE(scene->IsReplayButtonShown());
    // The clock has not moved since the last slow tick, so this shows that the replay does not
    // wait for the next one.
    scene->Tick();
    EXPECT_EQ(g_bubbles.back(), 634);
    EXPECT_EQ(g_bubbles.size(), 3u);

    // A drag of the view by more than 50 pixels after the instruction
    // brings its follow-up.
    plat::SetLeftButtonDown(true);
    scene->OnMouse(2, 400, 300);
    // Sixty pixels to the left, just over the 50 that count as having followed the instruction.
    scene->OnMouse(1, 340, 300);
    scene->OnMouse(3, 340, 300);
    slowTick();
    EXPECT_EQ(g_bubbles.back(), 635);
    tips.SetBubbleRunner(nullptr);
}

// --- The island's dressing on the game screen ------------------------------

TEST_F(GameSceneTest, ActivationClearsTheWorldBeforeSettingItUp) {
    CParticles& particles = CParticles::GetInstance();
    CSharks& sharks = CSharks::GetInstance();
    CBirds& birds = CBirds::GetInstance();
    particles.Add(4, 100, 100, 1, true, eMotion_None, 6, false);
    sharks.Add(10, 10);
    for (int round = 0; round < 2; ++round) {
        birds.AddBird(500, 500, false);
        scene->SetActive(false);
        // The birds' reset draws its flock chance first: 99, no flock.
        Script({99});
        scene->SetActive(true);
        EXPECT_EQ(birds.CountActive(), 0) << "the birds start anew";
        EXPECT_EQ(sharks.CountActive(), 3) << "cleared, then the world's three";
        EXPECT_EQ(particles.CountKind(4), 0) << "the particles cleared";
        EXPECT_EQ(particles.CountKind(CIslandScenery::kWaterfallKind), 2);
        int sources = 0;
        for (int i = 0; i < CSoundSources::kMaxSources; ++i) sources += CSoundSources::GetInstance().GetSource(i)->inUse;
        EXPECT_EQ(sources, CIslandScenery::kAmbientSounds);
    }
}

// Thirty frames with time stopped must leave the shark, the bird and the particle counts as they
// were. One frame after the restart each creature takes a single step: the bird at (1000, 700)
// with velocity (3, -4) arrives at (1003, 696).
TEST_F(GameSceneTest, StoppedTimeFreezesTheCreaturesButNotThePositionalSounds) {
    Paint(0, 0, 2048, 800, eMaterial_DeepWater);
    CSharks& sharks = CSharks::GetInstance();
    sharks.Clear();
    sharks.Add(1000, 400);
    CBirds& birds = CBirds::GetInstance();
    birds.AddBird(1000, 700, false);
    CBirds::Bird& bird = birds.GetBird(0);
    // The state and the velocity are set by hand, so that the bird would surely move if time were
    // running.
    bird.state = CBirds::eState_Flying;
    bird.velocity = ruaPoint(3, -4);
    ruaPoint centre;
    CCamera::GetInstance().GetViewCenter(&centre);
    CSoundSources& sources = CSoundSources::GetInstance();
    const int creek = sources.Add(eSound_Creek, -1, eSource_Looped, centre.x, centre.y, 0.0f, 1.0f);
    ASSERT_NE(creek, -1);

    scene->OnKey(5, ' ', ' ');
    ASSERT_TRUE(CGameSpeed::GetInstance().IsPaused());
    const int particlesBefore = CParticles::GetInstance().CountKind(2) + CParticles::GetInstance().CountKind(10);
    for (int frame = 0; frame < 30; ++frame) scene->Tick();
    EXPECT_EQ(sharks.GetShark(0).position, ruaPoint(1000, 400));
    EXPECT_EQ(bird.position, ruaPoint(1000, 700));
    EXPECT_EQ(CParticles::GetInstance().CountKind(2) + CParticles::GetInstance().CountKind(10), particlesBefore);
    EXPECT_TRUE(sources.GetSource(creek)->playing) << "the sounds follow the view while stopped";

    scene->OnKey(5, ' ', ' ');
    scene->Tick();
    EXPECT_EQ(sharks.GetShark(0).position, ruaPoint(999, 399));
    EXPECT_EQ(bird.position, ruaPoint(1003, 696));
}

// One tick is enough, since the activation in SetUp forces the slow part. A wetness of 51 turns
// the rock cells under the puddle into shallow water and stamps its picture. The villager, 50
// pixels from the bird on each axis, alarms it.
TEST_F(GameSceneTest, TheSlowTickRefreshesThePuddleAndLetsVillagersScareTheBirds) {
    for (int r = 70; r <= 71; ++r)
        for (int c = 70; c <= 71; ++c) CContentMap::GetInstance().SetCell(r, c, false, eMaterial_Rock, eObject_Puddle, 0, 0);
    CBirds& birds = CBirds::GetInstance();
    birds.AddBird(1300, 1300, false);
    CVillager* v = Make(0, 0, 400, 1000, 1000);
    v->SetX(1250);
    v->SetY(1250);
    CWeather::GetInstance().SetWetness(51);
    scene->Tick();
    EXPECT_EQ(CContentMap::GetInstance().GetCellMaterial(70, 70), eMaterial_ShallowWater);
    EXPECT_EQ(birds.GetBird(0).state, CBirds::eState_Alarmed);
    ruaImageGrid* puddle = CMapOverlays::GetInstance().GetPicture(CMapOverlays::ePicture_Puddle);
    bool stamped = false;
    for (int i = 0; i < CMapOverlays::GetInstance().GetStampCount(); ++i)
        stamped = stamped || CMapOverlays::GetInstance().GetStamp(i).image == puddle;
    EXPECT_TRUE(stamped);
}

// Three overlapping pictures, each in one pure colour, so the colour at a point tells which of
// them was drawn last.
TEST_F(GameSceneTest, StampsLieUnderTheSpritesAndTheMarkerOverThem) {
    Png("map_foodbin.png", 100, 20, [](int, int) { return gfx_fixtures::Rgba{250, 0, 0, 255}; });
    Png("sharkstripfinal.png", 80, 10, [](int, int) { return gfx_fixtures::Rgba{0, 250, 0, 255}; });
    Png("focus_circle.png", 6, 6, [](int, int) { return gfx_fixtures::Rgba{0, 0, 250, 255}; });
    // The pictures are read afresh with a new screen.
    scene->SetActive(false);
    // The image manager can hold pictures it has already read, so it is replaced once the scene is
    // gone. The dressing is then loaded again before the new scene is created.
    CGameScene::Destroy();
    CImageManager::Destroy();
    LoadDressingImages();
    scene = CGameScene::Create();
    scene->SetActive(true);
    CMapOverlays::GetInstance().Rebuild();
    CSharks::GetInstance().Clear();
    // With the camera at (684, 937) the shark starts at (406, 203) on the screen and the marker at
    // (408, 205). So (401, 201) lies on the food bin alone, (407, 204) on the bin and the shark,
    // and (409, 206) on all three.
    CSharks::GetInstance().Add(1090, 1140);
    CCamera::GetInstance().JumpTo(684, 937);  // the food bin at (400, 200) on the screen
    CMapOverlays::GetInstance().SetMarker(CImageManager::GetInstance()->GetImage(36), 1092, 1142);
    // Fair weather without darkness (99: no queued change), though each
    // place is told by its strongest colour.
    Script({99});
    CWeather::GetInstance().Reset();
    auto strongest = [&](int x, int y) {
        ruaColor c = Pixel(x, y);
        // A colour wins only if it is more than twice the other two together, which leaves room
        // for shading and for the rounding of the display. Anything less clear gives a question
        // mark and fails the check.
        return c.r > 2 * (c.g + c.b) ? 'r' : c.g > 2 * (c.r + c.b) ? 'g' : c.b > 2 * (c.r + c.g) ? 'b' : '?';
    };
    scene->Draw();
    EXPECT_EQ(strongest(401, 201), 'r') << "the stamp over the map";
    EXPECT_EQ(strongest(407, 204), 'g') << "the shark over the stamp";
    EXPECT_EQ(strongest(409, 206), 'b') << "the marker over the shark";
    // Taking the marker away must bring the shark back at the same point, which proves that the
    // marker had covered it.
    CMapOverlays::GetInstance().ClearMarker();
    scene->Draw();
    EXPECT_EQ(strongest(409, 206), 'g');
}

// The limit is exclusive: at exactly 50 pixels only the ocean is seen, at 49 the shark. The second
// shark is 20 across and 19 down from the point, about 28 pixels away, and turns the text into the
// plural.
TEST_F(GameSceneTest, AHeldVillagerSeesTheSharksWithinFiftyPixels) {
    Paint(1300, 1300, 1500, 1500, eMaterial_DeepWater);
    CVillager* v = Make(0, 1, 400, 600, 600);
    ForceHeld(0);
    const std::string name = v->GetIdentity().GetName();
    CSharks& sharks = CSharks::GetInstance();
    sharks.Clear();
    sharks.Add(1400, 1350);
    scene->ShowDragHint(1400, 1400);
    EXPECT_EQ(Status(), name + " sees the ocean.") << "50 pixels away";
    scene->ShowDragHint(1400, 1399);
    EXPECT_EQ(Status(), name + " sees a shark.");
    sharks.Add(1420, 1380);
    scene->ShowDragHint(1400, 1399);
    EXPECT_EQ(Status(), name + " sees sharks.");
}

// A place that starts a story takes the game screen away until the story
// ends: nothing of it sounds meanwhile, the story screen plays the story the
// place asked for, and the game screen is set up again on the way back. The
// disk out of its beam only turns.
TEST_F(GameSceneTest, ADropThatStartsAStoryLeavesTheScreenUntilTheStoryEnds) {
    WriteDialogPictures();
    CHotspots::Install();
    CPuzzleManager& puzzles = CPuzzleManager::GetInstance();
    CSunDiskPuzzle& disk = CSunDiskPuzzle::GetInstance();
    puzzles.ResetAll();
    disk.Reset();
    // With nothing remaining these two puzzles count as done, as the stories behind the ruins and
    // the disk require.
    puzzles.SetRemaining(ePuzzle_Ruins, 0);
    puzzles.SetRemaining(ePuzzle_Door, 0);
    Paint(0, 0, 2048, 2048, eMaterial_Grass);
    Paint(1000, 1000, 1100, 1100, eMaterial_Grass, 26);  // Ruins
    Paint(1300, 1000, 1400, 1100, eMaterial_Grass, 25);  // Sun Disk
    CSoundSources& sources = CSoundSources::GetInstance();
    CIntroScene* intro = CIntroScene::GetInstance();
    // Released with the feet over the place.
    auto dropOn = [&](int x) {
        CVillager* v = Make(0, 0, 400, 1200, 1300);
        ForceHeld(0);
        v->SetFeetPoint(x, 1030);
        // Unlike DropAt, this releases through the mouse message, so leaving the screen happens in
        // the middle of the scene's own mouse handling, as in play.
        plat::SetLeftButtonDown(false);
        scene->OnMouse(3, 500, 300);
    };

    const struct {
        const char* what;
        int x;
        bool beam;
        int story;
    } cases[] = {{"the dug-out ruins", 1050, false, 1}, {"the disk in its beam", 1350, true, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game->SetSceneState(eScene_Game);
        // Puts the disk into its beam. The last part of the test drops a villager on it without
        // this, and no story may start.
        if (c.beam) disk.Trigger();
        ruaPoint centre;
        CCamera::GetInstance().GetViewCenter(&centre);
        const int creek = sources.Add(eSound_Creek, -1, eSource_Looped, centre.x, centre.y, 0.0f, 1.0f);
        scene->Tick();
        // The sound has to be heard first, or finding it silent after the drop would prove
        // nothing.
        ASSERT_TRUE(sources.GetSource(creek)->playing);

        dropOn(c.x);
        EXPECT_EQ(game->GetSceneState(), eScene_Intro);
        EXPECT_FALSE(scene->IsActive());
        EXPECT_FALSE(sources.GetSource(creek)->playing);

        // The application's next frame opens the story screen, and the one
        // after the story the game screen.
        intro->SetActive(true);
        // (Skipping the intro instead would ask a question and wait.)
        ASSERT_EQ(CStoryPlayer::GetInstance().GetSequence(), c.story);
        // Opening the story screen takes up the request and clears it, so the same story does not
        // start again at the next visit.
        EXPECT_EQ(game->GetRequestedStorySequence(), -1);
        EXPECT_TRUE(intro->OnEvent(eEvent_Clicked, CIntroScene::eButton_Skip));
        EXPECT_FALSE(intro->IsActive());
        ASSERT_EQ(game->GetSceneState(), eScene_Game);
        // The end of the story only changes the scene state. The game screen stays inactive until
        // it is activated separately, which the test does itself.
        ASSERT_FALSE(scene->IsActive());
        scene->SetActive(true);
        scene->Tick();
        EXPECT_TRUE(sources.GetSource(creek)->playing);
        sources.Clear();
    }

    disk.Reset();
    dropOn(1350);
    EXPECT_EQ(disk.GetDiskPosition(), 0);
    EXPECT_EQ(game->GetSceneState(), eScene_Game);
    EXPECT_TRUE(scene->IsActive());

    // The intro scene, the player and the puzzles outlive the test, and this fixture's TearDown
    // does not touch them.
    CIntroScene::Destroy();
    CStoryPlayer::GetInstance().End();
    disk.Reset();
    puzzles.ResetAll();
}

}  // namespace

/*
 * Shows the island map and keeps the village running while it is open. Tick times the population
 * check and the wind by the game clock, then moves villagers, wildlife, particles and clouds, and
 * Draw paints them shrunk into kMapRect. A click on the map points the camera and sets zooming_;
 * from then on Tick raises the fade, puts the scene back into its resting state and hands over to
 * the game screen. The buttons and Escape leave through OnEvent without a fade. The controls leave
 * the child list during the zoom, so controls_ is what owns them.
 */
#include "screens/overview_scene.h"

#include <cstdio>

#include "engine/app_window.h"
#include "engine/base_control.h"
#include "engine/button.h"
#include "engine/display.h"
#include "engine/input.h"
#include "engine/text_field.h"
#include "game/camera.h"
#include "game/draw_queue.h"
#include "game/food_store.h"
#include "game/game.h"
#include "game/game_speed.h"
#include "game/image_manager.h"
#include "game/scene_ids.h"
#include "game/sound_bank.h"
#include "game/tech_points.h"
#include "game/text_manager.h"
#include "screens/screen_parts.h"
#include "sim/progress/population_watch.h"
#include "sim/progress/tip_manager.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/villagers/roster_of_the_dead.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/birds.h"
#include "sim/world/island_scenery.h"
#include "sim/world/map_overlays.h"
#include "sim/world/particles.h"
#include "sim/world/sharks.h"

namespace {

enum : int {
    eSayFood = 2,
    eSayTechPoints = 63,
    eSayMenu = 128,
    eSayPopulation = 140,
    eSayDone = 157,
    eOverviewSceneLabel = 1106,
};

constexpr int kTipWelcome = 678;  // eTTipStandAloneMiniMap

// The game screen re-plans every villager after this many seconds without
// one of its frames; the map keeps the village going meanwhile.
constexpr uint32_t kReplanSeconds = 40;
constexpr uint32_t kPopulationGap = 2;
constexpr uint32_t kWindGap = 10;
// The stored speed setting is the speed plus 999 while time is stopped, so a setting below this
// value means time is running.
constexpr int kStoppedSpeed = 999;

// From its rest at 100 the counter reaches 200 on the 20th frame, which does not yet pass
// kZoomEnd, and 205 on the 21st, which ends the zoom.
constexpr int kZoomStep = 5;
constexpr float kFadeStep = 0.04f;

// Clouds start anywhere from 200 pixels left of the screen across the map's
// height and leave once wholly past the left edge.
constexpr int kCloudLeft = -200;
constexpr int kCloudSpread = 1000;
constexpr int kCloudRight = 800;
// Rows are counted from the map's top edge, so a cloud's top stays at least 100 pixels above the
// map's bottom edge at 485.
constexpr int kCloudRows = 324;

constexpr int kCentre = ruaTextField::eAlign_Centre;

// The captions and their values, left to right.
struct ValueSpec {
    int captionId;
    int captionX, captionY;
    const char* placeholder;  // sizes the field for the largest value
    int valueX, valueY;
};
// Indexed by Value, so the rows must stay in the enum's order; UpdateValues fills its array in the
// same order.
constexpr ValueSpec kValues[COverviewScene::eValue_Count] = {
    {eSayPopulation, 87, 526, "2899", 221, 530},
    {eSayFood, 353, 526, "222222", 483, 530},
    {eSayTechPoints, 620, 526, "9999999", 748, 530},
};

}  // namespace

COverviewScene::COverviewScene()
    : game_(CGame::GetInstance()),
      display_(ruaDisplay::Get()),
      images_(CImageManager::GetInstance()),
      textManager_(CTextManager::GetInstance()),
      populationWatch_(&CPopulationWatch::GetInstance()) {
    displayRect_ = ruaRect(0, 0, display_ ? display_->GetWidth() : 800, display_ ? display_->GetHeight() : 600);
    int n = 0;
    controls_[n++] = AddScreenLabel(this, 400, 6, textManager_->GetString(eOverviewSceneLabel), kCentre);
    controls_[n] = MakeScreenButton(this, eButton_Done, eImage_MainWideButton2, 5, 563,
                                    textManager_->GetString(eSayDone));
    AddChild(controls_[n++]);
    controls_[n] = MakeScreenButton(this, eButton_Menu, eImage_MainWideButton2, 138, 563,
                                    textManager_->GetString(eSayMenu));
    AddChild(controls_[n++]);
    // One label, two buttons and three pairs of caption and value fill exactly the kControls
    // slots; another control needs a larger kControls. values_ only points at fields that
    // controls_ owns.
    for (int v = 0; v < eValue_Count; ++v) {
        const ValueSpec& spec = kValues[v];
        controls_[n++] = AddScreenLabel(this, spec.captionX, spec.captionY, textManager_->GetString(spec.captionId),
                                        kCentre);
        values_[v] = AddScreenValue(this, spec.valueX, spec.valueY, spec.placeholder, kCentre);
        controls_[n++] = values_[v];
    }
    for (Cloud& cloud : clouds_) PlaceCloud(cloud, randN(kCloudSpread) + kCloudLeft);
    nextWindSound_ = getGameClock() + static_cast<uint32_t>(randN(10));
}

COverviewScene::~COverviewScene() {
    // Each control comes off the child list before it is deleted, so the list never holds a
    // dangling pointer. After a click on the map the controls may already be off it.
    for (ruaControl*& control : controls_) {
        RemoveChild(control);
        delete control;
        control = nullptr;
    }
}

// The added 1 keeps a cloud from standing still when the random part is 0. A new height and speed
// are drawn on every pass.
void COverviewScene::PlaceCloud(Cloud& cloud, int x) {
    cloud.position.x = x;
    cloud.position.y = randN(kCloudRows) + kMapRect.top;
    cloud.speed = randN(2) + 1;
}

// Zero lies behind the running clock, so the first Tick after opening checks the population at
// once instead of waiting out a gap left from the last visit.
void COverviewScene::OnActivated(bool on) {
    if (on) nextPopulationCheck_ = 0;
}

// --- The frame ----------------------------------------------------------------

void COverviewScene::Tick() {
    const uint32_t now = getGameClock();
    // Pushed ahead on every frame, so the 40 seconds count from the last frame the map was shown.
    game_->SetReplanDeadline(now + kReplanSeconds);
    if (nextPopulationCheck_ < now) {
        populationWatch_->Update();
        nextPopulationCheck_ = now + kPopulationGap;
    }
    CTipManager& tips = CTipManager::GetInstance();
    tips.Queue(kTipWelcome, eScene_Overview, false);
    if (zooming_) {
        zoomCounter_ += kZoomStep;
        fade_ = fade_ + kFadeStep < 1.0f ? fade_ + kFadeStep : 1.0f;
        // The scene object is used again on the next visit, so the counter, the fade and the child
        // list all go back to their resting state here. The early return skips the rest of the
        // frame, as the game screen has taken over.
        if (zoomCounter_ > kZoomEnd) {
            zooming_ = 0;
            zoomCounter_ = kZoomRest;
            fade_ = 0.0f;
            SetActive(false);
            game_->SetSceneState(eScene_Game);
            for (ruaControl* control : controls_) AddChild(control);
            return;
        }
    }
    if (nextWindSound_ < now) {
        // With the clock at 50 and a random part of 3 the next gust is due at 63 and plays on the
        // first frame after that.
        nextWindSound_ = now + kWindGap + static_cast<uint32_t>(randN(10));
        CSoundBank::GetInstance()->PlaySound(eSound_Wind, false, 0.1f);
    }
    UpdateValues();
    if (game_->GetSpeedSetting() < kStoppedSpeed) CVillagerManager::GetInstance().UpdateAll();
    CBirds::GetInstance().Update();
    CParticles::GetInstance().Update();
    CSharks::GetInstance().Update();
    CParticleEmitters::GetInstance().Update();
    tips.Poll(eScene_Overview, this);
    MoveClouds();
}

void COverviewScene::UpdateValues() {
    const int shown[eValue_Count] = {CVillagerManager::GetInstance().GetPopulation(),
                                     CFoodStore::GetInstance().GetTotal(), CTechPoints::GetInstance().GetTotal()};
    // Room for any 32-bit number: the longest, -2147483648, takes 12 bytes with its terminator.
    char text[16];
    for (int v = 0; v < eValue_Count; ++v) {
        std::snprintf(text, sizeof text, "%i", shown[v]);
        values_[v]->SetText(text);
    }
}

void COverviewScene::MoveClouds() {
    for (Cloud& cloud : clouds_) {
        cloud.position.x -= cloud.speed;
        // From 800 a cloud needs 1001 frames at speed 1, or 501 at speed 2, to pass -200 and start
        // again on the right.
        if (cloud.position.x < kCloudLeft) PlaceCloud(cloud, kCloudRight);
    }
}

void COverviewScene::Draw() {
    images_->DrawImage(eImage_OverviewBg, 0, 0, 1.0f, 100);
    if (display_) display_->SetClipRect(kMapRect.left, kMapRect.top, kMapRect.right, kMapRect.bottom);
    CMapOverlays::GetInstance().DrawScaled(kMapRect.left, kMapRect.top, kMapScale);
    CDrawQueue& queue = CDrawQueue::GetInstance();
    // Between Begin and Flush the objects are only queued, with the map's corner and scale
    // applying to all of them. Flush has to come before the clip rectangle is reset, or objects
    // near the edge would spill over the frame round the map.
    queue.Begin(kMapRect.left, kMapRect.top, kMapScale);
    CBirds::GetInstance().QueueDraw();
    CIslandScenery::GetInstance().QueueDraw();
    CParticles::GetInstance().QueueDraw();
    CPuzzleManager::GetInstance().QueueDrawAll();
    CSharks::GetInstance().QueueDraw();
    CVillagerManager::GetInstance().QueueDraw();
    CRosterOfTheDead::GetInstance().QueueGraves();
    queue.Flush();
    if (display_) display_->ResetClipRect();
    // Drawn after the clip is lifted, so clouds drift across the whole screen and not just the map
    // window. The white fade comes last to cover them too.
    for (const Cloud& cloud : clouds_) images_->DrawImage(eImage_MapCloud01, cloud.position.x, cloud.position.y, 1.0f, 100);
    if (zooming_ && display_) display_->FillRect(displayRect_, 1.0f, 1.0f, 1.0f, fade_);
}

// --- Input --------------------------------------------------------------------

bool COverviewScene::OnMouse(int type, int x, int y) {
    if (type != eMouse_Down || !kMapRect.Contains(x, y)) return false;
    zooming_ = 1;
    // Nothing can be clicked while the map fades out.
    for (ruaControl* control : controls_) RemoveChild(control);
    CSoundBank::GetInstance()->Play(eSound_LowDrum);
    // Multiplying before dividing keeps the precision that 2048 / 424 would lose in whole numbers.
    // A click at (400, 273) is 212 pixels into the map both ways and gives 212 * 2048 / 424 =
    // 1024, the middle of the island.
    CCamera::GetInstance().CenterOn(((x - kMapRect.left) * kWorldSize) / kMapSize,
                                    ((y - kMapRect.top) * kWorldSize) / kMapSize);
    return false;
}

bool COverviewScene::OnKey(int type, int key, int) {
    if (type != eKey_Down || key != ruaKey_Escape) return false;
    // The zoom always ends on the game screen with the view moved.
    if (!zooming_) OnEvent(eEvent_Clicked, eButton_Done);
    return true;
}

// Also called directly by OnKey, so Escape and the Done button share one way out.
bool COverviewScene::OnEvent(int code, int value) {
    if (code != eEvent_Clicked || (value != eButton_Menu && value != eButton_Done)) return false;
    LeaveScreen(this, eSound_Bongo7, value == eButton_Menu ? eScene_Title : eScene_Game);
    return false;
}

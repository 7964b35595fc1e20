// The game screen's frame: construction, activation, the per-frame tick, the
// slow tick with the island events and the tutorial, the drawing order, the
// buttons and keys, and the panel around the world view.
#include "screens/game_scene.h"

#include <cstdio>

#include "engine/button.h"
#include "engine/display.h"
#include "engine/image.h"
#include "platform/gfx/surface.h"
#include "engine/game.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/text_field.h"
#include "engine/timing.h"
#include "game/camera.h"
#include "game/draw_queue.h"
#include "game/food_store.h"
#include "game/game.h"
#include "game/game_speed.h"
#include "game/image_manager.h"
#include "game/music_player.h"
#include "game/scene_ids.h"
#include "game/sound_bank.h"
#include "game/sound_table.h"
#include "game/statistics.h"
#include "game/status_line.h"
#include "game/tech_points.h"
#include "game/text_manager.h"
#include "screens/choose_clothes_dialog.h"
#include "screens/game_scene_texts.h"
#include "screens/message_dialog.h"
#include "sim/progress/collections.h"
#include "sim/progress/population_watch.h"
#include "sim/progress/tip_manager.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/villagers/roster_of_the_dead.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/birds.h"
#include "sim/world/events/island_event_manager.h"
#include "sim/world/island_map.h"
#include "sim/world/island_scenery.h"
#include "sim/world/map_overlays.h"
#include "sim/world/particles.h"
#include "sim/world/sharks.h"
#include "sim/world/sound_sources.h"
#include "sim/world/weather.h"
#include "tools/developer_tools.h"

using namespace GameSceneText;

namespace {

// Game-clock seconds without a game-screen frame after which every villager
// is planned afresh.
constexpr uint32_t kReplanSeconds = 40;
// The slow tick runs on the first wall-clock second past its timer, which it
// then sets this far ahead: every third second.
constexpr uint32_t kSlowTickGap = 2;
// Game-clock seconds from the first island event to the second: half an hour, against eight hours
// or more between later ones.
constexpr uint32_t kSecondEventGap = 1800;
constexpr int kHour = 3600;

const ruaColor kCaptionColour(69, 34, 0, 255);
const ruaColor kButtonHover(85, 85, 85, 255);
const ruaColor kReplayHover(51, 51, 0, 255);

// A button of the panel: strip is the number given to GetStrip, label a string id, and
// alphaHitTest is handed on to the button.
struct ButtonSpec {
    int id;
    int strip;
    int x, y;
    int label;
    bool alphaHitTest;
};
// In the order they are made; the replay button (id 6) is added only while a
// tutorial instruction can be replayed.
constexpr ButtonSpec kButtons[] = {
    {CGameScene::eControl_Collections, 5, 38, 502, eSayCollections, true},
    {CGameScene::eControl_Puzzles, 5, 78, 357, eSayPuzzles, true},
    {CGameScene::eControl_Map, 6, 20, 405, eSayMap, true},
    {CGameScene::eControl_Tech, 7, 57, 445, eSayTech, true},
    {CGameScene::eControl_Menu, 8, 57, 551, eSayMenu, true},
    {CGameScene::eControl_ReplayTutorial, 68, 430, 0, eReplayTutorialInstruction, false},
    {CGameScene::eControl_Detail, 9, 681, 485, eSayDetail, false},
};

struct FieldSpec {
    int x, y;
    int alignment;
    int caption;  // string id of a caption, 0 for a value
    const char* placeholder;
};
// The rows stand in the order of the eField_ values, because the constructor stores row i in
// fields_[i]. Placeholders are overwritten by UpdateVillagerPanel.
constexpr FieldSpec kFields[CGameScene::eField_Count] = {
    {100, 46, ruaTextField::eAlign_Centre, eSayPopulation, nullptr},
    {100, 86, ruaTextField::eAlign_Centre, 0, "899"},
    {100, 122, ruaTextField::eAlign_Centre, eSayFood, nullptr},
    {100, 161, ruaTextField::eAlign_Centre, 0, "24"},
    {101, 198, ruaTextField::eAlign_Centre, eSayTechPoints, nullptr},
    {100, 237, ruaTextField::eAlign_Centre, 0, "3333"},
    {306, 482, ruaTextField::eAlign_Right, eSayName, nullptr},
    {330, 488, ruaTextField::eAlign_Left, 0, "Kiri Kirison"},
    {306, 510, ruaTextField::eAlign_Right, eSaySkill, nullptr},
    {330, 515, ruaTextField::eAlign_Left, 0, "Master Farmer"},
    {306, 537, ruaTextField::eAlign_Right, eSayAction, nullptr},
    {330, 544, ruaTextField::eAlign_Left, 0, "Fishing"},
    {496, 575, ruaTextField::eAlign_Centre, 0, "WWWWWWWWWWWWWWWWWWWWWWWWWW"},
};

// The camera targets of the digits 1-9, laid out like a numeric keypad.
constexpr ruaPoint kKeypadPlaces[9] = {
    {-70, 1570}, {520, 1570}, {1250, 1510}, {-100, 827}, {420, 720},
    {1250, 710}, {-205, 200}, {340, 130},   {1140, 130},
};

// Indexed by skill id, so the order must match the skills': farming, parenting, healing, research,
// construction.
constexpr int kProfessions[5] = {eSayFarmer, eSayParent, eSayDoctor, eSayScientist, eSayBuilder};

// The game clock, used for the replan deadline and the island events. The slow tick's timer runs
// on the wall clock from getTimeSeconds instead, so values of the two must not be compared.
uint32_t Now() { return static_cast<uint32_t>(ruaGame::Get()->GetElapsedSeconds()); }

}  // namespace

CGameScene::CGameScene() {
    display_ = ruaDisplay::Get();
    game_ = CGame::GetInstance();
    textManager_ = CTextManager::GetInstance();
    CCamera::GetInstance().GetViewRect(&viewRect_);
    if (display_) screenRect_ = ruaRect(0, 0, display_->GetWidth(), display_->GetHeight());
    tipArea_ = ruaRect(171, 488, 221, 584);

    CImageManager* images = CImageManager::GetInstance();
    frameImage_ = images->GetImage(60);
    pressedCursor_ = images->GetImage(2);
    normalCursor_ = images->GetImage(1);

    // Needs the frame image, the view rectangle and the screen rectangle, all set above.
    FindFrameWindow();
    game_->SetSelectedVillager(-1);
    game_->SetPreviousSelection(-1);
    SetCursor(false);

    for (const ButtonSpec& spec : kButtons) {
        auto* button = new ruaButton(spec.id, images->GetStrip(spec.strip), spec.x, spec.y, this, spec.alphaHitTest);
        const char* label = textManager_->GetString(spec.label);
        // The replay button is made here but kept off the child list; PollTips adds it when an
        // instruction can be replayed.
        if (spec.id == eControl_ReplayTutorial) {
            button->SetText(label, ruaColorWhite, kReplayHover, kReplayHover, nullptr);
            replayButton_ = button;
            continue;
        }
        button->SetText(label, ruaColorBlack, kButtonHover, kButtonHover, nullptr);
        AddChild(button);
    }
    for (int i = 0; i < eField_Count; ++i) {
        const FieldSpec& spec = kFields[i];
        ruaTextField* field;
        if (spec.caption != 0) {
            field = new ruaTextField(this, spec.x, spec.y, textManager_->GetString(spec.caption), spec.alignment,
                                     nullptr);
            field->SetColours(kCaptionColour, ruaColorTransparent);
        } else {
            field = new ruaTextField(this, spec.x, spec.y, spec.placeholder, spec.alignment,
                                     textManager_->GetDefaultFont());
            field->SetColours(ruaColorWhite, ruaColorTransparent);
        }
        fields_[i] = field;
        AddChild(field);
    }
}

CGameScene::~CGameScene() {
    // The replay button may be on the child list or not. Taking it off first keeps
    // DeleteAllChildren from deleting it, so the delete below is its only one.
    RemoveChild(replayButton_);
    DeleteAllChildren();
    delete replayButton_;
}

void CGameScene::FindFrameWindow() {
    // The frame is drawn every frame over the whole screen; where its window
    // over the world view is wholly clear, only the border around it needs
    // blending, which saves more than half the frame's pixels.
    // Where it also covers the rest of the screen opaquely, the black under
    // it need only be laid inside the window.
    frameWindow_ = ruaRect();
    // Both results start at the plain answer, so an early return below leaves a frame that is
    // drawn whole over a full black screen.
    frameCoversBorder_ = false;
    if (!frameImage_ || frameImage_->GetWidth() < viewRect_.right || frameImage_->GetHeight() < viewRect_.bottom)
        return;
    for (int y = viewRect_.top; y < viewRect_.bottom; ++y)
        for (int x = viewRect_.left; x < viewRect_.right; ++x)
            if (frameImage_->IsOpaqueAt(x, y)) return;
    // From here on a return keeps the window and merely costs the larger black fill in Draw.
    frameWindow_ = viewRect_;
    const plat::SurfaceRGBA* pixels = frameImage_->GetSurface() ? frameImage_->GetSurface()->GetRgbaSurface() : nullptr;
    if (!pixels || pixels->Width() < screenRect_.right || pixels->Height() < screenRect_.bottom) return;
    for (int y = 0; y < screenRect_.bottom; ++y)
        for (int x = 0; x < screenRect_.right; ++x)
            if (!viewRect_.Contains(x, y) && plat::SurfaceRGBA::AlphaOf(pixels->At(x, y)) != 0xFF) return;
    frameCoversBorder_ = true;
}

// Draws the frame as four strips around its clear window. For an 800 by 600 frame with a window
// from (100, 50) to (700, 500) these are 800 by 50 above, 800 by 100 below, and 100 by 450 on
// either side. The strips do not overlap, so no pixel is blended twice.
void CGameScene::DrawFrame() {
    const ruaRect& w = frameWindow_;
    if (w.right <= w.left) {
        display_->DrawImage(frameImage_, 0, 0);
        return;
    }
    const int width = frameImage_->GetWidth(), height = frameImage_->GetHeight();
    const ruaRect parts[4] = {
        {0, 0, width, w.top}, {0, w.bottom, width, height}, {0, w.top, w.left, w.bottom}, {w.right, w.top, width, w.bottom}};
    // A window that touches an edge of the frame leaves an empty strip there, which is skipped.
    for (const ruaRect& part : parts)
        if (part.right > part.left && part.bottom > part.top) display_->DrawImagePart(frameImage_, part.left, part.top, part);
}

// While time is stopped the setting is the running speed plus kStoppedSpeed, as ToggleTime writes
// it, so one comparison tells.
bool CGameScene::IsStopped() const { return game_->GetSpeedSetting() >= kStoppedSpeed; }

void CGameScene::SetCursor(bool pressed) {
    if (display_) display_->SetCursor(pressed ? pressedCursor_ : normalCursor_, kCursorHotX, kCursorHotY);
}

// The slot is checked on each call, so a villager whose slot has been freed while held gives null
// instead of a stale pointer.
CVillager* CGameScene::HeldVillager() const {
    CVillagerManager& village = CVillagerManager::GetInstance();
    return village.IsSlotInUse(held_) ? village.GetVillager(held_) : nullptr;
}

void CGameScene::OnActivated(bool on) {
    if (!on) {
        // A keyboard switch while a villager hangs under the mouse puts it
        // down where it is and lets the mouse go: the inactive screen would
        // otherwise keep both.
        if (CVillager* v = HeldVillager()) {
            // The feet point is read before the drop and set again after it, so the villager ends
            // where SettlePoint puts it, whatever OnDropped did to its position.
            ruaPoint feet = v->GetFeetPoint();
            v->OnDropped();
            ruaPoint settled = SettlePoint(feet, -1, !v->GetIdentity().IsChild());
            v->SetFeetPoint(settled.x, settled.y);
        }
        // Cleared only now, because HeldVillager above still needed the slot.
        held_ = -1;
        villagerArmed_ = 0;
        viewDragArmed_ = 0;
        // The mouse is released just when this screen holds it; another holder keeps its capture.
        if (ruaInputManager* input = ruaInputManager::Peek())
            if (input->GetCapture() == this) input->ReleaseCapture();
        CSoundSources::GetInstance().StopOwner(-1);
        CSoundBank::GetInstance()->MuteAllButClicks();
        return;
    }
    if (CDeveloperTools* tools = CDeveloperTools::Get()) tools->OnGameScreenActivated();
    // Zero lies behind any wall-clock second, so the slow tick runs in the first frame.
    slowTickTimer_ = 0;
    // Requests left over from before are dropped, so no clothes dialog opens on coming back.
    game_->SetClothesChooserRequest(-1);
    game_->SetClothesConfirmRequest(-1);
    CBirds::GetInstance().Reset();
    villagerArmed_ = 0;
    tutorialSnapshot_ = ruaPoint(0, 0);
    tutorialArmed_ = 0;
    CStatusLine& status = CStatusLine::GetInstance();
    status.Clear();
    if (!CTipManager::GetInstance().IsShown(eTTipStandAloneWelcome)) status.ShowNumber(eSayWelcome, -1);
    // Time spent on other screens must not count as a stretch without frames, or each return would
    // replan the whole village.
    game_->SetReplanDeadline(Now() + kReplanSeconds);
    viewDragArmed_ = 0;
    held_ = -1;
    CParticles::GetInstance().Clear();
    // Cleared first: the set-up adds the world's sharks on every call.
    CSharks::GetInstance().Clear();
    CIslandScenery::GetInstance().SetUpWorld();
    // The puzzles put their state onto the world, so this has to follow the set-up of that world.
    CPuzzleManager::GetInstance().ApplyAllToWorld();
    CPuzzleManager::GetInstance().UpdateAll();
    CSoundBank::GetInstance()->ReapplyVolumes();
    // The button starts hidden; PollTips brings it back if there is an instruction to replay.
    RemoveChild(replayButton_);
    replayShown_ = 0;
}

// Each request is a villager's slot, or -1 for none. The dialogs are modal and run this screen's
// ticks inside their loops, so a request is cleared before its dialog opens.
void CGameScene::ServeClothesRequests() {
    CVillagerManager& village = CVillagerManager::GetInstance();
    int confirm = game_->GetClothesConfirmRequest();
    if (confirm != -1 && village.IsSlotInUse(confirm)) {
        // Cleared before the box opens, so a tick run from inside its loop
        // cannot ask a second time.
        game_->SetClothesConfirmRequest(-1);
        CMessageDialog box(eChangeClothesConfirm, 0, CMessageDialog::eKind_OKCancel);
        int answer = box.RunModal(this, false);
        // The slot is asked again: the village may have changed meanwhile.
        if (answer != -1 && village.IsSlotInUse(confirm)) {
            CVillager* v = village.GetVillager(confirm);
            v->ClearActions();
            v->StartBehavior(98);
        }
    }
    // Read after the confirm box has closed, so a request made while it was open is served in this
    // same tick.
    int chooser = game_->GetClothesChooserRequest();
    if (chooser != -1) {
        game_->SetClothesChooserRequest(-1);
        CChooseClothesDialog dialog(chooser);
        dialog.RunModal(this, false);
    }
}

// Runs once a frame, and again from inside the loops of the dialogs and bubbles it opens. A step
// that opens one must therefore leave its own state settled beforehand.
void CGameScene::Tick() {
    CVillagerManager& village = CVillagerManager::GetInstance();
    uint32_t now = Now();
    // 1. Re-plan after a long stretch without frames (never while stopped).
    if (IsStopped()) game_->SetReplanDeadline(now + kReplanSeconds);
    // Each slow tick pushes the deadline on, so it passes only when none has run for the whole
    // gap. After a slow tick at game second 1000 the deadline is 1040; a next frame at 1041
    // replans everyone.
    if (game_->GetReplanDeadline() < now) {
        game_->SetReplanDeadline(now + kReplanSeconds);
        village.ReplanAllVillagers();
    }
    // 2 and 3. The clothes requests the behaviours leave for this screen.
    ServeClothesRequests();
    // 4. The puzzles.
    if (!IsStopped()) CPuzzleManager::GetInstance().UpdateAll();
    // 5. The slow tick.
    uint32_t wall = getTimeSeconds();
    // A wall clock set back leaves the timer ahead by all the time it went
    // back, and the slow tick (aging, island events, the tutorial) would
    // wait that out: it runs now, and the jump is reported.
    if (slowTickTimer_ > wall + kSlowTickGap) {
        // After a slow tick at second 1000 the timer is 1002, which does not exceed 1000 + 2. With
        // the clock set back to 900 it exceeds 902, so it is reset.
        if (ruaLog* log = ruaLog::Get()) log->Printf("Seconds Timer out of bounds!");
        slowTickTimer_ = 0;
    }
    if (wall > slowTickTimer_) SlowTick(wall);
    // 6. The status line.
    if (IsStopped())
        CStatusLine::GetInstance().ShowNumber(eSayGamePaused, -1);
    else
        CStatusLine::GetInstance().Update();
    // 7. The held villager hangs under the mouse.
    if (CVillager* v = HeldVillager()) {
        // Adding the camera position keeps the villager under the mouse even when just the camera
        // moves. With the camera at (500, 300), grab_ at (200, 150) and a draw scale of 1 the
        // villager is put at (675, 431).
        ruaPoint p = CCamera::GetInstance().GetPosition() + grab_ + ruaPoint(-25, -19).Scaled(v->GetDrawScale());
        v->SetX(p.x);
        v->SetY(p.y);
    }
    // 8. The living world.
    if (!IsStopped()) {
        village.UpdateAll();
        int selected = game_->GetSelectedVillager();
        // The camera follows the selected villager after it has moved. Not while one is held: its
        // place is worked out from the camera, and the two would drive each other.
        if (village.IsSlotInUse(selected) && held_ == -1) {
            ruaPoint p = village.GetVillager(selected)->GetPosition();
            CCamera::GetInstance().EdgeScroll(p.x, p.y);
        }
        CBirds::GetInstance().Update();
        CCollections::GetInstance().Update();
        CParticles::GetInstance().Update();
        CSharks::GetInstance().Update();
        CParticleEmitters::GetInstance().Update();
    }
    // The ambience keeps its own stop: its positional sounds follow the view
    // also while time is stopped.
    CIslandScenery::GetInstance().UpdateAmbience();
    // 9. The camera, also while stopped.
    CCamera::GetInstance().Update();
    // 10. The weather.
    if (!IsStopped()) CWeather::GetInstance().Update();
}

void CGameScene::SlowTick(uint32_t wall) {
    // Set before anything else, because the island event and the tips below can run ticks of their
    // own, which must not start another slow tick at once.
    slowTickTimer_ = wall + kSlowTickGap;
    // While frames keep coming this holds the replan deadline ahead of the clock.
    game_->SetReplanDeadline(Now() + kReplanSeconds);
    CMusicPlayer::GetInstance()->PlayNext(false);
    CPopulationWatch::GetInstance().Update();
    CIslandScenery::GetInstance().UpdatePuddle();
    CRosterOfTheDead::GetInstance().PruneBurials();
    CVillagerManager::GetInstance().ChooseChiefCandidate();
    if (CVillagerManager::GetInstance().ScareBirdsNearVillagers())
        CSoundBank::GetInstance()->PlayAtVolume(eSound_Parrots, 0.3f);
    // Repeated on each slow tick, so the message comes back as long as the village is empty.
    if (CVillagerManager::GetInstance().GetPopulation() <= 0) CStatusLine::GetInstance().ShowNumber(eSayGameOver, -1);
    // The closing tip waits until all three of the others have been shown; eTTipInfo32 is the one
    // the villager detail screen queues.
    if (!CTipManager::GetInstance().IsShown(eTTipStandAloneFinal) && CTipManager::GetInstance().IsShown(eTTipInfo34) &&
        CTipManager::GetInstance().IsShown(eTTipInfo32) && CTipManager::GetInstance().IsShown(eTTipInfo30))
        CTipManager::GetInstance().Queue(eTTipStandAloneFinal, 0, false);
    ScheduleIslandEvent(wall);
    TutorialStep();
    // Comes last, so a tip queued by the tutorial step or above can show in this same slow tick.
    PollTips();
}

void CGameScene::ScheduleIslandEvent(uint32_t wall) {
    CSavedGameBlock& block = game_->GetBlock();
    uint32_t now = Now();
    // An empty village gets no events; the due time stays as it is.
    if (now >= block.nextIslandEventTime && CVillagerManager::GetInstance().GetPopulation() != 0) {
        CVillagerManager& village = CVillagerManager::GetInstance();
        int index = village.PickRandomVillagerIndex(true);
        // Returning here, or at the age test below, leaves nextIslandEventTime alone, so the event
        // stays due and is tried again on the next slow tick.
        if (!village.IsSlotInUse(index)) return;
        CVillager* v = village.GetVillager(index);
        // Only once the upkeep has caught up with the time spent away.
        if (v->GetIdentity().GetAge() != v->GetPhysiology().GetProcessedAge()) return;
        CStatistics& stats = CStatistics::GetInstance();
        // The count is read before this event is added to it, so zero means this is the first.
        // Otherwise a roll of 3 gives 11 hours, or 39600 seconds. The new time is stored before
        // the event runs, so ticks during the event do not find it still due.
        block.nextIslandEventTime =
            stats.GetNumberEvents() == 0 ? now + kSecondEventGap : now + (8 + randN(8)) * kHour;
        CSoundBank::GetInstance()->Play(eSound_ChimesLow2);
        stats.AddIslandEvents(1);
        CIslandEventManager::Get().RunRandomEvent(this);
        return;
    }
    if (slowTickTimer_ - wall > 3u) {
        if (ruaLog* log = ruaLog::Get()) log->Printf("Seconds Timer out of bounds!");
    }
}

// Marks where the camera stands now; TutorialStep compares later positions with this point until
// it has used the measurement up.
void CGameScene::ArmTutorialMeasurement() {
    tutorialSnapshot_ = CCamera::GetInstance().GetPosition();
    tutorialArmed_ = 1;
}

// Queues at most one tip a call. The chain goes on to a later step only when the tips before it
// have been shown, so the lessons keep their order however fast the player is.
void CGameScene::TutorialStep() {
    CTipManager& tips = CTipManager::GetInstance();
    auto IsTipShown = [&](int tip) { return tips.IsShown(tip); };
    auto QueueTip = [&](int tip) { tips.Queue(tip, 0, false); };
    ruaPoint camera = CCamera::GetInstance().GetPosition();
    // Tests each axis by itself, not the distance: a move of 40 across and 40 down is not more
    // than 50, while 51 across alone is.
    auto movedMore = [&](int limit) {
        int dx = camera.x - tutorialSnapshot_.x;
        int dy = camera.y - tutorialSnapshot_.y;
        return dx > limit || dx < -limit || dy > limit || dy < -limit;
    };
    if (!IsTipShown(eTTipStandAloneWelcome)) {
        QueueTip(eTTipStandAloneWelcome);
    } else if (!IsTipShown(eTTipInstruct1)) {
        QueueTip(eTTipInstruct1);
    } else if (held_ == -1 && !IsTipShown(eTTipInfo2)) {
        if (tutorialArmed_ && movedMore(50)) {
            QueueTip(eTTipInfo2);
            // One measurement serves one tip; the next needs ArmTutorialMeasurement again.
            tutorialArmed_ = 0;
        }
    } else if (held_ != -1 && !IsTipShown(eTTipInfo6) && IsTipShown(eTTipInfo4)) {
        if (tutorialArmed_ && movedMore(30)) {
            QueueTip(eTTipInfo6);
            // Scrolling with a villager in hand covers eTTipInfo2 as well, so it is marked as
            // shown and the branch above will not queue it after the drop.
            CTipManager::GetInstance().MarkShown(eTTipInfo2);
            tutorialArmed_ = 0;
        }
    }
}

void CGameScene::PollTips() {
    // A tip shows with this screen live: its tick may run again from inside
    // the bubble's loop, and finds the manager busy then, so no second
    // bubble opens.
    CTipManager& tips = CTipManager::GetInstance();
    if (!tips.IsBusy()) {
        // Poll gives the id of the tip it showed, or -1. After a tip the button is taken off, and
        // a later call that shows none puts it back if an instruction can be replayed.
        int shown = tips.Poll(0, this);
        if (shown != -1) {
            RemoveChild(replayButton_);
            replayShown_ = 0;
        }
        // replayShown_ mirrors the child list, so the button is not added a second time.
        if (!replayShown_ && shown == -1 && tips.GetCurrentInstruction() != -1) {
            AddChild(replayButton_);
            replayShown_ = 1;
        }
    } else if (replayShown_) {
        RemoveChild(replayButton_);
        replayShown_ = 0;
    }
}

void CGameScene::Draw() {
    if (!display_) return;
    ruaPoint camera = CCamera::GetInstance().GetPosition();
    // Everything is redrawn each frame. When the frame hides the border completely, black is
    // needed just inside the window.
    display_->FillRect(frameCoversBorder_ ? frameWindow_ : screenRect_, 0.0f, 0.0f, 0.0f, 1.0f);
    display_->SetClipRect(viewRect_.left, viewRect_.top, viewRect_.right, viewRect_.bottom);
    CIslandMap::GetInstance().Draw(camera.x, camera.y, viewRect_.left, viewRect_.top, viewRect_.right,
                                   viewRect_.bottom);
    CMapOverlays::GetInstance().Draw();
    CDrawQueue& queue = CDrawQueue::GetInstance();
    // The negated camera position is the offset that turns map positions into screen positions for
    // everything queued below.
    queue.Begin(-camera.x, -camera.y, 1.0f);
    CBirds::GetInstance().QueueDraw();
    CCollections::GetInstance().QueueDraw();
    CIslandScenery::GetInstance().QueueDraw();
    CParticles::GetInstance().QueueDraw();
    CPuzzleManager::GetInstance().QueueDrawAll();
    CVillagerManager::GetInstance().QueueDraw();
    CSharks::GetInstance().QueueDraw();
    CRosterOfTheDead::GetInstance().QueueGraves();
    // The queued pictures must be out before the marker and the weather, which lie over them, and
    // before the clip to the view is lifted.
    queue.Flush();
    CMapOverlays::GetInstance().DrawMarker();
    CWeather::GetInstance().Draw();
    display_->ResetClipRect();
    // The frame lies mostly outside the view, so it is drawn after the clip is reset; the
    // particles' top layer then goes over it.
    UpdateVillagerPanel();
    CParticles::GetInstance().DrawTopLayer();
    if (CDeveloperTools* tools = CDeveloperTools::Get()) tools->Draw();
}

// --- Buttons and keys -------------------------------------------------------

void CGameScene::Leave(int sceneState) {
    SetActive(false);
    game_->SetSceneState(sceneState);
}

void CGameScene::DeselectForLeaving() {
    int selected = game_->GetSelectedVillager();
    // Remembered for ChooseDetailVillager. When nobody is selected the older memory stays.
    if (selected != -1) game_->SetPreviousSelection(selected);
    CVillagerManager::GetInstance().DeselectAll();
    CCamera::GetInstance().Stop();
    game_->SetSelectedVillager(-1);
}

// Tries the current selection, then the remembered one, then a random villager. A dead body is
// passed over in the first two cases. False means there was nobody to show, and both selections
// are then cleared.
bool CGameScene::ChooseDetailVillager() {
    CVillagerManager& village = CVillagerManager::GetInstance();
    auto alive = [&](int slot) {
        return village.IsSlotInUse(slot) && village.GetVillager(slot)->GetPhysiology().IsLiving();
    };
    if (alive(game_->GetSelectedVillager())) return true;
    int previous = game_->GetPreviousSelection();
    if (alive(previous)) {
        game_->SetSelectedVillager(previous);
        village.GetVillager(previous)->SetSelected(true);
        return true;
    }
    int any = village.PickRandomVillagerIndex(false);
    if (any != -1) {
        game_->SetSelectedVillager(any);
        game_->SetPreviousSelection(any);
        village.GetVillager(any)->SetSelected(true);
        return true;
    }
    game_->SetSelectedVillager(-1);
    game_->SetPreviousSelection(-1);
    village.DeselectAll();
    return false;
}

bool CGameScene::OnEvent(int kind, int id) {
    // OnKeyDown and OnChar pass the same kind, so a key goes through the very steps of its button.
    if (kind != 8) return false;
    CSoundBank* sounds = CSoundBank::GetInstance();
    switch (id) {
    case eControl_Menu:
        sounds->Play(eSound_Bongo4);
        Leave(eScene_Title);
        // Unlike DeselectForLeaving, this does not record the selection as the previous one.
        CVillagerManager::GetInstance().DeselectAll();
        CCamera::GetInstance().Stop();
        game_->SetSelectedVillager(-1);
        break;
    case eControl_Detail:
        sounds->Play(eSound_Bongo5);
        // The selection is kept on this way out, since the detail screen reads it. With nobody to
        // show, the game screen stays.
        if (ChooseDetailVillager()) Leave(eScene_Detail);
        break;
    case eControl_Tech:
        sounds->Play(eSound_Bongo6);
        Leave(eScene_Tech);
        DeselectForLeaving();
        break;
    case eControl_Map:
        sounds->Play(eSound_Bongo7);
        Leave(eScene_Overview);
        held_ = -1;
        villagerArmed_ = 0;
        DeselectForLeaving();
        break;
    case eControl_Collections:
        sounds->Play(eSound_Bongo8);
        Leave(eScene_Collections);
        DeselectForLeaving();
        break;
    case eControl_Puzzles:
        sounds->Play(eSound_Bongo8);
        Leave(eScene_Puzzles);
        DeselectForLeaving();
        break;
    case eControl_ReplayTutorial:
        CTipManager::GetInstance().ReplayInstruction();
        // Puts the timer one second behind the clock, so the next frame runs a slow tick and the
        // instruction is polled without a wait.
        slowTickTimer_ = getTimeSeconds() - 1;
        RemoveChild(replayButton_);
        replayShown_ = 0;
        break;
    default: break;
    }
    return false;
}

bool CGameScene::OnKey(int kind, int key, int ch) {
    // The developer tools see a key first and can keep it from the game.
    if (CDeveloperTools* tools = CDeveloperTools::Get(); tools && tools->OnKey(kind, key, ch)) return true;
    if (kind == 5) return OnChar(ch);
    if (kind == 6) return OnKeyDown(key);
    return false;
}

bool CGameScene::OnKeyDown(int key) {
    if (key != 1000) return false;
    OnEvent(8, eControl_Menu);
    return true;
}

// Stops time by adding kStoppedSpeed to the setting and starts it by taking that off again, so the
// old speed survives the pause: 3 becomes kStoppedSpeed + 3, then 3 again. CGameSpeed itself gets
// plain kStoppedSpeed meanwhile.
void CGameScene::ToggleTime() {
    CGameSpeed& speed = CGameSpeed::GetInstance();
    int setting = game_->GetSpeedSetting();
    if (setting < kStoppedSpeed) {
        speed.SetSpeed(kStoppedSpeed);
        game_->SetSpeedSetting(setting + kStoppedSpeed);
        return;
    }
    int s = setting - kStoppedSpeed;
    // A setting of exactly kStoppedSpeed holds no speed to go back to, so time starts again at 6.
    if (s == 0) s = 6;
    speed.SetSpeed(s);
    game_->SetSpeedSetting(s);
    // Tick writes the pause message on each stopped frame; once time runs it has to be taken away.
    CStatusLine::GetInstance().Clear();
}

bool CGameScene::OnChar(int ch) {
    if (ch == ' ') {
        ToggleTime();
        return false;
    }
    if (ch >= '1' && ch <= '9') {
        // The digit picks its row directly: '5' is index 4, the place (420, 720), and '7' to '9'
        // lie along the top of the island.
        const ruaPoint& p = kKeypadPlaces[ch - '1'];
        CCamera::GetInstance().ScrollTo(p.x, p.y);
        return false;
    }
    int control;
    switch (ch) {
    case 'C': case 'c': control = eControl_Collections; break;
    case 'D': case 'd': control = eControl_Detail; break;
    case 'M': case 'm': control = eControl_Map; break;
    case 'P': case 'p': control = eControl_Puzzles; break;
    case 'T': case 't': control = eControl_Tech; break;
    default: return false;
    }
    OnEvent(8, control);
    return true;
}

// --- The panel ----------------------------------------------------------------

const char* CGameScene::GetRankText(const CVillager& v) const {
    const CVillagerSkills& skills = v.GetSkills();
    int value = 0;
    // A valid preference decides the title even when another skill is higher. Without one the best
    // skill and its value are used.
    int skill = skills.GetPreferred();
    if (skill >= 0 && skill < CVillagerSkills::kCount)
        value = skills.Get(skill);
    else
        skill = skills.GetBest(&value);
    // Being chief outranks the elder's title, and both outrank the skill's own title.
    if (v.GetPhysiology().IsChief()) return textManager_->GetString(eSayChief);
    if (skills.HasThreeMastered()) return textManager_->GetString(eSayElder);
    // The range test also guards kProfessions below against a skill outside the table.
    if (value < CVillagerSkills::kTrainee || skill < 0 || skill >= CVillagerSkills::kCount)
        return textManager_->GetString(eSayUntrained);
    int prefix = eSayTrainee;
    // A child with enough skill is an apprentice however high the value is; the grades above
    // trainee are for adults.
    if (v.GetIdentity().IsChild())
        prefix = eSayApprentice;
    else if (value >= CVillagerSkills::kMaster)
        prefix = eSayMaster;
    else if (value >= CVillagerSkills::kAdept)
        prefix = eSayAdept;
    // The two texts are joined without a space, so any gap must come from the texts themselves.
    // The result lives in rank_ and is overwritten by a later call, so a caller has to use it at
    // once.
    std::snprintf(rank_, sizeof(rank_), "%s%s", textManager_->GetString(prefix),
                  textManager_->GetString(kProfessions[skill]));
    return rank_;
}

void CGameScene::UpdateVillagerPanel() {
    if (display_) DrawFrame();
    char text[64];
    std::snprintf(text, sizeof(text), "%i", CVillagerManager::GetInstance().GetPopulation());
    fields_[eField_Population]->SetText(text);
    std::snprintf(text, sizeof(text), "%i", CFoodStore::GetInstance().GetTotal());
    fields_[eField_Food]->SetText(text);
    std::snprintf(text, sizeof(text), "%i", CTechPoints::GetInstance().GetTotal());
    fields_[eField_TechPoints]->SetText(text);

    CVillagerManager& village = CVillagerManager::GetInstance();
    int selected = game_->GetSelectedVillager();
    // With nobody selected the three lines are emptied, or they would go on naming the last
    // villager.
    if (!village.IsSlotInUse(selected)) {
        fields_[eField_Name]->SetText("");
        fields_[eField_Rank]->SetText("");
        fields_[eField_Action]->SetText("");
    } else {
        const CVillager& v = *village.GetVillager(selected);
        if (v.GetPhysiology().IsLiving()) {
            fields_[eField_Name]->SetText(v.GetIdentity().GetName());
        } else {
            // A dead villager keeps its name with a suffix. A result too long for the buffer is
            // cut short, not written past its end.
            std::snprintf(text, sizeof(text), "%s%s", v.GetIdentity().GetName(),
                          textManager_->GetString(eSRemainsSuffix));
            fields_[eField_Name]->SetText(text);
        }
        fields_[eField_Rank]->SetText(GetRankText(v));
        fields_[eField_Action]->SetText(v.GetBehaviorLabelText());
    }
    fields_[eField_Status]->SetText(CStatusLine::GetInstance().GetText());
}

void CGameScene::FormatHoursMinutes(char* out, int size, uint32_t seconds) {
    // The factor is applied before the split, so hours and minutes both count scaled time. With a
    // factor of 1, 7500 seconds give 2 hours and 125 - 120 = 5 minutes, written as 2h 05m. Hours
    // are not wrapped at 24.
    uint32_t t = static_cast<uint32_t>(seconds * CGameSpeed::GetInstance().GetFactor());
    uint32_t hours = t / kHour;
    uint32_t minutes = t / 60 - 60 * hours;
    std::snprintf(out, static_cast<size_t>(size), "%uh %02um", hours, minutes);
}

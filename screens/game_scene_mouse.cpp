// The game screen's mouse: a press picks a villager or grabs the ground, five
// pixels of movement lift the villager, and the release drops it where the
// deep water, the items on the ground, the place and the villager under its
// feet decide what it does next.
#include <algorithm>

#include "engine/display.h"
#include "engine/game.h"
#include "engine/input.h"
#include "engine/timing.h"
#include "game/camera.h"
#include "game/game.h"
#include "game/game_speed.h"
#include "game/research_levels.h"
#include "game/saved_game_block.h"
#include "game/sound_bank.h"
#include "game/sound_table.h"
#include "game/status_line.h"
#include "screens/game_scene.h"
#include "screens/game_scene_texts.h"
#include "screens/roster_of_the_dead_dialog.h"
#include "sim/progress/drop_targets.h"
#include "sim/progress/tip_manager.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/villagers/roster_of_the_dead.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/content_map.h"
#include "sim/world/hotspots.h"
#include "sim/world/island_map.h"
#include "sim/world/particles.h"
#include "sim/world/weather.h"
#include "tools/developer_tools.h"

using namespace GameSceneText;

namespace {

// Particle kinds and layers of the hand's effects.
constexpr int kSplash = 0;
constexpr int kSparkle = 2;
constexpr int kDust = 4;
constexpr int kFallingItem = 14;
constexpr int kFallingCollectable = 18;
constexpr int kWaterLayer = 1;
constexpr int kGroundLayer = 6;
constexpr int kScreenLayer = 10;
constexpr int kCarryingBaby = 3;
// Carried item numbers from this one up are collectables and are drawn by their offset from it;
// the numbers below it are drawn as they stand.
constexpr int kFirstCollectable = 52;

// The held villager hangs inside these margins of the view, so it never
// covers the frame.
constexpr int kGrabMarginSide = 20;
constexpr int kGrabMarginTop = 20;
constexpr int kGrabMarginBottom = 60;
// The view scrolls toward a held villager hanging away from this point.
constexpr ruaPoint kViewCentre(500, 242);
constexpr int kScrollDivisor = 20;
constexpr int kNorthernSeaY = 500;
constexpr int kFishingJob = 28;
constexpr int kLeadership = 4;
// 23 hours of 3600 seconds, added to the current time when a lecture starts.
constexpr uint32_t kLectureRearmSeconds = 82800;

// Behaviours started by a drop.
enum : int {
    eBehavior_Embrace = 4,
    eBehavior_WaitForSomeone = 5,
    eBehavior_RunAway = 7,
    eBehavior_Fishing = 11,
    eBehavior_Heal = 51,
    eBehavior_AttendLecture = 55,
    eBehavior_Lecture = 57,
    eBehavior_LeaveWater = 79,
    eBehavior_TellStory = 95,
    eBehavior_ListenToStory = 96,
    eBehavior_Remark = 114,
};

bool IsWater(int material) { return material == eMaterial_ShallowWater || material == eMaterial_DeepWater; }
bool IsWet() {
    int kind = CWeather::GetInstance().GetKind();
    return kind == 2 || kind == 3;
}
int MaterialAt(ruaPoint p) { return CContentMap::GetInstance().GetMaterial(p.x, p.y); }
uint32_t Now() { return static_cast<uint32_t>(ruaGame::Get()->GetElapsedSeconds()); }

// Clears what the villager was doing before the new behaviour starts, so the order of the two
// calls matters. The drop code uses it on the dropped villager and on the one it lands on.
void Restart(CVillager& v, int behavior, const CBehaviorArgs& args = CBehaviorArgs()) {
    v.ClearActions();
    v.StartBehavior(behavior, args);
}

// Four puffs of dust about a point; the offsets are drawn in any weather,
// the y offset first, but rain and storm lay the dust.
void Dust(ruaPoint at, int dxBase, int dyBase) {
    for (int i = 0; i < 4; ++i) {
        int dy = randN(15) + dyBase;
        int dx = randN(35) + dxBase;
        if (!IsWet()) CParticles::GetInstance().Add(kDust, at.x + dx, at.y + dy, 1, false, eMotion_Rise, kGroundLayer, false);
    }
}

}  // namespace

ruaPoint CGameScene::SettlePoint(ruaPoint p, int direction, bool allowDeepWater) {
    // The result starts as the point passed in, so the caller still has a usable point if the
    // search writes nothing.
    ruaPoint out = p;
    CContentMap::GetInstance().FindFreeSpot(&out, p.x, p.y, direction, allowDeepWater);
    return out;
}

bool CGameScene::InTipArea(int x, int y) const { return tipArea_.Contains(x, y); }

// Kind 1 is a move, 2 a press and 3 a release. The event is reported as handled whatever the
// handlers below return.
bool CGameScene::OnMouse(int kind, int x, int y) {
    ruaInputManager* input = ruaInputManager::Get();
    // An open developer editor takes what it uses first.
    CDeveloperTools* tools = CDeveloperTools::Get();
    const bool taken = tools && tools->OnMouse(kind, x, y);
    if (kind == 1) {
        if (!taken) OnMouseMove(x, y);
    } else if (kind == 2) {
        // Counts the dialogs run during this one press. OnMouseDown raises it and nothing there
        // lowers it, so it has to start from zero here for the capture test below to mean
        // anything.
        modalDepth_ = 0;
        if (!taken) OnMouseDown(x, y);
        // A dialog that ran during the press has taken the release already,
        // and a button let go meanwhile has no release left to wait for.
        if (modalDepth_ == 0 && isLeftButtonDown()) input->SetCapture(this);
    } else if (kind == 3) {
        if (!taken) OnMouseUp(x, y);
        // Done even when the developer tools took the release, otherwise the scene would keep the
        // mouse after the button is up.
        if (input->GetCapture() == this) input->ReleaseCapture();
    }
    return true;
}

bool CGameScene::OnMouseDown(int x, int y) {
    SetCursor(true);
    CCamera& camera = CCamera::GetInstance();
    ruaRect view;
    camera.GetViewRect(&view);
    if (view.Contains(x, y)) {
        // press_ stays put until the next press and measures how far the mouse has gone;
        // lastMouse_ follows each step of a view drag.
        lastMouse_ = press_ = ruaPoint(x, y);
        int selected = game_->GetSelectedVillager();
        // An empty selection is not remembered, so the previous selection keeps the last real
        // villager through clicks on bare ground.
        if (selected != -1) game_->SetPreviousSelection(selected);
        int picked = CVillagerManager::GetInstance().PickVillagerAt(x, y);
        // Set even when nobody was hit: -1 then clears the selection, and OnMouseMove finds no
        // villager to lift.
        game_->SetSelectedVillager(picked);
        if (picked != -1) {
            villagerArmed_ = 1;
            grab_ = ruaPoint(x, y);
            CTipManager::GetInstance().Queue(eTTipInfo4, 0, false);
            if (!CTipManager::GetInstance().IsShown(eTTipInfo6)) ArmTutorialMeasurement();
        } else {
            held_ = -1;
            viewDragArmed_ = 1;
            // The press is in screen pixels, while graves and ground are looked up in world
            // pixels, so the camera position is added.
            ruaPoint w = camera.GetPosition() + ruaPoint(x, y);
            if (CGrave* grave = CRosterOfTheDead::GetInstance().GraveAt(w.x, w.y)) {
                CSoundBank::GetInstance()->Play(eSound_TwistedChimes);
                ++modalDepth_;
                CGraveDialog dialog(0, grave);
                dialog.RunModal(this, false);
                // The dialog ran its own loop inside this press. Both flags are dropped so that
                // the next mouse move does not begin a drag with the button already up; this also
                // skips the tutorial test below.
                viewDragArmed_ = 0;
                villagerArmed_ = 0;
            } else {
                OnClickGround(w.x, w.y);
            }
        }
        if (viewDragArmed_ && CTipManager::GetInstance().IsShown(eTTipInstruct1) && !CTipManager::GetInstance().IsShown(eTTipInfo2))
            ArmTutorialMeasurement();
    } else if (InTipArea(x, y)) {
        CSoundBank::GetInstance()->Play(eSound_Bongo4);
        CStatusLine::GetInstance().ShowNumber(eRandomTip1 + randN(50), -1);
    }
    return false;
}

void CGameScene::OnClickGround(int wx, int wy) {
    ShowObjectStatus(wx, wy);
    // The status line above answers a click even when the game is paused; the splash and the
    // scattering fish need it running.
    if (IsWater(CContentMap::GetInstance().GetMaterial(wx, wy)) && !CGameSpeed::GetInstance().IsPaused()) {
        CSoundBank::GetInstance()->PlayAtVolume(eSound_Splash1, 0.7f);
        CParticles& particles = CParticles::GetInstance();
        particles.Add(kSplash, wx - 1, wy + 7, 1, false, eMotion_None, kWaterLayer, true);
        particles.ScatterReefFish(wx, wy);
    }
}

void CGameScene::StartDrag(CVillager& v) {
    // Disarmed at once, so the moves that follow in the same press do not lift the villager again.
    villagerArmed_ = 0;
    held_ = v.GetIndex();
    CParticles& particles = CParticles::GetInstance();
    int item = v.GetCarriedItem();
    // A carried item is shown falling to the ground, except a baby. Item 55 becomes a falling
    // collectable with number 3, while item 51 stays a falling item with number 51.
    if (item != -1 && item != kCarryingBaby) {
        int dy = 40 + randN(15);
        int dx = randN(35) - 10;
        bool collectable = item >= kFirstCollectable;
        particles.Add(collectable ? kFallingCollectable : kFallingItem, v.GetX() + dx, v.GetY() + dy, 1, false,
                      collectable ? item - kFirstCollectable : item, kGroundLayer, false);
    }
    v.OnPickedUp();
    const CVillagerPhysiology& body = v.GetPhysiology();
    CSoundBank* sounds = CSoundBank::GetInstance();
    // A sick villager sneezes or coughs in place of its voice. The child test comes first, so a
    // child of either sex gets the same single sneeze.
    if (body.IsSick()) {
        if (v.GetIdentity().IsChild())
            sounds->Play(eSound_FemaleSneeze);
        else if (v.GetIdentity().IsFemale())
            sounds->Play(eSound_FemaleSneeze + randN(2));
        else
            sounds->Play(eSound_Cough1 + randN(4));
    } else {
        v.PlayVoice();
    }
    if (!IsWater(MaterialAt(v.GetFeetPoint()))) Dust(v.GetPosition(), -10, 40);
}

bool CGameScene::OnMouseMove(int x, int y) {
    CVillagerManager& village = CVillagerManager::GetInstance();
    CCamera& camera = CCamera::GetInstance();
    int selected = game_->GetSelectedVillager();
    // The slot test must stay first: the selection may be -1, and the later terms use the
    // villager's pointer. Either axis alone can reach the threshold: at five pixels, a move of (4,
    // 4) lifts nothing and (5, 0) does.
    if (village.IsSlotInUse(selected) && villagerArmed_ && village.GetVillager(selected)->GetPhysiology().IsLiving() &&
        (std::abs(x - press_.x) >= kDragThreshold || std::abs(y - press_.y) >= kDragThreshold))
        StartDrag(*village.GetVillager(selected));

    // Not an else of the lift above, so the move that lifts the villager also places it. A held
    // villager takes precedence over dragging the view.
    if (CVillager* v = HeldVillager()) {
        ruaPoint c(std::clamp(x, viewRect_.left + kGrabMarginSide, viewRect_.right - kGrabMarginSide),
                   std::clamp(y, viewRect_.top + kGrabMarginTop, viewRect_.bottom - kGrabMarginBottom));
        ruaPoint feet = v->GetFeetPoint();
        // The feet may hang beyond the island's edge while held, so the hint is asked for only on
        // the map.
        if (CIslandMap::Contains(feet.x, feet.y)) ShowDragHint(feet.x, feet.y);
        // The speed grows with the distance from the centre. At x = 700 it is (700 - 500) / 20 =
        // 10; integer division gives 0 for anything less than 20 pixels away, which leaves a still
        // zone in the middle.
        if (!camera.IsSmooth())
            camera.SetVelocity((c.x - kViewCentre.x) / kScrollDivisor, (c.y - kViewCentre.y) / kScrollDivisor);
        grab_ = c;
    } else if (viewDragArmed_) {
        // Old position minus new: a mouse that went 10 pixels right scrolls the view by -10.
        // lastMouse_ is then moved up, so each event adds only its own step.
        ruaPoint d = lastMouse_ - ruaPoint(x, y);
        camera.ScrollBy(d.x, d.y);
        lastMouse_ = ruaPoint(x, y);
    }
    if (InTipArea(x, y) && randN(100) <= 10) {
        CParticles& particles = CParticles::GetInstance();
        particles.Add(kSparkle, 168, 514, 1, false, eMotion_None, kScreenLayer, false);
        particles.Add(kSparkle, 193, 505, 1, false, eMotion_None, kScreenLayer, false);
    }
    return false;
}

bool CGameScene::OnMouseUp(int, int) {
    villagerArmed_ = 0;
    // Ends the scrolling that OnMouseMove set going for a held villager; the release brings no
    // further move to reset the speed.
    CCamera::GetInstance().Stop();
    SetCursor(false);
    // Read before the drop, because the drop itself may change the state and the comparison below
    // needs the old value.
    const int scene = game_->GetSceneState();
    if (held_ != -1) {
        DropVillager();
        // Cleared only after the drop: DropVillager finds its villager through it, and
        // DropOnVillager passes it on to leave that villager out of its search.
        held_ = -1;
    }
    viewDragArmed_ = 0;
    // A place that starts a story switches the scene: this screen leaves, so
    // nothing of it runs or sounds meanwhile and it is set up afresh on the
    // way back.
    if (game_->GetSceneState() != scene) SetActive(false);
    return false;
}

void CGameScene::DropVillager() {
    CVillager* held = HeldVillager();
    if (!held) return;
    CVillager& v = *held;
    // Two points are used from here on. d is where the villager was let go, 20 pixels below its
    // feet and clamped to the map; s is the free spot near it where the villager ends up.
    ruaPoint d = v.GetFeetPoint() + ruaPoint(0, 20);
    d.x = std::clamp(d.x, 0, CIslandMap::kMapSize - 1);
    d.y = std::clamp(d.y, 0, CIslandMap::kMapSize - 1);
    v.OnDropped();
    const bool child = v.GetIdentity().IsChild();
    const bool pregnant = v.GetPhysiology().IsPregnant();
    // Off the place's cells the way the place wants it left.
    CHotspots* hotspots = CHotspots::Get();
    const int exit = hotspots ? hotspots->GetExitDirection(CContentMap::GetInstance().GetHotspot(d.x, d.y))
                              : CHotspots::kTowardNudgePoint;
    ruaPoint s = SettlePoint(d, exit, !child);
    // The feet are on the settled spot before any early return below, so a villager that flees or
    // leaves the water starts from there.
    v.SetFeetPoint(s.x, s.y);

    if (MaterialAt(s) == eMaterial_DeepWater) {
        if (child) {
            CStatusLine::GetInstance().ShowNumber(eSayKidsCantSwim, -1);
        } else if (s.y < kNorthernSeaY) {
            if (!CPuzzleManager::GetInstance().IsComplete(ePuzzle_Sharks)) {
                Restart(v, eBehavior_RunAway, CBehaviorArgs(eSayRunningFromSharks));
                return;
            }
            if (pregnant) {
                Restart(v, eBehavior_LeaveWater);
                return;
            }
            // A chief gets the job too but does not start fishing at once. There is no return
            // here, so an item or a place under the drop can still give the villager something
            // else to do.
            v.GetPhysiology().SetJob(kFishingJob);
            if (!v.GetPhysiology().IsChief()) Restart(v, eBehavior_Fishing);
        }
    }
    // The items at its feet come first: the first one found gives it a plan.
    // A pregnant villager is not offered them.
    bool handled = !pregnant && CDropTargets::GetInstance().DropVillager(&v);
    // Places and other villagers are looked for where the player let go, not where the villager
    // was nudged to. The settled spot is put back afterwards.
    v.SetFeetPoint(d.x, d.y);
    if (!handled) {
        handled = DropOnHotspot(v);
        // Tried last, and not for a villager settled in deep water, so a fisher is not sent off to
        // somebody nearby.
        if (!handled && MaterialAt(s) != eMaterial_DeepWater) DropOnVillager(v);
    }
    v.SetFeetPoint(s.x, s.y);

    if (IsWater(MaterialAt(s))) {
        CParticles::GetInstance().Add(kSplash, s.x - 22, s.y - 22, 1, false, eMotion_None, kWaterLayer, false);
        CSoundBank::GetInstance()->PlayAtVolume(eSound_Splash1, 0.2f);
    } else {
        Dust(s, -30, -20);
        CSoundBank::GetInstance()->PlayAtVolume(eSound_Dirt, 0.2f);
    }
}

bool CGameScene::DropOnHotspot(CVillager& v) {
    ruaPoint feet = v.GetFeetPoint();
    // The place is read 10 pixels above the feet, unlike the exit direction in DropVillager, which
    // is read at the drop point itself.
    int h = CContentMap::GetInstance().GetHotspot(feet.x, feet.y - 10);
    if (v.GetIdentity().IsChild() && !v.GetPhysiology().IsChief()) {
        static constexpr int kChildren[] = {8, 9, 10, 11, 12, 13, 15, 16, 28, 30, 31, 38};
        // Refusing returns false, not true, so DropVillager goes on to try the villager under the
        // feet.
        if (std::find(std::begin(kChildren), std::end(kChildren), h) == std::end(kChildren)) {
            CTipManager::GetInstance().Queue(eTTipStandAloneChildrenNoWork, 0, false);
            return false;
        }
    }
    // Zero means no place here. Leaving before the pregnancy test keeps a pregnant villager set
    // down on open ground from queueing the tip.
    if (h == 0) return false;
    if (v.GetPhysiology().IsPregnant()) {
        static constexpr int kMothers[] = {13, 15, 28, 38};
        if (std::find(std::begin(kMothers), std::end(kMothers), h) == std::end(kMothers)) {
            CTipManager::GetInstance().Queue(eTTipStandAloneMommiesNoWork, 0, false);
            return false;
        }
    }
    CHotspots* hotspots = CHotspots::Get();
    return hotspots && hotspots->Dispatch(v, h);
}

void CGameScene::DropOnVillager(CVillager& v) {
    if (v.GetPhysiology().IsPregnant()) return;
    CVillagerManager& village = CVillagerManager::GetInstance();
    ruaPoint d = v.GetFeetPoint();
    CVillager* other = village.FindVillagerAt(d.x, d.y, held_, false);
    if (!other || !other->GetPhysiology().IsLiving()) return;
    CVillager& o = *other;
    // Sickness is looked at before age, so a child can heal and a sick child is healed rather than
    // told a story.
    if (o.GetPhysiology().IsSick()) {
        Restart(o, eBehavior_WaitForSomeone);
        Restart(v, eBehavior_Heal);
        return;
    }
    if (o.GetIdentity().IsTooYoungToMate() && !v.GetIdentity().IsTooYoungToMate()) {
        v.ClearActions();
        if (v.GetPhysiology().IsChief() && CResearchLevels::GetInstance().GetLevel(kLeadership) >= 2) {
            // A reference into the game's block, so the assignment below stores the next permitted
            // time there. A lecture at 1000 sets 83800: a drop at 83799 gets only the remark, one
            // at 83800 gives a new lecture.
            uint32_t& rearm = game_->GetBlock().lectureRearmTime;
            uint32_t now = Now();
            if (rearm > now) {
                Restart(v, eBehavior_Remark, CBehaviorArgs(eSayAlreadyDoneToday));
            } else {
                rearm = now + kLectureRearmSeconds;
                v.StartBehavior(eBehavior_Lecture);
                village.StartBehaviorForGroupNoCount(eBehavior_AttendLecture, 1, -1);
            }
        } else if (v.Dislikes(kTopicStories) || o.Dislikes(kTopicStories)) {
            // Neither is in the mood: both choose for themselves.
            o.ClearActions();
        } else {
            v.StartBehavior(eBehavior_TellStory);
            Restart(o, eBehavior_ListenToStory);
        }
        return;
    }
    // From here on both are old enough: a young one under an older villager was dealt with above,
    // and a young dropped villager stops here.
    if (v.GetIdentity().IsTooYoungToMate()) return;
    // A full village turns away only pairs of different sex; two of the same sex go on to embrace.
    if (!village.CanPopulationGrow() && v.GetIdentity().GetSex() != o.GetIdentity().GetSex()) {
        CStatusLine::GetInstance().ShowNumber(eSayConcernedHousing, -1);
        return;
    }
    Restart(o, eBehavior_WaitForSomeone);
    Restart(v, eBehavior_Embrace);
}

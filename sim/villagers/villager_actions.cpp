// What each action does when it becomes the head of the queue and on every
// frame after: walking with sub-pixel steps, getting round obstacles, swimming,
// climbing, jumping, diving, the poses, and the burial.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/game.h"
#include "game/sound_table.h"
#include "game/status_line.h"
#include "sim/behaviours/behavior.h"
#include "sim/island_queries.h"
#include "sim/progress/villager_effects.h"
#include "sim/villagers/villager.h"
#include "sim/villagers/roster_of_the_dead.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/content_map.h"
#include "sim/world/particles.h"
#include "sim/world/redirectors.h"
#include "sim/world/sound_sources.h"
#include "sim/world/weather.h"

namespace {

constexpr int kStringNothing = 261;
// Speeds are hundredths of a pixel per frame, counted over both axes together: 300 covers about 3
// pixels a frame, 40 about one pixel in two or three frames.
constexpr int kRun = 300;
constexpr int kStroll = 40;
constexpr int kMinCoord = 2;
constexpr int kMaxCoord = 1999;
// Arrival is a square, not a circle: feet up to 2 pixels off on both axes count as there, so a
// walk need not land exactly on its target to end.
constexpr int kArrival = 2;
constexpr int kReaimFrames = 10;

// Pose sequences the handlers play.
constexpr int kPoseBend = 0;
constexpr int kPoseClimb = 2;
constexpr int kPoseDance = 3;
constexpr int kPoseJump = 8;
constexpr int kPoseFloat = 17;
constexpr int kPoseWalk = 18;
constexpr int kPoseWork = 19;
constexpr int kPoseBendRepeatedly = 20;
// The poses of the action types 29-38.
constexpr int kPoseOfType[10] = {1, 10, 9, 11, 12, 13, 14, 15, 6, 7};

int Abs(int v) { return v < 0 ? -v : v; }

// Action parameters are integers, so a jump or dive keeps its launch speed in one as the raw bits
// of a float. Copying the bytes keeps the fraction that a conversion to int would drop.
float FloatOf(int32_t bits) {
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

int32_t BitsOf(float f) {
    int32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

const CContentMap& Map() { return CContentMap::GetInstance(); }

bool IsDeepWater(int x, int y) { return Map().GetMaterial(x, y) == eMaterial_DeepWater; }

// A splash on the water: kind 0, a step a frame, no motion, under the swimmers.
void Splash(int x, int y, bool centred) {
    CParticles::GetInstance().Add(0, x, y, 1, false, eMotion_None, 1, centred);
}

bool Arrived(ruaPoint feet, int x, int y) { return Abs(feet.x - x) <= kArrival && Abs(feet.y - y) <= kArrival; }

// Height of a thrown arc after t frames: it peaks at v^2 / 6.
// A loaded jump height may be anything: an arc above the int range stops at its top.
int ArcHeight(float launch, int t) {
    // A jump of 24 has launch speed 12: frame 4 gives 48 - 24 = 24, the peak, frame 8 gives 0 and
    // frame 9 gives -13.5, cut to -13. The range tests come before the cast because converting a
    // float outside the int range is undefined.
    const float h = launch * static_cast<float>(t) - 1.5f * static_cast<float>(t) * static_cast<float>(t);
    if (h >= 2147483648.0f) return INT32_MAX;
    if (h <= -2147483648.0f) return INT32_MIN;
    return static_cast<int>(h);
}

}  // namespace

// Ties the pace of the legs to the walking speed, as one pose frame per n game frames. Speed 40
// gives 35 / 15 + 7 = 9, a step of 1/9; speed 100 gives -1 + 7 = 6. From 180 up n is zero or
// negative, so the step is held at a full frame, which also avoids dividing by zero.
void CVillager::SetWalkStep() {
    int n = (75 - (Abs(vx_) + Abs(vy_))) / 15 + 7;
    pose_.SetStep(n <= 0 ? 1.0f : 1.0f / static_cast<float>(n));
}

void CVillager::StartIdle() {
    vx_ = vy_ = 0;
    pose_.Stop();
    SetBehaviorLabelId(kStringNothing);
}

// Takes the body position in p[0], the facing in p[1] and the head in p[2]. The facing is settled
// before the head, because a random head is picked to suit facing_.
void CVillager::StartWait(CAction& a) {
    vx_ = vy_ = 0;
    pose_.Stop();
    bodyPosition_ = a.p[0];
    bodyFrame_ = CPoseTable::BodyPositionFrame(a.p[0]);
    int facing = a.p[1] == -1 ? CPoseTable::BodyPositionFacing(a.p[0]) : a.p[1];
    // Tested after the lookup, so that -2 means a random facing whether the action asked for it or
    // the body position's own entry gave it.
    if (facing == -2) facing = CPoseTable::RandomFacing();
    facing_ = facing;
    if (a.p[2] != -1 && a.p[2] != -2)
        SetHeadDirection(a.p[2]);
    else
        head_ = CPoseTable::RandomHeadForFacing(facing_, false);
}

// Gives a waiting villager a 5 in 100 chance per frame to turn its head. Nothing here ends the
// wait.
void CVillager::UpdateWait(CAction&) {
    if (bodyPosition_ == eBodyPosition_Bent || bodyPosition_ == eBodyPosition_Still ||
        bodyPosition_ == eBodyPosition_Lying)
        return;
    if (randN(100) < 5) head_ = CPoseTable::RandomHeadForFacing(facing_, false);
}

// Reads the wanted speed from p[0] and the target from p[1] and p[2]; p[3] counts the frames since
// the last aim. The villager's nature may override the speed. The slow rules come last and win: an
// elder who likes running still strolls, and sickness bars the run but not the stroll.
void CVillager::StartGo(CAction& a) {
    int speed = a.p[0];
    if (!physiology_.IsSick()) {
        if (identity_.IsChild() && !Dislikes(kTopicRunning))
            speed = kRun;
        else if (Likes(kTopicRunning))
            speed = kRun;
        else if (IslandQueries::HasPotionEffect(*this, eEffect_Running))
            speed = kRun;
    }
    if (identity_.IsElder())
        speed = kStroll;
    else if (Dislikes(kTopicRunning))
        speed = kStroll;
    // The settled speed goes back into the action because UpdateGo aims again with p[0] and hands
    // it on to a detour.
    a.p[0] = speed;
    CActionQueue::HeadTowards(*this, a.p[1], a.p[2], speed);
    FaceMovement();
    // Starts the count above the limit, so the first update aims at once instead of waiting ten
    // frames.
    a.p[3] = kReaimFrames + 1;
    pose_.Start(kPoseWalk, false, 0.0f);
}

void CVillager::UpdateGo(CAction& a) {
    // A target of 0, 0 stands for no target: the villager keeps its heading, and neither the
    // aiming nor the arrival test runs.
    bool hasTarget = a.p[1] != 0 || a.p[2] != 0;
    if (hasTarget && ++a.p[3] > kReaimFrames) {
        CActionQueue::HeadTowards(*this, a.p[1], a.p[2], a.p[0]);
        FaceMovement();
        a.p[3] = 0;
    }
    ruaPoint feet = GetFeetPoint();
    if (hasTarget && Arrived(feet, a.p[1], a.p[2])) {
        // A target on rock (a point beside someone who stands at its edge)
        // is as near as the villager gets: it stays off the rock.
        if (!Map().IsBlocked(a.p[1], a.p[2])) SetFeetPoint(a.p[1], a.p[2]);
        NextAction();
        return;
    }

    // Speeds below a pixel a frame add up in remX_ and remY_ until they make whole pixels. With
    // vx_ at 70 the first frame moves 0 and keeps 70; the second reaches 140, moves 1 and keeps
    // 40. Division cuts towards zero, so leftward steps behave the same way.
    remX_ += vx_;
    remY_ += vy_;
    int stepX = remX_ / 100, stepY = remY_ / 100;
    int nextX = feet.x + stepX, nextY = feet.y + stepY;

    if (Map().IsBlocked(nextX, nextY) || (identity_.IsChild() && IsDeepWater(nextX, nextY))) {
        // The step not taken is not kept either: carried into the path it
        // would push the villager into the very cell that blocked it.
        remX_ -= vx_;
        remY_ -= vy_;
        int speed = a.p[0];
        // The last argument lets adults' paths cross deep water, matching the test above, which
        // stops children alone there.
        if (path_.FindPath(feet.x, feet.y, a.p[1], a.p[2], !identity_.IsChild())) {
            // The walk waits behind the path and starts again once it is walked.
            PlanToFollowPath(feet.x, feet.y, speed);
            // The head is fetched again since the path action now stands in front of this walk.
            // Both kinds keep speed, target and aim count in the same parameters, so StartGo can
            // set up either.
            StartGo(actions_.Head());
        } else {
            // With no way round, the whole queue goes, not just this walk, since later actions may
            // count on having arrived.
            ClearActions();
            pose_.Stop();
        }
        return;
    }

    int redirector = Map().GetRedirector(nextX, nextY);
    // A walk that is itself a reroute leg passes over the cell; otherwise the redirector would
    // send it off again each time it stepped there.
    if (redirector != 0 && !CRedirectors::IsRerouteLeg(a.p)) {
        // The reroute replaced the head: from here on only the villager's own
        // fields are touched. It steps back off the redirector's cell.
        CRedirectors::GetInstance().Dispatch(*this, redirector);
        x_ -= stepX;
        y_ -= stepY;
    } else {
        x_ += stepX;
        y_ += stepY;
        remX_ -= stepX * 100;
        remY_ -= stepY * 100;
    }

    // Checked after both branches, as the step back from a redirector can leave the range too.
    // Leaving it drops the queue and sets the villager on the border: an x_ of 2003 becomes 1999.
    if (x_ < kMinCoord || x_ >= 2000 || y_ < kMinCoord || y_ >= 2000) {
        ClearActions();
        if (x_ < kMinCoord) x_ = kMinCoord;
        if (x_ >= 2000) x_ = kMaxCoord;
        if (y_ < kMinCoord) y_ = kMinCoord;
        if (y_ >= 2000) y_ = kMaxCoord;
    }
    if (remX_ != 0 || remY_ != 0) MakeFootprints();
    SetWalkStep();
}

// Walks from way point to way point, keeping the current one in p[1] and p[2]. Reaching it draws
// the next from path_, and the action ends once the path is finished. A next point of -1, -1 means
// there is none to be had, and the queue is dropped.
void CVillager::UpdateFollowPath(CAction& a) {
    bool hasTarget = a.p[1] != 0 || a.p[2] != 0;
    ruaPoint feet = GetFeetPoint();
    if (hasTarget && Arrived(feet, a.p[1], a.p[2])) {
        if (path_.IsFinished()) {
            NextAction();
            return;
        }
        ruaPoint next;
        path_.NextPoint(&next);
        if (next.x == -1 && next.y == -1) {
            ClearActions();
            return;
        }
        a.p[1] = next.x;
        a.p[2] = next.y;
        a.p[3] = kReaimFrames + 1;
    }
    if (a.p[1] != 0 || a.p[2] != 0) {
        if (++a.p[3] > kReaimFrames) {
            CActionQueue::HeadTowards(*this, a.p[1], a.p[2], a.p[0]);
            FaceMovement();
            a.p[3] = 0;
        }
    }
    feet = GetFeetPoint();
    // The distance left on each axis is taken before the step, so that the overshoot tests below
    // can compare it with the distance moved.
    int beforeX = Abs(feet.x - a.p[1]), beforeY = Abs(feet.y - a.p[2]);
    int oldX = x_, oldY = y_;
    SubPixelStep();
    ruaPoint moved = GetFeetPoint();
    if (CannotStand(moved)) {
        // The way points are cell centres linked diagonally past the corners
        // of rock: a straight step that would clip a corner slides along the
        // one axis that stays clear instead, and aims afresh.
        int dx = x_ - oldX, dy = y_ - oldY;
        // Each axis is tried alone from the old feet, x first. The axis given up also loses its
        // fraction, or the leftover would press towards the rock again on the next frames.
        if (!CannotStand(ruaPoint(feet.x + dx, feet.y))) {
            y_ = oldY;
            remY_ = 0;
        } else if (!CannotStand(ruaPoint(feet.x, feet.y + dy))) {
            x_ = oldX;
            remX_ = 0;
        } else {
            x_ = oldX;
            y_ = oldY;
            remX_ = remY_ = 0;
        }
        a.p[3] = kReaimFrames + 1;
        moved = GetFeetPoint();
    }
    // Never past the way point: a step that overshoots lands on it.
    if (Abs(moved.x - feet.x) > beforeX) {
        SetFeetPoint(a.p[1], moved.y);
        a.p[3] = kReaimFrames + 1;
    }
    moved = GetFeetPoint();
    if (Abs(moved.y - feet.y) > beforeY) {
        SetFeetPoint(moved.x, a.p[2]);
        a.p[3] = kReaimFrames + 1;
    }
    SetWalkStep();
}

bool CVillager::CannotStand(ruaPoint feet) const {
    // Children's paths keep out of deep water; everyone's keep off blocking cells.
    return Map().IsBlocked(feet.x, feet.y) || (identity_.IsChild() && IsDeepWater(feet.x, feet.y));
}

// Picks a far point, 75 to 1574 on each axis with either sign, merely to get a heading.
// UpdateWander does not look at it again and has no arrival test, so a point off the island does
// no harm.
void CVillager::StartWander(CAction& a) {
    if (identity_.IsChild() || IslandQueries::HasPotionEffect(*this, eEffect_Running)) a.p[0] = kRun;
    a.p[1] = randN(1500) + 75;
    if (randN(50) < 25) a.p[1] = -a.p[1];
    a.p[2] = randN(1500) + 75;
    if (randN(50) < 25) a.p[2] = -a.p[2];
    CActionQueue::HeadTowards(*this, a.p[1], a.p[2], a.p[0]);
    SetSpeed(a.p[0]);
    FaceMovement();
    pose_.Start(kPoseWalk, false, 0.0f);
}

// Moves one axis at a time, so rock on one side does not stop the other axis. A blocked axis turns
// its fraction round and then bounces below with fresh random speeds.
void CVillager::UpdateWander(CAction& a) {
    ruaPoint feet = GetFeetPoint();
    remX_ += vx_;
    bool blockedX = Map().IsBlocked(feet.x + remX_ / 100, feet.y);
    if (blockedX) {
        remX_ = -remX_;
    } else {
        x_ += remX_ / 100;
        remX_ -= remX_ / 100 * 100;
    }
    // Read again because x_ may have moved: the vertical test must look at the column the villager
    // now stands in.
    feet = GetFeetPoint();
    remY_ += vy_;
    bool blockedY = Map().IsBlocked(feet.x, feet.y + remY_ / 100);
    if (blockedY) {
        remY_ = -remY_;
    } else {
        y_ += remY_ / 100;
        remY_ -= remY_ / 100 * 100;
    }

    // The bounce sends x back the other way and draws a new y speed of 10 to 84 with a random
    // sign. The facing follows both signs: rightward and up gives 0, rightward and down 1,
    // leftward and down 2, leftward and up 3.
    if (x_ < kMinCoord || x_ > kMaxCoord || blockedX) {
        vy_ = randN(75) + 10;
        if (randN(2) == 1) vy_ = -vy_;
        if (vx_ < 1) {
            vx_ = randN(75) + 10;
            facing_ = head_ = vy_ < 1 ? 0 : 1;
        } else {
            vx_ = -(randN(75) + 10);
            facing_ = head_ = vy_ < 1 ? 3 : 2;
        }
        x_ = x_ < kMinCoord ? kMinCoord : x_ > kMaxCoord ? kMaxCoord : x_;
    }
    if (y_ < kMinCoord || y_ > kMaxCoord || blockedY) {
        vx_ = randN(a.p[0]) + 10;
        if (randN(2) == 1) vx_ = -vx_;
        if (vy_ < 1) {
            vy_ = randN(75) + 10;
            facing_ = head_ = vx_ < 1 ? 2 : 1;
        } else {
            vy_ = -(randN(75) + 10);
            facing_ = head_ = vx_ < 1 ? 3 : 0;
        }
        y_ = y_ < kMinCoord ? kMinCoord : y_ > kMaxCoord ? kMaxCoord : y_;
    }
    SetSpeed(a.p[0]);
    SetWalkStep();
}

// Outside deep water the swim is skipped and the queue moves on. Only the low byte of p[0] decides
// whether the floating pose starts, so 256 counts as zero.
void CVillager::StartSwim(CAction& a) {
    ruaPoint feet = GetFeetPoint();
    if (!IsDeepWater(feet.x, feet.y)) {
        NextAction();
        return;
    }
    vy_ = randN(75) + 10;
    if (randN(2) == 1) vy_ = -vy_;
    vx_ = randN(75) + 10;
    if (randN(2) == 1) vx_ = -vx_;
    SetSpeed(40);
    if (a.p[0] & 0xFF) pose_.Start(kPoseFloat, false, 0.0f);
}

void CVillager::UpdateSwim(CAction&) {
    remX_ += vx_;
    remY_ += vy_;
    ruaPoint feet = GetFeetPoint();
    // Looks ahead four times the coming step. All three probes must be deep water; if not, speed
    // and fraction are both reversed, so this very frame already moves away from the shallows.
    int px = feet.x + remX_ / 100 * 4, py = feet.y + remY_ / 100 * 4;
    // The swimmer turns back before the water gets shallow.
    if (!(IsDeepWater(px + 10, py + 10) && IsDeepWater(px - 20, py - 20) && IsDeepWater(px, py))) {
        remX_ = -remX_;
        remY_ = -remY_;
        vx_ = -vx_;
        vy_ = -vy_;
    }
    x_ += remX_ / 100;
    y_ += remY_ / 100;
    remX_ -= remX_ / 100 * 100;
    remY_ -= remY_ / 100 * 100;
    if (randN(100) < 5) {
        ruaPoint at = GetFeetPoint();
        Splash(at.x, at.y, true);
    }
    SetSpeed(20);
}

void CVillager::StartDance() {
    vx_ = vy_ = 0;
    // A pregnant villager keeps what she carries, since that is her baby; others put their item
    // down to dance.
    if (!physiology_.IsPregnant()) SetCarriedItem(-1);
    facing_ = eDirection_Southeast;
    pose_.Start(kPoseDance, false, 0.0f);
}

void CVillager::UpdateDance() { MakeDust(); }

void CVillager::StartWork() {
    vx_ = vy_ = 0;
    pose_.Start(kPoseWork, false, 0.0f);
}

void CVillager::StartBend() {
    vx_ = vy_ = 0;
    pose_.Start(kPoseBend, false, 0.0f);
}

// Types 29 to 38 index the pose table, so type 31 reads entry 2 and plays pose 9. Other types
// except 40 only stop the villager.
void CVillager::StartPose(int type) {
    vx_ = vy_ = 0;
    if (type == 40)
        pose_.Start(kPoseBendRepeatedly, false, 0.0f);
    else if (type >= 29 && type <= 38)
        pose_.Start(kPoseOfType[type - 29], false, 0.0f);
}

// QueueDraw leaves out villagers in the hidden position. The fractions are cleared so that no old
// movement remains when the villager walks again.
void CVillager::StartHide() {
    vx_ = vy_ = 0;
    remX_ = remY_ = 0;
    bodyPosition_ = eBodyPosition_Hidden;
}

void CVillager::StartClimb(CAction& a) {
    vx_ = vy_ = 0;
    frameCounter_ = 0;
    climbDirection_ = a.p[0] < height_ ? -1 : 1;
    pose_.Start(kPoseClimb, false, 0.0f);
}

// Climbs 4 pixels every 14 frames and settles exactly on the target: from 0 to 10 it passes 4 and
// 8, reaches 12 and is set back to 10. A climb that starts at its target ends on the first update.
void CVillager::UpdateClimb(CAction& a) {
    if (++frameCounter_ >= 14) {
        frameCounter_ = 0;
        height_ += 4 * climbDirection_;
    }
    int target = a.p[0];
    if ((climbDirection_ >= 0 && height_ >= target) || (climbDirection_ < 0 && height_ <= target)) {
        height_ = target;
        NextAction();
    }
}

void CVillager::StartJump(CAction& a) {
    vx_ = vy_ = 0;
    frameCounter_ = 0;
    int h = a.p[0] == -1 ? physiology_.GetJumpHeight() : a.p[0];
    // A jump below the ground is no jump: it lands on its first frame.
    if (h < 0) h = 0;
    // The launch speed comes from the peak v^2 / 6 of ArcHeight: a height of 24 gives the root of
    // 144, which is 12.
    a.p[1] = BitsOf(std::sqrt(6.0f * static_cast<float>(h)));
    pose_.Start(kPoseJump, false, 0.0f);
}

void CVillager::UpdateJump(CAction& a) {
    MakeDust();
    int t = ++frameCounter_;
    height_ = ArcHeight(FloatOf(a.p[1]), t);
    // Height 0 still counts as in the air; the jump lands on the first negative height. The action
    // is finished before the splash, which needs only the villager's own position.
    if (height_ >= 0) return;
    climbDirection_ = 1;
    height_ = 0;
    NextAction();
    ruaPoint feet = GetFeetPoint();
    int material = Map().GetMaterial(feet.x, feet.y);
    if (material == eMaterial_ShallowWater || material == eMaterial_DeepWater) Splash(feet.x, feet.y, true);
}

// Takes the pose in p[0], the arc's height in p[1], the facing in p[2] and the height of the
// landing place in p[3]; p[4] receives the launch speed. A height of 24 spreads the pose at 1/8
// frame per frame.
void CVillager::StartDive(CAction& a) {
    vx_ = vy_ = 0;
    frameCounter_ = 0;
    facing_ = a.p[2];
    int h = a.p[1] < 0 ? 0 : a.p[1];
    a.p[4] = BitsOf(std::sqrt(6.0f * static_cast<float>(h)));
    // A dive below 3 pixels plays its pose a frame per frame.
    int frames = a.p[1] / 3;
    pose_.Start(a.p[0], false, frames > 0 ? 1.0f / static_cast<float>(frames) : 1.0f);
}

void CVillager::UpdateDive(CAction& a) {
    int t = ++frameCounter_;
    height_ = ArcHeight(FloatOf(a.p[4]), t);
    x_ += a.p[2] == 1 ? 2 : -2;
    int landing = a.p[3];
    if (height_ >= landing) return;
    climbDirection_ = 1;
    height_ = 0;
    // The drop moves from height_ into y_. Drawing subtracts the height from y_, so a landing of
    // -30 with y_ raised by 30 and height 0 stays at about the same place on the screen.
    y_ -= landing;
    NextAction();
    ruaPoint feet = GetFeetPoint();
    for (int i = 0; i < 6; ++i) {
        int x = feet.x + randN(40) - 20;
        int y = feet.y + randN(40) - 20;
        if (IsDeepWater(x, y)) Splash(x, y, true);
    }
    int sound = IsDeepWater(feet.x, feet.y) ? eSound_Splash1 : eSound_DirtCrunch2;
    CSoundSources::GetInstance().Add(sound, -1, eSource_OneShot, feet.x, feet.y, 100.0f, 1.0f);
}

// Lays to rest the body that the behaviour has targeted. If the slot is empty or its villager
// lives, the burier's queue is dropped and the result is false.
bool CVillager::BuryTargetBody() {
    CVillagerManager& village = CVillagerManager::GetInstance();
    int slot = CBehavior::GetInstance().GetTargetVillager();
    if (!village.IsSlotInUse(slot) || !village.GetVillager(slot)->IsDead()) {
        ClearActions();
        return false;
    }
    CVillager* body = village.GetVillager(slot);
    // Selection goes first, so the game does not keep the index of a slot that is about to become
    // free for a new villager.
    if (body->IsSelected()) village.DeselectAll();
    body->SetActive(false);
    CRosterOfTheDead::GetInstance().AddDead(*body, slot_);
    return true;
}

void CVillager::MakeFootprints() {
    struct Print {
        int facing, frame, dx, dy;
    };
    // For each diagonal facing, two walking frames leave a print at an offset from the top left
    // corner. The offset shrinks with the villager: at scale 0.5, facing 0 and frame 18 give 2
    // across and 30 down. Other frames and facings leave nothing.
    static constexpr Print kPrints[] = {{0, 18, 5, 60},  {0, 21, 7, 63},  {1, 20, 10, 56}, {1, 24, 10, 55},
                                        {2, 20, 21, 55}, {2, 24, 23, 56}, {3, 17, 23, 60}, {3, 21, 25, 58}};
    for (const Print& p : kPrints) {
        if (p.facing != facing_ || p.frame != bodyFrame_) continue;
        float s = GetDrawScale();
        int x = x_ + static_cast<int>(p.dx * s), y = y_ + static_cast<int>(p.dy * s);
        int material = Map().GetMaterial(x, y);
        if (material == eMaterial_Sand)
            CParticles::GetInstance().Add(19, x, y, 5, false, eMotion_None, 3, false);
        else if (material == eMaterial_ShallowWater && randN(100) < 60)
            Splash(x - 25, y - 25, false);
        return;
    }
}

// Raises dust on 20 of 1000 calls at most, and then only from sand while it is neither raining nor
// stormy. The cheap random test comes first, so most calls skip the map and the weather.
void CVillager::MakeDust() {
    if (randN(1000) >= 20) return;
    ruaPoint feet = GetFeetPoint();
    const int weather = CWeather::GetInstance().GetKind();
    if (Map().GetMaterial(feet.x, feet.y) != eMaterial_Sand || weather == eWeather_Raining || weather == eWeather_Stormy)
        return;
    int dx = randN(35) - 10;
    int dy = randN(15) + 40;
    CParticles::GetInstance().Add(4, x_ + dx, y_ + dy, 1, false, eMotion_Rise, 6, false);
}

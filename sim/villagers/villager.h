#pragma once
// One member of the tribe: its records, its plan of actions, its place and
// motion on the map, its animation, what it carries and the label of what it
// is doing. The village keeps 150 of them and addresses them by slot index.
#include <cstdint>

#include "engine/types.h"
#include "sim/behaviours/behavior_args.h"
#include "sim/villagers/action_queue.h"
#include "sim/villagers/pose_table.h"
#include "sim/villagers/villager_ids.h"
#include "sim/villagers/villager_records.h"

class CVillager {
public:
    static constexpr int kLabelSize = 40;
    static constexpr int kSpriteWidth = 40;
    static constexpr int kSpriteHeight = 65;
    static constexpr int kFeetX = 20;
    static constexpr int kFeetY = 55;
    static constexpr int kBabyItem = 3;

    CVillager() = default;

    // --- behaviour and actions -----------------------------------------
    // Stores id as the current behaviour, then runs its script with the
    // block; false when the id has no script (the id is stored all the same).
    bool StartBehavior(BehaviorId id, const CBehaviorArgs& args = CBehaviorArgs());
    BehaviorId GetBehavior() const { return behavior_; }
    // At most 39 characters.
    void SetBehaviorLabel(const char* text);
    void SetBehaviorLabelId(int stringId);
    const char* GetBehaviorLabelText() const { return label_; }
    void StartNewBehavior() { actions_.StartHead(*this); }
    void NextAction() { actions_.PopHead(*this, true); }
    void ClearActions() { actions_.Clear(*this); }
    CActionQueue& GetActions() { return actions_; }
    const CActionQueue& GetActions() const { return actions_; }

    // --- the PlanTo family: one action each, at the back of the queue
    // unless a priority other than ePriority_Normal is given ------------
    void PlanToWander(int seconds, int speed);
    void PlanToWait(int seconds, BodyPosition body);
    void PlanToWait(int seconds, BodyPosition body, HeadDirection head);
    void PlanToWait(int seconds, BodyPosition body, int facing, int head);
    void PlanToGo(ObjectId object, int speed = 100, ePriority priority = ePriority_Normal);
    void PlanToGo(WaypointId waypoint, int speed = 100, ePriority priority = ePriority_Normal);
    void PlanToGo(WaypointId waypoint, ruaPoint offset, int speed = 100, ePriority priority = ePriority_Normal);
    void PlanToGo(ruaPoint point, int speed = 100, ePriority priority = ePriority_Normal);
    void PlanToGo(int x, int y, int speed = 100, ePriority priority = ePriority_Normal);
    // Always at the front: the path action runs before the go it serves.
    void PlanToFollowPath(int x, int y, int speed);
    void PlanToSwim(int seconds, bool floating = false);
    void PlanToDance(int seconds);
    void PlanToLearn(int skill);
    void PlanToWork(int seconds);
    void PlanToClimb(int targetHeight);
    void PlanToDive(int pose, int height, int facing, int landing);
    // -1: the villager's own jump height.
    void PlanToJump(int height = -1);
    void PlanToBend(int seconds);
    void PlanToEmbrace();
    void PlanToHide(int seconds);
    // -1 puts the carried item down.
    void PlanToCarry(int item);
    void PlanToDrop();
    void PlanToCollectJobResult(int job);
    void PlanToEmitParticles(int kind, int x, int y);
    void PlanToEmitParticlesNearby(int kind, int dx, int dy);
    void PlanToSpawnRareCollectible();
    void PlanToShakeHead(int seconds, BodyPosition body);
    void PlanToHeal(ePriority priority = ePriority_Normal);
    void PlanToPlaySound(int sound, float volume = 1.0f, int kind = 2);
    void PlanToStopSound();
    // The body is the behaviour table's target villager when the action runs;
    // the argument is not read.
    void PlanToBuryBody(int ignored = 0);
    void PlanToSay(int stringId);
    void PlanToWorkOnPuzzle(int puzzle, int param = -1);
    void PlanToResetPuzzle(int puzzle);
    void PlanToReachAndWatch(int seconds);
    void PlanToSpinClockwise(int seconds);
    void PlanToSpinCounterClockwise(int seconds);
    void PlanToDanceStepsA(int seconds);
    void PlanToDanceStepsB(int seconds);
    void PlanToReachUp(int seconds);
    void PlanToLieDown(int seconds);
    void PlanToInspect(int seconds);
    void PlanToPointAndLookAround(int seconds);
    void PlanToReachUpAndDown(int seconds);
    // A step of 0 plays at the sequence's own step.
    void PlanToPlayPose(int seconds, int pose, bool reverse = false, float step = 0.0f);
    void PlanToBendRepeatedly(int seconds);
    // When reached: clears the queue and starts the behaviour with a copy of args.
    void PlanToStartBehavior(BehaviorId id, const CBehaviorArgs& args = CBehaviorArgs());

    // --- start handlers, run once when an action becomes the head; they may
    // read and write the head's parameters (GetActions().Head()) ---------
    void StartIdle();
    void StartWander();
    void StartWait(int body, int facing, int head);
    void StartGo();
    void StartSwim();
    void StartDance();
    void StartWork();
    void StartClimb();
    void StartDive();
    void StartJump();
    void StartBend();
    void StartEmbrace();
    void StartHide();
    void StartHeal();
    // Types 29-38 and 40 each play their pose sequence.
    void StartPose(int sequence, bool reverse, float step);

    // --- frame handlers, once a frame while the action is the head --------
    void UpdateWander();
    void UpdateWait();
    void UpdateGo();
    void UpdateFollowPath();
    void UpdateSwim();
    void UpdateDance();
    void UpdateClimb();
    void UpdateDive();
    void UpdateJump();
    void UpdateEmbrace();

    // --- records -----------------------------------------------------------
    CVillagerIdentity& GetIdentity() { return identity_; }
    const CVillagerIdentity& GetIdentity() const { return identity_; }
    CVillagerPhysiology& GetPhysiology() { return physiology_; }
    const CVillagerPhysiology& GetPhysiology() const { return physiology_; }
    CVillagerSkills& GetSkills() { return skills_; }
    const CVillagerSkills& GetSkills() const { return skills_; }
    CVillagerLikes& GetLikes() { return likes_; }
    CVillagerDislikes& GetDislikes() { return dislikes_; }
    bool Likes(int topic) const { return likes_.Contains(topic); }
    bool Dislikes(int topic) const { return dislikes_.Contains(topic); }
    CPosePlayer& GetPosePlayer() { return pose_; }

    // --- position, motion and looks ----------------------------------------
    int GetX() const { return x_; }
    int GetY() const { return y_; }
    void SetX(int x) { x_ = x; }
    void SetY(int y) { y_ = y; }
    ruaPoint GetPosition() const { return ruaPoint(x_, y_); }
    void SetPosition(ruaPoint p) {
        x_ = p.x;
        y_ = p.y;
    }
    // Children are drawn smaller: age / 700 + 0.5.
    float GetDrawScale() const;
    ruaPoint GetFeetPoint() const;
    void SetFeetPoint(int x, int y);
    void SetVelocityX(int vx) { vx_ = vx; }
    void SetVelocityY(int vy) { vy_ = vy; }
    int GetVelocityX() const { return vx_; }
    int GetVelocityY() const { return vy_; }
    // Velocity and remainders 0, pose animation stopped.
    void StopMoving();
    // Upright, an idle body frame and a random diagonal facing.
    void ResetPose();
    int GetBodyFrame() const { return bodyFrame_; }
    int GetFacing() const { return facing_; }
    int GetHead() const { return head_; }
    int GetBodyPosition() const { return bodyPosition_; }
    void SetBodyPosition(int body) { bodyPosition_ = body; }

    // --- flags and carried item --------------------------------------------
    bool IsActive() const { return active_ != 0; }
    void SetActive(bool active) { active_ = active ? 1 : 0; }
    bool IsSelected() const { return selected_ != 0; }
    void SetSelected(bool selected) { selected_ = selected ? 1 : 0; }
    bool IsBusy() const { return busy_ != 0; }
    void SetBusy(bool busy) { busy_ = busy ? 1 : 0; }
    int GetIndex() const { return slotIndex_; }
    void SetSlotIndex(int index) { slotIndex_ = index; }
    int GetCarriedItem() const { return carriedItem_; }
    // False when the item is refused; -1 puts the carried item down.
    bool SetCarriedItem(int item);

private:
    void Append(const CAction& action, ePriority priority = ePriority_Normal) {
        actions_.Add(action, priority != ePriority_Normal);
    }
    void AppendTimed(CAction action, int seconds);

    CActionQueue actions_;
    CVillagerIdentity identity_;
    CVillagerPhysiology physiology_;
    CVillagerSkills skills_;
    CPosePlayer pose_;
    int32_t slotIndex_ = 0;
    int32_t x_ = 0, y_ = 0;
    int32_t vx_ = 0, vy_ = 0;
    int32_t remainderX_ = 0, remainderY_ = 0;
    int32_t frameCounter_ = 0;
    int32_t bodyFrame_ = CPoseTable::kFirstIdleBody;
    int32_t height_ = 0;
    int32_t climbDirection_ = 0;
    int32_t drawLayer_ = 6;
    uint8_t active_ = 0;
    uint8_t selected_ = 0;
    uint8_t held_ = 0;
    uint8_t busy_ = 0;
    int32_t facing_ = 0;
    int32_t head_ = 0;
    int32_t bodyPosition_ = eBodyPosition_Upright;
    int32_t carriedItem_ = -1;
    BehaviorId behavior_ = 0;
    char label_[kLabelSize] = {};
    CVillagerLikes likes_;
    CVillagerDislikes dislikes_;
};

#pragma once
// One member of the tribe: its records, its queue of actions, its place and
// motion on the map, its animation state, what it carries and up to four timed
// attachments that follow it around. The village manager owns 150 of them and
// addresses each by its slot index.
#include <cstdint>

#include "engine/types.h"
#include "sim/villagers/action_queue.h"
#include "sim/behaviours/behavior_args.h"
#include "sim/villagers/pose_table.h"
#include "sim/villagers/villager_attachment.h"
#include "sim/villagers/villager_ids.h"
#include "sim/villagers/villager_records.h"
#include "sim/world/path_finder.h"

struct CVillagerTimedEffect {
    CVillagerAttachment* source = nullptr;
    int32_t handle = -1;
    int32_t dx = 0;
    int32_t dy = 0;
    uint32_t endTime = 0;    // game clock; 0 = until removed
    uint32_t startTime = 0;  // speed-scaled clock
};

class CVillager {
public:
    static constexpr int kWidth = 40;
    static constexpr int kHeight = 65;
    static constexpr int kFeetX = 20;
    static constexpr int kFeetY = 55;
    static constexpr int kMaxAttachments = 4;
    static constexpr int kLabelSize = 40;
    // Where a fresh slot stands.
    static constexpr ruaPoint kResetPosition{1047, 1129};

    CVillager();

    // Life cycle.
    void Reset();
    void Create(int familyIndex, int skill, int skillValue, int sex, int age, const char* fatherName,
                const char* motherName, int fatherClothes, int fatherLook, int motherClothes, int motherLook, int x,
                int y, bool randomLooks);
    void CloneFrom(const CVillager& source);
    bool Save(CVillagerSaveRecord& record) const;
    bool Load(const CVillagerSaveRecord& record);

    // Behaviour and actions.
    // Stores id as the current behaviour, then runs its script with the
    // block; false when the id has no script (the id is stored all the same).
    bool StartBehavior(BehaviorId id, const CBehaviorArgs& args = CBehaviorArgs());
    void SetBehaviorLabel(const char* text);
    void SetBehaviorLabelId(int stringId);
    int GetBehavior() const { return behavior_; }
    const char* GetBehaviorLabelText() const { return label_; }
    void StartNewBehavior() { actions_.StartHead(*this); }
    void NextAction() { actions_.PopHead(*this, true); }
    void ClearActions() { actions_.Clear(*this); }
    CActionQueue& GetActions() { return actions_; }
    const CActionQueue& GetActions() const { return actions_; }
    void Update();

    // The PlanTo family: one action each, at the back of the queue unless a
    // priority other than ePriority_Normal is given. Appending never starts
    // anything.
    void PlanToWander(int seconds, int speed);
    void PlanToWait(int seconds, int body);
    void PlanToWait(int seconds, int body, HeadDirection head);
    void PlanToWait(int seconds, int body, int facing, int head);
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
    void PlanToShakeHead(int seconds, int body);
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

    // Start handlers of the actions.
    void StartIdle();
    void StartWander(CAction& a);
    void StartWait(CAction& a);
    void StartGo(CAction& a);
    void StartSwim(CAction& a);
    void StartDance();
    void StartWork();
    void StartClimb(CAction& a);
    void StartDive(CAction& a);
    void StartJump(CAction& a);
    void StartBend();
    void StartHide();
    // Mating and healing.
    void StartEmbrace(CAction& a);
    void UpdateEmbrace(CAction& a);
    void StartHeal(CAction& a);

    // Mating and sickness (mating.cpp). Of the two, the female conceives by
    // the male; the second form is the one the scripts and events call.
    static void Conceive(CVillager& a, CVillager& b);
    void Conceive(CVillager& partner, int flag);
    // On the mother: nothing unless the village may grow.
    void BecomePregnant(int fatherFamily, int skill, int value, const char* fatherName, int fatherLook,
                        int fatherClothes);
    // Once per age unit: whether the villager is (or stays) sick.
    bool RollSickness();
    // Types 29-38 and 40: stand still and play the type's pose.
    void StartPose(int type);
    // Frame handlers.
    void UpdateWander(CAction& a);
    void UpdateWait(CAction& a);
    void UpdateGo(CAction& a);
    void UpdateFollowPath(CAction& a);
    void UpdateSwim(CAction& a);
    void UpdateDance();
    void UpdateClimb(CAction& a);
    void UpdateDive(CAction& a);
    void UpdateJump(CAction& a);
    // The burial of the body in the behaviour table's target slot; true when done.
    bool BuryTargetBody();
    void MakeFootprints();
    void MakeDust();
    // The walking animation's step from the velocity.
    void SetWalkStep();
    // Feet on this point would stand where a walk may not go.
    bool CannotStand(ruaPoint feet) const;

    // Position and motion.
    int GetX() const { return x_; }
    int GetY() const { return y_; }
    void SetX(int x) { x_ = x; }
    void SetY(int y) { y_ = y; }
    ruaPoint GetPosition() const { return ruaPoint(x_, y_); }
    void SetPosition(ruaPoint p) {
        x_ = p.x;
        y_ = p.y;
    }
    ruaPoint GetFeetPoint() const;
    void SetFeetPoint(int x, int y);
    float GetDrawScale() const;
    ruaPoint GetScaledSize() const;
    int GetVelocityX() const { return vx_; }
    int GetVelocityY() const { return vy_; }
    void SetVelocityX(int v) { vx_ = v; }
    void SetVelocityY(int v) { vy_ = v; }
    int GetRemainderX() const { return remX_; }
    int GetRemainderY() const { return remY_; }
    void SetSpeed(int speed);
    void StopMoving();
    void FaceMovement();
    void ResetPose();
    bool SetHeadDirection(int head);
    void SetFacing(int facing) { facing_ = facing; }
    void SetBodyPosition(int p) { bodyPosition_ = p; }
    void SetBodyFrame(int f) { bodyFrame_ = f; }
    void SetDrawLayer(int layer) { drawLayer_ = layer; }
    void SetHeight(int h) { height_ = h; }
    int GetBodyFrame() const { return bodyFrame_; }
    int GetHeight() const { return height_; }
    int GetDrawLayer() const { return drawLayer_; }
    int GetFacing() const { return facing_; }
    int GetHead() const { return head_; }
    int GetBodyPosition() const { return bodyPosition_; }
    int GetClimbDirection() const { return climbDirection_; }
    int GetFrameCounter() const { return frameCounter_; }
    CPosePlayer& GetPosePlayer() { return pose_; }
    // Clears the movement fields the queue's clearing resets.
    void ClearMotion();

    // Flags.
    bool IsActive() const { return active_ != 0; }
    void SetActive(bool v) { active_ = v; }
    bool IsSelected() const { return selected_ != 0; }
    void SetSelected(bool v) { selected_ = v; }
    bool IsHeld() const { return held_ != 0; }
    void SetHeld(bool v) { held_ = v; }
    bool IsBusy() const { return busy_ != 0; }
    void SetBusy(bool v) { busy_ = v; }
    int GetIndex() const { return slot_; }
    void SetSlotIndex(int slot) { slot_ = slot; }

    // Records.
    CVillagerIdentity& GetIdentity() { return identity_; }
    const CVillagerIdentity& GetIdentity() const { return identity_; }
    CVillagerPhysiology& GetPhysiology() { return physiology_; }
    const CVillagerPhysiology& GetPhysiology() const { return physiology_; }
    CVillagerSkills& GetSkills() { return skills_; }
    const CVillagerSkills& GetSkills() const { return skills_; }
    bool IsDead() const { return physiology_.IsDead(); }

    // Likes and dislikes.
    bool Likes(int topic) const { return likes_.Contains(topic); }
    bool Dislikes(int topic) const { return dislikes_.Contains(topic); }
    void AddLike(int topic);
    void AddDislike(int topic);
    void RemoveDislikeTopic(int topic) { dislikes_.Remove(topic); }
    const CVillagerLikes& GetLikes() const { return likes_; }
    const CVillagerDislikes& GetDislikes() const { return dislikes_; }
    // The topics as the detail screen lists them; valid until the next
    // likes (or dislikes) text of any villager is asked for.
    const char* GetLikesText() const { return likes_.GetText(); }
    const char* GetDislikesText() const { return dislikes_.GetText(); }

    // Carried item.
    bool SetCarriedItem(int item);
    void SetCarriedItemRaw(int item) { carried_ = item; }
    int GetCarriedItem() const { return carried_; }

    // The player's hand.
    void OnPickedUp();
    void OnDropped();

    // Timed attachments.
    bool AddTimedEffect(CVillagerAttachment* source, int handle, int dx, int dy, int seconds);
    void RemoveTimedEffect(CVillagerAttachment* source, int* handle);
    // Lets the item go without releasing it, for an owner that keeps it on
    // (the hive takes over the smoking stick's smoke); false when the
    // villager does not carry it.
    bool DetachTimedEffect(CVillagerAttachment* source, int handle);
    void RemoveAllTimedEffects();
    bool HasTimedEffect(const CVillagerAttachment* source, int handle) const;
    int GetTimedEffectCount() const { return attachmentCount_; }
    const CVillagerTimedEffect& GetTimedEffect(int i) const { return attachments_[i]; }

    // The villager's "oh" sound id (child, man or woman voice by family).
    int GetVoiceSound() const;
    void PlayVoice() const;

    // Portraits for the screens.
    void DrawPortrait();
    void DrawParentsPortraits();
    void DrawPortraitAt(int x, int y);

    // The movement step that every moving handler shares: velocity into the
    // remainder, its whole pixels into the position.
    void SubPixelStep();
    // The whole-pixel move the next step would make, without making it.
    ruaPoint PeekStep() const;

private:
    void Append(const CAction& action, ePriority priority = ePriority_Normal) {
        actions_.Add(action, priority != ePriority_Normal);
    }
    void AppendTimed(CAction action, int seconds);
    void UpdateAttachments();
    // Under a few potions a villager sparkles now and then.
    void SparkleUnderPotion();
    void RemoveAttachmentAt(int i);
    void ChooseStartSpot(int x, int y);

    CActionQueue actions_;
    CVillagerIdentity identity_;
    CVillagerPhysiology physiology_;
    CVillagerSkills skills_;
    CPosePlayer pose_;
    int32_t slot_ = 0;
    int32_t x_ = 0, y_ = 0;
    int32_t vx_ = 0, vy_ = 0;
    int32_t remX_ = 0, remY_ = 0;
    int32_t frameCounter_ = 0;
    int32_t bodyFrame_ = 17;
    int32_t height_ = 0;
    int32_t climbDirection_ = 0;
    int32_t drawLayer_ = 6;
    uint8_t active_ = 0;
    uint8_t selected_ = 0;
    uint8_t held_ = 0;
    uint8_t busy_ = 0;
    int32_t facing_ = 0;
    int32_t head_ = 0;
    int32_t bodyPosition_ = 0;
    int32_t carried_ = -1;
    int32_t behavior_ = -1;
    char label_[kLabelSize] = {};
    CVillagerTimedEffect attachments_[kMaxAttachments];
    int32_t attachmentCount_ = 0;
    CVillagerLikes likes_;
    CVillagerDislikes dislikes_;
    CPathFinder path_;

    friend class CActionQueue;
};

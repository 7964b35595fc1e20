#pragma once
// One member of the tribe: its records, its queue of actions, its place and
// motion on the map, its animation state, what it carries and up to four timed
// attachments that follow it around. The village manager owns 150 of them and
// addresses each by its slot index.
#include <cstdint>

#include "engine/types.h"
#include "sim/villagers/action_queue.h"
#include "sim/villagers/pose.h"
#include "sim/villagers/villager_attachment.h"
#include "sim/villagers/villager_records.h"
#include "sim/world/path_finder.h"

enum BodyPosition : int {
    eBodyPosition_Upright = 0,
    eBodyPosition_Bent = 1,
    eBodyPosition_Sitting = 2,
    eBodyPosition_Working = 3,
    eBodyPosition_Hidden = 4,
    eBodyPosition_Still = 5,
    eBodyPosition_Climbing = 6,
    eBodyPosition_Diving = 7,
    eBodyPosition_Jumping = 8,
    eBodyPosition_Lying = 9,
    eBodyPosition_PointingNE = 10,
    eBodyPosition_PointingSE = 11,
    eBodyPosition_PointingSW = 12,
    eBodyPosition_PointingNW = 13,
    eBodyPosition_ReachingN = 14,
    eBodyPosition_ReachingS = 15,
    eBodyPosition_Watching = 16,
};

enum Direction : int {
    eDirection_Northeast = 0,
    eDirection_Southeast = 1,
    eDirection_Southwest = 2,
    eDirection_Northwest = 3,
    eDirection_North = 4,
    eDirection_East = 5,
    eDirection_South = 6,
    eDirection_West = 7,
};

enum HeadDirection : int {
    eHeadDirection_Northeast = 0,
    eHeadDirection_Southeast = 1,
    eHeadDirection_Southwest = 2,
    eHeadDirection_Northwest = 3,
    eHeadDirection_SouthSoutheast = 4,
    eHeadDirection_South = 5,
    eHeadDirection_SouthSouthwest = 6,
};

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
    bool StartBehavior(int id, const void* args);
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

    // Appenders this class's own code uses.
    void PlanToWait(int seconds, int body, int facing, int head);
    void PlanToWait(int seconds, int body) { PlanToWait(seconds, body, -1, -1); }
    void PlanToGo(int x, int y, int speed, int priority);
    void PlanToGo(ruaPoint p, int speed, int priority) { PlanToGo(p.x, p.y, speed, priority); }
    void PlanToFollowPath(int x, int y, int speed);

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
    void UpdateAttachments();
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

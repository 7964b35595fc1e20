#pragma once
// A villager's plan: up to 80 small actions, the head of which is running.
// Behaviour scripts and game code append actions with the villager's PlanTo
// methods; the head is started once when it becomes the head, advanced once a
// frame, and ends when its end time has passed or its handler moves on.
//
// Handlers run while the queue is being walked and may clear it, pop it or
// insert at its front: a handler gets its own record (the head) and the
// dispatchers never read a record again after a handler that can change
// the queue.
#include <cstdint>
#include <string>

class CVillager;

enum ActionType : int32_t {
    eAction_None = 0,
    eAction_Wander = 1,
    eAction_Wait = 2,
    eAction_Go = 3,
    eAction_FollowPath = 4,
    eAction_Swim = 5,
    eAction_Dance = 6,
    eAction_Learn = 7,
    eAction_Work = 8,
    eAction_Climb = 9,
    eAction_Dive = 10,
    eAction_Jump = 11,
    eAction_Bend = 12,
    eAction_Embrace = 13,
    eAction_Hide = 14,
    eAction_Carry = 15,
    eAction_Drop = 16,
    eAction_CollectJobResult = 17,
    eAction_EmitParticles = 18,
    eAction_EmitParticlesNearby = 19,
    eAction_SpawnRareCollectible = 20,
    eAction_ShakeHead = 21,
    eAction_Heal = 22,
    eAction_PlaySound = 23,
    eAction_StopSound = 24,
    eAction_BuryBody = 25,
    eAction_Say = 26,
    eAction_WorkOnPuzzle = 27,
    eAction_ResetPuzzle = 28,
    eAction_ReachAndWatch = 29,
    eAction_SpinClockwise = 30,
    eAction_SpinCounterClockwise = 31,
    eAction_DanceStepsA = 32,
    eAction_DanceStepsB = 33,
    eAction_ReachUp = 34,
    eAction_LieDown = 35,
    eAction_Inspect = 36,
    eAction_PointAndLookAround = 37,
    eAction_ReachUpAndDown = 38,
    eAction_PlayPose = 39,
    eAction_BendRepeatedly = 40,
    eAction_StartBehavior = 41,
};
constexpr int kActionTypeCount = 42;

// How an action's time runs out.
enum class ActionTiming : uint8_t {
    None,     // an empty slot or an unknown type
    Timed,    // the end time holds a duration until the action starts
    Instant,  // acts once on its first frame, popped on the next
    Open,     // ends only through its own handler
};

struct CActionTypeInfo {
    const char* name;  // for dumps and debug pages
    ActionTiming timing;
    int8_t params;  // parameters the type uses (p1 ...)
};

// The type's row; an unknown type gives the empty slot's row.
const CActionTypeInfo& GetActionTypeInfo(int type);

struct CAction {
    static constexpr int kParams = 9;

    int32_t type = eAction_None;
    // p1 ... p9; a float travels as its bit pattern, a flag in the low byte.
    int32_t p[kParams] = {};
    // 0: no limit; else a game-clock second (a duration until started).
    uint32_t endTime = 0;

    CAction() = default;
    explicit CAction(int32_t t) : type(t) {}

    static int32_t FloatBits(float f);
    static float BitsFloat(int32_t bits);
};

class CActionQueue {
public:
    static constexpr int kCapacity = 80;
    static constexpr int kSlots = kCapacity;

    CActionQueue() = default;

    // Back (front false): the first empty slot; a full queue drops the action.
    // Front: every record moves back one slot (the 80th is lost) and the
    // action becomes the head; it is not started.
    void Add(const CAction& action, bool front);
    // The villager takes its neutral stance, the rest moves up, the busy
    // flag is cleared; with startNext the new head (even an empty one) starts.
    void PopHead(CVillager& villager, bool startNext);
    // Empties every slot, the label and the busy flag, stands the villager
    // still and upright, and leaves it carrying its baby when pregnant.
    void Clear(CVillager& villager);
    // Clear, and no idle time either.
    void Reset(CVillager& villager);
    // The head's start: a timed action's duration becomes an end time. A
    // head started before (a group start runs the script's start and then
    // starts the queue again) runs its start handler again but keeps the end
    // time it has, which is already a time on the clock.
    void StartHead(CVillager& villager);
    // The head's frame: movement handlers, or an instant action's effect.
    void UpdateHead(CVillager& villager);
    // The action tick, once per frame: an expired head gives way to the next,
    // an empty queue waits its idle second.
    void Update(CVillager& villager);
    // Aims the villager's feet at (x, y) at that speed.
    static void HeadTowards(CVillager& villager, int x, int y, int speed);
    // The outcome of the head without playing it: a go puts the feet on its
    // target, a carry hands over the item; others do nothing.
    void ApplyHeadResult(CVillager& villager);
    // A fresh plan carried a few steps ahead at once, then the villager put
    // on a free spot and the queue emptied (village_operations.cpp).
    void ReplanAndPlace(CVillager& villager);

    // End time set and strictly before the game clock.
    bool IsHeadExpired() const;
    bool IsEmpty() const { return slots_[0].type == eAction_None; }
    bool IsHeadWaiting() const { return slots_[0].type == eAction_Wait; }
    int Count() const;
    const CAction& GetHead() const { return slots_[0]; }
    // Slot i (0-79); an empty record outside the queue.
    const CAction& Get(int i) const;
    // The head record for its own handler to read and write its parameters
    // (valid until the handler changes the queue).
    CAction& Head() { return slots_[0]; }
    CAction& At(int i) { return slots_[i < 0 || i >= kCapacity ? 0 : i]; }

    uint32_t GetIdleUntil() const { return idleUntil_; }
    void SetIdleUntil(uint32_t t) { idleUntil_ = t; }

    // One line for tests and the debug pages: each action as its name and
    // used parameters, "/end" for an end time, separated by blanks; "-" when
    // empty. Example: "go(100,512,640) wait(2,-1,-1)/5 carry(12)".
    std::string Dump() const;

    // The choice of the next behaviour once the queue has stood empty for a
    // second, and its choosers: each returns true when it dealt with the
    // choice (usually by starting a behaviour), false when the caller goes on.
    void ChooseNextBehavior(CVillager& villager);
    bool ChooseChildBehavior(CVillager& villager);
    bool ChooseRainReaction(CVillager& villager);
    bool ChooseParentBehavior(CVillager& villager);
    // The skill to work at now, or -1.
    int ChooseSkillToPractise(CVillager& villager);
    bool StartUnsure(CVillager& villager);
    bool ChooseChoreBehavior(CVillager& villager);
    bool ChooseLeisureBehavior(CVillager& villager);
    bool ChooseCuriosityBehavior(CVillager& villager);
    bool ChooseReflectiveBehavior(CVillager& villager);
    bool ChooseLonelyBehavior(CVillager& villager);
    bool ChooseChiefBehavior(CVillager& villager);
    bool ChooseSickBehavior(CVillager& villager);

    // Skills and jobs. The learning roll: true when the practice succeeded.
    bool TrainSkill(CVillager& villager, int skill);
    // The job at the work place the player assigned; true when the choice
    // is dealt with.
    bool WorkAtAssignedObject(CVillager& villager);
    // The chief's supervision of its work place.
    bool ChiefDirectWork(CVillager& villager);
    // A job of the villager's own choosing for the skill; true when one started.
    bool PractiseSkill(CVillager& villager, int skill);
    // One round of the work the villager would have done while the game was
    // closed, its results booked at once.
    void DoOfflineWork(CVillager& villager);

    // What one job step earned, by job number 24-43; others do nothing.
    void CollectJobResult(CVillager& villager, int job);
    // Carries out the whole queue at once without walking or waiting, then
    // clears it; a chain of behaviours that keeps adding actions stops after
    // kFastForwardLimit actions.
    static constexpr int kFastForwardLimit = 400;
    void FastForwardQueue(CVillager& villager);

private:
    // The instant effects of types 18-28 (particles, collectibles, sounds,
    // remarks, puzzles).
    void PerformEffect(CVillager& villager, const CAction& action);

    CAction slots_[kCapacity];
    // Beside each record, whether it has been started as the head; the
    // records themselves have no room for it. Moves with its record.
    bool started_[kCapacity] = {};
    uint32_t idleUntil_ = 0;
};

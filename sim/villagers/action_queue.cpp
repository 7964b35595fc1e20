/*
 * Runs a villager's plan as a fixed array whose slot 0 is the action in progress. Update is the
 * frame entry: it pops an expired head and starts the next, passes a live head to UpdateHead, or
 * counts down an idle second and asks for a new behaviour. StartHead turns a duration into a time
 * on the game clock, and IsHeadExpired later compares against it. Slots are filled without gaps
 * from the front, so the first empty type marks the end of the plan. The started flags lie in a
 * parallel array and have to move with their records.
 */
#include "sim/villagers/action_queue.h"

#include <cstdio>
#include <cstring>

#include "sim/behaviours/behavior_args.h"
#include "sim/villagers/pose_table.h"
#include "sim/villagers/villager.h"
#include "sim/villagers/villager_clock.h"

namespace {

using T = ActionTiming;

// Rows are indexed by the ActionType number, so their order must follow the enum. The timing
// decides how StartHead and UpdateHead treat the type, and the last number is how many parameters
// Dump prints.
constexpr CActionTypeInfo kTypes[kActionTypeCount] = {
    {"none", T::None, 0},          {"wander", T::Timed, 1},        {"wait", T::Timed, 3},
    {"go", T::Open, 4},            {"path", T::Open, 4},           {"swim", T::Timed, 1},
    {"dance", T::Timed, 0},        {"learn", T::Instant, 1},       {"work", T::Timed, 0},
    {"climb", T::Open, 1},         {"dive", T::Open, 5},           {"jump", T::Open, 2},
    {"bend", T::Timed, 0},         {"embrace", T::Open, 0},        {"hide", T::Timed, 0},
    {"carry", T::Instant, 1},      {"drop", T::Instant, 0},        {"job", T::Instant, 1},
    {"particles", T::Instant, 3},  {"particlesnear", T::Instant, 3}, {"rare", T::Instant, 0},
    {"shakehead", T::Timed, 3},    {"heal", T::Open, 0},           {"sound", T::Instant, 3},
    {"stopsound", T::Instant, 0},  {"bury", T::Instant, 0},        {"say", T::Instant, 1},
    {"puzzle", T::Instant, 2},     {"resetpuzzle", T::Instant, 1}, {"reachwatch", T::Timed, 0},
    {"spincw", T::Timed, 0},       {"spinccw", T::Timed, 0},       {"stepsa", T::Timed, 0},
    {"stepsb", T::Timed, 0},       {"reachup", T::Timed, 0},       {"liedown", T::Timed, 0},
    {"inspect", T::Timed, 0},      {"pointlook", T::Timed, 0},     {"reachupdown", T::Timed, 0},
    {"pose", T::Timed, 3},         {"bendmore", T::Timed, 0},      {"behavior", T::Open, 9},
};

// The pose each of types 29-38 plays.
constexpr int kPoseOfType29[10] = {
    CPoseTable::ePose_ReachAndWatch, CPoseTable::ePose_SpinClockwise,      CPoseTable::ePose_SpinCounterClockwise,
    CPoseTable::ePose_DanceStepsA,   CPoseTable::ePose_DanceStepsB,        CPoseTable::ePose_ReachUp,
    CPoseTable::ePose_LieDown,       CPoseTable::ePose_Inspect,            CPoseTable::ePose_PointAndLookAround,
    CPoseTable::ePose_ReachUpAndDown};

// Gives Get something lasting to refer to when the index is out of range.
const CAction kEmpty;

}  // namespace

const CActionTypeInfo& GetActionTypeInfo(int type) {
    return (type >= 0 && type < kActionTypeCount) ? kTypes[type] : kTypes[0];
}

// Copies the bits and does not convert the value: 1.0f becomes 1065353216, and BitsFloat turns
// that back into 1.0f.
int32_t CAction::FloatBits(float f) {
    int32_t bits;
    std::memcpy(&bits, &f, 4);
    return bits;
}

float CAction::BitsFloat(int32_t bits) {
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

// --- queue operations -------------------------------------------------------

void CActionQueue::Add(const CAction& action, bool front) {
    if (!front) {
        for (int i = 0; i < kCapacity; ++i)
            if (slots_[i].type == eAction_None) {
                slots_[i] = action;
                started_[i] = false;
                return;
            }
        return;  // full: the action is dropped
    }
    // Shifting starts at the far end so that no record is overwritten before it has been copied.
    // The started flag travels along, so an interrupted head that returns to the front keeps its
    // end time instead of having the clock added twice.
    for (int i = kCapacity - 1; i > 0; --i) {
        slots_[i] = slots_[i - 1];
        started_[i] = started_[i - 1];
    }
    slots_[0] = action;
    started_[0] = false;
}

void CActionQueue::PopHead(CVillager& villager, bool startNext) {
    villager.ResetPose();
    for (int i = 0; i + 1 < kCapacity; ++i) {
        slots_[i] = slots_[i + 1];
        started_[i] = started_[i + 1];
    }
    // Type none is enough to mark the slot empty; its old parameters stay behind and carry no
    // meaning.
    slots_[kCapacity - 1].type = eAction_None;
    slots_[kCapacity - 1].endTime = 0;
    started_[kCapacity - 1] = false;
    villager.SetBusy(false);
    if (startNext) StartHead(villager);
}

// The idle time is left alone here; Reset is the variant that also zeroes it.
void CActionQueue::Clear(CVillager& villager) {
    for (CAction& slot : slots_) {
        slot.type = eAction_None;
        slot.endTime = 0;
    }
    for (bool& started : started_) started = false;
    villager.SetBehaviorLabel("");
    villager.SetBusy(false);
    villager.ClearMotion();
    villager.SetCarriedItem(villager.GetPhysiology().IsPregnant() ? kItemBaby : -1);
}

void CActionQueue::Reset(CVillager& villager) {
    Clear(villager);
    idleUntil_ = 0;
}

int CActionQueue::Count() const {
    int n = 0;
    while (n < kCapacity && slots_[n].type != eAction_None) ++n;
    return n;
}

const CAction& CActionQueue::Get(int i) const { return (i >= 0 && i < kCapacity) ? slots_[i] : kEmpty; }

bool CActionQueue::IsHeadExpired() const {
    uint32_t end = slots_[0].endTime;
    // The comparison is strict: an end time of 100 expires when the clock reads 101. An end time
    // of 0 never expires.
    return end != 0 && end < GameClock();
}

// --- dispatch ---------------------------------------------------------------

void CActionQueue::StartHead(CVillager& villager) {
    const int type = slots_[0].type;
    // A start-behaviour action (41) is turned away here without being marked as started;
    // UpdateHead carries it out on its frame.
    if (type < 0 || type > eAction_BendRepeatedly) return;
    // With a duration of 5 at clock 1000 the end time becomes 1005. Starting the same head again
    // leaves 1005 in place because its started flag is set.
    if (GetActionTypeInfo(type).timing == ActionTiming::Timed && !started_[0]) {
        // 0 would mean "no limit": a started timed action always ends.
        uint32_t end = slots_[0].endTime + GameClock();
        slots_[0].endTime = end != 0 ? end : 1;
    }
    started_[0] = true;
    // The handlers read and write their own record, the head.
    CAction& head = slots_[0];
    switch (type) {
        case eAction_None: villager.StartIdle(); break;
        case eAction_Wander: villager.StartWander(head); break;
        case eAction_Wait: villager.StartWait(head); break;
        case eAction_Go: villager.StartGo(head); break;
        case eAction_Swim: villager.StartSwim(head); break;
        case eAction_Dance: villager.StartDance(); break;
        case eAction_Work: villager.StartWork(); break;
        case eAction_Climb: villager.StartClimb(head); break;
        case eAction_Dive: villager.StartDive(head); break;
        case eAction_Jump:
            if (villager.Dislikes(kTopicJumping))
                villager.NextAction();
            else
                villager.StartJump(head);
            break;
        case eAction_Bend: villager.StartBend(); break;
        case eAction_Embrace: villager.StartEmbrace(head); break;
        case eAction_Hide: villager.StartHide(); break;
        case eAction_ShakeHead:
            villager.StartWait(head);
            villager.GetPosePlayer().Start(CPoseTable::ePose_ShakeHead, false, 0.0f);
            break;
        case eAction_Heal: villager.StartHeal(head); break;
        case eAction_PlayPose:
            // Only the low byte of the second parameter holds the flag, so the other bytes are
            // masked off.
            villager.GetPosePlayer().Start(head.p[0], (head.p[1] & 0xFF) != 0, CAction::BitsFloat(head.p[2]));
            break;
        default:
            if ((type >= eAction_ReachAndWatch && type <= eAction_ReachUpAndDown) || type == eAction_BendRepeatedly)
                villager.StartPose(type);
            break;  // 4, 7, 15-20, 23-28: nothing to start
    }
}

// Types with a movement handler return from the switch. Timed types without a case, such as work
// or bend, do nothing per frame and simply run until their end time. Instant types fall through to
// the effects below.
void CActionQueue::UpdateHead(CVillager& villager) {
    CAction& head = slots_[0];
    switch (head.type) {
        case eAction_Wander: villager.UpdateWander(head); return;
        case eAction_Wait: villager.UpdateWait(head); return;
        case eAction_Go: villager.UpdateGo(head); return;
        case eAction_FollowPath: villager.UpdateFollowPath(head); return;
        case eAction_Swim: villager.UpdateSwim(head); return;
        case eAction_Dance: villager.UpdateDance(); return;
        case eAction_Climb: villager.UpdateClimb(head); return;
        case eAction_Dive: villager.UpdateDive(head); return;
        case eAction_Jump: villager.UpdateJump(head); return;
        case eAction_Embrace: villager.UpdateEmbrace(head); return;
        case eAction_StartBehavior: {
            // The block is copied out of the queue before the queue is cleared
            // and refilled by the new behaviour's script.
            const int id = head.p[0];
            CBehaviorArgs args;
            // The behaviour id takes the first of the nine parameters, so kInts must not exceed 8.
            for (int i = 0; i < CBehaviorArgs::kInts; ++i) args.SetInt(i, head.p[1 + i]);
            Clear(villager);
            villager.StartBehavior(id, args);
            return;
        }
        case eAction_BuryBody:
            // The burial is tried again each frame until it succeeds; only then is the action
            // marked for popping.
            if (villager.BuryTargetBody()) slots_[0].endTime = 1;
            return;
        default: break;
    }
    if (GetActionTypeInfo(head.type).timing != ActionTiming::Instant) return;
    // The end time lies in the past from now on: the next frame pops it.
    const CAction action = head;
    // Marked before the effect runs, because an effect may change the queue and slot 0 could then
    // hold another action. The mark is 1 because 0 would mean no limit.
    slots_[0].endTime = 1;
    switch (action.type) {
        case eAction_Learn: TrainSkill(villager, action.p[0]); break;
        case eAction_Carry: villager.SetCarriedItem(action.p[0]); break;
        case eAction_Drop: villager.SetCarriedItem(-1); break;
        case eAction_CollectJobResult: CollectJobResult(villager, action.p[0]); break;
        default: PerformEffect(villager, action); break;
    }
}

void CActionQueue::Update(CVillager& v) {
    // A frame that pops only starts the next head; that head gets its first UpdateHead on the
    // following frame.
    if (IsHeadExpired()) {
        v.SetBusy(false);
        PopHead(v, true);
        if (IsEmpty()) {
            v.SetBehaviorLabelId(261);
            v.SetBusy(false);
        }
    } else if (IsEmpty()) {
        uint32_t now = GameClock();
        // If the queue is found empty at clock 200, the idle time becomes 201 and the choice is
        // made once the clock reaches it. It is zeroed before choosing, so a choice that starts
        // nothing leads to another wait and another try.
        if (idleUntil_ != 0 && idleUntil_ <= now) {
            idleUntil_ = 0;
            v.SetBodyPosition(16);
            v.SetBodyFrame(16);
            v.SetFacing(6);
            ChooseNextBehavior(v);
        } else if (idleUntil_ == 0) {
            idleUntil_ = now + 1;
        }
    } else {
        UpdateHead(v);
    }
}

void CActionQueue::HeadTowards(CVillager& v, int x, int y, int speed) {
    ruaPoint feet = v.GetFeetPoint();
    // The velocity is the plain offset to the target: feet at (100, 200) and a target of (130,
    // 160) give (30, -40). The speed is passed on separately.
    v.SetVelocityX(x - feet.x);
    v.SetVelocityY(y - feet.y);
    v.SetSpeed(speed);
}

void CActionQueue::ApplyHeadResult(CVillager& villager) {
    const CAction head = slots_[0];
    if (head.type == eAction_Go)
        villager.SetFeetPoint(head.p[1], head.p[2]);
    else if (head.type == eAction_Carry)
        villager.SetCarriedItem(head.p[0]);
}

std::string CActionQueue::Dump() const {
    std::string out;
    for (const CAction& a : slots_) {
        if (a.type == eAction_None) break;
        const CActionTypeInfo& info = GetActionTypeInfo(a.type);
        // The longest entry is a behaviour with nine parameters: 10 characters up to the bracket,
        // 107 for the numbers and commas, 1 for the closing bracket and 11 for the end time, 129
        // in all. A longer name or more parameters must still fit, since n is used as an offset
        // into the buffer.
        char buf[160];
        int n = std::snprintf(buf, sizeof buf, "%s%s(", out.empty() ? "" : " ", info.name);
        for (int i = 0; i < info.params; ++i)
            n += std::snprintf(buf + n, sizeof buf - static_cast<size_t>(n), i ? ",%d" : "%d", a.p[i]);
        n += std::snprintf(buf + n, sizeof buf - static_cast<size_t>(n), ")");
        if (a.endTime != 0) std::snprintf(buf + n, sizeof buf - static_cast<size_t>(n), "/%u", a.endTime);
        out += buf;
    }
    return out.empty() ? "-" : out;
}

#include "sim/villagers/action_queue.h"

#include "sim/villagers/villager.h"
#include "sim/villagers/villager_clock.h"

namespace {
bool IsTimed(int t) {
    return t == 1 || t == 2 || t == 5 || t == 6 || t == 8 || t == 12 || t == 14 || t == 21 || (t >= 29 && t <= 40);
}
}  // namespace

void CActionQueue::Add(const CAction& action, bool front) {
    if (front) {
        for (int i = kSlots - 1; i > 0; --i) slots_[i] = slots_[i - 1];
        slots_[0] = action;
        return;
    }
    for (CAction& s : slots_)
        if (s.type == 0) {
            s = action;
            return;
        }
}

int CActionQueue::Count() const {
    int n = 0;
    while (n < kSlots && slots_[n].type != 0) ++n;
    return n;
}

void CActionQueue::PopHead(CVillager& v, bool startNext) {
    v.ResetPose();
    for (int i = 0; i + 1 < kSlots; ++i) slots_[i] = slots_[i + 1];
    slots_[kSlots - 1].type = 0;
    slots_[kSlots - 1].endTime = 0;
    v.SetBusy(false);
    if (startNext) StartHead(v);
}

void CActionQueue::Clear(CVillager& v) {
    for (CAction& s : slots_) {
        s.type = 0;
        s.endTime = 0;
    }
    v.SetBehaviorLabel("");
    v.SetBusy(false);
    v.ClearMotion();
    v.SetCarriedItem(v.GetPhysiology().IsPregnant() ? 3 : -1);
}

void CActionQueue::Reset(CVillager& v) {
    Clear(v);
    idleUntil_ = 0;
}

bool CActionQueue::IsHeadExpired() const { return slots_[0].endTime != 0 && slots_[0].endTime < GameClock(); }

void CActionQueue::HeadTowards(CVillager& v, int x, int y, int speed) {
    ruaPoint feet = v.GetFeetPoint();
    v.SetVelocityX(x - feet.x);
    v.SetVelocityY(y - feet.y);
    v.SetSpeed(speed);
}

void CActionQueue::StartHead(CVillager& v) {
    CAction& a = slots_[0];
    int t = a.type;
    if (t > 40) return;
    if (IsTimed(t)) a.endTime += GameClock();
    switch (t) {
    case 0: v.StartIdle(); break;
    case 1: v.StartWander(a); break;
    case 2: v.StartWait(a); break;
    case 3: v.StartGo(a); break;
    case 5: v.StartSwim(a); break;
    case 6: v.StartDance(); break;
    case 8: v.StartWork(); break;
    case 9: v.StartClimb(a); break;
    case 10: v.StartDive(a); break;
    case 11:
        if (v.Dislikes(48))
            v.NextAction();
        else
            v.StartJump(a);
        break;
    case 12: v.StartBend(); break;
    case 14: v.StartHide(); break;
    case 21:
        v.StartWait(a);
        v.GetPosePlayer().Start(16, false, 0.0f);
        break;
    case 39: {
        float step;
        static_assert(sizeof step == sizeof a.p[2]);
        __builtin_memcpy(&step, &a.p[2], sizeof step);
        v.GetPosePlayer().Start(a.p[0], (a.p[1] & 0xFF) != 0, step);
        break;
    }
    default:
        if ((t >= 29 && t <= 38) || t == 40) v.StartPose(t);
        break;
    }
}

void CActionQueue::UpdateHead(CVillager& v) {
    CAction& a = slots_[0];
    switch (a.type) {
    case 1: v.UpdateWander(a); break;
    case 2: v.UpdateWait(a); break;
    case 3: v.UpdateGo(a); break;
    case 4: v.UpdateFollowPath(a); break;
    case 5: v.UpdateSwim(a); break;
    case 6: v.UpdateDance(); break;
    case 9: v.UpdateClimb(a); break;
    case 10: v.UpdateDive(a); break;
    case 11: v.UpdateJump(a); break;
    case 15:
        a.endTime = 1;
        v.SetCarriedItem(a.p[0]);
        break;
    case 16:
        a.endTime = 1;
        v.SetCarriedItem(-1);
        break;
    case 25:
        if (v.BuryTargetBody()) a.endTime = 1;
        break;
    case 7: case 17: case 18: case 19: case 20: case 23: case 24: case 26: case 27: case 28:
        a.endTime = 1;
        break;
    case 41: {
        int behavior = a.p[0];
        int32_t args[8];
        for (int i = 0; i < 8; ++i) args[i] = a.p[1 + i];
        Clear(v);
        v.StartBehavior(behavior, args);
        break;
    }
    default: break;
    }
}

void CActionQueue::Update(CVillager& v) {
    if (IsHeadExpired()) {
        v.SetBusy(false);
        PopHead(v, true);
        if (IsEmpty()) {
            v.SetBehaviorLabelId(261);
            v.SetBusy(false);
        }
    } else if (IsEmpty()) {
        uint32_t now = GameClock();
        if (idleUntil_ != 0 && idleUntil_ <= now) {
            idleUntil_ = 0;
            v.SetBodyPosition(16);
            v.SetBodyFrame(16);
            v.SetFacing(6);
            // The choice of the next behaviour runs here.
        } else if (idleUntil_ == 0) {
            idleUntil_ = now + 1;
        }
    } else {
        UpdateHead(v);
    }
}

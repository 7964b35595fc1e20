// The PlanTo family: each appends one action record to the villager's queue.
// Appending never starts anything; a script ends with StartNewBehavior.
#include <cstring>

#include "sim/villagers/villager.h"
#include "sim/world/content_map.h"
#include "sim/world/waypoints.h"

namespace {

// Fills p from index 0 in the order of the list, so the order written at each call is the layout
// that a reader of the action has to follow: {speed, x, y} puts speed in p[0] and y in p[2]. Slots
// past the list keep what the CAction constructor left there. The length is not checked, so the
// list must fit in p.
CAction Make(int type, std::initializer_list<int32_t> params = {}) {
    CAction a(type);
    int i = 0;
    for (int32_t v : params) a.p[i++] = v;
    return a;
}

// A random unblocked cell of the object, (0, 0) when it has none; drawn
// when the go is queued.
ruaPoint ObjectTarget(ObjectId object) {
    ruaPoint cell(0, 0);
    CContentMap::GetInstance().FindRandomCellOfObject(&cell, object);
    return cell;
}

}  // namespace

// A timed action holds its duration as end time until it starts.
void CVillager::AppendTimed(CAction action, int seconds) {
    // The field holds a plain count here, 5 for five seconds, so it must not be compared with a
    // clock before the action has started. The cast also means seconds must not be negative: -1
    // would become 4294967295.
    action.endTime = static_cast<uint32_t>(seconds);
    Append(action);
}

void CVillager::PlanToWander(int seconds, int speed) {
    AppendTimed(Make(eAction_Wander, {speed}), seconds);
}

void CVillager::PlanToWait(int seconds, int body) { PlanToWait(seconds, body, -1, -1); }

// The third argument is the head here but the facing in the four-argument form; the facing is
// passed on as -1.
void CVillager::PlanToWait(int seconds, int body, HeadDirection head) { PlanToWait(seconds, body, -1, head); }

void CVillager::PlanToWait(int seconds, int body, int facing, int head) {
    AppendTimed(Make(eAction_Wait, {body, facing, head}), seconds);
}

// The record keeps the coordinates and not the object, so a later change in the map does not move
// the target, and two plans for one object may lead to different cells.
void CVillager::PlanToGo(ObjectId object, int speed, ePriority priority) {
    PlanToGo(ObjectTarget(object), speed, priority);
}

void CVillager::PlanToGo(WaypointId waypoint, int speed, ePriority priority) {
    PlanToGo(CWaypoints::GetInstance().GetPoint(waypoint), speed, priority);
}

// The offset is added now, in world units: a waypoint at (400, 300) with offset (-10, 5) queues a
// go to (390, 305).
void CVillager::PlanToGo(WaypointId waypoint, ruaPoint offset, int speed, ePriority priority) {
    ruaPoint p = CWaypoints::GetInstance().GetPoint(waypoint);
    PlanToGo(p.x + offset.x, p.y + offset.y, speed, priority);
}

void CVillager::PlanToGo(ruaPoint point, int speed, ePriority priority) { PlanToGo(point.x, point.y, speed, priority); }

// The other PlanToGo forms all end here. Speed comes last in the call but first in the record.
void CVillager::PlanToGo(int x, int y, int speed, ePriority priority) {
    Append(Make(eAction_Go, {speed, x, y}), priority);
}

// Uses the same slots as a go, but the priority is fixed at high and the caller cannot choose it.
void CVillager::PlanToFollowPath(int x, int y, int speed) {
    Append(Make(eAction_FollowPath, {speed, x, y}), ePriority_High);
}

void CVillager::PlanToSwim(int seconds, bool floating) {
    AppendTimed(Make(eAction_Swim, {floating ? 1 : 0}), seconds);
}

void CVillager::PlanToDance(int seconds) { AppendTimed(CAction(eAction_Dance), seconds); }
// Plans without a seconds parameter bypass AppendTimed, so their endTime stays as CAction set it.
void CVillager::PlanToLearn(int skill) { Append(Make(eAction_Learn, {skill})); }
void CVillager::PlanToWork(int seconds) { AppendTimed(CAction(eAction_Work), seconds); }
void CVillager::PlanToClimb(int targetHeight) { Append(Make(eAction_Climb, {targetHeight})); }

void CVillager::PlanToDive(int pose, int height, int facing, int landing) {
    Append(Make(eAction_Dive, {pose, height, facing, landing}));
}

void CVillager::PlanToJump(int height) { Append(Make(eAction_Jump, {height})); }
void CVillager::PlanToBend(int seconds) { AppendTimed(CAction(eAction_Bend), seconds); }
void CVillager::PlanToEmbrace() { Append(Make(eAction_Embrace)); }
void CVillager::PlanToHide(int seconds) { AppendTimed(CAction(eAction_Hide), seconds); }
void CVillager::PlanToCarry(int item) { Append(Make(eAction_Carry, {item})); }
void CVillager::PlanToDrop() { Append(Make(eAction_Drop)); }
void CVillager::PlanToCollectJobResult(int job) { Append(Make(eAction_CollectJobResult, {job})); }

void CVillager::PlanToEmitParticles(int kind, int x, int y) { Append(Make(eAction_EmitParticles, {kind, x, y})); }

// Unlike the waypoint offset, dx and dy are stored unresolved; no position is added when the
// action is queued.
void CVillager::PlanToEmitParticlesNearby(int kind, int dx, int dy) {
    Append(Make(eAction_EmitParticlesNearby, {kind, dx, dy}));
}

void CVillager::PlanToSpawnRareCollectible() { Append(Make(eAction_SpawnRareCollectible)); }

// Fills the same three slots as a wait that is given only a body.
void CVillager::PlanToShakeHead(int seconds, int body) {
    AppendTimed(Make(eAction_ShakeHead, {body, -1, -1}), seconds);
}

void CVillager::PlanToHeal(ePriority priority) { Append(Make(eAction_Heal), priority); }

// The slots are int32_t, so the volume goes through FloatBits; a plain conversion would cut 0.5 to
// 0. Code that reads p[1] must reverse this.
void CVillager::PlanToPlaySound(int sound, float volume, int kind) {
    Append(Make(eAction_PlaySound, {sound, CAction::FloatBits(volume), kind}));
}

void CVillager::PlanToStopSound() { Append(Make(eAction_StopSound)); }
// The argument is ignored and the record names no body.
void CVillager::PlanToBuryBody(int) { Append(Make(eAction_BuryBody)); }
void CVillager::PlanToSay(int stringId) { Append(Make(eAction_Say, {stringId})); }
void CVillager::PlanToWorkOnPuzzle(int puzzle, int param) { Append(Make(eAction_WorkOnPuzzle, {puzzle, param})); }
void CVillager::PlanToResetPuzzle(int puzzle) { Append(Make(eAction_ResetPuzzle, {puzzle})); }
void CVillager::PlanToReachAndWatch(int seconds) { AppendTimed(CAction(eAction_ReachAndWatch), seconds); }
void CVillager::PlanToSpinClockwise(int seconds) { AppendTimed(CAction(eAction_SpinClockwise), seconds); }
void CVillager::PlanToSpinCounterClockwise(int seconds) { AppendTimed(CAction(eAction_SpinCounterClockwise), seconds); }
void CVillager::PlanToDanceStepsA(int seconds) { AppendTimed(CAction(eAction_DanceStepsA), seconds); }
void CVillager::PlanToDanceStepsB(int seconds) { AppendTimed(CAction(eAction_DanceStepsB), seconds); }
void CVillager::PlanToReachUp(int seconds) { AppendTimed(CAction(eAction_ReachUp), seconds); }
void CVillager::PlanToLieDown(int seconds) { AppendTimed(CAction(eAction_LieDown), seconds); }
void CVillager::PlanToInspect(int seconds) { AppendTimed(CAction(eAction_Inspect), seconds); }
void CVillager::PlanToPointAndLookAround(int seconds) { AppendTimed(CAction(eAction_PointAndLookAround), seconds); }
void CVillager::PlanToReachUpAndDown(int seconds) { AppendTimed(CAction(eAction_ReachUpAndDown), seconds); }

// The step is a float in p[2], packed like the sound volume.
void CVillager::PlanToPlayPose(int seconds, int pose, bool reverse, float step) {
    AppendTimed(Make(eAction_PlayPose, {pose, reverse ? 1 : 0, CAction::FloatBits(step)}), seconds);
}

void CVillager::PlanToBendRepeatedly(int seconds) { AppendTimed(CAction(eAction_BendRepeatedly), seconds); }

void CVillager::PlanToStartBehavior(BehaviorId id, const CBehaviorArgs& args) {
    CAction a = Make(eAction_StartBehavior, {id});
    // p[0] holds the behaviour, so argument i moves up by one: argument 2 lands in p[3]. p
    // therefore needs room for kInts + 1 values.
    for (int i = 0; i < CBehaviorArgs::kInts; ++i) a.p[1 + i] = args.GetInt(i);
    Append(a);
}

// The start and frame handlers of the action types: how a villager walks,
// waits, swims, climbs, jumps, dives, dances and works. The queue's
// dispatchers call them; a handler not written yet does nothing.
#include "sim/villagers/villager.h"

void CVillager::StartWander() {}
void CVillager::StartWait(int body, int facing, int head) {
    (void)body;
    (void)facing;
    (void)head;
}
void CVillager::StartGo() {}
void CVillager::StartSwim() {}
void CVillager::StartDance() {}
void CVillager::StartWork() { StartPose(CPoseTable::ePose_Work, false, 0.0f); }
void CVillager::StartClimb() {}
void CVillager::StartDive() {}
void CVillager::StartJump() {}
void CVillager::StartBend() { StartPose(CPoseTable::ePose_Bend, false, 0.0f); }
void CVillager::StartEmbrace() {}
void CVillager::StartHide() {}
void CVillager::StartHeal() {}

void CVillager::UpdateWander() {}
void CVillager::UpdateWait() {}
void CVillager::UpdateGo() {}
void CVillager::UpdateFollowPath() {}
void CVillager::UpdateSwim() {}
void CVillager::UpdateDance() {}
void CVillager::UpdateClimb() {}
void CVillager::UpdateDive() {}
void CVillager::UpdateJump() {}
void CVillager::UpdateEmbrace() {}

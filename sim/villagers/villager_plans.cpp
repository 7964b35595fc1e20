#include "sim/villagers/villager.h"

void CVillager::PlanToWait(int seconds, int body, int facing, int head) {
    CAction a;
    a.type = 2;
    a.p[0] = body;
    a.p[1] = facing;
    a.p[2] = head;
    a.endTime = static_cast<uint32_t>(seconds);
    actions_.Add(a, false);
}

void CVillager::PlanToGo(int x, int y, int speed, int priority) {
    CAction a;
    a.type = 3;
    a.p[0] = speed;
    a.p[1] = x;
    a.p[2] = y;
    actions_.Add(a, priority == ePriority_High);
}

void CVillager::PlanToFollowPath(int x, int y, int speed) {
    CAction a;
    a.type = 4;
    a.p[0] = speed;
    a.p[1] = x;
    a.p[2] = y;
    actions_.Add(a, true);
}

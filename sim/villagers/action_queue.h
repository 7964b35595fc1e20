#pragma once
// A villager's queue of up to 80 small actions; the head is the running one.
#include <cstdint>

class CVillager;

enum ePriority : int {
    ePriority_Normal = 0,
    ePriority_High = 1,
};

struct CAction {
    int32_t type = 0;
    int32_t p[9] = {};
    uint32_t endTime = 0;
};

class CActionQueue {
public:
    static constexpr int kSlots = 80;

    void Add(const CAction& action, bool front);
    void PopHead(CVillager& villager, bool startNext);
    void Clear(CVillager& villager);
    void Reset(CVillager& villager);
    void StartHead(CVillager& villager);
    void UpdateHead(CVillager& villager);
    // The action tick, once per frame.
    void Update(CVillager& villager);
    bool IsHeadExpired() const;
    bool IsEmpty() const { return slots_[0].type == 0; }
    bool IsHeadWaiting() const { return slots_[0].type == 2; }
    CAction& Head() { return slots_[0]; }
    const CAction& Get(int i) const { return slots_[i]; }
    CAction& At(int i) { return slots_[i]; }
    int Count() const;

    static void HeadTowards(CVillager& villager, int x, int y, int speed);

private:
    CAction slots_[kSlots];
    uint32_t idleUntil_ = 0;
};

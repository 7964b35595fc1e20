#pragma once
// Cells of the content map that take over a walking villager and send it
// another way (the diving rock's path round the cliff).
class CVillager;

enum RedirectorId : int {
    eRedirector_None = 0,
    eRedirector_DivingRock = 1,
};

class CRedirectors {
public:
    static constexpr int kCount = 2;
    using Handler = void (*)(CVillager& villager);

    static CRedirectors& GetInstance();

    // Runs the redirector's handler; false when it has none (ids outside 0-1 too).
    bool Dispatch(CVillager& villager, int id);
    // Puts the four legs round the diving rock at the front of the queue and
    // starts the first.
    static void OnDivingRock(CVillager& villager);
    // True for a walk that is itself a leg of a reroute: walking it over
    // redirector cells must not reroute again.
    static bool IsRerouteLeg(const int* params);

    static const char* GetName(int id);

    // The mark a reroute leg carries in its fifth parameter, unused by walks.
    static constexpr int kRerouteMark = 0x52524C47;

private:
    CRedirectors();
    void SetEntry(int id, Handler handler);
    Handler handlers_[kCount] = {};
};

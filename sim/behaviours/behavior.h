#pragma once
// The behaviour table: one script per BehaviorId that fills a villager's queue.
class CVillager;

class CBehavior {
public:
    static constexpr int kCount = 200;
    using Script = bool (*)(CVillager& villager, const void* args);

    static CBehavior& GetInstance();
    // False when the id has no script.
    bool Execute(CVillager& villager, int id, const void* args);
    void SetEntry(int id, Script script);
    static int GetTargetVillager();
    static void SetTargetVillager(int slot);

private:
    CBehavior() = default;
    Script scripts_[kCount] = {};
};

#pragma once
// The plans that villagers draw on the chalkboard at the ruins (puzzle 18,
// which never completes): first the bath's, and once the bath is repaired
// the statue's. Found plans fade in as a drawing on the map; the bath's
// repair and the statue's raising wipe them away.
#include <cstdint>

#include "engine/types.h"
#include "sim/puzzles/puzzle.h"

class ruaImage;

class CBuildingPlans : public CPuzzle {
public:
    static constexpr int kRecordSize = 2;
    static constexpr ruaPoint kDrawnAt{265, 1266};
    static constexpr float kFadeStep = 0.01f;

    static CBuildingPlans& GetInstance();

    void Reset() override;
    void LoadResources() override;
    int Load(const uint8_t* src, int room) override;
    int Save(uint8_t* dst, int room) override;
    void Draw(int key) override;
    void QueueDraw() override;
    void Update() override;
    // One drawing session: the plans of whatever is to be built next.
    void OnVillagerAction(CVillager* villager, int param) override;

    bool HasAnyPlans() const { return bathPlans_ != 0 || statuePlans_ != 0; }
    bool HasBathPlans() const { return bathPlans_ != 0; }
    bool HasStatuePlans() const { return statuePlans_ != 0; }
    float GetOpacity() const { return opacity_; }

private:
    CBuildingPlans() = default;

    uint8_t bathPlans_ = 0;
    uint8_t statuePlans_ = 0;
    float opacity_ = 0.0f;
    ruaImage* bathImage_ = nullptr;
    ruaImage* statueImage_ = nullptr;
};

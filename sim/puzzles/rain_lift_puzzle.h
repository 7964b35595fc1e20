#pragma once
// The ancient lift at the foot of the eastern cliff, driven by rain water
// (puzzle 5). Once an adept builder has repaired it, its height follows the
// island's wetness; a villager standing on its platform rides up with it,
// and each ride to the top sets a fruit falling at the orchard.
#include <cstdint>

#include "engine/types.h"
#include "sim/puzzles/puzzle.h"

class ruaImage;
class ruaImageGrid;
class CVillager;

class CRainLiftPuzzle : public CPuzzle {
public:
    static constexpr int kRecordSize = 12;
    static constexpr int kLevels = 8;
    static constexpr ruaPoint kLiftAt{1477, 845};
    static constexpr ruaPoint kBrokenAt{1520, 824};
    // The rider's feet at level 0, raised by level.
    static constexpr ruaPoint kRiderBase{1657, 966};
    static constexpr int kRaise[kLevels] = {0, -6, -21, -31, -41, -50, -56, -60};
    static constexpr ruaPoint kFruitAt{1687, 966};
    static constexpr int kFruitHeight = 150;
    static constexpr int kRidingBehavior = 109;
    static constexpr int kBrokenLiftHotspot = 6;
    static constexpr int kPlatformHotspot = 7;

    static CRainLiftPuzzle& GetInstance();

    void Reset() override;
    void LoadResources() override;
    int Load(const uint8_t* src, int room) override;
    int Save(uint8_t* dst, int room) override;
    void ApplyToWorld() override;
    void Draw(int key) override;
    void QueueDraw() override;
    // The level from the wetness, and the rider carried with it.
    void Update() override;
    void OnVillagerAction(CVillager* villager, int) override { OnLiftUsed(villager); }
    void OnComplete() override;

    // The repair step of a villager at the broken lift, or the ride of one
    // standing on the platform.
    void OnLiftUsed(CVillager* villager);
    bool IsRepaired() const;

    int GetLevel() const { return level_; }
    int GetPreviousLevel() const { return previous_; }
    int GetRider() const { return rider_; }
    // The level of that wetness, once repaired.
    static int LevelForWetness(int wetness);

private:
    CRainLiftPuzzle() = default;
    // Villagers may step onto the platform.
    static void OpenPlatform();

    int32_t level_ = 0;
    int32_t previous_ = -1;
    int32_t rider_ = -1;
    ruaImageGrid* lift_ = nullptr;
    ruaImage* broken_ = nullptr;
};

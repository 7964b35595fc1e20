#pragma once
// The bee hive above the village. Its bees chase off anyone who meddles with
// it until a villager lays a smoking stick at the hive: the smoke calms them
// for good and puzzle 1 completes. From then on the hive fills slowly with
// honey, which villagers carry to the food bin.
#include <cstdint>

#include "engine/types.h"
#include "game/game_speed.h"
#include "sim/progress/drop_targets.h"
#include "sim/puzzles/puzzle.h"

class ruaImageGrid;

class CBeehivePuzzle : public CPuzzle, public CDropHandler {
public:
    static constexpr int kRecordSize = 16;
    static constexpr ruaPoint kHive{1140, 387};
    static constexpr int kBees = 3;
    static constexpr int kMaxHoney = 3000;
    static constexpr int kStartHoney = 500;
    // A stick laid at the hive smokes this long on the scaled clock.
    static constexpr uint32_t kSmokeSeconds = 300;

    static CBeehivePuzzle& GetInstance();

    void Reset() override;
    void LoadResources() override;
    int Load(const uint8_t* src, int room) override;
    int Save(uint8_t* dst, int room) override;
    void ApplyToWorld() override;
    void Draw(int key) override;
    void QueueDraw() override;
    void Update() override;
    void OnComplete() override;

    bool OnPickUp(CVillager* villager, int itemId) override;
    void OnPutDown(CVillager* villager, int itemId) override;
    int FindItemAt(CVillager*, int, int) override { return -1; }

    // An unset timer is no smoke, also in the first second of a new game.
    bool IsSmoking() const { return smoke_.IsSet() && !smoke_.IsExpired(); }
    bool AreBeesSwarming() const { return bees_[0] != -1; }
    bool IsCalmed() const { return (calmed_ & 0xff) != 0; }
    bool HasEnoughHoney() const { return honey_ >= 10; }
    // What the villagers' choice of a job asks: more than enough.
    bool HasHoney() const { return honey_ > 10; }
    int GetHoney() const { return honey_; }
    void SetHoney(int honey) { honey_ = honey < 0 ? 0 : honey; }
    uint32_t GetLastGrowth() const { return lastGrowth_; }
    const CGameTimer& GetSmokeTimer() const { return smoke_; }
    int GetSmokeEmitter() const { return smokeEmitter_; }
    int GetSmokeSound() const { return smokeSound_; }
    int GetBee(int i) const { return i >= 0 && i < kBees ? bees_[i] : -1; }

    // Three bees ride on the villager for five seconds, buzzing.
    void AttachBees(CVillager* villager);
    // The hive's own smoke and its crackle, when it has none; the bees go.
    void StartSmoke();
    void StopSmoke();

private:
    CBeehivePuzzle() = default;
    void ReleaseBees();
    void LayStick(CVillager& villager);
    void DeliverHoney();

    CGameTimer smoke_;
    uint32_t lastGrowth_ = 0;
    int32_t honey_ = kStartHoney;
    // The saved word as it was read: only its low byte means calmed.
    uint32_t calmed_ = 0;
    int32_t smokeEmitter_ = -1;
    int32_t smokeSound_ = -1;
    int32_t bees_[kBees] = {-1, -1, -1};
    ruaImageGrid* items_ = nullptr;
};

#pragma once
// The village fire pit. Villagers lay firewood and dry grass in the pit and
// light it; the fire then burns for 72000 normal-speed seconds unless it is
// fed more wood (which starts the burn afresh) or doused with water. The
// first wood, the first kindling and the first lighting are the three steps
// of puzzle 20; every later fire needs all three again. The pit also owns
// the smoke the water makes and counts the seconds the island's fires have
// burnt, which the ash key waits for.
#include <cstdint>

#include "engine/types.h"
#include "game/game_speed.h"
#include "sim/progress/drop_targets.h"
#include "sim/puzzles/puzzle.h"

class ruaImage;
class ruaImageGrid;

class CFirePuzzle : public CPuzzle, public CDropHandler {
public:
    static constexpr int kRecordSize = 20;
    static constexpr ruaPoint kPit{901, 1032};
    // A fire burns this long on the scaled clock.
    static constexpr uint32_t kBurnSeconds = 72000;
    // Water makes the pit steam this long.
    static constexpr uint32_t kSoakSeconds = 600;
    // The pourings that put a burning fire out, and that leave the pit soaked.
    static constexpr int kDousingWater = 4;
    static constexpr int kSoakingWater = 12;

    static CFirePuzzle& GetInstance();

    void Reset() override;
    void LoadResources() override;
    int Load(const uint8_t* src, int room) override;
    int Save(uint8_t* dst, int room) override;
    void ApplyToWorld() override;
    void Draw(int key) override;
    void QueueDraw() override;
    void Update() override;
    void OnVillagerAction(CVillager* villager, int param) override;
    void OnComplete() override;

    bool OnPickUp(CVillager* villager, int itemId) override;
    void OnPutDown(CVillager* villager, int itemId) override;
    int FindItemAt(CVillager* villager, int x, int y) override;

    // Empty and cold: no wood, no kindling, no water, no timers.
    void ResetPit();
    // The burning fire's flames, smoke and crackle.
    void Light();
    // Out: no flames, no crackle, no burn time left.
    void Extinguish();
    // One puff of smoke over the pit (a lighting refused in the rain).
    void PuffSmoke();

    // An unset timer is no fire, also in the first second of a new game.
    bool IsBurning() const { return burn_.IsSet() && !burn_.IsExpired(); }
    uint32_t GetBurnSecondsLeft() const { return burn_.GetSecondsLeft(); }
    bool HasWood() const { return wood_ != 0; }
    bool HasKindling() const { return kindling_ != 0; }
    uint32_t GetTotalBurnSeconds() const { return totalBurn_; }
    int GetWaterCount() const { return water_; }
    bool IsDousedOrOut() const { return water_ < kSoakingWater && (water_ >= kDousingWater || !IsBurning()); }
    bool IsSoaked() const { return water_ >= kSoakingWater; }
    int GetSmokeEmitter() const { return smoke_; }
    const CGameTimer& GetBurnTimer() const { return burn_; }
    const CGameTimer& GetSoakTimer() const { return soak_; }

private:
    CFirePuzzle() = default;
    void ReleaseSmoke();
    void StartSmoke(ruaPoint at, int rate);
    // The world's side of the fire, without its state: what ApplyToWorld
    // builds again from the record.
    void ClearEffects();

    uint8_t kindling_ = 0;
    uint8_t wood_ = 0;
    CGameTimer burn_;
    CGameTimer soak_;
    uint32_t totalBurn_ = 0;
    int32_t water_ = 0;
    int32_t smoke_ = -1;
    ruaImage* woodImage_ = nullptr;
    ruaImageGrid* items_ = nullptr;
};

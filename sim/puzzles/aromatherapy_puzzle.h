#pragma once
// Six herb burners in a ring on the island. Villagers first lay herbs on a
// burner, then light it with a smoking stick; with all six lit the island's
// air keeps the villagers healthier.
#include <cstdint>

#include "engine/types.h"
#include "sim/progress/drop_targets.h"
#include "sim/puzzles/puzzle.h"

class ruaImageGrid;

class CAromatherapyPuzzle : public CPuzzle, public CDropHandler {
public:
    static constexpr int kBurners = 6;
    static constexpr int kRecordSize = 12;
    // The behaviour that lights the burners with the stick.
    static constexpr int kLightingBehavior = 175;
    static constexpr int kSmokeKind = 8;

    static CAromatherapyPuzzle& GetInstance();

    void Reset() override;
    void LoadResources() override;
    int Load(const uint8_t* src, int room) override;
    int Save(uint8_t* dst, int room) override;
    // The smoke over every lit burner, made anew.
    void ApplyToWorld() override;
    void Draw(int key) override;
    void QueueDraw() override;
    // A work step on burner param: herbs first, then the light.
    void OnVillagerAction(CVillager* villager, int burner) override;
    void OnComplete() override;

    bool OnPickUp(CVillager* villager, int itemId) override;
    void OnPutDown(CVillager* villager, int itemId) override;
    int FindItemAt(CVillager*, int, int) override { return -1; }

    // The burners' indexes in order and their number.
    int ListBurnersWithoutHerbs(int out[kBurners]) const;
    int ListUnlitBurners(int out[kBurners]) const;
    // Where villagers stand to tend burner i.
    static ruaPoint GetBurnerPosition(int i);
    bool AllBurnersHaveHerbs() const;
    bool HasHerbs(int i) const { return IsBurner(i) && burners_[i].hasHerbs != 0; }
    bool IsLit(int i) const { return IsBurner(i) && burners_[i].lit != 0; }

private:
    CAromatherapyPuzzle() = default;
    static bool IsBurner(int i) { return i >= 0 && i < kBurners; }

    struct Burner {
        uint8_t hasHerbs = 0;
        uint8_t lit = 0;
    };
    Burner burners_[kBurners];
    ruaImageGrid* image_ = nullptr;
};

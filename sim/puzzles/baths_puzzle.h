#pragma once
// The ancient bath. Builders repair it a run at a time (puzzle 7); once
// repaired it fills with water, becomes a place to swim and wipes the plans
// of it off the chalkboard drawing.
#include "sim/puzzles/puzzle.h"

class CBathsPuzzle : public CPuzzle {
public:
    // The work place whose supervision by the chief doubles a run.
    static constexpr int kChiefWork = 22;

    static CBathsPuzzle& GetInstance();

    void Reset() override {}
    // A placeholder byte: the counter is the bath's whole state.
    int Load(const uint8_t*, int) override { return 1; }
    int Save(uint8_t*, int room) override { return room < 1 ? 0 : 1; }
    void ApplyToWorld() override;
    // One repair run.
    void OnVillagerAction(CVillager* villager, int param) override;
    void OnComplete() override;

    bool IsRepaired() const;

private:
    CBathsPuzzle() = default;
};

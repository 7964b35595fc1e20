#pragma once
// The robe in the amphitheatre: the villager who tries it on and fits it
// becomes the tribe's chief. Whether a chief lives is the village's own
// business; puzzle 0 only records that the first chief was made.
#include "sim/puzzles/puzzle.h"

class CChiefPuzzle : public CPuzzle {
public:
    static CChiefPuzzle& GetInstance();

    void Reset() override {}
    // A placeholder byte: nothing is kept.
    int Load(const uint8_t*, int) override { return 1; }
    int Save(uint8_t*, int room) override { return room < 1 ? 0 : 1; }
    // The robe put on: the villager is chief, the village celebrates and the
    // new chief may use the once-a-day places at once.
    void OnVillagerAction(CVillager* villager, int param) override;
    void OnComplete() override;

private:
    CChiefPuzzle() = default;
};

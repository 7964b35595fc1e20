#pragma once
// The sharks off the north shore. A villager under the shark charm carries
// the charmer's vial into the ocean; when the charm has worked the sharks are
// gone for good.
#include <cstdint>

#include "sim/progress/drop_targets.h"
#include "sim/puzzles/puzzle.h"

class CSharksPuzzle : public CPuzzle, public CDropHandler {
public:
    static constexpr int kVial = 47;  // eCarrying_SharkCharmerVial
    static constexpr int kRecordSize = 1;

    static CSharksPuzzle& GetInstance();

    void Reset() override { sharksGone_ = 0; }
    int Load(const uint8_t* src, int room) override;
    int Save(uint8_t* dst, int room) override;
    void OnComplete() override;

    bool OnPickUp(CVillager*, int) override { return true; }
    void OnPutDown(CVillager* villager, int itemId) override;
    int FindItemAt(CVillager*, int, int) override { return -1; }

    bool AreSharksGone() const { return sharksGone_ != 0; }

private:
    CSharksPuzzle() = default;
    uint8_t sharksGone_ = 0;
};

#pragma once
// The alchemy table beside the restored lab. Gatherers lay herbs on its three
// places; an alchemist carries them one by one into the brewing pot. The
// table also keeps the time at which a brewed potion is thrown away, and
// notices when the alchemist walks off before the brew.
#include <cstdint>

#include "sim/progress/drop_targets.h"
#include "sim/puzzles/puzzle.h"

class ruaImageGrid;

class CAlchemyTable : public CPuzzle, public CDropHandler {
public:
    static constexpr int kPlaces = 3;
    // How long a brewed potion waits in the pot, in game-clock seconds.
    static constexpr int kPotionSeconds = 300;
    // The behaviours that gather herbs and that brew.
    static constexpr int kGatherBehavior = 115;
    static constexpr int kAlchemyBehavior = 111;

    static CAlchemyTable& GetInstance();

    void Reset() override;
    void LoadResources() override;
    // A placeholder byte: nothing is read, but neither herbs in the pot nor a
    // potion survive a load.
    int Load(const uint8_t* src, int room) override;
    int Save(uint8_t* dst, int room) override;
    void Draw(int key) override;
    void QueueDraw() override;
    void Update() override;

    bool OnPickUp(CVillager* villager, int itemId) override;
    void OnPutDown(CVillager* villager, int itemId) override;
    int FindItemAt(CVillager*, int, int) override { return -1; }

    bool HasEnoughHerbs() const { return herbCount_ >= kPlaces; }
    int GetHerbsNeeded() const { return kPlaces - herbCount_; }
    int GetHerbCount() const { return herbCount_; }
    // The item on place i (0-2), -1 when empty or no such place.
    int GetSlotItem(int i) const { return i >= 0 && i < kPlaces ? herbs_[i] : -1; }
    bool IsAlchemistPresent() const;
    // Null when nobody brews or the slot holds no villager.
    CVillager* GetAlchemist() const;
    void StartPotionTimer();
    // Never below 0.
    int GetSecondsLeft() const;
    uint32_t GetPotionEndTime() const { return potionEndTime_; }
    // Empties the pot and counts the herbs still on the table again.
    void ResetBrewing();

private:
    CAlchemyTable();

    uint32_t potionEndTime_ = 0;
    int32_t herbs_[kPlaces] = {-1, -1, -1};
    int32_t herbCount_ = 0;
    int32_t alchemist_ = -1;
    ruaImageGrid* image_ = nullptr;
};

#pragma once
// The strange door at the end of the cliff path and its three keys, each a
// puzzle of its own: the ash key (12) forms in the fire pit after long
// burning and can be taken once the fire is out and soaked; the cliff key
// (13) hangs where only a villager made light and springy by a potion can
// jump for it; the clam key (14) lies in a giant clam that snaps shut at
// anyone near, and only the chief takes it, by swapping in a giant pearl
// that the tribe makes in three steps. A key carried to the door completes
// its puzzle and counts towards the door (19); three keys open it.
#include <cstdint>

#include "engine/types.h"
#include "game/research_levels.h"
#include "sim/progress/drop_targets.h"
#include "sim/puzzles/puzzle.h"

class ruaImageGrid;

class CDoorKeysPuzzle : public CPuzzle, public CDropHandler, public CResearchListener {
public:
    static constexpr int kRecordSize = 40;
    static constexpr int kKeys = 3;
    enum Key { eKey_Ash, eKey_Cliff, eKey_Clam };
    enum PearlStage { ePearl_Irregular, ePearl_Rough, ePearl_Giant };
    static constexpr ruaPoint kClam{1830, 235};
    static constexpr ruaPoint kClamCentre{1870, 295};
    static constexpr ruaPoint kAshSpot{901, 1032};
    static constexpr ruaPoint kCliffKey{1945, 925};
    static constexpr ruaPoint kAshSparkle{890, 1063};
    // Where the pearl lies at each stage.
    static constexpr ruaPoint kPearlPlaces[3] = {{828, 528}, {228, 833}, {694, 1432}};
    // The ash key forms once the island's fires have burnt this long.
    static constexpr uint32_t kAshKeyBurn = 219600;
    static constexpr int kIrregularPearl = 51;
    static constexpr int kClamNear = 100;
    static constexpr int kKeyNear = 50;
    static constexpr int kPearlNear = 20;

    struct KeyState {
        ruaPoint position;
        uint8_t taken = 0;  // carried away from its place (the clam's: swapped for the pearl)
    };

    static CDoorKeysPuzzle& GetInstance();

    void Reset() override;
    // The clam's and the keys' pictures are read from their own files, not
    // through the image table.
    void LoadResources() override;
    void ReleaseResources() override;
    int Load(const uint8_t* src, int room) override;
    int Save(uint8_t* dst, int room) override;
    // The disk room lid, and the keys that were being carried put back.
    void ApplyToWorld() override;
    void Draw(int key) override;
    void QueueDraw() override;
    // The clam snaps at whoever comes near.
    void Update() override;
    void OnComplete() override;

    bool OnPickUp(CVillager* villager, int itemId) override;
    void OnPutDown(CVillager* villager, int itemId) override;
    int FindItemAt(CVillager* villager, int x, int y) override;

    // The research levels are heard, and change nothing here.
    void OnResearchLevelChanged(int, int) override {}

    int CountKeysFound() const;
    bool IsNearClam(int x, int y) const;
    bool IsOnPearl(int x, int y) const;
    // The ash key has formed but is too hot to take: the fire wants water.
    bool AshKeyNeedsWater() const;

    bool IsClamClosed() const { return clamClosed_ != 0; }
    int GetPearlStage() const { return pearlStage_; }
    const KeyState& GetKey(int key) const { return keys_[key >= 0 && key < kKeys ? key : 0]; }

private:
    CDoorKeysPuzzle();
    ~CDoorKeysPuzzle() override;
    static bool IsKey(int item);
    // The fire has burnt long enough for the ash key and is out now.
    static bool IsAshKeyCool();
    bool PickUpKey(CVillager& villager, int key);
    void MaybeSparkle();

    int32_t clamClosed_ = 0;
    int32_t pearlStage_ = ePearl_Irregular;
    KeyState keys_[kKeys];
    ruaImageGrid* clam_ = nullptr;
    ruaImageGrid* keyImages_ = nullptr;
    ruaImageGrid* items_ = nullptr;
};

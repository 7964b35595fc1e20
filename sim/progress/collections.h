#pragma once
// The island's small treasures: the pieces of four collections (turtle
// shells, coral, tablet pieces, feathers; twelve each in three tiers) and the
// pickups (mushrooms and a rarer find). Now and then one appears on the map
// for a while; a child dropped beside it fetches it, and it counts when put
// down at the research table (a collectable) or the food bin (a pickup). A
// repeat find turns into tech points; a completed collection lets the
// village grow and shows its tip.
#include <cstddef>
#include <cstdint>

#include "engine/types.h"
#include "game/saved_region.h"
#include "sim/progress/drop_targets.h"

class ruaImageGrid;

class CCollections : public CDropHandler {
public:
    static constexpr int kCollectionCount = 4;
    static constexpr int kItemsPerCollection = 12;
    static constexpr int kFirstItem = 52;
    static constexpr int kLastCollectable = 99;
    static constexpr int kMushroom = 100;
    static constexpr int kRarePickup = 101;
    static constexpr int kLastItem = 102;
    static constexpr int kFoundCount = kLastItem - kFirstItem + 1;
    static constexpr int kPlaces = 2;
    static constexpr int kMaxAreas = 8;
    static constexpr size_t kAreaRecordSize = 20;
    static constexpr size_t kAreasOffset = kFoundCount * 4;
    static constexpr size_t kAreaCountOffset = kAreasOffset + kMaxAreas * kAreaRecordSize;
    static constexpr size_t kRegionSize = kAreaCountOffset + 4;
    static_assert(kRegionSize == 368);
    // How long an item lies on the map, in game-clock seconds.
    static constexpr uint32_t kLifetime = 90;
    static constexpr int kTabletBase = 76;
    static constexpr int kTutorialItem = 64;
    static constexpr ruaPoint kTutorialPoint{1487, 620};
    // Random spots and areas are tried this often before the item is given up.
    static constexpr int kMaxTries = 64;

    struct Place {
        bool active = false;
        int32_t item = -1;
        uint32_t expiry = 0;
        ruaPoint position;
        int32_t taker = -1;
        uint32_t takeTime = 0;
    };
    struct SpawnArea {
        ruaRect area;
        int32_t baseId = 0;
    };

    static CCollections& GetInstance();
    // 52, 64, 76, 88 for collections 0-3.
    static constexpr int BaseOf(int collection) { return kFirstItem + kItemsPerCollection * collection; }

    void Reset();
    // False when all eight areas are taken.
    bool AddSpawnArea(const ruaRect& area, int baseId);
    void LoadResources();
    void ReleaseResources() {}
    bool Save(uint8_t* region, size_t size) const;
    // Refuses a negative found count (the counts before it stay taken), an
    // area count outside 0-8, a degenerate or off-map area and an unknown
    // base id; the map places stay as they were.
    bool Load(const uint8_t* region, size_t size);

    void Update();
    void QueueDraw();
    void DrawItem(int place);
    void SpawnItem();
    void SpawnRareItem();
    void PlaceTutorialItem();

    bool OnPickUp(CVillager* villager, int itemId) override;
    void OnPutDown(CVillager* villager, int itemId) override;
    int FindItemAt(CVillager* villager, int x, int y) override;

    static bool IsCollectable(int id) { return id >= kFirstItem && id <= kLastCollectable; }
    static bool IsTier1(int id) { return IsCollectable(id) && (id - kFirstItem) % kItemsPerCollection < 4; }
    static bool IsTier2(int id) {
        return IsCollectable(id) && (id - kFirstItem) % kItemsPerCollection >= 4 &&
               (id - kFirstItem) % kItemsPerCollection < 8;
    }
    static bool IsTier3(int id) { return IsCollectable(id) && (id - kFirstItem) % kItemsPerCollection >= 8; }
    bool IsCollectionComplete(int baseId) const;
    int CountFound(int id, bool tier1, bool tier2, bool tier3) const;
    int GetFoundCount(int id) const;
    int GetAreaCount() const { return areaCount_; }
    const SpawnArea& GetArea(int i) const { return areas_[i < 0 || i >= kMaxAreas ? 0 : i]; }
    const Place& GetPlace(int i) const { return places_[i < 0 || i >= kPlaces ? 0 : i]; }

private:
    CCollections() { Reset(); }
    static bool IsKnownBase(int baseId);
    // An area for the next item, or -1 when none may be used.
    int ChooseArea() const;
    bool FindSpot(const ruaRect& r, ruaPoint* out) const;
    // The item may lie on the map now: not there already, not carried, not a
    // tablet piece found before.
    bool MayPlace(int item) const;
    void Lay(int place, int item, ruaPoint at);

    Place places_[kPlaces];
    SpawnArea areas_[kMaxAreas];
    int32_t areaCount_ = 0;
    int32_t found_[kFoundCount] = {};
    ruaImageGrid* pictures_ = nullptr;
};

class CCollectionsRegion : public CSavedRegion {
public:
    void Reset() override { CCollections::GetInstance().Reset(); }
    bool Load(const uint8_t* region, size_t size) override { return CCollections::GetInstance().Load(region, size); }
    bool Save(uint8_t* region, size_t size) override { return CCollections::GetInstance().Save(region, size); }
    size_t RegionSize() const override { return CCollections::kRegionSize; }
};

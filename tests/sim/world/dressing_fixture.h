#pragma once
// What the tests of the island's dressing and creatures share: the island
// effects' set-up (images folder, headless display, virtual clock) with the
// village state the map stamps read put back to a new game's, and a
// recording draw queue that tells on which layer each entry of one kind
// came out.
#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

#include "game/draw_queue.h"
#include "game/food_store.h"
#include "game/research_levels.h"
#include "sim/progress/collections.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/birds.h"
#include "sim/world/island_scenery.h"
#include "sim/world/map_overlays.h"
#include "sim/world/sharks.h"
#include "sim/world/weather.h"
#include "tests/sim/world/effects_fixture.h"

namespace dressing_test {

// One entry of a recorded flush: its layer and its index.
struct Drawn {
    int layer;
    int index;
    bool operator==(const Drawn& o) const { return layer == o.layer && index == o.index; }
};

// Queues what queue() queues, adds a marker entry of the same kind just
// below every layer, flushes with a recorder in the kind's drawer and reads
// each entry's layer off the last marker before it. The kind's own drawer
// goes back afterwards.
template <typename QueueFn>
std::vector<Drawn> RecordLayers(int kind, QueueFn queue, void (*restore)(int, bool)) {
    constexpr int kMarker = 1000;
    constexpr int kLayers = 12;
    static std::vector<int>* sink;
    std::vector<int> order;
    sink = &order;
    CDrawQueue& q = CDrawQueue::GetInstance();
    q.Begin(0, 0, 1.0f);
    queue();
    for (int layer = 0; layer < kLayers; ++layer) q.Add(kind, kMarker + layer, layer, -1);
    q.SetDrawer(kind, [](int index, bool) { sink->push_back(index); });
    q.Flush();
    q.SetDrawer(kind, restore);
    std::vector<Drawn> out;
    int layer = -1;
    for (int index : order) {
        if (index >= kMarker)
            layer = index - kMarker;
        else
            out.push_back({layer, index});
    }
    return out;
}

inline std::ostream& operator<<(std::ostream& out, const Drawn& d) {
    return out << "{layer " << d.layer << ", " << d.index << "}";
}

class DressingTest : public effects_test::EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        StartIsland();
        // Made before any test scripts the draws: making the birds resets them.
        CBirds::GetInstance();
        ResetVillageState();
    }
    void TearDown() override {
        ResetVillageState();
        CSharks::GetInstance().Clear();
        for (int i = 0; i < CBirds::kBirds; ++i) CBirds::GetInstance().GetBird(i).active = 0;
        CMapOverlays::GetInstance().ClearMarker();
        // The image manager goes with the test: nothing may keep its pictures.
        CMapOverlays::GetInstance().FreeImages();
        CIslandScenery::GetInstance().FreeImages();
        CBirds::GetInstance().FreeImages();
        CSharks::GetInstance().FreeImage();
        EffectsTest::TearDown();
    }
    // A new game's state of everything the stamps and the scenery read.
    static void ResetVillageState() {
        CCollections::GetInstance().Reset();
        CPuzzleManager::GetInstance().ResetAll();
        CResearchLevels::GetInstance().Reset();
        CWeather::GetInstance().SetWetness(0);
        CVillagerManager::GetInstance().Init();
        CFoodStore::GetInstance().Reset();
    }
    // The collection beginning at baseId counts as complete.
    static void CompleteCollection(int baseId) {
        CCollections& c = CCollections::GetInstance();
        uint8_t region[CCollections::kRegionSize];
        ASSERT_TRUE(c.Save(region, sizeof(region)));
        for (int item = baseId; item < baseId + CCollections::kItemsPerCollection; ++item) {
            const size_t at = 4 * (item - CCollections::kFirstItem);
            region[at] = 1;
            region[at + 1] = region[at + 2] = region[at + 3] = 0;
        }
        ASSERT_TRUE(c.Load(region, sizeof(region)));
        ASSERT_TRUE(c.IsCollectionComplete(baseId));
    }
    static void RaiseTo(int area, int level) {
        while (CResearchLevels::GetInstance().GetLevel(area) < level) CResearchLevels::GetInstance().RaiseLevel(area);
    }
};

}  // namespace dressing_test

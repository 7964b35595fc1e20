#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/draw_queue.h"

namespace {

std::vector<std::pair<int, int>> g_drawn;  // (kind, index) in drawing order
std::vector<bool> g_zoomed;

void Record(int kind, int index, bool zoomed) {
    g_drawn.push_back({kind, index});
    g_zoomed.push_back(zoomed);
}
void DrawScenery(int index, bool zoomed) { Record(eDraw_Scenery, index, zoomed); }
void DrawParticle(int index, bool zoomed) { Record(eDraw_Particle, index, zoomed); }
void DrawGrave(int index, bool zoomed) { Record(eDraw_Grave, index, zoomed); }

class DrawQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_drawn.clear();
        g_zoomed.clear();
        queue.SetDrawer(eDraw_Scenery, DrawScenery);
        queue.SetDrawer(eDraw_Particle, DrawParticle);
        queue.SetDrawer(eDraw_Grave, DrawGrave);
        queue.Begin(0, 0, 1.0f);
    }
    CDrawQueue& queue = CDrawQueue::GetInstance();
};

TEST_F(DrawQueueTest, OrderByLayerThenHeightTiesInInsertionOrder) {
    queue.Add(eDraw_Particle, 1, 4, 0);
    queue.Add(eDraw_Scenery, 2, 3, 1500);  // the layer dominates the height
    queue.Add(eDraw_Particle, 3, 4, -10);  // a negative height sorts below the layer's base
    queue.Add(eDraw_Particle, 4, 4, 0);    // equal key: after the first one
    queue.Add(eDraw_Villager, 5, 1, 0);    // no drawer registered: skipped
    queue.Add(42, 6, 0, 0);                // unknown kind: skipped
    queue.Flush();
    std::vector<std::pair<int, int>> expected = {{3, 2}, {4, 3}, {4, 1}, {4, 4}};
    EXPECT_EQ(g_drawn, expected);
}

// Many entries in random order with many equal keys, layers and heights
// across their whole ranges (negative heights, layers whose sum wraps): the
// order is a stable sort's by the key as a signed number.
TEST_F(DrawQueueTest, AFullQueueSortsAsAStableSortByTheSignedKey) {
    uint32_t seed = 5;
    auto draw = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16 & 0x7fff; };
    for (int round = 0; round < 3; ++round) {
        queue.Begin(0, 0, 1.0f);
        g_drawn.clear();
        std::vector<std::pair<int32_t, int>> keys;  // key, insertion index
        for (int i = 0; i < CDrawQueue::kMaxEntries; ++i) {
            const int layer = round == 0 ? int(draw() % 3) : round == 1 ? int(draw() % 70000) - 35000 : 4;
            const int y = round == 2 ? int(draw() % 40) : int(draw()) - 16384;
            queue.Add(eDraw_Scenery, i, layer, y);
            keys.push_back({static_cast<int32_t>((static_cast<uint32_t>(layer) << 16) + static_cast<uint32_t>(y)), i});
        }
        queue.Flush();
        std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        ASSERT_EQ(g_drawn.size(), keys.size());
        for (size_t i = 0; i < keys.size(); ++i) ASSERT_EQ(g_drawn[i].second, keys[i].second) << round << " " << i;
    }
}

TEST_F(DrawQueueTest, FullQueueDropsTheRest) {
    for (int i = 0; i < CDrawQueue::kMaxEntries + 1; ++i) queue.Add(eDraw_Scenery, i, 3, 0);
    EXPECT_EQ(queue.GetCount(), CDrawQueue::kMaxEntries);
    queue.Flush();
    ASSERT_EQ(g_drawn.size(), 1024u);
    EXPECT_EQ(g_drawn.back().second, 1023);
}

TEST_F(DrawQueueTest, ViewTransformAndZoomedFlag) {
    queue.Begin(188, 61, 0.5f);
    EXPECT_EQ(queue.ScreenX(100), 238);
    EXPECT_EQ(queue.ScreenY(40), 81);
    EXPECT_EQ(queue.GetCount(), 0);
    queue.Add(eDraw_Grave, 0, 6, 34);
    queue.Flush();
    queue.Begin(0, 0, 1.0f);
    queue.Add(eDraw_Grave, 1, 6, 34);
    queue.Flush();
    EXPECT_EQ(g_zoomed, (std::vector<bool>{true, false}));
}

}  // namespace

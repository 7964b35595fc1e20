#pragma once
// The test bench that every puzzle's tests share, and the progress parts' own.
//
//   class BeehiveTest : public puzzle_test::PuzzleHarness {};
//   TEST_F(BeehiveTest, SmokeCalmsTheBees) {
//       map.Rect(100, 100, 104, 104, MapBuilder::Cell(false, eMaterial_Grass, eObject_Beehive));
//       CVillager* v = Adult(0, 820, 820);          // a grown villager, feet at (820, 820)
//       CVillager* c = Child(1, 840, 820);          // a child beside it
//       Draws({0, 99});                             // the next random draws, then 0
//       CPuzzleManager::GetInstance().SetObject(CPuzzleManager::eObject_Beehive, &beehive);
//       Advance(30);                                // 30 s on the game clock
//       EXPECT_EQ(Bubbles(), std::vector<int>{700}); // tips whose bubble was shown
//   }
//
// What it gives each test:
// - a game object on a virtual clock (Advance moves it; the speed is normal);
// - an open, featureless content map to lay out with `map` (MapBuilder);
// - scripted random draws (Draws; the bounds asked are in draws->Bounds());
// - an empty village, and Adult, Child and Elder to put chosen villagers in it;
// - every progress part back to a new game's state before and after the test:
//   the puzzle counters and their objects (objects a test installs are taken
//   out again), the island's own puzzle objects whether installed or not
//   (their item handlers always listen), tips, awards, collections,
//   statistics, food and tech points, sunny dry weather, and no particles,
//   emitters or positional sounds;
// - the tip manager's bubbles recorded instead of shown (Bubbles), and the
//   tips still waiting for a screen (PendingTips);
// - the sprite keys an object queues, in drawing order (QueuedKeys).
// RecordingPuzzle counts every call the manager makes, for the manager's own
// tests and for a puzzle's neighbours.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/byte_io.h"
#include "game/draw_queue.h"
#include "game/food_store.h"
#include "game/game_speed.h"
#include "game/statistics.h"
#include "game/tech_points.h"
#include "sim/progress/awards.h"
#include "sim/progress/collections.h"
#include "sim/progress/tip_manager.h"
#include "sim/puzzles/alchemy_lab_puzzle.h"
#include "sim/puzzles/alchemy_table.h"
#include "sim/puzzles/aromatherapy_puzzle.h"
#include "sim/puzzles/beehive_puzzle.h"
#include "sim/puzzles/building_plans.h"
#include "sim/puzzles/door_keys_puzzle.h"
#include "sim/puzzles/fire_puzzle.h"
#include "sim/puzzles/potion_brewing.h"
#include "sim/puzzles/huts_puzzle.h"
#include "sim/puzzles/orchard_puzzle.h"
#include "sim/puzzles/princess_statue_puzzle.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/puzzles/rain_lift_puzzle.h"
#include "sim/puzzles/sharks_puzzle.h"
#include "sim/puzzles/sun_disk_puzzle.h"
#include "sim/puzzles/weather_dance_puzzle.h"
#include "sim/world/particles.h"
#include "sim/world/sound_sources.h"
#include "sim/world/weather.h"
#include "tests/sim/villagers/village_fixture.h"
#include "tests/sim/world/map_fixture.h"
#include "tests/support/scripted_draws.h"

namespace puzzle_test {

class RecordingPuzzle : public CPuzzle {
public:
    explicit RecordingPuzzle(int recordSize = 1) : recordSize_(recordSize) {}
    void Reset() override { ++resets; }
    void LoadResources() override { ++resourceLoads; }
    int Load(const uint8_t* src, int room) override {
        ++loads;
        if (failLoad || room < recordSize_) return -1;
        lastLoaded.assign(src, src + recordSize_);
        return recordSize_;
    }
    int Save(uint8_t* dst, int room) override {
        ++saves;
        if (room < recordSize_) return 0;
        for (int i = 0; i < recordSize_; ++i) dst[i] = fill;
        return recordSize_;
    }
    void ApplyToWorld() override { ++applies; }
    void Draw(int key) override { drawnKeys.push_back(key); }
    void QueueDraw() override { ++queues; }
    void Update() override { ++updates; }
    void OnVillagerAction(CVillager* villager, int param) override {
        lastVillager = villager;
        params.push_back(param);
    }
    void OnComplete() override { ++completions; }

    int resets = 0, resourceLoads = 0, loads = 0, saves = 0, applies = 0, queues = 0, updates = 0, completions = 0;
    bool failLoad = false;
    uint8_t fill = 0xA5;
    std::vector<uint8_t> lastLoaded;
    std::vector<int> drawnKeys;
    std::vector<int> params;
    CVillager* lastVillager = nullptr;

private:
    int recordSize_;
};

class PuzzleHarness : public village_test::VillageFixture {
protected:
    void SetUp() override {
        VillageFixture::SetUp();
        CGameSpeed::GetInstance().ResetFromSetting(CGameSpeed::kNormal);
        Game()->SetSpeedSetting(CGameSpeed::kNormal);
        ResetProgress();
        CTipManager::GetInstance().SetBubbleRunner(RecordBubble);
    }
    void TearDown() override {
        draws.reset();
        for (int i = 0; i < CPuzzleManager::kObjects; ++i) CPuzzleManager::GetInstance().SetObject(i, nullptr);
        ResetProgress();
        CTipManager::GetInstance().SetBubbleRunner(nullptr);
        VillageFixture::TearDown();
    }

    // The next random draws are these values, then 0.
    testing_support::ScriptedDraws& Draws(std::initializer_list<int> values) {
        draws.reset();  // its end puts the real generator back, so it goes first
        draws = std::make_unique<testing_support::ScriptedDraws>(values);
        return *draws;
    }
    // Puts the object in its place in the manager and starts a new game.
    template <class T>
    T& Install(int object, T& puzzle) {
        CPuzzleManager::GetInstance().SetObject(object, &puzzle);
        CPuzzleManager::GetInstance().ResetAll();
        return puzzle;
    }
    // The tips queued for a screen and not yet shown, in slot order.
    static std::vector<int> PendingTips() {
        std::vector<int> tips;
        for (int slot = 0; slot < CTipManager::kPendingSlots; ++slot) {
            int key = -1, tip = 0;
            CTipManager::GetInstance().GetPending(slot, &key, &tip);
            if (key != -1) tips.push_back(tip);
        }
        return tips;
    }
    // The fire pit as a saved game has it: the seconds burnt in all, burning
    // (5000 s left) or out, and the waterings poured on it.
    static void LoadFire(uint32_t totalBurn, bool burning, int water) {
        uint8_t record[CFirePuzzle::kRecordSize] = {};
        ByteWriter w(record, sizeof record);
        w.U32(4, burning ? getGameClock() + 5000 : 0);
        w.U32(12, totalBurn);
        w.I32(16, water);
        ASSERT_EQ(CFirePuzzle::GetInstance().Load(record, sizeof record), CFirePuzzle::kRecordSize);
    }
    CVillager* Child(int slot, int feetX, int feetY, int age = 200) { return Adult(slot, feetX, feetY, age); }
    CVillager* Elder(int slot, int feetX, int feetY) { return Adult(slot, feetX, feetY, 1100); }

    // The sprite keys the object queues, in the order the draw queue draws
    // them; the manager's own drawer is put back afterwards.
    static std::vector<int> QueuedKeys(CPuzzle& puzzle) {
        static std::vector<int> keys;
        keys.clear();
        CDrawQueue& queue = CDrawQueue::GetInstance();
        queue.Begin(0, 0, 1.0f);
        queue.SetDrawer(eDraw_PuzzleSprite, [](int key, bool) { keys.push_back(key); });
        puzzle.QueueDraw();
        queue.Flush();
        queue.SetDrawer(eDraw_PuzzleSprite, [](int key, bool) { CPuzzleManager::GetInstance().DrawSprite(key); });
        return keys;
    }
    // The tips whose bubble the tip manager would have shown, in order.
    static std::vector<int>& Bubbles() {
        static std::vector<int> shown;
        return shown;
    }
    // Every progress part as a new game has it. A pending lost-game tip
    // survives the tips' own reset, so it is polled away first.
    static void ResetProgress() {
        CParticles::GetInstance().Clear();
        CParticleEmitters::GetInstance().Clear();
        CSoundSources::GetInstance().Clear();
        // The objects first: the huts' reset sets their counters, which the
        // manager's own reset then gives back to whatever object is installed.
        CFirePuzzle::GetInstance().Reset();
        CBeehivePuzzle::GetInstance().Reset();
        CWeatherDancePuzzle::GetInstance().Reset();
        CAlchemyLabPuzzle::GetInstance().Reset();
        CSharksPuzzle::GetInstance().Reset();
        CAromatherapyPuzzle::GetInstance().Reset();
        CPotionBrewing::GetInstance().Reset();
        CAlchemyTable::GetInstance().Reset();
        COrchardPuzzle::GetInstance().Reset();
        CHutsPuzzle::GetInstance().Reset();
        CPrincessStatuePuzzle::GetInstance().Reset();
        CBuildingPlans::GetInstance().Reset();
        CRainLiftPuzzle::GetInstance().Reset();
        CDoorKeysPuzzle::GetInstance().Reset();
        CSunDiskPuzzle::GetInstance().Reset();
        CPuzzleManager::GetInstance().ResetAll();
        CTipManager& tips = CTipManager::GetInstance();
        CTipManager::BubbleRunner quiet = [](int, int, int, int, bool, ruaScene*) { return 0; };
        tips.SetBubbleRunner(quiet);
        tips.Init();
        while (tips.Poll(0, nullptr) != -1) {
        }
        tips.Init();
        tips.SetBubbleRunner(RecordBubble);
        const uint8_t none[CAwards::kRegionSize] = {};
        CAwards::GetInstance().Load(none, sizeof none);
        CCollections::GetInstance().Reset();
        CStatistics::GetInstance().Reset();
        CFoodStore::GetInstance().Reset();
        CTechPoints::GetInstance().Reset();
        CWeather::GetInstance().SetKind(eWeather_Sunny);
        CWeather::GetInstance().SetWetness(0);
        Bubbles().clear();
    }

    testing_support::MapBuilder map;
    std::unique_ptr<testing_support::ScriptedDraws> draws;

private:
    static int RecordBubble(int tipId, int, int, int, bool, ruaScene*) {
        Bubbles().push_back(tipId);
        return 0;
    }
};

}  // namespace puzzle_test

// The rain lift: repaired by a builder's step, its level following the
// island's wetness, the rider carried up with it, a fruit at every climb to
// the top, the platform open at the bottom, and the record.
#include <gtest/gtest.h>

#include <vector>

#include "engine/byte_io.h"
#include "sim/puzzles/rain_lift_puzzle.h"
#include "tests/sim/puzzles/puzzle_harness.h"

namespace {

using puzzle_test::PuzzleHarness;
using testing_support::MapBuilder;
using Lift = CRainLiftPuzzle;

std::vector<uint8_t> Record(int32_t level, int32_t previous, int32_t rider) {
    std::vector<uint8_t> bytes(Lift::kRecordSize);
    ByteWriter w(bytes.data(), bytes.size());
    w.I32(0, level);
    w.I32(4, previous);
    w.I32(8, rider);
    return bytes;
}

class RainLiftTest : public PuzzleHarness {
protected:
    void SetUp() override {
        PuzzleHarness::SetUp();
        map.Ground(eMaterial_Grass);
        // The broken lift and its platform, closed as the island's file has it.
        map.Rect(103, 190, 110, 200, MapBuilder::Cell(false, eMaterial_Rock, eObject_BrokenLift, 6));
        map.Rect(118, 205, 122, 209, MapBuilder::Cell(true, eMaterial_Rock, eObject_RainLiftPlatform));
        CPuzzleManager::GetInstance().SetObject(CPuzzleManager::eObject_RainLift, &lift);
        CPuzzleManager::GetInstance().ResetAll();
        builder = Adult(0, 1500, 900);
    }
    void Repair() { CPuzzleManager::GetInstance().OnVillagerAction(ePuzzle_Lift, builder, -1); }
    void Wet(int wetness) {
        CWeather::GetInstance().SetWetness(wetness);
        lift.Update();
    }
    // A villager sent to stand on the platform, made the rider if none is.
    CVillager* Rider(int slot) {
        CVillager* v = Adult(slot, 1657, 966);
        v->StartBehavior(Lift::kRidingBehavior);
        lift.OnLiftUsed(v);
        return v;
    }
    static bool PlatformOpen() {
        return !CContentMap::GetInstance().IsBlocked(1650, 960) && CContentMap::GetInstance().GetHotspot(1650, 960) == 7;
    }
    static int BrokenLiftHotspot() { return CContentMap::GetInstance().GetHotspot(1560, 850); }

    Lift& lift = Lift::GetInstance();
    COrchardPuzzle& orchard = COrchardPuzzle::GetInstance();
    CVillager* builder = nullptr;
};

TEST_F(RainLiftTest, ABuildersStepRepairsTheLiftWhichThenFollowsTheWetness) {
    Wet(90);
    EXPECT_EQ(lift.GetLevel(), 0) << "a broken lift ignores the weather";
    CPuzzleManager::GetInstance().ApplyAllToWorld();
    EXPECT_EQ(BrokenLiftHotspot(), 6);
    EXPECT_FALSE(PlatformOpen());
    EXPECT_EQ(QueuedKeys(lift), std::vector<int>{0x20005});

    Wet(0);
    Repair();
    EXPECT_TRUE(lift.IsRepaired());
    EXPECT_EQ(BrokenLiftHotspot(), 0);
    EXPECT_TRUE(PlatformOpen()) << "repaired at the bottom, the platform takes riders";
    EXPECT_EQ(QueuedKeys(lift), std::vector<int>{0x10005});
    while (CTipManager::GetInstance().Poll(0, nullptr) != -1) {
    }
    EXPECT_EQ(Bubbles(), std::vector<int>{702});

    const struct {
        int wetness, level;
    } cases[] = {{20, 0}, {29, 0}, {30, 1}, {39, 1}, {40, 2}, {89, 6}, {90, 7}, {100, 7}};
    for (const auto& c : cases) {
        Wet(c.wetness);
        EXPECT_EQ(lift.GetLevel(), c.level) << c.wetness;
    }
}

TEST_F(RainLiftTest, TheRiderRidesUpAndEachClimbToTheTopDropsOneFruit) {
    Repair();
    CVillager* rider = Rider(1);
    EXPECT_EQ(lift.GetRider(), 1);
    EXPECT_TRUE(rider->IsBusy());
    CVillager* second = Rider(2);
    EXPECT_EQ(lift.GetRider(), 1) << "one rider at a time";
    EXPECT_FALSE(second->IsBusy());
    second->StartBehavior(-1);

    Wet(20);
    EXPECT_EQ(rider->GetFeetPoint(), ruaPoint(1657, 966)) << "dry, the lift never moves its rider";
    Wet(50);
    EXPECT_EQ(lift.GetLevel(), 3);
    EXPECT_EQ(rider->GetFeetPoint(), ruaPoint(1657, 935));
    EXPECT_EQ(rider->GetDrawLayer(), 6);
    Wet(80);
    EXPECT_EQ(rider->GetDrawLayer(), 7) << "level 6 shows it over the cliff";
    orchard.Reset();
    for (int i = 0; i < 20; ++i) orchard.Update();  // the first fruit has landed
    ASSERT_FALSE(orchard.IsFruitFalling());

    // A climb to the top: one fruit, and no more while it stays there.
    Wet(90);
    EXPECT_TRUE(orchard.IsFruitFalling());
    EXPECT_EQ(orchard.GetFruitPosition(), ruaPoint(1687, 966));
    EXPECT_EQ(orchard.GetFruitHeight(), 150);
    for (int i = 0; i < 40; ++i) orchard.Update();
    ASSERT_FALSE(orchard.IsFruitFalling());
    Wet(95);
    Wet(100);
    EXPECT_FALSE(orchard.IsFruitFalling());
    Wet(60);
    Wet(90);
    EXPECT_TRUE(orchard.IsFruitFalling()) << "the next climb, the next fruit";

    // A rider that leaves its behaviour is let go and drawn as anyone.
    rider->StartBehavior(-1);
    lift.Update();
    EXPECT_EQ(lift.GetRider(), -1);
    EXPECT_EQ(rider->GetDrawLayer(), 6);
    // A climb without a rider drops nothing.
    for (int i = 0; i < 40; ++i) orchard.Update();
    Wet(60);
    Wet(90);
    EXPECT_FALSE(orchard.IsFruitFalling());
}

TEST_F(RainLiftTest, ThePlatformClosesAsTheLiftLeavesAndOpensAtTheBottom) {
    Repair();
    ASSERT_TRUE(PlatformOpen());
    Wet(30);
    EXPECT_TRUE(PlatformOpen()) << "level 1 still at the platform";
    // Someone waits on the platform with nobody riding: it rides as the lift leaves.
    CVillager* waiting = Adult(3, 1657, 966);
    waiting->StartBehavior(Lift::kRidingBehavior);
    Wet(40);
    EXPECT_EQ(CContentMap::GetInstance().GetHotspot(1650, 960), 0);
    EXPECT_EQ(lift.GetRider(), 3);
    Wet(10);
    EXPECT_TRUE(PlatformOpen());
    // A slot emptied under the rider lets it go.
    waiting->SetActive(false);
    lift.Update();
    EXPECT_EQ(lift.GetRider(), -1);
}

TEST_F(RainLiftTest, TheRecordRoundTripsRefusesAndOpensALoadedPlatformAtTheBottom) {
    const std::vector<uint8_t> record = Record(5, 4, 17);
    ASSERT_EQ(lift.Load(record.data(), Lift::kRecordSize), Lift::kRecordSize);
    std::vector<uint8_t> saved(Lift::kRecordSize, 0xEE);
    EXPECT_EQ(lift.Save(saved.data(), Lift::kRecordSize - 1), 0);
    ASSERT_EQ(lift.Save(saved.data(), Lift::kRecordSize), Lift::kRecordSize);
    EXPECT_EQ(saved, record);
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } refused[] = {{"rider 150", Record(3, 2, 150)}, {"rider -2", Record(3, 2, -2)},
                   {"level 8", Record(8, 2, -1)},    {"previous -2", Record(3, -2, -1)},
                   {"previous 8", Record(3, 8, -1)}};
    for (const auto& r : refused) {
        EXPECT_EQ(lift.Load(r.bytes.data(), Lift::kRecordSize), -1) << r.what;
        EXPECT_EQ(lift.GetLevel(), 5) << r.what << ": nothing taken";
    }
    EXPECT_EQ(lift.Load(record.data(), Lift::kRecordSize - 1), -1);

    // A repaired lift saved at the bottom: the activation opens its platform.
    Repair();
    map.Rect(118, 205, 122, 209, MapBuilder::Cell(true, eMaterial_Rock, eObject_RainLiftPlatform));
    const std::vector<uint8_t> bottom = Record(0, 1, -1);
    ASSERT_EQ(lift.Load(bottom.data(), Lift::kRecordSize), Lift::kRecordSize);
    CPuzzleManager::GetInstance().ApplyAllToWorld();
    EXPECT_TRUE(PlatformOpen());
}

}  // namespace

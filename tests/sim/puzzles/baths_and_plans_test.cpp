// The ancient bath and the chalkboard's plans: repair runs with the chief's
// help, the water that fills the repaired bath whenever the world is put in
// line, the plans found in their order and fading in, and the plans' record.
#include <gtest/gtest.h>

#include <vector>

#include "game/research_levels.h"
#include "sim/puzzles/baths_puzzle.h"
#include "sim/puzzles/building_plans.h"
#include "tests/sim/puzzles/puzzle_harness.h"

namespace {

using puzzle_test::PuzzleHarness;
using testing_support::MapBuilder;

class BathsAndPlansTest : public PuzzleHarness {
protected:
    void SetUp() override {
        PuzzleHarness::SetUp();
        // The dry bath, and the puddle that the bath's repair brings up to date.
        map.Rect(220, 40, 235, 55, MapBuilder::Cell(false, eMaterial_Rock, eObject_Bath));
        map.Rect(220, 60, 222, 62, MapBuilder::Cell(false, eMaterial_ShallowWater, eObject_Puddle));
        CPuzzleManager::GetInstance().SetObject(CPuzzleManager::eObject_Baths, &bath);
        CPuzzleManager::GetInstance().SetObject(CPuzzleManager::eObject_BuildingPlans, &plans);
        CPuzzleManager::GetInstance().ResetAll();
        builder = Adult(0, 400, 1980);
    }
    void TearDown() override {
        CResearchLevels::GetInstance().Reset();
        PuzzleHarness::TearDown();
    }
    // The tips shown once the game screen polls the queue.
    std::vector<int> Tips() {
        while (CTipManager::GetInstance().Poll(0, nullptr) != -1) {
        }
        return Bubbles();
    }
    void Repair(int runs) {
        for (int i = 0; i < runs; ++i) CPuzzleManager::GetInstance().OnVillagerAction(ePuzzle_AncientBath, builder, -1);
    }
    void DrawPlans() { CPuzzleManager::GetInstance().OnVillagerAction(ePuzzle_BuildingPlans, builder, -1); }
    static int BathMaterial() { return CContentMap::GetInstance().GetMaterial(360, 1800); }

    CBathsPuzzle& bath = CBathsPuzzle::GetInstance();
    CBuildingPlans& plans = CBuildingPlans::GetInstance();
    CVillager* builder = nullptr;
};

// At Leadership 3 the chief helps on draws below 75; helping, a run counts two.
TEST_F(BathsAndPlansTest, TheChiefAtTheBathMakesARunCountTwice) {
    CVillager* chief = Adult(1, 400, 1900);
    CVillagerManager::GetInstance().MakeChief(*chief);
    for (int i = 0; i < 2; ++i) CResearchLevels::GetInstance().RaiseLevel(CResearchLevels::eLeadership);
    struct Case {
        const char* what;
        int job, draw, counted;
    };
    const Case cases[] = {
        {"a draw of 74", CBathsPuzzle::kChiefWork, 74, 2},
        {"a draw of 75", CBathsPuzzle::kChiefWork, 75, 1},
        {"the chief at other work", 26, 0, 1},
    };
    for (const Case& c : cases) {
        chief->GetPhysiology().SetJob(c.job);
        const int before = CPuzzleManager::GetInstance().GetCount(ePuzzle_AncientBath);
        Draws({c.draw});
        Repair(1);
        EXPECT_EQ(CPuzzleManager::GetInstance().GetCount(ePuzzle_AncientBath) - before, c.counted) << c.what;
    }
}

TEST_F(BathsAndPlansTest, TheRepairedBathFillsWithWaterAndWipesThePlans) {
    DrawPlans();
    DrawPlans();
    EXPECT_TRUE(plans.HasBathPlans());
    EXPECT_FALSE(plans.HasStatuePlans()) << "before the repair only the bath's plans are found";
    Repair(1399);
    EXPECT_FALSE(bath.IsRepaired());
    CPuzzleManager::GetInstance().ApplyAllToWorld();
    EXPECT_EQ(BathMaterial(), eMaterial_Rock) << "a bath under repair stays dry";

    Repair(1);
    EXPECT_TRUE(bath.IsRepaired());
    EXPECT_EQ(BathMaterial(), eMaterial_DeepWater);
    EXPECT_EQ(CContentMap::GetInstance().GetMaterial(485, 1765), eMaterial_Rock) << "the dry island's puddle";
    EXPECT_FALSE(plans.HasAnyPlans());
    EXPECT_EQ(plans.GetOpacity(), 0.0f);
    EXPECT_EQ(Tips(), std::vector<int>{705});

    // Every activation of the game screen fills it again, whatever the map held.
    for (int activation = 0; activation < 2; ++activation) {
        map.Rect(220, 40, 235, 55, MapBuilder::Cell(false, eMaterial_Rock, eObject_Bath));
        CPuzzleManager::GetInstance().ApplyAllToWorld();
        EXPECT_EQ(BathMaterial(), eMaterial_DeepWater) << activation;
    }

    DrawPlans();
    EXPECT_TRUE(plans.HasStatuePlans());
    EXPECT_FALSE(plans.HasBathPlans());
    EXPECT_TRUE(plans.HasAnyPlans());
}

// A 32-bit float raised by 0.01 stands at 0.99999934 after 100 frames: the
// 101st reaches 1.0. The bath's drawing is always queued, the statue's only
// once found.
TEST_F(BathsAndPlansTest, FoundPlansFadeInOverAHundredAndOneFrames) {
    plans.Update();
    EXPECT_EQ(plans.GetOpacity(), 0.0f) << "no plans, no fading";
    EXPECT_EQ(QueuedKeys(plans), std::vector<int>{0x10012});
    DrawPlans();
    for (int frame = 0; frame < 100; ++frame) plans.Update();
    EXPECT_LT(plans.GetOpacity(), 1.0f);
    EXPECT_GT(plans.GetOpacity(), 0.9999f);
    plans.Update();
    EXPECT_EQ(plans.GetOpacity(), 1.0f);
    plans.Update();
    EXPECT_EQ(plans.GetOpacity(), 1.0f);

    Repair(1400);
    DrawPlans();
    EXPECT_EQ(QueuedKeys(plans), (std::vector<int>{0x10012, 0x20012}));
}

TEST_F(BathsAndPlansTest, ThePlansRecordHoldsTheTwoFlagsAndALoadFadesInAfresh) {
    DrawPlans();
    for (int frame = 0; frame < 50; ++frame) plans.Update();
    uint8_t saved[2] = {0xEE, 0xEE};
    EXPECT_EQ(plans.Save(saved, 1), 0);
    ASSERT_EQ(plans.Save(saved, 2), 2);
    EXPECT_EQ(saved[0], 1);
    EXPECT_EQ(saved[1], 0);
    // Read as they stand: any byte but 0 is found.
    const uint8_t record[2] = {0, 7};
    ASSERT_EQ(plans.Load(record, 2), 2);
    EXPECT_FALSE(plans.HasBathPlans());
    EXPECT_TRUE(plans.HasStatuePlans());
    EXPECT_EQ(plans.GetOpacity(), 0.0f);
    ASSERT_EQ(plans.Save(saved, 2), 2);
    EXPECT_EQ(saved[1], 7) << "saved back as loaded";
    EXPECT_EQ(plans.Load(record, 1), -1);
    // The bath's own record is a placeholder byte.
    uint8_t placeholder = 0x5A;
    EXPECT_EQ(bath.Save(&placeholder, 1), 1);
    EXPECT_EQ(placeholder, 0x5A);
    EXPECT_EQ(bath.Save(&placeholder, 0), 0);
}

}  // namespace

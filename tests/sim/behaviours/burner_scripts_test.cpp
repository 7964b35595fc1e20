// The aromatherapy scripts tend the burners still to be served when they
// start; studying medicine picks its herbs on some rounds only.
#include <gtest/gtest.h>

#include <algorithm>

#include "sim/puzzles/aromatherapy_puzzle.h"
#include "tests/sim/behaviours/script_fixture.h"

namespace {

using script_test::ScriptFixture;

class BurnerScriptsTest : public ScriptFixture {
protected:
    void TearDown() override {
        CAromatherapyPuzzle::GetInstance().Reset();
        ScriptFixture::TearDown();
    }
    // Herbs on every burner but those; the lit ones lit too.
    static void Burners(std::initializer_list<int> withoutHerbs, std::initializer_list<int> lit) {
        CAromatherapyPuzzle& burners = CAromatherapyPuzzle::GetInstance();
        burners.Reset();
        CVillager* lighter = CVillagerManager::GetInstance().GetVillager(9);
        lighter->SetCarriedItemRaw(eCarrying_SmokingStick);
        for (int b = 0; b < CAromatherapyPuzzle::kBurners; ++b)
            if (std::find(withoutHerbs.begin(), withoutHerbs.end(), b) == withoutHerbs.end())
                burners.OnVillagerAction(lighter, b);
        for (int b : lit) burners.OnVillagerAction(lighter, b);
        lighter->SetCarriedItemRaw(-1);
    }
};

TEST_F(BurnerScriptsTest, EachBurnerStillToServeGetsAWalkAWorkAndAStep) {
    Burners({1, 4}, {0, 2});
    Check({
        {"174 lays herbs on burners 1 and 4", 174, nullptr, {1}, "Doing aromatherapy",
         "go(100,0,0,11) sound(107,1065353216,2) work()/4 stopsound() carry(33) go(100,480,1790,0) work()/2 "
         "puzzle(11,1) go(100,290,1858,0) work()/2 puzzle(11,4) drop()"},
        {"175 lights burners 1, 3, 4 and 5", 175, nullptr, {}, "Lighting burners",
         "go(100,0,0,11) bend()/4 carry(42) go(100,480,1790,0) work()/1 puzzle(11,1) sound(106,1065353216,2) "
         "go(100,388,1882,0) work()/1 puzzle(11,3) sound(106,1065353216,2) go(100,290,1858,0) work()/1 "
         "puzzle(11,4) sound(106,1065353216,2) go(100,254,1812,0) work()/1 puzzle(11,5) sound(106,1065353216,2) "
         "drop()"},
    });
    Burners({}, {0, 1, 2, 3, 4, 5});
    Check({
        {"174 with every burner served", 174, nullptr, {0}, "Doing aromatherapy",
         "go(100,0,0,11) sound(107,1065353216,2) work()/3 stopsound() carry(33) drop()"},
        {"175 with every burner lit", 175, nullptr, {}, "Lighting burners", "go(100,0,0,11) bend()/4 carry(42) drop()"},
    });
}

TEST_F(BurnerScriptsTest, StudyingMedicineDropsOnEveryRoundAndTakesAHerbOnSome) {
    Check({
        {"189 takes Herb 3 on the first round only", 189, nullptr,
         // round 1: west bed, Herb 3 (the third of five), east bed, work 3,
         // no watching, no bend
         {10, 5, 5, 24, 2, 60, 1, 1, 0, 25, 15,
          // round 2: east bed, no herb, work 10, watches 5, bends
          60, 3, 3, 25, 7, 24, 3, 14,
          // round 3: east bed, no herb, work 3, nothing else
          70, 0, 0, 99, 0, 99, 99},
         "Studying medicine",
         "go(100,1249,1552,11) bend()/1 carry(33) go(100,1278,1572,0) work()/3 drop() "
         "go(100,1280,1574,0) work()/10 wait(16,-1,-1)/5 bend()/2 drop() "
         "go(100,1277,1571,0) work()/3 drop() learn(2)"},
    });
}

}  // namespace

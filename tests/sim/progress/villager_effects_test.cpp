// The potion effects: what each kind does at once, how long it stays, and
// the remark the selected villager shows.
#include <gtest/gtest.h>

#include <string>

#include "game/status_line.h"
#include "sim/progress/villager_effects.h"
#include "tests/sim/puzzles/puzzle_harness.h"

namespace {

// The tests call OnAttach directly to see what a kind does at once, and go through AddTimedEffect
// where the effect has to last or run out.
class PotionEffectsTest : public puzzle_test::PuzzleHarness {
protected:
    void SetUp() override {
        PuzzleHarness::SetUp();
        CStatusLine::GetInstance().Clear();
    }
    // Applies the kind to a selected villager of that health: the duration set.
    int Drink(CVillager* v, int kind, int health = 50) {
        v->GetPhysiology().SetHealth(health, -1);
        v->SetSelected(true);
        CStatusLine::GetInstance().Clear();
        int duration = -7;
        CVillagerEffects::GetInstance().OnAttach(*v, kind, &duration);
        return duration;
    }
    static std::string Remark() { return CStatusLine::GetInstance().GetText(); }
    static CVillagerEffects& Effects() { return CVillagerEffects::GetInstance(); }
};

TEST_F(PotionEffectsTest, HarmfulKindsNeverBringHealthBelowTwo) {
    CVillager* v = Adult(0, 500, 500);
    // Fixes the random draw, so the damage is known in advance.
    Draws({3});
    // The damage is 3 + 3 = 6, more than the 4 points of health, and the result stops at 2.
    EXPECT_EQ(Drink(v, 2, 4), 1);
    EXPECT_EQ(v->GetPhysiology().GetHealth(), 2);
    EXPECT_EQ(Remark(), "Oh, it burns!");
    Draws({3});
    Drink(v, 2, 90);
    EXPECT_EQ(v->GetPhysiology().GetHealth(), 84) << "3 + the draw of 3";
    Draws({34});
    // The floor holds for a heavy blow as well: from 60 the villager drops straight to 2 and
    // lives.
    EXPECT_EQ(Drink(v, 31, 60), 1);
    EXPECT_EQ(v->GetPhysiology().GetHealth(), 2);
    EXPECT_TRUE(v->GetPhysiology().IsLiving());
    EXPECT_EQ(Remark(), "Yikes!");
}

TEST_F(PotionEffectsTest, TheHealingPotionWorksBetterWhenTheTribeEatsWell) {
    CVillager* v = Adult(0, 500, 500);
    // Sets the store to exactly 99, whatever it held, one below the amount at which the tribe
    // counts as eating well.
    CFoodStore::GetInstance().Adjust(99 - CFoodStore::GetInstance().GetTotal());
    auto& d = Draws({9});
    EXPECT_EQ(Drink(v, 9, 30), 600);
    // 30 + 14: the draw of 9 and 5 more.
    EXPECT_EQ(v->GetPhysiology().GetHealth(), 44);
    EXPECT_EQ(d.Bounds(), std::vector<int>{10});
    EXPECT_EQ(Remark(), "This potion works better when the tribe is eating well.");
    // One unit more makes 100 and turns the potion to its strong form: the draw is now out of 35,
    // and 30 + 34 + 25 = 89.
    CFoodStore::GetInstance().Adjust(1);
    auto& e = Draws({34});
    Drink(v, 9, 30);
    EXPECT_EQ(v->GetPhysiology().GetHealth(), 89);
    EXPECT_EQ(e.Bounds(), std::vector<int>{35});
    EXPECT_EQ(Remark(), "He feels much healthier!");
    Draws({34});
    // 80 + 59 would be 139, so the limit of 100 takes effect.
    Drink(v, 9, 80);
    EXPECT_EQ(v->GetPhysiology().GetHealth(), 100) << "capped by the health itself";
}

TEST_F(PotionEffectsTest, TheSpringyPotionQuadruplesTheJumpForFiveMinutes) {
    CVillager* v = Adult(0, 500, 500);
    ASSERT_EQ(v->GetPhysiology().GetJumpHeight(), 30);
    v->SetSelected(true);
    // Adding the effect runs OnAttach as well, which is why the jump height and the remark change
    // before any Update.
    ASSERT_TRUE(v->AddTimedEffect(&Effects(), eEffect_Springy, 0, 0, 1));
    EXPECT_EQ(v->GetPhysiology().GetJumpHeight(), 120);
    EXPECT_EQ(Remark(), "He feels light and springy!");
    EXPECT_TRUE(v->HasTimedEffect(&Effects(), eEffect_Springy));
    EXPECT_EQ(v->GetTimedEffect(0).endTime, getGameClock() + 300);
    // One second short of the end the effect still holds; it goes with the Update at the end time
    // itself, 300 seconds after the start.
    Advance(299);
    v->Update();
    EXPECT_TRUE(v->HasTimedEffect(&Effects(), eEffect_Springy));
    Advance(1);
    v->Update();
    EXPECT_FALSE(v->HasTimedEffect(&Effects(), eEffect_Springy));
    // The end of the effect undoes the change: 120 goes back to 30.
    EXPECT_EQ(v->GetPhysiology().GetJumpHeight(), 30);
}

TEST_F(PotionEffectsTest, KindsForGrownVillagersOnlyAndKindsOutOfRangeDoNothing) {
    CVillager* child = Child(0, 500, 500);
    // One planned action, so that a kind that disturbs the child's plans would change the count.
    child->PlanToWait(5, 0);
    // 17 works on the adult below, so here it is the age that stops it. A refused kind still
    // writes a duration of 1.
    for (int kind : {12, 17, 30, 41, -1, 1000}) {
        EXPECT_EQ(Drink(child, kind), 1) << kind;
        EXPECT_EQ(Remark(), "") << kind;
        EXPECT_EQ(child->GetActions().Count(), 1) << kind;
    }
    CVillager* adult = Adult(1, 600, 500);
    EXPECT_EQ(Drink(adult, 17), 300);
    EXPECT_EQ(Remark(), "He feels fertile.");
    // Unselected villagers take the effect silently.
    adult->SetSelected(false);
    CStatusLine::GetInstance().Clear();
    int duration = 0;
    // Kind 21 makes the villager sick and kind 5 cures it, both without a remark because nobody is
    // selected.
    Effects().OnAttach(*adult, 21, &duration);
    EXPECT_TRUE(adult->GetPhysiology().IsSick());
    EXPECT_EQ(Remark(), "");
    Effects().OnAttach(*adult, 5, &duration);
    EXPECT_FALSE(adult->GetPhysiology().IsSick());
    // The sharks' charms stay until the sharks puzzle removes them.
    EXPECT_EQ(Drink(adult, 26), 0);
    EXPECT_EQ(Remark(), "") << "no remark";
    ASSERT_TRUE(adult->AddTimedEffect(&Effects(), 27, 0, 0, 1));
    EXPECT_EQ(adult->GetTimedEffect(0).endTime, 0u);
    EXPECT_EQ(CVillagerEffects::GetKindValue(5), 9);
    EXPECT_EQ(CVillagerEffects::GetKindValue(41), 1);
}

TEST_F(PotionEffectsTest, TheTeleportSetsAGrownVillagerDownOnDryLand) {
    CVillager* v = Adult(0, 500, 500);
    CVillager* child = Child(1, 500, 500);
    // Deep water everywhere but a strip of land toward the village centre.
    map.Ground(eMaterial_DeepWater);
    // Rows come first, in cells of 8 pixels: the strip starts at x 400, y 800.
    map.Rect(100, 50, 110, 120, testing_support::MapBuilder::Cell(false, eMaterial_Grass));
    // The two draws are the landing point, x then y, as the child's landing below shows.
    Draws({400, 880});
    Drink(v, 33);
    const ruaPoint feet = v->GetFeetPoint();
    EXPECT_NE(CContentMap::GetInstance().GetMaterial(feet.x, feet.y), eMaterial_DeepWater);
    EXPECT_EQ(Remark(), "Whoa!");
    EXPECT_EQ(feet.y, 880) << "moved toward the village centre until dry";
    // The same draws again, so that only the age differs from the first landing.
    Draws({400, 880});
    Drink(child, 33);
    EXPECT_EQ(child->GetFeetPoint(), ruaPoint(400, 880)) << "a child may land in deep water";
}

}  // namespace

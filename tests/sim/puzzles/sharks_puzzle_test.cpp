// The sharks' charm: the vial put into the ocean with and without the charm,
// on land, and the one-byte record.
#include <gtest/gtest.h>

#include <vector>

#include "sim/progress/villager_effects.h"
#include "sim/puzzles/sharks_puzzle.h"
#include "sim/world/particles.h"
#include "tests/sim/puzzles/puzzle_harness.h"

namespace {

using testing_support::MapBuilder;

// The fixture gives the puzzle a strip of ocean in a field of grass. The tests never call the
// puzzle when the vial leaves the hand: SetCarriedItem(-1) is enough, and the villager's feet and
// effects at that moment decide the outcome.
class SharksPuzzleTest : public puzzle_test::PuzzleHarness {
protected:
    void SetUp() override {
        PuzzleHarness::SetUp();
        map.Ground(eMaterial_Grass);
        // Rows come before columns here. At 8 units a cell, the point (1400, 120) is row 15,
        // column 175, so in the water, while (1000, 1000) is row 125, column 125, on the grass.
        map.Rect(10, 150, 20, 200, MapBuilder::Cell(false, eMaterial_DeepWater, eObject_Ocean));
        // The particles are shared by all tests, and the counts below are exact, so leftovers
        // would spoil them.
        CParticles::GetInstance().Clear();
        Install(CPuzzleManager::eObject_Sharks, sharks);
    }
    // A villager under the charm (effect 26 and, when charmed, 27) with the
    // vial in hand, feet at the point.
    CVillager* Carrier(ruaPoint feet, bool charmed) {
        // Slot 0 every time: a second carrier in the same test takes the place of the first.
        CVillager* v = Adult(0, feet.x, feet.y);
        CVillagerEffects& effects = CVillagerEffects::GetInstance();
        // Nothing here hands over the vial; adding this first effect does it, which the last check
        // confirms.
        EXPECT_TRUE(v->AddTimedEffect(&effects, eEffect_SharkCharmA, 0, 0, 0));
        if (charmed) {
            EXPECT_TRUE(v->AddTimedEffect(&effects, eEffect_SharkCharmB, 0, 0, 0));
        }
        // The charm's behaviour has taken the vial already.
        EXPECT_EQ(v->GetCarriedItem(), CSharksPuzzle::kVial);
        return v;
    }
    static bool Charmed(const CVillager* v, int effect) {
        return v->HasTimedEffect(&CVillagerEffects::GetInstance(), effect);
    }

    CSharksPuzzle& sharks = CSharksPuzzle::GetInstance();
};

TEST_F(SharksPuzzleTest, AVialWithoutTheCharmSolvesThePuzzleButOnlyTheCharmSendsTheSharksAway) {
    CVillager* v = Carrier({1400, 120}, false);
    v->SetCarriedItem(-1);
    EXPECT_TRUE(CPuzzleManager::GetInstance().IsComplete(ePuzzle_Sharks));
    EXPECT_EQ(PendingTips(), std::vector<int>{710});
    EXPECT_FALSE(sharks.AreSharksGone());
    EXPECT_EQ(CParticles::GetInstance().CountKind(6), 30);
    EXPECT_FALSE(Charmed(v, eEffect_SharkCharmA));

    // The first vial's particles must go before the second's are counted. The puzzle itself stays
    // complete, so this half also shows that the sharks can still be sent away afterwards.
    CParticles::GetInstance().Clear();
    v = Carrier({1400, 120}, true);
    v->SetCarriedItem(-1);
    EXPECT_TRUE(sharks.AreSharksGone());
    EXPECT_EQ(CParticles::GetInstance().CountKind(5), 30);
    // The whole pool is walked and other kinds are skipped. The bounds are half open: x from 1140
    // to 1999, y from 10 to 139.
    for (int i = 0; i < CParticles::kMaxParticles; ++i) {
        const CParticle* p = CParticles::GetInstance().GetParticle(i);
        if (p->kind != 5) continue;
        EXPECT_TRUE(p->position.x >= 1140 && p->position.x < 2000 && p->position.y >= 10 && p->position.y < 140);
    }
    EXPECT_FALSE(Charmed(v, eEffect_SharkCharmA));
    EXPECT_FALSE(Charmed(v, eEffect_SharkCharmB));
    EXPECT_EQ(PendingTips(), std::vector<int>{710}) << "completed once";
}

TEST_F(SharksPuzzleTest, AVialPutDownOnLandOnlyEndsTheCharm) {
    CVillager* v = Carrier({1000, 1000}, true);
    v->SetCarriedItem(-1);
    EXPECT_FALSE(CPuzzleManager::GetInstance().IsComplete(ePuzzle_Sharks));
    EXPECT_FALSE(sharks.AreSharksGone());
    EXPECT_EQ(v->GetTimedEffectCount(), 0);
    EXPECT_EQ(CParticles::GetInstance().CountKind(5) + CParticles::GetInstance().CountKind(6), 0);
}

TEST_F(SharksPuzzleTest, TheFlagIsOneByteOfZeroOrOne) {
    // 1 comes first, so that the 0 after it has a set flag to clear.
    for (uint8_t byte : {1, 0}) {
        ASSERT_EQ(sharks.Load(&byte, 1), 1);
        EXPECT_EQ(sharks.AreSharksGone(), byte == 1);
        // A filler that is neither 0 nor 1, so the value compared below must come from Save.
        uint8_t saved = 0x77;
        EXPECT_EQ(sharks.Save(&saved, 0), 0);
        EXPECT_EQ(sharks.Save(&saved, 1), 1);
        EXPECT_EQ(saved, byte);
    }
    const uint8_t two = 2;
    EXPECT_EQ(sharks.Load(&two, 1), -1);
    // In the puzzle area: the whole area is refused.
    std::vector<uint8_t> area(CPuzzleManager::kAreaSize, 0);
    ASSERT_TRUE(CPuzzleManager::GetInstance().Save(area.data(), area.size()));
    // The one byte that differs from the area just saved, so the refusal is due to it alone.
    area[417] = 2;
    EXPECT_FALSE(CPuzzleManager::GetInstance().Load(area.data(), area.size()));
}

}  // namespace

// The aromatherapy burners: herbs first, then the light; the sixth burner;
// the smoke after a load; the lit stick of the lighting behaviour; the record.
#include <gtest/gtest.h>

#include <vector>

#include "sim/puzzles/aromatherapy_puzzle.h"
#include "sim/world/particles.h"
#include "sim/world/sound_sources.h"
#include "tests/sim/puzzles/puzzle_harness.h"

namespace {

// Takes the six burners from bare to lit through OnVillagerAction, through a loaded record, and
// through a villager who carries the smoking stick. Each burner holds two flags, herbs and lit,
// and the tests read them next to the smoke particles, the puzzle count and the tips that follow
// from them. The stick's own smoke and crackle are a separate path: picking it up during the
// lighting behaviour attaches an emitter and a sound to the villager, and letting go releases
// both.
constexpr int kSmoke = CAromatherapyPuzzle::kSmokeKind;

class AromatherapyTest : public puzzle_test::PuzzleHarness {
protected:
    void SetUp() override {
        PuzzleHarness::SetUp();
        // Particles, emitters and sounds are singletons that outlive a test, and the tests count
        // them in absolute numbers, so leftovers would spoil the counts.
        CParticles::GetInstance().Clear();
        CParticleEmitters::GetInstance().Clear();
        CSoundSources::GetInstance().Clear();
        Install(CPuzzleManager::eObject_Aromatherapy, burners);
    }
    // A villager holding the item (the registry is not asked).
    CVillager* Holding(int item) {
        CVillager* v = Adult(0, 400, 1800);
        v->SetCarriedItemRaw(item);
        return v;
    }
    std::vector<int> Unlit() const {
        // Six places are enough for every burner to be listed. The returned count bounds the copy,
        // so with nothing to list the vector is empty.
        int out[6];
        const int n = burners.ListUnlitBurners(out);
        return std::vector<int>(out, out + n);
    }
    std::vector<int> WithoutHerbs() const {
        int out[6];
        const int n = burners.ListBurnersWithoutHerbs(out);
        return std::vector<int>(out, out + n);
    }

    CAromatherapyPuzzle& burners = CAromatherapyPuzzle::GetInstance();
};

TEST_F(AromatherapyTest, AStepLaysHerbsFirstAndOnlyTheStickLightsThem) {
    struct Step {
        int burner, item;
        bool herbs, lit;  // burner 1 afterwards
    };
    // The rows build on each other, so their order matters: the first lays the herbs that the
    // fourth needs before it can light burner 1. Burner 1 is checked after every row, also when
    // the action named -1 or 6.
    const Step steps[] = {
        {1, eCarrying_SmokingStick, true, false},  // herbs, not yet the light
        {1, eCarrying_Herb3, true, false},         // anything but the stick lights nothing
        {1, -1, true, false},
        {1, eCarrying_SmokingStick, true, true},
        {1, eCarrying_SmokingStick, true, true},  // a lit burner: nothing
        {-1, eCarrying_SmokingStick, true, true},  // no such burners
        {6, eCarrying_SmokingStick, true, true},
    };
    for (const Step& s : steps) {
        burners.OnVillagerAction(Holding(s.item), s.burner);
        EXPECT_EQ(burners.HasHerbs(1), s.herbs) << s.burner << " " << s.item;
        EXPECT_EQ(burners.IsLit(1), s.lit) << s.burner << " " << s.item;
    }
    // Of the seven actions only the one that lit the burner counted; laying herbs adds nothing,
    // nor does the stick on a burner already lit.
    EXPECT_EQ(CPuzzleManager::GetInstance().GetCount(ePuzzle_Aromatherapy), 1);
    EXPECT_EQ(CParticles::GetInstance().CountKind(kSmoke), 1);
    EXPECT_EQ(WithoutHerbs(), (std::vector<int>{0, 2, 3, 4, 5}));
    EXPECT_EQ(Unlit(), (std::vector<int>{0, 2, 3, 4, 5}));
    EXPECT_FALSE(burners.AllBurnersHaveHerbs());
    EXPECT_EQ(CAromatherapyPuzzle::GetBurnerPosition(4), ruaPoint(290, 1858));
}

TEST_F(AromatherapyTest, TheSixthLitBurnerCompletesThePuzzleOnce) {
    CVillager* v = Holding(eCarrying_SmokingStick);
    // The first round only lays herbs, although the villager holds the stick throughout; the
    // second round lights.
    for (int b = 0; b < 6; ++b) burners.OnVillagerAction(v, b);
    EXPECT_TRUE(burners.AllBurnersHaveHerbs());
    for (int b = 0; b < 6; ++b) {
        // Checked before the action, so at b = 5 five burners are lit and the puzzle is still
        // open.
        EXPECT_FALSE(CPuzzleManager::GetInstance().IsComplete(ePuzzle_Aromatherapy)) << b;
        burners.OnVillagerAction(v, b);
    }
    EXPECT_TRUE(CPuzzleManager::GetInstance().IsComplete(ePuzzle_Aromatherapy));
    EXPECT_TRUE(Unlit().empty());
    EXPECT_EQ(CParticles::GetInstance().CountKind(kSmoke), 6);
    EXPECT_EQ(PendingTips(), std::vector<int>{716});
}

TEST_F(AromatherapyTest, ThreeLitBurnersLoadedShowThreeSmokesOnTheScreen) {
    // Burners 0, 2 and 4 with herbs and lit; 1 with herbs; loaded bytes
    // other than 0 count as set.
    const uint8_t record[12] = {1, 1, 7, 0, 1, 255, 0, 0, 1, 1, 0, 0};
    // The record holds a pair of bytes for each burner, herbs and then lit. Burner 1 reads {7, 0},
    // herbs without light, and burner 2 reads {1, 255}, both set.
    ASSERT_EQ(burners.Load(record, 12), 12);
    CParticles::GetInstance().AddSimple(kSmoke, 10, 10);  // a stale smoke from before
    CPuzzleManager::GetInstance().ApplyAllToWorld();
    EXPECT_EQ(CParticles::GetInstance().CountKind(kSmoke), 3);
    // Applying again must not pile smoke on smoke: the old ones go first, which also removed the
    // stale one above.
    CPuzzleManager::GetInstance().ApplyAllToWorld();
    EXPECT_EQ(CParticles::GetInstance().CountKind(kSmoke), 3);
    EXPECT_EQ(Unlit(), (std::vector<int>{1, 3, 5}));
    uint8_t saved[12] = {};
    EXPECT_EQ(burners.Save(saved, 11), 0);
    ASSERT_EQ(burners.Save(saved, 12), 12);
    // Set flags are written as 1 whatever was loaded, so the 7 and the 255 come back as 1.
    EXPECT_EQ(std::vector<uint8_t>(saved, saved + 12), (std::vector<uint8_t>{1, 1, 1, 0, 1, 1, 0, 0, 1, 1, 0, 0}));
    EXPECT_EQ(burners.Load(record, 11), -1);
}

TEST_F(AromatherapyTest, TheLightersStickSmokesAndCracklesUntilItIsLetGo) {
    CVillager* v = Adult(0, 400, 1800);
    v->StartBehavior(CAromatherapyPuzzle::kLightingBehavior);
    v->ClearActions();
    ASSERT_TRUE(v->SetCarriedItem(eCarrying_SmokingStick));
    ASSERT_EQ(v->GetTimedEffectCount(), 2);
    // Both effects are copied, because their handles are still needed after the villager has
    // dropped them.
    const CVillagerTimedEffect smoke = v->GetTimedEffect(0);
    const CVillagerTimedEffect crackle = v->GetTimedEffect(1);
    EXPECT_EQ(smoke.source, &CParticleEmitters::GetInstance());
    EXPECT_EQ(crackle.source, &CSoundSources::GetInstance());
    EXPECT_EQ(smoke.dx, 40);
    EXPECT_EQ(smoke.dy, 20);
    // No end time is set; the effect lasts until the stick leaves the hand.
    EXPECT_EQ(smoke.endTime, 0u);
    EXPECT_EQ(CParticleEmitters::GetInstance().GetEmitter(smoke.handle)->rate, 50);
    EXPECT_EQ(CSoundSources::GetInstance().GetSource(crackle.handle)->sound, 25);
    v->SetCarriedItem(-1);
    EXPECT_EQ(v->GetTimedEffectCount(), 0);
    EXPECT_FALSE(CParticleEmitters::GetInstance().GetEmitter(smoke.handle)->inUse);
    EXPECT_FALSE(CSoundSources::GetInstance().GetSource(crackle.handle)->inUse);

    // Anyone else with the stick: no smoke of the burners' making.
    CVillager* other = Adult(1, 400, 1800);
    EXPECT_FALSE(burners.OnPickUp(other, eCarrying_SmokingStick));
    EXPECT_EQ(other->GetTimedEffectCount(), 0);
}

TEST_F(AromatherapyTest, WhatTheStickCannotCarryIsLetGoAtOnce) {
    CParticleEmitters& emitters = CParticleEmitters::GetInstance();
    CSoundSources& sounds = CSoundSources::GetInstance();
    auto soundsInUse = [&sounds] {
        int n = 0;
        for (int s = 0; s < CSoundSources::kMaxSources; ++s) n += sounds.GetSource(s)->inUse;
        return n;
    };
    // Every emitter taken: the stick only crackles.
    while (emitters.Add(0, 0, 1, 21, 0) != -1) {
    }
    CVillager* v = Adult(0, 400, 1800);
    v->StartBehavior(CAromatherapyPuzzle::kLightingBehavior);
    ASSERT_TRUE(v->SetCarriedItem(eCarrying_SmokingStick)) << "the stick is taken all the same";
    // With no emitter to be had, the crackle moves up to index 0.
    ASSERT_EQ(v->GetTimedEffectCount(), 1);
    EXPECT_EQ(v->GetTimedEffect(0).source, &sounds);
    v->SetCarriedItem(-1);
    EXPECT_EQ(v->GetTimedEffectCount(), 0);
    EXPECT_EQ(soundsInUse(), 0);
    // Emitters are free again, so what fails next can only be the villager's own room for effects.
    emitters.Clear();
    // Four attachments already: nothing rides along, nothing is kept.
    for (int kind : {3, 4, 9, 19}) v->AddTimedEffect(&CParticles::GetInstance(), kind, 0, 0, 0);
    ASSERT_TRUE(v->SetCarriedItem(eCarrying_SmokingStick));
    EXPECT_EQ(v->GetTimedEffectCount(), 4);
    // The emitter and the sound that found no room on the villager must not stay taken, since
    // nobody would hold their handles to release them.
    for (int e = 0; e < CParticleEmitters::kMaxEmitters; ++e) EXPECT_FALSE(emitters.GetEmitter(e)->inUse) << e;
    EXPECT_EQ(soundsInUse(), 0);
}

}  // namespace

// The bee hive: its bees chase meddlers off, a smoking stick laid there calms
// them for good, and the honey that follows grows by the hour and feeds the
// tribe at the food bin.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/byte_io.h"
#include "game/food_store.h"
#include "game/game_speed.h"
#include "game/sound_table.h"
#include "sim/puzzles/beehive_puzzle.h"
#include "sim/world/particles.h"
#include "sim/world/sound_sources.h"
#include "tests/sim/puzzles/puzzle_harness.h"

namespace {

using puzzle_test::PuzzleHarness;
using testing_support::MapBuilder;

// Follows the hive from swarming to calmed and on to the honey it yields. Most steps go through
// SetCarriedItem, where the item, the villager's behaviour and the place it stands decide whether
// the hive refuses, takes the stick's smoke over or feeds the tribe. Time moves only through
// Advance, and the hive acts on it at the next Update. The hive, emitters, sounds and food store
// are singletons shared by the tests.
constexpr int kBee = 25;
constexpr int kSmokingIdea = 126;

class BeehivePuzzleTest : public PuzzleHarness {
protected:
    void SetUp() override {
        PuzzleHarness::SetUp();
        // Map cells are eight units wide and Rect takes rows before columns: the villager at
        // (1150, 400) is in row 50, column 143, and so stands on the hive.
        map.Rect(45, 140, 55, 150, MapBuilder::Cell(false, eMaterial_Grass, eObject_BeeHive));
        map.Rect(100, 100, 104, 104, MapBuilder::Cell(false, eMaterial_Grass, eObject_Foodbin));
        CPuzzleManager::GetInstance().SetObject(CPuzzleManager::eObject_Beehive, &hive);
        // Brings out the hive's own three bees, which the first test counts before anyone has
        // touched the hive.
        hive.ApplyToWorld();
        v = Adult(0, 1150, 400);
    }
    // A villager with the idea lights the stick and carries it off.
    void TakeStick(CVillager* who) {
        // The behaviour has to be set before the pick-up, because the pick-up is the moment when
        // smoke and crackle are attached.
        who->StartBehavior(kSmokingIdea);
        ASSERT_TRUE(who->SetCarriedItem(eCarrying_SmokingStick));
    }
    // Laying down is carrying -1; where the villager stands decides what becomes of the stick.
    void LayStick(CVillager* who) { ASSERT_TRUE(who->SetCarriedItem(-1)); }
    static int EmittersInUse() {
        int n = 0;
        for (int i = 0; i < CParticleEmitters::kMaxEmitters; ++i)
            n += CParticleEmitters::GetInstance().GetEmitter(i)->inUse ? 1 : 0;
        return n;
    }
    static int Sounds(int sound) {
        int n = 0;
        for (int i = 0; i < CSoundSources::kMaxSources; ++i) {
            const CSoundSources::Source* s = CSoundSources::GetInstance().GetSource(i);
            n += s->inUse && s->sound == sound ? 1 : 0;
        }
        return n;
    }

    CBeehivePuzzle& hive = CBeehivePuzzle::GetInstance();
    CVillager* v = nullptr;
};

TEST_F(BeehivePuzzleTest, BeesSendAMeddlerRunningWithThreeOfThemOnIt) {
    ASSERT_TRUE(hive.AreBeesSwarming());
    EXPECT_EQ(CParticles::GetInstance().CountKind(kBee), 3);
    // Put in the hand without asking the handlers, so that the refused honey below has something
    // to make it drop.
    v->SetCarriedItemRaw(eCarrying_Wood);
    EXPECT_FALSE(v->SetCarriedItem(eCarrying_Honey));
    EXPECT_EQ(v->GetBehavior(), 7);
    EXPECT_EQ(std::string(v->GetBehaviorLabelText()), "Running away");
    EXPECT_EQ(v->GetCarriedItem(), -1) << "it drops what it held";
    EXPECT_EQ(v->GetTimedEffectCount(), 3);
    // Three bees at the hive and three on the villager.
    EXPECT_EQ(CParticles::GetInstance().CountKind(kBee), 6);
    // The bees ride along for five seconds, then let go.
    Advance(5);
    // Moving the clock alone drops nothing; the villager needs a frame to notice that its effects
    // have run out.
    Frames(v, 1);
    EXPECT_EQ(v->GetTimedEffectCount(), 0);
    EXPECT_EQ(CParticles::GetInstance().CountKind(kBee), 3) << "only the hive's own bees are left";

    // The aromatherapist with the stick is left alone.
    CVillager* burner = Adult(1, 1150, 400);
    burner->StartBehavior(175);
    EXPECT_FALSE(hive.OnPickUp(burner, eCarrying_SmokingStick));
    EXPECT_EQ(burner->GetBehavior(), 175);
}

TEST_F(BeehivePuzzleTest, TheSmokingStickCalmsTheBeesAndAnotherStickSmokesLonger) {
    TakeStick(v);
    EXPECT_EQ(v->GetTimedEffectCount(), 2) << "the stick's smoke and crackle ride along";
    EXPECT_EQ(EmittersInUse(), 1);
    LayStick(v);
    EXPECT_EQ(v->GetTimedEffectCount(), 0);
    EXPECT_TRUE(CPuzzleManager::GetInstance().IsComplete(ePuzzle_Beehive));
    EXPECT_TRUE(hive.IsCalmed());
    EXPECT_FALSE(hive.AreBeesSwarming());
    EXPECT_EQ(CParticles::GetInstance().CountKind(kBee), 0);
    EXPECT_TRUE(hive.IsSmoking());
    // The hive kept the stick's smoke, now at the hive.
    EXPECT_EQ(EmittersInUse(), 1);
    const CParticleEmitters::Emitter* smoke = CParticleEmitters::GetInstance().GetEmitter(hive.GetSmokeEmitter());
    ASSERT_NE(smoke, nullptr);
    // The emitter that followed the villager has been moved here; the count above stayed at one
    // because it was handed over and not replaced.
    EXPECT_EQ(smoke->position.x, 1205);
    EXPECT_EQ(smoke->position.y, 437);
    EXPECT_EQ(Sounds(eSound_SmokingStick), 1);
    EXPECT_EQ(hive.GetSmokeTimer().GetSecondsLeft(), 300u);

    Advance(100);
    CVillager* second = Adult(1, 1150, 400);
    TakeStick(second);
    LayStick(second);
    // A second stick adds its 300 seconds to what is left: 300 - 100 + 300 = 500.
    EXPECT_EQ(hive.GetSmokeTimer().GetSecondsLeft(), 500u) << "600 s of smoke in all";
    EXPECT_EQ(EmittersInUse(), 1) << "the second stick's smoke goes";
    EXPECT_EQ(Sounds(eSound_SmokingStick), 1);
    EXPECT_EQ(CPuzzleManager::GetInstance().GetCount(ePuzzle_Beehive), 1);

    Advance(500);
    // With exactly 500 seconds gone the hive still smokes; it takes one second more to end it.
    hive.Update();
    EXPECT_TRUE(hive.IsSmoking());
    Advance(1);
    hive.Update();
    EXPECT_FALSE(hive.IsSmoking());
    EXPECT_EQ(EmittersInUse(), 0);
    EXPECT_EQ(Sounds(eSound_SmokingStick), 0);
    hive.ApplyToWorld();
    EXPECT_FALSE(hive.AreBeesSwarming()) << "calmed for good";

    // A stick laid elsewhere just goes out.
    v->SetFeetPoint(600, 600);
    // Point (600, 600) is outside both the hive and the food bin, so nobody takes over the stick's
    // effects and both are released.
    TakeStick(v);
    LayStick(v);
    EXPECT_EQ(EmittersInUse(), 0);
    EXPECT_EQ(Sounds(eSound_SmokingStick), 0);
}

TEST_F(BeehivePuzzleTest, AStickThatNeverCaughtStillLeavesTheHiveSmoking) {
    // No emitter left to light the stick with.
    int seventh = -1;
    // Takes every emitter but keeps the handle made at index 7, so that one place can be given
    // back later.
    for (int i = 0; i < CParticleEmitters::kMaxEmitters; ++i) {
        int h = CParticleEmitters::GetInstance().Add(0, 0, 1, 0, 0);
        if (i == 7) seventh = h;
    }
    TakeStick(v);
    EXPECT_EQ(v->GetTimedEffectCount(), 1) << "only the crackle";
    // Freed between pick-up and laying down: the stick stays without smoke, while the hive finds
    // room for an emitter of its own.
    CParticleEmitters::GetInstance().Release(seventh);
    LayStick(v);
    EXPECT_TRUE(hive.IsSmoking());
    EXPECT_NE(hive.GetSmokeEmitter(), -1);
    EXPECT_NE(hive.GetSmokeEmitter(), seventh) << "the freed slot's new use has a new handle";
    EXPECT_EQ(Sounds(eSound_SmokingStick), 1) << "the stick's crackle went, the hive has its own";
}

TEST_F(BeehivePuzzleTest, HoneyGrowsTakesAndFeeds) {
    TakeStick(v);
    LayStick(v);
    v->StartBehavior(-1);
    // Ten is the least that can be taken: 9 is refused and leaves the job alone, 10 is accepted
    // and sets job 21.
    hive.SetHoney(9);
    EXPECT_FALSE(v->SetCarriedItem(eCarrying_Honey));
    EXPECT_EQ(v->GetPhysiology().GetJob(), 0);
    EXPECT_NE(v->GetBehavior(), 7) << "no bees are left to chase it";
    hive.SetHoney(10);
    EXPECT_TRUE(v->SetCarriedItem(eCarrying_Honey));
    EXPECT_EQ(v->GetPhysiology().GetJob(), 21);
    // Taking the jar has not lowered the store; honey is deducted only when the jar reaches the
    // food bin.
    EXPECT_TRUE(hive.HasEnoughHoney());
    EXPECT_FALSE(hive.HasHoney()) << "the job choice wants more than ten";

    // 5 hours: 500 becomes 510; the store keeps to 3000.
    hive.SetHoney(500);
    for (int hour = 0; hour < 5; ++hour) {
        Advance(3600);
        hive.Update();
    }
    // Honey grows by two an hour, so five hours add ten.
    EXPECT_EQ(hive.GetHoney(), 510);
    hive.SetHoney(2999);
    Advance(7200);
    hive.Update();
    EXPECT_EQ(hive.GetHoney(), 3000);
    hive.SetHoney(-4);
    EXPECT_EQ(hive.GetHoney(), 0);

    // At the food bin a jar feeds 4 at normal speed, divided by the factor.
    struct Case {
        int speed, food;
    };
    for (Case c : {Case{CGameSpeed::kFast, 8}, Case{CGameSpeed::kNormal, 4}, Case{CGameSpeed::kSlow, 2},
                   Case{CGameSpeed::kStop, 4}}) {
        CGameSpeed::GetInstance().SetSpeed(c.speed);
        hive.SetHoney(100);
        CFoodStore::GetInstance().Reset();
        const int before = CFoodStore::GetInstance().GetTotal();
        v->SetFeetPoint(820, 820);
        v->SetCarriedItemRaw(eCarrying_Honey);
        // Delivery happens here, with the feet on the food bin. The same number goes into the food
        // store and out of the hive: at fast speed 8 are added and 92 of 100 remain.
        v->SetCarriedItem(-1);
        EXPECT_EQ(CFoodStore::GetInstance().GetTotal() - before, c.food) << c.speed;
        EXPECT_EQ(hive.GetHoney(), 100 - c.food) << c.speed;
    }
    // The speed is shared by the whole program, so it is put back for the tests that follow.
    CGameSpeed::GetInstance().SetSpeed(CGameSpeed::kNormal);
}

TEST_F(BeehivePuzzleTest, TheRecordRoundTripsAndRefusesTooMuchHoney) {
    // Smoking till 7000, grown last at 1234, 2500 honey, calmed with bytes
    // that are not the hive's beyond the low one.
    const std::vector<uint8_t> record = {0x58, 0x1b, 0, 0, 0xd2, 0x04, 0, 0, 0xc4, 0x09, 0, 0, 1, 0xab, 0xcd, 0xef};
    // Four little-endian 32-bit values: 0x1b58 is 7000, 0x04d2 is 1234, 0x09c4 is 2500, and the
    // last holds the calmed flag in its low byte.
    ASSERT_EQ(hive.Load(record.data(), 16), 16);
    EXPECT_EQ(hive.GetSmokeTimer().Get(), 7000u);
    EXPECT_EQ(hive.GetLastGrowth(), 1234u);
    EXPECT_EQ(hive.GetHoney(), 2500);
    EXPECT_TRUE(hive.IsCalmed());
    std::vector<uint8_t> saved(16, 0);
    EXPECT_EQ(hive.Save(saved.data(), 15), 0);
    ASSERT_EQ(hive.Save(saved.data(), 16), 16);
    // The three bytes above the calmed flag come back as they were loaded.
    EXPECT_EQ(saved, record);

    for (int32_t honey : {3001, -1}) {
        std::vector<uint8_t> bad = record;
        // Honey lies at offset 8. Both ends of the range are tried: -1 and 3001 are refused, and
        // 3000 is accepted below.
        ByteWriter(bad.data(), bad.size()).I32(8, honey);
        EXPECT_EQ(hive.Load(bad.data(), 16), -1) << honey;
    }
    std::vector<uint8_t> full = record;
    ByteWriter(full.data(), full.size()).I32(8, 3000);
    EXPECT_EQ(hive.Load(full.data(), 16), 16);
    EXPECT_EQ(hive.Load(record.data(), 15), -1);

    // A loaded hive that is not calmed swarms again once the world is laid out.
    std::vector<uint8_t> wild(16, 0);
    ASSERT_EQ(hive.Load(wild.data(), 16), 16);
    hive.ApplyToWorld();
    EXPECT_TRUE(hive.AreBeesSwarming());
    EXPECT_FALSE(hive.IsSmoking());
}

}  // namespace

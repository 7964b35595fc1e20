// What villagers leave on the island as they act: particles, positional
// sounds they own, splashes and dust.
#include <gtest/gtest.h>

#include "engine/game.h"
#include "game/sound_table.h"
#include "platform/os/clock.h"
#include "sim/progress/villager_effects.h"
#include "sim/world/particles.h"
#include "sim/world/sound_sources.h"
#include "sim/world/weather.h"
#include "tests/sim/villagers/village_fixture.h"

namespace {

// Holds references to the particle and sound singletons and empties both around each test. The
// tests rely on this when they read sound slot 0, because the first sound added to an empty pool
// lands there.
class VillagerTrailsTest : public village_test::VillageFixture {
protected:
    void SetUp() override {
        VillageFixture::SetUp();
        // A game clock well past 0, so a finished instant action leaves the queue.
        ruaGame::SetStartTime(static_cast<uint32_t>(plat::GetClock().WallSeconds()) - 1000);
        particles.Clear();
        sources.Clear();
    }
    void TearDown() override {
        particles.Clear();
        sources.Clear();
        VillageFixture::TearDown();
    }
    // The first live particle of the kind, or null.
    const CParticle* FirstOf(int kind) {
        // A free slot has kind -1, so searching for a real kind skips it. The match is the one in
        // the lowest slot, not necessarily the oldest.
        for (int i = 0; i < CParticles::kMaxParticles; ++i)
            if (particles.GetParticle(i)->kind == kind) return particles.GetParticle(i);
        return nullptr;
    }

    CParticles& particles = CParticles::GetInstance();
    CSoundSources& sources = CSoundSources::GetInstance();
};

TEST_F(VillagerTrailsTest, InstantParticleAndSoundActions) {
    CVillager* v = Adult(6, 500, 500);
    const ruaPoint at = v->GetPosition();
    v->PlanToEmitParticles(7, 100, 200);
    // Takes an offset from the villager's position, so (5, 6) is added to it, while the call above
    // takes a point on the map.
    v->PlanToEmitParticlesNearby(3, 5, 6);
    v->PlanToPlaySound(eSound_Fire, 0.5f, eSource_Random);
    v->StartNewBehavior();
    Frames(v, 8);
    EXPECT_EQ(particles.CountKind(7), 1);
    const CParticle* bubble = FirstOf(7);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->position, ruaPoint(100, 200));
    EXPECT_EQ(bubble->layer, 8);
    EXPECT_EQ(bubble->motion, eMotion_None);
    const CParticle* sparkle = FirstOf(3);
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(sparkle->position, at + ruaPoint(5, 6));
    const CSoundSources::Source* s = sources.GetSource(0);
    ASSERT_TRUE(s->inUse);
    EXPECT_EQ(s->sound, eSound_Fire);
    EXPECT_EQ(s->owner, 6);
    EXPECT_EQ(s->kind, eSource_Random);
    EXPECT_EQ(s->position, at);
    EXPECT_FLOAT_EQ(s->volume, 0.5f);
    EXPECT_FLOAT_EQ(s->chance, 0.0f);

    // Its stop-sound action stops its own sounds and no one else's.
    int other = sources.Add(eSound_Bird1b, 2, eSource_Random, 0, 0, 0.0f, 1.0f);
    // The stop check would prove nothing on a silent source, so the pool is updated once and the
    // sound is asserted to be playing first.
    sources.Update();
    ASSERT_TRUE(sources.GetSource(0)->playing);
    v->PlanToStopSound();
    v->StartNewBehavior();
    Frames(v, 4);
    EXPECT_FALSE(sources.GetSource(0)->playing);
    // Stopping only silences the source; its slot stays taken.
    EXPECT_TRUE(sources.GetSource(0)->inUse);
    EXPECT_EQ(sources.GetSource(other)->owner, 2);
}

TEST_F(VillagerTrailsTest, ADiveEndsInASplashOnDeepWaterAndACrunchOnLand) {
    for (bool deep : {true, false}) {
        SCOPED_TRACE(deep);
        particles.Clear();
        sources.Clear();
        // The deep water painted for the first case would otherwise still be there, and the land
        // dive would splash too.
        CContentMap::GetInstance().Clear();
        if (deep) Paint(0, 0, 2048, 2048, 0, eMaterial_DeepWater);
        CVillager* v = Adult(0, 500, 500);
        v->PlanToDive(16, 30, 1, 0);
        v->StartNewBehavior();
        Frames(v, 200);
        EXPECT_EQ(particles.CountKind(0), deep ? 6 : 0);
        const CSoundSources::Source* s = sources.GetSource(0);
        ASSERT_TRUE(s->inUse);
        EXPECT_EQ(s->sound, deep ? eSound_Splash1 : eSound_DirtCrunch2);
        EXPECT_EQ(s->kind, eSource_OneShot);
        EXPECT_EQ(s->owner, -1);
        // With no owner, the sound stays at the point where the feet came down.
        EXPECT_EQ(s->position, v->GetFeetPoint());
    }
}

TEST_F(VillagerTrailsTest, DancersRaiseDustOnDrySandOnly) {
    Paint(0, 0, 2048, 2048, 0, eMaterial_Sand);
    CWeather& weather = CWeather::GetInstance();
    for (int kind : {int(eWeather_Sunny), int(eWeather_Raining), int(eWeather_Stormy)}) {
        SCOPED_TRACE(kind);
        particles.Clear();
        weather.SetKind(kind);
        // Takes out the constant source left by the previous pass before the villager is made, so
        // that only the dance runs on fixed rolls.
        plat::SetRandSource({});
        CVillager* v = Adult(0, 500, 500);
        plat::SetRandSource([] { return 0; });  // every dust roll succeeds
        v->PlanToDance(5);
        v->StartNewBehavior();
        Frames(v, 5);
        if (kind == eWeather_Sunny) {
            const CParticle* dust = FirstOf(4);
            ASSERT_NE(dust, nullptr);
            // The exact offset holds because each roll returns 0; with other rolls the dust could
            // appear elsewhere.
            EXPECT_EQ(dust->position, v->GetPosition() + ruaPoint(-10, 40));
            EXPECT_EQ(dust->motion, eMotion_Rise);
            EXPECT_EQ(dust->layer, 6);
        } else {
            EXPECT_EQ(particles.CountKind(4), 0);
        }
    }
    weather.SetKind(eWeather_Sunny);
}

// A timed effect is a pool, a handle into it, an offset from the villager and a duration. The same
// call carries a particle, an emitter and a sound, and each frame moves them to the villager's
// position plus the offset.
TEST_F(VillagerTrailsTest, ParticlesEmittersAndSoundsRideOnAVillagerByTheirHandles) {
    CParticleEmitters& emitters = CParticleEmitters::GetInstance();
    emitters.Clear();
    CVillager* v = Adult(0, 500, 500);
    const int sparkle = particles.Add(3, 0, 0, 1, true, eMotion_None, 7, false);
    const int smoke = emitters.Add(0, 0, 5, 21, 0);
    const int hum = sources.Add(eSound_Fire, 0, eSource_Looped, 0, 0, 0.0f, 1.0f);
    ASSERT_TRUE(v->AddTimedEffect(&particles, sparkle, 1, 2, 10));
    ASSERT_TRUE(v->AddTimedEffect(&emitters, smoke, 3, 4, 10));
    // A duration of 0 means no time limit, which is why this sound is still in use after the clock
    // has moved on while the other two are gone.
    ASSERT_TRUE(v->AddTimedEffect(&sources, hum, 5, 6, 0));
    Frames(v, 1);
    const ruaPoint at = v->GetPosition();
    EXPECT_EQ(particles.GetParticle(sparkle)->position, at + ruaPoint(1, 2));
    EXPECT_EQ(emitters.GetEmitter(smoke)->position, at + ruaPoint(3, 4));
    EXPECT_EQ(sources.GetSource(hum)->position, at + ruaPoint(5, 6));
    // One second past the duration of 10. Expiry removes the particle and the emitter from their
    // pools and does not merely let go of them.
    Advance(11);
    Frames(v, 1);
    EXPECT_EQ(particles.GetParticle(sparkle)->kind, -1);
    EXPECT_FALSE(emitters.GetEmitter(smoke)->inUse);
    EXPECT_TRUE(sources.GetSource(hum)->inUse);

    // The pools are cleared under the villager and others take the slots:
    // what it still carries is gone, and theirs stays where they put it.
    sources.Clear();
    const int waterfall = sources.Add(eSound_Rain, -1, eSource_Looped, 40, 50, 0.0f, 1.0f);
    Frames(v, 1);
    EXPECT_EQ(sources.GetSource(waterfall)->position, ruaPoint(40, 50));
    // Dropping the effects must not remove the new sound either, although the villager once held a
    // sound in this pool.
    v->RemoveAllTimedEffects();
    EXPECT_TRUE(sources.GetSource(waterfall)->inUse);
    emitters.Clear();
}

TEST_F(VillagerTrailsTest, SomePotionsSparkleAndTheRunningPotionMakesItsDrinkerRun) {
    CVillagerEffects& effects = CVillagerEffects::GetInstance();
    struct Case {
        int effect;  // -1: none
        bool sparkles, runs;
    };
    const Case cases[] = {{-1, false, false},
                          {eEffect_Smarter, true, false},
                          {eEffect_Clarity, true, false},
                          {eEffect_Springy, true, false},
                          {eEffect_Fertile, true, false},
                          {eEffect_VeryFertile, true, false},
                          {eEffect_Running, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.effect);
        particles.Clear();
        plat::SetRandSource({});
        CVillager* v = Adult(0, 500, 500);
        // The effects singleton stands in the place of a pool here and the potion's number in the
        // place of a handle. The case with -1 drinks nothing and shows the plain behaviour.
        if (c.effect >= 0) ASSERT_TRUE(v->AddTimedEffect(&effects, c.effect, 0, 0, 100));
        // Leaves the villager idle, so a sparkle on the next frame can only come from the potion
        // and not from an action.
        v->ClearActions();
        plat::SetRandSource([] { return 0; });  // every sparkle roll succeeds
        Frames(v, 1);
        const CParticle* sparkle = FirstOf(2);
        EXPECT_EQ(sparkle != nullptr, c.sparkles);
        if (sparkle) {
            EXPECT_EQ(sparkle->position, v->GetPosition() + ruaPoint(15, 5));
            EXPECT_EQ(sparkle->motion, eMotion_Rise);
            EXPECT_EQ(sparkle->layer, 8);
        }
        // Walking and wandering at a stroll's speed become a run.
        v->ClearActions();
        v->PlanToGo(900, 900, 100);
        v->StartNewBehavior();
        // The speed is rewritten when the action starts, so p[0] is read after StartNewBehavior:
        // 100 becomes 300 with the running potion and stays 100 with the others.
        EXPECT_EQ(v->GetActions().GetHead().p[0], c.runs ? 300 : 100);
        v->ClearActions();
        v->PlanToWander(5, 100);
        v->StartNewBehavior();
        EXPECT_EQ(v->GetActions().GetHead().p[0], c.runs ? 300 : 100);
        // The next case uses slot 0 again, so this potion is taken off before its results can mix
        // with the next one's.
        v->RemoveAllTimedEffects();
    }
}

}  // namespace

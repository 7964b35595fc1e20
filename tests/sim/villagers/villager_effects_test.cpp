// What villagers leave on the island as they act: particles, positional
// sounds they own, splashes and dust.
#include <gtest/gtest.h>

#include "engine/game.h"
#include "game/sound_table.h"
#include "platform/os/clock.h"
#include "sim/world/particles.h"
#include "sim/world/sound_sources.h"
#include "sim/world/weather.h"
#include "tests/sim/villagers/village_fixture.h"

namespace {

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
    sources.Update();
    ASSERT_TRUE(sources.GetSource(0)->playing);
    v->PlanToStopSound();
    v->StartNewBehavior();
    Frames(v, 4);
    EXPECT_FALSE(sources.GetSource(0)->playing);
    EXPECT_TRUE(sources.GetSource(0)->inUse);
    EXPECT_EQ(sources.GetSource(other)->owner, 2);
}

TEST_F(VillagerTrailsTest, ADiveEndsInASplashOnDeepWaterAndACrunchOnLand) {
    for (bool deep : {true, false}) {
        SCOPED_TRACE(deep);
        particles.Clear();
        sources.Clear();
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
        plat::SetRandSource({});
        CVillager* v = Adult(0, 500, 500);
        plat::SetRandSource([] { return 0; });  // every dust roll succeeds
        v->PlanToDance(5);
        v->StartNewBehavior();
        Frames(v, 5);
        if (kind == eWeather_Sunny) {
            const CParticle* dust = FirstOf(4);
            ASSERT_NE(dust, nullptr);
            EXPECT_EQ(dust->position, v->GetPosition() + ruaPoint(-10, 40));
            EXPECT_EQ(dust->motion, eMotion_Rise);
            EXPECT_EQ(dust->layer, 6);
        } else {
            EXPECT_EQ(particles.CountKind(4), 0);
        }
    }
    weather.SetKind(eWeather_Sunny);
}

}  // namespace

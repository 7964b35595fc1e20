// The village on the generated island over twenty days of game time (240 years of its people) or until the last villager is gone, run as
// the game screen runs it: half a minute of frames with the slow tick every
// two seconds (population watch, pruning of burials, the chief candidate),
// then an hour away (ten age units), caught up and re-placed; the player now and then drops
// a man on a woman or a healer on a sick villager. Over the months the village
// mates, bears children (twins and triplets at Medicine 3), falls sick, is
// healed, ages, dies and buries its dead on the roster.
#include <gtest/gtest.h>

#include <cstdio>

#include "game/food_store.h"
#include "game/research_levels.h"
#include "game/statistics.h"
#include "platform/os/random.h"
#include "sim/progress/population_watch.h"
#include "sim/progress/tip_manager.h"
#include "sim/villagers/roster_of_the_dead.h"
#include "sim/world/waypoints.h"
#include "tests/sim/villagers/village_fixture.h"

namespace {

using village_test::VillageFixture;

class VillageMonthsTest : public VillageFixture {
protected:
    void SetUp() override {
        VillageFixture::SetUp();
        if (!village_test::LoadGeneratedIsland(exeDir)) GTEST_SKIP() << "no generated island in this build";
        CRosterOfTheDead::GetInstance().Clear();
        CStatistics::GetInstance().Reset();
        CTipManager::GetInstance().Init();
    }
    void TearDown() override {
        CRosterOfTheDead::GetInstance().Clear();
        CResearchLevels::GetInstance().Reset();
        CFoodStore::GetInstance().Reset();
        CWaypoints::GetInstance().Reset();
        VillageFixture::TearDown();
    }

    void SlowTick() {
        CPopulationWatch::GetInstance().Update();
        CRosterOfTheDead::GetInstance().PruneBurials();
        Village().ChooseChiefCandidate();
        // The player keeps the food bin filled.
        CFoodStore& food = CFoodStore::GetInstance();
        if (food.GetTotal() < 2000) food.Adjust(2000 - food.GetTotal());
        Observe();
    }
    void Observe() {
        for (int i = 0; i < CVillagerManager::kSlots; ++i) {
            const bool inUse = Village().IsSlotInUse(i);
            const CVillager* v = Village().GetVillager(i);
            const bool dead = inUse && v->IsDead();
            if (dead && !wasDead[i]) ++deaths;
            if (inUse && v->GetPhysiology().IsSick()) sickSeen = true;
            wasDead[i] = dead;
        }
    }
    // The player's hand: one villager dropped on another, as the drop
    // handler sends them (the partner waits, the other walks up and acts).
    void SendTo(CVillager& v, CVillager& partner, BehaviorId behavior, int speed) {
        partner.ClearActions();
        partner.StartBehavior(5);
        const ruaPoint feet = partner.GetFeetPoint();
        v.ClearActions();
        v.PlanToGo(feet.x, feet.y + 10, speed);
        v.StartBehavior(behavior);
    }
    void PlayerHelps() {
        for (int tries = 0; tries < 3; ++tries) {
            const int man = Village().PickRandomVillagerOfSex(true, 0);
            if (man < 0) break;
            CVillager& v = *Village().GetVillager(man);
            const int mate = Village().PickMate(v);
            if (mate >= 0) SendTo(v, *Village().GetVillager(mate), 4, 300);
        }
        const int healer = Village().PickRandomVillagerIndex(true);
        if (healer >= 0) {
            CVillager& v = *Village().GetVillager(healer);
            const int sick = Village().PickSickVillager(v);
            if (sick >= 0 && !v.GetPhysiology().IsSick()) SendTo(v, *Village().GetVillager(sick), 51, 150);
        }
    }
    bool wasDead[CVillagerManager::kSlots] = {};
    int deaths = 0;
    bool sickSeen = false;
};

TEST_F(VillageMonthsTest, TheVillageMatesBearsFallsSickHealsAgesAndBuriesItsDead) {
    plat::SeedRand(1700000123u);
    Village().SpawnFounders();
    CResearchLevels& levels = CResearchLevels::GetInstance();
    levels.RaiseLevel(CResearchLevels::eMedicine);
    levels.RaiseLevel(CResearchLevels::eMedicine);
    ASSERT_EQ(levels.GetLevel(CResearchLevels::eMedicine), 3);

    int minPopulation = 1000;
    int daysLived = 0;
    constexpr int kDays = 20;
    for (int cycle = 0; cycle < kDays * 24; ++cycle) {
        PlayerHelps();
        for (int s = 0; s < 60; ++s) {
            for (int f = 0; f < 10; ++f) Village().UpdateAll();
            Advance(1);
            if (s % 2 == 1) SlowTick();
        }
        Advance(3600 - 60);
        SlowTick();
        Village().ReplanAllVillagers();
        const int population = Village().GetPopulation();
        minPopulation = population < minPopulation ? population : minPopulation;
        // Without huts the village holds ten; a tribe whose last ones die of
        // old age before their children grow up ends the run.
        if (population == 0) break;
        daysLived = cycle / 24 + 1;
    }

    const CStatistics& stats = CStatistics::GetInstance();
    const int babies = stats.GetField(CStatistics::eBabiesMade);
    const int twins = stats.GetField(CStatistics::eTwinsBirthed);
    const int triplets = stats.GetField(CStatistics::eTripletsBirthed);
    const CRosterOfTheDead& roster = CRosterOfTheDead::GetInstance();
    std::printf("%d days lived: babies %d, twins %d, triplets %d, cured %d, deaths %d, buried %d, graves %d, "
                "peak population %d, lowest %d, now %d, oldest villager %d years\n",
                daysLived, babies, twins, triplets, stats.GetPeopleCured(), deaths, roster.CountRecords(),
                roster.CountGraves(), stats.GetPeakPopulation(), minPopulation, Village().GetPopulation(),
                stats.GetOldestVillager());
    EXPECT_GE(daysLived, 5);
    EXPECT_GT(babies, 2);
    EXPECT_GE(babies, 2 * twins + 3 * triplets);
    EXPECT_TRUE(sickSeen);
    EXPECT_GT(stats.GetPeopleCured(), 0);
    EXPECT_GT(deaths, 0);
    EXPECT_GT(roster.CountRecords(), 0);
    EXPECT_EQ(roster.CountGraves(), roster.CountRecords() < 50 ? roster.CountRecords() : 50);
    EXPECT_GE(stats.GetPeakPopulation(), 7);
    // The oldest lived past the elder's age of Medicine 3 (1320 units).
    EXPECT_GE(stats.GetOldestVillager(), 1320 / 20);
    for (int i = 0; i < roster.CountRecords(); ++i) {
        const CDeadVillagerRecord* r = roster.GetRecord(i);
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(IsCleanText(r->name, CDeadVillagerRecord::kNameSize));
        EXPECT_GE(r->causeOfDeath, -1);
        EXPECT_LE(r->causeOfDeath, 4);
    }
}

}  // namespace

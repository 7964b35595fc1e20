// A full village of 150 on the generated island, run as the game screen will
// run it: every frame each villager's update, every two seconds the aging
// and the upkeep, over several game days with jumps of the clock (time away,
// the clock set back, time stopped, other speeds). The village stays alive
// and consistent: nobody on a blocking cell, every queue within its 80
// actions, and the food store exactly what the upkeep ate.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "sim/world/waypoints.h"
#include "tests/sim/villagers/life_fixture.h"

namespace {

using life_test::LifeFixture;

// The generated island of this build or, for a build without assets (the
// sanitizer build), of the main build beside it.
std::string GeneratedIsland() {
    std::string island = village_test::GeneratedFolder("assets", "cmap.dat");
    const char* build = std::getenv("HL_BUILD_DIR");
    if (!island.empty() || !build) return island;
    std::filesystem::path beside = std::filesystem::path(build).parent_path() / "build" / "game" / "assets";
    return std::filesystem::exists(beside / "cmap.dat") ? beside.string() + "/" : std::string();
}

class VillageLifeTest : public LifeFixture {
protected:
    void SetUp() override {
        LifeFixture::SetUp();
        std::string island = GeneratedIsland();
        if (island.empty()) GTEST_SKIP() << "no generated island in this build";
        std::filesystem::create_directories(exeDir + "assets");
        for (const char* f : {"cmap.dat", "wpts.dat"})
            std::filesystem::copy_file(island + f, exeDir + "assets/" + f);
        CContentMap::GetInstance().Load();
        CWaypoints::GetInstance().Load();
    }
    void TearDown() override {
        CWaypoints::GetInstance().Reset();
        LifeFixture::TearDown();
    }

    // The founders, then villagers of every age and skill on free ground
    // around the village, some sick, some given work places.
    void FillVillage() {
        Village().SpawnFounders();
        const CContentMap& map = CContentMap::GetInstance();
        static constexpr int kWorkPlaces[] = {0, 0, 0, 4, 9, 11, 21, 26, 28, 29};
        while (Village().CountInUse() < CVillagerManager::kSlots) {
            int slot = Village().Spawn(-1, randN(5), randN(70), randN(2), 100 + randN(900));
            ASSERT_GE(slot, 0);
            CVillager* v = Village().GetVillager(slot);
            ruaPoint spot;
            ASSERT_TRUE(map.FindFreeSpot(&spot, 900 + randN(500), 650 + randN(400), -1, false));
            v->SetFeetPoint(spot.x, spot.y);
            v->GetSkills().Set(randN(5), randN(100));
            v->GetPhysiology().SetJob(kWorkPlaces[randN(10)]);
            if (randN(100) < 10) v->GetPhysiology().SetSick(true);
        }
    }

    // Frames at 30 a second; the slow tick every two seconds.
    void Run(int seconds) {
        for (int s = 0; s < seconds; ++s) {
            for (int f = 0; f < 30; ++f) Village().UpdateAll();
            Advance(1);
            if (s % 2 == 1) SlowTick();
        }
    }
    void SlowTick() {
        Village().AllVillagersRealtimeAging();
        // With food above 500 and on easy, every unit of upkeep eats 2.
        int before[CVillagerManager::kSlots];
        for (int i = 0; i < CVillagerManager::kSlots; ++i)
            before[i] = Village().IsSlotInUse(i) ? Village().GetVillager(i)->GetPhysiology().GetProcessedAge() : -1;
        int food = CFoodStore::GetInstance().GetTotal();
        Village().AllVillagersRealtimePhysiologyAndProductivityUpkeep();
        int units = 0;
        for (int i = 0; i < CVillagerManager::kSlots; ++i) {
            if (before[i] < 0) continue;
            ASSERT_TRUE(Village().IsSlotInUse(i));
            units += Village().GetVillager(i)->GetPhysiology().GetProcessedAge() - before[i];
        }
        ASSERT_EQ(food - CFoodStore::GetInstance().GetTotal(), 2 * units);
        unitsLived += units;
    }
    void CheckConsistent(const char* when) {
        SCOPED_TRACE(when);
        const CContentMap& map = CContentMap::GetInstance();
        int living = 0;
        for (int i = 0; i < CVillagerManager::kSlots; ++i) {
            if (!Village().IsSlotInUse(i)) continue;
            CVillager* v = Village().GetVillager(i);
            EXPECT_LE(v->GetActions().Count(), CActionQueue::kCapacity);
            if (v->IsDead()) continue;
            ++living;
            ruaPoint feet = v->GetFeetPoint();
            EXPECT_FALSE(map.IsBlocked(feet.x, feet.y)) << "villager " << i << " at " << feet.x << "," << feet.y << ": "
                                                  << v->GetActions().Dump();
            EXPECT_LE(v->GetPhysiology().GetProcessedAge(), v->GetIdentity().GetAge()) << i;
            EXPECT_GE(v->GetPhysiology().GetHealth(), 1);
            EXPECT_LE(v->GetPhysiology().GetHealth(), 100);
        }
        EXPECT_GT(living, 50);
        EXPECT_EQ(CTechPoints::GetInstance().GetTotal(), 99);
        EXPECT_EQ(Game()->GetBulkStepFlag(), 0);
    }

    int unitsLived = 0;
};

TEST_F(VillageLifeTest, AFullVillageLivesThroughDaysAndJumpsOfTheClock) {
    plat::SeedRand(1700000000u);
    Game()->GetOptions().difficulty = 0;
    SetFood(10000000);
    FillVillage();
    ASSERT_EQ(Village().CountInUse(), CVillagerManager::kSlots);

    Run(120);
    CheckConsistent("two minutes of play");
    Advance(8 * 3600);  // a night away
    Run(60);
    CheckConsistent("after a night away");
    Advance(30 * 3600);  // more than a day away: one day counts
    Run(60);
    CheckConsistent("after a day and more away");
    clock.AdvanceMs(0);
    uint32_t now = GameClock();
    clock.SetWallSeconds(game_test::kWall + now - 2 * 3600);  // the clock set back
    Run(30);
    CheckConsistent("after the clock was set back");
    Game()->SetSpeedSetting(1005);  // stopped: nobody ages
    int lived = unitsLived;
    Advance(5 * 3600);
    Run(10);
    EXPECT_EQ(unitsLived, lived);
    Game()->SetSpeedSetting(3);
    Advance(20 * 3600);
    Run(60);
    CheckConsistent("fast, after a long time away");
    Game()->SetSpeedSetting(10);
    Advance(12 * 3600);
    Run(60);
    CheckConsistent("slow");
    // Roughly a day, a day, half a day and the rest, for every villager.
    EXPECT_GT(unitsLived, 150 * 400);
}

}  // namespace

// Real-time aging on a virtual clock, the per-unit upkeep, births, and a full
// catch-up of a day away checked against figures worked out by hand.
#include <gtest/gtest.h>

#include <climits>

#include "tests/sim/villagers/life_fixture.h"

namespace {

using life_test::LifeFixture;

class VillageAgingTest : public LifeFixture {
protected:
    void Age() { Village().AllVillagersRealtimeAging(); }
    void Upkeep() { Village().AllVillagersRealtimePhysiologyAndProductivityUpkeep(); }
};

TEST_F(VillageAgingTest, StoreLimits) {
    struct {
        uint64_t seconds;
        int speed;
        uint32_t store;
    } rows[] = {
        {90000, 6, 86400}, {86401, 10, 86400}, {86400, 6, 31000}, {72000, 6, 31000}, {25200, 6, 25200},
        {36000, 3, 36000}, {40000, 3, 38200}, {25200, 10, 23800}, {40000, 7, 31000}, {5000, 999, 0},
        {90000, 1005, 0},  {uint64_t{1} << 40, 6, 86400},
    };
    for (const auto& row : rows)
        EXPECT_EQ(CVillagerManager::LimitUnspentSeconds(row.seconds, row.speed), row.store)
            << row.seconds << " at " << row.speed;
}

TEST_F(VillageAgingTest, TimeAwayBecomesAgeUnits) {
    struct {
        const char* name;
        int speed;
        uint32_t away;
        int units;
        uint32_t left;
    } rows[] = {
        {"a day away counts a day", 6, 90000, 240, 0},
        {"seven hours at normal speed", 6, 25200, 70, 0},
        {"twenty hours at normal speed", 6, 72000, 86, 40},
        {"twenty-five hours", 6, 90000, 240, 0},
        {"ten hours fast", 3, 36000, 200, 0},
        {"seven hours slow", 10, 25200, 39, 400},
        {"time stopped counts nothing", 1005, 25200, 0, 0},
        {"a setting of 0 counts as normal", 0, 3600, 10, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Village().Init();
        Game()->SetSpeedSetting(row.speed);
        CVillager* v = Plain(0);
        uint32_t stamp = v->GetPhysiology().GetLastStamp();
        ASSERT_NE(stamp, 0u);
        Advance(row.away);
        Age();
        EXPECT_EQ(v->GetIdentity().GetAge(), 400 + row.units);
        EXPECT_EQ(v->GetPhysiology().GetUnspentSeconds(), row.left);
        EXPECT_EQ(v->GetPhysiology().GetLastStamp(), GameClock());
        EXPECT_EQ(v->GetPhysiology().GetProcessedAge(), 400);
    }
}

TEST_F(VillageAgingTest, AClockSetBackCountsNothingAndTheStopsSecondsAreLost) {
    Advance(100);
    CVillager* v = Plain(0);
    Advance(7200);
    Age();
    EXPECT_EQ(v->GetIdentity().GetAge(), 420);
    clock.SetWallSeconds(game_test::kWall + 3600);
    Age();
    EXPECT_EQ(v->GetIdentity().GetAge(), 420);
    EXPECT_EQ(v->GetPhysiology().GetLastStamp(), 3600u);
    Advance(360);
    Age();
    EXPECT_EQ(v->GetIdentity().GetAge(), 421);

    Game()->SetSpeedSetting(1005);
    Advance(36000);
    Age();
    Game()->SetSpeedSetting(6);
    Advance(359);
    Age();
    EXPECT_EQ(v->GetIdentity().GetAge(), 421);
    EXPECT_EQ(v->GetPhysiology().GetUnspentSeconds(), 359u);
}

TEST_F(VillageAgingTest, AGrowingChildKeepsItsFeetWhereTheyWere) {
    Advance(100);
    CVillager* child = Plain(0, 1000, 1000);
    child->GetIdentity().SetAge(100);
    child->SetFeetPoint(1000, 1000);
    Advance(90000);
    Age();
    EXPECT_EQ(child->GetIdentity().GetAge(), 340);
    EXPECT_EQ(child->GetFeetPoint(), ruaPoint(1000, 1000));
}

TEST_F(VillageAgingTest, OldBodiesGoAfterADayOfLyingAndTheOldestAgeIsKept) {
    Advance(100);
    CVillager* body = Plain(2);
    body->GetPhysiology().SetHealth(0, eCause_Disease);
    Village().Select(body);
    CVillager* v = Plain(0);
    v->GetIdentity().SetAge(1000);
    Advance(240 * 360 - 1);
    Age();
    EXPECT_TRUE(body->IsActive());
    EXPECT_EQ(CStatistics::GetInstance().GetOldestVillager(), (1000 + 86) / 20);
    Advance(1);
    Age();
    EXPECT_FALSE(body->IsActive());
    EXPECT_EQ(Game()->GetSelectedVillager(), -1);
}

TEST_F(VillageAgingTest, UpkeepStepsTable) {
    // A villager 1 unit behind (age 401, processed 400) with 60 health;
    // difficulty 1 unless a row says; draws in the order the steps make them.
    struct Row {
        const char* name;
        int food, difficulty;
        bool sick;
        std::initializer_list<int> draws;
        int foodAfter, health;
    };
    const Row rows[] = {
        // food > 500: eats, heals on r < 50, falls ill only by the roll
        // (1439: the Medicine-1 sickness draw that spares).
        {"plenty of food", 600, 1, false, {0, 1439}, 598, 61},
        {"little food, eats", 300, 1, false, {49, 50, 0, 1439}, 298, 60},
        {"little food, goes hungry", 300, 1, false, {50, 29, 50, 50, 1439}, 300, 59},
        {"hungry but unhurt, heals", 300, 1, false, {50, 30, 49, 1439}, 300, 61},
        {"empty store: starves", 0, 1, false, {50, 30, 75, 1439}, 0, 59},
        {"empty store: escapes", 0, 1, false, {50, 30, 76, 1439}, 0, 60},
        {"empty store on hard: never escapes", 0, 2, false, {50, 30, 76, 99, 1439}, 0, 59},
        {"hard: extra appetite", 600, 2, false, {75, 50, 50, 1439}, 596, 60},
        {"easy: always heals, the illness roll skipped", 300, 0, false, {0, 99, 49}, 298, 61},
        {"sick: loses a point", 600, 1, true, {60}, 598, 59},
        {"sick: spared", 600, 1, true, {61}, 598, 60},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Village().Init();
        SetFood(row.food);
        Game()->GetOptions().difficulty = row.difficulty;
        CVillager* v = Plain(0);
        // First-name index 7: odd, not a multiple of 6.
        v->GetIdentity().SetFirstNameIndex(7);
        v->GetIdentity().SetAge(401);
        v->GetPhysiology().SetHealth(60, -1);
        v->GetPhysiology().SetSick(row.sick);
        Draws(row.draws);
        Upkeep();
        EXPECT_EQ(CFoodStore::GetInstance().GetTotal(), row.foodAfter);
        EXPECT_EQ(v->GetPhysiology().GetHealth(), row.health);
        EXPECT_EQ(v->GetPhysiology().GetProcessedAge(), 401);
        EXPECT_EQ(draws_->Bounds().size(), row.draws.size());
    }
}

TEST_F(VillageAgingTest, ExtremeLoadedValuesAreCountedSafely) {
    // Two mothers whose loaded records say they carry 0x7ffffff0 babies and
    // conceived at the largest age, one of them a day and far more behind.
    SetFood(10000000);
    CVillager* far = Plain(0);
    CVillager* near = Plain(1);
    for (CVillager* v : {far, near}) {
        v->GetPhysiology().SetConceptionAge(INT_MAX);
        v->GetPhysiology().SetBabyCount(0x7ffffff0);
        v->GetPhysiology().SetHealth(60, -1);
    }
    far->GetIdentity().SetAge(900);
    far->GetPhysiology().SetProcessedAge(-100000);
    near->GetIdentity().SetAge(INT_MAX - 5);
    near->GetIdentity().AddAge(100);
    EXPECT_EQ(near->GetIdentity().GetAge(), INT_MAX);
    near->GetPhysiology().SetProcessedAge(INT_MAX);
    // Each counts as herself and at most three babies.
    EXPECT_EQ(Village().GetPopulation(), 2 + 3 + 3);
    // Nobody falls ill, heals or dies on these draws.
    plat::SetRandDrawSource([](int bound) { return bound > 99 ? 99 : bound - 1; });
    Upkeep();
    // The far one lives through the last day's units only (2 food each),
    // and no birth comes of the loaded conception.
    EXPECT_EQ(far->GetPhysiology().GetProcessedAge(), 900);
    EXPECT_EQ(CFoodStore::GetInstance().GetTotal(), 10000000 - 2 * 480);
    EXPECT_EQ(Village().CountInUse(), 2);
}

TEST_F(VillageAgingTest, OldAgeTakesTenPercentMoreEachYear) {
    struct {
        int p;
        int draw;
        bool dies;
    } rows[] = {{1100, 0, false}, {1120, 9, true}, {1120, 10, false}, {1140, 19, true}, {1200, 49, true},
                {1200, 50, false}, {1121, 0, false}};
    for (const auto& row : rows) {
        Village().Init();
        SetFood(600);
        CVillager* v = Plain(0);
        v->GetIdentity().SetAge(row.p + 1);
        v->GetPhysiology().SetProcessedAge(row.p);
        // Eat; heal (r 0), which an elder does only on a further draw; the
        // sickness roll and an elder's own chance spare it; then the old-age
        // draw on a birthday.
        bool birthday = row.p % 20 == 0 && row.p > 1100;
        if (birthday)
            Draws({0, 99, 1439, 999, row.draw});
        else
            Draws({0, 99, 1439, 999});
        Upkeep();
        EXPECT_EQ(draws_->Bounds().size(), birthday ? 5u : 4u);
        EXPECT_EQ(v->GetPhysiology().GetHealth() == 0, row.dies) << row.p << " " << row.draw;
        if (row.dies) {
            EXPECT_EQ(v->GetPhysiology().GetCauseOfDeath(), eCause_OldAge);
        }
    }
}

TEST_F(VillageAgingTest, TripletsAreBornInTheFirstFreeSlotsAndCatchUpWithTheirMother) {
    SetFood(600);
    CVillager* mother = Plain(1);
    mother->GetIdentity().SetSex(1);
    Plain(0, 1100, 1000);
    mother->GetIdentity().SetBabyFatherFamily(17);
    mother->GetIdentity().SetBabyFatherName("Tobi");
    mother->GetIdentity().SetInheritedSkill(eSkill_Research);
    mother->GetIdentity().SetInheritedSkillValue(6);
    mother->GetPhysiology().SetConceptionAge(359);
    mother->GetPhysiology().SetBabyCount(3);
    mother->SetCarriedItem(kItemBaby);
    // The mother is 2 units behind: born in her first, processed 400.
    mother->GetIdentity().SetAge(402);
    Advance(1000);
    Upkeep();
    EXPECT_FALSE(mother->GetPhysiology().IsPregnant());
    EXPECT_EQ(mother->GetCarriedItem(), -1);
    for (int slot = 2; slot <= 4; ++slot) {
        CVillager* baby = Village().GetVillager(slot);
        ASSERT_TRUE(baby->IsActive()) << slot;
        EXPECT_EQ(baby->GetIdentity().GetAge(), 40);
        EXPECT_EQ(baby->GetSkills().Get(eSkill_Research), 6);
        // Two units still to catch up: 720 seconds back.
        EXPECT_EQ(baby->GetPhysiology().GetLastStamp(), 1000u - 720u);
    }
    EXPECT_STREQ(Village().GetVillager(2)->GetIdentity().GetFatherName(), "Tobi");
    EXPECT_EQ(Village().GetVillager(2)->GetIdentity().GetFamilyIndex(), 17);
    EXPECT_FALSE(Village().GetVillager(5)->IsActive());

    // A back-dated stamp never falls below 1.
    Village().Init();
    CVillager* early = Plain(1);
    early->GetIdentity().SetSex(1);
    early->GetPhysiology().SetConceptionAge(359);
    early->GetPhysiology().SetBabyCount(1);
    early->GetIdentity().SetAge(900);
    Upkeep();
    EXPECT_EQ(Village().GetVillager(0)->GetPhysiology().GetLastStamp(), 1u);
}

// Work the test's researchers do: one step of research.
void ResearchOnce(CVillager& v) {
    v.PlanToCollectJobResult(26);
    v.StartNewBehavior();
}

TEST_F(VillageAgingTest, ADayAwayIsCaughtUpToTheHandWorkedTotals) {
    // Three researchers (research 50, preferring it, liking work) and a
    // chief, on normal speed and difficulty, 5000 food. With every draw 0:
    // each unit eats 2 and heals 1, and a villager more than two units
    // behind does four rounds of one research step of 50 / 7 = 7 points,
    // with a harmless accident of 0 each.
    SetScript(3, &ResearchOnce);
    SetFood(5000);
    Game()->GetOptions().difficulty = 1;
    for (int i = 0; i < 4; ++i) {
        CVillager* v = Plain(i, 900 + 50 * i, 1000);
        v->AddLike(43);
        v->GetSkills().Set(eSkill_Research, 50);
        v->GetSkills().SetPreferred(eSkill_Research);
    }
    Village().GetVillager(3)->GetPhysiology().SetChief(true);
    // Every draw 0 but the sickness roll's, which spares them.
    plat::SetRandDrawSource([](int bound) { return bound == 1440 ? bound - 1 : 0; });
    Advance(90000);
    Age();
    Upkeep();
    for (int i = 0; i < 4; ++i) {
        const CVillager* v = Village().GetVillager(i);
        EXPECT_EQ(v->GetIdentity().GetAge(), 640);
        EXPECT_EQ(v->GetPhysiology().GetProcessedAge(), 640);
        EXPECT_EQ(v->GetPhysiology().GetHealth(), 100);
    }
    // 4 villagers x 240 units x 2 food; 3 workers x 238 units x 4 rounds x 7.
    EXPECT_EQ(CFoodStore::GetInstance().GetTotal(), 5000 - 4 * 240 * 2);
    EXPECT_EQ(CTechPoints::GetInstance().GetTotal(), 99 + 3 * 238 * 4 * 7);
    EXPECT_EQ(Game()->GetBulkStepFlag(), 0);
    plat::SetRandDrawSource(nullptr);
}

}  // namespace

// What a job step books, and the fast-forward of a queue for the work done
// while the game was closed.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/log.h"
#include "sim/world/particles.h"
#include "tests/sim/villagers/life_fixture.h"

namespace {

using life_test::LifeFixture;

// Checks the food, tech points, skills and health that job steps leave behind, and how
// FastForwardQueue works off a whole queue in one call. The first tests hand a job number straight
// to the action queue through Job, with the draws scripted, so no behaviour has to run. The later
// ones plan actions and fast-forward them. Speed setting, bulk flag, stores and research levels
// outlast a single step, so they are set before the steps that read them. Plain drops scripted
// draws, so villagers are made first and draws scripted after.
class JobResultsTest : public LifeFixture {
protected:
    // Each call replaces the whole script, and once the listed draws are used up further ones get
    // 0.
    void Job(CVillager* v, int job, std::initializer_list<int> draws = {}) {
        Draws(draws);
        v->GetActions().CollectJobResult(*v, job);
    }
    int Food() const { return CFoodStore::GetInstance().GetTotal(); }
    int Tech() const { return CTechPoints::GetInstance().GetTotal(); }
};

// Setting 3 books 11 food and setting 10 books 5, against 8 at setting 6. With the bulk flag set
// the speed no longer counts: setting 3 gives 8 again.
TEST_F(JobResultsTest, FishAndCrabsFeedTheTribeByTheSpeed) {
    CVillager* v = Plain(0);
    SetFood(0);
    struct {
        int speed;
        bool bulk;
        int food;
    } rows[] = {{6, false, 8}, {3, false, 11}, {10, false, 5}, {3, true, 8}, {0, false, 8}};
    for (const auto& row : rows) {
        SetFood(0);
        Game()->SetSpeedSetting(row.speed);
        Game()->SetBulkStepFlag(row.bulk);
        Job(v, 24);
        EXPECT_EQ(Food(), row.food) << row.speed << " " << row.bulk;
    }
    Game()->SetBulkStepFlag(0);
    SetFood(0);
    Job(v, 25);
    EXPECT_EQ(Food(), 55);
}

TEST_F(JobResultsTest, ResearchPaysBySkillLevelAndSpeed) {
    CVillager* v = Plain(0);
    v->GetSkills().Set(eSkill_Research, 50);
    // From the 4 points of the first row, speed 3 doubles to 8 and speed 10 halves to 2, while
    // science level 3 adds 3 points (4 to 7, and 7 to 10 in bulk).
    struct {
        int speed;
        bool bulk;
        int science;
        std::initializer_list<int> draws;
        int points;
    } rows[] = {
        {6, false, 1, {10, 2}, 4},  {3, false, 1, {10, 2}, 8},  {10, false, 1, {10, 2}, 2},
        {6, true, 1, {2}, 7},       {6, false, 3, {10, 2}, 7},  {6, true, 3, {2}, 10},
    };
    for (const auto& row : rows) {
        // SetLevel can only raise a level, so a row gets its own level only after a reset.
        CResearchLevels::GetInstance().Reset();
        SetLevel(0, row.science);
        SetTech(0);
        Game()->SetSpeedSetting(row.speed);
        Game()->SetBulkStepFlag(row.bulk);
        Job(v, 26, row.draws);
        EXPECT_EQ(Tech(), row.points) << row.speed << " " << row.bulk << " " << row.science;
        // The count matters as much as the points: a bulk step takes one draw less, because it
        // skips the sparkle roll.
        EXPECT_EQ(draws_->Bounds().size(), row.draws.size());
    }
    Game()->SetBulkStepFlag(0);
    CResearchLevels::GetInstance().Reset();
    // One step in ten sparkles, never while catching up.
    CParticles::GetInstance().Clear();
    SetTech(0);
    draws_.reset();
    auto percents = std::make_shared<std::vector<int>>(std::vector<int>{9, 2});
    // Only draws out of 100 use up the two percents; any other bound gets 0, so further draws made
    // for a sparkle cannot take the 2 meant for the accident roll.
    plat::SetRandDrawSource([percents](int bound) {
        if (bound != 100 || percents->empty()) return 0;
        int v = percents->front();
        percents->erase(percents->begin());
        return v;
    });
    v->GetActions().CollectJobResult(*v, 26);
    plat::SetRandDrawSource(nullptr);
    EXPECT_EQ(CParticles::GetInstance().CountKind(2), 1);
    EXPECT_EQ(Tech(), 4);
    CParticles::GetInstance().Clear();
    // A small accident, and Magic's extra point.
    SetTech(0);
    SetLevel(6, 1);
    int health = v->GetPhysiology().GetHealth();
    // 10 misses the sparkle, 1 brings the accident and 7 is the health it costs. The points are
    // still paid: 4 and Magic's 1.
    Job(v, 26, {10, 1, 7});
    EXPECT_EQ(Tech(), 5);
    EXPECT_EQ(v->GetPhysiology().GetHealth(), health - 7);
}

TEST_F(JobResultsTest, EatingClothesLecturesAndMagicFood) {
    CVillager* v = Plain(4);
    SetFood(10);
    v->GetPhysiology().SetHealth(100, -1);
    Job(v, 38);
    EXPECT_EQ(Food(), 10);
    // Below full health a meal costs one food whatever the draw: 49 also gives a health point, 50
    // does not.
    v->GetPhysiology().SetHealth(50, -1);
    Job(v, 38, {49});
    EXPECT_EQ(v->GetPhysiology().GetHealth(), 51);
    EXPECT_EQ(Food(), 9);
    Job(v, 38, {50});
    EXPECT_EQ(v->GetPhysiology().GetHealth(), 51);
    EXPECT_EQ(Food(), 8);

    SetTech(4999);
    Job(v, 41);
    EXPECT_EQ(v->GetBehavior(), 44);
    EXPECT_EQ(Tech(), 4999);
    // 5000 is the exact price: one point less changes behaviour but spends nothing, and paying it
    // files a request that carries the villager's slot, 4.
    SetTech(5000);
    Job(v, 41);
    EXPECT_EQ(Tech(), 0);
    EXPECT_EQ(Game()->GetClothesChooserRequest(), 4);

    Job(v, 42, {2, 1});
    EXPECT_EQ(v->GetSkills().Get(eSkill_Construction), 8);

    SetFood(0);
    Job(v, 43, {19});
    EXPECT_EQ(Food(), 30 + 19 * 3);
    SetFood(0);
    // Level 3 triples both parts of the result, the fixed 30 and the 3 per draw: 87 food becomes
    // 261.
    SetLevel(4, 3);
    Job(v, 43, {19});
    EXPECT_EQ(Food(), 90 + 19 * 9);
}

TEST_F(JobResultsTest, FastForwardPlacesTheVillagerAndBooksEachResultOnce) {
    CVillager* v = Plain(0, 500, 500);
    v->GetSkills().Set(eSkill_Research, 50);
    SetTech(0);
    Game()->SetBulkStepFlag(1);
    v->PlanToGo(600, 640);
    v->PlanToCollectJobResult(26);
    v->PlanToGo(700, 720);
    Draws({});
    v->GetActions().FastForwardQueue(*v);
    Game()->SetBulkStepFlag(0);
    EXPECT_EQ(v->GetFeetPoint(), ruaPoint(700, 720));
    // 7 is one bulk step at research 50, as in the research test; a result booked twice would give
    // 14.
    EXPECT_EQ(Tech(), 7);
    EXPECT_TRUE(v->GetActions().IsEmpty());

    // A target on rock leaves the villager where it stands.
    Paint(800, 800, 816, 816, 1, 0);
    v->PlanToGo(804, 804);
    v->GetActions().FastForwardQueue(*v);
    EXPECT_EQ(v->GetFeetPoint(), ruaPoint(700, 720));
}

namespace chain {
// A behaviour whose learning always fails and so starts itself again.
void LearnAgain(CVillager& v) {
    v.PlanToLearn(eSkill_Construction);
    v.PlanToLearn(eSkill_Construction);
    v.StartNewBehavior();
}
}  // namespace chain

TEST_F(JobResultsTest, AChainOfBehavioursCannotHangTheFastForward) {
    SetScript(49, &chain::LearnAgain);
    CVillager* v = Plain(0);
    v->PlanToLearn(eSkill_Construction);
    // The highest value of every range makes each try fail, and a failed try starts behaviour 49,
    // which now plans more learning. This source must come after Plain, which clears it and needs
    // real draws to create a villager.
    plat::SetRandDrawSource([](int bound) { return bound - 1; });
    v->GetActions().FastForwardQueue(*v);
    EXPECT_TRUE(v->GetActions().IsEmpty());
    // Each failed try left its consolation point, up to the limit.
    EXPECT_EQ(v->GetSkills().Get(eSkill_Construction), 4);
}

TEST_F(JobResultsTest, AFastForwardedHealWithNobodySickOnlyLogs) {
    std::string log = home.Path() + "life_log.txt";
    ruaLog::Create(log.c_str(), false)->SetTimestamps(false);
    CVillager* v = Plain(0);
    // The printf marks must come out in the log as typed, which holds only if the name is never
    // used as a format.
    v->GetIdentity().SetName("Kiwi%s%n");
    v->GetSkills().Set(eSkill_Healing, 30);
    v->PlanToHeal();
    v->GetActions().FastForwardQueue(*v);
    ruaLog::Get()->Flush();
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "Kiwi%s%n could not find someone to heal.\n");
    EXPECT_EQ(v->GetSkills().Get(eSkill_Healing), 30);
    EXPECT_EQ(CStatistics::GetInstance().GetPeopleCured(), 0);
    ruaLog::Destroy();

    CVillager* patient = Plain(1, 1100, 1000);
    patient->GetPhysiology().SetSick(true);
    v->PlanToHeal();
    // Scripted only now, since making the patient with Plain would have dropped the draws.
    Draws({0, 0});
    v->GetActions().FastForwardQueue(*v);
    EXPECT_FALSE(patient->GetPhysiology().IsSick());
    EXPECT_EQ(CStatistics::GetInstance().GetPeopleCured(), 1);
}

}  // namespace

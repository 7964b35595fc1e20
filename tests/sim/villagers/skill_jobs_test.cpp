// Skill training, the jobs at the assigned work place, the chief's
// supervision and the jobs a villager picks for a skill, with scripted draws.
#include <gtest/gtest.h>

#include <functional>

#include "sim/puzzles/princess_statue_puzzle.h"
#include "tests/sim/villagers/life_fixture.h"

namespace {

using life_test::LifeFixture;

// Ids given to AddLike and AddDislike. Learning changes the bonus and gain of training; liking
// work spares the draws about turning up for it.
constexpr int kLearning = 39, kWork = 43;

class SkillJobsTest : public LifeFixture {};

// The first draw passes when it is below the skill value plus a bonus of 34: at 0, 33 passes and
// 34 fails; at 20, 53 passes and 54 fails. Disliking learning halves the bonus to 17, so 16 passes
// and 17 fails.
TEST_F(SkillJobsTest, TrainingTable) {
    struct Row {
        const char* name;
        int skill, value;
        int attitude;  // 1 likes learning, -1 dislikes, 0 neither
        std::initializer_list<int> draws;
        bool succeeds;
        int after;
    };
    // Gains shrink as the skill grows: farming wins 7 at 0 but 1 at 40, and disliking learning
    // cuts the 7 to 3. Research at 60 gains only if two more draws pass, the first up to 50 and
    // the second from 60 when learning is liked.
    const Row rows[] = {
        {"farming at 0 fails above the bonus, gains 4", eSkill_Farming, 0, 0, {34}, false, 4},
        {"farming at 0 succeeds: at least 7", eSkill_Farming, 0, 0, {33}, true, 7},
        {"parenting at 20", eSkill_Breeding, 20, 0, {53}, true, 25},
        {"parenting at 20 fails, gains 4", eSkill_Breeding, 20, 0, {54}, false, 24},
        {"parenting at 0 fails, gains nothing", eSkill_Breeding, 0, 0, {34}, false, 0},
        {"healing at 40", eSkill_Healing, 40, 0, {0}, true, 42},
        {"farming at 40", eSkill_Farming, 40, 0, {0}, true, 41},
        {"research at 60 liking learning: the small gain won", eSkill_Research, 60, 1, {0, 50, 60}, true, 61},
        {"research at 60: the second draw lost", eSkill_Research, 60, 0, {0, 50, 59}, true, 60},
        {"research at 60: the first draw lost", eSkill_Research, 60, 0, {0, 51}, true, 60},
        {"disliking learning halves the first gain", eSkill_Farming, 0, -1, {16}, true, 3},
        {"disliking learning: a smaller bonus", eSkill_Farming, 0, -1, {17}, false, 4},
        {"liking learning doubles", eSkill_Construction, 20, 1, {86}, true, 24},
        {"a master gains nothing", eSkill_Healing, 100, 0, {0}, true, 100},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Village().Init();
        CVillager* v = Plain(0);
        v->GetSkills().Set(row.skill, row.value);
        if (row.attitude > 0) v->AddLike(kLearning);
        if (row.attitude < 0) v->AddDislike(kLearning);
        Forget(v);
        // Scripted after the setup, so that the training itself meets the first draw. The size
        // check below then proves that it took exactly as many as the row lists.
        Draws(row.draws);
        EXPECT_EQ(v->GetActions().TrainSkill(*v, row.skill), row.succeeds);
        EXPECT_EQ(v->GetSkills().Get(row.skill), row.after);
        EXPECT_EQ(draws_->Bounds().size(), row.draws.size());
        // A failed try starts behavior 49; a success starts none and leaves -1.
        EXPECT_EQ(v->GetBehavior(), row.succeeds ? -1 : 49);
    }
    CVillager* v = Plain(0);
    Draws({});
    // Skill ids run from 0 to 4, so 5 is refused before anything is drawn.
    EXPECT_FALSE(v->GetActions().TrainSkill(*v, 5));
    EXPECT_EQ(draws_->Used(), 0u);
}

TEST_F(SkillJobsTest, AFailedFarmingTrySelectsTheVillagerAndTheNextTriesSucceedUntilTheFirstSuccessTip) {
    CVillager* v = Plain(3);
    // 99 is above the limit of 34, so the try fails. While tip 671 has not been shown, the failure
    // also selects the villager.
    Draws({99});
    EXPECT_FALSE(v->GetActions().TrainSkill(*v, eSkill_Farming));
    EXPECT_TRUE(v->IsSelected());
    EXPECT_EQ(Game()->GetSelectedVillager(), 3);
    EXPECT_EQ(v->GetSkills().Get(eSkill_Farming), 4);
    // Once the failure tip has been shown, a draw far above the skill passes.
    CTipManager& tips = CTipManager::GetInstance();
    tips.MarkShown(671);
    Draws({99});
    EXPECT_TRUE(v->GetActions().TrainSkill(*v, eSkill_Farming));
    // With the success tip shown as well, the ordinary rule is back and the same draw of 99 fails.
    tips.MarkShown(651);
    Draws({99});
    EXPECT_FALSE(v->GetActions().TrainSkill(*v, eSkill_Farming));
}

// The result and the assigned place are independent, so both are checked. Uncalmed bees count as
// dealt with though the place is cleared to 0, while a full statue returns false and keeps place
// 26.
TEST_F(SkillJobsTest, AssignedWorkTable) {
    struct Row {
        const char* name;
        int work;
        std::function<void(CVillager*)> setup;
        std::initializer_list<int> draws;
        bool dealt;
        int behavior;
        int workAfter;
    };
    // Without this liking, draws decide whether the villager turns up: 19 fails and 20 passes,
    // with a second draw after it. Rows with no draws therefore use it.
    auto likesWork = [](CVillager* v) { v->AddLike(kWork); };
    const Row rows[] = {
        {"researcher", 4, [&](CVillager* v) { likesWork(v); v->GetSkills().Set(eSkill_Research, 6); }, {}, true, 3, 4},
        {"too little research: the place is given up", 4, likesWork, {}, false, -1, 0},
        {"the work-shy stay away", 4, [](CVillager* v) { v->GetSkills().Set(eSkill_Research, 6); }, {19}, false, -1, 4},
        {"unless the draws pass", 4, [](CVillager* v) { v->GetSkills().Set(eSkill_Research, 6); }, {20, 0}, true, 3, 4},
        {"plenty keeps them away", 4,
         [](CVillager* v) { v->GetSkills().Set(eSkill_Research, 6); LifeFixture::SetFood(8000); }, {20, 39}, false, -1, 4},
        {"medicine needs level 2", 9, [&](CVillager* v) { likesWork(v); v->GetSkills().Set(eSkill_Healing, 10); }, {},
         false, -1, 0},
        {"a hut not built yet", 12, [&](CVillager* v) { likesWork(v); v->GetSkills().Set(eSkill_Construction, 6); },
         {}, true, 9, 12},
        {"bees not calmed: given up, but dealt with", 21,
         [&](CVillager* v) { likesWork(v); v->GetSkills().Set(eSkill_Farming, 6); }, {}, true, -1, 0},
        {"no tree to harvest", 24, [&](CVillager* v) { likesWork(v); v->GetSkills().Set(eSkill_Farming, 6); }, {},
         false, -1, 0},
        {"statue without a chief: no room, the place stays", 26,
         [&](CVillager* v) {
             // Twenty other slots claim the push spots first, so none is left for the villager
             // under test.
             likesWork(v);
             for (int slot = 100; slot < 120; ++slot) CPrincessStatuePuzzle::GetInstance().GetPushSpot(slot, 60);
         },
         {}, false, -1, 26},
        {"statue without a chief: anybody pushes", 26, likesWork, {}, true, 117, 26},
        {"statue with a chief elsewhere", 26,
         [&](CVillager* v) {
             likesWork(v);
             v->GetSkills().Set(eSkill_Construction, 30);
             // Slot 9 is the second villager, set up far off at 1500, 1500 before the row's setup
             // runs.
             CVillagerManager::GetInstance().GetVillager(9)->GetPhysiology().SetChief(true);
         },
         {}, false, -1, 0},
        {"fishing", 28, [&](CVillager* v) { likesWork(v); v->GetSkills().Set(eSkill_Farming, 6); }, {}, true, 11, 28},
        {"a place without a job", 7, likesWork, {}, false, -1, 7},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Village().Init();
        // The puzzle is a singleton that remembers claimed spots. Without the reset, the row where
        // anybody may push would still find it full from the row before.
        CPrincessStatuePuzzle::GetInstance().Reset();
        SetFood(60);
        Plain(9, 1500, 1500);
        CVillager* v = Plain(0);
        v->GetPhysiology().SetJob(row.work);
        // Runs after the food and the job are set, so that a row can override them, as the one
        // with 8000 food does.
        row.setup(v);
        Forget(v);
        Draws(row.draws);
        EXPECT_EQ(v->GetActions().WorkAtAssignedObject(*v), row.dealt);
        EXPECT_EQ(v->GetBehavior(), row.behavior);
        EXPECT_EQ(v->GetPhysiology().GetJob(), row.workAfter);
        EXPECT_EQ(draws_->Bounds().size(), row.draws.size());
    }
    // Leaves no claimed push spot behind for later tests.
    CPrincessStatuePuzzle::GetInstance().Reset();
}

TEST_F(SkillJobsTest, ChiefDirectsWorkUntilItIsOver) {
    CVillager* chief = Plain(0);
    chief->GetPhysiology().SetChief(true);
    chief->GetPhysiology().SetJob(26);
    EXPECT_TRUE(chief->GetActions().ChiefDirectWork(*chief));
    EXPECT_EQ(chief->GetBehavior(), 129);
    chief->GetPhysiology().SetJob(9);
    // A refusal also clears the chief's place, from 9 to 0, so the job has to be set again before
    // the next check.
    EXPECT_FALSE(chief->GetActions().ChiefDirectWork(*chief));
    EXPECT_EQ(chief->GetPhysiology().GetJob(), 0);
    // No tree has grown yet.
    chief->GetPhysiology().SetJob(23);
    EXPECT_FALSE(chief->GetActions().ChiefDirectWork(*chief));
}

TEST_F(SkillJobsTest, PractisingParentingAndHealingFetchesThePartner) {
    CVillager* v = Plain(0, 1000, 1000);
    CVillager* her = Plain(1, 1200, 1100);
    her->GetIdentity().SetSex(1);
    Draws({0});
    // One call gives both villagers a behavior: 4 to the one who practises and 5 to the partner.
    ASSERT_TRUE(v->GetActions().PractiseSkill(*v, eSkill_Breeding));
    EXPECT_EQ(v->GetBehavior(), 4);
    EXPECT_EQ(her->GetBehavior(), 5);
    // rfind from position 0 tests how the dump begins and leaves the later actions open. The
    // target is the partner's place with y ten lower on the map, 1100 to 1110.
    EXPECT_EQ(v->GetActions().Dump().rfind("go(300,1200,1110", 0), 0u) << v->GetActions().Dump();

    // Healing looks for a sick villager, so she is made sick here and well again below.
    her->GetPhysiology().SetSick(true);
    Draws({0});
    ASSERT_TRUE(v->GetActions().PractiseSkill(*v, eSkill_Healing));
    EXPECT_EQ(v->GetBehavior(), 51);
    EXPECT_EQ(v->GetActions().Dump().rfind("go(150,1200,1110", 0), 0u) << v->GetActions().Dump();

    her->GetPhysiology().SetSick(false);
    Forget(v);
    EXPECT_FALSE(v->GetActions().PractiseSkill(*v, eSkill_Healing));
    // With nobody sick, healing has nothing to do until this level is raised to 2; then the same
    // call starts behavior 189.
    SetLevel(1, 2);
    EXPECT_TRUE(v->GetActions().PractiseSkill(*v, eSkill_Healing));
    EXPECT_EQ(v->GetBehavior(), 189);

    // Nothing to farm or build on an island where nothing has begun.
    EXPECT_FALSE(v->GetActions().PractiseSkill(*v, eSkill_Farming));
    EXPECT_FALSE(v->GetActions().PractiseSkill(*v, eSkill_Construction));
    EXPECT_FALSE(v->GetActions().PractiseSkill(*v, -1));
    // Research needs no partner, patient or building site, so it starts even here.
    EXPECT_TRUE(v->GetActions().PractiseSkill(*v, eSkill_Research));
    EXPECT_EQ(v->GetBehavior(), 3);
}

}  // namespace

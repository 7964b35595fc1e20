// The villager's own choice of its next behaviour, with scripted draws: each
// row gives the villager, the draws in the order the choice makes them, and
// the behaviour it starts (-1: none).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "sim/progress/villager_effects.h"
#include "tests/sim/villagers/life_fixture.h"

namespace {

using life_test::LifeFixture;

// Topics for AddLike and AddDislike, not behaviour numbers.
constexpr int kWork = 43, kLaundry = 3, kPlaying = 18, kRain = 66;

// The tests call the choice directly, without frames or clock, except where its timing is the
// subject. A behaviour of -1 after a choice means that nothing was started.
class BehaviorChoiceTest : public LifeFixture {
protected:
    // The old behaviour is forgotten first, or it could pass for the new choice; the script is set
    // last, so that the first draw belongs to the choice.
    CVillager* Choose(CVillager* v, std::initializer_list<int> draws) {
        Forget(v);
        Draws(draws);
        v->GetActions().ChooseNextBehavior(*v);
        return v;
    }
};

struct Row {
    const char* name;
    std::function<void(CVillager*)> setup;
    // An initializer_list does not own its values. They live as long as the local array of rows
    // does; rows copied into a container that outlives it would be left pointing at nothing.
    std::initializer_list<int> draws;
    int behavior;
};

TEST_F(BehaviorChoiceTest, ChoiceTable) {
    auto none = [](CVillager*) {};
    auto child = [](CVillager* v) { v->GetIdentity().SetAge(100); };
    auto sick = [](CVillager* v) { v->GetPhysiology().SetSick(true); };
    auto skilled = [](CVillager* v) { v->GetSkills().Set(eSkill_Research, 60); };
    // An intensity of 60 counts as heavy rain; the row for light rain stays at 49.
    auto downpour = [] { LifeFixture::SetWeather(eWeather_Raining, 60); };
    // Neighbouring draws mark the limits. An ordinary villager acts from 66 up; 65 ends the try,
    // and the chief skips this draw. With {66, 0, 35, 30, 30, 71, 2}, 35 fails the chores, which
    // need 36, and 30 fails curiosity, which takes 29. The next 30 fails leisure, which takes 31,
    // then 71 passes for reflection, where 70 would not, and 2 picks the clouds. A draw added to
    // the choice shifts all that follow it in the rows.
    const Row rows[] = {
        {"most tries come to nothing", none, {65}, -1},
        {"sick: not feeling well", sick, {66, 1}, 45},
        {"sick and food in store: eating", sick, {66, 2}, 84},
        {"pregnant with a failed draw: the choice ends", [](CVillager* v) { v->GetPhysiology().SetConceptionAge(300); },
         {66, 80}, -1},
        {"pregnant: washing baby", [](CVillager* v) { v->GetPhysiology().SetConceptionAge(300); }, {66, 79, 1}, 103},
        {"pregnant: no orchard tree yet", [](CVillager* v) { v->GetPhysiology().SetConceptionAge(300); },
         {66, 0, 4}, -1},
        {"a child's failed draw ends the choice", child, {66, 15}, -1},
        {"a child who likes playing", [](CVillager* v) { v->GetIdentity().SetAge(100); v->AddLike(kPlaying); },
         {66, 16, 4}, 195},
        {"a child: seesaw without the lift", child, {66, 16, 6}, 91},
        {"a child: no fire burning", child, {66, 16, 7}, -1},
        {"a child: lonely", child, {66, 16, 8, 19}, 102},
        {"a child: running around", child, {66, 16, 12}, 148},
        {"low food, no skill: worried", none, {66, 0, 50}, 118},
        {"low food, 50 % draw won: nothing to practise", none, {66, 0, 49}, -1},
        {"no skill: unsure", [](CVillager*) { LifeFixture::SetFood(1000); }, {66, 0}, 123},
        {"a beginner mostly does nothing",
         [](CVillager* v) { LifeFixture::SetFood(1000); v->GetSkills().Set(eSkill_Research, 30); }, {66, 0, 94}, -1},
        {"chores fail, curiosity: the robe (no chief)",
         [&](CVillager* v) { LifeFixture::SetFood(1000); skilled(v); }, {66, 0, 35, 29, 0}, 25},
        {"curiosity: no fire, so the cliff",
         [&](CVillager* v) { LifeFixture::SetFood(1000); skilled(v); }, {66, 0, 35, 29, 10}, 35},
        {"food not plenty: nothing after chores and curiosity",
         [&](CVillager* v) { LifeFixture::SetFood(1000); skilled(v); }, {66, 0, 35, 30}, -1},
        {"plenty: leisure, dancing", [&](CVillager* v) { LifeFixture::SetFood(9000); skilled(v); },
         {66, 0, 35, 30, 31, 1}, 8},
        {"plenty: reflection", [&](CVillager* v) { LifeFixture::SetFood(9000); skilled(v); },
         {66, 0, 35, 30, 30, 71, 0}, 22},
        {"plenty, cloudy: watching the clouds",
         [&](CVillager* v) { LifeFixture::SetFood(9000); skilled(v); LifeFixture::SetWeather(eWeather_Cloudy, 0); },
         {66, 0, 35, 30, 30, 71, 2}, 18},
        {"heavy rain, liking rain: drinking it", [&](CVillager* v) { downpour(); v->AddLike(kRain); }, {66}, 60},
        {"heavy rain: a fifth run for cover", [&](CVillager*) { downpour(); }, {66, 19, 1}, 142},
        {"heavy rain, the draw fails: on to work", [&](CVillager*) { downpour(); }, {66, 20, 0, 50}, 118},
        {"light rain is no reason", [](CVillager* v) { LifeFixture::SetWeather(eWeather_Stormy, 49); v->AddLike(kRain); },
         {66, 0, 50}, 118},
        {"pregnant in the rain", [&](CVillager* v) { downpour(); v->GetPhysiology().SetConceptionAge(300); }, {66}, 142},
        {"a child disliking rain", [&](CVillager* v) { downpour(); child(v); v->AddDislike(kRain); }, {66, 16}, 142},
        {"a child in puddles", [&](CVillager* v) { downpour(); child(v); }, {66, 16, 74}, 180},
        {"the chief acts on every try: a tour of the village",
         [](CVillager* v) { v->GetPhysiology().SetChief(true); }, {0, 3}, 133},
        {"the chief looks after the sick",
         [](CVillager* v) {
             // Slot 7 holds the bystander the loop makes before each setup. It gets behaviour 45,
             // the one the sick row starts, so that the chief has someone to look after.
             v->GetPhysiology().SetChief(true);
             CVillagerManager::GetInstance().GetVillager(7)->StartBehavior(45);
         },
         {0}, 138},
        {"the chief directs the work it was given",
         [](CVillager* v) { v->GetPhysiology().SetChief(true); v->GetPhysiology().SetJob(28); }, {0}, 129},
        {"plenty: lonely at last", [&](CVillager* v) { LifeFixture::SetFood(9000); skilled(v); },
         {66, 0, 35, 30, 30, 70, 1, 51, 2}, 181},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from an empty village with little food and dry weather, and its setup
        // changes just what it needs.
        Village().Init();
        SetFood(60);
        SetWeather(eWeather_Sunny, 0);
        Forget(Plain(7, 1300, 1000));
        CVillager* v = Plain(0, 1000, 1000);
        row.setup(v);
        // Forgotten again after the setup, which may have left something behind, and before the
        // script is set, so that no scripted draw is used up early.
        Forget(v);
        Draws(row.draws);
        v->GetActions().ChooseNextBehavior(*v);
        EXPECT_EQ(v->GetBehavior(), row.behavior);
        // The number of draws must match too: a choice that reaches the right behaviour with a
        // draw too few or too many still fails.
        EXPECT_EQ(draws_->Bounds().size(), row.draws.size());
    }
}

TEST_F(BehaviorChoiceTest, PotionMoodsComeBeforeEverythingElse) {
    // Pairs of the effect and the behaviour it leads to.
    const int moods[4][2] = {{18, 185}, {38, 191}, {36, 186}, {37, 187}};
    for (const auto& mood : moods) {
        Village().Init();
        CVillager* v = Plain(0);
        // Sickness would otherwise get its turn, so this shows the mood going before it. The empty
        // script shows that a mood needs no draw at all.
        v->GetPhysiology().SetSick(true);
        v->AddTimedEffect(&CVillagerEffects::GetInstance(), mood[0], 0, 0, 60);
        ASSERT_TRUE(v->HasTimedEffect(&CVillagerEffects::GetInstance(), mood[0])) << mood[0];
        Choose(v, {});
        EXPECT_EQ(v->GetBehavior(), mood[1]) << mood[0];
        EXPECT_TRUE(draws_->Bounds().empty());
        v->RemoveAllTimedEffects();
    }
}

// The draw of 80 ends the choice without a behaviour, yet the baby is in her arms: she takes it up
// before that draw decides.
TEST_F(BehaviorChoiceTest, PregnantVillagerHoldsHerBabyWhenSheChooses) {
    CVillager* v = Plain(0, 1000, 1000);
    v->GetPhysiology().SetConceptionAge(300);
    Choose(v, {66, 80});
    EXPECT_EQ(v->GetCarriedItem(), kItemBaby);
}

TEST_F(BehaviorChoiceTest, ChiefAlwaysBuriesABodyOthersOnAQuarterHealersOn775Percent) {
    CVillager* body = Plain(5, 900, 900);
    body->GetPhysiology().SetHealth(0, eCause_Disease);
    CVillager* chief = Plain(0, 1000, 1000);
    chief->GetPhysiology().SetChief(true);
    // The body leads the chief to behaviour 81 with a script of one draw, and the dead villager's
    // slot becomes the target.
    Choose(chief, {0});
    EXPECT_EQ(chief->GetBehavior(), 81);
    EXPECT_EQ(CBehavior::GetInstance().GetTargetVillager(), 5);

    // Every pair of the two draws, each pair equally likely.
    for (int healing : {0, 50}) {
        // Slot 1 leaves the chief and the body where they are. No frame runs between the choices,
        // so the burial never gets under way and the body is there for every pair.
        CVillager* v = Plain(1, 1000, 1000);
        v->GetSkills().Set(eSkill_Healing, healing);
        int buries = 0;
        for (int r1 = 0; r1 < 100; ++r1)
            for (int r2 = 0; r2 < 100; ++r2) {
                // All 10,000 pairs are tried, so the counts are exact shares and not estimates.
                Choose(v, {66, r1, r2});
                buries += v->GetBehavior() == 81;
            }
        // 2500 of 10,000 is a quarter. 7750 is what 70 % and then a quarter of the remaining 30 %
        // add up to: 7000 + 750.
        EXPECT_EQ(buries, healing ? 7750 : 2500) << "healing " << healing;
    }
}

// 36 is the lowest draw that lets a chore through and 35 fails, as the last check shows. The
// second draw then picks one of eight entries; 140 stands there twice, at 3 and at 6.
TEST_F(BehaviorChoiceTest, ChoresReachEveryEntry) {
    const int expected[8] = {144, 61, 146, 140, 143, 84, 140, 141};
    CVillager* v = Plain(0, 1000, 1000);
    for (int k = 0; k < 8; ++k) {
        Forget(v);
        Draws({36, k});
        EXPECT_TRUE(v->GetActions().ChooseChoreBehavior(*v));
        EXPECT_EQ(v->GetBehavior(), expected[k]) << k;
    }
    // Puddles to clean up after the rain, once it has stopped.
    SetWeather(eWeather_Sunny, 6);
    for (int k : {1, 3}) {
        Forget(v);
        Draws({36, k});
        v->GetActions().ChooseChoreBehavior(*v);
        EXPECT_EQ(v->GetBehavior(), 196) << k;
    }
    // A liking for laundry is considered before the table: 49 is no entry of the eight, and the
    // puddles, still there, do not get in the way.
    v->AddLike(kLaundry);
    Forget(v);
    Draws({36, 49});
    v->GetActions().ChooseChoreBehavior(*v);
    EXPECT_EQ(v->GetBehavior(), 61);
    Forget(v);
    Draws({35});
    EXPECT_FALSE(v->GetActions().ChooseChoreBehavior(*v));
}

// Skills: farming 30, research 50 and parenting 40 unless a row says.
TEST_F(BehaviorChoiceTest, SkillToPractiseTable) {
    struct SkillRow {
        const char* name;
        std::function<void(CVillager*)> setup;
        std::initializer_list<int> draws;
        int skill;
    };
    // After the first draw, which must be 15 or more, come five draws for the candidates, where 16
    // passes and 15 does not. In {15, 16, 15, 15, 15, 16, 89} farming and research pass, and
    // research wins with 50 against 30. The next draw tests the winner's value: 89 is good enough
    // for a 50, 90 is not. Parenting has to pass one more draw, with 75 but not with 74. If the
    // value draw fails, a preferred skill may still step in, unless it is too weak.
    const SkillRow rows[] = {
        {"the work-shy skip", [](CVillager*) {}, {14}, -1},
        {"disliking work", [](CVillager* v) { v->AddDislike(kWork); }, {15, 69}, -1},
        {"research beats farming", [](CVillager*) {}, {15, 16, 15, 15, 15, 16, 89}, eSkill_Research},
        {"research, then the value draw fails", [](CVillager*) {}, {15, 16, 15, 15, 15, 16, 90}, -1},
        {"parenting kept on a quarter", [](CVillager*) {}, {15, 16, 16, 15, 15, 15, 64, 75}, eSkill_Breeding},
        {"parenting given up", [](CVillager*) {}, {15, 16, 16, 15, 15, 15, 64, 74}, -1},
        {"the preferred skill", [](CVillager* v) { v->GetSkills().SetPreferred(eSkill_Construction); },
         {15, 16, 15, 15, 15, 15, 85, 49}, eSkill_Construction},
        {"the preferred skill too weak", [](CVillager* v) { v->GetSkills().SetPreferred(eSkill_Healing); },
         {15, 16, 15, 15, 15, 15, 85}, -1},
        {"no candidate", [](CVillager*) {}, {15, 15, 15, 15, 15, 15}, -1},
    };
    for (const SkillRow& row : rows) {
        SCOPED_TRACE(row.name);
        Village().Init();
        CVillager* v = Plain(0, 1000, 1000);
        // Set before the row's setup, so that a row can override them. Healing is not given a
        // value here, which makes it the preferred skill that is too weak.
        v->GetSkills().Set(eSkill_Farming, 30);
        v->GetSkills().Set(eSkill_Research, 50);
        v->GetSkills().Set(eSkill_Breeding, 40);
        v->GetSkills().Set(eSkill_Construction, 10);
        row.setup(v);
        Draws(row.draws);
        EXPECT_EQ(v->GetActions().ChooseSkillToPractise(*v), row.skill);
        EXPECT_EQ(draws_->Bounds().size(), row.draws.size());
    }
}

// The choice itself starts the pause: without a single frame the end is already a time on the
// clock and the child is sitting. Had the wait merely been planned, endTime would hold the bare 15
// and the first frame would drop it.
TEST_F(BehaviorChoiceTest, ChildsIdlePauseHoldsItsPoseForItsWholeTime) {
    CVillager* v = Plain(0, 1000, 1000);
    v->GetIdentity().SetAge(100);
    Choose(v, {66, 16, 1, 2, 10});
    const CAction& head = v->GetActions().GetHead();
    ASSERT_EQ(head.type, eAction_Wait);
    EXPECT_EQ(head.p[0], eBodyPosition_Sitting);
    EXPECT_EQ(head.endTime, GameClock() + 15);
    EXPECT_EQ(v->GetBodyPosition(), eBodyPosition_Sitting);
}

TEST_F(BehaviorChoiceTest, EmptyQueueChoosesOnceASecondAndABusyVillagerNever) {
    // Every chance passes, so a villager without skills ends up unsure.
    SetFood(1000);
    CVillager* v = Plain(0);
    // A rule instead of a script, because the number of draws over many frames is not fixed. 66
    // passes the first limit, and every other bound gives 0.
    plat::SetRandDrawSource([](int bound) { return bound == 100 ? 66 : 0; });
    Forget(v);
    // Thirty frames within one second bring no choice; the first frame of the next second does.
    Frames(v, 30);
    EXPECT_EQ(v->GetBehavior(), -1);
    Advance(1);
    Frames(v, 1);
    EXPECT_EQ(v->GetBehavior(), 123);
    EXPECT_EQ(v->GetBodyPosition(), eBodyPosition_Watching);

    Forget(v);
    // Five seconds give five chances with draws that have just led to a behaviour, so busy alone
    // holds the villager back.
    v->SetBusy(true);
    for (int s = 0; s < 5; ++s) {
        Advance(1);
        Frames(v, 30);
    }
    EXPECT_EQ(v->GetBehavior(), -1);
}

TEST_F(BehaviorChoiceTest, SeesawBringsAPlaymateIntoTheSameBehaviour) {
    // The lift counts as not repaired until the puzzles exist, so the seesaw
    // is reached through FindPlaymate directly.
    CVillager* a = Plain(0, 1000, 1000);
    CVillager* b = Plain(1, 1100, 1000);
    a->GetIdentity().SetAge(100);
    b->GetIdentity().SetAge(100);
    // Gives the playmate something to be called away from; without it, the empty queue at the end
    // would prove nothing.
    b->PlanToWait(30, eBodyPosition_Sitting);
    // Must come before the search, since the playmate is put into whatever behaviour the searching
    // child is in.
    a->StartBehavior(92);
    EXPECT_EQ(Village().FindPlaymate(*a), 1);
    EXPECT_EQ(b->GetBehavior(), 92);
    EXPECT_TRUE(b->GetActions().IsEmpty());
}

}  // namespace

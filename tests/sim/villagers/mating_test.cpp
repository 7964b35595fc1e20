// The embrace and heal actions between two villagers, conception with twins
// and triplets, and the sickness roll, on scripted draws.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "game/food_store.h"
#include "game/game.h"
#include "game/research_levels.h"
#include "game/statistics.h"
#include "game/status_line.h"
#include "sim/behaviours/behavior.h"
#include "sim/progress/tip_manager.h"
#include "tests/sim/villagers/village_fixture.h"

namespace {

using village_test::VillageFixture;

// Plays embraces and heals between two villagers on scripted draws, and calls conception and the
// sickness roll directly. Person makes the villagers, Wait gives the partner a running action to
// be found in, and Script then fixes the rolls. That order matters, because Person puts the real
// random source back. StartNewBehavior carries out an embrace or heal at once, so most results are
// read right after it without running frames. Medicine level, shown tips, statistics and
// difficulty are shared state that decides or records the outcomes, and SetUp resets them.
constexpr int kMale = 0, kFemale = 1;
constexpr int kTipMatingWentWell = 657;

class MatingTest : public VillageFixture {
protected:
    void SetUp() override {
        VillageFixture::SetUp();
        CResearchLevels::GetInstance().Reset();
        CTipManager::GetInstance().Init();
        CStatistics::GetInstance().Reset();
        CStatusLine::GetInstance().Clear();
        // Difficulty 1 is the baseline; the sickness test sets its own for each case.
        CGame::GetInstance()->GetOptions().difficulty = 1;
    }
    void TearDown() override {
        CResearchLevels::GetInstance().Reset();
        CTipManager::GetInstance().Init();
        CFoodStore::GetInstance().Reset();
        VillageFixture::TearDown();
    }
    // A villager of that sex and age with one skill, feet at (600, 700).
    CVillager* Person(int slot, int sex, int age, int skill = -1, int value = 0) {
        // A script set earlier is lost here, so call Script after the last Person of a test.
        plat::SetRandSource({});  // names are drawn until they differ
        CVillager* v = Village().GetVillager(slot);
        v->Create(2, skill, value, sex, age, nullptr, nullptr, 0, 0, 0, 0, 0, 0, false);
        v->ClearActions();
        v->SetFeetPoint(600, 700);
        v->GetPhysiology().SetProcessedAge(age);
        return v;
    }
    // The wait is started as well as planned, so that it is the partner's current action when the
    // other one begins.
    static void Wait(CVillager* v) {
        v->PlanToWait(10, 0);
        v->StartNewBehavior();
    }
    static void MedicineLevel(int level) {
        CResearchLevels::GetInstance().Reset();
        // A reset leaves the level at 1, so level 3 takes two raises and level 1 none.
        for (int l = 1; l < level; ++l) CResearchLevels::GetInstance().RaiseLevel(CResearchLevels::eMedicine);
    }
    static int Stat(int field) { return CStatistics::GetInstance().GetField(field); }
    // He embraces her on those draws; she waits for him.
    void Embrace(CVillager* him, CVillager* her, std::vector<int> draws = {}) {
        Wait(her);
        // Scripted after her wait has started and just before his embrace, so the first value goes
        // to the embrace's own first roll.
        Script(std::move(draws));
        him->PlanToEmbrace();
        him->StartNewBehavior();
    }
};

// Only the second case has several reasons to refuse (same sex, sick, too young), so it is the one
// that shows which is tested first. The others have a single reason each and pin its text.
TEST_F(MatingTest, RefusalsAreTestedInTableOrderAndThePartnerRunsAway) {
    struct Case {
        const char* what;
        int partnerSex, partnerAge;
        bool partnerSick, partnerPregnant, partnerDead;
        int expectedText;
    };
    const Case cases[] = {
        {"dead partner", kFemale, 400, false, false, true, 58},
        {"same sex beats sick and young", kMale, 300, true, false, false, 38},
        {"sick", kFemale, 400, true, false, false, 35},
        {"too young", kFemale, 300, false, false, false, 44},
        {"pregnant", kFemale, 400, false, true, false, 37},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the villagers of the case before, so that him and her are the only two in the
        // village.
        Village().Init();
        CVillager* him = Person(0, kMale, 400);
        CVillager* her = Person(1, c.partnerSex, c.partnerAge);
        her->GetPhysiology().SetSick(c.partnerSick);
        // Conceived at 390 and now 400, she is already carrying before he comes.
        if (c.partnerPregnant) her->GetPhysiology().SetConceptionAge(390);
        if (c.partnerDead) her->GetPhysiology().SetHealth(0, 0);
        // The refusal is written to the status line only for the selected villager; without this
        // the text would stay empty, as the hunger test shows.
        Village().Select(him);
        CStatusLine::GetInstance().Clear();
        Embrace(him, her);
        char expected[256];
        std::snprintf(expected, sizeof expected, "%s", CTextManager::GetInstance()->GetString(c.expectedText));
        EXPECT_STREQ(CStatusLine::GetInstance().GetText(), expected);
        EXPECT_EQ(her->GetBehavior(), 7);
        // Only a pregnancy that was not there before counts as a failure, since one case starts
        // with a pregnant partner.
        EXPECT_FALSE(her->GetPhysiology().IsPregnant() && !c.partnerPregnant);
        EXPECT_EQ(him->GetSkills().Get(1), 0);  // refused before the parenting roll
    }
}

TEST_F(MatingTest, HungerRefusesOnlyAfterTheFirstGoodMatingAndShowsOnlyToTheSelected) {
    // Takes out whatever the store holds and adds 100, so the total is exactly 100 whatever the
    // start.
    CFoodStore::GetInstance().Adjust(-CFoodStore::GetInstance().GetTotal() + 100);
    // With this tip still unshown hunger would not refuse him, so it is marked before the embrace.
    CTipManager::GetInstance().MarkShown(kTipMatingWentWell);
    CVillager* him = Person(0, kMale, 400);
    CVillager* her = Person(1, kFemale, 400);
    // 66 goes to the hunger roll and fails it.
    Embrace(him, her, {66});
    EXPECT_STREQ(CStatusLine::GetInstance().GetText(), "");  // not selected
    EXPECT_EQ(her->GetBehavior(), 7);
    EXPECT_FALSE(her->GetPhysiology().IsPregnant());

    // His own embrace plays on: the embrace pose (standing, facing north-
    // east) for 15 frames, working to the 31st.
    ASSERT_EQ(him->GetActions().Get(0).type, eAction_Embrace);
    EXPECT_EQ(him->GetPosePlayer().GetSequence(), CPoseTable::ePose_Embrace);
    Frames(him, 1);
    EXPECT_EQ(him->GetBodyFrame(), 17);
    EXPECT_EQ(him->GetFacing(), 0);
    // Frame 16 in all, just past the 15 frames of the embrace pose, so he has moved on to the
    // working position.
    Frames(him, 15);
    EXPECT_EQ(him->GetBodyPosition(), 3);
    // That makes 31 frames, after which the action has left the head of his queue. Her refusal did
    // not cut it short.
    Frames(him, 15);
    EXPECT_NE(him->GetActions().Get(0).type, eAction_Embrace);
}

// SetUp's Init leaves the mating tip unshown, which is what makes this embrace sure to conceive.
// The father's name and family are stored on the mother, together with her age at conception.
TEST_F(MatingTest, AcceptedBeforeTheFirstTipAlwaysConceivesOneBabyWithTheMothersBestSkill) {
    CVillager* him = Person(0, kMale, 400, 3, 40);
    CVillager* her = Person(1, kFemale, 420, 0, 30);
    // Hunger roll, parenting roll; the rest goes to the two scripts and the
    // conception.
    Embrace(him, her, {0, 0});
    EXPECT_EQ(him->GetBehavior(), 6);
    EXPECT_EQ(her->GetBehavior(), 6);
    EXPECT_GT(him->GetSkills().Get(1), 0);  // the roll trained parenting
    const CVillagerPhysiology& body = her->GetPhysiology();
    ASSERT_TRUE(body.IsPregnant());
    EXPECT_EQ(body.GetConceptionAge(), 420);
    EXPECT_EQ(body.GetBabyCount(), 1);
    EXPECT_STREQ(her->GetIdentity().GetBabyFatherName(), him->GetIdentity().GetName());
    EXPECT_EQ(her->GetIdentity().GetBabyFatherFamily(), him->GetIdentity().GetFamilyIndex());
    EXPECT_EQ(her->GetSkills().Get(1), 10);  // max(5, (100 - 0) / 10)
    EXPECT_EQ(Stat(CStatistics::eBabiesMade), 1);

}

// Age 1000 does not make her refuse: both rolls pass and she starts behaviour 6 like any accepted
// partner. Only the conception is left out.
TEST_F(MatingTest, AnElderlyWomanDoesNotConceive) {
    CVillager* him = Person(0, kMale, 400);
    CVillager* her = Person(1, kFemale, 1000);
    Embrace(him, her, {0, 0});
    EXPECT_EQ(her->GetBehavior(), 6);
    EXPECT_FALSE(her->GetPhysiology().IsPregnant());
}

TEST_F(MatingTest, TwinsAndTripletsComeOnlyAtMedicineThree) {
    struct Case {
        int medicine, more, triplets, babies;
    };
    // Draws after the skill and value: 7 in 100 bring more, a quarter of
    // those triplets.
    const Case cases[] = {{1, 0, 0, 1}, {2, 0, 0, 1}, {3, 7, 0, 1}, {3, 6, 25, 2}, {3, 0, 24, 3}};
    for (const Case& c : cases) {
        // The trace packs two values in one number: 306 is medicine 3 with a draw of 6.
        SCOPED_TRACE(c.medicine * 100 + c.more);
        Village().Init();
        CStatistics::GetInstance().Reset();
        MedicineLevel(c.medicine);
        CVillager* him = Person(0, kMale, 400, 3, 40);
        CVillager* her = Person(1, kFemale, 400, 0, 30);
        // The leading 1 picks the mother's skill, as only a 0 would pick the father's; the second
        // draw goes to the value.
        Script({1, 0, c.more, c.triplets});
        CVillager::Conceive(*him, *her);
        EXPECT_EQ(her->GetPhysiology().GetBabyCount(), c.babies);
        // Babies are counted, not pregnancies, so triplets add 3 here but only 1 to the triplets
        // count.
        EXPECT_EQ(Stat(CStatistics::eBabiesMade), c.babies);
        EXPECT_EQ(Stat(CStatistics::eTwinsBirthed), c.babies == 2 ? 1 : 0);
        EXPECT_EQ(Stat(CStatistics::eTripletsBirthed), c.babies == 3 ? 1 : 0);
        // The mother's best skill (farming 30) on 49 draws in 50, value 5.
        EXPECT_EQ(her->GetIdentity().GetInheritedSkill(), 0);
        EXPECT_EQ(her->GetIdentity().GetInheritedSkillValue(), 5);
    }
    // One draw in 50 gives the father's; equal best skills give 4-6.
    Village().Init();
    CVillager* him = Person(0, kMale, 400, 3, 40);
    CVillager* her = Person(1, kFemale, 400, 3, 20);
    Script({0, 2});
    // The parents are passed the other way round from the cases above, and she is still the one
    // who conceives. Both are best at skill 3, so the draw of 2 gives a value of 4 + 2 = 6.
    CVillager::Conceive(*her, *him);
    EXPECT_EQ(her->GetIdentity().GetInheritedSkill(), 3);
    EXPECT_EQ(her->GetIdentity().GetInheritedSkillValue(), 6);
}

TEST_F(MatingTest, ParentingIsNeverInheritedAndAFullVillageConceivesNothing) {
    // Parenting, skill 1, is the best and only skill given to both, so nothing is left to pass on.
    CVillager* him = Person(0, kMale, 400, 1, 50);
    CVillager* her = Person(1, kFemale, 400, 1, 60);
    Script({1, 0});
    her->Conceive(*him, 0);
    EXPECT_EQ(her->GetIdentity().GetInheritedSkill(), 0);
    // The value tells that nothing was inherited; skill 0 alone would not, since farming has that
    // number too.
    EXPECT_EQ(her->GetIdentity().GetInheritedSkillValue(), 0);

    // 90 living villagers and no hut: no pregnancy and no skill gain.
    Village().Init();
    // Even slots are men and odd ones women, so slots 0 and 1 below are a fertile couple stopped
    // only by the full village.
    for (int i = 0; i < 90; ++i) Person(i, i % 2, 400);
    CVillager* mother = Village().GetVillager(1);
    CVillager::Conceive(*Village().GetVillager(0), *mother);
    EXPECT_FALSE(mother->GetPhysiology().IsPregnant());
    EXPECT_EQ(mother->GetSkills().Get(1), 0);
}

TEST_F(MatingTest, AHealCuresTheWaitingSickPatientWhoSitsAndJumps) {
    CVillager* healer = Person(0, kMale, 400);
    CVillager* patient = Person(1, kFemale, 400);
    patient->GetPhysiology().SetSick(true);
    Wait(patient);
    healer->PlanToHeal();
    // A second action behind the heal, so that the test can see the queue move on to it.
    healer->PlanToWait(5, 0);
    Script({0});
    healer->StartNewBehavior();
    EXPECT_FALSE(patient->GetPhysiology().IsSick());
    EXPECT_EQ(patient->GetBehavior(), 52);
    EXPECT_EQ(CBehavior::GetInstance().GetSitDuration(), 15);
    EXPECT_EQ(Stat(CStatistics::ePeopleCured), 1);
    EXPECT_GT(healer->GetSkills().Get(2), 0);
    EXPECT_EQ(healer->GetActions().Get(0).type, eAction_Wait);  // the heal gave way
    bool jumps = false;
    // The jump comes somewhere after the sitting, so the whole queue is searched instead of one
    // fixed slot.
    for (int i = 0; i < CActionQueue::kCapacity; ++i) jumps |= patient->GetActions().Get(i).type == eAction_Jump;
    EXPECT_TRUE(jumps);
}

TEST_F(MatingTest, AFailedHealShakesTheHealersHeadAndAHealthyPatientClearsBothQueues) {
    CVillager* healer = Person(0, kMale, 400);
    CVillager* patient = Person(1, kFemale, 400);
    patient->GetPhysiology().SetSick(true);
    Wait(patient);
    healer->PlanToHeal();
    // 99 fails the healing roll: the patient stays sick, nobody is counted as cured, and the
    // healer goes into behaviour 49.
    Script({99});
    healer->StartNewBehavior();
    EXPECT_TRUE(patient->GetPhysiology().IsSick());
    EXPECT_EQ(healer->GetBehavior(), 49);
    EXPECT_EQ(Stat(CStatistics::ePeopleCured), 0);

    patient->GetPhysiology().SetSick(false);
    patient->ClearActions();
    Wait(patient);
    healer->ClearActions();
    healer->PlanToHeal();
    healer->PlanToWait(5, 0);
    // Taken fresh, because the failed try above may have changed the skill; meeting a healthy
    // patient must add nothing to it.
    const int healing = healer->GetSkills().Get(2);
    healer->StartNewBehavior();
    // Even the wait planned behind the heal is gone: both queues are emptied, not just their
    // current actions.
    EXPECT_TRUE(healer->GetActions().IsEmpty());
    EXPECT_TRUE(patient->GetActions().IsEmpty());
    EXPECT_EQ(healer->GetSkills().Get(2), healing);
}

TEST_F(MatingTest, SicknessRollsByDifficultyMedicineAndAge) {
    struct Case {
        const char* what;
        int difficulty, medicine, age;
        bool sick;
        std::vector<int> draws;
        bool expected;
    };
    // The cases sit on both sides of each limit. At difficulty 1 a draw of 6 sickens and 7 does
    // not, while at medicine 3 the last sickening draw is 4. Difficulty 2 still sickens at 9.
    // Someone of age 1000 who escapes the first roll with 7 gets a second one, where 14 sickens
    // and 15 does not.
    const Case cases[] = {
        {"sick stays sick", 1, 1, 400, true, {}, true},
        {"easy skips half even the sick", 0, 1, 400, true, {49}, false},
        {"easy other half rolls", 0, 1, 400, true, {50}, true},
        {"medicine 1, weight 2", 1, 1, 400, false, {6}, true},
        {"medicine 1, above", 1, 1, 400, false, {7}, false},
        {"hard weight 3", 2, 1, 400, false, {9}, true},
        {"medicine 2", 1, 2, 400, false, {6}, true},
        {"medicine 3 weight 2", 1, 3, 400, false, {4}, true},
        {"medicine 3 above", 1, 3, 400, false, {5, 999}, false},
        {"an elder's own chance", 1, 1, 1000, false, {7, 14}, true},
        {"an elder beyond it", 1, 1, 1000, false, {7, 15}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CGame::GetInstance()->GetOptions().difficulty = c.difficulty;
        MedicineLevel(c.medicine);
        CVillager* v = Person(0, kMale, c.age);
        v->GetPhysiology().SetSick(c.sick);
        // Has to follow Person, which would throw the case's draws away.
        Script(c.draws);
        EXPECT_EQ(v->RollSickness(), c.expected);
    }
}

}  // namespace

// The two-choice events 34 to 46 and 56 through their dialog (built without
// a display): whom each condition chooses, the outcomes drawn with the texts
// or before them, and the effects on the villagers, the stores and the
// puzzles.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "sim/puzzles/beehive_puzzle.h"
#include "tests/sim/world/events/choice_event_fixture.h"

namespace {

using namespace event_test;

// The tests build a village, script the draws, let Choose run an event through its condition,
// choice and result, and then read back what changed. The outcome of event 40 is drawn by the
// condition and is scripted with ByBound beforehand; the vials 38 and 39, the emergency and the
// crate draw theirs when the choice is made, so that number leads the script given to Choose.
// Effects take hold when OK is pressed, which the test of event 56 shows by working the dialog by
// hand. Honey and fruit live in the puzzles and not in the village, so they outlast a new village.
class ChoiceEvents34To56Test : public event_test::ChoiceEventTest {};

// The last two numbers of a row are the slots of the event's villager and of the second one. For
// the lovers they change places between 34 and 35, as the one who courts comes first.
TEST_F(ChoiceEvents34To56Test, EachConditionChoosesFromItsGroupAndWaitsForItsCause) {
    // The mixed village as in the first part's table: 0 the chief, 1
    // pregnant, 2 the first grown villager besides, 3 the first adult man
    // besides, 4 the first woman not pregnant, 5 the first child.
    auto none = [] {};
    // With slot 3 a child, the chief is the only adult man left. This refuses event 34, as he is
    // no candidate there, and also brings the crate from three adults down to two.
    auto noAdultMan = [] { At(3)->GetIdentity().SetAge(kChild); };
    const std::vector<Condition> cases = {
        {"she courts him", 34, none, true, 4, 3},
        {"no man for her but the chief", 34, noAdultMan, false, 4, -1},
        {"he courts her", 35, none, true, 3, 4},
        {"no woman for him but a pregnant one", 35, [] { At(4)->GetIdentity().SetAge(kElder); }, false, 3, -1},
        {"no emergency below medicine 2", 36, none, false, 2, -1},
        {"the emergency", 36, [] { SetLevel(CResearchLevels::eMedicine, 2); }, true, 2, -1},
        {"nobody grown to help", 36,
         [] {
             // Slots 2, 3, 4 and 7 are the grown villagers apart from the chief and the pregnant
             // woman. Once they are children, those two remain and neither counts, although the
             // medicine level is high enough.
             SetLevel(CResearchLevels::eMedicine, 2);
             for (int s : {2, 3, 4, 7}) At(s)->GetIdentity().SetAge(kChild);
         },
         false, 2, -1},
        {"the quartz vial, anyone, the chief too", 37, none, true, 0, -1},
        {"the obsidian vial", 38, none, true, 0, -1},
        {"the amber vial", 39, none, true, 0, -1},
        {"the mango", 40, none, true, 0, -1},
        {"the crate wants three adults: the chief, 3 and 4", 41, none, true, 0, -1},
        {"two are not enough", 41, noAdultMan, false, 0, -1},
        {"the bee", 42, none, true, 4, -1},
        {"the bird", 43, none, true, 4, -1},
        {"no hole in the hut before the beehive", 44, none, false, 3, -1},
        {"the hole in the hut", 44, [] { Complete(ePuzzle_Beehive); }, true, 3, -1},
        {"the royal jelly", 45, none, true, 2, -1},
        {"the shooting star", 46, none, true, 5, -1},
        {"Biggles", 56, none, true, 2, -1},
    };
    CheckConditions(cases);
}

TEST_F(ChoiceEvents34To56Test, TheTextsFollowTheTitleAndThePosesAreTheirOwn) {
    struct Case {
        int id;
        const char* title;
        int pose;
    };
    Small();
    for (const Case& c : {Case{34, "The Lovers", 5}, Case{35, "The Lovers", 5}, Case{36, "The Medical Emergency", 5},
                          Case{37, "The Mysterious Vial", 11}, Case{38, "The Mysterious Vial", 8},
                          Case{39, "The Mysterious Vial", 8}, Case{40, "The Mango and the Papaya", 8},
                          Case{41, "The Mysterious Crate", 8}, Case{42, "Vanity and the Bee", 5},
                          Case{43, "The Noisy Bird", 5}, Case{44, "The Hole in the Hut", 5},
                          Case{45, "The Royal Jelly", 5}, Case{46, "The Shooting Star", 5},
                          Case{56, "The Return of Biggles", 5}})
        CheckTexts(c.id, c.title, c.pose);
}

// The winning gift is A when she courts and B when he does, so the test covers both events with
// both choices. A wrong gift must leave the pregnancy and both breeding skills untouched.
TEST_F(ChoiceEvents34To56Test, TheLoversMakeHerPregnantOnlyWithTheWinningGift) {
    struct Case {
        int id, choice, result;
        bool pregnant;
        int y;
    };
    const std::vector<Case> cases = {
        {34, 0, eEventTheLoversFemaleResultA, true, 590},
        {34, 1, eEventTheLoversFemaleResultB, false, 590},
        {35, 0, eEventTheLoversMaleResultA, false, 570},
        {35, 1, eEventTheLoversMaleResultB, true, 570},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.choice));
        Small();
        CVillager* man = At(0);
        CVillager* woman = At(1);
        man->GetIdentity().SetName("Keoni");
        // The second villager's place is noted before the choice, because just the one who courts
        // is moved.
        const ruaPoint second = (c.id == 34 ? man : woman)->GetPosition();
        // The draw is the wait of the one who courts, 4 + 2 = 6.
        const Shown s = Choose(c.id, c.choice, c.result, {{8, {2}}});
        EXPECT_TRUE(s.happens);
        CVillager* first = c.id == 34 ? woman : man;
        EXPECT_EQ(first->GetX(), 1680);
        EXPECT_EQ(first->GetY(), c.y);
        EXPECT_EQ(first->GetActions().Dump(), Waiting(eBodyPosition_Still, 6));
        EXPECT_EQ((c.id == 34 ? man : woman)->GetPosition(), second);
        EXPECT_EQ(woman->GetPhysiology().IsPregnant(), c.pregnant);
        EXPECT_EQ(man->GetSkills().Get(eSkill_Breeding), c.pregnant ? S + 25 : S);
        // Her gain is not scripted here, so the test asks whether it came and not how large it is.
        EXPECT_EQ(woman->GetSkills().Get(eSkill_Breeding) > S, c.pregnant);
        if (c.pregnant) {
            // The father is kept by name, which is why the man was given one above.
            EXPECT_STREQ(woman->GetIdentity().GetBabyFatherName(), "Keoni");
        }
    }
}

TEST_F(ChoiceEvents34To56Test, TheMedicalEmergencyKillsFromFiftyAndTheVillageMourns) {
    Quiet({10});
    // 49 at the press: the cure.
    Small();
    SetLevel(CResearchLevels::eMedicine, 2);
    // 49 is the highest draw that still cures.
    Choose(36, 0, eEventTheMedicalEmergencyResultA1, {{100, {49}}});
    EXPECT_EQ(At(0)->GetPhysiology().GetHealth(), kHealthStart);
    EXPECT_EQ(At(0)->GetSkills().Get(eSkill_Healing), S + 40);
    EXPECT_EQ(Liked(At(0)), std::vector<int>{4});
    EXPECT_TRUE(In(10).empty());

    // 50: the death, then each living villager mourns with 75 %.
    Small();
    // 50 is the death. The next three belong to slots 1 to 3: 74 mourns, 75 does not, 0 does. The
    // dead villager has no draw, and so there are four bounds and not five.
    const Shown s = Choose(36, 0, eEventTheMedicalEmergencyResultA2, {{100, {50, 74, 75, 0}}});
    EXPECT_EQ(s.bounds, (std::vector<int>{100, 100, 100, 100}));
    EXPECT_TRUE(At(0)->IsDead());
    EXPECT_EQ(In(10), (std::vector<int>{1, 3}));

    // B: chronic pains.
    Small();
    Choose(36, 1, eEventTheMedicalEmergencyResultB);
    EXPECT_EQ(Disliked(At(0)), (std::vector<int>{38, 43}));
    // The chronic pains are two new dislikes and cost no health.
    EXPECT_EQ(At(0)->GetPhysiology().GetHealth(), kHealthStart);
}

TEST_F(ChoiceEvents34To56Test, TheQuartzVialTurnsAChildOldAndAGrownVillagerYoungOnItsFeet) {
    Quiet({151});
    struct Case {
        const char* what;
        int age, result, ageAfter, health, healing, research;
        BehaviorId behavior;
        const char* words;  // in the result text
    };
    // 280 is the lowest age that counts as grown, so the first row sits right on the limit and
    // goes down to 200. The child of 100 jumps to 1000 and gains 30 + 1 healing and 30 + 2
    // research.
    const std::vector<Case> cases = {
        {"exactly 280: a child again", 280, eEventTheQuartzPhialResultA2, 200, kHealthStart, S, S, 151, "a child again"},
        {"a child of 100: an old master", 100, eEventTheQuartzPhialResultA1, 1000, 100, S + 31, S + 32, -1,
         "wizened old master"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Small();
        CVillager* v = At(0);
        v->GetIdentity().SetAge(c.age);
        // Both ages start equal and must end equal: this vial moves the processed age along with
        // the age, unlike the amber one.
        v->GetPhysiology().SetProcessedAge(c.age);
        // A villager who changes between child and grown must stand on the same ground as before,
        // so the test compares the feet and not the position.
        v->SetFeetPoint(1200, 1100);
        const Shown s = Choose(37, 0, c.result, {{30, {1, 2}}});
        EXPECT_NE(s.result.find(c.words), std::string::npos) << s.result;
        EXPECT_EQ(v->GetIdentity().GetAge(), c.ageAfter);
        EXPECT_EQ(v->GetPhysiology().GetProcessedAge(), c.ageAfter);
        EXPECT_EQ(v->GetFeetPoint(), ruaPoint(1200, 1100));
        EXPECT_EQ(v->GetPhysiology().GetHealth(), c.health);
        EXPECT_EQ(v->GetSkills().Get(eSkill_Healing), c.healing);
        EXPECT_EQ(v->GetSkills().Get(eSkill_Research), c.research);
        EXPECT_EQ(v->GetBehavior(), c.behavior);
        EXPECT_EQ(Game()->GetSelectedVillager(), 0);
    }
    // B: the healing potion's recipe, and nothing else.
    Small();
    Choose(37, 1, eEventTheQuartzPhialResultB);
    EXPECT_EQ(At(0)->GetIdentity().GetAge(), kAdult);
}

// The outcome splits at 33 and 66. The rows take the last draw of the first third, both ends of
// the second and the first of the last, so a limit moved by one fails.
TEST_F(ChoiceEvents34To56Test, TheDarkVialChangesTheLookOrTwoSkillsByThirds) {
    struct Case {
        const char* what;
        int result;
        BoundDraws::Script draws;
        int look;
        std::vector<int> skills;
    };
    // After the outcome, each skill draw picks the skill by fifths (below 20
    // parenting, 80 and up research), then its amount.
    const std::vector<Case> cases = {
        {"32: a new look", eEventTheObsidianPhialResultA1, {{100, {32}}, {30, {17}}}, 17, {S, S, S, S, S}},
        {"33: clumsy, twice", eEventTheObsidianPhialResultA2, {{100, {33, 19, 80}}, {30, {5, 6}}}, 3,
         {S, S - 20, S, S - 21, S}},
        {"65: still clumsy", eEventTheObsidianPhialResultA2, {{100, {65, 19, 80}}, {30, {5, 6}}}, 3,
         {S, S - 20, S, S - 21, S}},
        {"66: more skilled, twice", eEventTheObsidianPhialResultA3, {{100, {66, 19, 80}}, {30, {5, 6}}}, 3,
         {S, S + 20, S, S + 21, S}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Small();
        // A known look to start from, so that the rows which must not change it have something to
        // compare with.
        At(0)->GetIdentity().SetLook(3);
        Choose(38, 0, c.result, c.draws);
        std::vector<int> skills;
        // The five skills are all compared, which also catches a change to one that was not drawn.
        for (int k = 0; k < kSkillCount; ++k) skills.push_back(At(0)->GetSkills().Get(k));
        EXPECT_EQ(At(0)->GetIdentity().GetLook(), c.look);
        EXPECT_EQ(skills, c.skills);
    }
}

TEST_F(ChoiceEvents34To56Test, TheAmberVialInventsRejuvenatesOnItsFeetOrMakesThree) {
    Quiet({58});
    // 0: inventions.
    Small();
    // The first third gives 15 + 4 = 19 research.
    Choose(39, 0, eEventTheAmberPhialResultA1, {{100, {0}}, {30, {4}}});
    EXPECT_EQ(At(0)->GetSkills().Get(eSkill_Research), S + 19);
    EXPECT_EQ(At(0)->GetBehavior(), 58);

    // 33: youth takes 100 units off the age alone; an adult of 300 is a
    // child again and stays on its feet.
    Small();
    CVillager* v = At(0);
    v->GetIdentity().SetAge(300);
    // Set to the same 300 as the age, so the check below can tell the two apart: the age drops to
    // 200 and the processed age stays.
    v->GetPhysiology().SetProcessedAge(300);
    // Low health and an illness are set first, since the vial has to bring back full health and
    // end the illness.
    v->GetPhysiology().SetHealth(40, -1);
    v->GetPhysiology().SetSick(true);
    v->SetFeetPoint(1200, 1100);
    Choose(39, 0, eEventTheAmberPhialResultA2, {{100, {33}}});
    EXPECT_EQ(v->GetIdentity().GetAge(), 200);
    EXPECT_EQ(v->GetPhysiology().GetProcessedAge(), 300);
    EXPECT_EQ(v->GetFeetPoint(), ruaPoint(1200, 1100));
    EXPECT_EQ(v->GetPhysiology().GetHealth(), 100);
    EXPECT_FALSE(v->GetPhysiology().IsSick());

    // 66: three of them; with one slot free, two.
    Small();
    // Two copies join the original, so the four villagers of the small village become six.
    Choose(39, 0, eEventTheAmberPhialResultA3, {{100, {66}}});
    EXPECT_EQ(Village().CountInUse(), 6);
    RealDraws();
    Village().Init();
    // One slot is left free. The first copy takes it and the second is dropped, with no harm to a
    // villager already there.
    for (int s = 0; s < CVillagerManager::kSlots - 1; ++s) Make(s, kAdult, s % 2);
    Choose(39, 0, eEventTheAmberPhialResultA3, {{100, {66}}});
    EXPECT_EQ(Village().CountInUse(), CVillagerManager::kSlots);
}

// The text and the effect both depend on the outcome, so it has to be settled before either is
// asked for. A new draw at each ask could show one result and carry out another.
TEST_F(ChoiceEvents34To56Test, TheMangoAndThePapayaOutcomeIsFixedBeforeTheDialog) {
    Quiet({70});
    // The outcome is the condition's first draw, and every ask of the text
    // keeps it until the next condition.
    Small();
    BoundDraws& d = ByBound({{100, {50, 49}}});
    ASSERT_TRUE(Event(40)->CanHappen());
    EXPECT_EQ(d.Bounds().front(), 100);
    // Were the outcome drawn here, the second ask would take the 49 from the script and give the
    // other text.
    for (int ask = 0; ask < 3; ++ask) EXPECT_EQ(Event(40)->GetResultTextId(0), eEventTheMangoAndThePapayaResultA2);
    Event(40)->CanHappen();
    EXPECT_EQ(Event(40)->GetResultTextId(0), eEventTheMangoAndThePapayaResultA1);

    struct Case {
        const char* what;
        int draw, choice, result, amount, food;
        BehaviorId behavior;
    };
    // The amount is what the text names and not always what arrives: with the bugs it says 400,
    // yet the store does not change.
    const std::vector<Case> cases = {
        {"50: both fruits", 50, 0, eEventTheMangoAndThePapayaResultA2, 400, kFood + 400, 70},
        {"49: the bugs, and the mango gone", 49, 0, eEventTheMangoAndThePapayaResultA1, 400, kFood, -1},
        {"the mango in the hand", 50, 1, eEventTheMangoAndThePapayaResultB, 200, kFood + 200, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Small();
        // The script is set before Choose because the condition uses up this draw.
        ByBound({{100, {c.draw}}});
        const Shown s = Choose(40, c.choice, c.result);
        EXPECT_EQ(s.amount, c.amount);
        EXPECT_EQ(Food(), c.food);
        EXPECT_EQ(At(0)->GetBehavior(), c.behavior);
        EXPECT_EQ(At(0)->GetX(), 1550);
        EXPECT_EQ(At(0)->GetY(), 570);
    }
}

// The three behaviors belong to different people: 70 to the finder with the fruit, 71 to the
// finder when bitten, 72 to the other adults who come to help.
TEST_F(ChoiceEvents34To56Test, TheCrateHoldsFruitOrATarantula) {
    Quiet({70, 71, 72});
    struct Case {
        const char* what;
        int choice, draw, result;
        int health, food;
        bool sick;
        ruaPoint at;
        BehaviorId behavior;
        std::vector<int> rescuers;
    };
    // The bite costs 10 + 5 = 15 health and makes the finder ill, but the fruit is still brought
    // in, with 400 food where the harmless crate gives 500. The place is 1433 + 5 and 555 + 10;
    // the crate sent back leaves the finder at a different one.
    const std::vector<Case> cases = {
        {"49: fruit for everyone", 0, 49, eEventTheCrateOfMangosPapayasAndBananasResultA1, kHealthStart, kFood + 500,
         false, {1438, 565}, 70, {}},
        {"50: the tarantula", 0, 50, eEventTheCrateOfMangosPapayasAndBananasResultA2, kHealthStart - 15, kFood + 400,
         true, {1438, 565}, 71, {1, 4}},
        {"back out to sea", 1, 50, eEventTheCrateOfMangosPapayasAndBananasResultB, kHealthStart, kFood, false,
         {1550, 570}, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Small();
        // The event needs three adults and the small village has two. The new woman also makes a
        // second rescuer, which shows that more than one comes.
        Make(4, kAdult, 1);
        Choose(41, c.choice, c.result, {{100, {c.draw}}, {20, {5}}, {30, {5}}, {80, {10}}});
        CVillager* v = At(0);
        EXPECT_EQ(v->GetPhysiology().GetHealth(), c.health);
        EXPECT_EQ(v->GetPhysiology().IsSick(), c.sick);
        EXPECT_EQ(Food(), c.food);
        EXPECT_EQ(v->GetX(), c.at.x);
        EXPECT_EQ(v->GetY(), c.at.y);
        EXPECT_EQ(v->GetBehavior(), c.behavior);
        EXPECT_EQ(In(72), c.rescuers);
    }
}

TEST_F(ChoiceEvents34To56Test, TheEffectsOnTheEventsVillager) {
    Quiet({144});
    using R = Row;
    const int still = eBodyPosition_Still;
    // The two bird rows differ in the draws for the place: 621 + 10 and 1437 + 20, then the
    // highest draws, 621 + 51 and 1437 + 43, which reach the far corner. The last true in the two
    // jelly rows makes the villager ill beforehand; the clear vial leaves the illness, the dark
    // one ends it. There the drink replaces the wait, so the wait is 0. Biggles A names 1000 and
    // pays nothing, B adds it to the tech points.
    const std::vector<R> rows = {
        {"the bee A: a runner", 42, 0, eEventTheBeeResultA, {{8, {1}}}, 1,
         {S, S, S, S, S}, kHealthStart, false, {38}, {}, {1422, 430}, still, 9, -1, 0, kFood, kTech},
        {"the bee B: stung and ill", 42, 1, eEventTheBeeResultB, {{10, {4}}}, 1,
         {S, S, S, S, S}, kHealthStart - 19, true, {}, {8}, {1422, 430}, still, 8, -1, 0, kFood, kTech},
        {"the bird A", 43, 0, eEventTheNoisyBirdResultA, {{52, {10}}, {44, {20}}, {8, {3}}}, 1,
         {S, S, S, S, S}, kHealthStart, false, {}, {}, {631, 1457}, eBodyPosition_ReachingS, 11, -1, 0, kFood, kTech},
        {"the bird B: the same", 43, 1, eEventTheNoisyBirdResultB, {{52, {51}}, {44, {43}}}, 1,
         {S, S, S, S, S}, kHealthStart, false, {}, {}, {672, 1480}, eBodyPosition_ReachingS, 8, -1, 0, kFood, kTech},
        {"the clear vial", 45, 0, eEventTheRoyalJellyResultA, {}, 0,
         {S, S, S, S, S}, kHealthStart, true, {}, {}, {1036, 980}, still, 8, -1, 0, kFood, kTech, true},
        {"the dark vial: the cold is gone, a drink instead of the wait", 45, 1, eEventTheRoyalJellyResultB, {{15, {2}}}, 0,
         {S, S, S + 17, S, S}, kHealthStart, false, {}, {}, {1036, 980}, still, 0, 144, 0, kFood, kTech, true},
        {"the star A: more food", 46, 0, eEventTheShootingStarResultA, {{8, {7}}}, 2,
         {S, S, S, S, S}, kHealthStart, false, {}, {}, {1473, 540}, eBodyPosition_Lying, 25, -1, 0, kFood + 200, kTech},
        {"the star B: a scientist", 46, 1, eEventTheShootingStarResultB, {{25, {5}}}, 2,
         {S, S, S, S + 30, S}, kHealthStart, false, {}, {}, {1473, 540}, eBodyPosition_Lying, 18, -1, 0, kFood, kTech},
        {"Biggles A: insight", 56, 0, eEventTheReturnOfBigglesResultA, {{25, {5}}}, 0,
         {S, S, S, S + 25, S}, kHealthStart, false, {}, {}, {567, 1300}, still, 18, -1, 1000, kFood, kTech},
        {"Biggles B: his devices", 56, 1, eEventTheReturnOfBigglesResultB, {}, 0,
         {S, S, S, S, S}, kHealthStart, false, {}, {}, {567, 1300}, still, 18, -1, 1000, kFood, kTech + 1000},
    };
    for (const R& r : rows) {
        Small();
        Check(r);
    }
}

// The dialog is worked by hand here because Choose goes all the way to the end, and this test has
// to look between the two presses.
TEST_F(ChoiceEvents34To56Test, BigglesTakesTheNameOnlyWhenOKIsPressed) {
    Small();
    At(0)->GetIdentity().SetName("Kaimana");
    ByBound();
    ASSERT_TRUE(Event(56)->CanHappen());
    CIslandEventDialog dialog(Event(56));
    dialog.OnEvent(eEvent_Clicked, CIslandEventDialog::eButton_ChoiceA);
    // A result of 0 from rfind with start 0 means that the text begins with these words, so it was
    // built with the name he is about to lose.
    EXPECT_EQ(std::string(dialog.GetText()).rfind("Kaimana confronts Biggles", 0), 0u) << dialog.GetText();
    EXPECT_STREQ(At(0)->GetIdentity().GetName(), "Kaimana");
    // This press carries out the effect. If it came with the choice, the result text could no
    // longer name him.
    dialog.OnEvent(eEvent_Clicked, CIslandEventDialog::eButton_OK);
    EXPECT_STREQ(At(0)->GetIdentity().GetName(), "?");
}

// Both costs are shares of what is there and not fixed sums, so a small store cannot go below
// zero.
TEST_F(ChoiceEvents34To56Test, TheHoleInTheHutCostsAThirdOfTheHoneyOrHalfTheFirstTreesFruit) {
    struct Case {
        int honey, left;
    };
    // Two thirds are kept, rounded down: 1000 leaves 666, and a single unit leaves 0.
    for (const Case& c : {Case{1000, 666}, Case{1, 0}, Case{3000, 2000}}) {
        SCOPED_TRACE(c.honey);
        Small();
        Complete(ePuzzle_Beehive);
        CBeehivePuzzle::GetInstance().SetHoney(c.honey);
        Choose(44, 0, eEventTheHoleInTheHutResultA);
        EXPECT_EQ(CBeehivePuzzle::GetInstance().GetHoney(), c.left);
        EXPECT_EQ(At(0)->GetX(), 1036);
        EXPECT_EQ(At(0)->GetY(), 950);
    }
    // B: tree 0 loses half, tree 1 nothing.
    LoadOrchard({{COrchardPuzzle::kGrowSeconds, 1000}, {COrchardPuzzle::kGrowSeconds, 999}});
    Small();
    Complete(ePuzzle_Beehive);
    Choose(44, 1, eEventTheHoleInTheHutResultB);
    EXPECT_EQ(COrchardPuzzle::GetInstance().GetFruit(0), 500);
    EXPECT_EQ(COrchardPuzzle::GetInstance().GetFruit(1), 999);
    // The honey is what the last pass of choice A left, 2000 from 3000, and this choice must not
    // touch it. The line therefore depends on the 3000 case standing last in the list above.
    EXPECT_EQ(CBeehivePuzzle::GetInstance().GetHoney(), 3000 * 2 / 3);
}

}  // namespace

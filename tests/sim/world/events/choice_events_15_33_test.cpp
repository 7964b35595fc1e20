// The two-choice events 15 to 33 through their dialog (built without a
// display): whom each condition chooses, the texts and amounts of the
// choices, and their effects on the villager and the village.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/sim/world/events/choice_event_fixture.h"

namespace {

using namespace event_test;

// Each test builds a village, fixes the random draws by their bound, runs one event up to a choice
// and compares villagers, stores, weather or puzzles with numbers worked out from those draws.
// Draws that belong to the condition, such as the outcomes of events 23 and 28, are scripted with
// ByBound before Choose, while the script handed to Choose answers the draws that come after the
// condition. Research levels, the orchard, the weather and the events are shared between the parts
// of a test, so a part sets up again what its numbers depend on.
class ChoiceEvents15To33Test : public event_test::ChoiceEventTest {};

// A row holds the event, a change to the mixed village, whether the condition then holds, and the
// slots of the event's villager and of a second one, with -1 for no second. Many causes come as a
// pair of rows, without and with the cause, so a condition stuck on one answer fails one of the
// two.
TEST_F(ChoiceEvents15To33Test, EachConditionChoosesFromItsGroupAndWaitsForItsCause) {
    // On the mixed village with every draw 0, each pick takes the first of
    // its candidates: 0 the chief, 2 the first grown villager without the
    // chief (1 is pregnant), 3 the first adult without the chief, 4 the
    // first woman who is not pregnant, 5 the first child.
    auto none = [] {};
    // The inner lambda runs later, when its row is set up, and by then the parameters of the outer
    // one are gone. It must therefore capture them by value; a capture by reference would read
    // dead variables.
    auto level = [](int area, int l) { return [=] { SetLevel(area, l); }; };
    const std::vector<Condition> cases = {
        {"the daredevil, a grown man, the chief too", 15, none, true, 0, -1},
        {"a daredevil needs two grown women who are not pregnant", 15,
         [] { At(4)->GetIdentity().SetAge(kChild); }, false, 0, -1},
        {"no nature, no dream", 16, none, false, 2, -1},
        {"the nature dream", 16, level(CResearchLevels::eNature, 1), true, 2, -1},
        {"no magic, no dream", 17, none, false, 2, -1},
        {"the magic dream", 17, level(CResearchLevels::eMagic, 1), true, 2, -1},
        {"the crystal, the chief too", 18, none, true, 0, -1},
        {"the beans at science 1", 19, none, true, 0, -1},
        {"no beans of the first kind at science 2", 19, level(CResearchLevels::eScience, 2), false, 0, -1},
        {"no beans of the second kind at science 1", 20, none, false, 0, -1},
        {"the beans at science 2", 20, level(CResearchLevels::eScience, 2), true, 0, -1},
        {"the tablet at science 1", 21, none, true, 0, -1},
        {"no second tablet at science 1", 22, none, false, 0, -1},
        {"the second tablet at science 2", 22, level(CResearchLevels::eScience, 2), true, 0, -1},
        {"no second tablet at alchemy 3", 22,
         [] {
             // Science 2 by itself opens the second tablet, as the row before shows, so here the
             // refusal can come from alchemy 3 alone.
             SetLevel(CResearchLevels::eScience, 2);
             SetLevel(CResearchLevels::eAlchemy, 3);
         },
         false, 0, -1},
        {"a low tide wants 8 besides the chief and the pregnant: 7", 23,
         [this] { Make(8, kAdult, 0); }, false, 2, -1},
        {"8", 23,
         [this] {
             // Slots 2 to 7 give six candidates, the children among them, so this villager makes
             // seven. Slot 9 in the next statement is the eighth and tips the condition.
             Make(8, kAdult, 0);
             Make(9, kAdult, 1);
         },
         true, 2, -1},
        {"the ants, a child", 24, none, true, 5, -1},
        {"the green pearl", 25, none, true, 2, -1},
        {"no blue pearl before the lab", 26, none, false, 0, -1},
        {"the blue pearl", 26, [] { Complete(ePuzzle_AlchemyLab); }, true, 0, -1},
        {"no teacher below research 30", 27,
         [] {
             // 29 is one short of what a teacher needs. The loop runs over all eight slots because
             // a single skilled grown villager left over would make the condition hold.
             for (int s = 0; s < 8; ++s) At(s)->GetSkills().Set(eSkill_Research, 29);
         },
         false, 5, -1},
        {"a pregnant teacher", 27,
         [] {
             // Slot 1 is left out of the list, so the pregnant woman is the one grown villager who
             // keeps enough research. She must be found as the teacher of child 5.
             for (int s : {0, 2, 3, 4, 7}) At(s)->GetSkills().Set(eSkill_Research, 29);
         },
         true, 5, 1},
        {"the chief may teach", 27, none, true, 5, 0},
        {"the omen", 28, none, true, 2, -1},
        {"the otters", 29, none, true, 5, -1},
        {"the ant hill", 30, none, true, 5, -1},
        {"the red starfish", 31, none, true, 2, -1},
        {"the blue starfish", 32, none, true, 2, -1},
        {"the bed bugs", 33, none, true, 2, -1},
    };
    CheckConditions(cases);
}

// Several events share a title, for example 16 and 17, so the id in the row is what tells them
// apart when a text is wrong.
TEST_F(ChoiceEvents15To33Test, TheTextsFollowTheTitleAndThePosesAreTheirOwn) {
    struct Case {
        int id;
        const char* title;
        int pose;
    };
    const std::vector<Case> cases = {
        {15, "The Daredevil", 8}, {16, "The Ghostly Dream", 9}, {17, "The Ghostly Dream", 9},
        {18, "The Crystal of Reflections", 8}, {19, "The Bitter Brown Beans", 8}, {20, "The Bitter Brown Beans", 8},
        {21, "The Ancient Tablet", 8}, {22, "The Ancient Tablet", 8}, {23, "The Low Tide", 8},
        {24, "The Ants and the Granary", 8}, {25, "The Green Pearl", 5}, {26, "The Blue Pearl", 5},
        {27, "The Lazy Apprentice", 5}, {28, "The Omen in the Clouds", 8}, {29, "The Playful Otters", 5},
        {30, "The Ant Hill", 5}, {31, "The Red Starfish", 5}, {32, "The Blue Starfish", 5},
        {33, "Bed Bugs", 9},
    };
    Small();
    for (const Case& c : cases) CheckTexts(c.id, c.title, c.pose);
    // This choice has quotation marks inside its text, and they must come out of the text table as
    // plain characters.
    EXPECT_STREQ(CTextManager::GetInstance()->GetString(Event(15)->GetChoiceBId()), "He rethinks his \"plan\"");
}

// The condition and the effect count the women differently. The condition needs two grown women
// who are not pregnant, here slots 1 and 3, while the beach gathers the adult women 1 and 2,
// pregnant or not. The elder helps the event to happen and yet stays where she is.
TEST_F(ChoiceEvents15To33Test, TheDaredevilsCrabComesFromSeventyFiveAndTheWomenWatchFromTheBeach) {
    struct Case {
        const char* what;
        int choice, draw, result;
        int breeding, health;
        std::vector<int> dislikes;
    };
    // The first two rows stand on both sides of the limit: 74 is the last draw without the crab,
    // 75 the first with it. The third row repeats 75 to show that the crab cannot reach him once
    // he has thought again.
    const std::vector<Case> cases = {
        {"74: the women love him", 0, 74, eEventDaredevilResultA1, S + 30, kHealthStart, {}},
        {"75: the crab", 0, 75, eEventDaredevilResultA2, S - 9, kHealthStart - 8, {37}},
        {"he thinks again", 1, 75, eEventDaredevilResultB, S, kHealthStart, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 0 the daredevil, 1 a woman, 2 a pregnant woman, 3 an elder woman, 4 a girl.
        RealDraws();
        Village().Init();
        Make(0, kAdult, 0);
        Make(1, kAdult, 1);
        Make(2, kAdult, 1)->GetPhysiology().SetConceptionAge(kAdult);
        Make(3, kElder, 1);
        Make(4, kChild, 1);
        // The two who must not move are noted before the choice, since their places are compared
        // for equality afterwards.
        const ruaPoint elder = At(3)->GetPosition(), girl = At(4)->GetPosition();
        // Slot 1 gets a plan beforehand, so the empty action list checked below proves that the
        // call to the beach drops what a woman was doing.
        At(1)->PlanToWait(30, 0);
        // The bounds 92 and 114 place the daredevil: 1493 + 10 is x 1503 and 331 + 20 is y 351.
        // The bounds 168 and 48 are asked once for each gathered woman, in slot order: 1493 + 1
        // and 553 + 3 for slot 1, then 1493 + 2 and 553 + 4 for slot 2.
        const Shown s = Choose(15, c.choice, c.result,
                               {{100, {c.draw}}, {92, {10}}, {114, {20}}, {168, {1, 2}}, {48, {3, 4}}, {6, {3}}, {10, {4}}});
        EXPECT_TRUE(s.happens);
        CVillager* v = At(0);
        EXPECT_EQ(v->GetSkills().Get(eSkill_Breeding), c.breeding);
        EXPECT_EQ(v->GetPhysiology().GetHealth(), c.health);
        EXPECT_EQ(Disliked(v), c.dislikes);
        EXPECT_EQ(Game()->GetSelectedVillager(), 0);
        EXPECT_EQ(v->GetX(), 1503);
        EXPECT_EQ(v->GetY(), 351);
        EXPECT_TRUE(v->GetActions().IsEmpty());
        // The grown women, the pregnant one too; not the elder, not the girl.
        EXPECT_EQ(At(1)->GetX(), 1494);
        EXPECT_EQ(At(1)->GetY(), 556);
        EXPECT_TRUE(At(1)->GetActions().IsEmpty());
        EXPECT_EQ(At(2)->GetX(), 1495);
        EXPECT_EQ(At(2)->GetY(), 557);
        EXPECT_EQ(At(3)->GetPosition(), elder);
        EXPECT_EQ(At(4)->GetPosition(), girl);
    }
}

// A row compares the whole villager, not just the value the choice is about, so a side effect on
// another skill, the health, the stores or the place fails as well. The five skills stand in the
// order farming, breeding, healing, research, building.
TEST_F(ChoiceEvents15To33Test, TheEffectsOnTheEventsVillager) {
    // These are the behaviors in which the rows "ants A" and "apprentice B" expect to find the
    // villager.
    Quiet({68, 145});
    using R = Row;
    const int bent = eBodyPosition_Bent, working = eBodyPosition_Working;
    // The expected numbers are a base plus the scripted draw. Nature dream A gains 20 + 7 = 27,
    // blue pearl A gains 20 + 14 = 34 and waits 8 + 7 = 15, and ant hill A loses 5 + 3 = 8 health.
    // An amount in the text need not be taken from the store: ant hill A names 200 and leaves the
    // food alone, ant hill B takes it. Slot 2 is the child of the small village and serves the
    // events that choose a child.
    const std::vector<R> rows = {
        {"nature dream A: farming", 16, 0, eEventGhostlyNatureDreamResultA, {{20, {7}}}, 0,
         {S + 27, S, S, S, S}, kHealthStart, false, {}, {}, {}, 0, 0, -1, 0, kFood, kTech},
        {"nature dream B: healing", 16, 1, eEventGhostlyNatureDreamResultB, {{20, {7}}}, 0,
         {S, S, S + 27, S, S}, kHealthStart, false, {}, {}, {}, 0, 0, -1, 0, kFood, kTech},
        {"magic dream A: research", 17, 0, eEventGhostlyMagicDreamResultA, {}, 0,
         {S, S, S, S + 20, S}, kHealthStart, false, {}, {}, {}, 0, 0, -1, 0, kFood, kTech},
        {"magic dream B: building", 17, 1, eEventGhostlyMagicDreamResultB, {}, 0,
         {S, S, S, S, S + 20}, kHealthStart, false, {}, {}, {}, 0, 0, -1, 0, kFood, kTech},
        {"tablet B: learning", 21, 1, eEventAncientTabletScience1ResultB, {}, 0,
         {S, S, S, S, S}, kHealthStart, false, {39}, {}, {}, 0, 0, -1, 0, kFood, kTech},
        {"ants A: a third of the store", 24, 0, eEventAntsAndGranaryResultA, {}, 2,
         {S, S, S, S, S}, kHealthStart, false, {}, {0}, {}, 0, 0, 68, 330, kFood - 330, kTech},
        {"ants B: a crumb", 24, 1, eEventAntsAndGranaryResultB, {{5, {3}}}, 2,
         {S + 8, S, S, S, S}, kHealthStart, false, {0}, {}, {}, 0, 0, -1, 50, kFood - 50, kTech},
        {"green pearl A: healthy, a runner", 25, 0, eEventTheGreenPearlResultA, {{8, {3}}}, 0,
         {S, S, S, S, S}, 100, false, {38}, {}, {620, 1370}, working, 11, -1, 0, kFood, kTech},
        {"green pearl B: popular", 25, 1, eEventTheGreenPearlResultB, {{8, {0}}, {15, {4}}}, 0,
         {S, S + 19, S, S, S}, kHealthStart, false, {}, {}, {620, 1370}, working, 8, -1, 0, kFood, kTech},
        {"blue pearl A: to the lab", 26, 0, eEventTheBluePearlResultA, {{8, {7}}, {15, {14}}}, 0,
         {S, S, S, S + 34, S}, kHealthStart, false, {}, {}, {620, 1370}, working, 15, -1, 0, kFood, kTech},
        {"blue pearl B: the three herbs", 26, 1, eEventTheBluePearlResultB, {}, 0,
         {S, S, S, S, S}, kHealthStart, false, {}, {}, {620, 1370}, working, 8, -1, 0, kFood, kTech},
        {"apprentice A: loves learning", 27, 0, eEventTheLazyApprenticeResultA, {}, 2,
         {S, S, S, S, S}, kHealthStart, false, {39}, {}, {}, 0, 0, -1, 0, kFood, kTech},
        {"apprentice B: the wild", 27, 1, eEventTheLazyApprenticeResultB, {{20, {5}}, {10, {6}}}, 2,
         {S + 25, S, S, S, S + 16}, kHealthStart, false, {}, {39}, {}, 0, 0, 145, 0, kFood, kTech},
        {"ant hill A: bitten", 30, 0, eEventTheAntHillResultA, {{8, {2}}, {10, {3}}}, 2,
         {S, S, S, S, S}, kHealthStart - 8, false, {}, {0}, {90, 902}, bent, 14, -1, 200, kFood, kTech},
        {"ant hill B: the ants' lesson", 30, 1, eEventTheAntHillResultB, {{8, {2}}}, 2,
         {S, S, S, S, S}, kHealthStart, false, {0, 39}, {}, {90, 902}, bent, 14, -1, 200, kFood - 200, kTech},
        {"red starfish A: clumsy (a fifth of the draws is parenting)", 31, 0, eEventTheRedStarfishResultA,
         {{8, {1}}, {100, {19}}, {15, {4}}}, 0,
         {S, S - 9, S, S, S}, kHealthStart, false, {}, {}, {1550, 570}, bent, 9, -1, 0, kFood, kTech},
        {"red starfish B", 31, 1, eEventTheRedStarfishResultB, {}, 0,
         {S, S, S, S, S}, kHealthStart, false, {}, {}, {1550, 570}, bent, 8, -1, 0, kFood, kTech},
        {"blue starfish A: agile (80 and up is research)", 32, 0, eEventTheBlueStarfishResultA,
         {{100, {80}}, {15, {14}}}, 0,
         {S, S, S, S + 24, S}, kHealthStart, false, {}, {}, {1550, 570}, bent, 8, -1, 0, kFood, kTech},
        {"blue starfish B", 32, 1, eEventTheBlueStarfishResultB, {}, 0,
         {S, S, S, S, S}, kHealthStart, false, {}, {}, {1550, 570}, bent, 8, -1, 0, kFood, kTech},
        {"bed bugs A: a fever", 33, 0, eEventTheAntInTheBedResultA, {{5, {2}}}, 0,
         {S, S, S, S, S}, kHealthStart - 7, true, {}, {}, {}, 0, 0, -1, 0, kFood, kTech},
        {"bed bugs B: fond of ants", 33, 1, eEventTheAntInTheBedResultB, {}, 0,
         {S, S, S, S, S}, kHealthStart, false, {0}, {}, {}, 0, 0, -1, 0, kFood, kTech},
    };
    for (const R& r : rows) {
        Small();
        // The two dreams need level 1 in their field and the blue pearl needs the finished lab.
        // All three are set for each row so that one loop can serve the whole table.
        SetLevel(CResearchLevels::eNature, 1);
        SetLevel(CResearchLevels::eMagic, 1);
        Complete(ePuzzle_AlchemyLab);
        ForgetBehaviors();
        Check(r);
    }
}

// The third is a factor of 0.33 and not a true division by three: 1000 gives 330, and 299 gives
// 98.67, cut to 98, which leaves 201. The crumb would be 50, but with 10 in the store it takes
// just those 10.
TEST_F(ChoiceEvents15To33Test, TheAntsTakeAThirdOrACrumbAndAnEmptyStoreStaysEmpty) {
    struct Case {
        int food, choice, amount, left;
    };
    // A third in single precision, truncated; a crumb of S(50), at least 1.
    for (const Case& c : {Case{0, 0, 0, 0}, Case{0, 1, 1, 0}, Case{1000, 0, 330, 670}, Case{10, 1, 10, 0},
                          Case{299, 0, 98, 201}}) {
        SCOPED_TRACE(std::to_string(c.food) + " food, choice " + std::to_string(c.choice));
        Small();
        SetFood(c.food);
        const Shown s = Choose(24, c.choice, c.choice == 0 ? eEventAntsAndGranaryResultA : eEventAntsAndGranaryResultB);
        EXPECT_EQ(s.amount, c.amount);
        // The text names the computed loss even where the store holds less. With no food at all
        // the crumb is still told as 1, while the store stays at 0.
        EXPECT_NE(s.result.find("Your villagers lose " + std::to_string(c.amount) + " food."), std::string::npos);
        EXPECT_EQ(Food(), c.left);
    }
}

// The finder gains two likes, and the twin gets the same two as dislikes. This holds the pair
// together: a change to the finder's likes has to be made in the twin's dislikes too.
TEST_F(ChoiceEvents15To33Test, TheCrystalMakesAnEvilTwinUnlessTheVillageIsFull) {
    Quiet({62});
    Small();
    CVillager* v = At(0);
    v->GetIdentity().SetName("Kaimana");
    Choose(18, 0, eEventXtalOfReflectionsResultA);
    EXPECT_EQ(Liked(v), (std::vector<int>{39, 43}));
    // The small village fills slots 0 to 3, so the twin lands in slot 4. The check is an ASSERT
    // because the lines below read that slot.
    ASSERT_TRUE(Village().IsSlotInUse(4));
    CVillager* twin = At(4);
    EXPECT_EQ(Event(18)->GetSecondVillager(), twin);
    EXPECT_STRNE(twin->GetIdentity().GetName(), "Kaimana");
    EXPECT_EQ(Liked(twin), std::vector<int>{47});
    EXPECT_EQ(Disliked(twin), (std::vector<int>{39, 43}));
    EXPECT_EQ(twin->GetBehavior(), 62);
    // The selection goes to the twin and not to the finder.
    EXPECT_EQ(Game()->GetSelectedVillager(), 4);

    // B smashes it: nothing changes, and the finder is not even selected.
    Small();
    // Cleared first, so that a selection made by the choice would show up as something other than
    // -1.
    Game()->SetSelectedVillager(-1);
    Choose(18, 1, eEventXtalOfReflectionsResultB);
    EXPECT_EQ(Village().CountInUse(), 4);
    EXPECT_TRUE(Liked(At(0)).empty());
    EXPECT_EQ(Game()->GetSelectedVillager(), -1);

    // All 150 slots in use: shown anyway (as the population help shows
    // it), no twin, and no second villager.
    RealDraws();
    Village().Init();
    for (int s = 0; s < CVillagerManager::kSlots; ++s) Make(s, kAdult, s % 2);
    ForgetBehaviors();
    const Shown full = Choose(18, 0, eEventXtalOfReflectionsResultA);
    // This is the answer of the condition, which refuses a full village; the choice and its
    // effects are carried out all the same.
    EXPECT_FALSE(full.happens);
    // A brace in the result would be a placeholder left unfilled, which is the risk here because
    // there is no twin to take a name from.
    EXPECT_EQ(full.result.find("{"), std::string::npos);
    EXPECT_EQ(Event(18)->GetSecondVillager(), nullptr);
    // The finder's own likes do not depend on the twin and come even when no slot is free.
    EXPECT_EQ(Liked(At(0)), (std::vector<int>{39, 43}));
    EXPECT_TRUE(In(62).empty());

    // A new condition forgets the twin of the last time.
    Small();
    Choose(18, 0, eEventXtalOfReflectionsResultA);
    ASSERT_NE(Event(18)->GetSecondVillager(), nullptr);
    // The ASSERT above makes sure there is a twin to forget; without it this part could pass on a
    // pointer that was null from the start.
    Event(18)->CanHappen();
    EXPECT_EQ(Event(18)->GetSecondVillager(), nullptr);
}

TEST_F(ChoiceEvents15To33Test, TheBitterBeansWorkEveryoneHardOrDyeTheClothes) {
    Quiet({58, 144});
    // A: r first, then a 30 % sickness draw for each of the four, the
    // adults wired, a 30 % drink draw for each adult, food and tech.
    Small();
    // In order: 0 is r, which A does not use. 29, 30, 0 and 99 are the sickness draws of slots 0
    // to 3, so 0 and 2 fall ill, as 30 is already too high. The last 29 and 30 are the drink draws
    // of the adults 0 and 1: slot 0 goes for a drink, which replaces its wired behavior, and slot
    // 1 stays wired.
    const Shown s = Choose(19, 0, eEventBitterBrownBeansScience1ResultA, {{100, {0, 29, 30, 0, 99, 29, 30}}});
    // Just the first seven bounds are compared, since other draws may follow them and do not
    // matter here.
    EXPECT_EQ(std::vector<int>(s.bounds.begin(), s.bounds.begin() + 7), (std::vector<int>{100, 100, 100, 100, 100, 100, 100}));
    for (int slot : {0, 1, 2, 3}) {
        EXPECT_EQ(At(slot)->GetPhysiology().IsSick(), slot == 0 || slot == 2) << slot;
        // Falling ill costs no health at this moment.
        EXPECT_EQ(At(slot)->GetPhysiology().GetHealth(), kHealthStart) << slot;
    }
    EXPECT_EQ(In(58), std::vector<int>{1});
    EXPECT_EQ(In(144), std::vector<int>{0});
    EXPECT_EQ(Food(), kFood + 200);
    EXPECT_EQ(Tech(), kTech + 1000);

    // B: the dye, by sex and by the draw made first.
    struct Case {
        int sex, r, clothes;
    };
    // The draw splits at 50 for both sexes, so 49 and 50 are tried for each. The finder's sex is
    // set by hand because the small village has a man in slot 0.
    for (const Case& c : {Case{0, 49, 5}, Case{0, 50, 18}, Case{1, 49, 14}, Case{1, 50, 16}}) {
        SCOPED_TRACE(std::to_string(c.sex) + " " + std::to_string(c.r));
        Small();
        At(0)->GetIdentity().SetSex(c.sex);
        Choose(19, 1, eEventBitterBrownBeansScience1ResultB, {{100, {c.r}}});
        EXPECT_EQ(At(0)->GetIdentity().GetClothes(), c.clothes);
        EXPECT_EQ(Game()->GetSelectedVillager(), 0);
    }

    // The second beans wire everyone, either way; A pays in food and tech.
    Small();
    SetLevel(CResearchLevels::eScience, 2);
    Choose(20, 0, eEventBitterBrownBeansScience2ResultA);
    // The child and the elder are wired as well, unlike with the first beans, where the adults
    // alone are.
    EXPECT_EQ(In(58), Range(0, 4));
    EXPECT_EQ(Food(), kFood + 600);
    EXPECT_EQ(Tech(), kTech + 2000);
}

TEST_F(ChoiceEvents15To33Test, TheBeansAsFertilizerFillOnlyTheGrownTrees) {
    Quiet({58});
    // Tree 0 grown with 100 fruit, tree 1 planted an hour ago with 50.
    LoadOrchard({{COrchardPuzzle::kGrowSeconds, 100}, {3600, 50}});
    COrchardPuzzle& orchard = COrchardPuzzle::GetInstance();
    ASSERT_TRUE(orchard.IsTreeGrown(0));
    ASSERT_FALSE(orchard.IsTreeGrown(1));
    Small();
    SetLevel(CResearchLevels::eScience, 2);
    Choose(20, 1, eEventBitterBrownBeansScience2ResultB);
    EXPECT_EQ(orchard.GetFruit(0), COrchardPuzzle::kMaxFruit);
    EXPECT_EQ(orchard.GetFruit(1), 50);
    // Tree 2 was not loaded, and filling the trees must not plant it.
    EXPECT_FALSE(orchard.IsTreePlanted(2));
    EXPECT_EQ(In(58), Range(0, 4));
    // This choice pays in fruit, so the 600 food of the other one must not appear.
    EXPECT_EQ(Food(), kFood);
}

TEST_F(ChoiceEvents15To33Test, TheTabletsLaunderTheVillageOrRaiseAlchemyAtACost) {
    Quiet({61});
    // The first tablet as a washboard: the finder, then each adult (the
    // elder and the child have no draw) with 20 %.
    Small();
    // 20 is the draw of slot 0 and misses, 19 is that of slot 1 and hits. Slot 0 still ends up
    // washing, because the finder does so without regard to the draw.
    const Shown wash = Choose(21, 0, eEventAncientTabletScience1ResultA, {{100, {20, 19}}});
    EXPECT_EQ(wash.bounds, (std::vector<int>{100, 100}));
    EXPECT_EQ(Liked(At(0)), std::vector<int>{3});
    EXPECT_EQ(In(61), (std::vector<int>{0, 1}));

    // The second tablet: alchemy one level up for at most the tech points held.
    struct Case {
        int tech, amount;
    };
    // The price is 1000 or the points held, whichever is less: 300 points are spent down to 0, and
    // 5000 leave 4000. Too few points do not stop the level from rising.
    for (const Case& c : {Case{300, 300}, Case{5000, 1000}}) {
        SCOPED_TRACE(c.tech);
        Small();
        SetTech(c.tech);
        // The pass before has raised alchemy, so the levels go back to their start; otherwise the
        // second pass would not end at level 2.
        CResearchLevels::GetInstance().Reset();
        SetLevel(CResearchLevels::eScience, 2);
        const Shown s = Choose(22, 0, eEventAncientTabletScience2ResultA);
        EXPECT_EQ(s.amount, c.amount);
        EXPECT_NE(s.result.find("at the expense of " + std::to_string(c.amount) + " tech points"), std::string::npos);
        EXPECT_EQ(Tech(), c.tech - c.amount);
        EXPECT_EQ(CResearchLevels::GetInstance().GetLevel(CResearchLevels::eAlchemy), 2);
    }
    // B: everyone, children too, with 20 % each.
    Small();
    CResearchLevels::GetInstance().Reset();
    SetLevel(CResearchLevels::eScience, 2);
    // The draws belong to slots 0 to 3, and 19 and 0 hit. Slot 0 takes the first amount, 10 + 5 =
    // 15, and slot 2, the child, the second, 10 + 7 = 17. A miss asks for no amount, or slot 2
    // would not get the 7.
    Choose(22, 1, eEventAncientTabletScience2ResultB, {{100, {19, 20, 0, 99}}, {25, {5, 7}}});
    const std::vector<int> research = {At(0)->GetSkills().Get(3), At(1)->GetSkills().Get(3), At(2)->GetSkills().Get(3),
                                       At(3)->GetSkills().Get(3)};
    EXPECT_EQ(research, (std::vector<int>{S + 15, S, S + 17, S}));
    EXPECT_EQ(Tech(), kTech);
    EXPECT_EQ(CResearchLevels::GetInstance().GetLevel(CResearchLevels::eAlchemy), 1);
}

TEST_F(ChoiceEvents15To33Test, TheLowTideBringsFishOrAWave) {
    // 0-7 men and women, 8 the chief, 9 pregnant: eight candidates.
    auto village = [this] {
        RealDraws();
        Village().Init();
        for (int s = 0; s < 8; ++s) Make(s, kAdult, s % 2);
        Make(8, kAdult, 0)->GetPhysiology().SetChief(true);
        Make(9, kAdult, 1)->GetPhysiology().SetConceptionAge(kAdult);
        SetFood(kFood);
    };
    // The outcome is drawn before the villager.
    village();
    BoundDraws& d = ByBound();
    ASSERT_TRUE(Event(23)->CanHappen());
    EXPECT_EQ(d.Bounds(), (std::vector<int>{100, 8}));

    // 49: the fish, S(500) of it.
    village();
    // The outcome needs its own script because the condition draws it. The list given to Choose
    // below starts with the draws after that.
    ByBound({{100, {49}}});
    // (The first draw of 8 is the amount's count of the villagers.)
    Shown s = Choose(23, 0, eEventTheLowTideResultA1, {{8, {0, 5}}});
    EXPECT_TRUE(s.happens);
    EXPECT_EQ(s.amount, 500);
    EXPECT_EQ(Food(), kFood + 500);
    EXPECT_EQ(At(0)->GetX(), 1550);
    EXPECT_EQ(At(0)->GetY(), 375);
    // The second draw of 8 is the wait: 8 + 5 = 13.
    EXPECT_EQ(At(0)->GetActions().Dump(), Waiting(eBodyPosition_Bent, 13));
    EXPECT_EQ(Village().CountInUse(), 10);

    // 50: the wave takes each living villager with 20 %, the event's own
    // and the pregnant too; then each who is left dislikes the ocean with 20 %.
    village();
    ByBound({{100, {50}}});
    // The first ten draws are for slots 0 to 9: 19 takes slot 0, eight times 99 spares slots 1 to
    // 8, and 19 takes slot 9. The last two go to the first survivors: 19 makes slot 1 dislike the
    // ocean, 20 leaves slot 2 as it was.
    s = Choose(23, 0, eEventTheLowTideResultA2, {{100, {19, 99, 99, 99, 99, 99, 99, 99, 99, 19, 19, 20}}});
    EXPECT_FALSE(Village().IsSlotInUse(0));
    EXPECT_FALSE(Village().IsSlotInUse(9));
    EXPECT_EQ(Village().CountInUse(), 8);
    // The event's villager is among those taken, so nobody may remain selected; a kept number
    // would point to an empty slot.
    EXPECT_EQ(Game()->GetSelectedVillager(), -1);
    EXPECT_TRUE(At(1)->Dislikes(17));
    EXPECT_FALSE(At(2)->Dislikes(17));
    EXPECT_EQ(Food(), kFood);

    // B: only the finder goes down to the beach.
    village();
    ByBound({{100, {50}}});
    Choose(23, 1, eEventTheLowTideResultB);
    EXPECT_EQ(Village().CountInUse(), 10);
    EXPECT_EQ(At(0)->GetX(), 1550);
    EXPECT_EQ(Food(), kFood);
}

// The condition draws one of four outcomes before the player chooses. Choice A plays out the drawn
// one, while choice B has a single result whatever was drawn.
TEST_F(ChoiceEvents15To33Test, TheOmensFourOutcomesAndTheDance) {
    Quiet({67});
    struct Case {
        const char* what;
        int outcome, choice, result, food;
        int amount, foodAfter, techAfter, weather, wetness;
        std::vector<int> likes, dislikes;
        int research;
        bool sick;
        BehaviorId behavior;
    };
    const int stormy = eWeather_Stormy;
    // The flood takes 500 or what is there, so an empty store loses 0. In the dance row outcome 3
    // had already set the amount to 800, which is still reported although no tech is spent. The
    // lesson in clouds gives 15 + 4 = 19 research.
    const std::vector<Case> cases = {
        {"1: the storm, all saved", 1, 0, eEventTheOmenInTheCloudsResultA1, kFood, 0, kFood, kTech, stormy, 100, {1}, {}, S,
         false, -1},
        {"2: the flood", 2, 0, eEventTheOmenInTheCloudsResultA2, kFood, 500, kFood - 500, kTech, stormy, 100, {1}, {}, S,
         false, -1},
        {"2: the flood finds an empty store", 2, 0, eEventTheOmenInTheCloudsResultA2, 0, 0, 0, kTech, stormy, 100, {1}, {},
         S, false, -1},
        {"3: the needless preparations", 3, 0, eEventTheOmenInTheCloudsResultA3, kFood, 800, kFood, kTech - 800,
         eWeather_Sunny, 0, {}, {1}, S, false, -1},
        {"4: the lesson in clouds", 4, 0, eEventTheOmenInTheCloudsResultA4, kFood, 0, kFood, kTech, eWeather_Sunny, 0,
         {60}, {}, S + 19, false, -1},
        {"the dance in the rain", 3, 1, eEventTheOmenInTheCloudsResultB, kFood, 800, kFood, kTech, eWeather_Raining, 0,
         {1}, {}, S, true, 67},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh event: an outcome without an amount of its own keeps the last one.
        CIslandEventManager::Destroy();
        Small();
        SetFood(c.food);
        // A storm from the row before would otherwise last into this one, and rows 3 and 4 could
        // not show that they leave the weather alone.
        Weather().SetKind(eWeather_Sunny);
        Weather().SetWetness(0);
        // The table counts outcomes from 1, the draw from 0.
        ByBound({{4, {c.outcome - 1}}});
        const Shown s = Choose(28, c.choice, c.result, {{10, {4}}});
        CVillager* v = At(0);
        EXPECT_EQ(s.amount, c.amount);
        EXPECT_EQ(Food(), c.foodAfter);
        EXPECT_EQ(Tech(), c.techAfter);
        EXPECT_EQ(Weather().GetKind(), c.weather);
        EXPECT_EQ(Weather().GetWetness(), c.wetness);
        EXPECT_EQ(Liked(v), c.likes);
        EXPECT_EQ(Disliked(v), c.dislikes);
        EXPECT_EQ(v->GetSkills().Get(eSkill_Research), c.research);
        EXPECT_EQ(v->GetPhysiology().IsSick(), c.sick);
        EXPECT_EQ(v->GetBehavior(), c.behavior);
        EXPECT_EQ(Game()->GetSelectedVillager(), 0);
    }
    // The outcome is drawn even when nobody can see the omen.
    RealDraws();
    Village().Init();
    Make(0, kChild, 0);
    BoundDraws& d = ByBound();
    EXPECT_FALSE(Event(28)->CanHappen());
    // There is no second bound, so with no candidate the villager is not drawn at all.
    EXPECT_EQ(d.Bounds(), std::vector<int>{4});
}

// The finder is a child too and shares the behavior of the others, but gets a place of its own.
// The adults are not called.
TEST_F(ChoiceEvents15To33Test, TheOttersGatherTheChildrenAndTheFinderStandsApart) {
    Quiet({151});
    for (int choice = 0; choice < 2; ++choice) {
        SCOPED_TRACE(choice);
        // 0 a man, 1 a woman, 2 the finder, 3 an elder, 4 and 5 children.
        Small();
        Make(4, kChild, 1);
        Make(5, kChild, 0);
        const ruaPoint man = At(0)->GetPosition();
        // One child is busy beforehand, so the test also covers a child who has to be called away
        // from a plan.
        At(4)->PlanToWait(30, 0);
        // The first draws of 30 and 80 give one spot for the other children together, 1433 + 5 and
        // 555 + 10. The second pair is the finder's, 1433 + 9 and 555 + 20. A draw for each child
        // would use up the second pair on slot 5.
        const Shown s = Choose(29, choice, choice == 0 ? eEventThePlayfulOttersResultA : eEventThePlayfulOttersResultB,
                               {{30, {5, 9}}, {80, {10, 20}}, {15, {3}}});
        for (int slot : {4, 5}) {
            EXPECT_EQ(At(slot)->GetX(), 1438) << slot;
            EXPECT_EQ(At(slot)->GetY(), 565) << slot;
        }
        EXPECT_EQ(At(2)->GetX(), 1442);
        EXPECT_EQ(At(2)->GetY(), 575);
        EXPECT_EQ(At(0)->GetPosition(), man);
        EXPECT_EQ(In(151), (std::vector<int>{2, 4, 5}));
        EXPECT_EQ(Game()->GetSelectedVillager(), 2);
        EXPECT_EQ(s.amount, 500);
        // Both texts name 500, but only the first choice takes it. The second gives the finder 15
        // + 3 = 18 farming instead.
        EXPECT_EQ(Food(), choice == 0 ? kFood - 500 : kFood);
        EXPECT_EQ(At(2)->GetSkills().Get(eSkill_Farming), choice == 0 ? S : S + 18);
    }
}

}  // namespace

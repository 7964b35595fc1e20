// The simple island events through their dialog (built without a display):
// the conditions, the amounts their descriptions show and the effects, in
// the order the effects happen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base_control.h"
#include "sim/behaviours/behavior.h"
#include "sim/puzzles/beehive_puzzle.h"
#include "sim/puzzles/fire_puzzle.h"
#include "sim/villagers/roster_of_the_dead.h"
#include "sim/world/events/island_event_dialog.h"
#include "sim/world/events/island_event_manager.h"
#include "sim/world/events/simple_events.h"
#include "tests/sim/world/events/event_fixture.h"

namespace {

using event_test::kAdult;
using event_test::kChild;
using event_test::kElder;

// The slots in the order a stand-in script was started for them.
std::vector<int>& StartOrder() {
    static std::vector<int> order;
    return order;
}
// The first n villagers become children.
void Child3(int n) {
    // Only the ages change, so slots 0 to n-1 must already hold villagers and the village keeps
    // its head count.
    for (int i = 0; i < n; ++i) CVillagerManager::GetInstance().GetVillager(i)->GetIdentity().SetAge(kChild);
}
// Points the first n graves at record 0. They may all share one record, because the event that
// uses them is only asked whether there are enough graves.
void Graves(int n) {
    for (int i = 0; i < n; ++i) CRosterOfTheDead::GetInstance().GetGrave(i)->recordIndex = 0;
}
// A tenth villager beside the nine: no hut houses so many.
void Tenth() {
    // Slot 9 is the tenth only because the caller has filled slots 0-8 first.
    CVillager* v = CVillagerManager::GetInstance().GetVillager(9);
    v->Create(1, -1, 0, 0, kAdult, nullptr, nullptr, 0, 0, 0, 0, 0, 0, false);
}

class SimpleEventsTest : public event_test::EventTest {};

TEST_F(SimpleEventsTest, ThePlagueOfAntsTakesAtMostTheStoreAndGrowsWithTheVillage) {
    struct Case {
        int food, villagers, amount, left;
    };
    // The step lies between 19 villagers, who lose 100, and 20, who lose 200. Forty villagers with
    // 150 food lose exactly 150, so the store ends at 0 and not below it.
    for (const Case& c : {Case{0, 5, 0, 0}, Case{1000, 19, 100, 900}, Case{1000, 20, 200, 800}, Case{150, 40, 150, 0}}) {
        SCOPED_TRACE(std::to_string(c.villagers) + " villagers, food " + std::to_string(c.food));
        // Empties the village, so that the villagers of the case before do not count towards this
        // one.
        Village().Init();
        Villagers(0, c.villagers, kAdult);
        SetFood(c.food);
        ASSERT_TRUE(Event(2)->CanHappen());
        Show(2);
        // Read after the food was taken: in the last case the store is already 0 while the amount
        // must still be 150, so it may not be worked out again from what is left.
        EXPECT_EQ(Event(2)->GetAmount(), c.amount);
        EXPECT_EQ(Food(), c.left);
        EXPECT_EQ(In(68), Range(0, c.villagers));
    }
}

TEST_F(SimpleEventsTest, MarundaDayFeedsEveryoneAndCelebratesChildrenFirstWithoutTheElders) {
    // Elders in slots 0-3, adults 4-7, children 8-11; 50 food for twelve.
    Villagers(0, 4, kElder);
    Villagers(4, 4, kAdult);
    Villagers(8, 4, kChild);
    // Twelve villagers cost 120, as the second half shows with 1000 food, so 50 is too little and
    // the store must stop at 0.
    SetFood(50);
    std::vector<int>& order = StartOrder();
    order.clear();
    // Replaces script 66 by one that only notes the slot. The order of the notes is the order of
    // the starts, which the villagers' states afterwards could not tell.
    CBehavior::GetInstance().Register(66, [](CVillager& v) { StartOrder().push_back(v.GetIndex()); });
    Show(5);
    CBehavior::GetInstance().Register(66, &CBehavior::Behavior66);
    EXPECT_EQ(Food(), 0);
    // Children 8-11 come before adults 4-7 although their slots are higher, and the elders in 0-3
    // are missing.
    EXPECT_EQ(order, (std::vector<int>{8, 9, 10, 11, 4, 5, 6, 7}));

    // Blessings Day: the same price, and the elders join in.
    SetFood(1000);
    Show(12);
    EXPECT_EQ(Food(), 1000 - 120);
    EXPECT_EQ(In(64), Range(0, 12));
}

// Events 8 and 9 change the food and bring the fog at once. Events 10 and 11 change the tech
// points and only queue the fog, so for them the clock is moved on to see it arrive.
TEST_F(SimpleEventsTest, TheFogsBringFoodAtOnceAndTechWithAFogHalfAMinuteLater) {
    struct Case {
        int id, food, tech;
        const char* line;  // the description's last line
        int foodAfter, techAfter;
        bool foggyNow;
    };
    // The gains add to what is there (100 + 300 = 400, 50 + 2000 = 2050), while the losses here
    // take the whole 100 food or 50 points and leave 0.
    const std::vector<Case> cases = {
        {8, 100, 50, "Your village gains 300 food.", 400, 50, true},
        {9, 100, 50, "Your village has lost 100 food.", 0, 50, true},
        {10, 100, 50, "Your village has gained 2000 tech points.", 100, 2050, false},
        {11, 100, 50, "Your villagers have lost 50 tech points.", 100, 0, false},
    };
    Villagers(0, 3, kAdult);
    // A weather started as a new game starts it: Sunny, then Sunny again.
    Draws({50});
    Weather().Reset();
    // The scripted 50 was meant for the reset alone; the cases run on real draws again.
    RealDraws();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Each case ends in fog, so the sun has to be put back or the next check for fog would
        // pass without the event.
        Weather().SetKind(eWeather_Sunny);
        SetFood(c.food);
        SetTech(c.tech);
        const std::string text = Show(c.id);
        // Takes the text behind the last line break. Without a break, rfind gives npos, and npos +
        // 1 wraps to 0, so the whole text is compared.
        EXPECT_EQ(text.substr(text.rfind('\n') + 1), c.line);
        EXPECT_EQ(Food(), c.foodAfter);
        EXPECT_EQ(Tech(), c.techAfter);
        EXPECT_EQ(Weather().GetKind() == eWeather_Foggy, c.foggyNow);
        if (c.foggyNow) continue;
        EXPECT_EQ(Weather().GetQueuedKind(), eWeather_Foggy);
        // The queued fog is due after 30 seconds: at 29 an update must leave the sun, and 2
        // seconds later, at 31, it must bring the fog.
        Advance(29);
        Weather().Update();
        EXPECT_EQ(Weather().GetKind(), eWeather_Sunny);
        Advance(2);
        Weather().Update();
        EXPECT_EQ(Weather().GetKind(), eWeather_Foggy);
    }
}

// The table tries the condition around its limits, then the event is shown once to the village
// that the last case leaves behind: two women and two men, with the woman in slot 0 as chief.
TEST_F(SimpleEventsTest, TheTsunamiNeedsFifteenMainPuzzlesAndTwoOfEachSex) {
    struct Case {
        const char* what;
        int women, men, puzzles;
        int chiefSex;  // -1: no chief
        bool happens;
    };
    const std::vector<Case> cases = {
        {"fourteen puzzles", 2, 2, 14, -1, false},
        {"fifteen puzzles", 2, 2, 15, -1, true},
        {"one woman", 1, 3, 15, -1, false},
        {"a chief is not counted among the men", 2, 2, 15, 0, false},
        {"a chief is counted among the women", 2, 2, 15, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Village().Init();
        CPuzzleManager& puzzles = CPuzzleManager::GetInstance();
        puzzles.ResetAll();
        // Completes the puzzles with ids 0 to c.puzzles - 1, each advanced as many times as it
        // needs.
        for (int id = 0; id < c.puzzles; ++id)
            while (!puzzles.IsComplete(id)) puzzles.Advance(id);
        // The women take the first slots with sex 1 and the men the ones after them with sex 0.
        // The chief below is picked by that order: slot 0 is a woman, slot c.women the first man.
        for (int i = 0; i < c.women + c.men; ++i) Adult(i, 1000 + 10 * i, 1000)->GetIdentity().SetSex(i < c.women);
        if (c.chiefSex >= 0)
            Village().GetVillager(c.chiefSex == 1 ? 0 : c.women)->GetPhysiology().SetChief(true);
        EXPECT_EQ(Event(1)->CanHappen(), c.happens);
    }
    // Each villager goes with a 15 % draw of its own; the beach is soaked.
    auto& draws = Draws({14, 15, 99, 0});
    // A draw below 15 takes the villager: 14 and 0 remove slots 0 and 3, while 15 and 99 spare
    // slots 1 and 2. Being chief does not protect slot 0.
    Show(1);
    // One draw out of 100 for each of the four villagers, and no other draws besides.
    EXPECT_EQ(draws.Bounds(), (std::vector<int>{100, 100, 100, 100}));
    EXPECT_FALSE(Village().IsSlotInUse(0));
    EXPECT_TRUE(Village().IsSlotInUse(1));
    EXPECT_TRUE(Village().IsSlotInUse(2));
    EXPECT_FALSE(Village().IsSlotInUse(3));
    EXPECT_EQ(Weather().GetWetness(), 100);
}

TEST_F(SimpleEventsTest, TheChiefsAddressGathersEveryoneTheChiefToo) {
    Villagers(0, 4, kAdult);
    Villagers(4, 2, kChild);
    // Asked before anybody is made chief: without one the event has neither a condition that holds
    // nor a villager to name.
    EXPECT_FALSE(Event(47)->CanHappen());
    EXPECT_EQ(Event(47)->GetVillager(), nullptr);

    CVillager* chief = Village().GetVillager(2);
    chief->GetIdentity().SetName("Mahana");
    chief->GetPhysiology().SetChief(true);
    ASSERT_TRUE(Event(47)->CanHappen());
    EXPECT_EQ(Event(47)->GetVillager(), chief);
    // Built by hand instead of through Show, so the text can be read before the click on OK sets
    // off the effects.
    CIslandEventDialog dialog(Event(47));
    // Searching backwards from position 0 can only match at the very start, so this tests that the
    // text begins with the chief's name.
    EXPECT_EQ(std::string(dialog.GetText()).rfind("Mahana gathers", 0), 0u) << dialog.GetText();
    dialog.OnEvent(eEvent_Clicked, CIslandEventDialog::eButton_OK);
    for (int s = 0; s < 6; ++s) {
        const CVillager* v = Village().GetVillager(s);
        // Everyone, the chief too, must stand in the half-open rectangle x 863-1058, y 601-740.
        EXPECT_TRUE(v->GetX() >= 863 && v->GetX() < 863 + 196 && v->GetY() >= 601 && v->GetY() < 601 + 140) << s;
    }
    // The chief's slot 2 is missing from the listeners in behaviour 56, because the chief runs 57
    // instead.
    EXPECT_EQ(In(56), (std::vector<int>{0, 1, 3, 4, 5}));
    EXPECT_EQ(In(57), std::vector<int>{2});
    EXPECT_FALSE(chief->GetActions().IsEmpty());
}

TEST_F(SimpleEventsTest, ConditionsOfTheEventsThatWaitForSomething) {
    struct Case {
        const char* what;
        int id;
        // A plain function pointer, so the setups capture nothing and reach the village and the
        // puzzles through their singletons.
        void (*setup)();
        bool happens;
    };
    // Where a count decides, both sides of the limit are tried: 2 and 3 children, 1 and 2 graves,
    // 499 and 500 crabs, 9 and 10 villagers.
    const std::vector<Case> cases = {
        {"two children are no fair", 3, [] { Child3(2); }, false},
        {"three children hold one", 3, [] { Child3(3); }, true},
        {"one grave", 6, [] { Graves(1); }, false},
        {"two graves", 6, [] { Graves(2); }, true},
        {"no beehive", 13, [] {}, false},
        {"the beehive", 13,
         [] {
             while (!CPuzzleManager::GetInstance().IsComplete(ePuzzle_Beehive))
                 CPuzzleManager::GetInstance().Advance(ePuzzle_Beehive);
         },
         true},
        {"no fire burning", 49, [] {}, false},
        {"499 crabs", 54, [] { CStatistics::GetInstance().SetCrabsFound(499); }, false},
        {"500 crabs", 54, [] { CStatistics::GetInstance().SetCrabsFound(500); }, true},
        {"the canoe for nine", 7, [] {}, true},
        {"no canoe for ten without a hut", 7, [] { Tenth(); }, false},
        {"no barrel for ten without a hut", 57, [] { Tenth(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Progress, graves and village are all emptied and nine adults placed before the setup
        // runs. The order matters: one setup changes the ages of these villagers and another adds
        // the tenth after them.
        ResetProgress();
        CRosterOfTheDead::GetInstance().Clear();
        Village().Init();
        Villagers(0, 9, kAdult);
        c.setup();
        EXPECT_EQ(Event(c.id)->CanHappen(), c.happens);
    }
}

TEST_F(SimpleEventsTest, TheColdSnapNeedsABurningFireAndTheBloomFillsTheHive) {
    // The fire lit as the villagers light it: wood and kindling in the pit,
    // then the lighting.
    using testing_support::MapBuilder;
    map.Rect(120, 104, 135, 120, MapBuilder::Cell(false, eMaterial_Sand, eObject_Fireplace));
    // Laid after the fireplace and inside it; the other way round the larger rectangle would cover
    // the fire.
    map.Rect(126, 110, 130, 114, MapBuilder::Cell(false, eMaterial_Sand, eObject_Fire));
    CFirePuzzle& fire = CFirePuzzle::GetInstance();
    // The manager has to know the fire object before the lighting below, which reaches the fire
    // through the manager.
    CPuzzleManager::GetInstance().SetObject(CPuzzleManager::eObject_Fire, &fire);
    CVillager* v = Adult(0, 880, 990);
    Villagers(1, 3, kAdult);
    for (int item : {eCarrying_Wood, eCarrying_Kindling}) {
        // The raw setter just puts the item in the villager's hand. Setting -1 next is the putting
        // down that adds it to the pit.
        v->SetCarriedItemRaw(item);
        v->SetCarriedItem(-1);
    }
    CPuzzleManager::GetInstance().OnVillagerAction(ePuzzle_Fire, v, -1);
    ASSERT_TRUE(fire.IsBurning());
    ASSERT_TRUE(Event(49)->CanHappen());
    Show(49);
    EXPECT_EQ(Weather().GetKind(), eWeather_Foggy);
    EXPECT_EQ(In(166), Range(0, 4));
    EXPECT_EQ(Village().GetVillager(1)->GetBehaviorLabelText(), std::string("Trying to get warm"));

    // Starts from a nearly empty hive, so that the 500 afterwards can only come from the event.
    CBeehivePuzzle::GetInstance().SetHoney(3);
    Show(13);
    EXPECT_EQ(CBeehivePuzzle::GetInstance().GetHoney(), 500);
}

TEST_F(SimpleEventsTest, TheNewcomersComeWhenForcedUnlessEverySlotIsTaken) {
    // Ten villagers and no hut: the village may not grow, yet the barrel
    // brings its first baby (sex, skill, skill value drawn in that order).
    Villagers(0, 10, kAdult);
    ASSERT_FALSE(Event(57)->CanHappen());
    auto& draws = Draws({1, 3, 4});
    ThenVaried(draws);
    Show(57);
    // Only the first three bounds are compared, as the varied draws that follow belong to the rest
    // of the baby's making.
    EXPECT_EQ(std::vector<int>(draws.Bounds().begin(), draws.Bounds().begin() + 3), (std::vector<int>{2, 5, 5}));
    ASSERT_TRUE(Village().IsSlotInUse(10));
    const CVillager* baby = Village().GetVillager(10);
    EXPECT_EQ(baby->GetIdentity().GetAge(), 200);
    EXPECT_EQ(baby->GetIdentity().GetSex(), 1);
    // The last scripted draw, 4 out of 0-4, has to end as a skill value of 9.
    EXPECT_EQ(baby->GetSkills().Get(3), 9);
    EXPECT_FALSE(Village().IsSlotInUse(11));

    // Two villagers: three babies while the village may grow.
    RealDraws();
    Village().Init();
    Villagers(0, 2, kAdult);
    Show(57);
    // Two villagers and three babies fill slots 0-4, so the young man who comes next lands in slot
    // 5.
    EXPECT_EQ(Village().CountInUse(), 5);

    // The canoe's young man is selected.
    ThenVaried(Draws({17}));
    Show(7);
    ASSERT_TRUE(Village().IsSlotInUse(5));
    const CVillager* man = Village().GetVillager(5);
    EXPECT_EQ(man->GetIdentity().GetAge(), 600);
    EXPECT_EQ(man->GetIdentity().GetSex(), 0);
    // The scripted draw of 17 has to end as a skill of 57.
    EXPECT_EQ(man->GetSkills().Get(eSkill_Construction), 57);
    EXPECT_EQ(Game()->GetSelectedVillager(), 5);

    // All 150 slots in use: nobody comes, nobody is selected.
    RealDraws();
    Village().Init();
    Villagers(0, CVillagerManager::kSlots, kAdult);
    // The canoe before left slot 5 selected; without this the last check could not tell whether
    // anybody new was selected.
    Game()->SetSelectedVillager(-1);
    Show(7);
    Show(57);
    EXPECT_EQ(Village().CountInUse(), CVillagerManager::kSlots);
    EXPECT_EQ(Game()->GetSelectedVillager(), -1);
}

TEST_F(SimpleEventsTest, TheVillageWideEffects) {
    // Adults 0-3 (slot 3 pregnant), children 4-5, an elder 6.
    Villagers(0, 4, kAdult);
    Village().GetVillager(3)->GetIdentity().SetSex(1);
    Village().GetVillager(3)->GetPhysiology().SetConceptionAge(380);
    Villagers(4, 2, kChild);
    Villagers(6, 1, kElder);
    const std::vector<int> everyone = Range(0, 7);

    Show(4);
    EXPECT_EQ(In(101), everyone);
    Show(50);
    EXPECT_EQ(In(69), everyone);

    // The jellyfish: the adults, the pregnant one too, to the shallows; then
    // a 50 % draw of injury for everyone.
    for (int s = 0; s < 7; ++s) Village().GetVillager(s)->GetPhysiology().SetHealth(100, -1);
    Show(53);
    // Slot 3 is pregnant and still goes, while the children in 4-5 and the elder in 6 stay out.
    EXPECT_EQ(In(162), Range(0, 4));
    for (int s = 0; s < 4; ++s) {
        const CVillager* v = Village().GetVillager(s);
        EXPECT_TRUE(v->GetX() >= 1366 && v->GetX() < 1366 + 198 && v->GetY() >= 604 && v->GetY() < 604 + 114) << s;
    }

    // The humidity starts everyone unsure, then ends it with every job.
    for (int s = 0; s < 7; ++s) Village().GetVillager(s)->GetPhysiology().SetJob(28);
    // Everybody was given job 28 just before, so job 0 afterwards shows that the event took it
    // away. Behaviour 123 stays set although the plan is empty.
    Show(51);
    for (int s : everyone) {
        const CVillager* v = Village().GetVillager(s);
        EXPECT_EQ(v->GetBehavior(), 123) << s;
        EXPECT_TRUE(v->GetActions().IsEmpty()) << s;
        EXPECT_EQ(v->GetPhysiology().GetJob(), 0) << s;
    }

    Show(48);
    EXPECT_EQ(Weather().GetKind(), eWeather_Raining);
    Show(52);
    EXPECT_EQ(Weather().GetKind(), eWeather_Foggy);

    for (int s : {0, 4, 6}) Village().GetVillager(s)->GetPhysiology().SetSick(true);
    Show(55);
    for (int s : everyone) EXPECT_FALSE(Village().GetVillager(s)->GetPhysiology().IsSick()) << s;

    // The science fair raises the research of children on a 50 % draw each.
    Draws({49, 9, 50});
    // Child 4 draws 49, which is below 50, and then 9, which ends as 19 research. Child 5 draws
    // 50, fails and uses no further draw, so its research stays 0.
    Show(3);
    EXPECT_EQ(Village().GetVillager(4)->GetSkills().Get(eSkill_Research), 19);
    EXPECT_EQ(Village().GetVillager(5)->GetSkills().Get(eSkill_Research), 0);
    // Both children attend, whether or not they learned something.
    EXPECT_EQ(In(59), Range(4, 2));
}

TEST_F(SimpleEventsTest, AGroupStartLeavesTheScriptsOwnPlan) {
    // The same script started once on its own and by the event's group start
    // leaves the same queue: the go it begins with is started twice, the
    // hide that follows keeps its duration untouched.
    CVillager* v = Adult(0, 1000, 1000);
    Draws({1, 2});
    v->StartBehavior(69);
    const std::string alone = v->GetActions().Dump();
    v->ClearActions();
    // The same draws as for the start on its own; otherwise the two queues could differ by chance.
    Draws({1, 2});
    Show(50);
    EXPECT_EQ(v->GetActions().Dump(), alone);
    // The hide waits behind the go and has not begun, so its end time still holds the plain
    // duration of 20 and not a moment on the clock.
    EXPECT_EQ(v->GetActions().Get(1).endTime, 20u);
}

TEST_F(SimpleEventsTest, TheReflectionInTheWaterChangesNothing) {
    Villagers(0, 5, kAdult);
    // Gives one villager a running plan, so that an event which cleared or restarted plans would
    // show up.
    Village().GetVillager(1)->StartBehavior(69);
    SetFood(321);
    SetTech(77);
    std::vector<std::string> before;
    for (int s = 0; s < 5; ++s) before.push_back(Village().GetVillager(s)->GetActions().Dump());
    // An empty script still records each request for a draw, so the last check can show that none
    // was made.
    auto& draws = Draws({});
    ASSERT_TRUE(Event(14)->CanHappen());
    const std::string text = Show(14);
    EXPECT_NE(text.find("strange face"), std::string::npos);
    EXPECT_EQ(Food(), 321);
    EXPECT_EQ(Tech(), 77);
    EXPECT_EQ(Weather().GetKind(), eWeather_Sunny);
    for (int s = 0; s < 5; ++s) EXPECT_EQ(Village().GetVillager(s)->GetActions().Dump(), before[s]) << s;
    EXPECT_EQ(In(69), std::vector<int>{1});
    EXPECT_TRUE(draws.Bounds().empty());
}

}  // namespace

// The island-event picker on fake events: every condition asked, one
// eligible event drawn, the roll always drawn, the population help's third
// draw and its stand-ins, nothing shown when nothing can be; the scaling of
// amounts by the village; the manager's table of the simple events.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/base_control.h"
#include "game/text_manager.h"
#include "sim/world/events/island_event_dialog.h"
#include "sim/world/events/island_event_manager.h"
#include "sim/world/events/simple_events.h"
#include "tests/sim/puzzles/puzzle_harness.h"
#include "tests/sim/world/events/event_fakes.h"

namespace {

using event_test::FakeChoiceEvent;
using event_test::FakeEvent;

class PickerTest : public puzzle_test::PuzzleHarness {
protected:
    void SetUp() override {
        PuzzleHarness::SetUp();
        for (int id = 1; id <= 57; ++id) Events().SetEvent(id, nullptr);
        // Plays the player: a choice when there is one, then OK.
        CIslandEventManager::SetDialogRunner([this](CIslandEventDialog& dialog, ruaScene* owner) {
            ++runs;
            owners.push_back(owner);
            titles.push_back(dialog.GetTitle());
            if (beforeOk) beforeOk();
            if (dialog.GetButton(CIslandEventDialog::eButton_ChoiceA))
                dialog.OnEvent(eEvent_Clicked, CIslandEventDialog::eButton_ChoiceA);
            dialog.OnEvent(eEvent_Clicked, CIslandEventDialog::eButton_OK);
        });
    }
    void TearDown() override {
        CIslandEventManager::SetDialogRunner(nullptr);
        CIslandEventManager::Destroy();
        PuzzleHarness::TearDown();
    }
    static CIslandEventManager& Events() { return CIslandEventManager::Get(); }
    template <class Event>
    static Event* Put(int id, Event* event) {
        Events().SetEvent(id, event);
        return event;
    }
    // Grown villagers in slots from first on: men, then women.
    void Villagers(int first, int men, int women) {
        for (int i = 0; i < men + women; ++i) {
            CVillager* v = Adult(first + i, 1000 + 10 * i, 1000);
            v->GetIdentity().SetSex(i < men ? 0 : 1);
        }
    }

    int runs = 0;
    std::vector<ruaScene*> owners;
    std::vector<std::string> titles;
    std::function<void()> beforeOk;
};

TEST_F(PickerTest, TheOneEligibleEventIsShownAndActsOnlyOnOk) {
    Villagers(0, 3, 3);  // no help: three of each sex
    FakeEvent* early = Put(2, new FakeEvent(false, 7));
    FakeEvent* shown = Put(5, new FakeEvent(true, 9));
    FakeEvent* late = Put(40, new FakeEvent(false));
    shown->title = 751;  // "The Plague Of Ants"
    beforeOk = [&] {
        EXPECT_EQ(shown->applies, 0) << "nothing happens before OK";
        EXPECT_EQ(shown->prepares, 1);
    };
    ruaScene* owner = reinterpret_cast<ruaScene*>(0x10);
    auto& draws = Draws({});
    EXPECT_TRUE(Events().RunRandomEvent(owner));
    // The conditions' own draws in id order, the pick among one, the roll.
    EXPECT_EQ(draws.Bounds(), (std::vector<int>{7, 9, 1, 100}));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(owners, std::vector<ruaScene*>{owner});
    EXPECT_EQ(titles, std::vector<std::string>{"The Plague Of Ants"});
    EXPECT_EQ(shown->applies, 1);
    EXPECT_EQ(early->applies + late->applies, 0);
    EXPECT_EQ(early->conditions + late->conditions, 2);
}

TEST_F(PickerTest, ThePopulationHelpSendsTheCrystalTheCanoeOrTheBarrel) {
    struct Case {
        const char* what;
        int men, women;
        std::vector<int> draws;  // the pick among two, the roll, the help
        int shown;               // the id whose event acts
        std::vector<int> bounds;
    };
    const std::vector<Case> cases = {
        {"roll 29 with help 14: the crystal", 1, 1, {1, 29, 14}, 18, {2, 100, 100}},
        {"roll 30: the canoe", 1, 1, {1, 30, 14}, 7, {2, 100, 100}},
        {"roll 59: the canoe", 1, 1, {1, 59, 0}, 7, {2, 100, 100}},
        {"roll 60: the barrel", 1, 1, {1, 60, 0}, 57, {2, 100, 100}},
        {"help 15 keeps the drawn event", 1, 1, {1, 0, 15}, 9, {2, 100, 100}},
        {"two women and three men still help", 3, 2, {0, 99, 3}, 57, {2, 100, 100}},
        {"no help: no third draw", 3, 3, {1, 0}, 9, {2, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        draws.reset();
        Village().Init();
        Villagers(0, c.men, c.women);
        FakeEvent* first = Put(3, new FakeEvent);
        FakeEvent* canoe = Put(7, new FakeEvent(false));
        FakeEvent* drawn = Put(9, new FakeEvent);
        FakeEvent* barrel = Put(57, new FakeEvent(false));
        // The crystal's condition is false, but it finds its villager: the
        // help shows it without asking again.
        FakeChoiceEvent* crystal = Put(18, new FakeChoiceEvent(false));
        auto& draws = Draws({});
        // The crystal's own pick of a villager comes first: it draws 0.
        draws.Then({0});
        for (int d : c.draws) draws.Then({d});
        ASSERT_TRUE(Events().RunRandomEvent(nullptr));
        std::vector<int> bounds = {c.men + c.women};
        bounds.insert(bounds.end(), c.bounds.begin(), c.bounds.end());
        EXPECT_EQ(draws.Bounds(), bounds);
        EXPECT_EQ(first->applies, c.shown == 3);
        EXPECT_EQ(canoe->applies, c.shown == 7);
        EXPECT_EQ(drawn->applies, c.shown == 9);
        EXPECT_EQ(barrel->applies, c.shown == 57);
        EXPECT_EQ(crystal->applied, c.shown == 18 ? std::vector<int>{0} : std::vector<int>{});
        EXPECT_EQ(crystal->conditions, 1);
    }
}

TEST_F(PickerTest, NothingIsShownWhenNothingCanBeOrTheCrystalFindsNobody) {
    // Nothing eligible: every condition asked, nothing drawn beyond them.
    Villagers(0, 3, 3);
    FakeEvent* never = Put(4, new FakeEvent(false));
    EXPECT_TRUE(Draws({}).Bounds().empty());
    EXPECT_FALSE(Events().RunRandomEvent(nullptr));
    EXPECT_EQ(never->conditions, 1);
    EXPECT_TRUE(draws->Bounds().empty());

    // Two children only: the help forces the crystal, which has no grown
    // villager to show (asked once more by the dialog), so nothing shows.
    draws.reset();
    Village().Init();
    Child(0, 1000, 1000)->GetIdentity().SetSex(0);
    Child(1, 1010, 1000)->GetIdentity().SetSex(1);
    FakeEvent* eligible = Put(3, new FakeEvent);
    FakeChoiceEvent* crystal = Put(18, new FakeChoiceEvent);
    Draws({0, 0, 14});
    EXPECT_FALSE(Events().RunRandomEvent(nullptr));
    EXPECT_EQ(crystal->conditions, 2);
    EXPECT_TRUE(crystal->applied.empty());
    EXPECT_EQ(eligible->applies, 0);
    EXPECT_EQ(runs, 0);

    // An id the help names but no class fills yet shows nothing either.
    Events().SetEvent(18, nullptr);
    Draws({0, 0, 14});
    EXPECT_FALSE(Events().RunRandomEvent(nullptr));
    EXPECT_EQ(runs, 0);
}

TEST_F(PickerTest, AmountsScaleByEveryTwentyVillagersBesideTheChiefAndThePregnant) {
    for (auto [candidates, scaled] : {std::pair{19, 300}, {20, 600}, {39, 600}, {40, 900}, {0, 300}}) {
        draws.reset();
        Village().Init();
        Villagers(0, candidates, 0);
        CVillager* chief = Adult(candidates, 900, 900);
        chief->GetPhysiology().SetChief(true);
        CVillager* mother = Adult(candidates + 1, 910, 900);
        mother->GetIdentity().SetSex(1);
        mother->GetPhysiology().SetConceptionAge(380);
        auto& draws = Draws({});
        EXPECT_EQ(CIslandEvent::ScaleByVillagers(300), scaled) << candidates;
        // One draw of the picker, made only when it has candidates.
        EXPECT_EQ(draws.Bounds(), candidates ? std::vector<int>{candidates} : std::vector<int>{});
    }
}

TEST_F(PickerTest, AChoiceEventAskedForItsVillagerFirstRunsItsCondition) {
    Villagers(0, 1, 0);
    FakeChoiceEvent event;
    EXPECT_EQ(event.GetVillager(), Village().GetVillager(0));
    EXPECT_EQ(event.conditions, 1);
    EXPECT_EQ(event.GetVillager(), Village().GetVillager(0));
    EXPECT_EQ(event.conditions, 1) << "a villager chosen stays until the next condition";
    EXPECT_TRUE(event.HasChoices());
    EXPECT_EQ(event.GetSecondVillager(), nullptr);

    // The simple event's defaults: no choices, no texts beyond its own.
    FakeEvent simple;
    EXPECT_FALSE(simple.HasChoices());
    EXPECT_EQ(simple.GetVillager(), nullptr);
    EXPECT_EQ(simple.GetChoiceAId(), -1);
    EXPECT_EQ(simple.GetResultTextId(1), -1);
    EXPECT_EQ(simple.GetPortraitPose(), 0);
    EXPECT_EQ(simple.conditions, 0);
}

TEST(IslandEventTable, EveryIdHasItsEventAndOnlyTheTwoChoiceIdsOfferChoices) {
    CIslandEventManager::Destroy();
    CIslandEventManager& events = CIslandEventManager::Get();
    const std::vector<int> simple = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 47, 48, 49, 50, 51, 52, 53, 54, 55, 57};
    EXPECT_EQ(events.GetEvent(0), nullptr);
    EXPECT_EQ(events.GetEvent(58), nullptr);
    EXPECT_EQ(events.GetEvent(-1), nullptr);
    int choices = 0;
    for (int id = 1; id <= 57; ++id) {
        CIslandEvent* e = events.GetEvent(id);
        ASSERT_NE(e, nullptr) << id;
        const bool isSimple = std::find(simple.begin(), simple.end(), id) != simple.end();
        EXPECT_EQ(e->HasChoices(), !isSimple) << id;
        EXPECT_EQ(e->GetAmount(), 0) << id;
        EXPECT_EQ(e->GetDescriptionId(), e->GetTitleId() + 1) << id;
        if (!isSimple) ++choices;
    }
    EXPECT_EQ(choices, 33);
    EXPECT_STREQ(CTextManager::GetInstance()->GetString(events.GetEvent(52)->GetTitleId()), "\"Thick as Pea Soup\"");
    EXPECT_STREQ(CTextManager::GetInstance()->GetString(events.GetEvent(57)->GetTitleId()),
                 "Another One of Those Barrels ");
    // A destroyed manager comes back whole on the next use.
    events.SetEvent(2, nullptr);
    CIslandEventManager::Destroy();
    EXPECT_NE(CIslandEventManager::Get().GetEvent(2), nullptr);
    CIslandEventManager::Destroy();
}

}  // namespace

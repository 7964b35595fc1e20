// Every island event forced through its dialog with each choice, whether
// its condition holds or not, on villages at the edges: all 150 slots in
// use, two adults, children only, no chief; on a new island and on one with
// research and puzzles done. Nothing may crash or leave the sanitizers a
// report; every text the game would show fits its field and has no
// placeholder left. Then the picker itself runs over the whole table.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "tests/sim/world/events/choice_event_fixture.h"

namespace {

using event_test::kAdult;
using event_test::kChild;
using event_test::kElder;

constexpr int kUpdates = 3;

class ForcedEventsTest : public event_test::ChoiceEventTest, public testing::WithParamInterface<int> {
protected:
    struct Place {
        const char* what;
        std::function<void()> make;
    };
    std::vector<Place> Villages() {
        return {
            {"all 150 slots",
             [this] {
                 for (int s = 0; s < CVillagerManager::kSlots; ++s) {
                     const int age = s % 5 == 0 ? kChild : s % 7 == 0 ? kElder : kAdult;
                     CVillager* v = Make(s, age, s % 2);
                     if (s % 11 == 1 && age == kAdult) v->GetPhysiology().SetConceptionAge(kAdult);
                 }
                 At(3)->GetPhysiology().SetChief(true);
             }},
            {"two adults",
             [this] {
                 Make(0, kAdult, 0);
                 Make(1, kAdult, 1);
             }},
            {"children only",
             [this] {
                 for (int s = 0; s < 4; ++s) Make(s, kChild, s % 2);
             }},
            {"no chief",
             [this] {
                 for (int s = 0; s < 12; ++s) Make(s, s < 3 ? kChild : s > 9 ? kElder : kAdult, s % 2);
             }},
        };
    }
    // The research and puzzles of a long game: every condition that waits
    // for one can hold.
    void Advanced() {
        SetLevel(CResearchLevels::eScience, 2);
        SetLevel(CResearchLevels::eMedicine, 2);
        SetLevel(CResearchLevels::eNature, 1);
        SetLevel(CResearchLevels::eMagic, 1);
        Complete(ePuzzle_Beehive);
        Complete(ePuzzle_AlchemyLab);
        LoadOrchard({{COrchardPuzzle::kGrowSeconds, 600}, {60, 10}});
    }
    // A text the game shows: inside its field, nothing left to fill.
    static void ExpectShowable(const std::string& text, bool shown, const char* what) {
        EXPECT_LT(text.size(), static_cast<size_t>(CIslandEventDialog::kTextSize - 1)) << what;
        if (shown) {
            EXPECT_EQ(text.find('{'), std::string::npos) << what << ": " << text;
        }
    }
};

TEST_P(ForcedEventsTest, EveryEventWithEachChoice) {
    int dialogs = 0;
    const Place place = Villages()[static_cast<size_t>(GetParam())];
    {
        for (bool advanced : {false, true}) {
            for (int id = CIslandEventManager::kFirstId; id <= CIslandEventManager::kLastId; ++id) {
                for (int choice = 0; choice < 2; ++choice) {
                    SCOPED_TRACE(std::string(place.what) + (advanced ? ", advanced" : ", new") + ", event " +
                                 std::to_string(id) + ", choice " + std::to_string(choice));
                    CIslandEventManager::Destroy();
                    RealDraws();
                    CResearchLevels::GetInstance().Reset();
                    ResetProgress();
                    Village().Init();
                    place.make();
                    ForgetBehaviors();
                    if (advanced) Advanced();
                    SetFood(500);
                    SetTech(500);

                    CIslandEvent* event = Event(id);
                    ASSERT_NE(event, nullptr);
                    const bool happens = event->CanHappen();
                    // The population help shows these three whatever their condition.
                    const bool shown = happens || id == 7 || id == 18 || id == 57;
                    CIslandEventDialog dialog(event);
                    if (!dialog.IsReady()) {
                        // Only a two-choice event with nobody to name stays unshown.
                        EXPECT_TRUE(event->HasChoices());
                        EXPECT_EQ(event->GetVillager(), nullptr);
                        break;
                    }
                    ++dialogs;
                    ExpectShowable(dialog.GetText(), shown, "description");
                    if (event->HasChoices()) {
                        ExpectShowable(Composed(id, event->GetChoiceAId()), shown, "label A");
                        ExpectShowable(Composed(id, event->GetChoiceBId()), shown, "label B");
                        dialog.OnEvent(eEvent_Clicked, choice == 0 ? CIslandEventDialog::eButton_ChoiceA
                                                                   : CIslandEventDialog::eButton_ChoiceB);
                        ExpectShowable(dialog.GetText(), shown, "result");
                    }
                    dialog.OnEvent(eEvent_Clicked, CIslandEventDialog::eButton_OK);
                    // The village lives on with what the event left.
                    for (int frame = 0; frame < kUpdates; ++frame) {
                        Advance(1);
                        Village().UpdateAll();
                    }
                    if (!event->HasChoices()) break;
                }
            }
        }
    }
    EXPECT_GT(dialogs, 57);
}

TEST_P(ForcedEventsTest, ThePickerRunsOverTheWholeTable) {
    // Each shown event takes choice A or B in turn and OK; the village goes
    // on between events, and the next one is picked from what is left.
    const Place place = Villages()[static_cast<size_t>(GetParam())];
    {
        CIslandEventManager::Destroy();
        RealDraws();
        ResetProgress();
        Village().Init();
        place.make();
        Advanced();
        SetFood(5000);
        SetTech(5000);
        int runs = 0, shown = 0;
        CIslandEventManager::SetDialogRunner([&](CIslandEventDialog& dialog, ruaScene*) {
            ++shown;
            dialog.OnEvent(eEvent_Clicked, shown % 2 ? CIslandEventDialog::eButton_ChoiceA : CIslandEventDialog::eButton_ChoiceB);
            EXPECT_LT(std::strlen(dialog.GetText()), static_cast<size_t>(CIslandEventDialog::kTextSize - 1));
            dialog.OnEvent(eEvent_Clicked, CIslandEventDialog::eButton_OK);
        });
        for (; runs < 60; ++runs) {
            CIslandEventManager::Get().RunRandomEvent(nullptr);
            for (int frame = 0; frame < 10; ++frame) {
                Advance(1);
                Village().UpdateAll();
            }
        }
        CIslandEventManager::SetDialogRunner(nullptr);
        if (Village().CountInUse() > 0) {
            EXPECT_GT(shown, 0);
        }
    }
}

std::string VillageName(const testing::TestParamInfo<int>& info) {
    static const char* const kNames[] = {"AllSlots", "TwoAdults", "ChildrenOnly", "NoChief"};
    return kNames[info.param];
}

INSTANTIATE_TEST_SUITE_P(OnVillages, ForcedEventsTest, testing::Values(0, 1, 2, 3), VillageName);

}  // namespace

#pragma once
// Island events for the picker's and the dialog's tests: a simple event and
// a two-choice event whose condition, texts and amounts a test sets, and
// which count what the picker and the dialog ask of them.
#include <vector>

#include "engine/game.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/events/island_event.h"

namespace event_test {

// Texts of the string table that the fakes show: a title, a description
// with "{name}", and result texts with "{award}" and with "{name}".
constexpr int kTitle = 749;           // "The Tsunami"
constexpr int kDescription = 750;     // no placeholder
constexpr int kNamedText = 760;       // "{name} gathers the whole tribe ..."
constexpr int kAwardText = 856;       // "... They bring back {award} bonus food ..."
constexpr int kChoiceAText = 854;     // "Grab the fish"
constexpr int kChoiceBText = 855;     // "Move to high ground"

class FakeEvent : public CIslandEvent {
public:
    explicit FakeEvent(bool eligible = true, int conditionDraw = 0) : eligible(eligible), conditionDraw(conditionDraw) {}
    bool CanHappen() override {
        ++conditions;
        if (conditionDraw > 0) randN(conditionDraw);
        return eligible;
    }
    int GetTitleId() override { return title; }
    int GetDescriptionId() override { return description; }
    void Prepare() override {
        ++prepares;
        amount_ = preparedAmount;
    }
    void Apply() override { ++applies; }
    void SetVillager(CVillager* v) { villager_ = v; }

    bool eligible;
    int conditionDraw;  // a draw of that bound in the condition, 0 for none
    int title = kTitle;
    int description = kDescription;
    int preparedAmount = 0;
    int conditions = 0, prepares = 0, applies = 0;
};

// Chooses a grown villager (adults and elders) in its condition, as the
// two-choice events do; the amount of each choice is 100 x (choice + 1).
class FakeChoiceEvent : public CIslandChoiceEvent {
public:
    explicit FakeChoiceEvent(bool eligible = true) : eligible(eligible) {}
    bool CanHappen() override {
        ++conditions;
        villager_ = CVillagerManager::GetInstance().PickRandomVillager(6, -1, false, nullptr);
        return eligible && villager_ != nullptr;
    }
    int GetTitleId() override { return kTitle; }
    int GetDescriptionId() override { return description; }
    int GetChoiceAId() override { return kChoiceAText; }
    int GetChoiceBId() override { return kChoiceBText; }
    int GetPortraitPose() override { return 8; }
    int GetResultTextId(int choice) override { return choice == 0 ? kAwardText : resultB; }
    void PrepareChoice(int choice) override {
        prepared.push_back(choice);
        amount_ = 100 * (choice + 1);
    }
    void ApplyChoice(int choice) override { applied.push_back(choice); }
    void SetSecondVillager(CVillager* v) { secondVillager_ = v; }

    bool eligible;
    int description = kDescription;
    int resultB = kNamedText;
    int conditions = 0;
    std::vector<int> prepared, applied;
};

}  // namespace event_test

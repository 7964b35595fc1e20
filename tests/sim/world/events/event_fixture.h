#pragma once
// The bench the island events' own tests share, on the puzzle harness: the
// real event table, dialogs built without a display, villagers made to
// order, the stores, research levels and puzzles, and random draws scripted
// by their bound.
//
//   class LowTideTest : public event_test::EventTest {};
//   TEST_F(LowTideTest, TheWaveTakesSome) {
//       Villagers(0, 9, kAdult);                       // slots 0-8, men and women in turn
//       BoundDraws& d = ByBound({{100, {50}}});       // the next draw of bound 100 gives 50
//       const Shown s = Choose(23, 0, eEventTheLowTideResultA2);
//       EXPECT_TRUE(s.expected);                      // the result text was that one
//   }
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base_control.h"
#include "game/research_levels.h"
#include "game/text_manager.h"
#include "platform/os/random.h"
#include "sim/puzzles/beehive_puzzle.h"
#include "sim/puzzles/fire_puzzle.h"
#include "sim/villagers/roster_of_the_dead.h"
#include "sim/world/events/island_event.h"
#include "sim/world/events/island_event_dialog.h"
#include "sim/world/events/island_event_manager.h"
#include "tests/sim/puzzles/puzzle_harness.h"

namespace event_test {

constexpr int kChild = 200, kAdult = 400, kElder = 1100;

// Each draw takes the next value given for its bound, 0 when none is left,
// and every bound asked is recorded in order.
class BoundDraws {
public:
    using Script = std::map<int, std::vector<int>>;
    explicit BoundDraws(const Script& script = {}) {
        Then(script);
        plat::SetRandDrawSource([this](int bound) {
            bounds_.push_back(bound);
            std::deque<int>& next = values_[bound];
            if (next.empty()) return 0;
            const int v = next.front();
            next.pop_front();
            return v;
        });
    }
    ~BoundDraws() { plat::SetRandDrawSource(nullptr); }
    BoundDraws(const BoundDraws&) = delete;
    BoundDraws& operator=(const BoundDraws&) = delete;

    void Then(const Script& script) {
        for (const auto& [bound, values] : script) values_[bound].insert(values_[bound].end(), values.begin(), values.end());
    }
    const std::vector<int>& Bounds() const { return bounds_; }
    void ClearBounds() { bounds_.clear(); }

private:
    std::map<int, std::deque<int>> values_;
    std::vector<int> bounds_;
};

class EventTest : public puzzle_test::PuzzleHarness {
protected:
    void SetUp() override {
        PuzzleHarness::SetUp();
        CResearchLevels::GetInstance().Reset();
        ForgetBehaviors();
    }
    void TearDown() override {
        byBound.reset();
        ForgetBehaviors();
        CFirePuzzle::GetInstance().Reset();
        CBeehivePuzzle::GetInstance().Reset();
        CResearchLevels::GetInstance().Reset();
        CIslandEventManager::Destroy();
        CRosterOfTheDead::GetInstance().Clear();
        PuzzleHarness::TearDown();
    }
    // A slot's reset keeps the behaviour id it had: none is left from before.
    static void ForgetBehaviors() {
        for (int s = 0; s < CVillagerManager::kSlots; ++s) Village().GetVillager(s)->StartBehavior(-1);
    }
    // The real generator again, for making villagers.
    void RealDraws() {
        byBound.reset();
        draws.reset();
    }
    // Draws by bound from now on (the sequence scripts of Draws end).
    BoundDraws& ByBound(const BoundDraws::Script& script = {}) {
        draws.reset();
        byBound.reset();
        byBound = std::make_unique<BoundDraws>(script);
        return *byBound;
    }
    // After the scripted draws, values that differ from draw to draw: a new
    // villager's likes are drawn until they differ.
    static void ThenVaried(testing_support::ScriptedDraws& scripted) {
        for (int v = 1; v <= 400; ++v) scripted.Then({v});
    }
    static CIslandEvent* Event(int id) { return CIslandEventManager::Get().GetEvent(id); }
    // The event's dialog as the player sees it: its text, then OK.
    static std::string Show(int id) {
        CIslandEventDialog dialog(Event(id));
        EXPECT_TRUE(dialog.IsReady()) << id;
        const std::string text = dialog.GetText();
        dialog.OnEvent(eEvent_Clicked, CIslandEventDialog::eButton_OK);
        return text;
    }

    // What a two-choice dialog showed.
    struct Shown {
        bool happens = false;     // the condition's answer
        std::string description;  // before the choice
        std::string result;       // after it
        bool expected = false;    // the result was the expected text
        int amount = 0;           // "{award}" of the result
        std::vector<int> bounds;  // the draws from the press of the choice on
    };
    // The condition, the dialog with its description, the choice pressed,
    // then OK. From the press on, the draws follow the script by bound
    // (the draws before it are 0 unless ByBound gave them).
    Shown Choose(int id, int choice, int expectedResult, const BoundDraws::Script& afterLayout = {}) {
        if (!byBound) ByBound();
        Shown s;
        s.happens = Event(id)->CanHappen();
        CIslandEventDialog dialog(Event(id));
        EXPECT_TRUE(dialog.IsReady()) << id;
        if (!dialog.IsReady()) return s;
        s.description = dialog.GetText();
        byBound->Then(afterLayout);
        byBound->ClearBounds();
        dialog.OnEvent(eEvent_Clicked, choice == 0 ? CIslandEventDialog::eButton_ChoiceA : CIslandEventDialog::eButton_ChoiceB);
        s.result = dialog.GetText();
        s.amount = Event(id)->GetAmount();
        s.expected = s.result == Composed(id, expectedResult);
        EXPECT_TRUE(s.expected) << id << " showed: " << s.result;
        dialog.OnEvent(eEvent_Clicked, CIslandEventDialog::eButton_OK);
        s.bounds = byBound->Bounds();
        return s;
    }
    // The text as the dialog composes it for the event now.
    static std::string Composed(int id, int textId) {
        CIslandEvent* e = Event(id);
        const CVillager* a = e->GetVillager();
        const CVillager* b = e->GetSecondVillager();
        char text[CIslandEventDialog::kTextSize];
        CTextManager::GetInstance()->FormatString(
            text, sizeof text, textId, a ? a->GetIdentity().GetName() : nullptr, !a || a->GetIdentity().GetSex() == 0,
            e->GetAmount(), b ? b->GetIdentity().GetName() : nullptr, !b || b->GetIdentity().GetSex() == 0);
        return text;
    }

    // n villagers of that age from the slot on, men and women in turn.
    void Villagers(int first, int n, int age) {
        for (int i = 0; i < n; ++i) {
            CVillager* v = Adult(first + i, 1000 + 8 * (first + i), 1000, age);
            v->GetIdentity().SetSex(i % 2);
        }
    }
    static CVillager* At(int slot) { return Village().GetVillager(slot); }
    static int Food() { return CFoodStore::GetInstance().GetTotal(); }
    static int Tech() { return CTechPoints::GetInstance().GetTotal(); }
    static void SetFood(int total) { CFoodStore::GetInstance().Adjust(total - Food()); }
    static void SetTech(int total) { CTechPoints::GetInstance().Adjust(total - Tech()); }
    static CWeather& Weather() { return CWeather::GetInstance(); }
    static void SetLevel(int area, int level) {
        CResearchLevels& levels = CResearchLevels::GetInstance();
        while (levels.GetLevel(area) < level) levels.RaiseLevel(area);
        ASSERT_EQ(levels.GetLevel(area), level);
    }
    static void Complete(int puzzle) {
        CPuzzleManager& puzzles = CPuzzleManager::GetInstance();
        while (!puzzles.IsComplete(puzzle)) puzzles.Advance(puzzle);
    }
    // The slots whose villager is in the behaviour.
    static std::vector<int> In(BehaviorId behavior) {
        std::vector<int> slots;
        for (int s = 0; s < CVillagerManager::kSlots; ++s)
            if (Village().IsSlotInUse(s) && Village().GetVillager(s)->GetBehavior() == behavior) slots.push_back(s);
        return slots;
    }
    static std::vector<int> Range(int first, int n) {
        std::vector<int> slots;
        for (int i = 0; i < n; ++i) slots.push_back(first + i);
        return slots;
    }

    std::unique_ptr<BoundDraws> byBound;
};

}  // namespace event_test

#pragma once
// What the two-choice events' tests add to the events' bench: two villages
// made to order, villagers without likes or dislikes, quiet stand-ins for
// the scripts the events start, and one checked row of effects on the
// event's villager.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/byte_io.h"
#include "game/game_speed.h"
#include "game/string_table.h"
#include "sim/behaviours/behavior.h"
#include "sim/puzzles/orchard_puzzle.h"
#include "sim/villagers/villager_clock.h"
#include "sim/world/events/choice_events.h"
#include "tests/sim/world/events/event_fixture.h"

namespace event_test {

constexpr int kTopics = 79;
constexpr int kSkillStart = 50;
constexpr int kHealthStart = 90;
constexpr int kStoreStart = 1000;
// Short names for the tables: every skill's start, the stores' starts.
constexpr int S = kSkillStart;
constexpr int kFood = kStoreStart, kTech = kStoreStart;

class ChoiceEventTest : public EventTest {
protected:
    void TearDown() override {
        // Every script back in its slot.
        CBehavior::GetInstance() = CBehavior();
        EventTest::TearDown();
    }

    // The scripts become stand-ins that only record their start, so their
    // own draws stay out of a test's script.
    static void Quiet(std::initializer_list<BehaviorId> behaviors) {
        for (BehaviorId b : behaviors) CBehavior::GetInstance().Register(b, [](CVillager&) {});
    }
    // Neither likes nor dislikes: adding a dislike takes the like away.
    static void Blank(CVillager* v) {
        for (int t = 0; t < kTopics; ++t) {
            v->AddDislike(t);
            v->RemoveDislikeTopic(t);
        }
    }
    static std::vector<int> Liked(const CVillager* v) {
        std::vector<int> topics;
        for (int t = 0; t < kTopics; ++t)
            if (v->Likes(t)) topics.push_back(t);
        return topics;
    }
    static std::vector<int> Disliked(const CVillager* v) {
        std::vector<int> topics;
        for (int t = 0; t < kTopics; ++t)
            if (v->Dislikes(t)) topics.push_back(t);
        return topics;
    }
    // A villager of that age and sex in the slot, every skill at 50, no
    // likes or dislikes, feet on a row of its own.
    CVillager* Make(int slot, int age, int sex) {
        CVillager* v = Adult(slot, 1000 + 20 * slot, 1000, age);
        v->GetIdentity().SetSex(sex);
        for (int s = 0; s < kSkillCount; ++s) v->GetSkills().Set(s, kSkillStart);
        Blank(v);
        return v;
    }
    // Every group, sex and exclusion the events pick by, each first in its
    // own group: 0 the chief (a grown man), 1 a pregnant woman, 2 an elder
    // woman, 3 a man, 4 a woman, 5 a boy, 6 a girl, 7 an elder man.
    void Mixed() {
        RealDraws();
        Village().Init();
        Make(0, kAdult, 0)->GetPhysiology().SetChief(true);
        Make(1, kAdult, 1)->GetPhysiology().SetConceptionAge(kAdult);
        Make(2, kElder, 1);
        Make(3, kAdult, 0);
        Make(4, kAdult, 1);
        Make(5, kChild, 0);
        Make(6, kChild, 1);
        Make(7, kElder, 0);
        ForgetBehaviors();
    }
    // A condition on the mixed village after its setup: whether it holds,
    // whom it chose (-1: nobody) and whom as the second villager.
    struct Condition {
        const char* what;
        int id;
        std::function<void()> setup;
        bool happens;
        int slot, second;
    };
    void CheckConditions(const std::vector<Condition>& cases) {
        for (const Condition& c : cases) {
            SCOPED_TRACE(c.what);
            // The puzzles' own resets draw until their draws differ.
            RealDraws();
            CResearchLevels::GetInstance().Reset();
            ResetProgress();
            Mixed();
            c.setup();
            ByBound();
            EXPECT_EQ(Event(c.id)->CanHappen(), c.happens);
            EXPECT_EQ(Event(c.id)->GetVillager(), At(c.slot));
            EXPECT_EQ(Event(c.id)->GetSecondVillager(), c.second < 0 ? nullptr : At(c.second));
        }
        // Nobody to choose: no condition holds and there is no villager.
        RealDraws();
        Village().Init();
        for (const Condition& c : cases) {
            EXPECT_FALSE(Event(c.id)->CanHappen()) << c.id;
            EXPECT_EQ(Event(c.id)->GetVillager(), nullptr) << c.id;
        }
    }

    // A man (0), a woman (1), a boy (2) and an elder woman (3), no chief;
    // the stores at 1000.
    void Small() {
        RealDraws();
        Village().Init();
        Make(0, kAdult, 0);
        Make(1, kAdult, 1);
        Make(2, kChild, 0);
        Make(3, kElder, 1);
        SetFood(kStoreStart);
        SetTech(kStoreStart);
        ForgetBehaviors();
    }

    // The orchard as a saved game would bring it: a tree for each entry,
    // planted that many seconds ago (of the scaled clock), with its fruit.
    void LoadOrchard(std::initializer_list<std::pair<uint32_t, int>> trees) {
        Advance(2 * COrchardPuzzle::kGrowSeconds);
        const uint32_t now = CGameSpeed::GetInstance().GetClock();
        ASSERT_GT(now, COrchardPuzzle::kGrowSeconds + 10);
        uint8_t record[COrchardPuzzle::kRecordSize] = {};
        ByteWriter w(record, sizeof record);
        int t = 0;
        for (const auto& [age, fruit] : trees) {
            const size_t at = 20 + 24 * static_cast<size_t>(t);
            w.I32(at, 1300 + 100 * t);
            w.I32(at + 4, 900);
            w.U32(at + 8, now - age);
            w.U32(at + 12, now - age);
            w.I32(at + 16, t);
            w.I32(at + 20, fruit);
            ++t;
        }
        w.I32(92, t);
        ASSERT_EQ(COrchardPuzzle::GetInstance().Load(record, sizeof record), COrchardPuzzle::kRecordSize);
    }

    // The event's title text and pose, and its other texts named after the
    // title's: Desc, ChoiceA, ChoiceB, then ResultA... and ResultB.
    static void CheckTexts(int id, const char* title, int pose) {
        SCOPED_TRACE(id);
        CIslandEvent* e = Event(id);
        ASSERT_NE(e, nullptr);
        ASSERT_NE(e->GetVillager(), nullptr);
        EXPECT_TRUE(e->HasChoices());
        EXPECT_EQ(e->GetPortraitPose(), pose);
        EXPECT_STREQ(CTextManager::GetInstance()->GetString(e->GetTitleId()), title);
        const std::string name = CStringTable::Find(e->GetTitleId())->name;
        ASSERT_EQ(name.substr(name.size() - 5), "Title");
        const std::string stem = name.substr(0, name.size() - 5);
        EXPECT_EQ(CStringTable::Find(e->GetDescriptionId())->name, stem + "Desc");
        EXPECT_EQ(CStringTable::Find(e->GetChoiceAId())->name, stem + "ChoiceA");
        EXPECT_EQ(CStringTable::Find(e->GetChoiceBId())->name, stem + "ChoiceB");
        for (int choice = 0; choice < 2; ++choice) {
            const std::string result = CStringTable::Find(e->GetResultTextId(choice))->name;
            EXPECT_EQ(result.rfind(stem + (choice == 0 ? "ResultA" : "ResultB"), 0), 0u) << result;
        }
    }

    // A wait of that many seconds in the pose, started now.
    static std::string Waiting(int pose, int seconds) {
        return "wait(" + std::to_string(pose) + ",-1,-1)/" + std::to_string(GameClock() + seconds);
    }

    // One choice on the small village and what it did to the event's villager.
    struct Row {
        const char* what;
        int id, choice, result;
        BoundDraws::Script draws;  // from the press of the choice on
        int slot;                  // the event's villager
        std::array<int, kSkillCount> skills;
        int health;
        bool sick;
        std::vector<int> likes, dislikes;
        ruaPoint at;        // where it was put; (0, 0) when it stays
        int pose, seconds;  // its wait there (seconds 0: none)
        BehaviorId behavior;
        int amount, food, tech;
        bool sickBefore = false;
    };
    void Check(const Row& r) {
        SCOPED_TRACE(r.what);
        CVillager* v = At(r.slot);
        v->GetPhysiology().SetSick(r.sickBefore);
        const ruaPoint before = v->GetPosition();
        const Shown s = Choose(r.id, r.choice, r.result, r.draws);
        EXPECT_TRUE(s.happens);
        EXPECT_EQ(Event(r.id)->GetVillager(), v);
        for (int k = 0; k < kSkillCount; ++k) EXPECT_EQ(v->GetSkills().Get(k), r.skills[k]) << "skill " << k;
        EXPECT_EQ(v->GetPhysiology().GetHealth(), r.health);
        EXPECT_EQ(v->GetPhysiology().IsSick(), r.sick);
        EXPECT_EQ(Liked(v), r.likes);
        EXPECT_EQ(Disliked(v), r.dislikes);
        EXPECT_EQ(Game()->GetSelectedVillager(), r.slot);
        const ruaPoint at = r.at.x == 0 && r.at.y == 0 ? before : r.at;
        EXPECT_EQ(v->GetX(), at.x);
        EXPECT_EQ(v->GetY(), at.y);
        if (r.seconds > 0) {
            EXPECT_EQ(v->GetActions().Dump(), Waiting(r.pose, r.seconds));
        }
        EXPECT_EQ(v->GetBehavior(), r.behavior);
        EXPECT_EQ(s.amount, r.amount);
        EXPECT_EQ(Food(), r.food);
        EXPECT_EQ(Tech(), r.tech);
    }
};

}  // namespace event_test

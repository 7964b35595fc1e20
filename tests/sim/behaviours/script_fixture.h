#pragma once
// A grown villager in slot 0 of an empty village on an open grass map, on a
// stopped game clock at 0, for the behaviour scripts' tests: Run starts a
// behaviour with scripted draws and gives the queue's dump; Start starts one
// as the game does, and the readers give what the queue holds.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "sim/behaviours/behavior.h"
#include "sim/villagers/villager_clock.h"
#include "tests/sim/villagers/village_fixture.h"
#include "tests/support/scripted_draws.h"

namespace script_test {

// A go record's speed and target.
struct Go {
    int speed, x, y;
};

inline bool Inside(const Go& g, int x, int w, int y, int h) {
    return g.x >= x && g.x < x + w && g.y >= y && g.y < y + h;
}

// One case of a group's table: a behaviour started with a block and scripted
// draws, on a villager set up by a few flags, and what it must leave.
struct ScriptCase {
    const char* what;
    BehaviorId id;
    void (*setup)(CVillager&);  // may be null
    std::vector<int> draws;
    const char* label;  // the label afterwards
    const char* dump;   // the queue afterwards
    CBehaviorArgs args = CBehaviorArgs();
};

class ScriptFixture : public village_test::VillageFixture {
protected:
    void SetUp() override {
        VillageFixture::SetUp();
        ASSERT_EQ(GameClock(), 0u);
        // Open grass everywhere: every go target is a place to stand.
        Paint(0, 0, 2048, 2048, 0, eMaterial_Grass);
        v = Adult(0, 1000, 1000);
        Plain(*v);
        v->SetBehaviorLabel("Before");
    }

    // No likes, no dislikes, a man with first name 0, neither sick nor
    // pregnant nor the chief, master of nothing.
    static void Plain(CVillager& villager) {
        for (int pass = 0; pass < 3; ++pass)
            for (int i = 0; i < 3; ++i) {
                int topic = villager.GetDislikes().GetEntry(i);
                if (topic >= 0) villager.RemoveDislikeTopic(topic);
                topic = villager.GetLikes().GetEntry(i);
                if (topic >= 0) {
                    villager.AddDislike(topic);  // takes it off the likes
                    villager.RemoveDislikeTopic(topic);
                }
            }
        villager.GetIdentity().SetSex(0);
        villager.GetIdentity().SetFirstNameIndex(0);
        villager.GetPhysiology().SetSick(false);
        villager.GetPhysiology().SetConceptionAge(0);
        villager.GetPhysiology().SetChief(false);
        for (int s = 0; s < 5; ++s) villager.GetSkills().Set(s, 0);
    }

    // Starts the behaviour with those draws and gives the queue's dump.
    std::string Run(BehaviorId id, std::vector<int> draws, const CBehaviorArgs& args = CBehaviorArgs()) {
        testing_support::ScriptedDraws scripted;
        for (int d : draws) scripted.Then({d});
        v->StartBehavior(id, args);
        bounds = scripted.Bounds();
        used = scripted.Used();
        return v->GetActions().Dump();
    }
    std::string Label() const { return v->GetBehaviorLabelText(); }

    // Starts the behaviour as the game does, with whatever draws are set.
    bool Start(BehaviorId id, const CBehaviorArgs& args = CBehaviorArgs()) { return v->StartBehavior(id, args); }
    std::string Dump() const { return v->GetActions().Dump(); }
    const CActionQueue& Queue() const { return v->GetActions(); }
    std::vector<Go> Gos() const {
        std::vector<Go> out;
        for (int i = 0; i < Queue().Count(); ++i) {
            const CAction& a = Queue().Get(i);
            if (a.type == eAction_Go) out.push_back({a.p[0], a.p[1], a.p[2]});
        }
        return out;
    }
    int Count(int type) const {
        int n = 0;
        for (int i = 0; i < Queue().Count(); ++i) n += Queue().Get(i).type == type;
        return n;
    }
    std::vector<int> Types() const {
        std::vector<int> out;
        for (int i = 0; i < Queue().Count(); ++i) out.push_back(Queue().Get(i).type);
        return out;
    }
    const CAction& Last() const { return Queue().Get(Queue().Count() - 1); }
    void MakeChild(int age = 150) { v->GetIdentity().SetAge(age); }

    // Checks a table of cases, each on a fresh queue.
    void Check(const std::vector<ScriptCase>& cases) {
        for (const ScriptCase& c : cases) {
            SCOPED_TRACE(c.what);
            Plain(*v);
            v->GetIdentity().SetAge(400);
            if (c.setup) c.setup(*v);
            v->ClearActions();
            v->SetBehaviorLabel("Before");
            EXPECT_EQ(Run(c.id, c.draws, c.args), c.dump);
            EXPECT_EQ(Label(), c.label);
            EXPECT_EQ(used, c.draws.size()) << "draws taken";
        }
    }

    CVillager* v = nullptr;
    std::vector<int> bounds;
    size_t used = 0;
};

}  // namespace script_test

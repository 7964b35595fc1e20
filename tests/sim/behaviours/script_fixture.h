#pragma once
// A grown villager in slot 0 of an empty village on an open map, for tests
// of the behaviour scripts: they run a script with scripted draws and read
// the queue it leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/text_manager.h"
#include "sim/behaviours/behavior.h"
#include "tests/sim/villagers/village_fixture.h"
#include "tests/support/scripted_draws.h"

namespace script_test {

struct Go {
    int speed, x, y;
};

class ScriptFixture : public village_test::VillageFixture {
protected:
    void SetUp() override {
        VillageFixture::SetUp();
        CTextManager::Destroy();
        v = Adult(0, 1000, 1000);
    }
    void TearDown() override {
        CTextManager::Destroy();
        VillageFixture::TearDown();
    }

    std::string Dump() const { return v->GetActions().Dump(); }
    std::string Label() const { return v->GetBehaviorLabelText(); }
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
    // The types of the queue in order.
    std::vector<int> Types() const {
        std::vector<int> out;
        for (int i = 0; i < Queue().Count(); ++i) out.push_back(Queue().Get(i).type);
        return out;
    }
    // The last action of the queue.
    const CAction& Last() const { return Queue().Get(Queue().Count() - 1); }
    // Starts the behaviour as the game does.
    bool Run(BehaviorId id, const CBehaviorArgs& args = CBehaviorArgs()) { return v->StartBehavior(id, args); }
    void MakeChild(int age = 150) { v->GetIdentity().SetAge(age); }

    CVillager* v = nullptr;
};

inline bool Inside(const Go& g, int x, int w, int y, int h) {
    return g.x >= x && g.x < x + w && g.y >= y && g.y < y + h;
}

}  // namespace script_test

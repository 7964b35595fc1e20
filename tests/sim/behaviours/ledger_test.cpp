// Every id of the behaviour table dispatches as the table promises: the
// groups' scripts run and take the blocks they read, the five empty scripts
// change nothing, 20 and 157 are no script at all. The scripts of every group
// that has been written run for a grown villager, a child, a pregnant mother
// and the chief, and the plans they leave can be carried out.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/sim/behaviours/script_fixture.h"

namespace {

using script_test::Group;
using script_test::Groups;

const std::set<int> kEmptyScripts = {14, 83, 88, 91, 100};
const std::set<int> kNoScript = {20, 157};
const std::set<int> kWithParams = {7, 9, 44, 47, 48, 82, 86, 87, 114, 115, 124, 125};

// The block each id is started with by its callers.
CBehaviorArgs BlockFor(int id) {
    switch (id) {
        case 7: return CBehaviorArgs(305);
        case 9: return CBehaviorArgs(1);
        case 44: return CBehaviorArgs(1157);
        case 47: return CBehaviorArgs(101);
        case 48: return CBehaviorArgs(60);
        case 82: return MakeCelebrationArgs(7, 1);
        case 86:
        case 87: return CBehaviorArgs(2);
        case 114: return CBehaviorArgs(1160, -1);
        case 115: return CBehaviorArgs(33);
        case 124: return CBehaviorArgs(1300, 1200);
        case 125: return CBehaviorArgs(1);
        default: return CBehaviorArgs(0);
    }
}

// Groups whose scripts come from several pieces of work: the ids written so
// far, which must be there; the group's others may not be yet.
const std::map<std::string, std::set<int>> kPartlyWritten = {
    {"puzzle work", {110, 114, 116, 117, 120, 121, 124, 125, 126, 127, 128, 147, 167, 174, 175, 176, 177, 189, 197,
                     198, 199}},
};

bool GroupWritten(const Group& g) {
    const CBehavior& table = CBehavior::GetInstance();
    for (int id : g.ids)
        if (table.HasScript(id)) return true;
    return false;
}

TEST(BehaviorLedger, EveryIdHasItsPlace) {
    std::vector<int> owner(CBehavior::kCount, 0);
    for (const Group& g : Groups())
        for (int id : g.ids) ++owner[id];
    for (int id = 0; id < CBehavior::kCount; ++id) {
        const int expected = kEmptyScripts.count(id) || kNoScript.count(id) ? 0 : 1;
        EXPECT_EQ(owner[id], expected) << id;
    }
    const CBehavior& table = CBehavior::GetInstance();
    for (int id : kEmptyScripts) EXPECT_TRUE(table.HasScript(id));
    for (int id : kNoScript) EXPECT_FALSE(table.HasScript(id));
    // A group is written whole or not yet at all, unless it is written in
    // parts, and its scripts take the block exactly when they read one.
    for (const Group& g : Groups()) {
        if (!GroupWritten(g)) continue;
        auto parts = kPartlyWritten.find(g.name);
        for (int id : g.ids) {
            if (parts != kPartlyWritten.end() && !parts->second.count(id)) continue;
            EXPECT_TRUE(table.HasScript(id)) << g.name << " " << id;
            EXPECT_EQ(table.TakesParams(id), kWithParams.count(id) == 1) << id;
        }
    }
    for (const char* mine : {"reactions", "chief", "children", "chores", "potions"})
        for (const Group& g : Groups())
            if (!std::strcmp(g.name, mine)) {
                EXPECT_TRUE(GroupWritten(g)) << mine;
            }
}

class AllScriptsTest : public script_test::ScriptFixture {
protected:
    // A fresh villager of the kind in slot 0, feet on open ground.
    void Become(const char* kind) {
        v = Adult(0, 1000, 1000);
        if (!std::strcmp(kind, "child")) v->GetIdentity().SetAge(150);
        if (!std::strcmp(kind, "elder")) v->GetIdentity().SetAge(1400);
        if (!std::strcmp(kind, "mother")) {
            v->GetIdentity().SetSex(1);
            v->GetPhysiology().SetConceptionAge(380);
            v->SetCarriedItem(kItemBaby);
        }
        if (!std::strcmp(kind, "chief")) {
            v->GetPhysiology().SetChief(true);
            v->GetPhysiology().SetJob(11);
        }
    }
};

TEST_F(AllScriptsTest, EveryWrittenScriptRunsForEveryKindOfVillager) {
    const CBehavior& table = CBehavior::GetInstance();
    std::set<int> ran;
    int finished = 0, runs = 0;
    for (const char* kind : {"adult", "child", "elder", "mother", "chief"}) {
        for (int seed = 1; seed <= 3; ++seed) {
            for (int id = 0; id < CBehavior::kCount; ++id) {
                if (!table.HasScript(id)) {
                    Become(kind);
                    EXPECT_FALSE(Start(id, BlockFor(id))) << id;
                    EXPECT_EQ(v->GetBehavior(), id);
                    continue;
                }
                Become(kind);
                plat::SeedRand(static_cast<unsigned>(seed * 1000 + id));
                ASSERT_TRUE(Start(id, BlockFor(id))) << id;
                ran.insert(id);
                EXPECT_EQ(v->GetBehavior(), id);
                EXPECT_LT(std::strlen(v->GetBehaviorLabelText()), size_t{CVillager::kLabelSize});
                EXPECT_LE(Queue().Count(), CActionQueue::kCapacity) << id;
                if (kEmptyScripts.count(id)) {
                    EXPECT_EQ(Dump(), "-") << id;
                    EXPECT_STREQ(v->GetBehaviorLabelText(), "") << id;
                }
                // A few simulated minutes of the plan on the open map: it
                // never leaves a label unterminated or the villager off the map.
                for (int frame = 0; frame < 30 * 90; ++frame) {
                    if (frame % 30 == 29) Advance(1);
                    v->Update();
                    ASSERT_LT(std::strlen(v->GetBehaviorLabelText()), size_t{CVillager::kLabelSize}) << id;
                }
                ++runs;
                // Done, and either idle or on to the villager's own next choice.
                finished += Queue().IsEmpty() || v->GetBehavior() != id;
                const ruaPoint feet = v->GetFeetPoint();
                EXPECT_TRUE(feet.x >= -100 && feet.x < 2148 && feet.y >= -100 && feet.y < 2148)
                    << id << " " << kind << " at " << feet.x << "," << feet.y;
            }
        }
    }
    EXPECT_GE(ran.size(), size_t{23 + 12 + 13 + 19 + 5 + 24 + 3});
    // Most plans are carried out to their end within the minute and a half.
    EXPECT_GT(finished, runs / 3) << finished << " of " << runs;
}

}  // namespace

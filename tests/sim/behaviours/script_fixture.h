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
#include "sim/behaviours/script_services.h"
#include "engine/byte_io.h"
#include "sim/puzzles/orchard_puzzle.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/villagers/villager_clock.h"
#include "sim/world/waypoints.h"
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
    std::string dump;   // the queue afterwards
    CBehaviorArgs args = CBehaviorArgs();
};

class ScriptFixture : public village_test::VillageFixture {
public:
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

    void TearDown() override {
        AllDone(false);
        // A slot's reset keeps its current behaviour id: leave none behind
        // for the tests that come after.
        for (int slot = 0; slot < CVillagerManager::kSlots; ++slot) Village().GetVillager(slot)->StartBehavior(-1);
        VillageFixture::TearDown();
    }
    // Every puzzle complete and every orchard tree planted, or none.
    static void AllDone(bool done) {
        CPuzzleManager& puzzles = CPuzzleManager::GetInstance();
        puzzles.ResetAll();
        // The orchard as a saved game holds it (no draw is taken): three
        // trees, or none.
        uint8_t orchard[COrchardPuzzle::kRecordSize] = {};
        ByteWriter record(orchard, sizeof orchard);
        for (int t = 0; done && t < COrchardPuzzle::kTrees; ++t) {
            record.I32(20 + 24 * t, 1400 + 100 * t);
            record.I32(24 + 24 * t, 900);
            record.U32(28 + 24 * t, 1);
            record.I32(36 + 24 * t, t);
        }
        record.I32(92, done ? COrchardPuzzle::kTrees : 0);
        COrchardPuzzle::GetInstance().Load(orchard, sizeof orchard);
        if (!done) return;
        for (int id = 0; id < CPuzzleManager::kPuzzleIds; ++id)
            while (!puzzles.IsComplete(id)) puzzles.Advance(id);
    }

protected:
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

struct Group {
    const char* name;
    std::vector<int> ids;
};

// The groups of scripts and their ids, as the table's files hold them.
inline const std::vector<Group>& Groups() {
    static const std::vector<Group> groups = {
        {"leisure", {1, 6, 8, 12, 13, 18, 19, 21, 22, 23, 24, 46, 53, 79, 80, 85, 92, 93, 94, 99, 102}},
        {"curiosity", {25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 73, 74, 75, 76, 77,
                       78}},
        {"work", {3, 9, 11, 15, 16, 17, 61, 70, 71, 81, 84, 86, 87, 98, 107, 108, 109}},
        {"care", {0, 4, 5, 45, 49, 50, 51, 52, 54, 89, 90, 95, 96, 97, 101, 103, 104, 105}},
        {"reactions", {2, 7, 10, 44, 47, 48, 55, 56, 57, 58, 59, 60, 62, 63, 64, 65, 66, 67, 68, 69, 72, 82, 106}},
        {"chief", {129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 188}},
        {"puzzle work", {110, 114, 116, 117, 120, 121, 124, 125, 126, 127, 128, 147, 167, 174, 175, 176, 177, 189, 197,
                         198, 199}},
        {"potions", {111, 112, 113, 115, 150, 152, 153, 154, 155, 156, 158, 159, 160, 161, 163, 182, 183, 184, 185, 186,
                     187, 191, 192, 193}},
        {"chores", {118, 119, 122, 123, 140, 141, 142, 143, 144, 146, 149, 151, 162, 166, 170, 171, 172, 181, 196}},
        {"children", {145, 148, 164, 165, 168, 169, 173, 178, 179, 180, 190, 194, 195}},
    };
    return groups;
}
// The ids of the four groups: leisure, curiosity, work, care.
inline const std::vector<int>& GroupIds() {
    static const std::vector<int> ids = {
        1,  6,  8,  12, 13, 18, 19, 21, 22, 23, 24, 46, 53, 79, 80, 85, 92,  93,  94, 99, 102,
        25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41,  42,  43, 73, 74, 75, 76, 77, 78,
        3,  9,  11, 15, 16, 17, 61, 70, 71, 81, 84, 86, 87, 98, 107, 108, 109,
        0,  4,  5,  45, 49, 50, 51, 52, 54, 89, 90, 95, 96, 97, 101, 103, 104, 105};
    return ids;
}

// The same on the generated island's content map and waypoints.
class IslandFixture : public ScriptFixture {
public:
    void SetUp() override {
        ScriptFixture::SetUp();
        if (!village_test::LoadGeneratedIsland(exeDir)) GTEST_SKIP() << "no generated island in this build";
    }
    void TearDown() override {
        CWaypoints::GetInstance().Reset();
        ScriptFixture::TearDown();
    }
};

}  // namespace script_test

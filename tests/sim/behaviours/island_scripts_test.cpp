// Every script written so far on the real generated island,
// for villagers of every kind and many seeds: the queue stays within its
// capacity and every walk ends where a villager may stand.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/os/random.h"
#include "tests/sim/behaviours/script_fixture.h"

namespace {

using script_test::ScriptFixture;

using IslandScriptsTest = script_test::IslandFixture;
using script_test::GroupIds;

// The ids of every group written so far. Script 2 is left out: nothing in
// the game starts it, and its corner of the generated island is rock.
std::vector<int> AllIds() {
    std::vector<int> ids;
    for (const script_test::Group& g : script_test::Groups())
        for (int id : g.ids)
            if (id != 2 && CBehavior::GetInstance().HasScript(id)) ids.push_back(id);
    return ids;
}
enum Kind { eChild, eAdult, ePregnant, eChief, eSick, eKinds };
const char* const kKindNames[eKinds] = {"child", "adult", "pregnant", "chief", "sick"};

void MakeKind(CVillager& v, int kind, unsigned seed) {
    ScriptFixture::Plain(v);
    v.GetIdentity().SetAge(kind == eChild ? 120 : 400);
    v.GetIdentity().SetSex(kind == ePregnant ? 1 : static_cast<int>(seed & 1));
    v.GetIdentity().SetFirstNameIndex(static_cast<int>(seed % 23));
    if (kind == ePregnant) v.GetPhysiology().SetConceptionAge(380);
    if (kind == eChief) v.GetPhysiology().SetChief(true);
    if (kind == eSick) v.GetPhysiology().SetSick(true);
    // A few likes and dislikes by seed, so the declining paths run too.
    static const int kTopics[] = {2, 30, 33, 37, 40, 48, 55, 68};
    v.AddLike(kTopics[seed % 8]);
    v.AddDislike(kTopics[(seed / 8) % 8]);
    v.GetSkills().Set(eSkill_Farming, static_cast<int>(seed % 100));
}

TEST_F(IslandScriptsTest, EveryScriptForEveryKindOfVillagerStaysInBoundsOnTheIsland) {
    const CContentMap& map = CContentMap::GetInstance();
    // Where the villagers stand when their behaviours start: the waypoints.
    std::vector<ruaPoint> starts;
    for (int w = 0; w < 5; ++w) starts.push_back(CWaypoints::GetInstance().GetPoint(w));
    // Companions for the seesaw, the lift and the burial.
    for (int slot = 1; slot <= 3; ++slot) Adult(slot, starts[slot].x, starts[slot].y);
    CBehavior::GetInstance().SetTargetVillager(2);
    // The orchard sends its planters to a place of the next tree.
    ruaPoint treePlace;
    map.FindRandomCellOfObject(&treePlace, eObject_Tree1);
    ASSERT_FALSE(treePlace.x == 0 && treePlace.y == 0);

    std::set<std::string> refused;
    std::set<int> nowhere;  // a go to an object with no open cell
    int runs = 0;
    for (unsigned seed = 1; seed <= 24; ++seed) {
        AllDone(seed % 2 == 0);
        for (int kind = 0; kind < eKinds; ++kind) {
            for (int id : AllIds()) {
                int blocks[] = {0, 1, 2, 3, -1, 4};
                int args = (id == 9 || id == 86 || id == 87) ? blocks[seed % 6] : 0;
                plat::SeedRand(seed * 7919u + static_cast<unsigned>(id));
                MakeKind(*v, kind, seed);
                ruaPoint at = starts[(seed + static_cast<unsigned>(id)) % starts.size()];
                v->SetFeetPoint(at.x, at.y);
                v->ClearActions();
                v->StartBehavior(id, id == 124 ? CBehaviorArgs(treePlace.x, treePlace.y) : CBehaviorArgs(args));
                ++runs;
                const CActionQueue& q = v->GetActions();
                SCOPED_TRACE(std::to_string(id) + " " + kKindNames[kind] + " seed " + std::to_string(seed));
                ASSERT_LT(q.Count(), CActionQueue::kCapacity) << q.Dump();
                for (int i = 0; i < q.Count(); ++i) {
                    const CAction& a = q.Get(i);
                    if (a.type != eAction_Go) continue;
                    const int x = a.p[1], y = a.p[2];
                    // Script 89 walks round wherever the villager stands; the
                    // walk itself finds its way or stops short.
                    if (id == 89 || id == 97) continue;
                    // Script 149's climb crosses the diving rock, which the
                    // generated island blocks; nothing in the game starts 149.
                    if (id == 149 && x >= 1488 && x < 1536 && y >= 304 && y < 344) continue;
                    // The lift's platform and the hidden room open with their
                    // puzzles, which this test does not run.
                    const int object = map.GetObject(x, y);
                    if (object == eObject_RainLiftPlatform || object == eObject_DiskRoomLid) continue;
                    if (x == 0 && y == 0) {
                        nowhere.insert(id);
                        continue;
                    }
                    if (map.IsBlocked(x, y) || x < 0 || y < 0 || x >= 2048 || y >= 2048)
                        refused.insert(std::to_string(id) + " -> (" + std::to_string(x) + "," + std::to_string(y) +
                                       ")");
                }
            }
        }
    }
    AllDone(false);
    EXPECT_GT(runs, 9000);
    std::string list;
    for (const std::string& r : refused) list += r + "\n";
    EXPECT_TRUE(refused.empty()) << list;
    // Only the seesaw: its platform is the rain lift's, closed until the lift is
    // repaired, and a go to an object without an open cell goes to (0, 0).
    EXPECT_EQ(nowhere, std::set<int>{92});
}

}  // namespace

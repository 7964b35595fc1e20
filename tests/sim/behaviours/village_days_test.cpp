// The village on the real generated island, day after day: the villagers'
// own choice starts the scripts whenever a queue has stood empty for its idle
// second, and the labels the village shows are gathered along the way.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "tests/sim/behaviours/script_fixture.h"

namespace {

class VillageDaysTest : public script_test::IslandFixture {
protected:
    void SetUp() override {
        IslandFixture::SetUp();
        Village().Init();
    }
};

bool AnyOf(std::map<std::string, int>& labels, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (labels[n] > 0) return true;
    return false;
}

TEST_F(VillageDaysTest, ChildrenPlayMothersTakeTheBabyOutAndTheChiefActs) {
    plat::SeedRand(1700000000u);
    Village().SpawnFounders();
    // The founders, two more children and a mother to be; the first grown
    // founder is chief, with the first house to build on the first day.
    for (int i = 0; i < 2; ++i) Village().Spawn(-1, eSkill_Farming, 10, i, 120 + 60 * i);
    const int mother = Village().Spawn(-1, eSkill_Breeding, 40, 1, 420);
    ASSERT_GE(mother, 0);
    CVillager* mum = Village().GetVillager(mother);
    mum->GetPhysiology().SetConceptionAge(420);
    CVillager* chief = nullptr;
    for (int i = 0; i < CVillagerManager::kSlots && !chief; ++i) {
        CVillager* c = Village().GetVillager(i);
        if (Village().IsSlotInUse(i) && c->GetIdentity().IsAdult() && !c->GetPhysiology().IsPregnant()) chief = c;
    }
    ASSERT_NE(chief, nullptr);
    chief->GetPhysiology().SetChief(true);
    chief->GetPhysiology().SetJob(11);

    std::map<std::string, int> labels;
    std::vector<int> last(CVillagerManager::kSlots, -1);
    int starts = 0, chiefActs = 0, outings = 0, outingsWithBaby = 0;
    // Three game days at ten frames a second: walks take their frames, waits
    // their seconds.
    constexpr int kSeconds = 3 * 24 * 3600;
    constexpr int kFramesPerSecond = 10;
    for (int second = 0; second < kSeconds; ++second) {
        // From the second day the chief has no work and looks after the tribe.
        if (second == 24 * 3600) chief->GetPhysiology().SetJob(0);
        for (int f = 0; f < kFramesPerSecond; ++f) {
            Village().UpdateAll();
            for (int i = 0; i < CVillagerManager::kSlots; ++i) {
                if (!Village().IsSlotInUse(i)) continue;
                CVillager& v = *Village().GetVillager(i);
                ASSERT_LE(v.GetActions().Count(), CActionQueue::kCapacity);
                if (f == 0 && v.GetBehaviorLabelText()[0]) ++labels[v.GetBehaviorLabelText()];
                if (v.GetBehavior() != last[i]) {
                    last[i] = v.GetBehavior();
                    ++starts;
                    if (&v == chief && last[i] >= 129 && last[i] <= 139) ++chiefActs;
                }
            }
        }
        Advance(1);
        const int b = mum->GetBehavior();
        if (mum->GetPhysiology().IsPregnant() && (b == 168 || b == 173 || b == 178 || b == 179)) {
            ++outings;
            outingsWithBaby += mum->GetCarriedItem() == kItemBaby;
        }
    }

    std::string seen;
    for (const auto& [label, n] : labels) seen += "  " + label + " (" + std::to_string(n) + ")\n";
    std::fprintf(stderr, "Labels seen (villager-seconds) over %d behaviour starts:\n%s", starts, seen.c_str());
    RecordProperty("labels", seen);
    EXPECT_GT(starts, 300);
    // The chief directs its work, then tours the village.
    EXPECT_GT(chiefActs, 50);
    EXPECT_GT(labels["Directing work"], 0);
    EXPECT_TRUE(AnyOf(labels, {"Inspecting the food", "Contemplating the tribe", "Proud of the tribe", "Thinking"}));
    EXPECT_EQ(labels["Inspecting the labs"], 0);  // it gives way to "Nothing" at once
    // Children play.
    EXPECT_TRUE(AnyOf(labels, {"Running around", "Playing in the dirt", "Making sandcastles"}));
    EXPECT_TRUE(AnyOf(labels, {"Looking for mushrooms", "Looking for collectibles"}));
    // The mother to be takes the baby out, always in her arms.
    EXPECT_TRUE(AnyOf(labels, {"Showing baby the bees", "Showing baby the amphitheater", "Enjoying the beach with baby",
                               "Showing baby the orchard"}));
    EXPECT_GT(outings, 0);
    EXPECT_EQ(outingsWithBaby, outings);
}

}  // namespace

// The village on the real generated island, day after day, with the scripts
// of the reactions, the chief, the children and the parents with babies: a
// stand-in for the villagers' own choice starts them whenever a queue has
// stood empty for its idle second, and the labels the village shows are
// gathered along the way.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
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

    // The villager's next behaviour, as its own choice will pick among these
    // scripts: children play, a mother takes the baby out, the chief directs
    // its work or looks after the tribe, the others gather and celebrate.
    void Choose(CVillager& v, int* chiefActs) {
        const CVillagerIdentity& id = v.GetIdentity();
        const CVillagerPhysiology& body = v.GetPhysiology();
        auto pick = [](std::initializer_list<int> ids) { return ids.begin()[randN(static_cast<int>(ids.size()))]; };
        CBehaviorArgs args;
        int behavior;
        if (id.IsChild()) {
            behavior = pick({145, 148, 164, 165, 180, 190, 195, 47, 48});
            if (behavior == 47) args = CBehaviorArgs(100 + randN(3));
            if (behavior == 48) args = CBehaviorArgs(52 + randN(48));
        } else if (body.IsPregnant()) {
            v.SetCarriedItem(kItemBaby);
            behavior = pick({168, 169, 173, 178, 179, 194});
        } else if (body.IsChief()) {
            ++*chiefActs;
            behavior = *chiefActs % 3 == 0 ? 129 : pick({130, 131, 130, 133, 134, 139, 135, 137, 132, 188});
        } else {
            behavior = pick({55, 56, 57, 60, 62, 63, 64, 66, 67, 68, 69, 72, 82, 106, 10, 7, 44, 58, 59});
            if (behavior == 7) args = CBehaviorArgs(randN(2) ? 305 : 307);
            if (behavior == 44) args = CBehaviorArgs(1157);
            if (behavior == 82) args = MakeCelebrationArgs(1 + randN(22), 0);
        }
        v.StartBehavior(behavior, args);
    }
};

TEST_F(VillageDaysTest, ReactionsTheChiefAndTheFamiliesLiveThroughSeveralDays) {
    plat::SeedRand(1700000000u);
    Village().SpawnFounders();
    // The founders, two more children and a mother to be; the first grown
    // founder is chief, with the first house to build.
    for (int i = 0; i < 2; ++i) Village().Spawn(-1, eSkill_Farming, 10, i, 120 + 60 * i);
    const int mother = Village().Spawn(-1, eSkill_Breeding, 40, 1, 420);
    ASSERT_GE(mother, 0);
    Village().GetVillager(mother)->GetPhysiology().SetConceptionAge(420);
    CVillager* chief = nullptr;
    for (int i = 0; i < CVillagerManager::kSlots && !chief; ++i)
        if (Village().IsSlotInUse(i) && Village().GetVillager(i)->GetIdentity().IsAdult() &&
            !Village().GetVillager(i)->GetPhysiology().IsPregnant())
            chief = Village().GetVillager(i);
    ASSERT_NE(chief, nullptr);
    chief->GetPhysiology().SetChief(true);
    chief->GetPhysiology().SetJob(11);
    chief->GetSkills().Set(eSkill_Farming, 60);

    std::map<std::string, int> labels;
    std::vector<int> idle(CVillagerManager::kSlots, 0);
    int chiefActs = 0, starts = 0;
    int motherFrames = 0, motherWithBaby = 0;
    CVillager* mum = Village().GetVillager(mother);
    // Three game days at ten frames a second: walks take their frames, waits
    // their seconds.
    constexpr int kSeconds = 3 * 24 * 3600;
    constexpr int kFramesPerSecond = 10;
    for (int second = 0; second < kSeconds; ++second) {
        for (int f = 0; f < kFramesPerSecond; ++f) {
            Village().UpdateAll();
            for (int i = 0; i < CVillagerManager::kSlots; ++i) {
                if (!Village().IsSlotInUse(i)) continue;
                CVillager& v = *Village().GetVillager(i);
                ASSERT_LE(v.GetActions().Count(), CActionQueue::kCapacity);
                if (f == 0 && v.GetBehaviorLabelText()[0]) ++labels[v.GetBehaviorLabelText()];
                if (!v.GetActions().IsEmpty()) {
                    idle[i] = 0;
                } else if (++idle[i] > 2 * kFramesPerSecond) {
                    idle[i] = 0;
                    Choose(v, &chiefActs);
                    ++starts;
                }
            }
        }
        Advance(1);
        if (mum->GetBehavior() >= 168) {
            ++motherFrames;
            motherWithBaby += mum->GetCarriedItem() == kItemBaby;
        }
    }

    std::string seen;
    for (const auto& [label, n] : labels) seen += "  " + label + " (" + std::to_string(n) + ")\n";
    std::fprintf(stderr, "Labels seen over %d behaviour starts:\n%s", starts, seen.c_str());
    RecordProperty("labels", seen);
    for (const char* expected : {"Directing work", "Inspecting the food", "Thinking", "Showing baby the bees",
                                 "Showing baby the orchard", "Enjoying the beach with baby", "Running around",
                                 "Playing in the dirt", "Making sandcastles", "Celebrating", "Attending lecture"})
        EXPECT_GT(labels[expected], 0) << expected;
    EXPECT_EQ(labels["Inspecting the labs"], 0);  // it gives way to "Nothing" at once
    EXPECT_GT(starts, 300);
    EXPECT_GT(chiefActs, 100);
    // The mother to be has her baby in her arms on every outing.
    EXPECT_GT(motherFrames, kSeconds / 2);
    EXPECT_EQ(motherWithBaby, motherFrames);
}

}  // namespace

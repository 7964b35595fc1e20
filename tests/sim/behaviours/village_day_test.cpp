// A game day of the founders on the generated island: the village's frame
// update carries out the leisure, curiosity, work and care behaviours, and
// the labels seen are listed.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/os/random.h"
#include "tests/sim/behaviours/script_fixture.h"

namespace {


using VillageDayTest = script_test::IslandFixture;

// The behaviours a villager of the four groups may turn to when it has
// nothing to do, with the block of those that take one. Embracing and healing
// are left out: they start when the player drops a villager on another; the
// burial waits for a body.
std::vector<std::pair<int, int>> Choices() {
    std::vector<std::pair<int, int>> out;
    for (int id : script_test::GroupIds())
        if (id != 4 && id != 51 && id != 81) out.emplace_back(id, id == 9 ? 1 : id == 86 || id == 87 ? 2 : 0);
    return out;
}

TEST_F(VillageDayTest, FoundersCarryOutTheirBehavioursForADay) {
    Village().Init();
    plat::SeedRand(20261226u);
    Village().SpawnFounders();
    const std::vector<std::pair<int, int>> choices = Choices();
    ASSERT_EQ(Village().CountInUse(), 7);
    std::map<std::string, int> labels;
    std::map<int, uint32_t> idleSince;
    constexpr int kFrames = 30 * 60 * 60 * 24;
    int starts = 0;
    uint64_t ms = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        uint64_t next = static_cast<uint64_t>(frame + 1) * 1000 / 30;
        Advance(0);
        clock.AdvanceMs(next - ms);
        ms = next;
        Village().UpdateAll();
        if (frame % 30 != 0) continue;
        for (int slot = 0; slot < CVillagerManager::kSlots; ++slot) {
            if (!Village().IsSlotInUse(slot)) continue;
            CVillager* v = Village().GetVillager(slot);
            const std::string label = v->GetBehaviorLabelText();
            if (!label.empty()) ++labels[label];
            // Standing in for the villager's own choice while it has none:
            // after two idle seconds it takes up one of the behaviours.
            if (!v->GetActions().IsEmpty()) {
                idleSince.erase(slot);
                continue;
            }
            auto it = idleSince.emplace(slot, GameClock()).first;
            if (GameClock() - it->second < 2) continue;
            const auto& [id, block] = choices[static_cast<size_t>(randN(static_cast<int>(choices.size())))];
            v->StartBehavior(id, CBehaviorArgs(block));
            ++starts;
            idleSince.erase(slot);
            ASSERT_LT(v->GetActions().Count(), CActionQueue::kCapacity);
        }
    }
    for (int slot = 0; slot < 7; ++slot)
        std::printf("%d: %s | %s\n", slot, Village().GetVillager(slot)->GetBehaviorLabelText(),
                    Village().GetVillager(slot)->GetActions().Dump().c_str());
    EXPECT_GT(starts, 100);
    EXPECT_GT(labels.size(), 30u);
    std::string list;
    for (const auto& [label, seconds] : labels) list += "  " + label + " (" + std::to_string(seconds) + " s)\n";
    std::printf("labels seen over the day, with the seconds a villager showed each:\n%s", list.c_str());
}

}  // namespace

// A game day of the founders on the generated island: the village's frame
// update carries out the leisure, curiosity, work and care behaviours, and
// the labels seen are listed.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/os/random.h"
#include "sim/world/waypoints.h"
#include "tests/sim/behaviours/script_fixture.h"

namespace {

using script_test::ScriptFixture;

class VillageDayTest : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        std::string assets = village_test::GeneratedFolder("assets", "cmap.dat");
        if (assets.empty()) GTEST_SKIP() << "no generated island in this build";
        std::filesystem::create_directories(exeDir + "assets");
        for (const char* f : {"cmap.dat", "wpts.dat"})
            std::filesystem::copy_file(assets + f, exeDir + "assets/" + f);
        CContentMap::GetInstance().Load();
        CWaypoints::GetInstance().Load();
        Village().Init();
    }
    void TearDown() override {
        CWaypoints::GetInstance().Reset();
        ScriptFixture::TearDown();
    }
};

// The behaviours a villager of the four groups may turn to when it has
// nothing to do, with the block of those that take one. Embracing and healing
// are left out: they start when the player drops a villager on another.
struct Choice {
    int id;
    int block;
};
const Choice kChoices[] = {
    {1, 0},  {6, 0},  {8, 0},  {12, 0}, {13, 0}, {18, 0}, {19, 0}, {21, 0}, {22, 0}, {23, 0},  {24, 0},
    {46, 0}, {53, 0}, {79, 0}, {80, 0}, {85, 0}, {92, 0}, {93, 0}, {94, 0}, {99, 0}, {102, 0}, {25, 0},
    {26, 0}, {27, 0}, {28, 0}, {29, 0}, {30, 0}, {31, 0}, {32, 0}, {33, 0}, {34, 0}, {35, 0},  {36, 0},
    {37, 0}, {38, 0}, {39, 0}, {40, 0}, {41, 0}, {42, 0}, {43, 0}, {73, 0}, {74, 0}, {75, 0},  {76, 0},
    {77, 0}, {78, 0}, {3, 0},  {9, 1},  {11, 0}, {15, 0}, {16, 0}, {17, 0}, {61, 0}, {70, 0},  {71, 0},
    {84, 0}, {86, 2}, {87, 0}, {98, 0}, {107, 0}, {108, 0}, {109, 0}, {0, 0}, {5, 0}, {45, 0},
    {49, 0}, {50, 0}, {52, 0}, {54, 0}, {90, 0}, {95, 0}, {96, 0}, {97, 0}, {101, 0}, {103, 0},
    {104, 0}, {105, 0}};

TEST_F(VillageDayTest, FoundersCarryOutTheirBehavioursForADay) {
    plat::SeedRand(20261226u);
    Village().SpawnFounders();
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
            const Choice& c = kChoices[randN(static_cast<int>(std::size(kChoices)))];
            v->StartBehavior(c.id, CBehaviorArgs(c.block));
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

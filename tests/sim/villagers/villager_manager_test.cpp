/*
 * Checks the village's set of 150 villager slots as a whole: spawning, saving and loading,
 * drawing, selection and the searches for a partner, patient or body. Tests place villagers
 * straight into numbered slots with Adult, which takes the slot, the feet point and an age, then
 * ask Village() and compare slot numbers or pointers. Searches that return a slot answer -1 for
 * nobody, and those that return a pointer answer null. The camera, the draw queue and the debug
 * sink are shared beyond one test, so tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/camera.h"
#include "game/draw_queue.h"
#include "tests/sim/villagers/village_fixture.h"

namespace {

using village_test::VillageFixture;

class ManagerTest : public VillageFixture {
protected:
    // Four bytes longer than the manager may use and filled with 0xAB, so a byte that was never
    // written, or a write past the end, can be told from saved data.
    std::vector<uint8_t> region = std::vector<uint8_t>(CVillagerManager::kRegionSize + 4, 0xAB);
};

TEST_F(ManagerTest, SpawningTakesTheFirstFreeSlotUntilAllAreUsed) {
    EXPECT_EQ(Village().Spawn(-1, -1, 0, -1, -1), 0);
    EXPECT_EQ(Village().Spawn(-1, -1, 0, -1, -1), 1);
    // Freeing slot 0 while slot 1 stays in use shows that the search starts from the bottom each
    // time: the next spawn gets 0, not 2.
    Village().GetVillager(0)->SetActive(false);
    EXPECT_EQ(Village().Spawn(-1, -1, 0, -1, -1), 0);
    for (int i = 2; i < CVillagerManager::kSlots; ++i) ASSERT_EQ(Village().Spawn(-1, -1, 0, -1, -1), i);
    EXPECT_EQ(Village().Spawn(-1, -1, 0, -1, -1), -1);
    // A twin needs a slot of its own, so a full village refuses it just as it refuses a spawn.
    EXPECT_EQ(Village().SpawnTwin(*Village().GetVillager(3)), -1);
    EXPECT_EQ(Village().CountInUse(), 150);
    // 150 is one past the last slot and -1 is what a failed spawn returns; both must simply count
    // as not in use.
    EXPECT_FALSE(Village().IsSlotInUse(150));
    EXPECT_FALSE(Village().IsSlotInUse(-1));
}

TEST_F(ManagerTest, TheFoundersAreSevenAndOneGrownWomanIsExpectingAGrownMansChild) {
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        // Init empties the village between rounds; without it the seven founders of each round
        // would add up.
        Village().Init();
        Village().SpawnFounders();
        ASSERT_EQ(Village().CountInUse(), 7);
        int mothers = 0;
        for (int slot = 0; slot < 7; ++slot) {
            const CVillager& v = *Village().GetVillager(slot);
            if (!v.GetPhysiology().IsPregnant()) continue;
            ++mothers;
            EXPECT_TRUE(v.GetIdentity().IsFemale());
            EXPECT_GE(v.GetIdentity().GetAge(), 360);
            EXPECT_EQ(v.GetCarriedItem(), kItemBaby);
            bool fatherFound = false;
            for (int other = 0; other < 7; ++other) {
                const CVillagerIdentity& man = Village().GetVillager(other)->GetIdentity();
                // The mother stores only the father's name and family, not his slot, so he is
                // found by comparing both with every founder. One match is enough.
                fatherFound |= man.IsMale() && man.GetAge() >= 360 &&
                               man.GetFamilyIndex() == v.GetIdentity().GetBabyFatherFamily() &&
                               std::strcmp(man.GetName(), v.GetIdentity().GetBabyFatherName()) == 0;
            }
            EXPECT_TRUE(fatherFound);
        }
        EXPECT_EQ(mothers, 1);
        // Seven slots are in use, and the baby being carried counts as the eighth head.
        EXPECT_EQ(Village().GetPopulation(), 8);
    }
}

TEST_F(ManagerTest, SaveThenLoadPacksTheVillagersIntoTheFirstSlots) {
    for (int slot : {3, 9, 40}) Adult(slot, 500 + slot, 600, 300 + slot);
    class Effect : public CVillagerAttachment {} effect;
    // Gives one villager a running effect, so that the save has something to end.
    Village().GetVillager(9)->AddTimedEffect(&effect, 1, 0, 0, 0);
    ASSERT_TRUE(Village().SaveTo(region.data(), CVillagerManager::kRegionSize));
    // Saving changes the live villager too: its timed effects are gone afterwards.
    EXPECT_EQ(Village().GetVillager(9)->GetTimedEffectCount(), 0);
    // Records are 284 bytes each and start with 1. Slots 3, 9 and 40 are written back to back at
    // 0, 284 and 568, so the end byte falls at 852.
    for (int n = 0; n < 3; ++n) EXPECT_EQ(region[n * 284], 1);
    EXPECT_EQ(region[3 * 284], 0);  // the end byte
    EXPECT_EQ(region[3 * 284 + 1], 0xAB);

    ASSERT_TRUE(Village().LoadFrom(region.data(), CVillagerManager::kRegionSize));
    EXPECT_EQ(Village().CountInUse(), 3);
    // Each age was set to 300 plus the old slot, so the ages show that slots 3, 9 and 40 became 0,
    // 1 and 2 in that order.
    int ages[3] = {303, 309, 340};
    for (int n = 0; n < 3; ++n) {
        EXPECT_TRUE(Village().IsSlotInUse(n));
        EXPECT_EQ(Village().GetVillager(n)->GetIdentity().GetAge(), ages[n]);
        // The stored index follows the new slot, not the one the villager was saved from.
        EXPECT_EQ(Village().GetVillager(n)->GetIndex(), n);
    }
    EXPECT_FALSE(Village().IsSlotInUse(9));

    // Saved again, the bytes are the same.
    std::vector<uint8_t> again(region.size(), 0xAB);
    Village().SaveTo(again.data(), CVillagerManager::kRegionSize);
    // Compares three records and the end byte, 853 bytes; what lies behind the end byte is not
    // written by a save.
    EXPECT_EQ(std::memcmp(again.data(), region.data(), 3 * 284 + 1), 0);
}

TEST_F(ManagerTest, AFullVillageFillsTheRegionWithoutAnEndByte) {
    for (int i = 0; i < CVillagerManager::kSlots; ++i) Adult(i, 500, 600, 300 + i);
    ASSERT_TRUE(Village().SaveTo(region.data(), CVillagerManager::kRegionSize));
    EXPECT_EQ(region[CVillagerManager::kRegionSize], 0xAB);  // the next region is untouched
    ASSERT_TRUE(Village().LoadFrom(region.data(), CVillagerManager::kRegionSize));
    EXPECT_EQ(Village().CountInUse(), 150);
    // The last villager was given 300 + 149 = 449, so the final record was read as well.
    EXPECT_EQ(Village().GetVillager(149)->GetIdentity().GetAge(), 449);
}

TEST_F(ManagerTest, AShortRegionIsRefusedAndLeavesTheVillageEmpty) {
    Adult(0, 500, 600);
    Adult(1, 500, 600);
    Village().SaveTo(region.data(), CVillagerManager::kRegionSize);
    // 100 bytes cannot hold one record. The two villagers present before the call are gone after
    // it, so a refused load does not keep the old village.
    EXPECT_FALSE(Village().LoadFrom(region.data(), 100));
    EXPECT_EQ(Village().CountInUse(), 0);
    EXPECT_FALSE(Village().SaveTo(region.data(), 100));
    // Any first byte but 0 marks a stored villager.
    region[284] = 7;
    // The village was empty at the refused save. Had that save written its end byte at 0, this
    // load would find nobody instead of 2.
    EXPECT_TRUE(Village().LoadFrom(region.data(), CVillagerManager::kRegionSize));
    EXPECT_EQ(Village().CountInUse(), 2);
}

TEST_F(ManagerTest, DrawKeysByState) {
    Paint(1000, 1000, 1200, 1200, 0, eMaterial_DeepWater);
    CVillager* walker = Adult(0, 500, 600);
    CVillager* swimmer = Adult(1, 1100, 1100);
    CVillager* held = Adult(2, 1100, 1100);
    // Over the same water as the swimmer, so the expected layer 9 shows that being held outranks
    // swimming.
    held->SetHeld(true);
    CVillager* dead = Adult(3, 500, 600);
    dead->GetPhysiology().SetHealth(0, 0);
    CVillager* rider = Adult(4, 500, 700);
    rider->SetDrawLayer(7);
    struct Case {
        CVillager* v;
        int layer, depth;
    };
    // A walker's depth is the y of its feet. A swimmer's is the sprite's top, 55 above the feet,
    // plus 18: 1100 - 55 + 18 = 1063. Held and dead villagers get depth 0, and a draw layer set by
    // hand replaces the usual one but keeps the feet depth.
    for (Case c : {Case{walker, 6, 600}, Case{swimmer, 2, 1100 - 55 + 18}, Case{held, 9, 0}, Case{dead, 4, 0},
                   Case{rider, 7, 700}}) {
        int layer = -1, depth = -1;
        Village().GetDrawKey(*c.v, &layer, &depth);
        EXPECT_EQ(layer, c.layer) << c.v->GetIndex();
        EXPECT_EQ(depth, c.depth) << c.v->GetIndex();
    }
}

TEST_F(ManagerTest, OnlyVillagersInTheViewAreQueuedAtFullSize) {
    CCamera::GetInstance().JumpTo(300, 300);
    Adult(0, 800, 600);                   // inside the view (505..1095, 305..780)
    CVillager* corner = Adult(1, 0, 0);   // sprite (470, 260)-(510, 325): its bottom right is inside
    // SetX and SetY move the sprite's top left corner, while Adult takes the feet point.
    corner->SetX(470);
    corner->SetY(260);
    Adult(2, 1600, 1600);                 // far away
    CVillager* hidden = Adult(3, 800, 600);
    hidden->SetBodyPosition(eBodyPosition_Hidden);
    CDrawQueue& queue = CDrawQueue::GetInstance();
    queue.Begin(0, 0, 1.0f);
    Village().QueueDraw();
    EXPECT_EQ(queue.GetCount(), 2);
    queue.Begin(0, 0, 0.5f);
    Village().QueueDraw();
    // Begin starts the count anew. At half size the far villager is queued too, while the hidden
    // one still stays out.
    EXPECT_EQ(queue.GetCount(), 3);
    queue.Begin(0, 0, 1.0f);
    CCamera::GetInstance().Reset();
}

TEST_F(ManagerTest, SelectionAndQueries) {
    CVillager* a = Adult(0, 500, 600);
    CVillager* b = Adult(1, 520, 600);
    b->GetIdentity().SetSex(1);
    Village().Select(a);
    EXPECT_EQ(Village().GetSelectedVillager(), a);
    // Selecting also stores the slot number in the game object; -1 there means no selection.
    EXPECT_EQ(Game()->GetSelectedVillager(), 0);
    Village().SelectByIndex(1);
    EXPECT_FALSE(a->IsSelected());
    EXPECT_EQ(Village().GetSelectedVillager(), b);
    b->SetHeld(true);
    Village().DeselectAll();
    EXPECT_EQ(Village().GetSelectedVillager(), nullptr);
    EXPECT_FALSE(b->IsHeld());
    EXPECT_EQ(Game()->GetSelectedVillager(), -1);

    EXPECT_EQ(Village().PickMate(*a), 1);
    // A conception age rules b out as a mate, and there is no other candidate.
    b->GetPhysiology().SetConceptionAge(400);
    EXPECT_EQ(Village().PickMate(*a), -1);

    EXPECT_FALSE(Village().HasChief());
    b->GetPhysiology().SetChief(true);
    EXPECT_EQ(Village().GetChief(), b);

    b->PlanToWait(5, eBodyPosition_Sitting);
    ruaPoint feet = b->GetFeetPoint();
    // The reach is 40 across and 50 up or down, both included; 41 across already misses.
    EXPECT_EQ(Village().FindWaitingVillagerNear(a, feet.x + 40, feet.y - 50), b);
    EXPECT_EQ(Village().FindWaitingVillagerNear(a, feet.x + 41, feet.y), nullptr);
    // The sprite is 40 by 65, so 10 to the left and 75 down are both 10 outside it and still hit.
    // The last argument is the villager to leave out.
    EXPECT_EQ(Village().FindWaitingVillagerAt(b->GetX() - 10, b->GetY() + 75, a), b);
    EXPECT_EQ(Village().FindWaitingVillagerAt(b->GetX(), b->GetY(), b), nullptr);

    EXPECT_EQ(Village().FindDeadBody(), -1);
    a->GetPhysiology().SetHealth(0, 1);
    EXPECT_EQ(Village().FindDeadBody(), 0);
    {
        // Only a loaded record can keep its body.
        CVillagerSaveRecord record;
        a->Save(record);
        // Byte 212 marks a body that is kept. The villager is still dead after loading, but no
        // longer reported as a body to deal with.
        record.bytes[212] = 1;
        a->Load(record);
    }
    EXPECT_EQ(Village().FindDeadBody(), -1);

    b->GetPhysiology().SetSick(1);
    EXPECT_EQ(Village().PickSickVillager(*a), 1);
    EXPECT_EQ(Village().PickSickVillager(*b), -1);  // standing on the healer's spot

    a->StartBehavior(91);
    EXPECT_EQ(Village().FindVillagerInBehavior(91), a);
    EXPECT_EQ(Village().FindVillagerInBehavior(92), nullptr);
}

TEST_F(ManagerTest, APlaymateIsAnotherHealthyChildWithEmptyHands) {
    CVillager* child = Adult(0, 500, 600, 100);
    CVillager* other = Adult(1, 520, 600, 120);
    Adult(2, 540, 600, 400);
    other->SetCarriedItem(5);
    EXPECT_EQ(Village().FindPlaymate(*child), -1);
    // -1 means empty hands. The villager aged 400 is no child and so is not picked in either call.
    other->SetCarriedItem(-1);
    EXPECT_EQ(Village().FindPlaymate(*child), 1);
}

// The sink is a lambda without captures, so it can only reach a variable that outlives the test
// body.
std::vector<std::string> g_debugLines;

TEST_F(ManagerTest, TheDebugPageDescribesTheSelectedVillager) {
    SetDebugPrintSink([](const char* line) { g_debugLines.push_back(line); });
    Village().PrintDebugInfo();
    EXPECT_TRUE(g_debugLines.empty());
    CVillager* v = Adult(4, 500, 600);
    v->PlanToGo(900, 600, 100, ePriority_Normal);
    v->PlanToWait(3, eBodyPosition_Sitting);
    v->StartNewBehavior();
    Village().Select(v);
    Village().PrintDebugInfo();
    SetDebugPrintSink(nullptr);
    // The position is the sprite's corner, the feet minus (20, 55): 500 - 20 = 480 and 600 - 55 =
    // 545. Action 3 is the walk and 2 the wait behind it; -1 means no scripted behaviour.
    std::vector<std::string> expected = {"Pos: 480, 545", "FeetPos: 500, 600", "Current behavior: -1",
                                         "Current action: 3", "Next action: 2",
                                         "Frame: " + std::to_string(v->GetBodyFrame())};
    EXPECT_EQ(g_debugLines, expected);
}

}  // namespace

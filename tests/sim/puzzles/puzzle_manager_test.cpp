// The puzzle manager: counters and completion, the objects it calls and the
// puzzle area it writes and reads back byte for byte.
#include <gtest/gtest.h>

#include <vector>

#include "engine/byte_io.h"
#include "game/draw_queue.h"
#include "tests/sim/puzzles/puzzle_harness.h"

namespace {

using puzzle_test::PuzzleHarness;
using puzzle_test::RecordingPuzzle;

// These tests drive the puzzle manager singleton through its counters, its object slots and its
// saved area. RecordingPuzzle objects stand in for the real puzzles, so a call reaching a slot
// shows up as a number or a key in the recorder. The recorders are locals of each test and the
// manager is given their addresses. The harness therefore empties the slots in TearDown before it
// resets the progress parts, otherwise the reset could call an object that is gone.
class PuzzleManagerTest : public PuzzleHarness {
protected:
    CPuzzleManager& Puzzles() { return CPuzzleManager::GetInstance(); }
    // The buffer starts as zeros, so a byte that Save skips reads back as 0. The room check is an
    // EXPECT because a fatal ASSERT cannot be used in a function that returns a value.
    std::vector<uint8_t> SavedArea() {
        std::vector<uint8_t> area(CPuzzleManager::kAreaSize, 0);
        EXPECT_TRUE(Puzzles().Save(area.data(), area.size()));
        return area;
    }
};

TEST_F(PuzzleManagerTest, AdvanceCompletesAtTheRequirementAndCallsTheObjectOnce) {
    RecordingPuzzle doorKeys;
    Puzzles().SetObject(CPuzzleManager::eObject_DoorKeys, &doorKeys);
    // This is the harness's clock, not the manager's counter. An incomplete puzzle reports time 0,
    // so the clock has to be past 0 for the recorded time to prove anything.
    Advance(500);
    Puzzles().Advance(ePuzzle_Door);
    Puzzles().Advance(ePuzzle_Door);
    EXPECT_EQ(doorKeys.completions, 0);
    EXPECT_FALSE(Puzzles().IsComplete(ePuzzle_Door));
    EXPECT_EQ(Puzzles().GetCompletionTime(ePuzzle_Door), 0u);
    Puzzles().Advance(ePuzzle_Door);
    EXPECT_EQ(doorKeys.completions, 1);
    EXPECT_TRUE(Puzzles().IsComplete(ePuzzle_Door));
    EXPECT_EQ(Puzzles().GetCompletionTime(ePuzzle_Door), CGameSpeed::GetInstance().GetClock());
    EXPECT_NE(Puzzles().GetCompletionTime(ePuzzle_Door), 0u);
    // A completed id stays as it is.
    Puzzles().Advance(ePuzzle_Door);
    EXPECT_EQ(doorKeys.completions, 1);
    EXPECT_EQ(Puzzles().GetCount(ePuzzle_Door), 3);
    EXPECT_EQ(Puzzles().CountComplete(), 1);
    EXPECT_EQ(Puzzles().CountCompleteMain(), 0) << "the door is not one of the sixteen";
}

TEST_F(PuzzleManagerTest, PercentRemainingAndIdsOutOfRange) {
    // The expected values follow from count against requirement: 350 fits a requirement of 700 as
    // 50 percent, and 4 of 5 is 80 percent with 1 left.
    for (int i = 0; i < 350; ++i) Puzzles().Advance(ePuzzle_RosterOfTheDead);
    for (int i = 0; i < 4; ++i) Puzzles().Advance(ePuzzle_AlchemyLab);
    EXPECT_EQ(Puzzles().GetPercent(ePuzzle_RosterOfTheDead), 50);
    EXPECT_EQ(Puzzles().GetPercent(ePuzzle_AlchemyLab), 80);
    EXPECT_EQ(Puzzles().GetRemaining(ePuzzle_AlchemyLab), 1);
    // The value goes into the count itself: 900 comes back from GetCount unchanged.
    Puzzles().SetRemaining(ePuzzle_Ruins, 900);
    EXPECT_EQ(Puzzles().GetCount(ePuzzle_Ruins), 900);
    Puzzles().Retreat(ePuzzle_Beehive);
    Puzzles().Retreat(ePuzzle_Beehive);
    EXPECT_EQ(Puzzles().GetCount(ePuzzle_Beehive), -1) << "a retreat from 0 reaches -1 and stops there";
    // One id lies below the range and one just past the last id, 25. The low 16 bits of 0x10002
    // are the valid id 2, so these calls must check the whole number and not mask it as DrawSprite
    // does.
    for (int id : {-1, 26, 0x10002}) {
        Puzzles().Advance(id);
        Puzzles().Retreat(id);
        Puzzles().SetRemaining(id, 5);
        Puzzles().ResetPuzzle(id);
        Puzzles().OnVillagerAction(id, nullptr, 1);
        EXPECT_FALSE(Puzzles().IsComplete(id));
        EXPECT_EQ(Puzzles().GetPercent(id), 0);
        EXPECT_EQ(Puzzles().GetRemaining(id), 0);
        EXPECT_EQ(Puzzles().GetCompletionTime(id), 0u);
    }
}

TEST_F(PuzzleManagerTest, ResetsBroadcastsAndSpriteKeysReachTheRightObjects) {
    RecordingPuzzle huts, doorKeys, lab;
    Puzzles().SetObject(CPuzzleManager::eObject_Huts, &huts);
    Puzzles().SetObject(CPuzzleManager::eObject_DoorKeys, &doorKeys);
    Puzzles().SetObject(CPuzzleManager::eObject_AlchemyLab, &lab);
    Advance(100);
    Puzzles().Advance(ePuzzle_Beehive);
    Puzzles().ResetAll();
    // ResetAll goes through the ids, so an object serving several ids is reset once for each. The
    // broadcasts further down go through the objects instead; by id, the huts would count 20 calls
    // there, not 4.
    EXPECT_EQ(huts.resets, 5) << "ids 21-25";
    EXPECT_EQ(doorKeys.resets, 4) << "ids 12, 13, 14 and 19";
    EXPECT_EQ(lab.resets, 1);
    EXPECT_FALSE(Puzzles().IsComplete(ePuzzle_Beehive));
    EXPECT_EQ(Puzzles().GetCompletionTime(ePuzzle_Beehive), 0u);

    Puzzles().Advance(ePuzzle_Beehive);
    Puzzles().ResetPuzzle(ePuzzle_Beehive);
    EXPECT_EQ(Puzzles().GetCount(ePuzzle_Beehive), 0);
    EXPECT_NE(Puzzles().GetCompletionTime(ePuzzle_Beehive), 0u) << "a single reset keeps the time";

    Puzzles().UpdateAll();
    Puzzles().QueueDrawAll();
    Puzzles().ApplyAllToWorld();
    Puzzles().LoadResourcesAll();
    EXPECT_EQ(huts.updates + huts.queues + huts.applies + huts.resourceLoads, 4) << "once per object, not per id";

    // The low 16 bits choose the object, here id 2, the lab. The object still receives the whole
    // key, upper bits included.
    Puzzles().DrawSprite(0x10002);
    Puzzles().DrawSprite(0x03010016);  // a hut's part: the low 16 bits are id 22
    EXPECT_EQ(lab.drawnKeys, std::vector<int>{0x10002});
    EXPECT_EQ(huts.drawnKeys, std::vector<int>{0x03010016});
    // The draw queue's puzzle entries reach the manager.
    CDrawQueue& queue = CDrawQueue::GetInstance();
    queue.Begin(0, 0, 1.0f);
    queue.Add(eDraw_PuzzleSprite, 0x20002, 5, 10);
    queue.Flush();
    EXPECT_EQ(lab.drawnKeys.back(), 0x20002);

    CVillager* v = Adult(3, 500, 500);
    // The clam key is one of the ids served by the door keys object, so the action lands there
    // with villager and parameter unchanged.
    Puzzles().OnVillagerAction(ePuzzle_ClamKey, v, 7);
    EXPECT_EQ(doorKeys.lastVillager, v);
    EXPECT_EQ(doorKeys.params, std::vector<int>{7});
}

TEST_F(PuzzleManagerTest, AFreshGameSavesItsCountersAndRecordsAndReadsThemBack) {
    std::vector<uint8_t> area = SavedArea();
    ByteReader in(area.data(), area.size());
    EXPECT_EQ(in.U32(0), 685u);
    // The stamp fills bytes 0 to 3. With no objects installed and no counter moved, the rest must
    // be zero.
    for (size_t i = 4; i < area.size(); ++i) ASSERT_EQ(area[i], 0) << i;
    Puzzles().Advance(ePuzzle_Sharks);
    for (int i = 0; i < 3; ++i) Puzzles().Advance(ePuzzle_Fire);
    area = SavedArea();
    Puzzles().ResetAll();
    ASSERT_TRUE(Puzzles().Load(area.data(), area.size()));
    EXPECT_TRUE(Puzzles().IsComplete(ePuzzle_Sharks));
    EXPECT_EQ(Puzzles().GetCount(ePuzzle_Fire), 3);
    // ResetAll wiped the state in between, so an identical second save shows that Load restored
    // what Save writes.
    EXPECT_EQ(SavedArea(), area);
}

TEST_F(PuzzleManagerTest, RecordsOfObjectsNotBuiltYetKeepEveryLoadedByte) {
    // Arbitrary bytes everywhere, the stamp first.
    std::vector<uint8_t> file(CPuzzleManager::kAreaSize);
    uint32_t x = 12345;
    // A fixed seed gives the same bytes on every run. The shift takes the higher bits because the
    // low bits of such a generator repeat quickly.
    for (uint8_t& b : file) b = static_cast<uint8_t>((x = x * 1103515245u + 12345u) >> 16);
    ByteWriter(file.data(), file.size()).U32(0, 685);
    ASSERT_TRUE(Puzzles().Load(file.data(), file.size()));
    // Written over the file's own bytes, the area comes back unchanged.
    std::vector<uint8_t> again = file;
    ASSERT_TRUE(Puzzles().Save(again.data(), again.size()));
    EXPECT_EQ(again, file);
    // Over zeros, the placeholders' bytes and everything after 689 stay zero.
    std::vector<uint8_t> fresh = SavedArea();
    // Save leaves these offsets alone: byte 212 keeps the file's value in the first save and stays
    // 0 in this one.
    const int placeholders[] = {212, 289, 290, 303, 304, 586};
    for (int i = 0; i < 689; ++i) {
        bool placeholder = false;
        for (int p : placeholders) placeholder = placeholder || p == i;
        ASSERT_EQ(fresh[i], placeholder ? 0 : file[i]) << i;
    }
    for (size_t i = 689; i < fresh.size(); ++i) ASSERT_EQ(fresh[i], 0) << i;
}

TEST_F(PuzzleManagerTest, ABadStampOrAFailingRecordRefusesTheArea) {
    RecordingPuzzle statue(16), orchard(96);
    statue.fill = 7;
    Puzzles().SetObject(CPuzzleManager::eObject_PrincessStatue, &statue);
    for (int i = 0; i < 3; ++i) Puzzles().Advance(ePuzzle_Fire);
    std::vector<uint8_t> area = SavedArea();
    Puzzles().ResetAll();
    // Completed after the area was saved, so the refused load can be told from one that went
    // through: the beehive would be lost and the fire would stand at 3.
    Puzzles().Advance(ePuzzle_Beehive);
    std::vector<uint8_t> wrong = area;
    ByteWriter(wrong.data(), wrong.size()).U32(0, 684);
    EXPECT_FALSE(Puzzles().Load(wrong.data(), wrong.size()));
    EXPECT_TRUE(Puzzles().IsComplete(ePuzzle_Beehive)) << "nothing changed";
    EXPECT_EQ(Puzzles().GetCount(ePuzzle_Fire), 0);
    EXPECT_FALSE(Puzzles().Load(area.data(), 100)) << "an area too short for its counters";

    // A record that fails: the counters and the records before it stay applied.
    Puzzles().SetObject(CPuzzleManager::eObject_Orchard, &orchard);
    orchard.failLoad = true;
    EXPECT_FALSE(Puzzles().Load(area.data(), area.size()));
    EXPECT_EQ(Puzzles().GetCount(ePuzzle_Fire), 3);
    EXPECT_EQ(statue.lastLoaded, std::vector<uint8_t>(16, 7));
    // Every record must fit in what is left of the area.
    orchard.failLoad = false;
    // The recorder no longer fails by itself, so only the room can refuse it. A record of 96 bytes
    // would have to start at 304 or earlier to fit in 400.
    EXPECT_FALSE(Puzzles().Load(area.data(), 400)) << "the orchard's record would run past the end";
}

TEST_F(PuzzleManagerTest, SavingStopsWhenTheRoomRunsOut) {
    // The buffer is larger than either room passed to Save, so a write past the room lands in
    // memory the test owns and changes the 0xEE marker at 250.
    std::vector<uint8_t> area(300, 0xEE);
    EXPECT_FALSE(Puzzles().Save(area.data(), 220)) << "the records do not fit";
    EXPECT_FALSE(Puzzles().Save(area.data(), 100)) << "not even the counters fit";
    EXPECT_EQ(area[250], 0xEE) << "nothing is written past the room";
}

}  // namespace

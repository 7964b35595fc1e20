// The sun disk: the disk's turns, the bright beam that triggers it, the
// beam's cycle once the door is open, the ghost fading in and out, and the
// record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/byte_io.h"
#include "sim/puzzles/sun_disk_puzzle.h"
#include "sim/world/particles.h"
#include "tests/sim/puzzles/puzzle_harness.h"

namespace {

using puzzle_test::PuzzleHarness;
using Disk = CSunDiskPuzzle;

// The fixture registers the disk and resets it, after which the tests count on the disk at
// position 1 and a dark beam. Update moves beam and ghost by frames, while the timers follow the
// game clock, which stands still until Advance.
class SunDiskTest : public PuzzleHarness {
protected:
    void SetUp() override {
        PuzzleHarness::SetUp();
        CPuzzleManager::GetInstance().SetObject(CPuzzleManager::eObject_SunDisk, &disk);
        // Comes after the registration, so that the reset reaches this disk and clears what an
        // earlier test left in the singleton.
        CPuzzleManager::GetInstance().ResetAll();
    }
    static void OpenDoor() {
        while (!CPuzzleManager::GetInstance().IsComplete(ePuzzle_Door)) CPuzzleManager::GetInstance().Advance(ePuzzle_Door);
    }
    // Frames until the beam has reached full strength; how many it took.
    int Brighten() {
        // The frames == 0 part lets one Update run while the beam is idle, since that frame starts
        // the rise. From then on the loop lasts as long as the beam opens. A beam already fading
        // gives 0, and one that won't start ends the loop after a single frame.
        int frames = 0;
        while (disk.IsOpening() || (!disk.IsClosing() && frames == 0)) {
            disk.Update();
            ++frames;
        }
        return frames;
    }
    Disk& disk = Disk::GetInstance();
};

TEST_F(SunDiskTest, TheDiskTurnsOneTwoAndTriggersOnlyUnderABrightBeam) {
    // From 1 the disk steps down and wraps: 1 to 0, 0 to 2, 2 to 1, 1 to 0. It lands on 0 twice in
    // the dark without completing anything.
    const int cycle[] = {0, 2, 1, 0};
    for (int position : cycle) {
        disk.TurnDisk();
        EXPECT_EQ(disk.GetDiskPosition(), position);
    }
    EXPECT_FALSE(CPuzzleManager::GetInstance().IsComplete(ePuzzle_SunDisk)) << "no beam";
    // Back at 1: from 1 to 0 under 0.75 nothing, under 0.76 the ghost shows.
    disk.TurnDisk();
    disk.TurnDisk();
    // The limit itself is not bright enough. The next turn reaches 0 and does nothing, so two more
    // turns are needed to get back to 1 for the try at 0.76.
    disk.SetSunbeam(0.75f);
    disk.TurnDisk();
    EXPECT_FALSE(disk.IsBeamOn());
    disk.TurnDisk();
    disk.TurnDisk();
    disk.SetSunbeam(0.76f);
    disk.TurnDisk();
    EXPECT_TRUE(disk.IsBeamOn());
    EXPECT_TRUE(CPuzzleManager::GetInstance().IsComplete(ePuzzle_SunDisk));
    EXPECT_EQ(disk.GetGhostTimer().Get(), getGameClock() + 120);
    while (CTipManager::GetInstance().Poll(0, nullptr) != -1) {
    }
    EXPECT_EQ(Bubbles(), std::vector<int>{715});
    // Again after completion: only the ghost shows again.
    Advance(500);
    // 500 seconds on, the first timer has long run out, so an end of now + 120 can only come from
    // a fresh start.
    disk.Trigger();
    EXPECT_EQ(disk.GetGhostTimer().Get(), getGameClock() + 120);
    EXPECT_EQ(CPuzzleManager::GetInstance().GetCount(ePuzzle_SunDisk), 1);
}

TEST_F(SunDiskTest, TheBeamRisesFadesAndPausesOnceTheDoorIsOpen) {
    // 300 frames are more than the 200 or so a full rise takes, so a beam still at 0 is held back,
    // not slow.
    for (int frame = 0; frame < 300; ++frame) disk.Update();
    EXPECT_EQ(disk.GetSunbeam(), 0.0f) << "dark behind the closed door";
    EXPECT_EQ(QueuedKeys(disk), std::vector<int>{0x3000f});

    OpenDoor();
    const int rising = Brighten();
    // About 0.005 a frame; the small margin allows for the starting frame and float rounding.
    EXPECT_GE(rising, 200);
    EXPECT_LE(rising, 202);
    EXPECT_EQ(disk.GetSunbeam(), 1.0f);
    EXPECT_FALSE(disk.IsBeamOn()) << "the disk stood at 1";
    EXPECT_EQ(QueuedKeys(disk), (std::vector<int>{0x3000f, 0x2000f}));
    int fading = 0;
    while (disk.IsClosing()) {
        disk.Update();
        ++fading;
    }
    // Fading takes five times as long as rising, about 0.001 a frame.
    EXPECT_GE(fading, 1000);
    EXPECT_LE(fading, 1002);
    EXPECT_EQ(disk.GetSunbeam(), 0.0f);
    EXPECT_EQ(disk.GetPauseTimer().Get(), getGameClock() + 180);
    // The clock has not moved since the pause began, so this frame must not start a new rise; 181
    // seconds later the 180 are over.
    disk.Update();
    EXPECT_FALSE(disk.IsOpening()) << "the pause";
    Advance(181);
    disk.Update();
    EXPECT_TRUE(disk.IsOpening());
}

// With the disk left at position 0, the next full beam triggers by itself.
TEST_F(SunDiskTest, AFullBeamOnTheDiskAtZeroShowsTheGhostWhichFadesInAndOut) {
    OpenDoor();
    // Turned in the dark, which triggers nothing. The trigger comes from the beam reaching full
    // strength over position 0, with no further turn.
    disk.TurnDisk();
    ASSERT_EQ(disk.GetDiskPosition(), 0);
    Brighten();
    EXPECT_TRUE(disk.IsBeamOn());
    EXPECT_TRUE(CPuzzleManager::GetInstance().IsComplete(ePuzzle_SunDisk));
    const std::vector<int> keys = QueuedKeys(disk);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), 0x1000f), 1);

    // The ghost gains about 0.005 a frame, so 199 frames leave it just short of 1, and the five
    // after that show it stops at exactly 1.
    for (int frame = 0; frame < 199; ++frame) disk.Update();
    EXPECT_LT(disk.GetGhost(), 1.0f);
    for (int frame = 0; frame < 5; ++frame) disk.Update();
    EXPECT_EQ(disk.GetGhost(), 1.0f);
    // Sparkles about it on draws below 5, at (194 + R40, 427 + R65).
    CParticles::GetInstance().Clear();
    // 4 is the highest draw that still makes a sparkle, and 39 and 64 are the highest offsets,
    // giving (233, 491). The 5 in the next frame makes none, so the count stays at 1.
    Draws({4, 39, 64});
    disk.Update();
    Draws({5});
    disk.Update();
    ASSERT_EQ(CParticles::GetInstance().CountKind(2), 1);
    // The script holds no draws for the long fade that follows.
    draws.reset();
    // After its two minutes the ghost fades, then leaves.
    Advance(121);
    int fading = 0;
    while (disk.IsBeamOn()) {
        disk.Update();
        ++fading;
    }
    EXPECT_GE(fading, 200);
    EXPECT_LE(fading, 202);
    EXPECT_EQ(disk.GetGhost(), 0.0f);
}

TEST_F(SunDiskTest, TheRecordKeepsTheDiskAndTheGhostAndClampsWhatItCannotMean) {
    // The beam is not part of the record; a value other than 0 shows that Load darkens it.
    disk.SetSunbeam(0.5f);
    std::vector<uint8_t> record(Disk::kRecordSize);
    ByteWriter w(record.data(), record.size());
    w.I32(0, 2);
    w.U32(4, 4321);
    w.F32(8, 0.25f);
    ASSERT_EQ(disk.Load(record.data(), Disk::kRecordSize), Disk::kRecordSize);
    EXPECT_EQ(disk.GetDiskPosition(), 2);
    EXPECT_EQ(disk.GetGhostTimer().Get(), 4321u);
    EXPECT_EQ(disk.GetGhost(), 0.25f);
    EXPECT_EQ(disk.GetSunbeam(), 0.0f) << "the beam starts again from dark";
    std::vector<uint8_t> saved(Disk::kRecordSize, 0xEE);
    EXPECT_EQ(disk.Save(saved.data(), Disk::kRecordSize - 1), 0);
    ASSERT_EQ(disk.Save(saved.data(), Disk::kRecordSize), Disk::kRecordSize);
    EXPECT_EQ(saved, record);

    // A position outside 0 to 2 is read as 1. The ghost is held between 0 and 1, so 2.0 becomes 1
    // and -0.5 becomes 0, and a NaN becomes 0. Such records are still accepted; a short one is
    // refused with -1.
    const struct {
        int32_t position;
        float ghost;
        int positionRead;
        float ghostRead;
    } cases[] = {{7, std::nanf(""), 1, 0.0f}, {-1, 2.0f, 1, 1.0f}, {0, -0.5f, 0, 0.0f}, {1, 1.0f, 1, 1.0f}};
    for (const auto& c : cases) {
        w.I32(0, c.position);
        w.F32(8, c.ghost);
        ASSERT_EQ(disk.Load(record.data(), Disk::kRecordSize), Disk::kRecordSize);
        EXPECT_EQ(disk.GetDiskPosition(), c.positionRead) << c.position;
        EXPECT_EQ(disk.GetGhost(), c.ghostRead) << c.ghost;
    }
    EXPECT_EQ(disk.Load(record.data(), Disk::kRecordSize - 1), -1);
}

}  // namespace

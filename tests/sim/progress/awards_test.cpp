// Awards keep the time they were first earned; the stores' awards and tips
// reach the awards and the tip manager.
#include <gtest/gtest.h>

#include <vector>

#include "engine/byte_io.h"
#include "sim/progress/progress_receiver.h"
#include "tests/sim/puzzles/puzzle_harness.h"

namespace {

// Grants awards both directly and through the stores' progress events, then checks the earned
// flags, the stored times and the saved bytes. The game clock is moved by hand between grants, so
// a time that stays put shows that a later grant was ignored. Flag and time are separate: a reset
// clears the first and keeps the second.
class AwardsTest : public puzzle_test::PuzzleHarness {
protected:
    CAwards& Awards() { return CAwards::GetInstance(); }
};

TEST_F(AwardsTest, OnlyTheFirstGrantCountsAndAResetKeepsTheTimes) {
    Advance(120);
    Awards().Award(eTheDoctorIsIn);
    const uint32_t first = Awards().GetAwardTime(eTheDoctorIsIn);
    EXPECT_EQ(first, CGameSpeed::GetInstance().GetClock());
    Advance(600);
    Awards().Award(eTheDoctorIsIn);
    EXPECT_EQ(Awards().GetAwardTime(eTheDoctorIsIn), first);
    EXPECT_EQ(Awards().CountAwarded(), 1);

    // With the flag cleared the next grant counts as a first one and overwrites the kept time, by
    // now 600 behind the clock.
    Awards().Reset();
    EXPECT_FALSE(Awards().IsAwarded(eTheDoctorIsIn));
    EXPECT_EQ(Awards().GetAwardTime(eTheDoctorIsIn), first);
    Awards().Award(eTheDoctorIsIn);
    EXPECT_GT(Awards().GetAwardTime(eTheDoctorIsIn), first) << "earned again after a new game: a new time";

    for (int id : {-1, 10, 1000}) {
        Awards().Award(id);
        EXPECT_FALSE(Awards().IsAwarded(id));
        EXPECT_EQ(Awards().GetAwardTime(id), 0u);
    }
    EXPECT_EQ(Awards().CountAwarded(), 1);
}

TEST_F(AwardsTest, TheRegionIsTakenAsItStandsAndWrittenBackByteForByte) {
    std::vector<uint8_t> region(CAwards::kRegionSize);
    // The filled pattern makes a padding byte that Save leaves out show up as 0.
    for (size_t i = 0; i < region.size(); ++i) region[i] = static_cast<uint8_t>(i * 37 + 3);
    ByteWriter w(region.data(), region.size());
    // A record is eight bytes, the flag first and the time four bytes in, so award 1 has its flag
    // at 8 and its time at 12. The 2 must come back as 2, not as 1.
    w.U8(0, 2);
    w.U8(8, 0);
    w.U32(12, 4242);
    ASSERT_TRUE(Awards().Load(region.data(), region.size()));
    EXPECT_TRUE(Awards().IsAwarded(0)) << "a flag of 2 reads as earned";
    EXPECT_FALSE(Awards().IsAwarded(1));
    EXPECT_EQ(Awards().GetAwardTime(1), 4242u);
    std::vector<uint8_t> saved(CAwards::kRegionSize, 0);
    ASSERT_TRUE(Awards().Save(saved.data(), saved.size()));
    EXPECT_EQ(saved, region);
    EXPECT_FALSE(Awards().Load(region.data(), 79));
}

TEST_F(AwardsTest, TheStoresTipsAndAwardsReachTheTipManagerAndTheAwards) {
    // The receiver has to be in place before the first Adjust, since the stores report through
    // whichever one is installed.
    CProgressEvents::Install(&CProgressReceiver::GetInstance());
    CFoodStore::GetInstance().Adjust(20000);
    CTechPoints::GetInstance().Adjust(1'000'000);
    CProgressEvents::Install(nullptr);
    EXPECT_TRUE(Awards().IsAwarded(eAbundantSecurity));
    EXPECT_TRUE(Awards().IsAwarded(eTechWonders));
    int key = -1, tip = 0;
    CTipManager::GetInstance().GetPending(0, &key, &tip);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(tip, 689) << "plenty of food";
}

}  // namespace

// The drop-target registry's order for the items several puzzles share, and
// what a release tells them all.
#include <gtest/gtest.h>

#include "sim/progress/drop_targets.h"
#include "sim/puzzles/alchemy_lab_puzzle.h"
#include "sim/puzzles/alchemy_table.h"
#include "sim/puzzles/aromatherapy_puzzle.h"
#include "sim/puzzles/potion_brewing.h"
#include "sim/puzzles/sharks_puzzle.h"
#include "sim/villagers/villager_ids.h"

namespace {

// Checks which handlers the drop-target registry lists for a carried item, and in what order. A
// handler's index is its turn, so the test compares the address of each puzzle's single instance
// at a given index.
CDropHandler* Handler(int item, int i) { return CDropTargets::GetInstance().GetHandler(item, i); }

TEST(DropTargets, TheHerbsAndTheStickAreOfferedInTheirOrder) {
    CDropTargets& targets = CDropTargets::GetInstance();
    for (int herb = eCarrying_Herb1; herb <= eCarrying_Herb7; ++herb) {
        // Only herb 3 has a third handler. The count is asserted first because the lookups by
        // index depend on it.
        ASSERT_EQ(targets.GetHandlerCount(herb), herb == eCarrying_Herb3 ? 3 : 2) << herb;
        EXPECT_EQ(Handler(herb, 0), &CAlchemyTable::GetInstance());
        EXPECT_EQ(Handler(herb, 1), &CPotionBrewing::GetInstance());
    }
    EXPECT_EQ(Handler(eCarrying_Herb3, 2), &CAromatherapyPuzzle::GetInstance());
    // The burners hear of the stick after the beehive.
    const int sticks = targets.GetHandlerCount(eCarrying_SmokingStick);
    // The burners are looked up as the last entry, whatever number comes before them; at least one
    // handler is needed to keep that index from becoming -1.
    ASSERT_GE(sticks, 1);
    EXPECT_EQ(Handler(eCarrying_SmokingStick, sticks - 1), &CAromatherapyPuzzle::GetInstance());
    for (int piece = eCarrying_AlchemyLabPiece1; piece <= eCarrying_AlchemyLabPiece5; ++piece) {
        ASSERT_EQ(targets.GetHandlerCount(piece), 1);
        EXPECT_EQ(Handler(piece, 0), &CAlchemyLabPuzzle::GetInstance());
    }
    ASSERT_EQ(targets.GetHandlerCount(eCarrying_SharkCharmerVial), 1);
    EXPECT_EQ(Handler(eCarrying_SharkCharmerVial, 0), &CSharksPuzzle::GetInstance());
}

}  // namespace

// The roster plaque and the ruins dig: deliveries at their piles (twice
// with the chief's help), the clutter that thins as the counters grow, the
// ruins' scaffolds, and the end of each.
#include <gtest/gtest.h>

#include <vector>

#include "sim/progress/drop_targets.h"
#include "sim/puzzles/clutter_puzzle.h"
#include "tests/sim/puzzles/puzzle_harness.h"

namespace {

using puzzle_test::PuzzleHarness;
using testing_support::MapBuilder;

// Fixture for the two clutter puzzles, the roster plaque and the ruins dig. SetUp paints the
// piles, hands both puzzles to the manager and resets the counters. The tests then either move a
// counter with SetCount, to look at one moment of the work, or send the villager through PutDown,
// to see whether a delivery counts.
class ClutterPuzzleTest : public PuzzleHarness {
protected:
    void SetUp() override {
        PuzzleHarness::SetUp();
        map.Ground(eMaterial_Grass);
        // The two piles, and another object beside the leaf pile.
        map.Rect(100, 100, 104, 104, MapBuilder::Cell(false, eMaterial_Soil, eObject_LeafPile));
        // Rect takes rows before columns, in cells of 8 pixels. Feet at (845, 820) are in column
        // 105, row 102, so on this object and just off the leaf pile, whose columns end at 104.
        map.Rect(100, 105, 104, 109, MapBuilder::Cell(false, eMaterial_Soil, eObject_RosterOfTheDead));
        map.Rect(120, 100, 124, 104, MapBuilder::Cell(false, eMaterial_Soil, eObject_StonePile));
        CPuzzleManager& puzzles = CPuzzleManager::GetInstance();
        // The puzzles are singletons that outlive a test, so they are registered and reset before
        // each one.
        puzzles.SetObject(CPuzzleManager::eObject_RosterOfTheDead, &roster);
        puzzles.SetObject(CPuzzleManager::eObject_RuinsDig, &ruins);
        puzzles.ResetAll();
        v = Adult(0, 820, 820);
    }
    // The villager lets the item go with its feet at (x, y).
    void PutDown(int item, int x, int y) {
        v->SetFeetPoint(x, y);
        // The raw setter only puts the item in hand; the delivery hangs on letting it go with
        // SetCarriedItem(-1), so the feet have to be in place before that.
        v->SetCarriedItemRaw(item);
        v->SetCarriedItem(-1);
    }
    // The manager stores what is still to do, not what is done: 350 of 700 is set as 350
    // remaining, 17 of 1800 as 1783.
    static void SetCount(int id, int count) {
        CPuzzleManager::GetInstance().SetRemaining(id, CPuzzleManager::kRequirement[id] - count);
    }

    CRosterOfTheDeadPuzzle& roster = CRosterOfTheDeadPuzzle::GetInstance();
    CRuinsDigPuzzle& ruins = CRuinsDigPuzzle::GetInstance();
    CVillager* v = nullptr;
};

TEST_F(ClutterPuzzleTest, TheClutterThinsAsTheCounterGrowsAndTheRuinsGetScaffolds) {
    struct Case {
        const char* what;
        CClutterPuzzle* puzzle;
        int id, count, pieces;
        std::vector<int> keys;
    };
    // The counts sit on the edges. The first ruins piece goes at 18, one hundredth of 1800, and
    // not at 17, while the last bush stays until the final delivery at 700.
    const Case cases[] = {
        {"roster at 0", &roster, ePuzzle_RosterOfTheDead, 0, 8, {0x10003}},
        {"roster at 350 of 700", &roster, ePuzzle_RosterOfTheDead, 350, 4, {0x10003}},
        {"roster at 699", &roster, ePuzzle_RosterOfTheDead, 699, 1, {0x10003}},
        {"roster uncovered", &roster, ePuzzle_RosterOfTheDead, 700, 0, {}},
        {"ruins at 17 of 1800", &ruins, ePuzzle_Ruins, 17, 10, {0x10006}},
        {"ruins at 18", &ruins, ePuzzle_Ruins, 18, 9, {0x10006, 0x20006}},
        {"ruins at 900", &ruins, ePuzzle_Ruins, 900, 5, {0x10006, 0x30006, 0x20006}},
        {"ruins dug out", &ruins, ePuzzle_Ruins, 1800, 0, {}},
    };
    for (const Case& c : cases) {
        SetCount(c.id, c.count);
        EXPECT_EQ(c.puzzle->CountPiecesShown(), c.pieces) << c.what;
        // The vectors are compared in order too: at 900 the key 0x30006 comes between the other
        // two.
        EXPECT_EQ(QueuedKeys(*c.puzzle), c.keys) << c.what;
    }
    // Bush j shows frame 7 - j; stone j frame j mod 3.
    const int bushFrames[4] = {7, 6, 5, 4};
    for (int j = 0; j < 4; ++j) EXPECT_EQ(roster.GetPieceFrame(j), bushFrames[j]);
    const int stoneFrames[5] = {0, 1, 2, 0, 1};
    for (int j = 0; j < 5; ++j) EXPECT_EQ(ruins.GetPieceFrame(j), stoneFrames[j]);
}

TEST_F(ClutterPuzzleTest, DeliveriesCountOnlyAtThePileAndTwiceWithTheChief) {
    // Leaves beside the pile, on the roster's own object, count nothing.
    PutDown(eCarrying_Leaves, 845, 820);
    PutDown(eCarrying_Leaves, 100, 100);
    EXPECT_EQ(CPuzzleManager::GetInstance().GetCount(ePuzzle_RosterOfTheDead), 0);
    PutDown(eCarrying_Leaves, 820, 820);
    EXPECT_EQ(CPuzzleManager::GetInstance().GetCount(ePuzzle_RosterOfTheDead), 1);
    PutDown(eCarrying_Rocks, 820, 820);
    EXPECT_EQ(CPuzzleManager::GetInstance().GetCount(ePuzzle_Ruins), 0) << "rocks belong at the stone pile";
    PutDown(eCarrying_Rocks, 820, 980);
    EXPECT_EQ(CPuzzleManager::GetInstance().GetCount(ePuzzle_Ruins), 1);

    // The chief joins only now, so the deliveries above counted once each. He stands far from both
    // piles, so his help does not depend on where he is.
    CVillager* chief = Adult(1, 400, 400);
    CVillagerManager::GetInstance().MakeChief(*chief);
    const struct {
        int job, item, x, y, id;
    } helped[] = {{29, eCarrying_Leaves, 820, 820, ePuzzle_RosterOfTheDead}, {27, eCarrying_Rocks, 820, 980, ePuzzle_Ruins}};
    for (const auto& h : helped) {
        chief->GetPhysiology().SetJob(h.job);
        // A single draw of 0 makes the chief's roll succeed.
        Draws({0});
        // Both counters already hold 1 from above, so the gain is measured and not the total.
        const int before = CPuzzleManager::GetInstance().GetCount(h.id);
        PutDown(h.item, h.x, h.y);
        EXPECT_EQ(CPuzzleManager::GetInstance().GetCount(h.id) - before, 2) << h.id;
    }
    // Carrying is never refused, and nothing is found for a dropped villager.
    EXPECT_TRUE(v->SetCarriedItem(eCarrying_Rocks));
    EXPECT_EQ(roster.FindItemAt(v, 820, 820), -1);
    EXPECT_EQ(CDropTargets::GetInstance().GetHandler(eCarrying_Rocks, 0), &ruins) << "the ruins hear of rocks first";
    EXPECT_EQ(CDropTargets::GetInstance().GetHandler(eCarrying_Leaves, 0), &roster);
}

TEST_F(ClutterPuzzleTest, TheLastDeliveryUncoversThePlaqueOrDigsOutTheRuins) {
    // One delivery short in both puzzles, so each PutDown below is the finishing one.
    SetCount(ePuzzle_RosterOfTheDead, 699);
    SetCount(ePuzzle_Ruins, 1799);
    EXPECT_FALSE(roster.IsUncovered());
    EXPECT_FALSE(ruins.IsDugOut());
    PutDown(eCarrying_Leaves, 820, 820);
    PutDown(eCarrying_Rocks, 820, 980);
    EXPECT_TRUE(roster.IsUncovered());
    EXPECT_TRUE(ruins.IsDugOut());
    // Each Poll shows one waiting tip and returns -1 when none is left; Bubbles is read after
    // that.
    while (CTipManager::GetInstance().Poll(0, nullptr) != -1) {
    }
    // The tips come in the order of the deliveries, leaves first.
    EXPECT_EQ(Bubbles(), (std::vector<int>{711, 708}));
    // Neither keeps a byte of its own.
    uint8_t byte = 0x77;
    EXPECT_EQ(roster.Save(&byte, 1), 1);
    EXPECT_EQ(ruins.Load(&byte, 1), 1);
    // The marker outlasts both calls: Save answers 1 for its one-byte record but writes nothing
    // into it.
    EXPECT_EQ(byte, 0x77);
}

}  // namespace

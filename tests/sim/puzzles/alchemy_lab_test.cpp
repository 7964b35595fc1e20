// The alchemy lab: the pieces' hiding spots, who may take a piece, the carry
// home, the fifth piece, and the 60-byte record.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/byte_io.h"
#include "game/status_line.h"
#include "sim/puzzles/alchemy_lab_puzzle.h"
#include "tests/sim/puzzles/puzzle_harness.h"

namespace {

using testing_support::MapBuilder;

// The sixteen places a hidden piece can have. The tests only ask whether a position is among them,
// so their order here does not matter.
constexpr ruaPoint kSpots[16] = {
    {1974, 1956}, {1949, 1149}, {1717, 608}, {953, 498},  {713, 155},   {97, 982},    {408, 762},  {110, 1323},
    {310, 1970},  {1036, 1864}, {1245, 1968}, {1578, 1863}, {1545, 1000}, {1381, 506}, {741, 672}, {814, 1282},
};

bool IsSpot(ruaPoint p) {
    return std::any_of(std::begin(kSpots), std::end(kSpots), [p](ruaPoint s) { return s == p; });
}

// A piece goes from hidden to carried to installed, and back to hidden if it is let go too early.
// The tests drive this through real villagers: FindItemAt decides who may take a piece, and
// setting the carried item to -1 puts it down.
class AlchemyLabTest : public puzzle_test::PuzzleHarness {
protected:
    void SetUp() override {
        PuzzleHarness::SetUp();
        map.Ground(eMaterial_Grass);
        Install(CPuzzleManager::eObject_AlchemyLab, lab);
    }
    // An adult researcher of that skill with feet at the point.
    CVillager* Researcher(int slot, ruaPoint feet, int skill = 50) {
        // The default skill of 50 is the lowest that may take a piece; 49 is refused.
        CVillager* v = Adult(slot, feet.x, feet.y);
        v->GetSkills().Set(eSkill_Research, skill);
        return v;
    }
    // The lab site: object 7 on the cells around the world point.
    void LabAt(ruaPoint p) {
        // World points become cells by dividing by 8, and the rows are given before the columns.
        map.Rect(p.y / 8 - 2, p.x / 8 - 2, p.y / 8 + 2, p.x / 8 + 2,
                 MapBuilder::Cell(false, eMaterial_Grass, eObject_AlchemyLab));
    }
    // Frames with the clock running, until the test holds or time is up.
    template <class Done>
    bool RunUntil(CVillager* v, Done done, int seconds = 120) {
        // 30 frames make a second. The test is made before each frame and once more after the
        // last, so a wait that never succeeds ends with false instead of hanging.
        for (int frame = 0; frame < 30 * seconds; ++frame) {
            if (done()) return true;
            if (frame % 30 == 29) Advance(1);
            v->Update();
        }
        return done();
    }

    // One object for the whole process, whose table of spots is shuffled further by each reset.
    // Tests therefore ask for a piece's position and never assume a certain spot.
    CAlchemyLabPuzzle& lab = CAlchemyLabPuzzle::GetInstance();
};

TEST_F(AlchemyLabTest, EachNewGameShufflesTheSpotsFurtherAndHidesThePiecesApart) {
    for (int game = 0; game < 3; ++game) {
        ruaPoint before[5];
        for (int i = 0; i < 5; ++i) before[i] = lab.GetPosition(i);
        // Spot 0 draws itself first and draws again; every later spot swaps with 0.
        testing_support::ScriptedDraws draws({0, 3});
        // Traced on the first four spots, a b c d: spot 0 swaps with 3 and gives d b c a. Then
        // spots 1, 2 and 3 swap with spot 0 in turn: b d c a, c d b a, a d b c. Spot 4 then
        // receives a. Piece 0 is not compared, as its new place comes from beyond the five noted
        // in before.
        lab.Reset();
        // One draw for each of the 16 spots and one repeat for spot 0, each out of 16.
        EXPECT_EQ(draws.Bounds(), std::vector<int>(17, 16));
        // The table the pieces came from is the one shuffled further.
        EXPECT_EQ(lab.GetPosition(1), before[3]);
        EXPECT_EQ(lab.GetPosition(2), before[1]);
        EXPECT_EQ(lab.GetPosition(3), before[2]);
        EXPECT_EQ(lab.GetPosition(4), before[0]);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(lab.GetState(i), CAlchemyLabPuzzle::eState_Hidden);
            EXPECT_TRUE(IsSpot(lab.GetPosition(i))) << i;
            // Two pieces on one spot could not be told apart by FindItemAt, so each pair is
            // compared.
            for (int j = 0; j < i; ++j) EXPECT_FALSE(lab.GetPosition(i) == lab.GetPosition(j)) << i << " " << j;
        }
    }
}

TEST_F(AlchemyLabTest, OnlyAnAdeptResearcherCloserThanThirtyPixelsTakesAPiece) {
    const ruaPoint p = lab.GetPosition(2);  // no picture here: the centre is the position
    struct Case {
        int dx, dy, skill, age;
        int item;      // what FindItemAt answers
        int behavior;  // the villager's behaviour afterwards
    };
    // The distance must be below 30: (21, 21) gives 882, under 900, while (21, 22) gives 925. Item
    // 28 is 26 plus piece 2. On the piece itself, a skill of 49 leads to behaviour 114 and an age
    // of 200 to 165; at 40 pixels the same low skill brings no refusal, since there is nothing in
    // reach.
    const Case cases[] = {
        {29, 0, 50, 400, 28, -1},  {30, 0, 50, 400, -1, -1},  {0, -29, 88, 400, 28, -1},
        {21, 21, 50, 400, 28, -1}, {21, 22, 50, 400, -1, -1}, {0, 0, 49, 400, -1, 114},
        {0, 0, 90, 200, -1, 165},  {40, 0, 49, 400, -1, -1},  {0, 0, 50, 1200, 28, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy << " skill " << c.skill << " age " << c.age);
        CVillager* v = Researcher(0, {0, 0}, c.skill);
        v->GetIdentity().SetAge(c.age);
        v->SetSelected(true);
        v->StartBehavior(-1);
        // A plan to look for afterwards: it survives both a piece found and nothing in reach, and
        // is gone after a refusal.
        v->PlanToDance(50);
        CStatusLine::GetInstance().Clear();
        // The point is passed in separately from the villager, who stands at (0, 0) throughout;
        // the distance is taken from the point.
        EXPECT_EQ(lab.FindItemAt(v, p.x + c.dx, p.y + c.dy), c.item);
        EXPECT_EQ(v->GetBehavior(), c.behavior);
        // A refusal clears what the villager was doing and says why.
        if (c.behavior == 114) {
            EXPECT_STREQ(CStatusLine::GetInstance().GetText(), "It would be best to leave this for an adept scientist.");
            EXPECT_EQ(v->GetActions().Get(0).type, eAction_PlaySound);
        }
        bool dancing = false;
        for (int i = 0; i < v->GetActions().Count(); ++i) dancing |= v->GetActions().Get(i).type == eAction_Dance;
        EXPECT_EQ(dancing, c.behavior == -1);
    }
}

TEST_F(AlchemyLabTest, AResearcherDroppedOnAPieceCarriesItHomeAndInstallsIt) {
    const ruaPoint p = lab.GetPosition(3);
    // 60 pixels away, so the carrier has a short walk and the carried state can be seen before the
    // piece is installed.
    LabAt({p.x + 60, p.y});
    CVillager* v = Researcher(0, p);
    ASSERT_TRUE(CDropTargets::GetInstance().DropVillager(v));
    // Piece 3 is item 29. The pick-up takes some frames after the drop, so it is waited for.
    ASSERT_TRUE(RunUntil(v, [&] { return v->GetCarriedItem() == 29; }, 2));
    EXPECT_EQ(lab.GetState(3), CAlchemyLabPuzzle::eState_Carried);
    EXPECT_STREQ(v->GetBehaviorLabelText(), "Rebuilding the alchemy lab");
    ASSERT_TRUE(RunUntil(v, [&] { return lab.GetState(3) == CAlchemyLabPuzzle::eState_Installed; }));
    EXPECT_EQ(lab.GetPosition(3), ruaPoint(468, 1423));
    EXPECT_EQ(v->GetCarriedItem(), -1);
    EXPECT_EQ(CPuzzleManager::GetInstance().GetCount(ePuzzle_AlchemyLab), 1);
    EXPECT_EQ(lab.FindItemAt(v, 468, 1423), -1) << "an installed piece is not taken again";
}

TEST_F(AlchemyLabTest, APieceLetGoAwayFromTheLabLiesHiddenAtItsSpotAgain) {
    const ruaPoint p = lab.GetPosition(0);
    // The lab is placed on the side that has more room, so it stays inside the map wherever the
    // piece was hidden.
    LabAt({p.x > 1000 ? p.x - 400 : p.x + 400, p.y});
    CVillager* v = Researcher(0, p);
    ASSERT_TRUE(CDropTargets::GetInstance().DropVillager(v));
    // Waits until the carrier has left the spot; only then does the piece's return differ from its
    // simply being dropped where it was.
    ASSERT_TRUE(RunUntil(v, [&] { return v->GetFeetPoint().x != p.x; }));
    // The player lifts the carrier on its way.
    v->OnPickedUp();
    EXPECT_EQ(lab.GetState(0), CAlchemyLabPuzzle::eState_Hidden);
    EXPECT_EQ(lab.GetPosition(0), p);
    EXPECT_EQ(CPuzzleManager::GetInstance().GetCount(ePuzzle_AlchemyLab), 0);
    // The piece is open to anyone again, here to a second researcher: item 26 is piece 0.
    EXPECT_EQ(lab.FindItemAt(Researcher(1, p), p.x, p.y), 26);
}

TEST_F(AlchemyLabTest, TheFifthPieceRestoresTheLabAndQueuesItsTipOnce) {
    LabAt({1000, 1000});
    CVillager* v = Researcher(0, {1000, 1000});
    for (int piece = 0; piece < 5; ++piece) {
        EXPECT_FALSE(lab.IsRestored());
        // The villager stands at the lab, so taking a piece up and putting it down at once
        // installs it without a walk.
        ASSERT_TRUE(v->SetCarriedItem(26 + piece));
        v->SetCarriedItem(-1);
        EXPECT_EQ(lab.GetPosition(piece), CAlchemyLabPuzzle::GetInstallPosition(piece));
    }
    EXPECT_TRUE(lab.IsRestored());
    // A piece put down at the lab a second time counts no further.
    v->SetCarriedItem(26);
    v->SetCarriedItem(-1);
    EXPECT_EQ(CPuzzleManager::GetInstance().GetCount(ePuzzle_AlchemyLab), 5);
    EXPECT_EQ(PendingTips(), std::vector<int>{701});
}

TEST_F(AlchemyLabTest, TheRecordKeepsStatesAndPlacesAndRefusesWhatCannotBe) {
    // Five 4-byte states come first, then five pairs of x and y from offset 20: 20 + 5 * 8 = 60.
    uint8_t record[60] = {};
    ByteWriter w(record, sizeof record);
    const int32_t states[5] = {0, 1, 2, 0, 2};
    for (int i = 0; i < 5; ++i) {
        w.I32(4 * i, states[i]);
        w.I32(20 + 8 * i, 100 * i);
        w.I32(24 + 8 * i, 2047 - i);
    }
    ASSERT_EQ(lab.Load(record, 60), 60);
    EXPECT_EQ(lab.GetState(1), CAlchemyLabPuzzle::eState_Hidden) << "a carried piece lies at its place again";
    EXPECT_EQ(lab.GetState(2), CAlchemyLabPuzzle::eState_Installed);
    EXPECT_EQ(lab.GetPosition(4), ruaPoint(400, 2043));
    uint8_t saved[61];
    // A filler that shows which bytes were written: none when the room is too small, and not the
    // 61st when there is one to spare.
    std::fill(std::begin(saved), std::end(saved), 0xEE);
    EXPECT_EQ(lab.Save(saved, 59), 0);
    EXPECT_EQ(saved[0], 0xEE);
    ASSERT_EQ(lab.Save(saved, 61), 60);
    // Piece 1 was loaded as carried and became hidden, so the expected bytes need a 0 there before
    // the comparison.
    w.I32(4, 0);
    EXPECT_TRUE(std::equal(record, record + 60, saved));
    EXPECT_EQ(saved[60], 0xEE);

    struct Bad {
        int offset, value;
    };
    // Offset 8 is the state of piece 2, where 3 and -1 lie outside 0 to 2. Offset 20 is the x of
    // piece 0, one past the highest coordinate of 2047, and 56 is the y of piece 4, the last
    // field.
    for (Bad bad : {Bad{8, 3}, Bad{8, -1}, Bad{20, 2048}, Bad{56, -1}}) {
        uint8_t broken[60];
        std::copy(record, record + 60, broken);
        ByteWriter(broken, 60).I32(static_cast<size_t>(bad.offset), bad.value);
        EXPECT_EQ(lab.Load(broken, 60), -1) << bad.offset << " " << bad.value;
        EXPECT_EQ(lab.GetPosition(0), ruaPoint(0, 2047)) << "nothing taken from a refused record";
    }
    EXPECT_EQ(lab.Load(record, 59), -1);
}

}  // namespace

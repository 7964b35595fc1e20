/*
 * Checks how a pose sequence turns a running position into a frame index, how a player moves that
 * position on by its step at each tick, and how the table writes a frame into the caller's body,
 * head and facing. Those three integers are passed by pointer and carry over from tick to tick, so
 * a test sets them first and reads them afterwards. Random choices come from scripted draws, which
 * also record the bound of each draw, so both the outcome and the number of draws are pinned.
 */
#include <gtest/gtest.h>

#include <vector>

#include "sim/villagers/pose_table.h"
#include "tests/support/scripted_draws.h"

using testing_support::ScriptedDraws;

namespace {

const CPoseTable& Table() { return CPoseTable::Get(); }

// Collects the index for whole positions 0 to count - 1, so that one comparison covers a full run,
// including what happens past the last frame.
std::vector<int> Indexes(int sequence, bool reverse, int count) {
    std::vector<int> out;
    for (int w = 0; w < count; ++w) out.push_back(Table().GetSequence(sequence)->IndexFor(w, reverse));
    return out;
}

TEST(PoseSequence, IndexRulesByMode) {
    // once (14: six frames), loop (9: four), ping-pong (0: four), reversed.
    EXPECT_EQ(Indexes(CPoseTable::ePose_LieDown, false, 9), (std::vector<int>{0, 1, 2, 3, 4, 5, 5, 5, 5}));
    EXPECT_EQ(Indexes(CPoseTable::ePose_SpinCounterClockwise, false, 6), (std::vector<int>{0, 1, 2, 3, 0, 1}));
    // Ping-pong shows both end frames twice, so four frames repeat after eight positions: position
    // 4 gives 3 again and position 8 gives 0 again.
    EXPECT_EQ(Indexes(CPoseTable::ePose_Bend, false, 10), (std::vector<int>{0, 1, 2, 3, 3, 2, 1, 0, 0, 1}));
    EXPECT_EQ(Indexes(CPoseTable::ePose_Bend, true, 5), (std::vector<int>{3, 2, 1, 0, 0}));
    // A negative position counts by its size: -2 gives 2. Wrapping it around the period of eight
    // would give position 6, which is frame 1.
    EXPECT_EQ(Table().GetSequence(CPoseTable::ePose_Bend)->IndexFor(-2, false), 2);
    CPoseSequence odd;
    // 7 is none of the modes tested above; such a sequence stays on frame 0 even though position 1
    // has a frame.
    odd.Begin(7, 1.0f);
    odd.AddFrame(1, 1, 1);
    odd.AddFrame(2, 2, 2);
    EXPECT_EQ(odd.IndexFor(1, false), 0);
}

TEST(PoseSequence, TableShape) {
    // Frame counts in order of sequence id, so entry 14 is the six frames of lying down and entry
    // 9 the four of the counterclockwise spin. Adding or moving a sequence shifts this list.
    const int counts[21] = {4, 6, 4, 1, 2, 1, 6, 5, 2, 4, 4, 16, 6, 6, 6, 12, 5, 1, 8, 4, 2};
    for (int s = 0; s < 21; ++s) EXPECT_EQ(Table().GetSequence(s)->GetFrameCount(), counts[s]) << s;
    EXPECT_EQ(Table().GetSequence(21), nullptr);
    EXPECT_EQ(Table().GetSequence(-1), nullptr);
    EXPECT_FLOAT_EQ(Table().GetStep(CPoseTable::ePose_ShakeHead), 0.5f);
    // Steps are frames per tick, so this one stays on a frame for a little over nine ticks.
    EXPECT_FLOAT_EQ(Table().GetStep(CPoseTable::ePose_Inspect), 0.75f / 7.0f);
    CPoseSequence full;
    full.Begin(CPoseSequence::eLoop, 1.0f);
    // A sequence holds 16 frames; the last four added here are dropped without an error.
    for (int i = 0; i < 20; ++i) full.AddFrame(i, 0, 0);
    EXPECT_EQ(full.GetFrameCount(), 16);
}

TEST(PosePlayer, WalkingChangesBodyEverySixFramesAndKeepsFacing) {
    ScriptedDraws draws;  // every draw 0
    CPosePlayer player;
    player.Start(CPoseTable::ePose_Walk, false, 0.0f);
    // Walking has no pace of its own: a step of 0 given to Start leaves it at 0, so the pace has
    // to be set after Start.
    EXPECT_FLOAT_EQ(player.GetStep(), 0.0f);
    player.SetStep(1.0f / 6.0f);
    int body = 0, head = 3, facing = 1;
    std::vector<int> bodies;
    // 54 ticks of 1/6 bring the position to 9, just enough for the tenth body that the order check
    // below needs.
    for (int frame = 0; frame < 54; ++frame) {
        player.Tick(&body, &head, &facing);
        bodies.push_back(body);
        EXPECT_EQ(facing, 1);
    }
    // Frame 0 shows at once; then the body moves on every 6 frames (each
    // boundary is a tie of 1/6 sums, so float rounding may shift one by a frame).
    std::vector<int> order, runs;
    // Folds the bodies into runs: order holds each new body, runs how many ticks it stayed. The
    // first tick opens a run, so back() has an entry to count in.
    for (size_t i = 0; i < bodies.size(); ++i) {
        if (i == 0 || bodies[i] != bodies[i - 1]) {
            order.push_back(bodies[i]);
            runs.push_back(0);
        }
        ++runs.back();
    }
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 10), (std::vector<int>{17, 18, 19, 20, 21, 22, 23, 24, 17, 18}));
    // The first and last runs are left out, since the start and the end of the loop can cut them
    // short.
    for (size_t r = 1; r + 1 < runs.size(); ++r) EXPECT_NEAR(runs[r], 6, 1) << r;
    // Heads are drawn again only on bodies 17 and 21 (-2); the first draw is
    // the first frame's head for facing 1 (south or east).
    EXPECT_EQ(draws.Bounds().front(), 2);
}

TEST(PosePlayer, OnceHoldsItsLastFrameAndStopStops) {
    ScriptedDraws draws;
    CPosePlayer player;
    player.Start(CPoseTable::ePose_LieDown, false, 1.0f);
    int body = 0, head = 0, facing = 0;
    // 20 ticks go far past the six frames, so these values are those of the last frame.
    for (int i = 0; i < 20; ++i) player.Tick(&body, &head, &facing);
    EXPECT_EQ(body, 9);
    EXPECT_EQ(head, 1);
    EXPECT_EQ(facing, 1);
    player.Stop();
    // A value the pose would not write, so a tick after Stop that still touched the body would
    // show.
    body = 5;
    player.Tick(&body, &head, &facing);
    EXPECT_EQ(body, 5);
    EXPECT_FALSE(player.IsPlaying());
}

TEST(PosePlayer, StepRules) {
    CPosePlayer player;
    // A negative step is replaced by 1, while 0 is kept and means standing still.
    player.SetStep(-0.2f);
    EXPECT_FLOAT_EQ(player.GetStep(), 1.0f);
    player.SetStep(0.0f);
    EXPECT_FLOAT_EQ(player.GetStep(), 0.0f);
    // A step of 0 given to Start selects the sequence's own step from the table, here 0.5.
    player.Start(CPoseTable::ePose_ShakeHead, true, 0.0f);
    EXPECT_FLOAT_EQ(player.GetStep(), 0.5f);
    EXPECT_TRUE(player.IsReversed());
    // Step 0 stays on the first frame.
    player.Start(CPoseTable::ePose_Bend, false, 0.0f);
    // Has to follow Start, which would otherwise replace 0 by the sequence's own step. The first
    // frame is still written, so body goes from 12 to 0.
    player.SetStep(0.0f);
    int body = 12, head = 0, facing = 3;
    ScriptedDraws draws;
    for (int i = 0; i < 30; ++i) player.Tick(&body, &head, &facing);
    EXPECT_EQ(body, 0);
}

TEST(PosePlayer, UnknownOrEmptySequenceDoesNothing) {
    ScriptedDraws draws;
    int body = 4, head = 5, facing = 6;
    // One id below the range, the first one past the end and one far beyond. Neither the player
    // nor the table may write through the pointers or use up a draw for them.
    for (int sequence : {-7, 21, 1000}) {
        CPosePlayer player;
        player.Start(sequence, false, 1.0f);
        for (int i = 0; i < 5; ++i) player.Tick(&body, &head, &facing);
        Table().ApplyFrame(sequence, 0, true, false, &body, &head, &facing);
    }
    EXPECT_EQ(body, 4);
    EXPECT_EQ(head, 5);
    EXPECT_EQ(facing, 6);
    EXPECT_TRUE(draws.Bounds().empty());
}

TEST(PoseTable, HeadRulesOnFacingChange) {
    // A kept head (-1) after a facing change from 1 to 0 is always drawn
    // again: no head suits facing 0. Sequence 10's first frame sets facing 0.
    ScriptedDraws draws({1, 1});
    int body = 17, head = 5, facing = 1;
    Table().ApplyFrame(CPoseTable::ePose_SpinClockwise, 0, true, false, &body, &head, &facing);
    EXPECT_EQ(facing, 0);
    EXPECT_EQ(head, 1);  // set by the frame itself
    // Walking frame 1 keeps the head (-1); facing kept, nothing drawn.
    head = 6;
    facing = 1;
    size_t before = draws.Bounds().size();
    Table().ApplyFrame(CPoseTable::ePose_Walk, 1, false, false, &body, &head, &facing);
    EXPECT_EQ(head, 6);
    EXPECT_EQ(draws.Bounds().size(), before);
    EXPECT_TRUE(CPoseTable::HeadFitsFacing(6, 1));
    EXPECT_FALSE(CPoseTable::HeadFitsFacing(6, 0));
    EXPECT_FALSE(CPoseTable::HeadFitsFacing(3, 5));
}

// The bounds matter as much as the heads. In the second row a draw of 2 turns the special head
// down, another of 2 picks the south group and a third of 5 picks its entry 3, head 5. An extra or
// missing draw would shift every later random choice.
TEST(PoseTable, RandomChoicesAndTheirDraws) {
    struct Case {
        std::vector<int> draws;
        int facing;
        bool special;
        int head;
        std::vector<int> bounds;
    } cases[] = {
        {{1}, 2, true, 7, {2}},
        {{0, 1, 3}, 2, true, 5, {2, 2, 5}},  // not special this time: south group
        {{1, 1}, 0, false, 3, {2, 2}},       // north group
        {{0, 1}, 0, false, 1, {2, 2}},       // east group
        {{0, 0}, 3, false, 3, {2, 2}},       // west group
        {{1}, 4, true, 3, {2}},              // north only; special has no say
        {{4}, 6, false, 6, {5}},
        {{0}, 7, false, 3, {2}},
        {{1}, 99, false, 2, {2}},
    };
    for (const Case& c : cases) {
        ScriptedDraws draws;
        for (int v : c.draws) draws.Then({v});
        EXPECT_EQ(CPoseTable::RandomHeadForFacing(c.facing, c.special), c.head) << c.facing;
        EXPECT_EQ(draws.Bounds(), c.bounds) << c.facing;
    }
    // A drawn facing of 4 folds back to 0, and an idle body is 17 plus the draw: 7 gives 24 and 2
    // gives 19.
    ScriptedDraws draws({0, 3, 4, 7, 2});
    EXPECT_EQ(CPoseTable::RandomFacing(), 0);
    EXPECT_EQ(CPoseTable::RandomFacing(), 3);
    EXPECT_EQ(CPoseTable::RandomFacing(), 0);
    EXPECT_EQ(CPoseTable::RandomIdleBody(), 24);
    EXPECT_EQ(CPoseTable::RandomIdleBody(), 19);
}

TEST(PoseTable, BodyPositionsAndWalkingFacings) {
    struct Case {
        // Positions outside the range, here -1 and 17, get the same answer as position 0. Position
        // 4 has no frame and gives -1 for both.
        int position, frame, facing;
    } cases[] = {{0, 19, -2}, {4, -1, -1}, {9, 9, 1}, {16, 16, 6}, {17, 19, -2}, {-1, 19, -2}};
    for (const Case& c : cases) {
        EXPECT_EQ(CPoseTable::BodyPositionFrame(c.position), c.frame) << c.position;
        EXPECT_EQ(CPoseTable::BodyPositionFacing(c.position), c.facing) << c.position;
    }
    // Facings 4 to 7 fold onto 0 to 3 by taking away 4. Values outside 0 to 7 give 0, so -3 does
    // not wrap around to 1.
    const int folded[8] = {0, 1, 2, 3, 0, 1, 2, 3};
    for (int f = 0; f < 8; ++f) EXPECT_EQ(CPoseTable::FoldWalkingFacing(f), folded[f]) << f;
    EXPECT_EQ(CPoseTable::FoldWalkingFacing(-3), 0);
    EXPECT_EQ(CPoseTable::FoldWalkingFacing(12), 0);
}

}  // namespace

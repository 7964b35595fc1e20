// The tip queue, polling and showing, the tutorial chain, the tips' own side
// effects and the checks of a loaded region.
#include <gtest/gtest.h>

#include <vector>

#include "engine/byte_io.h"
#include "game/camera.h"
#include "game/scene_ids.h"
#include "tests/sim/puzzles/puzzle_harness.h"

namespace {

// The tests follow a tip from Queue through Poll to Show. The harness collects the shown tips in
// Bubbles(), in order, so no real bubble is needed.
class TipManagerTest : public puzzle_test::PuzzleHarness {
protected:
    CTipManager& Tips() { return CTipManager::GetInstance(); }
    // Counts the slots whose key, the screen the tip is for, is not -1.
    int PendingCount() {
        int n = 0;
        for (int i = 0; i < CTipManager::kPendingSlots; ++i) {
            int key = -1;
            Tips().GetPending(i, &key, nullptr);
            n += key != -1;
        }
        return n;
    }
    // The whole state as bytes: 92 records of 32 bytes, then the current instruction at offset
    // 2944. EXPECT is used because ASSERT cannot stand in a function that returns a value.
    std::vector<uint8_t> Saved() {
        std::vector<uint8_t> region(CTipManager::kRegionSize, 0);
        EXPECT_TRUE(Tips().Save(region.data(), region.size()));
        return region;
    }
};

TEST_F(TipManagerTest, QueueingSkipsShownTipsAndRepeatsAndDropsTheEleventh) {
    Tips().MarkShown(690);
    Tips().Queue(690, 0, false);
    EXPECT_EQ(PendingCount(), 0);
    // The last argument lets a tip in although it has been shown; with false the same call was
    // refused above.
    Tips().Queue(690, 0, true);
    Tips().Queue(690, 0, true);
    EXPECT_EQ(PendingCount(), 1) << "the same tip for the same screen takes one slot";
    // Another screen makes it another entry, so 690 now holds two slots.
    Tips().Queue(690, eScene_Tech, true);
    // Eight slots are left: 700 goes into slot 2 and 707 into slot 9, the last.
    for (int tip = 700; tip < 710; ++tip) Tips().Queue(tip, 0, false);
    EXPECT_EQ(PendingCount(), 10);
    int key = 0, tip = 0;
    Tips().GetPending(9, &key, &tip);
    EXPECT_EQ(tip, 707) << "the slots filled in order; 708 and 709 were dropped";
    for (int id : {632, 725, -1}) Tips().Queue(id, 0, true);
    EXPECT_EQ(PendingCount(), 10);
}

TEST_F(TipManagerTest, PollShowsItsOwnScreensTipThenOneForTheCurrentScene) {
    Game()->SetSceneState(eScene_Puzzles);
    Tips().Queue(690, eScene_Puzzles, false);
    Tips().Queue(717, eScene_Collections, false);
    Tips().Queue(689, eScene_Tech, false);
    // The screen asked for comes before the order of queueing: 717 was queued second but is shown
    // first.
    EXPECT_EQ(Tips().Poll(eScene_Collections, nullptr), 717);
    EXPECT_TRUE(Tips().IsShown(717));
    EXPECT_EQ(Tips().Poll(eScene_Game, nullptr), 690) << "nothing for the game screen: the current scene's tip";
    // 689 still waits for the Tech screen, which is neither the screen asked for nor the current
    // scene.
    EXPECT_EQ(Tips().Poll(eScene_Game, nullptr), -1);
    EXPECT_EQ(Bubbles(), (std::vector<int>{717, 690}));
    Game()->SetSceneState(eScene_Game);
}

TEST_F(TipManagerTest, TheTutorialChainQueuesEachInstructionAfterTheLastInformation) {
    // Each information tip, once shown, brings the next instruction; the
    // player's own steps queue the information tips.
    EXPECT_EQ(Tips().GetCurrentInstruction(), -1);
    Adult(0, 400, 400);  // the patient of the healing lesson
    Tips().Queue(eTTipInstruct1, 0, false);
    // 17 pairs: instructions 634, 636 and so on to 666, each followed by its information tip, 635
    // to 667.
    for (int k = 0; k < 17; ++k) {
        const int instruction = 634 + 2 * k;
        EXPECT_EQ(Tips().Poll(0, nullptr), instruction);
        EXPECT_EQ(Tips().GetCurrentInstruction(), instruction);
        EXPECT_EQ(Tips().Poll(0, nullptr), -1) << "nothing until the player does it";
        // Stands in for the player's step. Showing this tip is what queues the next instruction.
        Tips().Queue(instruction + 1, 0, false);
        EXPECT_EQ(Tips().Poll(0, nullptr), instruction + 1);
        // The last pair has no successor: after 667 the queue stays empty and no instruction is
        // current.
        if (k < 16) {
            int key = -1, tip = 0;
            Tips().GetPending(0, &key, &tip);
            EXPECT_EQ(key, 0);
            EXPECT_EQ(tip, instruction + 2);
        }
    }
    EXPECT_EQ(Tips().GetCurrentInstruction(), -1);
    EXPECT_EQ(PendingCount(), 0) << "the chain is done";
}

TEST_F(TipManagerTest, ReplayAndAChainPickedUpAfterLoading) {
    Tips().Queue(eTTipInstruct1, 0, false);
    Tips().Poll(0, nullptr);
    // Takes the shown mark off the current instruction and queues it again, so the next Poll
    // brings it back.
    Tips().ReplayInstruction();
    EXPECT_FALSE(Tips().IsShown(eTTipInstruct1));
    EXPECT_EQ(Tips().Poll(0, nullptr), eTTipInstruct1);
    // Saved with 634 and 635 shown and no instruction current: the load
    // queues 636 at once.
    Tips().Queue(eTTipInfo2, 0, false);
    EXPECT_EQ(Tips().Poll(0, nullptr), eTTipInfo2);
    std::vector<uint8_t> region = Saved();
    // Overwrites the current instruction in the saved bytes. With -1 there, the load has to find
    // the next step from the shown marks alone.
    ByteWriter(region.data(), region.size()).I32(2944, -1);
    // Clears the live queue, where showing 635 had already put 636, so the 636 found below comes
    // from the load.
    Tips().Init();
    ASSERT_TRUE(Tips().Load(region.data(), region.size()));
    int key = -1, tip = 0;
    Tips().GetPending(0, &key, &tip);
    EXPECT_EQ(tip, 636);
    EXPECT_EQ(Tips().GetRecord(640)->viewX, 674) << "the records come back whole";
}

TEST_F(TipManagerTest, ALostGamesTipSurvivesTheResetAndIsStillShown) {
    Tips().Queue(eTipYouLose, 0, false);
    // With true, the reset marks every tip as shown but keeps the waiting slot, so the losing tip
    // still comes up afterwards.
    Tips().Reset(true);
    for (int tip = 633; tip <= 724; ++tip) ASSERT_TRUE(Tips().IsShown(tip)) << tip;
    EXPECT_EQ(Tips().Poll(0, nullptr), eTipYouLose);

    // With false the marks are mixed: the welcome and 691 can appear again, while 690 stays shown.
    Tips().Reset(false);
    EXPECT_FALSE(Tips().IsShown(eTTipStandAloneWelcome));
    EXPECT_TRUE(Tips().IsShown(690));
    EXPECT_FALSE(Tips().IsShown(691));
}

TEST_F(TipManagerTest, ShowingATipRunsItsSideEffectDeselectsAndMovesTheView) {
    CVillager* a = Adult(0, 400, 400);
    CVillager* b = Adult(1, 420, 400);
    // Selected first, so that the tip has a selection to remove.
    Village().Select(a);
    // 658: the tutorial's coral, a deselect and a jump of the view.
    EXPECT_EQ(Tips().Show(eTTipInstruct25, nullptr), 0);
    EXPECT_FALSE(a->IsSelected());
    EXPECT_EQ(CCamera::GetInstance().GetPosition(), ruaPoint(947, 422));
    const CCollections::Place& coral = CCollections::GetInstance().GetPlace(0);
    EXPECT_TRUE(coral.active);
    EXPECT_EQ(coral.item, 64);
    EXPECT_EQ(coral.position, ruaPoint(1487, 620));
    // 703: every able villager celebrates kind 4, the chief not.
    b->GetPhysiology().SetChief(true);
    Tips().Show(703, nullptr);
    EXPECT_EQ(a->GetBehavior(), 82);
    EXPECT_NE(b->GetBehavior(), 82);
    EXPECT_EQ(Bubbles(), (std::vector<int>{658, 703}));
    // The camera is shared, and the jump would otherwise carry over into later tests.
    CCamera::GetInstance().Reset();
}

TEST_F(TipManagerTest, TheSickVillagerLessonTakesTheFirstNotPregnantSlot) {
    // Slot 0 holds a dead villager: nothing shows and the chain moves on.
    for (int tip = 634; tip <= 661; ++tip) Tips().MarkShown(tip);
    CVillager* dead = Adult(0, 400, 400);
    dead->GetPhysiology().SetHealth(0, 0);
    // The answer is 0 although no bubble appears. The lesson and its information tip, 663, both
    // count as shown, which lets the chain go on to 664.
    EXPECT_EQ(Tips().Show(eTTipInstruct29, nullptr), 0);
    EXPECT_TRUE(Tips().IsShown(eTTipInstruct29));
    EXPECT_TRUE(Tips().IsShown(eTTipInfo30));
    EXPECT_TRUE(Bubbles().empty());
    int key = -1, tip = 0;
    Tips().GetPending(0, &key, &tip);
    EXPECT_EQ(tip, 664);

    Tips().Init();
    Bubbles().clear();
    Adult(0, 400, 400);
    CVillager* v = Adult(1, 420, 400);
    // A conception age makes the villager in slot 0 pregnant, so the lesson passes over it and
    // takes slot 1.
    Village().GetVillager(0)->GetPhysiology().SetConceptionAge(400);
    Tips().Show(eTTipInstruct29, nullptr);
    EXPECT_TRUE(v->GetPhysiology().IsSick());
    EXPECT_EQ(v->GetPosition(), ruaPoint(1200, 1534));
    EXPECT_EQ(v->GetActions().Count(), 1);
    EXPECT_EQ(Bubbles(), std::vector<int>{eTTipInstruct29});
}

TEST_F(TipManagerTest, ALoadedRegionIsCheckedBeforeItIsTaken) {
    std::vector<uint8_t> region = Saved();
    struct Case {
        size_t at;
        int32_t value;
        bool word;
        bool ok;
    };
    // The word at 2944 may be -1 or a tip from 633 to 724, and the cases stand on both sides of
    // those limits. Offset 32 * 5 is the shown byte of tip 638 and 20 bytes further its style;
    // both take only 0 or 1.
    const Case cases[] = {
        {2944, 725, true, false}, {2944, 724, true, true}, {2944, -1, true, true},  {2944, 633, true, true},
        {2944, 632, true, false}, {32 * 5, 2, false, false}, {32 * 5 + 20, 2, false, false},
        {32 * 5 + 20, 1, false, true},
    };
    for (const Case& c : cases) {
        // A fresh copy each time, so a refusal can come only from the one changed field.
        std::vector<uint8_t> r = region;
        ByteWriter w(r.data(), r.size());
        if (c.word)
            w.I32(c.at, c.value);
        else
            w.U8(c.at, static_cast<uint8_t>(c.value));
        EXPECT_EQ(Tips().Load(r.data(), r.size()), c.ok) << c.at << " " << c.value;
    }
    EXPECT_FALSE(Tips().Load(region.data(), region.size() - 1));
    // Round trip, the unused bytes too.
    std::vector<uint8_t> r = region;
    // Bytes 1 and 23 of the first record belong to no field: the shown mark is byte 0, the style
    // byte 20, and the view starts at 24.
    r[1] = 0x5A;
    r[23] = 0x77;
    ASSERT_TRUE(Tips().Load(r.data(), r.size()));
    std::vector<uint8_t> back = Saved();
    EXPECT_EQ(back, r);
}

TEST_F(TipManagerTest, InitClearsOnlyTheShownBytesAndWritesThePlacements) {
    // A loaded game whose tip 700 (no placement) and 668 (the welcome's
    // placement) hold odd fields, then a new game's Init.
    // One record's fields: shown, an unused byte, flags, kind, x, y, style, view.
    auto write = [](std::vector<uint8_t>& r, int tip, uint8_t shown, int32_t flags, int32_t kind, int32_t x,
                    int32_t y, uint8_t style, int32_t viewX, int32_t viewY) {
        ByteWriter w(r.data(), r.size());
        // Records follow each other from tip 633 on: tip 700 starts at 67 * 32 = 2144.
        const size_t at = static_cast<size_t>(tip - 633) * 32;
        w.U8(at, shown);
        // A mark in an unused byte, to see that Init leaves it alone.
        w.U8(at + 2, 0x33);
        w.I32(at + 4, flags);
        w.I32(at + 8, kind);
        w.I32(at + 12, x);
        w.I32(at + 16, y);
        w.U8(at + 20, style);
        w.I32(at + 24, viewX);
        w.I32(at + 28, viewY);
    };
    std::vector<uint8_t> region = Saved();
    for (int tip : {700, 668}) write(region, tip, 1, 1, 2, 111, 222, 1, 333, 444);
    ASSERT_TRUE(Tips().Load(region.data(), region.size()));
    Tips().Init();
    // Every shown byte 0, no instruction, and the welcome's record takes its
    // placement: kind 1 at (505, 157), style 0; the rest stays.
    std::vector<uint8_t> expected = region;
    // The flags and the view go to 0 too, so of the odd values only the unused byte remains. Tip
    // 700 has no placement and keeps its 111, 222 and the rest.
    write(expected, 668, 0, 0, 1, 505, 157, 0, 0, 0);
    ByteWriter(expected.data(), expected.size()).I32(2944, -1);
    for (int i = 0; i < CTipManager::kTipCount; ++i) expected[i * 32] = 0;
    EXPECT_EQ(Saved(), expected);
}

}  // namespace

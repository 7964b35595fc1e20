// The four huts: how damaged a new game leaves them, the work steps with the
// chief's help, the pictures the progress shows, the feast at the end and
// the record.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/byte_io.h"
#include "game/research_levels.h"
#include "sim/puzzles/huts_puzzle.h"
#include "sim/world/particles.h"
#include "tests/sim/puzzles/puzzle_harness.h"

namespace {

using puzzle_test::PuzzleHarness;
using testing_support::MapBuilder;

// Fixture for the four huts. Each has a building site, where the builder must stand for a step to
// count, and a built object, whose blocking shows whether the hut is in the way. Work goes through
// the manager's villager action, while the pictures, the blocking and the chimney are looked at
// after huts.Update().
class HutsPuzzleTest : public PuzzleHarness {
protected:
    void SetUp() override {
        PuzzleHarness::SetUp();
        // Each hut's building site and, beside it, its built object.
        for (int h = 0; h < CHutsPuzzle::kHuts; ++h) {
            // Rows come first, at 8 pixels a cell, and each hut lies ten rows below the last: hut
            // 2's site starts at row 30, y 240, so the builder works it from (90, 250).
            map.Rect(10 + 10 * h, 10, 12 + 10 * h, 12, MapBuilder::Cell(false, eMaterial_Soil, CHutsPuzzle::GetSiteObject(h)));
            map.Rect(10 + 10 * h, 20, 12 + 10 * h, 22, MapBuilder::Cell(false, eMaterial_Soil, CHutsPuzzle::GetBuiltObject(h)));
        }
        CPuzzleManager::GetInstance().SetObject(CPuzzleManager::eObject_Huts, &huts);
        CPuzzleManager::GetInstance().ResetAll();
        builder = Adult(0, 90, 90);
    }
    void TearDown() override {
        // The research levels are a singleton too. Raised levels would open the clothing hut in
        // later tests, where it should start closed.
        CResearchLevels::GetInstance().Reset();
        PuzzleHarness::TearDown();
    }
    // The builder's work steps at hut h's site.
    void Work(int h, int steps) {
        // Without this the steps would be lost: away from a site the action does nothing.
        builder->SetFeetPoint(90, 90 + 80 * h);
        for (int i = 0; i < steps; ++i) CPuzzleManager::GetInstance().OnVillagerAction(CHutsPuzzle::GetPuzzleId(h), builder, -1);
    }
    static bool BuiltBlocks(int h) { return CContentMap::GetInstance().IsBlocked(170, 90 + 80 * h); }
    // The puzzle id sits in the low bits, the hut number plus one from bit 16 and the part from
    // bit 24: hut 2, part 2 is its id + 0x2030000.
    static int Key(int h, int part) { return CHutsPuzzle::GetPuzzleId(h) + ((h + 1) << 16) + (part << 24); }

    CHutsPuzzle& huts = CHutsPuzzle::GetInstance();
    CVillager* builder = nullptr;
};

TEST_F(HutsPuzzleTest, ANewGameLeavesTheHutsDamagedByDegrees) {
    CPuzzleManager& puzzles = CPuzzleManager::GetInstance();
    const int counts[4] = {1750, 400, 0, 0};
    const int stages[4] = {1, 2, 3, 4};
    for (int h = 0; h < 4; ++h) {
        EXPECT_EQ(puzzles.GetCount(CHutsPuzzle::GetPuzzleId(h)), counts[h]) << h;
        EXPECT_EQ(huts.GetStage(h), stages[h]) << h;
        // Progress is measured from the damage a new game starts with, so hut 0 is at 0 percent
        // although its count is already 1750.
        EXPECT_EQ(huts.GetProgressPercent(h), 0) << h;
        EXPECT_FALSE(huts.IsBuilt(h));
    }
    huts.Update();
    // The picture runs opposite to the damage, 3 minus the stage: stage 1 shows 2, and stage 4
    // gives -1, no picture.
    const int visual[4] = {2, 1, 0, -1};
    for (int h = 0; h < 4; ++h) EXPECT_EQ(huts.GetHut(h).visualStage, visual[h]) << h;
    EXPECT_TRUE(BuiltBlocks(0));
    EXPECT_TRUE(BuiltBlocks(1));
    EXPECT_FALSE(BuiltBlocks(2));
    EXPECT_FALSE(BuiltBlocks(3)) << "the clothing hut blocks nothing yet";
    // The clothing hut is not drawn until the research opens it.
    EXPECT_EQ(QueuedKeys(huts), (std::vector<int>{Key(2, 2), Key(1, 3), Key(0, 4)}));
    // Two levels of both science and restoration open the clothing hut. The next Update moves it
    // from stage 4 to 3, so it gets its first picture.
    for (int i = 0; i < 2; ++i) {
        CResearchLevels::GetInstance().RaiseLevel(CResearchLevels::eScience);
        CResearchLevels::GetInstance().RaiseLevel(CResearchLevels::eRestoration);
    }
    huts.Update();
    EXPECT_EQ(huts.GetHut(3).startStage, 3);
    EXPECT_EQ(huts.GetHut(3).visualStage, 0);
    EXPECT_EQ(huts.GetStage(3), 3);
}

TEST_F(HutsPuzzleTest, WorkOnTheThirdHouseShowsItsProgressInScaffoldingAndStages) {
    Work(2, 1);
    // The first step fixes how much work lies ahead. This hut starts from a count of 0, so it is
    // the whole 2000.
    EXPECT_EQ(huts.GetHut(2).workTotal, 2000);
    EXPECT_EQ(huts.GetHut(2).startStage, 3);
    EXPECT_TRUE(huts.GetHut(2).started);
    // 660 steps of 2000 in all, which is 33 percent.
    Work(2, 659);
    huts.Update();
    EXPECT_EQ(huts.GetProgressPercent(2), 33);
    EXPECT_EQ(huts.GetHut(2).visualStage, 1);
    EXPECT_TRUE(BuiltBlocks(2)) << "from stage 1 the hut stands in the way";
    Work(2, 660);
    huts.Update();
    EXPECT_EQ(huts.GetProgressPercent(2), 66);
    EXPECT_EQ(huts.GetHut(2).visualStage, 2);
    // Both scaffoldings past half way, then the hut itself.
    std::vector<int> keys = QueuedKeys(huts);
    // Parts 0 and 1 are the scaffoldings. The hut's own picture is its visual stage plus 2, here
    // part 4. The other huts' keys are in the list as well, so each part is searched for.
    for (int part : {0, 1, 4}) EXPECT_NE(std::find(keys.begin(), keys.end(), Key(2, part)), keys.end()) << part;
    // 1999 of 2000 is 99.95 percent; it is cut and not rounded, so 100 is kept for a finished hut.
    Work(2, 679);
    EXPECT_EQ(huts.GetProgressPercent(2), 99) << "one step left is not done";
    EXPECT_TRUE(CTipManager::GetInstance().Poll(0, nullptr) == -1);
}

TEST_F(HutsPuzzleTest, TheLastStepCelebratesWithItsTipAndTheChimneySmokes) {
    CVillager* neighbour = Adult(1, 400, 400);
    // Any job will do here, so that its clearing at the finish can be seen.
    builder->GetPhysiology().SetJob(12);
    CTipManager::GetInstance().MarkShown(717);
    // Hut 0 starts at 1750, so 249 steps bring it to 1999 and the next one finishes it.
    Work(0, 249);
    EXPECT_FALSE(huts.IsBuilt(0));
    Work(0, 1);
    EXPECT_TRUE(huts.IsBuilt(0));
    EXPECT_FALSE(huts.GetHut(0).started);
    EXPECT_EQ(builder->GetPhysiology().GetJob(), 0);
    // The neighbour is far from the hut and had no part in the work, yet joins the feast.
    EXPECT_EQ(neighbour->GetBehavior(), 82);
    EXPECT_EQ(CTipManager::GetInstance().Poll(0, nullptr), 717) << "forced, though shown before";
    huts.Update();
    EXPECT_EQ(huts.GetHut(0).visualStage, 3);
    // The hut keeps a handle, which GetEmitter turns into the emitter itself.
    const CParticleEmitters::Emitter* chimney = CParticleEmitters::GetInstance().GetEmitter(huts.GetHut(0).chimney);
    ASSERT_NE(chimney, nullptr);
    EXPECT_TRUE(chimney->inUse);
    EXPECT_EQ(chimney->position.x, 1025 + 118);
    EXPECT_EQ(chimney->position.y, 870 + 23);
    EXPECT_EQ(chimney->rate, 20);
    // The saved game holds the emitter's plain slot number, not the handle.
    std::vector<uint8_t> withSmoke(80);
    ASSERT_EQ(huts.Save(withSmoke.data(), 80), 80);
    // Offset 12 of a hut's 20-byte block holds the chimney; hut 0's block comes first.
    EXPECT_EQ(ByteReader(withSmoke.data(), withSmoke.size()).I32(12),
              CParticleEmitters::Handles::SlotOf(huts.GetHut(0).chimney));

    // A second builder's step on the finished hut: no second feast.
    neighbour->StartBehavior(-1);
    builder->GetPhysiology().SetJob(12);
    Work(0, 1);
    EXPECT_EQ(neighbour->GetBehavior(), -1);
    EXPECT_EQ(builder->GetPhysiology().GetJob(), 0);
    EXPECT_EQ(CTipManager::GetInstance().Poll(0, nullptr), -1);
    EXPECT_FALSE(huts.GetHut(0).started);

    // Away from every site a step does nothing.
    builder->SetFeetPoint(1500, 1500);
    // The action names the second house, but the place decides: its count stays at the starting
    // 400.
    CPuzzleManager::GetInstance().OnVillagerAction(ePuzzle_SecondHouse, builder, -1);
    EXPECT_EQ(CPuzzleManager::GetInstance().GetCount(ePuzzle_SecondHouse), 400);
}

TEST_F(HutsPuzzleTest, TheChiefAtWorkAddsAStepToEveryHutsWork) {
    CVillager* chief = Adult(1, 400, 400);
    CVillagerManager::GetInstance().MakeChief(*chief);
    // Job 17 is one at which the chief helps with the hut; job 30, set further down, is not. He
    // again stands away from the site.
    chief->GetPhysiology().SetJob(17);
    // The chief's Leadership roll: draws below its chance succeed.
    Draws({0, 0, 0, 0});
    Work(1, 1);
    const int withChief = CPuzzleManager::GetInstance().GetCount(ePuzzle_SecondHouse);
    chief->GetPhysiology().SetJob(30);
    Work(1, 1);
    // 400 + 2 with the chief, then one more for the builder alone makes 403.
    EXPECT_EQ(withChief, 402) << "two steps with the chief";
    EXPECT_EQ(CPuzzleManager::GetInstance().GetCount(ePuzzle_SecondHouse), 403);
}

TEST_F(HutsPuzzleTest, TheRecordRoundTripsRefusesAndClamps) {
    std::vector<uint8_t> record(80, 0);
    for (int h = 0; h < 4; ++h) {
        // Each hut has 20 bytes: started at 0, start stage at 4, work total at 8, chimney at 12,
        // visual stage at 16.
        ByteWriter w(record.data() + 20 * h, 20);
        w.U8(0, h & 1);
        w.U8(1, 0xA0 + h);  // not the huts' bytes: kept as they are
        w.I32(4, h);
        w.I32(8, 500 * h);
        w.I32(12, -1);
        // Gives -1 to 2, so the round trip covers the hut without a picture too.
        w.I32(16, h - 1);
    }
    ASSERT_EQ(huts.Load(record.data(), 80), 80);
    // The filler differs from the record, so a match means that Save wrote the whole block,
    // including byte 1, which the huts only carry along.
    std::vector<uint8_t> saved(80, 0xEE);
    EXPECT_EQ(huts.Save(saved.data(), 79), 0);
    ASSERT_EQ(huts.Save(saved.data(), 80), 80);
    EXPECT_EQ(saved, record);

    struct Case {
        const char* what;
        size_t at;
        int32_t value;
        int result;
    };
    // Offsets run over the whole record: 24 is hut 1's start stage, 44 and 48 are hut 2's start
    // stage and work total. A bad flag or start stage refuses the record; the other fields are
    // accepted and corrected.
    const Case cases[] = {
        {"started 2", 20, 2, -1},
        {"start stage 5", 24, 5, -1},
        {"start stage -1", 44, -1, -1},
        {"a saved chimney", 32, 7, 80},
        {"visual stage 9", 36, 9, 80},
        {"visual stage -7", 56, -7, 80},
        {"negative work", 48, -300, 80},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bad = record;
        ByteWriter(bad.data(), bad.size()).I32(c.at, c.value);
        EXPECT_EQ(huts.Load(bad.data(), 80), c.result) << c.what;
    }
    EXPECT_EQ(huts.GetHut(1).chimney, -1) << "a loaded handle names nothing";
    EXPECT_EQ(huts.GetHut(1).visualStage, 0);
    // The last case loaded is the one with -300 at offset 48, hut 2's work total.
    EXPECT_EQ(huts.GetHut(2).workTotal, 0) << "negative work reads 0";
    std::vector<uint8_t> clamped = record;
    ByteWriter(clamped.data(), clamped.size()).I32(36, 9);
    huts.Load(clamped.data(), 80);
    // The visual stage is held between -1, no picture, and 3, the finished hut.
    EXPECT_EQ(huts.GetHut(1).visualStage, 3);
    ByteWriter(clamped.data(), clamped.size()).I32(56, -7);
    huts.Load(clamped.data(), 80);
    EXPECT_EQ(huts.GetHut(2).visualStage, -1);
    EXPECT_EQ(huts.Load(record.data(), 79), -1);
}

}  // namespace

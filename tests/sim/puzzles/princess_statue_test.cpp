// The princess statue: the scaffolding's step, the pushers at their twenty
// spots, the statue sliding along its path as the pushes add up, the push
// with the chief's help and the game's speed, the statue raised, and its
// record.
#include <gtest/gtest.h>

#include <vector>

#include "engine/byte_io.h"
#include "game/game_speed.h"
#include "game/research_levels.h"
#include "sim/puzzles/building_plans.h"
#include "sim/puzzles/princess_statue_puzzle.h"
#include "tests/sim/puzzles/puzzle_harness.h"

namespace {

using puzzle_test::PuzzleHarness;
using Statue = CPrincessStatuePuzzle;

// Builds the 16-byte record of four 32-bit values, without checking them, so that tests can also
// feed Load values it must refuse or clamp.
std::vector<uint8_t> Record(int32_t stage, int32_t progress, int32_t x, int32_t y) {
    std::vector<uint8_t> bytes(Statue::kRecordSize);
    ByteWriter w(bytes.data(), bytes.size());
    w.I32(0, stage);
    w.I32(4, progress);
    w.I32(8, x);
    w.I32(12, y);
    return bytes;
}

// Sets up the statue at its start and leads it through its stages. Prop() performs the scaffolding
// step that begins the pushing, Pusher() sends a villager who takes a spot, Step() delivers that
// villager's push, and LoadStage1() jumps to any progress through the record. The statue belongs
// to a singleton, so it is reset before each test, and TearDown puts back the research levels and
// the speed that the tests change.
class PrincessStatueTest : public PuzzleHarness {
protected:
    void SetUp() override {
        PuzzleHarness::SetUp();
        map.Ground(eMaterial_Grass);
        CPuzzleManager::GetInstance().SetObject(CPuzzleManager::eObject_PrincessStatue, &statue);
        // The reset follows the registration, so that the statue takes part in it.
        CPuzzleManager::GetInstance().ResetAll();
    }
    void TearDown() override {
        CResearchLevels::GetInstance().Reset();
        CGameSpeed::GetInstance().SetSpeed(CGameSpeed::kNormal);
        PuzzleHarness::TearDown();
    }
    void Step(CVillager* v) { CPuzzleManager::GetInstance().OnVillagerAction(ePuzzle_PrincessStatue, v, -1); }
    // The scaffolding stands: the pushing begins.
    void Prop() {
        // While the scaffolding is still to be placed, a villager's action on the puzzle places it
        // and adds no push. That is why Prop() comes before the first pusher in a test that starts
        // from a reset.
        Step(Adult(149, 900, 700));
        ASSERT_TRUE(statue.IsBeingPushed());
    }
    // A villager sent to push, which takes its spot with that amount of work.
    CVillager* Pusher(int slot, int amount) {
        draws.reset();  // a new villager's looks draw on the real generator
        CVillager* v = Adult(slot, 900, 700);
        // The work of a push is 60 plus a draw, so an amount of 90 is scripted as a draw of 30.
        // The draw is consumed when the behaviour starts and takes the spot.
        Draws({amount - 60});
        v->StartBehavior(Statue::kPushBehavior);
        return v;
    }
    void LoadStage1(int32_t progress) {
        // The saved position is always the start of the path; the next update works out the real
        // one from the progress.
        const std::vector<uint8_t> r = Record(1, progress, 700, 460);
        ASSERT_EQ(statue.Load(r.data(), Statue::kRecordSize), Statue::kRecordSize);
    }

    Statue& statue = Statue::GetInstance();
};

TEST_F(PrincessStatueTest, TheStatueSlidesAlongItsPathAsTheWorkGrows) {
    struct Case {
        int32_t progress;
        ruaPoint at;
    };
    // The path has three legs of 288000 units: right to (860, 460), up to (860, 120), then to
    // (772, 64). Halfway along the second, at 432000, y is 460 - 340 / 2 = 290; halfway along the
    // third, at 720000, x is 860 - 88 / 2 = 816.
    const Case cases[] = {
        {0, {700, 460}}, {144000, {780, 460}}, {288000, {860, 460}}, {432000, {860, 290}}, {576000, {860, 120}},
        {720000, {816, 92}}, {864000, {772, 64}},
    };
    for (const Case& c : cases) {
        LoadStage1(c.progress);
        statue.Update();
        EXPECT_EQ(statue.GetPosition(), c.at) << c.progress;
    }
    // Fallen or upright, it stays where it is.
    const std::vector<uint8_t> erect = Record(2, 0, 100, 200);
    ASSERT_EQ(statue.Load(erect.data(), Statue::kRecordSize), Statue::kRecordSize);
    statue.Update();
    EXPECT_EQ(statue.GetPosition(), ruaPoint(100, 200));
}

TEST_F(PrincessStatueTest, TwentyPushersTakeTheFreeSpotsAndATwentyFirstHasNoRoom) {
    Prop();
    // Spot 0's point blocked: the first pusher moves on to spot 1.
    const ruaPoint spot0 = statue.GetPosition() + Statue::kSpotOffsets[0];
    // SetCell takes the row first, hence y before x, and a cell is 8 pixels wide.
    CContentMap::GetInstance().SetCell(spot0.y / 8, spot0.x / 8, true, eMaterial_Rock, 0, 0, 0);
    EXPECT_EQ(statue.GetPushSpot(0, 80), statue.GetPosition() + Statue::kSpotOffsets[1]);
    // A villager who already holds a spot gets the same one again, and its first amount stands: 80
    // is kept, not 90.
    EXPECT_EQ(statue.GetPushSpot(0, 90), statue.GetPosition() + Statue::kSpotOffsets[1]) << "its own spot again";
    EXPECT_EQ(statue.GetPusherCount(), 1);
    EXPECT_EQ(statue.GetPusher(0).amount, 80);
    // Spot 0 is opened again so that the nineteen villagers below can fill the spots left over by
    // the first.
    CContentMap::GetInstance().SetCell(spot0.y / 8, spot0.x / 8, false, eMaterial_Grass, 0, 0, 0);
    for (int slot = 1; slot < 20; ++slot) {
        const ruaPoint p = statue.GetPushSpot(slot, 60);
        EXPECT_NE(p, ruaPoint()) << slot;
    }
    EXPECT_FALSE(statue.HasRoomForPusher());
    for (int spot = 0; spot < Statue::kSpots; ++spot) EXPECT_TRUE(statue.IsSpotTaken(spot)) << spot;
    // The empty point means that there is nowhere to push from. Here the newcomer is not recorded
    // either, and the count stays at 20.
    EXPECT_EQ(statue.GetPushSpot(20, 60), ruaPoint());
    EXPECT_EQ(statue.GetPusherCount(), 20);
    // With every spot it could try blocked, a newcomer still holds the last
    // one it tried, and pushes nowhere.
    statue.Reset();
    for (int spot = 0; spot < Statue::kSpots; ++spot) {
        const ruaPoint p = statue.GetPosition() + Statue::kSpotOffsets[spot];
        CContentMap::GetInstance().SetCell(p.y / 8, p.x / 8, true, eMaterial_Rock, 0, 0, 0);
    }
    EXPECT_EQ(statue.GetPushSpot(3, 60), ruaPoint());
    // The empty point alone doesn't tell whether a spot is held: unlike the twenty-first pusher
    // above, this one is counted.
    EXPECT_EQ(statue.GetPusherCount(), 1);
}

TEST_F(PrincessStatueTest, PushersMoveWithTheStatueAndOneThatLeavesFreesItsSpot) {
    // The record says (700, 460) but 288000 is the end of the first leg, so the coming update
    // moves the statue 160 pixels right.
    LoadStage1(288000);
    CVillager* a = Pusher(0, 60);
    CVillager* b = Pusher(1, 60);
    // The first at its bending, the second still on its way.
    a->GetActions().PopHead(*a, true);
    ASSERT_EQ(a->GetActions().Get(0).type, eAction_Bend);
    statue.Update();
    // The update places a bending pusher at the statue's new position plus its spot's offset, so
    // it keeps pace with the statue.
    EXPECT_EQ(a->GetFeetPoint(), ruaPoint(860, 460) + Statue::kSpotOffsets[statue.GetPusher(0).spot]);
    EXPECT_NE(b->GetFeetPoint(), ruaPoint(860, 460) + Statue::kSpotOffsets[statue.GetPusher(1).spot])
        << "only a bending pusher is moved";

    // Read before the update, because the pusher's entry is gone once it has been dropped.
    const int spot = statue.GetPusher(1).spot;
    b->StartBehavior(44, CBehaviorArgs(1157));
    EXPECT_TRUE(statue.IsSpotTaken(spot)) << "until the next frame";
    // Spots are not released by the change of behaviour; the update finds that the holder is no
    // longer pushing.
    statue.Update();
    EXPECT_FALSE(statue.IsSpotTaken(spot));
    EXPECT_EQ(statue.GetPusherCount(), 1);
    // A pusher whose slot has emptied is dropped too.
    a->SetActive(false);
    statue.Update();
    EXPECT_EQ(statue.GetPusherCount(), 0);
}

// A push of 90 units counts 90; with the chief helping (Leadership 3, a draw
// of 0) 180; and at fast speed (factor 0.5) 360. A stopped clock has no
// factor: the push counts as at normal speed.
TEST_F(PrincessStatueTest, APushCountsItsWorkDoubledByTheChiefAndDividedByTheSpeed) {
    CVillager* chief = Adult(100, 900, 700);
    CVillagerManager::GetInstance().MakeChief(*chief);
    // Two raises from level 1 give Leadership 3.
    for (int i = 0; i < 2; ++i) CResearchLevels::GetInstance().RaiseLevel(CResearchLevels::eLeadership);
    Prop();
    struct Case {
        const char* what;
        int chiefJob, draw, speed, counted;
    };
    // Work is doubled first and then divided by the speed's factor: 90 * 2 / 0.5 = 360. Slow speed
    // brings 90 down to 54, and a stopped clock must not lead to a division by zero.
    const Case cases[] = {
        {"alone", 0, 0, CGameSpeed::kNormal, 90},
        {"the chief helps", Statue::kChiefWork, 0, CGameSpeed::kNormal, 180},
        {"the chief does not help this time", Statue::kChiefWork, 75, CGameSpeed::kNormal, 90},
        {"the chief helps at fast speed", Statue::kChiefWork, 0, CGameSpeed::kFast, 360},
        {"at slow speed", 0, 0, CGameSpeed::kSlow, 54},
        {"time stopped", 0, 0, CGameSpeed::kStop, 90},
    };
    for (const Case& c : cases) {
        // The chief helps only while doing this job, and even then the draw decides: 0 helps, 75
        // does not.
        chief->GetPhysiology().SetJob(c.chiefJob);
        CGameSpeed::GetInstance().SetSpeed(c.speed);
        CVillager* v = Pusher(0, 90);
        const int before = statue.GetProgress();
        // Pusher() installed its own script for the amount of work. This one replaces it, so the
        // next draw is the one for the chief's help.
        Draws({c.draw});
        Step(v);
        EXPECT_EQ(statue.GetProgress() - before, c.counted) << c.what;
        // A push ends the villager's hold on its spot, so slot 0 can take a new one in the next
        // case.
        EXPECT_EQ(statue.GetPusherCount(), 0) << c.what;
        CGameSpeed::GetInstance().SetSpeed(CGameSpeed::kNormal);
    }
    // A step from a villager who holds no spot adds nothing.
    const int before = statue.GetProgress();
    draws.reset();
    Step(Adult(5, 900, 700));
    EXPECT_EQ(statue.GetProgress(), before);
    EXPECT_TRUE(statue.IsBeingPushed());
}

TEST_F(PrincessStatueTest, SecondsLeftShareTheRemainingWorkAmongThePushers) {
    // With no pushers the answer is 0, so the division by their number is not reached.
    EXPECT_EQ(statue.GetSecondsLeft(), 0u) << "nobody pushing";
    LoadStage1(800000);
    for (int slot = 0; slot < 4; ++slot) statue.GetPushSpot(slot, 60);
    // 864000 - 800000 = 64000 units remain, and four pushers share them: 64000 / 4 = 16000
    // seconds.
    EXPECT_EQ(statue.GetSecondsLeft(), 16000u);
}

TEST_F(PrincessStatueTest, TheLastPushRaisesTheStatueAndReleasesThePushers) {
    CBuildingPlans::GetInstance().OnVillagerAction(nullptr, -1);
    EXPECT_FALSE(statue.IsStarted());
    EXPECT_EQ(QueuedKeys(statue), std::vector<int>{0x10008});
    Prop();
    EXPECT_TRUE(statue.IsStarted());
    EXPECT_EQ(CPuzzleManager::GetInstance().GetCount(ePuzzle_PrincessStatue), 1);
    EXPECT_EQ(QueuedKeys(statue), (std::vector<int>{0x20008, 0x10008})) << "the scaffolding first, below the statue";

    // Fifty units are missing, so the push of 60 overshoots by 10 and the progress must stop at
    // 864000.
    LoadStage1(863950);
    CVillager* last = Pusher(0, 60);
    CVillager* other = Pusher(1, 60);
    // Gives the second pusher a job and checks its queued actions, so that the release has
    // something to clear.
    other->GetPhysiology().SetJob(Statue::kChiefWork);
    ASSERT_GT(other->GetActions().Count(), 0);
    Step(last);
    EXPECT_TRUE(statue.IsStatueErect());
    EXPECT_TRUE(CPuzzleManager::GetInstance().IsComplete(ePuzzle_PrincessStatue));
    EXPECT_EQ(statue.GetProgress(), Statue::kTotalWork);
    // The final push moves the statue to the end of its path itself; no update has run since the
    // load.
    EXPECT_EQ(statue.GetPosition(), ruaPoint(772, 64));
    EXPECT_EQ(statue.GetPusherCount(), 0);
    EXPECT_EQ(other->GetActions().Count(), 0);
    EXPECT_EQ(other->GetPhysiology().GetJob(), 0);
    // Raising the statue also uses up the plans that were set at the start of the test.
    EXPECT_FALSE(CBuildingPlans::GetInstance().HasAnyPlans());
    // Tips are shown one at a time, so the queue is polled until it returns -1 before the bubbles
    // are compared.
    while (CTipManager::GetInstance().Poll(0, nullptr) != -1) {
    }
    EXPECT_EQ(Bubbles(), std::vector<int>{709});
    EXPECT_EQ(QueuedKeys(statue), std::vector<int>{0x10008});
    // Upright, further steps change nothing.
    Step(last);
    EXPECT_TRUE(statue.IsStatueErect());
}

TEST_F(PrincessStatueTest, TheHitRectangleIncludesItsEdges) {
    // The rectangle runs from 700 to 930 and from 460 to 610, both ends included; the misses lie
    // one pixel outside.
    const struct {
        int x, y;
        bool hit;
    } cases[] = {{700, 460, true}, {930, 610, true}, {699, 500, false}, {931, 500, false}, {800, 611, false}};
    for (const auto& c : cases) EXPECT_EQ(statue.HitTest(c.x, c.y), c.hit) << c.x << "," << c.y;
}

TEST_F(PrincessStatueTest, TheRecordRoundTripsRefusesAndClamps) {
    const std::vector<uint8_t> record = Record(1, 432000, 860, 290);
    // A pusher is placed first, so that the count of 0 after the load shows the load dropping it.
    statue.GetPushSpot(7, 60);
    ASSERT_EQ(statue.Load(record.data(), Statue::kRecordSize), Statue::kRecordSize);
    EXPECT_EQ(statue.GetPusherCount(), 0) << "pushers are not saved";
    std::vector<uint8_t> saved(Statue::kRecordSize, 0xEE);
    EXPECT_EQ(statue.Save(saved.data(), Statue::kRecordSize - 1), 0);
    ASSERT_EQ(statue.Save(saved.data(), Statue::kRecordSize), Statue::kRecordSize);
    EXPECT_EQ(saved, record);

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        int result;
        int32_t progress;
    };
    // An unknown stage or a position off the map refuses the record with -1 and leaves the earlier
    // 432000 untouched. Progress outside the work is clamped instead, to 864000 or 0, and the load
    // counts as done.
    const Case cases[] = {
        {"stage 3", Record(3, 0, 700, 460), -1, 432000},
        {"stage -1", Record(-1, 0, 700, 460), -1, 432000},
        {"x 2048", Record(1, 0, 2048, 460), -1, 432000},
        {"y -1", Record(1, 0, 700, -1), -1, 432000},
        {"progress beyond the work", Record(1, 900000, 700, 460), 16, 864000},
        {"progress below 0", Record(1, -5, 700, 460), 16, 0},
    };
    for (const Case& c : cases) {
        // Reloads the good record before each case, so that a refusal shows as 432000 and not as
        // the previous case's value.
        statue.Load(record.data(), Statue::kRecordSize);
        EXPECT_EQ(statue.Load(c.bytes.data(), Statue::kRecordSize), c.result) << c.what;
        EXPECT_EQ(statue.GetProgress(), c.progress) << c.what;
    }
    EXPECT_EQ(statue.Load(record.data(), Statue::kRecordSize - 1), -1) << "cut short";
}

}  // namespace

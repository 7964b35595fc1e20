// The orchard: the fallen fruit taken and planted, trees growing from a
// mound to fruit, the harvest, the rain stage and the record.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/byte_io.h"
#include "game/food_store.h"
#include "game/game_speed.h"
#include "game/research_levels.h"
#include "sim/progress/drop_targets.h"
#include "sim/puzzles/orchard_puzzle.h"
#include "tests/sim/puzzles/puzzle_harness.h"

namespace {

using puzzle_test::PuzzleHarness;
using testing_support::MapBuilder;

// Drives one orchard through the puzzle manager with a single adult villager. A fruit falls
// (Land), is picked up (Take) and becomes a tree at the planting step (Plant), while PlantTree
// skips the fall and puts a fruit of a chosen kind straight in the villager's hands. The orchard,
// the clock, the food store and the research levels are shared singletons, so SetUp resets the
// orchard and tests put back the speed or level they change.
class OrchardPuzzleTest : public PuzzleHarness {
protected:
    void SetUp() override {
        PuzzleHarness::SetUp();
        map.Ground(eMaterial_Grass);
        // The three tree places, west to east, and the food bin.
        map.Rect(100, 175, 104, 179, MapBuilder::Cell(false, eMaterial_Soil, eObject_Tree1));
        // Rows come before columns and a cell is 8 pixels wide, so column 195 starts at x = 1560
        // and row 100 at y = 800. The three places share their rows and differ by 20 columns, 160
        // pixels.
        map.Rect(100, 195, 104, 199, MapBuilder::Cell(false, eMaterial_Soil, eObject_Tree1 + 1));
        map.Rect(100, 215, 104, 219, MapBuilder::Cell(false, eMaterial_Soil, eObject_Tree1 + 2));
        map.Rect(140, 100, 144, 104, MapBuilder::Cell(false, eMaterial_Grass, eObject_Foodbin));
        // Plant reaches the orchard through the manager, so the object must be registered before a
        // test acts.
        CPuzzleManager::GetInstance().SetObject(CPuzzleManager::eObject_Orchard, &orchard);
        Draws({1});  // the fallen fruit is a mango
        // Reset consumes the scripted draw for the fruit's kind. The script therefore has to be in
        // place before this call and is dropped right after it, so that creating the villager
        // doesn't run on it.
        orchard.Reset();
        draws.reset();
        v = Adult(0, 1690, 970);
        // A tree with planting time 0 counts as no tree when a record is loaded, so the tests
        // start well past 0.
        Advance(1000);
    }
    // Lets the fallen fruit come down.
    void Land() {
        // The fall advances per Update call and not with the clock, which stands still here.
        // Twelve calls are enough for the 60 pixels.
        for (int i = 0; i < 12; ++i) orchard.Update();
    }
    // The villager takes the fruit at its feet, as after a drop there.
    int Take() {
        const ruaPoint feet = v->GetFeetPoint();
        // FindItemAt does more than look: on success it also takes the fruit off the ground and
        // gives the villager its next behaviour.
        const int item = orchard.FindItemAt(v, feet.x, feet.y);
        // Setting -1 means letting go of what is carried, so a refused take must leave the hand
        // alone.
        if (item != -1) v->SetCarriedItem(item);
        return item;
    }
    // The planting step of behaviour 124, where the villager stands.
    void Plant() { CPuzzleManager::GetInstance().OnVillagerAction(ePuzzle_Orchard, v, -1); }
    // A tree of the kind at the next place, planted now: the villager is
    // sent with the fruit, then plants it (with three trees, it just tries).
    void PlantTree(int kind) {
        // Fruit items follow one another by kind: the mango, kind 1, is item 39, so kinds 0 to 2
        // are items 38 to 40.
        const int fruit = COrchardPuzzle::kFirstFruitItem + kind;
        v->SetCarriedItemRaw(fruit);
        // StartPlanting chooses the tree's place before the planting step uses it. With three
        // trees there is no place left to choose, so only the step itself is tried.
        if (orchard.GetTreeCount() < COrchardPuzzle::kTrees) orchard.StartPlanting(v, fruit);
        Plant();
        // The raw setter empties the hand without the letting-go that SetCarriedItem(-1) performs,
        // which could lay the fruit down again.
        v->SetCarriedItemRaw(-1);
    }
    COrchardPuzzle& orchard = COrchardPuzzle::GetInstance();
    CVillager* v = nullptr;
};

TEST_F(OrchardPuzzleTest, TheFallenFruitIsTakenAndPlantedAtTheFirstTreePlace) {
    EXPECT_TRUE(orchard.IsFruitFalling());
    EXPECT_EQ(orchard.GetFruitHeight(), 60);
    EXPECT_EQ(Take(), -1) << "not while it falls";
    Land();
    ASSERT_TRUE(orchard.HasFruitLanded());
    EXPECT_EQ(orchard.GetFruitHeight(), 0);

    // A child looks for its mother instead.
    CVillager* child = Adult(1, 1690, 970, 200);
    // The refusal has a side effect: the lookup itself gives the child behaviour 165. The fruit
    // stays on the ground, or the adult could not take it below.
    EXPECT_EQ(orchard.FindItemAt(child, 1690, 970), -1);
    EXPECT_EQ(child->GetBehavior(), 165);
    // The adult stands 3 pixels right of and 4 below (1687, 966), which is near enough; the 40
    // added here is not.
    EXPECT_EQ(orchard.FindItemAt(v, 1687 + 40, 966), -1) << "40 pixels off is too far";

    ASSERT_EQ(Take(), 39);
    EXPECT_FALSE(orchard.HasFruitLanded());
    EXPECT_EQ(v->GetCarriedItem(), 39);
    EXPECT_EQ(v->GetBehavior(), 124);
    EXPECT_STREQ(v->GetBehaviorLabelText(), "Planting tree");
    const COrchardPuzzle::Tree& place = orchard.GetTree(0);
    // The place is fixed when the fruit is taken, before a tree exists. It lies within the first
    // tree's cells: 175 * 8 = 1400 and 100 * 8 = 800, each 40 pixels long.
    EXPECT_TRUE(place.x >= 1400 && place.x < 1440 && place.y >= 800 && place.y < 840) << place.x << "," << place.y;
    EXPECT_EQ(orchard.GetTreeCount(), 0) << "planted only at the planting step";

    Plant();
    EXPECT_TRUE(orchard.IsTreePlanted(0));
    EXPECT_EQ(orchard.GetTree(0).kind, 1);
    // A new tree starts at 1000, the most a tree can hold, although it is not grown yet.
    EXPECT_EQ(orchard.GetFruit(0), 1000);
    EXPECT_EQ(CContentMap::GetInstance().GetHotspot(1420, 820), 24);
    // The fruit let go after planting is gone; before any tree it lay again.
    v->SetCarriedItem(-1);
    EXPECT_FALSE(orchard.HasFruitLanded());
}

TEST_F(OrchardPuzzleTest, ATreeIsAMoundThenGrowsThenBearsFruit) {
    // Read before planting, which takes no time on the clock, so the offsets below count from the
    // planting.
    const uint32_t t = CGameSpeed::GetInstance().GetClock();
    PlantTree(0);
    struct Step {
        uint32_t at;
        COrchardPuzzle::Look look;
        bool grown;
    };
    // Both limits belong to the later stage: at 299 seconds there is still a mound, at 300 it
    // grows, and at 28800, eight hours, it is grown.
    for (Step s : {Step{299, COrchardPuzzle::eLook_Mound, false}, Step{300, COrchardPuzzle::eLook_Growing, false},
                   Step{28799, COrchardPuzzle::eLook_Growing, false}, Step{28800, COrchardPuzzle::eLook_Grown, true}}) {
        // Advance takes a difference, so the clock is subtracted: going from offset 299 to 300
        // advances by 1.
        Advance(t + s.at - CGameSpeed::GetInstance().GetClock());
        EXPECT_EQ(orchard.GetLook(0), s.look) << s.at;
        EXPECT_EQ(orchard.IsTreeGrown(0), s.grown) << s.at;
    }
    EXPECT_EQ(orchard.GetSecondsUntilGrown(0), 0u);

    // Decals by fruit and kind: 4 none, 5 one, 333 the whole of 7, 10 or 6.
    for (int kind = 1; kind < 3; ++kind) PlantTree(kind);
    for (int tree = 0; tree < 3; ++tree) {
        const int whole[3] = {7, 10, 6};
        for (int fruit : {4, 5, 333, 1000}) {
            // Taking 2000 from at most 1000 stops at 0. If it went negative, the amount added next
            // would not be the amount tested.
            orchard.AddFruit(tree, -2000);
            orchard.AddFruit(tree, fruit);
            // Five units are needed for the first decal. The full number is reached by 333 and
            // stays the same up to 1000.
            const int expected = fruit == 4 ? 0 : fruit == 5 ? 1 : whole[tree];
            EXPECT_EQ(orchard.GetDecalCount(tree), expected) << tree << " " << fruit;
        }
    }
}

TEST_F(OrchardPuzzleTest, FruitGrowsInStepsOfThreeHoursFasterWithNature) {
    PlantTree(0);
    for (int nature : {0, 1}) {
        CResearchLevels::GetInstance().Reset();
        if (nature) CResearchLevels::GetInstance().RaiseLevel(CResearchLevels::eNature);
        // Emptying and then adding 500 gives both passes the same start and leaves room below the
        // cap of 1000 for the growth.
        orchard.AddFruit(0, -1000);
        orchard.AddFruit(0, 500);
        orchard.Update();  // the growth clock starts now
        const uint32_t start = orchard.GetTree(0).lastGrowth;
        // A gap of exactly 10800 seconds is not enough; growth needs one second more, which the
        // Advance(1) below supplies.
        Advance(start + 10800 - CGameSpeed::GetInstance().GetClock());
        orchard.Update();
        EXPECT_EQ(orchard.GetFruit(0), 500) << "not before three hours have passed";
        Advance(1);
        orchard.Update();
        // One step adds 111 units, or 126 with Nature raised once. In the first pass this happens
        // 10801 seconds after planting, long before the tree counts as grown at 28800.
        EXPECT_EQ(orchard.GetFruit(0), nature ? 626 : 611);
    }
    // The last pass leaves Nature raised in a shared singleton, so it is put back for later tests.
    CResearchLevels::GetInstance().Reset();
}

TEST_F(OrchardPuzzleTest, ThreeGrownTreesCompleteTheOrchardAndAFourthFruitFeedsTheTribe) {
    // The weather waits for rain while the first tree stands alone, grown.
    EXPECT_FALSE(orchard.WantsRain());
    PlantTree(0);
    Advance(28800);
    EXPECT_TRUE(orchard.WantsRain());
    PlantTree(1);
    // A second tree ends the wish for rain at once, although the first is still grown and the
    // second is only a mound.
    EXPECT_FALSE(orchard.WantsRain());
    PlantTree(2);
    Advance(28800);
    // The clock alone completes nothing. Update notices that the three trees are grown and reports
    // it, and the tip follows.
    orchard.Update();
    EXPECT_TRUE(CPuzzleManager::GetInstance().IsComplete(ePuzzle_Orchard));
    EXPECT_EQ(CTipManager::GetInstance().Poll(0, nullptr), 706);

    PlantTree(1);
    EXPECT_EQ(orchard.GetTreeCount(), 3) << "never a fourth tree";
    // The refused planting used kind 1, so a last tree still of kind 2 shows that it was not
    // overwritten.
    EXPECT_EQ(orchard.GetTree(2).kind, 2);

    const int food = CFoodStore::GetInstance().GetTotal();
    orchard.StartFallingFruit(1690, 970, 0);
    Land();
    ASSERT_EQ(Take(), COrchardPuzzle::kFirstFruitItem + orchard.GetFruitKind());
    // With the orchard full, taking the fruit adds 4 food at once and leads to behaviour 177
    // instead of the planting behaviour 124.
    EXPECT_EQ(CFoodStore::GetInstance().GetTotal(), food + 4);
    EXPECT_EQ(v->GetBehavior(), 177);
}

TEST_F(OrchardPuzzleTest, HarvestingFeedsByTheSpeedAndAnEmptyTreeIsRefused) {
    for (int kind = 0; kind < 3; ++kind) PlantTree(kind);
    Advance(28800);
    v->SetFeetPoint(1500, 830);  // at the second tree
    // The argument is the tree's index. In behaviour 125 the same villager action that plants in
    // 124 harvests instead, which is why Plant() is called below.
    v->StartBehavior(125, CBehaviorArgs(1));
    struct Case {
        int speed, food;
    };
    // A harvest is scaled by the speed: the normal 4 doubles to 8 at fast speed and halves to 2 at
    // slow speed.
    for (Case c : {Case{CGameSpeed::kFast, 8}, Case{CGameSpeed::kNormal, 4}, Case{CGameSpeed::kSlow, 2}}) {
        CGameSpeed::GetInstance().SetSpeed(c.speed);
        const int food = CFoodStore::GetInstance().GetTotal(), fruit = orchard.GetFruit(1);
        // Cleared before each harvest, so that the 39 checked below must come from this one.
        v->SetCarriedItemRaw(-1);
        Plant();
        EXPECT_EQ(v->GetCarriedItem(), 39) << "a mango of the second tree";
        EXPECT_EQ(v->GetPhysiology().GetJob(), 24);
        EXPECT_EQ(CFoodStore::GetInstance().GetTotal() - food, c.food) << c.speed;
        // The tree loses exactly what the store gains.
        EXPECT_EQ(fruit - orchard.GetFruit(1), c.food) << c.speed;
    }
    CGameSpeed::GetInstance().SetSpeed(CGameSpeed::kNormal);

    orchard.AddFruit(1, -1000);
    orchard.AddFruit(1, 4);
    v->SetCarriedItemRaw(-1);
    // The job is set as if a harvest were under way, so that the refusal has something to clear.
    v->GetPhysiology().SetJob(24);
    Plant();
    EXPECT_EQ(v->GetBehavior(), 114);
    EXPECT_EQ(v->GetPhysiology().GetJob(), 0);
    EXPECT_EQ(v->GetCarriedItem(), -1);
    // Four units count as no fruit, in line with the first decal appearing at 5. The tree need not
    // be at 0 to be refused.
    EXPECT_FALSE(orchard.HasFruit(1));
}

TEST_F(OrchardPuzzleTest, AFruitCarriedAboutIsSentToBePlanted) {
    // Set raw, the fruit never passed through the orchard's pick-up, so the villager's Update has
    // to send it by what it carries.
    v->SetCarriedItemRaw(40);
    v->StartBehavior(-1);
    v->SetFeetPoint(1200, 600);
    v->Update();
    EXPECT_EQ(v->GetBehavior(), 124) << "the villager's own frame sends it";
    EXPECT_EQ(v->GetCarriedItem(), 40);
    // The fallen fruit taken, then the planting left for something else:
    // sent again, the villager keeps the fruit and none lies at its place.
    Land();
    v->SetFeetPoint(1690, 970);
    // The hand is emptied raw, so that item 40 is not let go here beside the fallen fruit that
    // Take is about to pick up.
    v->SetCarriedItemRaw(-1);
    ASSERT_EQ(Take(), 39);
    v->StartBehavior(-1);
    v->Update();
    EXPECT_EQ(v->GetBehavior(), 124);
    EXPECT_EQ(v->GetCarriedItem(), 39);
    EXPECT_FALSE(orchard.HasFruitLanded());
    // The x is the same 1200 as in the first case and only y goes from 600 to 1400, so the height
    // on the map decides.
    v->SetFeetPoint(1200, 1400);
    v->StartBehavior(-1);
    v->Update();
    EXPECT_NE(v->GetBehavior(), 124) << "not below the orchard's side";
}

TEST_F(OrchardPuzzleTest, TheRecordRoundTripsAndLoadsSafely) {
    PlantTree(2);
    // Fifty seconds between the plantings give the two trees different times, so swapped slots
    // would show in the round trip.
    Advance(50);
    PlantTree(0);
    // The filler 0xEE marks bytes that Save leaves untouched.
    std::vector<uint8_t> area(96, 0xEE);
    EXPECT_EQ(orchard.Save(area.data(), 95), 0);
    ASSERT_EQ(orchard.Save(area.data(), 96), 96);
    ByteReader in(area.data(), area.size());
    // The record holds the fruit's kind at 0, three tree slots of 24 bytes from 20, and the count
    // at 92, since 20 + 3 * 24 = 92. Within a slot the planting time is at 8, the kind at 16 and
    // the fruit at 20.
    EXPECT_EQ(in.I32(92), 2);
    EXPECT_EQ(in.I32(20 + 16), 2);
    EXPECT_EQ(in.I32(44 + 16), 0);
    EXPECT_EQ(in.U8(68), 0xEE) << "the unplanted third slot is not written";
    orchard.Reset();
    ASSERT_EQ(orchard.Load(area.data(), 96), 96);
    std::vector<uint8_t> again(96, 0xEE);
    orchard.Save(again.data(), 96);
    EXPECT_EQ(again, area);

    struct Case {
        const char* what;
        size_t at;
        int32_t value;
        int count, fruitKind, fruit0;
    };
    // Bad fields are repaired rather than refused. A count of 7 still gives two trees, because the
    // third slot holds only filler and ends the list; fruit is held within 0 to 1000, and an
    // unknown fruit kind becomes 0.
    const Case cases[] = {
        {"a count of 7", 92, 7, 2, 1, 1000},
        {"a negative count", 92, -1, 0, 1, 0},
        {"tree 1 of kind 3 ends the list", 44 + 16, 3, 1, 1, 1000},
        {"tree 0 planted at 0 ends it at once", 20 + 8, 0, 0, 1, 0},
        {"fruit above 1000", 20 + 20, 5000, 2, 1, 1000},
        {"negative fruit", 20 + 20, -9, 2, 1, 0},
        {"a fruit kind of 9", 0, 9, 2, 0, 1000},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bad = area;
        // Written before the case's own value, because the last case also targets offset 0 and has
        // to win.
        ByteWriter(bad.data(), bad.size()).I32(0, 1);
        ByteWriter(bad.data(), bad.size()).I32(c.at, c.value);
        EXPECT_EQ(orchard.Load(bad.data(), 96), 96) << c.what;
        EXPECT_EQ(orchard.GetTreeCount(), c.count) << c.what;
        EXPECT_EQ(orchard.GetFruitKind(), c.fruitKind) << c.what;
        EXPECT_EQ(orchard.GetFruit(0), c.fruit0) << c.what;
    }
    // A record that is too short is refused with -1, unlike the repaired ones above.
    EXPECT_EQ(orchard.Load(area.data(), 95), -1);

    // A landed fruit read from far off the map is simply out of reach.
    std::vector<uint8_t> far = area;
    ByteWriter w(far.data(), far.size());
    w.U8(5, 1);
    w.I32(8, INT32_MIN);
    w.I32(12, INT32_MAX);
    ASSERT_EQ(orchard.Load(far.data(), 96), 96);
    // The distance in x is 2147483647 - (-2147483648) = 4294967295. Wrapped to 32 bits that would
    // be -1 and look within reach, so the reach test must not wrap.
    EXPECT_EQ(orchard.FindItemAt(Adult(0, 600, 600), INT32_MAX, INT32_MIN), -1);
}

}  // namespace

// Collections: the spawn areas and the saved region, items appearing on the
// map, children claiming and bringing them home, and what they count for.
#include <gtest/gtest.h>

#include <vector>

#include "engine/byte_io.h"
#include "sim/progress/drop_targets.h"
#include "sim/villagers/villager_manager.h"
#include "tests/sim/puzzles/puzzle_harness.h"

namespace {

using testing_support::MapBuilder;

// Follows collectables and pickups from their appearance on the map to the research table or the
// food bin, and checks what they pay and how they are saved. SpawnItem takes its random numbers
// from the script given to Draws, so place and item are known in advance, and Bounds tells which
// limits were asked for. Taking an item into a villager's hands frees its place on the map, and
// letting it go at the right spot makes it count. The saved region is checked by byte offset:
// found counts from 0, areas of 20 bytes from 204, and the number of areas at 364.
class CollectionsTest : public puzzle_test::PuzzleHarness {
protected:
    CCollections& Items() { return CCollections::GetInstance(); }
    std::vector<uint8_t> Saved() {
        // The 0xEE filling makes a byte that Save does not write fail the comparisons with zero.
        std::vector<uint8_t> region(CCollections::kRegionSize, 0xEE);
        EXPECT_TRUE(Items().Save(region.data(), region.size()));
        return region;
    }
    // The research table at cells (10-12, 10-12) and the food bin at (20-22, 10-12).
    void LayOutHome() {
        map.Rect(10, 10, 12, 12, MapBuilder::Cell(false, eMaterial_Interior, eObject_ResearchTable));
        map.Rect(20, 10, 22, 12, MapBuilder::Cell(false, eMaterial_Interior, eObject_Foodbin));
    }
    // A child brings the item to the table (or the bin) and lets it go there.
    void BringHome(CVillager* child, int item) {
        // Table and bin differ only along y: 90 falls in cells 10-12 and 170 in cells 20-22, so
        // the first argument of Rect runs along y. Items from kMushroom up belong at the bin, the
        // others at the table.
        const bool pickup = item >= CCollections::kMushroom;
        child->SetFeetPoint(90, pickup ? 170 : 90);
        // The release with -1 is what counts the item, at the feet point of that moment, so the
        // child has to be moved first.
        ASSERT_TRUE(child->SetCarriedItem(item));
        ASSERT_TRUE(child->SetCarriedItem(-1));
    }
};

TEST_F(CollectionsTest, AFreshGameHasTheFourSpawnAreas) {
    std::vector<uint8_t> region = Saved();
    ByteReader in(region.data(), region.size());
    EXPECT_EQ(in.I32(364), 4);
    const int32_t first[5] = {1300, 420, 1747, 640, 64};
    // An area is left, top, right, bottom and the first item id of its collection.
    for (int f = 0; f < 5; ++f) EXPECT_EQ(in.I32(204 + 4 * f), first[f]);
    EXPECT_EQ(in.I32(204 + 20 * 3 + 16), 52) << "turtle shells last";
    for (size_t i = 204 + 80; i < 364; ++i) ASSERT_EQ(region[i], 0) << "unused areas are zeros";
    for (size_t i = 0; i < 204; ++i) ASSERT_EQ(region[i], 0);
    // A new game of the game object writes the same region into its file.
    CCollectionsRegion owner;
    ASSERT_TRUE(Game()->SetRegionOwner(CGame::eOwner_Collections, &owner));
    // A find of item 53 makes the collections differ from a fresh game, so the comparison with the
    // earlier region shows that NewGame cleared them.
    LayOutHome();
    BringHome(Child(0, 90, 90), 53);
    Game()->NewGame();
    ASSERT_TRUE(Game()->Save(1));
    std::vector<uint8_t> payload = Payload(1);
    Game()->SetRegionOwner(CGame::eOwner_Collections, nullptr);
    ASSERT_EQ(payload.size(), SavedGameLayout::kBlockSize);
    // The 368 bytes are 204 of counts, 160 for eight areas and 4 for the area count.
    EXPECT_EQ(std::vector<uint8_t>(payload.begin() + 880, payload.begin() + 880 + 368), region);
}

TEST_F(CollectionsTest, RepeatsTurnIntoTechPointsAndAFullCollectionShowsItsTip) {
    LayOutHome();
    CVillager* child = Child(0, 90, 90);
    const int tech = CTechPoints::GetInstance().GetTotal();
    BringHome(child, 53);
    EXPECT_EQ(CTechPoints::GetInstance().GetTotal(), tech) << "the first find joins the collection";
    BringHome(child, 53);
    EXPECT_EQ(CTechPoints::GetInstance().GetTotal(), tech + 100);
    EXPECT_EQ(Items().GetFoundCount(53), 2);
    // Only the second find of each pays: 100 for item 53, 250 for 57 and 1500 for 61.
    BringHome(child, 57);
    BringHome(child, 57);
    BringHome(child, 61);
    BringHome(child, 61);
    EXPECT_EQ(CTechPoints::GetInstance().GetTotal(), tech + 100 + 250 + 1500);
    // Any id of a collection stands for the whole: 60 is asked for, yet 53 is counted. Item 57 was
    // found too, but the false flag leaves it out.
    EXPECT_EQ(Items().CountFound(60, true, false, true), 2) << "53 and 61";
    EXPECT_FALSE(Items().IsCollectionComplete(52));
    // The collection is the twelve ids 52 to 63, and each must have been found at least once.
    for (int item = 52; item < 64; ++item) BringHome(child, item);
    EXPECT_TRUE(Items().IsCollectionComplete(52));
    std::vector<int> pending;
    for (int i = 0; i < CTipManager::kPendingSlots; ++i) {
        int tip = 0, key = -1;
        CTipManager::GetInstance().GetPending(i, &key, &tip);
        // A key of -1 marks an empty slot. The tips are gathered in slot order, which the
        // comparison relies on.
        if (key != -1) pending.push_back(tip);
    }
    EXPECT_EQ(pending, (std::vector<int>{659, 720}));
    // Elsewhere a collectable is simply gone.
    child->SetFeetPoint(400, 400);
    child->SetCarriedItem(64);
    child->SetCarriedItem(-1);
    EXPECT_EQ(Items().GetFoundCount(64), 0);
    BringHome(child, 100);
    EXPECT_EQ(Items().GetFoundCount(64), 0) << "a pickup counts only at the food bin";
}

TEST_F(CollectionsTest, TheHundredthPickupGivesItsAwardOnce) {
    LayOutHome();
    CVillager* child = Child(0, 90, 170);
    const int food = CFoodStore::GetInstance().GetTotal();
    for (int i = 0; i < 99; ++i) BringHome(child, 100);
    EXPECT_FALSE(CAwards::GetInstance().IsAwarded(eFungusAmongUs));
    // The clock moves before and after the hundredth pickup, so a second grant would show as a
    // different time.
    Advance(60);
    BringHome(child, 101);
    EXPECT_TRUE(CAwards::GetInstance().IsAwarded(eFungusAmongUs));
    const uint32_t when = CAwards::GetInstance().GetAwardTime(eFungusAmongUs);
    Advance(60);
    BringHome(child, 102);
    EXPECT_EQ(CAwards::GetInstance().GetAwardTime(eFungusAmongUs), when);
    // All kinds of pickup go into this one counter: 99 of item 100, then one each of 101 and 102.
    // The food follows the kind, 6 for item 100 and 35 for each of the other two, 664 in all.
    EXPECT_EQ(CStatistics::GetInstance().GetCrabsFound(), 101);
    EXPECT_EQ(CFoodStore::GetInstance().GetTotal(), food + 99 * 6 + 35 + 35);
    EXPECT_EQ(Items().GetFoundCount(100), 0) << "pickups are not counted as found";
}

TEST_F(CollectionsTest, ItemsAppearWhereTheDrawsSayAndRainBringsOnlyPickups) {
    // Dry: a collectable in the first area (coral), common, at (1300 + 7, 420 + 9).
    auto& d = Draws({99, 0, 7, 9, 2, 50});
    Items().SpawnItem();
    const CCollections::Place& p0 = Items().GetPlace(0);
    ASSERT_TRUE(p0.active);
    EXPECT_EQ(p0.item, 66);
    EXPECT_EQ(p0.position, ruaPoint(1307, 429));
    EXPECT_EQ(p0.expiry, getGameClock() + 90);
    // The area limits are its size, 1747 - 1300 = 447 and 640 - 420 = 220. The fifth draw, 2, is
    // added to the area's base id 64 and gives item 66.
    EXPECT_EQ(d.Bounds(), (std::vector<int>{100, 4, 447, 220, 4, 100}));
    // Raining: the same pickup draw turns into a pickup all the same.
    CWeather::GetInstance().SetKind(eWeather_Raining);
    auto& r = Draws({99, 0, 30, 40, 7});
    Items().SpawnItem();
    const CCollections::Place& p1 = Items().GetPlace(1);
    ASSERT_TRUE(p1.active);
    EXPECT_EQ(p1.item, 101);
    EXPECT_EQ(p1.position, ruaPoint(30, 40));
    // The area is still drawn for a pickup but has no effect: the position comes from the whole
    // map, and the last draw picks the kind, here 7 for item 101.
    EXPECT_EQ(r.Bounds(), (std::vector<int>{100, 4, 2047, 2047, 100}));
    // Both places taken: nothing more, nothing drawn.
    auto& none = Draws({});
    Items().SpawnItem();
    EXPECT_TRUE(none.Bounds().empty());
}

TEST_F(CollectionsTest, ItemsThatMayNotLieOnTheMapAreNotPlaced) {
    LayOutHome();
    CVillager* child = Child(0, 90, 90);
    // A tablet piece found once never lies on the map again.
    BringHome(child, 76);
    CPuzzleManager::GetInstance().SetRemaining(ePuzzle_Ruins, 1800 - 36);  // 2 percent dug
    // Area 1 with an item draw of 0 gives item 76, the piece just brought home. A refused item
    // ends the spawn without another being drawn.
    Draws({99, 1, 5, 5, 0, 50});
    Items().SpawnItem();
    EXPECT_FALSE(Items().GetPlace(0).active);
    // Nor an item some villager carries.
    ASSERT_TRUE(child->SetCarriedItem(52));
    // Area 3 starts at id 52, so the draw of 0 gives the very item the child holds.
    Draws({99, 3, 5, 5, 0, 50});
    Items().SpawnItem();
    EXPECT_FALSE(Items().GetPlace(0).active);
    // Before the ruins are dug the tablets' area is drawn again.
    CPuzzleManager::GetInstance().ResetPuzzle(ePuzzle_Ruins);
    // The area draws 1 and 1 are turned down and 2 is taken, hence three limits of 4 after the
    // first 100.
    auto& again = Draws({99, 1, 1, 2, 5, 5, 0, 50});
    Items().SpawnItem();
    ASSERT_TRUE(Items().GetPlace(0).active);
    EXPECT_EQ(Items().GetPlace(0).item, 88) << "the feathers, from the third draw";
    EXPECT_EQ(Items().GetPlace(0).position, ruaPoint(105, 105));
    EXPECT_EQ(std::vector<int>(again.Bounds().begin(), again.Bounds().begin() + 4), (std::vector<int>{100, 4, 4, 4}));
    // Nowhere to stand: the search gives up after its tries and places nothing.
    CCollections::GetInstance().Reset();
    map.Ground(eMaterial_Rock, true);
    auto& blocked = Draws({});
    Items().SpawnItem();
    EXPECT_FALSE(Items().GetPlace(0).active);
    // One draw for the chance and one for the area, then an x and a y for each try.
    EXPECT_EQ(blocked.Bounds().size(), 2u + 2u * CCollections::kMaxTries);
}

TEST_F(CollectionsTest, AChildClaimsAnItemAndTheClaimLapsesWhenItIsNotTaken) {
    Items().PlaceTutorialItem();
    // The two children are dropped at different points around (1487, 620) and both find the item,
    // so a drop searches near the feet, not just at the exact point.
    CVillager* first = Child(0, 1487 + 10, 620 + 10);
    CVillager* second = Child(1, 1487 - 10, 620);
    EXPECT_TRUE(CDropTargets::GetInstance().DropVillager(first));
    EXPECT_EQ(first->GetBehavior(), CDropTargets::kCollectBehavior);
    EXPECT_EQ(Items().GetPlace(0).taker, 0);
    EXPECT_FALSE(CDropTargets::GetInstance().DropVillager(second)) << "claimed already";
    Draws({99, 5999, 5999});
    Items().Update();
    EXPECT_EQ(Items().GetPlace(0).taker, 0) << "not in the second it was claimed";
    Advance(1);
    // These are the same draws as before, so the second that has passed is the only thing that
    // ends the claim. A taker of -1 means unclaimed.
    Draws({99, 5999, 5999});
    Items().Update();
    EXPECT_EQ(Items().GetPlace(0).taker, -1);
    EXPECT_TRUE(CDropTargets::GetInstance().DropVillager(second));
    // Taking it frees the place; an item lives 90 seconds.
    ASSERT_TRUE(second->SetCarriedItem(64));
    EXPECT_FALSE(Items().GetPlace(0).active);
    Items().PlaceTutorialItem();
    // An item expires 90 seconds after it was placed, so 91 is just past its end.
    Advance(91);
    Draws({5999, 5999});
    Items().Update();
    EXPECT_FALSE(Items().GetPlace(0).active);
}

TEST_F(CollectionsTest, DropsPickUpsAndPutDownsGoThroughTheRegistry) {
    CVillager* v = Adult(0, 800, 800);
    // One planned action is enough to show whether a drop that finds nothing clears the queue.
    v->PlanToWait(5, 0);
    EXPECT_FALSE(CDropTargets::GetInstance().DropVillager(v));
    EXPECT_EQ(v->GetActions().Count(), 1) << "nothing there: the actions stay";
    EXPECT_TRUE(CDropTargets::GetInstance().CanPickUp(v, 50)) << "no handler: allowed";
    // Item 102 is the last one with a counter in the region, so 103 is the first id out of range.
    // SetCarriedItem refuses it as well and leaves the hands empty.
    EXPECT_FALSE(CDropTargets::GetInstance().CanPickUp(v, 103));
    EXPECT_FALSE(CDropTargets::GetInstance().CanPickUp(v, -1));
    EXPECT_FALSE(v->SetCarriedItem(103));
    EXPECT_EQ(v->GetCarriedItem(), -1);
    EXPECT_EQ(CDropTargets::GetInstance().GetHandlerCount(52), 1);
    EXPECT_EQ(CDropTargets::GetInstance().GetHandlerCount(102), 1);
    EXPECT_EQ(CDropTargets::GetInstance().GetHandlerCount(50), 0);
    // A pickup lying at the drop point sends the villager for it with its id.
    Draws({99, 0, 799, 799, 50});
    // In dry weather a first draw of 99 gives a collectable, as in the spawn test above; the
    // wetness turns it into a pickup.
    CWeather::GetInstance().SetWetness(30);
    Items().SpawnItem();
    ASSERT_EQ(Items().GetPlace(0).item, 100);
    v->SetFeetPoint(805, 800);
    EXPECT_TRUE(CDropTargets::GetInstance().DropVillager(v));
    EXPECT_EQ(v->GetBehavior(), CDropTargets::kPickupBehavior);
}

TEST_F(CollectionsTest, ALoadedRegionIsCheckedBeforeItIsTaken) {
    std::vector<uint8_t> good = Saved();
    ByteWriter(good.data(), good.size()).I32(4 * 5, 3);  // item 57 found three times
    struct Case {
        const char* what;
        size_t at;
        int32_t value;
    };
    // Each case changes one value of a region that otherwise loads, so the refusal can only come
    // from that value. A right edge of 1300 equals the left one and leaves no width, and 53 lies
    // inside a collection instead of starting one.
    const Case refused[] = {
        {"a negative found count", 4 * 10, -1},
        {"more than eight areas", 364, 9},
        {"a negative area count", 364, -1},
        {"a degenerate area", 204 + 8, 1300},
        {"an area off the map", 204 + 12, 2048},
        {"an area left of the map", 204 + 20, -1},
        {"an unknown base id", 204 + 16, 53},
    };
    for (const Case& c : refused) {
        std::vector<uint8_t> r = good;
        ByteWriter(r.data(), r.size()).I32(c.at, c.value);
        EXPECT_FALSE(Items().Load(r.data(), r.size())) << c.what;
    }
    EXPECT_FALSE(Items().Load(good.data(), good.size() - 1));
    CCollections::GetInstance().Reset();
    // A smaller count takes only that many areas.
    std::vector<uint8_t> two = good;
    ByteWriter(two.data(), two.size()).I32(364, 2);
    ASSERT_TRUE(Items().Load(two.data(), two.size()));
    EXPECT_EQ(Items().GetAreaCount(), 2);
    EXPECT_EQ(Items().GetFoundCount(57), 3);
    std::vector<uint8_t> back = Saved();
    // The areas past the count are written back as zeros, from the third one at 204 + 40 on, while
    // the found counts are kept.
    for (size_t i = 204 + 40; i < 364; ++i) two[i] = 0;
    EXPECT_EQ(back, two);
}

}  // namespace

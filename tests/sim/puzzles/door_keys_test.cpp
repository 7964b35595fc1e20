// The door keys: the clam that snaps at whoever comes near, the cliff key
// that only the springy reach, the ash key that burns the fingers until the
// pit is soaked, the pearl made in three steps and swapped for the clam key,
// the keys delivered at the door, and the record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/byte_io.h"
#include "game/game_speed.h"
#include "game/sound_table.h"
#include "game/status_line.h"
#include "sim/progress/villager_effects.h"
#include "sim/puzzles/door_keys_puzzle.h"
#include "sim/world/particles.h"
#include "sim/world/sound_sources.h"
#include "tests/sim/puzzles/puzzle_harness.h"

namespace {

using puzzle_test::PuzzleHarness;
using testing_support::MapBuilder;
using Keys = CDoorKeysPuzzle;

class DoorKeysTest : public PuzzleHarness {
protected:
    void SetUp() override {
        PuzzleHarness::SetUp();
        map.Ground(eMaterial_Grass);
        // The door, and the disk room's lid behind it.
        map.Rect(20, 75, 24, 79, MapBuilder::Cell(false, eMaterial_Rock, eObject_SunRoomDoor));
        map.Rect(40, 15, 60, 40, MapBuilder::Cell(false, eMaterial_Interior, eObject_DiskRoomLid));
        CPuzzleManager::GetInstance().SetObject(CPuzzleManager::eObject_DoorKeys, &keys);
        CPuzzleManager::GetInstance().SetObject(CPuzzleManager::eObject_Fire, &CFirePuzzle::GetInstance());
        CPuzzleManager::GetInstance().ResetAll();
        v = Adult(0, 1200, 1200);
    }
    static int SoundsOf(int sound) {
        int n = 0;
        for (int i = 0; i < CSoundSources::kMaxSources; ++i) {
            const CSoundSources::Source* s = CSoundSources::GetInstance().GetSource(i);
            n += s->inUse && s->sound == sound;
        }
        return n;
    }
    // The villager takes the item (a carry action's pick-up), where it stands.
    bool Take(CVillager* who, int item) { return who->SetCarriedItem(item); }
    // It lets the item go with its feet at (x, y).
    void LetGo(CVillager* who, int x, int y) {
        who->SetFeetPoint(x, y);
        who->SetCarriedItem(-1);
    }
    void RaiseStatue() {
        while (!CPuzzleManager::GetInstance().IsComplete(ePuzzle_PrincessStatue))
            CPuzzleManager::GetInstance().Advance(ePuzzle_PrincessStatue);
    }
    static std::string Status() { return CStatusLine::GetInstance().GetText(); }

    Keys& keys = Keys::GetInstance();
    CVillager* v = nullptr;
};

// Nearer than 100 pixels to (1870, 295), anyone but the pearl's carrier
// shuts the clam, with one snap; it opens as soon as nobody is near.
TEST_F(DoorKeysTest, TheClamSnapsShutAtWhoeverComesNear) {
    struct Case {
        const char* what;
        int x, y, carried;
        bool closed;
    };
    const Case cases[] = {
        {"99 pixels away", 1870 + 99, 295, -1, true},
        {"100 pixels away", 1870, 295 + 100, -1, false},
        {"carrying the giant pearl", 1870, 300, eCarrying_GiantPearl, false},
        {"carrying a key", 1870, 300, eCarrying_Key1, true},
    };
    for (const Case& c : cases) {
        CSoundSources::GetInstance().Clear();
        v->SetFeetPoint(c.x, c.y);
        v->SetCarriedItemRaw(c.carried);
        keys.Update();
        EXPECT_EQ(keys.IsClamClosed(), c.closed) << c.what;
        EXPECT_EQ(SoundsOf(eSound_Clamsnap), c.closed ? 1 : 0) << c.what;
        if (!c.closed) continue;
        CSoundSources::GetInstance().Clear();
        keys.Update();
        EXPECT_EQ(SoundsOf(eSound_Clamsnap), 0) << c.what << ": it snaps once";
        v->SetFeetPoint(1200, 1200);
        keys.Update();
        EXPECT_FALSE(keys.IsClamClosed()) << c.what;
    }
    EXPECT_TRUE(keys.IsNearClam(1870 - 99, 295));
    EXPECT_FALSE(keys.IsNearClam(1870 - 100, 295));
}

TEST_F(DoorKeysTest, TheCliffKeyGoesOnlyToTheSpringyAndBackWhenDroppedOnTheWay) {
    EXPECT_EQ(keys.FindItemAt(v, 1945 + 49, 925), eCarrying_Key2);
    EXPECT_EQ(keys.FindItemAt(v, 1945, 925 + 50), -1);
    // Without the springy potion the key stays where it is.
    v->SetFeetPoint(1945, 975);
    v->PlanToWait(5, eBodyPosition_Upright);
    EXPECT_FALSE(Take(v, eCarrying_Key2));
    EXPECT_EQ(v->GetCarriedItem(), -1);
    EXPECT_FALSE(keys.GetKey(Keys::eKey_Cliff).taken);
    EXPECT_EQ(v->GetActions().Count(), 1) << "refused without a word or a change of plan";
    // Springy, it reaches the key four times in five.
    ASSERT_TRUE(v->AddTimedEffect(&CVillagerEffects::GetInstance(), eEffect_Springy, 0, 0, 60));
    Draws({80});
    EXPECT_FALSE(Take(v, eCarrying_Key2));
    Draws({79});
    ASSERT_TRUE(Take(v, eCarrying_Key2));
    EXPECT_TRUE(keys.GetKey(Keys::eKey_Cliff).taken);
    EXPECT_STREQ(v->GetBehaviorLabelText(), "Bringing the key to the door");
    EXPECT_EQ(v->GetActions().Get(0).type, eAction_Go);
    EXPECT_EQ(keys.FindItemAt(v, 1945, 925), -1) << "taken away";
    // Dropped on the way, it is back at its place.
    LetGo(v, 1500, 1500);
    EXPECT_FALSE(keys.GetKey(Keys::eKey_Cliff).taken);
    EXPECT_EQ(keys.GetKey(Keys::eKey_Cliff).position, ruaPoint(1945, 925));
    EXPECT_FALSE(CPuzzleManager::GetInstance().IsComplete(ePuzzle_CliffKey));
}

TEST_F(DoorKeysTest, TheAshKeyFormsInTheFireAndBurnsUntilThePitIsSoaked) {
    const ruaPoint at = Keys::kAshSpot + ruaPoint(-20, 20);
    LoadFire(219599, false, 12);
    EXPECT_EQ(keys.FindItemAt(v, at.x, at.y), -1) << "not formed yet";
    EXPECT_FALSE(keys.AshKeyNeedsWater());
    LoadFire(219600, true, 0);
    EXPECT_EQ(keys.FindItemAt(v, at.x, at.y), -1) << "not found in the burning fire";
    EXPECT_TRUE(keys.AshKeyNeedsWater());
    EXPECT_EQ(QueuedKeys(keys), (std::vector<int>{0x30013, 0x40013, 0x20013})) << "and not drawn";

    // Put out at the fifth watering, the pit is still hot.
    LoadFire(219600, false, 5);
    EXPECT_TRUE(keys.AshKeyNeedsWater());
    ASSERT_EQ(keys.FindItemAt(v, at.x, at.y), eCarrying_Key1);
    v->SetSelected(true);
    EXPECT_FALSE(Take(v, eCarrying_Key1));
    EXPECT_EQ(Status(), "Ouch! The gem is too hot to pick up!");
    EXPECT_EQ(v->GetBehavior(), 7) << "it runs away";
    EXPECT_FALSE(keys.GetKey(Keys::eKey_Ash).taken);

    // Soaked at the twelfth, the key can be taken to the door.
    LoadFire(219600, false, 12);
    EXPECT_FALSE(keys.AshKeyNeedsWater());
    ASSERT_TRUE(Take(v, eCarrying_Key1));
    EXPECT_TRUE(keys.GetKey(Keys::eKey_Ash).taken);
    EXPECT_EQ(QueuedKeys(keys), (std::vector<int>{0x30013, 0x10013, 0x40013, 0x20013}));
    LetGo(v, 620, 180);
    EXPECT_TRUE(CPuzzleManager::GetInstance().IsComplete(ePuzzle_AshKey));
    EXPECT_FALSE(keys.AshKeyNeedsWater());
}

// The irregular pearl (once the statue stands), shaped by a master builder,
// polished by a master researcher, then swapped by the chief for the clam key.
TEST_F(DoorKeysTest, ThePearlIsMadeInThreeStepsAndSwappedForTheClamKey) {
    EXPECT_EQ(keys.FindItemAt(v, 848, 548), -1) << "nothing shows before the statue stands";
    RaiseStatue();
    EXPECT_EQ(keys.FindItemAt(v, 848 + 19, 548), Keys::kIrregularPearl);
    EXPECT_EQ(keys.FindItemAt(v, 848 + 20, 548), -1);
    v->SetSelected(true);
    EXPECT_FALSE(Take(v, Keys::kIrregularPearl));
    EXPECT_EQ(Status(), "Only a master builder can attempt this.");
    v->GetSkills().Set(eSkill_Construction, 88);
    ASSERT_TRUE(Take(v, Keys::kIrregularPearl));
    EXPECT_EQ(v->GetBehavior(), 198);
    // Let go while the player holds it, the pearl is not shaped.
    v->SetHeld(true);
    LetGo(v, 248, 865);
    v->SetHeld(false);
    EXPECT_EQ(keys.GetPearlStage(), Keys::ePearl_Irregular);
    ASSERT_TRUE(Take(v, Keys::kIrregularPearl));
    LetGo(v, 248, 865);
    EXPECT_EQ(keys.GetPearlStage(), Keys::ePearl_Rough);

    ASSERT_EQ(keys.FindItemAt(v, 248, 853), eCarrying_GiantPearl);
    EXPECT_FALSE(Take(v, eCarrying_GiantPearl));
    EXPECT_EQ(Status(), "This villager lacks the skills to finish this object.");
    v->GetSkills().Set(eSkill_Research, 88);
    ASSERT_TRUE(Take(v, eCarrying_GiantPearl));
    EXPECT_EQ(v->GetBehavior(), 199);
    LetGo(v, 714, 1464);
    EXPECT_EQ(keys.GetPearlStage(), Keys::ePearl_Giant);

    EXPECT_TRUE(keys.IsOnPearl(714, 1452));
    ASSERT_EQ(keys.FindItemAt(v, 714, 1452), eCarrying_GiantPearl);
    EXPECT_FALSE(Take(v, eCarrying_GiantPearl));
    EXPECT_EQ(Status(), "Only a tribal chief can touch such a magnificent object!");
    CVillagerManager::GetInstance().MakeChief(*v);
    ASSERT_TRUE(Take(v, eCarrying_GiantPearl));
    EXPECT_EQ(v->GetBehavior(), 176);
    // At the clam, the chief takes the key in the pearl's place.
    v->SetFeetPoint(1860, 300);
    keys.Update();
    EXPECT_FALSE(keys.IsClamClosed()) << "the pearl's carrier does not shut it";
    EXPECT_EQ(keys.FindItemAt(v, 1854, 279), -1) << "the clam key is only ever swapped";
    ASSERT_TRUE(Take(v, eCarrying_Key3));
    EXPECT_TRUE(keys.GetKey(Keys::eKey_Clam).taken);
    EXPECT_FALSE(keys.IsOnPearl(714, 1452)) << "the pearl lies in the clam now";
    EXPECT_EQ(keys.FindItemAt(v, 714, 1452), -1);
    keys.Update();
    EXPECT_TRUE(keys.IsClamClosed()) << "the chief with the key is near";
}

TEST_F(DoorKeysTest, ThreeKeysAtTheDoorOpenTheLidAtOnce) {
    CPuzzleManager::GetInstance().ApplyAllToWorld();
    EXPECT_TRUE(CContentMap::GetInstance().IsBlocked(200, 400));
    const int tips[3] = {713, 712, 714};
    for (int k = 0; k < Keys::kKeys; ++k) {
        v->SetCarriedItemRaw(eCarrying_Key1 + k);
        LetGo(v, 620, 180);
        EXPECT_TRUE(CPuzzleManager::GetInstance().IsComplete(ePuzzle_AshKey + k)) << k;
        EXPECT_EQ(keys.CountKeysFound(), k + 1);
        EXPECT_EQ(CContentMap::GetInstance().IsBlocked(200, 400), k < 2) << k;
    }
    EXPECT_TRUE(CPuzzleManager::GetInstance().IsComplete(ePuzzle_Door));
    while (CTipManager::GetInstance().Poll(0, nullptr) != -1) {
    }
    EXPECT_EQ(Bubbles(), std::vector<int>(tips, tips + 3));
}

// A key marked taken that nobody carries (the game was saved while it was
// carried) is back at its place; a carried or delivered one stays taken.
TEST_F(DoorKeysTest, ApplyToWorldPutsBackTheKeysNobodyCarries) {
    uint8_t record[Keys::kRecordSize] = {};
    ByteWriter w(record, sizeof record);
    for (int k = 0; k < Keys::kKeys; ++k) {
        w.I32(12 * k, 100 * k);
        w.I32(12 * k + 4, 50);
        w.U32(12 * k + 8, 1);
    }
    ASSERT_EQ(keys.Load(record, sizeof record), Keys::kRecordSize);
    Adult(1, 500, 500)->SetCarriedItemRaw(eCarrying_Key2);
    CPuzzleManager::GetInstance().Advance(ePuzzle_AshKey);
    keys.ApplyToWorld();
    EXPECT_TRUE(keys.GetKey(Keys::eKey_Ash).taken) << "delivered";
    EXPECT_TRUE(keys.GetKey(Keys::eKey_Cliff).taken) << "carried";
    EXPECT_FALSE(keys.GetKey(Keys::eKey_Clam).taken);
}

TEST_F(DoorKeysTest, TheRecordReadsUncheckedAndAnUnknownPearlStageOffersNothing) {
    // Keys far off the map, the taken word's low byte read, pearl stage 9.
    uint8_t record[Keys::kRecordSize] = {};
    ByteWriter w(record, sizeof record);
    w.I32(0, 0x7fffffff);
    w.I32(4, -0x7fffffff);
    w.U32(8, 0x100);
    w.I32(12, 1945);
    w.I32(16, 925);
    w.U32(20, 0x101);
    w.I32(24, 1854);
    w.I32(28, 279);
    w.I32(36, 9);
    ASSERT_EQ(keys.Load(record, sizeof record), Keys::kRecordSize);
    EXPECT_FALSE(keys.GetKey(Keys::eKey_Ash).taken);
    EXPECT_TRUE(keys.GetKey(Keys::eKey_Cliff).taken);
    EXPECT_EQ(keys.FindItemAt(v, 0x7fffffff - 10, -0x7fffffff), -1) << "the ash key is not cool";
    RaiseStatue();
    for (const ruaPoint& place : Keys::kPearlPlaces) EXPECT_EQ(keys.FindItemAt(v, place.x + 20, place.y + 20), -1);
    EXPECT_FALSE(keys.IsOnPearl(714, 1452));
    uint8_t saved[Keys::kRecordSize];
    EXPECT_EQ(keys.Save(saved, Keys::kRecordSize - 1), 0);
    ASSERT_EQ(keys.Save(saved, Keys::kRecordSize), Keys::kRecordSize);
    ByteReader r(saved, sizeof saved);
    EXPECT_EQ(r.U32(8), 0u);
    EXPECT_EQ(r.U32(20), 1u) << "only the taken byte is kept";
    EXPECT_EQ(r.I32(0), 0x7fffffff);
    EXPECT_EQ(r.I32(36), 9);
    EXPECT_EQ(keys.Load(record, Keys::kRecordSize - 1), -1);
}

// While the fire burns on and the ash key forms, a drawn key sparkles over
// the pit on 2 draws in 1000.
TEST_F(DoorKeysTest, TheFormingAshKeySparklesOverThePit) {
    LoadFire(219600, true, 0);
    Draws({2});
    keys.Draw(0x20013);
    EXPECT_EQ(CParticles::GetInstance().CountKind(16), 0);
    Draws({1});
    keys.Draw(0x20013);
    EXPECT_EQ(CParticles::GetInstance().CountKind(16), 1);
    LoadFire(219599, true, 0);
    Draws({0});
    keys.Draw(0x20013);
    EXPECT_EQ(CParticles::GetInstance().CountKind(16), 1) << "before it forms";
    EXPECT_EQ(draws->Bounds().size(), 0u) << "and no draw taken";
}

}  // namespace

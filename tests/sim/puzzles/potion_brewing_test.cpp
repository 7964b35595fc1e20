// The alchemy table and the brewing pot: herbs laid on the table and carried
// into the pot, the recipes, the brew and the explosion, drinking, the
// potion's time, the alchemist who walks off, and the pot's 104-byte record.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/byte_io.h"
#include "game/research_levels.h"
#include "game/status_line.h"
#include "sim/progress/villager_effects.h"
#include "sim/puzzles/alchemy_table.h"
#include "sim/puzzles/potion_brewing.h"
#include "sim/world/particles.h"
#include "tests/sim/puzzles/puzzle_harness.h"

namespace {

using testing_support::MapBuilder;
using testing_support::ScriptedDraws;

// The table's and the pot's cells, and a point on each.
constexpr ruaPoint kAtTable{1004, 1004};
// 1204 / 8 = 150 and 1004 / 8 = 125, inside the pot's columns 145 to 155 and rows 120 to 130. The
// table's point lies in column 125 of the same rows.
constexpr ruaPoint kAtPot{1204, 1004};
// A herb's item number is 30 plus the herb's number, so the plain 31, 33 and 34 used below are
// herbs 1, 3 and 4.
constexpr int kHerb2 = 32, kHerb5 = 35, kHerb6 = 36, kHerb7 = 37;

// Runs the table and the pot together, as neither is much use alone. A gatherer fills the table's
// three places, the alchemist carries the herbs one by one into the pot, and the third herb starts
// the brew; table.Update() then watches the alchemist and the potion's time. The helpers move
// herbs by having villagers pick up and put down items where they stand, so the feet's position
// decides which of the two objects responds.
class PotionBrewingTest : public puzzle_test::PuzzleHarness {
protected:
    void SetUp() override {
        PuzzleHarness::SetUp();
        map.Ground(eMaterial_Grass);
        map.Rect(120, 120, 130, 130, MapBuilder::Cell(false, eMaterial_Grass, eObject_AlchemyTable));
        map.Rect(120, 145, 130, 155, MapBuilder::Cell(false, eMaterial_Grass, eObject_AlchemyPot));
        // The brew's chance depends on the Alchemy level and the glow and bubbles live in shared
        // lists, so leftovers from another test would change the results.
        CResearchLevels::GetInstance().Reset();
        CParticles::GetInstance().Clear();
        CParticleEmitters::GetInstance().Clear();
        Install(CPuzzleManager::eObject_PotionBrewing, pot);
        Install(CPuzzleManager::eObject_AlchemyTable, table);
    }
    void TearDown() override {
        CResearchLevels::GetInstance().Reset();
        CStatusLine::GetInstance().Clear();
        PuzzleHarness::TearDown();
    }
    // A gatherer lays the herbs on the table.
    void LayOnTable(std::initializer_list<int> herbs) {
        // Putting an item down acts on the place under the feet, so the gatherer is created on the
        // table's cells.
        CVillager* g = Adult(10, kAtTable.x, kAtTable.y);
        for (int h : herbs) {
            // The assertion returns from this helper only; the calling test carries on.
            ASSERT_TRUE(g->SetCarriedItem(h));
            g->SetCarriedItem(-1);
        }
    }
    // The alchemist, in its behaviour with nothing queued.
    CVillager* Alchemist(int health = 80) {
        CVillager* a = Adult(0, kAtTable.x, kAtTable.y);
        // The behaviour is what marks a villager as the alchemist. Herbs it puts down at the table
        // are not laid there, and leaving the behaviour abandons an unfinished brew.
        a->StartBehavior(CAlchemyTable::kAlchemyBehavior);
        a->ClearActions();
        a->GetPhysiology().SetHealth(health, -1);
        return a;
    }
    // The alchemist takes the herb of the table's place into the pot.
    static void Carry(CVillager* a, int place) {
        a->SetFeetPoint(kAtTable.x, kAtTable.y);
        // Picking up the herb while standing at the table is what empties its place. The feet must
        // move to the pot before the herb is let go, or it would be put down at the table.
        ASSERT_TRUE(a->SetCarriedItem(CAlchemyTable::GetInstance().GetSlotItem(place)));
        a->SetFeetPoint(kAtPot.x, kAtPot.y);
        a->SetCarriedItem(-1);
    }
    // The manager keeps its own count beside each object's GetHerbCount(); the tests read both, as
    // the two must stay in step.
    int Count(int puzzle) { return CPuzzleManager::GetInstance().GetCount(puzzle); }
    static std::string Status() { return CStatusLine::GetInstance().GetText(); }

    CPotionBrewing& pot = CPotionBrewing::GetInstance();
    CAlchemyTable& table = CAlchemyTable::GetInstance();
};

TEST_F(PotionBrewingTest, ThreeHerbsInAnyOrderMakeTheirRecipesEffect) {
    struct Case {
        int a, b, c, effect;
    };
    // The first three cases are one set in three orders. 2-7-7 has a recipe whose effect is 0,
    // which has to be told apart from having no recipe.
    const Case cases[] = {
        {kHerb2, kHerb5, kHerb5, 17}, {kHerb5, kHerb2, kHerb5, 17}, {kHerb5, kHerb5, kHerb2, 17},
        {kHerb2, kHerb7, kHerb7, 0},  {33, 33, 33, 35},             {kHerb6, kHerb6, kHerb6, 16},
    };
    for (const Case& c : cases) {
        // The key doesn't depend on the order of the herbs, which lets a lookup find a set however
        // it was laid.
        EXPECT_EQ(CPotionBrewing::Key(c.a, c.b, c.c), CPotionBrewing::Key(c.c, c.a, c.b));
        const int i = pot.FindRecipe(c.a, c.b, c.c);
        ASSERT_GE(i, 0) << c.a << c.b << c.c;
        EXPECT_EQ(pot.Brew(c.a, c.b, c.c), c.effect);
        EXPECT_EQ(pot.GetRecipe(i).discovered, 1) << "an effect of 0 is found all the same";
    }
    // These sets were in the table from the start, so brewing them adds no recipes.
    EXPECT_EQ(pot.GetRecipeCount(), 77);
    // Six brews but four different sets: 2-5-5, 2-7-7, 3-3-3 and 6-6-6.
    EXPECT_EQ(pot.CountDiscovered(), 4);
}

TEST_F(PotionBrewingTest, ASetWithHerbsSixAndSevenIsAddedAsARunningPotion) {
    EXPECT_EQ(pot.FindRecipe(kHerb6, kHerb7, 31), -1);
    // Brewing, not looking up, adds the missing set, here with effect 24.
    EXPECT_EQ(pot.Brew(kHerb6, kHerb7, 31), 24);
    EXPECT_EQ(pot.GetRecipeCount(), 78);
    // The 77 built-in recipes have indexes 0 to 76, so the added one gets 77 and is found in a
    // different order too.
    EXPECT_EQ(pot.FindRecipe(31, kHerb7, kHerb6), 77);
    EXPECT_EQ(pot.GetRecipe(77).discovered, 1);
    EXPECT_EQ(pot.Brew(kHerb7, 31, kHerb6), 24);
    EXPECT_EQ(pot.GetRecipeCount(), 78) << "found, not added twice";
    // The pot's emptying (the puzzle's reset inside it included) keeps what
    // was learned; a reset of the puzzle itself rebuilds the table.
    pot.Clear();
    EXPECT_EQ(pot.GetRecipeCount(), 78);
    EXPECT_EQ(CPuzzleManager::GetInstance().GetCount(ePuzzle_PotionBrewing), 0);
    // Unlike Clear(), this drops the added recipe and the found flags.
    CPuzzleManager::GetInstance().ResetPuzzle(ePuzzle_PotionBrewing);
    EXPECT_EQ(pot.GetRecipeCount(), 77);
    EXPECT_EQ(pot.CountDiscovered(), 0);
}

TEST_F(PotionBrewingTest, TheFiftiethRecipeFoundEarnsTheAward) {
    // Recipes 0 to 48 are brewed, one short of the fifty needed.
    for (int i = 0; i < 49; ++i) {
        const CPotionBrewing::Recipe& r = pot.GetRecipe(i);
        pot.Brew(r.herbA, r.herbB, r.herbC);
    }
    // Recipe 10 was found in the loop. This is the fiftieth brew but not the fiftieth recipe, so
    // it earns nothing.
    const CPotionBrewing::Recipe& again = pot.GetRecipe(10);
    pot.Brew(again.herbA, again.herbB, again.herbC);
    EXPECT_FALSE(CAwards::GetInstance().IsAwarded(CPotionBrewing::kAward));
    Advance(100);
    // Index 60 lies outside the 0 to 48 brewed above, so it is a new discovery.
    const CPotionBrewing::Recipe& fiftieth = pot.GetRecipe(60);
    pot.Brew(fiftieth.herbA, fiftieth.herbB, fiftieth.herbC);
    EXPECT_TRUE(CAwards::GetInstance().IsAwarded(CPotionBrewing::kAward));
}

TEST_F(PotionBrewingTest, TheTableTakesThreeHerbsAndTheAlchemistCarriesThemIntoThePot) {
    LayOnTable({kHerb2, kHerb5, kHerb5, 31});
    EXPECT_EQ(table.GetHerbCount(), 3) << "a fourth herb is ignored";
    EXPECT_EQ(Count(ePuzzle_AlchemyTable), 3);
    EXPECT_EQ(table.GetSlotItem(2), kHerb5);
    CVillager* a = Alchemist();
    Carry(a, 0);
    // The emptied place holds -1 and the other herbs do not move up, so places 1 and 2 can still
    // be carried by their own numbers below.
    EXPECT_EQ(table.GetSlotItem(0), -1);
    EXPECT_EQ(table.GetHerbCount(), 2);
    EXPECT_EQ(table.GetAlchemist(), a);
    EXPECT_EQ(pot.GetHerbCount(), 1);
    EXPECT_EQ(Count(ePuzzle_PotionBrewing), 1);
    // A herb the table does not hold leaves it as it is, and an alchemist
    // putting one down at the table lays nothing there.
    a->SetFeetPoint(kAtTable.x, kAtTable.y);
    // Herb 1 was the ignored fourth herb, so no place on the table holds it and picking it up
    // changes nothing there.
    ASSERT_TRUE(a->SetCarriedItem(31));
    a->SetCarriedItem(-1);
    EXPECT_EQ(table.GetHerbCount(), 2);

    {
        // A draw of 99 is above the limit of 30 at level one, so the brew succeeds. The script
        // lasts for this block only.
        ScriptedDraws draws({99});
        Carry(a, 1);
        Carry(a, 2);
    }
    // The third herb completes 2-5-5, whose effect is 17. The herbs stay counted in the pot while
    // the potion waits.
    EXPECT_EQ(pot.GetPotion(), 17);
    EXPECT_EQ(Count(ePuzzle_PotionBrewing), 3);
    EXPECT_EQ(table.GetHerbCount(), 0);
    // The table, not the pot, keeps the potion's time, and it starts at five minutes.
    EXPECT_EQ(table.GetSecondsLeft(), 300);
    // The alchemist stops to watch the brew.
    EXPECT_EQ(a->GetActions().Dump(), "reachwatch()/3");
    const CParticle* glow = CParticles::GetInstance().GetParticle(pot.GetParticle());
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->kind, 16);
    EXPECT_TRUE(glow->loop);
    const CParticleEmitters::Emitter* bubbles = CParticleEmitters::GetInstance().GetEmitter(pot.GetEmitter());
    ASSERT_NE(bubbles, nullptr);
    EXPECT_EQ(bubbles->rate, 20);
    EXPECT_LE(bubbles->remaining, 0);
    // A full pot takes nothing more.
    LayOnTable({31});
    // The alchemist does pick the herb up, since Carry asserts it, but the pot's count stays at 3.
    Carry(a, 0);
    EXPECT_EQ(pot.GetHerbCount(), 3);
}

TEST_F(PotionBrewingTest, TheBrewSucceedsAboveThirtyAtLevelOneAndAboveZeroAtLevelThree) {
    struct Case {
        int level, draw;
        bool success;
    };
    // The draw out of 100 must exceed the limit, which is 30 at level 1, 15 at level 2 and 0 at
    // level 3. Each pair of cases sits on the limit and one above it.
    for (Case c : {Case{1, 30, false}, Case{1, 31, true}, Case{2, 15, false}, Case{2, 16, true}, Case{3, 0, false},
                   Case{3, 1, true}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " draw " << c.draw);
        CResearchLevels::GetInstance().Reset();
        // A reset leaves the level at 1, so level 1 needs no raise and level 3 needs two.
        for (int l = 1; l < c.level; ++l) CResearchLevels::GetInstance().RaiseLevel(CResearchLevels::eAlchemy);
        // The previous case may have left a potion, and a full pot takes no more herbs.
        table.ResetBrewing();
        LayOnTable({31, 31, 31});
        CVillager* a = Alchemist();
        Carry(a, 0);
        Carry(a, 1);
        // Installed just before the third herb, so that the first scripted draw is the brew's own;
        // the bound of 100 checked below confirms it.
        ScriptedDraws draws({c.draw});
        Carry(a, 2);
        EXPECT_EQ(draws.Bounds().front(), 100);
        EXPECT_EQ(pot.HasPotion(), c.success);
        // Three of herb 1 give effect 7; after a failed brew GetPotion() is -1.
        EXPECT_EQ(pot.GetPotion(), c.success ? 7 : -1);
    }
}

TEST_F(PotionBrewingTest, TheExplosionHurtsButNeverKillsAndScattersTheResearchers) {
    // The blast takes 30 here. From 100 that leaves 70; from 20 it would leave -10, and the health
    // is held at 1.
    for (int health : {20, 100}) {
        SCOPED_TRACE(health);
        table.ResetBrewing();
        Bubbles().clear();
        // The researcher stands hundreds of pixels from the pot, yet the blast still sends it from
        // behaviour 3 to 7.
        CVillager* researcher = Adult(5, 600, 600);
        researcher->StartBehavior(3);
        LayOnTable({kHerb2, kHerb2, kHerb7});
        CVillager* a = Alchemist(health);
        Carry(a, 0);
        // Place 0 has just been emptied, so this herb goes there. The alchemist then takes places
        // 1 and 2, and the late herb is the one left after the blast.
        LayOnTable({kHerb5});
        Carry(a, 1);
        ScriptedDraws draws({0});  // the brew fails, the blast takes 30
        Carry(a, 2);
        // The damage is drawn with a bound of 40. It is searched for among the recorded bounds
        // because the brew's draw comes earlier.
        EXPECT_NE(std::find(draws.Bounds().begin(), draws.Bounds().end(), 40), draws.Bounds().end());
        EXPECT_EQ(a->GetPhysiology().GetHealth(), health == 20 ? 1 : 70);
        EXPECT_FALSE(a->IsDead());
        EXPECT_EQ(a->GetActions().Dump(), "shakehead(2,-1,-1)/7");
        EXPECT_EQ(researcher->GetBehavior(), 7);
        EXPECT_EQ(Status(), "The potion blew up!");
        EXPECT_NE(std::find(PendingTips().begin(), PendingTips().end(), 693), PendingTips().end());
        // The pot is empty; the table keeps the herb laid meanwhile.
        EXPECT_FALSE(pot.HasPotion());
        EXPECT_EQ(pot.GetHerbCount(), 0);
        EXPECT_EQ(Count(ePuzzle_PotionBrewing), 0);
        EXPECT_EQ(table.GetHerbCount(), 1);
        EXPECT_EQ(Count(ePuzzle_AlchemyTable), 1);
        EXPECT_EQ(CParticles::GetInstance().CountKind(5), 2);
        EXPECT_EQ(CParticles::GetInstance().CountKind(1), 5);
        // Cleared so that the second pass counts its own particles alone.
        CParticles::GetInstance().Clear();
    }
}

TEST_F(PotionBrewingTest, AnAlchemistWhoWalksOffLosesTheHerbsInThePot) {
    LayOnTable({31, 32, 33});
    CVillager* a = Alchemist();
    Carry(a, 0);
    Carry(a, 1);
    // The alchemist is still in its behaviour, so the unfinished brew survives an update.
    table.Update();
    EXPECT_EQ(pot.GetHerbCount(), 2) << "still brewing";
    a->StartBehavior(2);
    // Changing the behaviour doesn't touch the pot by itself; this update notices that the
    // alchemist has left.
    table.Update();
    EXPECT_EQ(pot.GetHerbCount(), 0);
    EXPECT_EQ(Count(ePuzzle_PotionBrewing), 0);
    // The two herbs already in the pot are lost. The third was not yet carried, so it stays on the
    // table.
    EXPECT_EQ(table.GetHerbCount(), 1);
    EXPECT_EQ(Count(ePuzzle_AlchemyTable), 1);
    EXPECT_EQ(table.GetAlchemist(), nullptr);
}

TEST_F(PotionBrewingTest, ThePotionWaitsFiveMinutesAndRefusesASecondDrinkOfTheSameEffect) {
    LayOnTable({kHerb5, kHerb5, 33});  // 5-5-3: happy feet, effect 10
    CVillager* a = Alchemist();
    {
        ScriptedDraws draws({99});
        for (int place = 0; place < 3; ++place) Carry(a, place);
    }
    ASSERT_EQ(pot.GetPotion(), 10);
    // The alchemist goes about its business; the potion stays.
    a->StartBehavior(2);
    // With the brew finished, the same departure that empties an unfinished pot leaves the potion
    // alone.
    table.Update();
    EXPECT_TRUE(pot.HasPotion());

    CVillager* drinker = Adult(3, 700, 700);
    drinker->SetSelected(true);
    // The pot's villager action is the drinking step, and it adds the effect for a limited time.
    pot.OnVillagerAction(drinker, -1);
    EXPECT_TRUE(drinker->HasTimedEffect(&CVillagerEffects::GetInstance(), 10));
    CStatusLine::GetInstance().Clear();
    pot.OnVillagerAction(drinker, -1);
    EXPECT_EQ(Status(), "That villager can't drink another potion so soon.");
    // Neither the drink nor the refusal uses the potion up. Only the time running out below
    // removes it.
    EXPECT_TRUE(pot.HasPotion());

    // 300 - 299 leaves 1 second and the potion is still there; one second later the update clears
    // it together with its glow and bubbles.
    Advance(299);
    table.Update();
    EXPECT_EQ(table.GetSecondsLeft(), 1);
    EXPECT_TRUE(pot.HasPotion());
    Advance(1);
    table.Update();
    EXPECT_FALSE(pot.HasPotion());
    EXPECT_EQ(pot.GetParticle(), -1);
    EXPECT_EQ(pot.GetEmitter(), -1);
    EXPECT_EQ(table.GetSecondsLeft(), 0);
    Advance(50);
    // 350 seconds have passed since the brew, so an unguarded difference would be 300 - 350 = -50.
    EXPECT_EQ(table.GetSecondsLeft(), 0) << "never below 0";
    // With no potion, drinking does nothing.
    CVillager* late = Adult(4, 700, 700);
    // A new villager has no earlier effects, so a count of 0 shows that the empty pot gave
    // nothing.
    pot.OnVillagerAction(late, -1);
    EXPECT_EQ(late->GetTimedEffectCount(), 0);
}

TEST_F(PotionBrewingTest, EachPotionGlowsWithItsOwnParticle) {
    struct Case {
        int a, b, c;
        int effect, kind, x, y;
    };
    // Beside the effect, the particle's kind and position depend on the potion too: 2-2-6 glows at
    // (365, 1230), away from the other three.
    const Case cases[] = {
        {kHerb2, kHerb2, kHerb6, 14, 5, 365, 1230},  // too hot
        {kHerb5, kHerb5, kHerb2, 17, 16, 385, 1290},  // fertile
        {33, 34, kHerb2, 24, 26, 385, 1290},         // running
        {kHerb5, 33, kHerb2, 11, 3, 380, 1290},      // springy
    };
    for (const Case& c : cases) {
        // Empties the pot of the previous case's potion; otherwise it would refuse the new herbs.
        table.ResetBrewing();
        LayOnTable({c.a, c.b, c.c});
        CVillager* a = Alchemist();
        ScriptedDraws draws({99});
        for (int place = 0; place < 3; ++place) Carry(a, place);
        ASSERT_EQ(pot.GetPotion(), c.effect);
        const CParticle* glow = CParticles::GetInstance().GetParticle(pot.GetParticle());
        ASSERT_NE(glow, nullptr);
        EXPECT_EQ(glow->kind, c.kind) << c.effect;
        EXPECT_EQ(glow->position, ruaPoint(c.x, c.y)) << c.effect;
        // Activating the game screen clears the particles and shows it again.
        CParticles::GetInstance().Clear();
        // The glow has to be made again from the pot's state, and exactly once, because the
        // particle list was just cleared.
        CPuzzleManager::GetInstance().ApplyAllToWorld();
        EXPECT_EQ(CParticles::GetInstance().CountKind(c.kind), 1) << c.effect;
    }
}

TEST_F(PotionBrewingTest, ALoadKeepsTheHerbsOnTheTableButEmptiesThePot) {
    LayOnTable({31, 32, 33});
    CVillager* a = Alchemist();
    Carry(a, 0);
    uint8_t placeholder = 0x5A;
    EXPECT_EQ(table.Save(&placeholder, 0), 0);
    // One byte is claimed in the save but left unwritten, so it carries nothing about the herbs.
    EXPECT_EQ(table.Save(&placeholder, 1), 1);
    EXPECT_EQ(placeholder, 0x5A) << "the placeholder byte is not written";
    // The load restores no herbs: it empties the pot and leaves the table as it is in memory. Herb
    // 1 was already in the pot and is lost, so two of the three remain.
    EXPECT_EQ(table.Load(&placeholder, 1), 1);
    EXPECT_EQ(pot.GetHerbCount(), 0);
    EXPECT_EQ(table.GetHerbCount(), 2);
    EXPECT_EQ(table.GetSlotItem(1), 32);
}

TEST_F(PotionBrewingTest, TheRecordHoldsTheFoundFlagsAndACountBelowOneHundred) {
    pot.Brew(31, 31, 31);  // recipe 49
    // 6-7-7 is not a built-in recipe, so it is added at index 77 and the count becomes 78.
    pot.Brew(kHerb6, kHerb7, kHerb7);
    std::vector<uint8_t> area(105, 0xCC);
    EXPECT_EQ(pot.Save(area.data(), 103), 0);
    EXPECT_EQ(area[0], 0xCC) << "no room, nothing written";
    ASSERT_EQ(pot.Save(area.data(), 104), 104);
    // The found flags fill the bytes from 0, one for each recipe, and the count follows at 100 as
    // a 32-bit value.
    EXPECT_EQ(ByteReader(area.data(), 104).I32(100), 78);
    EXPECT_EQ(area[49], 1);
    EXPECT_EQ(area[77], 1);
    EXPECT_EQ(area[0], 0);
    EXPECT_EQ(area[78], 0xCC) << "flags past the count are not written";

    // A later game: only the count and the flags come back.
    CPuzzleManager::GetInstance().ResetAll();
    ASSERT_EQ(pot.Load(area.data(), 104), 104);
    EXPECT_EQ(pot.GetRecipeCount(), 78);
    EXPECT_EQ(pot.CountDiscovered(), 2);
    // The count is accepted from 0 to 99. Both values here are just outside, and the refusal
    // leaves the 78 recipes in place.
    for (int32_t count : {100, -1}) {
        ByteWriter(area.data(), 104).I32(100, count);
        EXPECT_EQ(pot.Load(area.data(), 104), -1) << count;
        EXPECT_EQ(pot.GetRecipeCount(), 78);
    }
    EXPECT_EQ(pot.Load(area.data(), 103), -1);
}

TEST_F(PotionBrewingTest, BrewsPastNinetyNineRecipesStillSaveAndLoad) {
    // Each restart loses the added recipes' herbs, so the same set is added
    // again; a table that can hold no more gives the plain effect.
    while (pot.GetRecipeCount() < CPotionBrewing::kMaxSavedRecipes)
        ASSERT_GE(pot.AddRecipe(kHerb6, kHerb7, 31, 24), 0);
    // The loop has made 22 additions, from 77 to 99. AddRecipe doesn't look for duplicates, so the
    // same set could be added each time; at 99 it returns -1.
    EXPECT_EQ(pot.AddRecipe(kHerb6, kHerb7, 32, 24), -1);
    // With room left, a set holding herbs 6 and 7 would be added with effect 24. The full table
    // makes the brew fall back to 0.
    EXPECT_EQ(pot.Brew(kHerb6, kHerb7, 33), 0);
    EXPECT_EQ(pot.GetRecipeCount(), 99);
    uint8_t area[104];
    // Ninety-nine flags take bytes 0 to 98, so the largest table still ends before the count at
    // 100.
    ASSERT_EQ(pot.Save(area, 104), 104);
    EXPECT_EQ(pot.Load(area, 104), 104);
}

}  // namespace

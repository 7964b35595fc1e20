// Potions and alchemy: the alchemist's rounds by what the table holds, the
// pot emptied and drunk from, the herbs gathered, and the vial in hand from
// the start.
#include <gtest/gtest.h>

#include "sim/puzzles/alchemy_table.h"
#include "sim/puzzles/potion_brewing.h"
#include "tests/sim/behaviours/script_fixture.h"

namespace {

using script_test::ScriptFixture;
using testing_support::ScriptedDraws;

class PotionScriptsTest : public ScriptFixture {
protected:
    void TearDown() override {
        CAlchemyTable::GetInstance().Reset();
        CPotionBrewing::GetInstance().Clear();
        ScriptFixture::TearDown();
    }
    // Herbs on the table's places, -1 for an empty one: laid by a gatherer,
    // then the empty places' herbs taken by an alchemist.
    void TableHolds(std::initializer_list<int> places) {
        CContentMap& map = CContentMap::GetInstance();
        map.SetCell(100, 100, 0, eMaterial_Grass, eObject_AlchemyTable, 0, 0);
        CVillager* helper = Adult(9, 804, 804);
        for (int herb : places) {
            helper->SetCarriedItem(herb == -1 ? 32 : herb);
            helper->SetCarriedItem(-1);
        }
        helper->StartBehavior(CAlchemyTable::kAlchemyBehavior);
        int place = 0;
        for (int herb : places) {
            if (herb == -1) helper->SetCarriedItem(CAlchemyTable::GetInstance().GetSlotItem(place));
            ++place;
        }
        helper->SetCarriedItemRaw(-1);
        map.SetCell(100, 100, 0, eMaterial_Grass, 0, 0, 0);
    }
};

// One round of the alchemist: from the table to the pot with the herb.
std::string Round(int herb) {
    return "go(150,0,0,0) carry(" + std::to_string(herb) +
           ") go(150,0,0,0) sound(125,1065353216,2) work()/2 drop() sound(125,1065353216,2) work()/2 stopsound() "
           "work()/2 ";
}

TEST_F(PotionScriptsTest, PotionScriptsQueueTheirCatalogue) {
    TableHolds({31, -1, 33});
    const std::string alchemy = Round(31) + Round(-1) + Round(33) + "work()/3";
    // The alchemist's first go is the one started.
    std::string started = alchemy;
    started.replace(0, std::string("go(150,0,0,0)").size(), "go(150,0,0,11)");
    Check({
        {"111 carries what each place holds, nothing from the empty one", 111, nullptr, {}, "Doing alchemy", started},
        {"112 empties the pot before it carries the water away", 112, nullptr, {11, 0}, "Emptying the pot",
         "go(100,0,0,11) bend()/3 carry(10) resetpuzzle(16) go(100,255,1359,0) sound(87,1065353216,2) drop() "
         "work()/3 stopsound() bend()/3"},
        {"113 drinks, then takes the potion", 113, nullptr, {1}, "Using potion",
         "go(100,0,0,11) sound(110,1056964608,2) work()/3 stopsound() wait(0,-1,-1)/1 puzzle(16,-1)"},
        {"115 gathers the herb it was sent for", 115, nullptr, {1}, "Gathering herbs",
         "sound(107,1065353216,2) work()/4 stopsound() carry(35)", CBehaviorArgs(35)},
        {"163 carries the vial into the ocean", 163, nullptr, {}, "Carrying vial to ocean",
         "go(100,0,0,11) bend()/1 drop() pose(0,1,0)/1"},
    });
}

TEST_F(PotionScriptsTest, TheVialIsInHandBeforeTheFirstStep) {
    ASSERT_TRUE(Start(163));
    EXPECT_EQ(v->GetCarriedItem(), eCarrying_SharkCharmerVial);
    EXPECT_EQ(Queue().Get(0).type, eAction_Go);
    EXPECT_EQ(v->GetFeetPoint(), ruaPoint(1000, 1000)) << "nothing done yet";
}

TEST_F(PotionScriptsTest, EmptyingThePotThrowsThePotionAwayAtTheResetStep) {
    // A potion waits in the pot, which stands beside the villager.
    CContentMap::GetInstance().SetCell(125, 127, 0, eMaterial_Grass, eObject_AlchemyPot, 0, 0);
    {
        ScriptedDraws success({99});
        CPotionBrewing::GetInstance().OnComplete();
    }
    ASSERT_TRUE(CPotionBrewing::GetInstance().HasPotion());
    ASSERT_TRUE(Start(112));
    for (int frame = 0; frame < 30 * 20 && CPotionBrewing::GetInstance().HasPotion(); ++frame) {
        if (frame % 30 == 29) Advance(1);
        v->Update();
    }
    EXPECT_FALSE(CPotionBrewing::GetInstance().HasPotion());
    EXPECT_EQ(v->GetCarriedItem(), eCarrying_Water);
    EXPECT_LT(v->GetFeetPoint().x, 1030) << "still at the pot";
    EXPECT_GT(v->GetFeetPoint().y, 990);
}

}  // namespace

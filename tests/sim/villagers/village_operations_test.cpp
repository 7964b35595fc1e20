// Picking under the mouse, the population's limit, the chief's succession,
// the baby's sex and the island events' effects on random villagers.
#include <gtest/gtest.h>

#include <vector>

#include "game/camera.h"
#include "game/game.h"
#include "sim/behaviours/behavior.h"
#include "tests/sim/villagers/village_fixture.h"

namespace {

using village_test::VillageFixture;

class VillageOperationsTest : public VillageFixture {
protected:
    void TearDown() override {
        CCamera::GetInstance().Reset();
        VillageFixture::TearDown();
    }
    CVillager* Person(int slot, int sex, int age) {
        plat::SetRandSource({});  // names are drawn until they differ
        CVillager* v = Village().GetVillager(slot);
        v->Create(1, -1, 0, sex, age, nullptr, nullptr, 0, 0, 0, 0, 0, 0, false);
        v->ClearActions();
        v->SetPosition(ruaPoint(1000, 1000));
        return v;
    }
};

TEST_F(VillageOperationsTest, PickingTakesTheLowestFeetInTheChildAndAdultPickBoxes) {
    CCamera::GetInstance().JumpTo(800, 900);
    CVillager* adult = Person(3, 0, 400);
    CVillager* child = Person(7, 1, 100);
    adult->SetPosition(ruaPoint(1000, 1000));  // view (200, 100), 40 x 65
    child->SetPosition(ruaPoint(1010, 1030));  // view (210, 130), scaled 0.64: 25 x 41
    ASSERT_EQ(CCamera::GetInstance().GetPosition().x, 800);
    Village().Select(adult);
    const ruaPoint childFeet = child->GetFeetPoint();
    ASSERT_LT(adult->GetFeetPoint().y, childFeet.y);

    // Both hold the point: the child's feet are lower.
    EXPECT_EQ(Village().PickVillagerAt(215, 130), 7);
    EXPECT_TRUE(child->IsSelected());
    EXPECT_FALSE(adult->IsSelected());
    EXPECT_EQ(Game()->GetSelectedVillager(), -1);  // the caller selects
    // 14 above the adult's sprite, 18 above the child's, edges included.
    EXPECT_EQ(Village().PickVillagerAt(200, 100 - 14), 3);
    EXPECT_EQ(Village().PickVillagerAt(200, 100 - 15), -1);
    EXPECT_EQ(Village().PickVillagerAt(212, 130 - 18), 7);
    EXPECT_EQ(Village().PickVillagerAt(212, 130 - 19), 3);
    EXPECT_EQ(Village().PickVillagerAt(240, 165), 3);
    EXPECT_EQ(Village().PickVillagerAt(241, 165), -1);
    // A dead body is picked; on equal feet the higher slot wins.
    adult->GetPhysiology().SetHealth(0, 0);
    Person(9, 0, 400)->SetPosition(ruaPoint(1000, 1000));
    EXPECT_EQ(Village().PickVillagerAt(200, 100), 9);
    EXPECT_EQ(Village().FindVillagerAt(995, 995, 9, false), nullptr);
    EXPECT_EQ(Village().FindVillagerAt(995, 995, 9, true), adult);
}

TEST_F(VillageOperationsTest, WithoutHutsTheVillageGrowsToTenCountingTheUnborn) {
    for (int i = 0; i < 9; ++i) Person(i, i % 2, 400);
    EXPECT_EQ(Village().GetPopulation(), 9);
    EXPECT_TRUE(Village().CanPopulationGrow());
    Village().GetVillager(1)->GetPhysiology().SetConceptionAge(390);
    Village().GetVillager(1)->GetPhysiology().SetBabyCount(2);
    EXPECT_EQ(Village().GetPopulation(), 11);
    EXPECT_FALSE(Village().CanPopulationGrow());
    EXPECT_EQ(Village().CountPregnantGrown(), 1);
    // The dead and free slots (which keep their reset health) count for nothing.
    Village().GetVillager(1)->GetPhysiology().SetHealth(0, 0);
    EXPECT_EQ(Village().GetPopulation(), 8);
    EXPECT_TRUE(Village().CanPopulationGrow());
}

TEST_F(VillageOperationsTest, TheChiefsSuccession) {
    CVillager* old = Person(0, 0, 1200);
    Person(1, 1, 400);
    Person(2, 0, 10);  // a baby, entered three times
    Village().MakeChief(*old);
    EXPECT_EQ(old->GetIdentity().GetClothes(), 29);
    EXPECT_TRUE(Village().HasChief());
    EXPECT_FALSE(Village().ChooseChiefCandidate());

    old->GetPhysiology().SetHealth(0, 2);
    EXPECT_FALSE(Village().HasChief());
    Script({2});  // entries 1, 2, 2, 2: the baby
    ASSERT_TRUE(Village().ChooseChiefCandidate());
    CVillager* next = Village().GetVillager(2);
    EXPECT_TRUE(next->GetPhysiology().IsChiefCandidate());
    EXPECT_FALSE(Village().ChooseChiefCandidate());
    next->AddDislike(40);
    Village().MakeChief(*next);
    EXPECT_FALSE(next->GetPhysiology().IsChiefCandidate());
    EXPECT_FALSE(next->Dislikes(40));
    EXPECT_EQ(Village().GetChief(), next);
}

TEST_F(VillageOperationsTest, TheBabysSexIsTheScarcerWhileOneSexIsDownToTwo) {
    struct Case {
        int males, females, expected;
    };
    const Case cases[] = {{0, 0, 0}, {2, 2, 0}, {3, 3, -1}, {5, 2, 1}, {5, 3, -1}, {1, 4, 0}, {0, 1, 0}, {2, 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.males * 10 + c.females);
        Village().Init();
        int slot = 0;
        for (int i = 0; i < c.males; ++i) Person(slot++, 0, 400);
        for (int i = 0; i < c.females; ++i) Person(slot++, 1, 400);
        Person(slot, 1, 400)->GetPhysiology().SetHealth(0, 0);  // the dead are not counted
        EXPECT_EQ(Village().ChooseBabySex(), c.expected);
    }
}

TEST_F(VillageOperationsTest, IslandEventEffectsOnRandomVillagers) {
    for (int i = 0; i < 4; ++i) Person(i, i % 2, 400);
    // New clothes: the rows drawn are 30 (male) and 12 (female).
    Script({29, 11, 0, 0, 0, 0});
    Village().ChangeClothesOfRandomVillagers(100, false);
    EXPECT_EQ(Village().GetVillager(0)->GetIdentity().GetClothes(), 29);
    EXPECT_EQ(Village().GetVillager(1)->GetIdentity().GetClothes(), 12);

    // Vanishing frees the slot at once; the draws are per villager.
    Village().Select(Village().GetVillager(2));
    Script({50, 50, 0, 50});
    Village().RandomVillagerVanish(10, -1);
    EXPECT_FALSE(Village().IsSlotInUse(2));
    EXPECT_EQ(Game()->GetSelectedVillager(), -1);
    EXPECT_EQ(Village().CountInUse(), 3);

    int count = -1;
    EXPECT_EQ(Village().FindVillagerInBehaviorEx(123, true, &count), nullptr);
    EXPECT_EQ(count, 0);

    Script({0, 99, 0});
    Village().RandomVillagerSickness(50, true, 30);
    EXPECT_TRUE(Village().GetVillager(0)->GetPhysiology().IsSick());
    EXPECT_FALSE(Village().GetVillager(1)->GetPhysiology().IsSick());
    EXPECT_EQ(Village().GetVillager(3)->GetPhysiology().GetHealth(), 60);
    Village().CureAllVillagers();
    EXPECT_FALSE(Village().GetVillager(0)->GetPhysiology().IsSick());

    // Moves: a group of adult women to one point, then scattered by draws.
    Village().MoveGroupToNoCount(700, 800, 2, 1);
    EXPECT_EQ(Village().GetVillager(1)->GetPosition().x, 700);
    EXPECT_EQ(Village().GetVillager(0)->GetPosition().x, 1000);
    Script({5, 7});
    Village().ScatterGroup(100, 10, 200, 10, 2, 1, 0, &count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(Village().GetVillager(1)->GetPosition().x, 105);
    EXPECT_EQ(Village().GetVillager(1)->GetPosition().y, 207);
}

TEST_F(VillageOperationsTest, AGroupStartKeepsTheEndTimeOfAWaitItHasStartedAlready) {
    // The group start runs the sitting script, which starts its 30-second
    // wait, and then starts each queue once more.
    Advance(47000);
    ASSERT_EQ(GameClock(), 47000u);
    CBehavior::GetInstance().SetSitDuration(30);
    CVillager* sitter = Person(0, 0, 400);
    int count = 0;
    Village().StartBehaviorForGroup(52, 2, -1, &count);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(sitter->GetActions().GetHead().type, eAction_Wait);
    EXPECT_EQ(sitter->GetActions().GetHead().endTime, 47030u);
    // An action moved back by a front insertion keeps its end time too.
    sitter->PlanToGo(10, 20, 100, ePriority_High);
    sitter->NextAction();
    EXPECT_EQ(sitter->GetActions().GetHead().endTime, 47030u);
    CBehavior::GetInstance().SetSitDuration(0);
}

}  // namespace

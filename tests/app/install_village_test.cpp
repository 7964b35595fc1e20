// The village as the installed game object sees it: a new game founds it
// through the village's new-game steps, and its region of the saved game
// comes back from the player's file.
#include <gtest/gtest.h>

#include "app/install_game.h"
#include "sim/villagers/villager_manager.h"
#include "tests/game/game_fixture.h"

namespace {

class InstallVillageTest : public game_test::GameFixture {
protected:
    void TearDown() override {
        CVillagerManager::GetInstance().Init();
        GameFixture::TearDown();
    }
};

TEST_F(InstallVillageTest, ANewGameFoundsTheVillageAndItsSaveBringsItBack) {
    CGame* game = Game();
    InstallGame();
    CVillagerManager& village = CVillagerManager::GetInstance();
    game->NewGame();
    ASSERT_EQ(village.CountInUse(), 7);
    EXPECT_EQ(village.GetVillager(2)->GetPosition(), ruaPoint(1161, 700));
    int age = village.GetVillager(0)->GetIdentity().GetAge();
    game->SetPlayerName("Ana");
    ASSERT_TRUE(game->Save(1));

    village.Init();
    ASSERT_EQ(village.CountInUse(), 0);
    ASSERT_TRUE(game->Load(1));
    EXPECT_EQ(village.CountInUse(), 7);
    EXPECT_EQ(village.GetVillager(0)->GetIdentity().GetAge(), age);
}

}  // namespace

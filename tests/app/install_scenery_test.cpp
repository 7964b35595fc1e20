// The island scenery as the installed game makes it: it listens to the
// research levels from the start, so a saved game whose Nature research is at
// level 2 opens the nature herb's hotspot again as it loads.
#include <gtest/gtest.h>

#include "app/install_game.h"
#include "game/research_levels.h"
#include "tests/game/game_fixture.h"
#include "tests/sim/world/map_fixture.h"

namespace {

class InstallSceneryTest : public game_test::GameFixture {};

TEST_F(InstallSceneryTest, ALoadedGamesResearchOpensTheHerbHotspotAgain) {
    CGame* game = Game();
    InstallGame();
    testing_support::MapBuilder map;
    map.Rect(40, 40, 41, 41, testing_support::MapBuilder::Cell(false, eMaterial_Grass, eObject_Herb6));
    CResearchLevels& research = CResearchLevels::GetInstance();
    research.RaiseLevel(CResearchLevels::eNature);
    research.RaiseLevel(CResearchLevels::eNature);
    ASSERT_EQ(map.Map().GetCellHotspot(41, 41), 30);
    game->SetPlayerName("Ana");
    ASSERT_TRUE(game->Save(1));

    // A fresh start: the map from its file, the research at its beginning.
    map.Map().SetObjectHotspot(eObject_Herb6, 0);
    research.Reset();
    ASSERT_TRUE(game->Load(1));
    EXPECT_EQ(research.GetLevel(CResearchLevels::eNature), 2);
    EXPECT_EQ(map.Map().GetCellHotspot(41, 41), 30);
    EXPECT_EQ(map.Map().GetCellHotspot(40, 40), 30);
}

}  // namespace

// The screens that are singletons of their own: each is made once, kept
// until Destroy, and Destroy twice is harmless. The screens not built yet
// are placeholders that lead back to the game screen.
#include <memory>
#include <string>

#include "game/scene_ids.h"
#include "screens/collections_scene.h"
#include "screens/detail_scene.h"
#include "screens/game_scene.h"
#include "screens/intro_scene.h"
#include "screens/overview_scene.h"
#include "screens/puzzles_scene.h"
#include "screens/tech_scene.h"
#include "tests/screens/screens_fixture.h"

namespace {

class SingletonScreensTest : public screens_test::ScreensTest {};

template <class Scene>
void ExpectSingleton() {
    Scene* first = Scene::GetInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Scene::Create(), first);
    Scene::Destroy();
    Scene::Destroy();
    Scene* again = Scene::GetInstance();
    EXPECT_NE(again, nullptr);
    Scene::Destroy();
}

TEST_F(SingletonScreensTest, SingletonScreensLiveFromFirstUseToDestroy) {
    ExpectSingleton<CGameScene>();
    ExpectSingleton<CTechScene>();
    ExpectSingleton<CIntroScene>();
    ExpectSingleton<CPuzzlesScene>();
    ExpectSingleton<CCollectionsScene>();
}

TEST_F(SingletonScreensTest, PlaceholdersClearTheScreenShowTheirNameAndGoBackOnAClickOrEscape) {
    std::unique_ptr<COverviewScene> map(new COverviewScene());
    struct Case {
        CPlaceholderScene* scene;
        int state;
        const char* name;  // the button's text that leads there
    };
    const Case cases[] = {{map.get(), eScene_Overview, "Map"},
                          {CCollectionsScene::GetInstance(), eScene_Collections, "Collections"},
                          {CPuzzlesScene::GetInstance(), eScene_Puzzles, "Puzzles"}};
    plat::Surface16& screen = *display->GetBackBuffer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(std::string(c.scene->GetName()), c.name);
        // Whatever the last screen left is cleared.
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x) screen.Row(y)[x] = 0xFFFF;
        game->SetSceneState(c.state);
        c.scene->SetActive(true);
        c.scene->Render();
        EXPECT_EQ(screen.Row(5)[5], 0);
        EXPECT_EQ(screen.Row(590)[790], 0);
        int lit = 0;
        for (int y = 240; y < 340; ++y)
            for (int x = 250; x < 550; ++x) lit += screen.Row(y)[x] != 0;
        EXPECT_GT(lit, 100) << "the name and the way back are written";
        // A release that was pressed elsewhere (the button that led here)
        // leaves the screen as it is; a click leads back.
        EXPECT_TRUE(c.scene->OnMouse(3, 400, 300));
        EXPECT_EQ(game->GetSceneState(), c.state);
        EXPECT_TRUE(c.scene->OnMouse(2, 400, 300));
        EXPECT_TRUE(c.scene->OnMouse(3, 400, 300));
        EXPECT_EQ(game->GetSceneState(), eScene_Game);
        EXPECT_FALSE(c.scene->IsActive());
        // And so does Escape.
        game->SetSceneState(c.state);
        c.scene->SetActive(true);
        EXPECT_TRUE(c.scene->OnKey(6, 1000, 0));
        EXPECT_EQ(game->GetSceneState(), eScene_Game);
        EXPECT_FALSE(c.scene->IsActive());
    }
    CTechScene::Destroy();
    CCollectionsScene::Destroy();
    CPuzzlesScene::Destroy();
}

}  // namespace

// The screens that are singletons of their own: each is made once, kept
// until Destroy, and Destroy twice is harmless.
#include "screens/collections_scene.h"
#include "screens/game_scene.h"
#include "screens/intro_scene.h"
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

}  // namespace

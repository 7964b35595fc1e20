/*
 * Gives the game one factory object through which it obtains its screens without knowing their
 * classes. Screens from the Create methods are new objects on each call, while the Get methods
 * hand out each class's own instance, which the matching Destroy method ends.
 */
#include "screens/install_screens.h"

#include "game/screen_factory.h"
#include "screens/collections_scene.h"
#include "screens/detail_scene.h"
#include "screens/game_scene.h"
#include "screens/help_scene.h"
#include "screens/intro_scene.h"
#include "screens/loading_scene.h"
#include "screens/overview_scene.h"
#include "screens/puzzles_scene.h"
#include "screens/splash_scene.h"
#include "screens/tech_scene.h"
#include "screens/title_scene.h"

namespace {

class ScreenFactory : public CScreenFactory {
public:
    // Nothing here keeps the pointer, so whoever calls a Create method takes charge of the object.
    ruaScene* CreateSplashScene() override { return new CSplashScene(); }
    CLoadingView* CreateLoadingScene() override { return new CLoadingScene(); }
    ruaScene* CreateTitleScene() override { return new CTitleScene(); }
    ruaScene* CreateDetailScene() override { return new CDetailScene(); }
    ruaScene* CreateOverviewScene() override { return new COverviewScene(); }
    ruaScene* CreateHelpScene() override { return new CHelpScene(); }

    ruaScene* GetGameScene() override { return CGameScene::GetInstance(); }
    ruaScene* GetTechScene() override { return CTechScene::GetInstance(); }
    ruaScene* GetIntroScene() override { return CIntroScene::GetInstance(); }
    ruaScene* GetPuzzlesScene() override { return CPuzzlesScene::GetInstance(); }
    ruaScene* GetCollectionsScene() override { return CCollectionsScene::GetInstance(); }
    void DestroyGameScene() override { CGameScene::Destroy(); }
    void DestroyTechScene() override { CTechScene::Destroy(); }
    void DestroyIntroScene() override { CIntroScene::Destroy(); }
    void DestroyPuzzlesScene() override { CPuzzlesScene::Destroy(); }
    void DestroyCollectionsScene() override { CCollectionsScene::Destroy(); }
};

// Has static storage, so the pointer handed over by InstallScreens stays valid while the game
// runs.
ScreenFactory g_screens;

}  // namespace

// Installing builds no screen; that happens when the factory is asked.
void InstallScreens() { SetScreenFactory(&g_screens); }

#pragma once
// The screens the application makes, switches between and deletes. They are
// built above the game (they use the world and the villagers), so the
// application reaches them only through this factory, which the screens
// install at start-up. The default factory makes no screen: every scene state
// then shows nothing and the program idles until it is closed.
#include "engine/scene.h"

// The loading screen as the application drives it between loading stages.
class CLoadingView : public ruaScene {
public:
    // Stores the progress counter; the screen counts on from there.
    virtual void SetProgress(int value) = 0;
};

class CScreenFactory {
public:
    virtual ~CScreenFactory() = default;

    // The screens the application owns and deletes through their virtual
    // destructors: the splash and loading screens (made by Init), the title
    // (loading stage 2), the villager detail (3), help (4) and overview (5).
    virtual ruaScene* CreateSplashScene() { return nullptr; }
    virtual CLoadingView* CreateLoadingScene() { return nullptr; }
    virtual ruaScene* CreateTitleScene() { return nullptr; }
    virtual ruaScene* CreateDetailScene() { return nullptr; }
    virtual ruaScene* CreateOverviewScene() { return nullptr; }
    virtual ruaScene* CreateHelpScene() { return nullptr; }

    // The screens that are singletons of their own: each Get creates its
    // screen on first use; each Destroy deletes it (nothing when there is none).
    virtual ruaScene* GetGameScene() { return nullptr; }
    virtual ruaScene* GetTechScene() { return nullptr; }
    virtual ruaScene* GetIntroScene() { return nullptr; }
    virtual ruaScene* GetPuzzlesScene() { return nullptr; }
    virtual ruaScene* GetCollectionsScene() { return nullptr; }
    virtual void DestroyGameScene() {}
    virtual void DestroyTechScene() {}
    virtual void DestroyIntroScene() {}
    virtual void DestroyPuzzlesScene() {}
    virtual void DestroyCollectionsScene() {}

    // What the screens hold beyond the screens themselves, freed at shutdown:
    // the two logo images and the meter and progress-bar painters.
    virtual void ReleaseLogos() {}
    virtual void DestroyMeterPainter() {}
    virtual void DestroyProgressBarPainter() {}
};

// Installs the factory (not owned); nullptr goes back to the default.
void SetScreenFactory(CScreenFactory* factory);
CScreenFactory& GetScreenFactory();

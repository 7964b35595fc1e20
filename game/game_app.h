#pragma once
// The game's application: sets the game up once the display exists, runs one
// frame of the current screen per Update and Render, builds the world and the
// other screens in six stages while the loading screen shows, autosaves, mutes
// the sound while the window has no focus, and at the end saves and frees
// everything in a fixed order.
#include <cstdint>

#include "engine/application.h"

class CGame;
class CLoadingView;
class ruaDisplay;
class ruaFont;
class ruaScene;

class CGameApp : public ruaApplication {
public:
    // The scene states the application knows a screen for.
    enum : int {
        eScene_Game = 0,
        eScene_Title = 1,
        eScene_Splash = 2,
        eScene_Overview = 3,
        eScene_Tech = 4,
        eScene_Detail = 5,
        eScene_Intro = 14,
        eScene_Puzzles = 15,
        eScene_Collections = 16,
        eScene_Loading = 20,
        eScene_Help = 21,
    };
    static constexpr int kLastLoadingStage = 7;

    CGameApp();
    // Frees nothing of its own: Shutdown has freed the scenes.
    ~CGameApp() override;

    // The focus broadcast mutes or unmutes the effects and the music; every
    // event goes on to the other listeners.
    bool OnEvent(int code, int value) override;
    bool Init() override;
    void Shutdown() override;
    void Update() override;
    void Render() override;

    int GetLoadingStage() const { return loadingStage_; }
    // The screen of a scene state, or nullptr (asking may create a singleton).
    ruaScene* GetScreen(int sceneState);

    // The application while one exists (for the driver's state dumps).
    static CGameApp* GetCurrent();

private:
    // First frame of a screen: activates it and deletes the screen it replaces.
    void Activate(ruaScene* screen, int sceneState);
    void RunLoadingStage();

    CGame* game_ = nullptr;
    ruaScene* titleScene_ = nullptr;
    ruaScene* detailScene_ = nullptr;
    ruaScene* overviewScene_ = nullptr;
    ruaScene* splashScene_ = nullptr;
    ruaScene* helpScene_ = nullptr;
    CLoadingView* loadingScene_ = nullptr;
    ruaDisplay* display_ = nullptr;
    ruaFont* displayFont_ = nullptr;
    int32_t loadingStage_ = 0;
};

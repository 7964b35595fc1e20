#pragma once
// The game's application: sets the game up once the display exists, runs one
// frame of the current screen per Update and Render, builds the world and the
// other screens in six stages while the loading screen shows, autosaves, mutes
// the sound while the window has no focus, and at the end saves and frees
// everything in a fixed order. It sits above every other part and calls each
// of them directly.
#include <cstddef>
#include <cstdint>

#include "engine/application.h"
#include "game/scene_ids.h"

class CGame;
class CLoadingView;
class ruaDisplay;
class ruaFont;
class ruaScene;

// One call of a loading stage or of the shutdown into a part below the
// application, named so the tests can record the order. A part that is not
// built yet has its place in the order and no call.
struct CAppStep {
    const char* name;
    void (*run)();
};

class CGameApp : public ruaApplication {
public:
    // The scene states, as CGameApp::eScene_Title and the like.
    using enum SceneId;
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

protected:
    // The screens and the steps are reached through these four, so that the
    // application's tests can put recording fakes in their place.
    // A new screen the application owns: splash, title, detail, overview or
    // help; nullptr for any other state.
    virtual ruaScene* CreateScreen(int sceneState);
    virtual CLoadingView* CreateLoadingScreen();
    // The screens that are singletons of their own (game, technologies,
    // intro, puzzles, collections): made on first use, or deleted.
    virtual ruaScene* GetSingletonScreen(int sceneState);
    virtual void DestroySingletonScreen(int sceneState);
    // Runs the step's call, when its part has one.
    virtual void RunStep(const CAppStep& step);

private:
    // First frame of a screen: activates it and deletes the screen it replaces.
    void Activate(ruaScene* screen, int sceneState);
    void RunLoadingStage();
    template <size_t N>
    void RunSteps(const CAppStep (&steps)[N]) {
        for (const CAppStep& step : steps) RunStep(step);
    }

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

/*
 * Drives the program by the game's scene state: every frame looks up the screen for that state,
 * activates it if needed, then updates or draws it. While the loading screen is up, each update
 * also runs one stage of work, so images, the slot scan and the remaining screens come in step by
 * step. Some screens belong to this object and are deleted here, while others belong to the screen
 * factory and are destroyed through it. Shutdown saves first, then takes down screens, images,
 * sounds and shared objects, with the game object near the end.
 */
#include "game/game_app.h"

#include "engine/display.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/sound.h"
#include "game/game.h"
#include "game/game_fonts.h"
#include "game/game_speed.h"
#include "game/image_manager.h"
#include "game/message_composer.h"
#include "game/music_player.h"
#include "game/new_game_steps.h"
#include "game/screen_factory.h"
#include "game/sound_bank.h"
#include "game/status_line.h"
#include "game/text_manager.h"
#include "game/world_services.h"

namespace {

CGameApp* g_current = nullptr;

constexpr int kNewPlayerText = 1125;
constexpr int kMenuSong = 0;

// The saved-game code's view of the texts and the music.
class AppFrontEnd : public CGameFrontEnd {
public:
    const char* GetNewPlayerText() override { return CTextManager::GetInstance()->GetString(kNewPlayerText); }
    void PlayMenuSong() override { CMusicPlayer::GetInstance()->PlaySong(kMenuSong); }
};
AppFrontEnd g_frontEnd;

// Clears the field before the screen goes, so nothing reaches a dying screen.
template <class Scene>
void DeleteScene(Scene*& scene) {
    Scene* gone = scene;
    scene = nullptr;
    // Deleting null does nothing, so this may be called for a screen that was never made or has
    // already gone.
    delete gone;
}

}  // namespace

CGameApp::CGameApp() { g_current = this; }

CGameApp::~CGameApp() {
    // Leaves the pointer alone if a later application object has taken its place.
    if (g_current == this) g_current = nullptr;
}

CGameApp* CGameApp::GetCurrent() { return g_current; }

bool CGameApp::Init() {
    // Creating the game also loads the settings, which the choice of full screen or window below
    // depends on.
    game_ = CGame::GetInstance();
    display_ = ruaDisplay::Get();
    game_->SetFrontEnd(&g_frontEnd);

    CTextManager::GetInstance()->CreateDefaultFont();
    CGameSpeed::GetInstance().ResetFromSettings();

    // Init goes on without a display. The mode is switched just when the setting and the present
    // mode differ.
    if (display_) {
        bool fullScreen = game_->GetSettings().fullScreen != 0;
        if (fullScreen && display_->IsWindowed())
            display_->SetFullScreen();
        else if (!fullScreen && !display_->IsWindowed())
            display_->SetWindowed();
    }

    // Owned here, with the display merely using it; Shutdown takes it from the display before
    // deleting it.
    displayFont_ = new CBurweed27Font();
    if (display_) display_->SetFont(displayFont_);

    CScreenFactory& screens = GetScreenFactory();
    // These two are made now because they are shown before the loading stages create the others.
    splashScene_ = screens.CreateSplashScene();
    loadingScene_ = screens.CreateLoadingScene();

    ruaInputManager::Get()->AddListener(this, eListen_Events, false);
    return true;
}

ruaScene* CGameApp::GetScreen(int sceneState) {
    CScreenFactory& screens = GetScreenFactory();
    // The fields are null until their loading stage has run, and again once a screen is deleted:
    // the title is null before stage 2. Callers must therefore test the result even for a known
    // state.
    switch (sceneState) {
    case eScene_Game: return screens.GetGameScene();
    case eScene_Title: return titleScene_;
    case eScene_Splash: return splashScene_;
    case eScene_Overview: return overviewScene_;
    case eScene_Tech: return screens.GetTechScene();
    case eScene_Detail: return detailScene_;
    case eScene_Intro: return screens.GetIntroScene();
    case eScene_Puzzles: return screens.GetPuzzlesScene();
    case eScene_Collections: return screens.GetCollectionsScene();
    case eScene_Loading: return loadingScene_;
    case eScene_Help: return helpScene_;
    default: return nullptr;
    }
}

void CGameApp::Activate(ruaScene* screen, int sceneState) {
    // Each early screen is deleted when its successor comes up, splash at loading and loading at
    // title or game. Its state then gives null, so neither can be returned to.
    screen->SetActive(true);
    if (sceneState == eScene_Game || sceneState == eScene_Title)
        DeleteScene(loadingScene_);
    else if (sceneState == eScene_Loading)
        DeleteScene(splashScene_);
}

void CGameApp::Update() {
    int state = game_ ? game_->GetSceneState() : -1;
    if (ruaScene* screen = GetScreen(state)) {
        if (!screen->IsActive()) {
            // Done before the splash is marked active, so later updates of an active splash do not
            // load the sounds again.
            if (state == eScene_Splash) CSoundBank::GetInstance()->LoadAll();
            Activate(screen, state);
        }
        // One stage per update leaves room for the screen to be drawn between stages. The stage
        // never deletes the loading screen, so the pointer is still good for the Update that
        // follows.
        if (state == eScene_Loading) RunLoadingStage();
        screen->Update();
    }
    // Runs even when the state has no screen. During loading, an autosave that falls due can write
    // the settings, but the hold refuses the player's game.
    if (game_) game_->AutosaveTick();
}

void CGameApp::Render() {
    // Read afresh, since the update may have changed the scene; the new screen is then activated
    // here before its first drawing.
    int state = game_ ? game_->GetSceneState() : -1;
    ruaScene* screen = GetScreen(state);
    if (!screen) return;
    if (!screen->IsActive()) Activate(screen, state);
    screen->Render();
}

void CGameApp::RunLoadingStage() {
    CWorldServices& world = GetWorldServices();
    CScreenFactory& screens = GetScreenFactory();
    switch (loadingStage_) {
    case 1:
        // From here until stage 2 has loaded the current game again, the
        // game in memory is partly reset: no player's file may be written
        // from it, or a quit now would overwrite the player's progress.
        game_->HoldPlayerSaves(true);
        world.ResetPuzzles();
        world.LoadBirdImages();
        world.LoadCollectionImages();
        world.LoadContentMap();
        world.LoadMapOverlayImages();
        world.LoadSceneryImages();
        world.LoadParticleImages();
        world.LoadFogImage();
        world.LoadPuzzleResources();
        world.LoadSharkImage();
        world.LoadSunbeamImage();
        world.LoadVillagerImages();
        world.LoadWaypoints();
        world.LoadMapTiles();
        screens.GetGameScene();
        break;
    case 2:
        // Runs with the hold still on. Fresh settings can be written all the same, as the settings
        // slot is exempt.
        game_->RefreshSlots();
        game_->HoldPlayerSaves(false);
        // The volume is among the options saved with a player's game, so it is right only after
        // RefreshSlots has settled on one.
        CSoundBank::GetInstance()->SetMasterVolume(game_->GetSoundVolume());
        if (!titleScene_) titleScene_ = screens.CreateTitleScene();
        break;
    case 3:
        if (!detailScene_) detailScene_ = screens.CreateDetailScene();
        break;
    case 4:
        screens.GetPuzzlesScene();
        screens.GetCollectionsScene();
        if (!helpScene_) helpScene_ = screens.CreateHelpScene();
        break;
    case 5:
        if (!overviewScene_) overviewScene_ = screens.CreateOverviewScene();
        break;
    case 6:
        screens.GetTechScene();
        world.RebuildMapOverlays();
        break;
    default: break;
    }
    // The counter stops at the last stage, so the tests for an existing screen keep a repeated
    // stage from creating it twice. Finishing stage 1 moves the counter to 2 and the progress to
    // 30.
    if (loadingStage_ < kLastLoadingStage) {
        ++loadingStage_;
        if (loadingScene_) loadingScene_->SetProgress(loadingStage_ * 10 + 10);
    }
}

bool CGameApp::OnEvent(int code, int value) {
    if (code == eEvent_Focus) {
        // A value of 0 means the focus was lost: effects and music are muted together and come
        // back together.
        bool mute = value == 0;
        ruaSoundFx::SetMuted(mute);
        ruaMusic::MuteAll(mute);
    }
    return false;
}

void CGameApp::Shutdown() {
    // Taken off first, so no event reaches this object while its parts are being destroyed.
    if (ruaInputManager* input = ruaInputManager::Peek()) input->RemoveListener(this);

    // With no current player the first save writes the settings as well.
    if (game_) {
        // Saving comes before any teardown because it collects the regions from their live owners.
        // If the program quits between loading stages 1 and 2, the hold refuses a player's game
        // here and the settings are still written.
        game_->Save(game_->GetSettings().currentSlot);
        game_->Save(CGame::kSettingsSlot);
        // Progress that could not be kept is worth the box the window shows as it goes.
        std::string problem = game_->GetSaveProblem();
        if (!problem.empty() && display_) display_->SetErrorText(problem.c_str());
    }

    // Screens go before the images, fonts and texts they may draw with.
    DeleteScene(titleScene_);
    DeleteScene(detailScene_);
    DeleteScene(overviewScene_);
    DeleteScene(splashScene_);
    DeleteScene(helpScene_);
    DeleteScene(loadingScene_);

    CScreenFactory& screens = GetScreenFactory();
    screens.DestroyCollectionsScene();
    screens.DestroyPuzzlesScene();
    screens.DestroyIntroScene();
    screens.DestroyTechScene();
    screens.DestroyGameScene();

    CWorldServices& world = GetWorldServices();
    world.FreeBirdImages();
    world.FreeCollectionImages();
    world.FreeMapOverlayImages();
    screens.ReleaseLogos();
    world.FreeSceneryImages();
    world.FreeParticleImages();
    world.FreeFogImage();
    world.ReleasePuzzleResources();
    world.FreeSharkImage();
    CSoundBank::GetInstance()->UnloadAll();
    CMusicPlayer::GetInstance()->FreeSongs();
    world.FreeSunbeamImage();
    world.ShutdownVillagers();
    world.FreeMapTiles();

    // The display lets go of the font before it is deleted, so it is never left holding a freed
    // one.
    if (display_) display_->SetFont(nullptr);
    delete displayFont_;
    displayFont_ = nullptr;

    world.DestroyIslandEvents();
    world.DestroyDragonflies();
    CMessageBanner::Destroy();
    world.DestroyPopulationWatch();
    screens.DestroyMeterPainter();
    screens.DestroyProgressBarPainter();
    CTextManager::Destroy();
    if (game_) game_->SetFrontEnd(nullptr);
    // Deletes the object game_ points to, hence the null right after: Update and Render test it
    // and then find no screen.
    CGame::Destroy();
    game_ = nullptr;
    CMessageComposer::Destroy();
    CImageManager::Destroy();
}

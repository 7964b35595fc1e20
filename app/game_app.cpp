/*
 * Drives the game frame by frame: Update and Render ask the game object for its scene state, turn
 * it into a screen through GetScreen, and activate that screen on its first frame. Screens come in
 * two kinds: those held in fields here and deleted through DeleteScene, and singletons reached by
 * scene state and destroyed by their own class. While the loading state lasts, each Update also
 * runs one loading stage, working through step tables that Shutdown mirrors with tables of its
 * own. Init has to run before the first frame and Shutdown before the object is deleted, since the
 * destructor frees nothing.
 */
#include "app/game_app.h"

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
#include "game/sound_bank.h"
#include "game/status_line.h"
#include "game/text_manager.h"
#include "screens/collections_scene.h"
#include "screens/detail_scene.h"
#include "screens/flash_movie.h"
#include "screens/game_scene.h"
#include "screens/help_scene.h"
#include "screens/intro_scene.h"
#include "screens/loading_scene.h"
#include "screens/logos.h"
#include "screens/meter_painter.h"
#include "screens/overview_scene.h"
#include "screens/puzzles_scene.h"
#include "screens/splash_scene.h"
#include "screens/tech_scene.h"
#include "screens/title_scene.h"
#include "sim/progress/collections.h"
#include "sim/progress/population_watch.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/birds.h"
#include "sim/world/content_map.h"
#include "sim/world/events/island_event_manager.h"
#include "sim/world/hummingbirds.h"
#include "sim/world/island_map.h"
#include "sim/world/island_scenery.h"
#include "sim/world/map_overlays.h"
#include "sim/world/particles.h"
#include "sim/world/sharks.h"
#include "sim/world/waypoints.h"
#include "sim/world/weather_effects.h"

namespace {

// Set by the constructor and cleared by the destructor; null while no application exists.
CGameApp* g_current = nullptr;

// Loading stage 1: the world's pictures and files, in the design's order,
// before the game screen is made.
constexpr CAppStep kWorldLoading[] = {
    // Every puzzle back to its starting state, in memory only.
    {"ResetPuzzles", [] { CPuzzleManager::GetInstance().ResetAll(); }},
    {"LoadBirdImages", [] { CBirds::GetInstance().LoadImages(); }},
    {"LoadCollectionImages", [] { CCollections::GetInstance().LoadResources(); }},  // image 117
    {"LoadContentMap", [] { CContentMap::GetInstance().Load(); }},  // "cmap.dat" afresh
    {"LoadMapOverlayImages", [] { CMapOverlays::GetInstance().LoadImages(); }},
    {"LoadSceneryImages", [] { CIslandScenery::GetInstance().LoadImages(); }},
    {"LoadParticleImages", [] { CParticles::GetInstance().LoadImages(); }},
    {"LoadFogImage", [] { CFog::GetInstance().LoadImage(); }},
    {"LoadPuzzleResources", [] { CPuzzleManager::GetInstance().LoadResourcesAll(); }},
    {"LoadSharkImage", [] { CSharks::GetInstance().LoadImage(); }},
    {"LoadSunbeamImage", [] { CSunbeams::GetInstance().LoadImage(); }},
    {"LoadVillagerImages", [] { CVillagerManager::GetInstance().LoadImages(); }},
    {"LoadWaypoints", [] { CWaypoints::GetInstance().Load(); }},  // "wpts.dat"
    {"LoadMapTiles", [] { CIslandMap::GetInstance().Load(); }},
};

// Loading stage 6, after the technologies screen.
constexpr CAppStep kMapStamps[] = {
    {"RebuildMapOverlays", [] { CMapOverlays::GetInstance().Rebuild(); }},
};

// Shutdown step 5: what the world and the game parts hold, freed in order.
constexpr CAppStep kFreeResources[] = {
    {"FreeBirdImages", [] { CBirds::GetInstance().FreeImages(); }},
    {"FreeCollectionImages", [] { CCollections::GetInstance().ReleaseResources(); }},
    {"FreeMapOverlayImages", [] { CMapOverlays::GetInstance().FreeImages(); }},
    {"ReleaseLogos", CLogos::Release},
    {"FreeSceneryImages", [] { CIslandScenery::GetInstance().FreeImages(); }},
    {"FreeParticleImages", [] { CParticles::GetInstance().FreeImages(); }},
    {"FreeFogImage", [] { CFog::GetInstance().FreeImage(); }},
    {"ReleasePuzzleResources", [] { CPuzzleManager::GetInstance().ReleaseResourcesAll(); }},
    {"FreeSharkImage", [] { CSharks::GetInstance().FreeImage(); }},
    {"UnloadSounds", [] { CSoundBank::GetInstance()->UnloadAll(); }},
    {"FreeSongs", [] { CMusicPlayer::GetInstance()->FreeSongs(); }},
    {"FreeSunbeamImage", [] { CSunbeams::GetInstance().FreeImage(); }},
    {"ShutdownVillagers", [] { CVillagerManager::GetInstance().Shutdown(); }},
    {"FreeMapTiles", [] { CIslandMap::GetInstance().Free(); }},
};

// Shutdown step 7, after the display font is gone.
constexpr CAppStep kDestroyManagers[] = {
    {"DestroyIslandEvents", CIslandEventManager::Destroy},
    {"DestroyDragonflies", CDragonflies::Destroy},
    {"DestroyMessageBanner", CMessageBanner::Destroy},
    {"DestroyPopulationWatch", CPopulationWatch::Destroy},
    {"DestroyMeterPainter", CMeterPainter::Destroy},
    {"DestroyProgressBarPainter", CProgressBarPainter::Destroy},
    {"DestroyTextManager", CTextManager::Destroy},
    {"DestroyGame", CGame::Destroy},
    {"DestroyMessageComposer", CMessageComposer::Destroy},
    {"DestroyImageManager", CImageManager::Destroy},
    // The splash screen has stopped and closed the movie long before.
    {"DestroyFlashMovie", CFlashMovie::Destroy},
};

// The singletons' shutdown order.
constexpr int kSingletonScreens[] = {eScene_Collections, eScene_Puzzles, eScene_Intro, eScene_Tech, eScene_Game};

// Clears the field before the screen goes, so nothing reaches a dying screen.
template <class Scene>
void DeleteScene(Scene*& scene) {
    Scene* gone = scene;
    scene = nullptr;
    // Deleting null does nothing, so a field that Activate has already emptied can be passed again
    // by Shutdown.
    delete gone;
}

}  // namespace

// The newest application becomes the current one, replacing an earlier one that still exists.
CGameApp::CGameApp() { g_current = this; }

CGameApp::~CGameApp() {
    // Only the current application clears the pointer: if A is built and then B, destroying A
    // leaves B current.
    if (g_current == this) g_current = nullptr;
}

CGameApp* CGameApp::GetCurrent() { return g_current; }

// Needs the game object to exist already, since its settings are read without a null check. A
// missing display is tolerated: the window mode and the font are skipped and the result is still
// true.
bool CGameApp::Init() {
    game_ = CGame::GetInstance();
    display_ = ruaDisplay::Get();

    CTextManager::GetInstance()->CreateDefaultFont();
    CGameSpeed::GetInstance().ResetFromSettings();

    if (display_) {
        // The mode is switched only when the saved setting and the window disagree; a setting of 1
        // with a window already full screen makes no call.
        bool fullScreen = game_->GetSettings().fullScreen != 0;
        if (fullScreen && display_->IsWindowed())
            display_->SetFullScreen();
        else if (!fullScreen && !display_->IsWindowed())
            display_->SetWindowed();
    }

    // The application owns this font and the display only uses it, so Shutdown takes it away from
    // the display before deleting it.
    displayFont_ = new CBurweed27Font();
    if (display_) display_->SetFont(displayFont_);

    // Only these two screens exist before loading starts; the others are made by the loading
    // stages or on first request.
    splashScene_ = CreateScreen(eScene_Splash);
    loadingScene_ = CreateLoadingScreen();

    ruaInputManager::Get()->AddListener(this, eListen_Events, false);
    return true;
}

ruaScene* CGameApp::CreateScreen(int sceneState) {
    switch (sceneState) {
    case eScene_Splash: return new CSplashScene();
    case eScene_Title: return new CTitleScene();
    case eScene_Detail: return new CDetailScene();
    case eScene_Overview: return new COverviewScene();
    case eScene_Help: return new CHelpScene();
    default: return nullptr;
    }
}

CLoadingView* CGameApp::CreateLoadingScreen() { return new CLoadingScene(); }

// Callers must not delete what this returns or keep it past DestroySingletonScreen. A new
// singleton screen needs a case here, one in DestroySingletonScreen and an entry in
// kSingletonScreens, or it is never freed at shutdown.
ruaScene* CGameApp::GetSingletonScreen(int sceneState) {
    switch (sceneState) {
    case eScene_Game: return CGameScene::GetInstance();
    case eScene_Tech: return CTechScene::GetInstance();
    case eScene_Intro: return CIntroScene::GetInstance();
    case eScene_Puzzles: return CPuzzlesScene::GetInstance();
    case eScene_Collections: return CCollectionsScene::GetInstance();
    default: return nullptr;
    }
}

void CGameApp::DestroySingletonScreen(int sceneState) {
    switch (sceneState) {
    case eScene_Game: CGameScene::Destroy(); break;
    case eScene_Tech: CTechScene::Destroy(); break;
    case eScene_Intro: CIntroScene::Destroy(); break;
    case eScene_Puzzles: CPuzzlesScene::Destroy(); break;
    case eScene_Collections: CCollectionsScene::Destroy(); break;
    default: break;
    }
}

void CGameApp::RunStep(const CAppStep& step) {
    if (step.run) step.run();
}

// The fields are null until their loading stage has run and again after DeleteScene, so asking for
// the title before stage 2 gives nullptr and the frame draws nothing. A state of -1, used when
// there is no game, falls through to the singletons and gives nullptr too.
ruaScene* CGameApp::GetScreen(int sceneState) {
    switch (sceneState) {
    case eScene_Title: return titleScene_;
    case eScene_Splash: return splashScene_;
    case eScene_Overview: return overviewScene_;
    case eScene_Detail: return detailScene_;
    case eScene_Loading: return loadingScene_;
    case eScene_Help: return helpScene_;
    default: return GetSingletonScreen(sceneState);
    }
}

// The screen must not be null. The loading screen goes once the game or the title takes over, and
// the splash goes once loading begins; activating another screen, such as help, deletes nothing.
void CGameApp::Activate(ruaScene* screen, int sceneState) {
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
            // The sounds are loaded before the splash is activated, on its first Update.
            if (state == eScene_Splash) CSoundBank::GetInstance()->LoadAll();
            Activate(screen, state);
        }
        // The stage runs before the screen's own Update, so the loading screen already has the new
        // progress when it updates.
        if (state == eScene_Loading) RunLoadingStage();
        screen->Update();
    }
    // Runs on every frame with a game, even when the state has no screen.
    if (game_) game_->AutosaveTick();
}

void CGameApp::Render() {
    // The state is read afresh because Update may have changed it; a screen that became current
    // during Update is then activated here.
    int state = game_ ? game_->GetSceneState() : -1;
    ruaScene* screen = GetScreen(state);
    if (!screen) return;
    if (!screen->IsActive()) Activate(screen, state);
    screen->Render();
}

void CGameApp::RunLoadingStage() {
    // Stage 0 matches no case: the first loading frame does no work and only moves the progress
    // on, before the heavy stage 1.
    switch (loadingStage_) {
    case 1:
        // From here until stage 2 has loaded the current game again, the
        // game in memory is partly reset: no player's file may be written
        // from it, or a quit now would overwrite the player's progress.
        game_->HoldPlayerSaves(true);
        RunSteps(kWorldLoading);
        // Called only to build the game screen now; the world's pictures must be loaded by this
        // point.
        GetSingletonScreen(eScene_Game);
        break;
    case 2:
        game_->RefreshSlots();
        // Released only after the slots are read back, so no save can catch the partly reset game.
        game_->HoldPlayerSaves(false);
        CSoundBank::GetInstance()->SetMasterVolume(game_->GetSoundVolume());
        // The null check here and in the later stages keeps a screen that already exists from
        // being replaced and leaked.
        if (!titleScene_) titleScene_ = CreateScreen(eScene_Title);
        break;
    case 3:
        if (!detailScene_) detailScene_ = CreateScreen(eScene_Detail);
        break;
    case 4:
        GetSingletonScreen(eScene_Puzzles);
        GetSingletonScreen(eScene_Collections);
        if (!helpScene_) helpScene_ = CreateScreen(eScene_Help);
        break;
    case 5:
        if (!overviewScene_) overviewScene_ = CreateScreen(eScene_Overview);
        break;
    case 6:
        GetSingletonScreen(eScene_Tech);
        RunSteps(kMapStamps);
        break;
    default: break;
    }
    // The bar shows the stage that comes next: finishing stage 0 gives 1 * 10 + 10 = 20, and
    // finishing stage 6 gives 80. At 7 the counter stops, so further loading frames neither repeat
    // a stage nor move the bar.
    if (loadingStage_ < kLastLoadingStage) {
        ++loadingStage_;
        if (loadingScene_) loadingScene_->SetProgress(loadingStage_ * 10 + 10);
    }
}

bool CGameApp::OnEvent(int code, int value) {
    if (code == eEvent_Focus) {
        // A focus value of 0 means the window lost focus; any other value turns the sound back on.
        bool mute = value == 0;
        ruaSoundFx::SetMuted(mute);
        ruaMusic::MuteAll(mute);
    }
    return false;
}

void CGameApp::Shutdown() {
    // Goes first, so no event reaches the application while its parts are being freed.
    if (ruaInputManager* input = ruaInputManager::Peek()) input->RemoveListener(this);

    // With no current player the first save writes the settings as well.
    if (game_) {
        // Both saves must come before the steps below, which free the village and finally the game
        // object itself.
        game_->Save(game_->GetSettings().currentSlot);
        game_->Save(CGame::kSettingsSlot);
        // Progress that could not be kept is worth the box the window shows as it goes.
        std::string problem = game_->GetSaveProblem();
        // RunGame also reads this text after Shutdown and turns it into exit status 1.
        if (!problem.empty() && display_) display_->SetErrorText(problem.c_str());
    }

    DeleteScene(titleScene_);
    DeleteScene(detailScene_);
    DeleteScene(overviewScene_);
    DeleteScene(splashScene_);
    DeleteScene(helpScene_);
    DeleteScene(loadingScene_);

    // Screens of both kinds go before the pictures and managers they may use.
    for (int scene : kSingletonScreens) DestroySingletonScreen(scene);

    RunSteps(kFreeResources);

    // The display must let go of the font before it is deleted, or it would keep a dangling
    // pointer.
    if (display_) display_->SetFont(nullptr);
    delete displayFont_;
    displayFont_ = nullptr;

    RunSteps(kDestroyManagers);
    // The steps above destroyed the game object, so the pointer is cleared; Update and Render
    // check it for null.
    game_ = nullptr;
}

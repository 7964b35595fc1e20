// The game application over recording screens and world services: which
// screen runs when, the loading stages frame by frame, the focus mute, and
// what shutdown saves and frees in which order.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/game.h"
#include "engine/input.h"
#include "engine/sound.h"
#include "game/game_app.h"
#include "game/music_player.h"
#include "game/screen_factory.h"
#include "game/sound_bank.h"
#include "game/world_services.h"
#include "platform/gfx/surface.h"
#include "platform/window/headless_window.h"
#include "platform/window/window_backend.h"
#include "tests/game/game_fixture.h"

using namespace game_test;

namespace {

using Log = std::vector<std::string>;

// First effect that the bank loads with the rest (not on its first play).
int PreloadedSound() {
    for (int id = 0; id < kSoundCount; ++id)
        if (!kSoundTable[id].streamed && kSoundTable[id].file && kSoundTable[id].file[0]) return id;
    // An entry counts when it isn't streamed and its file name is neither null nor empty. The
    // result is -1 when none does, and the first-frame test asserts on that before asking the
    // bank.
    return -1;
}

// Every override first writes its entry to the log shared with the factory and the world, then
// runs the matching hook if a test has set one. Whatever a hook sets off therefore comes after its
// own entry. Deriving from CLoadingView lets one class stand for the loading screen as well as the
// plain ones.
class FakeScene : public CLoadingView {
public:
    FakeScene(std::string name, Log* log) : name_(std::move(name)), log_(log) {}
    ~FakeScene() override {
        log_->push_back("delete " + name_);
        // The hook runs while the members are still alive, so a test can look at the state of the
        // world at the moment of deletion.
        if (onDelete) onDelete();
    }
    void Draw() override { log_->push_back("draw " + name_); }
    void Tick() override {
        log_->push_back("tick " + name_);
        if (onTick) onTick(*this);
    }
    void OnActivated(bool on) override {
        // A switch-off leaves no entry. That is why SetActive(false) in a tick hook doesn't show
        // up in the expected logs.
        if (!on) return;
        log_->push_back("activate " + name_);
        if (onActivate) onActivate();
    }
    // The entry holds the value without the screen's name, for instance "progress 20".
    void SetProgress(int value) override { log_->push_back("progress " + std::to_string(value)); }
    // The hook receives the screen itself, so it can switch that screen off without capturing a
    // pointer to it.
    std::function<void(FakeScene&)> onTick;
    std::function<void()> onActivate;
    std::function<void()> onDelete;

private:
    std::string name_;
    Log* log_;
};

// Two kinds of ownership meet here. The Create methods hand out a new object which the factory
// doesn't keep alive; its deletion is up to the application. The Get methods return a single
// instance that the factory owns until the matching Destroy call. The logs tell them apart: the
// first kind shows only "delete", the second "destroy" and then "delete".
class FakeScreens : public CScreenFactory {
public:
    explicit FakeScreens(Log* log) : log_(log) {}
    ruaScene* CreateSplashScene() override { return splash = Make("splash"); }
    CLoadingView* CreateLoadingScene() override { return loading = Make("loading"); }
    ruaScene* CreateTitleScene() override { return title = Make("title"); }
    ruaScene* CreateDetailScene() override { return Make("detail"); }
    ruaScene* CreateOverviewScene() override { return Make("overview"); }
    ruaScene* CreateHelpScene() override { return Make("help"); }
    ruaScene* GetGameScene() override { return Single(game, "game"); }
    ruaScene* GetTechScene() override { return Single(tech, "tech"); }
    ruaScene* GetIntroScene() override { return Single(intro, "intro"); }
    ruaScene* GetPuzzlesScene() override { return Single(puzzles, "puzzles"); }
    ruaScene* GetCollectionsScene() override { return Single(collections, "collections"); }
    void DestroyGameScene() override { Drop(game, "game"); }
    void DestroyTechScene() override { Drop(tech, "tech"); }
    void DestroyIntroScene() override { Drop(intro, "intro"); }
    void DestroyPuzzlesScene() override { Drop(puzzles, "puzzles"); }
    void DestroyCollectionsScene() override { Drop(collections, "collections"); }
    void ReleaseLogos() override { log_->push_back("ReleaseLogos"); }
    void DestroyMeterPainter() override { log_->push_back("DestroyMeterPainter"); }
    void DestroyProgressBarPainter() override { log_->push_back("DestroyProgressBarPainter"); }

    // These three don't own anything. They let tests hang hooks on a screen after its creation,
    // and they dangle once the application has deleted it, so a hook must be set before that.
    FakeScene* splash = nullptr;
    FakeScene* loading = nullptr;
    FakeScene* title = nullptr;
    std::unique_ptr<FakeScene> game, tech, intro, puzzles, collections;

private:
    FakeScene* Make(const char* name) {
        log_->push_back(std::string("create ") + name);
        return new FakeScene(name, log_);
    }
    ruaScene* Single(std::unique_ptr<FakeScene>& s, const char* name) {
        // Only the first request creates and logs. Later calls return the same object silently, so
        // asking for a screen again adds no second "create" entry.
        if (!s) s.reset(Make(name));
        return s.get();
    }
    void Drop(std::unique_ptr<FakeScene>& s, const char* name) {
        // The entry comes before the reset, so a live screen logs "destroy game" and then "delete
        // game". A screen that was not created logs the first alone.
        log_->push_back(std::string("destroy ") + name);
        s.reset();
    }
    Log* log_;
};

// Each load or free step becomes a log entry bearing the method's own name. The onStep hook runs
// right after the entry, which lets a test probe the sounds, the font or the game object in the
// middle of a shutdown.
class FakeWorld : public CWorldServices {
public:
    explicit FakeWorld(Log* log) : log_(log) {}
// The macro turns the method name into the logged string, so the two can't drift apart. A step
// with a real effect has to be written out by hand, as ResetPuzzles is.
#define HL_STEP(name) \
    void name() override { Note(#name); }
    // The puzzles' reset, as the real one does it: in memory only.
    void ResetPuzzles() override {
        Note("ResetPuzzles");
        // The quit tests depend on this effect: it makes the puzzles in memory differ from the
        // player's file until the slot is loaded again.
        CGame::GetInstance()->GetRegionOwner(CGame::eOwner_Puzzles).Reset();
    }
    HL_STEP(LoadBirdImages)
    HL_STEP(LoadCollectionImages)
    HL_STEP(LoadContentMap)
    HL_STEP(LoadMapOverlayImages)
    HL_STEP(LoadSceneryImages)
    HL_STEP(LoadParticleImages)
    HL_STEP(LoadFogImage)
    HL_STEP(LoadPuzzleResources)
    HL_STEP(LoadSharkImage)
    HL_STEP(LoadSunbeamImage)
    HL_STEP(LoadVillagerImages)
    HL_STEP(LoadWaypoints)
    HL_STEP(LoadMapTiles)
    HL_STEP(RebuildMapOverlays)
    HL_STEP(FreeBirdImages)
    HL_STEP(FreeCollectionImages)
    HL_STEP(FreeMapOverlayImages)
    HL_STEP(FreeSceneryImages)
    HL_STEP(FreeParticleImages)
    HL_STEP(FreeFogImage)
    HL_STEP(ReleasePuzzleResources)
    HL_STEP(FreeSharkImage)
    HL_STEP(FreeSunbeamImage)
    HL_STEP(ShutdownVillagers)
    HL_STEP(FreeMapTiles)
    HL_STEP(DestroyIslandEvents)
    HL_STEP(DestroyDragonflies)
    HL_STEP(DestroyPopulationWatch)
#undef HL_STEP
    std::function<void(const std::string&)> onStep;

private:
    void Note(const char* step) {
        log_->push_back(step);
        if (onStep) onStep(step);
    }
    Log* log_;
};

// The fixture installs the recording factory and world, drives the application frame by frame, and
// undoes the global state afterwards. A test calls Start, then Frame or FrameLog, and may call
// Shutdown itself.
class GameAppTest : public ::testing::Test {
protected:
    // The headless backend has to be chosen before Init makes the display. The sound bank is a
    // singleton that outlives a test, so it is emptied here; otherwise the first-frame test could
    // find sounds left by an earlier one.
    void SetUp() override {
        // The game's fonts come from the built game folder.
        const char* build = std::getenv("HL_BUILD_DIR");
        plat::SetExePathOverride(std::string(build ? build : ".") + "/game/hamletta");
        plat::SelectWindowBackend(plat::WindowBackendKind::Headless);
        plat::HeadlessHost::Get().Reset();
        CSoundBank::GetInstance()->UnloadAll();
        SetScreenFactory(&screens);
        SetWorldServices(&world);
    }
    void TearDown() override {
        // The shutdown must come while the factory and world are still installed, because it calls
        // both. It is skipped when the test has already done it.
        if (app && !shutDown) app->Shutdown();
        delete app;
        CGame::Destroy();
        ruaInputManager::Destroy();
        SetScreenFactory(nullptr);
        SetWorldServices(nullptr);
        // The mute flags are static, so a test that ended while muted would silence the next one.
        ruaSoundFx::SetMuted(false);
        ruaMusic::MuteAll(false);
        plat::HeadlessHost::Get().Reset();
        plat::SetExePathOverride("");
    }

    // The splash does what the real one must: scan the slots, then hand over.
    void Start() {
        CGame::Create();
        app = new CGameApp();
        ASSERT_TRUE(app->Init());
        // The splash exists only once Init has run, so its hook can't be set any earlier.
        screens.splash->onTick = [](FakeScene& s) {
            CGame::GetInstance()->RefreshSlots();
            s.SetActive(false);
            CGame::GetInstance()->SetSceneState(CGameApp::eScene_Loading);
        };
    }
    void Frame() {
        app->Update();
        app->Render();
    }
    // The log entries that one frame adds.
    Log FrameLog() {
        // Remembering the size instead of clearing the log keeps the earlier entries for tests
        // that compare the whole of it.
        size_t from = log.size();
        Frame();
        return Log(log.begin() + static_cast<long>(from), log.end());
    }
    void Shutdown() {
        // The flag keeps TearDown from shutting the same application down twice.
        app->Shutdown();
        shutDown = true;
    }
    std::string SlotPath(int slot) {
        // Slot 0 is the settings file, 148 bytes long in these tests; slot 1 holds the player's
        // game.
        return home.UserFolder("hamletta") + "Hamletta - The Undervale" + std::to_string(slot) + ".rua";
    }
    void WriteSlot(int slot, const std::vector<uint8_t>& file) {
        std::filesystem::create_directories(home.UserFolder("hamletta"));
        WriteBytes(SlotPath(slot), file);
    }

    testing_support::UserDataDir home;
    plat::ScopedVirtualClock clock{kWall};
    // The log must be declared before the screens and the world, which keep a pointer to it.
    // Members are destroyed in reverse order, so screens still owned by the factory can write
    // their "delete" entries to a live log.
    Log log;
    FakeScreens screens{&log};
    FakeWorld world{&log};
    CGameApp* app = nullptr;
    bool shutDown = false;
};

TEST_F(GameAppTest, InitMakesTheSplashAndLoadingScreensAndTheDisplayFont) {
    Start();
    // Init makes just these two; the other screens wait for the loading stages.
    EXPECT_EQ(log, (Log{"create splash", "create loading"}));
    ASSERT_NE(ruaDisplay::Get(), nullptr);
    EXPECT_NE(ruaDisplay::Get()->GetFont(), nullptr);
    EXPECT_TRUE(ruaDisplay::Get()->IsWindowed());
    EXPECT_EQ(app->GetLoadingStage(), 0);
    EXPECT_EQ(CGame::GetInstance()->GetSceneState(), CGameApp::eScene_Splash);
}

TEST_F(GameAppTest, FirstFrameLoadsTheSoundsThenActivatesTheSplash) {
    Start();
    int id = PreloadedSound();
    ASSERT_GE(id, 0);
    bool loadedFirst = false;
    // The bank is read at the moment of activation, since a check after the update couldn't tell
    // which of the two came first.
    screens.splash->onActivate = [&] { loadedFirst = CSoundBank::GetInstance()->GetSoundFx(id) != nullptr; };
    EXPECT_EQ(CSoundBank::GetInstance()->GetSoundFx(id), nullptr);
    log.clear();
    app->Update();
    EXPECT_TRUE(loadedFirst);
    EXPECT_EQ(log, (Log{"activate splash", "tick splash"}));
    // The splash stored 20 during its tick: the same frame's render already
    // shows the loading screen, and the splash is gone.
    log.clear();
    app->Render();
    EXPECT_EQ(log, (Log{"activate loading", "delete splash", "draw loading"}));
}

// Frame 1 belongs to the splash, so the first stage runs in frame 2. A stage does its work,
// reports its progress and only then lets the loading screen tick. The value is 20 plus 10 per
// stage: stage 0 reports 20 and stage 6 reports 80.
TEST_F(GameAppTest, LoadingRunsOneStagePerFrameWithItsProgress) {
    Start();
    Frame();
    EXPECT_EQ(FrameLog(), (Log{"progress 20", "tick loading", "draw loading"}));
    EXPECT_EQ(app->GetLoadingStage(), 1);

    Log stage1 = {"ResetPuzzles",      "LoadBirdImages",    "LoadCollectionImages", "LoadContentMap",
                  "LoadMapOverlayImages", "LoadSceneryImages", "LoadParticleImages",   "LoadFogImage",
                  "LoadPuzzleResources", "LoadSharkImage",    "LoadSunbeamImage",     "LoadVillagerImages",
                  "LoadWaypoints",     "LoadMapTiles",      "create game",          "progress 30",
                  "tick loading",      "draw loading"};
    EXPECT_EQ(FrameLog(), stage1);

    // A volume that differs from the game's own makes the next stage's work visible: it has to put
    // the game's volume back into the bank.
    CSoundBank::GetInstance()->SetMasterVolume(1.0f);
    EXPECT_EQ(FrameLog(), (Log{"create title", "progress 40", "tick loading", "draw loading"}));
    EXPECT_FLOAT_EQ(CSoundBank::GetInstance()->GetMasterVolume(), CGame::GetInstance()->GetSoundVolume());
    EXPECT_EQ(FrameLog(), (Log{"create detail", "progress 50", "tick loading", "draw loading"}));
    EXPECT_EQ(FrameLog(), (Log{"create puzzles", "create collections", "create help", "progress 60", "tick loading",
                               "draw loading"}));
    EXPECT_EQ(FrameLog(), (Log{"create overview", "progress 70", "tick loading", "draw loading"}));
    EXPECT_EQ(FrameLog(), (Log{"create tech", "RebuildMapOverlays", "progress 80", "tick loading", "draw loading"}));
    // Stages 0 to 6 have run. From here on a frame loads nothing and reports no progress, and the
    // loading screen stays until it hands over by itself.
    EXPECT_EQ(app->GetLoadingStage(), 7);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(FrameLog(), (Log{"tick loading", "draw loading"}));

    // The loading screen hands over; the title's first frame deletes it.
    screens.loading->onTick = [](FakeScene& s) {
        s.SetActive(false);
        CGame::GetInstance()->SetSceneState(CGameApp::eScene_Title);
    };
    // The old screen ticks in the update and the new one takes over in the render, so the title
    // draws in this frame but first ticks in the next.
    EXPECT_EQ(FrameLog(), (Log{"tick loading", "activate title", "delete loading", "draw title"}));
    EXPECT_EQ(FrameLog(), (Log{"tick title", "draw title"}));
}

TEST_F(GameAppTest, TheGameScreenAlsoEndsTheLoadingScreen) {
    Start();
    CGame::GetInstance()->SetSceneState(CGameApp::eScene_Game);
    // The state was changed before the frame began, so the switch happens in the update and the
    // game screen already ticks in its first frame. The title test differs, as its change comes
    // during a tick.
    EXPECT_EQ(FrameLog(), (Log{"create game", "activate game", "delete loading", "tick game", "draw game"}));
}

TEST_F(GameAppTest, SceneWithoutScreenDrawsNothingButStillAutosaves) {
    Start();
    // No screen belongs to state 7.
    CGame::GetInstance()->SetSceneState(7);
    plat::Surface16* back = ruaDisplay::Get()->GetBackBuffer();
    ASSERT_NE(back, nullptr);
    // A fixed pattern in every pixel shows up any drawing or clearing of the back buffer.
    std::fill(back->Pixels(), back->Pixels() + back->Width() * back->Height(), uint16_t{0x1234});
    // With the settings file gone, finding it after the frame proves that the autosave wrote it.
    std::filesystem::remove(SlotPath(0));

    // This is 601 seconds, one more than ten minutes, which makes the autosave due.
    clock.AdvanceMs(601'000);
    log.clear();
    Frame();
    EXPECT_TRUE(log.empty());
    for (int i = 0; i < back->Width() * back->Height(); ++i) ASSERT_EQ(back->Pixels()[i], 0x1234) << i;
    EXPECT_EQ(std::filesystem::file_size(SlotPath(0)), 148u);
}

TEST_F(GameAppTest, FocusLostMutesEffectsAndMusicAndFocusGainedRestoresThem) {
    Start();
    // An older listener still hears the broadcast after the application.
    struct Counter : ruaInputListener {
        bool OnEvent(int code, int value) override {
            if (code == eEvent_Focus) seen.push_back(value);
            return false;
        }
        std::vector<int> seen;
    } older;
    // The counter joins before the application does, which makes it the older of the two.
    ruaInputManager::Get()->AddListener(&older, eListen_Events);
    ruaInputManager::Get()->AddListener(app, eListen_Events);

    plat::HeadlessHost& host = plat::HeadlessHost::Get();
    host.FocusAt(clock.Millis(), false);
    // The focus change is handled during Present; no frame of the application is needed for the
    // mute to follow.
    ruaDisplay::Get()->Present();
    EXPECT_TRUE(ruaSoundFx::IsMuted());
    EXPECT_TRUE(ruaMusic::IsAllMuted());

    host.FocusAt(clock.Millis(), true);
    ruaDisplay::Get()->Present();
    EXPECT_FALSE(ruaSoundFx::IsMuted());
    EXPECT_FALSE(ruaMusic::IsAllMuted());
    // The loss arrives as 0 and the gain as 1, each exactly once.
    EXPECT_EQ(older.seen, (std::vector<int>{0, 1}));
    // The counter is a local, so it has to leave the listener list before the test returns and
    // TearDown shuts the application down.
    ruaInputManager::Get()->RemoveListener(&older);
}

TEST_F(GameAppTest, ShutdownSavesThenFreesEverythingInItsOrder) {
    // The file must be there before the first frame, because the splash's slot scan is what finds
    // the player.
    WriteSlot(1, WellFormedGame(7, "Ana"));
    Start();
    // Through the loading stages to the title.
    screens.loading->onTick = [](FakeScene& s) {
        // The loading screen ticks in every stage, so without this check it would hand over in
        // frame 2 and most screens would not exist at shutdown.
        if (CGameApp::GetCurrent()->GetLoadingStage() < 7) return;
        s.SetActive(false);
        CGame::GetInstance()->SetSceneState(CGameApp::eScene_Title);
    };
    // Frame 1 is the splash's and frames 2 to 8 run the seven stages, so ten frames are enough to
    // reach the title.
    for (int i = 0; i < 10; ++i) Frame();
    ASSERT_EQ(CGame::GetInstance()->GetSceneState(), CGameApp::eScene_Title);
    ASSERT_EQ(CGame::GetInstance()->GetSettings().currentSlot, 1);
    // Both files are removed so that their return can only be the work of the shutdown.
    std::filesystem::remove(SlotPath(0));
    std::filesystem::remove(SlotPath(1));

    int id = PreloadedSound();
    std::vector<std::string> checks;
    // Three steps serve as probes: the sounds must be gone by the sunbeam step, the font by the
    // island events, and the game object must still be there at the population watch.
    world.onStep = [&](const std::string& step) {
        if (step == "FreeSunbeamImage" && CSoundBank::GetInstance()->GetSoundFx(id) == nullptr)
            checks.push_back("sounds freed");
        if (step == "DestroyIslandEvents" && ruaDisplay::Get()->GetFont() == nullptr) checks.push_back("no font");
        if (step == "DestroyPopulationWatch" && ruaGame::Get() != nullptr) checks.push_back("game alive");
    };
    // The title is the first screen deleted: both files exist by then.
    bool savedBeforeDeleting = false;
    screens.title->onDelete = [&] {
        savedBeforeDeleting = std::filesystem::exists(SlotPath(0)) && std::filesystem::exists(SlotPath(1));
    };
    log.clear();
    Shutdown();
    EXPECT_TRUE(savedBeforeDeleting);
    EXPECT_EQ(std::filesystem::file_size(SlotPath(0)), 148u);
    // The file is the 12 header bytes followed by the saved block.
    EXPECT_EQ(std::filesystem::file_size(SlotPath(1)), 12u + SavedGameLayout::kBlockSize);
    EXPECT_FALSE(std::filesystem::exists(SlotPath(21))) << "shutdown writes no second copy";

    // Created screens go first, then the factory's single ones, then images and the rest. The
    // intro has no "delete" entry because no stage created it; splash and loading were deleted
    // earlier.
    Log expected = {"delete title",
                    "delete detail",
                    "delete overview",
                    "delete help",
                    "destroy collections",
                    "delete collections",
                    "destroy puzzles",
                    "delete puzzles",
                    "destroy intro",
                    "destroy tech",
                    "delete tech",
                    "destroy game",
                    "delete game",
                    "FreeBirdImages",
                    "FreeCollectionImages",
                    "FreeMapOverlayImages",
                    "ReleaseLogos",
                    "FreeSceneryImages",
                    "FreeParticleImages",
                    "FreeFogImage",
                    "ReleasePuzzleResources",
                    "FreeSharkImage",
                    "FreeSunbeamImage",
                    "ShutdownVillagers",
                    "FreeMapTiles",
                    "DestroyIslandEvents",
                    "DestroyDragonflies",
                    "DestroyPopulationWatch",
                    "DestroyMeterPainter",
                    "DestroyProgressBarPainter"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(checks, (std::vector<std::string>{"sounds freed", "no font", "game alive"}));
    // The game was alive at the last world step, so it is destroyed after that and before Shutdown
    // returns.
    EXPECT_EQ(ruaGame::Get(), nullptr);
    EXPECT_FALSE(ruaInputManager::Get()->IsListening(app));
}

TEST_F(GameAppTest, ASaveThatStillFailsAtShutdownShowsInTheWindowsErrorBox) {
    Start();
    Frame();
    // A folder where the settings file belongs: no rename replaces it, not even for root.
    std::filesystem::remove(SlotPath(0));
    // The path itself becomes a folder, with another one inside it.
    std::filesystem::create_directories(SlotPath(0) + "/in-the-way");
    Shutdown();
    // The text is copied into a string here, to be compared with the box after the application has
    // been deleted.
    std::string text = ruaDisplay::Get()->GetErrorText();
    EXPECT_NE(text.find(SlotPath(0)), std::string::npos) << text;
    delete app;
    // TearDown deletes the pointer again, which does nothing once it is null.
    app = nullptr;
    const auto& boxes = plat::HeadlessHost::Get().messageBoxes;
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Error: " + text);
}

}  // namespace

namespace {

// Quitting after the given number of frames, with the autosave falling due in
// the last of them. Frame 3 runs loading stage 1, which resets the puzzles in
// memory; only frame 4's slot scan loads the player's game again.
struct QuitCase {
    int frames;
    // Tells whether slot 1's file is expected to be replaced during the run.
    bool playerWritten;
};

// Saves replace the file, so a written file is a new one.
ino_t InodeOf(const std::string& path) {
    struct stat st {};
    // A missing file gives 0, which differs from the earlier number; the comparison of the bytes
    // then tells a lost file from a rewritten one.
    return stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

class GameAppQuitTest : public GameAppTest, public ::testing::WithParamInterface<QuitCase> {};

// WellFormedGame builds a file that the game writes back byte for byte. The contents are thus the
// same whether it was saved or not, and only the inode number shows a write.
TEST_P(GameAppQuitTest, NoPlayerIsSavedWhileTheGameIsHalfReset) {
    const QuitCase& c = GetParam();
    std::vector<uint8_t> original = WellFormedGame(11, "Bo");
    WriteSlot(1, original);
    // Taken before the start, so the later comparison covers the autosave as well as the shutdown.
    ino_t before = InodeOf(SlotPath(1));
    Start();
    // One frame fewer than the case asks for; the last one follows the clock's jump.
    for (int i = 1; i < c.frames; ++i) Frame();
    clock.AdvanceMs(601'000);
    Frame();
    // The splash's frame runs no stage, so the counter is one behind: 1 after two frames, 2 after
    // three, 3 after four.
    ASSERT_EQ(app->GetLoadingStage(), c.frames - 1);
    const auto& puzzles = static_cast<CRegionStandIn&>(CGame::GetInstance()->GetRegionOwner(CGame::eOwner_Puzzles));
    // Offsets in SavedGameLayout count from the start of the block, so the 12 header bytes are
    // added to reach the puzzles in the file.
    std::vector<uint8_t> onDisk(original.begin() + 12 + SavedGameLayout::kPuzzles.offset,
                                original.begin() + 12 + SavedGameLayout::kPuzzles.offset + SavedGameLayout::kPuzzles.size);
    // Only in the stage-1 window does memory differ from the player's file.
    EXPECT_EQ(puzzles.Bytes() == onDisk, c.frames != 3);
    // The autosave may already have written the settings; removing them makes the size check below
    // speak for the shutdown alone.
    std::filesystem::remove(SlotPath(0));
    Shutdown();

    EXPECT_EQ(InodeOf(SlotPath(1)) != before, c.playerWritten);
    EXPECT_EQ(ReadBytes(SlotPath(1)), original);
    EXPECT_EQ(std::filesystem::file_size(SlotPath(0)), 148u) << "the settings are written in every case";
}

INSTANTIATE_TEST_SUITE_P(Frames, GameAppQuitTest,
                         ::testing::Values(QuitCase{2, true}, QuitCase{3, false}, QuitCase{4, true}),
                         [](const ::testing::TestParamInfo<QuitCase>& info) {
                             // Gives the cases readable names, such as AfterFrame3.
                             return "AfterFrame" + std::to_string(info.param.frames);
                         });

}  // namespace

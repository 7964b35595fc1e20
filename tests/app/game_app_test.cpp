// The game application over recording screens and steps: which
// screen runs when, the loading stages frame by frame, the focus mute, and
// what shutdown saves and frees in which order.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "app/install_game.h"
#include "engine/display.h"
#include "engine/game.h"
#include "engine/input.h"
#include "engine/sound.h"
#include "game/music_player.h"
#include "game/region_stub.h"
#include "game/sound_bank.h"
#include "platform/gfx/surface.h"
#include "platform/window/headless_window.h"
#include "platform/window/window_backend.h"
#include "screens/loading_scene.h"
#include "tests/game/game_fixture.h"

using namespace game_test;

namespace {

using Log = std::vector<std::string>;

// First effect that the bank loads with the rest (not on its first play).
int PreloadedSound() {
    // The null test has to come before the look at the first character. With no entry that
    // qualifies the result is -1, which is no sound id.
    for (int id = 0; id < kSoundCount; ++id)
        if (!kSoundTable[id].streamed && kSoundTable[id].file && kSoundTable[id].file[0]) return id;
    return -1;
}

// Plays the part of each screen and writes what the application does to it into one shared log, so
// that a test can compare calls across screens in order. The hooks let a test act or look at the
// exact moment of a call. The log is borrowed and has to outlive the scene, as even the destructor
// writes to it.
class FakeScene : public CLoadingView {
public:
    FakeScene(std::string name, Log* log) : name_(std::move(name)), log_(log) {}
    ~FakeScene() override {
        log_->push_back("delete " + name_);
        if (onDelete) onDelete();
    }
    void Draw() override { log_->push_back("draw " + name_); }
    void Tick() override {
        log_->push_back("tick " + name_);
        if (onTick) onTick(*this);
    }
    void OnActivated(bool on) override {
        if (!on) return;
        log_->push_back("activate " + name_);
        if (onActivate) onActivate();
    }
    void SetProgress(int value) override { log_->push_back("progress " + std::to_string(value)); }
    std::function<void(FakeScene&)> onTick;
    std::function<void()> onActivate;
    std::function<void()> onDelete;

private:
    std::string name_;
    Log* log_;
};

// The game's own parts that the recording application still runs: the sound
// bank, the music and the managers of game/. Every other step is only noted.
bool RunsForReal(const std::string& step) {
    static const char* const kReal[] = {"UnloadSounds",       "FreeSongs",   "DestroyMessageBanner",
                                        "DestroyTextManager", "DestroyGame", "DestroyMessageComposer",
                                        "DestroyImageManager"};
    for (const char* name : kReal)
        if (step == name) return true;
    return false;
}

// The application over recording screens and steps.
class RecordingApp : public CGameApp {
public:
    explicit RecordingApp(Log* log) : log_(log) {}

    // Borrowed pointers: the application deletes these screens itself, so each one dangles once
    // its delete entry is in the log.
    FakeScene* splash = nullptr;
    FakeScene* loading = nullptr;
    FakeScene* title = nullptr;
    // Owned here. Each is made on the first request and kept until its destroy call, so a second
    // request gets the same screen.
    std::unique_ptr<FakeScene> game, tech, intro, puzzles, collections;
    // Runs after the step is logged and before CGameApp runs it, so a check sees what the earlier
    // steps left behind.
    std::function<void(const std::string&)> onStep;

protected:
    ruaScene* CreateScreen(int state) override {
        switch (state) {
        case eScene_Splash: return splash = Make("splash");
        case eScene_Title: return title = Make("title");
        case eScene_Detail: return Make("detail");
        case eScene_Overview: return Make("overview");
        case eScene_Help: return Make("help");
        default: ADD_FAILURE() << "no screen of its own for " << state; return nullptr;
        }
    }
    CLoadingView* CreateLoadingScreen() override { return loading = Make("loading"); }
    ruaScene* GetSingletonScreen(int state) override {
        std::unique_ptr<FakeScene>* s = Singleton(state);
        if (!s) return nullptr;
        if (!*s) s->reset(Make(Name(state)));
        return s->get();
    }
    void DestroySingletonScreen(int state) override {
        std::unique_ptr<FakeScene>* s = Singleton(state);
        ASSERT_NE(s, nullptr) << state;
        // Logged before the reset, so a screen that exists adds its delete entry right after, and
        // one that was not made leaves a destroy entry alone.
        log_->push_back(std::string("destroy ") + Name(state));
        s->reset();
    }
    void RunStep(const CAppStep& step) override {
        log_->push_back(step.name);
        // The puzzles' reset, as the real one does it: in memory only.
        if (std::string(step.name) == "ResetPuzzles")
            CGame::GetInstance()->GetRegionOwner(CGame::eOwner_Puzzles).Reset();
        if (onStep) onStep(step.name);
        if (RunsForReal(step.name)) CGameApp::RunStep(step);
    }

private:
    FakeScene* Make(const char* name) {
        log_->push_back(std::string("create ") + name);
        return new FakeScene(name, log_);
    }
    // The one place that says which states have a singleton screen, with null for all others. Name
    // falls back to collections for a state it does not list, so it has to be called only after
    // this has returned a slot.
    std::unique_ptr<FakeScene>* Singleton(int state) {
        switch (state) {
        case eScene_Game: return &game;
        case eScene_Tech: return &tech;
        case eScene_Intro: return &intro;
        case eScene_Puzzles: return &puzzles;
        case eScene_Collections: return &collections;
        default: return nullptr;
        }
    }
    static const char* Name(int state) {
        switch (state) {
        case eScene_Game: return "game";
        case eScene_Tech: return "tech";
        case eScene_Intro: return "intro";
        case eScene_Puzzles: return "puzzles";
        default: return "collections";
        }
    }
    Log* log_;
};

// Gives each test a headless window, its own user folder and a virtual clock. A test may write
// slot files first, then calls Start for the game and application, runs frames and compares the
// log; TearDown shuts down the application if the test has not.
class GameAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The game's fonts come from the built game folder.
        const char* build = std::getenv("HL_BUILD_DIR");
        // Set before Start, since Init loads the display's font. Without the environment variable
        // the folder is looked for under the current directory.
        plat::SetExePathOverride(std::string(build ? build : ".") + "/game/hamletta");
        plat::SelectWindowBackend(plat::WindowBackendKind::Headless);
        plat::HeadlessHost::Get().Reset();
        // The bank is shared by the whole process; sounds left by an earlier test would break the
        // check that none are loaded before the first frame.
        CSoundBank::GetInstance()->UnloadAll();
    }
    void TearDown() override {
        // Shutdown runs once: here, or in the test itself. The application goes before the game
        // and the input manager, and the mute flags are put back because they are static and would
        // carry over to the next test.
        if (app && !shutDown) app->Shutdown();
        delete app;
        CGame::Destroy();
        ruaInputManager::Destroy();
        ruaSoundFx::SetMuted(false);
        ruaMusic::MuteAll(false);
        plat::HeadlessHost::Get().Reset();
        plat::SetExePathOverride("");
    }

    // The splash does what the real one must: scan the slots, then hand over.
    void Start() {
        CGame::Create();
        InstallGame();
        app = new RecordingApp(&log);
        ASSERT_TRUE(app->Init());
        app->splash->onTick = [](FakeScene& s) {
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
        size_t from = log.size();
        Frame();
        return Log(log.begin() + static_cast<long>(from), log.end());
    }
    void Shutdown() {
        app->Shutdown();
        shutDown = true;
    }
    // Slot 0 holds the settings and slot 1 the player of these tests; both lie in the user folder
    // that home provides.
    std::string SlotPath(int slot) {
        return home.UserFolder("hamletta") + "Hamletta - The Undervale" + std::to_string(slot) + ".rua";
    }
    void WriteSlot(int slot, const std::vector<uint8_t>& file) {
        std::filesystem::create_directories(home.UserFolder("hamletta"));
        WriteBytes(SlotPath(slot), file);
    }

    testing_support::UserDataDir home;
    plat::ScopedVirtualClock clock{kWall};
    // Members are destroyed after TearDown, which has deleted the application by then, so the log
    // outlives every screen that writes to it.
    Log log;
    RecordingApp* app = nullptr;
    bool shutDown = false;
};

TEST_F(GameAppTest, InitMakesTheSplashAndLoadingScreensAndTheDisplayFont) {
    Start();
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
    // Samples the bank at the moment of activation, which proves the order; looking after the
    // frame would show only that both things happened.
    app->splash->onActivate = [&] { loadedFirst = CSoundBank::GetInstance()->GetSoundFx(id) != nullptr; };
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

// Stage n reports 20 + 10 * n, from 20 for stage 0 to 80 for stage 6. The stage's steps and new
// screens come first, then the progress, then the usual tick and draw. At stage 7 loading is done
// and no more progress is reported.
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

    // Puts a known value in first; the stage that creates the title is expected to replace it with
    // the game's own volume.
    CSoundBank::GetInstance()->SetMasterVolume(1.0f);
    EXPECT_EQ(FrameLog(), (Log{"create title", "progress 40", "tick loading", "draw loading"}));
    EXPECT_FLOAT_EQ(CSoundBank::GetInstance()->GetMasterVolume(), CGame::GetInstance()->GetSoundVolume());
    EXPECT_EQ(FrameLog(), (Log{"create detail", "progress 50", "tick loading", "draw loading"}));
    EXPECT_EQ(FrameLog(), (Log{"create puzzles", "create collections", "create help", "progress 60", "tick loading",
                               "draw loading"}));
    EXPECT_EQ(FrameLog(), (Log{"create overview", "progress 70", "tick loading", "draw loading"}));
    EXPECT_EQ(FrameLog(), (Log{"create tech", "RebuildMapOverlays", "progress 80", "tick loading", "draw loading"}));
    EXPECT_EQ(app->GetLoadingStage(), 7);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(FrameLog(), (Log{"tick loading", "draw loading"}));

    // The loading screen hands over; the title's first frame deletes it.
    app->loading->onTick = [](FakeScene& s) {
        s.SetActive(false);
        CGame::GetInstance()->SetSceneState(CGameApp::eScene_Title);
    };
    EXPECT_EQ(FrameLog(), (Log{"tick loading", "activate title", "delete loading", "draw title"}));
    EXPECT_EQ(FrameLog(), (Log{"tick title", "draw title"}));
}

// The state is set before the frame, so the switch falls into Update and activation comes before
// the tick. After a hand-over during a tick the switch waits for Render instead. The game screen
// is made on demand here, since loading stage 1 has not run.
TEST_F(GameAppTest, TheGameScreenAlsoEndsTheLoadingScreen) {
    Start();
    CGame::GetInstance()->SetSceneState(CGameApp::eScene_Game);
    EXPECT_EQ(FrameLog(), (Log{"create game", "activate game", "delete loading", "tick game", "draw game"}));
}

TEST_F(GameAppTest, SceneWithoutScreenDrawsNothingButStillAutosaves) {
    Start();
    CGame::GetInstance()->SetSceneState(7);
    plat::Surface16* back = ruaDisplay::Get()->GetBackBuffer();
    ASSERT_NE(back, nullptr);
    // Fills the back buffer with a marker value, so that a clear or a draw shows up as a changed
    // pixel.
    std::fill(back->Pixels(), back->Pixels() + back->Width() * back->Height(), uint16_t{0x1234});
    // The file has to be gone first: finding it afterwards proves that the autosave in this frame
    // wrote it.
    std::filesystem::remove(SlotPath(0));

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
    ruaInputManager::Get()->AddListener(&older, eListen_Events);
    ruaInputManager::Get()->AddListener(app, eListen_Events);

    plat::HeadlessHost& host = plat::HeadlessHost::Get();
    // FocusAt sets up the focus change at the clock's present time, and the Present that follows
    // delivers it to the listeners.
    host.FocusAt(clock.Millis(), false);
    ruaDisplay::Get()->Present();
    EXPECT_TRUE(ruaSoundFx::IsMuted());
    EXPECT_TRUE(ruaMusic::IsAllMuted());

    host.FocusAt(clock.Millis(), true);
    ruaDisplay::Get()->Present();
    EXPECT_FALSE(ruaSoundFx::IsMuted());
    EXPECT_FALSE(ruaMusic::IsAllMuted());
    EXPECT_EQ(older.seen, (std::vector<int>{0, 1}));
    // older lives on this test's stack, so the manager, which TearDown destroys later, must not
    // keep its address.
    ruaInputManager::Get()->RemoveListener(&older);
}

TEST_F(GameAppTest, ShutdownSavesThenFreesEverythingInItsOrder) {
    WriteSlot(1, WellFormedGame(7, "Ana"));
    Start();
    // Through the loading stages to the title.
    app->loading->onTick = [](FakeScene& s) {
        if (CGameApp::GetCurrent()->GetLoadingStage() < 7) return;
        s.SetActive(false);
        CGame::GetInstance()->SetSceneState(CGameApp::eScene_Title);
    };
    // Frame 1 is the splash and frames 2 to 8 run stages 0 to 6, which leaves two frames for the
    // change to the title.
    for (int i = 0; i < 10; ++i) Frame();
    ASSERT_EQ(CGame::GetInstance()->GetSceneState(), CGameApp::eScene_Title);
    ASSERT_EQ(CGame::GetInstance()->GetSettings().currentSlot, 1);
    // With both files gone, finding them again later shows that the shutdown wrote them.
    std::filesystem::remove(SlotPath(0));
    std::filesystem::remove(SlotPath(1));

    int id = PreloadedSound();
    std::vector<std::string> checks;
    // Each entry is pushed only if its condition holds when the step is reached, so a missing or
    // late release changes the list compared at the end. The last two bracket the moment the game
    // object goes: alive at DestroyPopulationWatch, gone at DestroyMessageComposer, right after
    // DestroyGame.
    app->onStep = [&](const std::string& step) {
        if (step == "FreeSunbeamImage" && CSoundBank::GetInstance()->GetSoundFx(id) == nullptr)
            checks.push_back("sounds freed");
        if (step == "DestroyIslandEvents" && ruaDisplay::Get()->GetFont() == nullptr) checks.push_back("no font");
        if (step == "DestroyPopulationWatch" && ruaGame::Get() != nullptr) checks.push_back("game alive");
        if (step == "DestroyMessageComposer" && ruaGame::Get() == nullptr) checks.push_back("game gone");
    };
    // The title is the first screen deleted: both files exist by then.
    bool savedBeforeDeleting = false;
    app->title->onDelete = [&] {
        savedBeforeDeleting = std::filesystem::exists(SlotPath(0)) && std::filesystem::exists(SlotPath(1));
    };
    log.clear();
    Shutdown();
    EXPECT_TRUE(savedBeforeDeleting);
    EXPECT_EQ(std::filesystem::file_size(SlotPath(0)), 148u);
    EXPECT_EQ(std::filesystem::file_size(SlotPath(1)), 12u + SavedGameLayout::kBlockSize);
    EXPECT_FALSE(std::filesystem::exists(SlotPath(21))) << "shutdown writes no second copy";

    // The screens made by CreateScreen go first, then the singletons, then the images, sounds and
    // managers. The intro was not visited, so it has a destroy entry but no delete entry; splash
    // and loading are missing because they were deleted during the run.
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
                    "UnloadSounds",
                    "FreeSongs",
                    "FreeSunbeamImage",
                    "ShutdownVillagers",
                    "FreeMapTiles",
                    "DestroyIslandEvents",
                    "DestroyDragonflies",
                    "DestroyMessageBanner",
                    "DestroyPopulationWatch",
                    "DestroyMeterPainter",
                    "DestroyProgressBarPainter",
                    "DestroyTextManager",
                    "DestroyGame",
                    "DestroyMessageComposer",
                    "DestroyImageManager",
                    "DestroyFlashMovie"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(checks, (std::vector<std::string>{"sounds freed", "no font", "game alive", "game gone"}));
    EXPECT_EQ(ruaGame::Get(), nullptr);
    EXPECT_FALSE(ruaInputManager::Get()->IsListening(app));
}

TEST_F(GameAppTest, ASaveThatStillFailsAtShutdownShowsInTheWindowsErrorBox) {
    Start();
    Frame();
    // A folder where the settings file belongs: no rename replaces it, not even for root.
    std::filesystem::remove(SlotPath(0));
    std::filesystem::create_directories(SlotPath(0) + "/in-the-way");
    Shutdown();
    std::string text = ruaDisplay::Get()->GetErrorText();
    EXPECT_NE(text.find(SlotPath(0)), std::string::npos) << text;
    // The message box is looked for only after the application is gone. app is cleared so that
    // TearDown does not delete it again.
    delete app;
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
    bool playerWritten;
};

// Saves replace the file, so a written file is a new one.
ino_t InodeOf(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

class GameAppQuitTest : public GameAppTest, public ::testing::WithParamInterface<QuitCase> {};

// Quits after each of three frames and checks whether the player's file was replaced, and that its
// content is the same either way. After frame 3 memory holds reset puzzles, so both the autosave
// and the shutdown have to leave slot 1 alone; after frames 2 and 4 memory matches the file and
// the player is saved.
TEST_P(GameAppQuitTest, NoPlayerIsSavedWhileTheGameIsHalfReset) {
    const QuitCase& c = GetParam();
    std::vector<uint8_t> original = WellFormedGame(11, "Bo");
    WriteSlot(1, original);
    ino_t before = InodeOf(SlotPath(1));
    // A second link keeps the original's inode taken: a player written twice
    // (autosave, then shutdown) could otherwise get it back for its new file.
    std::filesystem::create_hard_link(SlotPath(1), SlotPath(1) + ".kept");
    Start();
    // Runs all but the last frame, so that the clock jump makes the autosave fall due in the last:
    // for 3, two frames, the jump, then frame 3.
    for (int i = 1; i < c.frames; ++i) Frame();
    clock.AdvanceMs(601'000);
    Frame();
    ASSERT_EQ(app->GetLoadingStage(), c.frames - 1);
    std::vector<uint8_t> onDisk(original.begin() + 12 + SavedGameLayout::kPuzzles.offset,
                                original.begin() + 12 + SavedGameLayout::kPuzzles.offset + SavedGameLayout::kPuzzles.size);
    // The puzzle area as memory would write it over the file's own bytes.
    std::vector<uint8_t> inMemory = onDisk;
    // Starting from the file's bytes keeps whatever Save does not write equal, so a difference
    // comes from memory.
    CGame::GetInstance()->GetRegionOwner(CGame::eOwner_Puzzles).Save(inMemory.data(), inMemory.size());
    // Only in the stage-1 window does memory differ from the player's file.
    EXPECT_EQ(inMemory == onDisk, c.frames != 3);
    std::filesystem::remove(SlotPath(0));
    Shutdown();

    // A changed inode number means that a new file took the place of the old one even when the
    // bytes are the same, which the content check alone could not tell.
    EXPECT_EQ(InodeOf(SlotPath(1)) != before, c.playerWritten);
    EXPECT_EQ(ReadBytes(SlotPath(1)), original);
    EXPECT_EQ(std::filesystem::file_size(SlotPath(0)), 148u) << "the settings are written in every case";
}

INSTANTIATE_TEST_SUITE_P(Frames, GameAppQuitTest,
                         ::testing::Values(QuitCase{2, true}, QuitCase{3, false}, QuitCase{4, true}),
                         [](const ::testing::TestParamInfo<QuitCase>& info) {
                             // Test names may hold only letters, digits and underscores and have
                             // to differ, hence names such as AfterFrame3.
                             return "AfterFrame" + std::to_string(info.param.frames);
                         });

}  // namespace

// The start-up screens as the application meets them: the splash's first
// frame, the loading screen's count and hand-over, the title's Escape.
#include <gtest/gtest.h>

#include "engine/app_window.h"
#include "engine/display.h"
#include "engine/input.h"
#include "game/game.h"
#include "game/music_player.h"
#include "game/scene_ids.h"
#include "game/statistics.h"
#include "platform/os/clock.h"
#include "platform/os/paths.h"
#include "platform/window/headless_window.h"
#include "platform/window/window_backend.h"
#include "screens/loading_scene.h"
#include "screens/splash_scene.h"
#include "screens/title_scene.h"
#include "tests/support/temp_dir.h"

namespace {

// Drives the splash, loading and title scenes one at a time on a headless display, without the
// pictures and fonts of the larger screen fixture. A scene is activated, then updated or sent
// input, and its effect is read from shared singletons: the game's scene state, the music player
// and the display's quit flag. Because those outlive a scene, the fixture creates the game and
// display for each test and destroys them afterwards.
class StartScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder and the headless backend are chosen before the game and display exist, so
        // that neither starts out on the real folder or a real window.
        plat::SetExePathOverride(home.Path() + "hamletta");
        plat::SelectWindowBackend(plat::WindowBackendKind::Headless);
        plat::HeadlessHost::Get().Reset();
        game = CGame::GetInstance();
        ruaDisplay::Create(800, 600, "test", true, 32);
    }
    void TearDown() override {
        CMusicPlayer::GetInstance()->FreeSongs();
        ruaDisplay::Destroy();
        ruaInputManager::Destroy();
        CGame::Destroy();
        plat::HeadlessHost::Get().Reset();
        // The temporary folder goes away with the fixture, so the override must not stay behind.
        plat::SetExePathOverride("");
    }
    testing_support::UserDataDir home;
    plat::ScopedVirtualClock clock{1'700'000'000};
    CGame* game = nullptr;
};

TEST_F(StartScreensTest, SplashScansTheSlotsStartsTheMenuSongAndHandsOverOnItsFirstFrame) {
    CSplashScene splash;
    splash.SetActive(true);
    splash.Update();
    EXPECT_EQ(game->GetSceneState(), eScene_Loading);
    EXPECT_FALSE(splash.IsActive());
    // The scan wrote fresh settings naming the empty slots.
    EXPECT_STREQ(game->GetSettings().GetSlotName(1), "NEW PLAYER");
    EXPECT_TRUE(CMusicPlayer::GetInstance()->IsSongCurrent(0)) << "no player yet: the menu song";
}

TEST_F(StartScreensTest, LoadingCountsOnFromTheProgressAndGoesToTitleOrGame) {
    for (uint32_t startTime : {0u, 1234u}) {
        CStatistics::GetInstance().SetStartTime(startTime);
        // The previous round left the state at the title, so it is set back for the check after 18
        // updates to mean something.
        game->SetSceneState(eScene_Loading);
        CLoadingScene loading;
        loading.SetActive(true);
        loading.SetProgress(80);
        // Each update adds one: 80 + 18 = 98 still loads, and the nineteenth leaves. A start time
        // of 0 leads to the title, 1234 to the game.
        for (int i = 0; i < 18; ++i) loading.Update();
        EXPECT_EQ(loading.GetProgress(), 98);
        EXPECT_EQ(game->GetSceneState(), eScene_Loading);
        loading.Update();
        EXPECT_FALSE(loading.IsActive());
        EXPECT_EQ(game->GetSceneState(), startTime ? eScene_Game : eScene_Title);
    }
    // TearDown does not reset the statistics, so the start time is put back by hand.
    CStatistics::GetInstance().SetStartTime(0);
}

TEST_F(StartScreensTest, TitleQuitsOnEscapeOnly) {
    CTitleScene title;
    title.SetActive(true);
    ruaInputManager::Get()->DispatchKey(eKey_Down, ruaKey_Escape + 1, 0);
    // 27 is the character code of Escape; arriving as a typed character it must not quit, only the
    // key press does.
    ruaInputManager::Get()->DispatchKey(eKey_Char, 0, 27);
    EXPECT_FALSE(ruaDisplay::Get()->IsQuitting());
    ruaInputManager::Get()->DispatchKey(eKey_Down, ruaKey_Escape, 0);
    EXPECT_TRUE(ruaDisplay::Get()->IsQuitting());
}

}  // namespace

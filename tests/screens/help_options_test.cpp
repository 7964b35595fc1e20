// The help screen's paging and credits, and the options page's radios,
// sliders, song ticks and full-screen row.
#include <string>
#include <vector>

#include "engine/base_control.h"
#include "engine/check_button.h"
#include "game/game_speed.h"
#include "game/scene_ids.h"
#include "screens/help_scene.h"
#include "screens/options_dialog.h"
#include "tests/screens/screens_fixture.h"
#include "tests/support/sound_files.h"

namespace {

// Buttons on the help scene are judged shown by whether the scene holds them as children, because
// its paging adds and removes buttons instead of drawing them disabled. A click moves the page
// number, while the matching button changes follow in Tick, so the tests settle the scene before
// looking.
class HelpSceneTest : public screens_test::ScreensTest {
protected:
    bool Shown(CHelpScene& help, int id) { return help.FindChild(id) != nullptr; }
    // Tick makes one button change at a time. A jump over several pages needs two, so four ticks
    // leave nothing pending.
    void Settle(CHelpScene& help) {
        for (int i = 0; i < 4; ++i) help.Tick();
    }
};

// Walks from page 0 to page 3 and back, then checks the pace of the button changes.
TEST_F(HelpSceneTest, ArrowsPageThroughTheHelpOneChangePerFrame) {
    CHelpScene help;
    EXPECT_EQ(help.GetPage(), 0);
    EXPECT_FALSE(Shown(help, CHelpScene::eButton_Previous));
    EXPECT_TRUE(Shown(help, CHelpScene::eButton_Next));
    struct Step {
        int click;
        int page;
        bool previous, next;
    };
    // Each row holds a click and the state expected after it. The fourth Next and the last
    // Previous press past the ends: the page must stay at 3 and at 0 without wrapping round.
    const std::vector<Step> steps = {
        {CHelpScene::eButton_Next, 1, true, true},     {CHelpScene::eButton_Next, 2, true, true},
        {CHelpScene::eButton_Next, 3, true, false},    {CHelpScene::eButton_Next, 3, true, false},
        {CHelpScene::eButton_Previous, 2, true, true}, {CHelpScene::eButton_Previous, 1, true, true},
        {CHelpScene::eButton_Previous, 0, false, true}, {CHelpScene::eButton_Previous, 0, false, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "to page " << s.page);
        // Paging clicks return false, unlike the options dialog's Done click, which returns true.
        EXPECT_FALSE(help.OnEvent(eEvent_Clicked, s.click));
        Settle(help);
        EXPECT_EQ(help.GetPage(), s.page);
        EXPECT_EQ(Shown(help, CHelpScene::eButton_Previous), s.previous);
        EXPECT_EQ(Shown(help, CHelpScene::eButton_Next), s.next);
    }
    // From page 0 straight to page 3 in one go: two changes, a frame each.
    for (int i = 0; i < 3; ++i) help.OnEvent(eEvent_Clicked, CHelpScene::eButton_Next);
    // The walk ended on page 0 with Previous absent. After this tick Previous has been added, but
    // Next is still there although page 3 has none; the second tick takes it away.
    help.Tick();
    EXPECT_TRUE(Shown(help, CHelpScene::eButton_Previous));
    EXPECT_TRUE(Shown(help, CHelpScene::eButton_Next));
    help.Tick();
    EXPECT_FALSE(Shown(help, CHelpScene::eButton_Next));
}

TEST_F(HelpSceneTest, CreditsAndBackKeepThePageAndTheTitle) {
    CHelpScene help;
    // Page 2 is neither the first nor the last page, so coming back to it from the credits proves
    // that the page was remembered.
    help.OnEvent(eEvent_Clicked, CHelpScene::eButton_Next);
    help.OnEvent(eEvent_Clicked, CHelpScene::eButton_Next);
    Settle(help);
    help.OnEvent(eEvent_Clicked, CHelpScene::eButton_Credits);
    Settle(help);
    EXPECT_EQ(help.GetPage(), CHelpScene::kCreditsPage);
    EXPECT_STREQ(help.GetTitle(), "Credits");
    EXPECT_FALSE(Shown(help, CHelpScene::eButton_Credits));
    EXPECT_TRUE(Shown(help, CHelpScene::eButton_Previous)) << "the way back";
    EXPECT_FALSE(Shown(help, CHelpScene::eButton_Next));

    // Leaving by Menu keeps the credits for the next visit.
    game->SetSceneState(eScene_Help);
    help.SetActive(true);
    // Menu does two things that are checked apart: it deactivates the scene and it sends the game
    // to the title.
    help.OnEvent(eEvent_Clicked, CHelpScene::eButton_Menu);
    EXPECT_FALSE(help.IsActive());
    EXPECT_EQ(game->GetSceneState(), eScene_Title);
    help.SetActive(true);
    EXPECT_EQ(help.GetPage(), CHelpScene::kCreditsPage);

    // On the credits page Previous means return, not one page down: it restores page 2, the "Help"
    // title and the two buttons that the credits took away.
    help.OnEvent(eEvent_Clicked, CHelpScene::eButton_Previous);
    Settle(help);
    EXPECT_EQ(help.GetPage(), 2);
    EXPECT_STREQ(help.GetTitle(), "Help");
    EXPECT_TRUE(Shown(help, CHelpScene::eButton_Credits));
    EXPECT_TRUE(Shown(help, CHelpScene::eButton_Next));
    help.SetActive(false);
}

TEST_F(HelpSceneTest, F1GoesToTheGameAndOtherKeysDoNothing) {
    CHelpScene help;
    game->SetSceneState(eScene_Help);
    help.SetActive(true);
    // Both keys return false, so the result can't tell a handled key from an ignored one. Only the
    // active flag and the game's scene state show that 1018 left the help.
    EXPECT_FALSE(help.OnKey(eKey_Down, 1000, 0));
    EXPECT_TRUE(help.IsActive()) << "Escape does nothing here";
    EXPECT_FALSE(help.OnKey(eKey_Down, 1018, 0));
    EXPECT_FALSE(help.IsActive());
    EXPECT_EQ(game->GetSceneState(), eScene_Game);
}

// Drives the options dialog by raw mouse positions or by events sent straight to it, then reads
// the outcome from the game settings and from the singletons that apply them.
class OptionsDialogTest : public screens_test::ScreensTest {
protected:
    // The base set-up goes first because it provides the game object used here. The pictures have
    // to be on disk before a test builds its dialog.
    void SetUp() override {
        ScreensTest::SetUp();
        WriteDialogPictures();
        game->SetDefaultOptions();
    }
    // CGameSpeed is a singleton that outlives the test, so a pause or speed left in it would carry
    // over to the next one.
    void TearDown() override {
        CGameSpeed::GetInstance().SetSpeed(CGameSpeed::kNormal);
        ScreensTest::TearDown();
    }
    // A press in the middle of the 32-pixel radio or handle at layout (x, y).
    void Press(COptionsDialog& d, int x, int y) {
        // Layout positions count from the dialog's top left corner, so its origin is added. Down
        // and up fall on the same point, which makes one click.
        d.OnMouse(eMouse_Down, d.GetLeft() + x + 10, d.GetTop() + y + 10);
        d.OnMouse(eMouse_Up, d.GetLeft() + x + 10, d.GetTop() + y + 10);
    }
};

// Stopping stores the current speed plus 999 instead of a separate flag, so choosing a speed again
// also ends the pause.
TEST_F(OptionsDialogTest, SpeedRadiosStopTimeOnceAndSetTheSpeeds) {
    COptionsDialog options("Done", 0);
    struct Step {
        int radioX;
        int setting;
    };
    // From speed 6, Stop at x 200 gives 6 + 999 = 1005, and a second press leaves 1005 without
    // adding again. Speed 10 replaces the whole value, so the next Stop gives 1009; then 3 and 6
    // follow.
    const std::vector<Step> steps = {
        {200, 1005}, {200, 1005}, {316, 10}, {200, 1009}, {548, 3}, {432, 6},
    };
    int previous = game->GetSpeedSetting();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.radioX);
        // The population watch reads the village on each side of a change.
        constexpr uint32_t kUnread = 0xDEADBEEF;
        // A marker put in before each press shows whether the population check ran. It must
        // survive the second press on Stop, the one step that leaves the setting as it was.
        game->GetBlock().lastPopulationCheck = kUnread;
        Press(options, s.radioX, 385);
        EXPECT_EQ(game->GetSpeedSetting(), s.setting);
        EXPECT_EQ(CGameSpeed::GetInstance().IsPaused(), s.setting >= CGameSpeed::kStop);
        EXPECT_EQ(game->GetBlock().lastPopulationCheck != kUnread, s.setting != previous);
        previous = s.setting;
    }
    // The difficulty radios share the 116-pixel spacing of the speed row: 2, 0 and 1 are pressed
    // at x 432, 200 and 316.
    for (int d : {2, 0, 1}) {
        Press(options, 200 + 116 * d, 320);
        EXPECT_EQ(game->GetDifficulty(), d);
    }
}

TEST_F(OptionsDialogTest, SlidersFollowThePointerWithinTheTrack) {
    // The volume is set before the dialog is built, as the handle takes its place from it: 0.5 of
    // the 236-pixel track is 118.
    game->SetSoundVolume(0.5f);
    COptionsDialog options("Done", 0);
    EXPECT_EQ(options.GetSliderPos(COptionsDialog::eSlider_Effects), 118);
    const int left = options.GetLeft(), top = options.GetTop();
    // The handle's left edge lies at 204 plus its position, so this grabs it 5 pixels inside. The
    // drag starts only from a press on the handle's own row.
    options.OnMouse(eMouse_Down, left + 204 + 118 + 5, top + 60 + 5);
    struct Move {
        int x;
        int pos;
    };
    // The position is x - left - 214, held within 0 to 236: left + 300 gives 86, left - 50 would
    // give -264 and stops at 0, and left + 900 would give 686 and stops at 236. The moves run at
    // the dialog's top edge, so a drag goes on away from the slider's row.
    for (const Move& m : std::vector<Move>{{left + 214 + 59, 59}, {left - 50, 0}, {left + 900, 236}, {left + 300, 86}}) {
        options.OnMouse(eMouse_Move, m.x, top);
        // Volume is linear in the position: 59 of 236 is 0.25. The setting and the sound bank must
        // both follow on each move, before the button is released.
        const float volume = static_cast<float>(m.pos) * (1.0f / 236);
        EXPECT_EQ(options.GetSliderPos(COptionsDialog::eSlider_Effects), m.pos);
        EXPECT_FLOAT_EQ(game->GetSoundVolume(), volume);
        EXPECT_FLOAT_EQ(CSoundBank::GetInstance()->GetMasterVolume(), volume);
        EXPECT_EQ(options.GetSliderPos(COptionsDialog::eSlider_Music), 118) << "only the dragged slider moves";
    }
    options.OnMouse(eMouse_Up, left + 300, top);
    // Still dragging, this move would reach 286 and stop at 236; staying at 86 proves that the
    // release let go.
    options.OnMouse(eMouse_Move, left + 500, top);
    EXPECT_EQ(options.GetSliderPos(COptionsDialog::eSlider_Effects), 86) << "the drag ended";

    // The music slider applies to the playing song at once.
    const int musicHandle = left + 204 + options.GetSliderPos(COptionsDialog::eSlider_Music) + 5;
    options.OnMouse(eMouse_Down, musicHandle, top + 100 + 5);
    options.OnMouse(eMouse_Move, left + 214, top);
    EXPECT_FLOAT_EQ(game->GetMusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(CMusicPlayer::GetInstance()->GetVolume(), 0.0f);
    options.OnMouse(eMouse_Up, left + 214, top);
}

TEST_F(OptionsDialogTest, SongTicksStartAndStopSongs) {
    const std::string sounds = home.Path() + "sounds/";
    std::filesystem::create_directories(sounds);
    for (const char* song : {"menu.ogg", "song1.ogg", "song2.ogg", "song3.ogg", "song4.ogg"})
        testing_support::WriteOggSine(sounds + song, 44100 * 4);
    CMusicPlayer* music = CMusicPlayer::GetInstance();
    // The song files must exist before they are loaded, and the dialog comes later still because
    // its ticks take their state from the settings when it is built.
    music->LoadSongs();
    game->SetSongEnabled(2, false);
    COptionsDialog options("Done", 0);
    auto* song2 = static_cast<ruaCheckButton*>(options.FindChild(5));
    ASSERT_NE(song2, nullptr);
    EXPECT_FALSE(song2->IsChecked());
    EXPECT_TRUE(static_cast<ruaCheckButton*>(options.FindChild(4))->IsChecked());

    // OnEvent is called directly, with no mouse press to flip the tick, so the test sets the new
    // state by hand before it sends the click.
    song2->SetChecked(true);
    EXPECT_FALSE(options.OnEvent(eEvent_Clicked, 5));
    EXPECT_TRUE(game->IsSongEnabled(2));
    EXPECT_TRUE(music->IsSongCurrent(2)) << "ticking a song plays it";

    song2->SetChecked(false);
    options.OnEvent(eEvent_Clicked, 5);
    EXPECT_FALSE(game->IsSongEnabled(2));
    EXPECT_FALSE(music->IsSongCurrent(2)) << "unticking the playing song stops it";
    EXPECT_TRUE(music->IsSongCurrent(3)) << "and the next enabled song follows";
    EXPECT_TRUE(options.OnEvent(eEvent_Clicked, COptionsDialog::kDoneId));
}

TEST_F(OptionsDialogTest, FullScreenRowIsHiddenWhenTheModeIsForced) {
    struct Case {
        const char* ini;
        bool choice;
    };
    // A force key counts by its value, not by being present: the last case names both keys with 0
    // and keeps the choice.
    const std::vector<Case> cases = {
        {"[rua]\n", true},
        {"[rua]\nForceWindowed=1\n", false},
        {"[rua]\nForceFullScreen=1\n", false},
        {"[rua]\nForceFullScreen=0\nForceWindowed=0\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        // The ini is written before each dialog is built, and the setting goes back to 0 so that
        // no case inherits the full-screen mode of the one before.
        WriteIni(c.ini);
        game->GetSettings().fullScreen = 0;
        COptionsDialog options("Done", 0);
        EXPECT_EQ(options.HasFullScreenChoice(), c.choice);
        // The left radio asks for full screen and the one at x 316 for a window. With the row
        // hidden the same press hits nothing, so the setting stays 0 and the display stays
        // windowed.
        Press(options, 200, 255);
        EXPECT_EQ(game->GetSettings().fullScreen, c.choice ? 1 : 0);
        EXPECT_EQ(display->IsWindowed(), !c.choice);
        Press(options, 316, 255);
        EXPECT_EQ(game->GetSettings().fullScreen, 0);
        EXPECT_TRUE(display->IsWindowed());
    }
}

}  // namespace

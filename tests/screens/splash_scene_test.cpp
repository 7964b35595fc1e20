// The splash screen: the first frame's slot scan and song, the still
// pictures at 4 seconds each, skips, no pictures at all, and the movie's turn.
#include <string>
#include <vector>

#include "game/scene_ids.h"
#include "screens/flash_movie.h"
#include "screens/splash_scene.h"
#include "tests/screens/screens_fixture.h"
#include "tests/support/movie_files.h"

namespace {

using gfx_fixtures::Rgba;

const Rgba kPictureColours[4] = {{200, 0, 0, 255}, {0, 200, 0, 255}, {0, 0, 200, 255}, {200, 200, 0, 255}};
const char* const kPictureFiles[4] = {"SPLASH_BG.JPG", "SPLASH1_BG.JPG", "SPLASH2_BG.JPG", "SPLASH3_BG.JPG"};

class SplashSceneTest : public screens_test::ScreensTest {
protected:
    void TearDown() override {
        CFlashMovie::Destroy();
        ScreensTest::TearDown();
    }
    // The pictures whose numbers are given, each in its own colour.
    void WritePictures(const std::vector<int>& which) {
        for (int i : which) {
            Rgba c = kPictureColours[i];
            gfx_fixtures::WriteBytes(images + kPictureFiles[i], gfx_fixtures::JpegBytes(80, 60, [c](int, int) { return c; }));
        }
    }
    // The colour number of the picture on the display, or -1.
    int Shown() {
        display->FillRect(ruaRect(0, 0, 800, 600), ruaColor(1, 2, 3, 255));
        splash->Render();
        for (int i = 0; i < 4; ++i)
            if (Near(Pixel(40, 30), kPictureColours[i].r, kPictureColours[i].g, kPictureColours[i].b, 24)) return i;
        return -1;
    }
    void Start() {
        // The pictures' times are whole seconds of the game clock: start on one.
        if (clock.Micros() % 1000000) clock.AdvanceMicros(1000000 - clock.Micros() % 1000000);
        splash = std::make_unique<CSplashScene>();
        game->SetSceneState(eScene_Splash);
        splash->SetActive(true);
        splash->Update();
    }
    // One frame after ms milliseconds.
    void After(uint32_t ms) {
        clock.AdvanceMs(ms);
        splash->Update();
    }
    bool Left() { return !splash->IsActive() && game->GetSceneState() == eScene_Loading; }

    std::unique_ptr<CSplashScene> splash;
};

TEST_F(SplashSceneTest, ShowsEachStillPictureForFourSecondsThenLoads) {
    // The pictures in the order of their names; a missing one moves the rest up.
    struct Case {
        std::vector<int> files;
    };
    for (const Case& c : {Case{{0, 1, 2, 3}}, Case{{1, 3}}}) {
        WritePictures(c.files);
        Start();
        ASSERT_EQ(splash->GetPictureCount(), static_cast<int>(c.files.size()));
        EXPECT_TRUE(splash->UsesStillPictures()) << "no movie file";
        for (int shown : c.files) {
            EXPECT_EQ(Shown(), shown);
            After(3999);
            EXPECT_EQ(Shown(), shown);
            After(1);
        }
        EXPECT_TRUE(Left());
        for (const char* file : kPictureFiles) std::filesystem::remove(images + file);
    }
}

TEST_F(SplashSceneTest, ClicksAndTypedCharactersSkipAhead) {
    WritePictures({0, 1, 2, 3});
    Start();
    ruaInputManager* input = ruaInputManager::Get();
    input->DispatchMouse(eMouse_Move, 10, 10);
    input->DispatchMouse(eMouse_Up, 10, 10);
    input->DispatchKey(eKey_Down, 'A', 0);
    EXPECT_EQ(splash->GetPictureIndex(), 0) << "only a press or a typed character skips";
    After(3000);
    input->DispatchMouse(eMouse_Down, 10, 10);
    EXPECT_EQ(Shown(), 1);
    After(3999);
    EXPECT_EQ(Shown(), 1) << "the skipped-to picture has its full four seconds";
    input->DispatchKey(eKey_Char, 'x', 'x');
    EXPECT_EQ(Shown(), 2);
    input->DispatchMouse(eMouse_Down, 10, 10);
    EXPECT_EQ(Shown(), 3);
    input->DispatchMouse(eMouse_Down, 10, 10);
    EXPECT_TRUE(Left()) << "a click on the last picture loads at once";
}

TEST_F(SplashSceneTest, WithoutPicturesNothingIsDrawnAndItLoadsAfterFourSeconds) {
    Start();
    EXPECT_EQ(splash->GetPictureCount(), 0);
    EXPECT_EQ(Shown(), -1);
    EXPECT_TRUE(Near(Pixel(40, 30), 1, 2, 3, 8)) << "the screen is left as it was";
    After(3999);
    EXPECT_FALSE(Left());
    After(1);
    EXPECT_TRUE(Left());
}

TEST_F(SplashSceneTest, FirstFrameScansTheSlotsAndChoosesTheSong) {
    // No player yet: fresh settings and the menu song.
    Start();
    EXPECT_STREQ(game->GetSettings().GetSlotName(1), "NEW PLAYER");
    EXPECT_TRUE(CMusicPlayer::GetInstance()->IsSongCurrent(0));
    splash.reset();
    CMusicPlayer::GetInstance()->FreeSongs();

    // A player: the menu song only while all four game songs are off.
    for (bool songsOn : {false, true}) {
        SCOPED_TRACE(songsOn);
        CGameSettings& settings = game->GetSettings();
        settings.currentSlot = 1;
        settings.SetSlotUsed(1, true);
        settings.SetSlotName(1, "Kai");
        game->SetPlayerName("Kai");
        for (int song = 1; song <= 4; ++song) game->SetSongEnabled(song, songsOn);
        ASSERT_TRUE(game->SaveAll());
        CGame::Destroy();
        game = CGame::GetInstance();
        Start();
        EXPECT_STREQ(game->GetPlayerName(), "Kai") << "the current player's game is loaded";
        EXPECT_EQ(CMusicPlayer::GetInstance()->IsSongCurrent(0), !songsOn);
        splash.reset();
        CMusicPlayer::GetInstance()->FreeSongs();
    }
}

TEST_F(SplashSceneTest, TheMovieTakesTheFirstPicturesTurn) {
    WritePictures({0, 1, 2});
    const auto& colours = movie_files::ThreeColours();
    ASSERT_TRUE(movie_files::WriteFlatMovie(assets + "rua_flash.ogv", 800, 600, colours, 10));
    Start();
    EXPECT_FALSE(splash->UsesStillPictures());
    display->FillRect(ruaRect(0, 0, 800, 600), ruaColorBlack);
    splash->Render();
    EXPECT_TRUE(Near(Pixel(400, 300), colours[0].r, colours[0].g, colours[0].b, 24)) << "the movie's first frame";
    After(299);
    EXPECT_EQ(splash->GetPictureIndex(), 0);
    After(1);
    EXPECT_EQ(splash->GetPictureIndex(), 1) << "the movie ended: on to the second picture";
    EXPECT_EQ(Shown(), 1);
    After(4000);
    EXPECT_EQ(Shown(), 2);
    splash->SetActive(false);

    // A click stops the movie and shows the second picture.
    Start();
    ruaInputManager::Get()->DispatchMouse(eMouse_Down, 5, 5);
    EXPECT_FALSE(CFlashMovie::GetInstance()->IsPlaying());
    EXPECT_EQ(Shown(), 1);
    After(3999);
    EXPECT_EQ(Shown(), 1);
    splash->SetActive(false);

    // The switch in rua.ini keeps the still pictures.
    WriteIni("[rua]\nForceStaticSplash=1\n");
    Start();
    EXPECT_TRUE(splash->UsesStillPictures());
    EXPECT_EQ(Shown(), 0);
}

}  // namespace

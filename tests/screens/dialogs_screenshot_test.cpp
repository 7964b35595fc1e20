// Screenshots of the tribe chooser, the options page and the help pages drawn with the
// generated pictures, written to the build folder (screenshots/) for looking
// at. Skipped when the asset set was not generated.
#include <filesystem>
#include <string>

#include "engine/base_control.h"
#include "game/statistics.h"
#include "platform/gfx/png_writer.h"
#include "screens/help_scene.h"
#include "screens/new_player_dialog.h"
#include "screens/options_dialog.h"
#include "screens/player_select_dialog.h"
#include "tests/screens/screens_fixture.h"

namespace {

// Stages a picture for each screen: SetUp copies the generated assets into the image folder of the
// base fixture, a test activates a screen, and the finished back buffer goes through
// plat::WritePng. The only checks are that the files could be written, so a wrong layout does not
// fail here.
class DialogsShot : public screens_test::ScreensTest {
protected:
    // Without HL_BUILD_DIR the current folder is taken as the build folder. The skip leaves SetUp
    // at once and the test body does not run, but TearDown still does, so it must cope with a
    // half-finished setup.
    void SetUp() override {
        ScreensTest::SetUp();
        const char* build = std::getenv("HL_BUILD_DIR");
        buildDir = build ? build : ".";
        const std::string built = buildDir + "/game/images/";
        if (!std::filesystem::exists(built + "hm2_boxshot.jpg")) GTEST_SKIP() << "no asset set";
        for (const char* picture : {"popup_button1.png", "GreenDlgTileGrid.png", "radioblank.png", "radioselected.png",
                                    "CheckboxStrip.png", "WideSlider2.png", "sliderhandle.png", "hm2_boxshot.jpg", "puzzles_bg.png", "help1.jpg", "help2.jpg",
                                    "help3.jpg", "help4.jpg", "credits.jpg", "main_wide_button2.png", "leftarrow.png",
                                    "rightarrow.png"})
            std::filesystem::copy_file(built + picture, images + picture,
                                       std::filesystem::copy_options::overwrite_existing);
        std::filesystem::create_directories(buildDir + "/screenshots");
        game->RefreshSlots();
    }
    void TearDown() override {
        // The statistics are a singleton that outlives the test, so the start time is put back to
        // 0 by hand.
        CStatistics::GetInstance().SetStartTime(0);
        ScreensTest::TearDown();
    }
    // Forty steps of 33 ms give the dialog 1320 ms of virtual time, so what it times by that clock
    // has moved on before the picture is taken. A box shot darkened by a quarter stands in for the
    // owner screen.
    void Shoot(ruaDialog& dialog, const char* name) {
        for (int i = 0; i < 40; ++i) {
            clock.AdvanceMs(33);
            dialog.Update();
        }
        display->DrawImage(CImageManager::GetInstance()->GetImage(eImage_Hm2Boxshot), 0, 0);
        display->FillRect(ruaRect(0, 0, 800, 600), 0.0f, 0.0f, 0.0f, 0.25f);
        dialog.ruaScene::Render();  // what RunModal draws over its dimmed owner
        const std::string path = buildDir + "/screenshots/" + name;
        EXPECT_EQ(plat::WritePng(*display->GetBackBuffer(), path), 0) << path;
    }

    std::string buildDir;
};

TEST_F(DialogsShot, TribeChooserWithTwoTribes) {
    StartNamedPlayerGame(3, "Bo");
    StartNamedPlayerGame(1, "Ana");
    CPlayerSelectDialog players(0);
    players.SetActive(true);
    Shoot(players, "player_select.png");
    players.SetActive(false);
}

TEST_F(DialogsShot, OptionsPage) {
    COptionsDialog options("Done", 0);
    options.SetActive(true);
    Shoot(options, "options.png");
    options.SetActive(false);
}

// Each page is saved before Next is pressed, so names[page] matches the page on show. Next is
// pressed after the fourth page too, and Credits is pressed from wherever that leads. The three
// updates run without moving the clock.
TEST_F(DialogsShot, HelpPagesAndCredits) {
    CHelpScene help;
    help.SetActive(true);
    const char* names[] = {"help_1.png", "help_2.png", "help_3.png", "help_4.png"};
    for (int page = 0; page < 4; ++page) {
        for (int i = 0; i < 3; ++i) help.Update();
        help.Render();
        EXPECT_EQ(plat::WritePng(*display->GetBackBuffer(), buildDir + "/screenshots/" + names[page]), 0);
        help.OnEvent(eEvent_Clicked, CHelpScene::eButton_Next);
    }
    help.OnEvent(eEvent_Clicked, CHelpScene::eButton_Credits);
    for (int i = 0; i < 3; ++i) help.Update();
    help.Render();
    EXPECT_EQ(plat::WritePng(*display->GetBackBuffer(), buildDir + "/screenshots/credits.png"), 0);
    help.SetActive(false);
}

}  // namespace

// Screenshots of the hint bubble over the title picture, drawn with the
// generated pictures and fonts into the build folder
// (screenshots/hint_banner.png, hint_bubble_<n>.png) for looking at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/display.h"
#include "engine/image.h"
#include "engine/input.h"
#include "engine/log.h"
#include "game/game_fonts.h"
#include "game/image_manager.h"
#include "game/text_manager.h"
#include "platform/gfx/png_writer.h"
#include "platform/os/clock.h"
#include "sim/progress/hint_bubble.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_game.h"

namespace {

// Draws hint bubbles over the title picture on an 800 by 600 display, writes the back buffer to
// PNG files and checks the banner state, the arrow's bob and the frame's limits. The fixture
// builds the display and fonts for each test and skips when the build folder or its pictures are
// not there. SceneGame lets a test choose the scene state the game reports, which is set before a
// bubble is made: 0 for the banner, 1 for the ordinary tips.
class SceneGame : public testing_support::TestGame {
public:
    int scene = 0;
    int GetSceneState() override { return scene; }
};

class HintBubbleScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        const char* build = std::getenv("HL_BUILD_DIR");
        if (!build) GTEST_SKIP() << "HL_BUILD_DIR not set";
        buildDir = build;
        game.imagesFolder = buildDir + "/game/images/";
        if (!std::filesystem::exists(game.imagesFolder + "arrowglow.png")) GTEST_SKIP() << "no generated pictures";
        std::filesystem::create_directories(buildDir + "/screenshots");
        ruaLog::Create((home.Path() + "ruaLog.txt").c_str(), false);
        display = ruaDisplay::Create(800, 600, "bubble", true, 16);
        CTextManager::GetInstance()->CreateDefaultFont();
        displayFont = std::make_unique<CBurweed27Font>();
        display->SetFont(displayFont.get());
    }
    void TearDown() override {
        // TearDown also runs after a skip in SetUp, when nothing has been created yet.
        if (!display) return;
        ruaInputManager::Destroy();
        // The display holds only a plain pointer to the font, so it has to let go before the font
        // is deleted.
        display->SetFont(nullptr);
        displayFont.reset();
        CTextManager::Destroy();
        CImageManager::Destroy();
        ruaDisplay::Destroy();
        ruaLog::Destroy();
    }
    // The title picture, then the bubble faded in and drawn for frames.
    void Shoot(CHintBubble& bubble, int frames, const std::string& name) {
        bubble.SetActive(true);
        for (int i = 0; i < 10; ++i) bubble.Tick();
        for (int i = 0; i < frames; ++i) {
            // The picture is drawn again for each frame, so the bubble never lands on top of its
            // own earlier frame.
            display->DrawImage(CImageManager::GetInstance()->GetImage(eImage_Hm2Boxshot), 0, 0);
            // The qualified name calls the base scene's Render itself, without virtual dispatch.
            bubble.ruaScene::Render();
        }
        EXPECT_EQ(plat::WritePng(*display->GetBackBuffer(), buildDir + "/screenshots/" + name), 0);
        bubble.SetActive(false);
    }

    testing_support::UserDataDir home;
    plat::ScopedVirtualClock clock;
    SceneGame game;
    std::string buildDir;
    ruaDisplay* display = nullptr;
    std::unique_ptr<ruaFont> displayFont;
};

TEST_F(HintBubbleScreenshot, ATutorialBannerOnTheGameScreen) {
    game.scene = 0;
    CHintBubble banner(640, 3, 1220, 960, false);
    Shoot(banner, 1, "hint_banner.png");
    EXPECT_TRUE(banner.IsBanner());
}

TEST_F(HintBubbleScreenshot, AnOrdinaryTipWithItsArrowBobbing) {
    game.scene = 1;
    // Pointing down at the hut's roof, at two points of its bob.
    CHintBubble near(694, 2, 625, 458, false);
    Shoot(near, 1, "hint_bubble_1.png");
    const ruaPoint first = near.GetArrowDrawn();
    // Both bubbles get the same arguments and ticks and differ only in the frames drawn, 1 against
    // 19. The arrow bobs up and down, so x must agree and y must not.
    CHintBubble far(694, 2, 625, 458, false);
    Shoot(far, 19, "hint_bubble_2.png");
    const ruaPoint later = far.GetArrowDrawn();
    EXPECT_EQ(first.x, later.x);
    EXPECT_NE(first.y, later.y);
    // A tip of one long line wraps and stays on the screen.
    CHintBubble wide(703, 0, 0, 0, false);
    Shoot(wide, 1, "hint_bubble_3.png");
    EXPECT_LE(wide.GetWrapWidth(), CHintBubble::kBannerWrapWidth);
    EXPECT_GE(wide.GetFrameRect().left, 0);
    EXPECT_LE(wide.GetFrameRect().right, 800);
}

}  // namespace

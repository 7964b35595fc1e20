/*
 * Checks that the status line and the message banner show a text for a limited time and then drop
 * it. The status line is checked for expiry in Update and the banner in Draw, so each test
 * advances the clock first and then makes that call.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/display.h"
#include "engine/game.h"
#include "game/image_manager.h"
#include "game/status_line.h"
#include "game/text_manager.h"
#include "platform/os/clock.h"
#include "tests/game/game_fixture.h"

namespace {

class StatusLineTest : public game_test::GameFixture {
protected:
    CStatusLine& line = CStatusLine::GetInstance();
    void TearDown() override {
        line.Clear();
        CTextManager::Destroy();
        game_test::GameFixture::TearDown();
    }
};

TEST_F(StatusLineTest, SettersAndExpiry) {
    CGame::GetInstance();
    // Puts the game clock at 100, so the expiry of 105 below means five seconds of display.
    ruaGame::SetStartTime(static_cast<uint32_t>(plat::GetClock().WallSeconds()) - 100);
    line.ShowNumber(60, -1);
    EXPECT_STREQ(line.GetText(), "GAME PAUSED");
    line.ShowNumber(2, 17);
    EXPECT_STREQ(line.GetText(), "Food 17");
    EXPECT_EQ(line.GetExpiry(), 105u);
    clock.AdvanceMs(5000);
    line.Update();
    EXPECT_STREQ(line.GetText(), "Food 17") << "still shown at 105";
    clock.AdvanceMs(1000);
    line.Update();
    EXPECT_STREQ(line.GetText(), "") << "cleared at 106";

    line.ShowText(std::string(300, 'x').c_str());
    // Longer texts are cut to 255 characters, not refused.
    EXPECT_EQ(std::string(line.GetText()), std::string(255, 'x'));
    line.ShowFormatted(419, "Ana", true, nullptr);
    EXPECT_STREQ(line.GetText(), "She feels better.");
}

TEST_F(StatusLineTest, BannerShowsTwoSecondsAndNotLonger) {
    ruaDisplay::Create(800, 600, "t", true, 16);
    CMessageBanner* banner = CMessageBanner::GetInstance();
    banner->Show(1132);
    Advance(1);
    banner->Show(1132);  // the same id again: the time is not extended
    Advance(1);
    EXPECT_TRUE(banner->Draw());
    // Three seconds after the first Show and two after the second: a banner whose time had been
    // extended would still be drawn here.
    Advance(1);
    EXPECT_FALSE(banner->Draw());
    EXPECT_EQ(banner->GetMessage(), -1);
    banner->Show(1132);
    EXPECT_TRUE(banner->Draw()) << "after it expired the same id shows again";
    CMessageBanner::Destroy();
    CImageManager::Destroy();
    ruaDisplay::Destroy();
}

}  // namespace

// The real game through the headless driver from the title to the game
// screen: a new tribe named, the intro story, Skip All answered Yes, and a
// second start that goes straight to the begun game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/e2e_support.h"
#include "tests/support/temp_dir.h"

namespace {

std::string RunGame(const testing_support::TempDir& dir, const std::vector<std::string>& watch, int frames,
                    int* status) {
    std::string command = std::string(HL_DRIVER_PATH) + " --game --frames " + std::to_string(frames) + " --user '" +
                          dir.Path() + "' --shots '" + dir.Path() + "'";
    for (const std::string& w : watch) command += " --watch '" + w + "'";
    return e2e::Shell(command + " 2>/dev/null", status);
}

// The value of a "key value" line of the dump that follows the marker.
std::string ValueAfter(const std::string& out, const std::string& marker, const std::string& key) {
    const size_t at = out.find(marker);
    if (at == std::string::npos) return "";
    const size_t line = out.find("\n" + key + " ", at);
    if (line == std::string::npos) return "";
    const size_t from = line + key.size() + 2;
    return out.substr(from, out.find('\n', from) - from);
}

TEST(IntroRun, ANewTribeWatchesTheIntroSkipsItAndBeginsItsGame) {
    testing_support::TempDir dir;
    int status = -1;
    // The title comes at about frame 500; the name dialog and the question
    // fade in before they take keys.
    const std::string out = RunGame(dir,
                                    {"scene 1 click 400 333", "frame 620 key 65 65", "frame 625 key 78 110",
                                     "frame 630 key 65 97", "frame 640 key 13 13", "scene 14 dump",
                                     "frame 760 shot intro", "frame 770 click 696 558", "frame 830 shot question",
                                     "frame 840 key 13 13", "scene 0 dump", "frame 1000 close"},
                                    1100, &status);
    ASSERT_EQ(status, 0) << out;
    EXPECT_EQ(ValueAfter(out, "scene 14\n", "player_name"), "Ana") << out;
    EXPECT_EQ(ValueAfter(out, "scene 14\n", "start_time"), "0");
    EXPECT_EQ(ValueAfter(out, "scene 0\n", "settings.current_slot"), "1") << out;
    EXPECT_NE(ValueAfter(out, "scene 0\n", "start_time"), "0") << "leaving the intro begins the game";

    e2e::Picture intro, question;
    ASSERT_TRUE(e2e::ReadPng(dir.Path() + "intro.png", &intro)) << out;
    ASSERT_TRUE(e2e::ReadPng(dir.Path() + "question.png", &question)) << out;
    // The first page's picture stands at (10, 130) on the black page.
    const uint8_t* corner = intro.At(5, 590);
    EXPECT_LT(corner[0] + corner[1] + corner[2], 30) << "the page is black";
    const uint8_t* sea = intro.At(300, 320);
    EXPECT_GT(sea[2], 100) << "the sea of the first picture";
    // The question's box sits over the dimmed page.
    const uint8_t* box = question.At(400, 300);
    EXPECT_GT(box[0] + box[1] + box[2], 400) << "the pale question box";

    // Past the splash and the loading, where the title would come.
    const std::string again = RunGame(dir, {"frame 600 dump", "frame 700 close"}, 800, &status);
    ASSERT_EQ(status, 0) << again;
    EXPECT_EQ(ValueAfter(again, "[state]\n", "scene"), "0") << "a begun game goes straight to the game screen\n"
                                                             << again;
}

}  // namespace

// The village of a fresh game through the headless driver: the state dump
// lists the seven founders at their places, and the watch lines that jump
// the clock and drag the pointer are taken.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/e2e_support.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(VillageE2e, TheDumpListsTheFoundersOfANewGame) {
    testing_support::TempDir dir;
    // The title comes after the splash movie and its three pictures (16
    // seconds) and the loading screen: at about frame 500.
    std::string command = std::string(HL_DRIVER_PATH) + " --game --frames 900 --user '" + dir.Path() + "'" +
                          " --watch 'scene 1 jump 86400' --watch 'scene 1 drag 300 300 420 360'" +
                          " --watch 'frame 600 dump' --watch 'frame 601 close'";
    int status = -1;
    std::string out = e2e::Shell(command + " 2>/dev/null", &status);
    ASSERT_EQ(status, 0) << out;

    const std::regex line(R"(villager (\d+) name (\S+) sex ([01]) age (\d+) pos (\d+),(\d+) behavior -?\d+ label "[^"]*" health (\d+) skills \d+,\d+,\d+,\d+,(\d+) carried -?\d+ action \d+)");
    struct Founder {
        int x, y;
    };
    const Founder places[7] = {{1465, 814}, {1476, 775}, {1161, 700}, {1183, 750},
                               {1240, 840}, {1250, 840}, {1230, 810}};
    std::istringstream in(out);
    std::string text;
    std::vector<std::string> lines;
    while (std::getline(in, text))
        if (text.rfind("villager ", 0) == 0) lines.push_back(text);
    ASSERT_EQ(lines.size(), 7u) << out;
    int sexes[2] = {-1, -1};
    for (size_t i = 0; i < lines.size(); ++i) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(lines[i], m, line)) << lines[i];
        EXPECT_EQ(std::stoi(m[1]), static_cast<int>(i));
        EXPECT_EQ(std::stoi(m[5]), places[i].x) << lines[i];
        EXPECT_EQ(std::stoi(m[6]), places[i].y) << lines[i];
        EXPECT_EQ(std::stoi(m[7]), 90);
        if (i < 2) sexes[i] = std::stoi(m[3]);
        if (i == 2) {
            EXPECT_EQ(m[3], "1");
        }
        if (i == 3) {
            EXPECT_EQ(m[4], "60");
        }
        if (i == 0 || i == 6) {
            EXPECT_GE(std::stoi(m[8]), 20) << "the first and the last founder are builders";
        }
    }
    EXPECT_NE(sexes[0], sexes[1]) << "the first pair is a man and a woman";

    // The day away shows on the game clock.
    size_t at = out.find("game_clock ");
    ASSERT_NE(at, std::string::npos) << out;
    EXPECT_GE(std::stol(out.substr(at + 11)), 86400);
}

}  // namespace

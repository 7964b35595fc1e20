// The info screens as a new player meets them, through the headless driver
// on the real assets: every button and key of the game screen opens its
// screen (villager detail, technologies, overview map, collections, puzzles)
// and Done, Escape (and F1) come back; a name typed on the detail screen is
// kept over closing and starting again; a purchase raises the research
// levels of the state dump; a click on the map moves the dump's camera.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "engine/types.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/temp_dir.h"

namespace {

// The game screen's buttons and the screens' Done button, at their centres.
constexpr const char* kDetailButton = "737 505";
// Each value is x and y as text, joined straight after "click " to form a watch action, so it has
// to stay two plain numbers with one space between them.
constexpr const char* kTechButton = "119 467";
constexpr const char* kMapButton = "80 426";
constexpr const char* kCollectionsButton = "99 523";
constexpr const char* kPuzzlesButton = "139 378";
constexpr const char* kDoneButton = "69 580";
// Clicked from the map screen, where it leads to the title (scene 1) and not back to the game
// screen as Done does.
constexpr const char* kMenuButton = "202 580";
// Clicked while the puzzles screen is open, to go from there to the awards.
constexpr const char* kAwardsTab = "335 580";

// Saved games and screenshots share the test's folder, so a second call with the same dir starts
// from what the first one left. Each watch line is wrapped in single quotes for the shell and must
// not contain one itself. A run without a close line goes on to the frame limit, so frames has to
// lie beyond the last watched frame.
std::string RunDriver(const testing_support::TempDir& dir, const std::vector<std::string>& watch, int frames, int* status) {
    std::string command = std::string(HL_DRIVER_PATH) + " --game --frames " + std::to_string(frames) + " --user '" +
                          dir.Path() + "' --shots '" + dir.Path() + "'";
    for (const std::string& w : watch) command += " --watch '" + w + "'";
    return e2e::Shell(command + " 2>/dev/null", status);
}

// The newline in front ties the match to a whole key at the start of a line, so "scene" is not
// found inside a longer key. The name goes into the pattern unescaped. A missing key gives -1000,
// which no test here expects as a value.
int Field(const std::string& dump, const std::string& name) {
    std::smatch m;
    if (!std::regex_search(dump, m, std::regex("\n" + name + " (-?\\d+)"))) return -1000;
    return std::stoi(m[1]);
}

// Reads the slot from the view line. There -1 is a real value for no selection, so a missing line
// gives -1000 instead.
int Selected(const std::string& dump) {
    std::smatch m;
    if (!std::regex_search(dump, m, std::regex(R"(selected (-?\d+))"))) return -1000;
    return std::stoi(m[1]);
}

ruaPoint CameraOf(const std::string& dump) {
    std::smatch m;
    if (!std::regex_search(dump, m, std::regex(R"(camera (-?\d+),(-?\d+))"))) return ruaPoint(-1000, -1000);
    return ruaPoint(std::stoi(m[1]), std::stoi(m[2]));
}

// The name may be empty, since \S* also matches nothing; "?" therefore means that the slot has no
// villager line, not that the villager is nameless.
std::string NameOf(const std::string& dump, int slot) {
    std::smatch m;
    if (!std::regex_search(dump, m, std::regex("villager " + std::to_string(slot) + " name (\\S*) sex"))) return "?";
    return m[1];
}

TEST(InfoScreensE2e, EveryButtonAndKeyOpensItsScreenAndDoneOrEscapeComesBack) {
    testing_support::TempDir dir;
    struct Step {
        // The part of a watch line that follows its frame number.
        std::string action;
        int scene;  // the scene state ten frames later
    };
    // The steps form a chain: every second one returns to the game screen, where the next opening
    // starts, so one failed return upsets those after it. The last pair ends on the title instead.
    // Letter keys give the key code and then the character typed, as in 68 and 100 for D and d; F1
    // types none and has only its code, 112.
    const std::vector<Step> steps = {
        {std::string("click ") + kDetailButton, 5}, {std::string("click ") + kDoneButton, 0},
        {"key 68 100", 5},                          {"key 27 27", 0},
        {std::string("click ") + kTechButton, 4},   {std::string("click ") + kDoneButton, 0},
        {"key 84 116", 4},                          {"key 27 27", 0},
        {"key 84 116", 4},                          {"key 112", 0},
        {std::string("click ") + kMapButton, 3},    {std::string("click ") + kDoneButton, 0},
        {"key 77 109", 3},                          {"key 27 27", 0},
        {std::string("click ") + kCollectionsButton, 16}, {std::string("click ") + kDoneButton, 0},
        {"key 67 99", 16},                          {"key 27 27", 0},
        {"key 67 99", 16},                          {"key 112", 0},
        {std::string("click ") + kPuzzlesButton, 15}, {std::string("click ") + kDoneButton, 0},
        {"key 80 112", 15},                         {"key 27 27", 0},
        {"key 80 112", 15},                         {"key 112", 0},
        {"key 77 109", 3},                          {std::string("click ") + kMenuButton, 1},
    };
    std::vector<std::string> watch = {"scene 1 enter 0"};
    // The title comes at about frame 500, so by 640 the village has been entered. Step i then acts
    // at 640 + 20i and is dumped ten frames later, still ten frames ahead of the next action.
    int frame = 640;
    for (const Step& s : steps) {
        watch.push_back("frame " + std::to_string(frame) + " " + s.action);
        watch.push_back("frame " + std::to_string(frame + 10) + " dump");
        frame += 20;
    }
    // Falls in the third step: D is pressed at frame 680 and Escape follows at 700, so the detail
    // screen is open at 690.
    watch.push_back("frame 690 shot detail");
    int status = -1;
    std::string out = RunDriver(dir, watch, frame + 10, &status);
    ASSERT_EQ(status, 0) << out;
    std::vector<std::string> dumps = e2e::Dumps(out);
    ASSERT_EQ(dumps.size(), steps.size()) << out;
    // Dumps come out in frame order, so dump i belongs to step i; the size check above keeps the
    // indexing in range.
    for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(Field(dumps[i], "scene"), steps[i].scene) << steps[i].action;

    // The detail screen draws its villager: the portrait niche holds more
    // than its sky.
    e2e::Picture shot;
    ASSERT_TRUE(e2e::ReadPng(dir.Path() + "/detail.png", &shot));
    int skin = 0;
    for (int y = 190; y < 320; y += 2)
        for (int x = 60; x < 180; x += 2) {
            const uint8_t* p = shot.At(x, y);
            // Warm pixels, with red more than 40 above blue, stand for the villager; the bluish
            // sky does not count.
            if (p[0] > p[2] + 40) ++skin;
        }
    EXPECT_GT(skin, 30);
}

TEST(InfoScreensE2e, ANameTypedOnTheDetailScreenIsKeptOverARestart) {
    testing_support::TempDir dir;
    // A named player (Play, "Tala", Enter) whose game is saved on closing.
    std::vector<std::string> watch = {"frame 560 click 370 335", "frame 610 key 84 84", "frame 612 key 65 97",
                                      "frame 614 key 76 108",    "frame 616 key 65 97", "frame 620 key 13 13",
                                      "scene 14 enter 0",        "frame 720 key 68 100", "frame 730 dump"};
    int frame = 740;
    // Clears the old name first, with more presses than it is expected to need. They take frames
    // 740 to 786, and the three letters follow at 788, 790 and 792.
    for (int i = 0; i < 24; ++i, frame += 2) watch.push_back("frame " + std::to_string(frame) + " key 8");
    for (const char* key : {"key 78 78", "key 79 111", "key 65 97"}) {
        watch.push_back("frame " + std::to_string(frame) + " " + key);
        frame += 2;
    }
    // Escape comes at frame 798 and the dump at 804, once the game screen is back.
    watch.push_back("frame " + std::to_string(frame + 4) + " key 27 27");
    watch.push_back("frame " + std::to_string(frame + 10) + " dump");
    int status = -1;
    std::string first = RunDriver(dir, watch, frame + 20, &status);
    ASSERT_EQ(status, 0) << first;
    std::vector<std::string> before = e2e::Dumps(first);
    ASSERT_EQ(before.size(), 2u) << first;
    ASSERT_EQ(Field(before[0], "scene"), 5) << before[0];
    // The slot is taken from the dump because the test does not choose whom the detail screen
    // opens on; the same slot is looked up after the restart.
    const int slot = Selected(before[0]);
    ASSERT_GE(slot, 0) << before[0];
    EXPECT_EQ(Field(before[1], "scene"), 0);
    EXPECT_EQ(NameOf(before[1], slot), "Noa") << before[1];

    // The next start, on to the game screen.
    std::string second = RunDriver(dir, {"frame 650 enter 0", "frame 660 dump"}, 670, &status);
    ASSERT_EQ(status, 0) << second;
    std::vector<std::string> after = e2e::Dumps(second);
    ASSERT_EQ(after.size(), 1u) << second;
    EXPECT_EQ(NameOf(after[0], slot), "Noa") << after[0];
}

TEST(InfoScreensE2e, APurchaseShowsInTheResearchLine) {
    testing_support::TempDir dir;
    int status = -1;
    // Medicine's Buy, then Nature's, whose confirmation Enter answers.
    std::string out = RunDriver(dir,
                          {"scene 1 enter 0", "frame 640 key 84 116", "frame 650 points 60000", "frame 655 dump",
                           "frame 656 shot before", "frame 660 click 257 230", "frame 680 click 440 520",
                           "frame 700 key 13 13", "frame 720 dump", "frame 760 shot after"},
                          770, &status);
    ASSERT_EQ(status, 0) << out;
    std::vector<std::string> dumps = e2e::Dumps(out);
    ASSERT_EQ(dumps.size(), 2u) << out;
    EXPECT_NE(dumps[0].find("\nresearch 1,1,1,1,1,0,0\n"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[1].find("\nresearch 1,2,1,1,1,1,0\n"), std::string::npos) << dumps[1];
    // Both prices are taken once each, leaving 47500.
    EXPECT_EQ(Field(dumps[1], "tech_points"), 60000 - 8000 - 4500);
    EXPECT_EQ(Field(dumps[1], "scene"), 4);

    // Medicine's second picture and Nature's first have faded in.
    e2e::Picture before, after;
    ASSERT_TRUE(e2e::ReadPng(dir.Path() + "/before.png", &before));
    ASSERT_TRUE(e2e::ReadPng(dir.Path() + "/after.png", &after));
    // Compares one pixel in both shots by the summed change of its three channels; more than 40
    // counts as a different picture.
    auto differs = [&](int x, int y) {
        const uint8_t *a = before.At(x, y), *b = after.At(x, y);
        return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 40;
    };
    // The two points work out to (132, 168) and (387, 402).
    EXPECT_TRUE(differs(17 + 95 + 20, 158 + 10));
    EXPECT_TRUE(differs(367 + 20, 146 + 2 * 118 + 20));
}

TEST(InfoScreensE2e, AMapClickMovesTheCameraAndTheMapCollectionsPuzzlesAndAwardsDraw) {
    testing_support::TempDir dir;
    int status = -1;
    std::string out = RunDriver(dir,
                                {"scene 1 enter 0", "frame 640 dump", "frame 641 key 77 109", "frame 660 shot overview",
                                 "frame 670 click 400 273", "frame 681 shot fade", "frame 700 dump",
                                 "frame 710 key 67 99", "frame 730 shot collections", "frame 735 key 27 27",
                                 "frame 740 key 80 112", "frame 760 shot puzzles",
                                 std::string("frame 765 click ") + kAwardsTab, "frame 785 shot awards"},
                                790, &status);
    ASSERT_EQ(status, 0) << out;
    std::vector<std::string> dumps = e2e::Dumps(out);
    ASSERT_EQ(dumps.size(), 2u) << out;
    // Makes sure the camera does not start at the target, so that the later match proves the click
    // moved it.
    EXPECT_NE(CameraOf(dumps[0]), ruaPoint(524, 782)) << dumps[0];
    // World (1024, 1024) at the view's centre (500, 242), back on the game screen.
    EXPECT_EQ(Field(dumps[1], "scene"), 0);
    // The camera is the view's top left corner: 1024 - 500 = 524 and 1024 - 242 = 782.
    EXPECT_EQ(CameraOf(dumps[1]), ruaPoint(524, 782)) << dumps[1];

    std::vector<e2e::Picture> shots(5);
    // In the order of shots; the loops below use the index for both.
    const char* names[] = {"overview", "fade", "collections", "puzzles", "awards"};
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(e2e::ReadPng(dir.Path() + "/" + names[i] + ".png", &shots[i])) << names[i];
    auto brightness = [](const e2e::Picture& p, int x, int y) {
        const uint8_t* c = p.At(x, y);
        return c[0] + c[1] + c[2];
    };
    // The island's meadows in the map's middle; then the same place fading
    // toward white.
    const uint8_t* meadow = shots[0].At(300, 300);
    EXPECT_GT(meadow[1], meadow[2] + 30);
    EXPECT_GT(brightness(shots[1], 300, 300), brightness(shots[0], 300, 300) + 90);
    // Each screen its own picture: they differ over most of their middle.
    for (int a = 2; a < 5; ++a)
        for (int b = a + 1; b < 5; ++b) {
            // Compares 40 rows of 60 points, 2400 in all. Each comparison adds 1 when the
            // brightness sums, which run from 0 to 765, are more than 60 apart.
            int differ = 0;
            for (int y = 100; y < 500; y += 10)
                for (int x = 100; x < 700; x += 10) differ += std::abs(brightness(shots[a], x, y) - brightness(shots[b], x, y)) > 60;
            EXPECT_GT(differ, 500) << names[a] << " " << names[b];
        }
}

}  // namespace

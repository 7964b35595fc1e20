/*
 * Runs the driver as a child process through the shell and judges it by its exit status, its
 * printed output and the screenshots it leaves. The demo tests write a script file into a
 * temporary folder and pass its path, while the game test gives its commands as --watch arguments
 * tied to a scene or a frame. Script times are not frame numbers: a key at 300 is seen by the
 * sixth frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/driver/demo_app.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/temp_dir.h"

namespace {

// The screenshot's pixel as the RGB565 colour it came from.
uint16_t Rgb565(const e2e::Picture& p, int x, int y) {
    // Only the top 5, 6 and 5 bits of red, green and blue are kept, so the low bits of the 8-bit
    // channels cannot upset the comparison. Pure red gives 255 >> 3 = 31, shifted up by 11 to
    // 0xF800.
    const uint8_t* c = p.At(x, y);
    return static_cast<uint16_t>(((c[0] >> 3) << 11) | ((c[1] >> 2) << 5) | (c[2] >> 3));
}

}  // namespace

TEST(DriverRun, RunsTheDemoHeadlessWithAScriptAndWritesScreenshots) {
    testing_support::TempDir dir;
    // The shots are timed around the clicks: "before" at 250 precedes the first press, and "after"
    // at 450 falls between the first release and the second press.
    testing_support::WriteText(dir.Path() + "script.txt",
                               "# the pointer comes in, clicks once, then once more\n"
                               "200 move 300 200\n"
                               "250 shot before\n"
                               "300 down 300 200\n"
                               "330 up 300 200\n"
                               "400 move 500 400\n"
                               "450 shot after\n"
                               "500 down 500 400\n"
                               "530 up 500 400\n");
    int status = -1;
    std::string out = e2e::Shell(std::string(HL_DRIVER_PATH) + " --frames 30 --script " + dir.Path() +
                                     "script.txt --shots " + dir.Path(), &status);
    // A refused script exits with 2 as well, so it is the frame count and the pictures that show
    // the demo really ran.
    EXPECT_EQ(status, 2) << "the demo's result is its number of clicks\n" << out;
    EXPECT_NE(out.find("frames 30\n"), std::string::npos) << out;

    e2e::Picture before, after;
    // At() does no bounds check, so a picture that failed to load must stop the test before its
    // pixels are read.
    ASSERT_TRUE(e2e::ReadPng(dir.Path() + "before.png", &before)) << out;
    ASSERT_TRUE(e2e::ReadPng(dir.Path() + "after.png", &after)) << out;
    ASSERT_EQ(before.width, 800);
    ASSERT_EQ(before.height, 600);
    EXPECT_EQ(Rgb565(before, 305, 205), hl_driver::kDemoSquareYellow) << "square under the pointer, no click yet";
    EXPECT_EQ(Rgb565(after, 505, 405), hl_driver::kDemoSquareRed) << "after one click";
    // The background colour depends on the row alone, hence the single argument; 599 below is the
    // last of the 600 rows.
    EXPECT_EQ(Rgb565(after, 305, 205), hl_driver::DemoBackground(205)) << "the square moved away";
    EXPECT_EQ(Rgb565(after, 10, 599), hl_driver::DemoBackground(599));
}

TEST(DriverRun, RejectsAMalformedScript) {
    testing_support::TempDir dir;
    // The move lacks its second coordinate.
    testing_support::WriteText(dir.Path() + "bad.txt", "100 move 3\n");
    int status = -1;
    e2e::Shell(std::string(HL_DRIVER_PATH) + " --script " + dir.Path() + "bad.txt 2>/dev/null", &status);
    EXPECT_EQ(status, 2);
    testing_support::WriteText(dir.Path() + "escape.txt", "100 shot ../outside\n");
    e2e::Shell(std::string(HL_DRIVER_PATH) + " --script " + dir.Path() + "escape.txt 2>/dev/null", &status);
    EXPECT_EQ(status, 2) << "screenshots stay in their folder";
}

TEST(DriverRun, EscapeEndsTheDemo) {
    testing_support::TempDir dir;
    testing_support::WriteText(dir.Path() + "s.txt", "300 key 27\n");
    int status = -1;
    std::string out = e2e::Shell(std::string(HL_DRIVER_PATH) + " --script " + dir.Path() + "s.txt", &status);
    // No click was made, so the demo's result is 0.
    EXPECT_EQ(status, 0);
    EXPECT_NE(out.find("frames 6\n"), std::string::npos) << "the frame whose pump saw the key was the last\n" << out;
}

// The game's clock as the driver moves it: on, then set back; and an island
// event made due comes up as the event popup with its buttons.
TEST(DriverRun, SetsTheGameClockBackAndMakesAnIslandEventDue) {
    testing_support::TempDir dir;
    int status = -1;
    // Each change is given some frames to take effect before its dump: 600 to 640, 650 to 690, and
    // 700 to 790 for the popup.
    const std::string out = e2e::Shell(std::string(HL_DRIVER_PATH) + " --game --frames 800 --user '" + dir.Path() +
                                           "' --watch 'scene 1 enter 0' --watch 'frame 600 jump 600'" +
                                           " --watch 'frame 640 dump' --watch 'frame 650 jump -300'" +
                                           " --watch 'frame 690 dump' --watch 'frame 700 event'" +
                                           " --watch 'frame 790 dump' 2>/dev/null",
                                       &status);
    ASSERT_EQ(status, 0) << out;
    const std::vector<std::string> dumps = e2e::Dumps(out);
    ASSERT_EQ(dumps.size(), 3u) << out;
    auto number = [](const std::string& dump, const std::string& key) {
        // The leading line break ties the key to the start of a line, and the 2 added below skips
        // that break and the blank after the key. A missing key gives -1, which fails the first
        // check on the clock.
        const size_t at = dump.find("\n" + key + " ");
        return at == std::string::npos ? -1L : std::stol(dump.substr(at + key.size() + 2));
    };
    const long on = number(dumps[0], "game_clock"), back = number(dumps[1], "game_clock");
    EXPECT_GE(on, 600) << dumps[0];
    // The clock runs on between the dumps, so a range is checked: if the first reads 610, the
    // second must lie from 310 to 609.
    EXPECT_GE(back, on - 300) << dumps[1];
    EXPECT_LT(back, on) << "set back by 300 s, then 50 frames on";
    // With the count still 0 here, the 1 in the last dump must have come after frame 690.
    EXPECT_NE(dumps[1].find("island_events next 916 count 0"), std::string::npos) << dumps[1];
    EXPECT_NE(dumps[2].find("count 1\n"), std::string::npos) << dumps[2];
    // PutRect writes "ok" only for a visible button, so this match also shows that the button is
    // up.
    EXPECT_NE(dumps[2].find("\ndialog event choice 0 ok "), std::string::npos) << dumps[2];
    EXPECT_NE(dumps[2].find("\ndialog_title "), std::string::npos) << dumps[2];
}

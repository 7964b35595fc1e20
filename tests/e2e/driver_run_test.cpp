#include <gtest/gtest.h>

#include "tests/driver/demo_app.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/temp_dir.h"

namespace {

// The screenshot's pixel as the RGB565 colour it came from.
uint16_t Rgb565(const e2e::Picture& p, int x, int y) {
    const uint8_t* c = p.At(x, y);
    return static_cast<uint16_t>(((c[0] >> 3) << 11) | ((c[1] >> 2) << 5) | (c[2] >> 3));
}

}  // namespace

TEST(DriverRun, RunsTheDemoHeadlessWithAScriptAndWritesScreenshots) {
    testing_support::TempDir dir;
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
    EXPECT_EQ(status, 2) << "the demo's result is its number of clicks\n" << out;
    EXPECT_NE(out.find("frames 30\n"), std::string::npos) << out;

    e2e::Picture before, after;
    ASSERT_TRUE(e2e::ReadPng(dir.Path() + "before.png", &before)) << out;
    ASSERT_TRUE(e2e::ReadPng(dir.Path() + "after.png", &after)) << out;
    ASSERT_EQ(before.width, 800);
    ASSERT_EQ(before.height, 600);
    EXPECT_EQ(Rgb565(before, 305, 205), hl_driver::kDemoSquareYellow) << "square under the pointer, no click yet";
    EXPECT_EQ(Rgb565(after, 505, 405), hl_driver::kDemoSquareRed) << "after one click";
    EXPECT_EQ(Rgb565(after, 305, 205), hl_driver::DemoBackground(205)) << "the square moved away";
    EXPECT_EQ(Rgb565(after, 10, 599), hl_driver::DemoBackground(599));
}

TEST(DriverRun, RejectsAMalformedScript) {
    testing_support::TempDir dir;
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
    EXPECT_EQ(status, 0);
    EXPECT_NE(out.find("frames 6\n"), std::string::npos) << "the frame whose pump saw the key was the last\n" << out;
}

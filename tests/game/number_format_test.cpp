// The one formatter for texts that take numbers: it fills what it may and
// shows the rest as text, however a localised text is written.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/number_format.h"

namespace {

TEST(NumberFormat, FillsIntegerConversionsAndShowsTheRestAsText) {
    struct Case {
        const char* format;
        std::vector<int> numbers;
        const char* shown;
    };
    const Case cases[] = {
        {"Still need %d additional herbs!", {2}, "Still need 2 additional herbs!"},
        {"This potion will evaporate in %dm %02ds", {2, 5}, "This potion will evaporate in 2m 05s"},
        {"%i, %+d, %-4d|, % d, %03d", {-3, 4, 7, 8, 9}, "-3, +4, 7   |,  8, 009"},
        {"%d%% done", {50}, "50% done"},
        {"That tree has no fruit now.", {7}, "That tree has no fruit now."},
        {"", {1}, ""},
        // More conversions than numbers: the rest stay as written.
        {"%d and %d", {1}, "1 and %d"},
        {"%d", {}, "%d"},
        // Other conversions are the text's own characters, never arguments.
        {"%s has %d", {3}, "%s has 3"},
        {"%n%x%5.2d%ld%*d%c", {1, 2, 3}, "%n%x%5.2d%ld%*d%c"},
        {"%1000d", {1}, "%1000d"},
        {"ends in %", {1}, "ends in %"},
        {"%%d", {1}, "%d"},
    };
    for (const Case& c : cases) {
        char out[260];
        EXPECT_STREQ(FormatNumbers(out, sizeof out, c.format, c.numbers.data(), static_cast<int>(c.numbers.size())), c.shown) << c.format;
    }
}

TEST(NumberFormat, NeverWritesPastItsBuffer) {
    char out[8];
    std::memset(out, 'x', sizeof out);
    EXPECT_STREQ(FormatNumbers(out, 5, "abcdefgh", {}), "abcd");
    EXPECT_EQ(out[5], 'x');
    EXPECT_STREQ(FormatNumbers(out, 6, "n=%d", {123456}), "n=123");
    EXPECT_STREQ(FormatNumbers(out, 1, "%d", {1}), "");
    out[0] = 'y';
    FormatNumbers(out, 0, "%d", {1});
    EXPECT_EQ(out[0], 'y') << "no room, nothing written";
    EXPECT_STREQ(FormatNumbers(out, sizeof out, nullptr, {1}), "");
    char wide[260];
    EXPECT_EQ(std::string(FormatNumbers(wide, sizeof wide, "%999d", {1})).size(), 259u);
}

}  // namespace

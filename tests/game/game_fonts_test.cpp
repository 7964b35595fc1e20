/*
 * Checks the two bitmap fonts in two steps: first their glyph tables as plain data, then loading
 * and drawing them on a 16-bit display. ExpectRows holds both tables to one layout and to a few
 * quoted glyph positions. The drawing test sets up log, game and display before it constructs the
 * fonts, then leaves a PNG sheet to be judged by eye.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/display.h"
#include "engine/game.h"
#include "engine/log.h"
#include "fonts/glyph_tables.h"
#include "game/game_fonts.h"
#include "platform/gfx/png_writer.h"
#include "platform/gfx/surface.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_game.h"

namespace {

// One quoted glyph: its character code and its left and right edges in the row.
struct Row {
    int code, left, right;
};

template <size_t N>
void ExpectRows(const int32_t (&table)[N][5], int height, int rowEnd, std::initializer_list<Row> quoted) {
    // There are 190 glyphs and a closing row whose code is 0, so the loops below stop one short of
    // N.
    ASSERT_EQ(N, 191u);
    EXPECT_EQ(table[N - 1][0], 0);
    for (size_t i = 0; i + 1 < N; ++i) {
        // Rows 0 to 94 hold codes 33 to 127, row 95 the space, and rows 96 to 189 codes 162 to
        // 255. Row 96, for example, gives 162 + 96 - 96 = 162.
        int expectedCode = i < 95 ? 33 + static_cast<int>(i) : i == 95 ? 32 : 162 + static_cast<int>(i) - 96;
        EXPECT_EQ(table[i][0] & 255, expectedCode) << i;
        // Each glyph starts where the one before it ends, so a single wrong width shifts the rest
        // and fails here.
        EXPECT_EQ(table[i][1], i == 0 ? 0 : table[i - 1][3]) << "side by side at " << i;
        EXPECT_EQ(table[i][2], 0);
        EXPECT_EQ(table[i][4], height);
    }
    EXPECT_EQ(table[N - 2][3], rowEnd);
    for (const Row& r : quoted) {
        bool found = false;
        for (size_t i = 0; i + 1 < N; ++i)
            if ((table[i][0] & 255) == r.code) {
                found = true;
                EXPECT_EQ(table[i][1], r.left) << r.code;
                EXPECT_EQ(table[i][3], r.right) << r.code;
            }
        // Catches a quoted code that no row has, which would otherwise pass without any
        // comparison.
        EXPECT_TRUE(found) << r.code;
    }
}

TEST(GameFonts, GlyphTablesHoldTheFixedRows) {
    ExpectRows(kArialBoldGlyphRow, 20, 1940,
               {{'!', 0, 5}, {'"', 5, 14}, {'A', 295, 308}, {'a', 657, 667}, {'W', 566, 583}, {' ', 955, 960},
                {255, 1930, 1940}});
    ExpectRows(kBurweed27GlyphRow, 27, 2364,
               {{'!', 0, 7}, {'A', 336, 353}, {'a', 794, 805}, {'W', 651, 676}, {' ', 1166, 1173},
                {255, 2347, 2364}});
}

// The game object of the built game folder's pictures.
class BuiltGame : public testing_support::TestGame {
public:
    BuiltGame() {
        // Without the variable the folder is looked up under the current directory.
        const char* build = std::getenv("HL_BUILD_DIR");
        imagesFolder = std::string(build ? build : ".") + "/game/images/";
    }
};

// Loads both generated fonts and writes a sample sheet for a look.
TEST(GameFonts, BothFontsLoadAndDraw) {
    testing_support::UserDataDir home;
    ruaLog::Create((home.Path() + "log.txt").c_str(), false);
    BuiltGame game;
    ruaDisplay* display = ruaDisplay::Create(800, 600, "fonts", true, 16);
    plat::Surface16* buffer = display->GetBackBuffer();
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) buffer->Row(y)[x] = static_cast<uint16_t>((y / 4) << 11 | (y / 10) << 5 | 10);
    CArialBoldFont arial;
    CBurweed27Font burweed;
    ASSERT_TRUE(arial.HasImage());
    ASSERT_TRUE(burweed.HasImage());
    EXPECT_EQ(arial.GetLineHeight(), 20);
    EXPECT_EQ(burweed.GetLineHeight(), 27);
    ruaRect r;
    // The widths follow from the table: 'A' runs from 295 to 308, which is 13, and the other
    // font's 'W' from 651 to 676, which is 25.
    EXPECT_EQ(arial.LookupGlyph('A', r).GetWidth(), 13);
    EXPECT_EQ(burweed.LookupGlyph('W', r).GetWidth(), 25);

    const char* lines[] = {"Hamletta - The Undervale", "The quick brown fox jumps over the lazy dog.",
                           "0123456789 !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~",
                           "\xff \xe9 \xf1 \xdf \xc9  \xe0\xe1\xe2\xe3\xe4\xe5 \xc0\xc1\xc2\xc3\xc4\xc5 \xa3\xa9\xbf"};
    int y = 20;
    for (const char* line : lines) {
        display->DrawText(line, 20, y, ruaColor(255, 255, 255, 255), &burweed);
        // The steps of 34 and, further down, 26 exceed the line heights of 27 and 20, so the lines
        // don't overlap.
        y += 34;
    }
    for (const char* line : lines) {
        display->DrawText(line, 20, y, ruaColor(255, 230, 120, 255), &arial);
        y += 26;
    }
    display->DrawParagraph(
        "Villagers learn by doing. Drag a villager onto the fire, the garden or the beach, and watch what "
        "they pick up. An old hand teaches faster than a book, but books last longer.",
        20, y + 10, 500, ruaColor(40, 20, 10, 255), &arial, false);
    const char* build = std::getenv("HL_BUILD_DIR");
    // The sheet is written while the display, whose back buffer it reads, still exists.
    EXPECT_EQ(plat::WritePng(*buffer, std::string(build ? build : ".") + "/font_sample.png"), 0);
    ruaDisplay::Destroy();
    ruaLog::Destroy();
}

}  // namespace

/*
 * Checks how fonts find, measure, wrap and draw glyphs and how paragraphs are placed, with a solid
 * white picture so that glyphs show as blocks. The glyph table gives positions along one long row,
 * which the font folds onto the picture's lines; measuring and wrapping add up the widths, and
 * drawing tests compare rows of lit pixels with strings. The log and the game must exist before
 * Load, which looks in the game's images folder and logs a missing picture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/display.h"
#include "engine/font.h"
#include "engine/game.h"
#include "engine/log.h"
#include "platform/gfx/surface.h"
#include "tests/platform/gfx_fixtures.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_game.h"

namespace {

class FontGame : public testing_support::TestGame {
public:
    explicit FontGame(std::string folder) : TestGame(64, 32) { imagesFolder = std::move(folder); }
};

// A 64 x 11 picture, opaque white everywhere, so each glyph draws as a solid
// block. Glyphs 4 wide (a, b, c), a space 2 wide, a zero-width 'z' and a
// 51-wide 'w' that crosses the right edge and folds onto the second line.
class FontTest : public ::testing::Test {
protected:
    void SetUp() override {
        images = home.Path() + "images/";
        std::filesystem::create_directories(images);
        logPath = home.Path() + "ruaLog.txt";
        ruaLog::Create(logPath.c_str(), false)->SetTimestamps(false);
        game = std::make_unique<FontGame>(images);
        gfx_fixtures::WriteBytes(images + "testfont.png",
                                 gfx_fixtures::PngBytes(64, 11, [](int, int) { return gfx_fixtures::Rgba{255, 255, 255, 255}; }));
        ASSERT_TRUE(font.Load("testfont", glyphs, 0));
    }
    // Takes things down in the reverse of their making: the display, which the drawing tests
    // create last, then the game, then the log.
    void TearDown() override {
        ruaDisplay::Destroy();
        game.reset();
        ruaLog::Destroy();
    }

    testing_support::UserDataDir home;
    std::string images;
    std::string logPath;
    std::unique_ptr<FontGame> game;
    // Code, left, top, right and bottom, ended by a record with code 0. 'w' runs from 14 to 65,
    // one pixel past the picture's width of 64.
    ruaGlyphRecord glyphs[7] = {{'a', 0, 0, 4, 5},   {'b', 4, 0, 8, 5},    {'c', 8, 0, 12, 5}, {' ', 12, 0, 14, 5},
                                {'z', 14, 0, 14, 5}, {'w', 14, 0, 65, 5}, {0, 0, 0, 0, 0}};
    ruaFont font;
};

TEST_F(FontTest, RowFoldsOntoThePicturesLines) {
    ruaRect r;
    font.LookupGlyph('c', r);
    EXPECT_EQ(r, ruaRect(8, 0, 12, 5));
    font.LookupGlyph('w', r);
    EXPECT_EQ(r, ruaRect(0, 6, 51, 11)) << "crossing the edge: next line at x = 0, line height + 1 lower";

    // A glyph that ends exactly at the right edge stays on its line.
    ruaGlyphRecord edge[] = {{'a', 0, 0, 60, 5}, {'b', 60, 0, 64, 5}, {'c', 64, 0, 70, 5}, {0, 0, 0, 0, 0}};
    ruaFont other;
    ASSERT_TRUE(other.Load("testfont.png", edge, 0));
    EXPECT_EQ(other.LookupGlyph('b', r), ruaRect(60, 0, 64, 5));
    EXPECT_EQ(other.LookupGlyph('c', r), ruaRect(0, 6, 6, 11));
}

TEST_F(FontTest, LookupOfMissingWideAndNegativeCodes) {
    ruaRect r;
    EXPECT_EQ(font.LookupGlyph('q', r), ruaRect(0, 0, 4, 5)) << "absent: the first glyph";
    // 0x8002 & 0x7FFF is 2, the record of 'c'; 258 is past the six records.
    EXPECT_EQ(font.LookupGlyph(0x8002, r), ruaRect(8, 0, 12, 5)) << "256 and up index records by code & 0x7FFF";
    EXPECT_EQ(font.LookupGlyph(258, r), ruaRect(0, 0, 4, 5)) << "an index past the table: record 0";
    EXPECT_EQ(font.LookupGlyph(static_cast<signed char>('b'), r), ruaRect(4, 0, 8, 5));
}

TEST_F(FontTest, Measuring) {
    EXPECT_EQ(font.GetTextWidth(""), 0);
    EXPECT_EQ(font.GetTextWidth("a"), 4);
    EXPECT_EQ(font.GetTextWidth(u"ab"), 8);
    font.SetSpacing(1);
    // The first line is 4 + 1 + 4 = 9; in the next check 'z' adds its width of 0 and another 1.
    EXPECT_EQ(font.GetTextWidth("ab\nc"), 9) << "widest line, no spacing after its last glyph";
    EXPECT_EQ(font.GetTextWidth("azb"), 10) << "a zero-width glyph still takes its spacing here";
    font.SetSpacing(0);
    EXPECT_EQ(font.GetTextHeight("a\n\nb"), 15);
    EXPECT_EQ(font.GetTextHeight(static_cast<const char*>(nullptr)), 5);
    // Wrapping gives two lines, "a " and "b", and the paragraph end counts as a third: 3 * 5 = 15.
    EXPECT_EQ(font.GetWrappedTextHeight("a\n\nb", 100), 15) << "a paragraph end adds a line";
    EXPECT_EQ(font.GetWrappedTextHeight("", 100), 5);

    ruaFont empty;
    EXPECT_EQ(empty.GetTextWidth("abc"), 0);
    char line[8];
    EXPECT_EQ(empty.WrapLine("abc", line, sizeof(line), 8, 100, nullptr), nullptr);
}

TEST_F(FontTest, WrapLineRules) {
    // Worked case: "ab c" in a width of 9 breaks, as ab takes 8 and the space and c would bring it
    // to 14. A width of 0 still puts one word on a line, so wrapping moves on even when nothing
    // fits.
    struct Case {
        const char* text;
        int width;
        std::vector<std::string> lines;
        std::vector<bool> paragraphEnds;
    } cases[] = {
        {"ab c", 9, {"ab", "c"}, {false, false}},
        {"a\nb", 100, {"a b"}, {false}},
        {"a\n\nb", 100, {"a ", "b"}, {true, false}},  // the first newline already became a space
        {"  a   b", 100, {"a b"}, {false}},
        {"abc a", 5, {"abc", "a"}, {false, false}},  // an overlong word overflows on its own line
        {"a b c", 0, {"a", "b", "c"}, {false, false, false}},
    };
    for (const Case& c : cases) {
        const char* p = c.text;
        std::vector<std::string> lines;
        std::vector<bool> ends;
        // WrapLine returns where the next line starts, and the text's end stops the loop. The two
        // assertions guard it: null could not be read from, and an unmoved pointer would loop for
        // ever.
        while (*p) {
            char line[32];
            bool end = false;
            const char* next = font.WrapLine(p, line, sizeof(line), 31, c.width, &end);
            ASSERT_NE(next, nullptr);
            ASSERT_NE(next, p) << c.text;
            lines.push_back(line);
            ends.push_back(end);
            p = next;
        }
        EXPECT_EQ(lines, c.lines) << c.text;
        EXPECT_EQ(ends, c.paragraphEnds) << c.text;
    }
    // The output buffer's size bounds the line whatever max says.
    char small[3];
    const char* next = font.WrapLine("abcabc", small, sizeof(small), 200, 1000, nullptr);
    EXPECT_STREQ(small, "ab");
    EXPECT_NE(next, nullptr);
}

TEST_F(FontTest, ColouredCopiesShareRgb) {
    plat::SurfaceRGBA* white = font.GetColouredSurface(ruaColor(255, 255, 255, 0));
    plat::SurfaceRGBA* a = font.GetColouredSurface(ruaColor(10, 20, 30, 255));
    plat::SurfaceRGBA* b = font.GetColouredSurface(ruaColor(10, 20, 30, 128));
    EXPECT_NE(white, a);
    EXPECT_EQ(a, b);
    // The surface packs red in 5 bits, green in 6 and blue in 5 above an alpha byte: 10, 20 and 30
    // become 1, 5 and 3. The alpha is the picture's own 255, not the colour's, which is why a and
    // b can share one surface.
    uint32_t rgb = (10u >> 3) << 27 | (20u >> 2) << 21 | (30u >> 3) << 16;
    EXPECT_EQ(a->Pixels()[0], rgb | 255u);
}

class TextDrawTest : public FontTest {
protected:
    // FontTest goes first because it makes the game and the font; clearing the buffer to 0 is what
    // lets Lit take any other value as drawn.
    void SetUp() override {
        FontTest::SetUp();
        display = ruaDisplay::Create(64, 32, "t", true, 16);
        buffer = display->GetBackBuffer();
        std::fill(buffer->Pixels(), buffer->Pixels() + 64 * 32, 0);
    }
    bool Lit(int x, int y) const { return buffer->Row(y)[x] != 0; }
    // The lit columns of row y.
    std::string Row(int y, int from = 0, int to = 64) const {
        std::string s;
        for (int x = from; x < to; ++x) s += Lit(x, y) ? '#' : '.';
        return s;
    }
    ruaDisplay* display = nullptr;
    plat::Surface16* buffer = nullptr;
};

TEST_F(TextDrawTest, DrawTextPenRules) {
    display->DrawText("a\nb", 2, 1, ruaColor(0, 0, 0, 0), &font);
    EXPECT_EQ(buffer->Row(1)[2], 0xFFFF) << "alpha 0 stands for opaque white";
    EXPECT_TRUE(Lit(2, 6)) << "a newline returns to the starting x one line lower";
    std::fill(buffer->Pixels(), buffer->Pixels() + 64 * 32, 0);
    // The clipped first glyph still moves the pen; the zero-width one does not.
    display->SetClipRect(4, 0, 64, 32);
    display->DrawText("azb", 0, 0, ruaColor(255, 255, 255, 255), &font);
    display->ResetClipRect();
    EXPECT_EQ(Row(0, 0, 10), "....####..");
    EXPECT_EQ(display->DrawTextRun("azb", 2, 0, 0, ruaColor(), &font, true), 4);
}

TEST_F(TextDrawTest, CentredInRoundsTowardZero) {
    ruaGlyphRecord wide[] = {{'w', 0, 0, 51, 5}, {0, 0, 0, 0, 0}};
    ruaFont f;
    ASSERT_TRUE(f.Load("testfont", wide, 0));
    ruaDisplay* d = display;
    // Only the start matters: the text would start at 100 + (200 - 51) / 2.
    EXPECT_EQ(100 + (300 - 100 - f.GetTextWidth("w")) / 2, 174);
    d->DrawTextCentredIn("a", 0, 1, 0, ruaColor(0, 0, 0, 0), &font);
    // Columns -1 to 2 are covered and the first is cut off; rounding down would start at -2 and
    // leave two lit.
    EXPECT_EQ(Row(0, 0, 6), "###...") << "0 + (1 - 4) / 2 = -1, truncated toward zero";
}

TEST_F(TextDrawTest, ParagraphPlacementAndJustification) {
    ruaColor white(255, 255, 255, 255);
    // Two words fill the width exactly: the last one goes flush right.
    EXPECT_EQ(display->DrawParagraph("ab ab ab.", 0, 0, 20, white, &font, false), 10);
    // "ab ab" takes 18 of 20, and the 2 spare pixels widen the gap from 2 to 4.
    EXPECT_EQ(Row(0, 0, 24), "########....########....");
    // The font has no full stop, so the first glyph, 4 wide, is drawn for it: 8 + 4 = 12 lit
    // columns.
    EXPECT_EQ(Row(5, 0, 24), "############............") << "the last word alone, left-aligned";

    std::fill(buffer->Pixels(), buffer->Pixels() + 64 * 32, 0);
    EXPECT_EQ(display->DrawParagraph("ab ab ab\nab", 0, 0, 30, white, &font, false), 10);
    // Three words take 28 of 30 and share the 2 spare pixels over two gaps, 3 wide instead of 2.
    EXPECT_EQ(Row(0, 0, 32), "########...########...########..") << "extra pixels left to right, last flush";

    std::fill(buffer->Pixels(), buffer->Pixels() + 64 * 32, 0);
    EXPECT_EQ(display->DrawParagraph("ab ab.", 0, 0, 23, white, &font, false), 5);
    EXPECT_EQ(Row(0, 0, 24), "########..############..") << "a text ending in a full stop is not justified";

    EXPECT_EQ(display->DrawParagraph("abc ab", 0, 0, 5, white, &font, true), 10) << "overlong words end";
    // Empty text has no height here, unlike in GetWrappedTextHeight, which gives it one line.
    EXPECT_EQ(display->DrawParagraph("", 0, 0, 20, white, &font, true), 0);
    EXPECT_EQ(display->DrawParagraph("ab\n\nab", 0, 0, 20, white, &font, true), 15);
}

TEST_F(FontTest, MissingPictureEndsTheProgram) {
    ruaGlyphRecord table[] = {{'a', 0, 0, 4, 5}, {0, 0, 0, 0, 0}};
    ruaFont missing;
    // The exit happens in a child process, so this one lives on to read the message the child left
    // in the log file.
    EXPECT_EXIT(missing.Load("nofont", table, 0), ::testing::ExitedWithCode(1), "");
    EXPECT_NE(testing_support::ReadText(logPath).find("Font Image not found: " + images + "nofont.png"),
              std::string::npos);
}

}  // namespace

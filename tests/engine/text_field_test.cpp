// Text fields: editing by click and keys, events 10 and 11, numeric and wide
// modes, the cut at the right edge, layout, drawing and the caret; and the
// wide-string helpers.
#include <cstring>
#include <string>
#include <vector>

#include "engine/text_field.h"
#include "engine/wide_string.h"
#include "tests/engine/control_fixture.h"

using control_fixture::ControlTest;
using control_fixture::Event;
using control_fixture::TestScene;

namespace {

// Runs each test in an active scene, because controls take input only while their scene is active.
class TextFieldTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        scene.SetActive(true);
    }
    // The buffer is filled with '#' so that text left unterminated would show up in the result;
    // c_str() then cuts at the first zero.
    std::string Text(ruaTextField& f, int size = 2000) {
        std::string out(static_cast<size_t>(size), '#');
        f.GetText(out.data(), size);
        return out.c_str();
    }
    // Clears before drawing, so pixels left by an earlier frame cannot satisfy a check.
    void Render() {
        Clear();
        scene.Render();
    }
    TestScene scene;
};

}  // namespace

TEST_F(TextFieldTest, ClickBeginsTypingEditsAndEnterOrASecondClickEnds) {
    ruaTextField f(&scene, 4, 10, 10, "ab", font.get(), 0, true);
    f.SetRect(ruaRect(10, 10, 200, 20));
    scene.AddChild(&f);
    Click(15, 15);
    EXPECT_TRUE(f.IsEditing());
    EXPECT_EQ(scene.events, std::vector<Event>({{10, 4}}));
    Type("cd");
    // Backspace takes the d away. -23 is what the byte 0xE9 becomes when signed; it adds nothing,
    // and neither does control code 7, so the one \xe9 in the result comes from Type.
    Char(8);
    Char(0x1E9E);  // beyond 255: ignored
    Char(-23);
    Char(7);
    Type("\xe9");
    EXPECT_EQ(Text(f), "abc\xe9");
    // Every character event is taken while editing, key downs and ups never.
    EXPECT_TRUE(scene.keys.empty());
    ruaInputManager::Get()->DispatchKey(eKey_Down, 65, 0);
    ruaInputManager::Get()->DispatchKey(eKey_Up, 65, 0);
    EXPECT_EQ(scene.keyMoves, 2);
    Char(13);
    EXPECT_FALSE(f.IsEditing());
    EXPECT_EQ(scene.events.back(), Event({11, 4}));
    // With editing over, the character reaches the scene.
    Type("x");
    EXPECT_EQ(scene.keys, std::vector<int>({'x'}));

    Click(15, 15);
    Char(9);  // tab ends too
    Click(15, 15);
    Click(15, 15);  // and a second release on the field
    EXPECT_FALSE(f.IsEditing());
    EXPECT_EQ(scene.events, std::vector<Event>({{10, 4}, {11, 4}, {10, 4}, {11, 4}, {10, 4}, {11, 4}}));
    // A click elsewhere does not end the editing.
    Click(15, 15);
    Click(300, 300);
    EXPECT_TRUE(f.IsEditing());
}

TEST_F(TextFieldTest, LimitsBackspaceAndNumericMode) {
    ruaTextField f(&scene, 1, 10, 10, "", font.get(), 0, true);
    f.SetRect(ruaRect(10, 10, 400, 20));
    // The second argument is the length limit. The d is dropped, yet it still counts as taken and
    // does not reach the scene.
    f.SetEditable(true, 3);
    scene.AddChild(&f);
    f.BeginEdit();
    Char(8);  // on an empty field
    EXPECT_EQ(f.GetLength(), 0);
    Type("abcd");
    EXPECT_EQ(Text(f), "abc");
    EXPECT_TRUE(scene.keys.empty());

    f.SetEditable(true, 5000);  // at most 1200
    // SetNumeric replaces the text with the number. Typing then accepts the 4 and the 5 but not
    // the x, giving -1245.
    f.SetNumeric(true, -12);
    EXPECT_EQ(Text(f), "-12");
    Type("4x5");
    EXPECT_EQ(Text(f), "-1245");
    EXPECT_EQ(f.GetNumber(), -1245);
    // SetText is not filtered as typing is. The number is read from the leading digits, 99 here,
    // and is 0 when there are none.
    f.SetText("99 balloons");
    EXPECT_EQ(f.GetNumber(), 99);
    f.SetText("none");
    EXPECT_EQ(f.GetNumber(), 0);
    f.SetNumeric(false, 0);
    f.SetText("12");
    // Outside numeric mode the number is 0 even for a text of digits.
    EXPECT_EQ(f.GetNumber(), 0);
}

TEST_F(TextFieldTest, BeginningAnotherFieldEndsTheFirst) {
    ruaTextField a(&scene, 1, 10, 10, "a", font.get(), 0, true);
    ruaTextField b(&scene, 2, 10, 40, "b", font.get(), 0, true);
    scene.AddChild(&a);
    scene.AddChild(&b);
    Click(12, 12);
    scene.events.clear();
    Click(12, 42);
    EXPECT_FALSE(a.IsEditing());
    EXPECT_TRUE(b.IsEditing());
    // The first field reports its end before the second reports its beginning, so in the order of
    // events the two edits do not overlap.
    EXPECT_EQ(scene.events, std::vector<Event>({{11, 1}, {10, 2}}));
    Type("z");
    EXPECT_EQ(Text(a), "a");
    EXPECT_EQ(Text(b), "bz");
}

TEST_F(TextFieldTest, WideTextNeverGoesBelowZeroAndReadsBackNarrowed) {
    ruaTextField f(&scene, 1, 10, 10, u"\u00e9\u0141", font.get(), 0, true);
    f.SetRect(ruaRect(10, 10, 400, 20));
    scene.AddChild(&f);
    f.BeginEdit();
    Type("a");
    EXPECT_EQ(f.GetLength(), 3);
    char16_t wide[8];
    f.GetTextW(wide, 8);
    EXPECT_EQ(std::u16string(wide), u"\u00e9\u0141a");
    // Each 16-bit character keeps only its low byte: 0x0141 becomes 0x41.
    EXPECT_EQ(Text(f), "\xe9\x41\x61");  // low bytes
    // Two more backspaces than there are characters. A length that had gone below zero would show
    // when the q is added.
    for (int i = 0; i < 5; ++i) Char(8);
    EXPECT_EQ(f.GetLength(), 0);
    Type("q");
    EXPECT_EQ(f.GetLength(), 1);
    f.GetTextW(wide, 8);
    EXPECT_EQ(std::u16string(wide), u"q");
}

TEST_F(TextFieldTest, EditableFieldCutsWhatRunsPastItsRightEdgeButLabelsNever) {
    ruaTextField f(&scene, 1, 10, 10, "", font.get(), 0, true);
    f.SetRect(ruaRect(10, 10, 50, 20));  // room for five 8-pixel characters
    ruaTextField label(&scene, 10, 40, "a label longer than its box", 0, font.get());
    label.SetRect(ruaRect(10, 40, 50, 50));
    scene.AddChild(&f);
    scene.AddChild(&label);
    f.BeginEdit();
    Type("abcdefg");
    // Typing does not measure. The cut is made while drawing and shortens the stored text, so the
    // length is 7 until Render and 5 after it.
    EXPECT_EQ(f.GetLength(), 7);
    Render();
    EXPECT_EQ(Text(f), "abcde");
    Render();
    EXPECT_EQ(Text(label), "a label longer than its box");
    // Pixel x = 93 lies in the label's eleventh character, 43 pixels past the box's edge at 50.
    EXPECT_TRUE(Near(Pixel(10 + 8 * 10 + 3, 45), 255, 255, 255));  // drawn past the box

    // Centred text is cut the same way; right-aligned text always fits.
    f.SetAlignment(1);
    // The earlier cut removed the f and g for good, so the full text has to be set again before
    // each alignment is tried.
    f.SetText("abcdefg");
    Render();
    EXPECT_EQ(Text(f), "abcde");
    f.SetAlignment(2);
    f.SetText("abcdefg");
    Render();
    EXPECT_EQ(Text(f), "abcdefg");
}

TEST_F(TextFieldTest, LayoutByAlignmentAndTextAccess) {
    // Three 8-pixel characters are 24 wide. From x = 100, alignment 0 runs right to 124, 1 takes
    // 12 to each side, and 2 ends at 100.
    struct Case {
        int alignment;
        ruaRect expected;
    } cases[] = {{0, {100, 50, 124, 60}}, {1, {88, 50, 112, 60}}, {2, {76, 50, 100, 60}}};
    for (const Case& c : cases) {
        ruaTextField f(&scene, 100, 50, "abc", c.alignment, font.get());
        ruaRect r;
        EXPECT_EQ(f.GetRect(r), c.expected) << c.alignment;
        EXPECT_EQ(f.GetId(), -1);
        // The last two arguments are margins added on both sides: 24 + 2 * 3 wide and 10 + 2 * 2
        // high.
        f.Layout(100, 50, 3, 2);
        EXPECT_EQ(f.GetWidth(), 24 + 6);
        EXPECT_EQ(f.GetHeight(), 10 + 4);
    }
    ruaTextField two(&scene, 0, 0, "ab\ncd", 0, font.get());
    EXPECT_EQ(two.GetHeight(), 20);
    // Nothing to lay out without text or font: the field stays where it was put.
    ruaTextField empty(&scene, 7, 30, 40, nullptr, nullptr, 0, true);
    ruaRect r;
    EXPECT_EQ(empty.GetRect(r), ruaRect(30, 40, 30, 40));

    ruaTextField f(&scene, 0, 0, "hello", 0, font.get());
    // The size includes the terminator, so 1 leaves room for no character and 3 for two.
    EXPECT_EQ(Text(f, 1), "");
    EXPECT_EQ(Text(f, 3), "he");
    std::string big(1500, 'x');
    f.SetText(big.c_str());
    EXPECT_EQ(f.GetLength(), 1200);
    std::u16string wideBig(1500, u'y');
    f.SetTextW(wideBig.c_str());
    EXPECT_EQ(f.GetLength(), 1200);
    f.SetText(nullptr);
    EXPECT_EQ(f.GetLength(), 0);
}

TEST_F(TextFieldTest, DefaultLabelIsWhiteWithoutBackgroundAndTheCaretBlinks) {
    ruaTextField label(&scene, 10, 10, "a", 0, font.get());
    scene.AddChild(&label);
    // The scene is rendered directly afterwards, since the helper's Clear would wipe the blue that
    // has to show through.
    display->FillRect(ruaRect(0, 0, 800, 600), ruaColor(0, 0, 200, 255));
    scene.Render();
    EXPECT_TRUE(Near(Pixel(12, 12), 255, 255, 255));
    EXPECT_TRUE(Near(Pixel(10, 10), 0, 0, 200));

    ruaTextField f(&scene, 1, 10, 40, "ab", font.get(), 0, true);
    f.SetColours(ruaColorBlack, ruaColor(0, 200, 0, 255));
    f.SetCaretColour(ruaColor(255, 0, 0, 255));
    scene.AddChild(&f);
    f.BeginEdit();
    // The caret stands 2 pixels after the text: x = 10 + 16 + 2.
    std::vector<bool> shown;
    for (int frame = 0; frame < 40; ++frame) {
        Render();
        shown.push_back(Near(Pixel(28, 45), 255, 0, 0));
        clock.AdvanceMs(25);
    }
    EXPECT_TRUE(Near(Pixel(20, 49), 0, 200, 0));  // the background
    // On for 250 ms, off for 250 ms: each frame draws, then flips the caret
    // once the deadline has passed (at 275 ms, 550 ms, 825 ms).
    std::vector<bool> expected;
    // Frame n is drawn at n * 25 ms. Frame 10, at exactly 250 ms, does not flip the caret; frame
    // 11 does, after drawing. So frames 0 to 11 show it, 12 to 22 do not, 23 to 33 do and 34 to 39
    // do not.
    for (int frame = 0; frame < 40; ++frame) expected.push_back(frame < 12 || ((frame - 12) / 11) % 2 == 1);
    EXPECT_EQ(shown, expected);

    f.EndEdit();
    Render();
    EXPECT_FALSE(Near(Pixel(28, 45), 255, 0, 0));
}

TEST_F(TextFieldTest, FieldMadeInactiveWhileEditingKeepsEditingButHearsNothing) {
    ruaTextField f(&scene, 1, 10, 10, "ab", font.get(), 0, true);
    scene.AddChild(&f);
    f.BeginEdit();
    // Deactivating stops the input but not the editing state, so the c is lost and the d later
    // continues after "ab".
    scene.SetActive(false);
    Type("c");
    EXPECT_TRUE(f.IsEditing());
    scene.SetActive(true);
    Type("d");
    EXPECT_EQ(Text(f), "abd");
    // Registered by SetEditable while active, the field hears no event 10.
    f.SetEditable(false, 1200);
    f.SetEditable(true, 1200);
    // Switching editable off and on has left the field editing. The broadcast carries 99, which is
    // not this field's id, and does not end the editing either.
    ruaInputManager::Get()->Broadcast(10, 99);
    EXPECT_TRUE(f.IsEditing());
}

// Sizes count the terminator: a buffer of 6 holds at most five characters and the rest is dropped.
// Appending to a full buffer changes nothing, and a null source leaves an empty string.
TEST(WideString, CopyAppendCompareFind) {
    char16_t buf[6];
    wideCopy(buf, u"abc", 6);
    EXPECT_EQ(std::u16string(buf), u"abc");
    wideCopy(buf, u"abcdefgh", 6);
    EXPECT_EQ(std::u16string(buf), u"abcde");
    // Narrow bytes widen as unsigned, so 0xE9 becomes U+00E9 even where char is signed.
    wideCopyFromNarrow(buf, "\xe9z", 6);
    EXPECT_EQ(std::u16string(buf), u"\u00e9z");
    wideAppendNarrow(buf, "123456", 6);
    EXPECT_EQ(std::u16string(buf), u"\u00e9z123");
    wideAppend(buf, u"more", 6);
    EXPECT_EQ(std::u16string(buf), u"\u00e9z123");
    wideCopy(buf, u"ab", 6);
    wideAppend(buf, u"c", 6);
    EXPECT_EQ(std::u16string(buf), u"abc");
    wideCopy(buf, nullptr, 6);
    EXPECT_EQ(wideLength(buf), 0);
    EXPECT_EQ(wideLength(u"\u1234xy"), 3);

    EXPECT_EQ(wideCompare(u"abc", u"abc"), 0);
    // The result is the difference at the first mismatch: 'd' - 'c' is 1, and in the next line the
    // terminator minus 'c' is -'c'.
    EXPECT_EQ(wideCompare(u"abd", u"abc"), 1);
    EXPECT_EQ(wideCompare(u"ab", u"abc"), -'c');
    const char16_t* s = u"x\u00e9y";
    EXPECT_EQ(wideFindChar(s, '\xe9'), s + 1);
    EXPECT_EQ(wideFindChar(s, 'q'), nullptr);
}

// The editor switcher (F1-F3, the darkened screen or the three key lines),
// the debugger's pages, lines and keys, and who hears an event once the
// tools are installed.
#include <cstring>
#include <string>
#include <vector>

#include "engine/input.h"
#include "tests/tools/tools_fixture.h"
#include "tools/behavior_editor.h"
#include "tools/content_map_editor.h"
#include "tools/developer_tools.h"
#include "tools/waypoint_editor.h"

using tools_test::ToolsTest;

namespace {

// A page that prints a given number of lines and notes where each went.
class LinesPage : public CDebugInfoProvider {
public:
    explicit LinesPage(int lines = 0) : lines_(lines) {}
    void PrintDebugInfo() override {
        ++shown;
        for (int i = 0; i < lines_; ++i) {
            cursors.push_back(CDebugger::GetInstance().GetCursor());
            CDebugger::GetInstance().Print("line %d", i);
        }
    }
    int shown = 0;
    std::vector<ruaPoint> cursors;

private:
    int lines_;
};

using TestSwitcher = ToolsTest;

TEST_F(TestSwitcher, FunctionKeysOpenCloseAndReplaceAndAnEditorComesBackAsItWasLeft) {
    CEditorSwitcher& s = CEditorSwitcher::GetInstance();
    CContentMapEditor& map = CContentMapEditor::GetInstance();
    CEditor* waypoints = &CWaypointEditor::GetInstance();

    EXPECT_TRUE(s.OnKeyDown(eToolKey_F1));
    EXPECT_EQ(s.GetOpen(), &map);
    // What the switcher passes on reaches the open editor.
    s.OnKeyDown(ruaKey_Insert);
    s.OnChar('m');
    s.OnChar('+');
    EXPECT_TRUE(s.OnKeyDown(eToolKey_F1));
    EXPECT_EQ(s.GetOpen(), nullptr);

    EXPECT_TRUE(s.OnKeyDown(eToolKey_F1));
    EXPECT_TRUE(s.OnKeyDown(eToolKey_F2));
    EXPECT_EQ(s.GetOpen(), waypoints);
    EXPECT_TRUE(s.OnKeyDown(eToolKey_F1));
    EXPECT_EQ(s.GetOpen(), &map);
    EXPECT_EQ(map.GetMode(), CContentMapEditor::eMode_Edit);
    EXPECT_EQ(map.GetSelection().material, 1);
    EXPECT_FLOAT_EQ(map.GetOpacity(), 0.6f);

    // F3 opens its editor over any other and closes it again.
    EXPECT_TRUE(s.OnKeyDown(eToolKey_F3));
    EXPECT_EQ(s.GetOpen(), &CBehaviorEditor::GetInstance());
    EXPECT_TRUE(s.OnKeyDown(eToolKey_F3));
    EXPECT_EQ(s.GetOpen(), nullptr);
}

TEST_F(TestSwitcher, WithNoEditorOpenInputIsRefusedAndTheThreeKeyLinesShow) {
    CEditorSwitcher& s = CEditorSwitcher::GetInstance();
    EXPECT_FALSE(s.OnChar('m'));
    EXPECT_FALSE(s.OnKeyDown(ruaKey_Insert));
    EXPECT_FALSE(s.OnKeyDown(eToolKey_F4));
    EXPECT_FALSE(s.OnKeyUp(ruaKey_Tab));
    EXPECT_FALSE(s.OnMouseDown(300, 200));
    EXPECT_FALSE(s.OnMouseMove(310, 200));
    EXPECT_FALSE(s.OnMouseUp(310, 200));
    EXPECT_EQ(CContentMapEditor::GetInstance().GetMode(), CContentMapEditor::eMode_Select);
    EXPECT_EQ(CContentMapEditor::GetInstance().GetSelection().material, 0);

    const uint16_t grey = 0x8410;
    FillScreen(grey);
    s.Draw();
    EXPECT_EQ(CountOther(ruaRect(0, 0, 800, 600), grey) - CountOther(ruaRect(250, 62, 550, 114), grey), 0)
        << "nothing but the three lines is drawn";
    if (hasFont) {
        for (int y : {64, 80, 96}) EXPECT_GT(CountOther(ruaRect(300, y, 500, y + 16), grey), 20) << y;
    }

    // An open editor's screen is darkened first: half way to black.
    s.OnKeyDown(eToolKey_F3);
    FillScreen(0xFFFF);
    s.Draw();
    const uint16_t p = Pixel(400, 300);
    EXPECT_NEAR((p >> 11) & 31, 16, 1);
    EXPECT_NEAR((p >> 5) & 63, 32, 1);
    EXPECT_EQ(Pixel(400, 300), Pixel(3, 5));
}

using TestDebugger = ToolsTest;

TEST_F(TestDebugger, EightPagesAtMostAndTheKeysPageRoundInBothDirections) {
    CDebugger& d = CDebugger::GetInstance();
    // F5 with no pages: taken, but the debugger stays hidden and says nothing.
    EXPECT_TRUE(d.OnKeyDown(eToolKey_F5));
    EXPECT_FALSE(d.IsVisible());
    EXPECT_TRUE(d.OnKeyDown(ruaKey_Up));
    EXPECT_TRUE(d.OnKeyDown(ruaKey_Down));
    EXPECT_EQ(d.GetCurrentPage(), 0);
    FillScreen(0);
    d.Draw();
    EXPECT_EQ(CountOther(ruaRect(0, 0, 800, 600), 0), 0);

    LinesPage pages[9];
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(d.AddPage(&pages[i]));
    EXPECT_TRUE(d.OnKeyDown(ruaKey_Down));
    EXPECT_EQ(d.GetCurrentPage(), 2);
    EXPECT_TRUE(d.OnKeyDown(ruaKey_Up));
    EXPECT_EQ(d.GetCurrentPage(), 0);
    EXPECT_TRUE(d.OnKeyDown(ruaKey_Up));
    EXPECT_EQ(d.GetCurrentPage(), 1);

    for (int i = 3; i < 8; ++i) EXPECT_TRUE(d.AddPage(&pages[i]));
    EXPECT_FALSE(d.AddPage(&pages[8]));
    EXPECT_EQ(d.GetPageCount(), 8);
    for (int i = 0; i < 7; ++i) d.OnKeyDown(ruaKey_Up);
    EXPECT_EQ(d.GetCurrentPage(), 0);  // 1 + 7 wraps round the eight pages
    EXPECT_TRUE(d.OnKeyDown(eToolKey_F5));
    ASSERT_TRUE(d.IsVisible());
    d.OnKeyDown(ruaKey_Down);
    d.Draw();
    EXPECT_EQ(pages[7].shown, 1);
    EXPECT_EQ(pages[8].shown, 0);

    // Other keys and every character and key release are the game's.
    EXPECT_FALSE(d.OnKeyDown(ruaKey_Left));
    EXPECT_FALSE(d.OnKeyDown(eToolKey_F4));
    EXPECT_FALSE(d.OnChar('w'));
    EXPECT_FALSE(d.OnKeyUp(eToolKey_F5));
    EXPECT_TRUE(d.OnKeyDown(eToolKey_F5));
    EXPECT_FALSE(d.IsVisible());
}

TEST_F(TestDebugger, APagesLinesStandSixteenPixelsApartFromTwoHundredOneSixty) {
    CDebugger& d = CDebugger::GetInstance();
    LinesPage page(5);
    d.AddPage(&page);
    d.Draw();
    EXPECT_EQ(page.shown, 0) << "hidden: the page prints nothing";
    FillScreen(0);
    d.Draw();
    if (hasFont) {
        EXPECT_GT(CountOther(ruaRect(300, 16, 500, 32), 0), 20) << "F5: Debugger";
        EXPECT_EQ(CountOther(ruaRect(300, 40, 500, 64), 0), 0) << "the paging lines only while visible";
    }

    d.OnKeyDown(eToolKey_F5);
    FillScreen(0);
    d.Draw();
    ASSERT_EQ(page.cursors.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(page.cursors[i], ruaPoint(200, 160 + 16 * i));
    EXPECT_EQ(d.GetCursor(), ruaPoint(200, 240));
    if (hasFont) {
        EXPECT_GT(CountOther(ruaRect(200, 160, 260, 240), 0), 50) << "the five lines";
        EXPECT_GT(CountOther(ruaRect(300, 40, 500, 64), 0), 40) << "Up and Down";
    }
    // Drawn again, the page starts from the top once more.
    d.Draw();
    EXPECT_EQ(page.cursors[5], ruaPoint(200, 160));

    const std::string longLine(300, 'x');
    d.Print("%s", longLine.c_str());
    EXPECT_EQ(std::strlen(d.GetLastLine()), 259u);
    EXPECT_EQ(d.GetCursor(), ruaPoint(200, 256));
}

// --- Who hears an event --------------------------------------------------

using TestInputRule = ToolsTest;

TEST_F(TestInputRule, AnOpenEditorOwnsEveryKeyAndPassesOnTheMouseItLeaves) {
    CDeveloperTools::Install();
    CDeveloperTools& tools = *CDeveloperTools::Get();
    CDebugger& d = CDebugger::GetInstance();
    LinesPage a, b;
    d.AddPage(&a);
    d.AddPage(&b);

    // No editor open: switcher, then debugger, then the game.
    EXPECT_TRUE(tools.OnKey(eKey_Down, eToolKey_F5, 0));
    EXPECT_TRUE(d.IsVisible());
    EXPECT_TRUE(tools.OnKey(eKey_Down, ruaKey_Up, 0));
    EXPECT_EQ(d.GetCurrentPage(), 1);
    EXPECT_FALSE(tools.OnKey(eKey_Down, ruaKey_Escape, 0));
    EXPECT_FALSE(tools.OnKey(eKey_Char, 0, ' '));
    EXPECT_FALSE(tools.OnKey(eKey_Up, ruaKey_Up, 0));
    EXPECT_FALSE(tools.OnMouse(eMouse_Down, 400, 200));

    // The content map editor open: F5 is its blocking layer, Up, Escape and
    // the space bar are its own, and the debugger does not move.
    EXPECT_TRUE(tools.OnKey(eKey_Down, eToolKey_F1, 0));
    CContentMapEditor& map = CContentMapEditor::GetInstance();
    EXPECT_TRUE(tools.OnKey(eKey_Down, eToolKey_F5, 0));
    EXPECT_FALSE(map.IsShown(CContentMapEditor::eLayer_Blocking));
    EXPECT_TRUE(d.IsVisible());
    EXPECT_TRUE(tools.OnKey(eKey_Down, ruaKey_Up, 0));
    EXPECT_EQ(d.GetCurrentPage(), 1);
    EXPECT_TRUE(tools.OnKey(eKey_Down, ruaKey_Escape, 0));
    EXPECT_TRUE(tools.OnKey(eKey_Char, 0, ' '));
    EXPECT_TRUE(tools.OnKey(eKey_Down, ruaKey_Tab, 0));
    EXPECT_TRUE(map.IsTabHeld());
    EXPECT_TRUE(tools.OnKey(eKey_Up, ruaKey_Tab, 0));
    EXPECT_FALSE(map.IsTabHeld());
    EXPECT_TRUE(tools.OnMouse(eMouse_Down, 400, 200));  // every press is this editor's
    EXPECT_TRUE(tools.OnMouse(eMouse_Up, 400, 200));
    EXPECT_FALSE(tools.OnMouse(eMouse_Move, 420, 200));  // a move with no button is not

    // The waypoint editor takes a press only on a waypoint.
    EXPECT_TRUE(tools.OnKey(eKey_Down, eToolKey_F2, 0));
    CWaypoints::GetInstance().SetPoint(eWaypoint_Test2, ruaPoint(300, 250));
    EXPECT_FALSE(tools.OnMouse(eMouse_Down, 600, 400));
    EXPECT_FALSE(tools.OnMouse(eMouse_Up, 600, 400));
    EXPECT_TRUE(tools.OnMouse(eMouse_Down, 310, 255));
    EXPECT_TRUE(tools.OnMouse(eMouse_Move, 320, 260));
    EXPECT_FALSE(tools.OnMouse(eMouse_Up, 320, 260));
    EXPECT_EQ(CWaypoints::GetInstance().GetPoint(eWaypoint_Test2), ruaPoint(320, 260));
}

}  // namespace

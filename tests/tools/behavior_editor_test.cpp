// The behaviour editor (F3): the tree of places and its operations, the
// selection keys and their cycles, the plans of the selected point, the mouse
// rules in their order, the link search of insert mode and the drawing.
#include <string>

#include "sim/behaviours/script_form.h"
#include "tests/support/scripted_draws.h"
#include "tests/tools/tools_fixture.h"
#include "tools/behavior_editor.h"

using tools_test::ToolsTest;

namespace {

class BehaviorEditorTest : public ToolsTest {
protected:
    void SetUp() override {
        ToolsTest::SetUp();
        for (int i = 0; i < CWaypoints::kCount; ++i) CWaypoints::GetInstance().SetPoint(i, kWaypoints[i]);
    }

    void Chars(const char* text) {
        for (const char* c = text; *c; ++c) EXPECT_TRUE(editor.OnChar(static_cast<uint8_t>(*c)));
    }
    // Presses the key until the current plan kind or the selection reads value.
    void KindTo(int kind) {
        for (int i = 0; i < 22 && editor.GetPlanKind() != kind; ++i) editor.OnChar('p');
        ASSERT_EQ(editor.GetPlanKind(), kind);
    }
    void CycleTo(char key, int32_t CBehaviorPlan::*field, int value) {
        for (int i = 0; i < 200 && editor.GetSelections().*field != value; ++i) editor.OnChar(key);
        ASSERT_EQ(editor.GetSelections().*field, value) << key;
    }
    void Tab(bool held) { held ? editor.OnKeyDown(ruaKey_Tab) : editor.OnKeyUp(ruaKey_Tab); }
    bool TabClick(int x, int y) {
        Tab(true);
        const bool used = editor.OnMouseDown(x, y);
        editor.OnMouseUp(x, y);
        Tab(false);
        return used;
    }
    // A plan of the kind at the end of the selected point's plans, which the
    // selection keys then edit.
    void AppendPlan(int kind) {
        KindTo(kind);
        editor.OnChar('i');
        while (editor.GetPlanIndex() < editor.GetPoint(editor.GetSelected()).planCount - 1)
            editor.OnKeyDown(ruaKey_Down);
    }
    int UsedPoints() const {
        int n = 0;
        for (int i = 0; i < CBehaviorEditor::kPointCount; ++i) n += editor.GetPoint(i).inUse;
        return n;
    }
    std::vector<int> Children(int index) const {
        const CBehaviorPoint& p = editor.GetPoint(index);
        return std::vector<int>(p.children, p.children + p.childCount);
    }

    static constexpr ruaPoint kWaypoints[CWaypoints::kCount] = {
        {400, 300}, {600, 300}, {1500, 1500}, {1800, 200}, {200, 1800}};
    CBehaviorEditor& editor = CBehaviorEditor::GetInstance();
};

using V = std::vector<int>;

TEST_F(BehaviorEditorTest, TheFirstPointIsTheRootAndALaterPointWithoutParentTakesTheFirstFreeSlot) {
    // A click on open ground with absolute coordinates on: a map point.
    CCamera::GetInstance().ScrollBy(100, 50);
    EXPECT_TRUE(TabClick(300, 200));
    EXPECT_EQ(editor.GetSelected(), 0);
    const CBehaviorPoint& root = editor.GetPoint(0);
    EXPECT_EQ(root.kind, CBehaviorPoint::eKind_MapPoint);
    EXPECT_EQ(root.position, ruaPoint(400, 250));
    EXPECT_TRUE(root.fuzzy);
    EXPECT_EQ(root.fuzzSize, ruaPoint(12, 12));
    EXPECT_EQ(editor.GetCurrentWaypoint(), -1);

    EXPECT_EQ(editor.AddPositionPoint(0, 10, 20), 1);
    EXPECT_EQ(editor.AddPositionPoint(1, 30, 40), 2);
    EXPECT_EQ(editor.AddPositionPoint(-1, 50, 60), 3);
    EXPECT_EQ(Children(0), V{1});
    EXPECT_EQ(Children(1), V{2});
    EXPECT_EQ(Children(2), V{});
    // Slot 1 freed: the next point without a parent lands there.
    editor.DeletePoint(1);
    EXPECT_EQ(editor.GetSelected(), 0);
    EXPECT_EQ(Children(0), V{2});
    EXPECT_EQ(editor.AddPositionPoint(-1, 70, 80), 1);
    EXPECT_EQ(Children(0), V{2});

    // Reset forgets the tree and keeps what was chosen.
    editor.OnChar('a');
    editor.Reset();
    EXPECT_EQ(UsedPoints(), 0);
    EXPECT_EQ(editor.GetSelected(), -1);
    EXPECT_EQ(editor.GetCurrentWaypoint(), -1);
    EXPECT_TRUE(editor.IsAbsolute());
    EXPECT_EQ(editor.GetPlanKind(), CBehaviorEditor::kGoKind);
    EXPECT_EQ(editor.GetSelections().duration, 3);
}

TEST_F(BehaviorEditorTest, AFifthBranchOrAThirtyThirdPointIsRefusedAndNothingIsSelectedAnew) {
    ASSERT_EQ(editor.AddWaypointPoint(-1, eWaypoint_VillageCenter), 0);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(editor.AddPositionPoint(0, i, i), i);
    EXPECT_TRUE(editor.SelectWaypointPoint(eWaypoint_VillageCenter));
    EXPECT_EQ(editor.NewPoint(0), -1);
    EXPECT_EQ(editor.GetSelected(), 0);
    // By the mouse the same: the press is the editor's, the tree is unchanged.
    EXPECT_TRUE(TabClick(700, 500));
    EXPECT_EQ(editor.GetSelected(), 0);
    EXPECT_EQ(UsedPoints(), 5);
    EXPECT_EQ(Children(0), (V{1, 2, 3, 4}));

    for (int i = 5; i < CBehaviorEditor::kPointCount; ++i) EXPECT_EQ(editor.NewPoint(-1), i);
    EXPECT_EQ(editor.NewPoint(-1), -1);
    EXPECT_EQ(editor.GetSelected(), CBehaviorEditor::kPointCount - 1);
}

TEST_F(BehaviorEditorTest, ClicksOnWaypointsObjectsPointsAndGroundFollowTheRulesInTheirOrder) {
    CContentMap& map = CContentMap::GetInstance();
    // Object 5 with free cells at (240..255, 160..175); object 6 blocked throughout.
    for (int row = 20; row <= 21; ++row)
        for (int column = 30; column <= 31; ++column) map.SetCell(row, column, false, 0, 5, 0, 0);
    map.SetCell(40, 40, true, 0, 6, 0, 0);
    map.SetCell(60, 60, true, 0, 0, 0, 0);

    // From no current waypoint.
    EXPECT_TRUE(TabClick(700, 500));
    editor.Reset();
    ASSERT_EQ(editor.GetCurrentWaypoint(), -1);

    // Without Tab a press is not the editor's.
    EXPECT_FALSE(editor.OnMouseDown(410, 305));
    editor.OnMouseUp(410, 305);

    // A waypoint that is not current becomes current, and nothing more.
    EXPECT_TRUE(TabClick(605, 310));
    EXPECT_EQ(editor.GetCurrentWaypoint(), eWaypoint_Test1);
    EXPECT_EQ(UsedPoints(), 0);
    // The current one: the first press makes a point on it, the second selects it.
    EXPECT_TRUE(TabClick(605, 310));
    EXPECT_EQ(UsedPoints(), 1);
    EXPECT_EQ(editor.GetPoint(0).kind, CBehaviorPoint::eKind_Waypoint);
    EXPECT_EQ(editor.GetPoint(0).waypoint, eWaypoint_Test1);

    // An object with a free cell: an object point under the selection.
    {
        testing_support::ScriptedDraws draws;
        EXPECT_TRUE(TabClick(245, 165));
    }
    EXPECT_EQ(editor.GetSelected(), 1);
    EXPECT_EQ(editor.GetPoint(1).kind, CBehaviorPoint::eKind_Object);
    EXPECT_EQ(editor.GetPoint(1).object, 5);
    EXPECT_EQ(editor.GetCurrentObject(), 5);
    EXPECT_EQ(editor.GetCurrentWaypoint(), -1);
    EXPECT_EQ(Children(0), V{1});
    // One whose cells are all blocked makes nothing, and blocked ground neither.
    EXPECT_TRUE(TabClick(324, 324));
    EXPECT_FALSE(TabClick(484, 484));
    EXPECT_EQ(UsedPoints(), 2);
    EXPECT_EQ(editor.GetCurrentObject(), 5);

    // Measured from the nearest waypoint while absolute is off.
    editor.OnChar('a');
    EXPECT_TRUE(TabClick(650, 420));
    EXPECT_EQ(editor.GetSelected(), 2);
    EXPECT_EQ(editor.GetPoint(2).kind, CBehaviorPoint::eKind_WaypointOffset);
    EXPECT_EQ(editor.GetPoint(2).waypoint, eWaypoint_Test1);
    EXPECT_EQ(editor.GetPoint(2).position, ruaPoint(50, 120));
    EXPECT_EQ(editor.GetCurrentWaypoint(), eWaypoint_Test1);
    EXPECT_EQ(editor.GetPointPosition(2), ruaPoint(650, 420));

    // The current waypoint again: its point is selected, no second one made.
    EXPECT_TRUE(TabClick(600, 300));
    EXPECT_EQ(editor.GetSelected(), 0);
    EXPECT_EQ(UsedPoints(), 3);
    // A press within 20 pixels of a point selects it.
    EXPECT_TRUE(TabClick(669, 401));
    EXPECT_EQ(editor.GetSelected(), 2);
    EXPECT_EQ(UsedPoints(), 3);
}

TEST_F(BehaviorEditorTest, TheSelectionKeysCycleTheirRangesBothWaysOnlyWhileTheKindUsesThem) {
    using P = CBehaviorPlan;
    struct Case {
        char key;
        int kind;                // sets the flags
        int32_t P::*field;       // nullptr: the plan kind itself
        int from, forward, back;  // one step on from `from`; with Tab one step back from it
    };
    const Case cases[] = {
        {'p', 21, nullptr, 21, 1, 20},
        {'p', 1, nullptr, 1, 2, 21},
        {'c', 2, &P::item, 0, 1, 102},
        {'c', 2, &P::item, 102, 0, 101},
        {'b', 20, &P::bodyPosition, 16, 0, 15},
        {'b', 16, &P::bodyPosition, 0, 1, 16},
        {'d', 8, &P::direction, 7, 0, 6},
        {'h', 8, &P::headDirection, 7, 0, 6},
        {'s', 13, &P::skill, 4, 0, 3},
        {'s', 14, &P::sound, 146, 0, 145},
        {'t', 21, &P::duration, 29, 0, 28},
        {'t', 1, &P::duration, 0, 1, 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.key) + " kind " + std::to_string(c.kind) + " from " + std::to_string(c.from));
        KindTo(c.kind);
        auto value = [&] { return c.field ? editor.GetSelections().*c.field : editor.GetPlanKind(); };
        if (c.field) CycleTo(c.key, c.field, c.from);
        else KindTo(c.from);
        editor.OnChar(static_cast<uint8_t>(c.key));
        EXPECT_EQ(value(), c.forward);
        Tab(true);
        editor.OnChar(static_cast<uint8_t>(c.key));
        EXPECT_EQ(value(), c.from);
        editor.OnChar(static_cast<uint8_t>(c.key));
        EXPECT_EQ(value(), c.back);
        Tab(false);
    }
    // Each flag follows the kind, as the step table has it.
    for (int kind = 1; kind <= 21; ++kind) {
        KindTo(kind);
        const uint8_t fields = ScriptForm::GetStepForm(kind).fields;
        for (uint8_t f : {ScriptForm::eField_Body, ScriptForm::eField_Item, ScriptForm::eField_Direction,
                          ScriptForm::eField_Skill, ScriptForm::eField_Sound, ScriptForm::eField_Duration})
            EXPECT_EQ(editor.IsFlagged(f), (fields & f) != 0) << kind;
    }
    // A field the kind does not use stays as it is.
    KindTo(1);
    const CBehaviorPlan before = editor.GetSelections();
    Chars("bcdhs");
    EXPECT_EQ(editor.GetSelections().bodyPosition, before.bodyPosition);
    EXPECT_EQ(editor.GetSelections().item, before.item);
    EXPECT_EQ(editor.GetSelections().direction, before.direction);
    EXPECT_EQ(editor.GetSelections().headDirection, before.headDirection);
    EXPECT_EQ(editor.GetSelections().skill, before.skill);
    EXPECT_EQ(editor.GetSelections().sound, before.sound);
    // Every character is the editor's, also one it has no use for.
    EXPECT_TRUE(editor.OnChar('z'));
}

TEST_F(BehaviorEditorTest, PlansAreAddedUpToEightButNeverOfTheGoKind) {
    Chars("i");  // nothing selected: nothing to add to
    ASSERT_EQ(editor.AddWaypointPoint(-1, eWaypoint_Test2), 0);
    KindTo(CBehaviorEditor::kGoKind);
    Chars("i");
    EXPECT_EQ(editor.GetPoint(0).planCount, 0);
    KindTo(21);
    for (int i = 0; i < 9; ++i) Chars("i");
    EXPECT_EQ(editor.GetPoint(0).planCount, CBehaviorPoint::kMaxPlans);
}

TEST_F(BehaviorEditorTest, TheKeysEditThePlanAtTheIndexAndUpAndDownStopAtTheEnds) {
    ASSERT_EQ(editor.AddWaypointPoint(-1, eWaypoint_VillageCenter), 0);
    AppendPlan(20);  // Wait 5 Sitting
    CycleTo('t', &CBehaviorPlan::duration, 5);
    CycleTo('b', &CBehaviorPlan::bodyPosition, 2);
    AppendPlan(21);  // Work 8
    CycleTo('t', &CBehaviorPlan::duration, 8);
    AppendPlan(4);  // Dance 11
    CycleTo('t', &CBehaviorPlan::duration, 11);
    const CBehaviorPoint& p = editor.GetPoint(0);
    ASSERT_EQ(p.planCount, 3);
    EXPECT_EQ(p.plans[0].kind, 20);
    EXPECT_EQ(p.plans[0].duration, 5);
    EXPECT_EQ(p.plans[0].bodyPosition, 2);
    EXPECT_EQ(p.plans[1].kind, 21);
    EXPECT_EQ(p.plans[1].duration, 8);
    EXPECT_EQ(p.plans[2].duration, 11);

    // Down on the last plan, and Tab-Down on it, change nothing.
    EXPECT_TRUE(editor.OnKeyDown(ruaKey_Down));
    Tab(true);
    EXPECT_TRUE(editor.OnKeyDown(ruaKey_Down));
    Tab(false);
    EXPECT_EQ(editor.GetPlanIndex(), 2);
    EXPECT_EQ(p.plans[2].kind, 4);
    // Up loads each plan into the selections and the flags of its kind.
    editor.OnKeyDown(ruaKey_Up);
    editor.OnKeyDown(ruaKey_Up);
    EXPECT_EQ(editor.GetPlanIndex(), 0);
    EXPECT_EQ(editor.GetSelections().duration, 5);
    EXPECT_EQ(editor.GetSelections().bodyPosition, 2);
    EXPECT_TRUE(editor.IsFlagged(ScriptForm::eField_Body));
    EXPECT_EQ(editor.GetPlanKind(), 4) << "the current kind stays";
    EXPECT_TRUE(editor.OnKeyDown(ruaKey_Up));
    Tab(true);
    EXPECT_TRUE(editor.OnKeyDown(ruaKey_Up));
    Tab(false);
    EXPECT_EQ(editor.GetPlanIndex(), 0);
    EXPECT_EQ(p.plans[0].kind, 20);
    EXPECT_EQ(p.plans[0].duration, 5);
    // Tab-Down carries the plan down with the index.
    Tab(true);
    editor.OnKeyDown(ruaKey_Down);
    Tab(false);
    EXPECT_EQ(editor.GetPlanIndex(), 1);
    EXPECT_EQ(p.plans[1].kind, 20);
    EXPECT_EQ(p.plans[0].kind, 21);
    EXPECT_EQ(p.plans[0].duration, 8);
}

TEST_F(BehaviorEditorTest, ErasingAPlanLeavesItsNeighbourAsItWasAndShowsIt) {
    ASSERT_EQ(editor.AddWaypointPoint(-1, eWaypoint_VillageCenter), 0);
    AppendPlan(20);
    CycleTo('t', &CBehaviorPlan::duration, 5);
    CycleTo('b', &CBehaviorPlan::bodyPosition, 2);
    AppendPlan(21);
    CycleTo('t', &CBehaviorPlan::duration, 8);
    AppendPlan(11);
    CycleTo('t', &CBehaviorPlan::duration, 13);
    const CBehaviorPoint& p = editor.GetPoint(0);

    // The last: the index steps back onto the Work plan, which keeps its 8.
    Chars("e");
    ASSERT_EQ(p.planCount, 2);
    EXPECT_EQ(editor.GetPlanIndex(), 1);
    EXPECT_EQ(p.plans[1].kind, 21);
    EXPECT_EQ(p.plans[1].duration, 8);
    EXPECT_EQ(editor.GetSelections().duration, 8);
    // The first: the Work plan moves up, still 8, under the index.
    editor.OnKeyDown(ruaKey_Up);
    Chars("e");
    ASSERT_EQ(p.planCount, 1);
    EXPECT_EQ(editor.GetPlanIndex(), 0);
    EXPECT_EQ(p.plans[0].kind, 21);
    EXPECT_EQ(p.plans[0].duration, 8);
    EXPECT_EQ(editor.GetSelections().duration, 8);
    // Any other character afterwards still edits the plan at the index.
    Chars("t");
    EXPECT_EQ(p.plans[0].duration, 9);
    Chars("e");
    EXPECT_EQ(p.planCount, 0);
    Chars("e");
    EXPECT_EQ(editor.GetPlanIndex(), 0);
}

TEST_F(BehaviorEditorTest, DeletingAPointHandsItsChildrenToItsParentWhileItHasRoom) {
    ASSERT_EQ(editor.AddWaypointPoint(-1, eWaypoint_VillageCenter), 0);
    for (int i = 1; i <= 4; ++i) editor.AddPositionPoint(0, 100 * i, 0);
    for (int i = 5; i <= 7; ++i) editor.AddPositionPoint(1, 10 * i, 0);
    editor.DeletePoint(1);
    EXPECT_FALSE(editor.GetPoint(1).inUse);
    EXPECT_EQ(Children(0), (V{2, 3, 4, 5}));
    EXPECT_EQ(editor.GetSelected(), 0);
    // The two without room stay, unreachable.
    EXPECT_TRUE(editor.GetPoint(6).inUse);
    EXPECT_TRUE(editor.GetPoint(7).inUse);
    EXPECT_EQ(UsedPoints(), 7);

    // Delete is the key of the selected point; the root has no parent.
    EXPECT_TRUE(editor.OnKeyDown(ruaKey_Delete));
    EXPECT_FALSE(editor.GetPoint(0).inUse);
    EXPECT_EQ(editor.GetSelected(), -1);
    EXPECT_TRUE(editor.OnKeyDown(ruaKey_Delete));
    EXPECT_EQ(UsedPoints(), 6);
}

TEST_F(BehaviorEditorTest, ADragWithTabHeldMovesTheSelectedPointAsItsKindAllows) {
    CCamera::GetInstance().ScrollBy(10, 20);
    // Blocked ground under screen (32, 22): a press there makes nothing.
    CContentMap::GetInstance().SetCell(5, 5, true, 0, 0, 0, 0);
    ASSERT_EQ(editor.AddWaypointPoint(-1, eWaypoint_VillageCenter), 0);
    struct Case {
        int kind;
        int waypoint;
        ruaPoint position;  // after the drag to screen (590, 380), world (600, 400)
        int waypointAfter;
    };
    const Case cases[] = {
        {CBehaviorPoint::eKind_MapPoint, 0, {600, 400}, 0},
        // Measured again from the nearest waypoint.
        {CBehaviorPoint::eKind_WaypointOffset, eWaypoint_Test3, {0, 100}, eWaypoint_Test1},
        {CBehaviorPoint::eKind_Waypoint, eWaypoint_Test2, {}, eWaypoint_Test2},
        {CBehaviorPoint::eKind_Object, 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CBehaviorPoint& p = editor.EditPoint(0);
        p.kind = c.kind;
        p.waypoint = c.waypoint;
        p.position = ruaPoint();
        Tab(true);
        EXPECT_FALSE(editor.OnMouseMove(590, 380)) << "no button down";
        EXPECT_EQ(p.position, ruaPoint());
        EXPECT_FALSE(editor.OnMouseDown(32, 22));
        EXPECT_TRUE(editor.OnMouseMove(590, 380));
        EXPECT_EQ(p.position, c.position);
        EXPECT_EQ(p.waypoint, c.waypointAfter);
        editor.OnMouseUp(590, 380);
        Tab(false);
        EXPECT_EQ(UsedPoints(), 1);
    }
}

TEST_F(BehaviorEditorTest, InsertModeFindsTheNearestLinkWithin600SquaredPixelsAndAPressSplitsIt) {
    EXPECT_TRUE(TabClick(100, 100));
    EXPECT_TRUE(TabClick(300, 100));
    EXPECT_TRUE(TabClick(300, 300));
    ASSERT_EQ(editor.AddPositionPoint(2, 300, 300), 3);  // a link of length 0
    ASSERT_EQ(Children(1), V{2});
    EXPECT_TRUE(editor.OnKeyDown(ruaKey_Insert));
    struct Case {
        ruaPoint mouse;
        int parent, child;
        ruaPoint at;
    };
    const Case cases[] = {
        {{200, 124}, 0, 1, {200, 100}},  // 576
        {{200, 125}, -1, -1, {}},        // 625
        {{200, 76}, 0, 1, {200, 100}},
        {{100, 110}, -1, -1, {}},  // at the parent's end: t = 0
        {{90, 100}, -1, -1, {}},
        {{310, 200}, 1, 2, {300, 200}},  // the search goes on below
        {{296, 110}, 1, 2, {300, 110}},  // the nearer of two links
        {{320, 310}, -1, -1, {}},        // past the child's end, and the link of length 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mouse.x << "," << c.mouse.y);
        EXPECT_FALSE(editor.OnMouseMove(c.mouse.x, c.mouse.y));
        EXPECT_EQ(editor.GetLinkParent(), c.parent);
        EXPECT_EQ(editor.GetLinkChild(), c.child);
        if (c.parent != -1) {
            EXPECT_EQ(editor.GetInsertPosition(), c.at);
        }
    }

    // A press off every point puts a point measured from the nearest waypoint
    // between the two.
    editor.OnMouseMove(200, 120);
    EXPECT_TRUE(TabClick(200, 120));
    const int made = editor.GetSelected();
    ASSERT_EQ(made, 4);
    EXPECT_EQ(Children(0), V{4});
    EXPECT_EQ(Children(4), V{1});
    EXPECT_EQ(editor.GetPoint(4).kind, CBehaviorPoint::eKind_WaypointOffset);
    EXPECT_EQ(editor.GetPoint(4).waypoint, eWaypoint_VillageCenter);
    EXPECT_EQ(editor.GetPointPosition(4), ruaPoint(200, 100));
    // A link that has gone since the search splits nothing.
    editor.OnMouseMove(300, 200);
    ASSERT_EQ(editor.GetLinkParent(), 1);
    editor.DeletePoint(2);
    EXPECT_EQ(editor.InsertPoint(1, 2, 0, 0), -1);
    EXPECT_EQ(Children(1), V{3});
    // Outside insert mode a move searches nothing.
    editor.OnKeyDown(ruaKey_Insert);
    editor.OnMouseMove(200, 124);
    EXPECT_EQ(editor.GetLinkParent(), 1);
}

TEST_F(BehaviorEditorTest, TheTreeIsDrawnOverTheMapWithMarkersLinesAreasAndTheTwoColumns) {
    const uint16_t grey = 0x8410;
    EXPECT_TRUE(TabClick(100, 100));
    EXPECT_TRUE(TabClick(200, 100));
    EXPECT_TRUE(TabClick(100, 100));  // the root selected again
    KindTo(21);
    Chars("ii");
    EXPECT_TRUE(TabClick(600, 300));  // waypoint Test 1 made current
    editor.OnKeyDown(ruaKey_Insert);
    editor.OnMouseMove(150, 110);
    ASSERT_EQ(editor.GetLinkParent(), 0);

    FillScreen(grey);
    editor.Draw();
    EXPECT_EQ(Pixel(98, 97), 0xFFE0) << "the selected point's marker";
    EXPECT_EQ(Pixel(203, 97), 0xF800) << "another point's marker";
    EXPECT_EQ(Pixel(130, 100), 0x0000) << "the line to its child";
    EXPECT_EQ(Pixel(148, 97), 0x0000) << "the link's insert position";
    const uint16_t area = Pixel(95, 95);
    EXPECT_GT(area >> 11, 16);
    EXPECT_LT((area >> 5) & 63, 32);
    EXPECT_GT(area & 31, 16);
    const uint16_t green = Pixel(603, 297);
    EXPECT_EQ(green >> 11, 0);
    EXPECT_EQ(green & 31, 0);
    EXPECT_GT((green >> 5) & 63, 40);
    EXPECT_EQ(Pixel(300, 200), grey);

    if (!hasFont) GTEST_SKIP() << "no generated font in this build";
    // Left column: the key lines, the heading at 428, the two plans at 444
    // and 460, the plan keys from 492; nothing where a third plan would be.
    // The middle rows of a line, clear of the next line's ascenders and this
    // one's descenders.
    auto band = [&](int y) { return CountOther(ruaRect(230, y + 3, 330, y + 11), grey); };
    for (int y : {316, 396, 428, 444, 460, 492, 540}) EXPECT_GT(band(y), 0) << y;
    EXPECT_EQ(band(476), 0);
    EXPECT_EQ(band(556), 0);
    // Right column: the heading, the kind, the empty line, its one field
    // (Work: the duration), and below the waypoint the two modes.
    auto right = [&](int y) { return CountOther(ruaRect(550, y + 3, 700, y + 11), grey); };
    for (int y : {316, 332, 364, 412, 428, 444}) EXPECT_GT(right(y), 0) << y;
    for (int y : {348, 380, 396, 460}) EXPECT_EQ(right(y), 0) << y;
}

}  // namespace

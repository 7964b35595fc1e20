// The content map editor: its mode and selection keys, painting cell by
// cell, the Tab rectangle (rounded, grown, moved into the world, clamped),
// picking in Select mode, the layers that Edit Layer writes, and what it
// draws while a rectangle is dragged.
#include <vector>

#include "tests/tools/tools_fixture.h"
#include "tools/content_map_editor.h"

using tools_test::ToolsTest;

namespace {

class ContentMapEditorTest : public ToolsTest {
protected:
    CContentMapEditor& editor = CContentMapEditor::GetInstance();
    CContentMap& map = CContentMap::GetInstance();

    // Each press must be answered with true, so this serves only for characters the editor takes.
    void Type(char ch, int times = 1) {
        for (int i = 0; i < times; ++i) EXPECT_TRUE(editor.OnChar(static_cast<uint8_t>(ch)));
    }
    void Key(int key, int times = 1) {
        // The editor answers false even to keys it acts on. With times 0 nothing is pressed, which
        // the colour cases rely on.
        for (int i = 0; i < times; ++i) EXPECT_FALSE(editor.OnKeyDown(key));
    }
    // The selection: blocking, material 3 (sand), object 5 (bath), hotspot 2, redirector 1.
    void SelectSandBath() {
        // The presses step on from the current values, so the numbers come out right only from an
        // empty selection, as at the start of a test or after Reset.
        Type('b');
        Type('m', 3);
        Type('o', 5);
        Type('h', 2);
        Type('r');
    }
    // The cells that differ from the empty map, as row * 256 + column.
    std::vector<int> Changed() const {
        std::vector<int> cells;
        // An empty cell is a zero word. The indices come out in rising order, so they can be
        // compared directly with a list built row by row.
        for (int i = 0; i < CContentMap::kCellCount; ++i)
            if (map.Words()[i] != 0) cells.push_back(i);
        return cells;
    }
    // A cell is 8 world units wide and high: (396, 240) is column 49 of row 30, index 7729. The
    // division is meant for points on the map, not for negative ones.
    static int CellOf(int x, int y) { return (y / 8) * 256 + x / 8; }
    CContentCell CellAtWorld(int x, int y) const {
        CContentCell c;
        map.GetCellAt(x, y, &c);
        return c;
    }
};

TEST_F(ContentMapEditorTest, InsertAndDeleteCycleTheModes) {
    const int select = CContentMapEditor::eMode_Select, edit = CContentMapEditor::eMode_Edit,
              layer = CContentMapEditor::eMode_EditLayer, erase = CContentMapEditor::eMode_Erase;
    std::vector<int> seen;
    // The start is Select, so the first press already shows Edit. The fourth shows that the cycle
    // has three modes and leaves Erase out.
    for (int i = 0; i < 4; ++i) {
        Key(ruaKey_Insert);
        seen.push_back(editor.GetMode());
    }
    EXPECT_EQ(seen, (std::vector<int>{edit, layer, select, edit}));
    Key(ruaKey_Delete);
    EXPECT_EQ(editor.GetMode(), erase);
    Key(ruaKey_Insert);
    EXPECT_EQ(editor.GetMode(), erase) << "Insert leaves Erase alone";
    // Delete leaves Erase for Select, not for the Edit mode it was entered from.
    Key(ruaKey_Delete);
    EXPECT_EQ(editor.GetMode(), select);
    Key(ruaKey_Delete, 2);
    EXPECT_EQ(editor.GetMode(), select);
    // F5-F9 flip the layers; every key answers false.
    Key(eToolKey_F7);
    // Two presses cancel out, so the redirectors are shown again, while the single F7 leaves the
    // objects hidden.
    Key(eToolKey_F9, 2);
    EXPECT_FALSE(editor.IsShown(CContentMapEditor::eLayer_Object));
    EXPECT_TRUE(editor.IsShown(CContentMapEditor::eLayer_Redirector));
    EXPECT_TRUE(editor.IsShown(CContentMapEditor::eLayer_Material));
}

TEST_F(ContentMapEditorTest, TheSelectionKeysCycleAndTheOpacityStopsAtItsEnds) {
    // Enough presses to reach the upper end first, so that the six steps of a tenth down are
    // counted from 1.0.
    Type('+', 6);
    EXPECT_EQ(editor.GetOpacity(), 1.0f);
    Type('-', 6);
    EXPECT_FLOAT_EQ(editor.GetOpacity(), 0.4f);
    Type('-', 4);
    // Compared exactly: repeated float steps of a tenth may miss zero by a little, and the stop at
    // the end has to take that up.
    EXPECT_EQ(editor.GetOpacity(), 0.0f);

    struct Cycle {
        char key;
        int last;
        int CContentCell::*field;
    };
    for (const Cycle& c : {Cycle{'m', 7, &CContentCell::material}, Cycle{'o', 51, &CContentCell::object},
                           Cycle{'h', 40, &CContentCell::hotspot}, Cycle{'r', 1, &CContentCell::redirector}}) {
        // From 0, as many presses as the last value reach it, and one more wraps round to 0. For
        // the objects that is 51 presses and then the 52nd.
        Type(c.key, c.last);
        EXPECT_EQ(editor.GetSelection().*c.field, c.last) << c.key;
        Type(c.key);
        EXPECT_EQ(editor.GetSelection().*c.field, 0) << c.key;
    }
    Type('b');
    EXPECT_TRUE(editor.GetSelection().blocking);
    EXPECT_FALSE(editor.OnChar('x'));
    // The keys are told apart by case: m is taken, M is not.
    EXPECT_FALSE(editor.OnChar('M'));
}

TEST_F(ContentMapEditorTest, APressAndOneMovePaintTheOneCellUnderTheCursor) {
    SelectSandBath();
    Key(ruaKey_Insert);  // Edit
    CCamera::GetInstance().ScrollBy(100, 40);
    EXPECT_TRUE(editor.OnMouseDown(300, 200));
    EXPECT_TRUE(Changed().empty()) << "the press alone paints nothing";
    EXPECT_TRUE(editor.OnMouseMove(303, 205));
    // The cursor is rounded down to the 8-pixel grid on the screen before the camera is added:
    // (303, 205) becomes (296, 200), then world (396, 240), column 49. Adding the camera first
    // would give x = 403 and column 50.
    ASSERT_EQ(Changed(), (std::vector<int>{CellOf(396, 240)}));
    const CContentCell c = CellAtWorld(396, 240);
    EXPECT_TRUE(c.blocking);
    EXPECT_EQ(c.material, 3);
    EXPECT_EQ(c.object, 5);
    EXPECT_EQ(c.hotspot, 2);
    EXPECT_EQ(c.redirector, 1);
    EXPECT_TRUE(editor.OnMouseUp(303, 205));
    EXPECT_FALSE(editor.OnMouseMove(350, 205)) << "no button, no paint";
    EXPECT_EQ(Changed().size(), 1u);

    // Off the map there is no cell to paint: the edge cell stays as it was.
    CCamera::GetInstance().Reset();
    // ScrollBy is relative, hence the Reset before it. The cursor now lies at a negative world x,
    // left of column 0, and the move is still the editor's.
    CCamera::GetInstance().ScrollBy(-205, 0);
    editor.OnMouseDown(100, 100);
    EXPECT_TRUE(editor.OnMouseMove(100, 100));
    editor.OnMouseUp(100, 100);
    EXPECT_EQ(Changed().size(), 1u);

    // Erase clears what it is dragged over.
    CCamera::GetInstance().Reset();
    // The same view as for the painting, so the cursor is over the painted cell again.
    CCamera::GetInstance().ScrollBy(100, 40);
    Key(ruaKey_Delete);
    editor.OnMouseDown(300, 200);
    editor.OnMouseMove(301, 201);
    editor.OnMouseUp(301, 201);
    EXPECT_TRUE(Changed().empty());
}

TEST_F(ContentMapEditorTest, SelectPicksTheClickedCellAndEditClicksChangeNothing) {
    // SetCell takes the row before the column, the other way round from x and y.
    map.SetCell(30, 20, true, eMaterial_Rock, eObject_Ruins, 26, 1);
    CCamera::GetInstance().ScrollBy(16, 8);
    // World (165, 245): column 20, row 30.
    EXPECT_TRUE(editor.OnMouseDown(149, 237));
    EXPECT_TRUE(editor.OnMouseUp(149, 237));
    const CContentCell s = editor.GetSelection();
    EXPECT_TRUE(s.blocking);
    EXPECT_EQ(s.material, eMaterial_Rock);
    EXPECT_EQ(s.object, eObject_Ruins);
    EXPECT_EQ(s.hotspot, 26);
    EXPECT_EQ(s.redirector, 1);

    Type('m');  // sand would go down with a stroke
    Key(ruaKey_Insert);
    // The click below falls on another cell, so painting there would add an entry to this list.
    const std::vector<int> before = Changed();
    editor.OnMouseDown(400, 300);
    editor.OnMouseUp(400, 300);
    EXPECT_EQ(Changed(), before);
    EXPECT_EQ(CellAtWorld(165, 245).material, eMaterial_Rock);
}

TEST_F(ContentMapEditorTest, TheTabRectangleGrowsFromTheRoundedPressAndLandsClampedInTheWorld) {
    struct Case {
        const char* what;
        ruaPoint camera;
        ruaPoint press, move;
        bool tabFirst;      // Tab let go before the button
        ruaRect onScreen;   // while dragging
        ruaRect inWorld;    // after the release
    };
    // The press is rounded down to 8, the moving corner is not, and the corners are then sorted.
    // In "above and left" (210, 30) becomes (208, 24), and with (100, 2) that gives {100, 2, 208,
    // 24}. The camera makes it {-105, -3, 3, 19}, and clamping leaves {0, 0, 3, 19}.
    const Case cases[] = {
        {"the Part's drag", {0, 0}, {100, 100}, {60, 140}, false, {60, 96, 96, 140}, {60, 96, 96, 140}},
        {"right of the map", {1800, 0}, {100, 100}, {400, 120}, false, {96, 96, 400, 120}, {1896, 96, 2047, 120}},
        {"above and left", {-205, -5}, {210, 30}, {100, 2}, false, {100, 2, 208, 24}, {0, 0, 3, 19}},
        {"Tab let go first", {40, 16}, {300, 300}, {333, 350}, true, {296, 296, 333, 350}, {336, 312, 373, 366}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        map.Clear();
        editor.Reset();
        SelectSandBath();
        Key(ruaKey_Insert);
        CCamera::GetInstance().Reset();
        CCamera::GetInstance().ScrollBy(c.camera.x, c.camera.y);
        // Tab has to be down before the press, as the press decides between a rectangle and a
        // stroke.
        Key(ruaKey_Tab);
        EXPECT_TRUE(editor.OnMouseDown(c.press.x, c.press.y));
        EXPECT_TRUE(editor.IsDragging());
        EXPECT_TRUE(editor.OnMouseMove(c.move.x, c.move.y));
        // GetRectangle answers in screen coordinates during the drag and in world coordinates once
        // the button is up.
        EXPECT_EQ(editor.GetRectangle(), c.onScreen);
        EXPECT_TRUE(Changed().empty()) << "nothing paints while the rectangle is dragged";
        // The drag outlives the Tab key: the release of the button still writes the rectangle.
        if (c.tabFirst) EXPECT_FALSE(editor.OnKeyUp(ruaKey_Tab));
        EXPECT_TRUE(editor.OnMouseUp(c.move.x, c.move.y));
        EXPECT_FALSE(editor.IsDragging());
        EXPECT_EQ(editor.GetRectangle(), c.inWorld);
        // Every cell from the corners' cells, both included, and no other.
        const ruaRect& w = c.inWorld;
        std::vector<int> expected;
        // In the first case these are rows 12 to 17 and columns 7 to 12, 36 cells.
        for (int row = w.top / 8; row <= w.bottom / 8; ++row)
            for (int column = w.left / 8; column <= w.right / 8; ++column) expected.push_back(row * 256 + column);
        EXPECT_EQ(Changed(), expected);
        EXPECT_EQ(CellAtWorld(w.left, w.top).object, 5);
        editor.OnKeyUp(ruaKey_Tab);
    }
}

TEST_F(ContentMapEditorTest, EditLayerWritesOnlyTheShownLayers) {
    map.SetCell(10, 10, false, eMaterial_Grass, eObject_Hut, 7, 0);
    SelectSandBath();
    // Two presses lead from Select past Edit to Edit Layer.
    Key(ruaKey_Insert, 2);
    ASSERT_EQ(editor.GetMode(), CContentMapEditor::eMode_EditLayer);
    Key(eToolKey_F6);  // materials hidden: kept
    Key(eToolKey_F8);  // hotspots hidden: kept
    // With the camera at the origin, 84 / 8 gives row 10 and column 10, the cell set above.
    editor.OnMouseDown(84, 84);
    editor.OnMouseMove(84, 84);
    editor.OnMouseUp(84, 84);
    CContentCell c;
    map.GetCell(10, 10, &c);
    EXPECT_TRUE(c.blocking);
    EXPECT_EQ(c.material, eMaterial_Grass);
    EXPECT_EQ(c.object, 5);
    EXPECT_EQ(c.hotspot, 7);
    EXPECT_EQ(c.redirector, 1);
}

TEST_F(ContentMapEditorTest, TheDraggedRectangleShowsInTheModesColour) {
    struct Case {
        int inserts, deletes;
        uint16_t mask;  // the colour's bits in RGB565
    };
    // The key counts start from Select, which Reset brings back: blue for Select, green for Edit
    // and Edit Layer, red for Erase.
    const Case cases[] = {{0, 0, 0x001F}, {1, 0, 0x07E0}, {2, 0, 0x07E0}, {0, 1, 0xF800}};
    for (const Case& c : cases) {
        editor.Reset();
        Key(ruaKey_Insert, c.inserts);
        Key(ruaKey_Delete, c.deletes);
        Key(ruaKey_Tab);
        // Both coordinates are multiples of 8, so rounding leaves this corner where it is.
        editor.OnMouseDown(608, 200);
        editor.OnMouseMove(700, 260);
        // On a black screen any bit found afterwards comes from Draw.
        FillScreen(0);
        editor.Draw();
        const uint16_t inside = Pixel(650, 230);
        EXPECT_NE(inside & c.mask, 0) << editor.GetMode();
        // No bit of another colour may be set, so the map is left empty here and adds none of its
        // own.
        EXPECT_EQ(inside & ~c.mask, 0) << editor.GetMode();
        EXPECT_EQ(Pixel(720, 230), 0);
        // The release comes after the pixels are read, since it ends the drag.
        editor.OnMouseUp(700, 260);
        editor.OnKeyUp(ruaKey_Tab);
    }
}

}  // namespace

/*
 * Turns keys and mouse events into edits of the shared CContentMap and draws its overlay and help
 * texts. The mode decides what the mouse does: Select copies a cell into the selection, the other
 * modes write through Apply. A press sets buttonDown_ and, with Tab held, dragging_; moves then
 * paint single cells or change the rectangle, and the release applies the rectangle. The show
 * flags serve twice, for what Draw shows and for the layers EditLayer writes. Strokes change the
 * live map at once; F4 saves it.
 */
#include "tools/content_map_editor.h"

#include <algorithm>

#include "engine/display.h"
#include "game/camera.h"
#include "tools/editor_names.h"

namespace {

// The last world pixel on either axis; positions are tested or clamped against it before Apply
// gets them.
constexpr int kLast = CContentMap::kWorldSize - 1;
constexpr int kLastMaterial = eMaterial_Count - 1;
constexpr int kLastObject = eObject_Count - 1;
constexpr int kLastHotspot = EditorNames::kHotspotCount - 1;
constexpr int kLastRedirector = 1;

// Rounds down to the cell grid, also below 0.
int ToGrid(int v) { return v & ~(CContentMap::kCellSize - 1); }

// One step up the cycle 0..last; a value read from the map past the last
// starts the cycle again.
int32_t Next(int32_t v, int32_t last) { return v >= last || v < 0 ? 0 : v + 1; }

struct KeyLine {
    const char* text;
    int y;
    int layer;  // the layer whose flag greys it, -1 for none
};
constexpr KeyLine kKeyLines[] = {
    {"F4: Save Changes", 416, -1},
    {"F5: Show blocking", 432, CContentMapEditor::eLayer_Blocking},
    {"F6: Show materials", 448, CContentMapEditor::eLayer_Material},
    {"F7: Show objects", 464, CContentMapEditor::eLayer_Object},
    {"F8: Show hotspots", 480, CContentMapEditor::eLayer_Hotspot},
    {"F9: Show redirectors", 496, CContentMapEditor::eLayer_Redirector},
    {"Insert: Edit mode", 512, -1},
    {"Delete: Erase mode", 528, -1},
    {"Tab: Hold for rect selection", 544, -1},
};

}  // namespace

CContentMapEditor& CContentMapEditor::GetInstance() {
    static CContentMapEditor instance;
    return instance;
}

void CContentMapEditor::Reset() {
    // The notice and rect_ are left alone: a save message runs out its time, and the next press
    // with Tab held sets all four sides anew.
    for (bool& shown : show_) shown = true;
    selBlocking_ = false;
    selMaterial_ = selObject_ = selHotspot_ = selRedirector_ = 0;
    opacity_ = 0.5f;
    buttonDown_ = false;
    dragging_ = false;
    tabHeld_ = false;
    mode_ = eMode_Select;
}

CContentCell CContentMapEditor::GetSelection() const {
    CContentCell c;
    c.blocking = selBlocking_;
    c.material = selMaterial_;
    c.object = selObject_;
    c.hotspot = selHotspot_;
    c.redirector = selRedirector_;
    return c;
}

bool CContentMapEditor::OnChar(uint8_t ch) {
    switch (ch) {
    // Clamped at both ends: six presses of + from 0.5 leave it at 1.0, and more change nothing.
    case '+': opacity_ = std::min(opacity_ + 0.1f, 1.0f); return true;
    case '-': opacity_ = std::max(opacity_ - 0.1f, 0.0f); return true;
    case 'b': selBlocking_ = !selBlocking_; return true;
    case 'm': selMaterial_ = Next(selMaterial_, kLastMaterial); return true;
    case 'o': selObject_ = Next(selObject_, kLastObject); return true;
    case 'h': selHotspot_ = Next(selHotspot_, kLastHotspot); return true;
    case 'r': selRedirector_ = Next(selRedirector_, kLastRedirector); return true;
    default: return false;
    }
}

bool CContentMapEditor::OnKeyDown(int key) {
    switch (key) {
    case ruaKey_Tab: tabHeld_ = true; break;
    case ruaKey_Insert:
        // Insert steps Select, Edit, EditLayer and back to Select; in Erase no branch matches and
        // the mode stays.
        if (mode_ == eMode_Select) mode_ = eMode_Edit;
        else if (mode_ == eMode_Edit) mode_ = eMode_EditLayer;
        else if (mode_ == eMode_EditLayer) mode_ = eMode_Select;
        break;
    // Leaving Erase leads to Select, whichever mode was on before it.
    case ruaKey_Delete: mode_ = mode_ == eMode_Erase ? eMode_Select : eMode_Erase; break;
    case eToolKey_F4: saver_.Save(notice_); break;
    default:
        // Key codes and Layer values run in the same order, so the difference is the index: F7
        // gives 2, eLayer_Object. The two orders must change together.
        if (key >= eToolKey_F5 && key <= eToolKey_F9) show_[key - eToolKey_F5] = !show_[key - eToolKey_F5];
        break;
    }
    return false;
}

bool CContentMapEditor::OnKeyUp(int key) {
    if (key == ruaKey_Tab) tabHeld_ = false;
    return false;
}

void CContentMapEditor::Apply(int x1, int y1, int x2, int y2) {
    CContentMap& map = CContentMap::GetInstance();
    switch (mode_) {
    case eMode_Erase: map.FillRect(x1, y1, x2, y2, false, 0, 0, 0, 0); break;
    case eMode_Edit:
        map.FillRect(x1, y1, x2, y2, selBlocking_, selMaterial_, selObject_, selHotspot_, selRedirector_);
        break;
    case eMode_EditLayer:
        // The show flags choose the fields, so hiding a layer keeps it out of the stroke; Edit
        // above passes all five values regardless.
        map.SetRectFields(x1, y1, x2, y2, GetSelection(), show_[eLayer_Blocking], show_[eLayer_Material],
                          show_[eLayer_Object], show_[eLayer_Hotspot], show_[eLayer_Redirector]);
        break;
    // Select lands here: OnMouseMove calls Apply in that mode too while the button is down, and
    // nothing may be written then.
    default: break;
    }
}

bool CContentMapEditor::OnMouseDown(int x, int y) {
    buttonDown_ = true;
    // Rectangle or stroke is settled here, at the press; Tab pressed later changes nothing for
    // this drag. Without Tab nothing is painted until the first move.
    if (tabHeld_) {
        dragging_ = true;
        rect_.left = rect_.right = ToGrid(x);
        rect_.top = rect_.bottom = ToGrid(y);
    }
    return true;
}

bool CContentMapEditor::OnMouseMove(int x, int y) {
    if (dragging_) {
        if (x < rect_.right) rect_.left = x;
        else rect_.right = x;
        if (y < rect_.bottom) rect_.top = y;
        else rect_.bottom = y;
        return true;
    }
    if (!buttonDown_) return false;
    const ruaPoint p = ruaPoint(ToGrid(x), ToGrid(y)) + CCamera::GetInstance().GetPosition();
    // Off the map there is no cell under the cursor; the map's own clamping
    // would otherwise paint the edge cell nearest to it.
    if (p.x >= 0 && p.x <= kLast && p.y >= 0 && p.y <= kLast) Apply(p.x, p.y, p.x, p.y);
    return true;
}

bool CContentMapEditor::OnMouseUp(int x, int y) {
    buttonDown_ = false;
    const ruaPoint camera = CCamera::GetInstance().GetPosition();
    // Also when Tab was let go first: the rectangle on screen is the one the
    // developer dragged, so it goes into the world the same way.
    if (dragging_) {
        // From here rect_ holds world pixels, no longer screen pixels. Clamping keeps the edges on
        // the map: a left edge of -40 becomes 0.
        rect_.left = std::max(rect_.left + camera.x, 0);
        rect_.right = std::min(rect_.right + camera.x, kLast);
        rect_.top = std::max(rect_.top + camera.y, 0);
        rect_.bottom = std::min(rect_.bottom + camera.y, kLast);
    }
    // The pick uses the point of release, also after a drag with Tab, whose rectangle then goes
    // unused.
    if (mode_ == eMode_Select) {
        CContentCell c;
        CContentMap::GetInstance().GetCellAt(x + camera.x, y + camera.y, &c);
        selBlocking_ = c.blocking;
        selMaterial_ = c.material;
        selObject_ = c.object;
        selHotspot_ = c.hotspot;
        selRedirector_ = c.redirector;
    } else if (dragging_) {
        Apply(rect_.left, rect_.top, rect_.right, rect_.bottom);
    }
    // Cleared only after the branches above have read it; once it is false, Draw no longer shows
    // rect_, which now holds world pixels.
    dragging_ = false;
    return true;
}

void CContentMapEditor::Draw() {
    CContentMap::GetInstance().DrawDebug(show_[eLayer_Blocking], show_[eLayer_Material], show_[eLayer_Object],
                                         show_[eLayer_Hotspot], show_[eLayer_Redirector], opacity_);
    DrawToolTextCentred("Content Map Editor Enabled", 400, 32);
    // The test for a negative layer comes first, so show_ is never read at -1; such lines are
    // drawn as switched on.
    for (const KeyLine& line : kKeyLines) DrawToolText(line.text, 250, line.y, line.layer < 0 || show_[line.layer]);

    DrawToolTextNamed("Mode: %s", EditorNames::EditMode(mode_), mode_, 550, 416);
    DrawToolText("CURRENT SELECTION", 550, 448);
    DrawToolTextNamed("B:locking: %s", EditorNames::YesNo(selBlocking_), 0, 550, 464);
    DrawToolTextNamed("M:aterial: %s", EditorNames::Material(selMaterial_), selMaterial_, 550, 480);
    DrawToolTextNamed("O:bject: %s", EditorNames::Object(selObject_), selObject_, 550, 496);
    DrawToolTextNamed("H:otSpot: %s", EditorNames::Hotspot(selHotspot_), selHotspot_, 550, 512);
    DrawToolTextNamed("R:edirector: %s", EditorNames::Redirector(selRedirector_), selRedirector_, 550, 528);

    if (dragging_) {
        if (ruaDisplay* display = ruaDisplay::Get()) {
            // The tint tells the mode: red erases, green edits, blue selects. While dragging_ is
            // set, rect_ is still in screen pixels, so no camera offset is taken off here.
            const float red = mode_ == eMode_Erase ? 1.0f : 0.0f;
            const float green = mode_ == eMode_Edit || mode_ == eMode_EditLayer ? 1.0f : 0.0f;
            const float blue = mode_ == eMode_Select ? 1.0f : 0.0f;
            display->FillRect(rect_, red, green, blue, 0.5f);
        }
    }
    notice_.Draw();
}

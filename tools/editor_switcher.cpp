/*
 * Routes input and drawing through one pointer, open_, which refers to one of three singleton
 * editors or to none. OnKeyDown and Reset are what change it; the other handlers pass their event
 * on and return the editor's answer, or false with none open.
 */
#include "tools/editor_switcher.h"

#include "engine/display.h"
#include "tools/behavior_editor.h"
#include "tools/content_map_editor.h"
#include "tools/editor.h"
#include "tools/waypoint_editor.h"

namespace {

CEditor& BehaviorEditor() { return CBehaviorEditor::GetInstance(); }

const ruaColor kDarkening(0, 0, 0, 127);

}  // namespace

CEditorSwitcher& CEditorSwitcher::GetInstance() {
    static CEditorSwitcher instance;
    return instance;
}

// The first GetInstance call thus also creates and resets all three editors.
CEditorSwitcher::CEditorSwitcher() { Reset(); }

CEditor& CEditorSwitcher::GetEditor(int key) {
    switch (key) {
    case eToolKey_F1: return CContentMapEditor::GetInstance();
    case eToolKey_F2: return CWaypointEditor::GetInstance();
    // Any key other than F1 and F2 ends here, so OnKeyDown checks the range before asking.
    default: return BehaviorEditor();
    }
}

void CEditorSwitcher::Reset() {
    open_ = nullptr;
    BehaviorEditor().Reset();
    CContentMapEditor::GetInstance().Reset();
    CWaypointEditor::GetInstance().Reset();
}

void CEditorSwitcher::Draw() {
    ruaDisplay* display = ruaDisplay::Get();
    if (open_) {
        // The rectangle names its last pixel, hence the minus 1: a width of 800 gives 799.
        if (display) display->FillRect(ruaRect(0, 0, display->GetWidth() - 1, display->GetHeight() - 1), kDarkening);
        open_->Draw();
        return;
    }
    DrawToolTextCentred("F1: Content Map Editor", 400, 64);
    DrawToolTextCentred("F2: Waypoint Editor", 400, 80);
    DrawToolTextCentred("F3: Behavior Editor", 400, 96);
}

bool CEditorSwitcher::OnKeyDown(int key) {
    if (key >= eToolKey_F1 && key <= eToolKey_F3) {
        CEditor* editor = &GetEditor(key);
        // With F1's editor open, F1 gives nullptr and F2 swaps editors; neither resets the one
        // left.
        open_ = open_ == editor ? nullptr : editor;
        return true;
    }
    return open_ && open_->OnKeyDown(key);
}

bool CEditorSwitcher::OnChar(uint8_t ch) { return open_ && open_->OnChar(ch); }
bool CEditorSwitcher::OnKeyUp(int key) { return open_ && open_->OnKeyUp(key); }
bool CEditorSwitcher::OnMouseDown(int x, int y) { return open_ && open_->OnMouseDown(x, y); }
bool CEditorSwitcher::OnMouseUp(int x, int y) { return open_ && open_->OnMouseUp(x, y); }
bool CEditorSwitcher::OnMouseMove(int x, int y) { return open_ && open_->OnMouseMove(x, y); }

/*
 * Passes the game screen's input and drawing on to the editor switcher and the debugger, both
 * reached as singletons. Keys are offered to the switcher first and to the debugger only if it
 * declines them; mouse events go to the switcher alone. Install must run before Get returns an
 * object.
 */
#include "tools/developer_tools.h"

#include <cstdint>

#include "engine/input.h"
#include "tools/debugger.h"
#include "tools/editor_switcher.h"
#include "tools/waypoint_editor.h"

namespace {
CDeveloperTools* g_installed = nullptr;
}

CDeveloperTools* CDeveloperTools::Get() { return g_installed; }

void CDeveloperTools::Install() {
    static CDeveloperTools tools;
    g_installed = &tools;
}

bool CDeveloperTools::OnKey(int type, int key, int character) {
    CEditorSwitcher& switcher = CEditorSwitcher::GetInstance();
    CDebugger& debugger = CDebugger::GetInstance();
    const uint8_t ch = static_cast<uint8_t>(character);
    // Asked before the event is handed on, so a key that makes the switcher close its editor still
    // counts as taken. The switcher's own answers are ignored here for the same reason: nothing
    // may leak to the game.
    if (switcher.GetOpen()) {
        if (type == eKey_Char) switcher.OnChar(ch);
        else if (type == eKey_Down) switcher.OnKeyDown(key);
        else if (type == eKey_Up) switcher.OnKeyUp(key);
        return true;
    }
    switch (type) {
    case eKey_Char: return switcher.OnChar(ch) || debugger.OnChar(ch);
    case eKey_Down: return switcher.OnKeyDown(key) || debugger.OnKeyDown(key);
    case eKey_Up: return switcher.OnKeyUp(key) || debugger.OnKeyUp(key);
    default: return false;
    }
}

bool CDeveloperTools::OnMouse(int type, int x, int y) {
    CEditorSwitcher& switcher = CEditorSwitcher::GetInstance();
    switch (type) {
    case eMouse_Move: return switcher.OnMouseMove(x, y);
    case eMouse_Down: return switcher.OnMouseDown(x, y);
    case eMouse_Up: return switcher.OnMouseUp(x, y);
    default: return false;
    }
}

void CDeveloperTools::Draw() {
    // The debugger comes second, so its lines lie over an open editor.
    CEditorSwitcher::GetInstance().Draw();
    CDebugger::GetInstance().Draw();
}

void CDeveloperTools::OnGameScreenActivated() {
    if (imagesLoaded_) return;
    imagesLoaded_ = true;
    CWaypointEditor::GetInstance().LoadImages();
}

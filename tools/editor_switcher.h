#pragma once
// Holds at most one open editor: F1 opens or closes the content map editor,
// F2 the waypoint editor, F3 the behaviour editor; a key of another editor
// replaces the open one. An editor opened again finds its state as it was
// left. Every other input event and the drawing go to the open editor.
#include <cstdint>

class CEditor;

class CEditorSwitcher {
public:
    static CEditorSwitcher& GetInstance();

    // No editor open; each editor back to its start state.
    void Reset();
    // With an editor open: the screen darkened, then the editor. With none:
    // the three lines that tell the keys.
    void Draw();
    bool OnChar(uint8_t ch);
    bool OnKeyDown(int key);
    bool OnKeyUp(int key);
    bool OnMouseDown(int x, int y);
    bool OnMouseUp(int x, int y);
    bool OnMouseMove(int x, int y);

    // The open editor, nullptr for none.
    CEditor* GetOpen() const { return open_; }
    // The editor of F1, F2 or F3.
    static CEditor& GetEditor(int key);

private:
    CEditorSwitcher();

    CEditor* open_ = nullptr;
};

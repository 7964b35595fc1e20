#pragma once
// One in-game developer editor. The editor switcher keeps at most one open and
// hands it every input event and the drawing; an editor answers true for the
// input it used. Key codes are the engine's special-key codes (ruaKey_*),
// characters the translated characters of key presses, mouse positions
// screen pixels (an editor adds the camera position for world pixels).
#include <cstdint>

#include "engine/app_window.h"

class CEditor {
public:
    virtual ~CEditor() = default;
    // Back to the editor's start state.
    virtual void Reset() = 0;
    // The editor's overlay and texts, over the darkened screen.
    virtual void Draw() = 0;
    virtual bool OnChar(uint8_t ch) = 0;
    virtual bool OnKeyDown(int key) = 0;
    virtual bool OnKeyUp(int key) = 0;
    virtual bool OnMouseDown(int x, int y) = 0;
    virtual bool OnMouseUp(int x, int y) = 0;
    virtual bool OnMouseMove(int x, int y) = 0;
};

// The function keys the tools answer.
enum : int {
    eToolKey_F1 = ruaKey_F1,
    eToolKey_F2,
    eToolKey_F3,
    eToolKey_F4,
    eToolKey_F5,
    eToolKey_F6,
    eToolKey_F7,
    eToolKey_F8,
    eToolKey_F9,
};
static_assert(eToolKey_F9 == ruaKey_F1 + 8 && ruaKey_F10 == ruaKey_F1 + 9);

// The tools' texts: the text manager's default font, opaque white, or light
// grey for an option that is switched off.
void DrawToolText(const char* text, int x, int y, bool on = true);
void DrawToolTextCentred(const char* text, int x, int y, bool on = true);
// A line with one name in it ("Mode: %s"); a name that is missing (nullptr)
// shows as "(id)". The format comes from code.
void DrawToolTextNamed(const char* format, const char* name, int id, int x, int y, bool on = true);

// A line an editor shows for a few seconds over its texts, centred at
// (400, 64): what became of a save. Showing it also prints it on stderr and
// in the log, where the line may name the file by its whole path.
class CEditorNotice {
public:
    static constexpr uint32_t kShowMs = 5000;
    static constexpr int kX = 400;
    static constexpr int kY = 64;

    void Show(const char* shown, const char* printed);
    void Draw() const;
    // The line while it shows, else "".
    const char* GetText() const;

private:
    char text_[192] = {};
    uint32_t shownAt_ = 0;
};

#pragma once
// A one-line text on a scene: most often a read-only label, sometimes a field
// the player types into. The text is 8-bit or wide, up to 1200 characters,
// aligned left, centred or right in the rectangle. While editing it shows a
// blinking caret; editing begins with the broadcast 10 (other fields end
// their editing on it) and ends with event 11 to the owner.
#include <cstddef>

#include "engine/base_control.h"

class ruaFont;
class ruaScene;
class ruaTextFieldImpl;

class ruaTextField : public ruaBaseControl {
public:
    static constexpr int kMaxText = 1200;
    enum { eAlign_Left = 0, eAlign_Centre = 1, eAlign_Right = 2 };

    // A read-only label: control id -1, event id 0. x is its left edge,
    // centre or right edge by the alignment.
    ruaTextField(ruaScene* owner, int x, int y, const char* text, int alignment, ruaFont* font);
    ruaTextField(ruaScene* owner, int x, int y, const char16_t* text, int alignment, ruaFont* font);
    ruaTextField(ruaScene* owner, int id, int x, int y, const char* text, ruaFont* font, int alignment,
                 bool editable);
    ruaTextField(ruaScene* owner, int id, int x, int y, const char16_t* text, ruaFont* font, int alignment,
                 bool editable);
    // An empty field (8-bit).
    ruaTextField(ruaScene* owner, int id, int x, int y, std::nullptr_t, ruaFont* font, int alignment,
                 bool editable);
    ~ruaTextField() override;

    // Neither form lays the rectangle out again.
    void SetText(const char* text);
    void SetTextW(const char16_t* text);
    // size is the buffer's size in characters; the copy is always terminated.
    void GetText(char* buffer, int size);
    void GetTextW(char16_t* buffer, int size);
    int GetLength();
    // On: the text becomes the value, and typing takes digits only.
    void SetNumeric(bool on, int value);
    int GetNumber();

    void SetEditable(bool on, int maxLength);
    void BeginEdit();
    void EndEdit();
    bool IsEditing() const;

    void SetColours(const ruaColor& text, const ruaColor& background);
    void SetCaretColour(const ruaColor& colour);
    // 0: the caret is a line.
    void SetCaretChar(char c);
    void SetFont(ruaFont* font);
    void SetAlignment(int alignment);
    void SetRect(const ruaRect& rect);
    // Fits the rectangle round the text plus the margins, x being the left
    // edge, centre or right edge by the alignment; nothing without text or
    // font.
    void Layout(int x, int y, int horizontalMargin, int verticalMargin);

    void SetPosition(int x, int y) override;
    ruaRect& GetRect(ruaRect& out) override;
    int GetWidth() override;
    int GetHeight() override;
    void SetActive(bool on) override;
    void Draw() override;

private:
    ruaTextFieldImpl* impl_;
};

#pragma once
// The push button: a three-frame picture (normal, pointer over, pressed), an
// optional centred label, optional sounds, and clicks reported to the owner
// scene as event 8 with the button's id. A release on the button after a
// press elsewhere is event 9; the owner's answer decides whether the release
// goes on to other listeners.
#include "engine/base_control.h"

class ruaButtonImpl;
class ruaFont;
class ruaImageStrip;
class ruaScene;
class ruaSoundFx;

class ruaButton : public ruaBaseControl {
public:
    // Loads a three-frame strip from the file; the button owns it.
    ruaButton(int id, const char* imageFile, int x, int y, ruaScene* owner, bool alphaHitTest);
    // The strip stays the caller's.
    ruaButton(int id, ruaImageStrip* strip, int x, int y, ruaScene* owner, bool alphaHitTest);
    ~ruaButton() override;

    // With a strip: frame 0's rectangle at (x, y); without one the current
    // rectangle moves by (x, y).
    void SetPosition(int x, int y) override;
    ruaRect& GetRect(ruaRect& out) override;
    int GetWidth() override;
    int GetHeight() override;
    void SetActive(bool on) override;
    void Draw() override;
    virtual void DrawNormal();
    virtual void DrawHover();
    virtual void DrawPressed();

    // A button without a strip takes the label's size (plus 2 each side) at
    // the position it was made at.
    void SetText(const char* label, ruaFont* font);
    void SetText(const char* label, const ruaColor& normal, const ruaColor& hover, const ruaColor& pressed,
                 ruaFont* font);
    void SetText(const char16_t* label, ruaFont* font);
    void SetText(const char16_t* label, const ruaColor& normal, const ruaColor& hover, const ruaColor& pressed,
                 ruaFont* font);
    void SetSounds(ruaSoundFx* click, ruaSoundFx* hover);
    // Disabling returns the look to normal; a press in progress is kept.
    void SetEnabled(bool on);
    bool IsEnabled() const;
    void SetDisabledColour(const ruaColor& colour);
    ruaFont* GetFont() const;

private:
    ruaButtonImpl* impl_;
};

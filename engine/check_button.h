#pragma once
// A box that a click checks or unchecks, with a label to its right. Buttons
// linked in a ring form a radio group: clicking one checks it and unchecks
// the others. The strip's first half shows the unchecked box, its second
// half the checked one (normal, pointer over, pressed in each half as far as
// the half has frames).
#include "engine/base_control.h"

class ruaCheckButtonImpl;
class ruaFont;
class ruaImageStrip;
class ruaScene;
class ruaSoundFx;

class ruaCheckButton : public ruaBaseControl {
public:
    // Unchecked, unlinked, silent; the strip and font stay the caller's.
    ruaCheckButton(int id, ruaImageStrip* strip, int x, int y, ruaScene* owner, const char* label,
                   const ruaColor& labelColour, ruaFont* font);
    ~ruaCheckButton() override;

    void SetPosition(int x, int y) override;
    ruaRect& GetRect(ruaRect& out) override;
    // The box, a gap of half the box and the label.
    int GetWidth() override;
    int GetHeight() override;
    void SetActive(bool on) override;
    void Draw() override;

    // Neither sends an event nor touches the ring.
    void SetChecked(bool on);
    bool IsChecked() const;
    // The caller links a group in a circle, the last back to the first.
    void SetNext(ruaCheckButton* next);
    ruaCheckButton* GetNext() const;
    void SetSounds(ruaSoundFx* click, ruaSoundFx* hover);

private:
    ruaCheckButtonImpl* impl_;
};

#pragma once
// The game's modal question and information box: one centred text over a row
// of one or two buttons in a fading nine-tile frame. Screens make it on their
// own stack, run it with RunModal (owner, false) and read the chosen button
// from the result: 0 for button 1 (OK or Yes), -1 for button 2 (Cancel or
// No) and for Escape.
#include "engine/dialog.h"

class CMessageDialog : public ruaFramedDialog {
public:
    enum Kind { eKind_OK = 0, eKind_OKCancel = 1, eKind_YesNo = 2 };
    // Frame style 2 is the orange frame, any other value the green one.
    CMessageDialog(int textId, int frameStyle, int kind);
    CMessageDialog(int textId, int frameStyle, bool okCancel);
    // A text the caller formatted itself; the label keeps its own copy.
    CMessageDialog(const char* text, int frameStyle, bool okCancel);
    ~CMessageDialog() override;

    bool OnKey(int type, int key, int character) override;
    bool OnEvent(int code, int value) override;
    int GetResult() override { return result_; }
    // The frame, the label and the buttons draw themselves.
    void DrawContents() override {}

private:
    void Init(const char* text, int frameStyle, int kind);

    int result_ = 0;
};

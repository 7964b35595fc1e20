/*
 * Lays out a text and one or two buttons in a frame made to fit them, then turns a click or a key
 * into a result and closes. The constructors all end in Init, which measures the label and the
 * first button before it builds the frame, because the frame's size depends on both. Enter and
 * Escape pass through OnEvent like button clicks, so the result is set in one place.
 */
#include "screens/message_dialog.h"

#include "engine/app_window.h"
#include "engine/base_control.h"
#include "engine/button.h"
#include "engine/input.h"
#include "engine/text_field.h"
#include "game/text_manager.h"
#include "screens/popup_parts.h"

namespace {

constexpr int kButton1 = 1;
constexpr int kButton2 = 2;
// Space the frame keeps round the text and below the buttons.
constexpr int kMargin = 60;
constexpr int kInset = 20;

}  // namespace

CMessageDialog::CMessageDialog(int textId, int frameStyle, int kind) : ruaFramedDialog(true) {
    Init(CTextManager::GetInstance()->GetString(textId), frameStyle, kind);
}

CMessageDialog::CMessageDialog(int textId, int frameStyle, bool okCancel) : ruaFramedDialog(true) {
    Init(CTextManager::GetInstance()->GetString(textId), frameStyle, okCancel ? eKind_OKCancel : eKind_OK);
}

CMessageDialog::CMessageDialog(const char* text, int frameStyle, bool okCancel) : ruaFramedDialog(true) {
    Init(text ? text : "", frameStyle, okCancel ? eKind_OKCancel : eKind_OK);
}

CMessageDialog::~CMessageDialog() = default;

void CMessageDialog::Init(const char* text, int frameStyle, int kind) {
    if (kind < eKind_OK || kind > eKind_YesNo) kind = eKind_OK;
    auto* label = new ruaTextField(this, 400, 300, text, ruaTextField::eAlign_Centre,
                                   CTextManager::GetInstance()->GetDefaultFont());
    label->SetColours(kPopupTextColour, ruaColorTransparent);
    const int tw = label->GetWidth(), th = label->GetHeight();

    ruaButton* first = MakePopupButton(this, kButton1, kind == eKind_YesNo ? eSayYes : eOK);
    const int w = first->GetWidth(), h = first->GetHeight();
    // Two buttons with half a button's width between them: for w = 100 the row is 250 wide and the
    // second button starts 150 after the first.
    const int rowWidth = kind == eKind_OK ? w : w * 5 / 2;

    const int frameWidth = rowWidth + kMargin > tw + kMargin ? rowWidth + kMargin : tw + kMargin;
    const int frameHeight = th + kMargin + h;
    BuildFrame(PopupFrameGrid(frameStyle), frameWidth, frameHeight);
    // Positions come from the rectangle BuildFrame left, not from the size asked for, so the
    // contents stay centred if the two differ.
    const int W = frameRect_.GetWidth(), H = frameRect_.GetHeight();

    label->SetPosition((W - tw) / 2, (H - frameHeight) / 2 + kInset);
    const int x0 = (W - rowWidth) / 2, y = H - (h + kInset);
    first->SetPosition(x0, y);
    AddChild(label);
    AddChild(first);
    if (kind != eKind_OK) {
        ruaButton* second = MakePopupButton(this, kButton2, kind == eKind_YesNo ? eSayNo : eCancel);
        second->SetPosition(x0 + w * 3 / 2, y);
        AddChild(second);
    }
}

bool CMessageDialog::OnKey(int type, int key, int) {
    if (type != eKey_Down) return false;
    // Escape counts as button 2 even when the box has only an OK button, so such a box can return
    // -1 too.
    if (key == ruaKey_Escape) return OnEvent(eEvent_Clicked, kButton2);
    if (key == ruaKey_Enter) return OnEvent(eEvent_Clicked, kButton1);
    return false;
}

bool CMessageDialog::OnEvent(int code, int value) {
    if (code != eEvent_Clicked) return false;
    result_ = value == kButton1 ? 0 : -1;
    Close();
    return true;
}

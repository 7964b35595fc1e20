#include "screens/message_dialog.h"

#include "engine/app_window.h"
#include "engine/base_control.h"
#include "engine/button.h"
#include "engine/input.h"
#include "engine/text_field.h"
#include "game/image_manager.h"
#include "game/sound_bank.h"
#include "game/text_manager.h"

namespace {

enum : int {
    eSayYes = 135,
    eSayNo = 136,
    eOK = 1126,
    eCancel = 1127,
};

constexpr int kButton1 = 1;
constexpr int kButton2 = 2;
// Space the frame keeps round the text and below the buttons.
constexpr int kMargin = 60;
constexpr int kInset = 20;

const ruaColor kLabelNormal = ruaColorBlack;
const ruaColor kLabelLit(85, 85, 85, 255);

ruaButton* MakeButton(CMessageDialog* owner, int id, int textId) {
    auto* button = new ruaButton(id, CImageManager::GetInstance()->GetStrip(eImage_PopupButton1), 0, 0, owner, false);
    button->SetText(CTextManager::GetInstance()->GetString(textId), kLabelNormal, kLabelLit, kLabelLit, nullptr);
    button->SetSounds(CSoundBank::GetInstance()->GetSoundFx(eSound_Bongo5), nullptr);
    return button;
}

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
    const int tw = label->GetWidth(), th = label->GetHeight();

    ruaButton* first = MakeButton(this, kButton1, kind == eKind_YesNo ? eSayYes : eOK);
    const int w = first->GetWidth(), h = first->GetHeight();
    const int rowWidth = kind == eKind_OK ? w : w * 5 / 2;

    const int frameWidth = rowWidth + kMargin > tw + kMargin ? rowWidth + kMargin : tw + kMargin;
    const int frameHeight = th + kMargin + h;
    ImageId grid = frameStyle == kOrangeFrame ? eImage_OrangeDlgTileGrid : eImage_GreenDlgTileGrid;
    BuildFrame(CImageManager::GetInstance()->GetGrid(grid), frameWidth, frameHeight);
    const int W = frameRect_.GetWidth(), H = frameRect_.GetHeight();

    label->SetPosition((W - tw) / 2, (H - frameHeight) / 2 + kInset);
    const int x0 = (W - rowWidth) / 2, y = H - (h + kInset);
    first->SetPosition(x0, y);
    AddChild(label);
    AddChild(first);
    if (kind != eKind_OK) {
        ruaButton* second = MakeButton(this, kButton2, kind == eKind_YesNo ? eSayNo : eCancel);
        second->SetPosition(x0 + w * 3 / 2, y);
        AddChild(second);
    }
}

bool CMessageDialog::OnKey(int type, int key, int) {
    if (type != eKey_Down) return false;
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

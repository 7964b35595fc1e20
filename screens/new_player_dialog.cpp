/*
 * Asks for a name in a framed dialog and, on OK, starts a new game under it. The constructor
 * builds the frame first, places the controls inside it and opens the name field for typing at
 * once. Keys and clicks meet in OnEvent, which either keeps the dialog open or sets the result and
 * closes it. The work of starting the game is in StartNamedPlayerGame, outside the class, so that
 * it can be called with another slot.
 */
#include "screens/new_player_dialog.h"

#include "engine/app_window.h"
#include "engine/base_control.h"
#include "engine/button.h"
#include "engine/display.h"
#include "engine/font.h"
#include "engine/input.h"
#include "engine/text_field.h"
#include "game/game.h"
#include "game/game_speed.h"
#include "game/text_manager.h"
#include "screens/popup_parts.h"

namespace {

enum : int { ePleaseEnterANickName = 1123 };

constexpr int kOK = 1;
constexpr int kCancel = 2;
constexpr int kNameField = 3;
constexpr int kFrameWidth = 360;
constexpr int kFrameHeight = 200;
constexpr int kNameTop = 100;
constexpr int kPromptY = 50;
// The name fields of the game hold at most this many characters.
constexpr int kMaxName = 20;

}  // namespace

CNewPlayerDialog::CNewPlayerDialog(int frameStyle) : ruaFramedDialog(true) {
    BuildFrame(PopupFrameGrid(frameStyle), kFrameWidth, kFrameHeight);
    const int W = frameRect_.GetWidth(), H = frameRect_.GetHeight();

    ruaButton* ok = MakePopupButton(this, kOK, eOK);
    ruaButton* cancel = MakePopupButton(this, kCancel, eCancel);
    const int w = ok->GetWidth(), h = ok->GetHeight();
    // Two buttons and a gap of half a width take 2.5 widths: with W = 360 and w = 100, OK starts
    // at 55 and Cancel at 205. Half a button's height stays free below them.
    const int x0 = (W - w * 5 / 2) / 2, y = H - (h / 2 + h);
    ok->SetPosition(x0, y);
    cancel->SetPosition(x0 + w * 3 / 2, y);
    AddChild(ok);
    AddChild(cancel);

    ruaDisplay* display = ruaDisplay::Get();
    ruaFont* font = display ? display->GetFont() : nullptr;
    nameField_ = new ruaTextField(this, kNameField, 0, kNameTop, nullptr, font, ruaTextField::eAlign_Centre, true);
    const int line = font ? font->GetLineHeight() : 0;
    // The field spans the whole frame, so the centred name stays in the middle as it grows.
    // Without a font its height is 0.
    nameField_->SetRect(ruaRect(0, kNameTop, W, kNameTop + line));
    nameField_->SetEditable(true, kMaxName);
    nameField_->SetColours(kPopupTextColour, ruaColorTransparent);
    nameField_->SetCaretColour(kPopupTextColour);
    nameField_->BeginEdit();

    auto* prompt = new ruaTextField(this, W / 2, kPromptY, CTextManager::GetInstance()->GetString(ePleaseEnterANickName),
                                    ruaTextField::eAlign_Centre, CTextManager::GetInstance()->GetDefaultFont());
    prompt->SetColours(kPopupTextColour, ruaColorTransparent);
    AddChild(prompt);
    AddChild(nameField_);
}

CNewPlayerDialog::~CNewPlayerDialog() = default;

bool CNewPlayerDialog::OnKey(int type, int key, int) {
    if (type != eKey_Down) return false;
    if (key == ruaKey_Escape) return OnEvent(eEvent_Clicked, kCancel);
    if (key == ruaKey_Enter) return OnEvent(eEvent_Clicked, kOK);
    return false;
}

bool CNewPlayerDialog::OnEvent(int code, int value) {
    if (code != eEvent_Clicked) return false;
    if (value == kOK) {
        // With no name the click is used up, but the dialog stays open and the result stays -1.
        if (nameField_->GetLength() == 0) return true;
        StartNewGame();
        result_ = 0;
    } else {
        result_ = -1;
    }
    Close();
    return true;
}

void CNewPlayerDialog::StartNewGame() {
    char name[kMaxName + 1];
    nameField_->GetText(name, sizeof name);
    StartNamedPlayerGame(CGame::kFirstPlayerSlot, name);
}

void StartNamedPlayerGame(int slot, const char* name) {
    CGame* game = CGame::GetInstance();
    // A stopped game is stored as its speed plus kStop, so the test is for a range and not for one
    // value.
    if (game->GetSpeedSetting() >= CGameSpeed::kStop) game->SetSpeedSetting(CGameSpeed::kNormal);
    game->NewGame();
    CGameSettings& settings = game->GetSettings();
    settings.currentSlot = slot;
    settings.SetSlotUsed(slot, true);
    settings.SetSlotName(slot, name);
    // Read back from the slot, so the player's name is exactly what the slot holds.
    game->SetPlayerName(settings.GetSlotName(slot));
    // Saving comes last so that the new game, the slot and the name are all in place.
    game->SaveAll();
}

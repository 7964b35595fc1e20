/*
 * Lets the player switch, create and delete tribes in a list of five rows, where row i stands for
 * slot i + 1. Name fields report through OnEvent: EditBegins saves the running game and moves
 * currentSlot to the clicked row at once, before any name exists. For a used slot the switch is
 * then complete. For a free one editingRow_ stays set until EditEnds either starts a game under
 * the typed name or puts previousSlot back. Whatever closes the dialog or opens another row must
 * therefore settle the pending edit first.
 */
#include "screens/player_select_dialog.h"

#include <string>

#include "engine/app_window.h"
#include "engine/base_control.h"
#include "engine/button.h"
#include "engine/display.h"
#include "engine/font.h"
#include "engine/input.h"
#include "engine/text_field.h"
#include "game/game.h"
#include "game/statistics.h"
#include "game/text_manager.h"
#include "screens/message_dialog.h"
#include "screens/new_player_dialog.h"
#include "screens/popup_parts.h"

namespace {

enum : int { eChangePlayer = 1124, eNewPlayer = 1125, eDelete = 1128, eDeletePlayerConfirm = 1130 };

constexpr int kFrameWidth = 455;
constexpr int kFrameHeight = 400;
constexpr int kMaxName = 20;
// The name fields are laid out round the wider of these, so a whole name of
// ordinary letters fits inside its row (a field shows only what fits).
constexpr int kPlaceholderSpaces = 26;
constexpr char kOrdinaryName[] = "Abcdefghijklmnopqrst";
// sizeof counts the terminator, hence the - 1. The sample must grow with kMaxName, or the fields
// would be laid out too narrow for a full name.
static_assert(sizeof kOrdinaryName - 1 == kMaxName);

const char* FreeText() { return CTextManager::GetInstance()->GetString(eNewPlayer); }

}  // namespace

CPlayerSelectDialog::CPlayerSelectDialog(int frameStyle)
    : ruaFramedDialog(true), frameStyle_(frameStyle), game_(CGame::GetInstance()) {
    // Taken before any row can be clicked, as the mark HasGameChanged compares with.
    startTimeAtOpen_ = CStatistics::GetInstance().GetStartTime();
    BuildFrame(PopupFrameGrid(frameStyle), kFrameWidth, kFrameHeight);
    const int W = frameRect_.GetWidth(), H = frameRect_.GetHeight();
    int top = (H - kFrameHeight) / 2;

    ruaButton* ok = MakePopupButton(this, kOkId, eOK);
    const int w = ok->GetWidth(), h = ok->GetHeight();
    // Leaves half a button's height free below the button.
    ok->SetPosition((W - w) / 2, H - (h / 2 + h));
    AddChild(ok);

    CTextManager* texts = CTextManager::GetInstance();
    ruaFont* font = texts->GetDefaultFont();
    const int lineHeight = font ? font->GetLineHeight() : 0;
    const int rowOffset = (h - lineHeight) / 2 + 9;

    auto* title = new ruaTextField(this, W / 2, top + 20, texts->GetString(eChangePlayer), ruaTextField::eAlign_Centre,
                                   font);
    title->SetColours(kPopupTextColour, ruaColorTransparent);
    AddChild(title);
    top += 15;

    // All five buttons are created and placed now, but one joins the child list only while its
    // slot is used. The factor (2 * i + 3) * 25 gives 75, 125 up to 275, and the 9 in rowOffset
    // brings that to the names' 66 + 50 * i.
    for (int i = 0; i < kRows; ++i) {
        deleteButtons_[i] = MakePopupButton(this, kFirstDeleteId + i, eDelete);
        deleteButtons_[i]->SetPosition(W - (w / 5 + w), top + (2 * i + 3) * 25 - rowOffset);
    }

    const std::string spaces(kPlaceholderSpaces, ' ');
    const bool spacesWider = font && font->GetTextWidth(spaces.c_str()) >= font->GetTextWidth(kOrdinaryName);
    const CGameSettings& settings = game_->GetSettings();
    for (int i = 0; i < kRows; ++i) {
        const int slot = i + 1;
        // Built with the sizing text so that width and height are known for centring; the real
        // name or the free slot's text replaces it below.
        auto* field = new ruaTextField(this, kFirstNameId + i, W / 2, top + 66 + 50 * i,
                                       spacesWider ? spaces.c_str() : kOrdinaryName, font, ruaTextField::eAlign_Centre,
                                       true);
        // Centred on the point: the constructor puts the top there.
        field->SetPosition(W / 2 - field->GetWidth() / 2, top + 66 + 50 * i - field->GetHeight() / 2);
        if (settings.IsSlotUsed(slot)) {
            field->SetText(settings.GetSlotName(slot));
            AddChild(deleteButtons_[i]);
        } else {
            field->SetText(FreeText());
        }
        field->SetEditable(true, kMaxName);
        field->SetColours(kPopupTextColour, ruaColorTransparent);
        field->SetCaretColour(kPopupTextColour);
        AddChild(field);
    }
    // With a line height of 20 this is top + 21, so DrawContents puts its lines at top + 46, top +
    // 96 and so on, and the names centred at top + 66 and top + 116 fall between them.
    rowsTop_ = top + lineHeight * 3 / 2 - 9;
    RefreshHighlight();
}

// The name fields can still be looked up here because the base class has not been destroyed yet.
// The Delete buttons are freed by hand since those of free slots are on no child list.
CPlayerSelectDialog::~CPlayerSelectDialog() {
    if (editingRow_ != -1) {
        ruaTextField* field = NameField(editingRow_);
        if (field && field->GetLength() == 0) RestorePreviousSlot();
    }
    for (ruaButton*& button : deleteButtons_) {
        RemoveChild(button);
        delete button;
        button = nullptr;
    }
}

bool CPlayerSelectDialog::HasGameChanged() const {
    return CStatistics::GetInstance().GetStartTime() != startTimeAtOpen_;
}

// The cast relies on ids 100 to 104 belonging to text fields alone.
ruaTextField* CPlayerSelectDialog::NameField(int row) const {
    return static_cast<ruaTextField*>(FindChild(kFirstNameId + row));
}

// Comparing the pointer as well as the id tells whether this very button is on the list.
bool CPlayerSelectDialog::IsChild(ruaButton* button) const {
    return button && FindChild(button->GetId()) == button;
}

void CPlayerSelectDialog::RestorePreviousSlot() {
    CGameSettings& settings = game_->GetSettings();
    settings.currentSlot = settings.previousSlot;
}

// Takes the colour off the old row before finding the new one, so it can be called after any
// change. Slot 3 lights row 2; a current slot outside 1 to 5 lights none.
void CPlayerSelectDialog::RefreshHighlight() {
    if (highlightedRow_ >= 0 && highlightedRow_ < kRows)
        if (ruaTextField* field = NameField(highlightedRow_)) field->SetColours(kPopupTextColour, ruaColorTransparent);
    const int current = game_->GetSettings().currentSlot;
    highlightedRow_ = current >= 1 && current <= kRows ? current - 1 : -1;
    if (highlightedRow_ >= 0)
        if (ruaTextField* field = NameField(highlightedRow_)) field->SetColours(ruaColorGreen, ruaColorTransparent);
}

void CPlayerSelectDialog::DrawContents() {
    ruaDisplay* display = ruaDisplay::Get();
    if (!display) return;
    const int W = frameRect_.GetWidth();
    // One line more than there are rows, so the last row is closed off below.
    for (int k = 0; k <= kRows; ++k) {
        const int y = frameRect_.top + rowsTop_ + 25 + 50 * k;
        display->DrawLine(frameRect_.left + 20, y, frameRect_.left + W - 20, y, ruaColorWhite);
    }
}

bool CPlayerSelectDialog::OnKey(int type, int key, int) {
    if (type != eKey_Down) return false;
    if (key == ruaKey_Escape || key == ruaKey_Enter) {
        OnEvent(eEvent_Clicked, kOkId);
        return true;
    }
    return false;
}

// Changes just what the row shows; the button is kept for the next player named here.
void CPlayerSelectDialog::FreeRow(int row) {
    RemoveChild(deleteButtons_[row]);
    if (ruaTextField* field = NameField(row)) {
        field->SetText(FreeText());
        field->SetEditable(true, kMaxName);
    }
}

void CPlayerSelectDialog::DeleteRow(int row) {
    int answer;
    {
        CMessageDialog confirm(eDeletePlayerConfirm, frameStyle_, true);
        answer = confirm.RunModal(this, false);
    }
    if (answer == -1) return;
    FreeRow(row);
    CGameSettings& settings = game_->GetSettings();
    const int slot = row + 1;
    settings.SetSlotUsed(slot, false);
    settings.SetSlotName(slot, FreeText());
    game_->DeleteSlot(slot);
    // Deleting another player's slot leaves the running game alone. The settings are saved last,
    // so they hold the cleared flag and name along with whatever the load changed.
    if (settings.currentSlot == slot) game_->LoadCurrentOrNew();
    game_->Save(CGame::kSettingsSlot);
    RefreshHighlight();
}

void CPlayerSelectDialog::EditBegins(int row) {
    // Has to come before the save. Say slot 1 is current and slot 3 is being named but still empty
    // when slot 4 is clicked: ending that edit makes slot 1 current again, so SaveAll works on
    // slot 1 and previousSlot becomes 1, not 3.
    if (editingRow_ != -1 && editingRow_ != row)
        if (ruaTextField* editing = NameField(editingRow_)) editing->EndEdit();
    ruaTextField* field = NameField(row);
    if (!field) return;
    game_->SaveAll();
    CGameSettings& settings = game_->GetSettings();
    settings.previousSlot = settings.currentSlot;
    settings.currentSlot = row + 1;
    if (settings.IsSlotUsed(row + 1)) {
        // An existing player's name is never edited: the click only chooses.
        suppressEditEnd_ = true;
        field->EndEdit();
        suppressEditEnd_ = false;
        // A click on the player already chosen keeps the running game.
        if (settings.previousSlot != settings.currentSlot) game_->LoadCurrentOrNew();
        RefreshHighlight();
    } else {
        // Emptied because EditEnds takes any text left in the field as a name, the free slot's own
        // text included.
        field->SetText("");
        editingRow_ = row;
    }
}

void CPlayerSelectDialog::EditEnds(int row) {
    if (suppressEditEnd_) return;
    ruaTextField* field = NameField(row);
    if (!field) return;
    // Cleared first, so neither OK nor the destructor settles the same edit twice.
    editingRow_ = -1;
    if (field->GetLength() > 0) {
        if (!IsChild(deleteButtons_[row])) AddChild(deleteButtons_[row]);
        // Holds the 20 characters SetEditable allows and the terminator.
        char name[kMaxName + 1];
        field->GetText(name, sizeof name);
        StartNamedPlayerGame(row + 1, name);
    } else {
        field->SetText(FreeText());
        RestorePreviousSlot();
    }
    RefreshHighlight();
}

bool CPlayerSelectDialog::OnEvent(int code, int value) {
    switch (code) {
    case eEvent_Clicked:
        if (value >= kFirstDeleteId && value < kFirstDeleteId + kRows) {
            DeleteRow(value - kFirstDeleteId);
            return true;
        }
        if (value == kOkId || value == 2) {
            // A name still being typed counts as finished on either way out, so its game starts
            // before the dialog closes, even when the result is -1.
            if (editingRow_ != -1)
                if (ruaTextField* field = NameField(editingRow_)) field->EndEdit();
            result_ = value == kOkId ? 0 : -1;
            Close();
            return true;
        }
        return false;
    case eEvent_EditBegins:
        if (value >= kFirstNameId && value < kFirstNameId + kRows) EditBegins(value - kFirstNameId);
        return false;
    case eEvent_EditEnds:
        if (value >= kFirstNameId && value < kFirstNameId + kRows) EditEnds(value - kFirstNameId);
        return false;
    default: return false;
    }
}

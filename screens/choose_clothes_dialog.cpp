/*
 * Builds a framed popup in which two arrows change one villager's outfit. The constructor reads
 * the outfit the villager wears; after that an arrow click reaches OnEvent, which plays a sound
 * and calls StepOutfit to write the new number straight to the villager. DrawContents draws the
 * villager itself and so shows the change at once, and OK has nothing left to store.
 */
#include "screens/choose_clothes_dialog.h"

#include "engine/button.h"
#include "engine/display.h"
#include "game/image_manager.h"
#include "game/sound_bank.h"
#include "game/sound_table.h"
#include "game/text_manager.h"
#include "screens/popup_parts.h"
#include "sim/villagers/villager_manager.h"

namespace {

constexpr int kFrameWidth = 400;
constexpr int kFrameHeight = 300;
constexpr int kArrowInset = 125;
constexpr int kArrowRise = 177;
constexpr int kOkRise = 50;
constexpr int kPortraitX = 365;
enum : int { eSayChooseClothes = 412, eSayOK = 126 };

}  // namespace

CChooseClothesDialog::CChooseClothesDialog(int villagerIndex) : ruaFramedDialog(true), villagerIndex_(villagerIndex) {
    // Loads the villager's outfit first; without it the first arrow click would count from 0.
    StepOutfit(0);
    CImageManager* images = CImageManager::GetInstance();
    previousButton_ = new ruaButton(ePreviousId, images->GetStrip(19), 0, 0, this, false);
    BuildFrame(PopupFrameGrid(0), kFrameWidth, kFrameHeight);
    const int W = frameRect_.GetWidth(), H = frameRect_.GetHeight();
    titleY_ = frameRect_.top + 60;
    previousButton_->SetPosition(kArrowInset, H - kArrowRise);
    nextButton_ = new ruaButton(eNextId, images->GetStrip(20), 0, 0, this, false);
    // Taking off the button's width gives the right arrow the same inset as the left: with W 400
    // and a button 50 wide, x is 225.
    nextButton_->SetPosition(W - nextButton_->GetWidth() - kArrowInset, H - kArrowRise);
    okButton_ = MakePopupButton(this, eOkId, eSayOK);
    okButton_->SetPosition(W / 2 - okButton_->GetWidth() / 2, H - okButton_->GetHeight() - kOkRise);
    AddChild(previousButton_);
    AddChild(nextButton_);
    AddChild(okButton_);
    portraitY_ = titleY_ + 90;
}

CChooseClothesDialog::~CChooseClothesDialog() {
    // The arrows leave the child list before they are deleted, so DeleteAllChildren does not meet
    // them again. The OK button is left to it.
    RemoveChild(previousButton_);
    RemoveChild(nextButton_);
    delete previousButton_;
    delete nextButton_;
    DeleteAllChildren();
}

// Guards every GetVillager call in this dialog, so an empty slot is never read or written.
bool CChooseClothesDialog::IsVillagerActive() const {
    return CVillagerManager::GetInstance().IsSlotInUse(villagerIndex_);
}

// Only the sign of direction counts. With an empty slot outfit_ still steps, but nothing is
// written.
void CChooseClothesDialog::StepOutfit(int direction) {
    CVillagerManager& village = CVillagerManager::GetInstance();
    if (direction > 0) {
        // Wraps round at the end: 27 goes to 28 and 28 to 0. A negative number read from a
        // villager also goes to 0. The other direction wraps from 0 to 28.
        outfit_ = outfit_ + 1 >= kOutfits || outfit_ < 0 ? 0 : outfit_ + 1;
    } else if (direction < 0) {
        // A value past the last outfit (read from a villager) steps back to
        // the last one, never beyond it.
        outfit_ = outfit_ <= 0 || outfit_ > kOutfits ? kOutfits - 1 : outfit_ - 1;
    } else if (IsVillagerActive()) {
        outfit_ = village.GetVillager(villagerIndex_)->GetIdentity().GetClothes();
    }
    if (IsVillagerActive()) village.GetVillager(villagerIndex_)->GetIdentity().SetClothes(outfit_);
}

bool CChooseClothesDialog::OnEvent(int code, int value) {
    if (code != 8) return false;
    CSoundBank* sounds = CSoundBank::GetInstance();
    switch (value) {
    case ePreviousId:
        sounds->Play(eSound_Bongo4);
        StepOutfit(+1);
        return true;
    case eNextId:
        sounds->Play(eSound_Bongo5);
        StepOutfit(-1);
        return false;
    case eOkId:
        sounds->Play(eSound_BongoFlick);
        Close();
        return true;
    default: return false;
    }
}

void CChooseClothesDialog::DrawContents() {
    ruaDisplay* display = ruaDisplay::Get();
    if (!display) return;
    CTextManager* texts = CTextManager::GetInstance();
    display->DrawTextCentred(texts->GetString(eSayChooseClothes), frameRect_.left + frameRect_.GetWidth() / 2,
                             titleY_, ruaColorTransparent, texts->GetDefaultFont());
    if (villagerIndex_ != -1 && IsVillagerActive())
        CVillagerManager::GetInstance().GetVillager(villagerIndex_)->DrawPortraitAt(kPortraitX, portraitY_);
}

/*
 * Builds the two pieces popups share, the frame's tile grid and a labelled button, drawing on the
 * image, text and sound singletons at each call and keeping no state of its own.
 */
#include "screens/popup_parts.h"

#include "engine/button.h"
#include "game/image_manager.h"
#include "game/sound_bank.h"
#include "game/text_manager.h"

namespace {
const ruaColor kLabelLit(85, 85, 85, 255);
}  // namespace

ruaImageGrid* PopupFrameGrid(int frameStyle) {
    // The roster passes 0 and so gets the green grid.
    return CImageManager::GetInstance()->GetGrid(frameStyle == kOrangeFrameStyle ? eImage_OrangeDlgTileGrid
                                                                                 : eImage_GreenDlgTileGrid);
}

ruaButton* MakePopupButton(ruaScene* owner, int id, int textId) {
    auto* button = new ruaButton(id, CImageManager::GetInstance()->GetStrip(eImage_PopupButton1), 0, 0, owner, false);
    button->SetText(CTextManager::GetInstance()->GetString(textId), ruaColorBlack, kLabelLit, kLabelLit, nullptr);
    button->SetSounds(CSoundBank::GetInstance()->GetSoundFx(eSound_Bongo5), nullptr);
    return button;
}

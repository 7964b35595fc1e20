#pragma once
// What every popup dialog of the game is built from: its frame grid by frame
// style and its buttons on "popup_button1.png" with black labels that grey
// under the mouse and a bongo click.
#include "engine/types.h"

class ruaButton;
class ruaImageGrid;
class ruaScene;

// The popups' texts: the screens' dark brown, legible on the pale paper of
// both frames (the fonts' own white would vanish there).
inline const ruaColor kPopupTextColour(69, 34, 0, 255);

// Frame style 2 is the orange frame, any other value the green one.
inline constexpr int kOrangeFrameStyle = 2;
ruaImageGrid* PopupFrameGrid(int frameStyle);

// A button at (0, 0) of the owner, labelled with the text of textId in the
// display's current font; the caller places and adds it.
ruaButton* MakePopupButton(ruaScene* owner, int id, int textId);

// The texts of the popup buttons.
enum : int {
    eSayYes = 135,
    eSayNo = 136,
    eOK = 1126,
    eCancel = 1127,
};

#pragma once
// What the full-screen info screens are built from: buttons on a strip
// picture with black labels that grey under the mouse, brown captions in the
// display's decorative font and white values in the text manager's font.
#include "engine/types.h"
#include "game/image_table.h"

class ruaButton;
class ruaScene;
class ruaTextField;

inline const ruaColor kScreenLabelColour(69, 34, 0, 255);
inline const ruaColor kScreenButtonLit(85, 85, 85, 255);

// A button at (x, y) of the owner on the strip picture with the label (none
// for null); the caller adds it.
ruaButton* MakeScreenButton(ruaScene* owner, int id, ImageId strip, int x, int y, const char* label,
                            bool alphaHitTest = false);

// A caption: brown on a transparent background in the display's font. x is
// the left edge or the centre by the alignment. Added to the owner.
ruaTextField* AddScreenLabel(ruaScene* owner, int x, int y, const char* text, int alignment);
// A value: white on a transparent background in the text manager's font.
// Added to the owner.
ruaTextField* AddScreenValue(ruaScene* owner, int x, int y, const char* text, int alignment);

// Escape or F1 pressed: what the info screens take for their Done button.
bool IsDoneKey(int type, int key);
// The screen plays the sound, deactivates itself and stores the next scene
// state.
void LeaveScreen(ruaScene* screen, int sound, int sceneState);

/*
 * Makes the captions, values and buttons of the full-screen screens and carries out their closing.
 * Captions and values both go through AddField, which attaches the field to its owner, whereas a
 * button comes back unattached.
 */
#include "screens/screen_parts.h"

#include "engine/app_window.h"
#include "engine/button.h"
#include "engine/display.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/text_field.h"
#include "game/game.h"
#include "game/image_manager.h"
#include "game/sound_bank.h"
#include "game/text_manager.h"

namespace {

ruaTextField* AddField(ruaScene* owner, int x, int y, const char* text, int alignment, ruaFont* font,
                       const ruaColor& colour) {
    auto* field = new ruaTextField(owner, x, y, text, alignment, font);
    field->SetColours(colour, ruaColorTransparent);
    owner->AddChild(field);
    return field;
}

}  // namespace

ruaButton* MakeScreenButton(ruaScene* owner, int id, ImageId strip, int x, int y, const char* label,
                            bool alphaHitTest) {
    auto* button = new ruaButton(id, CImageManager::GetInstance()->GetStrip(strip), x, y, owner, alphaHitTest);
    if (label) button->SetText(label, ruaColorBlack, kScreenButtonLit, kScreenButtonLit, nullptr);
    return button;
}

ruaTextField* AddScreenLabel(ruaScene* owner, int x, int y, const char* text, int alignment) {
    // Without a display the caption is still created, with a null font.
    ruaDisplay* display = ruaDisplay::Get();
    return AddField(owner, x, y, text, alignment, display ? display->GetFont() : nullptr, kScreenLabelColour);
}

ruaTextField* AddScreenValue(ruaScene* owner, int x, int y, const char* text, int alignment) {
    return AddField(owner, x, y, text, alignment, CTextManager::GetInstance()->GetDefaultFont(), ruaColorWhite);
}

// Only the press counts, so letting go of the same key does not trigger Done again.
bool IsDoneKey(int type, int key) { return type == eKey_Down && (key == ruaKey_Escape || key == ruaKey_F1); }

void LeaveScreen(ruaScene* screen, int sound, int sceneState) {
    CSoundBank::GetInstance()->Play(sound);
    // The screen is already inactive when the new state is stored, and the sound has been
    // requested before either step.
    screen->SetActive(false);
    CGame::GetInstance()->SetSceneState(sceneState);
}

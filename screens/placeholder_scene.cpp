/*
 * Puts two centred lines of text on a black screen and waits for a full click or Escape, both of
 * which end in GoBack. The pressed_ flag links the two halves of a click and is cleared whenever
 * the scene is switched on or off.
 */
#include "screens/placeholder_scene.h"

#include "engine/app_window.h"
#include "engine/display.h"
#include "engine/input.h"
#include "engine/text_field.h"
#include "game/game.h"
#include "game/scene_ids.h"
#include "game/text_manager.h"

CPlaceholderScene::CPlaceholderScene(int nameId) {
    ruaDisplay* display = ruaDisplay::Get();
    ruaFont* font = display ? display->GetFont() : nullptr;
    name_ = new ruaTextField(this, 400, 250, CTextManager::GetInstance()->GetString(nameId),
                             ruaTextField::eAlign_Centre, font);
    name_->SetColours(ruaColorWhite, ruaColorTransparent);
    AddChild(name_);
    auto* back = new ruaTextField(this, 400, 310, "Click to go back", ruaTextField::eAlign_Centre, font);
    back->SetColours(ruaColorLightGrey, ruaColorTransparent);
    AddChild(back);
}

// The second text field is kept in no member, so the child list is the one way to reach and free
// it.
CPlaceholderScene::~CPlaceholderScene() { DeleteAllChildren(); }

// The text is copied into a member buffer, so the returned pointer lives as long as the scene and
// its contents change with the next call.
const char* CPlaceholderScene::GetName() {
    name_->GetText(nameText_, sizeof nameText_);
    return nameText_;
}

void CPlaceholderScene::OnActivated(bool) { pressed_ = false; }

void CPlaceholderScene::Draw() {
    ruaDisplay* display = GetDisplay();
    if (!display) return;
    ruaRect all;
    display->FillRect(GetRect(all), ruaColorBlack);
}

// A click is a press and a release on this screen, so the release of the
// button that led here does not lead straight back.
bool CPlaceholderScene::OnMouse(int kind, int, int) {
    if (kind == eMouse_Down) pressed_ = true;
    if (kind == eMouse_Up && pressed_) GoBack();
    return true;
}

bool CPlaceholderScene::OnKey(int kind, int key, int) {
    if (kind == eKey_Down && key == ruaKey_Escape) GoBack();
    return true;
}

// Leaves the screen before the game's scene state changes.
void CPlaceholderScene::GoBack() {
    pressed_ = false;
    SetActive(false);
    CGame::GetInstance()->SetSceneState(eScene_Game);
}

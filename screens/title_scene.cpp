#include "screens/title_scene.h"

#include "engine/app_window.h"
#include "engine/display.h"
#include "game/game.h"
#include "game/image_manager.h"

bool CTitleScene::OnKey(int type, int key, int) {
    if (type == eKey_Down && key == ruaKey_Escape) {
        if (ruaDisplay* display = GetDisplay()) display->RequestQuit();
        return true;
    }
    return false;
}

void CTitleScene::Draw() {
    ruaDisplay* display = GetDisplay();
    if (!display) return;
    // The background picture covers this; without it the last screen's
    // frame would show through.
    display->FillRect(ruaRect(0, 0, 800, 600), ruaColor(38, 110, 140, 255));
    CImageManager::GetInstance()->DrawImage(eImage_MainBG, 0, 0, 1.0f, 100);
    const char* title = CGame::GetInstance()->GetWindowTitle();
    // In the middle of the picture's open view, with a soft shadow that keeps
    // it legible on any background.
    display->DrawTextCentred(title, 502, 222, ruaColor(51, 51, 0, 160));
    display->DrawTextCentred(title, 500, 220, ruaColor(255, 255, 255, 255));
}

#include "screens/loading_scene.h"

#include "engine/display.h"
#include "game/game.h"
#include "game/scene_ids.h"
#include "game/image_manager.h"
#include "game/statistics.h"
#include "game/text_manager.h"

namespace {
constexpr int kLoadingText = 139;
constexpr int kDone = 99;
// Where the bar lies; the painter of the finished screen takes its place.
constexpr int kBarLeft = 240;
constexpr int kBarTop = 500;
constexpr int kBarWidth = 320;
constexpr int kBarHeight = 24;
}  // namespace

void CLoadingScene::Tick() {
    ++progress_;
    if (progress_ < kDone) return;
    SetActive(false);
    bool begun = CStatistics::GetInstance().GetStartTime() != 0;
    CGame::GetInstance()->SetSceneState(begun ? eScene_Game : eScene_Title);
}

void CLoadingScene::Draw() {
    ruaDisplay* display = GetDisplay();
    if (!display) return;
    // The picture covers this base; without it the pale layer would pile up
    // over the previous frames.
    display->FillRect(ruaRect(0, 0, 800, 600), ruaColor(120, 170, 160, 255));
    CImageManager::GetInstance()->DrawImage(eImage_Loading, 0, 0, 1.0f, 100);
    display->FillRect(ruaRect(0, 0, 800, 600), 1.0f, 1.0f, 1.0f, 0.6f);

    int shown = progress_ < 0 ? 0 : progress_ > 100 ? 100 : progress_;
    ruaRect frame(kBarLeft, kBarTop, kBarLeft + kBarWidth, kBarTop + kBarHeight);
    display->FillRect(frame, ruaColor(255, 255, 255, 160));
    ruaRect filled(kBarLeft + 3, kBarTop + 3, kBarLeft + 3 + (kBarWidth - 6) * shown / 100, kBarTop + kBarHeight - 3);
    display->FillRect(filled, ruaColor(214, 120, 40, 255));
    display->DrawRectOutline(frame, ruaColor(34, 34, 34, 255));

    const char* text = CTextManager::GetInstance()->GetString(kLoadingText);
    display->DrawTextCentred(text, 400, 550, ruaColor(34, 34, 34, 255));
}

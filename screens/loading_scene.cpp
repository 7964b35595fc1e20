/*
 * Sets up the loading screen once, then repaints all of it on each Draw while a counter feeds the
 * progress bar. The constructor fetches the shared painter, texts and game, picks the tip and
 * loads the logos, so Draw only has to paint. The counter is raised by Tick or set from outside;
 * once it reaches 99, Tick switches the scene off and chooses the next scene state.
 */
#include "screens/loading_scene.h"

#include "engine/display.h"
#include "engine/game.h"
#include "engine/text_field.h"
#include "game/game.h"
#include "game/image_manager.h"
#include "game/scene_ids.h"
#include "game/statistics.h"
#include "game/text_manager.h"
#include "screens/logos.h"
#include "screens/meter_painter.h"

namespace {

enum : int { eSayLoading = 139, eRandomTip1 = 1050 };
constexpr int kTipCount = 30;
constexpr int kDone = 99;
constexpr int kSegmentedBar = 3;
const ruaColor kLabelColour(34, 34, 34, 255);

ruaTextField* Label(ruaScene* owner, int x, int y, const char* text, ruaFont* font) {
    auto* label = new ruaTextField(owner, x, y, text, ruaTextField::eAlign_Centre, font);
    label->SetColours(kLabelColour, ruaColorTransparent);
    return label;
}

}  // namespace

CLoadingScene::CLoadingScene()
    : display_(ruaDisplay::Get()),
      game_(CGame::GetInstance()),
      progressBar_(CProgressBarPainter::GetInstance()),
      textManager_(CTextManager::GetInstance()) {
    AddChild(Label(this, 400, 550, textManager_->GetString(eSayLoading), display_ ? display_->GetFont() : nullptr));
    // The tips have consecutive text ids from 1050, so the random number is simply added: 4 gives
    // text 1054.
    tipId_ = eRandomTip1 + randN(kTipCount);
    AddChild(Label(this, 395, 368, textManager_->GetString(tipId_), textManager_->GetDefaultFont()));
    CLogos::Load();
}

CLoadingScene::~CLoadingScene() { DeleteAllChildren(); }

void CLoadingScene::Tick() {
    ++progress_;
    // The count goes up before this test, so a stored 98 ends the screen on the very next tick.
    if (progress_ < kDone) return;
    SetActive(false);
    bool begun = CStatistics::GetInstance().GetStartTime() != 0;
    game_->SetSceneState(begun ? eScene_Game : eScene_Title);
}

void CLoadingScene::Draw() {
    if (!display_) return;
    // The picture covers this base; without it the pale layer would pile up
    // over the previous frames.
    display_->FillRect(ruaRect(0, 0, 800, 600), ruaColor(120, 170, 160, 255));
    CImageManager* images = CImageManager::GetInstance();
    images->DrawImage(eImage_Loading, 0, 0, 1.0f, 100);
    // White at 0.6 pales only what is already painted; the bar and the logos follow and keep their
    // full colour.
    display_->FillRect(ruaRect(0, 0, 800, 600), 1.0f, 1.0f, 1.0f, 0.6f);
    progressBar_->DrawBar(kSegmentedBar, 240, 500, progress_);
    images->DrawImage(eImage_Logo1, 229, 10, 1.0f, 100);
    images->DrawImage(eImage_RuaLogo, 47, 400, 1.0f, 100);
    CLogos::DrawLoadingLogo();
}

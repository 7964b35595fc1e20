/*
 * Shows one full-screen picture chosen by page_, while the buttons move that number. OnEvent
 * changes the page, the title and the Credits button at once; Tick later compares page_ with the
 * two hidden flags and adds or removes the arrows to suit. The flags must agree with the child
 * list, or an arrow would be added twice or never return. Visiting the credits stores the page in
 * pageBeforeCredits_, and Previous leads back to it.
 */
#include "screens/help_scene.h"

#include <cstdio>

#include "engine/app_window.h"
#include "engine/base_control.h"
#include "engine/button.h"
#include "engine/display.h"
#include "engine/input.h"
#include "engine/text_field.h"
#include "game/game.h"
#include "game/image_manager.h"
#include "game/scene_ids.h"
#include "game/sound_bank.h"
#include "game/text_manager.h"
#include "screens/screen_parts.h"

namespace {

enum : int { eSayHelp = 127, eSayMenu = 128, eSayCredits = 129 };

// Indexed by page_, so the four help pictures must come first and the credits last, at
// kCreditsPage.
constexpr ImageId kPagePictures[CHelpScene::kCreditsPage + 1] = {eImage_Help1, eImage_Help2, eImage_Help3,
                                                                  eImage_Help4, eImage_Credits};

}  // namespace

CHelpScene::CHelpScene()
    : display_(ruaDisplay::Get()), game_(CGame::GetInstance()), textManager_(CTextManager::GetInstance()) {
    title_ = AddScreenLabel(this, 400, 5, textManager_->GetString(eSayHelp), ruaTextField::eAlign_Centre);
    menu_ = MakeScreenButton(this, eButton_Menu, eImage_MainWideButton2, 5, 563, textManager_->GetString(eSayMenu));
    credits_ =
        MakeScreenButton(this, eButton_Credits, eImage_MainWideButton2, 138, 563, textManager_->GetString(eSayCredits));
    // Made but not added, because page 0 has nothing before it; previousHidden_ starts as true to
    // match.
    previous_ = MakeScreenButton(this, eButton_Previous, eImage_Leftarrow, 375, 561, nullptr);
    next_ = MakeScreenButton(this, eButton_Next, eImage_Rightarrow, 418, 561, nullptr);
    AddChild(menu_);
    AddChild(credits_);
    AddChild(next_);
}

CHelpScene::~CHelpScene() {
    // These three may be outside the child list, where DeleteAllChildren would miss them. Removing
    // them before deletion keeps it from deleting them a second time.
    for (ruaButton* own : {previous_, next_, credits_}) {
        RemoveChild(own);
        delete own;
    }
    DeleteAllChildren();
}

const char* CHelpScene::GetTitle() {
    title_->GetText(titleText_, sizeof titleText_);
    return titleText_;
}

void CHelpScene::SetTitle(int textId) {
    title_->SetText(textManager_->GetString(textId));
    title_->Layout(400, 5, 0, 0);
}

void CHelpScene::Draw() {
    if (!display_) return;
    CImageManager* images = CImageManager::GetInstance();
    if (ruaImage* back = images->GetImage(eImage_PuzzlesBg)) display_->DrawImage(back, 0, 0);
    // A page outside 0 to 4 falls back to the first picture, which keeps the table index in range.
    const int page = page_ >= 0 && page_ <= kCreditsPage ? page_ : 0;
    if (ruaImage* picture = images->GetImage(kPagePictures[page])) display_->DrawImage(picture, 0, 0);
}

void CHelpScene::Tick() {
    // Going from page 0 to the credits takes two ticks: the first adds Previous, the second
    // removes Next.
    if (page_ > 0 && previousHidden_) {
        AddChild(previous_);
        previousHidden_ = false;
    } else if (page_ >= kLastHelpPage && !nextHidden_) {
        RemoveChild(next_);
        nextHidden_ = true;
    } else if (page_ < 1 && !previousHidden_) {
        RemoveChild(previous_);
        previousHidden_ = true;
    } else if (page_ < kLastHelpPage && nextHidden_) {
        AddChild(next_);
        nextHidden_ = false;
    }
}

bool CHelpScene::OnEvent(int code, int value) {
    if (code != eEvent_Clicked) return false;
    CSoundBank* sounds = CSoundBank::GetInstance();
    switch (value) {
    case eButton_Menu:
        sounds->Play(eSound_Bongo8);
        SetActive(false);
        game_->SetSceneState(eScene_Title);
        break;
    case eButton_Credits:
        // Without this check a repeated click would store page 4 as the page to return to, and
        // Previous could no longer leave the credits.
        if (page_ == kCreditsPage) break;
        SetTitle(eSayCredits);
        sounds->Play(eSound_Bongo5);
        pageBeforeCredits_ = page_;
        page_ = kCreditsPage;
        RemoveChild(credits_);
        break;
    case eButton_Next:
        sounds->Play(eSound_Bongo7);
        // The limit is needed because Next can still be clicked on the last page until Tick
        // removes it.
        if (page_ < kLastHelpPage) ++page_;
        break;
    case eButton_Previous:
        SetTitle(eSayHelp);
        sounds->Play(eSound_Bongo6);
        if (page_ == kCreditsPage) {
            page_ = pageBeforeCredits_;
            AddChild(credits_);
        } else if (page_ > 0) {
            --page_;
        }
        break;
    default: break;
    }
    return false;
}

bool CHelpScene::OnKey(int type, int key, int) {
    if (type == eKey_Down && key == ruaKey_F1) {
        SetActive(false);
        game_->SetSceneState(eScene_Game);
    }
    return false;
}

/*
 * Lays buttons and a label over a story that CStoryPlayer draws and advances, and turns the
 * player's answer into the way the game starts. Activation chooses the sequence and begins it;
 * OnStoryFinished then brings up Yes and No. Skip and both answers end in Leave, whose
 * deactivation hides the controls, switches to the game screen and ends the story.
 */
#include "screens/intro_scene.h"

#include <algorithm>

#include "engine/base_control.h"
#include "engine/button.h"
#include "engine/input.h"
#include "engine/text_field.h"
#include "game/game.h"
#include "game/image_manager.h"
#include "game/scene_ids.h"
#include "game/sound_bank.h"
#include "game/statistics.h"
#include "game/text_manager.h"
#include "screens/message_dialog.h"
#include "screens/story_player.h"
#include "sim/progress/tip_manager.h"
#include "sim/world/weather.h"

namespace {

enum : int { eSayClickToContinue = 6, eSayYes = 135, eSayNo = 136, eSaySkipIntro = 137, eIntroPage5Line3 = 588 };

constexpr int kStormy = 3;
const ruaColor kButtonLit(85, 85, 85, 255);
const ruaColor kLabelGreen(0, 255, 0, 255);

// The button is only created here and stays invisible until Show adds it to the scene.
ruaButton* MakeButton(ruaScene* owner, int id, int x, int y, int textId) {
    auto* button = new ruaButton(id, CImageManager::GetInstance()->GetStrip(eImage_PopupButton1), x, y, owner, false);
    button->SetText(CTextManager::GetInstance()->GetString(textId), ruaColor(0, 0, 0, 255), kButtonLit, kButtonLit,
                    nullptr);
    return button;
}

}  // namespace

CIntroScene::CIntroScene() {
    skipButton_ = MakeButton(this, eButton_Skip, 640, 540, eSaySkipIntro);
    yesButton_ = MakeButton(this, eButton_Yes, 228, 550, eSayYes);
    noButton_ = MakeButton(this, eButton_No, 428, 550, eSayNo);
    CTextManager* texts = CTextManager::GetInstance();
    clickLabel_ = new ruaTextField(this, 700, 10, texts->GetString(eSayClickToContinue), ruaTextField::eAlign_Centre,
                                   texts->GetDefaultFont());
    clickLabel_->SetColours(kLabelGreen, ruaColorTransparent);
}

CIntroScene::~CIntroScene() {
    // The scene owns all four whether shown or hidden. Each is taken out of the child list before
    // it is deleted, so no dangling pointer stays there.
    for (ruaBaseControl* control : std::initializer_list<ruaBaseControl*>{skipButton_, yesButton_, noButton_,
                                                                         clickLabel_}) {
        RemoveChild(control);
        delete control;
    }
}

void CIntroScene::Show(ruaBaseControl* control) {
    // Comparing the pointer found keeps a control from being added twice when it is already shown.
    if (FindChild(control->GetId()) != control) AddChild(control);
}

void CIntroScene::Hide(ruaBaseControl* control) { RemoveChild(control); }

void CIntroScene::HideSkipButton() { Hide(skipButton_); }
void CIntroScene::ShowClickLabel() { Show(clickLabel_); }
void CIntroScene::HideClickLabel() { Hide(clickLabel_); }

void CIntroScene::OnStoryFinished() {
    // Lets the call be repeated without effect; the next activation clears the flag.
    if (answerShown_) return;
    Show(yesButton_);
    Show(noButton_);
    answerShown_ = true;
}

void CIntroScene::Draw() { CStoryPlayer::GetInstance().Draw(); }
void CIntroScene::Tick() { CStoryPlayer::GetInstance().Update(); }

bool CIntroScene::OnMouse(int type, int, int) {
    if (type != eMouse_Down) return false;
    CStoryPlayer::GetInstance().Click();
    return true;
}

// Weather and tips are set before SetActive(false), so they are in place when the game screen
// takes over.
bool CIntroScene::Leave(bool stormy, int sound, bool tutorialOff) {
    if (stormy) CWeather::GetInstance().SetKind(kStormy, 0);
    // Without help the tutorial's tips count as shown.
    if (tutorialOff) CTipManager::GetInstance().Reset(false);
    SetActive(false);
    // After leaving: the story's end stops every sound, the answer's too.
    CSoundBank::GetInstance()->Play(sound);
    return true;
}

bool CIntroScene::OnEvent(int code, int value) {
    if (code != eEvent_Clicked) return false;
    // Read before Leave, because the answers mean different things for the intro and for other
    // stories.
    const bool intro = CStoryPlayer::GetInstance().GetSequence() == CStoryPlayer::eSequence_Intro;
    if (value == eButton_Skip) {
        // Skipping any other story just leaves, with no question, storm or change to the tips.
        if (!intro) return Leave(false, eSound_Bongo5, false);
        int answer;
        {
            // The inner block destroys the dialog before the scene is left.
            CMessageDialog ask(eIntroPage5Line3, 0, CMessageDialog::eKind_YesNo);
            answer = ask.RunModal(this, false);
        }
        // The dialog's answer is turned into a button id and handled below as if that button had
        // been clicked; 0 is yes.
        value = answer == 0 ? eButton_Yes : eButton_No;
    }
    // Yes brings the storm only after the intro. No brings it after any story and also turns the
    // tutorial off.
    if (value == eButton_Yes) return Leave(intro, eSound_Bongo5, false);
    if (value == eButton_No) return Leave(true, eSound_Bongo4, true);
    return false;
}

void CIntroScene::OnActivated(bool active) {
    CStoryPlayer& story = CStoryPlayer::GetInstance();
    if (active) {
        answerShown_ = false;
        Show(skipButton_);
        CGame* game = CGame::GetInstance();
        // -1 means no request, and the player then keeps its sequence. A request is cleared once
        // taken, so it does not repeat at the next visit.
        const int requested = game->GetRequestedStorySequence();
        if (requested != -1) {
            story.SetSequence(requested);
            game->SetRequestedStorySequence(-1);
        }
        story.Begin();
        return;
    }
    Hide(skipButton_);
    Hide(noButton_);
    Hide(yesButton_);
    Hide(clickLabel_);
    CGame* game = CGame::GetInstance();
    game->SetSceneState(eScene_Game);
    // The sequence is checked before End is called, and other stories leave the start time alone.
    if (story.GetSequence() == CStoryPlayer::eSequence_Intro) {
        // A start time of 0 means no game has begun, so a story ended within
        // the game clock's first second still marks the game as begun.
        const int now = game->GetElapsedSeconds();
        CStatistics::GetInstance().SetStartTime(static_cast<uint32_t>(std::max(now, 1)));
    }
    story.End();
}

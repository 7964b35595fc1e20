/*
 * Runs the title menu: six buttons, the current player's name, and hummingbirds steered by the
 * mouse. Clicks arrive in OnEvent; Play, a confirmed Start Over and a changed game in Change Tribe
 * all lead to PlaySteps, which picks the game scene or the intro. UpdatePlayerLabel attaches the
 * name and the Change Tribe button only while a player exists, so it runs on entry and after the
 * player dialog. OnMouse stores the pointer for Tick, which hands it to the birds.
 */
#include "screens/title_scene.h"

#include <cstdio>

#include "engine/base_control.h"
#include "engine/button.h"
#include "engine/display.h"
#include "engine/game.h"
#include "engine/input.h"
#include "engine/text_field.h"
#include "game/draw_queue.h"
#include "game/game.h"
#include "game/image_manager.h"
#include "game/music_player.h"
#include "game/scene_ids.h"
#include "game/sound_bank.h"
#include "game/statistics.h"
#include "game/text_manager.h"
#include "screens/logos.h"
#include "screens/message_dialog.h"
#include "screens/new_player_dialog.h"
#include "screens/options_dialog.h"
#include "screens/player_select_dialog.h"
#include "screens/story_player.h"
#include "sim/world/hummingbirds.h"
#include "sim/world/particles.h"

namespace {

enum : int {
    eSayConfirmRestart = 107,
    eSayHelp = 127,
    eSayDone = 157,
    eSayPlay = 234,
    eSayStartOver = 235,
    eSayOptions = 236,
    eSayQuit = 237,
    eSayChangePlayer = 239,
    eSayCurrentPlayer = 240,
};

constexpr const char* kNotice = "Copyright RUA. All rights reserved.";
constexpr int kHoverWidth = 190;
constexpr int kHoverHeight = 30;
constexpr int kDefaultFrameStyle = 0;

const ruaColor kButtonLit(51, 51, 0, 255);

struct ButtonSpec {
    int id;
    ImageId strip;
    int x, y;
    int label;
};
// In the order of creation; Change Tribe last, shown only while a player exists.
constexpr ButtonSpec kButtons[] = {
    {CTitleScene::eButton_Play, eImage_BoxshotPlayButton, 305, 313, eSayPlay},
    {CTitleScene::eButton_StartOver, eImage_BoxshotSOButton, 295, 355, eSayStartOver},
    {CTitleScene::eButton_Options, eImage_BoxshotOptsButton, 297, 431, eSayOptions},
    {CTitleScene::eButton_Help, eImage_BoxshotHelpButton, 316, 469, eSayHelp},
    {CTitleScene::eButton_Quit, eImage_BoxshotQuitButton, 335, 504, eSayQuit},
    {CTitleScene::eButton_ChangeTribe, eImage_BoxshotCTButton, 291, 391, eSayChangePlayer},
};

// The hover rectangles by hover index 1-6 and the sound each plays on entry.
struct HoverSpec {
    int x, y;
    int sound;
};
// The positions repeat those of kButtons, in the same order, so moving a button means changing
// both tables. The order also fixes the hover index: the last entry gets index 6, which must be
// eHover_ChangeTribe for the check in OnMouse to work.
constexpr HoverSpec kHovers[6] = {
    {305, 313, eSound_Bongo4}, {295, 355, eSound_Bongo5}, {297, 431, eSound_Bongo6},
    {316, 469, eSound_Bongo7}, {335, 504, eSound_Tap},    {291, 391, eSound_Bongo8},
};

ruaTextField* WhiteLabel(ruaScene* owner, int x, int y, const char* text, int alignment, ruaFont* font) {
    auto* label = new ruaTextField(owner, x, y, text, alignment, font);
    label->SetColours(ruaColorWhite, ruaColorTransparent);
    return label;
}

}  // namespace

CTitleScene::CTitleScene()
    : display_(ruaDisplay::Get()),
      game_(CGame::GetInstance()),
      textManager_(CTextManager::GetInstance()),
      hummingbirds_(CHummingbirds::Get()) {
    for (int i = 0; i < 6; ++i)
        hoverRects_[i] = ruaRect(kHovers[i].x, kHovers[i].y, kHovers[i].x + kHoverWidth, kHovers[i].y + kHoverHeight);

    CImageManager* images = CImageManager::GetInstance();
    for (const ButtonSpec& spec : kButtons) {
        auto* button = new ruaButton(spec.id, images->GetStrip(spec.strip), spec.x, spec.y, this, true);
        button->SetText(textManager_->GetString(spec.label), ruaColorWhite, kButtonLit, kButtonLit, nullptr);
        // Change Tribe is kept aside rather than added, because UpdatePlayerLabel decides when it
        // is a child.
        if (spec.id == eButton_ChangeTribe)
            changeTribe_ = button;
        else
            AddChild(button);
    }

    char distributor[kMaxDistributor + 1];
    getIniString(distributor, sizeof distributor, "Distributor", "RUA", "rua.ini");
    std::snprintf(versionText_, sizeof versionText_, "Version 1.00.04, %s", distributor);
    ruaFont* textFont = textManager_->GetDefaultFont();
    AddChild(WhiteLabel(this, 5, 580, versionText_, ruaTextField::eAlign_Left, textFont));
    AddChild(WhiteLabel(this, 790, 580, kNotice, ruaTextField::eAlign_Right, textFont));
    AddChild(WhiteLabel(this, 401, 217, textManager_->GetString(eSayCurrentPlayer), ruaTextField::eAlign_Centre,
                        nullptr));

    playerName_ = new ruaTextField(this, eLabel_PlayerName, 402, 257, "", nullptr, ruaTextField::eAlign_Centre, false);
    playerName_->SetColours(kButtonLit, ruaColorTransparent);
}

CTitleScene::~CTitleScene() {
    // Not always children: removed and deleted on their own.
    RemoveChild(playerName_);
    RemoveChild(changeTribe_);
    delete playerName_;
    delete changeTribe_;
    // By now the two are no longer children, so this cannot delete them a second time.
    DeleteAllChildren();
}

bool CTitleScene::HasPlayer() const { return game_->GetSettings().currentSlot != 0; }

void CTitleScene::UpdatePlayerLabel() {
    // The name and the Change Tribe button are attached and detached together, so finding one
    // tells about both. The test also allows repeated calls: a control already shown is not added
    // a second time.
    const bool shown = FindChild(eLabel_PlayerName) != nullptr;
    if (HasPlayer()) {
        playerName_->SetText(game_->GetPlayerName());
        // Centred on its point again for the new name.
        playerName_->Layout(402, 257, 0, 0);
        if (!shown) {
            AddChild(changeTribe_);
            AddChild(playerName_);
        }
    } else if (shown) {
        RemoveChild(changeTribe_);
        RemoveChild(playerName_);
    }
}

void CTitleScene::OnActivated(bool on) {
    if (!on) return;
    CParticles::GetInstance().Clear();
    hummingbirds_->Reset();
    UpdatePlayerLabel();
}

void CTitleScene::Tick() {
    // birdPoint_ is the last mouse position seen by OnMouse, from any event type, so the birds
    // keep the same point while the mouse rests.
    hummingbirds_->Update(birdPoint_.x, birdPoint_.y);
    // The menu song starts again whenever it has ended.
    CMusicPlayer::GetInstance()->PlayNext(true);
}

void CTitleScene::Draw() {
    CImageManager* images = CImageManager::GetInstance();
    images->DrawImage(eImage_Hm2Boxshot, 0, 0, 1.0f, 100);
    if (CLogos::HasMenuLogo()) CLogos::DrawMenuLogo();
    images->DrawImage(eImage_Logo1, 242, 4, 1.0f, 100);
}

// Particles are advanced here and not in Tick, so their pace follows the number of frames drawn.
// The queue must be flushed before the top layer is drawn, or the sparkles would end up beneath
// what the queue still holds.
void CTitleScene::DrawOverlay() {
    CDrawQueue& queue = CDrawQueue::GetInstance();
    queue.Begin(0, 0, 1.0f);
    // The title's particles run at three times their island speed.
    CParticles& particles = CParticles::GetInstance();
    for (int i = 0; i < 3; ++i) particles.Update();
    particles.QueueDraw();
    hummingbirds_->Draw();
    queue.Flush();
    // The birds' sparkles are on the screen's top layer, which the queue leaves out.
    particles.DrawTopLayer();
}

bool CTitleScene::OnMouse(int type, int x, int y) {
    birdPoint_ = ruaPoint(x, y);
    if (type == eMouse_Move) {
        int hovered = eHover_None;
        // The first match wins, and a sound is played only when the hovered index changes, so
        // moving about within one rectangle stays silent. Going from Play to Start Over takes the
        // index from 1 to 2 and plays eSound_Bongo5.
        for (int i = 0; i < 6 && hovered == eHover_None; ++i)
            if (hoverRects_[i].Contains(x, y)) hovered = i + 1;
        if (hovered != hoverIndex_) {
            hoverIndex_ = hovered;
            // Change Tribe is silent while its button is not shown.
            if (hovered != eHover_None && (hovered != eHover_ChangeTribe || HasPlayer()))
                CSoundBank::GetInstance()->Play(kHovers[hovered - 1].sound);
        }
    } else if (type == eMouse_Up) {
        hummingbirds_->AttractTo(x, y);
    }
    return false;
}

// Returns true only if the player cancels the name dialog, in which case the title stays active
// and no scene is set. A nonzero start time means a game is under way and goes straight to it;
// otherwise a player must exist before the intro can run.
bool CTitleScene::PlaySteps() {
    if (CStatistics::GetInstance().GetStartTime() != 0) {
        game_->SetSceneState(eScene_Game);
    } else {
        if (!HasPlayer()) {
            CNewPlayerDialog names(kDefaultFrameStyle);
            if (names.RunModal(this, false) == -1) return true;
        }
        CStoryPlayer::GetInstance().SetSequence(CStoryPlayer::eSequence_Intro);
        game_->SetSceneState(eScene_Intro);
    }
    SetActive(false);
    return false;
}

bool CTitleScene::OnEvent(int code, int value) {
    if (code != eEvent_Clicked) return false;
    CSoundBank* sounds = CSoundBank::GetInstance();
    switch (value) {
    case eButton_Quit:
        if (display_) display_->RequestQuit();
        return false;
    case eButton_Play:
        sounds->Play(eSound_Bongo4);
        return PlaySteps();
    case eButton_StartOver: {
        sounds->Play(eSound_Bongo5);
        // Declared outside the dialog's block so that the dialog is already destroyed when the
        // game is reset and the scene changes.
        int answer;
        {
            CMessageDialog confirm(eSayConfirmRestart, kDefaultFrameStyle, true);
            answer = confirm.RunModal(this, false);
        }
        // Only 0 confirms; any other answer leaves the game as it was.
        if (answer != 0) return true;
        game_->StartOverKeepingPlayer();
        return PlaySteps();
    }
    case eButton_ChangeTribe:
        sounds->Play(eSound_Bongo8);
        {
            // Whether the game changed is read before the dialog is destroyed at the end of the
            // inner block, so this dialog is gone when the scene moves on. If the program is
            // quitting, a changed game is not started.
            bool changed;
            {
                CPlayerSelectDialog players(kDefaultFrameStyle);
                players.RunModal(this, false);
                changed = players.HasGameChanged();
            }
            // A changed game goes on exactly as a click on Play would.
            if (changed && !(display_ && display_->IsQuitting())) return OnEvent(eEvent_Clicked, eButton_Play);
        }
        UpdatePlayerLabel();
        return true;
    case eButton_Options:
        sounds->Play(eSound_Bongo6);
        {
            COptionsDialog options(textManager_->GetString(eSayDone), kDefaultFrameStyle);
            options.RunModal(this, false);
        }
        return false;
    case eButton_Help:
        sounds->Play(eSound_Bongo7);
        SetActive(false);
        game_->SetSceneState(eScene_Help);
        return false;
    default:
        return false;
    }
}

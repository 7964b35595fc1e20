/*
 * Shows the game's settings and applies each change at once, so Done only closes the dialog and
 * nothing is taken back. Sliders, radios and their labels are not controls: DrawContents paints
 * them and OnMouse tests the pointer against the same layout constants. Done and the four song
 * boxes are child controls and report through OnEvent. Volumes and the full screen flag are copies
 * read in the constructor and updated with each change, while difficulty and speed are asked of
 * the game at every draw. A slider drag starts at mouse down, follows the moves and ends at mouse
 * up, with dragging_ carrying it between calls.
 */
#include "screens/options_dialog.h"

#include <algorithm>

#include "engine/base_control.h"
#include "engine/button.h"
#include "engine/check_button.h"
#include "engine/display.h"
#include "engine/game.h"
#include "engine/input.h"
#include "game/game.h"
#include "game/game_speed.h"
#include "game/image_manager.h"
#include "game/music_player.h"
#include "game/sound_bank.h"
#include "game/text_manager.h"
#include "screens/popup_parts.h"
#include "sim/progress/population_watch.h"

namespace {

// The numbers are text ids; eNormal labels both the middle difficulty and the normal speed.
enum : int {
    eSayOptions = 236,
    eSounds = 1208,
    eMusic = 1209,
    eVoiceover = 1210,
    eMusicTracks = 1211,
    eDifficulty = 1214,
    eEasy = 1215,
    eNormal = 1220,
    eHard = 1217,
    eGameSpeed = 1218,
    eStopTime = 1219,
    eHalfSpeed = 1221,
    e2xSpeed = 1222,
    eFullscreen = 1223,
    eOn = 1224,
    eOff = 1225,
};

const ruaColor kButtonLit(85, 85, 85, 255);
constexpr int kRadioSize = 32;
constexpr int kHandleWidth = 22;
constexpr int kTrackX = 200;
// The handle's left edge at volume 0, measured from the layout's left edge; the slider position is
// added to it.
constexpr int kHandleX = 204;
// Where the pointer holds the handle: its middle, roughly.
constexpr int kGrip = 214;

constexpr int kCheckX[4] = {200, 316, 432, 548};
constexpr int kCheckY = 190;
constexpr int kSongDigitX[4] = {219, 334, 452, 564};
constexpr const char* kSongDigits[4] = {"1", "2", "3", "4"};

constexpr int kFullScreenRow = 255;
constexpr int kRadioX[4] = {200, 316, 432, 548};
constexpr int kDifficultyRow = 320;
constexpr int kDifficultyLabelX[3] = {192, 293, 422};
constexpr int kSpeedRow = 385;
constexpr int kSpeedLabelX[4] = {180, 306, 409, 542};
// The speed radios after the first (stopped), left to right.
constexpr int kSpeeds[3] = {CGameSpeed::kSlow, CGameSpeed::kNormal, CGameSpeed::kFast};
constexpr int kLabelDrop = 30;

}  // namespace

COptionsDialog::COptionsDialog(const char* doneText, int frameStyle)
    : ruaFramedDialog(true), game_(CGame::GetInstance()) {
    BuildFrame(PopupFrameGrid(frameStyle), kLayoutWidth, kLayoutHeight);
    const int W = frameRect_.GetWidth(), H = frameRect_.GetHeight();
    // The layout is centred in the frame: a frame 20 wider than the layout moves left_ 10 to the
    // right. Painting and hit tests both start from left_ and top_, so they stay in step.
    left_ = frameRect_.left + (W - kLayoutWidth) / 2;
    centreX_ = frameRect_.left + W / 2;
    top_ = frameRect_.top + (H - kLayoutHeight) / 2;

    // The choice is offered only when the ini file forces neither mode; otherwise its row is
    // neither drawn nor open to clicks.
    fullScreenChoice_ =
        getIniInt("ForceFullScreen", 0, "rua.ini") == 0 && getIniInt("ForceWindowed", 0, "rua.ini") == 0;
    volume_[eSlider_Effects] = game_->GetSoundVolume();
    volume_[eSlider_Music] = game_->GetMusicVolume();
    volume_[eSlider_Voice] = game_->GetVoiceVolume();
    // A volume is a fraction of the slider's full travel in pixels; the cast drops any part of a
    // pixel.
    for (int k = 0; k < eSlider_Count; ++k) sliderPos_[k] = static_cast<int32_t>(volume_[k] * kSliderTravel);
    fullScreen_ = game_->GetSettings().fullScreen != 0;

    CImageManager* images = CImageManager::GetInstance();
    radioOff_ = images->GetImage(eImage_Radioblank);
    radioOn_ = images->GetImage(eImage_Radioselected);
    checkStrip_ = images->GetStrip(eImage_CheckboxStrip);
    sliderTrack_ = images->GetImage(eImage_WideSlider2);
    sliderHandle_ = images->GetImage(eImage_Sliderhandle);

    auto* done = new ruaButton(kDoneId, images->GetStrip(eImage_PopupButton1), 0, 0, this, false);
    done->SetText(doneText ? doneText : "", ruaColorBlack, kButtonLit, kButtonLit, nullptr);
    done->SetSounds(CSoundBank::GetInstance()->GetSoundFx(eSound_Bongo5), nullptr);
    // Controls are placed relative to the frame, so frameRect_.left is not added here, while
    // centreX_ and left_, used for painting, include it.
    done->SetPosition(W / 2 - done->GetWidth() / 2, H - (done->GetHeight() + 15));
    AddChild(done);

    for (int i = 0; i < 4; ++i) {
        auto* check = new ruaCheckButton(kFirstSongCheck + i, checkStrip_, kCheckX[i], kCheckY, this, "",
                                         ruaColorWhite, nullptr);
        // Songs count from 1, the boxes from 0.
        check->SetChecked(game_->IsSongEnabled(i + 1));
        AddChild(check);
    }
}

COptionsDialog::~COptionsDialog() = default;

void COptionsDialog::DrawRadio(int x, int y, bool on) {
    ruaDisplay* display = ruaDisplay::Get();
    ruaImage* image = on ? radioOn_ : radioOff_;
    if (display && image) display->DrawImage(image, x, y);
}

void COptionsDialog::DrawContents() {
    ruaDisplay* display = ruaDisplay::Get();
    if (!display) return;
    CTextManager* texts = CTextManager::GetInstance();
    ruaFont* font = display->GetFont();
    // The popups' dark brown: the font's own white vanishes on the pale paper.
    auto text = [&](int id, int x, int y) { display->DrawText(texts->GetString(id), x, y, kPopupTextColour, font); };

    display->DrawTextCentred(texts->GetString(eSayOptions), centreX_, top_ + 20, kPopupTextColour, font);
    const int sliderTexts[eSlider_Count] = {eSounds, eMusic, eVoiceover};
    for (int k = 0; k < eSlider_Count; ++k) {
        const int y = top_ + kSliderRows[k];
        text(sliderTexts[k], left_ + 50, y);
        if (sliderTrack_) display->DrawImage(sliderTrack_, left_ + kTrackX, y);
        if (sliderHandle_) display->DrawImage(sliderHandle_, left_ + kHandleX + sliderPos_[k], y);
    }
    text(eMusicTracks, left_ + 50, top_ + kCheckY);
    for (int i = 0; i < 4; ++i)
        display->DrawText(kSongDigits[i], left_ + kSongDigitX[i], top_ + 220, kPopupTextColour, font);

    if (fullScreenChoice_) {
        text(eFullscreen, left_ + 50, top_ + kFullScreenRow);
        DrawRadio(left_ + kRadioX[0], top_ + kFullScreenRow, fullScreen_);
        DrawRadio(left_ + kRadioX[1], top_ + kFullScreenRow, !fullScreen_);
        text(eOn, left_ + 202, top_ + kFullScreenRow + kLabelDrop);
        text(eOff, left_ + 316, top_ + kFullScreenRow + kLabelDrop);
    }

    text(eDifficulty, left_ + 50, top_ + kDifficultyRow);
    const int difficulty = game_->GetDifficulty();
    // A difficulty outside 0 to 2 leaves the row with its labels but no radios.
    if (difficulty >= 0 && difficulty <= 2)
        for (int d = 0; d < 3; ++d) DrawRadio(left_ + kRadioX[d], top_ + kDifficultyRow, d == difficulty);
    const int difficultyTexts[3] = {eEasy, eNormal, eHard};
    for (int d = 0; d < 3; ++d)
        text(difficultyTexts[d], left_ + kDifficultyLabelX[d], top_ + kDifficultyRow + kLabelDrop);

    text(eGameSpeed, left_ + 50, top_ + kSpeedRow);
    const int speed = game_->GetSpeedSetting();
    int chosen = -1;
    // Any setting from kStop up means stopped, because the former speed is kept in it as an added
    // amount. A running speed that matches none of the three leaves chosen at -1, and no radios
    // are drawn.
    if (speed >= CGameSpeed::kStop)
        chosen = 0;
    else
        for (int s = 0; s < 3; ++s)
            if (speed == kSpeeds[s]) chosen = s + 1;
    if (chosen >= 0)
        for (int r = 0; r < 4; ++r) DrawRadio(left_ + kRadioX[r], top_ + kSpeedRow, r == chosen);
    const int speedTexts[4] = {eStopTime, eHalfSpeed, eNormal, e2xSpeed};
    for (int r = 0; r < 4; ++r) text(speedTexts[r], left_ + kSpeedLabelX[r], top_ + kSpeedRow + kLabelDrop);
}

bool COptionsDialog::InRadio(int x, int y, int rx, int ry) const {
    const int l = left_ + rx, t = top_ + ry;
    // Both edges count as inside: a radio at rx = 200 takes x from left_ + 200 to left_ + 232.
    return x >= l && x <= l + kRadioSize && y >= t && y <= t + kRadioSize;
}

bool COptionsDialog::InHandle(int x, int y, int slider) const {
    // The target moves with the handle: at slider position 10 it reaches from left_ + 214 to left_
    // + 236.
    const int l = left_ + kHandleX + sliderPos_[slider], t = top_ + kSliderRows[slider];
    return x >= l && x <= l + kHandleWidth && y >= t && y <= t + kRadioSize;
}

void COptionsDialog::DragTo(int slider, int x) {
    // The spot where the handle was grabbed is not remembered; the pointer is taken to hold it
    // near its middle, so x = left_ + 224 gives position 10. The clamp keeps the handle on its
    // track when the pointer runs past either end.
    const int pos = std::clamp(x - left_ - kGrip, 0, kSliderTravel);
    const float volume = static_cast<float>(pos) * (1.0f / kSliderTravel);
    volume_[slider] = volume;
    // Worked out from the volume just as in the constructor, so the same volume gives the same
    // pixel in both places.
    sliderPos_[slider] = static_cast<int32_t>(volume * kSliderTravel);
    switch (slider) {
    case eSlider_Effects:
        // The sound bank gets the new level for what it plays, and the game gets it as the setting
        // this dialog reads when it is next built. Music is handled the same way; for the voice
        // only the setting changes.
        CSoundBank::GetInstance()->SetMasterVolume(volume);
        game_->SetSoundVolume(volume);
        break;
    case eSlider_Music:
        CMusicPlayer::GetInstance()->SetVolume(volume);
        game_->SetMusicVolume(volume);
        break;
    default: game_->SetVoiceVolume(volume); break;
    }
}

// The population watch takes its reading on each side of a change of speed.
void COptionsDialog::ChooseSpeed(int speed, int setting) {
    CPopulationWatch& watch = CPopulationWatch::GetInstance();
    watch.Update();
    // The two values differ when time is stopped: speed is then kStop alone, while setting still
    // carries the former speed.
    CGameSpeed::GetInstance().SetSpeed(speed);
    game_->SetSpeedSetting(setting);
    watch.Update();
}

bool COptionsDialog::OnMouse(int type, int x, int y) {
    if (type == eMouse_Move) {
        for (int k = 0; k < eSlider_Count; ++k) {
            if (!dragging_[k]) continue;
            // Only x is passed on, so the pointer may leave the slider's row without losing the
            // handle.
            DragTo(k, x);
            break;
        }
    } else if (type == eMouse_Down) {
        if (fullScreenChoice_) {
            ruaDisplay* display = ruaDisplay::Get();
            if (InRadio(x, y, kRadioX[0], kFullScreenRow)) {
                fullScreen_ = true;
                game_->GetSettings().fullScreen = 1;
                // The display is switched only if it is in the other mode, so a click on the radio
                // already lit does not set the mode again.
                if (display && display->IsWindowed()) display->SetFullScreen();
            } else if (InRadio(x, y, kRadioX[1], kFullScreenRow)) {
                fullScreen_ = false;
                game_->GetSettings().fullScreen = 0;
                if (display && !display->IsWindowed()) display->SetWindowed();
            }
        }
        if (InHandle(x, y, eSlider_Voice)) dragging_[eSlider_Voice] = true;
        if (InHandle(x, y, eSlider_Music)) {
            dragging_[eSlider_Music] = true;
        } else if (InHandle(x, y, eSlider_Effects)) {
            dragging_[eSlider_Effects] = true;
        } else if (InRadio(x, y, kRadioX[0], kSpeedRow)) {
            const int setting = game_->GetSpeedSetting();
            // Adding kStop keeps the former speed within the setting. The test stops a second
            // click from adding it twice.
            if (setting < CGameSpeed::kStop) ChooseSpeed(CGameSpeed::kStop, setting + CGameSpeed::kStop);
        } else {
            bool taken = false;
            for (int s = 0; s < 3 && !taken; ++s) {
                if (!InRadio(x, y, kRadioX[s + 1], kSpeedRow)) continue;
                // The radio at index 0 is the stop, hence s + 1 above. The plain speed replaces
                // the whole setting, which also removes an added kStop and lets time run again.
                ChooseSpeed(kSpeeds[s], kSpeeds[s]);
                taken = true;
            }
            for (int d = 0; d < 3 && !taken; ++d) {
                if (!InRadio(x, y, kRadioX[d], kDifficultyRow)) continue;
                game_->GetOptions().difficulty = d;
                taken = true;
            }
        }
    } else if (type == eMouse_Up) {
        // The master volume already carries the new effects volume, so the
        // sample plays at full volume to be heard at exactly that level.
        if (dragging_[eSlider_Effects]) CSoundBank::GetInstance()->PlayAtVolume(eSound_BongoHollow, 1.0f);
        // All flags are cleared wherever the pointer is, so a release away from the handle ends
        // the drag too.
        for (bool& d : dragging_) d = false;
    }
    return false;
}

bool COptionsDialog::OnEvent(int code, int value) {
    if (code != eEvent_Clicked) return false;
    if (value == kDoneId) {
        Close();
        CSoundBank::GetInstance()->Play(eSound_Bongo6);
        return true;
    }
    // A click on any control but Done comes here, and all four boxes are read again, not just the
    // one clicked. A song is picked only if the clicked box is now ticked; after unticking,
    // PlaySong gets -1.
    int play = -1;
    for (int i = 0; i < 4; ++i) {
        // The cast relies on these four ids belonging to check buttons and to no other kind of
        // control.
        auto* check = static_cast<ruaCheckButton*>(FindChild(kFirstSongCheck + i));
        const bool ticked = check && check->IsChecked();
        game_->SetSongEnabled(i + 1, ticked);
        // The 3 is tied to the value of kFirstSongCheck; if the control ids move, it has to move
        // with them.
        if (value == kFirstSongCheck + i && ticked) play = value - 3;
    }
    CMusicPlayer::GetInstance()->PlaySong(play);
    return false;
}

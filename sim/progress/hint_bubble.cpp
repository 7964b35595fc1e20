/*
 * Builds, draws and closes one tip bubble. The constructor measures the text, sizes the frame
 * around text and button and fixes the arrow's resting place; nothing is laid out again later.
 * Each drawn frame then runs DrawContents, which first checks whether an instruction must give way
 * and then draws text and arrow, so the timed close depends on the bubble being drawn. The result
 * starts at 1 and becomes 0 only through the OK button, which tells an answered tip from one that
 * gave way.
 */
#include "sim/progress/hint_bubble.h"

#include <cmath>

#include "engine/base_control.h"
#include "engine/button.h"
#include "engine/display.h"
#include "engine/font.h"
#include "engine/image.h"
#include "engine/timing.h"
#include "game/image_manager.h"
#include "game/scene_ids.h"
#include "game/sound_bank.h"
#include "game/sound_table.h"
#include "game/text_manager.h"
#include "sim/progress/tip_manager.h"
#include "sim/world/map_overlays.h"

namespace {

// Shared by all bubbles. Change it before a bubble is built, as createdAt_ and nextCheck_ hold
// readings of the old clock.
CHintBubble::Clock g_clock = getTimeSeconds;

// The screens' dark brown: the fonts' own white vanishes on the pale paper
// of the frame.
const ruaColor kTextColour(69, 34, 0, 255);
const ruaColor kLabelLit(85, 85, 85, 255);
constexpr int kLineBuffer = 256;
constexpr int kMaxLine = 200;
// An instruction stays up at least this long before a waiting tip replaces it.
constexpr uint32_t kInstructionSeconds = 3;
// The world view's horizontal extent, where the banner hangs.
constexpr int kViewLeft = 205;
constexpr int kViewRight = 795;
constexpr int kBannerCentre = 500;
// A banner 610 wide and centred on 500 starts at 195; 20 more centres the 570 wide lines in it.
constexpr int kBannerTextX = 215;
constexpr int kBannerLift = 26;
constexpr int kBannerTextInset = 12;

ruaFont* DefaultFont() { return CTextManager::GetInstance()->GetDefaultFont(); }

}  // namespace

void CHintBubble::SetClock(Clock clock) { g_clock = clock ? clock : getTimeSeconds; }

CHintBubble::CHintBubble(int tipId, int placementKind, int x, int y, bool mapMarker)
    : ruaFramedDialog(true), tipId_(tipId), tutorial_(tipId > 633 && tipId < 685), mapMarker_(mapMarker) {
    text_ = CTextManager::GetInstance()->GetString(tipId);
    Init(placementKind, x, y);
}

CHintBubble::CHintBubble(const char* text) : ruaFramedDialog(true), text_(text ? text : "") { Init(0, 0, 0); }

// DrawArrow hands the arrow to the map overlays on each frame, so it has to be taken back when the
// bubble goes.
CHintBubble::~CHintBubble() {
    if (mapMarker_) CMapOverlays::GetInstance().ClearMarker();
}

void CHintBubble::Init(int placementKind, int x, int y) {
    banner_ = tutorial_ && sceneNumber_ == eScene_Game;
    ruaFont* f = DefaultFont();
    const int lineHeight = f ? f->GetLineHeight() : 0;
    wrapWidth_ = banner_ ? kBannerWrapWidth : f ? f->GetTextWidth(text_.c_str()) : 0;
    // A long text of one line would make a bubble wider than the screen: it
    // wraps at the banner's width instead.
    if (wrapWidth_ > kBannerWrapWidth) wrapWidth_ = kBannerWrapWidth;
    int textHeight = f ? f->GetWrappedTextHeight(text_.c_str(), wrapWidth_) : 0;
    if (banner_ && lineHeight > 0) {
        if (textHeight / lineHeight <= 3)
            textHeight = 2 * lineHeight;
        else
            textHeight -= lineHeight;
    }

    CImageManager* images = CImageManager::GetInstance();
    okButton_ = new ruaButton(kOkId, images->GetStrip(eImage_PopupButton1), 0, 0, this, false);
    okButton_->SetText("OK", ruaColorBlack, kLabelLit, kLabelLit, nullptr);
    okButton_->SetSounds(CSoundBank::GetInstance()->GetSoundFx(eSound_Bongo5), nullptr);
    // The button is made before the frame because its height goes into the frame's.
    const int w = okButton_->GetWidth(), h = okButton_->GetHeight();

    int width = wrapWidth_ + 72;
    int fh = textHeight + 36 + 2 * h;
    if (banner_) width = kBannerWidth;
    BuildFrame(images->GetGrid(eImage_GreenDlgTileGrid), width, banner_ ? fh - 26 : fh);
    const int W = frameRect_.GetWidth(), H = frameRect_.GetHeight();
    if (banner_) {
        SetClipRect(kViewLeft, 0, kViewRight, H);
        // A frame 610 wide spans 195 to 805, so the clip trims it to the view at both sides.
        SetRect(kBannerCentre - W / 2, 0, kBannerCentre - W / 2 + W, H);
    } else if (tutorial_) {
        MoveTo(frameRect_.left, 0);
    }
    // For a banner frame exactly 26 lower than fh this gives -13 + 36 = 23; DrawText lifts that to
    // -3, and its inset then brings it to 12.
    textTop_ = (H - fh) / 2 + 36;
    okButton_->SetPosition((W - w) / 2, H - (h / 2 + h));
    AddChild(okButton_);

    PlaceArrow(placementKind, x, y);
    ruaDisplay* display = ruaDisplay::Get();
    phaseStep_ = display && display->IsFrameLate() ? 8.0 : 5.0;
    closeArmed_ = false;
    createdAt_ = g_clock();
    nextCheck_ = createdAt_ + 1;
}

void CHintBubble::PlaceArrow(int placementKind, int x, int y) {
    static constexpr ImageId kArrows[4] = {eImage_Arrowglow, eImage_Arrowglowdown, eImage_Arrowleftglow,
                                           eImage_Arrowrightglow};
    placementKind_ = placementKind;
    if (placementKind < 1 || placementKind > 4) return;
    arrowImage_ = CImageManager::GetInstance()->GetImage(kArrows[placementKind - 1]);
    if (!arrowImage_) return;
    const int iw = arrowImage_->GetWidth(), ih = arrowImage_->GetHeight();
    // The arrow rests with one edge on the point, and amplitude_ is a quarter of its size along
    // the axis it bobs on. A 40 by 60 image of kind 2 at (100, 200) rests at (80, 140) with
    // amplitude 15.
    switch (placementKind) {
        case 1:
            arrowX_ = x - iw / 2, arrowY_ = y, amplitude_ = ih / 4;
            break;
        case 2:
            arrowX_ = x - iw / 2, arrowY_ = y - ih, amplitude_ = ih / 4;
            break;
        case 3:
            arrowX_ = x, arrowY_ = y - ih / 2, amplitude_ = iw / 4;
            break;
        default:
            arrowX_ = x - iw, arrowY_ = y - ih / 2, amplitude_ = iw / 4;
            break;
    }
    arrowDrawn_ = ruaPoint(arrowX_, arrowY_);
}

bool CHintBubble::OnMouse(int, int, int) { return false; }

bool CHintBubble::OnEvent(int code, int value) {
    if (code != eEvent_Clicked || value != kOkId) return false;
    Close();
    result_ = 0;
    return true;
}

// Both comparisons are strict: a bubble built at 100 with a tip waiting is first checked at 102,
// armed for 103 and closed at 104. A tip that turns up after the first three seconds closes it at
// the next check instead.
void CHintBubble::CheckAutoClose(uint32_t now) {
    if (!closeArmed_ && now > nextCheck_) {
        if (CTipManager::IsInstruction(tipId_) && CTipManager::GetInstance().HasPendingTip(sceneNumber_)) {
            if (now - createdAt_ < kInstructionSeconds) {
                closeArmed_ = true;
                closeAt_ = createdAt_ + kInstructionSeconds;
            } else {
                result_ = 1;
                Close();
            }
        }
        nextCheck_ += 1;
    }
    if (closeArmed_ && now > closeAt_) {
        closeArmed_ = false;
        result_ = 1;
        Close();
    }
}

void CHintBubble::DrawContents() {
    CheckAutoClose(g_clock());
    DrawText();
    DrawArrow();
}

void CHintBubble::DrawText() {
    ruaDisplay* display = ruaDisplay::Get();
    ruaFont* f = DefaultFont();
    if (!display || !f) return;
    const int W = frameRect_.GetWidth();
    int y = frameRect_.top + textTop_;
    int x = frameRect_.left + (W - wrapWidth_) / 2;
    if (banner_) {
        x = kBannerTextX;
        y -= kBannerLift;
        // The lift suits a thin top border; ours is thicker, and text over it
        // would not read.
        if (y < frameRect_.top + kBannerTextInset) y = frameRect_.top + kBannerTextInset;
    }
    const int lineHeight = f->GetLineHeight();
    const char* rest = text_.c_str();
    bool first = true;
    while (rest && *rest) {
        char line[kLineBuffer];
        bool paragraphEnd = false;
        const char* next = f->WrapLine(rest, line, sizeof line, kMaxLine, wrapWidth_, &paragraphEnd);
        // A wrap that makes no progress would never end.
        if (!next || next == rest) break;
        rest = next;
        if (line[0] != 0) {
            // A first line that is a whole paragraph is centred like a heading; other lines start
            // at the left edge.
            if (first && paragraphEnd)
                display->DrawText(line, x + (wrapWidth_ - f->GetTextWidth(line)) / 2, y, kTextColour, f);
            else
                display->DrawParagraph(line, x, y, wrapWidth_, kTextColour, f, false);
            first = false;
        }
        y += lineHeight;
        if (paragraphEnd) y += lineHeight;
    }
}

void CHintBubble::DrawArrow() {
    if (!arrowImage_) return;
    // The cosine of a sine stays between about 0.54 and 1, so the arrow keeps off its resting
    // place: amplitude 20 gives shifts of about 10 to 20, away from the point. One bob takes 180
    // degrees of phase, 36 frames at step 5.
    const int offset = static_cast<int>(amplitude_ * std::cos(std::sin(phase_ * 3.14159 / 180.0)));
    phase_ += phaseStep_;
    int dx = 0, dy = 0;
    switch (placementKind_) {
        case 1:
            dy = offset;
            break;
        case 2:
            dy = -offset;
            break;
        case 3:
            dx = offset;
            break;
        default:
            dx = -offset;
            break;
    }
    arrowDrawn_ = ruaPoint(arrowX_ + dx, arrowY_ + dy);
    // With a map marker the map overlays draw the arrow in map coordinates.
    if (mapMarker_) {
        CMapOverlays::GetInstance().SetMarker(arrowImage_, arrowDrawn_.x, arrowDrawn_.y);
        return;
    }
    if (ruaDisplay* display = ruaDisplay::Get()) display->DrawImage(arrowImage_, arrowDrawn_.x, arrowDrawn_.y);
}

/*
 * Shows one island event in a framed popup and passes the player's clicks on to it. The
 * constructor asks the event for its villagers and texts, measures them, builds the frame and
 * places the buttons. A simple event starts with OK; a choice event starts with two choice
 * buttons, and the click on one swaps in the result text and OK. OK then applies the event once
 * and closes. All texts pass through the one buffer text_, so the last Compose decides what is
 * drawn.
 */
#include "sim/world/events/island_event_dialog.h"

#include "engine/button.h"
#include "engine/display.h"
#include "engine/font.h"
#include "engine/base_control.h"
#include "game/image_manager.h"
#include "game/sound_bank.h"
#include "game/text_manager.h"
#include "sim/villagers/villager.h"
#include "sim/world/events/island_event.h"

namespace {

constexpr int kSayOK = 126;
constexpr int kTextLeft = 40;
// The popups' dark brown: the fonts' own white would vanish on the frame's
// pale paper.
const ruaColor kTextColour(69, 34, 0, 255);
const ruaColor kLabelLit(85, 85, 85, 255);

// Without a font the height is 0 and the layout closes up instead of failing.
int LineHeight(ruaFont* font) { return font ? font->GetTextHeight(static_cast<const char*>(nullptr)) : 0; }

}  // namespace

CIslandEventDialog::CIslandEventDialog(CIslandEvent* event) : ruaFramedDialog(true), event_(event) {
    // With no event, ready_ is not set here, and OnEvent and DrawContents do nothing without it.
    if (!event_) return;
    CTextManager* texts = CTextManager::GetInstance();
    font_ = texts->GetDefaultFont();
    const int line = LineHeight(font_);
    title_ = texts->GetString(event_->GetTitleId());

    // Made for both kinds of event, but a choice event gets it as a child only after a choice.
    ok_ = MakeButton(eButton_OK, eImage_PopupButton1);
    ok_->SetText(texts->GetString(kSayOK), ruaColorBlack, kLabelLit, kLabelLit, nullptr);
    villager_ = event_->GetVillager();
    const bool choices = event_->HasChoices();

    int height = 0;
    if (!choices) {
        if (villager_) {
            LayOutPortrait();
        } else {
            titlePoint_ = ruaPoint(kWidth / 2, line);
            textPoint_ = ruaPoint(kTextLeft, 3 * line);
        }
        // Prepare must run before Compose, which puts the event's amount into the text.
        event_->Prepare();
        Compose(event_->GetDescriptionId());
        // Below the text there is room for two and a half buttons.
        height = textPoint_.y + MeasureText() + ok_->GetHeight() * 5 / 2;
    } else {
        // Nobody to show: the dialog is not laid out and never runs.
        if (!villager_) return;
        LayOutPortrait();
        secondVillager_ = event_->GetSecondVillager();
        choiceA_ = MakeButton(eButton_ChoiceA, eImage_UltraWideButton);
        choiceB_ = MakeButton(eButton_ChoiceB, eImage_UltraWideButton);
        Compose(event_->GetChoiceAId());
        choiceA_->SetText(text_, ruaColorBlack, kLabelLit, kLabelLit, nullptr);
        Compose(event_->GetChoiceBId());
        choiceB_->SetText(text_, ruaColorBlack, kLabelLit, kLabelLit, nullptr);
        // Room for the longest text the dialog will show; the description,
        // measured last, stays in the field.
        int tallest = 0;
        for (int step = 0; step < 3; ++step) {
            // Asking for a result text may make the event roll its outcome. That roll is for
            // measuring; the click asks again, and ApplyChoice follows the later one.
            Compose(step < 2 ? event_->GetResultTextId(step) : event_->GetDescriptionId());
            const int h = MeasureText();
            if (h > tallest) tallest = h;
        }
        height = textPoint_.y + tallest + 4 * choiceA_->GetHeight();
    }

    BuildFrame(CImageManager::GetInstance()->GetGrid(eImage_OrangeDlgTileGrid), kWidth, height);
    const int left = frameRect_.left, top = frameRect_.top;
    // The points were laid out from the frame's corner and now become display positions. The
    // buttons below are placed by the frame's width and height alone, without this shift.
    titlePoint_ = ruaPoint(titlePoint_.x + left, titlePoint_.y + top);
    textPoint_ = ruaPoint(textPoint_.x + left, textPoint_.y + top);
    if (villager_) portraitPoint_ = ruaPoint(portraitPoint_.x + left, portraitPoint_.y + top);

    const int w = frameRect_.GetWidth(), h = frameRect_.GetHeight();
    if (!choices) {
        ok_->SetPosition((w - ok_->GetWidth()) / 2, h - (ok_->GetHeight() + 20));
        AddChild(ok_);
    } else {
        // With b = 40, A starts 140 above the bottom edge, B 80 and OK 100. OK overlaps both
        // places, which works because the choices are removed before it is added.
        const int b = choiceA_->GetHeight();
        const int x = (w - choiceA_->GetWidth()) / 2;
        choiceA_->SetPosition(x, h - (3 * b + b / 2));
        choiceB_->SetPosition(x, h - 2 * b);
        ok_->SetPosition((w - ok_->GetWidth()) / 2, h - (b / 2 + 2 * b));
        AddChild(choiceA_);
        AddChild(choiceB_);
    }
    // Set last, once the frame and buttons exist.
    ready_ = 1;
}

CIslandEventDialog::~CIslandEventDialog() {
    // Each button goes once, whether it is a child now or not.
    for (ruaButton* button : {choiceA_, choiceB_, ok_}) {
        // Taken out before the delete, so the child list keeps no pointer to a freed button.
        RemoveChild(button);
        delete button;
    }
}

ruaButton* CIslandEventDialog::MakeButton(int id, int imageId) {
    auto* button = new ruaButton(id, CImageManager::GetInstance()->GetStrip(imageId), 0, 0, this, false);
    button->SetSounds(CSoundBank::GetInstance()->GetSoundFx(eSound_Bongo5), nullptr);
    return button;
}

ruaButton* CIslandEventDialog::GetButton(int id) const {
    switch (id) {
        case eButton_OK: return ok_;
        case eButton_ChoiceA: return choiceA_;
        case eButton_ChoiceB: return choiceB_;
        default: return nullptr;
    }
}

void CIslandEventDialog::LayOutPortrait() {
    const int line = LineHeight(font_);
    const ruaPoint size = villager_->GetScaledSize();
    const ruaPoint feet = villager_->GetFeetPoint(), at = villager_->GetPosition();
    // The feet's offset from the villager's position ties the portrait and the text below it
    // together. With a line of 20, a size of 60 and dy of 50, the portrait lies at 60 + 2 x 10 =
    // 80 and the text starts at 80 + 50 + 20 = 150.
    const int dx = feet.x - at.x, dy = feet.y - at.y;
    portraitPose_ = event_->GetPortraitPose();
    portraitPoint_ = ruaPoint((kWidth - size.x) / 2 - dx, 3 * line + 2 * (size.y - dy));
    titlePoint_ = ruaPoint(kWidth / 2, line);
    textPoint_ = ruaPoint(kTextLeft, portraitPoint_.y + dy + line);
}

void CIslandEventDialog::Compose(int textId) {
    // The names go in as they are: a name is never expanded itself.
    const char* name = villager_ ? villager_->GetIdentity().GetName() : nullptr;
    // Sex 0 takes the first form of the wording, and so does a missing villager.
    const bool firstForm = !villager_ || villager_->GetIdentity().GetSex() == 0;
    const char* name2 = secondVillager_ ? secondVillager_->GetIdentity().GetName() : nullptr;
    const bool firstForm2 = !secondVillager_ || secondVillager_->GetIdentity().GetSex() == 0;
    CTextManager::GetInstance()->FormatString(text_, kTextSize, textId, name, firstForm, event_->GetAmount(), name2,
                                              firstForm2);
}

int CIslandEventDialog::MeasureText() {
    ruaDisplay* display = ruaDisplay::Get();
    // The last argument is true here and false when drawing; this call is made for the height it
    // returns. Without a display the height is 0.
    return display ? display->DrawParagraph(text_, 0, 0, textWidth_, kTextColour, font_, true) : 0;
}

bool CIslandEventDialog::OnEvent(int code, int value) {
    if (code != eEvent_Clicked || !ready_) return false;
    const bool choices = event_->HasChoices();
    if (value == eButton_OK) {
        // OK is there only once a choice was made, and it acts once.
        if (applied_ || (choices && !chosen_)) return false;
        // Marked before the event acts, so another OK click cannot apply it twice.
        applied_ = true;
        if (choices)
            event_->ApplyChoice(choice_);
        else
            event_->Apply();
        Close();
        return true;
    }
    if ((value == eButton_ChoiceA || value == eButton_ChoiceB) && choices && !chosen_) {
        // From here on further choice clicks are ignored and OK is accepted.
        chosen_ = true;
        RemoveChild(choiceA_);
        RemoveChild(choiceB_);
        choice_ = value == eButton_ChoiceA ? 0 : 1;
        // The order counts: PrepareChoice sets the amount, GetResultTextId may draw the outcome,
        // and Compose writes both into the text. ApplyChoice waits for OK and uses what was
        // settled here.
        event_->PrepareChoice(choice_);
        Compose(event_->GetResultTextId(choice_));
        AddChild(ok_);
    }
    return false;
}

void CIslandEventDialog::DrawContents() {
    ruaDisplay* display = ruaDisplay::Get();
    if (!display || !ready_) return;
    if (villager_) villager_->DrawPortraitAt(portraitPoint_.x, portraitPoint_.y);
    display->DrawTextCentred(title_, titlePoint_.x, titlePoint_.y, kTextColour, font_);
    display->DrawParagraph(text_, textPoint_.x, textPoint_.y, textWidth_, kTextColour, font_, false);
}

/*
 * Shows the records of the dead in two framed popups, a scrolling table and a single tombstone. In
 * the table firstRow_ is the scroll position; arrows and knob both change it through SetFirstRow,
 * which clamps it, updates the arrows and has FillRows rewrite the same ten rows of fields and
 * place the knob. The tombstone copies a grave's eulogy into an edit field when built and writes
 * it back only when its Done button is clicked. Both take their geometry from frameRect_, so
 * BuildFrame must run before anything is placed.
 */
#include "screens/roster_of_the_dead_dialog.h"

#include <cstdio>
#include <cstring>

#include "engine/button.h"
#include "engine/display.h"
#include "engine/image.h"
#include "engine/input.h"
#include "engine/text_field.h"
#include "game/image_manager.h"
#include "game/text_manager.h"
#include "screens/popup_parts.h"
#include "sim/villagers/roster_of_the_dead.h"

namespace {

enum : int {
    eSayName = 141,
    eSayUntrained = 144,
    eSayTrainee = 147,
    eSayAdept = 148,
    eSayMaster = 149,
    eSayChief = 151,
    eSayDone = 157,
    eSayHereLies = 255,
    eSayJob = 256,
    eSayAge = 257,
    eStringCauseOfDeathUnknown = 741,
    eStringCauseOfDeath = 747,
    eStringRosterOfTheDead = 748,
};
// Professions by SkillId: Farmer, Parent, Doctor, Scientist, Builder.
constexpr int kProfessions[5] = {152, 153, 156, 155, 154};
// Recorded ages are divided by this and rounded down: 735 becomes 735 / 20 = 36 years.
constexpr int kUnitsPerYear = 20;
// The lower bounds of the ranks, each inclusive: 19 is untrained, 20 to 49 trainee, 50 to 87
// adept, 88 and above master.
constexpr int kTrained = 20;
constexpr int kAdept = 50;
constexpr int kMaster = 88;

enum : int { eImage_UpArrow = 27, eImage_DownArrow = 28, eImage_Track = 29, eImage_Knob = 30 };
constexpr int kRosterWidth = 722;
constexpr int kRosterHeight = 418;
constexpr int kRowTop = 98;
constexpr int kRowHeight = 26;
constexpr int kArrowsX = 683;
constexpr int kArrowsBottom = 358;
// The cells' columns: number, name, age, job and cause, as [left, right].
constexpr int kCellX[CRosterOfTheDeadDialog::kColumns][2] = {{20, 62}, {63, 273}, {274, 316}, {317, 485}, {486, 682}};
// The knob keeps 5-pixel caps at top and bottom and repeats its middle.
constexpr int kKnobCap = 5;

constexpr int kGraveWidth = 480;
constexpr int kGraveHeight = 320;
constexpr int kEpitaphInset = 32;
constexpr int kQuoteInset = 28;

const char* Text(int id) { return CTextManager::GetInstance()->GetString(id); }

// Causes 0 to 4 select texts 742 to 746, and -1 selects 741, the unknown cause. Other values are
// turned into -1 first; without that, cause 5 would give text 747, which is the column's heading.
const char* CauseText(int cause) {
    if (cause < -1 || cause > 4) cause = -1;
    return Text(eStringCauseOfDeathUnknown + 1 + cause);
}

// The table is needed because the text ids do not follow the skill order: skill 2 is text 156 and
// skill 3 is text 155. A skill outside 0 to 4 gives an empty string.
const char* Profession(int skill) { return skill >= 0 && skill < 5 ? Text(kProfessions[skill]) : ""; }

ruaTextField* Label(ruaScene* owner, int x, int y, const char* text) {
    auto* label = new ruaTextField(owner, x, y, text, ruaTextField::eAlign_Centre, nullptr);
    label->SetColours(kPopupTextColour, ruaColorTransparent);
    owner->AddChild(label);
    return label;
}

}  // namespace

// --- The roster ---------------------------------------------------------------

CRosterOfTheDeadDialog::CRosterOfTheDeadDialog() : ruaFramedDialog(true) {
    // The count is taken once, so the scroll range stays fixed while the dialog is open. With 14
    // records maxFirst_ is 14 - 10 = 4, and the last view shows records 4 to 13.
    recordCount_ = CRosterOfTheDead::GetInstance().CountRecords();
    scrollable_ = recordCount_ > kRows;
    maxFirst_ = scrollable_ ? recordCount_ - kRows : 0;

    BuildFrame(PopupFrameGrid(0), kRosterWidth, kRosterHeight);
    const int W = frameRect_.GetWidth(), H = frameRect_.GetHeight();
    // Centres the nominal 722 x 418 layout in the frame, in case the frame built is not exactly
    // the size asked for; with equal sizes both offsets are 0.
    const int ox = (W - kRosterWidth) / 2, oy = (H - kRosterHeight) / 2;

    ruaButton* done = MakePopupButton(this, eDoneId, eSayDone);
    done->SetPosition(W / 2 - done->GetWidth() / 2, H - (done->GetHeight() + 20));
    AddChild(done);

    Label(this, ox + 361, oy + 20, Text(eStringRosterOfTheDead));
    Label(this, ox + 168, oy + 72, Text(eSayName));
    Label(this, ox + 295, oy + 72, Text(eSayAge));
    Label(this, ox + 401, oy + 72, Text(eSayJob));
    Label(this, ox + 584, oy + 72, Text(eStringCauseOfDeath));

    for (int r = 0; r < kRows; ++r) {
        const ruaColor background(255, 255, 255, r % 2 == 0 ? 32 : 40);
        const int top = oy + kRowTop + kRowHeight * r;
        for (int c = 0; c < kColumns; ++c) {
            auto* cell = new ruaTextField(this, ox + kCellX[c][0], top, "", ruaTextField::eAlign_Right, nullptr);
            // Gives the cell its column's full width: the name in row 2 spans ox + 63 to ox + 273
            // and oy + 150 to oy + 176.
            cell->SetRect(ruaRect(ox + kCellX[c][0], top, ox + kCellX[c][1], top + kRowHeight));
            // The popups' dark brown: the font's own white would vanish on
            // the pale paper of the frame.
            cell->SetColours(kPopupTextColour, background);
            cells_[c][r] = cell;
            AddChild(cell);
        }
    }

    // The arrows and the knob exist only for a list longer than ten rows. Elsewhere the buttons
    // may be touched only when scrollable_ is set, as they are null otherwise.
    if (scrollable_) {
        CImageManager* images = CImageManager::GetInstance();
        upButton_ = new ruaButton(eUpId, images->GetStrip(eImage_UpArrow), ox + kArrowsX, oy + kRowTop, this, false);
        const int a = upButton_->GetHeight();
        downButton_ = new ruaButton(eDownId, images->GetStrip(eImage_DownArrow), ox + kArrowsX, oy + kArrowsBottom - a,
                                    this, false);
        upButton_->SetEnabled(false);
        AddChild(upButton_);
        AddChild(downButton_);
        trackImage_ = images->GetImage(eImage_Track);
        knobImage_ = images->GetImage(eImage_Knob);
        const int trackWidth = trackImage_ ? trackImage_->GetWidth() : 0;
        const int knobWidth = knobImage_ ? knobImage_->GetWidth() : 0;
        // Track and knob are drawn straight on the display and are not children, so their
        // coordinates include the frame's own position, which the buttons' coordinates leave out.
        trackX_ = frameRect_.left + ox + kArrowsX;
        trackY_ = frameRect_.top + oy + kRowTop + a;
        knobX_ = trackX_ + (trackWidth - knobWidth) / 2;
        trackHeight_ = trackImage_ ? trackImage_->GetHeight() : 0;
        // With a 200-pixel track, a 30-pixel knob picture and maxFirst_ 50, the knob becomes 200 -
        // 50 = 150 high and travels 50 pixels. With maxFirst_ 300 it stays at 30, and 170 pixels
        // of travel have to cover 300 steps.
        knobHeight_ = knobImage_ ? knobImage_->GetHeight() : 0;
        // The knob grows so that its travel is one pixel per scroll step.
        if (maxFirst_ < trackHeight_ - knobHeight_) knobHeight_ = trackHeight_ - maxFirst_;
    }
    FillRows();
}

// A dialog destroyed in the middle of a drag would leave the input manager holding a dead pointer,
// so the capture is given up here, but only if this dialog still holds it.
CRosterOfTheDeadDialog::~CRosterOfTheDeadDialog() {
    if (dragging_)
        if (ruaInputManager* input = ruaInputManager::Peek())
            if (input->GetCapture() == this) input->ReleaseCapture();
}

void CRosterOfTheDeadDialog::FillRows() {
    const CRosterOfTheDead& roster = CRosterOfTheDead::GetInstance();
    char text[64];
    for (int r = 0; r < kRows; ++r) {
        const CDeadVillagerRecord* record = roster.GetRecord(firstRow_ + r);
        // A row without a record is left alone. Its fields were created empty, and maxFirst_ keeps
        // scrolling from running past the last record, so no old text stays behind.
        if (!record) continue;
        std::snprintf(text, sizeof(text), "%d", firstRow_ + r + 1);
        cells_[0][r]->SetText(text);
        cells_[1][r]->SetText(record->name);
        std::snprintf(text, sizeof(text), "%d", record->age / kUnitsPerYear);
        cells_[2][r]->SetText(text);
        const char* job;
        // The order matters: a former chief is shown as chief whatever the skill, and only then
        // does a best skill below 20 count as untrained.
        if (record->wasChief)
            job = Text(eSayChief);
        else if (record->bestSkill < 0 || record->bestSkill > 4 || record->bestSkillValue < kTrained)
            job = Text(eSayUntrained);
        else
            job = Profession(record->bestSkill);
        cells_[3][r]->SetText(job);
        cells_[4][r]->SetText(CauseText(record->causeOfDeath));
    }
    if (!scrollable_) return;
    // Turns the row back into a knob position: row 150 of 300 over 170 pixels gives 170 * 0.5 =
    // 85. When travel and steps are equal the row is used as it is, which avoids float rounding.
    // The first case also keeps the division away from a zero maxFirst_.
    const int travel = GetTravel();
    if (travel <= 0 || maxFirst_ <= 0)
        knobOffset_ = 0;
    else if (maxFirst_ == travel)
        knobOffset_ = firstRow_;
    else
        knobOffset_ = static_cast<int>(static_cast<float>(travel) * (static_cast<float>(firstRow_) / maxFirst_));
}

void CRosterOfTheDeadDialog::SetFirstRow(int first) {
    if (first < 0) first = 0;
    if (first > maxFirst_) first = maxFirst_;
    // This also protects a list that does not scroll: maxFirst_ is 0 there, so the request is
    // clamped to the current row and returns before the null buttons are used.
    if (first == firstRow_) return;
    if (firstRow_ == 0) upButton_->SetEnabled(true);
    if (firstRow_ == maxFirst_) downButton_->SetEnabled(true);
    firstRow_ = first;
    upButton_->SetEnabled(firstRow_ != 0);
    downButton_->SetEnabled(firstRow_ != maxFirst_);
    FillRows();
}

bool CRosterOfTheDeadDialog::OnEvent(int code, int value) {
    if (code != 8) return false;
    if (value == eDoneId) {
        Close();
        return true;
    }
    // Without scrolling there are no arrows, so Done is the only button to answer.
    if (!scrollable_) return false;
    if (value == eUpId && firstRow_ > 0) SetFirstRow(firstRow_ - 1);
    if (value == eDownId && firstRow_ < maxFirst_) SetFirstRow(firstRow_ + 1);
    return false;
}

bool CRosterOfTheDeadDialog::OnMouse(int kind, int x, int y) {
    // Kind 2 starts a drag on the knob, kind 1 continues it and kind 3 ends it. A press on the
    // track beside the knob is not handled. The capture taken at the start must be released at the
    // end.
    const int knobWidth = knobImage_ ? knobImage_->GetWidth() : 0;
    if (kind == 2 && scrollable_ && x >= knobX_ && x <= knobX_ + knobWidth && y >= trackY_ + knobOffset_ &&
        y <= trackY_ + knobOffset_ + knobHeight_) {
        dragging_ = true;
        dragStartY_ = y;
        dragStartOffset_ = knobOffset_;
        ruaInputManager::Get()->SetCapture(this);
        return true;
    }
    if (kind == 1 && dragging_) {
        const int travel = GetTravel();
        // The distance is measured from the press and not from the last move, so clamping, or
        // FillRows moving the knob to match a row, does not add up to a drift.
        knobOffset_ = dragStartOffset_ + (y - dragStartY_);
        int first;
        if (knobOffset_ <= 0) {
            knobOffset_ = 0;
            first = 0;
        } else if (knobOffset_ > travel) {
            // A travel of zero or less also ends up here on a downward drag, so the division
            // further down only ever sees a positive travel.
            knobOffset_ = travel > 0 ? travel : 0;
            first = maxFirst_;
        } else if (maxFirst_ == travel) {
            first = knobOffset_;
        } else {
            // The reverse of the calculation in FillRows, rounded down: offset 85 of 170 with 300
            // steps gives row 150, and offset 1 gives 300 / 170, so row 1.
            first = static_cast<int>(static_cast<float>(maxFirst_) * (static_cast<float>(knobOffset_) / travel));
        }
        // Between row changes the knob follows the mouse pixel by pixel.
        if (first != firstRow_) SetFirstRow(first);
        return true;
    }
    if (kind == 3 && dragging_) {
        dragging_ = false;
        ruaInputManager::Get()->ReleaseCapture();
        return true;
    }
    return false;
}

void CRosterOfTheDeadDialog::DrawContents() {
    ruaDisplay* display = ruaDisplay::Get();
    if (!scrollable_ || !display) return;
    display->DrawImage(trackImage_, trackX_, trackY_);
    display->DrawImage(knobImage_, knobX_, trackY_ + knobOffset_);
    // The second test also covers a missing picture, whose height counts as 0, and keeps the step
    // in the loop positive; otherwise the loop would not end.
    const int ih = knobImage_ ? knobImage_->GetHeight() : 0;
    // A knob picture too short for its two caps is drawn once, unstretched.
    if (knobHeight_ <= ih || ih <= 2 * kKnobCap) return;
    // Everything below the top cap, bottom cap included. Each copy covers the bottom cap of the
    // one before, so only the last cap stays visible.
    const ruaRect middle(0, kKnobCap, knobImage_->GetWidth(), ih);
    const int part = ih - kKnobCap;
    int o = kKnobCap;
    // A 30-pixel picture for a 60-pixel knob: the first copy goes to offset 25 and ends at 50. The
    // next would start at 45 and end at 70, so it is pulled up to 60 - 25 = 35 and ends exactly at
    // the knob's bottom.
    while (o + part < knobHeight_) {
        o += ih - 2 * kKnobCap;
        const int y = o + part > knobHeight_ ? knobHeight_ - part : o;
        display->DrawImagePart(knobImage_, knobX_, trackY_ + knobOffset_ + y, middle);
    }
}

// --- One grave -----------------------------------------------------------------

CGraveDialog::CGraveDialog(int frameStyle, CGrave* grave) : ruaFramedDialog(true), grave_(grave) {
    const CDeadVillagerRecord* record =
        grave ? CRosterOfTheDead::GetInstance().GetRecord(grave->recordIndex) : nullptr;
    // Clearing grave_ makes OnEvent ignore a later click, and the field pointers stay null because
    // nothing has been built yet.
    if (!record) {
        grave_ = nullptr;
        Close();
        return;
    }
    BuildFrame(PopupFrameGrid(frameStyle), kGraveWidth, kGraveHeight);
    const int W = frameRect_.GetWidth(), H = frameRect_.GetHeight();
    const int cx = W / 2;

    doneButton_ = MakePopupButton(this, eDoneId, eSayDone);
    doneButton_->SetPosition(W / 2 - doneButton_->GetWidth() / 2, H - (doneButton_->GetHeight() + 20));
    AddChild(doneButton_);

    char text[96];
    std::snprintf(text, sizeof(text), "%s%s", Text(eSayHereLies), record->name);
    Label(this, cx, 35, text);
    Label(this, cx, 110, Text(eSayJob));
    // The kind of skill comes from the record but its value from the grave. Unlike the roster, the
    // tombstone does not mention a chief.
    const int value = grave->bestSkillValue;
    if (record->bestSkill < 0 || record->bestSkill > 4 || value < kTrained) {
        std::snprintf(text, sizeof(text), "%s", Text(eSayUntrained));
    } else {
        const int rank = value < kAdept ? eSayTrainee : value < kMaster ? eSayAdept : eSayMaster;
        std::snprintf(text, sizeof(text), "%s%s", Text(rank), Profession(record->bestSkill));
    }
    job_ = Label(this, cx, 140, text);
    std::snprintf(text, sizeof(text), "%s %i", Text(eSayAge), record->age / kUnitsPerYear);
    Label(this, cx, 180, text);
    Label(this, cx, 215, CauseText(record->causeOfDeath));
    Label(this, kQuoteInset, 70, "\"");
    Label(this, W - kQuoteInset, 70, "\"");

    // The eulogy as it stands, terminated within its field.
    char eulogy[CGrave::kEulogySize] = {};
    std::memcpy(eulogy, grave->eulogy, CGrave::kEulogySize - 1);
    epitaph_ = new ruaTextField(this, 0, cx, 70, "respected citizen", nullptr, ruaTextField::eAlign_Centre, true);
    epitaph_->SetColours(kPopupTextColour, ruaColorTransparent);
    epitaph_->SetRect(ruaRect(kEpitaphInset, 70, W - kEpitaphInset, 90));
    epitaph_->SetText(eulogy);
    // The limit leaves one byte for the terminator, so the buffers of kEulogySize in OnEvent hold
    // the longest text that can be typed.
    epitaph_->SetEditable(true, CGrave::kEulogySize - 1);
    AddChild(epitaph_);
    epitaph_->BeginEdit();
}

CGraveDialog::~CGraveDialog() = default;

bool CGraveDialog::OnEvent(int code, int value) {
    // Other events are left alone, as is a dialog that was built without a record.
    if (code != 8 || value != eDoneId || !grave_ || !epitaph_) return false;
    char text[CGrave::kEulogySize] = {};
    epitaph_->GetText(text, sizeof(text));
    // Only what the fonts can show is kept: no control characters.
    char kept[CGrave::kEulogySize] = {};
    // Kept characters close up, so a tab between two letters simply disappears. The array starts
    // zeroed and n stops one short of its size, so the result is terminated.
    int n = 0;
    for (int i = 0; text[i] && n < CGrave::kEulogySize - 1; ++i) {
        // Where char is signed, bytes from 128 up would be negative and fail the test for 32, and
        // accented letters would be dropped with the control characters.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 32 && c != 127) kept[n++] = static_cast<char>(c);
    }
    grave_->SetEulogy(kept);
    Close();
    return true;
}

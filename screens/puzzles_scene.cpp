/*
 * Runs a two-page screen in which page_ decides what is drawn, which award fields are attached and
 * whether clicks on the grid count. The constructor creates the controls once; ShowPage then
 * attaches or detaches the award texts and swaps the enabled tab, so page_ must be set before it
 * is called. Puzzle and award progress is only read here, from their singletons. A click on a cell
 * opens a modal bubble, while buttons and the done keys meet in OnEvent.
 */
#include "screens/puzzles_scene.h"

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
#include "sim/progress/awards.h"
#include "sim/progress/hint_bubble.h"
#include "sim/progress/tip_manager.h"
#include "sim/puzzles/puzzle_manager.h"

namespace {

enum : int {
    eSayPuzzleIncomplete = 111,
    eSayDone = 157,
    eAchievementsLabel = 572,
    ePuzzlesSceneLabel = 1107,
    ePuzzlesButton = 1115,
    eCompletedIn = 1117,
    eMarundaYears = 1119,
};

constexpr int kTipWelcome = 667;  // eTTipInfo34

constexpr int kGridLeft = 78, kGridTop = 47;
constexpr int kCellWidth = 160, kCellHeight = 118;
constexpr int kGridColumns = 4;

// The award rows: two columns of five, the description under the name and
// the icon left of both.
constexpr int kAwardLeft = 155, kAwardRight = 465;
constexpr int kAwardTop = 106, kAwardStep = 80;
constexpr int kAwardsPerColumn = 5;
constexpr int kDescriptionDrop = 27;
constexpr int kIconLeft = 75;
const ruaColor kUnearned(140, 140, 140, 255);
const ruaColor kUnearnedTint(140, 140, 140, 170);

constexpr int kLeft = ruaTextField::eAlign_Left;

}  // namespace

// Each cell's story, by puzzle.
const int CPuzzlesScene::kStoryTips[kCells] = {703, 700, 701, 711, 707, 702, 708, 705,
                                               709, 706, 710, 716, 713, 712, 714, 715};

CPuzzlesScene::CPuzzlesScene() : textManager_(CTextManager::GetInstance()) {
    pageTitles_[0] = textManager_->GetString(ePuzzlesSceneLabel);
    pageTitles_[1] = textManager_->GetString(eAchievementsLabel);
    title_ = AddScreenLabel(this, 400, 6, pageTitles_[0], ruaTextField::eAlign_Centre);
    AddChild(MakeScreenButton(this, eButton_Done, eImage_MainWideButton2, 5, 563, textManager_->GetString(eSayDone)));
    puzzlesTab_ = MakeScreenButton(this, eButton_PuzzlesTab, eImage_MainWideButton2, 138, 563,
                                   textManager_->GetString(ePuzzlesButton));
    awardsTab_ = MakeScreenButton(this, eButton_AwardsTab, eImage_MainWideButton2, 271, 563,
                                  textManager_->GetString(eAchievementsLabel));
    AddChild(puzzlesTab_);
    AddChild(awardsTab_);
    for (int k = 0; k < kAwards; ++k) {
        // Award 7 goes to the right column (7 is not below 5) and to row 7 % 5 = 2, so x = 465 and
        // y = 2 * 80 + 106 = 266.
        const int x = k < kAwardsPerColumn ? kAwardLeft : kAwardRight;
        const int y = (k % kAwardsPerColumn) * kAwardStep + kAwardTop;
        // Name and description texts alternate from kFirstNameText: award 3 has its name at offset
        // 6 and its description at offset 7.
        names_[k] = AddScreenLabel(this, x, y, textManager_->GetString(CAwards::kFirstNameText + 2 * k), kLeft);
        descriptions_[k] = AddScreenValue(this, x, y + kDescriptionDrop,
                                          textManager_->GetString(CAwards::kFirstNameText + 2 * k + 1), kLeft);
        // On the Awards page only.
        RemoveChild(names_[k]);
        RemoveChild(descriptions_[k]);
    }
}

// The award fields are detached while the Puzzles page is shown, and DeleteAllChildren would then
// miss them, so they are deleted by hand. Removing them first keeps an attached one from being
// deleted twice.
CPuzzlesScene::~CPuzzlesScene() {
    for (int k = 0; k < kAwards; ++k) {
        RemoveChild(names_[k]);
        RemoveChild(descriptions_[k]);
        delete names_[k];
        delete descriptions_[k];
    }
    DeleteAllChildren();
}

// Cells run left to right, then down. Cell 6 is column 2, row 1: left = 78 + 2 * 160 = 398 and top
// = 47 + 118 = 165.
ruaRect CPuzzlesScene::CellRect(int cell) {
    const int left = kGridLeft + (cell % kGridColumns) * kCellWidth;
    const int top = kGridTop + (cell / kGridColumns) * kCellHeight;
    return ruaRect(left, top, left + kCellWidth, top + kCellHeight);
}

// Copies the title into the member text_ and returns that buffer, so the next call overwrites what
// an earlier caller still points to.
const char* CPuzzlesScene::GetTitleText() {
    title_->GetText(text_, sizeof text_);
    return text_;
}

// Each activation starts on the Puzzles page, whichever page was open when the screen was left.
void CPuzzlesScene::OnActivated(bool on) {
    if (!on) return;
    page_ = ePage_Puzzles;
    ShowPage();
}

// Detaches the award fields before anything else, so a repeated call for the Awards page cannot
// attach them a second time.
void CPuzzlesScene::ShowPage() {
    for (int k = 0; k < kAwards; ++k) {
        RemoveChild(names_[k]);
        RemoveChild(descriptions_[k]);
    }
    // The shown page's tab is off, so it is never pressed twice.
    puzzlesTab_->SetEnabled(true);
    awardsTab_->SetEnabled(true);
    GetTab(page_)->SetEnabled(false);
    title_->SetText(pageTitles_[page_ == ePage_Awards ? 1 : 0]);
    if (page_ != ePage_Awards) return;
    // The text colours are fixed at this moment, whereas DrawAwards asks for the icon's state at
    // each draw.
    const CAwards& awards = CAwards::GetInstance();
    for (int k = 0; k < kAwards; ++k) {
        const ruaColor& colour = awards.IsAwarded(k) ? ruaColorBlack : kUnearned;
        names_[k]->SetColours(colour, ruaColorTransparent);
        descriptions_[k]->SetColours(colour, ruaColorTransparent);
        AddChild(names_[k]);
        AddChild(descriptions_[k]);
    }
}

void CPuzzlesScene::Tick() {
    CTipManager& tips = CTipManager::GetInstance();
    tips.Queue(kTipWelcome, eScene_Puzzles, false);
    tips.Poll(eScene_Puzzles, this);
}

// --- Drawing ------------------------------------------------------------------

void CPuzzlesScene::DrawPuzzleGrid(bool solved) {
    CImageManager* images = CImageManager::GetInstance();
    const CPuzzleManager& puzzles = CPuzzleManager::GetInstance();
    for (int i = 0; i < kCells; ++i) {
        // Cells of the other kind are skipped, so the two passes made by Draw share the sixteen
        // cells between them. Puzzle i is also frame i of either picture and sits in cell i.
        if (puzzles.IsComplete(i) != solved) continue;
        const ruaRect cell = CellRect(i);
        images->DrawImageFrame(solved ? eImage_PuzzleSolved : eImage_PuzzleCovers, i, cell.left, cell.top, 1.0f, 100);
    }
}

void CPuzzlesScene::DrawAwards() {
    CImageManager* images = CImageManager::GetInstance();
    images->DrawImage(eImage_AwardsBg, 0, 0, 1.0f, 100);
    ruaDisplay* display = ruaDisplay::Get();
    ruaImageGrid* icons = images->GetGrid(eImage_Awards);
    if (!display || !icons) return;
    const CAwards& awards = CAwards::GetInstance();
    for (int k = 0; k < kAwards; ++k) {
        ruaRect r;
        // The icon hangs on the name field's own rectangle and follows it if the layout changes: a
        // name starting at x = 155 puts its icon at 155 - 75 = 80.
        names_[k]->GetRect(r);
        if (awards.IsAwarded(k))
            display->DrawGridFrame(icons, r.left - kIconLeft, r.top, k);
        else
            display->DrawGridFrameTinted(icons, r.left - kIconLeft, r.top, k, kUnearnedTint);
    }
}

void CPuzzlesScene::Draw() {
    if (page_ == ePage_Awards) {
        DrawAwards();
        return;
    }
    // The solved pictures show through the background's windows, which the
    // covers then close over the others.
    DrawPuzzleGrid(true);
    CImageManager::GetInstance()->DrawImage(eImage_PuzzlesBg, 0, 0, 1.0f, 100);
    DrawPuzzleGrid(false);
}

// --- Input --------------------------------------------------------------------

const char* CPuzzlesScene::FormatStory(int cell, char* out, int size) const {
    // A year begun counts as a full one: 0 to 7199 seconds give 1, and 7200 seconds give 7200 /
    // 7200 + 1 = 2.
    const uint32_t years = CPuzzleManager::GetInstance().GetCompletionTime(cell) / kSecondsPerYear + 1;
    // The format puts no space between the eCompletedIn text and the number. A story longer than
    // size is cut but still terminated.
    std::snprintf(out, static_cast<size_t>(size), "%s\n\n%s%u %s.", textManager_->GetString(kStoryTips[cell]),
                  textManager_->GetString(eCompletedIn), years, textManager_->GetString(eMarundaYears));
    return out;
}

bool CPuzzlesScene::OnMouse(int type, int x, int y) {
    if (type != eMouse_Down || page_ != ePage_Puzzles) return false;
    // Neighbouring cells share an edge, as x = 238 belongs to both cell 0 and cell 1; the scan
    // stops at the first match, so the lower index wins.
    int cell = 0;
    while (cell < kCells && !CellRect(cell).Contains(x, y)) ++cell;
    if (cell == kCells) return false;
    if (!CPuzzleManager::GetInstance().IsComplete(cell)) {
        CHintBubble bubble(eSayPuzzleIncomplete, 0, 0, 0, false);
        bubble.RunModal(this, true);
        return true;
    }
    // Declared before the bubble so that the text outlives it, whether or not the bubble keeps the
    // pointer.
    char text[1024];
    CHintBubble bubble(FormatStory(cell, text, sizeof text));
    bubble.RunModal(this, false);
    return true;
}

// Takes the same path as a click on Done, sound included, instead of leaving by itself.
bool CPuzzlesScene::OnKey(int type, int key, int) {
    if (!IsDoneKey(type, key)) return false;
    OnEvent(eEvent_Clicked, eButton_Done);
    return true;
}

bool CPuzzlesScene::OnEvent(int code, int value) {
    if (code != eEvent_Clicked || value < eButton_Done || value > eButton_AwardsTab) return false;
    if (value == eButton_Done) {
        LeaveScreen(this, eSound_Bongo8, eScene_Game);
        return false;
    }
    CSoundBank::GetInstance()->Play(eSound_Bongo8);
    // The tab ids equal the Page values, 1 and 2, so the clicked id is stored as the page
    // directly. Renumbering one enum without the other would break the switch.
    page_ = value;
    ShowPage();
    return false;
}

/*
 * Lets the player spend tech points on seven research areas, five technologies and two rival
 * factions, and shows what is owned. The constructor builds the labels and buttons from kLayout,
 * whose index is the area number used for levels, fades, texts and button ids alike. Clicks and
 * the done key meet in OnEvent, which leaves, opens an information box or calls Buy. Buy changes
 * CTechPoints and CResearchLevels and reports through CStatusLine; Tick and Draw read those shared
 * singletons afresh. The highlighted faction follows the mouse until one faction has a level, and
 * from then on stays fixed.
 */
#include "screens/tech_scene.h"

#include <cstdio>

#include "engine/app_window.h"
#include "engine/base_control.h"
#include "engine/button.h"
#include "engine/display.h"
#include "engine/input.h"
#include "engine/text_field.h"
#include "game/draw_queue.h"
#include "game/game.h"
#include "game/image_manager.h"
#include "game/research_levels.h"
#include "game/scene_ids.h"
#include "game/sound_bank.h"
#include "game/status_line.h"
#include "game/tech_points.h"
#include "game/text_manager.h"
#include "screens/message_dialog.h"
#include "screens/screen_parts.h"
#include "sim/chance.h"
#include "sim/progress/tip_manager.h"
#include "sim/world/particles.h"

namespace {

enum : int {
    eSayFullyResearched = 50,
    eSayInsufficientTechPts = 52,
    eSayTechPointsAvail = 98,
    eSayDone = 157,
    eSayBuy = 241,
    eSayTechPointsCln = 242,
    eSayTechnologies = 243,
    eSayLevel1 = 244,
    eSayLevel2 = 245,
    eSayLevel3 = 246,
    eSayFaction = 247,
    // The seven areas' descriptions take ids 1035 to 1041 in area order, since FormatAreaInfo adds
    // the area number to this id; Magic, area 6, reads 1041, just before eTechLevel.
    eTechScienceInfo = 1035,
    eTechLevel = 1042,
    eTechNextLevel = 1043,
    eTechCost = 1044,
    eTechPts = 1045,
    eTechResearchedNoPrice = 1046,
    eTechFullyResearched = 1047,
    eTechConfirmPath = 1048,
    eTechPathAlreadyChosen = 1049,
    ePoints = 1100,
};

constexpr int kTipWelcome = 655;  // eTTipInfo22

constexpr int kCentre = ruaTextField::eAlign_Centre;

// A technology's picture is a row of three 95-pixel levels; a faction's is a
// column of three 118-pixel levels with level 1 at the bottom.
constexpr int kTechnologyWidth = 285, kTechnologyHeight = 50;
constexpr int kTechnologyStep = 95;
constexpr int kFactionWidth = 114, kFactionHeight = 354;
constexpr int kFactionStep = 118;

constexpr float kFadeStep = 0.02f;

// The faction particles: Nature's falling petals, Magic's rising sparkles.
constexpr int kPetals = 10, kSparkles = 2;
constexpr int kFalling = 1, kRising = 0;
constexpr int kParticleChance = 10;

struct LevelLabel {
    int textId;
    int x, y;
};
constexpr LevelLabel kLevelLabels[] = {
    {eSayLevel1, 563, 472}, {eSayLevel2, 566, 352}, {eSayLevel3, 558, 222}, {eSayFaction, 560, 520}};

int FactionIndex(int faction) { return faction == CTechScene::kMagic ? 1 : 0; }
int OtherFaction(int faction) { return faction == CTechScene::kMagic ? CTechScene::kNature : CTechScene::kMagic; }

ruaRect FactionPanel(int faction) {
    const TechScreenLayout& f = CTechScene::kLayout[faction];
    return ruaRect(f.x, f.y, f.x + kFactionWidth, f.y + kFactionHeight);
}

// Fifty steps of 0.02 in single precision end a rounding error short of 1.0
// and 0.0; a fade still ends on its fiftieth frame.
constexpr float kFadeSlack = 1e-5f;
float Grow(float v) { return v + kFadeStep < 1.0f - kFadeSlack ? v + kFadeStep : 1.0f; }
float Shrink(float v) { return v - kFadeStep > kFadeSlack ? v - kFadeStep : 0.0f; }

}  // namespace

// The order is fixed: rows 5 and 6 must be Nature and Magic, matching kNature and kMagic, and each
// row must line up with CResearchLevels::kLabelIds and its levels, because all are indexed by the
// same area number.
const TechScreenLayout CTechScene::kLayout[kAreas] = {
    {eImage_Science, 17, 55, 1},      {eImage_Medicine, 17, 158, 1}, {eImage_Alchemy, 17, 258, 1},
    {eImage_Restoration, 17, 359, 1}, {eImage_Farming, 17, 460, 1},  {eImage_Nature, 367, 146, 0},
    {eImage_Magic, 643, 146, 0},
};

CTechScene::CTechScene()
    : display_(ruaDisplay::Get()), game_(CGame::GetInstance()), textManager_(CTextManager::GetInstance()) {
    AddScreenLabel(this, 400, 6, textManager_->GetString(eSayTechnologies), kCentre);
    status_ = AddScreenValue(this, 562, 572, textManager_->GetString(eSayTechPointsCln), kCentre);
    AddChild(MakeScreenButton(this, eButton_Done, eImage_MainWideButton2, 5, 563, textManager_->GetString(eSayDone)));
    for (const LevelLabel& label : kLevelLabels)
        AddScreenLabel(this, label.x, label.y, textManager_->GetString(label.textId), kCentre)
            ->SetColours(ruaColorWhite, ruaColorTransparent);
    for (int area = 0; area < kAreas; ++area) {
        const TechScreenLayout& at = kLayout[area];
        const bool tech = at.isTechnology != 0;
        areaLabels_[area] = AddScreenLabel(this, at.x + (tech ? 88 : 57), at.y + (tech ? 58 : 388),
                                           textManager_->GetString(CResearchLevels::kLabelIds[area]), kCentre);
        areaLabels_[area]->SetColours(ruaColorWhite, ruaColorTransparent);
        // Button ids carry the area: area 6 gets purchase id 7 and information id 14, which
        // OnEvent turns back by subtraction. With kAreas at 7 the ranges 1-7 and 8-14 just touch,
        // so another area would need the ids in the enum moved.
        AddChild(MakeScreenButton(this, eButton_FirstBuy + area, eImage_ResearchButton, at.x + (tech ? 210 : 43),
                                  at.y + (tech ? 59 : 361), textManager_->GetString(eSayBuy)));
        AddChild(MakeScreenButton(this, eButton_FirstInfo + area, eImage_InfoButton, at.x + (tech ? 179 : 12),
                                  at.y + (tech ? 59 : 361), "?"));
    }
}

CTechScene::~CTechScene() { DeleteAllChildren(); }

bool CTechScene::FactionChosen() {
    const CResearchLevels& levels = CResearchLevels::GetInstance();
    return levels.GetLevel(kNature) > 0 || levels.GetLevel(kMagic) > 0;
}

bool CTechScene::IsOver(int area, int x, int y) {
    const TechScreenLayout& at = kLayout[area];
    const bool tech = at.isTechnology != 0;
    return ruaRect(at.x, at.y, at.x + (tech ? kTechnologyWidth : kFactionWidth),
                   at.y + (tech ? kTechnologyHeight : kFactionHeight))
        .Contains(x, y);
}

// The returned text lives in text_, which GetStatusText also fills, so it holds only until the
// next call of either. The area must be 0 to 6.
const char* CTechScene::GetAreaLabel(int area) {
    areaLabels_[area]->GetText(text_, sizeof text_);
    return text_;
}

const char* CTechScene::GetStatusText() {
    status_->GetText(text_, sizeof text_);
    return text_;
}

// --- Entering and leaving -----------------------------------------------------

void CTechScene::OnActivated(bool on) {
    // The pool is shared: the world's particles go too.
    CParticles::GetInstance().Clear();
    if (!on) return;
    for (auto& area : levelFade_)
        for (float& fade : area) fade = 0.0f;
    const CResearchLevels& levels = CResearchLevels::GetInstance();
    highlightedFaction_ = -1;
    factionFade_[0] = factionFade_[1] = 0.0f;
    // A faction already bought starts at full strength instead of fading in. Buy refuses the
    // second faction once the first has a level, so at most one of these tests is expected to
    // succeed.
    if (levels.GetLevel(kNature) >= 1) {
        highlightedFaction_ = kNature;
        factionFade_[0] = 1.0f;
    } else if (levels.GetLevel(kMagic) >= 1) {
        highlightedFaction_ = kMagic;
        factionFade_[1] = 1.0f;
    }
    CStatusLine::GetInstance().Clear();
}

// --- The frame ----------------------------------------------------------------

void CTechScene::Tick() {
    CStatusLine& status = CStatusLine::GetInstance();
    status.Update();
    CTipManager& tips = CTipManager::GetInstance();
    tips.Queue(kTipWelcome, eScene_Tech, false);
    tips.Poll(eScene_Tech, this);
    // The points total is the resting message, shown whenever the line is empty. Buy relies on
    // this when it clears the line after a purchase, since a following Tick then shows the reduced
    // total.
    if (status.GetText()[0] == '\0') status.ShowNumber(eSayTechPointsAvail, CTechPoints::GetInstance().GetTotal());
    CParticles& particles = CParticles::GetInstance();
    if (highlightedFaction_ != -1 && randPercent(kParticleChance)) {
        const TechScreenLayout& at = kLayout[highlightedFaction_];
        const int x = at.x + randN(kFactionWidth);
        const int y = at.y + randN(kFactionHeight);
        if (highlightedFaction_ == kNature)
            particles.Add(kPetals, x, y, 1, false, kFalling, CParticles::kTopLayer, false);
        else
            particles.Add(kSparkles, x, y, 1, false, kRising, CParticles::kTopLayer, false);
    }
    particles.Update();
}

void CTechScene::DrawLevels() {
    CImageManager* images = CImageManager::GetInstance();
    const CResearchLevels& levels = CResearchLevels::GetInstance();
    for (int area = 0; area < kAreas; ++area) {
        const TechScreenLayout& at = kLayout[area];
        const int owned = levels.GetLevel(area);
        for (int l = 0; l < owned && l < kLevels; ++l) {
            float& fade = levelFade_[area][l];
            // Grown before drawing, so a new level first shows at 0.02. Each level has its own
            // fade, so a purchase fades in alone beside levels already at 1.0.
            if (fade < 1.0f) fade = Grow(fade);
            // Technology levels run left to right, at x 17, 112 and 207. Faction levels climb
            // instead: with the picture at y 146, level 1 is drawn at 382, level 2 at 264 and
            // level 3 at 146.
            if (at.isTechnology)
                images->DrawImageFrame(at.image, l, at.x + kTechnologyStep * l, at.y, fade, 100);
            else
                images->DrawImageFrame(at.image, l, at.x, at.y + (kLevels - 1 - l) * kFactionStep, fade, 100);
        }
    }
}

// Dims the rival's panel and lights the highlighted faction with the same fade, so both changes
// keep pace; at full fade the rival is half covered by black. Both fades then move on for the next
// frame, and when the highlight jumps to the other faction they cross over. With nothing
// highlighted they stay where they stopped.
void CTechScene::DrawFactionHighlight() {
    if (highlightedFaction_ == -1) return;
    const int f = highlightedFaction_, other = OtherFaction(f);
    float& fade = factionFade_[FactionIndex(f)];
    float& otherFade = factionFade_[FactionIndex(other)];
    if (display_) display_->FillRect(FactionPanel(other), 0.0f, 0.0f, 0.0f, 0.5f * fade);
    CImageManager::GetInstance()->DrawImage(eImage_Sunbeam, kLayout[f].x - 40, 0, fade, 100);
    fade = Grow(fade);
    otherFade = Shrink(otherFade);
}

void CTechScene::Draw() {
    CImageManager::GetInstance()->DrawImage(eImage_TechBg, 0, 0, 1.0f, 100);
    DrawLevels();
    DrawFactionHighlight();
    CDrawQueue& queue = CDrawQueue::GetInstance();
    queue.Begin(0, 0, 1.0f);
    CParticles::GetInstance().DrawTopLayer();
    queue.Flush();
    status_->SetText(CStatusLine::GetInstance().GetText());
}

// --- Input --------------------------------------------------------------------

bool CTechScene::OnMouse(int type, int x, int y) {
    if (type != eMouse_Move) return false;
    const bool chosen = FactionChosen();
    // Cleared before the scan, so that moving off both pictures leaves no highlight; a bought
    // faction keeps its highlight wherever the mouse goes.
    if (!chosen) highlightedFaction_ = -1;
    const CResearchLevels& levels = CResearchLevels::GetInstance();
    for (int area = 0; area < kAreas; ++area) {
        if (!IsOver(area, x, y)) {
            areaLabels_[area]->SetText(textManager_->GetString(CResearchLevels::kLabelIds[area]));
            continue;
        }
        const int cost = levels.GetNextLevelCost(area);
        char text[64];
        // A cost of 0 means that no level is left to buy, so it is not shown as a price; Buy reads
        // it the same way.
        if (cost == 0)
            std::snprintf(text, sizeof text, "%s", textManager_->GetString(eTechResearchedNoPrice));
        else
            std::snprintf(text, sizeof text, "%s %i%s", textManager_->GetString(eTechCost), cost,
                          textManager_->GetString(eTechPts));
        areaLabels_[area]->SetText(text);
        if (!chosen && (area == kNature || area == kMagic)) highlightedFaction_ = area;
    }
    return false;
}

bool CTechScene::OnKey(int type, int key, int) {
    if (!IsDoneKey(type, key)) return false;
    OnEvent(eEvent_Clicked, eButton_Done);
    return true;
}

bool CTechScene::OnEvent(int code, int value) {
    if (code != eEvent_Clicked || value < eButton_Done || value > eButton_Last) return false;
    if (value == eButton_Done) {
        LeaveScreen(this, eSound_Bongo8, eScene_Game);
        return false;
    }
    // Tested from the top range down: ids 8 to 14 are information, and what remains is 1 to 7. Id
    // 10 opens the box for area 2, Alchemy, while id 3 buys in that area.
    if (value >= eButton_FirstInfo) {
        ShowAreaInfo(value - eButton_FirstInfo);
        return false;
    }
    return Buy(value - eButton_FirstBuy);
}

// The refusals come first: rival faction, nothing left to research, too few points. Only then
// comes the confirmation, so the player is not asked about a purchase that could not go through,
// and nothing is spent or raised before every test has passed.
bool CTechScene::Buy(int area) {
    CSoundBank::GetInstance()->Play(eSound_Bongo5);
    CStatusLine& status = CStatusLine::GetInstance();
    CResearchLevels& levels = CResearchLevels::GetInstance();
    if ((area == kMagic && levels.GetLevel(kNature) > 0) || (area == kNature && levels.GetLevel(kMagic) > 0)) {
        status.ShowNumber(eTechPathAlreadyChosen, -1);
        return true;
    }
    // Read before RaiseLevel, after which the same call would quote the level after this one.
    const int cost = levels.GetNextLevelCost(area);
    if (cost == 0) {
        status.ShowNumber(eSayFullyResearched, -1);
        return false;
    }
    CTechPoints& points = CTechPoints::GetInstance();
    if (points.GetTotal() < cost) {
        status.ShowNumber(eSayInsufficientTechPts, -1);
        return false;
    }
    // Asked only for the first faction level; after that FactionChosen is true and further levels
    // of the same faction are bought at once.
    if ((area == kNature || area == kMagic) && !FactionChosen()) {
        // The choice of a faction is for good: ask first.
        CMessageDialog confirm(eTechConfirmPath, 0, CMessageDialog::eKind_OKCancel);
        if (confirm.RunModal(this, false) == -1) return true;
        // Fixed here because OnMouse no longer moves the highlight once a faction has a level.
        highlightedFaction_ = area;
    }
    points.Adjust(-cost);
    levels.RaiseLevel(area);
    status.Clear();
    CSoundBank::GetInstance()->Play(eSound_Gong);
    return false;
}

// At level 3 the text ends with the fully researched note; lower levels append the current level
// and the next price. snprintf cuts text that is too long for size and still ends it with a null,
// provided size is above 0.
const char* CTechScene::FormatAreaInfo(int area, char* out, int size) const {
    const CResearchLevels& levels = CResearchLevels::GetInstance();
    const int level = levels.GetLevel(area);
    const char* info = textManager_->GetString(eTechScienceInfo + area);
    if (level >= kLevels)
        std::snprintf(out, static_cast<size_t>(size), "%s%s", info, textManager_->GetString(eTechFullyResearched));
    else
        std::snprintf(out, static_cast<size_t>(size), "%s%s%i%s%i %s", info, textManager_->GetString(eTechLevel), level,
                      textManager_->GetString(eTechNextLevel), levels.GetNextLevelCost(area),
                      textManager_->GetString(ePoints));
    return out;
}

void CTechScene::ShowAreaInfo(int area) {
    if (area < 0 || area >= kAreas) return;
    char text[1024];
    FormatAreaInfo(area, text, sizeof text);
    CSoundBank::GetInstance()->Play(eSound_Tap);
    CMessageDialog box(text, 0, false);
    box.RunModal(this, false);
}

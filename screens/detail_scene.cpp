/*
 * Shows one villager at a time and lets the player rename it, set its preferred skill and step to
 * others. The selection is a slot number kept in CGame; the sorted list holds slot numbers too, so
 * a step finds the selected slot in the list, moves one place and writes the new slot back. The
 * typed name stays in its text field until a step or Done copies it into the villager. Tick
 * refreshes the changing texts from the selected villager, and Draw paints the pictures, meters
 * and marks.
 */
#include "screens/detail_scene.h"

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
#include "game/status_line.h"
#include "game/text_manager.h"
#include "screens/meter_painter.h"
#include "screens/screen_parts.h"
#include "sim/progress/tip_manager.h"
#include "sim/villagers/villager_manager.h"

namespace {

// String ids for the text manager and the status line. eSayWeaningIn is just the nursing label's
// first text: UpdateNursing replaces it with eSayNursingFor or with nothing.
enum : int {
    eSayDaughterOf = 53,
    eSaySonOf = 54,
    eSayChiefDontWork = 55,
    eSayName = 141,
    eSaySkill = 142,
    eSayDone = 157,
    eSayFarming = 249,
    eSayAge = 257,
    eSortBy = 258,
    eSayHealth = 259,
    eSayVillagerDetail = 375,
    eSaySkills = 376,
    eSayResearch = 377,
    eSayBreeding = 378,
    eSayBuilding = 379,
    eSayHealingDetail = 380,
    eSayGender = 381,
    eSayStatus = 382,
    eSayLikes = 383,
    eSayDislikes = 384,
    eSayWeaningIn = 385,
    eSayMale = 386,
    eSayFemale = 387,
    eSayDead = 388,
    eSaySick = 389,
    eSayWeakened = 390,
    eSayElderly = 391,
    eSayHealthy = 392,
    eSayNursingFor = 393,
    eSayMin = 394,
};

constexpr int kTipWelcome = 665;    // eTTipInfo32
constexpr int kTipSkillPref = 682;  // eTTipStandAloneSkillPref

// The game speed setting carries this much more while time is stopped.
constexpr int kStoppedSpeed = 999;
// A pregnancy lasts this many age units.
constexpr int kPregnancyUnits = 40;

constexpr int kLeft = ruaTextField::eAlign_Left;
constexpr int kCentre = ruaTextField::eAlign_Centre;

// The screen's texts in the order they are made: captions (brown, display
// font) and values (white, the text manager's font). A value with a field
// is changed later; its text here is only a placeholder.
struct TextSpec {
    bool caption;
    int textId;  // 0: the literal text
    const char* text;
    int x, y;
    int alignment;
    int field;  // CDetailScene::Field, or -1
};
// Each Field value needs a row here, because Tick, Draw and StoreName use the fields_ entries
// without a null test.
constexpr TextSpec kTexts[] = {
    {true, eSayVillagerDetail, nullptr, 400, 6, kCentre, -1},
    {true, eSaySkills, nullptr, 542, 173, kCentre, -1},
    {true, eSortBy, nullptr, 68, 529, kCentre, -1},
    {true, eSayAge, nullptr, 188, 528, kLeft, -1},
    {true, eSaySkill, nullptr, 416, 529, kLeft, -1},
    {true, eSayHealth, nullptr, 626, 529, kLeft, -1},
    {false, 0, "   ", 588, 572, kCentre, CDetailScene::eField_StatusLine},
    {true, eSayFarming, nullptr, 336, 217, kCentre, -1},
    {true, eSayResearch, nullptr, 336, 302, kCentre, -1},
    {true, eSayBreeding, nullptr, 337, 386, kCentre, -1},
    {true, eSayHealingDetail, nullptr, 336, 347, kCentre, -1},
    {true, eSayBuilding, nullptr, 336, 259, kCentre, -1},
    {true, eSayName, nullptr, 128, 74, kCentre, -1},
    // The placeholder sizes the field: a name that fits it fits the panel.
    {false, 0, "wwwwwwwwwwwwwww", 128, 110, kCentre, CDetailScene::eField_Name},
    {true, eSayAge, nullptr, 76, 398, kCentre, -1},
    {false, 0, ".", 203, 402, kCentre, CDetailScene::eField_Age},
    {true, eSayGender, nullptr, 76, 435, kCentre, -1},
    {false, 0, ".", 203, 439, kCentre, CDetailScene::eField_Gender},
    {true, eSayStatus, nullptr, 542, 48, kCentre, -1},
    {false, 0, ".", 338, 91, kCentre, CDetailScene::eField_Status},
    {true, eSayLikes, nullptr, 336, 433, kCentre, -1},
    {false, 0, ".", 577, 438, kCentre, CDetailScene::eField_Likes},
    {true, eSayDislikes, nullptr, 336, 473, kCentre, -1},
    {false, 0, ".", 577, 478, kCentre, CDetailScene::eField_Dislikes},
    {false, eSayWeaningIn, nullptr, 358, 132, kCentre, CDetailScene::eField_NursingLabel},
    {false, 0, ".", 539, 134, kCentre, CDetailScene::eField_Nursing},
};

// The hit rectangles, edges inclusive.
constexpr ruaRect kMotherPortrait(162, 162, 207, 234);
constexpr ruaRect kFatherPortrait(80, 162, 119, 234);

// A sort button: the key it sets and its top-left corner. OnMouse and Draw both read the corner,
// so the picture and its hit area move together.
struct SortRadio {
    int key;
    int x, y;
};
constexpr SortRadio kSortRadios[] = {
    {CDetailScene::eSort_Age, 290, 527},
    {CDetailScene::eSort_Skill, 516, 527},
    {CDetailScene::eSort_Health, 740, 527},
};
constexpr int kRadioSize = 32;

// The preference boxes and their marks, by skill id (0 Farming, 1
// Parenting, 2 Healing, 3 Research, 4 Construction).
struct PreferenceBox {
    int top, bottom;
    int markY;
};
// Rows follow the skill id, not the order on the screen: Construction, the last row, is drawn
// second from the top. The boxes do not overlap, so a click matches at most one.
constexpr PreferenceBox kPreferenceBoxes[kSkillCount] = {
    {215, 243, 213}, {384, 415, 382}, {343, 371, 341}, {301, 327, 298}, {257, 287, 255},
};
constexpr int kBoxLeft = 747, kBoxRight = 788;
constexpr int kMarkX = 756;

// The meter row of each skill id; row 8 is health.
constexpr int kSkillRows[kSkillCount] = {3, 7, 6, 5, 4};
constexpr int kHealthRow = 8;

}  // namespace

// Builds the controls once and reads nothing of a villager; OnActivated and Tick fill that in
// later.
CDetailScene::CDetailScene()
    : display_(ruaDisplay::Get()), game_(CGame::GetInstance()), textManager_(CTextManager::GetInstance()) {
    done_ = MakeScreenButton(this, eButton_Done, eImage_MainWideButton2, 5, 563, textManager_->GetString(eSayDone));
    next_ = MakeScreenButton(this, eButton_Next, eImage_Rightarrow, 172, 477, nullptr);
    previous_ = MakeScreenButton(this, eButton_Previous, eImage_Leftarrow, 68, 477, nullptr);
    AddChild(done_);
    AddChild(next_);
    AddChild(previous_);
    for (const TextSpec& spec : kTexts) {
        const char* text = spec.textId ? textManager_->GetString(spec.textId) : spec.text;
        ruaTextField* field = spec.caption ? AddScreenLabel(this, spec.x, spec.y, text, spec.alignment)
                                           : AddScreenValue(this, spec.x, spec.y, text, spec.alignment);
        if (spec.field >= 0) fields_[spec.field] = field;
    }
    ruaTextField* name = fields_[eField_Name];
    // The typing limit is the one StoreName's buffer is sized for, so a full name of 18 characters
    // still has room for its final zero.
    name->SetEditable(true, kMaxName);
    name->SetCaretColour(ruaColorWhite);
    name->BeginEdit();
}

CDetailScene::~CDetailScene() { DeleteAllChildren(); }

// Looked up afresh on each call, so no pointer outlives its slot. A dead body whose slot is still
// in use is returned as well; that is why Tick has a status for the dead.
CVillager* CDetailScene::Selected() const {
    CVillagerManager& village = CVillagerManager::GetInstance();
    const int slot = game_->GetSelectedVillager();
    return village.IsSlotInUse(slot) ? village.GetVillager(slot) : nullptr;
}

void CDetailScene::StoreName(CVillager& v) {
    char name[kMaxName + 1];
    fields_[eField_Name]->GetText(name, sizeof name);
    v.GetIdentity().SetName(name);
}

// --- The list -----------------------------------------------------------------

void CDetailScene::OnActivated(bool on) {
    if (!on) return;
    RebuildList();
    SortList();
    if (CVillager* v = Selected()) fields_[eField_Name]->SetText(v->GetIdentity().GetName());
}

// Leaves the list in slot order, so callers run SortList right after it. The second loop condition
// keeps list_ from overflowing.
void CDetailScene::RebuildList() {
    CVillagerManager& village = CVillagerManager::GetInstance();
    count_ = 0;
    for (int slot = 0; slot < CVillagerManager::kSlots && count_ < kMaxList; ++slot) {
        const CVillager& v = *village.GetVillager(slot);
        if (v.IsActive() && v.GetPhysiology().GetHealth() > 0) list_[count_++] = slot;
    }
}

// The comparison is strict on purpose: SortList moves an entry only past greater ones, and that
// keeps equal values in their order.
bool CDetailScene::ComesAfter(int a, int b) const {
    CVillagerManager& village = CVillagerManager::GetInstance();
    auto value = [&](int slot) {
        const CVillager& v = *village.GetVillager(slot);
        switch (sortKey_) {
        case eSort_Health: return v.GetPhysiology().GetHealth();
        case eSort_Skill: {
            int best = 0;
            // GetBest returns the skill and writes its value through the pointer; just the value
            // matters for sorting.
            v.GetSkills().GetBest(&best);
            return best;
        }
        default: return v.GetIdentity().GetAge();
        }
    };
    return value(a) > value(b);
}

// An insertion sort, enough for at most 150 entries. With ages 40, 20, 30 the 20 first moves
// before the 40, then the 30 slips between them: 20, 30, 40.
void CDetailScene::SortList() {
    for (int i = 1; i < count_; ++i) {
        const int slot = list_[i];
        int j = i;
        for (; j > 0 && ComesAfter(list_[j - 1], slot); --j) list_[j] = list_[j - 1];
        list_[j] = slot;
    }
}

int CDetailScene::FindInList(int slot) const {
    for (int i = 0; i < count_; ++i)
        if (list_[i] == slot) return i;
    return -1;
}

// The name is stored before the selection moves, since Selected still gives the villager being
// left. The index is applied after the refresh, so it counts in the new list.
void CDetailScene::SelectListEntry(int index) {
    if (CVillager* v = Selected()) {
        StoreName(*v);
        RebuildList();
        SortList();
    }
    // Only an entry of the list may become the selection.
    if (index < 0 || index >= count_) return;
    CVillagerManager& village = CVillagerManager::GetInstance();
    // The selection is recorded twice, as a flag in the villager and as a slot in CGame; both
    // change here together.
    village.DeselectAll();
    const int slot = list_[index];
    game_->SetSelectedVillager(slot);
    CVillager* chosen = village.GetVillager(slot);
    chosen->SetSelected(true);
    // Without this the field would keep the former villager's name, and the next step would store
    // it in the new one.
    fields_[eField_Name]->SetText(chosen->GetIdentity().GetName());
}

// --- Input --------------------------------------------------------------------

void CDetailScene::Step(int direction) {
    CStatusLine::GetInstance().ShowText("");
    CSoundBank::GetInstance()->Play(eSound_BongoFlick);
    // With nobody alive there is nobody to step to.
    if (count_ == 0) return;
    int i = FindInList(game_->GetSelectedVillager());
    // Both directions wrap: with 3 entries, Next goes from 2 to 0 and Previous from 0 to 2.
    if (direction > 0) {
        // A selection outside the list (a dead body) goes to the first entry.
        if (++i >= count_) i = 0;
    } else if (i == -1 || --i < 0) {
        i = count_ - 1;
    }
    SelectListEntry(i);
}

bool CDetailScene::OnEvent(int code, int value) {
    if (code != eEvent_Clicked) return false;
    switch (value) {
    case eButton_Done:
        CSoundBank::GetInstance()->Play(eSound_Bongo5);
        // The name has to be stored here, because OnActivated does nothing when the screen is
        // switched off.
        if (CVillager* v = Selected()) StoreName(*v);
        SetActive(false);
        game_->SetSceneState(eScene_Game);
        break;
    case eButton_Next: Step(+1); break;
    case eButton_Previous: Step(-1); break;
    default: break;
    }
    return false;
}

bool CDetailScene::OnKey(int type, int key, int) {
    if (type != eKey_Down || key != ruaKey_Escape) return false;
    // Escape takes the button's own path, so it stores the name and plays the sound too.
    OnEvent(eEvent_Clicked, eButton_Done);
    return true;
}

void CDetailScene::ShowParentName(int x, int y, const CVillager& v) {
    const CVillagerIdentity& id = v.GetIdentity();
    // The same age test decides in Draw whether the parents' portraits appear. Both names must be
    // known: if one is empty, neither is shown.
    if (!id.IsTooYoungToMate() || !id.GetFatherName()[0] || !id.GetMotherName()[0]) return;
    const int relation = id.IsFemale() ? eSayDaughterOf : eSaySonOf;
    if (kMotherPortrait.Contains(x, y))
        CStatusLine::GetInstance().ShowWithText(relation, id.GetMotherName());
    else if (kFatherPortrait.Contains(x, y))
        CStatusLine::GetInstance().ShowWithText(relation, id.GetFatherName());
}

void CDetailScene::TogglePreference(int x, int y, CVillager& v) {
    // A chief takes no preference. The boxes share one column, so x is tested once and the loop
    // looks at y alone.
    if (v.GetPhysiology().IsChief() || x < kBoxLeft || x > kBoxRight) return;
    for (int skill = 0; skill < kSkillCount; ++skill) {
        const PreferenceBox& box = kPreferenceBoxes[skill];
        if (y < box.top || y > box.bottom) continue;
        CVillagerSkills& skills = v.GetSkills();
        // A click on the box already chosen clears the preference to -1. At y 350 the first click
        // matches row 2 and sets skill 2; a second one there clears it.
        skills.SetPreferred(skills.GetPreferred() == skill ? -1 : skill);
        CSoundBank::GetInstance()->Play(eSound_BongoHollow);
        CTipManager::GetInstance().Queue(kTipSkillPref, eScene_Detail, false);
        return;
    }
}

bool CDetailScene::OnMouse(int type, int x, int y) {
    CVillager* v = Selected();
    if (type == eMouse_Move) {
        if (v) ShowParentName(x, y, *v);
        return false;
    }
    if (type != eMouse_Down) return false;
    if (v) TogglePreference(x, y, *v);
    for (const SortRadio& radio : kSortRadios) {
        if (!ruaRect(radio.x, radio.y, radio.x + kRadioSize, radio.y + kRadioSize).Contains(x, y)) continue;
        // Draw marks the new radio at once; the list takes the new order when SortList next runs.
        sortKey_ = radio.key;
        CSoundBank::GetInstance()->Play(eSound_BongoHollow);
    }
    return false;
}

// --- The frame ----------------------------------------------------------------

void CDetailScene::UpdateNursing(const CVillager& v) {
    const CVillagerPhysiology& body = v.GetPhysiology();
    if (!body.IsPregnant()) {
        fields_[eField_NursingLabel]->SetText("");
        fields_[eField_Nursing]->SetText("");
        return;
    }
    int speed = game_->GetSpeedSetting();
    // A stopped setting still holds the running speed: 1002 counts as 3, so the minutes shown do
    // not jump when time is stopped.
    if (speed > kStoppedSpeed) speed -= kStoppedSpeed;
    // Conceived at age 400 and processed up to 410, a pregnancy has 400 + 40 - 409 = 31 units
    // left, shown as 93 minutes at speed 3. The ages are widened first so that the sum cannot
    // overflow.
    const int64_t left = int64_t{body.GetConceptionAge()} + kPregnancyUnits - (int64_t{body.GetProcessedAge()} - 1);
    const int64_t minutes = left > 0 ? left * speed : 0;
    char text[64];
    std::snprintf(text, sizeof text, "%lli %s", static_cast<long long>(minutes), textManager_->GetString(eSayMin));
    fields_[eField_Nursing]->SetText(text);
    fields_[eField_NursingLabel]->SetText(textManager_->GetString(eSayNursingFor));
}

void CDetailScene::Tick() {
    if (const CVillager* v = Selected()) {
        const CVillagerIdentity& id = v->GetIdentity();
        const CVillagerPhysiology& body = v->GetPhysiology();
        char text[32];
        // Twenty age units make one year on the screen: an age of 365 shows as 18.
        std::snprintf(text, sizeof text, "%i", id.GetAge() / 20);
        fields_[eField_Age]->SetText(text);
        fields_[eField_Gender]->SetText(textManager_->GetString(id.IsFemale() ? eSayFemale : eSayMale));
        // The first match wins, from the gravest down: a sick elder with health 30 is called sick,
        // and elderly appears just for those with health of 50 or more.
        int status = eSayHealthy;
        if (body.GetHealth() <= 0)
            status = eSayDead;
        else if (body.IsSick())
            status = eSaySick;
        else if (body.GetHealth() < 50)
            status = eSayWeakened;
        else if (id.IsElder())
            status = eSayElderly;
        fields_[eField_Status]->SetText(textManager_->GetString(status));
        fields_[eField_Likes]->SetText(v->GetLikesText());
        fields_[eField_Dislikes]->SetText(v->GetDislikesText());
        UpdateNursing(*v);
    }
    CStatusLine::GetInstance().Update();
    CTipManager& tips = CTipManager::GetInstance();
    tips.Queue(kTipWelcome, eScene_Detail, false);
    // Tips are queued first and polled after, so one queued by a click since the last tick is also
    // considered here.
    tips.Poll(eScene_Detail, this);
}

void CDetailScene::DrawMeters(CVillager& v) {
    CMeterPainter* meters = CMeterPainter::GetInstance();
    const CVillagerSkills& skills = v.GetSkills();
    // The meters do not stand in skill id order; kSkillRows gives the row, so skill 1 is drawn in
    // row 7.
    for (int skill = 0; skill < kSkillCount; ++skill) meters->DrawMeter(kSkillRows[skill], skills.Get(skill));
    meters->DrawMeter(kHealthRow, v.GetPhysiology().GetHealth());
}

void CDetailScene::Draw() {
    CImageManager* images = CImageManager::GetInstance();
    images->DrawImage(eImage_VDBG2, 0, 0, 1.0f, 100);
    if (CVillager* v = Selected()) {
        v->DrawPortrait();
        if (v->GetIdentity().IsTooYoungToMate()) v->DrawParentsPortraits();
        DrawMeters(*v);
        if (!v->GetPhysiology().IsChief()) {
            // A preferred skill read from a saved game may be anything.
            const int preferred = v->GetSkills().GetPreferred();
            if (preferred >= 0 && preferred < kSkillCount)
                images->DrawImage(eImage_Checkmark, kMarkX, kPreferenceBoxes[preferred].markY, 1.0f, 100);
        } else {
            // A chief gets no check mark. This message, renewed on each frame, explains why.
            CStatusLine::GetInstance().ShowNumber(eSayChiefDontWork, -1);
        }
    }
    for (const SortRadio& radio : kSortRadios)
        images->DrawImage(radio.key == sortKey_ ? eImage_Radioselected : eImage_Radioblank, radio.x, radio.y, 1.0f,
                          100);
    // Read last, so the chief's message set above appears in this same frame.
    fields_[eField_StatusLine]->SetText(CStatusLine::GetInstance().GetText());
}

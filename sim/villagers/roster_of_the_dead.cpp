#include "sim/villagers/roster_of_the_dead.h"

#include <cstdio>

#include "engine/game.h"
#include "engine/image.h"
#include "game/image_manager.h"
#include "game/text_manager.h"
#include "sim/villagers/villager.h"

namespace {

constexpr int kGravesImage = 129;
constexpr int kGraveFrames = 4;
constexpr int kEulogyDefault = 726;
constexpr int kEulogyElder = 739;
constexpr int kEulogyChief = 740;
constexpr int kEulogyChild1 = 737;
// The first of each skill's pair of eulogies, by SkillId.
constexpr int kSkillEulogies[5] = {727, 731, 733, 729, 735};

}  // namespace

CRosterOfTheDead& CRosterOfTheDead::GetInstance() {
    static CRosterOfTheDead roster;
    return roster;
}

void CRosterOfTheDead::Clear() {
    for (CGrave& g : graves_) g = CGrave();
    for (CDeadVillagerRecord& r : records_) r = CDeadVillagerRecord();
}

int CRosterOfTheDead::ChooseEulogy(const CDeadVillagerRecord& r) const {
    auto pair = [](int first) { return randN(100) < 50 ? first : first + 1; };
    if (r.age < 360) return pair(kEulogyChild1);
    if (r.wasChief) return kEulogyChief;
    if (r.threeMasteries) return kEulogyElder;
    if (r.bestSkill >= 0 && r.bestSkill < 5) return pair(kSkillEulogies[r.bestSkill]);
    return kEulogyDefault;
}

bool CRosterOfTheDead::AddDead(const CVillager& dead) {
    int n = CountRecords();
    if (n >= kRecords) return false;
    CDeadVillagerRecord& r = records_[n];
    std::snprintf(r.name, sizeof(r.name), "%.*s", CDeadVillagerRecord::kNameSize, dead.GetIdentity().GetName());
    // An age of 0 marks an unused record: a newborn counts as one unit.
    r.age = dead.GetIdentity().GetAge() > 0 ? dead.GetIdentity().GetAge() : 1;
    int value = 0;
    r.bestSkill = dead.GetSkills().GetBest(&value);
    r.bestSkillValue = value;
    r.threeMasteries = dead.GetSkills().HasThreeMastered() ? 1 : 0;
    r.wasChief = dead.GetPhysiology().IsChief() ? 1 : 0;
    r.causeOfDeath = dead.GetPhysiology().GetCauseOfDeath();
    int g = CountGraves();
    if (g >= kGraves) return true;
    graves_[g].recordIndex = n;
    graves_[g].bestSkillValue = value;
    std::snprintf(graves_[g].eulogy, sizeof(graves_[g].eulogy), "%.*s", CGrave::kEulogySize - 1,
                  CTextManager::GetInstance()->GetString(ChooseEulogy(r)));
    return true;
}

const CDeadVillagerRecord* CRosterOfTheDead::GetRecord(int index) const {
    if (index < 0 || index >= kRecords || records_[index].age == 0) return nullptr;
    return &records_[index];
}

int CRosterOfTheDead::CountRecords() const {
    int n = 0;
    while (n < kRecords && records_[n].age != 0) ++n;
    return n;
}

int CRosterOfTheDead::CountGraves() const {
    int n = 0;
    while (n < kGraves && graves_[n].recordIndex >= 0) ++n;
    return n;
}

CGrave* CRosterOfTheDead::GraveAt(int x, int y) {
    const int dx = x - kOriginX, dy = y - kOriginY;
    if (dx < 0 || dy < 0 || dx >= kColumns * kCellWidth || dy >= (kGraves / kColumns) * kCellHeight) return nullptr;
    int index = dy / kCellHeight * kColumns + dx / kCellWidth;
    if (graves_[index].recordIndex < 0) return nullptr;
    ruaImageGrid* picture = CImageManager::GetInstance()->GetGrid(kGravesImage);
    if (!picture || picture->GetColumns() < 1) return nullptr;
    int frame = index % kGraveFrames;
    int frameWidth = picture->GetWidth() / picture->GetColumns();
    int fx = frame % picture->GetColumns() * frameWidth + dx % kCellWidth;
    int fy = frame / picture->GetColumns() * (picture->GetHeight() / (picture->GetRows() > 0 ? picture->GetRows() : 1)) +
             dy % kCellHeight;
    return picture->IsOpaqueAt(fx, fy) ? &graves_[index] : nullptr;
}

/*
 * Holds one level per area and tells the registered listeners whenever RaiseLevel runs. Load goes
 * through RaiseLevel too, so loading a game and earning a level look the same to listeners.
 * Listeners may be added or removed from inside a callback, because the list is only packed once
 * no notification is running.
 */
#include "game/research_levels.h"

#include "engine/byte_io.h"

namespace {

// Cost of reaching levels 1, 2 and 3, by area.
constexpr int kCosts[CResearchLevels::kAreaCount][CResearchLevels::kMaxLevel] = {
    {0, 11000, 150000},    // Science
    {0, 8000, 75000},      // Medicine
    {0, 5000, 55000},      // Alchemy
    {0, 7000, 85000},      // Restoration
    {0, 7000, 125000},     // Leadership
    {4500, 50000, 150000}, // Nature
    {4500, 50000, 150000}, // Magic
};

bool ValidArea(int area) { return area >= 0 && area < CResearchLevels::kAreaCount; }

}  // namespace

CResearchLevels& CResearchLevels::GetInstance() {
    static CResearchLevels levels;
    return levels;
}

void CResearchLevels::Reset() {
    for (int a = 0; a < kAreaCount; ++a) levels_[a] = a < eNature ? 1 : 0;
}

int CResearchLevels::GetLevel(int area) const { return ValidArea(area) ? levels_[area] : 0; }

void CResearchLevels::RaiseLevel(int area) {
    if (!ValidArea(area)) return;
    if (levels_[area] < kMaxLevel) ++levels_[area];
    int level = levels_[area];
    // A listener added while the others are told waits for the next raise.
    int count = listenerCount_;
    // A counter rather than a flag, because a listener may raise another level from its callback;
    // only the outermost call packs the list.
    ++notifying_;
    for (int i = 0; i < count; ++i)
        if (listeners_[i]) listeners_[i]->OnResearchLevelChanged(area, level);
    if (--notifying_ == 0) Compact();
}

int CResearchLevels::GetNextLevelCost(int area) const {
    if (!ValidArea(area)) return 0;
    int level = levels_[area];
    if (level >= kMaxLevel || level < 0) return 0;
    // The current level is the index of the next one's cost: Science at level 1 gives 11000, the
    // cost of level 2.
    return kCosts[area][level];
}

void CResearchLevels::AddListener(CResearchListener* listener) {
    // A slot emptied during a notification still counts towards the five until the list is packed.
    if (!listener || listenerCount_ >= kMaxListeners) return;
    listeners_[listenerCount_++] = listener;
}

void CResearchLevels::RemoveListener(CResearchListener* listener) {
    // Clears the slot instead of shifting the others, so a loop in RaiseLevel neither skips nor
    // repeats a listener. One added twice is removed from both slots.
    for (int i = 0; i < listenerCount_; ++i)
        if (listeners_[i] == listener) listeners_[i] = nullptr;
    if (notifying_ == 0) Compact();
}

void CResearchLevels::Compact() {
    int n = 0;
    for (int i = 0; i < listenerCount_; ++i)
        if (listeners_[i]) listeners_[n++] = listeners_[i];
    for (int i = n; i < listenerCount_; ++i) listeners_[i] = nullptr;
    listenerCount_ = n;
}

bool CResearchLevels::Load(const uint8_t* region, size_t size) {
    ByteReader in(region, size);
    int32_t stored[kAreaCount];
    for (int a = 0; a < kAreaCount; ++a) stored[a] = in.I32(static_cast<size_t>(a) * 4);
    if (!in.Ok()) return false;
    // Nature and Magic exclude each other in a stored game: one of them must still be at 0.
    if (stored[eNature] != 0 && stored[eMagic] != 0) return false;
    for (int a = 0; a < kAreaCount; ++a) {
        if (stored[a] > kMaxLevel) return false;
        if (stored[a] < (a < eNature ? 1 : 0)) return false;
    }
    // Every check is done by now, so a refused region changes no level and calls no listener.
    // Going from 1 to a stored 3 reports 2 and then 3.
    for (int a = 0; a < kAreaCount; ++a)
        for (int level = levels_[a]; level < stored[a]; ++level) RaiseLevel(a);
    return true;
}

bool CResearchLevels::Save(uint8_t* region, size_t size) const {
    ByteWriter out(region, size);
    for (int a = 0; a < kAreaCount; ++a) out.I32(static_cast<size_t>(a) * 4, levels_[a]);
    return out.Ok();
}

/*
 * Runs the table where herbs wait to be brewed: three places, the alchemist at work and the time
 * the finished potion expires. Gatherers are sent here by OnPickUp and fill a place through
 * OnPutDown; an alchemist then takes herbs off through OnPickUp and is remembered by index. Update
 * watches that villager and the clock, and ResetBrewing starts the brew over while keeping the
 * herbs still on the table.
 */
#include "sim/puzzles/alchemy_table.h"

#include "game/draw_queue.h"
#include "game/image_manager.h"
#include "sim/puzzles/potion_brewing.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/villagers/villager.h"
#include "sim/villagers/villager_clock.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/content_map.h"

namespace {
constexpr int kSpriteKey = 0x10011;
constexpr int kDrawLayer = 4;
constexpr ruaPoint kPlacePoints[CAlchemyTable::kPlaces] = {{365, 1390}, {395, 1400}, {375, 1415}};
}  // namespace

CAlchemyTable& CAlchemyTable::GetInstance() {
    static CAlchemyTable table;
    return table;
}

CAlchemyTable::CAlchemyTable() = default;

// Empty is -1 for a place and for the alchemist, and 0 for the end time. herbCount_ must match the
// number of places that are not -1.
void CAlchemyTable::Reset() {
    for (int32_t& h : herbs_) h = -1;
    herbCount_ = 0;
    potionEndTime_ = 0;
    alchemist_ = -1;
}

void CAlchemyTable::LoadResources() { image_ = CImageManager::GetInstance()->GetGrid(eImage_Carrying); }

// Takes one byte of the record without reading it and starts brewing over, so no brew is carried
// across a load.
int CAlchemyTable::Load(const uint8_t*, int room) {
    if (room < 1) return -1;
    ResetBrewing();
    return 1;
}

int CAlchemyTable::Save(uint8_t*, int room) { return room >= 1 ? 1 : 0; }

void CAlchemyTable::QueueDraw() { CDrawQueue::GetInstance().Add(eDraw_PuzzleSprite, kSpriteKey, kDrawLayer, 0); }

void CAlchemyTable::Draw(int) {
    if (!image_) return;
    for (int i = 0; i < kPlaces; ++i)
        if (herbs_[i] != -1) CDrawQueue::GetInstance().DrawFrame(image_, kPlacePoints[i].x, kPlacePoints[i].y, herbs_[i], 1.0f);
}

// An alchemist who has left the brewing behaviour is simply released if the potion is complete,
// which keeps the potion and its timer. Otherwise the brew is abandoned.
void CAlchemyTable::Update() {
    if (potionEndTime_ != 0 && GameClock() >= potionEndTime_) ResetBrewing();  // the potion is gone
    CVillager* alchemist = GetAlchemist();
    if (!alchemist || alchemist->GetBehavior() == kAlchemyBehavior) return;
    if (CPuzzleManager::GetInstance().IsComplete(ePuzzle_PotionBrewing))
        alchemist_ = -1;
    else
        ResetBrewing();  // an interrupted brew loses the herbs already in the pot
}

bool CAlchemyTable::OnPickUp(CVillager* villager, int itemId) {
    if (!villager) return false;
    if (villager->GetBehavior() == kGatherBehavior) {
        villager->PlanToGo(eObject_AlchemyTable, 100, ePriority_Normal);
        villager->PlanToDrop();
        return true;
    }
    if (villager->GetBehavior() != kAlchemyBehavior) return false;
    // Only the first matching place is emptied, so of two equal herbs one remains.
    for (int32_t& h : herbs_) {
        if (h != itemId) continue;
        h = -1;
        --herbCount_;
        alchemist_ = villager->GetIndex();
        return true;
    }
    return false;
}

// Ignores a drop by a brewing alchemist, onto a full table or with the feet off the table.
// Otherwise the herb takes the first free place and advances the puzzle by one.
void CAlchemyTable::OnPutDown(CVillager* villager, int itemId) {
    if (!villager || villager->GetBehavior() == kAlchemyBehavior || herbCount_ >= kPlaces) return;
    const ruaPoint feet = villager->GetFeetPoint();
    if (CContentMap::GetInstance().GetObject(feet.x, feet.y) != eObject_AlchemyTable) return;
    for (int32_t& h : herbs_) {
        if (h != -1) continue;
        h = itemId;
        ++herbCount_;
        CPuzzleManager::GetInstance().Advance(ePuzzle_AlchemyTable);
        return;
    }
}

bool CAlchemyTable::IsAlchemistPresent() const { return CVillagerManager::GetInstance().IsSlotInUse(alchemist_); }

// Checks the slot on every call, so callers get null once it is no longer in use.
CVillager* CAlchemyTable::GetAlchemist() const {
    return IsAlchemistPresent() ? CVillagerManager::GetInstance().GetVillager(alchemist_) : nullptr;
}

void CAlchemyTable::StartPotionTimer() { potionEndTime_ = GameClock() + kPotionSeconds; }

// Compares before subtracting, since the unsigned difference would wrap once the time is past. An
// end of 500 at clock 480 gives 20; at 500 it gives 0, the moment Update discards the potion.
int CAlchemyTable::GetSecondsLeft() const {
    const uint32_t now = GameClock();
    return potionEndTime_ > now ? static_cast<int>(potionEndTime_ - now) : 0;
}

// Copies the herbs and their count aside first, because resetting the table empties them, and puts
// them back afterwards. Herbs the alchemist has already taken are not among them.
void CAlchemyTable::ResetBrewing() {
    const int count = herbCount_;
    int32_t kept[kPlaces];
    for (int i = 0; i < kPlaces; ++i) kept[i] = herbs_[i];
    CPuzzleManager::GetInstance().ResetPuzzle(ePuzzle_AlchemyTable);
    CPotionBrewing::GetInstance().Clear();
    for (int i = 0; i < kPlaces; ++i) herbs_[i] = kept[i];
    herbCount_ = count;
    // Rebuilds the progress to match what was kept: two herbs left on the table mean two steps.
    for (int i = 0; i < count; ++i) CPuzzleManager::GetInstance().Advance(ePuzzle_AlchemyTable);
}

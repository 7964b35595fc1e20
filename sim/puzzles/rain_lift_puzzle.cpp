/*
 * Moves the lift with the island's wetness once its counter is complete, and carries one villager
 * along. Update turns the wetness into a level, closes the platform when the lift leaves level 1,
 * takes a waiting villager as rider, and opens the platform again at level 0. level_ is the frame
 * drawn, previous_ the last level acted on and rider_ a villager slot or -1; the three are saved
 * together. Before the repair, OnLiftUsed advances the counter and the broken picture is drawn.
 */
#include "sim/puzzles/rain_lift_puzzle.h"

#include "engine/byte_io.h"
#include "game/draw_queue.h"
#include "game/image_manager.h"
#include "sim/progress/tip_manager.h"
#include "sim/puzzles/orchard_puzzle.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/villagers/villager.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/content_map.h"
#include "sim/world/weather.h"

namespace {
// The low 16 bits carry the puzzle id, by which the manager finds this object, and the high bits
// pick the picture: 0x10005 is the working lift, 0x20005 the broken one.
constexpr int kLiftSprite = 0x10000 | ePuzzle_Lift;
constexpr int kBrokenSprite = 0x20000 | ePuzzle_Lift;
constexpr int kTipLiftRepaired = 702;
constexpr int kTipsOnGameScreen = 0;
// The lift's foot, for its depth.
constexpr int kLiftDepth = 66;
// Below this wetness the lift stays at the bottom.
constexpr int kDryWetness = 20;
// A rider is drawn over the cliff from this level up.
constexpr int kHighLevel = 6;
constexpr int kRiderLayer = 6;
constexpr int kHighRiderLayer = 7;

constexpr size_t kLevelAt = 0;
constexpr size_t kPreviousAt = 4;
constexpr size_t kRiderAt = 8;
static_assert(kRiderAt + 4 == CRainLiftPuzzle::kRecordSize);
}  // namespace

CRainLiftPuzzle& CRainLiftPuzzle::GetInstance() {
    static CRainLiftPuzzle lift;
    return lift;
}

void CRainLiftPuzzle::Reset() {
    level_ = 0;
    // No level equals -1, so the first update above the dry limit counts as a change, even at
    // level 0.
    previous_ = -1;
    rider_ = -1;
}

void CRainLiftPuzzle::LoadResources() {
    CImageManager* images = CImageManager::GetInstance();
    lift_ = images->GetGrid(eImage_RainLift);
    broken_ = images->GetImage(eImage_RainLiftBroke);
}

int CRainLiftPuzzle::Load(const uint8_t* src, int room) {
    if (room < kRecordSize) return -1;
    ByteReader in(src, kRecordSize);
    const int32_t level = in.I32(kLevelAt), previous = in.I32(kPreviousAt), rider = in.I32(kRiderAt);
    // All three fields are checked before any is stored, so a refused record leaves the lift as it
    // was. level_ later picks the sprite frame and rider_ a villager slot.
    if (level < 0 || level >= kLevels || previous < -1 || previous >= kLevels || rider < -1 ||
        rider >= CVillagerManager::kSlots)
        return -1;
    level_ = level;
    previous_ = previous;
    rider_ = rider;
    return kRecordSize;
}

int CRainLiftPuzzle::Save(uint8_t* dst, int room) {
    if (room < kRecordSize) return 0;
    ByteWriter out(dst, kRecordSize);
    out.I32(kLevelAt, level_);
    out.I32(kPreviousAt, previous_);
    out.I32(kRiderAt, rider_);
    return kRecordSize;
}

bool CRainLiftPuzzle::IsRepaired() const { return CPuzzleManager::GetInstance().IsComplete(ePuzzle_Lift); }

int CRainLiftPuzzle::LevelForWetness(int wetness) {
    const int w = wetness > kDryWetness ? wetness - kDryWetness : 0;
    // Each full 10 points of wetness above 20 give one level: 29 gives 9 * 8 / 80 = 0, 30 gives 1,
    // 90 gives 7, and 100 would give 8 but is held at 7.
    const int level = w * 8 / 80;
    return level < kLevels - 1 ? level : kLevels - 1;
}

void CRainLiftPuzzle::OpenPlatform() {
    CContentCell open;
    open.blocking = false;
    open.hotspot = kPlatformHotspot;
    CContentMap::GetInstance().SetObjectFields(eObject_RainLiftPlatform, open, true, false, true, false);
}

// The platform opens here too, not every frame: rewriting the object's
// cells means walking the whole map.
void CRainLiftPuzzle::ApplyToWorld() {
    const bool broken = CPuzzleManager::GetInstance().GetPercent(ePuzzle_Lift) < 1;
    CContentMap::GetInstance().SetObjectHotspot(eObject_BrokenLift, broken ? kBrokenLiftHotspot : 0);
    if (IsRepaired() && level_ == 0) OpenPlatform();
}

void CRainLiftPuzzle::Update() {
    if (!IsRepaired()) return;
    const int wetness = CWeather::GetInstance().GetWetness();
    const int level = LevelForWetness(wetness);
    // Taken before level_ is overwritten, and acted on only after the block below: a descent from
    // level 1 to 0 at wetness 29 first clears the platform's hotspot there, and opening it earlier
    // would be undone.
    const bool down = level == 0 && level_ != 0;
    level_ = level;
    CVillagerManager& village = CVillagerManager::GetInstance();
    if (level != previous_ && wetness > kDryWetness) {
        if (previous_ == 1) {
            // The lift leaves: whoever waits on the platform rides it.
            CContentMap::GetInstance().SetObjectHotspot(eObject_RainLiftPlatform, 0);
            if (rider_ == -1)
                if (CVillager* waiting = village.FindVillagerInBehavior(kRidingBehavior)) {
                    rider_ = waiting->GetIndex();
                    waiting->ClearActions();
                    waiting->StartBehavior(kRidingBehavior);
                }
        }
        if (village.IsSlotInUse(rider_)) {
            CVillager* v = village.GetVillager(rider_);
            if (v->GetBehavior() != kRidingBehavior) {
                rider_ = -1;
                v->SetDrawLayer(kRiderLayer);
            } else {
                v->SetFeetPoint(kRiderBase.x, kRiderBase.y + kRaise[level]);
                if (level >= kHighLevel) v->SetDrawLayer(kHighRiderLayer);
                // Reached only when the level changes to 7, so each arrival drops one fruit
                // however long the lift stays up.
                if (level == kLevels - 1) COrchardPuzzle::GetInstance().StartFallingFruit(kFruitAt.x, kFruitAt.y, kFruitHeight);
            }
        }
        previous_ = level;
    }
    // Back at the bottom, the platform takes riders again.
    if (down) OpenPlatform();
    // The block above looks at the rider only when the level changes. This check runs on every
    // update of the repaired lift, so a villager who stops riding in between gets the normal layer
    // back and frees the place.
    if (rider_ != -1) {
        if (!village.IsSlotInUse(rider_)) {
            rider_ = -1;
        } else if (village.GetVillager(rider_)->GetBehavior() != kRidingBehavior) {
            village.GetVillager(rider_)->SetDrawLayer(kRiderLayer);
            rider_ = -1;
        }
    }
}

void CRainLiftPuzzle::OnLiftUsed(CVillager* villager) {
    if (!villager) return;
    // Any behavior other than riding counts as a repair step, and the map's hotspots are brought
    // in line with the new progress in the same call.
    if (villager->GetBehavior() != kRidingBehavior) {
        CPuzzleManager::GetInstance().Advance(ePuzzle_Lift);
        ApplyToWorld();
        return;
    }
    if (rider_ != -1) return;
    rider_ = villager->GetIndex();
    // The rider stays on until the player takes it off.
    villager->SetBusy(true);
}

void CRainLiftPuzzle::OnComplete() { CTipManager::GetInstance().Queue(kTipLiftRepaired, kTipsOnGameScreen, false); }

void CRainLiftPuzzle::QueueDraw() {
    CDrawQueue& queue = CDrawQueue::GetInstance();
    if (IsRepaired())
        queue.Add(eDraw_PuzzleSprite, kLiftSprite, 6, kLiftAt.y + kLiftDepth);
    else
        queue.Add(eDraw_PuzzleSprite, kBrokenSprite, 3, 0);
}

void CRainLiftPuzzle::Draw(int key) {
    CDrawQueue& queue = CDrawQueue::GetInstance();
    if (key == kLiftSprite && lift_)
        queue.DrawFrame(lift_, kLiftAt.x, kLiftAt.y, level_, 1.0f);
    else if (key == kBrokenSprite && broken_)
        queue.DrawImage(broken_, kBrokenAt.x, kBrokenAt.y, 1.0f);
}

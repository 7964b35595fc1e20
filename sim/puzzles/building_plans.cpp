/*
 * Keeps a found flag for the bath's and the statue's plans and fades both drawings in with one
 * shared opacity. A drawing session sets the flag that fits the state of the bath, Update then
 * raises the opacity, and Draw picks the image by the key that QueueDraw queued. CBathsPuzzle
 * calls Reset when the bath is repaired, which hides everything until new plans are found.
 */
#include "sim/puzzles/building_plans.h"

#include "engine/byte_io.h"
#include "game/draw_queue.h"
#include "game/image_manager.h"
#include "sim/puzzles/baths_puzzle.h"
#include "sim/puzzles/puzzle_manager.h"

namespace {
constexpr int kBathSprite = 0x10000 | ePuzzle_BuildingPlans;
constexpr int kStatueSprite = 0x20000 | ePuzzle_BuildingPlans;
constexpr int kLayer = 5;

constexpr size_t kBathAt = 0;
constexpr size_t kStatueAt = 1;
static_assert(kStatueAt + 1 == CBuildingPlans::kRecordSize);
}  // namespace

CBuildingPlans& CBuildingPlans::GetInstance() {
    static CBuildingPlans plans;
    return plans;
}

void CBuildingPlans::Reset() {
    bathPlans_ = statuePlans_ = 0;
    opacity_ = 0.0f;
}

void CBuildingPlans::LoadResources() {
    CImageManager* images = CImageManager::GetInstance();
    bathImage_ = images->GetImage(eImage_BathPlans);
    statueImage_ = images->GetImage(eImage_StatuePlans);
}

int CBuildingPlans::Load(const uint8_t* src, int room) {
    if (room < kRecordSize) return -1;
    ByteReader in(src, kRecordSize);
    bathPlans_ = in.U8(kBathAt);
    statuePlans_ = in.U8(kStatueAt);
    // Found plans fade in afresh in the loaded game.
    opacity_ = 0.0f;
    return kRecordSize;
}

int CBuildingPlans::Save(uint8_t* dst, int room) {
    if (room < kRecordSize) return 0;
    ByteWriter out(dst, kRecordSize);
    out.U8(kBathAt, bathPlans_);
    out.U8(kStatueAt, statuePlans_);
    return kRecordSize;
}

void CBuildingPlans::OnVillagerAction(CVillager*, int) {
    // The bath's puzzle state makes the choice, so repeated sessions before the repair only set
    // the same flag again.
    if (CBathsPuzzle::GetInstance().IsRepaired())
        statuePlans_ = 1;
    else
        bathPlans_ = 1;
}

void CBuildingPlans::Update() {
    if (!HasAnyPlans() || opacity_ >= 1.0f) return;
    // At 0.01 per update the fade takes about 100 updates. The clamp below catches a last step
    // that rounding carries past 1.
    opacity_ += kFadeStep;
    if (opacity_ > 1.0f) opacity_ = 1.0f;
}

// The bath's drawing is queued at all times: it is unseen only while the
// opacity is 0, and shows again beside the statue's.
void CBuildingPlans::QueueDraw() {
    CDrawQueue& queue = CDrawQueue::GetInstance();
    queue.Add(eDraw_PuzzleSprite, kBathSprite, kLayer, 0);
    if (statuePlans_) queue.Add(eDraw_PuzzleSprite, kStatueSprite, kLayer, 0);
}

void CBuildingPlans::Draw(int key) {
    // An unknown key, or an image not loaded yet, gives null and draws nothing.
    ruaImage* image = key == kBathSprite ? bathImage_ : key == kStatueSprite ? statueImage_ : nullptr;
    if (image) CDrawQueue::GetInstance().DrawImage(image, kDrawnAt.x, kDrawnAt.y, opacity_);
}

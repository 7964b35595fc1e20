/*
 * Tracks two flags for each of six burners, herbs laid and lit, and derives everything visible
 * from them. Work steps arrive through OnVillagerAction, which lays herbs first and on a later
 * visit lights the burner, advances the puzzle and rebuilds the smoke. The pick-up and put-down
 * handlers only start and stop the smoking of the carried stick. Load fills the flags alone, so
 * ApplyToWorld has to run afterwards before any smoke matches them.
 */
#include "sim/puzzles/aromatherapy_puzzle.h"

#include "game/draw_queue.h"
#include "game/image_manager.h"
#include "sim/progress/tip_manager.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/puzzles/smoking_stick.h"
#include "sim/villagers/villager.h"
#include "sim/world/particles.h"

namespace {
constexpr int kSpriteKey = 0x1000b;
constexpr int kDrawLayer = 3;
constexpr int kSmokeLayer = 6;
constexpr int kHerbFrame = 33;  // Herb 3 of the carried items
constexpr int kStick = eCarrying_SmokingStick;
constexpr int kTipMastered = 716;

// Standing places for the villagers, in the same burner order as kBurnerPoints; an index must mean
// the same burner in both tables.
constexpr ruaPoint kGroundPoints[CAromatherapyPuzzle::kBurners] = {
    {386, 1765}, {480, 1790}, {520, 1820}, {388, 1882}, {290, 1858}, {254, 1812},
};
constexpr ruaPoint kBurnerPoints[CAromatherapyPuzzle::kBurners] = {
    {376, 1701}, {492, 1729}, {539, 1793}, {379, 1891}, {263, 1863}, {215, 1799},
};
}  // namespace

CAromatherapyPuzzle& CAromatherapyPuzzle::GetInstance() {
    static CAromatherapyPuzzle burners;
    return burners;
}

void CAromatherapyPuzzle::Reset() {
    for (Burner& b : burners_) b = Burner();
}

void CAromatherapyPuzzle::LoadResources() { image_ = CImageManager::GetInstance()->GetGrid(eImage_Carrying); }

// Two bytes per burner, herbs then light, so burner 2 sits in bytes 4 and 5. Any non-zero byte
// counts as set, and a short buffer is refused before a flag changes.
int CAromatherapyPuzzle::Load(const uint8_t* src, int room) {
    if (room < kRecordSize) return -1;
    for (int i = 0; i < kBurners; ++i) {
        burners_[i].hasHerbs = src[2 * i] != 0;
        burners_[i].lit = src[2 * i + 1] != 0;
    }
    return kRecordSize;
}

int CAromatherapyPuzzle::Save(uint8_t* dst, int room) {
    if (room < kRecordSize) return 0;
    for (int i = 0; i < kBurners; ++i) {
        dst[2 * i] = burners_[i].hasHerbs;
        dst[2 * i + 1] = burners_[i].lit;
    }
    return kRecordSize;
}

void CAromatherapyPuzzle::ApplyToWorld() {
    CParticles& particles = CParticles::GetInstance();
    // Clearing this kind first lets the method run repeatedly; otherwise lighting a second burner
    // would add another plume over the first.
    particles.RemoveKind(kSmokeKind);
    for (int i = 0; i < kBurners; ++i)
        if (burners_[i].lit)
            particles.Add(kSmokeKind, kBurnerPoints[i].x, kBurnerPoints[i].y, 0, true, eMotion_None, kSmokeLayer, false);
}

void CAromatherapyPuzzle::QueueDraw() {
    CDrawQueue::GetInstance().Add(eDraw_PuzzleSprite, kSpriteKey, kDrawLayer, 0);
}

void CAromatherapyPuzzle::Draw(int) {
    if (!image_) return;
    for (int i = 0; i < kBurners; ++i)
        if (burners_[i].hasHerbs)
            CDrawQueue::GetInstance().DrawFrame(image_, kBurnerPoints[i].x - 10, kBurnerPoints[i].y - 10, kHerbFrame,
                                                1.0f);
}

void CAromatherapyPuzzle::OnVillagerAction(CVillager* villager, int burner) {
    if (!villager || !IsBurner(burner)) return;
    Burner& b = burners_[burner];
    // The first visit lays herbs whatever the villager carries and ends there, so lighting needs
    // another visit.
    if (!b.hasHerbs) {
        b.hasHerbs = 1;
        return;
    }
    // A lit burner returns early, so repeated work on it cannot advance the puzzle again.
    if (b.lit || villager->GetCarriedItem() != kStick) return;
    b.lit = 1;
    CPuzzleManager::GetInstance().Advance(ePuzzle_Aromatherapy);
    ApplyToWorld();
}

void CAromatherapyPuzzle::OnComplete() { CTipManager::GetInstance().Queue(kTipMastered, 0, false); }

bool CAromatherapyPuzzle::OnPickUp(CVillager* villager, int itemId) {
    // The beehive uses the same stick item, so the behaviour decides whether this puzzle handles
    // it.
    if (!villager || itemId != kStick || villager->GetBehavior() != kLightingBehavior) return false;
    SmokingStick::Light(*villager);
    return true;
}

void CAromatherapyPuzzle::OnPutDown(CVillager* villager, int itemId) {
    if (!villager || itemId != kStick || villager->GetBehavior() != kLightingBehavior) return;
    SmokingStick::PutOut(*villager);
}

// Fills only the first n entries of out. With herbs on burners 0 and 3 it writes 1, 2, 4, 5 and
// returns 4.
int CAromatherapyPuzzle::ListBurnersWithoutHerbs(int out[kBurners]) const {
    int n = 0;
    for (int i = 0; i < kBurners; ++i)
        if (!burners_[i].hasHerbs) out[n++] = i;
    return n;
}

// Burners still without herbs are listed too, since only the light is tested.
int CAromatherapyPuzzle::ListUnlitBurners(int out[kBurners]) const {
    int n = 0;
    for (int i = 0; i < kBurners; ++i)
        if (!burners_[i].lit) out[n++] = i;
    return n;
}

ruaPoint CAromatherapyPuzzle::GetBurnerPosition(int i) { return IsBurner(i) ? kGroundPoints[i] : ruaPoint(); }

bool CAromatherapyPuzzle::AllBurnersHaveHerbs() const {
    for (const Burner& b : burners_)
        if (!b.hasHerbs) return false;
    return true;
}

/*
 * Runs two linked cycles, the sunbeam's and the ghost's. Once the door puzzle is complete, the
 * beam brightens, fades and pauses, with opening_ and closing_ marking the phase and both at 0
 * meaning dark. Trigger joins the cycles: it advances the puzzle and starts the ghost's timer,
 * either from UpdateSunbeam at full strength or from TurnDisk under a bright beam. The disk, the
 * ghost's timer and its strength are saved; the beam's phase is not.
 */
#include "sim/puzzles/sun_disk_puzzle.h"

#include <cmath>

#include "engine/byte_io.h"
#include "engine/game.h"
#include "engine/timing.h"
#include "game/draw_queue.h"
#include "game/image_manager.h"
#include "game/sound_bank.h"
#include "game/sound_table.h"
#include "sim/chance.h"
#include "sim/progress/tip_manager.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/world/particles.h"

namespace {
constexpr int kGhostSprite = 0x10000 | ePuzzle_SunDisk;
constexpr int kBeamSprite = 0x20000 | ePuzzle_SunDisk;
constexpr int kDiskSprite = 0x30000 | ePuzzle_SunDisk;
constexpr int kTipSunDisk = 715;
constexpr int kTipsOnGameScreen = 0;
// The beam is laid three times over for its glow.
constexpr int kBeamLayers = 3;
// Added to the beam's y of -200, this gives a depth of 600.
constexpr int kBeamDepth = 800;
constexpr int kGhostDepth = 60;
constexpr int kSparkleChance = 5;
constexpr int kSparkleKind = 2;
constexpr ruaPoint kSparkleArea{20, 30};
constexpr int kSparkleWidth = 40;
constexpr int kSparkleHeight = 65;

constexpr size_t kDiskField = 0;
constexpr size_t kGhostDueField = 4;
constexpr size_t kGhostField = 8;
static_assert(kGhostField + 4 == CSunDiskPuzzle::kRecordSize);
}  // namespace

CSunDiskPuzzle& CSunDiskPuzzle::GetInstance() {
    static CSunDiskPuzzle disk;
    return disk;
}

void CSunDiskPuzzle::Reset() {
    ghostTimer_.Set(0);
    pauseTimer_.Set(0);
    opening_ = closing_ = 0;
    sunbeam_ = 0.0f;
    ghost_ = 0.0f;
    disk_ = 1;
}

void CSunDiskPuzzle::LoadResources() {
    CImageManager* images = CImageManager::GetInstance();
    beam_ = images->GetImage(eImage_Sunbeam);
    disks_ = images->GetGrid(eImage_Sundisk);
    ghostImage_ = images->GetImage(eImage_Ghosts5);
}

int CSunDiskPuzzle::Load(const uint8_t* src, int room) {
    if (room < kRecordSize) return -1;
    ByteReader in(src, kRecordSize);
    const int32_t disk = in.I32(kDiskField);
    // Bad values are mended rather than refused, so only a short record fails: a disk outside 0 to
    // 2 goes back to the middle position, 1.
    disk_ = disk >= 0 && disk <= 2 ? disk : 1;
    ghostTimer_.Set(in.U32(kGhostDueField));
    const float ghost = in.F32(kGhostField);
    // The negated test also catches NaN, for which every comparison is false; it becomes 0 like a
    // negative strength.
    ghost_ = !(ghost >= 0.0f) ? 0.0f : ghost > 1.0f ? 1.0f : ghost;
    // The sunbeam starts its cycle again from dark.
    opening_ = closing_ = 0;
    sunbeam_ = 0.0f;
    pauseTimer_.Set(0);
    return kRecordSize;
}

int CSunDiskPuzzle::Save(uint8_t* dst, int room) {
    if (room < kRecordSize) return 0;
    ByteWriter out(dst, kRecordSize);
    out.I32(kDiskField, disk_);
    out.U32(kGhostDueField, ghostTimer_.Get());
    out.F32(kGhostField, ghost_);
    return kRecordSize;
}

void CSunDiskPuzzle::Update() {
    UpdateSunbeam();
    UpdateGhost();
}

void CSunDiskPuzzle::UpdateSunbeam() {
    // One step per update: about 200 updates from dark to full at 0.005, then about 1000 back to
    // dark at 0.001.
    if (opening_) {
        sunbeam_ += kBrightening;
        if (sunbeam_ < 1.0f) return;
        sunbeam_ = 1.0f;
        opening_ = 0;
        closing_ = 1;
        if (disk_ == 0) {
            CSoundBank::GetInstance()->Play(eSound_TwistedChimes);
            Trigger();
        }
    } else if (closing_) {
        sunbeam_ -= kFading;
        if (sunbeam_ >= 0.0f) return;
        // Dark again: the beam never draws at a negative strength.
        sunbeam_ = 0.0f;
        closing_ = 0;
        // The 180 seconds count from the moment the beam is dark, not from its peak. A reset or
        // load leaves this timer unset, which lets the next cycle begin without a pause.
        pauseTimer_.Start(kPauseSeconds);
    } else if ((!pauseTimer_.IsSet() || pauseTimer_.IsExpired()) &&
               CPuzzleManager::GetInstance().IsComplete(ePuzzle_Door)) {
        opening_ = 1;
    }
}

void CSunDiskPuzzle::UpdateGhost() {
    if (!ghostTimer_.IsSet()) return;
    if (ghostTimer_.IsExpired()) {
        ghost_ -= kGhostStep;
        // The timer stays set after it expires until the fade is over, because IsSet is what keeps
        // the ghost updated and drawn. Clearing it at expiry would make the figure vanish at once.
        if (ghost_ < 0.0f) {
            ghost_ = 0.0f;
            ghostTimer_.Set(0);
        }
    } else {
        ghost_ += kGhostStep;
        if (ghost_ > 1.0f) ghost_ = 1.0f;
    }
    if (randPercent(kSparkleChance)) {
        const int x = kGhostAt.x + kSparkleArea.x + randN(kSparkleWidth);
        const int y = kGhostAt.y + kSparkleArea.y + randN(kSparkleHeight);
        CParticles::GetInstance().Add(kSparkleKind, x, y, 1, false, eMotion_None, 6, false);
    }
}

void CSunDiskPuzzle::TurnDisk() {
    switch (disk_) {
    case 1:
        disk_ = 0;
        // Brightening or fading makes no difference here. Turned at 0.8 on the way up, the disk
        // triggers now and again when the beam is full, if it still stands at 0; on the way down
        // the chance lasts about 250 updates, from 1.0 to 0.75.
        if (sunbeam_ > kBrightBeam) Trigger();
        break;
    case 2: disk_ = 1; break;
    default: disk_ = 2; break;
    }
}

void CSunDiskPuzzle::Trigger() {
    CPuzzleManager::GetInstance().Advance(ePuzzle_SunDisk);
    // Triggering during the fade starts the two minutes afresh, and the ghost brightens from the
    // strength it has left.
    ghostTimer_.Start(kGhostSeconds);
}

void CSunDiskPuzzle::OnComplete() { CTipManager::GetInstance().Queue(kTipSunDisk, kTipsOnGameScreen, false); }

void CSunDiskPuzzle::QueueDraw() {
    CDrawQueue& queue = CDrawQueue::GetInstance();
    queue.Add(eDraw_PuzzleSprite, kDiskSprite, 3, 0);
    // The exact comparison works because the end of the fade sets the strength to exactly 0.
    if (sunbeam_ != 0.0f) queue.Add(eDraw_PuzzleSprite, kBeamSprite, 6, kBeamAt.y + kBeamDepth);
    if (ghostTimer_.IsSet()) queue.Add(eDraw_PuzzleSprite, kGhostSprite, 6, kGhostAt.y + kGhostDepth);
}

void CSunDiskPuzzle::Draw(int key) {
    CDrawQueue& queue = CDrawQueue::GetInstance();
    switch (key) {
    case kDiskSprite:
        if (disks_) queue.DrawFrame(disks_, kDiskAt.x, kDiskAt.y, disk_, 1.0f);
        break;
    case kBeamSprite:
        if (beam_)
            for (int i = 0; i < kBeamLayers; ++i) queue.DrawImage(beam_, kBeamAt.x, kBeamAt.y, sunbeam_);
        break;
    case kGhostSprite: {
        if (!ghostImage_) break;
        // It glows and bobs on the millisecond timer, taken as radians.
        const double t = static_cast<double>(getTimeMs());
        // One bob takes about 1257 ms (200 times two pi), and the cast drops the fraction, so the
        // figure moves in whole pixels, at most 4 either way.
        const int bob = static_cast<int>(std::sin(t / 200.0) * 4.0);
        // The sine here turns by a full radian each millisecond, so from frame to frame it reads
        // as a flicker between 0.5 and 0.7, scaled by the ghost's strength.
        const float glow = static_cast<float>(std::sin(t) * 0.1 + 0.6) * ghost_;
        queue.DrawImage(ghostImage_, kGhostAt.x, kGhostAt.y + bob, glow);
        break;
    }
    default: break;
    }
}

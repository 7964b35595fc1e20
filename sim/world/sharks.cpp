/*
 * Keeps six shark slots, moves the active ones each frame and hands them to the draw queue. Update
 * calls Swim, which probes the water ahead, picks a turn, bends the velocity and then takes or
 * refuses one step. QueueDraw passes slot numbers; the queue gives them back through DrawQueued,
 * and DrawItem picks a frame of the picture set by LoadImage from the velocity. Add fills a free
 * slot, and Update empties them all once the sharks are gone.
 */
#include "sim/world/sharks.h"

#include <cmath>
#include <cstdlib>

#include "engine/game.h"
#include "game/draw_queue.h"
#include "game/image_manager.h"
#include "sim/chance.h"
#include "sim/island_queries.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/world/content_map.h"
#include "sim/world/island_map.h"
#include "sim/world/particles.h"

namespace {

// Twice the cruising length: with no turn, the first Swim scales (-100, -100) by 100 / 200 to
// (-50, -50).
constexpr ruaPoint kStartVelocity{-100, -100};
// The look-ahead's second point, past the first.
constexpr ruaPoint kLookBeyond{30, 30};
constexpr float kGentleTurn = 0.01f;
constexpr float kSteadyTurn = 0.25f;
constexpr int kGentleTurnChance = 10;
// The step per frame is this share of the velocity.
constexpr float kStepShare = 0.03f;
// Counted as |x| + |y|. A step is then at most 3 pixels on an axis, and a component under 34 gives
// none: (33, -67) moves a shark by (0, -2).
constexpr float kSpeed = 100.0f;
constexpr int kSparkleChance = 10;
constexpr int kSparkleKind = 2;
constexpr int kDrawLayer = 2;
constexpr int kDepthBelowTop = 30;
constexpr int kSparkleLayer = 6;

void DrawQueued(int slot, bool) { CSharks::GetInstance().DrawItem(slot); }

// Squares in 64 bits, since a difference of 50000 squared no longer fits an int.
float Distance(int dx, int dy) {
    return std::sqrt(static_cast<float>(int64_t{dx} * dx + int64_t{dy} * dy));
}

}  // namespace

CSharks& CSharks::GetInstance() {
    static CSharks sharks;
    return sharks;
}

CSharks::CSharks() {
    CDrawQueue::GetInstance().SetDrawer(eDraw_Shark, DrawQueued);
    Clear();
}

void CSharks::Clear() {
    // Only the flag drops; Add wipes the other fields when it reuses the slot.
    for (Shark& s : sharks_) s.active = 0;
}

void CSharks::LoadImage() { image_ = CImageManager::GetInstance()->GetGrid(eImage_Sharkstripfinal); }

bool CSharks::Add(int x, int y) {
    for (Shark& s : sharks_) {
        if (s.active) continue;
        s = Shark();
        s.active = 1;
        s.position = ruaPoint(x, y);
        s.velocity = kStartVelocity;
        return true;
    }
    return false;
}

int CSharks::CountActive() const {
    int n = 0;
    for (const Shark& s : sharks_) n += s.active ? 1 : 0;
    return n;
}

// The bounds test comes first, so a point off the map counts as closed and turns a shark back at
// the edge.
bool CSharks::IsOpenWater(int x, int y) {
    const CContentMap& map = CContentMap::GetInstance();
    return CIslandMap::Contains(x, y) && map.GetMaterial(x, y) == eMaterial_DeepWater && !map.IsBlocked(x, y);
}

void CSharks::Swim(Shark& s) {
    // Look ahead: open water at both points keeps the shark cruising.
    const ruaPoint p1 = s.position + s.velocity;
    const ruaPoint p2 = p1 + kLookBeyond;
    if (IsOpenWater(p1.x, p1.y) && IsOpenWater(p2.x, p2.y)) {
        // Open water resets the rate each frame, so a gentle turn lasts one frame unless it is
        // rolled again.
        s.turning = 0;
        s.turnRate = 0.0f;
        if (randN(100) < kGentleTurnChance) s.turnRate = randN(2) == 1 ? kGentleTurn : -kGentleTurn;
    } else if (!s.turning) {
        // The side is drawn once and kept until the look-ahead is open; a new draw each frame
        // would make the shark waver instead of coming round.
        s.turnRate = randN(2) == 1 ? kSteadyTurn : -kSteadyTurn;
        s.turning = 1;
    }

    // Turn (the second line takes the new x), then back to a length of 100.
    const float c = std::cos(s.turnRate), sn = std::sin(s.turnRate);
    const float vx = static_cast<float>(s.velocity.x), vy = static_cast<float>(s.velocity.y);
    const int tx = static_cast<int>(vx * c - vy * sn);
    const int ty = static_cast<int>(vy * c + static_cast<float>(tx) * sn);
    int length = std::abs(tx) + std::abs(ty);
    if (length == 0) length = 1;
    const float scale = kSpeed / static_cast<float>(length);
    s.velocity = ruaPoint(static_cast<int>(static_cast<float>(tx) * scale), static_cast<int>(static_cast<float>(ty) * scale));

    // Step, or back off a step that is not open water. The step is not kept
    // on the map: a shark swinging round at the edge may drift a little past
    // it, and the look-ahead brings it back.
    const ruaPoint q(s.position.x + static_cast<int>(kStepShare * static_cast<float>(s.velocity.x)),
                     s.position.y + static_cast<int>(kStepShare * static_cast<float>(s.velocity.y)));
    const CContentMap& map = CContentMap::GetInstance();
    // A refused step leaves the position alone and reverses the heading, so the next look-ahead
    // starts from the same spot the other way.
    if (map.GetMaterial(q.x, q.y) == eMaterial_DeepWater && !map.IsBlocked(q.x, q.y))
        s.position = q;
    else
        s.velocity = ruaPoint(-s.velocity.x, -s.velocity.y);
}

void CSharks::Update() {
    const bool gone = IslandQueries::AreSharksGone();
    for (Shark& s : sharks_) {
        if (!s.active) continue;
        Swim(s);
        // Comes after Swim, so a leaving shark makes one last move and can still sparkle where it
        // ended.
        if (gone) s.active = 0;
        if (CPuzzleManager::GetInstance().IsComplete(ePuzzle_Sharks) && randPercent(kSparkleChance))
            CParticles::GetInstance().Add(kSparkleKind, s.position.x, s.position.y, 1, false, eMotion_Rise,
                                          kSparkleLayer, false);
    }
}

void CSharks::QueueDraw() {
    if (IslandQueries::AreSharksGone()) return;
    CDrawQueue& queue = CDrawQueue::GetInstance();
    for (int i = 0; i < kSharks; ++i)
        if (sharks_[i].active) queue.Add(eDraw_Shark, i, kDrawLayer, sharks_[i].position.y + kDepthBelowTop);
}

// Theta is 0 down the screen and grows towards the right, so right is frame 1, left 5 and up 7. Up
// lies where the angle jumps from pi to -pi, hence its two-sided test. The others run downwards
// and rely on the earlier tests: (-50, -50) gives -3/4 pi, below -5/8 pi, so frame 6.
int CSharks::HeadingFrame(float theta) {
    // Eight sectors of pi/4; straight down the screen is the middle of frame 3.
    if (theta >= kPi * 7.0f / 8.0f || theta < -kPi * 7.0f / 8.0f) return 7;
    if (theta >= kPi * 5.0f / 8.0f) return 0;
    if (theta >= kPi * 3.0f / 8.0f) return 1;
    if (theta >= kPi / 8.0f) return 2;
    if (theta >= -kPi / 8.0f) return 3;
    if (theta >= -kPi * 3.0f / 8.0f) return 4;
    if (theta >= -kPi * 5.0f / 8.0f) return 5;
    return 6;
}

void CSharks::DrawItem(int slot) {
    if (slot < 0 || slot >= kSharks) return;
    const Shark& s = sharks_[slot];
    const float theta = std::atan2(static_cast<float>(s.velocity.x), static_cast<float>(s.velocity.y));
    CDrawQueue::GetInstance().DrawFrame(image_, s.position.x, s.position.y, HeadingFrame(theta), 1.0f);
}

int CSharks::CountNear(int x, int y, int radius) const {
    int n = 0;
    for (const Shark& s : sharks_)
        if (s.active && Distance(s.position.x - x, s.position.y - y) < static_cast<float>(radius)) ++n;
    return n;
}

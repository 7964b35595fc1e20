/*
 * Keeps a fixed array of bird slots and takes each active bird from ground through alarmed to
 * flying, until it leaves over the top of the map and its slot is free again. Reset may seat a
 * flock, ScareNear alarms birds, and Update advances them by one frame per call. Drawing has two
 * stages: QueueDraw files slot numbers with the draw queue, and the drawer registered in the
 * constructor leads back to DrawItem. The content map decides where flock birds are seated and
 * where birds can hop, so its cells need to be loaded before a Reset that should respect them.
 */
#include "sim/world/birds.h"

#include <cmath>

#include "engine/game.h"
#include "game/draw_queue.h"
#include "game/image_manager.h"
#include "sim/world/content_map.h"

namespace {

// The meadow the flock sits on.
constexpr ruaRect kMeadow{1450, 1000, 1800, 1400};
constexpr int kFlockChance = 8;
constexpr int kFlockBase = 5;
constexpr int kFlockExtra = 4;
// Each frame's chances on the ground and when alarmed.
constexpr int kTurnChance = 3;
constexpr int kPeckChance = 3;
constexpr int kActivityChance = 5;
constexpr int kTakeOffChance = 5;
// A flying bird is gone once it is this far above the map.
constexpr int kGoneAbove = -20;
// Each wing frame lasts this many frames.
constexpr int kWingFrameLength = 3;
constexpr int kWingFrames = 4;
constexpr int kFlightFrames = 100;
constexpr int kGroundLayer = 6;
constexpr int kGroundDepth = 25;
constexpr int kFlyingLayer = 8;
constexpr ruaPoint kGroundShadow{0, 3};
constexpr ruaPoint kFlyingShadow{0, 37};

void DrawQueued(int slot, bool) { CBirds::GetInstance().DrawItem(slot); }

int Flip(int facing) { return facing == CBirds::kFacingLeft ? CBirds::kFacingRight : CBirds::kFacingLeft; }

}  // namespace

CBirds& CBirds::GetInstance() {
    static CBirds birds;
    return birds;
}

// Runs inside the first GetInstance call, so nothing called from here may ask for the instance
// again. The drawer is only registered now and looks the instance up when it is called.
CBirds::CBirds() {
    CDrawQueue::GetInstance().SetDrawer(eDraw_Bird, DrawQueued);
    Reset();
}

void CBirds::LoadImages() {
    CImageManager* images = CImageManager::GetInstance();
    birdImage_ = images->GetGrid(eImage_Bird);
    shadowImage_ = images->GetGrid(eImage_BirdShadow);
}

void CBirds::FreeImages() {
    birdImage_ = nullptr;
    shadowImage_ = nullptr;
}

// The spawn list is emptied too, so rectangles added by a caller last only until the next reset.
// The flock is drawn right after the meadow is added, which makes the meadow its only possible
// place.
void CBirds::Reset() {
    for (Bird& b : birds_) b = Bird();
    spawnRectCount_ = 0;
    AddSpawnRect(kMeadow.left, kMeadow.top, kMeadow.right, kMeadow.bottom);
    if (randN(100) >= kFlockChance) return;
    const ruaRect& r = spawnRects_[randN(spawnRectCount_)];
    // 5 to 8 birds, which always fit because all nine slots were just emptied.
    const int n = kFlockBase + randN(kFlockExtra);
    const CContentMap& map = CContentMap::GetInstance();
    for (int i = 0; i < n; ++i) {
        // A meadow with no walkable ground left must not hold the reset up.
        for (int draw = 0; draw < kMaxSpawnDraws; ++draw) {
            // The right and bottom edges are exclusive: for the meadow x runs from 1450 to 1799
            // and y from 1000 to 1399.
            const int x = r.left + randN(r.right - r.left);
            const int y = r.top + randN(r.bottom - r.top);
            if (!map.IsWalkable(x, y)) continue;
            AddBird(x, y, true);
            break;
        }
    }
}

void CBirds::AddSpawnRect(int left, int top, int right, int bottom) {
    if (spawnRectCount_ >= kMaxSpawnRects) return;
    spawnRects_[spawnRectCount_++] = ruaRect(left, top, right, bottom);
}

// Takes the first free slot, so slot order is not age order once birds have left. The point is not
// checked against the map; Reset does that before calling.
bool CBirds::AddBird(int x, int y, bool flock) {
    for (Bird& b : birds_) {
        if (b.active) continue;
        b.active = 1;
        b.flock = flock ? 1 : 0;
        b.position = ruaPoint(x, y);
        b.velocity = ruaPoint();
        b.target = ruaPoint();
        b.opacity = 80 + randN(40);
        b.state = eState_Ground;
        b.activity = eActivity_Idle;
        b.hopHeight = 0;
        b.facing = randN(100) >= 50 ? kFacingRight : kFacingLeft;
        return true;
    }
    return false;
}

int CBirds::CountActive() const {
    int n = 0;
    for (const Bird& b : birds_) n += b.active ? 1 : 0;
    return n;
}

// One frame of a hop. The height follows 5t - 1.5t², cut to whole pixels: 3, 4, 1, then -4 at t =
// 4, which ends the hop. The bird also moves one pixel sideways per frame, or stays in place and
// turns round when the next pixel is not walkable.
void CBirds::Hop(Bird& b) {
    b.frame = 0;
    const int t = ++b.frameCounter;
    b.hopHeight = static_cast<int>(5.0 * t - 1.5 * t * t);
    const int x = b.position.x + (b.facing == kFacingLeft ? -1 : 1);
    const bool blocked = !CContentMap::GetInstance().IsWalkable(x, b.position.y);
    if (!blocked) b.position.x = x;
    if (blocked || randN(100) < kTurnChance) b.facing = Flip(b.facing);
    // Landed: the height stays as it was until the next hop.
    if (b.hopHeight < 1) {
        b.frameCounter = 0;
        b.activity = eActivity_Idle;
    }
}

void CBirds::UpdateOnGround(Bird& b) {
    if (b.activity == eActivity_Hopping)
        Hop(b);
    else if (b.activity == eActivity_Pecking && randN(100) < kPeckChance)
        b.frame ^= 1;
    // Drawn after the frame's action and whatever the activity, so a hop can be broken off in
    // mid-air. frameCounter is kept then, and the next hop goes on from that t.
    if (randN(100) < kActivityChance) b.activity = randN(3);
}

void CBirds::Update() {
    for (int i = 0; i < kBirds; ++i) {
        Bird& b = birds_[i];
        if (!b.active) continue;
        switch (b.state) {
        case eState_Ground: UpdateOnGround(b); break;
        case eState_Alarmed:
            // An alarmed bird stays where it is until this draw succeeds, about 20 frames on
            // average, so a flock alarmed together leaves one by one.
            if (randN(100) < kTakeOffChance) {
                b.state = eState_Flying;
                FlyAway(i);
                // Must follow FlyAway, which sets the velocity. A bird that flies straight up
                // faces left.
                b.facing = b.velocity.x < 1 ? kFacingLeft : kFacingRight;
            }
            break;
        case eState_Flying:
            b.position += b.velocity;
            if (b.position.y < kGoneAbove) b.active = 0;
            if (++b.frameCounter >= kWingFrameLength) {
                b.frameCounter = 0;
                if (++b.frame >= kWingFrames) b.frame = 0;
            }
            break;
        default: break;
        }
    }
}

// Only aims the bird; the caller sets the state. Velocities are whole pixels, cut toward zero:
// from (1500, 1200) to a target of (800, -300) gives (-7, -15), and the bird is gone after 82
// frames at y = -30. From any point on the map the upward speed is at least 3, so the bird does
// leave.
void CBirds::FlyAway(int slot) {
    if (slot < 0 || slot >= kBirds) return;
    Bird& b = birds_[slot];
    b.target = ruaPoint(300 + randN(1000), -300);
    b.velocity = ruaPoint((b.target.x - b.position.x) / kFlightFrames, (b.target.y - b.position.y) / kFlightFrames);
}

int CBirds::ScareNear(int x, int y, int radius) {
    int alarmed = 0;
    for (int i = 0; i < kBirds; ++i) {
        Bird& b = birds_[i];
        if (!b.active || b.state != eState_Ground) continue;
        // The squares are summed in 64 bits, so distant points do not overflow int.
        const int64_t dx = b.position.x - x, dy = b.position.y - y;
        // A bird at exactly the radius is not alarmed, and a radius of 0 alarms none.
        if (!(std::sqrt(static_cast<float>(dx * dx + dy * dy)) < static_cast<float>(radius))) continue;
        if (!b.flock) {
            b.state = eState_Alarmed;
            ++alarmed;
            continue;
        }
        // The first flock bird takes the rest of the flock with it, near or
        // far, on the ground or already in the air.
        for (int j = i; j < kBirds; ++j) {
            if (!birds_[j].active || !birds_[j].flock) continue;
            birds_[j].state = eState_Alarmed;
            ++alarmed;
        }
        // The scan ends with the flock, so a lone bird in a later slot is not tested by this call.
        break;
    }
    return alarmed;
}

void CBirds::QueueDraw() {
    CDrawQueue& queue = CDrawQueue::GetInstance();
    for (int i = 0; i < kBirds; ++i) {
        const Bird& b = birds_[i];
        if (!b.active) continue;
        // Flying birds share one depth on a higher layer, while ground birds get a depth that
        // grows with y.
        if (b.state == eState_Flying)
            queue.Add(eDraw_Bird, i, kFlyingLayer, 0);
        else
            queue.Add(eDraw_Bird, i, kGroundLayer, b.position.y + kGroundDepth);
    }
}

// The picture grid holds ground frames 0-1 facing right and 2-3 facing left, then wing frames 4-7
// right and 8-11 left. Wing frame 3 of a bird flying left is picture 11.
void CBirds::DrawItem(int slot) {
    if (slot < 0 || slot >= kBirds) return;
    const Bird& b = birds_[slot];
    CDrawQueue& queue = CDrawQueue::GetInstance();
    const float opacity = static_cast<float>(b.opacity) / 100.0f;
    const bool left = b.facing == kFacingLeft;
    if (b.state == eState_Flying) {
        queue.DrawFrame(shadowImage_, b.position.x + kFlyingShadow.x, b.position.y + kFlyingShadow.y, 0, opacity);
        queue.DrawFrame(birdImage_, b.position.x, b.position.y, b.frame + (left ? 8 : 4), opacity);
        return;
    }
    // The shadow is placed from this raised point as well, so it moves up and down with the hop.
    const ruaPoint p(b.position.x, b.position.y - b.hopHeight);
    queue.DrawFrame(shadowImage_, p.x + kGroundShadow.x, p.y + kGroundShadow.y, 0, opacity);
    queue.DrawFrame(birdImage_, p.x, p.y, b.frame + (left ? 2 : 0), opacity);
}

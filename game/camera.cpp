/*
 * Scrolls the world view over the map. SetVelocity, ScrollTo and EdgeScroll only set the motion,
 * which Update applies and clamps, while JumpTo and CenterOn move at once. The smooth flag decides
 * whether motion_ is read as a velocity or a target, so a switch of mode must set both.
 */
#include "game/camera.h"

#include "engine/game.h"

CCamera& CCamera::GetInstance() {
    static CCamera camera;
    return camera;
}

void CCamera::Reset() {
    position_ = {0, 0};
    motion_ = {0, 0};
    smooth_ = false;
}

void CCamera::GetPosition(ruaPoint* out) const {
    if (out) *out = position_;
}

void CCamera::Clamp() {
    // A velocity into the edge stops; a glide toward a target beyond the edge
    // ends at the edge (its target taken as zero would turn it round and send
    // the view back across the map).
    if (position_.x < kMinX || position_.x > kMaxX) {
        position_.x = position_.x < kMinX ? kMinX : kMaxX;
        motion_.x = smooth_ ? position_.x : 0;
    }
    if (position_.y < kMinY || position_.y > kMaxY) {
        position_.y = position_.y < kMinY ? kMinY : kMaxY;
        motion_.y = smooth_ ? position_.y : 0;
    }
}

void CCamera::Stop() {
    motion_ = {0, 0};
    smooth_ = false;
}

void CCamera::JumpTo(int x, int y) {
    position_ = {x, y};
    // Stop comes after Clamp because during a glide Clamp may write an edge coordinate into
    // motion_, which must not survive the jump.
    Clamp();
    Stop();
}

void CCamera::SetVelocity(int vx, int vy) {
    motion_ = {vx, vy};
    smooth_ = false;
}

void CCamera::ScrollTo(int x, int y) {
    motion_ = {x, y};
    smooth_ = true;
}

void CCamera::ScrollBy(int dx, int dy) {
    Stop();
    position_ += ruaPoint(dx, dy);
}

void CCamera::EdgeScroll(int x, int y) {
    if (smooth_) return;
    const ruaPoint s = ruaPoint(x, y) - position_;
    // At position 0 a point at x 240 takes the velocity from 0 to -1, -2, -3 on successive calls.
    if (s.x < kEdgeLeft) --motion_.x;
    else if (s.x > kEdgeRight) ++motion_.x;
    else motion_.x = 0;
    if (s.y < kEdgeTop) --motion_.y;
    else if (s.y > kEdgeBottom) ++motion_.y;
    else motion_.y = 0;
}

void CCamera::Update() {
    if (smooth_) position_ += (motion_ - position_) / 10;
    else position_ += motion_;
    Clamp();
    // The division truncates, so a distance of 95 moves 9 pixels but one of 9 moves none. Without
    // this test the glide would stall there, still smooth, and EdgeScroll would stay ignored.
    if (smooth_ && (motion_ - position_) / 10 == ruaPoint(0, 0)) Stop();
}

void CCamera::CenterOn(int x, int y) {
    // Centring on (0, 0) asks for (-500, -242), which the clamp turns into (-205, -5).
    position_ = ruaPoint(x, y) - kViewCentre;
    Clamp();
    Stop();
}

void CCamera::GetViewCenter(ruaPoint* out) const {
    if (out) *out = position_ + kViewCentre;
}

void CCamera::RandomViewPoint(ruaPoint* out) const {
    const int y = kViewRect.top + randN(kViewRect.GetHeight());
    const int x = kViewRect.left + randN(kViewRect.GetWidth());
    if (out) *out = {x, y};
}

bool CCamera::IsPointInView(int x, int y) const {
    return kViewRect.left + position_.x <= x && x <= kViewRect.right + position_.x &&
           kViewRect.top + position_.y <= y && y <= kViewRect.bottom + position_.y;
}

void CCamera::GetViewRect(ruaRect* out) const {
    if (out) *out = kViewRect;
}

#include "game/camera.h"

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
    if (position_.x < kMinX || position_.x > kMaxX) {
        position_.x = position_.x < kMinX ? kMinX : kMaxX;
        motion_.x = 0;
    }
    if (position_.y < kMinY || position_.y > kMaxY) {
        position_.y = position_.y < kMinY ? kMinY : kMaxY;
        motion_.y = 0;
    }
}

void CCamera::Stop() {
    motion_ = {0, 0};
    smooth_ = false;
}

void CCamera::JumpTo(int x, int y) {
    position_ = {x, y};
    Clamp();
    Stop();
}

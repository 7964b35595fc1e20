#pragma once
// The world point shown at the screen's origin: a world point p is drawn at
// screen point p - position. The scrolling itself comes with the world view.
#include "engine/types.h"

class CCamera {
public:
    // Clamp range of the position, so the world view stays on the map.
    static constexpr int kMinX = -205;
    static constexpr int kMaxX = 1253;
    static constexpr int kMinY = -5;
    static constexpr int kMaxY = 1573;

    static CCamera& GetInstance();

    // Position and motion (0, 0), not smooth.
    void Reset();
    void GetPosition(ruaPoint* out) const;
    ruaPoint GetPosition() const { return position_; }
    // Keeps the position in range; a clamped axis loses its motion.
    void Clamp();
    // Motion (0, 0), not smooth.
    void Stop();
    // Position (x, y), clamped, and no scrolling.
    void JumpTo(int x, int y);

    bool IsSmooth() const { return smooth_; }
    ruaPoint GetMotion() const { return motion_; }

private:
    CCamera() = default;

    ruaPoint position_;
    bool smooth_ = false;
    // The velocity while not smooth, the target while smooth.
    ruaPoint motion_;
};

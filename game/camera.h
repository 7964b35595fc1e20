#pragma once
// The world point shown at the screen's origin: a world point p is drawn at
// screen point p - position. The game screen shows the world through a fixed
// window of the screen, the world view; the camera scrolls it either with a
// velocity (edge and key scrolling) or smoothly toward a target, and keeps
// the view on the map.
#include "engine/types.h"

class CCamera {
public:
    // Clamp range of the position, so the world view stays on the map.
    static constexpr int kMinX = -205;
    static constexpr int kMaxX = 1253;
    static constexpr int kMinY = -5;
    static constexpr int kMaxY = 1573;
    // The world view in screen coordinates, and the screen point taken as its centre.
    static constexpr ruaRect kViewRect{205, 5, 795, 480};
    static constexpr ruaPoint kViewCentre{500, 242};
    // Edge scrolling: a dragged point on screen left of / above these speeds
    // the view up toward it, right of / below the others the other way.
    static constexpr int kEdgeLeft = 245;
    static constexpr int kEdgeRight = 735;
    static constexpr int kEdgeTop = 45;
    static constexpr int kEdgeBottom = 380;

    static CCamera& GetInstance();

    // Position and motion (0, 0), not smooth.
    void Reset();
    void GetPosition(ruaPoint* out) const;
    ruaPoint GetPosition() const { return position_; }
    // Keeps the position in range; a clamped axis loses its velocity, or
    // during a glide has its target moved to the edge.
    void Clamp();
    // Motion (0, 0), not smooth.
    void Stop();
    // Position (x, y), clamped, and no scrolling.
    void JumpTo(int x, int y);
    // Motion (vx, vy) pixels per frame, not smooth.
    void SetVelocity(int vx, int vy);
    // Glides toward position (x, y), a tenth of the way each frame.
    void ScrollTo(int x, int y);
    // Stops and moves by (dx, dy) unclamped; the next Update clamps.
    void ScrollBy(int dx, int dy);
    // Once per frame while dragging, with the dragged world point: each frame
    // the point stays in a margin of the view speeds the scroll up by one
    // pixel per frame; outside the margins that axis stops. Ignored while smooth.
    void EdgeScroll(int x, int y);
    // Once per frame: moves, clamps, and ends a glide that is under 10 pixels
    // from its target on each axis.
    void Update();
    // Puts the world point at the view's centre, as near as the clamp allows.
    void CenterOn(int x, int y);
    // The world point at the view's centre (where positional sounds are heard).
    void GetViewCenter(ruaPoint* out) const;
    // A random screen point of the world view (y drawn first).
    void RandomViewPoint(ruaPoint* out) const;
    // Whether the world point is inside the view, all edges included.
    bool IsPointInView(int x, int y) const;
    // The world view in screen coordinates.
    void GetViewRect(ruaRect* out) const;

    bool IsSmooth() const { return smooth_; }
    ruaPoint GetMotion() const { return motion_; }

private:
    CCamera() = default;

    ruaPoint position_;
    bool smooth_ = false;
    // The velocity while not smooth, the target while smooth.
    ruaPoint motion_;
};

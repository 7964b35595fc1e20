/*
 * Edits the waypoints in place through CWaypoints, with selected_ as the only link between events:
 * a press or 'w' sets it, mouse moves carry that waypoint along, and release clears it. Mouse
 * positions are on the screen and waypoints on the map, so the camera position is added or
 * subtracted between them.
 */
#include "tools/waypoint_editor.h"

#include <algorithm>

#include "engine/display.h"
#include "engine/image.h"
#include "game/camera.h"
#include "game/image_manager.h"
#include "sim/world/content_map.h"
#include "tools/editor_names.h"

namespace {

// The highest coordinate still on the map, as counting starts at 0.
constexpr int kLast = CContentMap::kWorldSize - 1;
constexpr int kCross = 8;

}  // namespace

CWaypointEditor& CWaypointEditor::GetInstance() {
    static CWaypointEditor instance;
    return instance;
}

// Only the selection goes; the marker image stays loaded and moved waypoints stay where they are.
void CWaypointEditor::Reset() { selected_ = -1; }

void CWaypointEditor::LoadImages() { marker_ = CImageManager::GetInstance()->GetImage(kMarkerImage); }

void CWaypointEditor::DrawWaypoints() {
    ruaDisplay* display = ruaDisplay::Get();
    if (!display) return;
    const ruaPoint camera = CCamera::GetInstance().GetPosition();
    for (int i = 0; i < CWaypoints::kCount; ++i) {
        const ruaPoint s = CWaypoints::GetInstance().GetPoint(i) - camera;
        // Without a loaded marker the crosses are still drawn.
        if (marker_)
            display->DrawImageAlpha(marker_, s.x - marker_->GetWidth() / 2, s.y - marker_->GetHeight() / 2,
                                    i == selected_ ? 1.0f : 0.5f);
        display->DrawLine(s.x - kCross, s.y - kCross, s.x + kCross, s.y + kCross, ruaColorBlack);
        display->DrawLine(s.x - kCross, s.y + kCross, s.x + kCross, s.y - kCross, ruaColorBlack);
    }
}

void CWaypointEditor::Draw() {
    DrawWaypoints();
    DrawToolTextCentred("Waypoint Editor Enabled", 400, 32);
    DrawToolText("F4: Save Changes", 250, 416);
    if (selected_ != -1) DrawToolTextNamed("W:aypoint: %s", EditorNames::Waypoint(selected_), selected_, 550, 416);
    notice_.Draw();
}

bool CWaypointEditor::OnChar(uint8_t ch) {
    if (ch != 'w') return false;
    // From none to 0, after the last back to 0.
    selected_ = selected_ < 0 || selected_ >= CWaypoints::kCount - 1 ? 0 : selected_ + 1;
    // The scroll target is the view's corner, so half a view is taken off to put the waypoint in
    // the middle.
    const ruaPoint target = CWaypoints::GetInstance().GetPoint(selected_) - CCamera::kViewCentre;
    CCamera::GetInstance().ScrollTo(target.x, target.y);
    return true;
}

bool CWaypointEditor::OnKeyDown(int key) {
    if (key == eToolKey_F4) saver_.Save(notice_);
    return false;
}

bool CWaypointEditor::OnKeyUp(int) { return false; }

bool CWaypointEditor::OnMouseDown(int x, int y) {
    const ruaPoint w = ruaPoint(x, y) + CCamera::GetInstance().GetPosition();
    const int hit = CWaypoints::GetInstance().HitTest(w.x, w.y);
    if (hit == -1) return false;
    // From here until release, OnMouseMove drags this waypoint.
    selected_ = hit;
    return true;
}

bool CWaypointEditor::OnMouseMove(int x, int y) {
    // A selection made with 'w' also follows the pointer, with no button held.
    if (selected_ == -1) return false;
    CCamera& camera = CCamera::GetInstance();
    const ruaPoint w = ruaPoint(x, y) + camera.GetPosition();
    // Kept on the map: a point off it would be saved for villagers to walk to.
    CWaypoints::GetInstance().SetPoint(selected_, ruaPoint(std::clamp(w.x, 0, kLast), std::clamp(w.y, 0, kLast)));
    // Gets the unclamped point, unlike SetPoint above.
    camera.EdgeScroll(w.x, w.y);
    return true;
}

bool CWaypointEditor::OnMouseUp(int, int) {
    selected_ = -1;
    return false;
}

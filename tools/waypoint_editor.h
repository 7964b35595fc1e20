#pragma once
// The waypoint editor (F2): shows the island's five waypoints as markers on
// the live map and lets the developer drag them, or pick them in turn with
// 'w', which also brings each to the middle of the view. A moved waypoint
// takes effect at once (villagers walk to the new point); F4 writes
// "wpts.dat". The behaviour editor draws the same markers.
#include <cstdint>

#include "engine/types.h"
#include "sim/world/waypoints.h"
#include "tools/editor.h"
#include "tools/island_file.h"

class ruaImage;

class CWaypointEditor : public CEditor {
public:
    // The marker picture: "focus_circle.png".
    static constexpr int kMarkerImage = 36;

    static CWaypointEditor& GetInstance();

    void Reset() override;
    void Draw() override;
    bool OnChar(uint8_t ch) override;
    bool OnKeyDown(int key) override;
    bool OnKeyUp(int key) override;
    bool OnMouseDown(int x, int y) override;
    bool OnMouseUp(int x, int y) override;
    bool OnMouseMove(int x, int y) override;

    // Fetches the marker from the image manager; due before the first Draw
    // of this editor or of the behaviour editor.
    void LoadImages();
    // The five markers, the selected one opaque, the others at half opacity,
    // each with a black cross on its point.
    void DrawWaypoints();

    // What the tests read.
    int GetSelected() const { return selected_; }
    const CEditorNotice& GetNotice() const { return notice_; }

private:
    CWaypointEditor() = default;

    int32_t selected_ = -1;
    ruaImage* marker_ = nullptr;

    CEditorNotice notice_;
    CIslandFileSaver saver_{CWaypoints::kFileName, [](int* error) { return CWaypoints::GetInstance().Save(error); }};
};

#pragma once
// The content map editor (F1): paints the five layers of the island's content
// map (blocking, material, object, hotspot, redirector) straight onto the
// live map, shown as a coloured overlay. A click in Select mode picks a
// cell's values as the selection; in the edit modes a drag paints it cell by
// cell, or, with Tab held, over a dragged rectangle. F4 writes "cmap.dat".
#include <cstdint>

#include "engine/types.h"
#include "sim/world/content_map.h"
#include "tools/editor.h"
#include "tools/island_file.h"

class CContentMapEditor : public CEditor {
public:
    enum Mode : int32_t { eMode_Select = 0, eMode_Edit = 1, eMode_EditLayer = 2, eMode_Erase = 3 };
    enum Layer : int { eLayer_Blocking, eLayer_Material, eLayer_Object, eLayer_Hotspot, eLayer_Redirector, eLayer_Count };

    static CContentMapEditor& GetInstance();

    void Reset() override;
    void Draw() override;
    bool OnChar(uint8_t ch) override;
    bool OnKeyDown(int key) override;
    bool OnKeyUp(int key) override;
    bool OnMouseDown(int x, int y) override;
    bool OnMouseUp(int x, int y) override;
    bool OnMouseMove(int x, int y) override;

    // What the tests read.
    int GetMode() const { return mode_; }
    float GetOpacity() const { return opacity_; }
    bool IsShown(int layer) const { return show_[layer]; }
    CContentCell GetSelection() const;
    bool IsDragging() const { return dragging_; }
    bool IsTabHeld() const { return tabHeld_; }
    const ruaRect& GetRectangle() const { return rect_; }
    const CEditorNotice& GetNotice() const { return notice_; }

private:
    CContentMapEditor() = default;
    // The selection over the world rectangle, as the mode has it.
    void Apply(int x1, int y1, int x2, int y2);

    bool show_[eLayer_Count] = {true, true, true, true, true};
    bool selBlocking_ = false;
    int32_t selMaterial_ = 0;
    int32_t selObject_ = 0;
    int32_t selHotspot_ = 0;
    int32_t selRedirector_ = 0;
    float opacity_ = 0.5f;
    bool buttonDown_ = false;
    bool dragging_ = false;
    bool tabHeld_ = false;
    ruaRect rect_{0, 0, 0, 0};
    int32_t mode_ = eMode_Select;

    CEditorNotice notice_;
    CIslandFileSaver saver_{CContentMap::kFileName, [](int* error) { return CContentMap::GetInstance().Save(error); }};
};

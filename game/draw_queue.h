#pragma once
// The world's back-to-front drawing: each owner queues one entry per thing
// for the frame, the queue sorts them by layer and height and calls each
// owner back in that order. It also carries the frame's view transform.
#include <cstdint>

class ruaImage;
class ruaImageGrid;

enum DrawKind : int32_t {
    eDraw_Bird = 1,
    eDraw_Collectable = 2,
    eDraw_Scenery = 3,
    eDraw_Particle = 4,
    eDraw_Grave = 5,
    eDraw_PuzzleSprite = 6,
    eDraw_Shark = 7,
    eDraw_Villager = 8,
};

class CDrawQueue {
public:
    static constexpr int kMaxEntries = 1024;
    static constexpr int kKinds = 9;

    // How an owner draws one of its queued things; zoomed is true when the
    // zoom is not 1.0 (graves draw differently then).
    using Drawer = void (*)(int index, bool zoomed);

    static CDrawQueue& GetInstance();

    // Empties the queue and sets the view: screen = world x zoom (truncated) + view.
    void Begin(int viewX, int viewY, float zoom);
    // Dropped silently when the queue is full.
    void Add(int kind, int index, int layer, int y);
    // Sorts (stable, by layer x 65536 + y) and draws; the queue stays filled.
    void Flush();
    float GetZoom() const { return zoom_; }
    int GetCount() const { return count_; }

    // The owner of a kind registers its drawer; kinds without one draw nothing.
    void SetDrawer(int kind, Drawer drawer);

    void DrawImage(ruaImage* image, int x, int y, float opacity);
    void DrawFrame(ruaImageGrid* grid, int x, int y, int frame, float opacity);
    void DrawImageScaled(ruaImage* image, int x, int y, float scale, bool centred);
    void DrawFrameScaled(ruaImageGrid* grid, int x, int y, int row, int column, float scale);

    int ScreenX(int x) const;
    int ScreenY(int y) const;

private:
    CDrawQueue();
    void SortByKey();

    struct Entry {
        int32_t kind;
        int32_t index;
        int32_t key;
    };
    Entry entries_[kMaxEntries];
    Entry sorted_[kMaxEntries];  // the sort's other half
    int32_t count_ = 0;
    int32_t viewX_ = 0;
    int32_t viewY_ = 0;
    float zoom_ = 1.0f;
    int32_t zoomPercent_ = 100;
    Drawer drawers_[kKinds] = {};
};

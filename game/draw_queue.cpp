#include "game/draw_queue.h"

#include "engine/display.h"

CDrawQueue& CDrawQueue::GetInstance() {
    static CDrawQueue queue;
    return queue;
}

CDrawQueue::CDrawQueue() { Begin(0, 0, 1.0f); }

void CDrawQueue::Begin(int viewX, int viewY, float zoom) {
    count_ = 0;
    viewX_ = viewX;
    viewY_ = viewY;
    zoom_ = zoom;
    zoomPercent_ = static_cast<int32_t>(zoom * 100.0f);
}

void CDrawQueue::Add(int kind, int index, int layer, int y) {
    if (count_ >= kMaxEntries) return;
    // layer << 16 plus y, wrapping like the 32-bit sum it is.
    uint32_t key = (static_cast<uint32_t>(layer) << 16) + static_cast<uint32_t>(y);
    entries_[count_++] = {kind, index, static_cast<int32_t>(key)};
}

void CDrawQueue::Flush() {
    for (int i = 1; i < count_; ++i) {
        Entry e = entries_[i];
        int j = i;
        while (j > 0 && entries_[j - 1].key > e.key) {
            entries_[j] = entries_[j - 1];
            --j;
        }
        entries_[j] = e;
    }
    const bool zoomed = zoom_ != 1.0f;
    for (int i = 0; i < count_; ++i) {
        const Entry& e = entries_[i];
        if (e.kind >= 1 && e.kind < kKinds && drawers_[e.kind]) drawers_[e.kind](e.index, zoomed);
    }
}

void CDrawQueue::SetDrawer(int kind, Drawer drawer) {
    if (kind >= 1 && kind < kKinds) drawers_[kind] = drawer;
}

int CDrawQueue::ScreenX(int x) const { return static_cast<int>(static_cast<float>(x) * zoom_) + viewX_; }
int CDrawQueue::ScreenY(int y) const { return static_cast<int>(static_cast<float>(y) * zoom_) + viewY_; }

void CDrawQueue::DrawImage(ruaImage* image, int x, int y, float opacity) {
    if (ruaDisplay* d = ruaDisplay::Get()) d->DrawImageAlphaScaled(image, ScreenX(x), ScreenY(y), opacity, zoomPercent_, false);
}

void CDrawQueue::DrawFrame(ruaImageGrid* grid, int x, int y, int frame, float opacity) {
    if (ruaDisplay* d = ruaDisplay::Get())
        d->DrawGridFrameAlphaScaled(grid, ScreenX(x), ScreenY(y), frame, opacity, zoomPercent_, false);
}

void CDrawQueue::DrawImageScaled(ruaImage* image, int x, int y, float scale, bool centred) {
    if (ruaDisplay* d = ruaDisplay::Get())
        d->DrawImageScaled(image, ScreenX(x), ScreenY(y), static_cast<int>(static_cast<float>(zoomPercent_) * scale), centred);
}

void CDrawQueue::DrawFrameScaled(ruaImageGrid* grid, int x, int y, int row, int column, float scale) {
    if (ruaDisplay* d = ruaDisplay::Get())
        d->DrawGridCellScaled(grid, ScreenX(x), ScreenY(y), row, column,
                              static_cast<int>(static_cast<float>(zoomPercent_) * scale), false);
}

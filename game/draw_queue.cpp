#include "game/draw_queue.h"

#include <algorithm>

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
    SortByKey();
    const bool zoomed = zoom_ != 1.0f;
    for (int i = 0; i < count_; ++i) {
        const Entry& e = entries_[i];
        if (e.kind >= 1 && e.kind < kKinds && drawers_[e.kind]) drawers_[e.kind](e.index, zoomed);
    }
}

// By key as a signed number, equal keys keeping the order they came in: a
// radix sort, one byte of the key a pass from the lowest, each pass stable;
// a byte that is the same in every key needs no pass (the layers mostly are).
void CDrawQueue::SortByKey() {
    Entry* from = entries_;
    Entry* to = sorted_;
    for (int shift = 0; shift < 32; shift += 8) {
        int starts[257] = {};
        // Flipping the sign bit makes unsigned order the signed order.
        auto digit = [shift](const Entry& e) { return (static_cast<uint32_t>(e.key) ^ 0x80000000u) >> shift & 0xFFu; };
        for (int i = 0; i < count_; ++i) ++starts[digit(from[i]) + 1];
        if (count_ == 0 || starts[digit(from[0]) + 1] == count_) continue;
        for (int d = 0; d < 256; ++d) starts[d + 1] += starts[d];
        for (int i = 0; i < count_; ++i) to[starts[digit(from[i])]++] = from[i];
        std::swap(from, to);
    }
    if (from != entries_) std::copy(from, from + count_, entries_);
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

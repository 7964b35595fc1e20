/*
 * Loads pictures on demand and hands out pointers that the manager keeps owning. An id leads to
 * its table record, whose shape decides which of the three pointers in the cache entry is used.
 * Each successful Get adds one use and Release takes one back; drawing goes through the same Get
 * methods, so it adds uses as well. Freeing a picture leaves null pointers behind, which makes the
 * next Get load it again.
 */
#include "game/image_manager.h"

#include "engine/display.h"
#include "engine/image.h"

namespace {
CImageManager* g_imageManager = nullptr;
}

CImageManager* CImageManager::GetInstance() {
    if (!g_imageManager) g_imageManager = new CImageManager();
    return g_imageManager;
}

void CImageManager::Destroy() {
    delete g_imageManager;
    // With the pointer cleared, a later GetInstance builds a new, empty manager.
    g_imageManager = nullptr;
}

// The display is looked up only here; if there is none yet, DrawImageFrame draws nothing for as
// long as this manager lives.
CImageManager::CImageManager() : display_(ruaDisplay::Get()) {}

CImageManager::~CImageManager() {
    for (Cache& c : cache_) Free(c);
}

CImageManager::Cache* CImageManager::CacheOf(const ImageRecord* record) {
    // The record's position in kImageTable is the cache index, so the pointer must point into that
    // table and not to a copy.
    return record ? &cache_[record - kImageTable] : nullptr;
}

void CImageManager::Free(Cache& cache) {
    delete cache.single;
    delete cache.strip;
    delete cache.grid;
    cache.single = nullptr;
    cache.strip = nullptr;
    cache.grid = nullptr;
}

ruaImage* CImageManager::GetImage(ImageId id) {
    const ImageRecord* record = FindImageRecord(id);
    if (!record) return nullptr;
    switch (record->Shape()) {
        case ImageShape::Grid:
            // GetGrid and GetStrip count the use themselves; returning directly keeps it at one
            // use per call.
            return GetGrid(id);
        case ImageShape::Strip:
            return GetStrip(id);
        case ImageShape::Single:
            break;
    }
    Cache* c = CacheOf(record);
    // "No Graphic" names no file: an empty name loads nothing and logs nothing.
    if (!c->single) c->single = new ruaImage(record->NamesFile() ? record->file : "");
    ++c->useCount;
    return c->single;
}

ruaImageStrip* CImageManager::GetStrip(ImageId id) {
    const ImageRecord* record = FindImageRecord(id);
    // Asking for the wrong shape gives null and neither loads the picture nor counts a use.
    if (!record || record->Shape() != ImageShape::Strip) return nullptr;
    Cache* c = CacheOf(record);
    if (!c->strip) c->strip = new ruaImageStrip(record->file, record->columns);
    ++c->useCount;
    return c->strip;
}

ruaImageGrid* CImageManager::GetGrid(ImageId id) {
    const ImageRecord* record = FindImageRecord(id);
    if (!record || record->Shape() != ImageShape::Grid) return nullptr;
    Cache* c = CacheOf(record);
    if (!c->grid) {
        c->grid = record->IsTiled() ? new ruaImageGrid(record->file, record->tileExtension, record->tilesAcross,
                                                       record->tilesDown, record->columns, record->rows)
                                    : new ruaImageGrid(record->file, record->columns, record->rows);
    }
    ++c->useCount;
    return c->grid;
}

int CImageManager::GetKind(ImageId id) const {
    const ImageRecord* record = FindImageRecord(id);
    if (!record) return -1;
    switch (record->Shape()) {
        case ImageShape::Single:
            return 0;
        case ImageShape::Strip:
            return 1;
        case ImageShape::Grid:
            return 2;
    }
    return -1;
}

int CImageManager::GetFrameCount(ImageId id) const {
    const ImageRecord* record = FindImageRecord(id);
    return record ? record->FrameCount() : 0;
}

void CImageManager::DrawImage(ImageId id, int x, int y, float opacity, int scalePercent) {
    DrawImageFrame(id, 0, x, y, opacity, scalePercent);
}

void CImageManager::DrawImageFrame(ImageId id, int frame, int x, int y, float opacity, int scalePercent) {
    const ImageRecord* record = FindImageRecord(id);
    if (!record || !display_) return;
    switch (record->Shape()) {
        case ImageShape::Grid: {
            ruaImageGrid* grid = GetGrid(id);
            if (scalePercent == 100)
                display_->DrawGridFrameAlpha(grid, x, y, frame, opacity);
            else
                display_->DrawGridFrameAlphaScaled(grid, x, y, frame, opacity, scalePercent, true);
            break;
        }
        case ImageShape::Strip:
            // Strips draw opaque and unscaled whatever is asked.
            display_->DrawStripFrame(GetStrip(id), x, y, frame);
            break;
        case ImageShape::Single: {
            ruaImage* image = GetImage(id);
            if (scalePercent == 100)
                display_->DrawImageAlpha(image, x, y, opacity);
            else
                display_->DrawImageAlphaScaled(image, x, y, opacity, scalePercent, true);
            break;
        }
    }
}

void CImageManager::Release(ImageId id, bool force) {
    const ImageRecord* record = FindImageRecord(id);
    if (!record) return;
    Cache* c = CacheOf(record);
    // A count of 0 ends the call even when forced, so the count never goes negative.
    if (c->useCount == 0) return;
    --c->useCount;
    // Unforced, a count of 3 drops to 2 and the picture stays; at 0 it is freed only if its record
    // has the flag. Forced, it is freed even with 2 uses left, and pointers handed out earlier
    // become invalid.
    if (!force && (c->useCount > 0 || !(record->flags & kImageFlagFreeOnRelease))) return;
    Free(*c);
    c->useCount = 0;
}

void CImageManager::ReleaseAll() {
    // Starts at 1, so the entry of the picture without a file stays until the destructor. Pointers
    // still held to the other pictures must not be used after this.
    for (int i = 1; i < eImage_Count; ++i) Free(cache_[i]);
}

int CImageManager::GetUseCount(ImageId id) const {
    const ImageRecord* record = FindImageRecord(id);
    return record ? cache_[record - kImageTable].useCount : 0;
}

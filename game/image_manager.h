#pragma once
// The game's picture cache: every picture is addressed by its ImageId, loaded
// on first use from the image table and kept for the rest of the run.
#include "game/image_table.h"

class ruaImage;
class ruaImageStrip;
class ruaImageGrid;
class ruaDisplay;

class CImageManager {
public:
    static CImageManager* GetInstance();
    // Deletes the manager and every cached picture.
    static void Destroy();

    // The record's picture in its own shape; null for an id with no record.
    ruaImage* GetImage(ImageId id);
    // Null unless the record is a strip (or a grid).
    ruaImageStrip* GetStrip(ImageId id);
    ruaImageGrid* GetGrid(ImageId id);
    // -1 no record, 0 single image, 1 strip, 2 grid.
    int GetKind(ImageId id) const;
    int GetFrameCount(ImageId id) const;
    void DrawImage(ImageId id, int x, int y, float opacity, int scalePercent);
    void DrawImageFrame(ImageId id, int frame, int x, int y, float opacity, int scalePercent);
    // Gives back one use; frees the picture when forced (or flagged) and unused.
    void Release(ImageId id, bool force);
    // Frees every cached picture (use counts stay).
    void ReleaseAll();

    int GetUseCount(ImageId id) const;

private:
    CImageManager();
    ~CImageManager();
    CImageManager(const CImageManager&) = delete;
    CImageManager& operator=(const CImageManager&) = delete;

    struct Cache {
        int32_t useCount = 0;
        ruaImage* single = nullptr;
        ruaImageStrip* strip = nullptr;
        ruaImageGrid* grid = nullptr;
    };
    Cache* CacheOf(const ImageRecord* record);
    void Free(Cache& cache);

    ruaDisplay* display_;
    Cache cache_[eImage_Count];
};

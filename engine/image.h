#pragma once
// Pictures: a surface loaded from the images folder (or the optional zip
// archive), a whole picture, a strip of equal frames side by side, and a grid
// of frames, optionally assembled from several tile files. Each load is
// logged. A picture whose file failed to load still exists: it is 0 x 0 and
// draws nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/types.h"

namespace plat {
class Surface16;
class SurfaceRGBA;
}  // namespace plat

class ruaSurface {
public:
    // Loads the picture; an empty name loads nothing and logs nothing.
    explicit ruaSurface(const char* fileName);
    ~ruaSurface();
    ruaSurface(const ruaSurface&) = delete;
    ruaSurface& operator=(const ruaSurface&) = delete;

    // The plain surface's size if there is one, else the RGBA one's, else 0.
    int GetWidth() const;
    int GetHeight() const;
    // Whether the name asked for alpha (it ends in "png", in any case).
    bool HasAlpha() const { return alpha_; }
    plat::Surface16* GetPlainSurface() const { return plain_; }
    plat::SurfaceRGBA* GetRgbaSurface() const { return rgba_; }
    // True inside the picture where it is not fully transparent.
    bool IsOpaqueAt(int x, int y) const;
    // The kit's status of the load (0 success).
    int32_t GetLoadStatus() const { return status_; }

    // Loads several pictures at once, decoded side by side and logged in the
    // order given, as one load after another would.
    static std::vector<ruaSurface*> LoadMany(const std::vector<std::string>& fileNames);

private:
    ruaSurface() = default;
    void Decode(const char* fileName, const std::string& path);
    void Report(const char* fileName);

    plat::Surface16* plain_ = nullptr;
    plat::SurfaceRGBA* rgba_ = nullptr;
    bool alpha_ = false;
    int32_t status_ = 0;
};

class ruaImage {
public:
    explicit ruaImage(const char* fileName);
    // A picture without a surface.
    ruaImage();
    virtual ~ruaImage();
    ruaImage(const ruaImage&) = delete;
    ruaImage& operator=(const ruaImage&) = delete;

    int GetWidth() const;
    int GetHeight() const;
    bool HasAlpha() const;
    bool IsOpaqueAt(int x, int y) const;
    // The surface drawing reads (for a tiled grid: the tile of the frame last asked for).
    ruaSurface* GetSurface() const { return surface_; }

protected:
    // Loads the picture as columns frames side by side (0 or 1: one picture)
    // and prepares its alpha runs per frame column, as part of loading
    // rather than of the first frame that draws it; the picture then keeps
    // only the pixels of its runs.
    ruaImage(const char* fileName, int columns);
    static void PrepareRuns(ruaSurface* surface, int frameWidth);

    ruaSurface* surface_ = nullptr;
    bool ownsSurface_ = true;
};

class ruaImageStrip : public ruaImage {
public:
    ruaImageStrip(const char* fileName, int frameCount);

    int GetFrameCount() const { return frameCount_; }
    int GetFrameWidth() const { return frameWidth_; }
    // (frame x frame width, 0) to (that + frame width - 1, image height).
    ruaRect& GetFrameRect(int frame, ruaRect& out) const;

private:
    int frameCount_ = 0;
    int frameWidth_ = 0;
};

class ruaImageGrid : public ruaImage {
public:
    ruaImageGrid(const char* fileName, int columns, int rows);
    // A sheet assembled from tile files named base + column + row + extension.
    ruaImageGrid(const char* baseName, const char* extension, int tilesAcross, int tilesDown, int columns,
                 int rows);
    ~ruaImageGrid() override;

    int GetColumns() const { return columns_; }
    int GetRows() const { return rows_; }
    int GetFrameWidth() const { return frameWidth_; }
    int GetFrameHeight() const { return frameHeight_; }
    bool IsTiled() const { return tiles_ != nullptr; }
    // column = index % columns, row = index / columns.
    ruaRect& GetFrameRect(int index, ruaRect& out);
    // Clamps column and row to the grid; on a tiled grid it also makes the
    // tile that holds the frame the current surface.
    ruaRect& GetFrameRect(int column, int row, ruaRect& out);

private:
    int columns_ = 0;
    int rows_ = 0;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    int tileWidth_ = 0;
    int tileHeight_ = 0;
    int tilesAcross_ = 0;
    int tilesDown_ = 0;
    int framesAcrossPerTile_ = 0;
    int framesDownPerTile_ = 0;
    ruaSurface** tiles_ = nullptr;
};

// True when the file opens in the images folder, or else when the data
// archive (if one is set) holds a matching entry.
bool imageFileExists(const char* fileName);
// Sets the zip archive that pictures missing from the images folder are read
// from. A name of 256 characters or more, or a password of 255 or more,
// changes nothing; a null password keeps the stored one. Returns whether an
// archive is present.
bool setDataArchive(const char* archiveName, const char* password);
// Forgets the archive (tests).
void clearDataArchive();

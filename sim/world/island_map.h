#pragma once
// The island's 2048 x 2048 ground picture, held as 4 x 4 JPEG tiles of 512 x
// 512 pixels, drawn under everything else in the world view.
#include "engine/types.h"

class ruaImage;

class CIslandMap {
public:
    static constexpr int kTilesAcross = 4;
    static constexpr int kTileSize = 512;
    static constexpr int kMapSize = kTilesAcross * kTileSize;
    static constexpr int kTileCount = kTilesAcross * kTilesAcross;

    static CIslandMap& GetInstance();

    // Loads "MapX0Y0.jpg" .. "MapX3Y3.jpg"; a tile that fails draws nothing.
    void Load();
    // Deletes every tile picture.
    void Free();
    // Draws the tiles that reach into the clip rectangle (screen pixels), the
    // view being the world point at the screen's origin.
    void Draw(int viewX, int viewY, int clipLeft, int clipTop, int clipRight, int clipBottom);

    static bool Contains(int x, int y) { return x >= 0 && x < kMapSize && y >= 0 && y < kMapSize; }
    static void RandomPoint(ruaPoint* out);

    // Tile of column X and row Y is at index 4 X + Y.
    ruaImage* GetTileImage(int index) const;
    ruaPoint GetTileOrigin(int index) const;
    // The tile file name of column x and row y.
    static void TileName(int x, int y, char* out, int size);

private:
    CIslandMap();
    ~CIslandMap();
    CIslandMap(const CIslandMap&) = delete;
    CIslandMap& operator=(const CIslandMap&) = delete;

    struct Tile {
        ruaImage* image = nullptr;
        int32_t x = 0;
        int32_t y = 0;
    };
    Tile tiles_[kTileCount];
};

/*
 * Keeps the ground picture as a grid of tiles whose world origins are fixed when the single
 * instance is made, while their images come with Load and go with Free. Draw moves each tile from
 * world to screen pixels and passes over those outside the clip rectangle. Outside the time
 * between Load and Free the image pointers are null, and drawing does nothing.
 */
#include "sim/world/island_map.h"

#include <cstdio>

#include "engine/display.h"
#include "engine/game.h"
#include "engine/image.h"

CIslandMap& CIslandMap::GetInstance() {
    static CIslandMap instance;
    return instance;
}

CIslandMap::CIslandMap() {
    for (int x = 0; x < kTilesAcross; ++x)
        for (int y = 0; y < kTilesAcross; ++y) {
            // The index runs down a column first: column 2, row 3 is tile 2 * 4 + 3 = 11, with its
            // origin at (1024, 1536).
            Tile& t = tiles_[x * kTilesAcross + y];
            t.x = x * kTileSize;
            t.y = y * kTileSize;
        }
}

CIslandMap::~CIslandMap() { Free(); }

void CIslandMap::TileName(int x, int y, char* out, int size) {
    if (!out || size <= 0) return;
    std::snprintf(out, static_cast<size_t>(size), "%sX%01dY%01d.jpg", "Map", x, y);
}

void CIslandMap::Load() {
    for (int x = 0; x < kTilesAcross; ++x)
        for (int y = 0; y < kTilesAcross; ++y) {
            Tile& t = tiles_[x * kTilesAcross + y];
            // A tile that already has its image keeps it, so calling Load again neither leaks nor
            // reads the file twice.
            if (t.image) continue;
            char name[32];
            TileName(x, y, name, sizeof name);
            t.image = new ruaImage(name);
        }
}

void CIslandMap::Free() {
    for (Tile& t : tiles_) {
        delete t.image;
        t.image = nullptr;
    }
}

void CIslandMap::Draw(int viewX, int viewY, int clipLeft, int clipTop, int clipRight, int clipBottom) {
    ruaDisplay* display = ruaDisplay::Get();
    if (!display) return;
    for (const Tile& t : tiles_) {
        if (!t.image) continue;
        int sx = t.x - viewX, sy = t.y - viewY;
        if (sy > clipBottom || sy + kTileSize < clipTop || sx > clipRight || sx + kTileSize < clipLeft) continue;
        display->DrawImage(t.image, sx, sy);
    }
}

void CIslandMap::RandomPoint(ruaPoint* out) {
    if (!out) return;
    out->y = randN(kMapSize);
    out->x = randN(kMapSize);
}

ruaImage* CIslandMap::GetTileImage(int index) const {
    return index >= 0 && index < kTileCount ? tiles_[index].image : nullptr;
}

ruaPoint CIslandMap::GetTileOrigin(int index) const {
    return index >= 0 && index < kTileCount ? ruaPoint(tiles_[index].x, tiles_[index].y) : ruaPoint();
}

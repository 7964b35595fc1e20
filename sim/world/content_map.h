#pragma once
// The island as 256 x 256 cells of 8 x 8 pixels: blocking, material, object,
// hotspot and redirector per cell, asked by world point.
#include <cstdint>

#include "engine/types.h"

enum MaterialId : int {
    eMaterial_None = 0,
    eMaterial_Soil = 1,
    eMaterial_Grass = 2,
    eMaterial_Sand = 3,
    eMaterial_ShallowWater = 4,
    eMaterial_DeepWater = 5,
    eMaterial_Rock = 6,
    eMaterial_Interior = 7,
};

class CContentMap {
public:
    static constexpr int kCells = 256;
    static CContentMap& GetInstance();

    void Load();
    void Clear();
    void SetCell(int row, int column, int blocking, int material, int object, int hotspot, int redirector);
    uint32_t GetRaw(int x, int y) const;
    bool IsBlocked(int x, int y) const { return GetRaw(x, y) & 1u; }
    int GetMaterial(int x, int y) const { return (GetRaw(x, y) >> 1) & 7; }
    int GetObject(int x, int y) const { return (GetRaw(x, y) >> 11) & 0x7F; }
    int GetHotspot(int x, int y) const { return (GetRaw(x, y) >> 18) & 0x7F; }
    int GetRedirector(int x, int y) const { return (GetRaw(x, y) >> 25) & 0x7F; }
    void FindRandomCellOfObject(ruaPoint* out, int object) const;

private:
    CContentMap() = default;
    uint32_t cells_[kCells * kCells] = {};
};

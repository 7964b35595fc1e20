#pragma once
// Lays out the island's content map for a test in a few lines.
//
// The builder works on the one global CContentMap (the map every villager,
// path finder and puzzle asks), clears it when it is made and again when it
// goes away, so each test starts from an open, featureless map.
//
//   testing_support::MapBuilder map;          // every cell 0: open, no material
//   map.Ground(eMaterial_Grass);              // every cell open grass
//   map.Define('h', MapBuilder::Cell(true, eMaterial_Interior, eObject_Hut, 5));
//   map.Paint(10, 20, {                       // row 10, column 20 is the top-left character
//       "~~~,,,",
//       "~~,..#",
//       "~,.hh#",
//   });
//   map.Rect(30, 30, 32, 40, MapBuilder::Cell(false, eMaterial_Sand, eObject_Clam));
//   ruaPoint p = MapBuilder::Centre(12, 23);  // world pixels of that cell's centre
//
// Characters of Paint (Define adds or replaces any of them):
//   ' ' leaves the cell as it is    '.' grass         ',' sand
//   'o' soil                        's' shallow water '~' deep water (open)
//   '#' rock that blocks            'x' blocking, no material
//   'i' interior                    'w' open ground of no material
// An unknown character fails the test.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/types.h"
#include "sim/world/content_map.h"

namespace testing_support {

class MapBuilder {
public:
    MapBuilder() {
        CContentMap::GetInstance().Clear();
        for (CContentCell& c : legend_) c.material = -1;
        Define('.', Cell(false, eMaterial_Grass));
        Define(',', Cell(false, eMaterial_Sand));
        Define('o', Cell(false, eMaterial_Soil));
        Define('s', Cell(false, eMaterial_ShallowWater));
        Define('~', Cell(false, eMaterial_DeepWater));
        Define('#', Cell(true, eMaterial_Rock));
        Define('x', Cell(true, eMaterial_None));
        Define('i', Cell(false, eMaterial_Interior));
        Define('w', Cell(false, eMaterial_None));
    }
    ~MapBuilder() { CContentMap::GetInstance().Clear(); }
    MapBuilder(const MapBuilder&) = delete;
    MapBuilder& operator=(const MapBuilder&) = delete;

    static CContentCell Cell(bool blocking, int material, int object = 0, int hotspot = 0, int redirector = 0) {
        CContentCell c;
        c.blocking = blocking;
        c.material = material;
        c.object = object;
        c.hotspot = hotspot;
        c.redirector = redirector;
        return c;
    }
    // World pixels of a cell's centre and of its top-left corner.
    static ruaPoint Centre(int row, int column) { return {column * 8 + 4, row * 8 + 4}; }
    static ruaPoint Corner(int row, int column) { return {column * 8, row * 8}; }

    CContentMap& Map() { return CContentMap::GetInstance(); }

    MapBuilder& Define(char ch, const CContentCell& cell) {
        legend_[static_cast<unsigned char>(ch)] = cell;
        return *this;
    }
    // Every cell of the map.
    MapBuilder& Ground(int material, bool blocking = false) {
        return Rect(0, 0, 255, 255, Cell(blocking, material));
    }
    // Cells (row0, column0) to (row1, column1), both inclusive.
    MapBuilder& Rect(int row0, int column0, int row1, int column1, const CContentCell& cell) {
        for (int r = row0; r <= row1; ++r)
            for (int c = column0; c <= column1; ++c) Set(r, c, cell);
        return *this;
    }
    MapBuilder& Set(int row, int column, const CContentCell& cell) {
        EXPECT_TRUE(row >= 0 && row < 256 && column >= 0 && column < 256) << "cell " << row << ", " << column;
        Map().SetCell(row, column, cell.blocking, cell.material, cell.object, cell.hotspot, cell.redirector);
        return *this;
    }
    // One character per cell, rows downward from (row, column).
    MapBuilder& Paint(int row, int column, std::initializer_list<const char*> lines) {
        int r = row;
        for (const char* line : lines) {
            for (int i = 0; line[i]; ++i) {
                if (line[i] == ' ') continue;
                const CContentCell& cell = legend_[static_cast<unsigned char>(line[i])];
                if (cell.material < 0) {
                    ADD_FAILURE() << "no cell defined for '" << line[i] << "'";
                    continue;
                }
                Set(r, column + i, cell);
            }
            ++r;
        }
        return *this;
    }

private:
    CContentCell legend_[256];
};

}  // namespace testing_support

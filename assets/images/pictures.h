#pragma once
// The geometry every generated picture obeys: its exact file name, its frame
// grid, the size of one frame and the painter that draws a frame. The image
// table says how the game cuts each file; the frame sizes here are chosen to
// fit where the screens and the world draw the pictures. Tests and the
// contact-sheet tool read this same data.
#include <cairo.h>

#include <string>
#include <vector>

#include "game/image_table.h"

namespace art {

struct Point {
    int x, y;
};

// One frame being painted: the context is translated to the frame's top-left
// corner and clipped to it.
struct Frame {
    int index;   // row x columns + column
    int column;
    int row;
    int columns;
    int rows;
    double w, h;
    int variant;  // the picture's own variant number (shared painters)
};

using Painter = void (*)(cairo_t* cr, const Frame& f);

struct PictureSpec {
    std::string file;  // exact name in the images folder (base name for tiled sheets)
    ImageId id;        // -1 for pictures the game loads by name
    int columns;       // frames across as the file is cut (1 for a single image)
    int rows;          // frames down (1 for a strip or single image)
    int frameWidth;
    int frameHeight;
    Painter paint;
    int variant;
    int tilesAcross;   // 0: one file; else the sheet is written as tile files
    int tilesDown;
    const char* tileExtension;
    bool jpeg;         // written as JPEG (no alpha)

    int Width() const { return columns * frameWidth; }
    int Height() const { return rows * frameHeight; }
    // Every file written for this picture (the tiles of a tiled sheet).
    std::vector<std::string> Files() const;
    // Size of one tile file of a tiled sheet.
    int TileWidth() const { return Width() / tilesAcross; }
    int TileHeight() const { return Height() / tilesDown; }
};

// Every picture the generator writes, image-table records first (by id), then
// the pictures loaded by name (splash pictures, clam, keys, rubble, icon).
const std::vector<PictureSpec>& AllPictures();
const PictureSpec* FindPicture(const std::string& file);
const PictureSpec* FindPictureById(ImageId id);

// Files of the table that other generators write (the island's overview map).
bool IsWrittenElsewhere(ImageId id);

inline constexpr const char* kWindowIconFile = "icon101.png";

// Villager sprite geometry, shared with the villager drawing.
namespace villager {
inline constexpr int kCellWidth = 40;
inline constexpr int kCellHeight = 65;
inline constexpr Point kFeet = {20, 55};
inline constexpr int kHeadCellWidth = 40;
inline constexpr int kHeadCellHeight = 40;
inline constexpr Point kNeck = {20, 27};
inline constexpr int kBodyColumns = 32;  // facing x 8 + walking step
inline constexpr int kActionColumns = 17;
inline constexpr int kHeadColumns = 8;   // head directions
inline constexpr int kClothesRows = 30;  // row 29: the chief's robe
inline constexpr int kLookRows = 30;
inline constexpr int kChiefRobeRow = 29;
// Where the head is set on an action body frame 0-16.
inline constexpr Point kActionHeadAnchor[17] = {
    {20, 24}, {18, 26}, {16, 28}, {14, 30}, {21, 18}, {21, 18}, {21, 18}, {21, 18}, {21, 14},
    {2, 29},  {20, 16}, {24, 19}, {22, 17}, {18, 17}, {20, 16}, {20, 16}, {20, 17}};
// Where the head is set on the walking frames, by facing 0-3.
inline constexpr Point kWalkHeadAnchor[4] = {{20, 16}, {19, 16}, {20, 15}, {20, 17}};
// Body frames 8 (sitting) and 9 (lying) are drawn 20 pixels lower.
inline constexpr int kLowFrameDrop = 20;
}  // namespace villager

}  // namespace art

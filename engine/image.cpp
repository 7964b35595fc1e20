/*
 * Loads pictures into surfaces and cuts them into frames. Each load decodes the file, into an RGBA
 * surface or a plain one depending on the name's ending, and then logs the outcome; the two steps
 * are separate so that many files can be decoded in parallel while the log keeps its order. Images
 * then prepare their alpha runs by frame width, and strips and grids turn frame numbers into
 * source rectangles. On a tiled grid that lookup also switches the current surface, so ask for the
 * rectangle before fetching the surface. One global archive record is the fallback for files not
 * readable on disk.
 */
#include "engine/image.h"

#include <cctype>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/log.h"
#include "platform/gfx/decode.h"
#include "platform/gfx/status.h"
#include "platform/os/archive.h"
#include "platform/os/parallel.h"
#include "platform/os/paths.h"

namespace {

// The optional data archive. The game never sets one.
struct DataArchive {
    char name[256] = {};
    char password[255] = {};
    bool present = false;
};
DataArchive g_archive;

// Without a game object the name is used as it stands.
std::string ImagePath(const char* fileName) {
    if (ruaGame* game = ruaGame::Get()) return game->GetImagePath(fileName);
    return fileName;
}

// The whole matching entry of the data archive, or an empty buffer.
std::vector<uint8_t> ExtractFromArchive(const char* wanted) {
    return plat::ReadArchiveEntry(g_archive.name, wanted, g_archive.password);
}

// Compares just the last three letters, without the dot; the length check keeps the pointer inside
// the name.
bool EndsInPng(const char* name, size_t len) {
    if (len < 3) return false;
    const char* t = name + len - 3;
    return std::tolower(static_cast<unsigned char>(t[0])) == 'p' &&
           std::tolower(static_cast<unsigned char>(t[1])) == 'n' &&
           std::tolower(static_cast<unsigned char>(t[2])) == 'g';
}

}  // namespace

ruaSurface::ruaSurface(const char* fileName) {
    if (!fileName || !fileName[0]) return;
    Decode(fileName, ImagePath(fileName));
    Report(fileName);
}

// The caller receives one new surface per name. An empty name still gets an empty surface, so
// positions in the result match those in the list.
std::vector<ruaSurface*> ruaSurface::LoadMany(const std::vector<std::string>& fileNames) {
    std::vector<ruaSurface*> loaded;
    // The archive's reader is not shared between threads; the game sets none.
    if (g_archive.present) {
        for (const std::string& name : fileNames) loaded.push_back(new ruaSurface(name.c_str()));
        return loaded;
    }
    // Paths are resolved here, one after another, because looking one up can change the game
    // object's record of which asset folder to use.
    std::vector<std::string> paths;
    for (const std::string& name : fileNames) {
        loaded.push_back(new ruaSurface());
        paths.push_back(name.empty() ? std::string() : ImagePath(name.c_str()));
    }
    // Each index touches only its own surface, so the decoding needs no lock.
    plat::ParallelFor(static_cast<int>(loaded.size()), [&](int i) {
        if (!fileNames[i].empty()) loaded[i]->Decode(fileNames[i].c_str(), paths[i]);
    });
    // The log tells of them in the order asked for, as one load after another would.
    for (size_t i = 0; i < loaded.size(); ++i)
        if (!fileNames[i].empty()) loaded[i]->Report(fileNames[i].c_str());
    return loaded;
}

void ruaSurface::Decode(const char* fileName, const std::string& path) {
    alpha_ = EndsInPng(fileName, std::strlen(fileName));
    std::vector<uint8_t> buffer;
    // The disk comes before the archive. If the archive gives nothing either, the buffer stays
    // empty and LoadPicture runs on the disk path, which supplies the status to log.
    if (g_archive.present && !plat::FileReadable(path)) buffer = ExtractFromArchive(fileName);
    if (alpha_) {
        rgba_ = new plat::SurfaceRGBA();
        status_ = buffer.empty() ? plat::LoadPicture(path, rgba_) : plat::DecodePicture(buffer.data(), buffer.size(), rgba_);
    } else {
        plain_ = new plat::Surface16();
        status_ = buffer.empty() ? plat::LoadPicture(path, plain_) : plat::DecodePicture(buffer.data(), buffer.size(), plain_);
    }
}

void ruaSurface::Report(const char* fileName) {
    ruaLog* log = ruaLog::Get();
    log->Printf(" Loading Graphic -> %s", fileName);
    switch (status_) {
        case plat::kGfxOk:
            log->Printf(" - Success!\n");
            return;
        case plat::kGfxBitmapNotFound:
            log->Printf("  - Error: BITMAPNOTFOUND: The specified bitmap could not be found");
            break;
        case plat::kGfxInvalidBitmap:
            log->Printf("  - Error: INVALIDBITMAP: The bitmap file could not be parsed.");
            break;
        default:
            log->Printf("  - Error: %x", static_cast<unsigned>(status_));
            break;
    }
    log->Printf(" ");
}

ruaSurface::~ruaSurface() {
    delete plain_;
    delete rgba_;
}

int ruaSurface::GetWidth() const {
    if (plain_) return plain_->Width();
    if (rgba_) return rgba_->Width();
    return 0;
}

int ruaSurface::GetHeight() const {
    if (plain_) return plain_->Height();
    if (rgba_) return rgba_->Height();
    return 0;
}

bool ruaSurface::IsOpaqueAt(int x, int y) const {
    // This also answers false everywhere for a 0 x 0 picture. Past it, a picture without alpha
    // counts as opaque at every point.
    if (x < 0 || y < 0 || x >= GetWidth() || y >= GetHeight()) return false;
    if (!alpha_ || !rgba_) return true;
    return (rgba_->At(x, y) & 0xFFFF) != 0;
}

ruaImage::ruaImage(const char* fileName) : ruaImage(fileName, 0) {}

ruaImage::ruaImage(const char* fileName, int columns) : surface_(new ruaSurface(fileName)) {
    // A picture 320 wide with 8 columns gets run bands of 40; a width of 0 stands for one
    // undivided picture.
    PrepareRuns(surface_, columns > 0 ? GetWidth() / columns : 0);
}
ruaImage::ruaImage() = default;

ruaImage::~ruaImage() {
    if (ownsSurface_) delete surface_;
}

int ruaImage::GetWidth() const { return surface_ ? surface_->GetWidth() : 0; }
int ruaImage::GetHeight() const { return surface_ ? surface_->GetHeight() : 0; }
bool ruaImage::HasAlpha() const { return surface_ && surface_->HasAlpha(); }
bool ruaImage::IsOpaqueAt(int x, int y) const { return surface_ && surface_->IsOpaqueAt(x, y); }

// The band width must be set before Compact, which keeps only the pixels of the runs cut to that
// width. Plain surfaces have no runs and are skipped.
void ruaImage::PrepareRuns(ruaSurface* surface, int frameWidth) {
    plat::SurfaceRGBA* rgba = surface ? surface->GetRgbaSurface() : nullptr;
    if (!rgba) return;
    rgba->SetRunBandWidth(frameWidth);
    rgba->Compact();
}

ruaImageStrip::ruaImageStrip(const char* fileName, int frameCount)
    : ruaImage(fileName, frameCount), frameCount_(frameCount) {
    // The same division as in the base constructor, so run bands and frames line up. A width of
    // 100 with 3 frames gives 33, and the last pixel column belongs to no frame.
    frameWidth_ = frameCount > 0 ? GetWidth() / frameCount : 0;
}

ruaRect& ruaImageStrip::GetFrameRect(int frame, ruaRect& out) const {
    // Frame 2 of width 40 spans 80 to 119: the right edge is the frame's last pixel here, while
    // the grid's rectangles end one past it. The frame number is not clamped.
    int64_t left = static_cast<int64_t>(frame) * frameWidth_;
    out = ruaRect(static_cast<int32_t>(left), 0, static_cast<int32_t>(left + frameWidth_ - 1), GetHeight());
    return out;
}

ruaImageGrid::ruaImageGrid(const char* fileName, int columns, int rows)
    : ruaImage(fileName, columns), columns_(columns), rows_(rows) {
    frameWidth_ = columns > 0 ? GetWidth() / columns : 0;
    frameHeight_ = rows > 0 ? GetHeight() / rows : 0;
}

ruaImageGrid::ruaImageGrid(const char* baseName, const char* extension, int tilesAcross, int tilesDown,
                           int columns, int rows)
    : columns_(columns), rows_(rows) {
    // surface_ will only borrow one of the tiles, so the base destructor must not delete it.
    ownsSurface_ = false;
    if (tilesAcross <= 0 || tilesDown <= 0) return;
    tilesAcross_ = tilesAcross;
    tilesDown_ = tilesDown;
    tiles_ = new ruaSurface*[static_cast<size_t>(tilesAcross) * tilesDown];
    // The tiles are decoded side by side, and logged in order.
    std::vector<std::string> names;
    char name[1024];
    for (int r = 0; r < tilesDown; ++r)
        for (int c = 0; c < tilesAcross; ++c) {
            // The column comes before the row: base "map", column 2, row 0 and ".png" give
            // "map20.png".
            std::snprintf(name, sizeof(name), "%s%d%d%s", baseName ? baseName : "", c, r, extension ? extension : "");
            names.push_back(name);
        }
    std::vector<ruaSurface*> loaded = ruaSurface::LoadMany(names);
    std::copy(loaded.begin(), loaded.end(), tiles_);
    int64_t sheetWidth = 0, sheetHeight = 0;
    // The sheet is measured along its bottom row and its last column, so edge tiles may differ in
    // size from the first. Tiles 256, 256 and 128 wide make 640; 10 columns then give frames of
    // 64, and 4 frames fit across the first tile.
    for (int c = 0; c < tilesAcross; ++c) sheetWidth += tiles_[(tilesDown - 1) * tilesAcross + c]->GetWidth();
    for (int r = 0; r < tilesDown; ++r) sheetHeight += tiles_[r * tilesAcross + tilesAcross - 1]->GetHeight();
    tileWidth_ = tiles_[0]->GetWidth();
    tileHeight_ = tiles_[0]->GetHeight();
    frameWidth_ = columns > 0 ? static_cast<int>(sheetWidth / columns) : 0;
    frameHeight_ = rows > 0 ? static_cast<int>(sheetHeight / rows) : 0;
    framesAcrossPerTile_ = frameWidth_ > 0 ? tileWidth_ / frameWidth_ : 0;
    framesDownPerTile_ = frameHeight_ > 0 ? tileHeight_ / frameHeight_ : 0;
    // Has to wait until here, as the frame width is known only once every tile has been loaded and
    // measured.
    plat::ParallelFor(tilesAcross * tilesDown, [this](int i) { PrepareRuns(tiles_[i], frameWidth_); });
}

ruaImageGrid::~ruaImageGrid() {
    // An untiled grid leaves its surface to the base destructor.
    if (!tiles_) return;
    for (int i = 0; i < tilesAcross_ * tilesDown_; ++i) delete tiles_[i];
    delete[] tiles_;
    // It may still point at a tile deleted just above.
    surface_ = nullptr;
}

ruaRect& ruaImageGrid::GetFrameRect(int index, ruaRect& out) {
    // Avoids dividing by zero. Otherwise, with 10 columns, index 23 is column 3 of row 2.
    if (columns_ <= 0) return GetFrameRect(0, 0, out);
    return GetFrameRect(index % columns_, index / columns_, out);
}

ruaRect& ruaImageGrid::GetFrameRect(int column, int row, ruaRect& out) {
    if (tiles_) {
        // Tiles whose frames do not fit make every frame come from the first tile.
        int tile = 0;
        if (framesAcrossPerTile_ > 0 && framesDownPerTile_ > 0) {
            // With 4 x 4 frames per tile and 3 tiles across, column 9 of row 5 lies in tile 1 * 3
            // + 2 = 5. The remainders below make it column 1, row 1 inside that tile.
            int64_t t = static_cast<int64_t>(row / framesDownPerTile_) * tilesAcross_ + column / framesAcrossPerTile_;
            tile = (t < 0 || t >= static_cast<int64_t>(tilesAcross_) * tilesDown_) ? 0 : static_cast<int>(t);
            column %= framesAcrossPerTile_;
            row %= framesDownPerTile_;
        }
        surface_ = tiles_[tile];
    }
    // On a tiled grid column and row are by now relative to the tile, if frames fit in it.
    if (column >= columns_) column = columns_ - 1;
    if (row >= rows_) row = rows_ - 1;
    int64_t left = static_cast<int64_t>(column) * frameWidth_, top = static_cast<int64_t>(row) * frameHeight_;
    out = ruaRect(static_cast<int32_t>(left), static_cast<int32_t>(top), static_cast<int32_t>(left + frameWidth_),
                  static_cast<int32_t>(top + frameHeight_));
    return out;
}

bool imageFileExists(const char* fileName) {
    if (!fileName) return false;
    // Same order as in Decode, disk first and then the archive.
    if (plat::FileReadable(ImagePath(fileName))) return true;
    return g_archive.present && plat::ArchiveHolds(g_archive.name, fileName);
}

bool setDataArchive(const char* archiveName, const char* password) {
    // Both lengths are checked before anything is stored, so a refused call cannot leave a new
    // name beside an old password.
    if (!archiveName || std::strlen(archiveName) >= sizeof(g_archive.name)) return g_archive.present;
    if (password && std::strlen(password) >= sizeof(g_archive.password)) return g_archive.present;
    std::snprintf(g_archive.name, sizeof(g_archive.name), "%s", archiveName);
    if (password) std::snprintf(g_archive.password, sizeof(g_archive.password), "%s", password);
    if (plat::ArchiveOpens(g_archive.name)) g_archive.present = true;
    return g_archive.present;
}

// Replacing the whole record also drops the stored password, which a later call with a null
// password would otherwise reuse.
void clearDataArchive() { g_archive = DataArchive{}; }

/*
 * Stores the island as one packed 32-bit word per cell and answers questions by cell or by world
 * point. Point queries go through WorldToCell, which clamps to the edge cells, and then
 * UnpackCell. Edits go through SetCell or through two shared loops, one over the cells of an
 * object and one over a rectangle, and they raise version_ so that readers can tell their derived
 * data is stale. The file holds the same words in row order, and loading copies them straight into
 * the cells.
 */
#include "sim/world/content_map.h"

#include <cstdio>
#include <vector>

#include "engine/byte_io.h"
#include "engine/display.h"
#include "engine/game.h"
#include "game/camera.h"
#include "game/game.h"
#include "platform/os/files.h"

namespace {

// The directions a free-spot search understands; any other value nudges.
constexpr int kNorth = 4;
constexpr int kEast = 5;
constexpr int kSouth = 6;
constexpr int kWest = 7;

// Keeps an index within 0..255; the lookups that skip Index rely on this to stay inside cells_.
int ClampCell(int v) { return v < 0 ? 0 : (v > CContentMap::kCells - 1 ? CContentMap::kCells - 1 : v); }

bool IsOnMap(int x, int y) {
    return x >= 0 && y >= 0 && x < CContentMap::kWorldSize && y < CContentMap::kWorldSize;
}

}  // namespace

CContentMap& CContentMap::GetInstance() {
    static CContentMap map;
    return map;
}

CContentMap::CContentMap() { Clear(); }

// The version goes up rather than back to 0, so a reader that remembers an older number still sees
// a change. It is already 1 after construction.
void CContentMap::Clear() {
    for (uint32_t& w : cells_) w = 0;
    ++version_;
}

// Each value is masked before it is shifted, so one that is too large cannot spill into its
// neighbour but loses its high bits: object 130 is stored as 2. Blocking, material 3 and object 22
// give 1 + 6 + 45056 = 0xB007.
uint32_t CContentMap::PackCell(bool blocking, int material, int object, int hotspot, int redirector) {
    return (blocking ? kBlockingBit : 0u) | (uint32_t(material) & kMaterialMask) << kMaterialShift |
           (uint32_t(object) & kFieldMask) << kObjectShift | (uint32_t(hotspot) & kFieldMask) << kHotspotShift |
           (uint32_t(redirector) & kFieldMask) << kRedirectorShift;
}

// The reverse of PackCell. Bits 4 to 10 are not read, so a word that is unpacked and packed again
// has them as 0.
CContentCell CContentMap::UnpackCell(uint32_t w) {
    CContentCell c;
    c.blocking = (w & kBlockingBit) != 0;
    c.material = int32_t(w >> kMaterialShift & kMaterialMask);
    c.object = int32_t(w >> kObjectShift & kFieldMask);
    c.hotspot = int32_t(w >> kHotspotShift & kFieldMask);
    c.redirector = int32_t(w >> kRedirectorShift & kFieldMask);
    return c;
}

// Clamps both parts on their own, so row -3, column 300 becomes row 0, column 255.
int CContentMap::Index(int row, int column) { return ClampCell(row) * kCells + ClampCell(column); }

// Mind the order: x gives the column and y the row. The point (1450, 1000) lies in row 125, column
// 181. Either output may be null when only the other is wanted.
void CContentMap::WorldToCell(int x, int y, int* row, int* column) {
    if (row) *row = ClampCell(y / kCellSize);
    if (column) *column = ClampCell(x / kCellSize);
}

// Does not clamp, unlike the opposite direction: a row or column outside the map gives a point
// outside it.
void CContentMap::CellToWorld(int row, int column, ruaPoint* out) {
    if (out) *out = {column * kCellSize, row * kCellSize};
}

void CContentMap::GetCell(int row, int column, CContentCell* out) const {
    if (out) *out = UnpackCell(cells_[Index(row, column)]);
}

void CContentMap::SetCell(int row, int column, bool blocking, int material, int object, int hotspot,
                          int redirector) {
    cells_[Index(row, column)] = PackCell(blocking, material, object, hotspot, redirector);
    ++version_;
}

bool CContentMap::IsCellBlocked(int row, int column) const { return (GetCellWord(row, column) & kBlockingBit) != 0; }
int CContentMap::GetCellMaterial(int row, int column) const { return UnpackCell(GetCellWord(row, column)).material; }
int CContentMap::GetCellObject(int row, int column) const { return UnpackCell(GetCellWord(row, column)).object; }
int CContentMap::GetCellHotspot(int row, int column) const { return UnpackCell(GetCellWord(row, column)).hotspot; }
int CContentMap::GetCellRedirector(int row, int column) const {
    return UnpackCell(GetCellWord(row, column)).redirector;
}

void CContentMap::GetCellAt(int x, int y, CContentCell* out) const {
    if (out) *out = CellAt(x, y);
}

// Every query by world point ends here. The index needs no second clamp because WorldToCell has
// already limited both parts.
CContentCell CContentMap::CellAt(int x, int y) const {
    int row, column;
    WorldToCell(x, y, &row, &column);
    return UnpackCell(cells_[row * kCells + column]);
}

bool CContentMap::IsBlocked(int x, int y) const { return CellAt(x, y).blocking; }
int CContentMap::GetMaterial(int x, int y) const { return CellAt(x, y).material; }
int CContentMap::GetObject(int x, int y) const { return CellAt(x, y).object; }
int CContentMap::GetHotspot(int x, int y) const { return CellAt(x, y).hotspot; }
int CContentMap::GetRedirector(int x, int y) const { return CellAt(x, y).redirector; }

// Stricter than !IsBlocked: a cell that belongs to any object fails even when it does not block. A
// point off the map gets the answer of the nearest edge cell, and on a cleared map every point is
// walkable.
bool CContentMap::IsWalkable(int x, int y) const {
    const CContentCell c = CellAt(x, y);
    return !c.blocking && c.object == eObject_None && c.material != eMaterial_DeepWater;
}

// Collects matching cells up to a limit and picks one of them at random. The scan stops at the
// limit, so for an object with more than 1024 free cells only those found first, nearest the
// bottom, can be picked.
void CContentMap::FindRandomCellOfObject(ruaPoint* out, int object) const {
    if (!out) return;
    // Asked without creating the game object: a map can be searched before it exists.
    const CGame* game = dynamic_cast<const CGame*>(ruaGame::Get());
    const bool bulk = game && game->GetBulkStepFlag() != 0;
    const int limit = bulk ? kRandomCandidatesInBulkStep : kRandomCandidates;
    // In a bulk step only the odd columns 255, 253 and so on down to 1 are looked at, so an object
    // whose free cells all lie in even columns counts as not found.
    const int columnStep = bulk ? 2 : 1;
    // Scanned from the bottom-right; row 0 and column 0 never take part.
    uint16_t found[kRandomCandidates];
    // The limit must never exceed the size of found. A cell number fits 16 bits, the highest being
    // 255 * 256 + 255 = 65535.
    int count = 0;
    for (int row = kCells - 1; row >= 1 && count < limit; --row) {
        for (int column = kCells - 1; column >= 1 && count < limit; column -= columnStep) {
            CContentCell c = UnpackCell(cells_[row * kCells + column]);
            if (c.object == object && !c.blocking) found[count++] = uint16_t(row * kCells + column);
        }
    }
    if (count == 0) {
        *out = {0, 0};
        // (0, 0) cannot be mistaken for a hit, since the smallest point a found cell can give is
        // (8, 8).
        return;
    }
    int pick = found[randN(count)];
    CellToWorld(pick / kCells, pick % kCells, out);
}

// Tests the current point before moving, so a start that is already free comes back unchanged. A
// start off the map is judged once by its edge cell and can succeed there.
bool CContentMap::FindFreeSpot(ruaPoint* out, int x, int y, int direction, bool allowDeepWater) const {
    int px = x, py = y;
    for (int step = 0;; ++step) {
        const CContentCell c = CellAt(px, py);
        if (!c.blocking && (allowDeepWater || c.material != eMaterial_DeepWater)) {
            if (out) *out = {px, py};
            return true;
        }
        // Off the map every point reads an edge cell again, so searching on
        // would never find anything new.
        if (step == kMaxFreeSpotSteps || !IsOnMap(px, py)) break;
        switch (direction) {
        case kNorth: py -= 2; break;
        case kEast: px += 2; break;
        case kSouth: py += 2; break;
        case kWest: px -= 2; break;
        default:
            // Each axis closes in on the nudge point by itself and then swings around it, for
            // example 795, 793, 795. If the ground there is blocked, only the step limit ends the
            // search.
            px += px < kNudgeX ? 2 : -2;
            py += py < kNudgeY ? 2 : -2;
            break;
        }
        // Checked right after the move, so a point that has just left the map is not judged by the
        // edge cell it would read.
        if (!IsOnMap(px, py)) break;
    }
    if (out) *out = {x, y};
    return false;
}

// Visits all cells and compares the 7-bit object field, so an id outside 0..127 matches nothing.
// Object 0 matches the cells that belong to no object. The version rises once per call, even when
// no cell matched.
template <typename F>
void CContentMap::ForObject(int object, F f) {
    for (uint32_t& w : cells_) {
        if (int(w >> kObjectShift & kFieldMask) == object) f(w);
    }
    ++version_;
}

void CContentMap::SetObjectBlocking(int object, bool blocking) {
    ForObject(object, [&](uint32_t& w) { w = (w & ~kBlockingBit) | (blocking ? kBlockingBit : 0u); });
}

// Clears the field before setting it, because an OR alone would mix the old and new material bits.
// The other bits of the word stay as they were.
void CContentMap::SetObjectMaterial(int object, int material) {
    const uint32_t field = kMaterialMask << kMaterialShift;
    ForObject(object, [&](uint32_t& w) { w = (w & ~field) | (uint32_t(material) & kMaterialMask) << kMaterialShift; });
}

void CContentMap::SetObjectHotspot(int object, int hotspot) {
    const uint32_t field = kFieldMask << kHotspotShift;
    ForObject(object, [&](uint32_t& w) { w = (w & ~field) | (uint32_t(hotspot) & kFieldMask) << kHotspotShift; });
}

void CContentMap::SetObjectFields(int object, const CContentCell& values, bool setBlocking, bool setMaterial,
                                  bool setHotspot, bool setRedirector) {
    // The object is packed back unchanged, so the cells still belong to the same object and a
    // later call finds them again.
    ForObject(object, [&](uint32_t& w) {
        CContentCell c = UnpackCell(w);
        if (setBlocking) c.blocking = values.blocking;
        if (setMaterial) c.material = values.material;
        if (setHotspot) c.hotspot = values.hotspot;
        if (setRedirector) c.redirector = values.redirector;
        w = PackCell(c.blocking, c.material, c.object, c.hotspot, c.redirector);
    });
}

// Both corners are clamped to the map first, so a rectangle wholly beyond the right edge still
// covers cells of column 255. From (10, 10) to (20, 20) it covers rows and columns 1 to 2, four
// cells in all. The version rises even when nothing is selected.
template <typename F>
void CContentMap::ForRect(int x1, int y1, int x2, int y2, F f) {
    int r1, c1, r2, c2;
    WorldToCell(x1, y1, &r1, &c1);
    WorldToCell(x2, y2, &r2, &c2);
    for (int row = r1; row <= r2; ++row) {
        for (int column = c1; column <= c2; ++column) f(cells_[row * kCells + column]);
    }
    ++version_;
}

// Packs the word once and overwrites whole cells, so all five fields are replaced; SetRectFields
// is the one that keeps fields.
void CContentMap::FillRect(int x1, int y1, int x2, int y2, bool blocking, int material, int object, int hotspot,
                           int redirector) {
    const uint32_t word = PackCell(blocking, material, object, hotspot, redirector);
    ForRect(x1, y1, x2, y2, [&](uint32_t& w) { w = word; });
}

void CContentMap::SetRectFields(int x1, int y1, int x2, int y2, const CContentCell& values, bool setBlocking,
                                bool setMaterial, bool setObject, bool setHotspot, bool setRedirector) {
    ForRect(x1, y1, x2, y2, [&](uint32_t& w) {
        CContentCell c = UnpackCell(w);
        if (setBlocking) c.blocking = values.blocking;
        if (setMaterial) c.material = values.material;
        // Unlike the edits by object, this one can move cells from one object to another.
        if (setObject) c.object = values.object;
        if (setHotspot) c.hotspot = values.hotspot;
        if (setRedirector) c.redirector = values.redirector;
        w = PackCell(c.blocking, c.material, c.object, c.hotspot, c.redirector);
    });
}

// The tints of the chosen layers are added up per cell: blocking rock with both layers shown has
// red 0.5 + 0.2 = 0.7.
void CContentMap::DrawDebug(bool showBlocking, bool showMaterial, bool showObject, bool showHotspot,
                            bool showRedirector, float opacity) const {
    ruaDisplay* display = ruaDisplay::Get();
    if (!display) return;
    struct Tint {
        float r, g, b;
    };
    static constexpr Tint kMaterialTint[eMaterial_Count] = {
        {0.0f, 0.0f, 0.0f},      // None
        {0.5f, 0.375f, 0.1875f}, // Soil
        {0.0f, 0.5f, 0.0f},      // Grass
        {0.5f, 0.5f, 0.0f},      // Sand
        {0.0f, 0.0f, 0.75f},     // Shallow Water
        {0.0f, 0.0f, 0.25f},     // Deep Water
        {0.2f, 0.2f, 0.2f},      // Rock
        {0.5f, 0.5f, 0.5f},      // Interior
    };
    const ruaPoint camera = CCamera::GetInstance().GetPosition();
    const int width = display->GetWidth();
    const int height = display->GetHeight();
    for (int row = 0; row < kCells; ++row) {
        const int top = row * kCellSize - camera.y;
        // Skips rows wholly outside the view, as the column test below does for columns. With the
        // camera at x = 100, column 11 ends at -4 and is skipped, while column 12 ends at 4 and is
        // drawn.
        if (top + kCellSize <= 0 || top >= height) continue;
        for (int column = 0; column < kCells; ++column) {
            const int left = column * kCellSize - camera.x;
            if (left + kCellSize <= 0 || left >= width) continue;
            const CContentCell c = UnpackCell(cells_[row * kCells + column]);
            float r = 0.0f, g = 0.0f, b = 0.0f;
            if (showBlocking && c.blocking) r += 0.5f;
            if (showMaterial) {
                // The material is 3 bits wide, so it always lies within the table's eight entries.
                const Tint& t = kMaterialTint[c.material];
                r += t.r;
                g += t.g;
                b += t.b;
            }
            if (showObject && c.object != 0) {
                r += 0.6f;
                g += 0.6f;
                b += 0.6f;
            }
            if (showHotspot && c.hotspot != 0) {
                r += 0.75f;
                g += 0.75f;
            }
            if (showRedirector && c.redirector != 0) {
                r += 0.75f;
                b += 0.75f;
            }
            // A cell with no tint is left out, since filling it would paint black over the world.
            if (r == 0.0f && g == 0.0f && b == 0.0f) continue;
            // Inset by one pixel on each side, which keeps neighbouring cells visibly apart.
            display->FillRect(ruaRect(left + 1, top + 1, left + kCellSize - 1, top + kCellSize - 1), r, g, b,
                              opacity);
        }
    }
}

// Trailing bytes that do not fill a cell are dropped: 10 bytes replace two cells and leave the
// rest alone. Bytes beyond the last cell are ignored.
void CContentMap::LoadBytes(const uint8_t* data, size_t size) {
    if (!data) return;
    ByteReader in(data, size);
    const size_t whole = size / 4 < size_t(kCellCount) ? size / 4 : size_t(kCellCount);
    for (size_t i = 0; i < whole; ++i) cells_[i] = in.U32(i * 4);
    ++version_;
}

void CContentMap::LoadFile(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return;
    std::vector<uint8_t> bytes(kFileBytes);
    const size_t n = std::fread(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    // Passes the count actually read, not the buffer size, so the zeros behind a short file do not
    // wipe the remaining cells.
    LoadBytes(bytes.data(), n);
}

// Builds the whole file in memory first, and the file is written only if the writer took every
// word.
bool CContentMap::SaveFile(const std::string& path, int* error) const {
    std::vector<uint8_t> bytes(kFileBytes);
    ByteWriter out(bytes.data(), bytes.size());
    for (size_t i = 0; i < size_t(kCellCount); ++i) out.U32(i * 4, cells_[i]);
    const plat::WritePiece piece{bytes.data(), bytes.size()};
    return out.Ok() && plat::WriteFileAtomic(path, &piece, 1, error);
}

void CContentMap::Load() {
    ruaGame* game = ruaGame::Get();
    if (game) LoadFile(game->GetAssetPath(kFileName));
}

// Without a game object there is no assets path: the result is false and *error is left untouched.
bool CContentMap::Save(int* error) const {
    ruaGame* game = ruaGame::Get();
    return game && SaveFile(game->GetAssetPath(kFileName), error);
}

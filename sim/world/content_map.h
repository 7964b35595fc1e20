#pragma once
// What is where on the island. The 2048 x 2048 pixel world is split into
// 256 x 256 cells of 8 x 8 pixels; each cell says whether it blocks walking,
// its ground material, the object it belongs to, the hotspot a drop there
// triggers and the redirector that takes over a villager walking over it.
// Everything that moves on the island asks it by world point.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/types.h"

// Ground materials.
enum MaterialId : int32_t {
    eMaterial_None = 0,
    eMaterial_Soil = 1,
    eMaterial_Grass = 2,
    eMaterial_Sand = 3,
    eMaterial_ShallowWater = 4,
    eMaterial_DeepWater = 5,
    eMaterial_Rock = 6,
    eMaterial_Interior = 7,
    eMaterial_Count = 8
};

// The island's objects; a cell belongs to at most one.
enum ObjectId : int32_t {
    eObject_None = 0,
    eObject_Fireplace = 1,
    eObject_Hut = 2,
    eObject_ScienceHut = 3,
    eObject_Vines = 4,
    eObject_Bath = 5,
    eObject_Puddle = 6,
    eObject_AlchemyLab = 7,
    eObject_BrokenLift = 8,
    eObject_RainLiftPlatform = 9,
    eObject_AlchemyPot = 10,
    eObject_AlchemyTable = 11,
    eObject_StatuePath = 12,
    eObject_Firewood = 13,
    eObject_Foodbin = 14,
    eObject_Fire = 15,
    eObject_House1Site = 16,
    eObject_House2Site = 17,
    eObject_House3Site = 18,
    eObject_House1 = 19,
    eObject_House2 = 20,
    eObject_House3 = 21,
    eObject_Tree1 = 22,
    eObject_Tree2 = 23,
    eObject_Tree3 = 24,
    eObject_ResearchTable = 25,
    eObject_ResearchEquipment = 26,
    eObject_AudienceNorth = 27,
    eObject_AudienceCenter = 28,
    eObject_AudienceSouth = 29,
    eObject_Honey = 30,
    eObject_BeeHive = 31,
    eObject_VillageCenter = 32,
    eObject_DiskRoomLid = 33,
    eObject_Ruins = 34,
    eObject_StonePile = 35,
    eObject_SunRoomDoor = 36,
    eObject_KeyJump = 37,
    eObject_ClothingHutSite = 38,
    eObject_HospitalSite = 39,
    eObject_ClothingHut = 40,
    eObject_Hospital = 41,
    eObject_Ocean = 42,
    eObject_Herb6 = 43,
    eObject_Herb7 = 44,
    eObject_AtFireNW = 45,
    eObject_AtFireSE = 46,
    eObject_DivingPlatform = 47,
    eObject_RosterOfTheDead = 48,
    eObject_LeafPile = 49,
    eObject_AromatherapyHerb = 50,
    eObject_Clam = 51,
    eObject_Count = 52
};

// One cell, unpacked.
struct CContentCell {
    bool blocking = false;
    int32_t material = 0;
    int32_t object = 0;
    int32_t hotspot = 0;
    int32_t redirector = 0;
};

class CContentMap {
public:
    static constexpr int kCells = 256;              // cells per side
    static constexpr int kCellCount = kCells * kCells;
    static constexpr int kCellSize = 8;             // world pixels per cell side
    static constexpr int kWorldSize = kCells * kCellSize;
    static constexpr size_t kFileBytes = size_t(kCellCount) * 4;
    static constexpr const char* kFileName = "cmap.dat";
    static_assert(kFileBytes == 262144);
    static_assert(kWorldSize == 2048);

    // The cell word: bit 0 blocking, bits 1-3 material, bits 4-10 always 0,
    // bits 11-17 object, 18-24 hotspot, 25-31 redirector.
    static constexpr uint32_t kBlockingBit = 0x1u;
    static constexpr int kMaterialShift = 1;
    static constexpr uint32_t kMaterialMask = 0x7u;
    static constexpr int kObjectShift = 11;
    static constexpr int kHotspotShift = 18;
    static constexpr int kRedirectorShift = 25;
    static constexpr uint32_t kFieldMask = 0x7fu;

    // Where a villager on blocked ground is pushed when no direction is given.
    static constexpr int kNudgeX = 795;
    static constexpr int kNudgeY = 1500;
    // A free-spot search gives up after this many 2-pixel steps.
    static constexpr int kMaxFreeSpotSteps = 2048;
    // Candidates of a random-cell search; a catch-up of time away takes only a few.
    static constexpr int kRandomCandidates = 1024;
    static constexpr int kRandomCandidatesInBulkStep = 2;

    static CContentMap& GetInstance();

    // Every cell 0: open ground of no material, nothing on it.
    CContentMap();

    static uint32_t PackCell(bool blocking, int material, int object, int hotspot, int redirector);
    static CContentCell UnpackCell(uint32_t word);

    // row = y / 8 and column = x / 8 (truncating toward zero), each clamped
    // to 0..255, so every point, on or off the map, names a cell.
    static void WorldToCell(int x, int y, int* row, int* column);
    // The cell's top-left pixel.
    static void CellToWorld(int row, int column, ruaPoint* out);

    // Rows and columns outside 0..255 read the nearest edge cell.
    void GetCell(int row, int column, CContentCell* out) const;
    // Blocking stored as 0/1, material masked to 3 bits, the ids to 7 bits.
    void SetCell(int row, int column, bool blocking, int material, int object, int hotspot, int redirector);
    bool IsCellBlocked(int row, int column) const;
    int GetCellMaterial(int row, int column) const;
    int GetCellObject(int row, int column) const;
    int GetCellHotspot(int row, int column) const;
    int GetCellRedirector(int row, int column) const;
    // The packed word (what the file holds), for readers that scan many cells.
    uint32_t GetCellWord(int row, int column) const { return cells_[Index(row, column)]; }
    const uint32_t* Words() const { return cells_; }
    // Grows with every edit of any cell (and every load or clear), so a
    // reader can keep what it worked out from the cells while it stays put.
    uint32_t GetVersion() const { return version_; }

    // By world point.
    void GetCellAt(int x, int y, CContentCell* out) const;
    bool IsBlocked(int x, int y) const;
    int GetMaterial(int x, int y) const;
    int GetObject(int x, int y) const;
    int GetHotspot(int x, int y) const;
    int GetRedirector(int x, int y) const;
    // Free ground with nothing on it, not deep water: where collectables
    // appear and creatures land.
    bool IsWalkable(int x, int y) const;

    // The top-left pixel of a random unblocked cell of the object, never in
    // row 0 or column 0; (0, 0) when there is none.
    void FindRandomCellOfObject(ruaPoint* out, int object) const;
    // Moves (x, y) 2 pixels at a time (direction 4 up, 5 right, 6 down,
    // 7 left, anything else toward the nudge point) until its cell does not
    // block and, unless allowed, is not deep water. Gives up (out = (x, y),
    // false) when the point would leave the map or after 2048 steps.
    bool FindFreeSpot(ruaPoint* out, int x, int y, int direction, bool allowDeepWater) const;

    // Rewrite one field of every cell of the object.
    void SetObjectBlocking(int object, bool blocking);
    void SetObjectMaterial(int object, int material);
    void SetObjectHotspot(int object, int hotspot);
    // Rewrites the flagged fields of every cell of the object; the object
    // field itself never changes.
    void SetObjectFields(int object, const CContentCell& values, bool setBlocking, bool setMaterial,
                         bool setHotspot, bool setRedirector);

    // The editor's rectangles: from the cell of (x1, y1) to the cell of
    // (x2, y2), both inclusive and ascending, so a second corner above or left
    // of the first selects nothing.
    void FillRect(int x1, int y1, int x2, int y2, bool blocking, int material, int object, int hotspot,
                  int redirector);
    void SetRectFields(int x1, int y1, int x2, int y2, const CContentCell& values, bool setBlocking,
                       bool setMaterial, bool setObject, bool setHotspot, bool setRedirector);
    // Tints every cell by the layers asked for, over the camera's view.
    void DrawDebug(bool showBlocking, bool showMaterial, bool showObject, bool showHotspot, bool showRedirector,
                   float opacity) const;

    // "cmap.dat" of the assets folder. A missing file leaves the cells as
    // they are; a short one replaces only the whole cells it holds.
    void Load();
    // Writes "cmap.dat" of the assets folder as one whole-file replace; on
    // failure *error (when given) holds the errno of the step that failed.
    bool Save(int* error = nullptr) const;
    void LoadFile(const std::string& path);
    bool SaveFile(const std::string& path, int* error = nullptr) const;
    // The file's bytes into the cells (whole cells only, at most 65536).
    void LoadBytes(const uint8_t* data, size_t size);
    // All cells back to 0.
    void Clear();

private:
    static int Index(int row, int column);
    CContentCell CellAt(int x, int y) const;
    // Runs f(word&) over the cells of the editor rectangle.
    template <typename F>
    void ForRect(int x1, int y1, int x2, int y2, F f);
    template <typename F>
    void ForObject(int object, F f);

    uint32_t cells_[kCellCount];
    uint32_t version_ = 0;
};

// The names the developer tools show and write: by id, nullptr outside the table.
const char* GetMaterialName(int material);
const char* GetObjectName(int object);
const char* GetObjectEnumName(int object);

#pragma once
// The parts of the island picture that follow the village's progress: the
// bath damaged, under scaffolding or filled, the hospital as it grows, the
// food bin filling up, the puddle on wet ground, the chief's robe waiting at
// the amphitheatre and the trophies of the finished collections. They are
// image stamps at fixed world points, laid straight over the map tiles and
// under every sprite, and rebuilt from the village's state whenever it may
// have changed. The overlays also hold the one highlight marker that a hint
// bubble sets to point at a place of the map.
#include <cstdint>

#include "engine/types.h"

class ruaImage;
class ruaImageGrid;

class CMapOverlays {
public:
    static constexpr int kMaxStamps = 256;

    struct Stamp {
        bool inUse = false;
        ruaPoint position;  // world pixels
        ruaImageGrid* image = nullptr;
        int32_t frame = -1;  // -1: the whole image
    };

    // The stamp pictures, by their place in the picture list.
    enum Picture {
        ePicture_Scaffolding,
        ePicture_BathDamaged,
        ePicture_BathFilled,
        ePicture_Hospital,
        ePicture_Puddle,
        ePicture_FoodBin,
        ePicture_Robe,
        ePicture_Trophies,
        ePicture_Count
    };

    // Made on first use and kept to the end of the program.
    static CMapOverlays& GetInstance();

    // A new game's stamps: Clear, then Rebuild.
    void Reset();
    // Takes the stamp pictures from the image table (all as grids).
    void LoadImages();
    // Forgets the pictures, which the image manager owns and frees, and the
    // stamps made of them.
    void FreeImages();

    // Every stamp free.
    void Clear();
    // The first free stamp shows the whole image, or one frame of it; both
    // do nothing when all 256 are in use.
    void AddStamp(ruaImageGrid* image, int x, int y);
    void AddFrameStamp(ruaImageGrid* image, int x, int y, int frame);
    // Clear, then the stamps of the village's state now: trophies, the bath
    // and its scaffolding, the hospital, the puddle, the robe, the food bin.
    void Rebuild();

    // Over the map tiles of the game screen's view, before its draw queue.
    void Draw();
    // The overview map: every stamp scaled by scale, offset by (x, y).
    void DrawScaled(int x, int y, float scale);

    void SetMarker(ruaImage* image, int x, int y);
    void ClearMarker();
    // After the draw queue, in map coordinates; nothing while no image is set.
    void DrawMarker();

    // The stamps in use: indexes 0 to GetStampCount() - 1.
    int GetStampCount() const;
    const Stamp& GetStamp(int i) const { return stamps_[i < 0 || i >= kMaxStamps ? 0 : i]; }
    ruaImageGrid* GetPicture(int picture) const {
        return picture >= 0 && picture < ePicture_Count ? pictures_[picture] : nullptr;
    }
    ruaImage* GetMarkerImage() const { return markerImage_; }
    ruaPoint GetMarkerPosition() const { return markerPosition_; }

private:
    CMapOverlays() = default;
    void Add(ruaImageGrid* image, int x, int y, int frame);

    Stamp stamps_[kMaxStamps];
    ruaImageGrid* pictures_[ePicture_Count] = {};
    ruaImage* markerImage_ = nullptr;
    ruaPoint markerPosition_;
};

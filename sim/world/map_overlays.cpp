/*
 * Turns the state of the village into a list of picture stamps and draws them over the ground.
 * Rebuild empties the list and fills it from collections, puzzles, research, weather, the chief
 * and the food store, so a change shows only after the next Rebuild. Add takes the first free
 * entry, which keeps the used ones packed at the front; the draw loops and GetStampCount rely on
 * that and stop at the first free one. LoadImages has to come before Rebuild, since stamps copy
 * the picture pointers and those with null are skipped.
 */
#include "sim/world/map_overlays.h"

#include "engine/display.h"
#include "engine/image.h"
#include "game/camera.h"
#include "game/food_store.h"
#include "game/image_manager.h"
#include "game/research_levels.h"
#include "sim/progress/collections.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/weather.h"

namespace {

// The order must match the Picture enum, which indexes this list: entry 4, for example, is
// ePicture_Puddle.
constexpr ImageId kPictureIds[CMapOverlays::ePicture_Count] = {
    eImage_Scaffolding, eImage_MapBathDamage, eImage_MapBathFilled,       eImage_MapHospitalStates,
    eImage_Amppuddle,   eImage_MapFoodbin,    eImage_Cape,                eImage_CollectablesSmall,
};

// The finished collections' trophies, by the collection's first item.
struct Trophy {
    // The frame is listed on its own, not worked out from baseId: 52 goes with frame 9 but 64 with
    // frame 23.
    int baseId;
    int frame;
    ruaPoint at;
};
constexpr Trophy kTrophies[] = {
    {52, 9, {439, 1145}},   // turtle shells
    {64, 23, {474, 1140}},  // coral
    {88, 42, {507, 1132}},  // feathers
    {76, 24, {544, 1129}},  // tablet
};

constexpr ruaPoint kBathDamaged{314, 1885};
constexpr ruaPoint kBathFilled{234, 1755};
constexpr ruaPoint kFirstScaffold{300, 1940};
constexpr ruaPoint kSecondScaffold{400, 1950};
constexpr ruaPoint kHospital{1076, 1439};
constexpr ruaPoint kPuddle{461, 601};
constexpr ruaPoint kRobe{478, 562};
constexpr ruaPoint kFoodBin{1084, 1137};
// The puddle shows once the island is wetter than this.
constexpr int kPuddleWetness = 50;

// Each limit belongs to the fuller picture: 149 gives frame 0, 150 gives frame 1 and 4000 gives
// frame 4.
int FoodBinFrame(int food) {
    if (food < 150) return 0;
    if (food < 1000) return 1;
    if (food < 2500) return 2;
    if (food < 4000) return 3;
    return 4;
}

}  // namespace

CMapOverlays& CMapOverlays::GetInstance() {
    static CMapOverlays overlays;
    return overlays;
}

void CMapOverlays::Reset() {
    Clear();
    Rebuild();
}

void CMapOverlays::LoadImages() {
    CImageManager* images = CImageManager::GetInstance();
    for (int i = 0; i < ePicture_Count; ++i) pictures_[i] = images->GetGrid(kPictureIds[i]);
}

void CMapOverlays::FreeImages() {
    for (ruaImageGrid*& p : pictures_) p = nullptr;
    // Stamps hold their own copies of the picture pointers, which would dangle once the image
    // manager frees the pictures.
    Clear();
}

void CMapOverlays::Clear() {
    for (Stamp& s : stamps_) s = Stamp();
}

// Searching from the start also fixes the drawing order: after a Clear, stamps added later have
// higher indexes and lie on top of earlier ones.
void CMapOverlays::Add(ruaImageGrid* image, int x, int y, int frame) {
    for (Stamp& s : stamps_) {
        if (s.inUse) continue;
        s.inUse = true;
        s.position = ruaPoint(x, y);
        s.image = image;
        s.frame = frame;
        return;
    }
}

void CMapOverlays::AddStamp(ruaImageGrid* image, int x, int y) { Add(image, x, y, -1); }

void CMapOverlays::AddFrameStamp(ruaImageGrid* image, int x, int y, int frame) { Add(image, x, y, frame); }

void CMapOverlays::Rebuild() {
    Clear();
    const CCollections& collections = CCollections::GetInstance();
    for (const Trophy& t : kTrophies)
        if (collections.IsCollectionComplete(t.baseId))
            AddFrameStamp(pictures_[ePicture_Trophies], t.at.x, t.at.y, t.frame);

    const CPuzzleManager& puzzles = CPuzzleManager::GetInstance();
    if (!puzzles.IsComplete(ePuzzle_AncientBath)) {
        AddStamp(pictures_[ePicture_BathDamaged], kBathDamaged.x, kBathDamaged.y);
        // The scaffolds overlap in time: 30 percent shows the first, 60 both, 90 the second. At 0,
        // or from 95 on, the damaged bath stands without either. They are added after the bath so
        // that they lie over it.
        const int percent = puzzles.GetPercent(ePuzzle_AncientBath);
        if (percent > 0 && percent < 85) AddStamp(pictures_[ePicture_Scaffolding], kFirstScaffold.x, kFirstScaffold.y);
        if (percent > 50 && percent < 95)
            AddStamp(pictures_[ePicture_Scaffolding], kSecondScaffold.x, kSecondScaffold.y);
    } else {
        AddStamp(pictures_[ePicture_BathFilled], kBathFilled.x, kBathFilled.y);
    }

    const int medicine = CResearchLevels::GetInstance().GetLevel(CResearchLevels::eMedicine);
    // Levels 1 to 3 give frames 0 to 2; at any other level no hospital stamp is made.
    if (medicine >= 1 && medicine <= 3)
        AddFrameStamp(pictures_[ePicture_Hospital], kHospital.x, kHospital.y, medicine - 1);

    if (CWeather::GetInstance().GetWetness() > kPuddleWetness) AddStamp(pictures_[ePicture_Puddle], kPuddle.x, kPuddle.y);

    if (!CVillagerManager::GetInstance().HasChief()) AddStamp(pictures_[ePicture_Robe], kRobe.x, kRobe.y);

    // Added on every Rebuild, so an empty store still shows its bin, with frame 0.
    AddFrameStamp(pictures_[ePicture_FoodBin], kFoodBin.x, kFoodBin.y,
                  FoodBinFrame(CFoodStore::GetInstance().GetTotal()));
}

int CMapOverlays::GetStampCount() const {
    int n = 0;
    while (n < kMaxStamps && stamps_[n].inUse) ++n;
    return n;
}

void CMapOverlays::Draw() {
    ruaDisplay* display = ruaDisplay::Get();
    if (!display) return;
    const ruaPoint camera = CCamera::GetInstance().GetPosition();
    for (const Stamp& s : stamps_) {
        // A free entry ends the list, whereas a used one without a picture is only skipped, as
        // others may follow it.
        if (!s.inUse) break;
        if (!s.image) continue;
        const int x = s.position.x - camera.x, y = s.position.y - camera.y;
        if (s.frame == -1)
            display->DrawImage(s.image, x, y);
        else
            display->DrawGridFrame(s.image, x, y, s.frame);
    }
}

void CMapOverlays::DrawScaled(int x, int y, float scale) {
    ruaDisplay* display = ruaDisplay::Get();
    if (!display) return;
    // World points shrink by scale and are then moved by (x, y), fractions dropped: at scale 0.5
    // the food bin's x of 1084 becomes 542 + x. The size goes to the display as a percentage, here
    // 50.
    const int percent = static_cast<int>(100.0f * scale);
    for (const Stamp& s : stamps_) {
        if (!s.inUse) break;
        if (!s.image) continue;
        const int sx = static_cast<int>(static_cast<float>(s.position.x) * scale) + x;
        const int sy = static_cast<int>(static_cast<float>(s.position.y) * scale) + y;
        // This call always takes a frame number, so a whole-image stamp is drawn as frame 0.
        display->DrawGridFrameScaled(s.image, sx, sy, s.frame == -1 ? 0 : s.frame, percent, false);
    }
}

// There is one marker, so a new call replaces the last. The point is in world pixels, and
// DrawMarker subtracts the camera each time, which keeps it fixed to the map as the view moves.
void CMapOverlays::SetMarker(ruaImage* image, int x, int y) {
    markerImage_ = image;
    markerPosition_ = ruaPoint(x, y);
}

void CMapOverlays::ClearMarker() { markerImage_ = nullptr; }

void CMapOverlays::DrawMarker() {
    ruaDisplay* display = ruaDisplay::Get();
    if (!display || !markerImage_) return;
    const ruaPoint camera = CCamera::GetInstance().GetPosition();
    display->DrawImage(markerImage_, markerPosition_.x - camera.x, markerPosition_.y - camera.y);
}

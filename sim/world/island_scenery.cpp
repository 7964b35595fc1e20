/*
 * Ties the island's fixed sprites, sounds and chance effects to the progress of the game. Making
 * the instance registers DrawQueued with the draw queue and starts listening to research.
 * QueueDraw then decides from puzzles and research which items are shown, and the queue comes back
 * through DrawQueued to DrawItem, which picks picture and frame. The picture pointers are null
 * until LoadImages has run. SetUpWorld places what lasts, while UpdateAmbience adds particles that
 * end by themselves.
 */
#include "sim/world/island_scenery.h"

#include "engine/game.h"
#include "game/draw_queue.h"
#include "game/game_speed.h"
#include "game/image_manager.h"
#include "game/sound_table.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/world/content_map.h"
#include "sim/world/map_overlays.h"
#include "sim/world/particles.h"
#include "sim/world/sharks.h"
#include "sim/world/sound_sources.h"
#include "sim/world/weather.h"

namespace {

// One row of the ambience table, handed field by field to CSoundSources::Add. The two looped rows,
// ocean and creek, carry a chance of 0.
struct AmbientSound {
    int sound;
    int kind;
    ruaPoint at;
    float chance;  // percent per frame
    float volume;
};
constexpr AmbientSound kAmbience[CIslandScenery::kAmbientSounds] = {
    {eSound_BIRD1, eSource_Random, {1200, 20}, 0.8f, 0.8f},
    {eSound_Bird2b, eSource_Random, {20, 20}, 0.8f, 1.0f},
    {eSound_Bird3, eSource_Random, {500, 20}, 0.8f, 1.0f},
    {eSound_Bird5b, eSource_Random, {1200, 20}, 0.8f, 1.0f},
    {eSound_Bird7, eSource_Random, {700, 20}, 0.8f, 1.0f},
    {eSound_OCEAN, eSource_Looped, {580, 180}, 0.0f, 0.2f},
    {eSound_TinyChime, eSource_Random, {1600, 1200}, 0.1f, 1.0f},
    {eSound_ChimesMysterious, eSource_Random, {1600, 1200}, 0.1f, 1.0f},
    {eSound_Chimes1, eSource_Random, {1600, 300}, 0.1f, 1.0f},
    {eSound_Creek, eSource_Looped, {170, 750}, 0.0f, 0.6f},
};
constexpr ruaPoint kWaterfalls[] = {{70, 662}, {207, 714}};
constexpr int kWaterfallLayer = 5;
constexpr ruaPoint kSharkStarts[] = {{1150, 50}, {1250, 50}, {1350, 50}};

// The ambience: a chance in 1000 per frame, then one for each kind.
constexpr int kAmbienceChance = 50;
// In percent, but rolled only after the 50 in 1000 roll has succeeded: petals come in 5% of 5% of
// the frames, about one frame in 400.
constexpr int kPetalChance = 5;
constexpr int kPetalKind = 10;
constexpr int kPetalLayer = 6;
constexpr int kReefFishChance = 45;
constexpr int kFirstReefFish = 22;
constexpr int kReefFishLayer = 0;
constexpr int kGlintKind = 2;

constexpr ruaPoint kAlchemyLab{225, 1220};
constexpr ruaPoint kCanopy{0, 0};
constexpr ruaPoint kDoor{580, 164};
constexpr ruaPoint kDoorFrame{486, 172};
constexpr ruaPoint kMagicHerb{50, 1360};
constexpr ruaPoint kNatureHerb{120, 1205};
constexpr ruaPoint kTreeOverhang{1542, 638};
constexpr ruaPoint kScienceLab{425, 1140};
// The door's keys, each where it hangs once its puzzle has found it; its
// frame is its place in this list.
constexpr struct {
    int puzzle;
    ruaPoint at;
} kKeys[] = {{ePuzzle_AshKey, {580, 203}}, {ePuzzle_CliffKey, {596, 179}}, {ePuzzle_ClamKey, {615, 193}}};
constexpr int kLabFrames = 3;

// The herbs that a research level opens, and their hotspots.
constexpr int kHerbLevel = 2;
constexpr int kHotspotHerb6 = 30;
constexpr int kHotspotHerb7 = 31;

// The puddle's ground turns to water at this wetness.
constexpr int kPuddleWaterWetness = 51;

// Plain function for the draw queue to call; the second argument is ignored.
void DrawQueued(int item, bool) { CIslandScenery::GetInstance().DrawItem(item); }

}  // namespace

CIslandScenery& CIslandScenery::GetInstance() {
    static CIslandScenery scenery;
    return scenery;
}

CIslandScenery::CIslandScenery() {
    // The drawer is registered here because QueueDraw is a member: the instance, and with it the
    // drawer, exists before the first scenery item can be queued.
    CDrawQueue::GetInstance().SetDrawer(eDraw_Scenery, DrawQueued);
    CResearchLevels::GetInstance().AddListener(this);
}

// Leaves the listener list so that it keeps no pointer to a destroyed object.
CIslandScenery::~CIslandScenery() { CResearchLevels::GetInstance().RemoveListener(this); }

void CIslandScenery::LoadImages() {
    CImageManager* images = CImageManager::GetInstance();
    alchemyLab_ = images->GetGrid(eImage_AlchemyLab);
    canopy_ = images->GetImage(eImage_Canopy);
    door_ = images->GetImage(eImage_Door);
    doorFrame_ = images->GetImage(eImage_Doorframe);
    doorKeys_ = images->GetGrid(eImage_DoorKeysSmall);
    magicHerb_ = images->GetImage(eImage_HerbMagic);
    natureHerb_ = images->GetImage(eImage_HerbNature);
    scienceLab_ = images->GetGrid(eImage_Sciencelab);
    treeOverhang_ = images->GetImage(eImage_TreeOverhang);
}

void CIslandScenery::FreeImages() {
    alchemyLab_ = doorKeys_ = scienceLab_ = nullptr;
    canopy_ = door_ = doorFrame_ = magicHerb_ = natureHerb_ = treeOverhang_ = nullptr;
}

void CIslandScenery::SetUpWorld() {
    CSoundSources& sounds = CSoundSources::GetInstance();
    // The same sound at the same point gives back the source already there.
    for (const AmbientSound& a : kAmbience) sounds.Add(a.sound, -1, a.kind, a.at.x, a.at.y, a.chance, a.volume);
    CParticles& particles = CParticles::GetInstance();
    // The waterfalls loop and never end by themselves, so the old ones must go first or each call
    // would stack another pair on the same points.
    particles.RemoveKind(kWaterfallKind);
    for (const ruaPoint& p : kWaterfalls)
        particles.Add(kWaterfallKind, p.x, p.y, 0, true, eMotion_None, kWaterfallLayer, false);
    for (const ruaPoint& p : kSharkStarts) CSharks::GetInstance().Add(p.x, p.y);
}

void CIslandScenery::UpdateAmbience() {
    // Passes in about one frame of 20. While paused the test stops before randN, so no random
    // number is used up.
    if (!CGameSpeed::GetInstance().IsPaused() && randN(1000) < kAmbienceChance) {
        CParticles& particles = CParticles::GetInstance();
        if (randN(100) < kPetalChance) {
            const int y = 1741 + randN(10);
            const int x = 248 + randN(300);
            particles.Add(kPetalKind, x, y, 2, false, eMotion_None, kPetalLayer, false);
        }
        // Rolled separately from the petals, so one frame can bring both, either or neither.
        if (randN(100) < kReefFishChance) {
            // Gives kind 22, 23 or 24, the same range that CParticles::ScatterReefFish looks for;
            // the two must change together.
            const int kind = kFirstReefFish + randN(3);
            const int y = 225 + randN(100);
            const int x = 1426 + randN(300);
            particles.Add(kind, x, y, 1, false, eMotion_None, kReefFishLayer, false);
        }
        const int weather = CWeather::GetInstance().GetKind();
        // Fair weather needs no second roll: each frame that passes the first roll asks for one
        // glint. Add may still refuse it when the slots open to that kind are full.
        if (weather == eWeather_Sunny || weather == eWeather_Cloudy) {
            const int y = 23 + randN(500);
            const int x = 1371 + randN(520);
            particles.AddSimple(kGlintKind, x, y);
        }
    }
    // The positional sounds follow the view also while time is stopped.
    CSoundSources::GetInstance().Update();
}

void CIslandScenery::UpdatePuddle() {
    CMapOverlays::GetInstance().Rebuild();
    // For whole numbers, 51 or more is the same test as the "more than 50" of the puddle stamp in
    // CMapOverlays::Rebuild. Keep the two in step, or the picture and the ground underfoot would
    // change at different times.
    const bool wet = CWeather::GetInstance().GetWetness() >= kPuddleWaterWetness;
    CContentMap::GetInstance().SetObjectMaterial(eObject_Puddle, wet ? eMaterial_ShallowWater : eMaterial_Rock);
}

void CIslandScenery::QueueDraw() {
    CDrawQueue& queue = CDrawQueue::GetInstance();
    // The last argument is 0 for every scenery item, where particles pass a y position, so among
    // these items only the layer differs.
    auto add = [&](int item, int layer) { queue.Add(eDraw_Scenery, item, layer, 0); };
    add(eItem_AlchemyLab, 3);
    // An unsolved door shows the door, canopy and keys; a solved one replaces all three with the
    // frame.
    if (!CPuzzleManager::GetInstance().IsComplete(ePuzzle_Door)) {
        add(eItem_Door, 3);
        add(eItem_Canopy, 7);
        // The keys are queued as one item even when none is found yet; DrawItem tests each key's
        // own puzzle.
        add(eItem_DoorKeys, 5);
    } else {
        add(eItem_DoorFrame, 7);
    }
    add(eItem_TreeOverhang, 7);
    add(eItem_ScienceLab, 3);
    const CResearchLevels& research = CResearchLevels::GetInstance();
    // Nature comes before Magic: with both at level 2 or above only the nature herb is drawn. The
    // Magic test "> 1" means the same level 2.
    if (research.GetLevel(CResearchLevels::eNature) >= kHerbLevel)
        add(eItem_NatureHerb, 5);
    else if (research.GetLevel(CResearchLevels::eMagic) > 1)
        add(eItem_MagicHerb, 5);
}

// Picks the frame from the parts still missing: 3 or more give frame 0, 2 or 1 give frame 1, and
// none gives frame 2.
int CIslandScenery::GetLabFrame() {
    // Loaded counters are not checked: nothing missing (or less) is the
    // finished lab.
    const int missing = CPuzzleManager::GetInstance().GetRemaining(ePuzzle_AlchemyLab);
    if (missing <= 0) return 2;
    return missing <= 2 ? 1 : 0;
}

// Levels 1 to 3 map to frames 0 to 2. Level 0, or one above 3, has no frame and gives -1.
int CIslandScenery::GetScienceLabFrame() {
    const int frame = CResearchLevels::GetInstance().GetLevel(CResearchLevels::eScience) - 1;
    return frame >= 0 && frame < kLabFrames ? frame : -1;
}

void CIslandScenery::DrawItem(int item) {
    CDrawQueue& queue = CDrawQueue::GetInstance();
    switch (item) {
    case eItem_AlchemyLab: queue.DrawFrame(alchemyLab_, kAlchemyLab.x, kAlchemyLab.y, GetLabFrame(), 1.0f); break;
    case eItem_Canopy: queue.DrawImage(canopy_, kCanopy.x, kCanopy.y, 1.0f); break;
    case eItem_Door: queue.DrawImage(door_, kDoor.x, kDoor.y, 1.0f); break;
    case eItem_DoorFrame: queue.DrawImage(doorFrame_, kDoorFrame.x, kDoorFrame.y, 1.0f); break;
    case eItem_DoorKeys:
        // The bound is the length of kKeys and has to grow with it; i serves both as the row and
        // as the picture frame.
        for (int i = 0; i < 3; ++i)
            if (CPuzzleManager::GetInstance().IsComplete(kKeys[i].puzzle))
                queue.DrawFrame(doorKeys_, kKeys[i].at.x, kKeys[i].at.y, i, 1.0f);
        break;
    case eItem_MagicHerb: queue.DrawImage(magicHerb_, kMagicHerb.x, kMagicHerb.y, 1.0f); break;
    case eItem_NatureHerb: queue.DrawImage(natureHerb_, kNatureHerb.x, kNatureHerb.y, 1.0f); break;
    case eItem_TreeOverhang: queue.DrawImage(treeOverhang_, kTreeOverhang.x, kTreeOverhang.y, 1.0f); break;
    case eItem_ScienceLab:
        // QueueDraw queues this item at every level, so the case without a lab has to be caught
        // here.
        if (int frame = GetScienceLabFrame(); frame != -1)
            queue.DrawFrame(scienceLab_, kScienceLab.x, kScienceLab.y, frame, 1.0f);
        break;
    default: break;
    }
}

void CIslandScenery::OnResearchLevelChanged(int area, int level) {
    // Only arrival at level 2 opens a hotspot; a report of any other level, such as 1 or 3,
    // changes nothing.
    if (level != kHerbLevel) return;
    if (area == CResearchLevels::eNature)
        CContentMap::GetInstance().SetObjectHotspot(eObject_Herb6, kHotspotHerb6);
    else if (area == CResearchLevels::eMagic)
        CContentMap::GetInstance().SetObjectHotspot(eObject_Herb7, kHotspotHerb7);
}

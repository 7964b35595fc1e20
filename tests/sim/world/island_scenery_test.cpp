// The island's scenery: its sprites' layers by the door and the research, the
// frames its labs and keys show, the herb hotspots the research opens, the
// puddle, the world's set-up (never doubled where it must not be) and the
// ambience of a frame with its draws in order.
#include "sim/world/island_scenery.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/game_speed.h"
#include "game/image_manager.h"
#include "game/sound_table.h"
#include "sim/world/content_map.h"
#include "sim/world/particles.h"
#include "sim/world/sound_sources.h"
#include "sim/world/world_new_game.h"
#include "tests/sim/world/dressing_fixture.h"
#include "tests/sim/world/map_fixture.h"
#include "tests/support/scripted_draws.h"

namespace {

using dressing_test::Drawn;
using S = CIslandScenery::Item;

class IslandSceneryTest : public dressing_test::DressingTest {
protected:
    // Queues the scenery, then has the recorder replay it through DrawItem, giving pairs of layer
    // and item to compare with the tables below.
    static std::vector<Drawn> Queued() {
        return dressing_test::RecordLayers(
            eDraw_Scenery, [] { CIslandScenery::GetInstance().QueueDraw(); },
            [](int item, bool) { CIslandScenery::GetInstance().DrawItem(item); });
    }
    // Adds up the inUse flags over the whole table, so a sound added twice shows up as a higher
    // count.
    static int SourcesInUse() {
        int n = 0;
        for (int i = 0; i < CSoundSources::kMaxSources; ++i) n += CSoundSources::GetInstance().GetSource(i)->inUse;
        return n;
    }
    struct Particle {
        int kind, x, y, frameDelay, layer;
        bool operator==(const Particle& o) const {
            return kind == o.kind && x == o.x && y == o.y && frameDelay == o.frameDelay && layer == o.layer;
        }
        friend std::ostream& operator<<(std::ostream& out, const Particle& p) {
            return out << "{kind " << p.kind << " at " << p.x << "," << p.y << " delay " << p.frameDelay << " layer "
                       << p.layer << "}";
        }
    };
    // Collects the occupied slots in slot order; a kind of -1 marks a free one. The expected lists
    // therefore depend on the order of adding as well as on the values, and a test that wants only
    // its own particles clears the table first.
    static std::vector<Particle> Particles() {
        std::vector<Particle> out;
        for (int i = 0; i < CParticles::kMaxParticles; ++i) {
            const CParticle* p = CParticles::GetInstance().GetParticle(i);
            if (p->kind != -1) out.push_back({p->kind, p->position.x, p->position.y, p->frameDelay, p->layer});
        }
        return out;
    }

    CIslandScenery& scenery = CIslandScenery::GetInstance();
};

TEST_F(IslandSceneryTest, SpritesTakeTheirLayersByTheDoorAndTheResearch) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::vector<Drawn> drawn;
    };
    // With the door shut the list has the door, its keys and the canopy; once nothing remains of
    // the door puzzle, those three give way to the door frame. The labs and the tree overhang are
    // there in every case.
    const std::vector<Case> cases = {
        {"the door still shut",
         [] {},
         {{3, S::eItem_AlchemyLab}, {3, S::eItem_Door}, {3, S::eItem_ScienceLab}, {5, S::eItem_DoorKeys},
          {7, S::eItem_Canopy}, {7, S::eItem_TreeOverhang}}},
        {"the door open",
         [] { CPuzzleManager::GetInstance().SetRemaining(ePuzzle_Door, 0); },
         {{3, S::eItem_AlchemyLab}, {3, S::eItem_ScienceLab}, {7, S::eItem_DoorFrame}, {7, S::eItem_TreeOverhang}}},
        {"Nature at level 2",
         [] { RaiseTo(CResearchLevels::eNature, 2); },
         {{3, S::eItem_AlchemyLab}, {3, S::eItem_Door}, {3, S::eItem_ScienceLab}, {5, S::eItem_DoorKeys},
          {5, S::eItem_NatureHerb}, {7, S::eItem_Canopy}, {7, S::eItem_TreeOverhang}}},
        {"Magic at level 2",
         [] { RaiseTo(CResearchLevels::eMagic, 2); },
         {{3, S::eItem_AlchemyLab}, {3, S::eItem_Door}, {3, S::eItem_ScienceLab}, {5, S::eItem_DoorKeys},
          {5, S::eItem_MagicHerb}, {7, S::eItem_Canopy}, {7, S::eItem_TreeOverhang}}},
        {"both at level 2: the nature herb only",
         [] {
             RaiseTo(CResearchLevels::eNature, 2);
             // Magic goes one level higher than Nature here, and the nature herb still wins.
             RaiseTo(CResearchLevels::eMagic, 3);
         },
         {{3, S::eItem_AlchemyLab}, {3, S::eItem_Door}, {3, S::eItem_ScienceLab}, {5, S::eItem_DoorKeys},
          {5, S::eItem_NatureHerb}, {7, S::eItem_Canopy}, {7, S::eItem_TreeOverhang}}},
        {"Magic at level 1 and Nature at 1: no herb",
         [] {
             RaiseTo(CResearchLevels::eNature, 1);
             RaiseTo(CResearchLevels::eMagic, 1);
         },
         {{3, S::eItem_AlchemyLab}, {3, S::eItem_Door}, {3, S::eItem_ScienceLab}, {5, S::eItem_DoorKeys},
          {7, S::eItem_Canopy}, {7, S::eItem_TreeOverhang}}},
    };
    for (const Case& c : cases) {
        // Cases change global village state, so each one starts from a reset; otherwise the open
        // door of the second case would carry over into the herb cases.
        ResetVillageState();
        c.arrange();
        EXPECT_EQ(Queued(), c.drawn) << c.name;
    }
}

TEST_F(IslandSceneryTest, TheLabsShowTheirStateAndTheKeysHangOnceFound) {
    // Lab pieces still missing -> frame; a loaded count past the end stays finished.
    const struct {
        // Three or more missing pieces show frame 0, one or two show frame 1, and none left shows
        // frame 2. The -4 stands for a count that has run below zero and must not lead to a frame
        // past the last.
        int missing, frame;
    } labs[] = {{5, 0}, {3, 0}, {2, 1}, {1, 1}, {0, 2}, {-4, 2}};
    for (const auto& c : labs) {
        CPuzzleManager::GetInstance().SetRemaining(ePuzzle_AlchemyLab, c.missing);
        EXPECT_EQ(CIslandScenery::GetLabFrame(), c.frame) << c.missing << " missing";
    }
    // Science levels start at 1 and frames at 0, so level 3 shows frame 2. The levels are only
    // ever raised, which is why the loop runs upwards.
    for (int level = 1; level <= 3; ++level) {
        RaiseTo(CResearchLevels::eScience, level);
        EXPECT_EQ(CIslandScenery::GetScienceLabFrame(), level - 1);
    }

    // Each frame of the keys and the labs a flat colour of its own.
    const uint16_t colours[3] = {0xF800, 0x07E0, 0x001F};
    WritePicture(eImage_DoorKeysSmall, 4, 4, [&](int f) { return colours[f]; });
    WritePicture(eImage_Sciencelab, 4, 4, [&](int f) { return colours[f]; });
    WritePicture(eImage_AlchemyLab, 4, 4, [&](int f) { return colours[f]; });
    // The manager is destroyed after the pictures are written and before LoadImages, so that the
    // scenery picks up the new files and not images loaded earlier.
    CImageManager::Destroy();
    scenery.LoadImages();
    // Only the cliff key is marked as found, so that the other two key positions can prove that a
    // missing key leaves the screen black.
    CPuzzleManager::GetInstance().SetRemaining(ePuzzle_CliffKey, 0);
    CPuzzleManager::GetInstance().SetRemaining(ePuzzle_AlchemyLab, 1);
    RaiseTo(CResearchLevels::eScience, 3);
    ClearScreen();
    CDrawQueue::GetInstance().Begin(0, 0, 1.0f);
    // Items just below and just past the valid range must be ignored. Drawn before the real item,
    // they would also spoil the black pixels checked below if they painted there.
    scenery.DrawItem(-1);
    scenery.DrawItem(CIslandScenery::kItems);
    scenery.DrawItem(S::eItem_DoorKeys);
    EXPECT_EQ(PixelAt(596, 179), colours[1]) << "the cliff key, found";
    EXPECT_EQ(PixelAt(580, 203), 0) << "the ash key, not found";
    EXPECT_EQ(PixelAt(615, 193), 0) << "the clam key, not found";
    // The labs are drawn with a different vertical origin from the keys, which brings them onto
    // the screen at y 140 and 220.
    CDrawQueue::GetInstance().Begin(0, -1000, 1.0f);
    scenery.DrawItem(S::eItem_ScienceLab);
    scenery.DrawItem(S::eItem_AlchemyLab);
    EXPECT_EQ(PixelAt(425, 140), colours[2]) << "science level 3";
    EXPECT_EQ(PixelAt(225, 220), colours[1]) << "one lab piece missing";
}

TEST_F(IslandSceneryTest, TheHerbsHotspotsOpenWhenTheirResearchReachesLevel2) {
    testing_support::MapBuilder map;
    map.Rect(10, 10, 11, 11, testing_support::MapBuilder::Cell(false, eMaterial_Grass, eObject_Herb6));
    map.Rect(20, 20, 20, 21, testing_support::MapBuilder::Cell(false, eMaterial_Grass, eObject_Herb7));
    // Reads the last cell of each herb's rectangle, not the first, so a hotspot set on only the
    // first matching cell would fail. The first value belongs to the Nature herb, the second to
    // the Magic herb.
    auto hotspots = [&] { return std::vector<int>{map.Map().GetCellHotspot(11, 11), map.Map().GetCellHotspot(20, 21)}; };
    CResearchLevels& research = CResearchLevels::GetInstance();
    // All the other areas go to level 3, past the level that matters, to show that the hotspots
    // react to Nature and Magic alone.
    for (int area = 0; area < CResearchLevels::kAreaCount; ++area) {
        if (area == CResearchLevels::eNature || area == CResearchLevels::eMagic) continue;
        RaiseTo(area, 3);
    }
    EXPECT_EQ(hotspots(), (std::vector<int>{0, 0})) << "other areas open nothing";
    research.RaiseLevel(CResearchLevels::eNature);
    EXPECT_EQ(hotspots(), (std::vector<int>{0, 0})) << "Nature 0 to 1";
    research.RaiseLevel(CResearchLevels::eNature);
    EXPECT_EQ(hotspots(), (std::vector<int>{30, 0})) << "Nature 1 to 2";
    // The hotspot is wiped by hand so that a second opening would be visible. The next two raises,
    // 2 to 3 and one more at the top, must leave it at 0: only the step from 1 to 2 opens it.
    map.Map().SetObjectHotspot(eObject_Herb6, 0);
    research.RaiseLevel(CResearchLevels::eNature);
    research.RaiseLevel(CResearchLevels::eNature);
    EXPECT_EQ(hotspots(), (std::vector<int>{0, 0})) << "Nature 2 to 3, then at the top";
    RaiseTo(CResearchLevels::eMagic, 2);
    EXPECT_EQ(hotspots(), (std::vector<int>{0, 31})) << "Magic 1 to 2";
}

TEST_F(IslandSceneryTest, ThePuddleTurnsToWaterAbove50AndItsStampFollows) {
    testing_support::MapBuilder map;
    // The cells start as blocking grass, a material the puddle never takes, so even the first dry
    // round proves that UpdatePuddle writes the rock itself. Blocking has to survive each change
    // of material.
    map.Rect(5, 5, 6, 6, testing_support::MapBuilder::Cell(true, eMaterial_Grass, eObject_Puddle));
    // The overlays need their pictures before the puddle's pointer is taken, since the stamps are
    // recognised by comparing that pointer.
    CMapOverlays::GetInstance().LoadImages();
    ruaImageGrid* puddle = CMapOverlays::GetInstance().GetPicture(CMapOverlays::ePicture_Puddle);
    auto stamped = [&] {
        for (int i = 0; i < CMapOverlays::GetInstance().GetStampCount(); ++i)
            if (CMapOverlays::GetInstance().GetStamp(i).image == puddle) return true;
        return false;
    };
    // The limit is strict: 50 is dry and 51 is wet. Going back to 50 checks that the water and its
    // stamp are also taken away again. No Rebuild is called here, so UpdatePuddle has to refresh
    // the stamps too.
    for (int wetness : {50, 51, 50}) {
        CWeather::GetInstance().SetWetness(wetness);
        scenery.UpdatePuddle();
        const bool wet = wetness > 50;
        EXPECT_EQ(map.Map().GetCellMaterial(6, 6), wet ? eMaterial_ShallowWater : eMaterial_Rock) << wetness;
        EXPECT_TRUE(map.Map().IsCellBlocked(6, 6)) << "only the material changes";
        EXPECT_EQ(stamped(), wet) << wetness;
    }
}

TEST_F(IslandSceneryTest, SettingUpTheWorldTwiceAddsNoSoundOrWaterfallTwice) {
    // Two calls in a row: sounds and waterfalls must come out as after one call, while the sharks
    // add up.
    scenery.SetUpWorld();
    scenery.SetUpWorld();
    EXPECT_EQ(SourcesInUse(), CIslandScenery::kAmbientSounds);
    const CSoundSources::Source* ocean = nullptr;
    for (int i = 0; i < CSoundSources::kMaxSources; ++i)
        if (CSoundSources::GetInstance().GetSource(i)->sound == eSound_OCEAN) ocean = CSoundSources::GetInstance().GetSource(i);
    // The pointer is read in the lines that follow, so a missing ocean sound ends the test here.
    ASSERT_NE(ocean, nullptr);
    EXPECT_EQ(ocean->kind, eSource_Looped);
    EXPECT_EQ(ocean->position, ruaPoint(580, 180));
    EXPECT_FLOAT_EQ(ocean->volume, 0.2f);
    EXPECT_EQ(CParticles::GetInstance().CountKind(CIslandScenery::kWaterfallKind), 2);
    const std::vector<Particle> falls = Particles();
    ASSERT_EQ(falls.size(), 2u);
    EXPECT_EQ(falls[0], (Particle{11, 70, 662, 0, 5}));
    EXPECT_EQ(falls[1], (Particle{11, 207, 714, 0, 5}));
    EXPECT_TRUE(CParticles::GetInstance().GetParticle(0)->loop);
    // Every call adds three sharks: the callers clear them first, as the new
    // game's steps do.
    EXPECT_EQ(CSharks::GetInstance().CountActive(), 6);
    CWorldNewGame& newGame = CWorldNewGame::GetInstance();
    // Two rounds of clearing and setting up still leave three sharks, at x 1150, 1250 and 1350.
    // Without the clearing the count would grow by three each round.
    for (int round = 0; round < 2; ++round) {
        newGame.ClearSharks();
        newGame.SetUpScenery();
    }
    ASSERT_EQ(CSharks::GetInstance().CountActive(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(CSharks::GetInstance().GetShark(i).position, ruaPoint(1150 + 100 * i, 50));
}

TEST_F(IslandSceneryTest, TheAmbienceOfAFrameDrawsInOrderAndGlintsOnlyInFairWeather) {
    for (int weather = 0; weather < CWeather::kKindCount; ++weather) {
        CWeather::GetInstance().SetKind(weather);
        // Particles from the weather before would otherwise be counted with this one's.
        CParticles::GetInstance().Clear();
        const bool fair = weather == eWeather_Sunny || weather == eWeather_Cloudy;
        // The frame's chance, then a petal (y, x), a reef fish (kind, y, x), a glint (y, x).
        testing_support::ScriptedDraws draws({49, 4, 9, 299, 44, 2, 99, 0, 499, 519});
        scenery.UpdateAmbience();
        // The bounds recorded show both the order of the draws and which branches ran. 49 of 1000
        // lets the frame have ambience, 4 of 100 gives a petal and 44 of 100 a fish; each is the
        // highest value that still succeeds, as the misses below show with 50, 5 and 45. The
        // position draws sit at the ends of their ranges.
        std::vector<int> bounds = {1000, 100, 10, 300, 100, 3, 100, 300};
        std::vector<Particle> added = {{10, 547, 1750, 2, 6}, {24, 1426, 324, 1, 0}};
        // The glint has no chance draw of its own: in sunny or cloudy weather its two position
        // draws follow directly. In other weather the script's last two values stay unused and the
        // bounds end at eight.
        if (fair) {
            bounds.insert(bounds.end(), {500, 520});
            added.push_back({2, 1890, 522, 1, 7});
        }
        EXPECT_EQ(draws.Bounds(), bounds) << "weather " << weather;
        EXPECT_EQ(Particles(), added) << "weather " << weather;
    }
    // Misses: no petal, no fish, and a frame without ambience draws no more.
    CWeather::GetInstance().SetKind(eWeather_Raining);
    CParticles::GetInstance().Clear();
    {
        // The frame passes with 49, but 5 and 45 just miss the petal and the fish, so no position
        // is drawn. Rain keeps the glint out, which leaves three draws.
        testing_support::ScriptedDraws draws({49, 5, 45, 0, 0});
        scenery.UpdateAmbience();
        EXPECT_EQ(draws.Bounds(), (std::vector<int>{1000, 100, 100}));
    }
    {
        testing_support::ScriptedDraws draws({50});
        scenery.UpdateAmbience();
        EXPECT_EQ(draws.Bounds(), (std::vector<int>{1000}));
    }
    EXPECT_TRUE(Particles().empty());
}

TEST_F(IslandSceneryTest, WhileTimeStandsStillOnlyThePositionalSoundsGoOn) {
    CSoundSources& sources = CSoundSources::GetInstance();
    ruaPoint centre;
    // A source at the centre of the view is within hearing wherever the camera happens to be.
    CCamera::GetInstance().GetViewCenter(&centre);
    const int slot = sources.Add(eSound_Creek, -1, eSource_Looped, centre.x, centre.y, 0.0f, 1.0f);
    // The slot is used as an index below, and -1 means that none was given.
    ASSERT_NE(slot, -1);
    CGameSpeed::GetInstance().SetSpeed(CGameSpeed::kStop);
    testing_support::ScriptedDraws draws;
    scenery.UpdateAmbience();
    // The speed is global, so it goes back to normal before the checks.
    CGameSpeed::GetInstance().SetSpeed(CGameSpeed::kNormal);
    EXPECT_TRUE(draws.Bounds().empty()) << "no ambience while stopped";
    EXPECT_TRUE(sources.GetSource(slot)->playing) << "the creek in hearing started";
}

}  // namespace

#pragma once
// What the island shows and sounds like beyond its map picture: the sprites
// of buildings and plants drawn in depth order among the villagers (the labs,
// the door with its frame and keys, the canopy and the tree overhang, one of
// the two herbs), the fixed ambient sounds, the looping waterfall, the sharks
// of a new world, the random ambience of every frame (petals, reef fish, sun
// glints on the sea), the puddle that turns to water when the island is wet,
// and the herb hotspots that the Nature and Magic research open.
#include "engine/types.h"
#include "game/research_levels.h"

class ruaImage;
class ruaImageGrid;

class CIslandScenery : public CResearchListener {
public:
    static constexpr int kItems = 9;
    enum Item {
        eItem_AlchemyLab,
        eItem_Canopy,
        eItem_Door,
        eItem_DoorFrame,
        eItem_DoorKeys,
        eItem_MagicHerb,
        eItem_NatureHerb,
        eItem_TreeOverhang,
        eItem_ScienceLab,
    };
    static constexpr int kAmbientSounds = 10;
    static constexpr int kWaterfallKind = 11;

    // Made on first use, when it also starts listening to the research
    // levels; kept to the end of the program.
    static CIslandScenery& GetInstance();

    void LoadImages();
    // Forgets the pictures, which the image manager owns and frees.
    void FreeImages();

    // The ambient sounds (never twice), the waterfall and three sharks.
    void SetUpWorld();
    // Once a frame: unless time is stopped a chance of petals, reef fish and
    // (in fair weather) sun glints; the positional sounds always.
    void UpdateAmbience();
    // The map stamps again, and the puddle's ground Rock or, while the
    // island is wet, shallow water.
    void UpdatePuddle();
    void QueueDraw();
    void DrawItem(int item);

    void OnResearchLevelChanged(int area, int level) override;

    // The frame item 0 or 8 draws now; -1 when there is nothing to draw.
    static int GetLabFrame();
    static int GetScienceLabFrame();

private:
    CIslandScenery();
    ~CIslandScenery() override;

    ruaImageGrid* alchemyLab_ = nullptr;
    ruaImage* canopy_ = nullptr;
    ruaImage* door_ = nullptr;
    ruaImage* doorFrame_ = nullptr;
    ruaImageGrid* doorKeys_ = nullptr;
    ruaImage* magicHerb_ = nullptr;
    ruaImage* natureHerb_ = nullptr;
    ruaImageGrid* scienceLab_ = nullptr;
    ruaImage* treeOverhang_ = nullptr;
};

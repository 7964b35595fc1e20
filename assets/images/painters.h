#pragma once
// The painters of the default pictures, grouped by the file that holds them.
#include "assets/images/pictures.h"

namespace art {

// Variants of the shared painters.
enum ButtonStyle {
    kButtonWide, kButtonUltraWide, kButtonPanel1, kButtonPanel2, kButtonPanel3, kButtonPanel4,
    kButtonDetail, kButtonTitle, kButtonPopup, kButtonResearch, kButtonInfo, kButtonPlain
};
enum ArrowKind { kArrowLeft, kArrowRight, kArrowUp, kArrowDown };
enum SceneKind {
    kSceneTitle, kSceneLoading, kSceneSplash0, kSceneSplash1, kSceneSplash2, kSceneSplash3,
    kSceneAwards, kSceneTech, kSceneHelp1, kSceneHelp2, kSceneHelp3, kSceneHelp4, kSceneCredits,
    kSceneStory1, kSceneStory2, kSceneStory3, kSceneStory4, kSceneStory5, kSceneMid1,
    kSceneMid2, kSceneMid3, kSceneEnd1, kSceneEnd2, kSceneEnd3, kSceneEnd4
};
enum PanelKind { kPanelPuzzles, kPanelCollection, kPanelDetail };
enum LogoKind { kLogoGame, kLogoStudio, kLogoSmall };
enum BarKind { kBarSkill, kBarHealth, kBarLoad };
enum CollectionSet { kSetShells, kSetCoral, kSetTablet, kSetFeathers };
enum WorldKind {
    kObjBathDamaged, kObjBathFilled, kObjHospital, kObjFoodBin, kObjCape, kObjStatueFallen,
    kObjStatueErect, kObjPuddle, kObjWoodpile, kObjScaffolding, kObjGraveFlowers, kObjSunDisk,
    kObjAlchemyLab, kObjCanopy, kObjDoor, kObjDoorFrame, kObjDoorKeysSmall, kObjHerbMagic,
    kObjHerbNature, kObjScienceLab, kObjTreeOverhang, kObjLabPiece0, kObjLabPiece1,
    kObjLabPiece2, kObjLabPiece3, kObjLabPiece4, kObjHut, kObjClothingHut, kObjDirtMound,
    kObjBananaDecals, kObjMangoDecals, kObjPapayaDecals, kObjBananaTree, kObjMangoTree,
    kObjPapayaTree, kObjRainLift, kObjRainLiftBroken, kObjBathPlans, kObjStatuePlans,
    kObjRosterBush, kObjClam, kObjDoorKeys, kObjRubble
};
enum CreatureKind {
    kCreatureBird, kCreatureBirdShadow, kCreatureShark, kCreatureDragonfly, kCreatureHummingbird
};
// Villager sheet variants: bit 0 male, bit 1 action sheet (bodies) or old looks (heads).
enum VillagerSheet { kSheetFemale = 0, kSheetMale = 1, kSheetSecond = 2 };

// Interface parts (ui.cpp).
void PaintHand(cairo_t* cr, const Frame& f);
void PaintButton(cairo_t* cr, const Frame& f);
void PaintDialogTile(cairo_t* cr, const Frame& f);
void PaintArrowButton(cairo_t* cr, const Frame& f);
void PaintRadio(cairo_t* cr, const Frame& f);
void PaintCheckbox(cairo_t* cr, const Frame& f);
void PaintCheckmark(cairo_t* cr, const Frame& f);
void PaintSliderTrack(cairo_t* cr, const Frame& f);
void PaintSliderHandle(cairo_t* cr, const Frame& f);
void PaintScrollTrack(cairo_t* cr, const Frame& f);
void PaintScrollKnob(cairo_t* cr, const Frame& f);
void PaintBambooFrame(cairo_t* cr, const Frame& f);
void PaintBarSlice(cairo_t* cr, const Frame& f);
void PaintBulb(cairo_t* cr, const Frame& f);
void PaintFocusCircle(cairo_t* cr, const Frame& f);
void PaintGlowArrow(cairo_t* cr, const Frame& f);
void PaintWindowIcon(cairo_t* cr, const Frame& f);

// Screens, logos, story and help pages (screens.cpp).
void PaintScenery(cairo_t* cr, const Frame& f);
// The studio card of the first splash picture at a point of the splash
// movie's animation: t from 0 (the bare sunlit ground) to 1 (the still card).
void PaintStudioCardFrame(cairo_t* cr, double w, double h, double t);
void PaintMainFrame(cairo_t* cr, const Frame& f);
void PaintPanelBackground(cairo_t* cr, const Frame& f);
void PaintLogo(cairo_t* cr, const Frame& f);
void PaintCloud(cairo_t* cr, const Frame& f);
void PaintPuzzlePicture(cairo_t* cr, const Frame& f);
void PaintPuzzleCover(cairo_t* cr, const Frame& f);
void PaintTechLevel(cairo_t* cr, const Frame& f);
void PaintAward(cairo_t* cr, const Frame& f);
void PaintCollectionItem(cairo_t* cr, const Frame& f);
void PaintGem(cairo_t* cr, const Frame& f);
void PaintStoryMask(cairo_t* cr, const Frame& f);
void PaintMagicPlantsFish(cairo_t* cr, const Frame& f);

// World objects, puzzle props and particles (world.cpp, particles.cpp).
void PaintWorldObject(cairo_t* cr, const Frame& f);
void PaintItem(cairo_t* cr, const Frame& f);
void PaintCollectable(cairo_t* cr, const Frame& f);
void PaintParticle(cairo_t* cr, const Frame& f);
void PaintGrave(cairo_t* cr, const Frame& f);
void PaintSunbeam(cairo_t* cr, const Frame& f);
void PaintFog(cairo_t* cr, const Frame& f);

// The landmarks (landmarks.cpp): statue, bath, labs, door and keys, sun disk,
// clam. Paints the world object when it is one of them and says so.
bool PaintLandmark(cairo_t* cr, const Frame& f);
// One of the five alchemy-lab pieces centred at (cx, cy), scaled by s.
void DrawLabPiece(cairo_t* cr, double cx, double cy, int piece, double s);

// The large village props (props.cpp).
void PaintHutStates(cairo_t* cr, const Frame& f);
void PaintFruitTree(cairo_t* cr, const Frame& f);
void PaintFruitDecal(cairo_t* cr, const Frame& f);
void PaintRainLift(cairo_t* cr, const Frame& f);

// Villagers and creatures (villagers.cpp, creatures.cpp).
void PaintVillagerBody(cairo_t* cr, const Frame& f);
void PaintVillagerHead(cairo_t* cr, const Frame& f);
void PaintVillagerShadow(cairo_t* cr, const Frame& f);
void PaintSkeleton(cairo_t* cr, const Frame& f);
void PaintGhost(cairo_t* cr, const Frame& f);

// A whole villager, body and head, for the illustrated pages: frame 0-16 an
// action body, 17-24 a walking step in the facing; head as the game's head
// directions; feet at (feetX, feetY).
struct VillagerLook {
    bool male = false;
    int clothes = 0;
    int look = 0;
    int frame = 17;
    int facing = 1;
    int head = 1;
    bool old = false;
    double headScale = 1.0;
    bool shadow = true;
};
void DrawVillager(cairo_t* cr, double feetX, double feetY, double scale, const VillagerLook& v);
void PaintCreature(cairo_t* cr, const Frame& f);

}  // namespace art

/*
 * Builds the list of pictures to paint by joining two sources: the image table, which gives file
 * names, grid shapes and tiling, and the looks held here, which give frame sizes and painters.
 * Build walks the table once, turns the records it keeps into specs, and then appends pictures
 * that have no record, such as the splash screens. AllPictures keeps that list for the rest of the
 * run, and both Find functions search it and return pointers into it. PictureSpec::Files works out
 * the names a spec is written under.
 */
#include "assets/images/pictures.h"

#include <cstring>
#include <map>

#include "assets/images/painters.h"

namespace art {

namespace {

// Frame size and painter of one picture.
struct Look {
    // Looks are filled by position, as in {48, 48, PaintHand, 0}, so the order of these fields is
    // part of the table's format. Swapping width and height would still compile and would turn
    // every oblong frame on its side.
    int frameWidth;
    int frameHeight;
    Painter paint;
    // Handed unchanged to the painter, which alone gives it meaning: 0 is one thing to PaintHand
    // and another to PaintRadio. The villager sheets combine flags in it, as in kSheetMale |
    // kSheetSecond, while other painters take a single constant or a plain number.
    int variant;
};

// By image id. Sizes follow where the game draws each picture: buttons fit
// their labels and their places on the screens, backgrounds fill 800 x 600
// (the help pages leave the button row of the page behind them visible),
// world props fit the spots the puzzles and the scenery give them.
const std::map<ImageId, Look>& LooksById() {
    // Built on the first call and shared by later ones, so the returned reference stays valid. The
    // sizes are for one frame, not for the sheet; the number of columns and rows comes from the
    // image record. An id must appear only once, since a map keeps a single entry per key and
    // drops a repeat without any error. Particle sheets may be left out, because Build sends ids
    // it does not find here to ParticleLook.
    static const std::map<ImageId, Look> looks = {
        {eImage_HandOpen, {48, 48, PaintHand, 0}},
        {eImage_Hand, {48, 48, PaintHand, 1}},
        {eImage_MainWideButton2, {128, 34, PaintButton, kButtonWide}},
        {eImage_UltraWideButton, {416, 40, PaintButton, kButtonUltraWide}},
        {eImage_MSButton01, {124, 44, PaintButton, kButtonPanel1}},
        {eImage_MSButton02, {124, 44, PaintButton, kButtonPanel2}},
        {eImage_MSButton03, {124, 44, PaintButton, kButtonPanel3}},
        {eImage_MSButton04, {124, 44, PaintButton, kButtonPanel4}},
        {eImage_MainDetailButton, {112, 40, PaintButton, kButtonDetail}},
        {eImage_BoxshotCTButton, {218, 36, PaintButton, kButtonTitle}},
        {eImage_BoxshotHelpButton, {168, 36, PaintButton, kButtonTitle}},
        {eImage_BoxshotOptsButton, {206, 36, PaintButton, kButtonTitle}},
        {eImage_BoxshotPlayButton, {190, 40, PaintButton, kButtonTitle}},
        {eImage_BoxshotQuitButton, {130, 36, PaintButton, kButtonTitle}},
        {eImage_BoxshotSOButton, {210, 36, PaintButton, kButtonTitle}},
        {eImage_PopupButton1, {112, 36, PaintButton, kButtonPopup}},
        {eImage_OrangeDlgTileGrid, {32, 32, PaintDialogTile, 0}},
        {eImage_GreenDlgTileGrid, {32, 32, PaintDialogTile, 1}},
        {eImage_Leftarrow, {40, 40, PaintArrowButton, kArrowLeft}},
        {eImage_Rightarrow, {40, 40, PaintArrowButton, kArrowRight}},
        {eImage_Radioblank, {32, 32, PaintRadio, 0}},
        {eImage_Radioselected, {32, 32, PaintRadio, 1}},
        {eImage_CheckboxStrip, {32, 32, PaintCheckbox, 0}},
        {eImage_Checkmark, {28, 28, PaintCheckmark, 0}},
        {eImage_WideSlider2, {262, 32, PaintSliderTrack, 0}},
        {eImage_Sliderhandle, {22, 32, PaintSliderHandle, 0}},
        {eImage_UpArrowButton, {24, 24, PaintArrowButton, kArrowUp}},
        {eImage_DownArrowButton, {24, 24, PaintArrowButton, kArrowDown}},
        {eImage_VerticalScrollTrack, {24, 200, PaintScrollTrack, 0}},
        {eImage_VerticalScrollKnob, {24, 32, PaintScrollKnob, 0}},
        {eImage_BambooMeterFrame1, {320, 24, PaintBambooFrame, 0}},
        {eImage_StatusBarSliceB, {16, 20, PaintBarSlice, kBarSkill}},
        {eImage_StatusBarSliceR, {16, 20, PaintBarSlice, kBarHealth}},
        {eImage_HealthBarbulb, {48, 32, PaintBulb, 0}},
        {eImage_LoadColor, {8, 24, PaintBarSlice, kBarLoad}},
        {eImage_FocusCircle, {68, 64, PaintFocusCircle, 0}},
        {eImage_AwardsBg, {800, 600, PaintScenery, kSceneAwards}},
        {eImage_MapCloud01, {180, 100, PaintCloud, 0}},
        {eImage_Loading, {800, 600, PaintScenery, kSceneLoading}},
        {eImage_RuaLogo, {160, 110, PaintLogo, kLogoStudio}},
        {eImage_Logo1, {330, 130, PaintLogo, kLogoGame}},
        {eImage_SmallLogo, {160, 64, PaintLogo, kLogoSmall}},
        {eImage_Image1Page1, {780, 300, PaintScenery, kSceneStory1}},
        {eImage_Image1Page2, {724, 540, PaintScenery, kSceneStory2}},
        {eImage_Image1Page3, {600, 600, PaintScenery, kSceneStory3}},
        {eImage_Image1Page4, {800, 330, PaintScenery, kSceneStory4}},
        {eImage_Image1Page5, {800, 600, PaintScenery, kSceneStory5}},
        {eImage_Image1Page5mask, {800, 600, PaintStoryMask, 0}},
        {eImage_MidgamePage1, {600, 260, PaintScenery, kSceneMid1}},
        {eImage_Page2FlickerAlphaMask, {600, 260, PaintStoryMask, 1}},
        {eImage_MidgamePage2, {439, 600, PaintScenery, kSceneMid2}},
        {eImage_MidgamePage3, {800, 300, PaintScenery, kSceneMid3}},
        {eImage_MagicPlantsFish, {64, 64, PaintMagicPlantsFish, 0}},
        {eImage_Story3Page1, {800, 300, PaintScenery, kSceneEnd1}},
        {eImage_Story3Page1mask, {800, 300, PaintStoryMask, 2}},
        {eImage_Story3Page2, {800, 340, PaintScenery, kSceneEnd2}},
        {eImage_Story3Page3, {369, 600, PaintScenery, kSceneEnd3}},
        {eImage_Story3Page4, {800, 600, PaintScenery, kSceneEnd4}},
        {eImage_MainBG, {800, 600, PaintMainFrame, 0}},
        {eImage_PuzzlesBg, {800, 600, PaintPanelBackground, kPanelPuzzles}},
        {eImage_Help1, {800, 550, PaintScenery, kSceneHelp1}},
        {eImage_Help2, {800, 550, PaintScenery, kSceneHelp2}},
        {eImage_Help3, {800, 550, PaintScenery, kSceneHelp3}},
        {eImage_Help4, {800, 550, PaintScenery, kSceneHelp4}},
        {eImage_Credits, {800, 550, PaintScenery, kSceneCredits}},
        {eImage_Hm2Boxshot, {800, 600, PaintScenery, kSceneTitle}},
        {eImage_Empty1, {250, 26, PaintButton, kButtonPlain}},
        {eImage_Arrowglow, {40, 56, PaintGlowArrow, kArrowUp}},
        {eImage_Arrowglowdown, {40, 56, PaintGlowArrow, kArrowDown}},
        {eImage_Arrowleftglow, {56, 40, PaintGlowArrow, kArrowLeft}},
        {eImage_Arrowrightglow, {56, 40, PaintGlowArrow, kArrowRight}},
        {eImage_PuzzleSolved, {160, 118, PaintPuzzlePicture, 0}},
        {eImage_PuzzleCovers, {160, 118, PaintPuzzleCover, 0}},
        {eImage_CollectionBg, {800, 600, PaintPanelBackground, kPanelCollection}},
        {eImage_CollectingTurtleshells, {64, 64, PaintCollectionItem, kSetShells}},
        {eImage_CollectingCoral, {64, 64, PaintCollectionItem, kSetCoral}},
        {eImage_CollectingTablet, {64, 64, PaintCollectionItem, kSetTablet}},
        {eImage_CollectingFeathers, {64, 64, PaintCollectionItem, kSetFeathers}},
        {eImage_GemsFordoor, {48, 48, PaintGem, 0}},
        {eImage_TechBg, {800, 600, PaintScenery, kSceneTech}},
        {eImage_Science, {95, 50, PaintTechLevel, 0}},
        {eImage_Medicine, {95, 50, PaintTechLevel, 1}},
        {eImage_Alchemy, {95, 50, PaintTechLevel, 2}},
        {eImage_Restoration, {95, 50, PaintTechLevel, 3}},
        {eImage_Farming, {95, 50, PaintTechLevel, 4}},
        {eImage_Nature, {114, 118, PaintTechLevel, 5}},
        {eImage_Magic, {114, 118, PaintTechLevel, 6}},
        {eImage_ResearchButton, {60, 26, PaintButton, kButtonResearch}},
        {eImage_InfoButton, {28, 26, PaintButton, kButtonInfo}},
        {eImage_VDBG2, {800, 600, PaintPanelBackground, kPanelDetail}},
        {eImage_MapBathDamage, {200, 120, PaintWorldObject, kObjBathDamaged}},
        {eImage_MapBathFilled, {300, 220, PaintWorldObject, kObjBathFilled}},
        {eImage_MapHospitalStates, {150, 120, PaintWorldObject, kObjHospital}},
        {eImage_MapFoodbin, {72, 64, PaintWorldObject, kObjFoodBin}},
        {eImage_Cape, {40, 40, PaintWorldObject, kObjCape}},
        {eImage_StatueFallen, {230, 150, PaintWorldObject, kObjStatueFallen}},
        {eImage_StatueErect, {230, 150, PaintWorldObject, kObjStatueErect}},
        {eImage_Amppuddle, {90, 44, PaintWorldObject, kObjPuddle}},
        {eImage_Woodpile, {80, 44, PaintWorldObject, kObjWoodpile}},
        {eImage_Scaffolding, {100, 120, PaintWorldObject, kObjScaffolding}},
        {eImage_Graves, {44, 55, PaintGrave, 0}},
        {eImage_Graveflowers, {44, 30, PaintWorldObject, kObjGraveFlowers}},
        {eImage_FemaleHeads, {villager::kHeadCellWidth, villager::kHeadCellHeight, PaintVillagerHead,
                              kSheetFemale}},
        {eImage_FemaleHeadsOld, {villager::kHeadCellWidth, villager::kHeadCellHeight,
                                 PaintVillagerHead, kSheetFemale | kSheetSecond}},
        {eImage_MaleHeads, {villager::kHeadCellWidth, villager::kHeadCellHeight, PaintVillagerHead,
                            kSheetMale}},
        {eImage_MaleHeadsOld, {villager::kHeadCellWidth, villager::kHeadCellHeight,
                               PaintVillagerHead, kSheetMale | kSheetSecond}},
        {eImage_FemaleBodies, {villager::kCellWidth, villager::kCellHeight, PaintVillagerBody,
                               kSheetFemale}},
        {eImage_FemaleActions, {villager::kCellWidth, villager::kCellHeight, PaintVillagerBody,
                                kSheetFemale | kSheetSecond}},
        {eImage_MaleBodies, {villager::kCellWidth, villager::kCellHeight, PaintVillagerBody,
                             kSheetMale}},
        {eImage_MaleActions, {villager::kCellWidth, villager::kCellHeight, PaintVillagerBody,
                              kSheetMale | kSheetSecond}},
        {eImage_Ghosts5, {60, 90, PaintGhost, 0}},
        {eImage_PeepShadow1, {68, 64, PaintVillagerShadow, 0}},
        {eImage_Skelly, {villager::kCellWidth, villager::kCellHeight, PaintSkeleton, 0}},
        {eImage_Sunbeam, {200, 600, PaintSunbeam, 0}},
        {eImage_Sundisk, {64, 64, PaintWorldObject, kObjSunDisk}},
        {eImage_MapFog, {256, 256, PaintFog, 0}},
        // Drawn at the swimmer's feet minus (32, 32): centred on the feet.
        {eImage_Ripple, {64, 64, PaintParticle, 27}},
        {eImage_AlchemyLab, {160, 120, PaintWorldObject, kObjAlchemyLab}},
        {eImage_Canopy, {600, 300, PaintWorldObject, kObjCanopy}},
        {eImage_Door, {64, 84, PaintWorldObject, kObjDoor}},
        {eImage_Doorframe, {180, 130, PaintWorldObject, kObjDoorFrame}},
        {eImage_DoorKeysSmall, {20, 20, PaintWorldObject, kObjDoorKeysSmall}},
        {eImage_HerbMagic, {48, 48, PaintWorldObject, kObjHerbMagic}},
        {eImage_HerbNature, {48, 48, PaintWorldObject, kObjHerbNature}},
        {eImage_Sciencelab, {140, 110, PaintWorldObject, kObjScienceLab}},
        {eImage_TreeOverhang, {200, 160, PaintWorldObject, kObjTreeOverhang}},
        {eImage_AlchemyLab0, {44, 40, PaintWorldObject, kObjLabPiece0}},
        {eImage_AlchemyLab1, {44, 40, PaintWorldObject, kObjLabPiece1}},
        {eImage_AlchemyLab2, {44, 40, PaintWorldObject, kObjLabPiece2}},
        {eImage_AlchemyLab3, {44, 40, PaintWorldObject, kObjLabPiece3}},
        {eImage_AlchemyLab4, {44, 40, PaintWorldObject, kObjLabPiece4}},
        {eImage_HutStates, {192, 150, PaintHutStates, kObjHut}},
        {eImage_ClothinghutStates, {150, 120, PaintHutStates, kObjClothingHut}},
        {eImage_OrchardDirtMound, {60, 30, PaintWorldObject, kObjDirtMound}},
        {eImage_BananaDecals, {20, 22, PaintFruitDecal, kObjBananaDecals}},
        {eImage_MangoDecals, {18, 22, PaintFruitDecal, kObjMangoDecals}},
        {eImage_PapayaDecals, {14, 22, PaintFruitDecal, kObjPapayaDecals}},
        {eImage_BananaTreeBare, {220, 170, PaintFruitTree, kObjBananaTree}},
        {eImage_MangoTreeBare, {236, 224, PaintFruitTree, kObjMangoTree}},
        {eImage_PapayaTreeBare, {150, 186, PaintFruitTree, kObjPapayaTree}},
        {eImage_RainLift, {232, 150, PaintRainLift, kObjRainLift}},
        {eImage_RainLiftBroke, {160, 110, PaintRainLift, kObjRainLiftBroken}},
        {eImage_Bird, {36, 28, PaintCreature, kCreatureBird}},
        {eImage_BirdShadow, {36, 20, PaintCreature, kCreatureBirdShadow}},
        {eImage_Sharkstripfinal, {72, 72, PaintCreature, kCreatureShark}},
        {eImage_Dragonflies, {24, 24, PaintCreature, kCreatureDragonfly}},
        {eImage_Hummingbirdstrip, {32, 32, PaintCreature, kCreatureHummingbird}},
        {eImage_BathPlans, {80, 60, PaintWorldObject, kObjBathPlans}},
        {eImage_StatuePlans, {80, 60, PaintWorldObject, kObjStatuePlans}},
        {eImage_Rosterbush, {80, 60, PaintWorldObject, kObjRosterBush}},
        {eImage_Awards, {64, 64, PaintAward, 0}},
        {eImage_Carrying, {40, 40, PaintItem, 0}},
        {eImage_CollectablesSmall, {40, 40, PaintCollectable, 0}},
    };
    return looks;
}

// Particle sheets 99-125 are particle kinds 0-26 in order.
Look ParticleLook(ImageId id) {
    // The kind is the distance from the first particle id, so the ids of the particle sheets must
    // stay consecutive and in the order the painter numbers its kinds. With the first at 99, id
    // 108 becomes kind 9. Inserting an id in the middle would shift every kind after it.
    int kind = id - eImage_WavesProto;
    switch (id) {
    case eImage_WavesProto: return {48, 32, PaintParticle, kind};
    case eImage_Dust2: return {32, 32, PaintParticle, kind};
    case eImage_Algae: return {32, 32, PaintParticle, kind};
    case eImage_Rainbow: return {96, 64, PaintParticle, kind};
    case eImage_Firestrip: return {120, 120, PaintParticle, kind};
    case eImage_Petalstrip: return {24, 24, PaintParticle, kind};
    case eImage_WaterfallanimA: return {64, 64, PaintParticle, kind};
    case eImage_Waterfallanimb: return {64, 64, PaintParticle, kind};
    case eImage_Foam: return {64, 48, PaintParticle, kind};
    case eImage_Spray: return {48, 48, PaintParticle, kind};
    case eImage_Footprints: return {24, 16, PaintParticle, kind};
    case eImage_Raindrops: return {16, 16, PaintParticle, kind};
    case eImage_Smokestriplight: return {120, 120, PaintParticle, kind};
    // The three fish share a frame size but not a kind, which was already worked out from each id
    // above.
    case eImage_ReefFish1:
    case eImage_ReefFish2:
    case eImage_ReefFish3: return {48, 32, PaintParticle, kind};
    case eImage_BeestriplargeFinal2: return {32, 32, PaintParticle, kind};
    case eImage_Bubblestrip: return {24, 24, PaintParticle, kind};
    // Catches the particle sheets that use the common 32 x 32 frame, and also any other id that
    // has no entry in LooksById. A new picture that is not a particle therefore needs an entry
    // there, or it is painted as a particle with whatever kind the subtraction gives.
    default: return {32, 32, PaintParticle, kind};
    }
}

PictureSpec FromRecord(const ImageRecord& rec, const Look& look) {
    PictureSpec s{};
    s.file = rec.file;
    s.id = rec.id;
    // The shape decides which of the record's counts are used. A strip takes its columns but is
    // always one row high, whatever the record's rows field holds, and a single picture is 1 x 1
    // without reading either count. A strip of 6 columns thus becomes 6 frames in one row.
    switch (rec.Shape()) {
    case ImageShape::Grid:
        s.columns = rec.columns;
        s.rows = rec.rows;
        break;
    case ImageShape::Strip:
        s.columns = rec.columns;
        s.rows = 1;
        break;
    case ImageShape::Single:
        s.columns = 1;
        s.rows = 1;
        break;
    }
    s.frameWidth = look.frameWidth;
    s.frameHeight = look.frameHeight;
    s.paint = look.paint;
    s.variant = look.variant;
    // Tiling is independent of the frame grid: frames say how the sheet is painted, tiles say how
    // the finished sheet is cut into files. Zero tiles across means one undivided file, both in
    // Files and in WritePicture.
    s.tilesAcross = rec.tilesAcross;
    s.tilesDown = rec.tilesDown;
    s.tileExtension = rec.tileExtension;
    const size_t n = s.file.size();
    // The length test comes first because n - 4 is unsigned and would wrap round for a shorter
    // name, making compare throw. For "sky.jpg", n is 7 and the four characters from position 3
    // match. The match is case-sensitive, and names with any other ending are written as PNG.
    s.jpeg = n > 4 && s.file.compare(n - 4, 4, ".jpg") == 0;
    return s;
}

// Makes a spec for a picture that has no image record, so the caller supplies the grid and the
// format that FromRecord would take from the record. The jpeg flag is not checked against the file
// name; the two have to be kept in agreement at the call.
PictureSpec Named(const char* file, int columns, int rows, int fw, int fh, Painter paint,
                  int variant, bool jpeg) {
    PictureSpec s{};
    s.file = file;
    // All pictures made here share this id, so they can only be told apart by file name, through
    // FindPicture.
    s.id = -1;
    s.columns = columns;
    s.rows = rows;
    s.frameWidth = fw;
    s.frameHeight = fh;
    s.paint = paint;
    s.variant = variant;
    s.jpeg = jpeg;
    return s;
}

std::vector<PictureSpec> Build() {
    std::vector<PictureSpec> all;
    for (const ImageRecord& rec : kImageTable) {
        // Records without a file have nothing to write, and those made elsewhere must not be
        // painted a second time here.
        if (!rec.NamesFile() || IsWrittenElsewhere(rec.id)) continue;
        // Two ids share one file, so keeping both would paint and write it twice. FindPictureById
        // sends this id to the picture that is kept.
        if (rec.id == eImage_FirestripB) continue;  // the same file as id 108
        auto it = LooksById().find(rec.id);
        // Comparing with end() from a second call is valid because both calls return the same map.
        // An entry in the table wins over the particle fallback, even for an id in the particle
        // range.
        Look look = it != LooksById().end() ? it->second : ParticleLook(rec.id);
        all.push_back(FromRecord(rec, look));
    }
    // From here on the pictures have no record. Each splash file is paired with the scene of the
    // same number, so reordering kSplashFiles would put the scenes under different names.
    all.push_back(Named(kSplashFiles[0], 1, 1, 800, 600, PaintScenery, kSceneSplash0, true));
    all.push_back(Named(kSplashFiles[1], 1, 1, 800, 600, PaintScenery, kSceneSplash1, true));
    all.push_back(Named(kSplashFiles[2], 1, 1, 800, 600, PaintScenery, kSceneSplash2, true));
    all.push_back(Named(kSplashFiles[3], 1, 1, 800, 600, PaintScenery, kSceneSplash3, true));
    // The next three are strips: the painter is called once per column with the same variant and
    // tells the states apart by frame index. The clam gets indexes 0 and 1, each in an 80 x 88
    // frame.
    all.push_back(Named(kClamStatesFile, 2, 1, 80, 88, PaintWorldObject, kObjClam, false));
    all.push_back(Named(kDoorKeysFile, 3, 1, 32, 32, PaintWorldObject, kObjDoorKeys, false));
    all.push_back(Named(kRuinsRubbleFile, 3, 1, 100, 70, PaintWorldObject, kObjRubble, false));
    all.push_back(Named(kWindowIconFile, 1, 1, 64, 64, PaintWindowIcon, 0, false));
    return all;
}

}  // namespace

// Build leaves this picture out, so it is absent from AllPictures and FindPictureById returns null
// for it. Callers that walk the image table can ask here before treating that as an error.
bool IsWrittenElsewhere(ImageId id) { return id == eImage_OverviewBg; }

std::vector<std::string> PictureSpec::Files() const {
    // An untiled picture has exactly one file, its own name.
    if (tilesAcross == 0) return {file};
    std::vector<std::string> files;
    // ImageTileFileName expects a record, so one is put together from the spec's fields. It
    // borrows the characters of file through c_str(), which is fine for a local that is gone
    // before the spec can change.
    ImageRecord rec{id, file.c_str(), columns, rows, tileExtension, tilesAcross, tilesDown, 0};
    // Names are listed row by row, and WritePicture depends on that order when it picks entry r *
    // tilesAcross + c. With 4 tiles across, the tile in row 2, column 1 is entry 9. Swapping the
    // loops would save tiles under each other's names.
    for (int r = 0; r < tilesDown; ++r)
        for (int c = 0; c < tilesAcross; ++c) files.push_back(ImageTileFileName(rec, c, r));
    return files;
}

const std::vector<PictureSpec>& AllPictures() {
    // Built on the first call and never changed afterwards, so the addresses that the Find
    // functions return stay valid for the rest of the run. A list that could still grow might move
    // its elements and leave those pointers dangling.
    static const std::vector<PictureSpec> all = Build();
    return all;
}

// Compares the whole name, including case, with the picture's own file name. The names of separate
// tiles are not searched, so a tiled picture is found by its base name only. Returns null when
// nothing matches, and the caller must not delete what it gets.
const PictureSpec* FindPicture(const std::string& file) {
    for (const PictureSpec& s : AllPictures())
        if (s.file == file) return &s;
    return nullptr;
}

const PictureSpec* FindPictureById(ImageId id) {
    // Build skipped this id as a duplicate, so it has to be swapped for the one that was kept
    // before the search; otherwise the lookup would return null for a picture that does exist. The
    // spec returned then carries the id eImage_Firestrip, not the one asked for.
    if (id == eImage_FirestripB) id = eImage_Firestrip;
    for (const PictureSpec& s : AllPictures())
        if (s.id == id) return &s;
    return nullptr;
}

}  // namespace art

#pragma once
// The fixed table of every picture the game shows: which file an ImageId
// loads and how that file is cut into frames. The image manager caches and
// draws the pictures; the asset generator writes the files from this same
// table, so the two can never disagree on a name or a frame layout.
#include <cstdint>
#include <string>

using ImageId = int32_t;

enum : ImageId {
    eImage_NoGraphic = 0,
    eImage_HandOpen = 1,
    eImage_Hand = 2,
    eImage_MainWideButton2 = 3,
    eImage_UltraWideButton = 4,
    eImage_MSButton01 = 5,
    eImage_MSButton02 = 6,
    eImage_MSButton03 = 7,
    eImage_MSButton04 = 8,
    eImage_MainDetailButton = 9,
    eImage_BoxshotCTButton = 10,
    eImage_BoxshotHelpButton = 11,
    eImage_BoxshotOptsButton = 12,
    eImage_BoxshotPlayButton = 13,
    eImage_BoxshotQuitButton = 14,
    eImage_BoxshotSOButton = 15,
    eImage_PopupButton1 = 16,
    eImage_OrangeDlgTileGrid = 17,
    eImage_GreenDlgTileGrid = 18,
    eImage_Leftarrow = 19,
    eImage_Rightarrow = 20,
    eImage_Radioblank = 21,
    eImage_Radioselected = 22,
    eImage_CheckboxStrip = 23,
    eImage_Checkmark = 24,
    eImage_WideSlider2 = 25,
    eImage_Sliderhandle = 26,
    eImage_UpArrowButton = 27,
    eImage_DownArrowButton = 28,
    eImage_VerticalScrollTrack = 29,
    eImage_VerticalScrollKnob = 30,
    eImage_BambooMeterFrame1 = 31,
    eImage_StatusBarSliceB = 32,
    eImage_StatusBarSliceR = 33,
    eImage_HealthBarbulb = 34,
    eImage_LoadColor = 35,
    eImage_FocusCircle = 36,
    eImage_OverviewBg = 37,
    eImage_AwardsBg = 38,
    eImage_MapCloud01 = 39,
    eImage_Loading = 40,
    eImage_RuaLogo = 41,
    eImage_Logo1 = 42,
    eImage_SmallLogo = 43,
    eImage_Image1Page1 = 44,
    eImage_Image1Page2 = 45,
    eImage_Image1Page3 = 46,
    eImage_Image1Page4 = 47,
    eImage_Image1Page5 = 48,
    eImage_Image1Page5mask = 49,
    eImage_MidgamePage1 = 50,
    eImage_Page2FlickerAlphaMask = 51,
    eImage_MidgamePage2 = 52,
    eImage_MidgamePage3 = 53,
    eImage_MagicPlantsFish = 54,
    eImage_Story3Page1 = 55,
    eImage_Story3Page1mask = 56,
    eImage_Story3Page2 = 57,
    eImage_Story3Page3 = 58,
    eImage_Story3Page4 = 59,
    eImage_MainBG = 60,
    eImage_PuzzlesBg = 61,
    eImage_Help1 = 62,
    eImage_Help2 = 63,
    eImage_Help3 = 64,
    eImage_Help4 = 65,
    eImage_Credits = 66,
    eImage_Hm2Boxshot = 67,
    eImage_Empty1 = 68,
    eImage_Arrowglow = 69,
    eImage_Arrowglowdown = 70,
    eImage_Arrowleftglow = 71,
    eImage_Arrowrightglow = 72,
    eImage_PuzzleSolved = 73,
    eImage_PuzzleCovers = 74,
    eImage_CollectionBg = 75,
    eImage_CollectingTurtleshells = 76,
    eImage_CollectingCoral = 77,
    eImage_CollectingTablet = 78,
    eImage_CollectingFeathers = 79,
    eImage_GemsFordoor = 80,
    eImage_TechBg = 81,
    eImage_Science = 82,
    eImage_Medicine = 83,
    eImage_Alchemy = 84,
    eImage_Restoration = 85,
    eImage_Farming = 86,
    eImage_Nature = 87,
    eImage_Magic = 88,
    eImage_ResearchButton = 89,
    eImage_InfoButton = 90,
    eImage_VDBG2 = 91,
    eImage_MapBathDamage = 92,
    eImage_MapBathFilled = 93,
    eImage_MapHospitalStates = 94,
    eImage_MapFoodbin = 95,
    eImage_Cape = 96,
    eImage_StatueFallen = 97,
    eImage_StatueErect = 98,
    eImage_WavesProto = 99,
    eImage_YellowSparkle = 100,
    eImage_Sparklestrip2 = 101,
    eImage_Sparklestrip = 102,
    eImage_Dust2 = 103,
    eImage_Algae = 104,
    eImage_Rainbow = 105,
    eImage_Bubble = 106,
    eImage_Candlestrip = 107,
    eImage_Firestrip = 108,
    eImage_Petalstrip = 109,
    eImage_WaterfallanimA = 110,
    eImage_Waterfallanimb = 111,
    eImage_Foam = 112,
    eImage_Carrying = 113,
    eImage_Spray = 114,
    eImage_SharpSparkle = 115,
    eImage_BlurrySparkle = 116,
    eImage_CollectablesSmall = 117,
    eImage_Footprints = 118,
    eImage_Raindrops = 119,
    eImage_Smokestriplight = 120,
    eImage_ReefFish1 = 121,
    eImage_ReefFish2 = 122,
    eImage_ReefFish3 = 123,
    eImage_BeestriplargeFinal2 = 124,
    eImage_Bubblestrip = 125,
    eImage_Amppuddle = 126,
    eImage_Woodpile = 127,
    eImage_Scaffolding = 128,
    eImage_Graves = 129,
    eImage_FirestripB = 130,
    eImage_Graveflowers = 131,
    eImage_FemaleHeads = 132,
    eImage_FemaleHeadsOld = 133,
    eImage_FemaleBodies = 134,
    eImage_FemaleActions = 135,
    eImage_MaleHeads = 136,
    eImage_MaleHeadsOld = 137,
    eImage_MaleBodies = 138,
    eImage_MaleActions = 139,
    eImage_Ghosts5 = 140,
    eImage_PeepShadow1 = 141,
    eImage_Skelly = 142,
    eImage_Ripple = 143,
    eImage_Sunbeam = 144,
    eImage_Sundisk = 145,
    eImage_MapFog = 146,
    eImage_AlchemyLab = 147,
    eImage_Canopy = 148,
    eImage_Door = 149,
    eImage_Doorframe = 150,
    eImage_DoorKeysSmall = 151,
    eImage_HerbMagic = 152,
    eImage_HerbNature = 153,
    eImage_Sciencelab = 154,
    eImage_TreeOverhang = 155,
    eImage_AlchemyLab0 = 156,
    eImage_AlchemyLab1 = 157,
    eImage_AlchemyLab2 = 158,
    eImage_AlchemyLab3 = 159,
    eImage_AlchemyLab4 = 160,
    eImage_HutStates = 161,
    eImage_ClothinghutStates = 162,
    eImage_OrchardDirtMound = 163,
    eImage_BananaDecals = 164,
    eImage_MangoDecals = 165,
    eImage_PapayaDecals = 166,
    eImage_BananaTreeBare = 167,
    eImage_MangoTreeBare = 168,
    eImage_PapayaTreeBare = 169,
    eImage_RainLift = 170,
    eImage_RainLiftBroke = 171,
    eImage_Bird = 172,
    eImage_BirdShadow = 173,
    eImage_Sharkstripfinal = 174,
    eImage_Dragonflies = 175,
    eImage_Hummingbirdstrip = 176,
    eImage_BathPlans = 177,
    eImage_StatuePlans = 178,
    eImage_Rosterbush = 179,
    eImage_Awards = 180,
    eImage_Count = 181,
};

// How a record cuts its file.
enum class ImageShape { Single, Strip, Grid };

// One record of the table. The cache fields of the image manager live beside
// it in the manager, so this part stays constant program data.
struct ImageRecord {
    ImageId id;
    const char* file;           // file name; for a tiled grid the base name of its tiles
    int32_t columns;            // frames across (0: not cut)
    int32_t rows;               // frame rows (0: a strip, or a single image with columns 0)
    const char* tileExtension;  // tiled grid only (".png"), else null
    int32_t tilesAcross;        // tile files across (0: not tiled)
    int32_t tilesDown;          // tile files down
    uint32_t flags;             // bit 0: free the picture when its use count reaches 0

    ImageShape Shape() const {
        if (rows >= 1) return ImageShape::Grid;
        if (columns >= 1) return ImageShape::Strip;
        return ImageShape::Single;
    }
    bool IsTiled() const { return Shape() == ImageShape::Grid && tilesAcross != 0; }
    // A strip's columns, a grid's columns x rows, 1 for a single image.
    int32_t FrameCount() const;
    // Record 0 ("No Graphic") names no file.
    bool NamesFile() const { return id != eImage_NoGraphic; }
};

constexpr uint32_t kImageFlagFreeOnRelease = 1u;

// The 181 records, index = id.
extern const ImageRecord kImageTable[eImage_Count];

// The record carrying this id: the one at index id when it carries it, else
// the first record in the table that does; null when none does.
const ImageRecord* FindImageRecord(ImageId id);

// The file of one tile of a tiled grid: base + tile column + tile row +
// extension ("female_bodies" 1, 0 ".png" -> "female_bodies10.png").
std::string ImageTileFileName(const ImageRecord& record, int tileColumn, int tileRow);

// Pictures the game loads by name outside the table.
inline constexpr const char* kClamStatesFile = "clamStates.png";      // 2 frames in a row
inline constexpr const char* kDoorKeysFile = "doorKeys.png";          // 3 frames in a row
inline constexpr const char* kRuinsRubbleFile = "ruinsRubble.png";    // 3 frames in a row
inline constexpr const char* kSplashFiles[4] = {"SPLASH_BG.JPG", "SPLASH1_BG.JPG",
                                               "SPLASH2_BG.JPG", "SPLASH3_BG.JPG"};

#pragma once
// The string table ids the game screen shows: its panel, its status texts
// and the tutorial tips it asks for.
#include "sim/progress/tip_manager.h"

namespace GameSceneText {

enum : int {
    eSayFood = 2,
    eSayWelcome = 9,
    eSayFoodLevel = 32,
    eSayConcernedHousing = 41,
    eSayAlreadyDoneToday = 42,
    eSayGameOver = 46,
    eSayGamePaused = 60,
    eSayTechPoints = 63,
    eSayHoneyRemaining = 68,
    eSayHut1Progress = 69,
    eSayClothingHutProgress = 75,
    eSayFireProgress = 76,
    eSayTimeUntilMature = 81,
    eSayStatueNeedsRepairing = 82,
    eSayTimeUntilRepaired = 83,
    eSayStatueRepaired = 84,
    eSayBathNeedsRepairing = 85,
    eSayBathProgress = 86,
    eSayBathRepaired = 87,
    eSayBrokenLift = 88,
    eSayLiftRepaired = 89,
    eSayFruitRemaining = 90,
    eSayNotEnoughToHarvest = 91,
    eSayRuins = 92,
    eSayRuinsProgress = 93,
    eSayRosterProgress = 95,
    eSayChalkBoard = 96,
    eSayChalkBoardPlans = 97,
    eSayTechPointsAvail = 98,
    eSayKidsCantSwim = 99,
    eSayMenu = 128,
    eSayPuzzles = 130,
    eSayCollections = 131,
    eSayMap = 132,
    eSayTech = 133,
    eSayDetail = 134,
    eSayPopulation = 140,
    eSayName = 141,
    eSaySkill = 142,
    eSayAction = 143,
    eSayUntrained = 144,
    eSayApprentice = 146,
    eSayTrainee = 147,
    eSayAdept = 148,
    eSayMaster = 149,
    eSayElder = 150,
    eSayChief = 151,
    eSayFarmer = 152,
    eSayParent = 153,
    eSayBuilder = 154,
    eSayScientist = 155,
    eSayDoctor = 156,
    eSayRunningFromSharks = 307,
    eSayNeedMoreHerbs = 335,
    eSayHerbsReady = 336,
    eSayLabInRuins = 337,
    eSayNoPotion = 447,
    eSayPotionReady = 464,
    eSRemainsSuffix = 574,
    eReplayTutorialInstruction = 632,
    eRandomTip1 = 1050,
    eChangeClothesConfirm = 1131,
};

// The tips the tip manager does not name itself (a tip's number is also its
// string id).
enum : int {
    eTTipInfo4 = 637,
    eTTipInfo6 = 639,
    eTTipInfo32 = 665,
    eTTipStandAloneFinal = 680,
    eTTipStandAloneChildrenNoWork = 683,
};

}  // namespace GameSceneText

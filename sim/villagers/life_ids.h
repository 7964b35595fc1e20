/*
 * Plain numbers shared by the code that picks, starts and scores what villagers do. They are
 * handed on as they are: behaviour numbers to StartBehavior, texts to CBehaviorArgs, topics to
 * Dislikes and areas to GetLevel, so changing a value changes which entry the receiver picks. The
 * sources pull the names in with a using directive and keep further constants of their own. A name
 * declared both here and in such a source, such as kBehaviorSitting in mating.cpp, would make its
 * use in that source's member functions ambiguous.
 */
#pragma once
// The numbers the villagers' choices, jobs and upkeep speak in: topics of
// likes and dislikes, the behaviours they start by name, texts, puzzles
// and technology areas.
namespace LifeIds {

// Topics.
constexpr int kTopicResting = 2;
constexpr int kTopicLaundry = 3;
// A healer who dislikes this fails half of the heals that the skill roll had granted.
constexpr int kTopicMedicine = 4;
constexpr int kTopicFlowers = 7;
constexpr int kTopicBees = 8;
constexpr int kTopicHerbs = 11;
constexpr int kTopicRocks = 15;
constexpr int kTopicHeights = 16;
constexpr int kTopicOcean = 17;
constexpr int kTopicPlaying = 18;
constexpr int kTopicBushes = 25;
constexpr int kTopicSand = 28;
constexpr int kTopicFish = 33;
constexpr int kTopicFruit = 34;
constexpr int kTopicSwimming = 37;
constexpr int kTopicLearning = 39;
constexpr int kTopicDancing = 40;
constexpr int kTopicWork = 43;
constexpr int kTopicLifting = 44;
constexpr int kTopicFire = 50;
constexpr int kTopicTalking = 56;
constexpr int kTopicPlants = 65;
constexpr int kTopicRain = 66;
constexpr int kTopicHoney = 70;

// Behaviours started by name.
constexpr int kBehaviorResearching = 3;
constexpr int kBehaviorEmbracing = 4;
constexpr int kBehaviorWaitingForSomeone = 5;
constexpr int kBehaviorRunningAway = 7;
constexpr int kBehaviorDancing = 8;
constexpr int kBehaviorBuildingHut = 9;
constexpr int kBehaviorFishing = 11;
constexpr int kBehaviorRemark = 44;
constexpr int kBehaviorNotFeelingWell = 45;
constexpr int kBehaviorShakingHead = 49;
constexpr int kBehaviorHealing = 51;
constexpr int kBehaviorDrinkingRain = 60;
constexpr int kBehaviorLaundry = 61;
constexpr int kBehaviorBurying = 81;
constexpr int kBehaviorEating = 84;
constexpr int kBehaviorHarvestingHoney = 107;
constexpr int kBehaviorRepairingBath = 110;
constexpr int kBehaviorPushingStatue = 117;
constexpr int kBehaviorWorriedAboutFood = 118;
constexpr int kBehaviorUnsure = 123;
constexpr int kBehaviorHarvestingFruit = 125;
constexpr int kBehaviorClearingRubble = 127;
constexpr int kBehaviorClearingLeaves = 128;
constexpr int kBehaviorDirectingWork = 129;
constexpr int kBehaviorOutOfTheRain = 142;
constexpr int kBehaviorStudyingMedicine = 189;

// Texts.
constexpr int kStringNothing = 261;
// Goes with kBehaviorRunningAway as its argument when an embrace is refused.
constexpr int kStringRunningAway = 305;

// Puzzles (PuzzleId).
constexpr int kPuzzleBees = 1;
constexpr int kPuzzlePlaque = 3;
constexpr int kPuzzleRuins = 6;
constexpr int kPuzzleBath = 7;
constexpr int kPuzzleStatue = 8;
constexpr int kPuzzleSharks = 10;
constexpr int kPuzzleCliffKey = 13;

// Technology areas.
constexpr int kAreaScience = 0;
constexpr int kAreaMedicine = 1;
// Scales magic food: level 2 pays 60 plus 0 to 114.
constexpr int kAreaLeadership = 4;
constexpr int kAreaMagic = 6;

}  // namespace LifeIds

#pragma once
// The small id families the villagers and their behaviours speak in.
#include <cstdint>

enum SkillId : int32_t {
    eSkill_None = -1,
    eSkill_Farming = 0,
    eSkill_Breeding = 1,
    eSkill_Healing = 2,
    eSkill_Research = 3,
    eSkill_Construction = 4,
};
constexpr int kSkillCount = 5;

enum CauseOfDeath : int32_t {
    eCause_Alive = -1,
    eCause_Disease = 0,
    eCause_Starvation = 1,
    eCause_OldAge = 2,
    eCause_WorkAccident = 3,
    eCause_ActOfNature = 4,
};

enum BodyPosition : int32_t {
    eBodyPosition_Upright = 0,
    eBodyPosition_Bent,
    eBodyPosition_Sitting,
    eBodyPosition_Working,
    eBodyPosition_Hidden,
    eBodyPosition_Still,
    eBodyPosition_Climbing,
    eBodyPosition_Diving,
    eBodyPosition_Jumping,
    eBodyPosition_Lying,
    eBodyPosition_PointingNE,
    eBodyPosition_PointingSE,
    eBodyPosition_PointingSW,
    eBodyPosition_PointingNW,
    eBodyPosition_ReachingN,
    eBodyPosition_ReachingS,
    eBodyPosition_Watching,
};
constexpr int kBodyPositionCount = 17;

enum Direction : int32_t {
    eDirection_Northeast = 0,
    eDirection_Southeast,
    eDirection_Southwest,
    eDirection_Northwest,
    eDirection_North,
    eDirection_East,
    eDirection_South,
    eDirection_West,
};

enum HeadDirection : int32_t {
    eHeadDirection_Northeast = 0,
    eHeadDirection_Southeast,
    eHeadDirection_Southwest,
    eHeadDirection_Northwest,
    eHeadDirection_SouthSoutheast,
    eHeadDirection_South,
    eHeadDirection_SouthSouthwest,
    // 7: the head turned fully toward the viewer; it has no name of its own.
};

// Where an appended action goes in the queue.
enum ePriority : int32_t {
    ePriority_Normal = 0,  // at the back
    ePriority_High = 1,  // at the head, before everything queued
};

// Walking speed in hundredths of a pixel per frame (|vx| + |vy|).
enum eSpeed : int32_t {
    eSpeed_Walk = 100,
};

// Content-map objects and waypoints are their own types, so a go to an
// object can never be taken for a go to a waypoint or a point. The world
// code defines the named values.
enum ObjectId : int32_t;
enum WaypointId : int32_t;

// The items a villager carries, by the numbers the saved records use.
enum CarriedItem : int32_t {
    eCarrying_Berries = 0,
    eCarrying_Rocks = 1,
    eCarrying_Feathers = 2,
    eCarrying_Baby = 3,
    eCarrying_Wood = 4,
    eCarrying_Laundry = 5,
    eCarrying_Crops = 6,
    eCarrying_Flowers = 7,
    eCarrying_Fish = 8,
    eCarrying_Crab = 9,
    eCarrying_Water = 10,
    eCarrying_Body = 11,
    eCarrying_Kindling = 15,
    eCarrying_EmptyBowl = 17,
    eCarrying_Tool = 18,
    eCarrying_Pot = 19,
    eCarrying_Bounty = 23,
    eCarrying_LabEquip1 = 24,
    eCarrying_AlchemyLabPiece1 = 26,
    eCarrying_AlchemyLabPiece5 = 30,
    eCarrying_Herb1 = 31,
    eCarrying_Herb3 = 33,
    eCarrying_Herb5 = 35,
    eCarrying_Herb6 = 36,
    eCarrying_Herb7 = 37,
    eCarrying_Banana = 38,
    eCarrying_Mango = 39,
    eCarrying_Papaya = 40,
    eCarrying_Honey = 41,
    eCarrying_SmokingStick = 42,
    eCarrying_BowlOfJunk = 43,
    // The door's three keys, the shark charmer's vial, the leaves of the
    // roster's bushes and the giant pearl (the irregular pearl, 51, has no
    // name of its own).
    eCarrying_Key1 = 44,
    eCarrying_Key2 = 45,
    eCarrying_Key3 = 46,
    eCarrying_SharkCharmerVial = 47,
    eCarrying_Leaves = 48,
    eCarrying_GiantPearl = 49,
};

// The carried item a pregnant villager holds: her baby.
constexpr int kItemBaby = eCarrying_Baby;

// Topics of likes and dislikes that the villager code tests by number.
constexpr int kTopicCrowds = 1;
constexpr int kTopicRunning = 38;
constexpr int kTopicJumping = 48;
constexpr int kTopicStories = 71;
constexpr int kTopicCount = 79;

// Award numbers granted by the records.
constexpr int kAwardAncientElder = 1;
constexpr int kAwardChildProdigy = 3;
constexpr int kAwardFertile = 4;
constexpr int kAwardLegendaryLeader = 6;

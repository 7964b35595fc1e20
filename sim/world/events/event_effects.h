#pragma once
// The words the island events speak in: the village's groups, the stores,
// the weather, and the few moves every event file makes on a villager.
#include "engine/game.h"
#include "game/food_store.h"
#include "game/research_levels.h"
#include "game/tech_points.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/weather.h"

namespace island_events {

// Group masks: children, adults (the pregnant among them only for group
// starts and moves), elders, and their unions.
constexpr int kChildren = 1;
constexpr int kAdults = 2;
constexpr int kGrown = 6;
constexpr int kAnyVillager = 7;
constexpr int kMale = 0;
constexpr int kFemale = 1;
constexpr int kEitherSex = -1;
constexpr bool kChiefExcluded = true;
constexpr bool kChiefAllowed = false;

// The behaviours the events start, by the labels they show.
constexpr BehaviorId kHonoringDead = 10;
constexpr BehaviorId kGoToSchool = 56;
constexpr BehaviorId kLecture = 57;
constexpr BehaviorId kWired = 58;
constexpr BehaviorId kPlayInLab = 59;
constexpr BehaviorId kDoingLaundry = 61;
constexpr BehaviorId kActingEvil = 62;
constexpr BehaviorId kBlessingsDay = 64;
constexpr BehaviorId kMarundaDay = 66;
constexpr BehaviorId kDoMagicDance = 67;
constexpr BehaviorId kStompAnts = 68;
constexpr BehaviorId kHidingInHut = 69;
constexpr BehaviorId kReturningWithBounty = 70;
constexpr BehaviorId kReturningWithCrops = 71;
constexpr BehaviorId kRunToRescue = 72;
constexpr BehaviorId kSneezing = 101;
constexpr BehaviorId kUnsure = 123;
constexpr BehaviorId kGettingDrink = 144;
constexpr BehaviorId kLookForMushrooms = 145;
constexpr BehaviorId kPlaying = 151;
constexpr BehaviorId kStungByJellyfish = 162;
constexpr BehaviorId kTryGetWarm = 166;

// Topics of likes and dislikes.
constexpr int kAnts = 0;
constexpr int kCrowds = 1;
constexpr int kLaundry = 3;
constexpr int kMedicine = 4;
constexpr int kBees = 8;
constexpr int kOcean = 17;
constexpr int kSwimming = 37;
constexpr int kRunning = 38;
constexpr int kLearning = 39;
constexpr int kWork = 43;
constexpr int kSleeping = 47;
constexpr int kClouds = 60;

// The events' injuries and deaths name no cause.
constexpr int kNoCause = -1;

inline CVillagerManager& Village() { return CVillagerManager::GetInstance(); }
inline CFoodStore& Food() { return CFoodStore::GetInstance(); }
inline CTechPoints& Tech() { return CTechPoints::GetInstance(); }
inline CWeather& Weather() { return CWeather::GetInstance(); }

// A random living villager of the groups and sex (no pregnant adult);
// count, when given, gets the number of candidates.
inline CVillager* Pick(int groups, int sex, bool excludeChief, int* count = nullptr) {
    return Village().PickRandomVillager(groups, sex, excludeChief, count);
}

// The candidates of such a pick; the picker's draw is made as it always is.
inline int Count(int groups, int sex, bool excludeChief) {
    int n = 0;
    Pick(groups, sex, excludeChief, &n);
    return n;
}

inline void AllStart(BehaviorId behavior, int groups) { Village().StartBehaviorForGroup(behavior, groups, kEitherSex, nullptr); }

inline int AtMost(int amount, int total) { return amount < total ? amount : total; }

// The villager drops what it was doing and starts the behaviour.
inline void Start(CVillager& villager, BehaviorId behavior) {
    villager.ClearActions();
    villager.StartBehavior(behavior);
}

// The villager, selected, stands at the point and waits there in the pose;
// afterwards it chooses for itself again.
inline void PlaceAndWait(CVillager& villager, int x, int y, int seconds, int pose) {
    Village().Select(&villager);
    villager.SetX(x);
    villager.SetY(y);
    villager.ClearActions();
    villager.PlanToWait(seconds, pose);
    villager.StartNewBehavior();
}

inline int Level(int area) { return CResearchLevels::GetInstance().GetLevel(area); }

inline void Hurt(CVillager& villager, int amount) { villager.GetPhysiology().AddHealth(-amount, kNoCause); }

inline void AddSkill(CVillager& villager, int skill, int amount) { villager.GetSkills().Add(skill, amount); }

// The placement at a fixed point, waiting base + randN(8) seconds.
inline void PlaceAndWaitFor(CVillager& villager, int x, int y, int base, int pose) {
    const int seconds = base + randN(8);
    PlaceAndWait(villager, x, y, seconds, pose);
}

// A point on the beach by the lagoon, where the children play and the
// finders come back from.
inline ruaPoint LagoonSpot() {
    const int x = 1433 + randN(30);
    const int y = 555 + randN(80);
    return ruaPoint(x, y);
}

}  // namespace island_events

#pragma once
// The player's moves built from the basic ones: who to pick for a job, and
// the small plays every game has (the fallen fruit planted, a couple
// brought together, the sick healed).
#include <functional>

#include "tests/e2e/player/player.h"

namespace player {

// The slot of a healthy grown villager, not pregnant and not carried, that
// passes the filter, preferring the highest value of score; -1 when none.
int PickAdult(const Player& p, const std::function<bool(const VillagerState&)>& filter = {},
              const std::function<int(const VillagerState&)>& score = {});

// The loose fruit of the orchard, when it lies on the ground.
bool FruitLanded(const GameState& s, int* x, int* y);
// A grown villager dropped on the landed fruit takes it to plant; true when
// someone was sent.
bool PlantFruit(Player& p);
// A man dropped on a woman of mating age who is not expecting; true when a
// pair was found and brought together.
bool BringCoupleTogether(Player& p);
// Every sick villager gets a healer dropped on it; the number sent.
int HealTheSick(Player& p);

// Hotspot ids of the island's places.
enum Place : int {
    ePlace_Fireplace = 1, ePlace_Bath = 2, ePlace_Firewood = 3, ePlace_Kindling = 4, ePlace_BrokenLift = 6,
    ePlace_LiftPlatform = 7, ePlace_Herb1 = 8, ePlace_AlchemyPot = 13, ePlace_AlchemyTable = 14,
    ePlace_Foodbin = 15, ePlace_Amphitheatre = 16, ePlace_BeeHive = 17, ePlace_BrokenStatue = 18,
    ePlace_StatuePath = 19, ePlace_Research = 20, ePlace_House1 = 21, ePlace_FruitTree = 24, ePlace_SunDisk = 25,
    ePlace_Ruins = 26, ePlace_KeyJump = 27, ePlace_ClothingHut = 28, ePlace_Herb6 = 30, ePlace_Roster = 34,
    ePlace_Chalkboard = 35, ePlace_BurnedTorch = 36, ePlace_PathTop = 37, ePlace_Spring = 38,
};

// The fire pit as the dump shows it.
struct FireState {
    bool burning = false, wood = false, kindling = false;
    int64_t left = 0, total = 0;
    int water = 0;
};
FireState Fire(const GameState& s);

// Drops a villager on a place and waits until it has taken up the work
// (its label no longer empty); true when it did.
bool SendTo(Player& p, int slot, int place);
// The fire lit: wood and kindling fetched if the pit lacks them, then the
// lighting, waiting out rain; true once it burns.
bool LightTheFire(Player& p);
// A villager sent from the burned torches with a smoking stick to the hive
// while the fire burns; true once the bees are calmed.
bool CalmTheBees(Player& p);
// Villagers dropped on the amphitheatre one by one until the robe fits one
// of them; true once there is a chief.
bool MakeTheFirstChief(Player& p);

}  // namespace player

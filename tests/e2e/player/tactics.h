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

}  // namespace player

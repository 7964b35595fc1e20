#pragma once
// The island's two ways of rolling a chance, both on the program's one random
// sequence (randN).
#include "engine/game.h"

// randN (100) < percent.
inline bool randPercent(int percent) { return randN(100) < percent; }
// randN (10000) / 100 < percent, in integers as the ambient sounds roll it.
inline bool rollChance(float percent) { return static_cast<float>(randN(10000) / 100) < percent; }

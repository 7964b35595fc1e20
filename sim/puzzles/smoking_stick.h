#pragma once
// The smoking stick: lit at the fire, it smokes and crackles in a villager's
// hands, its smoke and sound attached so that they follow the villager. The
// bee hive and the aromatherapy burners both light it and take it back.
#include "engine/types.h"

class CVillager;

namespace SmokingStick {

// The smoke and the sound ride this far from the villager's sprite position.
constexpr ruaPoint kOffset{40, 20};

// A new smoke emitter and a new looped crackle at a point, or -1.
int AddSmoke(ruaPoint at);
int AddCrackle(ruaPoint at);
// Lights the stick in the villager's hands: its smoke and its crackle each
// ride along, or are released at once when they cannot.
void Light(CVillager& villager);
// Takes the stick's smoke and crackle off the villager, still running, and
// gives their handles (-1 for one it does not carry).
void Detach(CVillager& villager, int* emitter, int* sound);
// Takes them off and releases them.
void PutOut(CVillager& villager);

}  // namespace SmokingStick

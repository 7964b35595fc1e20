#pragma once
// The games the scripted player plays. Each returns 0 when it got where it
// was going and writes what it met in the player's record.
#include <string>

#include "tests/e2e/player/player.h"

namespace player {

// A new tribe's first game day: the intro skipped, the first tree planted,
// a couple brought together, a few minutes of play, then the rest of the
// day away. Its state dumps go beside the record as dump_N.txt.
int PlayFirstDay(Player& p);

// A village kept near its population cap for the given game days, every
// part live, an island event forced at a steady rate, hours and days away,
// the clock set back once, the game saved and loaded every day.
int PlaySoak(Player& p, int days);

// From a new tribe to the end story.
int PlayThrough(Player& p);

// The state dump of now as NAME.txt in the out folder.
void WriteDump(Player& p, const std::string& folder, const std::string& name);

}  // namespace player

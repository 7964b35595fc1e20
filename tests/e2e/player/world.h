#pragma once
// The island's puzzles as the state dump shows them, read into small
// records the player decides by.
#include <vector>

#include "tests/driver/game_state.h"

namespace player {

using hl_driver::GameState;

struct Point {
    int x = 0, y = 0;
};

struct LabPiece {
    int state = 0;  // 0 hidden at its spot, 1 carried, 2 installed
    Point at;
};
std::vector<LabPiece> LabPieces(const GameState& s);

struct Brewing {
    int table[3] = {-1, -1, -1};  // herb items on the table's places
    int tableCount = 0;
    int pot = 0;      // herbs in the pot
    int potion = -1;  // the effect waiting in the pot
    int secondsLeft = 0;
};
Brewing Brew(const GameState& s);

struct Orchard {
    bool landed = false;
    Point fruit;
    int trees = 0;
    bool grown[3] = {};
};
Orchard OrchardOf(const GameState& s);

bool HutBuilt(const GameState& s, int hut);
int HutStage(const GameState& s, int hut);
bool SharksGone(const GameState& s);

struct Lift {
    bool repaired = false;
    int level = 0;
    int rider = -1;
};
Lift LiftOf(const GameState& s);

struct Plans {
    bool bathRepaired = false, bathPlans = false, statuePlans = false;
};
Plans PlansOf(const GameState& s);

struct Statue {
    int stage = 0;
    int progress = 0;
    int pushers = 0;
};
Statue StatueOf(const GameState& s);

struct DoorKeys {
    int found = 0;
    int pearl = 0;
    Point key[3];
    bool taken[3] = {};
};
DoorKeys KeysOf(const GameState& s);

struct SunDisk {
    int position = 1;
    double sunbeam = 0;
    double ghost = 0;
    bool beamOn = false;
};
SunDisk DiskOf(const GameState& s);

// Whether a line of that head is in the dump at all (a part not built yet
// has none).
bool Has(const GameState& s, const char* head);

}  // namespace player

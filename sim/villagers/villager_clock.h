#pragma once
// The game clock as the villagers read it: whole seconds since the saved
// game's origin, 0 before the game object exists.
#include <cstdint>

#include "engine/game.h"

inline uint32_t VillagerClockNow() {
    ruaGame* game = ruaGame::Get();
    return game ? static_cast<uint32_t>(game->GetElapsedSeconds()) : 0;
}

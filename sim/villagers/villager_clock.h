#pragma once
// The clocks the villagers live by, read through the game object when there
// is one (a bare test has none: every clock then stands at 0).
#include <cstdint>

#include "engine/game.h"
#include "game/game.h"
#include "game/game_speed.h"

// Whole seconds of the game clock.
inline uint32_t GameClock() {
    ruaGame* game = ruaGame::Get();
    return game ? static_cast<uint32_t>(game->GetElapsedSeconds()) : 0u;
}

// The speed-scaled clock.
inline uint32_t SpeedClock() { return CGameSpeed::GetInstance().GetClock(); }

// The game object's speed setting (999 and above while time is stopped).
inline int SpeedSetting() { return CGame::GetInstance()->GetSpeedSetting(); }

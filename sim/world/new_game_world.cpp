/*
 * Passes each new-game step on to the matching world singleton (particles, emitters or weather)
 * and keeps no state of its own.
 */
#include "sim/world/new_game_world.h"

#include "sim/world/particles.h"
#include "sim/world/weather.h"

CIslandNewGame& CIslandNewGame::GetInstance() {
    static CIslandNewGame steps;
    return steps;
}

void CIslandNewGame::ClearParticles() { CParticles::GetInstance().Clear(); }
void CIslandNewGame::ClearEmitters() { CParticleEmitters::GetInstance().Clear(); }
void CIslandNewGame::ResetWeather() { CWeather::GetInstance().Reset(); }

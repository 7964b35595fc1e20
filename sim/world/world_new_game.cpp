#include "sim/world/world_new_game.h"

#include "sim/world/content_map.h"
#include "sim/world/particles.h"
#include "sim/world/weather.h"

CWorldNewGame& CWorldNewGame::GetInstance() {
    static CWorldNewGame steps;
    return steps;
}

void CWorldNewGame::ReloadContentMap() { CContentMap::GetInstance().Load(); }
void CWorldNewGame::ClearParticles() { CParticles::GetInstance().Clear(); }
void CWorldNewGame::ClearEmitters() { CParticleEmitters::GetInstance().Clear(); }
void CWorldNewGame::ResetWeather() { CWeather::GetInstance().Reset(); }

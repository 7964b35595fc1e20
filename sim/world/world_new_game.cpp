/*
 * Forwards each new-game step to the global object that owns that part of the world and keeps no
 * state of its own. The order is up to the caller: with ClearSharks after SetUpScenery, the sharks
 * that the set-up adds would be wiped again.
 */
#include "sim/world/world_new_game.h"

#include "sim/world/birds.h"
#include "sim/world/content_map.h"
#include "sim/world/island_scenery.h"
#include "sim/world/map_overlays.h"
#include "sim/world/particles.h"
#include "sim/world/sharks.h"
#include "sim/world/weather.h"

CWorldNewGame& CWorldNewGame::GetInstance() {
    static CWorldNewGame steps;
    return steps;
}

void CWorldNewGame::ResetBirds() { CBirds::GetInstance().Reset(); }
void CWorldNewGame::ReloadContentMap() { CContentMap::GetInstance().Load(); }
void CWorldNewGame::ResetMapOverlays() { CMapOverlays::GetInstance().Reset(); }
void CWorldNewGame::ClearParticles() { CParticles::GetInstance().Clear(); }
void CWorldNewGame::ClearSharks() { CSharks::GetInstance().Clear(); }
void CWorldNewGame::ClearEmitters() { CParticleEmitters::GetInstance().Clear(); }
void CWorldNewGame::ResetWeather() { CWeather::GetInstance().Reset(); }
void CWorldNewGame::SetUpScenery() { CIslandScenery::GetInstance().SetUpWorld(); }

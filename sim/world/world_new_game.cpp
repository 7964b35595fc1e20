#include "sim/world/world_new_game.h"

#include "sim/world/content_map.h"

CWorldNewGame& CWorldNewGame::GetInstance() {
    static CWorldNewGame steps;
    return steps;
}

void CWorldNewGame::ReloadContentMap() { CContentMap::GetInstance().Load(); }

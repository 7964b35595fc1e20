/*
 * Passes the two village steps of a new game, clearing the slots and spawning founders, to the
 * villager manager.
 */
#include "sim/villagers/village_new_game.h"

#include "sim/villagers/villager_manager.h"

CVillageNewGame& CVillageNewGame::GetInstance() {
    static CVillageNewGame instance;
    return instance;
}

void CVillageNewGame::ResetAllSlots() { CVillagerManager::GetInstance().ResetAll(); }

void CVillageNewGame::SpawnFounders() { CVillagerManager::GetInstance().SpawnFounders(); }

#pragma once
// What a new game asks of the island world and of the village. Both live
// above the game object, so each is one narrow interface that the application
// installs on it at start-up; until then the defaults do nothing.

// The world's part of a new game, in the order the new game runs them.
class CNewGameWorld {
public:
    virtual ~CNewGameWorld() = default;
    virtual void ResetBirds() {}
    // Reads the content map from its file again, undoing the game's edits.
    virtual void ReloadContentMap() {}
    virtual void ResetMapOverlays() {}
    virtual void ClearParticles() {}
    virtual void ClearSharks() {}
    virtual void ClearEmitters() {}
    virtual void ResetWeather() {}
    virtual void SetUpScenery() {}
};

// The village's part of a new game (its region's reset is the village
// manager's initialisation).
class CNewGameVillage {
public:
    virtual ~CNewGameVillage() = default;
    // All 150 villager slots back to empty.
    virtual void ResetAllSlots() {}
    // The founding villagers: the seven settlers, the first pregnancy, the
    // like of running, and the chief candidate.
    virtual void SpawnFounders() {}
};

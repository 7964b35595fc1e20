#pragma once
// What the application's loading stages and shutdown ask of the island world
// and of the game parts that sit on top of it (puzzles, collections, the
// village, the population watch). Their owners implement these and install
// them at start-up; until then every step does nothing.
class CWorldServices {
public:
    virtual ~CWorldServices() = default;

    // Loading stage 1, called in this order.
    // Every puzzle back to its starting state, in memory only.
    virtual void ResetPuzzles() {}
    virtual void LoadBirdImages() {}
    virtual void LoadCollectionImages() {}
    // Reads "cmap.dat" afresh.
    virtual void LoadContentMap() {}
    virtual void LoadMapOverlayImages() {}
    virtual void LoadSceneryImages() {}
    virtual void LoadParticleImages() {}
    virtual void LoadFogImage() {}
    virtual void LoadPuzzleResources() {}
    virtual void LoadSharkImage() {}
    virtual void LoadSunbeamImage() {}
    virtual void LoadVillagerImages() {}
    // Reads "wpts.dat".
    virtual void LoadWaypoints() {}
    // The 16 island map tiles.
    virtual void LoadMapTiles() {}

    // Loading stage 6: the map stamps that match the current village.
    virtual void RebuildMapOverlays() {}

    // Shutdown, in the order the application calls them; the sound bank and
    // the music player are freed between the sharks and the sunbeams.
    virtual void FreeBirdImages() {}
    virtual void FreeCollectionImages() {}
    virtual void FreeMapOverlayImages() {}
    virtual void FreeSceneryImages() {}
    virtual void FreeParticleImages() {}
    virtual void FreeFogImage() {}
    virtual void ReleasePuzzleResources() {}
    virtual void FreeSharkImage() {}
    virtual void FreeSunbeamImage() {}
    virtual void ShutdownVillagers() {}
    virtual void FreeMapTiles() {}
    // After the display font is gone: the island events, the dragonflies and
    // (after the message banner) the population watch.
    virtual void DestroyIslandEvents() {}
    virtual void DestroyDragonflies() {}
    virtual void DestroyPopulationWatch() {}
};

// Installs the services (not owned); nullptr goes back to the default.
void SetWorldServices(CWorldServices* services);
CWorldServices& GetWorldServices();

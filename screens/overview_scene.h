#pragma once
// The overview map (scene state 3), owned by the application: the whole
// island shrunk into a window of the screen with everything the game screen
// would draw on it, clouds drifting over it and the tribe's population, food
// and tech points below. The island lives on meanwhile: villagers (unless
// time is stopped), birds, sharks, particles and emitters move every frame
// and the population check runs every 2 seconds. A click on the map centres
// the game screen's view there and returns after a short white fade; Done
// and Escape return as the view was, Menu goes to the title screen.
#include <cstdint>

#include "engine/scene.h"
#include "engine/types.h"

class CGame;
class CImageManager;
class CPopulationWatch;
class CTextManager;
class ruaControl;
class ruaDisplay;
class ruaTextField;

class COverviewScene : public ruaScene {
public:
    enum : int { eButton_Menu = 1, eButton_Done = 2 };
    // The values below the map.
    enum Value : int { eValue_Population, eValue_Food, eValue_TechPoints, eValue_Count };
    static constexpr int kClouds = 5;
    static constexpr int kControls = 9;
    // The map's window on the screen, edges inclusive, and the island's
    // 2048 pixels shrunk to its 424.
    static constexpr ruaRect kMapRect{188, 61, 612, 485};
    static constexpr int kMapSize = 424;
    static constexpr int kWorldSize = 2048;
    static constexpr float kMapScale = 424.0f / 2048.0f;
    // The zoom counter rests here and leaves once it has grown past kZoomEnd.
    static constexpr int kZoomRest = 100;
    static constexpr int kZoomEnd = 200;

    struct Cloud {
        ruaPoint position;
        int32_t speed = 0;  // pixels per frame, leftward
    };

    COverviewScene();
    // All nine controls are deleted, on the child list or not.
    ~COverviewScene() override;

    bool OnMouse(int type, int x, int y) override;
    bool OnKey(int type, int key, int character) override;
    bool OnEvent(int code, int value) override;
    void Draw() override;
    void Tick() override;
    void OnActivated(bool on) override;

    bool IsZooming() const { return zooming_ != 0; }
    float GetFade() const { return fade_; }
    int GetZoomCounter() const { return zoomCounter_; }
    uint32_t GetNextPopulationCheck() const { return nextPopulationCheck_; }
    uint32_t GetNextWindSound() const { return nextWindSound_; }
    const Cloud& GetCloud(int i) const { return clouds_[i < 0 || i >= kClouds ? 0 : i]; }
    ruaTextField* GetValue(Value value) const { return values_[value]; }
    ruaControl* GetControl(int i) const { return i >= 0 && i < kControls ? controls_[i] : nullptr; }

private:
    static void PlaceCloud(Cloud& cloud, int x);
    void UpdateValues();
    void MoveClouds();

    CGame* game_;
    ruaDisplay* display_;
    CImageManager* images_;
    CTextManager* textManager_;
    CPopulationWatch* populationWatch_;
    Cloud clouds_[kClouds];
    uint32_t nextPopulationCheck_ = 0;
    uint32_t nextWindSound_ = 0;
    uint8_t zooming_ = 0;
    float fade_ = 0.0f;
    int32_t zoomCounter_ = kZoomRest;
    ruaRect displayRect_;
    ruaControl* controls_[kControls] = {};
    ruaTextField* values_[eValue_Count] = {};
};

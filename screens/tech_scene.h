#pragma once
// The technologies screen (scene state 4), a singleton: the tribe spends
// tech points on the five technologies (levels 1-3) and on one of the two
// factions (levels 0-3). Owned levels fade in as pictures, the next level's
// cost shows under the mouse, each area has a purchase and an information
// button, and the first faction bought asks to be sure, since it cannot be
// undone. Sparkles or petals fall over the chosen faction. Entering and
// leaving clear the particles, the world's included.
#include <cstdint>

#include "engine/scene.h"
#include "game/image_table.h"
#include "screens/scene_singleton.h"

class CGame;
class CTextManager;
class ruaButton;
class ruaDisplay;
class ruaTextField;

// Where each research area sits on the screen: its picture strip (three
// levels), the picture's top-left corner, and whether it is a technology
// (frames side by side) or a faction (frames stacked, level 1 at the bottom).
struct TechScreenLayout {
    ImageId image;
    int32_t x, y;
    uint8_t isTechnology;
};

class CTechScene : public ruaScene, public CSceneSingleton<CTechScene> {
public:
    static constexpr int kAreas = 7;
    static constexpr int kLevels = 3;
    static constexpr int kNature = 5;
    static constexpr int kMagic = 6;
    static const TechScreenLayout kLayout[kAreas];
    enum : int { eButton_Done = 0, eButton_FirstBuy = 1, eButton_FirstInfo = 8, eButton_Last = 14 };

    bool OnMouse(int type, int x, int y) override;
    bool OnKey(int type, int key, int character) override;
    bool OnEvent(int code, int value) override;
    void Draw() override;
    void Tick() override;
    void OnActivated(bool on) override;

    // The area's information box (modal), with its level and next cost.
    void ShowAreaInfo(int area);
    // The text that box shows.
    const char* FormatAreaInfo(int area, char* out, int size) const;

    int GetHighlightedFaction() const { return highlightedFaction_; }
    float GetFactionFade(int faction) const { return factionFade_[faction == kMagic ? 1 : 0]; }
    float GetLevelFade(int area, int level) const { return levelFade_[area][level]; }
    // The area's label as shown.
    const char* GetAreaLabel(int area);
    const char* GetStatusText();

private:
    friend class CSceneSingleton<CTechScene>;
    CTechScene();
    ~CTechScene() override;

    // The hover rectangle of the area, edges inclusive.
    static bool IsOver(int area, int x, int y);
    static bool FactionChosen();
    bool Buy(int area);
    void DrawLevels();
    void DrawFactionHighlight();

    ruaDisplay* display_;
    CGame* game_;
    CTextManager* textManager_;
    ruaTextField* status_ = nullptr;
    ruaTextField* areaLabels_[kAreas] = {};
    float levelFade_[kAreas][kLevels] = {};
    float factionFade_[2] = {};
    int32_t highlightedFaction_ = -1;
    char text_[128] = {};
};

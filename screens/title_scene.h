#pragma once
// The main menu (scene state 1): the title picture with the game's logo, six
// buttons (Play, Start Over, Change Tribe, Options, Help, Quit), the current
// tribe's name, a version line, a notice, and the two hummingbirds that fly
// about and come to a click. Play continues the current game, or starts one
// through the intro story (asking for a name first when there is no player
// yet). The menu song plays while it is shown.
#include <cstdint>

#include "engine/scene.h"

class CGame;
class CHummingbirds;
class CTextManager;
class ruaButton;
class ruaDisplay;
class ruaTextField;

class CTitleScene : public ruaScene {
public:
    enum : int {
        eButton_Play = 1,
        eButton_ChangeTribe = 2,
        eButton_Options = 3,
        eButton_Help = 4,
        eButton_Quit = 5,
        eButton_StartOver = 6,
        eLabel_PlayerName = 7,
    };
    enum Hover : int32_t {
        eHover_None = 0,
        eHover_Play = 1,
        eHover_StartOver = 2,
        eHover_Options = 3,
        eHover_Help = 4,
        eHover_Quit = 5,
        eHover_ChangeTribe = 6,
    };
    // The version line's distributor: at most this many characters of the
    // "Distributor" key of rua.ini.
    static constexpr int kMaxDistributor = 29;

    CTitleScene();
    ~CTitleScene() override;

    bool OnMouse(int type, int x, int y) override;
    bool OnKey(int, int, int) override { return false; }
    bool OnEvent(int code, int value) override;
    void Draw() override;
    void DrawOverlay() override;
    void Tick() override;
    void OnActivated(bool on) override;

    // Shows the current player's name and the Change Tribe button while a
    // player exists, and hides both while none does.
    void UpdatePlayerLabel();

    int GetHoverIndex() const { return hoverIndex_; }
    const char* GetVersionText() const { return versionText_; }

private:
    // What Play does after its sound: on into the game, or through the name
    // dialog and the intro story. True when the title stays.
    bool PlaySteps();
    bool HasPlayer() const;

    ruaDisplay* display_;
    CGame* game_;
    CTextManager* textManager_;
    CHummingbirds* hummingbirds_;
    ruaPoint birdPoint_;
    ruaRect hoverRects_[6];
    int32_t hoverIndex_ = eHover_None;
    ruaButton* changeTribe_ = nullptr;
    ruaTextField* playerName_ = nullptr;
    char versionText_[64] = {};
};

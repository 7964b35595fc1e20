#pragma once
// Help and credits (scene state 21): four full-screen help pictures paged
// with arrow buttons, and the credits picture behind its own button. Menu
// returns to the title, F1 goes to the game screen. The page is kept between
// visits.
#include <cstdint>

#include "engine/scene.h"

class CGame;
class CTextManager;
class ruaButton;
class ruaDisplay;
class ruaTextField;

class CHelpScene : public ruaScene {
public:
    enum : int { eButton_Menu = 1, eButton_Credits = 2, eButton_Previous = 4, eButton_Next = 5 };
    static constexpr int kLastHelpPage = 3;
    static constexpr int kCreditsPage = 4;

    CHelpScene();
    // Removes and deletes the arrow buttons and the Credits button whether
    // shown or not, then every other child.
    ~CHelpScene() override;

    bool OnMouse(int, int, int) override { return false; }
    bool OnKey(int type, int key, int character) override;
    bool OnEvent(int code, int value) override;
    void Draw() override;
    // At most one arrow button comes or goes per frame.
    void Tick() override;

    int GetPage() const { return page_; }
    // The title as shown.
    const char* GetTitle();

private:
    void SetTitle(int textId);

    ruaDisplay* display_;
    CGame* game_;
    CTextManager* textManager_;
    int32_t page_ = 0;
    int32_t pageBeforeCredits_ = 0;
    bool previousHidden_ = true;
    bool nextHidden_ = false;
    ruaTextField* title_ = nullptr;
    ruaButton* menu_ = nullptr;
    ruaButton* credits_ = nullptr;
    ruaButton* previous_ = nullptr;
    ruaButton* next_ = nullptr;
    char titleText_[64] = {};
};

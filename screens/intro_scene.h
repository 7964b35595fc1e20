#pragma once
// The story screen (scene state 14): one of the three illustrated stories
// full screen with a "Skip All" button; after the intro it asks whether the
// player wants help getting started, which decides whether the tutorial
// runs. Any way out (a click past the last page, Yes, No, Skip All) leads to
// the game screen; leaving the intro marks the game as begun.
#include "engine/scene.h"
#include "screens/scene_singleton.h"

class ruaBaseControl;
class ruaButton;
class ruaTextField;

class CIntroScene : public ruaScene, public CSceneSingleton<CIntroScene> {
public:
    enum : int { eButton_Skip = 0, eButton_Yes = 1, eButton_No = 2 };

    bool OnMouse(int type, int x, int y) override;
    bool OnEvent(int code, int value) override;
    void Draw() override;
    void Tick() override;
    void OnActivated(bool active) override;

    // Called by the story player.
    void HideSkipButton();
    void ShowClickLabel();
    void HideClickLabel();
    // The last intro page has shown its question: the answers come up once.
    void OnStoryFinished();

    bool IsAnswerShown() const { return answerShown_; }

private:
    friend class CSceneSingleton<CIntroScene>;
    CIntroScene();
    // Deletes the four controls, shown or not.
    ~CIntroScene() override;

    void Show(ruaBaseControl* control);
    void Hide(ruaBaseControl* control);
    bool Leave(bool stormy, int sound, bool tutorialOff);

    ruaButton* skipButton_ = nullptr;
    ruaButton* yesButton_ = nullptr;
    ruaButton* noButton_ = nullptr;
    ruaTextField* clickLabel_ = nullptr;
    bool answerShown_ = false;
};

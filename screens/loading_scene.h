#pragma once
// The screen shown while the application builds the world and the other
// screens (scene state 20): the loading picture shown pale, the segmented
// progress bar, "Loading...", one random gameplay tip and the optional
// loading logo. It counts on by one a frame and at 99 goes to the game when
// a game has begun, else to the title.
#include "engine/scene.h"

class CGame;
class CProgressBarPainter;
class CTextManager;
class ruaDisplay;

// The loading screen as the application drives it between loading stages.
class CLoadingView : public ruaScene {
public:
    // Stores the progress counter; the screen counts on from there.
    virtual void SetProgress(int value) = 0;
};

class CLoadingScene : public CLoadingView {
public:
    // Also loads the optional logos.
    CLoadingScene();
    ~CLoadingScene() override;

    bool OnMouse(int, int, int) override { return false; }
    bool OnKey(int, int, int) override { return false; }
    bool OnEvent(int, int) override { return false; }
    void SetProgress(int value) override { progress_ = value; }
    int GetProgress() const { return progress_; }
    // The tip shown this run (a StringId of eRandomTip1 to eRandomTip30).
    int GetTipId() const { return tipId_; }
    void Draw() override;
    void Tick() override;

private:
    ruaDisplay* display_;
    CGame* game_;
    CProgressBarPainter* progressBar_;
    CTextManager* textManager_;
    int progress_ = 0;
    int tipId_ = 0;
};

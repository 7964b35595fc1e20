#pragma once
// The screen shown while the application builds the world and the other
// screens (scene state 20): the loading picture, shown pale, with a bar of the
// progress. It counts on by one a frame and at 99 goes to the game when a game
// has begun, else to the title.
#include "engine/scene.h"

// The loading screen as the application drives it between loading stages.
class CLoadingView : public ruaScene {
public:
    // Stores the progress counter; the screen counts on from there.
    virtual void SetProgress(int value) = 0;
};

class CLoadingScene : public CLoadingView {
public:
    CLoadingScene() = default;
    ~CLoadingScene() override = default;

    bool OnMouse(int, int, int) override { return false; }
    bool OnKey(int, int, int) override { return false; }
    bool OnEvent(int, int) override { return false; }
    void SetProgress(int value) override { progress_ = value; }
    int GetProgress() const { return progress_; }
    void Draw() override;
    void Tick() override;

private:
    int progress_ = 0;
};

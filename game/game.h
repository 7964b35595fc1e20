#pragma once
// The game's one game object: its identity, the saved games and the settings
// record, and the run-time fields the screens share.
#include "engine/game.h"

class CGame : public ruaGame {
public:
    // The game object, created on first use.
    static CGame* GetInstance();
    static void Create();
    // Deletes the game object; does nothing when there is none.
    static void Destroy();

    const char* GetWindowTitle() override;
    const char* GetSaveName() override;
    int GetWidth() override { return 800; }
    int GetHeight() override { return 600; }
    int GetDepth() override { return 32; }
    int GetSceneState() override { return sceneState_; }
    bool IsWindowed() override { return !fullScreen_; }
    bool Load(int slot) override;
    bool Save(int slot) override;

private:
    CGame();
    ~CGame() override;

    int sceneState_ = 0;
    bool fullScreen_ = false;
};

#pragma once
// A screen that is not built yet: it clears the screen, shows its name and
// "Click to go back", and returns to the game screen on a click or Escape.
// Each such screen derives from it until its own screen replaces it.
#include "engine/scene.h"

class ruaTextField;

class CPlaceholderScene : public ruaScene {
public:
    bool OnMouse(int kind, int x, int y) override;
    bool OnKey(int kind, int key, int character) override;
    bool OnEvent(int, int) override { return false; }
    void Draw() override;
    void OnActivated(bool on) override;

    // The name shown, for tests.
    const char* GetName();

protected:
    // nameId: the string-table text of the screen's name.
    explicit CPlaceholderScene(int nameId);
    ~CPlaceholderScene() override;

private:
    void GoBack();

    ruaTextField* name_ = nullptr;
    char nameText_[64] = {};
    bool pressed_ = false;
};

#pragma once
// The first player's name, asked for by the title screen's Play when no
// player exists yet: OK with a name makes that player in slot 1 with a new
// game (result 0), Cancel or Escape leaves everything as it was (-1).
#include "engine/dialog.h"

class ruaTextField;

// A new game for a player named in one of the two player dialogs: with time
// stopped it starts at normal speed; the name (at most 20 characters) goes
// into the slot (1-5), which becomes the used current slot, and everything is
// saved.
void StartNamedPlayerGame(int slot, const char* name);

class CNewPlayerDialog : public ruaFramedDialog {
public:
    // Frame style 2 is the orange frame, any other value the green one.
    explicit CNewPlayerDialog(int frameStyle);
    ~CNewPlayerDialog() override;

    bool OnKey(int type, int key, int character) override;
    bool OnEvent(int code, int value) override;
    int GetResult() override { return result_; }
    void DrawContents() override {}

private:
    void StartNewGame();

    ruaTextField* nameField_ = nullptr;
    int result_ = -1;
};

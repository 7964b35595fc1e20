#pragma once
// The tribe chooser behind the title's Change Tribe: the five player slots
// in rows. A click on a used slot's name switches to that player's game at
// once; typing a name into a free slot makes a new player with a new game;
// each used slot has a Delete button. Every switch saves the old player's
// game first. A free slot is told by its used flag, so a player may be named
// like the free slots' text.
#include <cstdint>

#include "engine/dialog.h"

class CGame;
class ruaButton;
class ruaTextField;

class CPlayerSelectDialog : public ruaFramedDialog {
public:
    static constexpr int kOkId = 1;
    static constexpr int kFirstNameId = 100;    // ids 100-104, row = id - 100
    static constexpr int kFirstDeleteId = 300;  // ids 300-304, row = id - 300
    static constexpr int kRows = 5;

    // Frame style 2 is the orange frame, any other value the green one; the
    // delete confirmation takes the same.
    explicit CPlayerSelectDialog(int frameStyle);
    // Leaving while a free slot is being named without a name makes the
    // previous player current again (a closed window included), so nothing is
    // ever saved into the free slot. The Delete buttons go with the dialog.
    ~CPlayerSelectDialog() override;

    bool OnKey(int type, int key, int character) override;
    bool OnEvent(int code, int value) override;
    int GetResult() override { return result_; }
    void DrawContents() override;

    // True when the statistics' start time differs from the one at opening:
    // another game is now in memory.
    bool HasGameChanged() const;

    int GetHighlightedRow() const { return highlightedRow_; }
    int GetEditingRow() const { return editingRow_; }
    int GetRowsTop() const { return rowsTop_; }

private:
    void RefreshHighlight();
    void DeleteRow(int row);
    void EditBegins(int row);
    void EditEnds(int row);
    ruaTextField* NameField(int row) const;
    bool IsChild(ruaButton* button) const;
    void FreeRow(int row);
    void RestorePreviousSlot();

    int32_t highlightedRow_ = -1;
    int32_t editingRow_ = -1;
    bool suppressEditEnd_ = false;
    int32_t result_ = 0;
    int32_t frameStyle_;
    CGame* game_;
    int32_t rowsTop_ = 0;
    ruaButton* deleteButtons_[kRows] = {};
    uint32_t startTimeAtOpen_ = 0;
};

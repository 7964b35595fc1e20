#pragma once
// The two dialogs of the tribe's dead: the Roster of the Dead, ten rows at a
// time with arrows and a draggable knob, and one grave's tombstone with its
// editable epitaph.
#include "engine/dialog.h"

class ruaButton;
class ruaImage;
class ruaTextField;
struct CGrave;

class CRosterOfTheDeadDialog : public ruaFramedDialog {
public:
    static constexpr int kRows = 10;
    static constexpr int kColumns = 5;
    enum { eDoneId = 1, eUpId = 2, eDownId = 3 };

    CRosterOfTheDeadDialog();
    ~CRosterOfTheDeadDialog() override;

    bool OnMouse(int kind, int x, int y) override;
    bool OnEvent(int code, int value) override;
    int GetResult() override { return 0; }
    void DrawContents() override;

    void FillRows();
    int GetFirstRow() const { return firstRow_; }
    int GetKnobOffset() const { return knobOffset_; }
    int GetKnobHeight() const { return knobHeight_; }
    int GetTravel() const { return trackHeight_ - knobHeight_; }
    bool IsScrollable() const { return scrollable_; }
    ruaTextField* GetCell(int column, int row) const { return cells_[column][row]; }
    ruaButton* GetUpButton() const { return upButton_; }
    ruaButton* GetDownButton() const { return downButton_; }
    ruaPoint GetKnobPoint() const { return ruaPoint(knobX_, trackY_ + knobOffset_); }

private:
    void SetFirstRow(int first);

    int firstRow_ = 0;
    int recordCount_ = 0;
    bool scrollable_ = false;
    int maxFirst_ = 0;
    ruaTextField* cells_[kColumns][kRows] = {};
    ruaButton* upButton_ = nullptr;
    ruaButton* downButton_ = nullptr;
    ruaImage* trackImage_ = nullptr;
    ruaImage* knobImage_ = nullptr;
    int trackX_ = 0, trackY_ = 0, knobX_ = 0;
    int trackHeight_ = 0, knobHeight_ = 0;
    int knobOffset_ = 0;
    bool dragging_ = false;
    int dragStartY_ = 0, dragStartOffset_ = 0;
};

class CGraveDialog : public ruaFramedDialog {
public:
    enum { eDoneId = 2 };

    // Frame style 2 is orange, any other green. With no grave, or one whose
    // record is gone, it builds nothing and closes at once.
    CGraveDialog(int frameStyle, CGrave* grave);
    ~CGraveDialog() override;

    bool OnEvent(int code, int value) override;
    int GetResult() override { return 0; }
    void DrawContents() override {}

    ruaTextField* GetEpitaphField() const { return epitaph_; }
    ruaTextField* GetJobField() const { return job_; }

private:
    CGrave* grave_;
    ruaTextField* epitaph_ = nullptr;
    ruaTextField* job_ = nullptr;
    ruaButton* doneButton_ = nullptr;
};

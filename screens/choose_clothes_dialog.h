#pragma once
// The clothes chooser: the villager's portrait between two arrows that step
// through the 29 outfits, each put on the villager at once, and OK.
#include "engine/dialog.h"

class ruaButton;

class CChooseClothesDialog : public ruaFramedDialog {
public:
    static constexpr int kOutfits = 29;
    enum { ePreviousId = 2, eNextId = 3, eOkId = 4 };

    explicit CChooseClothesDialog(int villagerIndex);
    ~CChooseClothesDialog() override;

    bool OnEvent(int code, int value) override;
    int GetResult() override { return 0; }
    void DrawContents() override;

    // +1 or -1 steps and puts the outfit on; 0 reads the villager's.
    void StepOutfit(int direction);
    int GetOutfit() const { return outfit_; }

private:
    bool IsVillagerActive() const;

    int villagerIndex_;
    int outfit_ = 0;
    int titleY_ = 0;
    int portraitY_ = 0;
    ruaButton* previousButton_ = nullptr;
    ruaButton* nextButton_ = nullptr;
    ruaButton* okButton_ = nullptr;
};

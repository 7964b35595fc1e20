#pragma once
// The island event's popup: the title, a portrait of the event's villager and
// its text in a fading orange frame. A simple event shows its description
// over an OK button; a two-choice event shows its description over two wide
// choice buttons, then the result of the choice taken over OK. OK applies
// the event and closes the dialog.
#include <cstdint>

#include "engine/dialog.h"
#include "engine/types.h"

class CIslandEvent;
class CVillager;
class ruaButton;
class ruaFont;

class CIslandEventDialog : public ruaFramedDialog {
public:
    static constexpr int kWidth = 512;
    static constexpr int kTextWidth = 432;
    static constexpr int kTextSize = 2000;
    enum ButtonId { eButton_OK = 1, eButton_ChoiceA = 2, eButton_ChoiceB = 3 };

    // Builds and lays out the dialog; a two-choice event without a villager
    // leaves it not ready. The event stays the caller's.
    explicit CIslandEventDialog(CIslandEvent* event);
    ~CIslandEventDialog() override;

    bool IsReady() const { return ready_ != 0; }
    bool OnEvent(int code, int value) override;
    int GetResult() override { return 0; }
    void DrawContents() override;

    // What the dialog shows now, in screen coordinates.
    const char* GetTitle() const { return title_; }
    const char* GetText() const { return text_; }
    ruaPoint GetTitlePoint() const { return titlePoint_; }
    ruaPoint GetTextPoint() const { return textPoint_; }
    ruaPoint GetPortraitPoint() const { return portraitPoint_; }
    int GetPortraitPose() const { return portraitPose_; }
    int GetChoice() const { return choice_; }
    ruaButton* GetButton(int id) const;

private:
    // Composes the text of id into the text field with the villagers' names
    // and the event's amount.
    void Compose(int textId);
    int MeasureText();
    void LayOutPortrait();
    ruaButton* MakeButton(int id, int imageId);

    uint8_t ready_ = 0;
    CIslandEvent* event_ = nullptr;
    const char* title_ = "";
    char text_[kTextSize] = {};
    ruaFont* font_ = nullptr;
    int choice_ = 0;
    CVillager* villager_ = nullptr;
    CVillager* secondVillager_ = nullptr;
    int portraitPose_ = 0;
    ruaPoint portraitPoint_;
    ruaPoint titlePoint_;
    ruaPoint textPoint_;
    int textWidth_ = kTextWidth;
    ruaButton* choiceA_ = nullptr;
    ruaButton* choiceB_ = nullptr;
    ruaButton* ok_ = nullptr;
    bool chosen_ = false;
    bool applied_ = false;
};

#pragma once
// One tip on the screen: a framed text with an OK button and, for most tips,
// a glowing arrow that bobs beside the point the tip is about. The tip
// manager runs one modally over a screen that stays live; tutorial tips on the
// game screen hang as a wide banner from the top of the world view, and a
// tutorial instruction gives way by itself to a tip that is waiting for its
// screen.
#include <cstdint>
#include <string>

#include "engine/dialog.h"

class ruaButton;
class ruaImage;

class CHintBubble : public ruaFramedDialog {
public:
    static constexpr int kOkId = 2;
    static constexpr int kBannerWrapWidth = 570;
    static constexpr int kBannerWidth = 610;

    // The wall clock in whole seconds; tests put in their own.
    using Clock = uint32_t (*)();
    // nullptr puts the real clock back.
    static void SetClock(Clock clock);

    // The tip's text from the string table; x, y is the point the arrow shows
    // (a map point when mapMarker is set).
    CHintBubble(int tipId, int placementKind, int x, int y, bool mapMarker);
    // A bubble of its own text (copied), without arrow, that never closes by
    // itself.
    explicit CHintBubble(const char* text);
    ~CHintBubble() override;

    bool OnMouse(int type, int x, int y) override;
    bool OnEvent(int code, int value) override;
    int GetResult() override { return result_; }
    void DrawContents() override;

    bool IsTutorial() const { return tutorial_; }
    bool IsBanner() const { return banner_; }
    int GetWrapWidth() const { return wrapWidth_; }
    int GetTextTop() const { return textTop_; }
    ruaImage* GetArrowImage() const { return arrowImage_; }
    int GetAmplitude() const { return amplitude_; }
    ruaPoint GetArrowRest() const { return ruaPoint(arrowX_, arrowY_); }
    // Where the arrow was drawn (or, with a map marker, where the marker
    // points) on the last frame.
    ruaPoint GetArrowDrawn() const { return arrowDrawn_; }
    bool HasMapMarker() const { return mapMarker_; }
    double GetPhaseStep() const { return phaseStep_; }
    ruaButton* GetOkButton() const { return okButton_; }

private:
    void Init(int placementKind, int x, int y);
    void PlaceArrow(int placementKind, int x, int y);
    void CheckAutoClose(uint32_t now);
    void DrawText();
    void DrawArrow();

    int32_t tipId_ = -1;
    bool tutorial_ = false;
    bool banner_ = false;
    std::string text_;
    int32_t wrapWidth_ = 0;
    int32_t textTop_ = 0;
    ruaButton* okButton_ = nullptr;
    int32_t placementKind_ = 0;
    ruaImage* arrowImage_ = nullptr;
    int32_t arrowX_ = 0;
    int32_t arrowY_ = 0;
    int32_t amplitude_ = 0;
    bool mapMarker_ = false;
    ruaPoint arrowDrawn_;
    double phase_ = -360.0;
    double phaseStep_ = 5.0;
    uint32_t createdAt_ = 0;
    uint32_t nextCheck_ = 0;
    bool closeArmed_ = false;
    uint32_t closeAt_ = 0;
    int32_t result_ = 1;
};

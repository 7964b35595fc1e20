#pragma once
// The concrete base of the engine's controls: a control with a tooltip.
#include "engine/control.h"
#include "engine/tooltip.h"

class ruaFont;
class ruaFrame;
class ruaScene;
class ruaInputListener;
class ruaSoundFx;

// What the controls tell their owner scene through its OnEvent, with the
// control's id as the value. Editing begins is broadcast to every listener.
enum : int {
    eEvent_Clicked = 8,
    eEvent_ReleasedHere = 9,
    eEvent_EditBegins = 10,
    eEvent_EditEnds = 11,
};

class ruaBaseControl : public ruaControl {
public:
    // No rectangle, no owner, no tooltip text: the engine's controls use this.
    explicit ruaBaseControl(int id);
    ruaBaseControl(int id, const ruaRect& rect, ruaScene* owner, const char* text, const ruaColor& textColour,
                   ruaFont* font, ruaFrame* frame);
    ruaBaseControl(int id, const ruaRect& rect, ruaScene* owner, const char16_t* text,
                   const ruaColor& textColour, ruaFont* font, ruaFrame* frame);
    ~ruaBaseControl() override;

    void SetPosition(int x, int y) override;
    ruaRect& GetRect(ruaRect& out) override;
    int GetWidth() override;
    int GetHeight() override;
    void SetActive(bool on) override;
    void Draw() override {}
    void DrawTooltip() override;

    void SetTooltip(const char* text, const ruaColor& textColour, ruaFont* font, ruaFrame* frame);
    void SetTooltip(const char16_t* text, const ruaColor& textColour, ruaFont* font, ruaFrame* frame);
    void SetTooltipDelay(int ms);
    void EnableTooltip(bool on);
    void StartTooltip(int x, int y);
    void StopTooltip();
    ruaTooltip* GetTooltip() { return tooltip_; }

    // The press and pointer-over bookkeeping of the push and check buttons:
    // the look (normal, pointer over, pressed), whether a press began on the
    // control, and the sound that plays as the pointer comes over it.
    struct PressTracker {
        enum Look : int { kNormal = 0, kOver = 1, kPressed = 2 };
        int look = kNormal;
        bool pressed = false;
        ruaSoundFx* hoverSound = nullptr;

        // The pointer is off the control: its tooltip stops, the look is
        // normal, and a release there ends a press.
        void Outside(ruaBaseControl& control, int mouseType);
        // A press begins on the control.
        void Press(ruaBaseControl& control);
        // The look after an event over the control; the hover sound plays as
        // the pointer comes over it.
        void Settle(int oldLook);
        // The control is switched on or off: its listener starts or stops
        // hearing the mouse, and nothing is pressed or under the pointer.
        void Listen(ruaInputListener* listener, bool on);
    };

    // The owner's top-left corner, the origin of its controls' rectangles
    // ((0, 0) without an owner).
    static ruaPoint OriginOf(const ruaScene* owner);
    // The control's own font, else the display's current one (may be null).
    static ruaFont* FontAtHand(ruaFont* own);

private:
    ruaTooltip* tooltip_;
};

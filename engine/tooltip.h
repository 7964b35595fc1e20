#pragma once
// The small text box that shows beside the pointer once it has rested on a
// control for a while. Its control starts and stops the hover timer; the
// scene draws it after everything else.
#include <cstdint>
#include <string>

#include "engine/input.h"
#include "engine/types.h"

class ruaFont;
class ruaFrame;
class ruaScene;

class ruaTooltip : public ruaInputListener {
public:
    // Takes the class-wide defaults of the moment.
    explicit ruaTooltip(int id);
    ~ruaTooltip() override;

    // The hover timer, from the control's mouse handler, with the pointer's
    // screen position. Starting again while hovering keeps the first
    // position and time.
    void Start(int x, int y);
    void Stop();
    void Draw();

    // Replaces the text; colour, font and frame replace the copied defaults.
    // The text is measured with the font (or the display's current one).
    void SetText(const char* text, const ruaColor& colour, ruaFont* font, ruaFrame* frame);
    void SetText(const char16_t* text, const ruaColor& colour, ruaFont* font, ruaFrame* frame);
    void SetDelay(int ms) { delay_ = ms; }
    void Enable(bool on) { enabled_ = on; }
    void SetControlRect(const ruaRect& rect) { controlRect_ = rect; }
    const ruaRect& GetControlRect() const { return controlRect_; }
    void SetOwner(ruaScene* owner) { owner_ = owner; }
    ruaScene* GetOwner() const { return owner_; }
    // Registers or unregisters the tooltip's own mouse listener.
    void SetRegistered(bool on);
    bool IsHovering() const { return hovering_; }

    // Starts hovering on any mouse event over the control while the left
    // button is up, stops otherwise; never takes the event.
    bool OnMouse(int type, int x, int y) override;

    static void SetDefaultDelay(int ms);
    static void SetDefaultOffset(int x, int y);
    // Read at every draw.
    static void EnableAll(bool on);
    static void SetDefaultFrame(ruaFrame* frame);
    static void SetDefaultBoxColours(const ruaColor& box, const ruaColor& inner);
    static void SetDefaultTextStyle(const ruaColor& colour, ruaFont* font);
    // Puts every class-wide default back to its first value (tests).
    static void ResetDefaults();

private:
    template <typename Char>
    void Measure(const Char* text, ruaFont* font);

    int id_;
    ruaRect controlRect_;
    ruaRect textRect_;
    ruaScene* owner_ = nullptr;
    ruaFrame* frame_;
    bool registered_ = false;
    bool enabled_ = true;
    bool hovering_ = false;
    uint32_t showTime_ = 0;
    int delay_;
    ruaPoint hoverPosition_;
    ruaPoint offset_;
    bool hasText_ = false;
    bool hasWideText_ = false;
    std::string text_;
    std::u16string wideText_;
    ruaFont* font_;
    ruaColor textColour_;
    ruaColor boxColour_;
    ruaColor innerColour_;
};

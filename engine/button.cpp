/*
 * Implements a push button whose state sits in a separate listener object that receives the mouse
 * events. OnMouse turns those events into a look and a pressed flag through the shared press
 * tracker, and Draw picks the frame from that look. A press followed by a release over the button
 * is reported to the owner scene as a click. SetActive governs both whether the listener hears the
 * mouse and whether anything is drawn. The rectangle is held relative to the owner's corner, which
 * is looked up afresh for hit tests and drawing.
 */
#include "engine/button.h"

#include <string>

#include "engine/display.h"
#include "engine/font.h"
#include "engine/image.h"
#include "engine/scene.h"
#include "engine/sound.h"

namespace {
using enum ruaBaseControl::PressTracker::Look;
// One frame for each look; the look's value (0, 1 or 2) is the frame number.
constexpr int kFramesNeeded = 3;
}  // namespace

class ruaButtonImpl : public ruaInputListener {
public:
    int id = 0;
    // Set once by the constructor. SetPosition moves rect but not this, so a later SetText on a
    // button without a strip fits the rectangle here again.
    ruaPoint position;
    ruaRect rect;
    ruaScene* owner = nullptr;
    ruaButton* button = nullptr;
    bool active = false;
    bool enabled = true;
    ruaColor disabledColour{100, 100, 100, 128};
    bool alphaHitTest = false;
    ruaBaseControl::PressTracker press;
    bool ownsStrip = false;
    ruaImageStrip* strip = nullptr;
    bool hasLabel = false;
    bool hasWideLabel = false;
    std::string label;
    std::u16string wideLabel;
    // Follows the latest SetText call and picks which of the two labels is measured and drawn.
    bool wideMode = false;
    ruaFont* font = nullptr;
    ruaColor colours[3] = {ruaColorBlack, ruaColorBlack, ruaColorBlack};
    ruaSoundFx* clickSound = nullptr;

    ~ruaButtonImpl() override {
        if (ownsStrip) delete strip;
    }

    // Tests in two steps: the rectangle, then the strip's own pixels if asked for. With the owner
    // at (100, 50) and rect starting at (20, 10), pointer (125, 65) is (25, 15) to the owner and
    // pixel (5, 5) of the strip.
    bool Hit(int x, int y) const {
        ruaPoint origin = ruaBaseControl::OriginOf(owner);
        int lx = x - origin.x, ly = y - origin.y;
        if (!rect.Contains(lx, ly)) return false;
        if (alphaHitTest && strip && strip->HasAlpha()) return strip->IsOpaqueAt(lx - rect.left, ly - rect.top);
        return true;
    }

    bool OnMouse(int type, int x, int y) override {
        // A disabled or hidden button passes the event on and leaves the look and the pressed flag
        // as they were.
        if (!enabled || !button->IsVisible()) return false;
        int oldState = press.look;
        if (!Hit(x, y)) {
            press.Outside(*button, type);
            return false;
        }
        bool result = true;
        if (type == eMouse_Move) {
            button->StartTooltip(x, y);
            // Moves are passed on to other listeners even over the button, while a press on it is
            // kept.
            result = false;
        } else if (type == eMouse_Down) {
            press.Press(*button);
        } else if (type == eMouse_Up) {
            if (!press.pressed) {
                // The owner may delete this button while it answers, so the
                // button's own look is settled before it is asked.
                press.Settle(oldState);
                if (!owner) return false;
                return owner->OnEvent(eEvent_ReleasedHere, id);
            }
            press.pressed = false;
            if (owner) {
                if (clickSound) clickSound->Play(false);
                // Set by hand because this path returns without reaching Settle, which must not
                // run once the owner has answered.
                press.look = kOver;
                // Nothing of the button is touched after this call: the owner
                // may delete it.
                owner->OnEvent(eEvent_Clicked, id);
                return true;
            }
        }
        // Reached by moves, presses, and a completed click on a button without an owner.
        press.Settle(oldState);
        return result;
    }

    ruaFont* FontAtHand() const { return ruaBaseControl::FontAtHand(font); }

    bool HasCurrentLabel() const { return wideMode ? hasWideLabel : hasLabel; }

    // With position (10, 20), a label 40 wide and a line height of 12, the rectangle is first (10,
    // 20, 50, 32) and then grows to (8, 18, 52, 34). With a strip, the picture sets the size
    // instead.
    void FitToLabel() {
        if (strip) return;
        ruaFont* f = FontAtHand();
        if (!f) return;
        int width = wideMode ? f->GetTextWidth(wideLabel.c_str()) : f->GetTextWidth(label.c_str());
        int lineHeight = f->GetTextHeight(static_cast<const char*>(nullptr));
        rect = ruaRect(position.x, position.y, position.x + width, position.y + lineHeight);
        rect.Deflate(-2);
    }

    bool StripUsable() const {
        return strip && strip->GetFrameCount() >= kFramesNeeded && strip->GetFrameWidth() > 0 &&
               strip->GetHeight() > 0;
    }

    // Draws the picture, then the label on top; either may be absent. A disabled button shows
    // frame 0 tinted, whatever frame was asked for.
    void DrawFrame(int frame) {
        if (!active) return;
        ruaDisplay* display = ruaDisplay::Get();
        if (!display) return;
        ruaPoint origin = ruaBaseControl::OriginOf(owner);
        ruaRect screen = rect;
        screen.Offset(origin.x, origin.y);
        if (StripUsable()) {
            if (enabled)
                display->DrawStripFrame(strip, screen.left, screen.top, frame);
            else
                display->DrawStripFrameTinted(strip, screen.left, screen.top, 0, disabledColour);
        }
        if (!HasCurrentLabel()) return;
        ruaFont* f = FontAtHand();
        if (!f) return;
        // The display's font is shared, so it is swapped only when the button has its own and put
        // back after drawing.
        ruaFont* previous = display->GetFont();
        if (font) display->SetFont(font);
        int width = wideMode ? f->GetTextWidth(wideLabel.c_str()) : f->GetTextWidth(label.c_str());
        int lineHeight = f->GetTextHeight(static_cast<const char*>(nullptr));
        // Centres the label: a 40 wide label on a 100 wide button starts 30 from its left edge. A
        // label wider than the button sticks out on both sides.
        int x = screen.left + (rect.GetWidth() - width) / 2;
        int y = screen.top + (rect.GetHeight() - lineHeight) / 2;
        // The label shifts with the press so that it appears to sink with the button.
        if (frame == kPressed) {
            x += 2;
            y += 2;
        }
        DrawLabel(display, x, y, colours[frame]);
        // The disabled colour is drawn over the ordinary label, not in place of it.
        if (!enabled) DrawLabel(display, x, y, disabledColour);
        if (font) display->SetFont(previous);
    }

    void DrawLabel(ruaDisplay* display, int x, int y, const ruaColor& colour) {
        if (wideMode)
            display->DrawText(wideLabel.c_str(), x, y, colour, nullptr);
        else
            display->DrawText(label.c_str(), x, y, colour, nullptr);
    }
};

// The other constructor runs first with no strip, so its SetPosition only shifts an empty
// rectangle. The second SetPosition call is needed to take the size from the loaded strip; it
// refills the rectangle, so the offset isn't added twice.
ruaButton::ruaButton(int id, const char* imageFile, int x, int y, ruaScene* owner, bool alphaHitTest)
    : ruaButton(id, static_cast<ruaImageStrip*>(nullptr), x, y, owner, alphaHitTest) {
    impl_->strip = new ruaImageStrip(imageFile, kFramesNeeded);
    impl_->ownsStrip = true;
    SetPosition(x, y);
}

ruaButton::ruaButton(int id, ruaImageStrip* strip, int x, int y, ruaScene* owner, bool alphaHitTest)
    : ruaBaseControl(id), impl_(new ruaButtonImpl) {
    impl_->id = id;
    impl_->position = ruaPoint(x, y);
    impl_->owner = owner;
    impl_->button = this;
    impl_->alphaHitTest = alphaHitTest;
    impl_->strip = strip;
    SetPosition(x, y);
}

ruaButton::~ruaButton() { delete impl_; }

void ruaButton::SetPosition(int x, int y) {
    if (impl_->strip) {
        impl_->strip->GetFrameRect(0, impl_->rect);
        impl_->rect.Offset(x, y);
    } else {
        impl_->rect.Offset(x, y);
    }
}

ruaRect& ruaButton::GetRect(ruaRect& out) {
    out = impl_->rect;
    ruaPoint origin = OriginOf(impl_->owner);
    out.Offset(origin.x, origin.y);
    return out;
}

int ruaButton::GetWidth() {
    if (!impl_->strip) return impl_->rect.GetWidth();
    ruaRect r;
    // The right edge serves as the width, which relies on frame 0's rectangle starting at 0.
    return impl_->strip->GetFrameRect(0, r).right;
}

int ruaButton::GetHeight() {
    if (!impl_->strip) return impl_->rect.GetHeight();
    ruaRect r;
    return impl_->strip->GetFrameRect(0, r).bottom;
}

void ruaButton::SetActive(bool on) {
    impl_->press.Listen(impl_, on);
    impl_->active = on;
}

// Each look goes through its own virtual method, so a derived button can replace the drawing of
// one look alone.
void ruaButton::Draw() {
    if (!IsVisible()) return;
    switch (impl_->press.look) {
        case kOver: DrawHover(); break;
        case kPressed: DrawPressed(); break;
        default: DrawNormal(); break;
    }
}

void ruaButton::DrawNormal() { impl_->DrawFrame(kNormal); }
void ruaButton::DrawHover() { impl_->DrawFrame(kOver); }
void ruaButton::DrawPressed() { impl_->DrawFrame(kPressed); }

void ruaButton::SetText(const char* label, ruaFont* font) {
    impl_->font = font;
    impl_->hasLabel = label != nullptr;
    // The null check is needed because a std::string can't be built from a null pointer; hasLabel
    // keeps "no label" apart from an empty one.
    impl_->label = label ? label : "";
    impl_->wideMode = false;
    impl_->FitToLabel();
}

void ruaButton::SetText(const char* label, const ruaColor& normal, const ruaColor& hover, const ruaColor& pressed,
                        ruaFont* font) {
    impl_->colours[kNormal] = normal;
    impl_->colours[kOver] = hover;
    impl_->colours[kPressed] = pressed;
    SetText(label, font);
}

void ruaButton::SetText(const char16_t* label, ruaFont* font) {
    impl_->font = font;
    impl_->hasWideLabel = label != nullptr;
    impl_->wideLabel = label ? label : u"";
    impl_->wideMode = true;
    impl_->FitToLabel();
}

void ruaButton::SetText(const char16_t* label, const ruaColor& normal, const ruaColor& hover,
                        const ruaColor& pressed, ruaFont* font) {
    impl_->colours[kNormal] = normal;
    impl_->colours[kOver] = hover;
    impl_->colours[kPressed] = pressed;
    SetText(label, font);
}

void ruaButton::SetSounds(ruaSoundFx* click, ruaSoundFx* hover) {
    impl_->clickSound = click;
    impl_->press.hoverSound = hover;
}

void ruaButton::SetEnabled(bool on) {
    impl_->enabled = on;
    if (!on) impl_->press.look = kNormal;
}

bool ruaButton::IsEnabled() const { return impl_->enabled; }
void ruaButton::SetDisabledColour(const ruaColor& colour) { impl_->disabledColour = colour; }
ruaFont* ruaButton::GetFont() const { return impl_->font; }

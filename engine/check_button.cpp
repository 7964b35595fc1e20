/*
 * Implements a check button that also works as one of a group when buttons are linked through
 * SetNext. A press and release over the box changes the checked state, unchecks the linked buttons
 * and then tells the owner scene. Drawing combines the tracker's look with the checked state to
 * choose a strip frame, and puts the label to the right of the box. The mouse is heard and the
 * button drawn only while SetActive has it switched on.
 */
#include "engine/check_button.h"

#include <algorithm>
#include <string>

#include "engine/display.h"
#include "engine/font.h"
#include "engine/image.h"
#include "engine/scene.h"
#include "engine/sound.h"

namespace {
using enum ruaBaseControl::PressTracker::Look;
constexpr int kMaxRing = 4096;
}  // namespace

class ruaCheckButtonImpl : public ruaInputListener {
public:
    ruaCheckButton* button = nullptr;
    // Any link makes this a group member. The links should form a ring, such as A to B to C to A,
    // so that a click on one reaches the others.
    ruaCheckButton* next = nullptr;
    int id = 0;
    ruaPoint position;
    // Covers the box alone, relative to the owner's corner; a click on the label is not a hit.
    ruaRect rect;
    ruaScene* owner = nullptr;
    bool active = false;
    bool checked = false;
    // The strip's first half shows the unchecked looks and its second half the checked ones.
    int framesPerHalf = 0;
    ruaBaseControl::PressTracker press;
    ruaImageStrip* strip = nullptr;
    bool hasLabel = false;
    std::string label;
    ruaFont* font = nullptr;
    ruaColor labelColour;
    ruaSoundFx* clickSound = nullptr;

    bool OnMouse(int type, int x, int y) override {
        int oldState = press.look;
        ruaPoint origin = ruaBaseControl::OriginOf(owner);
        if (!rect.Contains(x - origin.x, y - origin.y)) {
            press.Outside(*button, type);
            return false;
        }
        if (type == eMouse_Move) {
            button->StartTooltip(x, y);
            press.Settle(oldState);
            return false;
        }
        if (type == eMouse_Down) {
            press.Press(*button);
        } else if (type == eMouse_Up && press.pressed) {
            press.pressed = false;
            // A group member can only be switched on by a click, so clicking the checked one
            // leaves it checked. A button without a link toggles.
            checked = next ? true : !checked;
            // A chain that loops back somewhere other than here would never
            // end the walk; no group is anywhere near this long.
            int links = 0;
            // In the ring A, B, C, a click on B unchecks C, then A, and stops on coming back to B.
            for (ruaCheckButton* b = next; b && b != button && links < kMaxRing; b = b->GetNext(), ++links)
                b->SetChecked(false);
            // Must come before the owner is told, since the button may be gone afterwards.
            press.Settle(oldState);
            if (owner) {
                if (clickSound) clickSound->Play(false);
                // Nothing of the button is touched after this call: the owner
                // may delete it.
                owner->OnEvent(eEvent_Clicked, id);
            }
            return true;
        }
        // Handles a press, and a release whose press began elsewhere; the latter changes no state
        // and sends no event, but is still kept from other listeners.
        press.Settle(oldState);
        return true;
    }

    ruaFont* FontAtHand() const { return ruaBaseControl::FontAtHand(font); }

    int BoxWidth() const {
        if (!strip) return 0;
        ruaRect r;
        return strip->GetFrameRect(0, r).right;
    }

    void Draw() {
        if (!active) return;
        ruaDisplay* display = ruaDisplay::Get();
        if (!display) return;
        ruaPoint origin = ruaBaseControl::OriginOf(owner);
        ruaRect screen = rect;
        screen.Offset(origin.x, origin.y);
        // A strip with less than one frame per half, or a picture that did
        // not load, shows no box.
        if (strip && framesPerHalf > 0 && strip->GetFrameWidth() > 0 && strip->GetHeight() > 0) {
            // With 6 frames, a checked box under the pointer shows frame 1 + 3 = 4. With 4 frames
            // there are two looks per half, so pressed (2) is cut to 1 and a checked box shows 1 +
            // 2 = 3.
            int frame = std::min(press.look, framesPerHalf - 1) + (checked ? framesPerHalf : 0);
            display->DrawStripFrame(strip, screen.left, screen.top, frame);
        }
        if (!hasLabel) return;
        ruaFont* f = FontAtHand();
        if (!f) return;
        ruaFont* previous = display->GetFont();
        if (font) display->SetFont(font);
        int lineHeight = f->GetTextHeight(static_cast<const char*>(nullptr));
        // Leaves a gap of half the box width: a 20 wide box has its label start 10 past its right
        // edge.
        int x = screen.right + rect.GetWidth() / 2;
        int y = screen.top + (rect.GetHeight() - lineHeight) / 2;
        display->DrawText(label.c_str(), x, y, labelColour, nullptr);
        if (font) display->SetFont(previous);
    }
};

ruaCheckButton::ruaCheckButton(int id, ruaImageStrip* strip, int x, int y, ruaScene* owner, const char* label,
                               const ruaColor& labelColour, ruaFont* font)
    : ruaBaseControl(id), impl_(new ruaCheckButtonImpl) {
    impl_->button = this;
    impl_->id = id;
    impl_->position = ruaPoint(x, y);
    impl_->owner = owner;
    impl_->strip = strip;
    // An odd last frame is ignored: 5 frames give 2 per half, and a single frame gives 0, which
    // draws no box.
    impl_->framesPerHalf = strip ? strip->GetFrameCount() / 2 : 0;
    impl_->hasLabel = label != nullptr;
    impl_->label = label ? label : "";
    impl_->labelColour = labelColour;
    impl_->font = font;
    SetPosition(x, y);
}

ruaCheckButton::~ruaCheckButton() { delete impl_; }

void ruaCheckButton::SetPosition(int x, int y) {
    // Without a strip the box is an empty rectangle at the point.
    if (impl_->strip)
        impl_->strip->GetFrameRect(0, impl_->rect);
    else
        impl_->rect = ruaRect();
    // The rectangle was refilled just above, so repeated calls place the box and don't add up.
    impl_->rect.Offset(x, y);
}

ruaRect& ruaCheckButton::GetRect(ruaRect& out) {
    out = impl_->rect;
    ruaPoint origin = OriginOf(impl_->owner);
    out.Offset(origin.x, origin.y);
    return out;
}

int ruaCheckButton::GetWidth() {
    int box = impl_->BoxWidth();
    ruaFont* f = impl_->FontAtHand();
    if (!impl_->hasLabel || !f) return box;
    // Matches the layout in Draw: a 20 wide box with a 50 wide label gives 20 + 10 + 50 = 80.
    // GetRect still reports the box alone.
    return box + box / 2 + f->GetTextWidth(impl_->label.c_str());
}

int ruaCheckButton::GetHeight() { return impl_->strip ? impl_->strip->GetHeight() : 0; }

void ruaCheckButton::SetActive(bool on) {
    impl_->press.Listen(impl_, on);
    impl_->active = on;
}

void ruaCheckButton::Draw() { impl_->Draw(); }
// Sets this button's flag only: linked buttons keep theirs and the owner isn't told.
void ruaCheckButton::SetChecked(bool on) { impl_->checked = on; }
bool ruaCheckButton::IsChecked() const { return impl_->checked; }
void ruaCheckButton::SetNext(ruaCheckButton* next) { impl_->next = next; }
ruaCheckButton* ruaCheckButton::GetNext() const { return impl_->next; }

void ruaCheckButton::SetSounds(ruaSoundFx* click, ruaSoundFx* hover) {
    impl_->clickSound = click;
    impl_->press.hoverSound = hover;
}

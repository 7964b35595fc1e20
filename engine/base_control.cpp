/*
 * Keeps a control's rectangle and owner scene inside its tooltip object and forwards position,
 * size and tooltip calls to it. The stored rectangle is relative to the owner's top-left corner,
 * and GetRect adds that corner on the way out. The nested press tracker stands apart from this: a
 * control's mouse handler feeds it through Outside, Press and Settle, and the control draws from
 * the look it leaves.
 */
#include "engine/base_control.h"

#include "engine/display.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/sound.h"

// The other constructors delegate here, so tooltip_ exists before their bodies use it.
ruaBaseControl::ruaBaseControl(int id) : ruaControl(id), tooltip_(new ruaTooltip(id)) {}

ruaBaseControl::ruaBaseControl(int id, const ruaRect& rect, ruaScene* owner, const char* text,
                               const ruaColor& textColour, ruaFont* font, ruaFrame* frame)
    : ruaBaseControl(id) {
    tooltip_->SetControlRect(rect);
    tooltip_->SetOwner(owner);
    SetTooltip(text, textColour, font, frame);
}

ruaBaseControl::ruaBaseControl(int id, const ruaRect& rect, ruaScene* owner, const char16_t* text,
                               const ruaColor& textColour, ruaFont* font, ruaFrame* frame)
    : ruaBaseControl(id) {
    tooltip_->SetControlRect(rect);
    tooltip_->SetOwner(owner);
    SetTooltip(text, textColour, font, frame);
}

ruaBaseControl::~ruaBaseControl() { delete tooltip_; }

void ruaBaseControl::SetPosition(int x, int y) {
    // The size is kept: (10, 10, 50, 30) moved to (100, 5) becomes (100, 5, 140, 25).
    ruaRect r = tooltip_->GetControlRect();
    tooltip_->SetControlRect(ruaRect(x, y, x + r.GetWidth(), y + r.GetHeight()));
}

ruaRect& ruaBaseControl::GetRect(ruaRect& out) {
    out = tooltip_->GetControlRect();
    ruaPoint origin = OriginOf(tooltip_->GetOwner());
    out.Offset(origin.x, origin.y);
    return out;
}

int ruaBaseControl::GetWidth() { return tooltip_->GetControlRect().GetWidth(); }
int ruaBaseControl::GetHeight() { return tooltip_->GetControlRect().GetHeight(); }
void ruaBaseControl::SetActive(bool on) { tooltip_->SetRegistered(on); }
void ruaBaseControl::DrawTooltip() { tooltip_->Draw(); }

void ruaBaseControl::SetTooltip(const char* text, const ruaColor& textColour, ruaFont* font, ruaFrame* frame) {
    tooltip_->SetText(text, textColour, font, frame);
}
void ruaBaseControl::SetTooltip(const char16_t* text, const ruaColor& textColour, ruaFont* font, ruaFrame* frame) {
    tooltip_->SetText(text, textColour, font, frame);
}
void ruaBaseControl::SetTooltipDelay(int ms) { tooltip_->SetDelay(ms); }
void ruaBaseControl::EnableTooltip(bool on) { tooltip_->Enable(on); }
void ruaBaseControl::StartTooltip(int x, int y) { tooltip_->Start(x, y); }
void ruaBaseControl::StopTooltip() { tooltip_->Stop(); }

ruaPoint ruaBaseControl::OriginOf(const ruaScene* owner) {
    if (!owner) return ruaPoint(0, 0);
    ruaRect r;
    owner->GetRect(r);
    return ruaPoint(r.left, r.top);
}

ruaFont* ruaBaseControl::FontAtHand(ruaFont* own) {
    if (own) return own;
    ruaDisplay* display = ruaDisplay::Get();
    return display ? display->GetFont() : nullptr;
}

void ruaBaseControl::PressTracker::Outside(ruaBaseControl& control, int mouseType) {
    control.StopTooltip();
    look = kNormal;
    // Moving off does not end the press: a pointer dragged away with the button held and brought
    // back shows the pressed look again.
    if (pressed && mouseType == eMouse_Up) pressed = false;
}

void ruaBaseControl::PressTracker::Press(ruaBaseControl& control) {
    control.StopTooltip();
    pressed = true;
}

void ruaBaseControl::PressTracker::Settle(int oldLook) {
    look = pressed ? kPressed : kOver;
    // Going from pressed to over is silent, and so is coming back with the press still held, since
    // the look is then kPressed.
    if (hoverSound && oldLook == kNormal && look == kOver) hoverSound->Play(false);
}

void ruaBaseControl::PressTracker::Listen(ruaInputListener* listener, bool on) {
    if (on)
        ruaInputManager::Get()->AddListener(listener, eListen_Mouse, false);
    else if (ruaInputManager* manager = ruaInputManager::Peek())
        manager->RemoveListener(listener);
    // Reset in both directions, so a press begun before a switch can't complete as a click after
    // it.
    look = kNormal;
    pressed = false;
}

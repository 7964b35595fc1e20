/*
 * Shows a text box near the pointer after a delay. Start notes a position and a show time, Stop
 * ends the hover, and Draw paints only while hovering and past that time. Construction copies the
 * shared defaults, so later changes to them reach only new tooltips, except the shown switch,
 * which Draw reads live. SetText also measures the text, and Draw sizes its box from that stored
 * rectangle.
 */
#include "engine/tooltip.h"

#include "engine/base_control.h"
#include "engine/dialog.h"
#include "engine/display.h"
#include "engine/font.h"
#include "engine/scene.h"
#include "engine/timing.h"

namespace {

struct TooltipDefaults {
    int delay = 500;
    ruaPoint offset{34, 0};
    bool shown = true;
    ruaFrame* frame = nullptr;
    ruaColor box{0, 0, 0, 102};
    ruaColor inner{255, 255, 255, 153};
    ruaColor text{0, 0, 0, 255};
    ruaFont* font = nullptr;
};

// A function-local static is built on first use, so even a tooltip constructed during static
// initialisation finds the defaults ready.
TooltipDefaults& Defaults() {
    static TooltipDefaults defaults;
    return defaults;
}

// Moves r onto the display: first off the left/top edge, then off the
// right/bottom one, so a box larger than the display keeps its right and
// bottom edges on it.
void KeepOnDisplay(ruaRect& r, int width, int height) {
    // On a display 800 wide, a box from 790 to 850 moves by -50 to 740..800.
    if (r.left < 0) r.Offset(-r.left, 0);
    if (r.right > width) r.Offset(width - r.right, 0);
    if (r.top < 0) r.Offset(0, -r.top);
    if (r.bottom > height) r.Offset(0, height - r.bottom);
}

}  // namespace

ruaTooltip::ruaTooltip(int id)
    : id_(id),
      frame_(Defaults().frame),
      delay_(Defaults().delay),
      offset_(Defaults().offset),
      font_(Defaults().font),
      textColour_(Defaults().text),
      boxColour_(Defaults().box),
      innerColour_(Defaults().inner) {}

// The input manager was handed this object's pointer, so a registered tooltip has to leave its
// list before it dies.
ruaTooltip::~ruaTooltip() { SetRegistered(false); }

void ruaTooltip::Start(int x, int y) {
    if (hovering_) return;
    hovering_ = true;
    showTime_ = getTimeMs() + static_cast<uint32_t>(delay_);
    hoverPosition_ = ruaPoint(x + offset_.x, y + offset_.y);
}

void ruaTooltip::Stop() { hovering_ = false; }

void ruaTooltip::SetRegistered(bool on) {
    if (on) {
        ruaInputManager::Get()->AddListener(this, eListen_Mouse, false);
    } else if (registered_) {
        if (ruaInputManager* manager = ruaInputManager::Peek()) manager->RemoveListener(this);
    }
    registered_ = on;
}

bool ruaTooltip::OnMouse(int, int x, int y) {
    // controlRect_ is relative to the owner's origin, so the pointer is converted for the test;
    // Start still gets the screen position, which Draw needs.
    ruaPoint origin = ruaBaseControl::OriginOf(owner_);
    if (controlRect_.Contains(x - origin.x, y - origin.y) && !isLeftButtonDown())
        Start(x, y);
    else
        Stop();
    return false;
}

template <typename Char>
void ruaTooltip::Measure(const Char* text, ruaFont* font) {
    ruaDisplay* display = ruaDisplay::Get();
    ruaFont* measuring = font ? font : display ? display->GetFont() : nullptr;
    // Without a font the previous textRect_ stays in use.
    if (!measuring) return;
    textRect_ = ruaRect(0, 0, measuring->GetTextWidth(text), measuring->GetTextHeight(text));
    // A negative deflate grows the rectangle: a text of 100 x 20 gives (-2, -2, 102, 22), that is
    // 104 x 24.
    textRect_.Deflate(-2);
}

void ruaTooltip::SetText(const char* text, const ruaColor& colour, ruaFont* font, ruaFrame* frame) {
    textColour_ = colour;
    font_ = font;
    frame_ = frame;
    hasText_ = text != nullptr;
    text_ = text ? text : "";
    if (text) Measure(text, font);
}

void ruaTooltip::SetText(const char16_t* text, const ruaColor& colour, ruaFont* font, ruaFrame* frame) {
    textColour_ = colour;
    font_ = font;
    frame_ = frame;
    hasWideText_ = text != nullptr;
    wideText_ = text ? text : u"";
    if (text) Measure(text, font);
}

void ruaTooltip::Draw() {
    if (!enabled_ || !Defaults().shown || !(hasText_ || hasWideText_) || !hovering_) return;
    // The signed difference keeps working when the millisecond counter wraps: a show time of
    // 0xFFFFFFF0 and a present time of 0x10 give 32, so the box shows.
    if (static_cast<int32_t>(getTimeMs() - showTime_) <= 0) return;
    ruaDisplay* display = ruaDisplay::Get();
    if (!display) return;
    int width = display->GetWidth(), height = display->GetHeight();

    ruaRect r;
    if (!frame_) {
        r = textRect_;
        r.Offset(hoverPosition_.x, hoverPosition_.y);
        // Grows the box by 8, then takes back 2 and 6, so r ends at the text rectangle again,
        // including any shift made by KeepOnDisplay. The first 2 pixels remain as a rim in the box
        // colour alone.
        r.Deflate(-8);
        KeepOnDisplay(r, width, height);
        display->FillRect(r, boxColour_);
        r.Deflate(2);
        display->FillRect(r, innerColour_);
        r.Deflate(6);
    } else {
        // One frame can serve many tooltips through the defaults, so it is sized for this text at
        // each draw, before its outer width and height are read.
        frame_->SetSize(textRect_.GetWidth(), textRect_.GetHeight());
        r = ruaRect(hoverPosition_.x, hoverPosition_.y, hoverPosition_.x + frame_->GetWidth(),
                    hoverPosition_.y + frame_->GetHeight());
        KeepOnDisplay(r, width, height);
        frame_->Draw(r.left, r.top, 1.0f);
        // Centres the text in the frame: an outer width of 120 round a text rectangle of 104 gives
        // dx 8.
        int dx = (r.GetWidth() - textRect_.GetWidth()) / 2, dy = (r.GetHeight() - textRect_.GetHeight()) / 2;
        r = ruaRect(r.left + dx, r.top + dy, r.left + dx + textRect_.GetWidth(), r.top + dy + textRect_.GetHeight());
    }

    ruaFont* font = font_ ? font_ : display->GetFont();
    if (!font) return;
    if (hasWideText_)
        display->DrawText(wideText_.c_str(), r.left, r.top, textColour_, font);
    else
        display->DrawText(text_.c_str(), r.left, r.top, textColour_, font);
}

void ruaTooltip::SetDefaultDelay(int ms) { Defaults().delay = ms; }
void ruaTooltip::SetDefaultOffset(int x, int y) { Defaults().offset = ruaPoint(x, y); }
void ruaTooltip::EnableAll(bool on) { Defaults().shown = on; }
void ruaTooltip::SetDefaultFrame(ruaFrame* frame) { Defaults().frame = frame; }
void ruaTooltip::SetDefaultBoxColours(const ruaColor& box, const ruaColor& inner) {
    Defaults().box = box;
    Defaults().inner = inner;
}
void ruaTooltip::SetDefaultTextStyle(const ruaColor& colour, ruaFont* font) {
    Defaults().text = colour;
    Defaults().font = font;
}
void ruaTooltip::ResetDefaults() { Defaults() = TooltipDefaults{}; }

/*
 * Shows a line of text and, when editable, lets the user type into it. ruaTextField is a thin
 * front; its impl holds the state and is the listener registered with the input manager. Mouse and
 * key events change the text and the editing flag, and Draw then cuts text that does not fit,
 * paints it and runs the caret's blinking. The text lives in a narrow or a wide buffer, chosen by
 * wideMode. The rectangle is relative to the owner scene, so the scene's origin is subtracted from
 * mouse positions and added when drawing.
 */
#include "engine/text_field.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/display.h"
#include "engine/font.h"
#include "engine/scene.h"
#include "engine/timing.h"
#include "engine/wide_string.h"

namespace {
constexpr uint32_t kBlinkMs = 250;
// One more than kMaxText, for the terminating zero.
constexpr int kBufferSize = ruaTextField::kMaxText + 1;
}  // namespace

class ruaTextFieldImpl : public ruaInputListener {
public:
    int id = 0;
    ruaRect rect;
    ruaScene* owner = nullptr;
    ruaTextField* field = nullptr;
    // The time after which Draw next switches the caret on or off.
    uint32_t blinkTime = 0;
    bool editable = false;
    bool editing = false;
    bool caretShown = false;
    // Limits typing only; SetText and SetTextW may store more, up to kMaxText.
    int maxLength = ruaTextField::kMaxText;
    bool active = false;
    bool numeric = false;
    bool pressed = false;
    // Says which buffer Length, DropLast, Append and the drawing work on. wideLength is kept in
    // step with wide; the narrow text is measured afresh with strlen each time.
    bool wideMode = false;
    char text[kBufferSize] = {};
    char16_t wide[kBufferSize] = {};
    int wideLength = 0;
    // Used as a string, so the second byte stays 0. With an empty string the caret is drawn as a
    // vertical line.
    char caretChar[2] = {};
    ruaFont* font = nullptr;
    int alignment = 0;
    int marginX = 0;
    int marginY = 0;
    ruaColor textColour = ruaColorTransparent;
    ruaColor background = ruaColorTransparent;
    ruaColor caretColour = ruaColorWhite;

    void SetText(const char* s) {
        // snprintf cuts text that is too long at kMaxText characters and still ends it with a
        // zero. A null pointer gives an empty text.
        std::snprintf(text, sizeof(text), "%s", s ? s : "");
        wideMode = false;
    }

    void SetTextW(const char16_t* s) {
        wideCopy(wide, s, kBufferSize);
        // The :: is needed because the member wideLength hides the function of the same name.
        wideLength = ::wideLength(wide);
        wideMode = true;
    }

    int Length() const { return wideMode ? wideLength : static_cast<int>(std::strlen(text)); }

    // Does nothing on an empty text.
    void DropLast() {
        if (wideMode) {
            if (wideLength > 0) wide[--wideLength] = 0;
        } else if (size_t n = std::strlen(text)) {
            text[n - 1] = 0;
        }
    }

    void Append(int c) {
        if (wideMode) {
            // OnKey already stops at maxLength, which SetEditable holds to kMaxText at most. This
            // check protects the buffer from any other caller.
            if (wideLength >= ruaTextField::kMaxText) return;
            wide[wideLength++] = static_cast<char16_t>(c);
            wide[wideLength] = 0;
        } else {
            size_t n = std::strlen(text);
            if (n >= static_cast<size_t>(ruaTextField::kMaxText)) return;
            text[n] = static_cast<char>(static_cast<unsigned char>(c));
            text[n + 1] = 0;
        }
    }

    // May return null. Draw and Layout test for that, since TextWidth and TextHeight use the font
    // unchecked.
    ruaFont* FontAtHand() const { return ruaBaseControl::FontAtHand(font); }

    int TextWidth(ruaFont* f) const {
        if (Length() == 0) return 0;
        return wideMode ? f->GetTextWidth(wide) : f->GetTextWidth(text);
    }

    int TextHeight(ruaFont* f) const { return wideMode ? f->GetTextHeight(wide) : f->GetTextHeight(text); }

    // The state is complete before the broadcast. This field may hear its own broadcast, but
    // OnEvent ignores one that carries its own id, so editing goes on. Two fields with the same id
    // would not end each other's editing.
    void BeginEdit() {
        if (!editable || editing) return;
        editing = true;
        caretShown = true;
        blinkTime = getTimeMs() + kBlinkMs;
        // Nothing of the field is touched after the broadcast: a listener may
        // delete it.
        ruaInputManager::Get()->Broadcast(eEvent_EditBegins, id);
    }

    void EndEdit() {
        if (!editing) return;
        editing = false;
        caretShown = false;
        // Only the owner is told, by a direct call and not a broadcast. Both flags are already
        // cleared, so an owner that calls EndEdit again gets an immediate return.
        if (owner) owner->OnEvent(eEvent_EditEnds, id);
    }

    bool OnMouse(int type, int x, int y) override {
        if (!editable || !field->IsVisible()) return false;
        ruaPoint origin = ruaBaseControl::OriginOf(owner);
        // With the origin at x = 100, a mouse at 130 is tested as 30 against the rectangle. A
        // click outside is passed on and does not end the editing.
        if (!rect.Contains(x - origin.x, y - origin.y)) {
            field->StopTooltip();
            if (pressed && type == eMouse_Up) pressed = false;
            return false;
        }
        switch (type) {
            case eMouse_Move:
                if (!editing) field->StartTooltip(x, y);
                // Moves are not taken, so older listeners can follow the mouse too.
                return false;
            case eMouse_Down:
                field->StopTooltip();
                pressed = true;
                return true;
            case eMouse_Up:
                // Cleared before editing is switched, since BeginEdit and EndEdit run outside code
                // and the field is not touched after them.
                pressed = false;
                if (editing)
                    EndEdit();
                else
                    BeginEdit();
                return true;
            default:
                return false;
        }
    }

    bool OnKey(int type, int, int character) override {
        if (!editing || !field->IsVisible() || type != eKey_Char) return false;
        // Backspace (8), Enter (13) and Tab (9) are handled before the length check, so that a
        // full field can still be shortened or left.
        if (character == 8) {
            DropLast();
            return true;
        }
        if (character == 13 || character == 9) {
            EndEdit();
            return true;
        }
        // While editing, every character is used up, including those refused here or by the filter
        // below, so none reaches an older listener.
        if (Length() >= maxLength) return true;
        // A numeric field takes digits only, so no minus sign can be typed. Other fields take 32
        // to 255, which leaves out control codes and fits the single byte that Append stores in
        // narrow mode.
        bool taken = numeric ? character >= '0' && character <= '9' : character >= 32 && character <= 255;
        if (taken) Append(character);
        return true;
    }

    bool OnEvent(int code, int value) override {
        // Another field has begun editing, so this one stops. EndEdit returns at once when it was
        // not editing.
        if (field->IsVisible() && code == eEvent_EditBegins && value != id) EndEdit();
        return false;
    }

    void Draw() {
        if (!active) return;
        ruaDisplay* display = ruaDisplay::Get();
        if (!display) return;
        ruaPoint origin = ruaBaseControl::OriginOf(owner);
        // An alpha of 0 means no background.
        if (background.a != 0) {
            ruaRect filled = rect;
            filled.Offset(origin.x, origin.y);
            display->FillRect(filled, background);
        }
        ruaFont* f = FontAtHand();
        if (!f) return;
        // f is the font to measure with, while the display is switched only when the field has a
        // font of its own. The old font is put back at the end.
        ruaFont* previous = display->GetFont();
        if (font) display->SetFont(font);

        // The cast picks the narrow overload; a bare nullptr would fit the wide one as well.
        int lineHeight = f->GetTextHeight(static_cast<const char*>(nullptr));
        int y = rect.top + marginY;
        int w = 0, x = 0;
        // An editable field never holds more than it can show: what runs
        // past the right edge is cut off again here.
        for (;;) {
            // Width and x are worked out anew in each pass, because a centred or right-aligned
            // text moves as it gets shorter.
            w = TextWidth(f);
            if (alignment == 1)
                x = rect.left + (rect.GetWidth() - w) / 2;
            else if (alignment == 2)
                x = rect.right - (w + marginX);
            else
                x = rect.left + marginX;
            // Changes the stored text, not just the picture. Left-aligned with left 10, margin 5
            // and right 100, x is 15 and characters are dropped until w is at most 85. An empty
            // text ends the loop.
            if (!editable || Length() == 0 || x + w <= rect.right) break;
            DropLast();
        }
        // Added only now, because the loop compares with rect.right, which is relative to the
        // owner.
        x += origin.x;
        y += origin.y;
        if (Length() > 0) {
            if (wideMode)
                display->DrawText(wide, x, y, textColour, nullptr);
            else
                display->DrawText(text, x, y, textColour, nullptr);
        }
        if (editing) {
            if (caretShown) {
                // Two pixels after the text. w is 0 for an empty text, so the caret then stands
                // near the start.
                int caretX = x + w + 2;
                if (caretChar[0])
                    display->DrawText(caretChar, caretX, y, textColour, nullptr);
                else
                    display->DrawLine(caretX, y, caretX, y + lineHeight, caretColour);
            }
            uint32_t now = getTimeMs();
            // The signed difference stays right when the 32-bit counter wraps. With editing begun
            // at 0xFFFFFFF0, blinkTime is 234; at 0xFFFFFFF8 the difference is -242, so the caret
            // waits, while a plain now > blinkTime would already be true.
            if (static_cast<int32_t>(now - blinkTime) > 0) {
                blinkTime = now + kBlinkMs;
                caretShown = !caretShown;
            }
        }
        if (font) display->SetFont(previous);
    }
};

namespace {

// Runs while the ruaTextField is still being built, so the field pointer is only stored here and
// not used.
ruaTextFieldImpl* MakeImpl(ruaTextField* field, ruaScene* owner, int id, int x, int y, ruaFont* font,
                           int alignment, bool editable) {
    auto* impl = new ruaTextFieldImpl;
    impl->field = field;
    impl->owner = owner;
    impl->id = id;
    impl->font = font;
    impl->alignment = alignment;
    impl->editable = editable;
    // Where the field stands when there is nothing to lay out.
    impl->rect = ruaRect(x, y, x, y);
    return impl;
}

}  // namespace

// A fixed label that takes no input. By alignment, x is the left edge (0), the centre (1) or the
// right edge (2) of the text.
ruaTextField::ruaTextField(ruaScene* owner, int x, int y, const char* text, int alignment, ruaFont* font)
    : ruaBaseControl(-1), impl_(MakeImpl(this, owner, 0, x, y, font, alignment, false)) {
    impl_->SetText(text);
    Layout(x, y, 0, 0);
}

ruaTextField::ruaTextField(ruaScene* owner, int x, int y, const char16_t* text, int alignment, ruaFont* font)
    : ruaBaseControl(-1), impl_(MakeImpl(this, owner, 0, x, y, font, alignment, false)) {
    impl_->SetTextW(text);
    Layout(x, y, 0, 0);
}

ruaTextField::ruaTextField(ruaScene* owner, int id, int x, int y, const char* text, ruaFont* font, int alignment,
                           bool editable)
    : ruaBaseControl(id), impl_(MakeImpl(this, owner, id, x, y, font, alignment, editable)) {
    impl_->SetText(text);
    Layout(x, y, 0, 0);
}

ruaTextField::ruaTextField(ruaScene* owner, int id, int x, int y, const char16_t* text, ruaFont* font,
                           int alignment, bool editable)
    : ruaBaseControl(id), impl_(MakeImpl(this, owner, id, x, y, font, alignment, editable)) {
    impl_->SetTextW(text);
    Layout(x, y, 0, 0);
}

// A literal nullptr would fit both the char and the char16_t constructor. This overload settles it
// as an empty narrow text.
ruaTextField::ruaTextField(ruaScene* owner, int id, int x, int y, std::nullptr_t, ruaFont* font, int alignment,
                           bool editable)
    : ruaTextField(owner, id, x, y, static_cast<const char*>(nullptr), font, alignment, editable) {}

ruaTextField::~ruaTextField() { delete impl_; }

void ruaTextField::SetText(const char* text) { impl_->SetText(text); }
void ruaTextField::SetTextW(const char16_t* text) { impl_->SetTextW(text); }

// size counts the terminating zero: with size 4, "hello" comes out as "hel". Wide characters keep
// only their low byte, so 0x0141 becomes 0x41, "A".
void ruaTextField::GetText(char* buffer, int size) {
    if (!buffer || size < 1) return;
    if (impl_->wideMode) {
        int i = 0;
        for (; i < size - 1 && impl_->wide[i]; ++i) buffer[i] = static_cast<char>(impl_->wide[i] & 0xFF);
        buffer[i] = 0;
    } else {
        std::strncpy(buffer, impl_->text, static_cast<size_t>(size));
    }
    // strncpy writes no terminator when the text fills the buffer.
    buffer[size - 1] = 0;
}

void ruaTextField::GetTextW(char16_t* buffer, int size) { wideCopy(buffer, impl_->wide, size); }

int ruaTextField::GetLength() { return impl_->Length(); }

// Switching on replaces the text with the value. Switching off leaves the text alone and ignores
// the value. The rectangle is not measured again in either case.
void ruaTextField::SetNumeric(bool on, int value) {
    impl_->numeric = on;
    if (on) std::snprintf(impl_->text, sizeof(impl_->text), "%d", value);
}

// Returns 0 unless the field is numeric, and also for an empty text. Where long is wider than int,
// "3000000000" would not fit, so the result is held to INT_MAX, 2147483647.
int ruaTextField::GetNumber() {
    if (!impl_->numeric) return 0;
    long n = std::strtol(impl_->text, nullptr, 10);
    if (n > INT_MAX) return INT_MAX;
    if (n < INT_MIN) return INT_MIN;
    return static_cast<int>(n);
}

void ruaTextField::SetEditable(bool on, int maxLength) {
    // Held to 0..kMaxText. A text that is already longer is not cut.
    impl_->maxLength = maxLength < kMaxText ? (maxLength < 0 ? 0 : maxLength) : kMaxText;
    // An inactive field only stores the flag, and SetActive registers it later. editable is
    // assigned last because the removal below asks whether the field was editable before.
    if (impl_->active) {
        if (on)
            ruaInputManager::Get()->AddListener(impl_, eListen_Mouse | eListen_Keys, false);
        else if (impl_->editable)
            if (ruaInputManager* manager = ruaInputManager::Peek()) manager->RemoveListener(impl_);
    }
    impl_->editable = on;
}

void ruaTextField::BeginEdit() { impl_->BeginEdit(); }
void ruaTextField::EndEdit() { impl_->EndEdit(); }
bool ruaTextField::IsEditing() const { return impl_->editing; }

void ruaTextField::SetColours(const ruaColor& text, const ruaColor& background) {
    impl_->textColour = text;
    impl_->background = background;
}

void ruaTextField::SetCaretColour(const ruaColor& colour) { impl_->caretColour = colour; }
// A 0 brings the line caret back.
void ruaTextField::SetCaretChar(char c) { impl_->caretChar[0] = c; }
// Neither this nor SetAlignment measures the text again; call Layout to fit the rectangle.
void ruaTextField::SetFont(ruaFont* font) { impl_->font = font; }
void ruaTextField::SetAlignment(int alignment) { impl_->alignment = alignment; }
void ruaTextField::SetRect(const ruaRect& rect) { impl_->rect = rect; }

// Fits the rectangle to the text plus margins. A text 60 wide with margin 5 gives width 70: at x =
// 200 that spans 200 to 270, centred 165 to 235, right-aligned 130 to 200. With no text or no
// font, the rectangle and the margins stay as they were.
void ruaTextField::Layout(int x, int y, int horizontalMargin, int verticalMargin) {
    ruaFont* f = impl_->FontAtHand();
    if (impl_->Length() == 0 || !f) return;
    impl_->marginX = horizontalMargin;
    impl_->marginY = verticalMargin;
    int width = impl_->TextWidth(f) + 2 * horizontalMargin;
    int left = impl_->alignment == 1 ? x - width / 2 : impl_->alignment == 2 ? x - width : x;
    impl_->rect = ruaRect(left, y, left + width, y + impl_->TextHeight(f) + 2 * verticalMargin);
}

// Here x is the left edge whatever the alignment, unlike in Layout.
void ruaTextField::SetPosition(int x, int y) {
    ruaRect& r = impl_->rect;
    r = ruaRect(x, y, x + r.GetWidth(), y + r.GetHeight());
}

// Gives display coordinates, while SetRect takes them relative to the owner, so the result cannot
// be passed straight back when the origin is not 0.
ruaRect& ruaTextField::GetRect(ruaRect& out) {
    out = impl_->rect;
    ruaPoint origin = OriginOf(impl_->owner);
    out.Offset(origin.x, origin.y);
    return out;
}

int ruaTextField::GetWidth() { return impl_->rect.GetWidth(); }
int ruaTextField::GetHeight() { return impl_->rect.GetHeight(); }

void ruaTextField::SetActive(bool on) {
    // Stored for fixed labels too, since Draw shows nothing while inactive. Only editable fields
    // go on to register for input.
    impl_->active = on;
    if (!impl_->editable) return;
    if (on)
        ruaInputManager::Get()->AddListener(impl_, eListen_All, false);
    else if (ruaInputManager* manager = ruaInputManager::Peek())
        manager->RemoveListener(impl_);
}

void ruaTextField::Draw() {
    if (IsVisible()) impl_->Draw();
}

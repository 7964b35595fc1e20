/*
 * Draws the tools' texts in one font and two colours, and keeps the notice line that reports a
 * save. The text helpers draw nothing while there is no display. A notice stores its text and
 * start time in Show, and Draw asks GetText on each call whether it is still due.
 */
#include "tools/editor.h"

#include <cstdio>

#include "engine/display.h"
#include "engine/log.h"
#include "engine/timing.h"
#include "game/text_manager.h"
#include "tools/editor_names.h"

namespace {

const ruaColor& ToolColour(bool on) { return on ? ruaColorWhite : ruaColorLightGrey; }

ruaFont* ToolFont() { return CTextManager::GetInstance()->GetDefaultFont(); }

}  // namespace

void DrawToolText(const char* text, int x, int y, bool on) {
    if (ruaDisplay* display = ruaDisplay::Get()) display->DrawText(text, x, y, ToolColour(on), ToolFont());
}

void DrawToolTextCentred(const char* text, int x, int y, bool on) {
    if (ruaDisplay* display = ruaDisplay::Get()) display->DrawTextCentred(text, x, y, ToolColour(on), ToolFont());
}

void DrawToolTextNamed(const char* format, const char* name, int id, int x, int y, bool on) {
    // Room for an id shown in place of a name; the longest, "(-2147483648)", takes 14 bytes with
    // its terminator.
    char unnamed[16];
    char line[128];
    std::snprintf(line, sizeof line, format, EditorNames::ShowName(name, id, unnamed, sizeof unnamed));
    DrawToolText(line, x, y, on);
}

void CEditorNotice::Show(const char* shown, const char* printed) {
    std::snprintf(text_, sizeof text_, "%s", shown ? shown : "");
    shownAt_ = getTimeMs();
    // Without a separate text for the log, the line on screen is printed, already cut to 191
    // characters.
    if (!printed) printed = text_;
    std::fprintf(stderr, "%s\n", printed);
    if (ruaLog* log = ruaLog::Get()) log->Printf("%s", printed);
}

const char* CEditorNotice::GetText() const {
    // Shown at 4999 ms, gone at 5000; the text itself stays stored.
    return text_[0] && getTimeMs() - shownAt_ < kShowMs ? text_ : "";
}

void CEditorNotice::Draw() const {
    const char* text = GetText();
    if (text[0]) DrawToolTextCentred(text, kX, kY);
}

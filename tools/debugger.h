#pragma once
// The developer's debugger: game objects register pages with it, and while it
// is visible the current page prints its lines over the screen, one under the
// other from (200, 160). F5 shows and hides it, Up and Down page through.
#include <cstdint>

#include "engine/types.h"
#include "game/debug_info.h"

class CDebugger {
public:
    static constexpr int kMaxPages = 8;
    // A printed line holds at most this many characters.
    static constexpr int kLineLength = 259;
    static constexpr ruaPoint kFirstLine{200, 160};
    static constexpr int kLineGap = 16;

    static CDebugger& GetInstance();

    // Hidden, no pages, current page 0.
    void Reset();
    // Appends the page (not owned); false with eight pages (or no page).
    bool AddPage(CDebugInfoProvider* page);
    // One line, white, at the cursor; the cursor moves one line down. The
    // format comes from code, never from data.
    void Print(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void Draw();
    bool OnChar(uint8_t ch);
    // Up, Down and F5 are the debugger's (true, also when nothing changed).
    bool OnKeyDown(int key);
    bool OnKeyUp(int key);

    // What the tests read.
    bool IsVisible() const { return visible_; }
    int GetPageCount() const { return pageCount_; }
    int GetCurrentPage() const { return currentPage_; }
    ruaPoint GetCursor() const { return cursor_; }
    const char* GetLastLine() const { return lastLine_; }

private:
    CDebugger();

    bool visible_ = false;
    CDebugInfoProvider* pages_[kMaxPages] = {};
    int32_t pageCount_ = 0;
    int32_t currentPage_ = 0;
    ruaPoint cursor_;
    char lastLine_[kLineLength + 1] = {};
};

/*
 * Keeps the registered pages and lets the current one write over the screen. Draw puts the cursor
 * on the first line before it calls the page, and each Print draws at the cursor and moves it
 * down, so three lines land at y 160, 176 and 192. Keys only change the visibility and page number
 * that the next Draw reads.
 */
#include "tools/debugger.h"

#include <cstdarg>
#include <cstdio>

#include "engine/app_window.h"
#include "engine/display.h"
#include "tools/editor.h"

CDebugger& CDebugger::GetInstance() {
    static CDebugger instance;
    return instance;
}

CDebugger::CDebugger() {
    cursor_ = ruaPoint(0, 0);
    Reset();
}

void CDebugger::Reset() {
    visible_ = false;
    for (CDebugInfoProvider*& page : pages_) page = nullptr;
    pageCount_ = 0;
    currentPage_ = 0;
}

bool CDebugger::AddPage(CDebugInfoProvider* page) {
    if (!page || pageCount_ >= kMaxPages) return false;
    pages_[pageCount_++] = page;
    return true;
}

void CDebugger::Print(const char* format, ...) {
    if (!format) return;
    va_list args;
    va_start(args, format);
    std::vsnprintf(lastLine_, sizeof lastLine_, format, args);
    va_end(args);
    DrawToolText(lastLine_, cursor_.x, cursor_.y);
    cursor_.y += kLineGap;
}

void CDebugger::Draw() {
    if (visible_ && currentPage_ < pageCount_) {
        cursor_ = kFirstLine;
        pages_[currentPage_]->PrintDebugInfo();
    }
    if (pageCount_ == 0) return;
    DrawToolTextCentred("F5: Debugger", 400, 16);
    if (!visible_) return;
    DrawToolTextCentred("Up: Next debugger", 400, 32);
    DrawToolTextCentred("Down: Prev debugger", 400, 48);
}

bool CDebugger::OnChar(uint8_t) { return false; }

bool CDebugger::OnKeyDown(int key) {
    switch (key) {
    case ruaKey_Up:
        if (pageCount_ > 0) currentPage_ = (currentPage_ + 1) % pageCount_;
        return true;
    case ruaKey_Down:
        // Adding pageCount_ - 1 steps back without going negative: with 3 pages, page 0 leads to
        // (0 + 3 - 1) % 3 = 2. The test before it prevents a remainder by zero.
        if (pageCount_ > 0) currentPage_ = (currentPage_ + pageCount_ - 1) % pageCount_;
        return true;
    case eToolKey_F5:
        // With no pages registered, F5 leaves the debugger hidden.
        visible_ = !visible_ && pageCount_ > 0;
        return true;
    default: return false;
    }
}

bool CDebugger::OnKeyUp(int) { return false; }

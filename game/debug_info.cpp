#include "game/debug_info.h"

#include <cstdarg>
#include <cstdio>

namespace {
DebugPrintSink g_sink = nullptr;
}

void SetDebugPrintSink(DebugPrintSink sink) { g_sink = sink; }

void DebugPrint(const char* format, ...) {
    if (!g_sink || !format) return;
    // The debugger prints at most 259 characters of a line.
    char line[260];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    g_sink(line);
}

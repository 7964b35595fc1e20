#include "game/debug_info.h"

#include <cstdarg>
#include <cstdio>

namespace {
DebugPrintSink g_sink = nullptr;
}

void SetDebugPrintSink(DebugPrintSink sink) { g_sink = sink; }

void DebugPrint(const char* format, ...) {
    if (!g_sink || !format) return;
    char line[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    g_sink(line);
}

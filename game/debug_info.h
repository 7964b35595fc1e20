#pragma once
// The developer tools' debugger page, as the game's own parts see it: they
// print lines onto it, and the tools install the page that shows them.
class CDebugInfoProvider {
public:
    virtual ~CDebugInfoProvider() = default;
    virtual void PrintDebugInfo() = 0;
};

using DebugPrintSink = void (*)(const char* line);

// One formatted line for the debugger's current page; dropped while no page
// is installed.
void DebugPrint(const char* format, ...) __attribute__((format(printf, 1, 2)));
void SetDebugPrintSink(DebugPrintSink sink);

/*
 * Writes printf-style text to one log file through a single shared object, made by the first Get
 * or Create. Both write methods return early while the log is switched off, then go through
 * EnsureOpen, so the file opens on demand, also after a Close. A caller that wants its own file or
 * append mode from the start must call Create before anything else calls Get.
 */
#include "engine/log.h"

#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <string>

#include "engine/game.h"
#include "platform/os/clock.h"

class ruaLogImpl {
public:
    FILE* file = nullptr;
    bool timestamps = true;
    bool enabled = true;
    std::string fileName;  // empty: the default file
    bool append = false;

    // Leaves file null when fopen fails, so the next write tries again. Without append the mode is
    // "w", which empties the file at each opening, also at one that follows Close or a change of
    // name.
    bool EnsureOpen() {
        if (file) return true;
        std::string path = fileName.empty() ? getUserFilePath("ruaLog.txt", false) : fileName;
        file = std::fopen(path.c_str(), append ? "a" : "w");
        return file != nullptr;
    }
    void CloseFile() {
        if (file) std::fclose(file);
        file = nullptr;
    }
};

namespace {
ruaLog* g_log = nullptr;
}

ruaLog::ruaLog() : impl_(new ruaLogImpl) {}

ruaLog::~ruaLog() {
    impl_->CloseFile();
    delete impl_;
}

ruaLog* ruaLog::Get() {
    if (!g_log) g_log = new ruaLog;
    return g_log;
}

ruaLog* ruaLog::Create(const char* fileName, bool append) {
    std::string name = fileName ? fileName : "";
    if (!g_log) {
        g_log = new ruaLog;
        g_log->impl_->fileName = name;
        g_log->impl_->append = append;
        return g_log;
    }
    // The same name leaves an open file alone. A new name closes it, and the next write opens the
    // new path.
    if (g_log->impl_->fileName != name) {
        g_log->impl_->fileName = name;
        g_log->impl_->CloseFile();
    }
    return g_log;
}

void ruaLog::Destroy() {
    delete g_log;
    g_log = nullptr;
}

void ruaLog::Printf(const char* format, ...) {
    if (!impl_->enabled || !impl_->EnsureOpen()) return;
    if (impl_->timestamps) {
        time_t now = static_cast<time_t>(plat::GetClock().WallSeconds());
        tm local{};
        // localtime_r fills the tm given here, while localtime would return one shared by the
        // whole process.
        localtime_r(&now, &local);
        char stamp[64];
        // The C library's asctime layout, without its newline.
        std::strftime(stamp, sizeof(stamp), "%a %b %e %H:%M:%S %Y", &local);
        std::fprintf(impl_->file, "%s: ", stamp);
    }
    va_list args;
    va_start(args, format);
    std::vfprintf(impl_->file, format, args);
    va_end(args);
    std::fputs("\n", impl_->file);
    // Lines are few, and a line still in the buffer is lost when the game is
    // killed or crashes, just when the log is wanted.
    std::fflush(impl_->file);
}

void ruaLog::PrintfRaw(const char* format, ...) {
    if (!impl_->enabled || !impl_->EnsureOpen()) return;
    va_list args;
    va_start(args, format);
    std::vfprintf(impl_->file, format, args);
    va_end(args);
    std::fflush(impl_->file);
}

void ruaLog::SetTimestamps(bool on) { impl_->timestamps = on; }
void ruaLog::SetEnabled(bool on) { impl_->enabled = on; }
void ruaLog::Open() { impl_->EnsureOpen(); }
void ruaLog::Close() { impl_->CloseFile(); }
void ruaLog::Flush() {
    if (impl_->file) std::fflush(impl_->file);
}

/*
 * Turns a text script into timed steps and runs an application callback against the headless
 * window host under a virtual clock. Input steps are queued on the host before the run starts,
 * while screenshot steps are held back and checked whenever a frame is flipped. ParseScript()
 * rejects unknown commands, which Schedule() would drop without a word. The host is a shared
 * singleton, so it is reset both before and after a run.
 */
#include "tests/driver/driver.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/gfx/png_writer.h"
#include "platform/os/clock.h"
#include "platform/window/headless_window.h"
#include "platform/window/window_backend.h"

namespace hl_driver {
namespace {

bool ParseChar(const std::string& word, int* out) {
    // A quoted character gives its code, while a bare number is taken as the code itself: '7'
    // yields 55 and 7 yields 7.
    if (word.size() == 3 && word.front() == '\'' && word.back() == '\'') {
        *out = static_cast<unsigned char>(word[1]);
        return true;
    }
    char* end = nullptr;
    long v = std::strtol(word.c_str(), &end, 10);
    if (word.empty() || *end || v < 0 || v > 255) return false;
    *out = static_cast<int>(v);
    return true;
}

void Schedule(plat::HeadlessHost& host, const Step& s) {
    using T = plat::WindowEventType;
    const std::string& c = s.command;
    if (c == "move") host.MoveAt(s.atMs, s.a, s.b);
    else if (c == "down") host.PressAt(s.atMs, s.a, s.b);
    else if (c == "up") host.ReleaseAt(s.atMs, s.a, s.b);
    else if (c == "release-outside") host.ReleaseOutsideAt(s.atMs, s.a, s.b);
    else if (c == "key") host.TypeKeyAt(s.atMs, s.a, s.b);
    else if (c == "char") host.PostAt(s.atMs, plat::WindowEvent{T::Char, 0, 0, 0, s.a});
    else if (c == "minimize") host.MinimizeAt(s.atMs);
    else if (c == "restore") host.RestoreAt(s.atMs);
    else if (c == "focus") host.FocusAt(s.atMs, s.a != 0);
    else if (c == "close") host.CloseAt(s.atMs);
}

}  // namespace

bool ParseScript(const std::string& text, std::vector<Step>* steps, std::string* error) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::istringstream words(line);
        std::string first;
        if (!(words >> first) || first[0] == '#') continue;
        Step s;
        char* end = nullptr;
        unsigned long ms = std::strtoul(first.c_str(), &end, 10);
        // *end is 0 only when strtoul() used up the whole word, so a time such as 100x is refused.
        bool ok = *end == 0 && (words >> s.command);
        s.atMs = static_cast<uint32_t>(ms);
        const std::string& c = s.command;
        if (ok && (c == "move" || c == "down" || c == "up" || c == "release-outside")) {
            ok = static_cast<bool>(words >> s.a >> s.b);
        } else if (ok && c == "key") {
            std::string ch;
            ok = static_cast<bool>(words >> s.a) && s.a > 0 && s.a < 256;
            // The character is optional; without it b keeps its default of 0.
            if (ok && (words >> ch)) ok = ParseChar(ch, &s.b);
        } else if (ok && c == "char") {
            std::string ch;
            ok = (words >> ch) && ParseChar(ch, &s.a) && s.a > 0;
        } else if (ok && c == "focus") {
            ok = static_cast<bool>(words >> s.a);
        } else if (ok && c == "shot") {
            // A bare file name: screenshots stay inside their folder.
            ok = (words >> s.name) && s.name.find('/') == std::string::npos && s.name != "." && s.name != "..";
        } else if (ok) {
            ok = c == "minimize" || c == "restore" || c == "close";
        }
        if (!ok) {
            if (error) *error = "line " + std::to_string(number) + ": " + line;
            return false;
        }
        // Steps are added as their lines pass, so after a failure the vector still holds those
        // from before the bad line.
        steps->push_back(s);
    }
    return true;
}

Outcome RunHeadless(const Options& options, const std::function<int()>& run) {
    Outcome outcome;
    std::string userFolder = options.userFolder;
    std::string madeFolder;
    if (userFolder.empty()) {
        std::string pattern = std::filesystem::temp_directory_path().string() + "/hl-driver-XXXXXX";
        // mkdtemp() writes the finished name over the X's in pattern. madeFolder is set only here,
        // so the clean-up at the end leaves a folder supplied by the caller alone.
        if (mkdtemp(pattern.data())) madeFolder = userFolder = pattern;
    }
    if (!userFolder.empty()) {
        setenv("XDG_DATA_HOME", userFolder.c_str(), 1);
        setenv("XDG_RUNTIME_DIR", userFolder.c_str(), 1);
    }

    plat::SelectWindowBackend(plat::WindowBackendKind::Headless);
    plat::HeadlessHost& host = plat::HeadlessHost::Get();
    host.Reset();
    plat::ScopedVirtualClock clock(options.wallSeconds, 0);

    std::vector<Step> shots;
    for (const Step& s : options.script) {
        if (s.command == "shot") shots.push_back(s);
        else Schedule(host, s);
    }
    std::string folder = options.shotFolder.empty() ? std::string(".") : options.shotFolder;
    host.onFlip = [&](const plat::Surface16& screen, int flip) {
        uint32_t now = clock.Millis();
        for (auto it = shots.begin(); it != shots.end();) {
            // The signed difference keeps the test right when the 32-bit timer wraps: with atMs
            // 4294967290 and now 5 it is 11, so the shot is due, although now is the smaller
            // number.
            if (static_cast<int32_t>(now - it->atMs) < 0) {
                ++it;
                continue;
            }
            std::string path = folder + "/" + it->name + ".png";
            if (plat::WritePng(screen, path) == 0) outcome.shots.push_back(path);
            // A shot is dropped after one attempt even if the PNG could not be written;
            // outcome.shots lists only the files that were.
            it = shots.erase(it);
        }
        if (options.onFrame) options.onFrame(screen, flip);
        // The last frame's messages then include the close, so the loop ends after it.
        if (options.frames > 0 && flip == options.frames) host.CloseAt(now);
    };

    outcome.result = run();
    outcome.frames = host.flips;
    outcome.messageBoxes = host.messageBoxes;
    host.Reset();
    if (!madeFolder.empty()) {
        // With an error_code, remove_all() reports a file system failure there instead of
        // throwing, so a failed clean-up does not lose the outcome.
        std::error_code ec;
        std::filesystem::remove_all(madeFolder, ec);
    }
    return outcome;
}

}  // namespace hl_driver

#pragma once
// Helpers of the whole-program tests: reading a screenshot, running a program
// and waiting for it, and asking the X server about windows.
#include <png.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace e2e {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;
    const uint8_t* At(int x, int y) const { return rgb.data() + (static_cast<size_t>(y) * width + x) * 3; }
};

inline bool ReadPng(const std::string& path, Picture* out) {
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGB;
    out->width = static_cast<int>(image.width);
    out->height = static_cast<int>(image.height);
    out->rgb.resize(PNG_IMAGE_SIZE(image));
    return png_image_finish_read(&image, nullptr, out->rgb.data(), 0, nullptr) != 0;
}

// Output of a shell command, and its exit status.
inline std::string Shell(const std::string& command, int* status = nullptr) {
    std::string text;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return text;
    char buf[512];
    size_t n;
    while ((n = fread(buf, 1, sizeof(buf), p)) > 0) text.append(buf, n);
    int st = pclose(p);
    if (status) *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return text;
}

inline pid_t Start(const std::string& program, const std::vector<std::string>& args = {}) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

// Waits up to ms for the process to end; its exit code, or -1 when it has not
// ended (it is then killed) or did not exit normally.
inline int WaitFor(pid_t pid, int ms) {
    for (int waited = 0; waited <= ms; waited += 20) {
        int st = 0;
        if (waitpid(pid, &st, WNOHANG) == pid) return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        usleep(20 * 1000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -1;
}

// The driver's state dumps in a run's output, in order, each from its
// "[state]" line up to its "[end]".
inline std::vector<std::string> Dumps(const std::string& out) {
    std::vector<std::string> dumps;
    size_t at = 0;
    while ((at = out.find("[state]", at)) != std::string::npos) {
        size_t end = out.find("[end]", at);
        dumps.push_back(out.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end == std::string::npos ? out.size() : end;
    }
    return dumps;
}

// An X server answers on $DISPLAY and xdotool is there to ask it.
inline bool HaveXServer() {
    if (!std::getenv("DISPLAY")) return false;
    int status = -1;
    Shell("xdotool getdisplaygeometry >/dev/null 2>&1", &status);
    return status == 0;
}

// The first visible window of the process, waiting up to seconds; empty when none.
inline std::string VisibleWindowOf(pid_t pid, int seconds) {
    std::string out = Shell("timeout " + std::to_string(seconds) + " xdotool search --sync --onlyvisible --pid " +
                            std::to_string(pid) + " 2>/dev/null | head -n 1");
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}

}  // namespace e2e

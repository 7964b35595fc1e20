// How soon the real window shows a picture: starts the game with a fresh
// per-user folder on the X server of $DISPLAY, whose root must be black
// (Xvfb -br), and reads the whole screen back in a loop until some pixel is
// not black. Prints the milliseconds from the start to that read, per run.
//   hl_first_picture GAME [RUNS]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

bool ScreenShowsSomething(Display* x, Window root, int w, int h) {
    XImage* image = XGetImage(x, root, 0, 0, static_cast<unsigned>(w), static_cast<unsigned>(h), AllPlanes, ZPixmap);
    if (!image) return false;
    bool seen = false;
    for (int y = 0; y < h && !seen; y += 2)
        for (int px = 0; px < w; px += 2)
            if (XGetPixel(image, px, y) != 0) {
                seen = true;
                break;
            }
    XDestroyImage(image);
    return seen;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: hl_first_picture GAME [RUNS]\n");
        return 2;
    }
    const std::filesystem::path game = std::filesystem::absolute(argv[1]);
    const int runs = argc > 2 ? std::atoi(argv[2]) : 1;
    Display* x = XOpenDisplay(nullptr);
    if (!x) {
        std::fprintf(stderr, "hl_first_picture: no X server\n");
        return 2;
    }
    Window root = DefaultRootWindow(x);
    const int w = DisplayWidth(x, DefaultScreen(x)), h = DisplayHeight(x, DefaultScreen(x));
    if (ScreenShowsSomething(x, root, w, h)) {
        std::fprintf(stderr, "hl_first_picture: the screen is not black before the start (Xvfb -br?)\n");
        return 2;
    }
    const std::string gameText = game.string();
    for (int run = 1; run <= runs; ++run) {
        char home[] = "/tmp/hl-first-picture-XXXXXX";
        if (!mkdtemp(home)) return 2;
        std::string dataHome = std::string("XDG_DATA_HOME=") + home;
        std::vector<char*> env;
        for (char** e = environ; *e; ++e)
            if (std::string(*e).rfind("XDG_DATA_HOME=", 0) != 0) env.push_back(*e);
        env.push_back(dataHome.data());
        env.push_back(nullptr);
        char* args[] = {const_cast<char*>(gameText.c_str()), nullptr};
        // The game finds its folders beside the executable, so the working folder does not matter.
        auto start = std::chrono::steady_clock::now();
        pid_t pid = -1;
        if (posix_spawn(&pid, gameText.c_str(), nullptr, nullptr, args, env.data()) != 0) return 2;
        long shownMs = -1;
        while (std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
            if (ScreenShowsSomething(x, root, w, h)) {
                // The end of the read that saw it: an upper bound.
                shownMs = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                                start)
                              .count();
                break;
            }
        }
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        std::filesystem::remove_all(home);
        if (shownMs < 0)
            std::printf("run %d: no picture within 10 s\n", run);
        else
            std::printf("run %d: first picture after %ld ms\n", run, shownMs);
        std::fflush(stdout);
        // Let the server forget the window before the next run.
        while (ScreenShowsSomething(x, root, w, h)) usleep(10000);
    }
    XCloseDisplay(x);
    return 0;
}

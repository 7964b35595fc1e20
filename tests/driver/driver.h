#pragma once
// The headless driver: runs an application on the headless window backend
// with a fresh per-user folder, a stopped virtual clock that the frame pace
// advances 1/30 s per frame, a script of timed mouse and key events, and PNG
// screenshots of chosen frames.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace plat {
class Surface16;
}

namespace hl_driver {

// One line of a script: "<ms> <command> [arguments]", ms on the virtual
// millisecond timer, which reads 0 when the driver starts. Commands:
//   move X Y | down X Y | up X Y | release-outside X Y
//   key VK [CHAR]   a key press: down, its character (a number or 'c'), up
//   char CHAR       a character alone
//   minimize | restore | focus 0|1 | close
//   shot NAME       screenshot of the first frame shown at or after ms
// Blank lines and lines starting with '#' are skipped.
struct Step {
    uint32_t atMs = 0;
    std::string command;
    int a = 0;
    int b = 0;
    std::string name;
};

// False (with the line's number and text in error) on a malformed line.
bool ParseScript(const std::string& text, std::vector<Step>* steps, std::string* error);

struct Options {
    int frames = 0;             // close after this many frames; 0: until the application quits
    std::vector<Step> script;
    std::string shotFolder;     // screenshots go here as NAME.png (default: the current folder)
    std::string userFolder;     // per-user data folder; a fresh temporary one when empty
    int64_t wallSeconds = 1'700'000'000;  // the virtual wall clock's start, which also seeds the game
    // Called after each frame is shown (after the script's screenshots).
    std::function<void(const plat::Surface16& screen, int frame)> onFrame;
};

struct Outcome {
    int result = 0;       // what run returned
    int frames = 0;       // frames shown
    std::vector<std::string> shots;  // screenshot files written
    std::vector<std::string> messageBoxes;
};

// Runs run() (which creates, runs and deletes an application) under the
// headless backend and returns what happened.
Outcome RunHeadless(const Options& options, const std::function<int()>& run);

}  // namespace hl_driver

#pragma once
// The headless driver: runs the real game (RunGame and the same CGameApp as
// the game executable) on the headless backend, from a fresh per-user folder,
// on a virtual clock that starts at a fixed wall-clock second (the game seeds
// its random numbers from it), advanced by the frame pace. A script of
// commands, each fired once when its trigger comes, feeds input, takes PNG
// screenshots and dumps the game's state as text.
//
// Script lines: <trigger> <action> [arguments]; '#' starts a comment.
//   triggers: frame N   after the Nth presented frame
//             scene S   the first frame that ends in scene state S
//             stage K   the first frame that ends with the loading stage at K
//   actions:  shot NAME          the frame as NAME.png in the output folder
//             dump               the state dump on the output stream
//             close              the window's close box
//             key VK [CHAR]      a key press (virtual-key number) and its character
//             click X Y          left button down and up at the point
//             move X Y           the pointer moves to the point
//             focus 0|1          the window loses or gains the keyboard focus
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace driver {

struct Options {
    std::string userRoot;  // becomes $XDG_DATA_HOME and $XDG_RUNTIME_DIR; made fresh when empty
    std::string gameDir;   // the ready game folder (images/, sounds/, assets/)
    std::string outDir = ".";
    int64_t clockStart = 1'700'000'000;
    int maxFrames = 3000;
    std::vector<std::string> script;
};

struct Command {
    enum class Trigger { Frame, Scene, Stage } trigger = Trigger::Frame;
    int when = 0;
    std::string action;
    std::vector<std::string> args;
    bool fired = false;
    int line = 0;
};

// Parses the script; false with a message for a line it does not understand.
bool ParseScript(const std::vector<std::string>& lines, std::vector<Command>* out, std::string* error);

// The state dump: frame, scene state, loading stage, a few of the game's
// numbers and the settings record, one "key value" line each.
void DumpState(std::ostream& out, int frame);
// The settings file on disk: its size and, when it reads, its fields.
void DumpSettingsFile(std::ostream& out, const std::string& path);

// Runs the game to its end. Returns the game's exit status, or 2 when some
// command never fired, 3 when the frame limit closed the window.
int Run(const Options& options, std::ostream& out);

}  // namespace driver

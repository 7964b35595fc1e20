#pragma once
// The driver's side of the real game: runs RunGame (the same CGameApp as the
// game executable) from a game folder with its seams installed, and watches
// the game's state frame by frame: commands that fire once when the game
// reaches a scene state or a loading stage, screenshots, and dumps of the
// scene number, the stores, the research levels and the settings record as
// text.
//
// Watch lines: <trigger> <number> <action> [arguments]; '#' starts a comment.
//   triggers: scene S   the first frame that ends in scene state S
//             stage K   the first frame that ends with the loading stage at K
//             frame N   the Nth frame shown
//   actions:  shot NAME       the frame as NAME.png in the screenshot folder
//             dump            the state dump on the output
//             close           the window's close box
//             key VK [CHAR]   a key press (virtual-key number) and its character
//             keydown VK | keyup VK  one key going down or up alone, so a key
//                             (Tab) can be held over mouse steps
//             click X Y       the pointer moves there, the left button goes down and up
//             press X Y | move X Y | release X Y   one step of the pointer
//             drag X1 Y1 X2 Y2  press at the first point, move to the second over
//                             a third of a second (ten frames), release there
//             jump SECONDS    the wall clock leaps on (time spent away), or
//                             back for a negative number (a clock set back)
//             event           the next island event is due now (the game
//                             screen shows one at its next slow tick)
//             focus 0|1       the window loses or gains the keyboard focus
//             enter SCENE     the current screen leaves for that scene state, as
//                             its own buttons would (a shortcut past screens
//                             that are not there yet)
//             points N        the tribe's tech points become N (what a long
//                             game would have earned)
//             start SLOT ID [ARG]  the villager in that slot drops its plan and
//                             starts behaviour ID, its block's first number ARG
//                             (a shortcut past the work places' own handlers)
//             job SLOT WORK   the villager in that slot is given work place WORK,
//                             as a work place's assignment would
//             food N          the tribe's food store holds N (what the tribe's
//                             farming would have brought in)
#include <ostream>
#include <string>
#include <vector>

namespace plat {
class Surface16;
}

namespace hl_driver {

struct WatchCommand {
    enum class Trigger { Scene, Stage, Frame } trigger = Trigger::Scene;
    int when = 0;
    std::string action;
    std::string name;  // shot
    int a = 0, b = 0, c = 0, d = 0;  // start: slot, id, argument, whether given; job: slot, work
    bool fired = false;
    std::string text;  // the line, for reports
};

// False (with the line in error) for a line it does not understand.
bool ParseWatch(const std::vector<std::string>& lines, std::vector<WatchCommand>* out, std::string* error);

class GameWatch {
public:
    GameWatch(std::vector<WatchCommand> commands, std::string shotFolder, std::ostream& out);
    // Called after each frame is shown.
    void OnFrame(const plat::Surface16& screen, int frame);
    // The lines whose trigger never came.
    std::vector<std::string> Unfired() const;

private:
    std::vector<WatchCommand> commands_;
    std::string shotFolder_;
    std::ostream& out_;
};

// The state dump: frame, scene state, loading stage, a few of the game's
// numbers, the settings record in memory, one "key value" line each, a
// line per villager in use, then what a player sees besides (player_view.h).
void DumpState(std::ostream& out, int frame);
// The settings file: its size and, when it reads as one, its fields.
void DumpSettingsFile(std::ostream& out, const std::string& path);
// "puzzles C0,...,C25", "awards A0,...,A9" (1 earned) and
// "current_instruction TIP", then DumpPuzzles.
void DumpProgress(std::ostream& out);
// "fire burning B left SECONDS wood W kindling K water N total SECONDS",
// "beehive honey H calmed C smoking S bees B",
// "orchard fruit KIND at X,Y falling F landed L trees N" with
// " treeI kind K grown G fruit F" per tree, and per hut
// "hut H built B progress P stage S visual V" (flags 0 or 1).
void DumpPuzzles(std::ostream& out);
// "villager SLOT name NAME sex S age A pos X,Y behavior B label "TEXT" health H
// skills F,P,H,R,C carried I action T" for every slot in use.
void DumpVillagers(std::ostream& out);

// RunGame with the executable's folder pointed at gameDir (its images,
// sounds, assets and rua.ini) and its seams installed; afterwards the
// settings file of the per-user folder is dumped. With editors, it runs as
// the editors program does (InstallEditors first). Returns RunGame's status.
int RunGameFrom(const std::string& gameDir, std::ostream& out, bool editors = false);

}  // namespace hl_driver

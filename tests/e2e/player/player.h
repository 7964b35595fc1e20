#pragma once
// A scripted player: plays the real game through a driver session with only
// what a player has (the pointer, the keys, and the clock jumped for time
// away), deciding from the state dump. It answers the popups as they come,
// scrolls the view by dragging the ground, carries villagers onto places,
// items and other villagers, and keeps a record of the game: each game day's
// numbers, each puzzle completed, the island events and choices, the births
// and burials, the screenshots taken.
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/driver/game_session.h"

namespace player {

using hl_driver::GameState;
using hl_driver::VillagerState;

// The island's content map as the game reads it, for finding places.
class IslandFile {
public:
    bool Load(const std::string& path);
    int Hotspot(int x, int y) const { return Field(x, y, 18); }
    int Object(int x, int y) const { return Field(x, y, 11); }
    int Material(int x, int y) const;
    bool Blocked(int x, int y) const;
    // The centre of the cell of hotspot h (or, with object set, of object h)
    // nearest to the middle of all its cells; false when the map has none.
    bool PlaceOf(int h, int* x, int* y, bool object = false) const;

private:
    int Field(int x, int y, int shift) const;
    std::vector<uint32_t> cells_;
};

struct PuzzleInfo {
    const char* name;
    int requirement;
};
// By PuzzleId 0-25.
const PuzzleInfo& Puzzle(int id);

class Player {
public:
    struct Config {
        hl_driver::GameSession::Options session;
        std::string outFolder;  // record.txt and the screenshots
        bool shots = true;
    };
    explicit Player(const Config& config);
    ~Player();

    hl_driver::GameSession& Session() { return session_; }
    const std::string& OutFolder() const { return config_.outFolder; }
    const IslandFile& Island() const { return island_; }
    // The state as last read, and a fresh read (which also feeds the record).
    const GameState& State() const { return state_; }
    const GameState& Refresh();

    // Runs frames in short steps, answering every popup that comes up and
    // keeping the record; false when the game ended.
    bool Play(int frames);
    // Plays until the condition holds (true) or maxFrames have run (false).
    bool PlayUntil(const std::function<bool(const GameState&)>& done, int maxFrames, int step = 15);
    // Answers the popup on the screen: a tip's OK, an island event's choice
    // and then its OK. True when there was one.
    bool AnswerPopup();
    // Which of an island event's two choices to take (0 or 1); the first
    // by default.
    std::function<int(const hl_driver::DialogState&)> chooseEvent;

    // From the title: a new player of that name, the intro skipped, the help
    // question answered; true on the game screen.
    bool StartNewGame(const std::string& name, bool help);
    // On the intro story: Skip, and the help question answered; true on the
    // game screen.
    bool SkipIntro(bool help);

    // Scrolls the view by dragging the ground until the world point sits at
    // the view's centre, as near as the map's edges allow.
    bool LookAt(int wx, int wy);
    // Picks the villager up and drops it so that its drop point (its feet
    // plus 20 pixels down, where the game looks for what is there) is the
    // world point; the view scrolls with the carried villager as it does for
    // a player holding it near an edge. False when the villager could not
    // be picked up or the game ended.
    bool Carry(int slot, int dropX, int dropY);
    // Onto a place: the drop point 10 pixels below a cell of the hotspot, so
    // the game finds the hotspot where it looks.
    bool DropOnHotspot(int slot, int hotspot);
    // Onto another villager's body.
    bool DropOnVillager(int slot, int other);
    // Onto an item lying at that world point.
    bool DropOnItem(int slot, int itemX, int itemY);

    // A villager just sent to a task is left to it for a while: the picks
    // of the tactics pass it over until then.
    void Engage(int slot, int frames);
    bool IsEngaged(int slot) const;
    // Frames a successful carry engages the villager for.
    int engageFrames = 900;

    // Time away (or, negative, the clock set back), then a few seconds of
    // play so the game catches up and shows what it shows.
    bool JumpClock(int64_t seconds);
    // Presses a key with its character.
    void PressKey(int vk, int character);

    // The record.
    void Note(const std::string& text);
    // A line of the record only when HL_PLAYER_TRACE is set: the moves in
    // detail, for finding out why one went wrong.
    void Trace(const std::string& text);
    // A screenshot named NAME.png in the out folder, listed in the record.
    std::string Shot(const std::string& name);
    // Puzzles completed since the last call, by id.
    std::vector<int> TakeCompletions();
    int Day() const;
    // The ids of puzzles 0-15 completed so far.
    int CountMainPuzzlesDone() const;

    // Villagers in use that are alive, in slot order, that pass the filter.
    std::vector<const VillagerState*> Villagers(const std::function<bool(const VillagerState&)>& pick) const;

private:
    void Observe(const GameState& before, const GameState& after);
    bool ScreenPointOf(const VillagerState& v, int* sx, int* sy) const;
    bool FreeGroundPoint(int* sx, int* sy) const;
    // The drop point wanted now; false when there is none any more.
    using Target = std::function<bool(int* x, int* y)>;
    bool CarryTo(int slot, const Target& target, int tolerance);
    bool HoldAndSteer(int slot, const Target& target, int tolerance);

    Config config_;
    hl_driver::GameSession session_;
    IslandFile island_;
    GameState state_;
    GameState observed_;  // the tribe's game as the record last saw it
    std::ofstream record_;
    std::vector<int> completions_;
    std::map<int, int> engagedUntil_;  // slot -> frame
    int lastDay_ = -1;
    int shotCount_ = 0;
    std::string notedEvent_;
    bool trace_ = false;  // the event dialog (title and step) last written down
};

}  // namespace player

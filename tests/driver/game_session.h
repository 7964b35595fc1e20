#pragma once
// The real game in this process, played a step at a time: the test's code
// runs some frames, reads the state dump, decides the next input (the
// pointer, the keys, the clock) and runs on. The game runs its own loop on a
// second thread; the two never run at once: the game waits inside its frame
// flip while the test's code runs, and the test's code waits while frames
// run. So everything the test's code reads or posts happens between two
// frames, as it would for a player looking at the screen.
//
// One session per process: the game's single-instance guard and its global
// objects live for the whole process.
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

#include "tests/driver/game_state.h"

namespace plat {
class Surface16;
}

namespace hl_driver {

class GameSession {
public:
    struct Options {
        std::string gameDir;     // the ready game folder: images, sounds, assets
        std::string userFolder;  // per-user data folder (kept); a fresh temporary one when empty
        std::string shotFolder;  // screenshots go here as NAME.png (default: the current folder)
        int64_t wallSeconds = 1'700'000'000;  // the virtual wall clock's start, which also seeds the game
    };

    // Starts the game and runs its first frame.
    explicit GameSession(Options options);
    // Closes the window, if still open, and waits for the game to end.
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Runs n more frames; false when the game ended before (or while) they ran.
    bool Frames(int n);
    // Frames shown so far.
    int Frame() const { return frame_; }
    bool Ended() const { return ended_; }

    // The driver's state dump of this moment, and the same read into fields.
    std::string Dump() const;
    GameState State() const;

    // Input, delivered by the next frame's message pump (the timed ones a
    // frame of 33 ms apart).
    void Move(int x, int y);
    void Press(int x, int y);
    void Release(int x, int y);
    // Pointer there, button down and up.
    void Click(int x, int y);
    // A key: down, its character (0 for none) and up.
    void Key(int vk, int character = 0);
    void Char(int character);
    // Press at the first point, move to the second in steps frames, release
    // there; runs the frames it takes. False when the game ended meanwhile.
    bool Drag(int x1, int y1, int x2, int y2, int steps = 10);

    // The wall clock leaps on (time spent away) or, with a negative number,
    // is set back.
    void Jump(int64_t seconds);
    // The next island event is due now: the game screen's own schedule shows
    // one at its next slow tick (when it would show one at all).
    void ForceIslandEvent();

    // The screen of the last frame as NAME.png in the screenshot folder; its
    // path, or empty when it could not be written.
    std::string Shot(const std::string& name);

    // Closes the window and waits for the game to end; RunGame's status.
    int Close();
    // What the game's run printed: the user folder, its exit status and the
    // settings file as it was left.
    std::string Output() const { return output_.str(); }
    const std::string& UserFolder() const { return userFolder_; }

private:
    void GameThread();
    void OnFrame(const plat::Surface16& screen, int frame);
    // Lets the game run until it has shown framesLeft_ more frames or ended.
    void RunGame();
    uint32_t Now() const;

    Options options_;
    std::string userFolder_;
    std::ostringstream output_;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool gameTurn_ = true;  // the game runs; false: the test's code runs
    int framesLeft_ = 1;
    bool closing_ = false;
    bool ended_ = false;
    int status_ = -1;
    int frame_ = 0;
    const plat::Surface16* screen_ = nullptr;
};

}  // namespace hl_driver

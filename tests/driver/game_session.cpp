/*
 * Hands control back and forth between the caller's thread and a second thread through gameTurn_,
 * guarded by mutex_ and announced on wake_. The caller sets framesLeft_, RunGame passes the turn,
 * and OnFrame counts frames down until it gives the turn back and parks. The end of the run also
 * gives it back, with ended_ set, so a waiting caller is released either way. State, Dump, Shot
 * and the input calls belong between two such runs, while the other thread is parked.
 */
#include "tests/driver/game_session.h"

#include <cstdlib>
#include <filesystem>
#include <limits>

#include "game/game.h"
#include "platform/gfx/png_writer.h"
#include "platform/os/clock.h"
#include "platform/window/headless_window.h"
#include "tests/driver/driver.h"
#include "tests/driver/game_driver.h"
#include "tests/driver/player_view.h"

namespace hl_driver {

namespace {
// Spaces the timed pointer events of Drag, so that each falls into a frame of its own.
constexpr uint32_t kFrameMs = 33;
}

GameSession::GameSession(Options options) : options_(std::move(options)) {
    userFolder_ = options_.userFolder;
    if (userFolder_.empty()) {
        // mkdtemp replaces the X's inside this string, hence the writable data(); if it fails,
        // userFolder_ stays empty.
        std::string pattern = std::filesystem::temp_directory_path().string() + "/hl-session-XXXXXX";
        if (mkdtemp(pattern.data())) userFolder_ = pattern;
    }
    thread_ = std::thread([this] { GameThread(); });
    std::unique_lock<std::mutex> lock(mutex_);
    // gameTurn_ and framesLeft_ start as true and 1, so this wait ends after the first frame, or
    // earlier if the run ends before showing one.
    wake_.wait(lock, [this] { return !gameTurn_; });
}

GameSession::~GameSession() {
    Close();
    // A folder the caller named is kept. Removal comes after Close has joined the thread, and the
    // error_code overload keeps a failed removal from throwing out of the destructor.
    if (options_.userFolder.empty() && !userFolder_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(userFolder_, ec);
    }
}

void GameSession::GameThread() {
    hl_driver::Options headless;
    headless.userFolder = userFolder_;
    headless.shotFolder = options_.shotFolder;
    headless.wallSeconds = options_.wallSeconds;
    headless.onFrame = [this](const plat::Surface16& screen, int frame) { OnFrame(screen, frame); };
    Outcome outcome = RunHeadless(headless, [this] { return RunGameFrom(options_.gameDir, output_); });
    std::lock_guard<std::mutex> lock(mutex_);
    status_ = outcome.result;
    ended_ = true;
    // Cleared with the end of the run, so a later Shot returns an empty path instead of reading a
    // surface from a finished run.
    screen_ = nullptr;
    gameTurn_ = false;
    wake_.notify_all();
}

void GameSession::OnFrame(const plat::Surface16& screen, int frame) {
    plat::HeadlessHost& host = plat::HeadlessHost::Get();
    // The host keeps every flip's time; a long run needs none of them.
    host.flipTimes.clear();
    std::unique_lock<std::mutex> lock(mutex_);
    frame_ = frame;
    screen_ = &screen;
    // With framesLeft_ at 3, the first two frames return here and the third goes on to park. Once
    // closing_ is set no frame parks, so the game can run through to its end.
    if (closing_ || --framesLeft_ > 0) return;
    gameTurn_ = false;
    wake_.notify_all();
    wake_.wait(lock, [this] { return gameTurn_; });
}

void GameSession::RunGame() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (ended_) return;
    gameTurn_ = true;
    wake_.notify_all();
    wake_.wait(lock, [this] { return !gameTurn_; });
}

bool GameSession::Frames(int n) {
    if (ended_) return false;
    // Nothing runs for zero or less; passing such a count on would still cost one frame, since
    // OnFrame decrements before it tests.
    if (n <= 0) return true;
    framesLeft_ = n;
    RunGame();
    return !ended_;
}

uint32_t GameSession::Now() const { return plat::GetClock().Millis(); }

std::string GameSession::Dump() const {
    std::ostringstream out;
    // After the end the dump is empty, which ParseState turns into a state whose Valid() is false.
    if (!ended_) DumpState(out, frame_);
    return out.str();
}

GameState GameSession::State() const { return ParseState(Dump()); }

void GameSession::Move(int x, int y) { plat::HeadlessHost::Get().MoveAt(Now(), x, y); }
void GameSession::Press(int x, int y) { plat::HeadlessHost::Get().PressAt(Now(), x, y); }
void GameSession::Release(int x, int y) { plat::HeadlessHost::Get().ReleaseAt(Now(), x, y); }

void GameSession::Click(int x, int y) {
    plat::HeadlessHost& host = plat::HeadlessHost::Get();
    const uint32_t now = Now();
    host.MoveAt(now, x, y);
    host.PressAt(now, x, y);
    host.ReleaseAt(now, x, y);
}

void GameSession::Key(int vk, int character) { plat::HeadlessHost::Get().TypeKeyAt(Now(), vk, character); }

void GameSession::Char(int character) {
    plat::HeadlessHost::Get().Post(plat::WindowEvent{plat::WindowEventType::Char, 0, 0, 0, character});
}

// With 10 steps from x 100 to 200, the third move lands at 100 + 100 * 3 / 10 = 130, 99 ms on. The
// release is due at 363 ms, and 13 frames run, leaving two beyond the release.
bool GameSession::Drag(int x1, int y1, int x2, int y2, int steps) {
    if (steps < 1) steps = 1;
    plat::HeadlessHost& host = plat::HeadlessHost::Get();
    const uint32_t now = Now();
    host.MoveAt(now, x1, y1);
    host.PressAt(now, x1, y1);
    for (int i = 1; i <= steps; ++i)
        host.MoveAt(now + kFrameMs * i, x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps);
    host.ReleaseAt(now + kFrameMs * (steps + 1), x2, y2);
    return Frames(steps + 3);
}

void GameSession::Jump(int64_t seconds) {
    // Has an effect only when the installed clock is the virtual one; with another clock the call
    // does nothing.
    if (auto* clock = dynamic_cast<plat::VirtualClock*>(&plat::GetClock()))
        clock->SetWallSeconds(clock->WallSeconds() + seconds);
}

void GameSession::ForceIslandEvent() { ForceIslandEventNow(); }

std::string GameSession::Shot(const std::string& name) {
    if (!screen_) return "";
    std::string folder = options_.shotFolder.empty() ? std::string(".") : options_.shotFolder;
    std::string path = folder + "/" + name + ".png";
    return plat::WritePng(*screen_, path) == 0 ? path : std::string();
}

int GameSession::Close() {
    // A second call, such as the destructor's after an explicit Close, finds the thread already
    // joined and just returns the stored status.
    if (!thread_.joinable()) return status_;
    if (!ended_) {
        plat::HeadlessHost::Get().CloseAt(Now());
        // Must be set before RunGame passes the turn, or the next frames could park again and the
        // join below would never return.
        closing_ = true;
        framesLeft_ = std::numeric_limits<int>::max();
        RunGame();
    }
    thread_.join();
    return status_;
}

}  // namespace hl_driver

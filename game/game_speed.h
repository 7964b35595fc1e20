#pragma once
// The island's pace: fast, normal, slow or stopped. CGameSpeed turns the
// player's choice into a speed-scaled clock and keeps the registered timers'
// remaining scaled time across every change of speed, so nothing runs out
// while time is stopped.
#include <cstddef>
#include <cstdint>

class CGameTimer;

// The unscaled game clock: seconds since the saved game's origin (0 before
// the game object exists).
uint32_t getGameClock();

class CGameSpeed {
public:
    static constexpr int kFast = 3;
    static constexpr int kNormal = 6;
    static constexpr int kSlow = 10;
    // Asked for to stop time; the stored speed is then 0.
    static constexpr int kStop = 999;
    static constexpr int kMaxTimers = 8;

    // Saved region: i32 speed, i32 previous speed, u32 last change, u32 accumulated.
    static constexpr size_t kRegionSize = 16;

    // The one game speed; usable during static initialisation, whatever the
    // order in which the static timers are built.
    static CGameSpeed& GetInstance();

    // speed = the game object's speed setting (a stored stop counts as normal
    // speed), previous 6, last change now, accumulated 0.
    void ResetFromSettings();
    void ResetFromSetting(int speedSetting);

    bool Load(const uint8_t* region, size_t size);
    bool Save(uint8_t* region, size_t size) const;

    void RegisterTimer(CGameTimer* timer);
    // Timers normally live for the whole program; one that goes away earlier
    // (a test's) takes itself out so no stale pointer is left behind.
    void UnregisterTimer(CGameTimer* timer);

    // 3, 6, 10, or 999 (or more) to stop time. Values of 0 or less are not
    // speeds and are ignored.
    void SetSpeed(int speed);
    // speed / 6; 0 while stopped.
    double GetFactor() const { return speed_ / 6.0; }
    uint32_t GetClock() const;
    uint32_t GetPausedSeconds() const;
    bool IsPaused() const { return GetFactor() == 0.0; }

    int GetSpeed() const { return speed_; }
    int GetPreviousSpeed() const { return previousSpeed_; }
    uint32_t GetLastChange() const { return lastChange_; }
    uint32_t GetAccumulated() const { return accumulated_; }

private:
    CGameSpeed() = default;

    CGameTimer* timers_[kMaxTimers] = {};
    int timerCount_ = 0;
    int32_t speed_ = kNormal;
    int32_t previousSpeed_ = kNormal;
    uint32_t lastChange_ = 0;
    uint32_t accumulated_ = 0;
};

class CGameTimer {
public:
    CGameTimer();
    ~CGameTimer();
    CGameTimer(const CGameTimer&) = delete;
    CGameTimer& operator=(const CGameTimer&) = delete;

    void Set(uint32_t due);
    uint32_t Get() const { return due_; }
    bool IsSet() const { return due_ != 0; }
    // due = game clock + trunc(factor x seconds), seconds on the scaled clock.
    void Start(uint32_t seconds);
    void Extend(uint32_t seconds);
    // While stopped: not set. While running: due before the game clock.
    bool IsExpired() const;
    uint32_t GetSecondsLeft() const;

    void Rescale(int64_t offset, float ratio);
    void FreezeIfExpired();
    bool IsFrozen() const { return frozen_; }
    void Thaw() { frozen_ = false; }

private:
    uint32_t due_ = 0;
    // Expired when time stopped: it keeps its due time through the stop.
    bool frozen_ = false;
};

#pragma once
// The one clock service of the program: a millisecond timer, the wall clock in
// whole seconds and a way to sleep. The real clock reads the system; tests and
// the headless driver install a virtual clock that only moves when told to.
#include <cstdint>

namespace plat {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary origin; wraps around like a 32-bit timer.
    virtual uint32_t Millis() = 0;
    // Seconds since 1 January 1970 (UTC).
    virtual int64_t WallSeconds() = 0;
    // Suspends the caller for at least ms milliseconds (a virtual clock just advances).
    virtual void SleepMs(uint32_t ms) = 0;
};

// The clock in use: the real one unless a test installed another.
Clock& GetClock();
// Installs a clock (not owned); nullptr goes back to the real clock.
void SetClock(Clock* clock);

// A clock that moves only when advanced: the millisecond timer and the wall
// clock move together, and the wall clock can also jump on its own (time spent
// away, a clock set back).
class VirtualClock : public Clock {
public:
    explicit VirtualClock(int64_t wallSeconds = 1700000000, uint32_t millis = 0);
    uint32_t Millis() override;
    int64_t WallSeconds() override;
    void SleepMs(uint32_t ms) override;

    void AdvanceMs(uint64_t ms);
    void AdvanceMicros(uint64_t us);
    // Moves the wall clock only; the millisecond timer stays.
    void SetWallSeconds(int64_t seconds);
    uint64_t Micros() const { return micros_; }

private:
    uint64_t micros_ = 0;
    uint32_t millisOrigin_ = 0;
    int64_t wallOriginMicros_ = 0;
};

// Installs a virtual clock for the lifetime of the object.
class ScopedVirtualClock : public VirtualClock {
public:
    explicit ScopedVirtualClock(int64_t wallSeconds = 1700000000, uint32_t millis = 0);
    ~ScopedVirtualClock() override;
    ScopedVirtualClock(const ScopedVirtualClock&) = delete;
    ScopedVirtualClock& operator=(const ScopedVirtualClock&) = delete;

private:
    Clock* previous_;
};

}  // namespace plat
